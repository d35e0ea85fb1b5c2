/*
 * Keeps the contents of the three word files in memory with indexes by capital form, and walks a
 * text word by word for the tool windows. A request first compares the state of the files on disk
 * with the one noted at the last reading, and builds a new set only when something differs. The
 * single cached set is shared by pointer, so a caller that holds an older one keeps it intact
 * after a replacement.
 */
#include "translator/mots_trad.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "translator/listes_trad.h"

namespace {

// "chat" is filed under CHAT, CHA and HAT at the same position. An empty line has no shortened
// forms and goes into the whole-line index alone.
void indexer(Index_cote& index, const std::string& ligne, uint32_t position) {
  std::string maj = cp1252::upper(ligne);
  if (!maj.empty()) {
    index.sans_derniere.ajouter(maj.substr(0, maj.size() - 1), position);
    index.sans_premiere.ajouter(maj.substr(1), position);
  }
  // The move comes last because both shortened keys are cut from maj.
  index.entiere.ajouter(std::move(maj), position);
}

// What tells that a file changed: whether it is there, its size and its time.
struct Signature {
  bool existe = false;
  uintmax_t taille = 0;
  std::filesystem::file_time_type temps{};
  bool operator==(const Signature&) const = default;
};

Signature signature(const std::string& chemin) {
  std::error_code e;
  Signature s;
  // A status error counts as a missing file. Two missing files compare equal, so an absent file
  // does not force a new reading at every call.
  const auto statut = systeme::statut(chemin, e);
  // With no error the status is known: only not_found says the file is not there.
  if (e || statut.type() == std::filesystem::file_type::not_found) return s;
  s.existe = true;
  s.taille = statut.type() == std::filesystem::file_type::regular ? systeme::taille(chemin, e) : 0;
  s.temps = systeme::date(chemin, e);
  return s;
}

struct Cache {
  std::string dossier;
  Noms_fichiers_trad noms;
  std::array<Signature, 3> signatures;
  std::shared_ptr<const Mots_trad> mots;
};

Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

// Entries of one key form a linked list through suivants_, by index into positions_. Adding A at
// 2, B at 5 and A at 7 gives positions_ 2, 5, 7, with suivants_[0] = 2 and the chain of A running
// from 0 to 2. Keeping the last index makes each addition an append without a walk.
void Index_lignes::ajouter(std::string cle, uint32_t position) {
  const uint32_t i = static_cast<uint32_t>(positions_.size());
  positions_.push_back(position);
  suivants_.push_back(kAucun);
  const auto [it, nouveau] = tetes_.try_emplace(std::move(cle), Chaine{i, i});
  if (nouveau) return;
  suivants_[it->second.dernier] = i;
  it->second.dernier = i;
}

int64_t Index_lignes::premier(std::string_view cle) const {
  const auto it = tetes_.find(cle);
  return it == tetes_.end() ? -1 : static_cast<int64_t>(positions_[it->second.premier]);
}

Mots_trad::Mots_trad(std::vector<Trad_enr> mots, std::vector<std::string> identiques, std::vector<Trad_enr> expressions)
    : mots_(std::move(mots)), identiques_(std::move(identiques)), expressions_(std::move(expressions)) {
  for (size_t i = 0; i < mots_.size(); ++i) {
    // Skipped records still use up their number, so an indexed position is valid directly in
    // mots().
    if (mots_[i].francais.empty()) continue;
    indexer(mots_fr_, mots_[i].francais, static_cast<uint32_t>(i));
    indexer(mots_ang_, mots_[i].anglais, static_cast<uint32_t>(i));
  }
  for (size_t i = 0; i < identiques_.size(); ++i) indexer(identiques_index_, identiques_[i], static_cast<uint32_t>(i));
  for (size_t i = 0; i < expressions_.size(); ++i) {
    if (expressions_[i].francais.empty()) continue;
    expressions_fr_.ajouter(cp1252::upper(expressions_[i].francais), static_cast<uint32_t>(i));
    expressions_ang_.ajouter(cp1252::upper(expressions_[i].anglais), static_cast<uint32_t>(i));
  }
}

bool Mots_trad::connu(std::string_view mot, bool francais) const {
  const std::string maj = cp1252::upper(mot);
  return index_mots(francais).entiere.premier(maj) >= 0 || identiques_index_.entiere.premier(maj) >= 0 ||
         (francais ? expressions_fr_ : expressions_ang_).premier(maj) >= 0;
}

bool mot_connu_ou_ignore(const Mots_trad& mots, std::string_view mot, bool francais,
                         const std::vector<std::string>& ignores) {
  if (mots.connu(mot, francais)) return true;
  for (const std::string& i : ignores)
    if (cp1252::egaux_sans_casse(i, mot)) return true;
  return false;
}

std::shared_ptr<const Mots_trad> mots_trad(const std::string& dossier, const Noms_fichiers_trad& noms) {
  Cache& c = cache();
  const std::array<std::string, 3> chemins = {dossier + noms.fic_trad_mots, dossier + noms.fic_trad_identiques,
                                              dossier + noms.fic_trad_expressions};
  std::array<Signature, 3> signatures;
  // The signatures are taken before the files are read: a file rewritten during the reading will
  // differ from the noted state at the next call and be read again.
  for (size_t i = 0; i < 3; ++i) signatures[i] = signature(chemins[i]);
  if (c.mots && c.dossier == dossier && c.noms == noms && c.signatures == signatures) return c.mots;
  auto mots = lire_paires(chemins[0]);
  auto expressions = lire_paires(chemins[2]);
  c.mots =
      std::make_shared<const Mots_trad>(mots ? std::move(*mots) : std::vector<Trad_enr>{}, lire_identiques(chemins[1]),
                                        expressions ? std::move(*expressions) : std::vector<Trad_enr>{});
  c.dossier = dossier;
  c.noms = noms;
  c.signatures = signatures;
  return c.mots;
}

// Only the cache's own share is dropped; with no set held, the next request reads again even if
// the signatures are equal.
void oublier_mots_trad() { cache().mots.reset(); }

// In "le chat", fin = 1 gives the word [1, 3); the next call starts on the space at 3, passes over
// it and gives [4, 8). One more call leaves position and fin both at 8, the end. fin must be at
// least 1 on entry.
void mot_suivant_trad(std::string_view texte, int64_t& position, int64_t& fin) {
  const int64_t longueur = static_cast<int64_t>(texte.size());
  for (;;) {
    position = fin;
    int64_t k = position;
    while (k <= longueur && lettre_trad(texte[static_cast<size_t>(k - 1)])) ++k;
    if (k > longueur) {
      fin = longueur + 1;
      return;
    }
    if (k > position) {
      fin = k;
      return;
    }
    fin = position + 1;  // a separator at the position itself is passed over
  }
}

std::string mot_courant_trad(std::string_view texte, int64_t position, int64_t fin) {
  const int64_t longueur = static_cast<int64_t>(texte.size());
  // A position outside the text or an empty range gives an empty word, and fin is held to the
  // length + 1, so substr never starts past the end.
  if (position < 1 || position > longueur || fin <= position) return {};
  return std::string(
      texte.substr(static_cast<size_t>(position - 1), static_cast<size_t>(std::min(fin, longueur + 1) - position)));
}
