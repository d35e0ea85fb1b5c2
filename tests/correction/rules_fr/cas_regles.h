#pragma once
// Helpers of the rule table tests: cases written in UTF-8, the indices of a
// table's rules that have some property, and the step run over a case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "correction/rules/regle.h"

inline std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

struct Cas {
  std::string entree;    // UTF-8
  std::string attendu;   // UTF-8
  const char* pourquoi;
  std::size_t balayages = 0;  // sweeps of the table, the last unchanged one included; 0: not checked
};

// Runs the table over each case through appliquer_regles.
inline void verifier_table(const TableRegles& table, const std::vector<Cas>& cas) {
  for (const Cas& c : cas) {
    std::string texte = w(c.entree);
    const std::size_t balayages = appliquer_regles(texte, table);
    EXPECT_EQ(cp1252::to_utf8(texte), c.attendu) << c.pourquoi << " (" << c.entree << ")";
    if (c.balayages != 0) {
      EXPECT_EQ(balayages, c.balayages) << c.pourquoi << " (" << c.entree << ")";
    }
  }
}

// Runs a chain step over each case.
inline void verifier_etape(void (*etape)(std::string&), const std::vector<Cas>& cas) {
  for (const Cas& c : cas) {
    std::string texte = w(c.entree);
    etape(texte);
    EXPECT_EQ(cp1252::to_utf8(texte), c.attendu) << c.pourquoi << " (" << c.entree << ")";
  }
}

// 1-based indices of the rules for which pred holds.
inline std::vector<std::size_t> indices(const TableRegles& table, const std::function<bool(const Regle&)>& pred) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (pred(table[i])) out.push_back(i + 1);
  return out;
}

inline std::vector<std::size_t> indices_exacts(const TableRegles& table) {
  return indices(table, [](const Regle& r) { return r.comparaison == Comparaison::exacte; });
}

// Rules that replace fewer characters than their find text holds.
inline std::vector<std::size_t> indices_contexte(const TableRegles& table) {
  return indices(table, [](const Regle& r) { return r.longueur_remplacee != r.cherche.size(); });
}

inline std::vector<std::size_t> indices_ancres(const TableRegles& table, Ancrage ancrage) {
  return indices(table, [ancrage](const Regle& r) { return r.ancrage == ancrage; });
}

// Pairs (i, j), i < j, of rules identical in every field.
inline std::vector<std::pair<std::size_t, std::size_t>> doublons(const TableRegles& table) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t j = 0; j < table.size(); ++j)
    for (std::size_t i = 0; i < j; ++i) {
      const Regle& a = table[i];
      const Regle& b = table[j];
      if (a.cherche == b.cherche && a.remplace == b.remplace && a.comparaison == b.comparaison &&
          a.ancrage == b.ancrage && a.longueur_remplacee == b.longueur_remplacee) {
        out.emplace_back(i + 1, j + 1);
        break;
      }
    }
  return out;
}

// The range of 1-based indices [de, a].
inline std::vector<std::size_t> plage(std::size_t de, std::size_t a) {
  std::vector<std::size_t> out;
  for (std::size_t i = de; i <= a; ++i) out.push_back(i);
  return out;
}

inline std::vector<std::size_t> joindre(std::vector<std::size_t> a, const std::vector<std::size_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One rule's bytes as stored, for the data tests.
struct RegleAttendue {
  std::size_t indice;  // 1-based
  std::string cherche;   // Windows-1252 bytes
  std::string remplace;  // Windows-1252 bytes
};

inline void verifier_octets(const TableRegles& table, const std::vector<RegleAttendue>& attendues) {
  for (const RegleAttendue& a : attendues) {
    ASSERT_LE(a.indice, table.size());
    EXPECT_EQ(table[a.indice - 1].cherche, a.cherche) << "rule " << a.indice;
    EXPECT_EQ(table[a.indice - 1].remplace, a.remplace) << "rule " << a.indice;
  }
}
