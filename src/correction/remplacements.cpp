#include "correction/remplacements.h"

#include <algorithm>

#include "common/langue.h"
#include "common/program.h"
#include "correction/dictionary/remplacements.h"

namespace {

// An entry whose replacement is longer than its find text can go on forming
// new occurrences for ever ("ab" to "bbaa" on "aab") even when the
// replacement does not hold the find text. Such an entry stops once the text
// has grown this many times beyond its length and the replacement's.
constexpr std::size_t kCroissanceMaximale = 16;

// Every occurrence of the scan replaced, the scan resuming after each
// replacement: what an entry whose replacement holds its find text gets.
void remplacer_en_une_passe(std::string& texte, std::string_view cherche, std::string_view remplace) {
  std::size_t p = texte.find(cherche);
  if (p == std::string::npos) return;
  std::string sortie(texte, 0, p);
  std::size_t suite = 0;
  while (p != std::string::npos) {
    sortie.append(texte, suite, p - suite);
    sortie.append(remplace);
    suite = p + cherche.size();
    p = texte.find(cherche, suite);
  }
  sortie.append(texte, suite, std::string::npos);
  texte = std::move(sortie);
}

}  // namespace

void appliquer_remplacement(std::string& texte, std::string_view cherche, std::string_view remplace) {
  if (cherche.empty()) return;
  if (remplace.find(cherche) != std::string_view::npos) {
    remplacer_en_une_passe(texte, cherche, remplace);
    return;
  }
  // Replacing the first occurrence and searching again from the text start
  // finds the same occurrences as searching again from the first place where
  // the replacement can have made one: the text before the replaced place is
  // unchanged and held no occurrence, so a new one must overlap the
  // replacement, and starts at most cherche.size() - 1 characters before it.
  const std::size_t limite = kCroissanceMaximale * (texte.size() + remplace.size());
  std::size_t p = texte.find(cherche);
  while (p != std::string::npos && texte.size() <= limite) {
    texte.replace(p, cherche.size(), remplace);
    p = texte.find(cherche, p >= cherche.size() - 1 ? p - (cherche.size() - 1) : 0);
  }
}

void appliquer_remplacements(std::string& texte, int francais) {
  Langue_correction langue;
  langue.francais = static_cast<int16_t>(francais != 0 ? 1 : 0);
  for (const std::string& ligne : lire_remplacements(chemin_programme(langue.nom_remplacements()))) {
    const Remplacement r = decouper_remplacement(ligne);
    if (r.a_separateur) appliquer_remplacement(texte, r.cherche, r.remplace);
  }
}
