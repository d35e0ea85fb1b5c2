#pragma once
// The steps of the spelling passes that tests reach one by one: the
// dictionary scans, the yield and stop guard, the comparison of the upper
// levels and the small rules of the walk.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "correction/spelling/confusions_tolerees.h"
#include "correction/spelling/dico_orthographe.h"
#include "correction/spelling/orthographe.h"

// The uncertain word gap that text assembly writes.
constexpr char kEspaceDouteux = '\xA4';

// 1-based read of one character; 0 past either end.
inline char car(std::string_view s, long p) { return p >= 1 && p <= static_cast<long>(s.size()) ? s[p - 1] : 0; }
// Whether the 1-based position `debut` begins a line: the text's first, or
// the one after a CR LF.
inline bool debut_de_ligne(std::string_view t, long debut) {
  return debut == 1 || (car(t, debut - 2) == '\r' && car(t, debut - 1) == '\n');
}
// The last character of the line that holds `debut`: the one before the
// first CR LF from debut + 1 on, or the text's last.
inline long fin_de_ligne(std::string_view t, long debut) {
  const size_t crlf = debut < static_cast<long>(t.size()) ? t.find("\r\n", debut) : std::string_view::npos;
  return crlf == std::string_view::npos ? static_cast<long>(t.size()) : static_cast<long>(crlf);
}
// The head of each step of a walk over the text: from the end `fin` of the
// step before (-2 before the first), the next start past the line break and
// one space, and the end of its line.
inline void ligne_suivante(std::string_view t, long& debut, long& fin) {
  debut = fin + 3;
  if (car(t, debut) == ' ') ++debut;
  fin = fin_de_ligne(t, debut);
}

// Yields and stop tests of one pass. The stop flag is read at every
// dictionary line and every step of the walk; the host's yield is called at
// every step of the walk and every kLignesParCession dictionary lines, and
// the text is shown at most every kDelaiAffichage.
class Veille {
 public:
  static constexpr size_t kLignesParCession = 1024;
  // milliseconds between two showings of the text
  static constexpr std::chrono::milliseconds kDelaiAffichage{50};

  Veille(Poste_orthographe& poste, const std::string& texte) : poste_(poste), texte_(texte) {}
  // After `n` dictionary lines handled at once (a run skipped by its start
  // counts as its number of lines): true when the user has stopped.
  bool apres_lignes(size_t n);
  // At the end of a step of the walk: true when the user has stopped.
  bool apres_iteration();
  void texte_modifie() { modifie_ = true; }

 private:
  void ceder();

