#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "correction/mise_en_texte_internal.h"
#include "mise_en_texte_cas.h"

namespace {

// The character sort as stated, rescanning the whole table after every
// change: the ranks it leaves, or nothing when it has not ended after
// `limite` scans (some crowded tables make it go round for ever).
std::optional<std::vector<int32_t>> tri_reference(table_car_t t, int n, long limite) {
  long scans = 0;
  for (;;) {
    int changements = 0;
    bool recommencer = false;
    for (int a = 0; a < n && !recommencer; ++a) {
      if (!est_imprimable(t[a])) continue;
      for (int i = a; i < n; ++i) {
        if (++scans > limite) return std::nullopt;
        const bool trouve = est_imprimable(t[i]) && t[i].car_ordre >= t[a].car_ordre && t[i].car_x1 < t[a].car_x1 &&
                            t[i].car_y1 <= t[a].car_y2;
        if (!trouve) continue;
        const int32_t A = t[a].car_ordre, I = t[i].car_ordre;
        for (int k = 0; k < n; ++k)
          if (t[k].car_ordre > A && t[k].car_ordre < I) ++t[k].car_ordre;
        t[i].car_ordre = A;
        t[a].car_ordre = A + 1;
        if (++changements > n / 10.0) {
          recommencer = true;
          break;
        }
        i = a - 1;  // scan again from a
      }
    }
    if (!recommencer && changements == 0) break;
  }
  std::vector<int32_t> rangs;
  for (int i = 0; i < n; ++i) rangs.push_back(t[i].car_ordre);
  return rangs;
}

std::vector<int32_t> rangs(const table_car_t& t) {
  std::vector<int32_t> r;
  for (const Caractere& c : t) r.push_back(c.car_ordre);
  return r;
}

TEST(TriCaracteres, UneLigneSepareeDeDroiteAGauche) {
  Extraction_en_cours run;
  table_car_t t;
  for (int k = 0; k < 12; ++k) {
    const int x = (11 - k) * 10;
    t.push_back(boite(x, k % 3, x + 7, 12 + k % 2, std::string(1, static_cast<char>('a' + 11 - k))));
  }
  initialiser_ordre(t);
  Texte_resultat resultat;
  ASSERT_TRUE(tri_caracteres(t, 12, resultat));
  const std::vector<std::string> lu = lecture(t, 12);
  EXPECT_EQ(lu, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}));
}

TEST(TriCaracteres, LignesDansLOrdreDeSeparation) {
  // Separation numbers the boxes by their top rows, so a line comes out
  // shuffled: tall letters first, then the small ones. Each line ends read
  // from left to right, and the lines keep their order.
  Extraction_en_cours run;
  std::mt19937 alea(7);
  for (int essai = 0; essai < 50; ++essai) {
    table_car_t t;
    std::vector<std::pair<int, int>> attendu;  // (line, x) in reading order
    for (int ligne = 0; ligne < 4; ++ligne)
      for (int k = 0; k < 15; ++k) {
        const int y1 = ligne * 40 + static_cast<int>(alea() % 10);
        t.push_back(boite(k * 12, y1, k * 12 + 9, ligne * 40 + 20));
        t.back().car_codes[0] = static_cast<int16_t>(ligne * 15 + k + 32);
      }
    std::stable_sort(t.begin(), t.end(), [](const Caractere& a, const Caractere& b) { return a.car_y1 < b.car_y1; });
    initialiser_ordre(t);
    Texte_resultat resultat;
    ASSERT_TRUE(tri_caracteres(t, 60, resultat));
    for (const Caractere& c : t) ASSERT_EQ(c.car_ordre, c.car_codes[0] - 32) << "essai " << essai;
  }
}

TEST(TriCaracteres, CommeLeTriRecommenceApresChaqueChangement) {
  // Random crowded pages against the sort as stated. Where the stated sort
  // never ends, this one must not end either (it is stopped by its yields).
  std::mt19937 alea(99);
  int sans_fin = 0;
  for (int essai = 0; essai < 3000; ++essai) {
    const int n = 1 + static_cast<int>(alea() % 14);
    table_car_t t;
    for (int i = 0; i < n; ++i) {
      const int x1 = static_cast<int>(alea() % 40), y1 = static_cast<int>(alea() % 40);
      t.push_back(boite(x1, y1, x1 + static_cast<int>(alea() % 10), y1 + static_cast<int>(alea() % 15),
                        alea() % 8 == 0 ? "" : "x"));
    }
    initialiser_ordre(t);
    // Each yield of this sort ends a scan of the stated one, so a stated sort
    // that ends within kLimite scans ends here within kLimite yields.
    constexpr long kLimite = 100000;
    const table_car_t depart = t;
    const auto attendu = tri_reference(t, n, kLimite);
    Extraction_en_cours run(kLimite + 1);
    Texte_resultat resultat;
    const bool termine = tri_caracteres(t, n, resultat);
    if (!attendu) {
      ++sans_fin;
      if (termine) {
        const auto plus_long = tri_reference(depart, n, 100 * kLimite);
        ASSERT_TRUE(plus_long.has_value()) << "essai " << essai;
        ASSERT_EQ(rangs(t), *plus_long) << "essai " << essai;
      }
      continue;
    }
    ASSERT_TRUE(termine) << "essai " << essai;
    ASSERT_EQ(rangs(t), *attendu) << "essai " << essai;
  }
  EXPECT_LT(sans_fin, 300);
}

