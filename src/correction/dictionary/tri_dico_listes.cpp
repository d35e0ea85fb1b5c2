/*
 * Holds the dictionary as numbered lists of limited size, each sorted and cut into blocks, and
 * carries out loading, sorting, correcting, adding and saving on them. Loading decodes the lines
 * in file order and sorts each list by itself, so order across lists comes only from the passes,
 * which exchange entries between neighbouring lists. List 0 is scratch space for the sort and is
 * neither counted nor saved. Typed text is expanded into candidates, tested, put in list 1 and
 * spilled onward. Saving checks and encodes the entries into one text, which is written only if
 * the `completes` flag says the load reached the end of the file.
 */
#include "correction/dictionary/tri_dico_listes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/entree_dico.h"
#include "correction/dictionary/ligne_dico.h"

namespace {

// Entries per block of a list: an insertion moves at most twice this many
// strings, and finding a position walks 30000 / kBloc blocks at most.
constexpr size_t kBloc = 512;
// A block that grows to this size splits in two.
constexpr size_t kBlocMaxi = 2 * kBloc;

// A line whose first character is below this code is not a dictionary line.
constexpr uint8_t kPremierCaractereLigne = 32;

// Built once, at the first call, so that comparisons, very numerous in a sort, cost one array read
// per character.
const std::array<uint8_t, 256>& table_majuscules() {
  static const std::array<uint8_t, 256> t = [] {
    std::array<uint8_t, 256> r{};
    for (int i = 0; i < 256; ++i) r[static_cast<size_t>(i)] = cp1252::upper(static_cast<uint8_t>(i));
    return r;
  }();
  return t;
}

const std::array<uint8_t, 256>& table_minuscules() {
  static const std::array<uint8_t, 256> t = [] {
    std::array<uint8_t, 256> r{};
    for (int i = 0; i < 256; ++i) r[static_cast<size_t>(i)] = cp1252::lower(static_cast<uint8_t>(i));
    return r;
  }();
  return t;
}

// A strict order, as std::sort and std::upper_bound require: false for two identical entries.
bool inferieure(const std::string& a, const std::string& b) { return comparer_entrees_dico(a, b) < 0; }

// The repeat test of the corrections: equal once both are in small letters.
bool egales_en_minuscules(std::string_view a, std::string_view b) {
  // Folding works byte for byte and keeps the length, so different lengths settle the matter.
  if (a.size() != b.size()) return false;
  const auto& t = table_minuscules();
  for (size_t i = 0; i < a.size(); ++i)
    if (t[static_cast<uint8_t>(a[i])] != t[static_cast<uint8_t>(b[i])]) return false;
  return true;
}

// Spaces only, from both ends; nothing folded.
std::string sans_espaces_aux_bouts(std::string_view e) {
  const size_t debut = e.find_first_not_of(' ');
  // Text made of spaces alone gives an empty entry; "  a b " gives "a b", the inner space kept.
  if (debut == std::string_view::npos) return {};
  const size_t fin = e.find_last_not_of(' ');
  return std::string(e.substr(debut, fin - debut + 1));
}

bool a_un_delimiteur_desequilibre(std::string_view e) { return regle_entree::delimiteurs_desequilibres(e); }

// Liste_dico::entree returns a reference, so its empty answer needs a string that outlives the
// call.
const std::string kVide;

}  // namespace

