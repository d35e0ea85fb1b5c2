/*
 * Chooses which tip to show and which letters to light, with no window involved. The texts are
 * read once from the built-in source, and the caller owns the flags and the animation state that
 * the functions advance.
 */
#include "help/infos_du_jour.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/cp1252.h"
#include "help/textes_aide.h"

namespace {

// Random draws that may meet flagged numbers before the upward walk, and
// failures after which every number has surely been met.
constexpr int kTiragesAvantMarche = 200;
constexpr int kEchecsAvantEffacement = 2000;

const std::map<int, std::string>& infos() {
  static const std::map<int, std::string> m = lire_infos_du_jour(source_infos_du_jour()).infos;
  return m;
}

}  // namespace

const std::string& texte_info(int n) {
  static const std::string vide;
  if (n < 1 || n > kInfosEcrites) return vide;
  const auto it = infos().find(n);
  return it == infos().end() ? vide : it->second;
}

std::string titre_info(int n) { return cp1252::from_utf8("Information du jour (N° ") + std::to_string(n) + ")"; }

bool Infos_vues::toutes_vues() const {
  // Skips slot 0, which belongs to no tip.
  return std::all_of(vue.begin() + 1, vue.end(), [](bool v) { return v; });
}

int info_suivante(Infos_vues& vues, const std::function<double()>& tirage) {
  int echecs = 0;
  int n = 0;
  // Two clearings in one request would mean that no number has a text.
  int effacements = 0;
  for (;;) {
    if (echecs < kTiragesAvantMarche) {
      const double r = tirage();
      // 0 gives 1 and 0.5 gives 501; the clamp keeps a draw of exactly 1 at 1000 instead of 1001.
      n = std::clamp(static_cast<int>(std::floor(r * kNumerosInfos)) + 1, 1, kNumerosInfos);
    } else {
      // After 1000 the walk passes through slot 0, which has no text, then goes on from 1.
      n = n + 1 > kNumerosInfos ? 0 : n + 1;
      if (echecs > kEchecsAvantEffacement) {
        echecs = 0;
        if (!vues.toutes_vues()) continue;  // random draws again
        if (++effacements > 1) return 0;
        // Reached when the last number flagged had no text: the request went on drawing, so the
        // clearing below was not met.
        vues.effacer();
      }
    }
    if (vues.vue[n]) {
      ++echecs;
      continue;
    }
    // Flagged before its text is looked up, so numbers 188 to 1000 are used up in passing and the
    // loop goes on.
    vues.vue[n] = true;
    if (texte_info(n).empty()) continue;
    if (vues.toutes_vues()) vues.effacer();
    return n;
  }
}

// From a fresh state the first call moves to step 1 of pattern 0 and lights letters 0 and 1. After
// step 5 the next call starts pattern 1 at step 0, where all but letter 0 are lit.
std::array<bool, kLettresInfo> animer_titre_info(Animation_info& a) {
  if (++a.pas_animation == 6) {
    a.pas_animation = 0;
    if (++a.motif_animation == 5) a.motif_animation = 0;
  }
  const int k = a.pas_animation;
  std::array<bool, kLettresInfo> visibles{};
  for (int i = 0; i < kLettresInfo; ++i) {
    switch (a.motif_animation) {
      case 0: visibles[i] = i <= k; break;
      case 1: visibles[i] = i > k; break;
      case 2: visibles[i] = i == k; break;
      case 3: visibles[i] = i != k; break;
      default: visibles[i] = k % 2 == 1; break;
    }
  }
  return visibles;
}
