/*
 * Converts between the texts of the page set-up dialog and the document's quarter millimetres and
 * paragraph indexes. appliquer_mise_en_page does the writing: quarts_de reads the lengths, the
 * line text and the scope go through paragraphes_de_portee, and the stops are then set in the
 * paragraphs it returns. No state is kept between calls, and a length that cannot be read leaves
 * the stored one alone.
 */
#include "rtf/mise_en_page_rtf.h"

#include <algorithm>
#include <cmath>

#include "rtf/nombres_rtf.h"

namespace {
// Quarter millimetres to the centimetre.
constexpr double kQuartsParCm = 40;
}  // namespace

std::string texte_centimetres(int16_t quarts) {
  return texte_decimal(static_cast<float>(quarts) / static_cast<float>(kQuartsParCm));
}

std::optional<int16_t> quarts_de(std::string_view texte) {
  const std::optional<double> cm = lire_decimal(texte);
  if (!cm) return std::nullopt;
  // "2,54" gives 2.54 x 40 = 101.6, stored as 102.
  return arrondi16(*cm * kQuartsParCm);
}

int ligne_du_curseur(std::string_view texte, int sel_start) {
  // A caret outside the text counts as its nearest end; for "a", CR, "b" and a caret at 2, one CR
  // precedes it and the line is 2.
  const size_t n = static_cast<size_t>(std::clamp(sel_start, 0, static_cast<int>(texte.size())));
  return 1 + static_cast<int>(std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(n), '\r'));
}

std::string texte_ligne(std::string_view texte) {
  const double n = std::trunc(lire_decimal(texte).value_or(0));
  if (!(n >= kLignePremiere)) return std::to_string(kLignePremiere);
  if (n > kLigneDerniere) return std::to_string(kLigneDerniere);
  return std::to_string(static_cast<int>(n));
}

std::vector<int> paragraphes_de_portee(int portee, int ligne) {
  std::vector<int> p;
  const int l = ligne - 1;
  auto de_a = [&p](int premier, int dernier) {
    for (int k = premier; k <= dernier; ++k) p.push_back(k);
  };
  switch (portee) {
    case kPourTout: de_a(0, kLigneDerniere); break;
    case kPourCetteLigne: p.push_back(l); break;
    case kAPartirDeCetteLigne: de_a(l, kLigneDerniere); break;
    case kJusquACetteLigne: de_a(0, l); break;
    case kEtSuivante:
      if (ligne < kLigneDerniere) p = {l, l + 1};
      break;
    case kEtPrecedente:
      if (ligne > kLignePremiere) p = {l, l - 1};
      break;
    default: break;
  }
  return p;
}

void appliquer_mise_en_page(Document_rtf& d, const Saisie_mise_en_page& s) {
  // The order must stay that of `feuille`, since entry k of one is written through entry k of the
  // other.
  int16_t* const page[] = {&d.page.largeur,      &d.page.hauteur,    &d.page.marge_gauche,
                           &d.page.marge_droite, &d.page.marge_haut, &d.page.marge_bas};
  for (size_t k = 0; k < s.feuille.size(); ++k)
    if (const std::optional<int16_t> v = quarts_de(s.feuille[k])) *page[k] = *v;
  // The clamp precedes the cast because converting a double beyond the range of int is undefined.
  const int ligne = static_cast<int>(std::trunc(std::clamp(lire_decimal(s.ligne).value_or(0), -1.0, 1e6)));
  const std::vector<int> paragraphes = paragraphes_de_portee(s.portee, ligne);
  for (int k = 1; k <= kTabulations; ++k) {
    const std::optional<int16_t> v = quarts_de(s.tabulations[static_cast<size_t>(k - 1)]);
    if (!v) continue;
    for (int p : paragraphes) d.set_tabulation(p, k, *v);
  }
}