// Compares capitals first, then length, then the exact bytes: "Abc" comes before "abd" by its
// third letter, "ab" before "ABC" because it is shorter, and "Ab" before "ab" by the bytes 65 and
// 97. Zero thus means identical, while spellings that differ only in case stand side by side,
// which the searches for repeats rely on.
int comparer_entrees_dico(std::string_view a, std::string_view b) {
  const auto& t = table_majuscules();
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const uint8_t ca = t[static_cast<uint8_t>(a[i])];
    const uint8_t cb = t[static_cast<uint8_t>(b[i])];
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Both are empty here; the return avoids handing memcmp the pointer of an empty view, which may
  // be null.
  if (n == 0) return 0;
  const int exact = std::memcmp(a.data(), b.data(), n);
  return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

// ---------------------------------------------------------------- Liste_dico

Liste_dico::Place Liste_dico::situer(int position) const {
  // With blocks of 512 and 600 entries, position 700 leaves 700 - 512 = 188, hence block 1, rank
  // 188. A position past the end gives a block number equal to the number of blocks, which inserer
  // takes as the end of the list.
  size_t reste = static_cast<size_t>(position);
  for (size_t b = 0; b < blocs_.size(); ++b) {
    if (reste < blocs_[b].size()) return {b, reste};
    reste -= blocs_[b].size();
  }
  return {blocs_.size(), 0};
}

// The reference points into a block and holds only until the list is next changed. An index out of
// range reads as the empty entry, and trier_listes makes use of that.
const std::string& Liste_dico::entree(int position) const {
  if (position < 0 || position >= taille_) return kVide;
  const Place p = situer(position);
  return blocs_[p.bloc][p.rang];
}

void Liste_dico::inserer(Place p, std::string entree) {
  if (blocs_.empty()) blocs_.emplace_back();
  // A block number past the last means an append, in the last block rather than in a new one, so
  // that blocks fill up before they split.
  if (p.bloc >= blocs_.size()) p = {blocs_.size() - 1, blocs_.back().size()};
  auto& bloc = blocs_[p.bloc];
  bloc.insert(bloc.begin() + static_cast<long>(p.rang), std::move(entree));
  ++taille_;
  if (bloc.size() >= kBlocMaxi) {
    // A block reaching 1024 entries keeps its first 512 and hands the other 512 to a new block
    // right after it, so the order is unchanged. They are moved out before resize destroys them.
    std::vector<std::string> suite(std::make_move_iterator(bloc.begin() + static_cast<long>(kBloc)),
                                   std::make_move_iterator(bloc.end()));
    bloc.resize(kBloc);
    // This may move the blocks in memory, so the reference `bloc` must not be used beyond this
    // point.
    blocs_.insert(blocs_.begin() + static_cast<long>(p.bloc) + 1, std::move(suite));
  }
}

int Liste_dico::ajouter(std::string entree) {
  // The first block whose last entry sorts after the new one takes it, after
  // its exact equals; none: the end of the last block.
  const auto bloc = std::partition_point(
      blocs_.begin(), blocs_.end(), [&](const std::vector<std::string>& b) { return !inferieure(entree, b.back()); });
  // The returned position is the count of entries in the blocks before plus the rank in the block.
  // It stays right if inserer splits the block, since a split doesn't change the order.
  size_t avant = 0;
  for (auto it = blocs_.begin(); it != bloc; ++it) avant += it->size();
  if (bloc == blocs_.end()) {
    // Read before inserer, which increases the size.
    const int position = taille_;
    inserer({blocs_.size(), 0}, std::move(entree));
    return position;
  }
  const auto rang = std::upper_bound(bloc->begin(), bloc->end(), entree, inferieure) - bloc->begin();
  const size_t b = static_cast<size_t>(bloc - blocs_.begin());
  inserer({b, static_cast<size_t>(rang)}, std::move(entree));
  return static_cast<int>(avant + static_cast<size_t>(rang));
}

void Liste_dico::retirer(int position) {
  if (position < 0 || position >= taille_) return;
  const Place p = situer(position);
  auto& bloc = blocs_[p.bloc];
  bloc.erase(bloc.begin() + static_cast<long>(p.rang));
  --taille_;
  // No empty block may remain: ajouter calls back() on the blocks and the two end removals call
  // front() and back(), which is undefined on an empty vector.
  if (bloc.empty()) blocs_.erase(blocs_.begin() + static_cast<long>(p.bloc));
}

bool Liste_dico::retirer_premiere(std::string& sortie) {
  if (taille_ == 0) return false;
  // The text is moved out first; the hollow string left behind is erased at once, before a
  // comparison could meet it out of order. On an empty list `sortie` keeps its value.
  sortie = std::move(blocs_.front().front());
  retirer(0);
  return true;
}

bool Liste_dico::retirer_derniere(std::string& sortie) {
  if (taille_ == 0) return false;
  sortie = std::move(blocs_.back().back());
  retirer(taille_ - 1);
  return true;
}

void Liste_dico::vider() {
  blocs_.clear();
  taille_ = 0;
}

void Liste_dico::remplir(std::vector<std::string> entrees) {
  vider();
  std::sort(entrees.begin(), entrees.end(), inferieure);
  // 1200 entries give blocks of 512, 512 and 176. Full cuts stop at half the splitting size, which
  // leaves room for later insertions. Identical entries are kept.
  for (size_t debut = 0; debut < entrees.size(); debut += kBloc) {
    const size_t fin = std::min(entrees.size(), debut + kBloc);
    blocs_.emplace_back(std::make_move_iterator(entrees.begin() + static_cast<long>(debut)),
                        std::make_move_iterator(entrees.begin() + static_cast<long>(fin)));
  }
  taille_ = static_cast<int>(entrees.size());
}

std::vector<std::string> Liste_dico::entrees() const {
  std::vector<std::string> r;
  r.reserve(static_cast<size_t>(taille_));
  parcourir([&](const std::string& e) { r.push_back(e); });
  return r;
}

// ---------------------------------------------------------------- Listes_dico

long Listes_dico::total() const {
  long n = 0;
  // Starts at 1: the copies held in list 0 during a sort must not count.
  for (int i = 1; i <= nb(); ++i) n += liste(i).taille();
  return n;
}

void Listes_dico::reinitialiser() {
  listes.clear();
  // Two lists: the scratch list 0 and an empty list 1, so there is a list to show or add to even
  // before a load. `completes` is left to the callers.
  listes.resize(2);
}

// The entry is sorted into the target list, not put at its end, so both lists stay sorted. False
// means the source was empty, which is what ends the loops of the callers.
bool deplacer_premiere(Listes_dico& l, int de, int vers) {
  std::string e;
  if (!l.liste(de).retirer_premiere(e)) return false;
  l.liste(vers).ajouter(std::move(e));
  return true;
}

bool deplacer_derniere(Listes_dico& l, int de, int vers) {
  std::string e;
  if (!l.liste(de).retirer_derniere(e)) return false;
  l.liste(vers).ajouter(std::move(e));
  return true;
}

// ---------------------------------------------------------------- loading

Bilan_chargement charger_contenu_dico(Listes_dico& l, std::string_view contenu, const Suivi_pourcentage& suivi) {
  l.reinitialiser();
  l.completes = false;
  Bilan_chargement bilan;

  // A first walk over the text only counts the lines, since the percentage needs the total before
  // the decoding starts.
  long lignes = 0;
  parcourir_lignes_fichier(contenu, [&](std::string_view) {
    ++lignes;
    return true;
  });

  std::vector<std::string> en_cours;
  try {
    en_cours.reserve(kEntreesParListe);
    // One decoder for the whole file, kept across lists: a line is coded against the entry before
    // it, so lines must be decoded in file order and without a gap.
    Decodeur_dico decodeur;
    long lues = 0;
    int jauge = 0;
    parcourir_lignes_fichier(contenu, [&](std::string_view ligne) {
      // Reading stops here, as the lines after it could not be decoded reliably. After 41 good
      // lines the reported number is 42.
      if (ligne.empty() || static_cast<uint8_t>(ligne[0]) < kPremierCaractereLigne) {
        bilan.issue = Bilan_chargement::Issue::ligne_invalide;
        bilan.ligne = lues + 1;
        return false;
      }
      en_cours.push_back(decodeur.decoder(ligne));
      ++lues;
      if (jauge_change(jauge, pourcentage(lues, lignes, Arrondi_pourcentage::entier)) && suivi) suivi(jauge);
      // A full list is sorted and stored, and the next one opened. The vector is assigned afresh
      // after the move, whose leftover content isn't specified.
      if (static_cast<int>(en_cours.size()) >= kEntreesParListe) {
        l.listes.back().remplir(std::move(en_cours));
        en_cours = {};
        l.listes.emplace_back();
        en_cours.reserve(kEntreesParListe);
      }
      return true;
    });
    // Stores the last, partly filled list, including what was read before an invalid line;
    // `completes` then stays false. When the file fills its lists exactly, this one is empty.
    l.listes.back().remplir(std::move(en_cours));
  } catch (const std::bad_alloc&) {
    bilan.issue = Bilan_chargement::Issue::memoire;
  }
  // Raised only after the whole file was read; remplacer_dico relies on it.
  l.completes = bilan.reussi();
  return bilan;
}

Bilan_chargement charger_fichier_dico(Listes_dico& l, const std::string& chemin, const Suivi_pourcentage& suivi) {
  Fichier_dico fichier;
  try {
    fichier = lire_fichier_dico(chemin);
  } catch (const std::bad_alloc&) {
    // A failure before any decoding empties the lists too, so the caller never keeps those of an
    // earlier load under a failed result.
    l.reinitialiser();
    l.completes = false;
    return {Bilan_chargement::Issue::memoire, 0};
  }
  if (fichier.etat != Fichier_dico::Etat::lu) {
    l.reinitialiser();
    l.completes = false;
    return {fichier.etat == Fichier_dico::Etat::absent ? Bilan_chargement::Issue::absent
                                                       : Bilan_chargement::Issue::illisible,
            0};
  }
  return charger_contenu_dico(l, fichier.contenu, suivi);
}

std::string message_echec_chargement(const Bilan_chargement& b, const std::string& nom_fichier) {
  switch (b.issue) {
    case Bilan_chargement::Issue::charge: return {};
    case Bilan_chargement::Issue::memoire:
      return cp1252::from_utf8("Mémoire insuffisante pour charger le dictionnaire entier!");
    case Bilan_chargement::Issue::absent:
      return cp1252::from_utf8(" Le dictionnaire ") + nom_fichier +
             cp1252::from_utf8(" est introuvable dans le dossier du programme : il n'y a rien à ranger.");
    case Bilan_chargement::Issue::illisible: return message_dico_illisible(nom_fichier);
    case Bilan_chargement::Issue::ligne_invalide:
      return cp1252::from_utf8(" Le dictionnaire ") + nom_fichier +
             cp1252::from_utf8(" ne peut pas être chargé : sa ligne ") + std::to_string(b.ligne) +
             cp1252::from_utf8(" est vide ou commence par un caractère de contrôle. Il n'a pas été modifié.");
  }
  return {};
}

std::string titre_echec_chargement(const Bilan_chargement& b) {
  if (b.issue == Bilan_chargement::Issue::memoire) return cp1252::from_utf8("Mémoire insuffisante");
  return "Range dictionnaire";
}

// ---------------------------------------------------------------- browsing

void reequilibrer_listes(Listes_dico& l) {
  // A list draws only from its direct neighbour and gives up when that one is empty. With a limit
  // of 10, sizes 4, 3, 10 become 7, 0, 10, then 7, 10, 0. No list is removed, so the count stays
  // the same and the last ones may end up empty.
  for (int i = 1; i < l.nb(); ++i)
    while (l.liste(i).taille() < kEntreesParListe && deplacer_premiere(l, i + 1, i)) {
    }
}

// ---------------------------------------------------------------- sorting

void passe_avant(Listes_dico& l) {
  // Sends the greatest entries of each list to the next one. Going upward matters: an entry just
  // received can be sent on in the same pass, so a very late one may cross all the lists at once.
  for (int h = 1; h < l.nb(); ++h)
    for (int k = 0; k < kDeplacementsParPasse; ++k)
      if (!deplacer_derniere(l, h, h + 1)) break;
}

void passe_arriere(Listes_dico& l) {
  // The return journey: the smallest entries go down, from the last list to the first. After
  // passe_avant it gives each list its former size back, provided the lists held enough entries to
  // give.
  for (int i = l.nb(); i >= 2; --i)
    for (int k = 0; k < kDeplacementsParPasse; ++k)
      if (!deplacer_premiere(l, i, i - 1)) break;
}

Bilan_tri trier_listes(Listes_dico& l, const Horloge_secondes& horloge) {
  const double limite = horloge() + kDureeMaxiTriSecondes;
  Bilan_tri bilan;
  // This reference holds for the whole sort because the passes add no list.
  Liste_dico& zero = l.liste(0);
  for (;;) {
    // A cycle notes the last entry of each list but the final one, in list 0, which sorts them,
    // then runs both passes. With one move per pass, {a, z} and {b, c} note z and become {a, b}
    // and {c, z}; b differs from z, so a second cycle runs, notes b, finds b again and stops.
    ++bilan.cycles;
    zero.vider();
    for (int i = 1; i < l.nb(); ++i)
      if (!l.liste(i).vide()) zero.ajouter(l.liste(i).derniere());
    passe_avant(l);
    passe_arriere(l);
    // A list of list 0 that ran short (an empty list took no part) reads as
    // the empty entry, as does the last entry of an empty list.
    bool en_ordre = true;
    // The m-th list must end with the m-th smallest noted entry. With a single list nothing is
    // compared and the first cycle is the last.
    for (int m = 1; m < l.nb() && en_ordre; ++m) en_ordre = zero.entree(m - 1) == l.liste(m).derniere();
    if (en_ordre) break;
    // The clock is read between cycles only, so the sort may overrun the limit by one cycle, but
    // it stops with no entry in mid-move.
    if (horloge() > limite) {
      bilan.delai_depasse = true;
      break;
    }
  }
  // The notes are copies of entries; they are dropped so that list 0 is empty for whatever walks
  // it next.
  zero.vider();
  return bilan;
}

// ---------------------------------------------------------------- corrections

bool enfreint_tests_suppression(std::string_view e) {
  constexpr size_t kLongueurMaxi = 50;
  // Counted in bytes, one per character in this code page; exactly 50 still passes.
  if (e.size() > kLongueurMaxi) return true;
  if (regle_entree::espaces_doubles_ou_tabulation(e) || regle_entree::ponctuation_en_tete(e)) return true;
  for (const char* motif : {" ;", " !", " ?", " ,", " :"})
    if (e.find(motif) != std::string_view::npos) return true;
  return false;
}

long corriger_liste_dico(Listes_dico& l, int i) {
  Liste_dico& liste = l.liste(i);
  long corrections = 0;
  // Trimming: a trimmed entry is sorted into its place, so entries move while
  // the positions are walked; one that moves into a position already visited
  // is not looked at again.
  const int n = liste.taille();
  for (int p = 0; p < n && p < liste.taille(); ++p) {
    // A copy, made before the removal, since the reference from entree doesn't survive it.
    std::string rogne = sans_espaces_aux_bouts(liste.entree(p));
    if (rogne == liste.entree(p)) continue;
    liste.retirer(p);
    liste.ajouter(std::move(rogne));
    ++corrections;
  }
  // Walked from the end: a removal shifts only the positions already examined. An entry is
  // compared with the one before it, so the first in order is kept: of "Ab" and "ab", "ab" goes.
  // `e` must not be read after retirer.
  for (int p = liste.taille() - 1; p >= 0; --p) {
    const std::string& e = liste.entree(p);
    if (enfreint_tests_suppression(e) || (p > 0 && egales_en_minuscules(e, liste.entree(p - 1)))) {
      liste.retirer(p);
      ++corrections;
    }
  }
  for (int p = liste.taille() - 1; p >= 0; --p) {
    if (a_un_delimiteur_desequilibre(liste.entree(p))) {
      liste.retirer(p);
      ++corrections;
    }
  }
  // Counts operations, not entries: one that is trimmed and then removed counts twice.
  return corrections;
}

// The steps of tri_dico::corriger_dico without its window. Rebalancing comes last, to fill the
// gaps the removals leave.
long corriger_listes(Listes_dico& l) {
  passe_avant(l);
  passe_arriere(l);
  long corrections = 0;
  for (int i = 1; i <= l.nb(); ++i) corrections += corriger_liste_dico(l, i);
  reequilibrer_listes(l);
  return corrections;
}

void nettoyer_listes(Listes_dico& l) {
  // Unlike corriger_liste_dico, this takes in list 0, trims nothing and compares with the
  // following entry, so the last of a run is kept: of "Ab" and "ab", "Ab" goes. Repeats lying in
  // two different lists are not seen.
  for (int i = 0; i <= l.nb(); ++i) {
    Liste_dico& liste = l.liste(i);
    for (int p = liste.taille() - 1; p >= 0; --p) {
      const std::string& e = liste.entree(p);
      if (enfreint_tests_suppression(e) || (p + 1 < liste.taille() && egales_en_minuscules(e, liste.entree(p + 1))))
        liste.retirer(p);
    }
    // The position moves on only when nothing was removed, since a removal brings the next entry
    // to the same place.
    for (int p = 0; p < liste.taille();) {
      if (a_un_delimiteur_desequilibre(liste.entree(p))) liste.retirer(p);
      else ++p;
    }
  }
}

std::string message_corrections(long nombre) {
  if (nombre == 0) return cp1252::from_utf8("Aucun mot n'a été corrigé sur cette commande.");
  if (nombre == 1) return cp1252::from_utf8("1 seul mot a été corrigé sur cette commande.");
  return std::to_string(nombre) + cp1252::from_utf8(" mots ont été corrigés avec cette commande.");
}

// ---------------------------------------------------------------- typed entries

// clang-format off
const Forme_cochee kFormesCochees[24] = {
    {"", "s", false},     {"", "e", false},     {"", ".", true},       {"", ";", true},
    {"", ":", true},      {"", ",", true},      {"", "!", true},       {"", "?", true},
    {"", "z", false},     {"", "nt", false},    {"un ", "", false},    {"une ", "", false},
    {"des ", "", false},  {"les ", "", false},  {"le ", "", false},    {"la ", "", false},
    {"des ", "es", false}, {"les ", "es", false}, {"les ", "s", false}, {"des ", "s", false},
    {"avec ", "", false}, {"par ", "", false},  {"en ", "", false},    {"", "es", false},
};
// clang-format on

bool ajouter_candidat(Listes_dico& l, std::string_view candidat, Origine_candidat origine) {
  std::string e = sans_espaces_aux_bouts(candidat);
  // The spaces at the ends are already gone, so one that remains separates two words.
  if (origine.mots_entiers && e.find(' ') != std::string::npos) return false;
  // Only the size and character tests: a double space, a leading punctuation
  // mark, unbalanced brackets or an entry already in the lists pass here and
  // meet the whole rule at the save. The odd-spaces test applies only to a
  // run cut from inside a line.
  if (regle_entree::tests_selection(e, origine.debut <= 1) != 0) return false;
  // Goes in list 1 whatever its place in the alphabet; the surplus then spills from list to list,
  // each giving its last entry to the next. A sort puts entries back in order across lists.
  l.liste(1).ajouter(std::move(e));
  for (int i = 1; i < l.nb(); ++i)
    while (l.liste(i).taille() > kEntreesParListe) deplacer_derniere(l, i, i + 1);
  // The new list is empty at first: the surplus entry stays in the former last list until the
  // spill of the next addition moves it on.
  if (l.liste(l.nb()).taille() > kEntreesParListe) l.listes.emplace_back();
  return true;
}

namespace {

// Lines cut at each CR LF pair; a CR or an LF outside a pair is left out.
std::vector<std::string> lignes_saisie(const std::string& texte) {
  // Starts with one line, so text without a break gives one. "ab\r\ncd" gives "ab" and "cd",
  // "a\nb" gives "ab", and a final CR LF leaves an empty line, which is too short to yield
  // candidates.
  std::vector<std::string> lignes(1);
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
      lignes.emplace_back();
      ++i;
    } else if (texte[i] != '\r' && texte[i] != '\n') {
      lignes.back() += texte[i];
    }
  }
  return lignes;
}

