#pragma once
// The dictionary editor's lists, as plain data: the whole correction
// dictionary in memory as a row of sorted lists of at most 30000 entries
// (listes_dico), with the operations of the editor over them. No window here:
// the editor window (tri_dico_fenetre.h) asks the questions and shows the
// messages; the macro commands call the same functions.
//
// Lists are numbered as the editor numbers them: list 0 is the scratch list of
// the sort (empty outside it), lists 1 to nb hold the dictionary.
//
// Order inside a list: capitals and small letters compared alike (the
// Windows-1252 fold of cp1252::upper), byte by byte, a leading part before the
// longer entry; entries equal under that fold are ordered by their exact bytes.
// The order is therefore total on distinct entries: where an entry goes never
// depends on the order of the additions, and a sort that moves entries back
// and forth finds the same lists again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "correction/dictionary/entree_dico.h"

// <0, 0 or >0 as a sorts before, with or after b.
int comparer_entrees_dico(std::string_view a, std::string_view b);

// Entries a list holds when the load has filled it; the typed additions keep
// every list but the last to this bound too.
constexpr int kEntreesParListe = 30000;
// Entries moved per list and per direction in a cycle of the sort (and in the
// passes that start the corrections).
constexpr int kDeplacementsParPasse = 1001;
// The sort stops at the end of the cycle during which this time has passed.
constexpr double kDureeMaxiTriSecondes = 300.0;
// "+" never shows a list past this one.
constexpr int kDerniereListeVisible = 20;

// One sorted list. Entries stand in blocks, so that an insertion or a removal
// anywhere moves one block and not the whole list, and the place of an entry is
// found by binary search.
class Liste_dico {
 public:
  int taille() const { return taille_; }
  bool vide() const { return taille_ == 0; }
  // 0-based; a position out of range reads as the empty entry.
  const std::string& entree(int position) const;
  const std::string& premiere() const { return entree(0); }
  const std::string& derniere() const { return entree(taille_ - 1); }
  // Sorts the entry into place (after its exact equals); returns its position.
  int ajouter(std::string entree);
  // Nothing when the position is out of range.
  void retirer(int position);
  // The entry taken out, or nothing when the list is empty.
  bool retirer_premiere(std::string& sortie);
  bool retirer_derniere(std::string& sortie);
  void vider();
  // Replaces the contents with `entrees`, sorted at once (the load).
  void remplir(std::vector<std::string> entrees);
  // Every entry in order.
  template <class F>
  void parcourir(F&& f) const {
    for (const auto& bloc : blocs_)
      for (const auto& e : bloc) f(e);
  }
  // Every entry from the last to the first.
  template <class F>
  void parcourir_a_rebours(F&& f) const {
    for (auto b = blocs_.rbegin(); b != blocs_.rend(); ++b)
      for (auto e = b->rbegin(); e != b->rend(); ++e) f(*e);
  }
  std::vector<std::string> entrees() const;

 private:
  struct Place {
    size_t bloc;
    size_t rang;
  };
  Place situer(int position) const;  // position in 0..taille_-1
  void inserer(Place p, std::string entree);
  std::vector<std::vector<std::string>> blocs_;
  int taille_ = 0;
};

// The row of lists. `listes[0]` is list 0; nb = listes.size() - 1, at least 1
// once something was loaded.
struct Listes_dico {
  std::vector<Liste_dico> listes = std::vector<Liste_dico>(2);
  // False after a load that stopped early: the lists then hold only part of
  // the file, and nothing may write them back over it.
  bool completes = true;

  int nb() const { return static_cast<int>(listes.size()) - 1; }
  Liste_dico& liste(int i) { return listes.at(static_cast<size_t>(i)); }
  const Liste_dico& liste(int i) const { return listes.at(static_cast<size_t>(i)); }
  long total() const;  // entries of lists 1 to nb
  // Back to one empty list 1 (and an empty list 0).
  void reinitialiser();
};

// Moves the first or last entry of list `de` into list `vers`; a move from
// an empty list moves nothing. False when nothing moved.
bool deplacer_premiere(Listes_dico& l, int de, int vers);
bool deplacer_derniere(Listes_dico& l, int de, int vers);

// ---------------------------------------------------------------- loading

// Follows a long operation's share done, 0 to 100; called only when the whole
// percentage changes.
using Suivi_pourcentage = std::function<void(int pourcent)>;

struct Bilan_chargement {
  enum class Issue {
    charge,          // the lists hold the whole file
    absent,          // no dictionary file
    illisible,       // the file exists but cannot be read
    ligne_invalide,  // an empty line, or a first character below 32
    memoire,         // memory ran out while filling the lists
  };
  Issue issue = Issue::charge;
  long ligne = 0;  // the 1-based number of the faulty line (ligne_invalide)
  bool reussi() const { return issue == Issue::charge; }
};

// Loads a whole dictionary file held in memory into the lists, replacing what
// they held: list 1 first, each list filled to 30000 entries before the next
// is opened (so 30000 × k entries end with an empty list k + 1). On a faulty
// line or a lack of memory the lists keep what was read so far and
// `completes` is false.
Bilan_chargement charger_contenu_dico(Listes_dico& l, std::string_view contenu, const Suivi_pourcentage& suivi = {});
// The same from the file `chemin`; a missing or unreadable file leaves one
// empty list 1 and `completes` false.
Bilan_chargement charger_fichier_dico(Listes_dico& l, const std::string& chemin, const Suivi_pourcentage& suivi = {});

