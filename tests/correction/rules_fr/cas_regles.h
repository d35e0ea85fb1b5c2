#pragma once
// Helpers of the rule table tests: cases written in UTF-8, the indices of a
// table's rules that have some property, and the step run over a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "correction/rules/regle.h"

inline std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

struct Cas {
  std::string entree;   // UTF-8
  std::string attendu;  // UTF-8
  const char* pourquoi;
  std::size_t balayages = 0;  // sweeps of the table, the last unchanged one included; 0: not checked
};

// Runs the table over each case through appliquer_regles.
inline void verifier_table(const Table_regles& table, const std::vector<Cas>& cas) {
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
inline std::vector<std::size_t> indices(const Table_regles& table, const std::function<bool(const Regle&)>& pred) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (pred(table[i])) out.push_back(i + 1);
  return out;
}

inline std::vector<std::size_t> indices_exacts(const Table_regles& table) {
  return indices(table, [](const Regle& r) { return r.comparaison == Comparaison::exacte; });
}

// Rules that replace fewer characters than their find text holds.
inline std::vector<std::size_t> indices_contexte(const Table_regles& table) {
  return indices(table, [](const Regle& r) { return r.longueur_remplacee != r.cherche.size(); });
}

inline std::vector<std::size_t> indices_ancres(const Table_regles& table, Ancrage ancrage) {
  return indices(table, [ancrage](const Regle& r) { return r.ancrage == ancrage; });
}

// Pairs (i, j), i < j, of rules identical in every field.
inline std::vector<std::pair<std::size_t, std::size_t>> doublons(const Table_regles& table) {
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
struct Regle_attendue {
  std::size_t indice;    // 1-based
  std::string cherche;   // Windows-1252 bytes
  std::string remplace;  // Windows-1252 bytes
};

inline void verifier_octets(const Table_regles& table, const std::vector<Regle_attendue>& attendues) {
  for (const Regle_attendue& a : attendues) {
    ASSERT_LE(a.indice, table.size());
    EXPECT_EQ(table[a.indice - 1].cherche, a.cherche) << "rule " << a.indice;
    EXPECT_EQ(table[a.indice - 1].remplace, a.remplace) << "rule " << a.indice;
  }
}

// What the engine relies on, for every rule of a table: the replaced
// characters lie in the match, a rewrite removes its match, an anchored
// case-insensitive find text holds no capital, and every text converted.
inline void verifier_regles_bien_formees(const std::string& nom, const Table_regles& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Regle& r = table[i];
    const std::string ou = nom + " rule " + std::to_string(i + 1);
    EXPECT_FALSE(r.cherche.empty()) << ou;
    EXPECT_GE(r.longueur_remplacee, 1u) << ou;
    EXPECT_LE(r.longueur_remplacee, r.cherche.size()) << ou;
    const std::string apres = r.remplace + r.cherche.substr(std::min(r.longueur_remplacee, r.cherche.size()));
    const bool sans_casse = r.comparaison == Comparaison::sans_casse;
    const std::string debut = apres.substr(0, r.cherche.size());
    EXPECT_NE(sans_casse ? cp1252::lower(debut) : debut, sans_casse ? cp1252::lower(r.cherche) : r.cherche) << ou;
    if (r.ancrage != Ancrage::partout && sans_casse) {
      EXPECT_EQ(r.cherche, cp1252::lower(r.cherche)) << ou;
    }
    EXPECT_EQ(r.cherche.find('?'), std::string::npos) << ou << ": a character that did not convert";
    EXPECT_EQ(r.remplace.find('?'), std::string::npos) << ou << ": a character that did not convert";
  }
}

// Texts glued from a table's own find and replacement texts, in table order,
// backwards and shuffled, with and without word gaps between them: the table
// ends well before the engine's cut-off, on a text that it then leaves as it
// is in a single sweep.
inline void verifier_terminaison(const std::string& nom, const Table_regles& table, std::mt19937& hasard) {
  const std::vector<std::string> joints = {"", " ", w("¤"), "\r\n"};
  std::vector<std::string> morceaux;
  for (const Regle& r : table) {
    morceaux.push_back(r.cherche);
    morceaux.push_back(r.remplace);
  }
  for (int ordre = 0; ordre < 6; ++ordre) {
    if (ordre == 1) std::reverse(morceaux.begin(), morceaux.end());
    if (ordre >= 2) std::shuffle(morceaux.begin(), morceaux.end(), hasard);
    for (const std::string& joint : joints) {
      std::string texte;
      for (const std::string& m : morceaux) texte += m + joint;
      const std::size_t limite = balayages_maximum(texte.size());
      const std::size_t balayages = appliquer_regles(texte, table);
      EXPECT_LT(balayages, limite) << nom;
      EXPECT_LE(balayages, morceaux.size()) << nom << " took " << balayages << " sweeps";
      EXPECT_EQ(appliquer_regles(texte, table), 1u) << nom;
    }
  }
}