// A line of fewer characters gives no candidate.
constexpr size_t kLongueurMiniLigne = 4;

}  // namespace

std::vector<Candidat_saisie> candidats_saisie(const std::string& texte, bool plusieurs_lignes,
                                              const bool (&cochees)[24]) {
  std::vector<Candidat_saisie> r;
  if (plusieurs_lignes) {
    for (const std::string& ligne : lignes_saisie(texte)) {
      if (ligne.size() < kLongueurMiniLigne) continue;
      // Takes each run of whole words: "un bon mot" gives "un", "un bon", "un bon mot", " bon", "
      // bon mot" and " mot", with starts 1, 3 and 7. n words separated by single spaces give n(n +
      // 1)/2 runs, so long lines cost a lot. ajouter_candidat trims the leading space and uses the
      // start to tell a run cut from inside the line.
      for (size_t k = 0; k < ligne.size(); ++k) {
        if (k != 0 && ligne[k] != ' ') continue;
        const int debut = static_cast<int>(k) + 1;
        for (size_t m = k + 1; m < ligne.size(); ++m)
          if (ligne[m] == ' ') r.push_back({ligne.substr(k, m - k), debut});
        r.push_back({ligne.substr(k), debut});
      }
    }
    return r;
  }
  auto forme = [&](int b) { return std::string(kFormesCochees[b].prefixe) + texte + kFormesCochees[b].suffixe; };
  r.push_back({texte, 0});
  for (int b = 0; b < 24; ++b)
    if (cochees[b]) r.push_back({forme(b), 0});
  // Each ticked word form is also joined with each ticked punctuation mark. With "chat", "+ s" and
  // "+ .", the result is "chat", "chats", "chat." and "chats.". Two word forms are not combined
  // with each other.
  for (int b = 0; b < 24; ++b) {
    if (kFormesCochees[b].ponctuation || !cochees[b]) continue;
    for (int p = 0; p < 24; ++p)
      if (kFormesCochees[p].ponctuation && cochees[p]) r.push_back({forme(b) + kFormesCochees[p].suffixe, 0});
  }
  return r;
}

