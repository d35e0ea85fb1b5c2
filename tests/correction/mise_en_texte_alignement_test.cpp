#include <gtest/gtest.h>

#include <random>

#include "correction/mise_en_texte_internal.h"
#include "mise_en_texte_cas.h"

namespace {

// The rule as stated row by row: for each row a from 1, with p the row
// before it, for each printable row i from a, the first later printable row
// m that stands left of i, begins below i's bottom, and with i begins above
// p's bottom, is moved to index i; the search goes on at i + 1 with the
// former row i. The whole row moves but its rank and line flag.
void reference(table_car_t& t, int n) {
  for (int a = 1; a < n; ++a) {
    if (!est_imprimable(t[a])) continue;
    const int bas = t[a - 1].car_y2;
    for (int i = a; i < n; ++i) {
      if (!est_imprimable(t[i])) continue;
      for (int m = i + 1; m < n; ++m) {
        if (est_imprimable(t[m]) && t[m].car_x1 < t[i].car_x1 && t[m].car_y1 <= bas && t[i].car_y1 <= bas &&
            t[i].car_y2 < t[m].car_y1) {
          Caractere deplace = t[m];
          for (int k = m; k > i; --k) t[k] = t[k - 1];
          t[i] = deplace;
          break;
        }
      }
    }
  }
  for (int i = 0; i < n; ++i) t[i].car_ordre = i;
}

TEST(HorsAlignement, LettreTrouveeApresLApostropheASaDroite) {
  Extraction_en_cours run;
  struct Cas_apostrophe {
    table_car_t boites;
    std::vector<std::string> attendu;  // codes by index after the step
    const char* pourquoi;
  };
  const std::vector<Cas_apostrophe> cas = {
      {{boite(0, 0, 4, 20, "l"), boite(12, 0, 13, 5, "'"), boite(6, 8, 10, 20, "a")},
       {"l", "a", "'"},
       "the small a, found after the apostrophe right of it, is moved before it"},
      {{boite(12, 0, 13, 5, "'"), boite(6, 8, 10, 20, "a")},
       {"'", "a"},
       "the apostrophe as the first row: no box before it, nothing moves"},
      {{boite(0, 0, 4, 20, "l"), boite(12, 0, 13, 5, "'"), boite(6, 8, 10, 20, "")},
       {"l", "'", ""},
       "a row without a printable code is not moved"},
      {{boite(0, 0, 4, 6, "-"), boite(12, 0, 13, 5, "'"), boite(6, 8, 10, 20, "a")},
       {"-", "'", "a"},
       "the a begins below the bottom of the box before: not moved"},
      {{boite(0, 0, 4, 20, "l"), boite(12, 0, 13, 9, "'"), boite(6, 8, 10, 20, "a")},
       {"l", "'", "a"},
       "the a begins above the apostrophe's bottom: not entirely below it"},
      {{boite(0, 0, 4, 20, "l"), boite(12, 0, 13, 5, "'"), boite(14, 8, 18, 20, "a")},
       {"l", "'", "a"},
       "the a stands right of the apostrophe: not moved"},
      {{boite(0, 0, 4, 20, "l"), boite(30, 0, 31, 5, "'"), boite(6, 8, 10, 20, "a"), boite(16, 8, 20, 20, "e")},
       {"l", "a", "e", "'"},
       "two letters below and left of the apostrophe both come before it, in their order"},
  };
  for (const Cas_apostrophe& c : cas) {
    table_car_t t = c.boites;
    initialiser_ordre(t);
    Texte_resultat resultat;
    ASSERT_TRUE(hors_alignement(t, static_cast<int>(t.size()), resultat));
    std::vector<std::string> codes;
    for (const Caractere& r : t) codes.push_back(codes_de(r));
    EXPECT_EQ(codes, c.attendu) << c.pourquoi;
  }
}

TEST(HorsAlignement, LaLigneEntiereSuitLeDeplacement) {
  // A box of six to ten characters (from the script memory) keeps its whole
  // result and its score when it moves; rank and line flag stay with the index.
  Extraction_en_cours run;
  table_car_t t = {boite(0, 0, 4, 20, "l"), boite(40, 0, 41, 5, "'"), boite(6, 8, 38, 20, "abcdefghij")};
  t[2].car_score = 12.5f;
  t[1].car_score = 40.0f;
  initialiser_ordre(t);
  t[1].car_ligne = 1;
  Texte_resultat resultat;
  ASSERT_TRUE(hors_alignement(t, 3, resultat));
  EXPECT_EQ(codes_de(t[1]), "abcdefghij");
  EXPECT_FLOAT_EQ(t[1].car_score, 12.5f);
  EXPECT_EQ(t[1].car_x1, 6);
  EXPECT_EQ(codes_de(t[2]), "'");
  EXPECT_FLOAT_EQ(t[2].car_score, 40.0f);
  EXPECT_EQ(t[1].car_ordre, 1);
  EXPECT_EQ(t[2].car_ordre, 2);
  EXPECT_EQ(t[1].car_ligne, 1);
  EXPECT_EQ(t[2].car_ligne, 0);
}

TEST(HorsAlignement, CommeLaRegleLigneParLigne) {
  // Random small pages, crowded so that boxes overlap in every way, against
  // the rule applied row by row.
  Extraction_en_cours run;
  std::mt19937 alea(20240611);
  for (int essai = 0; essai < 3000; ++essai) {
    const int n = 1 + static_cast<int>(alea() % 12);
    table_car_t t;
    for (int i = 0; i < n; ++i) {
      const int x1 = static_cast<int>(alea() % 30), y1 = static_cast<int>(alea() % 30);
      const int x2 = x1 + static_cast<int>(alea() % 8), y2 = y1 + static_cast<int>(alea() % 12);
      std::string code(1, static_cast<char>('a' + i));
      t.push_back(alea() % 7 == 0 ? boite(x1, y1, x2, y2, "") : boite(x1, y1, x2, y2, code));
      t.back().car_codes[7] = static_cast<int16_t>(i + 1);
    }
    table_car_t attendu = t;
    reference(attendu, n);
    initialiser_ordre(t);
    Texte_resultat resultat;
    ASSERT_TRUE(hors_alignement(t, n, resultat));
    for (int i = 0; i < n; ++i) ASSERT_EQ(t[i].car_codes, attendu[i].car_codes) << "essai " << essai << ", row " << i;
  }
}

TEST(HorsAlignement, ArretEtAvancement) {
  struct Cas_arret {
    long arret_a;
    bool termine;
    const char* pourquoi;
  };
  const std::vector<Cas_arret> cas = {
      {-1, true, "no stop: one yield per printable row"},
      {1, false, "a stop at the first yield ends the step"},
  };
  for (const Cas_arret& c : cas) {
    Avancement_enregistre suivi;
    Extraction_en_cours run(c.arret_a);
    table_car_t t = {boite(0, 0, 4, 20, "l"), boite(12, 0, 13, 5, ""), boite(6, 8, 10, 20, "a"),
                     boite(20, 0, 24, 20, "b")};
    initialiser_ordre(t);
    Texte_resultat resultat;
    resultat.texte = "trace of recognition";
    EXPECT_EQ(hors_alignement(t, 4, resultat), c.termine) << c.pourquoi;
    EXPECT_EQ(resultat.texte, "") << c.pourquoi;
    EXPECT_EQ(run.cessions, c.termine ? 3 : 1) << c.pourquoi;
    EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Caractères hors alignement"});
    if (c.termine) {
      EXPECT_EQ(suivi.pourcentages, (std::vector<int>{0, 25, 50, 75})) << c.pourquoi;
    }
  }
}

}  // namespace