TEST(TriCaracteres, ArretPendantLeTri) {
  Avancement_enregistre suivi;
  Extraction_en_cours run(1);
  table_car_t t = {boite(20, 0, 29, 10), boite(0, 0, 9, 10), boite(40, 0, 49, 10)};
  initialiser_ordre(t);
  Texte_resultat resultat;
  resultat.texte = "trace";
  EXPECT_FALSE(tri_caracteres(t, 3, resultat));
  EXPECT_EQ(resultat.texte, "");
  EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Tri des caractères"});
  EXPECT_EQ(rangs(t), (std::vector<int32_t>{1, 0, 2})) << "the change made before the stop stays";
}

TEST(TriLignes, DebutsDeLignes) {
  Extraction_en_cours run;
  struct Cas_lignes {
    table_car_t boites;  // in reading order
    std::vector<int16_t> attendu;
    const char* pourquoi;
  };
  // clang-format off
  const std::vector<Cas_lignes> cas = {
      {{boite(0, 0, 9, 10), boite(12, 2, 19, 10), boite(0, 20, 9, 30), boite(12, 22, 19, 30), boite(24, 20, 30, 30)},
       {0, 0, 1, 0, 0},
       "two lines: only the first box of the second starts a line"},
      {{boite(0, 0, 9, 10), boite(12, 0, 14, 25, "("), boite(20, 20, 29, 24), boite(32, 20, 39, 24),
        boite(0, 30, 9, 40)},
       {0, 0, 0, 0, 1},
       "a tall bracket keeps the next line's boxes on its line until one begins below its bottom"},
      {{boite(0, 0, 9, 10), boite(12, 0, 14, 12), boite(20, 20, 29, 24), boite(32, 20, 39, 24),
        boite(0, 30, 9, 40)},
       {0, 0, 1, 0, 1},
       "the same without the bracket: three lines"},
      {{boite(0, 0, 9, 10), boite(12, 40, 19, 50, ""), boite(20, 20, 29, 30), boite(0, 60, 9, 70)},
       {0, 0, 1, 1},
       "a row without a printable code never starts a line, and its bottom does not hold the line"},
      {{boite_code(0, 0, 9, 10, 0), boite(0, 20, 9, 30), boite(12, 40, 19, 50)},
       {0, 0, 1},
       "a joined mark read first: the first printable box still continues the first line"},
      {{boite(0, 0, 9, 10), boite(12, 10, 19, 20), boite(22, 11, 29, 20)},
       {0, 0, 0},
       "a top on the bottom row of the box before continues the line"},
  };
  // clang-format on
  for (const Cas_lignes& c : cas) {
    table_car_t t = c.boites;
    initialiser_ordre(t);
    ASSERT_TRUE(tri_lignes(t, static_cast<int>(t.size())));
    std::vector<int16_t> lignes;
    for (const Caractere& r : t) lignes.push_back(r.car_ligne);
    EXPECT_EQ(lignes, c.attendu) << c.pourquoi;
  }
}

TEST(TriLignes, SuitLesRangsPasLesIndex) {
  Extraction_en_cours run;
  table_car_t t = {boite(0, 20, 9, 30), boite(0, 0, 9, 10)};
  t[0].car_ordre = 1;
  t[1].car_ordre = 0;
  ASSERT_TRUE(tri_lignes(t, 2));
  EXPECT_EQ(t[0].car_ligne, 1);
  EXPECT_EQ(t[1].car_ligne, 0);
}

TEST(TableEcarts, Valeurs) {
  // Rows in reading order (rank = index).
  // clang-format off
  table_car_t t = {
      boite(0, 0, 9, 10),           // 0: 5 pixels to the next
      boite(15, 0, 24, 10),         // 1: next has first code 0
      boite_code(26, 0, 27, 3, 0),  // 2: a joined mark
      boite(30, 0, 39, 10),         // 3: next has first code 255
      boite_code(45, 0, 50, 10, 255),
      boite(60, 0, 69, 10),         // 5: overlapping the next
      boite(65, 0, 74, 10),         // 6: the next begins a line at the left
      boite(0, 20, 9, 30),          // 7: the last rank
  };
  // clang-format on
  initialiser_ordre(t);
  const std::vector<double> e = table_ecarts(t, 8);
  EXPECT_EQ(e, (std::vector<double>{15 - 9 - 1, -1, -1, -1, -1, 65 - 69 - 1, 0 - 74 - 1, -1}));
}

}  // namespace
