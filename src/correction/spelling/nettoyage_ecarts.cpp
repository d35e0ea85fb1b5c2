// The last step of every spelling pass: uncertain gaps become spaces and
// runs of spaces shrink to one.
#include <algorithm>

#include "common/cp1252.h"
#include "correction/spelling/orthographe_internal.h"

namespace {
// Longest text whose gaps and spaces are tidied (characters).
constexpr size_t kLongueurMaximale = 30000;
}  // namespace

std::string nettoyage_ecarts(std::string texte, Poste_orthographe& poste) {
  if (texte.size() > kLongueurMaximale) {
    poste.montrer_texte(texte);
    poste.informer(cp1252::from_utf8("Le texte extrait est trop long pour être totalement corrigé."),
                   cp1252::from_utf8("Corrections d'espaces"));
    return texte;
  }
  return ecarts_en_espaces(std::move(texte));
}

std::string ecarts_en_espaces(std::string texte) {
  std::replace(texte.begin(), texte.end(), kEspaceDouteux, ' ');
  const auto fin = std::unique(texte.begin(), texte.end(), [](char a, char b) { return a == ' ' && b == ' '; });
  texte.erase(fin, texte.end());
  return texte;
}
