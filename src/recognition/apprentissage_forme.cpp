#include "recognition/apprentissage_forme.h"

#include "recognition/enregistrement_memoires.h"
#include "recognition/forme.h"

namespace {
// Codes above this stand for a pair of characters, first x 128 + second.
constexpr int kDernierCodeSimple = 255;
constexpr int kBasePaire = 128;
// Where unknown characters go once the shape memory is full.
constexpr int16_t kVersMemoirePrecise = 1;
}  // namespace

std::string texte_appris(int code_police) {
  if (code_police <= 0 || code_police > 32767) return {};
  if (code_police <= kDernierCodeSimple) return std::string(1, static_cast<char>(code_police));
  return {static_cast<char>(code_police / kBasePaire), static_cast<char>(code_police % kBasePaire)};
}

std::optional<int> apprendre_forme(const std::vector<std::string>& img_lignes, int code_police,
                                   int16_t& enregistrement_inconnus) {
  const auto s = ecrire_forme(lire_grille(img_lignes), texte_appris(code_police));
  if (!s) enregistrement_inconnus = kVersMemoirePrecise;
  return s;
}
