/*
 * Checks the exact image search against hand-written expectations and against a slow reference
 * model. A Banc writes each record both into the shared memory that the fast search reads and into
 * its own model; the two searches then fill rows that started alike, and score and codes must
 * agree. A match is an image equal in every cell whose code is not all NUL, and it scores 0; a
 * miss leaves the row alone. Because the memory outlives a test, each test empties it at the end.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/program.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "reference_recherche.h"
#include "support/fixtures.h"

namespace {

using reference::variante;

const Image_car kLettre = fixtures::image_from_art({
    "",
    "          !!!!!!",
    "        !!!    !!!",
    "        !!      !!",
    "        !!!!!!!!!!",
    "        !!      !!",
    "        !!      !!",
});

struct Enr {
  int k;
  Image_car image;
  std::string code;
};

struct Cas_exact {
  const char* pourquoi;
  std::vector<Enr> enregistrements;
  int banque;
  Image_car cherche;
  // 0 for a match. A miss keeps the starting score, which a fresh Caractere is expected to hold as
  // kRienTrouve.
  float score_attendu;
  std::vector<int16_t> codes_attendus;  // car_codes 1..5
};

// Codes a row holds before the search: what "unchanged" means.
Caractere ligne_avant() {
  Caractere c;
  for (int i = 0; i < 10; ++i) c.car_codes[i] = static_cast<int16_t>(90 + i);
  return c;
}

// The bank-edge cases rest on 75 records per array: record 13500 falls in array 180, the last of
// bank 7, while 13501 opens array 181 in bank 8.
TEST(RechercheExacte, CasesOfOneBank) {
  const Image_car blanc;
  const std::vector<int16_t> avant = {90, 91, 92, 93, 94};
  // clang-format off
  const Cas_exact cas[] = {
      {"a twin with an all-NUL code is skipped, the later twin found",
       {{1, kLettre, ""}, {2, kLettre, "B"}}, 1, kLettre, 0, {'B', 0, 0, 0, 0}},
      {"of two duplicates the earlier code wins",
       {{3, kLettre, "Ab"}, {4, kLettre, "Cd"}}, 1, kLettre, 0, {'A', 'b', 0, 0, 0}},
      {"a one-cell difference never matches",
       {{1, variante(kLettre, 1), "A"}}, 1, kLettre, Caractere::kRienTrouve, avant},
      {"no match leaves the row as it was",
       {{1, variante(kLettre, 40), "A"}, {2, blanc, "B"}}, 1, kLettre, Caractere::kRienTrouve, avant},
      {"a code with a NUL before a letter is not free",
       {{1, kLettre, std::string("\0A", 2)}}, 1, kLettre, 0, {0, 'A', 0, 0, 0}},
      {"a bank never loaded gives nothing, even to a blank image",
       {}, 1, blanc, Caractere::kRienTrouve, avant},
      {"five-character codes and bytes above 127 are copied as they are",
       {{1, kLettre, "\xE9\xE8\xC0yz"}}, 1, kLettre, 0, {0xE9, 0xE8, 0xC0, 'y', 'z'}},
      {"bank 1 ends at record 2250", {{2251, kLettre, "A"}}, 1, kLettre, Caractere::kRienTrouve, avant},
      {"bank 2 starts at record 2251", {{2250, kLettre, "A"}, {2251, kLettre, "B"}}, 2, kLettre, 0, {'B', 0, 0, 0, 0}},
      {"bank 8 holds record 15000", {{15000, kLettre, "Z"}}, 8, kLettre, 0, {'Z', 0, 0, 0, 0}},
      {"bank 7 is arrays 161 to 180",
       {{12000, kLettre, "A"}, {13501, kLettre, "B"}, {13500, kLettre, "C"}}, 7, kLettre, 0, {'C', 0, 0, 0, 0}},
  };
  // clang-format on
  int cessions = 0;
  // The callback refers to the local counter, so it has to be taken out before this test returns.
  definir_ceder([&] { ++cessions; });
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // A new Banc empties the shared memory, so records of the previous case cannot match in this
    // one.
    reference::Banc banc;
    for (const auto& e : c.enregistrements) banc.poser(e.k, e.image, e.code);
    Caractere rapide = ligne_avant();
    Caractere modele = ligne_avant();
    recherche_exacte(c.banque, c.cherche, rapide);
    reference::recherche_exacte(banc.modele, c.banque, reference::Image(c.cherche), modele);
    for (const Caractere* car : {&rapide, &modele}) {
      EXPECT_EQ(car->car_score, c.score_attendu);
      EXPECT_EQ(std::vector<int16_t>(car->car_codes.begin(), car->car_codes.begin() + 5), c.codes_attendus);
      for (int i = 5; i < 10; ++i) EXPECT_EQ(car->car_codes[i], 90 + i) << "code " << i + 1 << " is never touched";
    }
  }
  EXPECT_EQ(cessions, 0) << "the exact search never yields";
  definir_ceder(nullptr);
  memoire_precise().vider_tout();
}

TEST(RechercheExacte, EntryPointsSearchTheirOwnBank) {
  reference::Banc banc;
  // First record of each bank, (first array - 1) * 75 + 1: bank 3 starts at array 61, hence 60 *
  // 75 + 1 = 4501.
  const int premiers[8] = {1, 2251, 4501, 6001, 7501, 9751, 12001, 13501};
  for (int b = 1; b <= 8; ++b) {
    // Empties the shared memory only. banc.modele keeps the earlier records, which has no effect
    // here because the model is not searched.
    memoire_precise().vider_tout();
    banc.poser(premiers[b - 1], kLettre, std::string(1, static_cast<char>('0' + b)));
    void (*const entrees[8])(const Image_car&, Caractere&, float, float) = {
        recherche_exacte_1, recherche_exacte_2, recherche_exacte_3, recherche_exacte_4,
        recherche_exacte_5, recherche_exacte_6, recherche_exacte_7, recherche_exacte_8};
    for (int e = 1; e <= 8; ++e) {
      Caractere car;
      entrees[e - 1](kLettre, car, 0, 0);
      EXPECT_EQ(car.car_score, e == b ? 0.0f : Caractere::kRienTrouve) << "record in bank " << b << ", entry " << e;
    }
  }
  memoire_precise().vider_tout();
}

// Thousands of images against a full memory of near twins: the fast search and
// the step-by-step model agree on every row.
TEST(RechercheExacte, AgreesWithTheModelOnRandomMemories) {
  std::mt19937 alea(20240611);
  reference::Banc banc;
  std::vector<Image_car> bases;
  for (int i = 0; i < 12; ++i) {
    Image_car b;
    // About one byte in four is random; the others stay blank.
    for (auto& o : b.octets) o = static_cast<uint8_t>(alea() % 4 == 0 ? alea() : 0);
    bases.push_back(b);
  }
  for (int k = 1; k <= kEnregistrementsEnMemoire; ++k) {
    // Few distinct images, so that twins, free twins and one-cell cousins abound.
    const Image_car image = variante(bases[alea() % bases.size()], static_cast<int>(alea() % 3));
    std::string code;
    // About a quarter of the records stay free. The digits help tell twins apart: record 1234 gets
    // a letter followed by 34.
    if (alea() % 4 != 0) code = std::string(1, static_cast<char>('A' + alea() % 26)).append(std::to_string(k % 100));
    banc.poser(k, image, code);
  }
  for (int q = 0; q < 3000; ++q) {
    // Queries go up to three flips where stored images stop at two, which brings misses into the
    // draw.
    const Image_car image = variante(bases[alea() % bases.size()], static_cast<int>(alea() % 4));
    const int b = 1 + static_cast<int>(alea() % 8);
    // Both rows start alike, so after a miss the comparison also shows that neither search wrote a
    // code.
    Caractere rapide = ligne_avant();
    Caractere modele = ligne_avant();
    recherche_exacte(b, image, rapide);
    reference::recherche_exacte(banc.modele, b, reference::Image(image), modele);
    ASSERT_EQ(rapide.car_score, modele.car_score) << "query " << q;
    ASSERT_EQ(rapide.car_codes, modele.car_codes) << "query " << q;
  }
  memoire_precise().vider_tout();
}

}  // namespace
