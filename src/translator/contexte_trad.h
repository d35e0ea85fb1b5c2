#pragma once
// What the translation drivers, the final passes and the stages work on: the
// two boxes of the translator window as text models, the options read live
// from the window, the list set of the run, the program folder, the yield
// with its stop test, and the module-level state that the window's commands
// share with the tool windows.
//
// A stage is a plain function over a Contexte_trad. It reads and rewrites a
// box through the context (the model string is the truth: CR LF line ends,
// Windows-1252); the context pushes the models into the window's text boxes
// at most once per pass of the event loop and at the end of each stage, so a
// stage may change a 32 KB text thousands of times at no display cost. The
// user cannot change a box during a run without stopping it.
//
// Stop convention: after ceder() returns false (the progress window
// `travail` has been hidden by "&Arrêter" or by the user activating another
// window of the program), a stage closes what it opened and returns soon.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translator/fichiers_trad.h"
#include "translator/listes_trad.h"

// A translator box as the stages see it.
class Boite_trad {
 public:
  const std::string& texte() const { return texte_; }
  // The whole text replaced.
  void ecrire(std::string texte);
  // A piece added at the end (the word loop's output grows this way).
  void ajouter(std::string_view piece);
  void vider() { ecrire(std::string()); }

  // For the window. Whether the model differs from what was last pushed; the
  // push then either shows the whole text or appends what was added since.
  bool a_pousser() const { return reecrite_ || texte_.size() != longueur_poussee_; }
  bool reecrite() const { return reecrite_; }
  size_t longueur_poussee() const { return longueur_poussee_; }
  void marquer_poussee() {
    reecrite_ = false;
    longueur_poussee_ = texte_.size();
  }
  // The user's own change of the widget: the model follows it.
  void suivre_widget(const std::string& texte) {
    texte_ = texte;
    marquer_poussee();
  }

 private:
  std::string texte_;
  bool reecrite_ = false;
  size_t longueur_poussee_ = 0;
};

// The translator's module-level state, kept for the program's life and
// shared by the window's commands, the drivers and the tool windows.
struct Etat_traducteur {
  static constexpr int kMotsIgnores = 2001;

  // The source of the current run (or of the tool window's job); from the
  // passes on, the target text as it stood at the start of the pass.
  std::string texte_traduction;
  // 1-based position in texte_traduction of the next character to translate
  // (wide: texts longer than 32767 characters are translated whole), and the
  // end of the word that a tool window works on.
  int64_t position_trad = 1;
  int64_t fin_mot_trad = 1;
  // 1 from the start of a run until its normal end.
  int traduction_en_cours = 0;
  // Set by a change of a box during a run: 1 the French box, 2 the English
  // box; the word-list editor sets it back to 0.
  int liste_trad_modifiee = 0;
  std::string langue_etrangere = kLangueEtrangere;
  Noms_fichiers_trad noms;
  // The words the spelling window was told to pass over.
  std::vector<std::string> mots_ignores = std::vector<std::string>(kMotsIgnores);
};
Etat_traducteur& etat_traducteur();

// What the engine sees of the translator window and of `travail`. The window
// implements it over its controls; engine tests implement it over plain
// values.
class Fenetre_trad {
 public:
  virtual ~Fenetre_trad() = default;
  // Values of english.Coche1 to Coche3 (n = 1, 2, 3), read live.
  virtual int coche(int n) const = 0;
  // One pass of the event loop (throttled: may return at once).
  virtual void ceder() = 0;
  // The stop signal: travail.Visible.
  virtual bool travail_visible() const = 0;
  // travail shown without waiting, its stage label "Traductions...", repainted.
  virtual void montrer_travail() = 0;
  virtual void decharger_travail() = 0;
  // travail.Etiquette2.
  virtual void etape(const std::string& libelle) = 0;
  // travail.Jauge.
  virtual int jauge() const = 0;
  virtual void set_jauge(int valeur) = 0;
  virtual void montrer_jauge(bool visible) = 0;
  // Shows the model of a box in its text box (the French box when
  // `francaise`): the whole text when the box was rewritten, otherwise what
  // was appended since the last push.
  virtual void pousser(bool francaise, const Boite_trad& boite) = 0;
};

// The boxes of the translator window, the French one (english.Texte1) and
// the English one (english.Texte2).
struct Boites_trad {
  Boite_trad francais;
  Boite_trad anglais;
};

class Contexte_trad {
 public:
  // Time between two passes of the event loop that a yield may run, in ms:
  // the window layer's own throttle.
  static constexpr int kIntervallePasseMs = 15;

  Contexte_trad(Fenetre_trad& fenetre, Boites_trad& boites, std::shared_ptr<const Listes_trad> listes,
                std::string dossier, Etat_traducteur& etat);

  Boite_trad& francais() { return boites_.francais; }     // english.Texte1
  Boite_trad& anglais() { return boites_.anglais; }       // english.Texte2
  bool coche1() const { return fenetre_.coche(1) != 0; }  // grammar stages
  bool coche2() const { return fenetre_.coche(2) != 0; }  // conjugation stages
  bool coche3() const { return fenetre_.coche(3) != 0; }  // words split in translation
  const Listes_trad& listes() const { return *listes_; }
  std::shared_ptr<const Listes_trad> listes_partagees() const { return listes_; }
  // dossier_programme as the run started, with its trailing "/".
  const std::string& dossier() const { return dossier_; }
  std::string chemin(const std::string& nom) const { return dossier_ + nom; }
  const Noms_fichiers_trad& noms() const { return etat_.noms; }
  Etat_traducteur& etat() { return etat_; }
  Fenetre_trad& fenetre() { return fenetre_; }

  // Whether the next ceder() will run a pass of the event loop. A stage that
  // works on its own copy of a text writes it back into the box before such
  // a yield, so that what runs in the pass sees the box as it stands.
  bool passe_due() const;
  // The yield followed by the stop test: pushes the boxes when a pass is
  // due, yields, and returns travail.Visible (true while the run may go on).
  bool ceder();
  // The stop test without yielding.
  bool arrete() const { return !fenetre_.travail_visible(); }
  // Pushes the boxes that changed since their last push (the end of a stage).
  void pousser();

 private:
  Fenetre_trad& fenetre_;
  Boites_trad& boites_;
  std::shared_ptr<const Listes_trad> listes_;
  std::string dossier_;
  Etat_traducteur& etat_;
  std::chrono::steady_clock::time_point derniere_passe_;
};

// A stage: works in place on a box of the context.
using Etape_trad = std::function<void(Contexte_trad&)>;

// The stages the drivers call. The table stays empty until the stage
// libraries fill it at start-up; an empty slot does nothing.
struct Etapes_trad {
  // French to English, in each pass: article_an and ordre_mots_ang when
  // Coche1 is ticked, then conjugaison_ang when Coche2 is.
  Etape_trad article_an;
  Etape_trad ordre_mots_ang;
  Etape_trad conjugaison_ang;
  // English to French: accord_determinant, genre_article (first pass only)
  // and contractions_fr when Coche1 is ticked, then conjugaison_fr (which
  // ends with elision_fr) when Coche2 is.
  Etape_trad accord_determinant;
  Etape_trad genre_article;
  Etape_trad contractions_fr;
  Etape_trad conjugaison_fr;
};
Etapes_trad& etapes_trad();