  Poste_orthographe& poste_;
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

// What the head of a dictionary scan does with entry i.
enum class Tete_lecture { comparer, passee, arret };
// The head of every dictionary scan: an entry whose capitals `maj` begin with
// the beginning last rejected is passed over with the whole run of entries
// that shares it (`i` moves to the run's end and the yield guard counts the
// run's lines): passee, or arret when the user stopped there; comparer
// otherwise, `i` unchanged.
Tete_lecture passer_prefixe_rejete(const Dico_orthographe& dico, size_t& i, std::string_view maj,
                                   std::string_view prefixe_rejete, Veille& veille);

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
// Every "¤" becomes a space and runs of spaces shrink to one.
std::string ecarts_en_espaces(std::string texte);

// The bar of a walk whose step ended at `fin` in a text of `longueur`
// characters: that share of it, rounded down, shown when it differs from
// `jauge`; nothing outside 0 to 100 % or for an empty text.
void montrer_avancement(Poste_orthographe& poste, int& jauge, long fin, size_t longueur);

// The walk of levels 2 to 30; `niveau` chooses the comparison.
std::string parcours_texte(int niveau, std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);

// Puts `r` in place of the text from `debut` to `fin` (1-based, inclusive),
// with the case of `reste_ligne` when r equals it in capitals and a space in
// front unless a space or a line break precedes; `fin` then stands for the
// character before the one after the text put in, minus two (the walk's next
// step starts at fin + 3).
void remplacer_reste_ligne(std::string& texte, long debut, long& fin, std::string_view reste_ligne, std::string r);
// The stretch that a best match of `reste_ligne` replaces and what goes in
// its place (the entry and a space), from the match's suite_meilleur.
void etendue_remplacement(std::string& texte, long debut, long& fin, std::string_view reste_ligne,
                          const std::string& mot, int suite);

// The best match of a scan (levels 30 and up).
struct Meilleur_correspondance {
  std::string mot;  // texte_candidat of the best, appended text included
  int suite = 0;    // end position in reste_ligne + 1; 0: none
  int pos_mot = 0;  // characters of the entry used
  int cout = 0;     // nb_differences when it was recorded
};

// The entry is worth comparing: it is not too short to beat the best and,
// when `test_complet`, the best does not already cover the whole rest of the
// line at no cost.
bool vaut_comparaison(const Meilleur_correspondance& m, size_t longueur_reste, size_t longueur_entree,
                      bool test_complet);
// What a scan of levels 30 and up gives when no entry equals the rest of the
// line: its best match, or nothing.
Resultat_lecture resultat_meilleur(const Meilleur_correspondance& m);

// Levels 30 and up, at the end of a match that stopped before the text ran
// out or at its end: noise marks that close the line taken in as punctuation
// ("...", ";", ":" or ","), appended to `ajout` and moving the end `fin`.
void ponctuation_finale(std::string_view reste_ligne, std::string_view mot, int& fin, std::string& ajout);
// Levels 30 and up: the costs of how a match ends, then whether it becomes
// the best. `premier_ecart`: 1-based position of the first "¤" of
// reste_ligne, 0 when there is none.
void retenir_meilleur(std::string_view reste_ligne, int premier_ecart, std::string_view mot, std::string_view ajout,
                      int fin, int pos_mot, int nb_differences, Meilleur_correspondance& meilleur);

// Levels 35 to 100: what sets each apart, as data over one comparison.
struct Regles_positions {
  int niveau;
  // "?" with its neighbour read as one character, and one "?" for two
  // characters of the entry.
  bool paires_interrogation;
  // The readings of 75: marks around an "i", confusion_groupe, mark runs for
  // "f" or "t", one text character for two of the entry, "olo" for "%".
  bool lectures_larges;
  // The readings of 100: three marks for "%", a third stray-mark test.
  bool lectures_completes;
  // The missing thin letter is not taken when T+1 is the last character.
  bool lettre_fine_loin_de_la_fin;
  // A match ended by a character that fits nothing, with the entry used up,
  // counts one character of the entry more than it has.
  bool fin_compte_un_de_plus;
  // The next line is joined only when it has at least this many characters.
  size_t jonction_minimum;
  // "olo" in the text for a "%" and the two entry characters after it (one
  // text character for three of the entry), instead of three text characters
  // for the "%" alone.
  bool olo_pour_trois_entrees = false;
  // The single-character readings of the auto-configuration's 25 % trial in
  // place of confusion_car.
  bool lectures_essai_25 = false;
};
// niveau: 35, 50, 75 or 100.
const Regles_positions& regles_positions(int niveau);

// The comparison of one entry with reste_ligne at levels 35 to 100. Built
// once per scan; compare() the entries in file order.
class Comparaison_positions {
 public:
  Comparaison_positions(std::string_view reste_ligne, const Regles_positions& regles,
                        Meilleur_correspondance& meilleur);
  // Returns how many characters of the entry become prefixe_rejete (0: the
  // entry was matched or dropped without a rejection).
  size_t comparer(std::string_view mot);

 private:
  char texte(int p) const { return p >= 1 && p <= longueur_ ? reste_[p - 1] : 0; }
  bool au_dessus_limite(int nb) const { return static_cast<double>(nb) > limite_; }

  std::string_view reste_;
  int longueur_;
  double limite_;
  int premier_ecart_;
  const Regles_positions& regles_;
  Meilleur_correspondance& meilleur_;
};

// First scan of one position (levels 35 to 100): the whole dictionary, an
// entry equal to the rest of the line ending it at once.
Resultat_lecture lire_dico_positions(std::string_view reste_ligne, const Dico_orthographe& dico,
                                     const Regles_positions& regles, Veille& veille);
// What a best match of the line joining puts in place of the text from
// `debut`, where the first line's part `premiere` begins: that part itself
// when the entry begins with it and a space, or with it when it ends with one
// of `fins_gardees`; otherwise the entry, followed by the line break when the
// match ran past it, and only over what it matched when it did not. `jointe`
// is the part joined with the next line, `suite` the match's end + 1 in it.
void remplacement_jonction(std::string& texte, long debut, long& fin, std::string_view premiere,
                           std::string_view jointe, std::string_view fins_gardees, const std::string& mot, int suite);

// premiers_espaces(dico)[i]: 1-based position of entry i's first space, 0
// when it has none, 255 for 255 and beyond.
std::vector<uint8_t> premiers_espaces(const Dico_orthographe& dico);

// The scan of jonction_lignes over the rest of the line joined to the next
// one, `longueur_suivante` characters long: only entries no longer than the
// next line whose first space, if any, is among their first four characters.
// `premiers_espaces[i]`: 1-based position of entry i's first space, 0 when
// it has none.
Resultat_lecture lire_dico_jonction(std::string_view reste_joint, size_t longueur_suivante,
                                    const Dico_orthographe& dico, const std::vector<uint8_t>& premiers_espaces,
                                    const Regles_positions& regles, Veille& veille);

// The walk of levels 35 to 100: every position of a line looked up, and
// looked up again joined to the next line when it finds nothing.
std::string parcours_positions(int niveau, std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste);
