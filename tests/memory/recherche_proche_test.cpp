/*
 * Checks the near search, which looks through one bank for the record with the fewest differing
 * cells, against expected results and the step-by-step model. Besides score and codes, the tests
 * count yields: a search yields after each array it finishes and then returns if the run flag is
 * at rest. A test therefore sets the flag and the yield callback before each compared run, and the
 * callback can lower the flag to simulate a stop. The limits themselves are tested apart, through
 * limite_distance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "reference_recherche.h"
#include "support/fixtures.h"

namespace {

using reference::variante;

const Image_car kLettre = fixtures::image_from_art({
    "",
    "      !!!!!!!!!!",
    "      !!",
    "      !!",
    "      !!!!!!!",
    "      !!",
    "      !!",
    "      !!!!!!!!!!",
});

// Differs from the image in all 3200 cells, the greatest distance there is. The cast drops the
// high bits that ~ sets after promotion to int.
Image_car inverse(const Image_car& i) {
  Image_car v = i;
  for (auto& o : v.octets) o = static_cast<uint8_t>(~o);
  return v;
}

struct Enr {
  int k;
  int distance;  // cells differing from kLettre; -1 = its complement
  std::string code;
};

struct Cas_proche {
  const char* pourquoi;
  std::vector<Enr> enregistrements;
  int banque;
  float score_avant;
  // A distance above tol_maxi rules a record out; a newly kept record at or under tol_ocr ends the
  // search.
  float tol_ocr, tol_maxi;
  float score_attendu;
  int16_t code_attendu;  // car_codes 1; 'Z' = the row before the search
  // One per array searched to its end: 30 for a full pass over banks 1, 2, 5 and 6, and 20 for the
  // others.
  int cessions_attendues;
  int arret_apres = 0;  // the run flag reads "&Extraire" after this many yields (0 = never; -1 = already)
};

class RechercheProche : public ::testing::Test {
 protected:
  // The model reads its distances from these tables, so they must exist before a search. The flag
  // must be running too, or a search would return after its first array.
  void SetUp() override {
    construire_tables_differences();
    drapeau_extraction().demarrer();
  }
  // The callbacks refer to locals of the test, so they are removed here before anything else can
  // yield.
  void TearDown() override {
    drapeau_extraction().arreter();
    definir_ceder(nullptr);
    memoire_precise().vider_tout();
  }
};

// The row before the search: codes 'Z' then 1..9, so that unchanged codes show.
Caractere ligne_avant(float score) {
  Caractere c;
  c.car_score = score;
  c.car_codes[0] = 'Z';
  for (int i = 1; i < 10; ++i) c.car_codes[i] = static_cast<int16_t>(i);
  return c;
}

// Two rules explain most rows. A new record must be strictly nearer than the best, so of two at
// distance 5 the first stays. An identical record escapes that check, since the limits are tested
// only on differing bytes, and so it replaces even a best of 0. For the stop after 2 yields,
// records 1 and 76 lie in arrays 1 and 2 and are seen, while record 151 lies in array 3 and is
// not.
TEST_F(RechercheProche, CasesOfSmallBanks) {
  const float rien = Caractere::kRienTrouve;
  // clang-format off
  const Cas_proche cas[] = {
      {"a free record is never chosen, even identical", {{1, 0, ""}}, 1, rien, 0, 48, rien, 'Z', 30},
      {"an identical record with a code wins at 0 and ends the search at once",
       {{1, 0, "A"}, {2, 0, "B"}}, 1, rien, 0, 48, 0, 'A', 0},
      {"an identical record replaces a best already at 0", {{1, 0, "A"}}, 1, 0, 0, 0, 0, 'A', 0},
      {"at equal distance the lower column keeps the best", {{1, 5, "A"}, {2, 5, "B"}}, 1, rien, 2, 48, 5, 'A', 30},
      {"at equal distance the lower array keeps the best", {{75, 5, "A"}, {76, 5, "B"}}, 1, rien, 2, 48, 5, 'A', 30},
      {"a record at the distance of the earlier result does not replace it", {{1, 5, "B"}}, 1, 5, 2, 48, 5, 'Z', 30},
      {"a record at tol_maxi stays in", {{1, 5, "A"}}, 1, rien, 2, 5, 5, 'A', 30},
      {"a record at tol_maxi + 1 is abandoned", {{1, 6, "A"}}, 1, rien, 2, 5, rien, 'Z', 30},
      {"a fractional tol_maxi keeps the whole distance below it", {{1, 6, "A"}, {2, 5, "B"}}, 1, rien, 2, 5.5f, 5, 'B', 30},
      {"acceptance at exactly tol_ocr returns without the array's yield",
       {{1, 3, "A"}, {2, 0, "B"}}, 1, rien, 3, 48, 3, 'A', 0},
      {"a nearer free record changes nothing and the search goes on",
       {{1, 2, ""}, {2, 4, "B"}}, 1, rien, 0, 48, 4, 'B', 30},
      {"a best above tol_ocr is kept and must be beaten strictly",
       {{1, 10, "A"}, {2, 10, "B"}, {3, 8, "C"}, {4, 9, "D"}, {80, 8, "E"}}, 1, rien, 2, 48, 8, 'C', 30},
      {"at 3201 with tol_maxi 3200 the first record with a code wins whatever its distance",
       {{1, -1, "A"}}, 1, rien, 0, 3200, 3200, 'A', 30},
      {"then a nearer one replaces it", {{1, -1, "A"}, {2, 1000, "B"}}, 1, rien, 0, 3200, 1000, 'B', 30},
      {"tol_maxi below 1 lets only identical records in", {{1, 1, "A"}, {2, 0, "B"}}, 1, rien, 0, 0.5f, 0, 'B', 0},
      {"tol_maxi 0: one differing cell is too many", {{1, 1, "A"}}, 1, rien, 0, 0, rien, 'Z', 30},
      {"a best at or under tol_ocr on entry: the first record beating it ends the search",
       {{1, 3, "A"}, {2, 1, "B"}}, 1, 4, 5, 48, 3, 'A', 0},
      {"a best of 0 on entry: a near record cannot replace it", {{1, 1, "A"}}, 1, 0, 0, 48, 0, 'Z', 30},
      {"the caption already idle: the first array is still searched, then the search returns",
       {{5, 7, "A"}, {80, 2, "B"}}, 1, rien, 0, 48, 7, 'A', 1, -1},
      {"a stop during the bank keeps the best found before it",
       {{1, 9, "A"}, {76, 8, "B"}, {151, 1, "C"}}, 1, rien, 0, 48, 8, 'B', 2, 2},
      {"a bank of free records yields once per array and changes nothing", {{4501, 0, ""}}, 3, rien, 0, 48, rien, 'Z', 20},
      {"bank 1 stops at record 2250", {{2251, 0, "A"}}, 1, rien, 0, 48, rien, 'Z', 30},
      {"bank 2 begins at record 2251", {{2250, 0, "A"}, {2251, 1, "B"}}, 2, rien, 0, 48, 1, 'B', 30},
      {"bank 8 holds 20 arrays up to record 15000", {{15000, 3, "A"}}, 8, rien, 0, 48, 3, 'A', 20},
      {"bank 6 holds 30 arrays", {{9750, 0, "A"}, {12000, 3, "B"}}, 6, rien, 0, 48, 3, 'B', 30},
  };
  // clang-format on
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    reference::Banc banc;
    for (const auto& e : c.enregistrements)
      banc.poser(e.k, e.distance < 0 ? inverse(kLettre) : variante(kLettre, e.distance), e.code);
    for (int modele = 0; modele <= 1; ++modele) {
      SCOPED_TRACE(modele ? "step-by-step model" : "fast search");
      int cessions = 0;
      // The previous run may have lowered the flag, so each run raises it again.
      drapeau_extraction().demarrer();
      if (c.arret_apres < 0) drapeau_extraction().arreter();
      definir_ceder([&] {
        // The count is raised before the comparison, so its first value is 1 and an arret_apres of
        // 0 or -1 never matches.
        if (++cessions == c.arret_apres) drapeau_extraction().arreter();
      });
      // Each run gets its own row, because a best left by the first run would tighten the limit of
      // the second.
      Caractere car = ligne_avant(c.score_avant);
      if (modele)
        reference::recherche_proche(banc.modele, c.banque, reference::Image(kLettre), car, c.tol_ocr, c.tol_maxi);
      else recherche_proche(c.banque, kLettre, car, c.tol_ocr, c.tol_maxi);
      EXPECT_EQ(car.car_score, c.score_attendu);
      EXPECT_EQ(car.car_codes[0], c.code_attendu);
      if (c.code_attendu != 'Z') {
        for (int i = 1; i < 5; ++i) EXPECT_EQ(car.car_codes[i], 0) << "the code's NUL bytes are copied too";
      }
      for (int i = 5; i < 10; ++i) EXPECT_EQ(car.car_codes[i], i) << "code " << i + 1 << " is never touched";
      EXPECT_EQ(cessions, c.cessions_attendues);
    }
  }
}

TEST_F(RechercheProche, EntryPointsSearchTheirOwnBank) {
  // Last record of each bank, last array * 75: bank 3 ends at array 80, hence 6000. Finding it
  // takes a pass over the whole bank, so a range that stops one array short fails.
  const int derniers[8] = {2250, 4500, 6000, 7500, 9750, 12000, 13500, 15000};
  void (*const entrees[8])(const Image_car&, Caractere&, float, float) = {
      recherche_proche_1, recherche_proche_2, recherche_proche_3, recherche_proche_4,
      recherche_proche_5, recherche_proche_6, recherche_proche_7, recherche_proche_8};
  for (int b = 1; b <= 8; ++b) {
    reference::Banc banc;
    banc.poser(derniers[b - 1], variante(kLettre, 2), "A");
    for (int e = 1; e <= 8; ++e) {
      Caractere car;
      // With tol_ocr at 0, a record at distance 2 is kept but does not end the search.
      entrees[e - 1](kLettre, car, 0, 48);
      EXPECT_EQ(car.car_score, e == b ? 2.0f : Caractere::kRienTrouve) << "record in bank " << b << ", entry " << e;
    }
  }
}

// The limit is the largest whole distance that is both below the score and not above tol_maxi,
// held between 0 and 3200. A score of 10 gives 9, but 10.5 gives 10. It stays at 0 even for a
// score of 0 or less, since identical records still pass. A NaN drops its own condition, as
// comparisons with it are false: score 30 with a NaN tolerance gives 29.
TEST(LimiteDistance, WholeDistancesThatSurvive) {
  struct Cas {
    float score, tol_maxi;
    int limite;
  };
  // clang-format off
  const Cas cas[] = {
      {3201, 3200, 3200}, {3201, 48, 48}, {3201, 48.9f, 48}, {10, 48, 9}, {10.5f, 48, 10},
      {0, 48, 0}, {-3, 48, 0}, {3201, 0, 0}, {3201, 0.5f, 0}, {3201, 1e9f, 3200},
      {1e9f, 1e9f, 3200}, {NAN, 20, 20}, {30, NAN, 29}, {3201, -1, 0},
  };
  // clang-format on
  for (const auto& c : cas) EXPECT_EQ(limite_distance(c.score, c.tol_maxi), c.limite) << c.score << " " << c.tol_maxi;
}

// Thousands of images against a random full memory: the fast search gives the
// same score, codes and yields as the step-by-step model, whatever the
// tolerances, the best on entry and the moment of a stop.
TEST_F(RechercheProche, AgreesWithTheModelOnRandomMemories) {
  std::mt19937 alea(77031);
  reference::Banc banc;
  std::vector<Image_car> bases;
  for (int i = 0; i < 16; ++i) {
    Image_car b;
    // Glyph-like: a few ink bars on a blank ground.
    for (int r = 0; r < 4; ++r) {
      // The ranges keep each bar inside the 80 by 40 grid: x reaches at most 69 + 9 = 78 and y at
      // most 34 + 4 = 38.
      const int x0 = static_cast<int>(alea() % 70), y0 = static_cast<int>(alea() % 35);
      const int w = 1 + static_cast<int>(alea() % 10), h = 1 + static_cast<int>(alea() % 5);
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) b.poser(x, y, true);
    }
    bases.push_back(b);
  }
  auto image_au_hasard = [&] {
    Image_car i = variante(bases[alea() % bases.size()], static_cast<int>(alea() % 40));
    // Scatter a few more flips so that the stripes differ from the rows.
    const int n = static_cast<int>(alea() % 6);
    for (int f = 0; f < n; ++f) {
      const int x = static_cast<int>(alea() % 80), y = static_cast<int>(alea() % 40);
      // The same cell can be drawn twice, which undoes the flip, so n is an upper bound on the
      // cells changed here.
      i.poser(x, y, !i.encre(x, y));
    }
    return i;
  };
  for (int k = 1; k <= kEnregistrementsEnMemoire; ++k) {
    Image_car image;
    // About one record in twenty is pure noise, far from the glyph-like queries, to exercise
    // abandonment and the wide tolerances.
    if (alea() % 20 == 0)
      for (auto& o : image.octets) o = static_cast<uint8_t>(alea());
    else image = image_au_hasard();
    std::string code;
    // 0 leaves the record free, 1 gives a code that starts with NUL yet is not free, and the rest
    // repeat one letter one to five times.
    const int forme = static_cast<int>(alea() % 10);
    if (forme == 1) code = std::string("\0Q", 2);
    else if (forme > 1) code = std::string(1 + alea() % 5, static_cast<char>('a' + alea() % 26));
    banc.poser(k, image, code);
  }
  int ameliores = 0, acceptes = 0, inchanges = 0;
  const float tolerances[] = {0, 0.5f, 3, 12, 24, 24.5f, 48, 80, 200, 3200, 5000};
  for (int q = 0; q < 3000; ++q) {
    const Image_car image = image_au_hasard();
    const int b = 1 + static_cast<int>(alea() % 8);
    float tol_maxi = tolerances[alea() % std::size(tolerances)];
    float tol_ocr = tolerances[alea() % std::size(tolerances)];
    // With equal tolerances, the first record with a code that survives is also accepted. Lowering
    // tol_maxi to 80 below does not change that, as tol_ocr stays above it.
    if (q % 7 == 0) tol_ocr = tol_maxi;
    // Full scans are slow in the model: keep them a small share.
    if (tol_maxi >= 200 && q % 5 != 0) tol_maxi = 80;
    const float scores[] = {Caractere::kRienTrouve, 0, 5, 20.5f, 60, 3201};
    const float score = scores[alea() % std::size(scores)];
    // About a quarter of the queries are stopped at yield 1 to 30. In a bank of 20 arrays a later
    // value never comes up, so the search runs as if unstopped.
    const int arret = alea() % 4 == 0 ? 1 + static_cast<int>(alea() % 30) : 0;

    Caractere resultats[2];
    int cessions[2] = {0, 0};
    for (int modele = 0; modele <= 1; ++modele) {
      drapeau_extraction().demarrer();
      // modele is captured by value to pick the counter of this run; the counters are captured by
      // reference.
      definir_ceder([&, modele] {
        if (++cessions[modele] == arret) drapeau_extraction().arreter();
      });
      Caractere car = ligne_avant(score);
      if (modele) reference::recherche_proche(banc.modele, b, reference::Image(image), car, tol_ocr, tol_maxi);
      else recherche_proche(b, image, car, tol_ocr, tol_maxi);
      resultats[modele] = car;
    }
    ASSERT_EQ(resultats[0].car_score, resultats[1].car_score) << "query " << q;
    ASSERT_EQ(resultats[0].car_codes, resultats[1].car_codes) << "query " << q;
    ASSERT_EQ(cessions[0], cessions[1]) << "query " << q;
    // Goes by score alone: an identical record found with a best of 0 on entry replaces the codes
    // but still counts as unchanged.
    if (resultats[1].car_score != score) ++ameliores;
    else ++inchanges;
    // The score must have changed too, or a row that came in already under tol_ocr would count as
    // an acceptance.
    if (resultats[1].car_score <= tol_ocr && resultats[1].car_score != score) ++acceptes;
  }
  // The draw must reach every outcome for the agreement to mean something.
  EXPECT_GT(ameliores, 300);
  EXPECT_GT(acceptes, 100);
  EXPECT_GT(inchanges, 300);
}

}  // namespace
