/*
 * Compacts a word base held as three contents: words one per line, fixed-size records matched to
 * them by line number, and blocks the records point to by 1-based address. compacter_base_mots
 * settles an interrupted replacement, reads the files, then has compacter_contenus filter, sort
 * and re-address everything in memory. ecrire_base_mots writes the result to temporaries before
 * the set is swapped in. Writing and recovery share one marker and one list of file pairs, which
 * must stay the same for both.
 */
#include "writing_aid/compactage_base.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/ensemble_fichiers.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "writing_aid/base_mots.h"

namespace {

constexpr const char* kMarqueur = "ortho.jeu";

std::vector<Remplacement_fichier> ensemble_base(const std::string& dossier) {
  std::vector<Remplacement_fichier> e;
  for (const char* nom : {"ortho1", "ortho2", "ortho3"}) e.push_back({dossier + nom + ".tmp", dossier + nom + ".zub"});
  return e;
}

struct Entree {
  // A view, not a copy: the word list's content must outlive the entries and stay unmodified.
  std::string_view mot;  // in the word list's content
  Fiche_mot fiche;
};

std::string_view sans_espaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The blocks of one kind, each distinct one appended once to the new store.
class Blocs_partages {
 public:
  Blocs_partages(std::string_view anciens, std::string& nouveaux) : anciens_(anciens), nouveaux_(nouveaux) {}
  // The new address of the block of `longueur` bytes at `adresse` of the old
  // store (zeros where it runs past the old store's end).
  uint32_t adresse(uint32_t adresse, uint16_t longueur) {
    const std::string_view bloc = lire(adresse, longueur);
    // Addresses start at 1, so 0 stays free to mean no block: with 40 bytes already stored, a new
    // block gets 41. A zero-length block adds no bytes, and its record still counts as having none
    // because its length is 0.
    const auto [place, nouveau] = vus_.try_emplace(bloc, static_cast<uint32_t>(nouveaux_.size() + 1));
    if (nouveau) nouveaux_.append(bloc);
    return place->second;
  }

 private:
  std::string_view lire(uint32_t adresse, uint16_t longueur) {
    // Subtracting 1 from address 0 would wrap to 4294967295; the store's end is used instead.
    const size_t debut = adresse == 0 ? anciens_.size() : adresse - 1;
    if (debut + longueur <= anciens_.size()) return anciens_.substr(debut, longueur);
    // In a 10-byte store, address 9 with length 4 starts at offset 8: two bytes are copied and two
    // remain zero.
    std::string b(longueur, '\0');
    if (debut < anciens_.size()) {
      const std::string_view reste = anciens_.substr(debut);
      std::copy(reste.begin(), reste.end(), b.begin());
    }
    // A deque leaves its elements in place as it grows at the end, so views already used as keys
    // stay valid; a vector could move short strings along with their bytes.
    return completes_.emplace_back(std::move(b));
  }

  std::string_view anciens_;
  std::string& nouveaux_;
  // Starts with at least 524288 buckets, to spare a large base repeated rehashing.
  std::unordered_map<std::string_view, uint32_t> vus_{1 << 19};
  std::deque<std::string> completes_;  // blocks made whole with zeros, kept where the keys point
};

enum class Lecture { lu, absent, illisible };

// A file longer than `limite` is not read past it, and is left as it is.
Lecture lire(const std::string& chemin, std::string& contenu, int64_t limite) {
  switch (etat_fichier_base(chemin)) {
    case Etat_fichier_base::absent: return Lecture::absent;
    case Etat_fichier_base::inexaminable: return Lecture::illisible;
    default: return read_whole_file(chemin, contenu, limite) ? Lecture::lu : Lecture::illisible;
  }
}

}  // namespace

