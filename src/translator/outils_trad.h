#pragma once
// The doors of the translator's tool windows: the spelling window eng_Hrt,
// the near-word and synonym window eng_syn and the word-list editor eng_edi.
// Each door gives its window (created and loaded on first use); the
// translator window sets its caption, which tells the window its job and its
// side, and shows it. Until the real windows are built the doors open a
// stand-in that disables the translator window while it is active and
// enables it again when it closes.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

struct Liens_traducteur {
  std::function<platform::Form&()> eng_Hrt;
  std::function<platform::Form&()> eng_syn;
  std::function<platform::Form&()> eng_edi;
};
Liens_traducteur& liens_traducteur();
// Every door back to its stand-in (tests).
void reinitialiser_liens_traducteur();

// A tool window standing in for one not built yet.
class outil_trad : public platform::Form {
 public:
  explicit outil_trad(std::string nom);
  const std::string& nom() const { return nom_; }
  // The window disabled while this one is active (not owned).
  void set_appelante(platform::Form* f) { appelante_ = f; }
  platform::CommandButton Commande_quitter{*this, "&Quitter"};

 protected:
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  void rendre_la_main();
  std::string nom_;
  platform::Form* appelante_ = nullptr;
};
// The stand-in of that name as it is, nullptr when not created.
outil_trad* outil_minimal(const std::string& nom);

// Every door to its real window: the spelling window, the near-word and
// synonym window and the word-list editor, each working on the translator
// window that is open.
void installer_outils_traducteur();
