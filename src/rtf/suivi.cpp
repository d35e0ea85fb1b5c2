#include "rtf/suivi.h"

#include <algorithm>

void suivre_modification(std::string_view ancien, std::string_view nouveau, std::vector<Cellule_rtf>& cellules,
                         const Cellule_rtf& defaut) {
  const int l1 = static_cast<int>(ancien.size());
  const int l2 = static_cast<int>(nouveau.size());
  const int d = l2 - l1;
  const size_t voulu = static_cast<size_t>(std::max({l1, l2, kCellulesMin - 1}) + 2);
  if (cellules.size() < voulu) cellules.resize(voulu, defaut);
  // a: the first position where the texts differ (a position past the end of
  // the old text differs); l2 + 1 when none does.
  int a = 1;
  while (a <= l2 && a <= l1 && nouveau[static_cast<size_t>(a - 1)] == ancien[static_cast<size_t>(a - 1)]) ++a;
  if (a > l2) a = l2 + 1;
  // b: scanning down, the first old position whose character differs from the
  // new one d further (a new position below 1 differs); 1 when the old text is
  // the whole end of the new one.
  int b = 1;
  for (int p = l1; p >= 1; --p) {
    if (p + d < 1 || ancien[static_cast<size_t>(p - 1)] != nouveau[static_cast<size_t>(p + d - 1)]) {
      b = p;
      break;
    }
  }
  if (d < 0) {
    for (int p = b + 1; p <= l1; ++p) cellules[static_cast<size_t>(p + d)] = cellules[static_cast<size_t>(p)];
  } else if (d > 0) {
    for (int p = l1; p >= b; --p) cellules[static_cast<size_t>(p + d)] = cellules[static_cast<size_t>(p)];
  }
  for (int p = 1; p <= l2; ++p)
    cellules[static_cast<size_t>(p)].code = static_cast<uint8_t>(nouveau[static_cast<size_t>(p - 1)]);
  const Cellule_rtf modele = cellules[static_cast<size_t>(a)];
  for (int p = a; p <= b + d; ++p) cellules[static_cast<size_t>(p)].prendre_aspect(modele);
}