// The message of a failed load, Windows-1252 (`nom_fichier` without folder).
// A lack of memory keeps "Mémoire insuffisante pour charger le dictionnaire
// entier!"; a missing, unreadable or malformed file has its own.
std::string message_echec_chargement(const Bilan_chargement& b, const std::string& nom_fichier);
std::string titre_echec_chargement(const Bilan_chargement& b);

// ---------------------------------------------------------------- browsing

// After entries were removed: for each list i from 1 to nb − 1, the first
// entries of list i + 1 move into list i while list i is short and list i + 1
// not empty. One pass; nb does not change.
void reequilibrer_listes(Listes_dico& l);

// ---------------------------------------------------------------- sorting

// A clock in seconds that only moves forward (the program's clock, or a test's).
using Horloge_secondes = std::function<double()>;

// The two passes of a cycle: the last entry of each list h (1 to nb − 1)
// moved to list h + 1, 1001 times; then the first entry of each list l (nb
// down to 2) moved to list l − 1, 1001 times.
void passe_avant(Listes_dico& l);
void passe_arriere(Listes_dico& l);

struct Bilan_tri {
  int cycles = 0;
  bool delai_depasse = false;  // stopped by the time limit, lists not yet in order
};
// Cycles until the last entries of lists 1 to nb − 1 are what they were at the
// cycle's start (list 0 holds them sorted meanwhile), or until a cycle ends
// after the time limit. List 0 is empty at the end; nb does not change.
Bilan_tri trier_listes(Listes_dico& l, const Horloge_secondes& horloge);

// ---------------------------------------------------------------- corrections

// The removal tests of the corrections: longer than 50 characters, a double
// space or a tab, a leading punctuation mark, a space before ; ! ? , or :
// (a space before "." and "!;" stay). Brackets are a phase of their own.
bool enfreint_tests_suppression(std::string_view entree);

// Corrects list i (trimming, removal tests with the entry before as
// neighbour, brackets); returns the number of corrections.
long corriger_liste_dico(Listes_dico& l, int i);
// The whole correction: one forward and one backward pass, every list
// corrected, then rebalanced. Returns the number of corrections.
long corriger_listes(Listes_dico& l);
// The same removals without trimming, counting or rebalancing, over lists 0 to
// nb, the neighbour of the repeat test being the entry after.
void nettoyer_listes(Listes_dico& l);

// "Aucun mot n'a été corrigé sur cette commande." and its singular and plural.
std::string message_corrections(long nombre);

// ---------------------------------------------------------------- typed entries

// What ajouter_candidat needs to know of the way a candidate was cut.
struct Origine_candidat {
  bool mots_entiers = false;  // "Mots entiers uniquement" on view and ticked
  // The 1-based word start the candidate was cut at, 0 in the one-line mode.
  int debut = 0;
};
// Trims the candidate's spaces (no folding), applies the editor's typing
// tests, and adds it to list 1 when it passes; then the lists overflow into
// the next ones and a new list opens when the last one holds more than 30000.
// True when it was added.
bool ajouter_candidat(Listes_dico& l, std::string_view candidat, Origine_candidat origine = {});

// The 24 forms the check boxes "+ s" … "+ es" give of a text T.
struct Forme_cochee {
  const char* prefixe;
  const char* suffixe;
  bool ponctuation;  // boxes 3 to 8: they also follow each other ticked box
};
extern const Forme_cochee kFormesCochees[24];

// Every candidate of the entry box, in the order they are added. `cochees[b]`
// is box b + 1 ticked. With several lines (`plusieurs_lignes`) the boxes play
// no part and every word start and run of words of each line is a candidate.
struct Candidat_saisie {
  std::string texte;
  int debut = 0;  // the word start, 0 in the one-line mode
};
std::vector<Candidat_saisie> candidats_saisie(const std::string& texte, bool plusieurs_lignes,
                                              const bool (&cochees)[24]);
// All of ajouter_saisie_dico: returns the number of candidates added.
long ajouter_saisie(Listes_dico& l, const std::string& texte, bool plusieurs_lignes, const bool (&cochees)[24],
                    bool mots_entiers);

// ---------------------------------------------------------------- saving

struct Contenu_enregistrement {
  std::string contenu;  // the new file: accepted entries front-coded, CR LF
  long examinees = 0;
  long rejetees = 0;
};
// Lists 1 to nb in order, each from its last entry to its first, through the
// whole entry rule; the lists are not changed.
// `regle` names the writer whose entry rule applies.
Contenu_enregistrement preparer_enregistrement(const Listes_dico& l, const Suivi_pourcentage& suivi = {},
                                               Regle_entree regle = Regle_entree::editeur);

// The question asked when entries were rejected (title "Enregistrement").
std::string question_rejets(long rejetees);

// Replaces the dictionary `chemin` by `contenu` through `chemin_tmp` in one
// rename. Refused (false, nothing touched) when the lists are not complete;
// false too when the rewrite failed, the file then byte for byte as it was and
// no temporary copy left.
bool remplacer_dico(const Listes_dico& l, const std::string& chemin, const std::string& chemin_tmp,
                    std::string_view contenu);
