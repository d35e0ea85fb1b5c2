/*
 * Keeps the macros as a flat list of lines, in blocks of kLignesMacro: a name, then a command line
 * and a parameter line for each step. Reading, adding and removing work on copies of that list,
 * and only the last two functions touch macro.ini. A caller therefore reads the lines, derives a
 * new list and writes it back whole.
 */
#include "macros/fichier_macros.h"

#include <algorithm>
#include <filesystem>

#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "macros/commandes_macro.h"
#include "macros/fichier_macros_internal.h"
#include "page/reglages_extraction.h"

namespace fichier_macros_internal {
namespace {
Remplacement_fichier& remplacement() {
  static Remplacement_fichier f;
  return f;
}
}  // namespace
void definir_remplacement(Remplacement_fichier f) { remplacement() = std::move(f); }
}  // namespace fichier_macros_internal

namespace macros {

namespace {

int nombre_de_macros(const Lignes& lignes) {
  // Rounds up, so a macro cut short still counts: 30 lines give (30 + 28) / 29 = 2, and an empty
  // file gives 0.
  return static_cast<int>((lignes.size() + kLignesMacro - 1) / kLignesMacro);
}

const std::string& ligne(const Lignes& lignes, size_t n) {
  static const std::string vide;
  return n < lignes.size() ? lignes[n] : vide;
}

// The macros of the file, each 29 lines, those of a macro cut short empty.
Lignes macros_entieres(const Lignes& lignes) {
  Lignes l = lignes;
  // Padding to whole blocks keeps an appended macro on a block boundary: 30 lines become 58, and
  // the next name lands at index 58.
  l.resize(static_cast<size_t>(nombre_de_macros(lignes)) * kLignesMacro);
  return l;
}

std::string sur_une_ligne(std::string texte) {
  // A line break inside a name or parameter would add a line to the file and shift every macro
  // after it.
  std::replace(texte.begin(), texte.end(), '\r', ' ');
  std::replace(texte.begin(), texte.end(), '\n', ' ');
  return texte;
}

}  // namespace

std::vector<std::string> noms_macros(const Lignes& lignes) {
  std::vector<std::string> noms;
  for (size_t n = 0; n < lignes.size(); n += kLignesMacro) noms.push_back(lignes[n]);
  return noms;
}

std::optional<Macro> lire_macro(const Lignes& lignes, int k) {
  if (k < 0 || k >= nombre_de_macros(lignes)) return std::nullopt;
  const size_t debut = static_cast<size_t>(k) * kLignesMacro;
  Macro m;
  m.nom = ligne(lignes, debut);
  for (size_t r = 0; r < kEtapes; ++r) {
    // For k = 1 the block starts at 29: step 0 has its command at 30 and its parameter at 31, step
    // 13 at 56 and 57.
    const int commande = nombre_au_debut(ligne(lignes, debut + 1 + 2 * r));
    m.etapes[r].commande = commande >= 0 && commande < kNombreCommandes ? commande : kMacroAucun;
    m.etapes[r].parametre = ligne(lignes, debut + 2 + 2 * r);
  }
  return m;
}

Lignes avec_macro(const Lignes& lignes, const Macro& m) {
  Lignes l = macros_entieres(lignes);
  l.push_back(sur_une_ligne(m.nom));
  for (const Etape_macro& e : m.etapes) {
    l.push_back(std::to_string(e.commande));
    l.push_back(sur_une_ligne(e.parametre));
  }
  return l;
}

Lignes sans_macro(const Lignes& lignes, int k) {
  Lignes l = macros_entieres(lignes);
  // An index out of range removes nothing, but the list still comes back padded.
  if (k >= 0 && k < nombre_de_macros(lignes)) {
    const auto debut = l.begin() + static_cast<std::ptrdiff_t>(k) * kLignesMacro;
    l.erase(debut, debut + kLignesMacro);
  }
  return l;
}

std::optional<Lignes> lire_fichier_macros() {
  const std::string chemin = chemin_programme("macro.ini");
  std::error_code ec;
  // An absent file means no macros yet, an empty list, and is kept apart from the result of a
  // failed read.
  if (systeme::statut_lien(chemin, ec).type() == std::filesystem::file_type::not_found) return Lignes{};
  return read_lines(chemin, kOctetsMaxMacros);
}

bool ecrire_fichier_macros(const Lignes& lignes) {
  const std::string chemin = chemin_programme("macro.ini");
  const std::string tmp = chemin_programme("macro.tmp");
  const std::string contenu = join_lines(lignes);
  if (const auto& f = fichier_macros_internal::remplacement()) return f(chemin, tmp, contenu);
  return rewrite_atomically(chemin, tmp, contenu);
}

}  // namespace macros