long ajouter_saisie(Listes_dico& l, const std::string& texte, bool plusieurs_lignes, const bool (&cochees)[24],
                    bool mots_entiers) {
  // An empty box adds nothing, though a box's frame alone ("des es") would
  // pass the size tests.
  if (texte.empty()) return 0;
  // Counts the candidates accepted, repeats of existing entries included. The whole-words option
  // has an effect only in multi-line mode.
  long ajoutes = 0;
  for (const Candidat_saisie& c : candidats_saisie(texte, plusieurs_lignes, cochees))
    if (ajouter_candidat(l, c.texte, {plusieurs_lignes && mots_entiers, c.debut})) ++ajoutes;
  return ajoutes;
}

// ---------------------------------------------------------------- saving

Contenu_enregistrement preparer_enregistrement(const Listes_dico& l, const Suivi_pourcentage& suivi,
                                               Regle_entree regle) {
  Contenu_enregistrement r;
  const long total = l.total();
  // Two different memories: the entry last examined, accepted or not, serves the check, while the
  // entry last written serves the encoding. Coding against a rejected entry would make the file
  // unreadable, since the decoder only knows the lines it contains.
  std::string precedent_examine;
  std::string dernier_ecrit;
  int jauge = 0;
  for (int i = 1; i <= l.nb(); ++i) {
    l.liste(i).parcourir_a_rebours([&](const std::string& entree) {
      Verdict_entree v = verifier_entree_dico(entree, precedent_examine, regle);
      if (!v.accepte()) ++r.rejetees;
      ++r.examinees;
      // Follows the entries examined, not those accepted, so the gauge reaches the end even when
      // some are rejected.
      if (jauge_change(jauge, pourcentage(r.examinees, total, Arrondi_pourcentage::entier)) && suivi) suivi(jauge);
      if (v.accepte()) {
        r.contenu += encoder_ligne_dico(dernier_ecrit, v.entree);
        r.contenu += "\r\n";
        // Copied here because the verdict's text is moved away just below; the two assignments
        // can't be swapped.
        dernier_ecrit = v.entree;
      }
      precedent_examine = std::move(v.entree);
    });
  }
  return r;
}

std::string question_rejets(long rejetees) {
  const std::string suite = cp1252::from_utf8(" Faut-il relancer le chargement avec les modifications effectuées?");
  if (rejetees == 1) return cp1252::from_utf8("1 ligne non conforme a été supprimée.") + suite;
  return std::to_string(rejetees) + cp1252::from_utf8(" lignes non conformes ont été supprimées.") + suite;
}

bool remplacer_dico(const Listes_dico& l, const std::string& chemin, const std::string& chemin_tmp,
                    std::string_view contenu) {
  // Lists left by a failed load may hold only the start of the dictionary; writing them would lose
  // the rest.
  if (!l.completes) return false;
  return remplacer_fichier(chemin, chemin_tmp, contenu);
}
