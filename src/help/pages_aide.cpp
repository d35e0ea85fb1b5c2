/*
 * Converts between page numbers and labels, and finds the page a label names. The pages are parsed
 * and sorted once, and the pointers handed out refer to that lasting list.
 */
#include "help/pages_aide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/nombres.h"
#include "help/textes_aide.h"

namespace {

// The last page a builder holds.
constexpr int kDernierePageConstruite = 40;

}  // namespace

int numero_en_tete(std::string_view texte) {
  const double v = nombre_en_tete(texte).value_or(0);
  // Tested before the cast, because converting a double outside the range of int is undefined; the
  // negated form also catches a NaN.
  if (!(v > -1e6 && v < 1e6)) return v < 0 ? -1000000 : 1000000;
  return static_cast<int>(std::trunc(v));
}

std::string etiquette_page(int n) {
  char chiffres[16];
  // "%02d" counts the sign in its width and would print -1 as "-1", so the minus is written apart.
  std::snprintf(chiffres, sizeof chiffres, n < 0 ? "-%02d" : "%02d", n < 0 ? -n : n);
  return std::string("Page : ") + chiffres;
}

// The result points into the argument's characters, which must outlive it.
std::string_view fin_etiquette(std::string_view etiquette) {
  return etiquette.size() <= 2 ? etiquette : etiquette.substr(etiquette.size() - 2);
}

int numero_fin_etiquette(const std::string& etiquette) { return numero_en_tete(fin_etiquette(etiquette)); }

int numero_etiquette(const std::string& etiquette) {
  return etiquette.size() <= 6 ? 0 : numero_en_tete(std::string_view(etiquette).substr(6));
}

const std::vector<Page_aide>& pages_aide() {
  static const std::vector<Page_aide> pages = [] {
    std::vector<Page_aide> v = lire_pages_aide(source_pages_aide()).pages;
    // Stable, so pages with equal numbers keep the file's order.
    std::stable_sort(v.begin(), v.end(), [](const Page_aide& a, const Page_aide& b) { return a.numero < b.numero; });
    return v;
  }();
  return pages;
}

const Page_aide* page_de_etiquette(const std::string& etiquette) {
  // A page's label is its own number's, so the builder the label's number
  // picks is the page's own.
  for (const Page_aide& p : pages_aide())
    if (p.numero >= 1 && p.numero <= kDernierePageConstruite && p.etiquette == etiquette) return &p;
  return nullptr;
}
