#pragma once
// The steps of the spelling passes of levels 2 to 30 that tests reach one by
// one: the dictionary scan of one word start, the yield and stop guard, and
// the small rules of the walk.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "correction/spelling/confusions_tolerees.h"
#include "correction/spelling/dico_orthographe.h"
#include "correction/spelling/orthographe.h"

// The uncertain word gap that text assembly writes.
constexpr char kEspaceDouteux = '\xA4';

// Yields and stop tests of one pass. The stop flag is read at every
// dictionary line and every step of the walk; the host's yield is called at
// every step of the walk and every kLignesParCession dictionary lines, and
// the text is shown at most every kDelaiAffichage.
class Veille {
 public:
  static constexpr size_t kLignesParCession = 1024;
  // milliseconds between two showings of the text
  static constexpr std::chrono::milliseconds kDelaiAffichage{50};

  Veille(Hote_orthographe& hote, const std::string& texte) : hote_(hote), texte_(texte) {}
  // After `n` dictionary lines handled at once (a run skipped by its start
  // counts as its number of lines): true when the user has stopped.
  bool apres_lignes(size_t n);
  // At the end of a step of the walk: true when the user has stopped.
  bool apres_iteration();
  void texte_modifie() { modifie_ = true; }

 private:
  void ceder();

  Hote_orthographe& hote_;
  const std::string& texte_;
  size_t lignes_ = 0;
  bool modifie_ = false;
  std::chrono::steady_clock::time_point affiche_{};
};

// What the scan of the dictionary for one word start gives.
struct Resultat_lecture {
  enum class Issue { rien, egalite, meilleur, arret };
  Issue issue = Issue::rien;
  std::string mot;  // egalite: the entry; meilleur: mot_meilleur
  int suite = 0;    // meilleur: suite_meilleur (end position of the match + 1)
  // Levels 2 to 25: the separator that ended the best match, or 0 when it
  // ran to the end of reste_ligne.
  char separateur = 0;

  static Resultat_lecture arrete() {
    Resultat_lecture r;
    r.issue = Issue::arret;
    return r;
  }
};

// Levels 2 to 25: the scan over `reste_ligne` with the level's table.
Resultat_lecture lire_dico_2_25(std::string_view reste_ligne, const Dico_orthographe& dico,
                                const Table_confusions& table, Veille& veille);
// Level 30.
Resultat_lecture lire_dico_30(std::string_view reste_ligne, const Dico_orthographe& dico, Veille& veille);

// A line that holds only recognition noise and is deleted.
bool ligne_parasite(std::string_view ligne);
// The case that an entry equal to the whole rest of the line takes from it.
std::string casse_majoritaire(std::string_view entree, std::string_view reste_ligne);
// Empty lines and lines of one mark removed after the walk.
std::string nettoyage_lignes(std::string texte);

// The walk of levels 2 to 30; `niveau` chooses the comparison.
std::string parcours_texte(int niveau, std::string texte, const Dico_orthographe& dico, Hote_orthographe& hote);
