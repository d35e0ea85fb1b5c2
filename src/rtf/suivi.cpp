#include "rtf/suivi.h"

#include <algorithm>

Modification trouver_modification(std::string_view ancien, std::string_view nouveau) {
  Modification m;
  m.l1 = static_cast<int>(ancien.size());
  m.l2 = static_cast<int>(nouveau.size());
  const int d = m.d();
  // a: the first position where the texts differ (a position past the end of
  // the old text differs); l2 + 1 when none does.
  int a = 1;
  while (a <= m.l2 && a <= m.l1 && nouveau[static_cast<size_t>(a - 1)] == ancien[static_cast<size_t>(a - 1)]) ++a;
  if (a > m.l2) a = m.l2 + 1;
  m.a = a;
  // b: scanning down, the first old position whose character differs from the
  // new one d further (a new position below 1 differs); 1 when the old text is
  // the whole end of the new one.
  m.b = 1;
  for (int p = m.l1; p >= 1; --p) {
    if (p + d < 1 || ancien[static_cast<size_t>(p - 1)] != nouveau[static_cast<size_t>(p + d - 1)]) {
      m.b = p;
      break;
    }
  }
  return m;
}

void appliquer_modification(const Modification& m, std::string_view nouveau, std::vector<Cellule_rtf>& cellules,
                            const Cellule_rtf& defaut) {
  const int l1 = m.l1;
  const int l2 = std::min(m.l2, static_cast<int>(nouveau.size()));
  const int d = m.d();
  const int a = m.a;
  const int b = m.b;
  const size_t voulu = static_cast<size_t>(std::max({l1, m.l2, kCellulesMin - 1}) + 2);
  if (cellules.size() < voulu) cellules.resize(voulu, defaut);
  if (d < 0) {
    for (int p = b + 1; p <= l1; ++p) cellules[static_cast<size_t>(p + d)] = cellules[static_cast<size_t>(p)];
  } else if (d > 0) {
    for (int p = l1; p >= std::max(b, 1 - d); --p)
      cellules[static_cast<size_t>(p + d)] = cellules[static_cast<size_t>(p)];
  }
  // Only the cells between the change's two ends can hold a wrong code: those
  // before it were not touched and those behind it moved with their characters.
  const int bas = std::max(1, std::min(a, b + d));
  const int haut = std::min(l2, std::max(a, b + d));
  for (int p = bas; p <= haut; ++p)
    cellules[static_cast<size_t>(p)].code = static_cast<uint8_t>(nouveau[static_cast<size_t>(p - 1)]);
  const Cellule_rtf modele = cellules[static_cast<size_t>(std::clamp(a, 0, static_cast<int>(cellules.size()) - 1))];
  for (int p = std::max(a, 0); p <= b + d; ++p) cellules[static_cast<size_t>(p)].prendre_aspect(modele);
}

void suivre_modification(std::string_view ancien, std::string_view nouveau, std::vector<Cellule_rtf>& cellules,
                         const Cellule_rtf& defaut) {
  appliquer_modification(trouver_modification(ancien, nouveau), nouveau, cellules, defaut);
}
