#pragma once
// The word-list editor's chain and "&Enregistrer" as the translator first
// made them: each page a plain sorted array in which an item finds its
// place by a walk from the start, the same cascade; each item of the
// single-word list compared in capitals with its neighbours, cut, tested and
// written line by line. The editor must give the same pages and bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "platform/lists.h"
#include "translator/chaine_editeur.h"

namespace reference_editeur {

// The editor's pages as list controls: each a plain sorted array, an item
// put in its place by a walk from the start, the same cascade.
struct Chaine_litterale {
  std::vector<std::vector<std::string>> pages{1};
  static bool avant(const std::string& a, const std::string& b) { return platform::ListData::compare(a, b) < 0; }
  static void inserer(std::vector<std::string>& p, const std::string& item) {
    size_t i = 0;
    while (i < p.size() && !avant(item, p[i])) ++i;
    p.insert(p.begin() + static_cast<long>(i), item);
  }
  void charger(const std::string& item) {
    inserer(pages[0], item);
    if (pages.back().size() > static_cast<size_t>(kItemsParPage)) pages.emplace_back();
    for (size_t e = 0; e + 1 < pages.size(); ++e)
      if (pages[e].size() > static_cast<size_t>(kItemsParPage)) {
        const std::string d = pages[e][kItemsParPage];
        pages[e].erase(pages[e].begin() + kItemsParPage);
        inserer(pages[e + 1], d);
      }
  }
};

// The editor's pages loaded record by record as first made, over the
// program's list controls: each record into page 1, then the cascade.
struct Chaine_cascade {
  std::vector<platform::ListData> pages{platform::ListData(true)};
  void charger(const std::string& item) {
    pages[0].add(item);
    if (pages.back().count() > kItemsParPage) pages.emplace_back(true);
    for (size_t e = 0; e + 1 < pages.size(); ++e)
      if (pages[e].count() > kItemsParPage) {
        const std::string d = pages[e].text(kItemsParPage);
        pages[e].remove(kItemsParPage);
        pages[e + 1].add(d);
      }
  }
};

// "&Enregistrer" of the single-word list as first made: each run of
// neighbours equal but for case (compared in capitals) gives its small-letter
// item, or its first; that item is cut, tested and written line by line.
inline bool enregistrer_litteral(const Chaine_editeur& chaine, const std::string& chemin) {
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) return false;
  for (int n = 1; n <= chaine.pages(); ++n) {
    const platform::ListData& p = chaine.page(n);
    for (int i = 0; i < p.count();) {
      int j = i + 1;
      while (j < p.count() && cp1252::upper(p.text(j)) == cp1252::upper(p.text(i))) ++j;
      std::string item = p.text(i);
      for (int k = i; k < j; ++k)
        if (cp1252::lower(p.text(k)) == p.text(k)) {
          item = p.text(k);
          break;
        }
      i = j;
      const Cotes_editeur c = couper_entree(item);
      if (!c.coupe || c.francais.empty() || c.anglais.empty()) continue;
      if (c.francais.find_first_of("\t\n\r") != std::string::npos ||
          c.anglais.find_first_of("\t\n\r") != std::string::npos)
        continue;
      std::fputs((c.francais + "\r\n").c_str(), f);
      std::fputs((c.anglais + "\r\n").c_str(), f);
    }
  }
  return std::fclose(f) == 0;
}

}  // namespace reference_editeur
