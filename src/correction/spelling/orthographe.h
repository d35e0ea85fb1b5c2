#pragma once
// The dictionary spelling pass that text assembly runs over the result text,
// once per extraction, at the level chosen in the options window
// (niveau_orthographe). The pass walks the text, deletes noise lines, looks
// the rest of the line up in the correction dictionary at every word start and
// puts the dictionary's spelling in place of the longest matching start, then
// tidies empty lines and turns every uncertain gap "¤" into a space.
//
// The engine takes the text and gives it back; what it needs of the program
// around it (status caption, progress bar, the text box at the yields, the
// yield itself, the stop flag and the one message) goes through
// Poste_orthographe, so that the main window, tests and benchmarks each give
// their own. Poste_programme (poste_programme.h) is the main window's.
#include <string>

#include "correction/spelling/dico_orthographe.h"

// The values of the options window's "Correction d'orthographe" gauge.
// 0 runs no pass.
constexpr int kNiveauxOrthographe[] = {0, 2, 5, 10, 15, 20, 25, 30, 35, 50, 75, 100};

// What the pass reads and writes outside its text. Every member has a silent
// default. Texts are Windows-1252.
class Poste_orthographe {
 public:
  virtual ~Poste_orthographe() = default;
  // The main window's status caption (set once, at the start of the pass).
  virtual void etape(const std::string& texte) {}
  // The main window's progress bar, 0..100: set to 0 at the start of a walk,
  // then called only with a value in range that differs from the last one.
  virtual void pourcentage(int valeur) {}
  // The text as it stands, for the result box; called at some yields (never
  // more than every few tens of milliseconds) when the text has changed, and
  // before the message of the final clean-up. The text the pass returns is
  // the one to keep.
  virtual void montrer_texte(const std::string& texte) {}
  // One pass of the event loop; the pass calls it often, the host throttles.
  virtual void ceder() {}
  // True when the user has stopped the extraction; read after every
  // dictionary line and every step of the walk. A stop keeps the
  // replacements made, skips the tidying of lines and still runs the final
  // clean-up.
  virtual bool arret_demande() { return false; }
  // A message with an OK button only.
  virtual void informer(const std::string& texte, const std::string& titre) {}
};

// The pass of `niveau` over `texte` with the dictionary `dico`; returns the
// corrected text. A level that is not one of kNiveauxOrthographe runs no pass
// (as 0). Level 0 turns every "¤" into a space and does nothing else.
std::string corriger_orthographe(int niveau, std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);

// What text assembly calls: the pass of `niveau` with the correction
// dictionary of the current language (read once, and again only when the file
// has changed since; a missing or unreadable file is an empty dictionary, which
// replaces nothing and says nothing).
std::string passe_orthographe(int niveau, std::string texte, Poste_orthographe& poste);

// One function per level, as passe_orthographe chooses them.
std::string orthographe_2(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_5(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_10(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_15(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_20(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_25(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_30(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
// Levels 35 to 100 look the dictionary up at every position of a line, and
// again over the line joined to the next where a position finds nothing.
std::string orthographe_35(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_50(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_75(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
std::string orthographe_100(std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);

// The last step of every pass, also after a stop: each "¤" becomes a space and
// runs of spaces shrink to one, as long as the text has at most 30000
// characters; a longer text keeps them and the host is told "Le texte extrait
// est trop long pour être totalement corrigé." (title "Corrections d'espaces").
std::string nettoyage_ecarts(std::string texte, Poste_orthographe& poste);
