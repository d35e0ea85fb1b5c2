#pragma once
// The macro editor as the windows that close it see it: the options window's
// "&OK", the memory-set window's activation and the removal of the whole
// text from the dictionary. The macros subsystem registers its window here;
// until it does (and in tests of those windows alone) there is none.
class Fenetre_macros {
 public:
  virtual ~Fenetre_macros() = default;
  virtual bool ouverte() const = 0;
  // The rows differ from the macro last loaded or saved.
  virtual bool lignes_non_enregistrees() const = 0;
  // Unloads the editor; its rows are dropped. Nothing when it is not open.
  virtual void fermer() = 0;
};

// The registered editor, nullptr when none.
Fenetre_macros* fenetre_macros();
void definir_fenetre_macros(Fenetre_macros* f);

// Closes the registered editor when it is open, without asking.
void fermer_fenetre_macros();
