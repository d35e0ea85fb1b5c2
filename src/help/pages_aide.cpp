#include "help/pages_aide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/nombres.h"
#include "help/textes_aide.h"

namespace {

// The builders by range of numbers, as the dispatch picks them.
struct Tranche {
  int premiere;
  int derniere;
};
constexpr Tranche kTranches[] = {{1, 7}, {8, 15}, {16, 22}, {23, 28}, {29, 33}, {34, 40}};

}  // namespace

int numero_en_tete(std::string_view texte) {
  const double v = nombre_en_tete(texte).value_or(0);
  if (!(v > -1e6 && v < 1e6)) return v < 0 ? -1000000 : 1000000;
  return static_cast<int>(std::trunc(v));
}

std::string etiquette_page(int n) {
  char chiffres[16];
  std::snprintf(chiffres, sizeof chiffres, n < 0 ? "-%02d" : "%02d", n < 0 ? -n : n);
  return std::string("Page : ") + chiffres;
}

int numero_fin_etiquette(const std::string& etiquette) {
  return numero_en_tete(etiquette.size() <= 2 ? std::string_view(etiquette) : std::string_view(etiquette).substr(etiquette.size() - 2));
}

int numero_etiquette(const std::string& etiquette) {
  return etiquette.size() <= 6 ? 0 : numero_en_tete(std::string_view(etiquette).substr(6));
}

const std::vector<Page_aide>& pages_aide() {
  static const std::vector<Page_aide> pages = [] {
    std::vector<Page_aide> v = lire_pages_aide(source_pages_aide()).pages;
    std::stable_sort(v.begin(), v.end(), [](const Page_aide& a, const Page_aide& b) { return a.numero < b.numero; });
    return v;
  }();
  return pages;
}

const Page_aide* page_de_etiquette(const std::string& etiquette) {
  const int n = numero_etiquette(etiquette);
  // Numbers below 8 all go to the first builder, page 0 and negatives too.
  const Tranche* tranche = nullptr;
  for (const Tranche& t : kTranches)
    if (n <= t.derniere) {
      tranche = &t;
      break;
    }
  if (!tranche) return nullptr;
  for (const Page_aide& p : pages_aide())
    if (p.numero >= tranche->premiere && p.numero <= tranche->derniere && p.etiquette == etiquette) return &p;
  return nullptr;
}