std::optional<Contenus_base> compacter_contenus(std::string_view mots, std::string_view fiches, std::string_view blocs,
                                                const Suivi_compactage& suivi) {
  // Calling an empty std::function throws, and the default argument is an empty one.
  auto phase = [&suivi](Phase_compactage p) {
    if (suivi) suivi(p);
  };
  phase(Phase_compactage::verification);
  std::vector<Entree> entrees;
  entrees.reserve(fiches.size() / Fiche_mot::kTaille + 1);
  size_t numero = 0;
  for (size_t debut = 0; debut < mots.size();) {
    // For "chat\r\n" at offset 0, the "\n" is found at 5, the "\r" before it moves the end to 4,
    // and the next line starts at 6. A last line without "\n" runs to the end of the content.
    size_t fin = mots.find('\n', debut);
    const size_t suite = fin == std::string_view::npos ? mots.size() : fin + 1;
    if (fin == std::string_view::npos) fin = mots.size();
    else if (fin > debut && mots[fin - 1] == '\r') --fin;
    const std::string_view mot = sans_espaces(mots.substr(debut, fin - debut));
    debut = suite;
    // The number advances for blank and dropped lines too; otherwise every later word would take
    // another word's record.
    const size_t position = numero++ * Fiche_mot::kTaille;
    // substr throws for a start beyond the end, so a word with no record is decoded from an empty
    // view.
    const Fiche_mot f = decoder_fiche(position < fiches.size() ? fiches.substr(position, Fiche_mot::kTaille) : "");
    // A part counts only when both its address and its length are nonzero.
    const bool definition = f.adresse_definition != 0 && f.longueur_definition != 0;
    const bool synonymes = f.adresse_synonymes != 0 && f.longueur_synonymes != 0;
    if (!mot.empty() && (definition || synonymes)) entrees.push_back({mot, f});
  }
  if (entrees.empty()) return std::nullopt;

  phase(Phase_compactage::tri);
  const auto avant = [](const Entree& a, const Entree& b) { return cp1252::comparer_ordre_liste(a.mot, b.mot) < 0; };
  // A base compacted before is in order but for the words added since.
  if (!std::is_sorted(entrees.begin(), entrees.end(), avant)) std::stable_sort(entrees.begin(), entrees.end(), avant);

  Contenus_base c;
  c.blocs.reserve(blocs.size());
  phase(Phase_compactage::definitions);
  {
    // Each kind has its own map, so a synonyms block with the same bytes as a definition is stored
    // again, after the definitions. The keys view the old store, so growth of the new one cannot
    // invalidate them.
    Blocs_partages definitions(blocs, c.blocs);
    for (Entree& e : entrees)
      e.fiche.adresse_definition = definitions.adresse(e.fiche.adresse_definition, e.fiche.longueur_definition);
  }
  phase(Phase_compactage::synonymes);
  {
    Blocs_partages synonymes(blocs, c.blocs);
    for (Entree& e : entrees)
      e.fiche.adresse_synonymes = synonymes.adresse(e.fiche.adresse_synonymes, e.fiche.longueur_synonymes);
  }
  c.mots.reserve(mots.size());
  c.fiches.reserve(entrees.size() * Fiche_mot::kTaille);
  // Word and record are appended in the same pass, which keeps line N paired with record N after
  // the sort.
  for (const Entree& e : entrees) {
    c.mots += e.mot;
    c.mots += "\r\n";
    c.fiches += encoder_fiche(e.fiche);
  }
  return c;
}

Resultat_compactage compacter_base_mots(const std::string& dossier, const Suivi_compactage& suivi) {
  // Must come before the reads, which could otherwise mix old and new files after an interrupted
  // replacement.
  reprendre_base_mots(dossier);
  std::string contenus[3];
  const char* noms[3] = {kFichierMots, kFichierFiches, kFichierBlocs};
  Lecture lectures[3];
  for (int i = 0; i < 3; ++i) {
    lectures[i] = lire(dossier + noms[i], contenus[i], i == 0 ? kTailleMotsMaximale : kLectureIllimitee);
    if (lectures[i] == Lecture::illisible) return {Etat_compactage::illisible, noms[i]};
  }
  // Without one of its files the others would seem to hold no live entry,
  // and the compaction would drop what they still hold.
  const bool donnees = !contenus[0].empty() || !contenus[1].empty() || !contenus[2].empty();
  // A base whose files are all empty or absent passes this check and ends as aucun_mot.
  for (int i = 0; i < 3; ++i)
    if (donnees && lectures[i] == Lecture::absent) return {Etat_compactage::incomplete, noms[i]};
  const auto compacte = compacter_contenus(contenus[0], contenus[1], contenus[2], suivi);
  if (!compacte) {
    for (const char* nom : {kFichierMots, kFichierFiches, kFichierBlocs, kFichierMotsTmp})
      systeme::retirer(dossier + nom);
    return {Etat_compactage::aucun_mot};
  }
  std::string fichier;
  if (!ecrire_base_mots(dossier, *compacte, &fichier)) return {Etat_compactage::echec, fichier};
  return {Etat_compactage::fait, "", compacte->fiches.size() / Fiche_mot::kTaille};
}

bool ecrire_base_mots(const std::string& dossier, const Contenus_base& base, std::string* fichier_en_echec) {
  const auto ensemble = ensemble_base(dossier);
  const std::string* nouveaux[3] = {&base.mots, &base.fiches, &base.blocs};
  for (int i = 0; i < 3; ++i) {
    // All three temporaries must be written before the set is validated; a failure on the third
    // still leaves the old files untouched.
    if (!ecrire_fichier_durable(ensemble[i].temporaire, *nouveaux[i])) {
      for (const auto& r : ensemble) systeme::retirer(r.temporaire);
      if (fichier_en_echec) *fichier_en_echec = std::filesystem::path(ensemble[i].temporaire).filename().string();
      return false;
    }
  }
  if (valider_ensemble(dossier + kMarqueur, ensemble)) return true;
  // The validation returns only a bool, so the word list is named for the whole set.
  if (fichier_en_echec) *fichier_en_echec = kFichierMots;
  return false;
}

void reprendre_base_mots(const std::string& dossier) {
  reprendre_ensemble(dossier + kMarqueur, ensemble_base(dossier));
}
