/*
 * Feeds hand-made and random tables of character boxes to caracteres_composes, which joins marks
 * such as dots and accents to the characters they belong to. The step edits the table in place and
 * leaves a joined mark's row there with no codes, so results are compared row by row. Boxes are
 * given as left, top, right and bottom, with rows growing downwards. The joins come first, then
 * their independence from the place on the page, then progress and stopping.
 */
#include "correction/caracteres_composes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "mise_en_texte_cas.h"

namespace {

struct Cas_jonction {
  table_car_t boites;
  std::vector<std::string> attendu;  // codes of each row after the step ("" = joined mark)
  const char* pourquoi;
};

// Works on its own copy because the step edits the table, and the test that moves the page reuses
// its table afterwards. run asks for no stop, so the step must answer true.
std::vector<std::string> apres_jonctions(table_car_t t) {
  Extraction_en_cours run;
  EXPECT_TRUE(caracteres_composes(t, static_cast<int>(t.size())));
  std::vector<std::string> v;
  for (const Caractere& c : t) v.push_back(codes_de(c));
  return v;
}

// A failure is reported at this line whichever test called, so pourquoi is what identifies the
// case.
void verifier(const std::vector<Cas_jonction>& cas) {
  for (const Cas_jonction& c : cas) EXPECT_EQ(apres_jonctions(c.boites), c.attendu) << c.pourquoi;
}

// A full stop 2 pixels tall (bottom - top = 1) at rows 10..11; five stop
// heights below its bottom row is row 11 + 5 x 2.
constexpr int kBasPoint = 11;

// The stop is measured in two ways. Its reach counts its 2 pixel rows: the l may start at row 11 +
// 5 x 2 = 21 but not at 23. The height test takes bottom minus top, here 1, and wants more than
// twice that: an l on rows 13..15 gives 2 and is refused, one on rows 13..16 gives 3 and is taken.
// Right edges are inclusive, so columns 5..7 and 7..9 share column 7.
TEST(CaracteresComposes, PointDuI) {
  // clang-format off
  verifier({
      {{boite(5, 10, 6, kBasPoint, "."), boite(4, kBasPoint + 5 * 2, 7, 40, "l")},
       {"", "i"},
       "the l's top five stop heights below the stop: joined as i"},
      {{boite(5, 10, 6, kBasPoint, "."), boite(4, kBasPoint + 6 * 2, 7, 40, "l")},
       {".", "l"},
       "six stop heights below: the stop stays"},
      {{boite(5, 10, 6, kBasPoint, "."), boite(4, 13, 7, 15, "l")},
       {".", "l"},
       "an l only twice the stop's height (2 = 2 x 1) takes no dot"},
      {{boite(5, 10, 6, kBasPoint, "."), boite(4, 13, 7, 16, "l")},
       {"", "i"},
       "an l of height 3, more than twice the stop's"},
      {{boite(5, 10, 7, kBasPoint, "."), boite(7, 14, 9, 40, "l")},
       {"", "i"},
       "one shared column is enough"},
      {{boite(5, 10, 7, kBasPoint, "."), boite(8, 14, 9, 40, "l")},
       {".", "l"},
       "no shared column"},
      {{boite(5, 10, 6, 12, "."), boite(5, 12, 6, 40, "l")},
       {".", "l"},
       "the l begins on the stop's bottom row: not below it"},
      {{boite(5, 10, 6, kBasPoint, "."), boite(2, 14, 12, 40, "lt")},
       {"", "it"},
       "a dot over a box read as l then t: i then t"},
      {{boite(5, 10, 6, kBasPoint, "."), boite(2, 14, 12, 40, "lta")},
       {".", "lta"},
       "a base with a third code is not a plain base, and a is no stem for a dot in a group"},
      {{boite(5, 10, 6, kBasPoint, ".."), boite(4, 14, 7, 40, "l")},
       {"..", "l"},
       "a mark with a second code takes part in no join"},
      {{boite_code(5, 10, 6, kBasPoint, 255), boite(4, 14, 7, 40, "l")},
       {"ÿ", "l"},
       "a box not recognised (255) is no mark"},
      {{boite(5, 10, 6, kBasPoint, "."), boite_code(4, 14, 7, 40, 255)},
       {".", "ÿ"},
       "nor a base"},
      {{boite(5, 10, 6, kBasPoint, "o"), boite(4, 14, 7, 40, "I")},
       {"", "i"},
       "a dot read as a small o over a capital I: still i"},
  });
  // clang-format on
}

TEST(CaracteresComposes, AccentsEtPoints) {
  // clang-format off
  verifier({
      {{boite(2, 10, 12, 40, "te"), boite(9, 5, 11, 8, "'")},
       {"té", ""},
       "an acute over the e of a box read as t then e"},
      {{boite(0, 14, 20, 40, "ffl"), boite(17, 10, 18, 11, ".")},
       {"ffi", ""},
       "a dot over the l of a box read as f, f then l"},
      {{boite(4, 10, 12, 13, "'"), boite(0, 16, 9, 30, "e"), boite(10, 16, 19, 30, "e")},
       {"", "é", "é"},
       "an accent overlapping two bases composes both, in index order"},
      {{boite(10, 10, 11, 11, "."), boite(0, 14, 11, 25, "a"), boite(11, 13, 13, 30, "l")},
       {"", "a", "i"},
       "a stop within reach of an a and an l: the dot of i is tried before the grave of à"},
      {{boite(0, 10, 3, 11, "-"), boite(0, 14, 3, 15, ".")},
       {"", ":"},
       "a hyphen above a full stop: a colon on the lower box"},
      {{boite(0, 14, 3, 15, "."), boite(0, 10, 3, 11, "-")},
       {":", ""},
       "the same found in the other order"},
      {{boite(0, 10, 8, 16, "^"), boite(2, 14, 6, 40, "I")},
       {"", "î"},
       "a circumflex reaching below the top of an I still makes î"},
      {{boite(0, 10, 8, 16, "^"), boite(2, 16, 10, 30, "a")},
       {"^", "a"},
       "an accent whose bottom row is the a's top row does not join it"},
      {{boite(0, 10, 8, 14, "^"), boite(2, 16, 10, 30, "a")},
       {"", "â"},
       "a circumflex above an a"},
      {{boite(2, 10, 6, 13, "`"), boite(2, 10, 6, 13, "^"), boite(0, 16, 9, 30, "a")},
       {"", "", "â"},
       "a later mark joins the same base again: à, then â"},
      {{boite(2, 10, 6, 13, "`"), boite(0, 16, 9, 30, "U")},
       {"", "ù"},
       "the composed letter is small whatever the base's case"},
      {{boite(2, 10, 6, 13, "¨"), boite(0, 16, 9, 30, "o")},
       {"", "ö"},
       "a diaeresis over an o"},
      {{boite(0, 0, 8, 20, "?"), boite(3, 23, 5, 25, ".")},
       {"?", ""},
       "the point under a question mark"},
      {{boite(3, 0, 5, 20, "l"), boite(3, 23, 5, 25, ".")},
       {"!", ""},
       "a point under a stem: an exclamation mark"},
      {{boite(5, 10, 6, kBasPoint, "."), boite(4, 14, 8, 40, "j")},
       {"", "j"},
       "the dot of a j"},
      {{boite(1400, 0, 1402, 2, "'"), boite(-500, 4, 1500, 20, "e")},
       {"", "é"},
       "a base spanning the page, far from its left edge"},
  });
  // clang-format on
}

TEST(CaracteresComposes, MorceauSurUnS) {
  // The s covers rows 20..30 (half its height is 5) and columns 10..20.
  const Caractere s = boite(10, 20, 20, 30, "s");
  // The two vertical limits differ at exactly half the height. Above, 20 - 16 = 4 is removed but
  // 20 - 15 = 5 stays; below, 35 - 30 = 5 is still removed and 36 - 30 = 6 stays.
  verifier({
      {{s, boite(15, 28, 17, 33, ",")}, {"s", ""}, "a comma on the s's foot is removed"},
      {{s, boite(15, 12, 17, 16, "'")}, {"s", ""}, "an apostrophe ending 4 rows above the s's top"},
      {{s, boite(15, 10, 17, 15, "'")}, {"s", "'"}, "ending 5 rows above (half the height): it stays"},
      {{s, boite(15, 35, 17, 38, "`")}, {"s", ""}, "a grave accent starting half the height below"},
      {{s, boite(15, 36, 17, 38, "`")}, {"s", "`"}, "starting lower: it stays"},
      {{s, boite(20, 28, 22, 33, ",")}, {"s", ""}, "starting on the s's right edge"},
      {{s, boite(21, 28, 23, 33, ",")}, {"s", ","}, "starting right of the s's right edge: it stays"},
      {{boite(15, 28, 17, 33, ","), boite(10, 20, 20, 30, "S")}, {"", "S"}, "a capital S, found after the piece"},
      {{s, boite(15, 28, 17, 33, ",a")}, {"s", ",a"}, "a piece with a second code stays"},
  });
}

TEST(CaracteresComposes, LesJonctionsNeDependentPasDeLaPlaceSurLaPage) {
  // The joins compare the boxes with one another only: moving the whole page
  // sideways changes none of them, whichever columns the boxes fall in.
  std::mt19937 alea(7);
  // Marks and bases are mixed so that joins arise by chance. All are ASCII, so one byte is one
  // character.
  const std::string codes = ".'`^-,oilIaAeEuUsjJ?0O";
  for (int page = 0; page < 20; ++page) {
    table_car_t t;
    for (int k = 0; k < 200; ++k) {
      const int x = static_cast<int>(alea() % 300), y = static_cast<int>(alea() % 200);
      // About one box in twenty is 1200 to 1599 columns wide and the others 0 to 11, so some bases
      // begin far to the left of their mark.
      const int w = alea() % 20 == 0 ? 1200 + static_cast<int>(alea() % 400) : static_cast<int>(alea() % 12);
      const int h = static_cast<int>(alea() % 25);
      std::string c(1, codes[alea() % codes.size()]);
      // A second code makes a base a group such as "lt" and keeps a mark out of the joins.
      if (alea() % 8 == 0) c += "t";
      t.push_back(boite(x, y, x + w, y + h, c));
    }
    const std::vector<std::string> reference = apres_jonctions(t);
    // Without a join, the comparisons below would also hold for a step that did nothing.
    EXPECT_GT(std::count(reference.begin(), reference.end(), ""), 0) << "the page holds joins";
    // 15, 16 and 17 lie around a multiple of 16, and -3000 turns all columns negative, the
    // rightmost possible being 299 + 1599 = 1898. The moved values still fit in int16_t.
    for (int decalage : {1, 5, 8, 15, 16, 17, 640, -3000}) {
      table_car_t deplace = t;
      for (Caractere& c : deplace) {
        c.car_x1 = static_cast<int16_t>(c.car_x1 + decalage);
        c.car_x2 = static_cast<int16_t>(c.car_x2 + decalage);
      }
      EXPECT_EQ(apres_jonctions(deplace), reference) << "page " << page << ", moved by " << decalage;
    }
  }
}

TEST(CaracteresComposes, AvancementEtArret) {
  struct Cas_arret {
    int n;
    long arret_a;  // the yield at which the user stops (-1: never)
    std::vector<std::string> attendu;
    // Row index x 100 / row count: 4 rows give 0, 25, 50, 75, and 100 is not sent. A count of 9 is
    // first cut to 4, hence steps of 25 and not 11.
    std::vector<int> pourcentages;
    const char* pourquoi;
  };
  // Row 0 joins row 1 as i, row 2 joins row 3 as i.
  const table_car_t page = {boite(5, 10, 6, 11, "."), boite(4, 14, 7, 40, "l"), boite(25, 10, 26, 11, "."),
                            boite(24, 14, 27, 40, "l")};
  const std::vector<Cas_arret> cas = {
      {4, -1, {"", "i", "", "i"}, {0, 25, 50, 75}, "the bar grows to 75 at the last of 4 rows"},
      {4, 1, {"", "i", ".", "l"}, {0}, "a stop after the first row keeps its join and skips the rest"},
      {0, -1, {".", "l", ".", "l"}, {0}, "no row: only the caption and 0"},
      {2, -1, {"", "i", ".", "l"}, {0, 50}, "only the rows counted take part"},
      {9, -1, {"", "i", "", "i"}, {0, 25, 50, 75}, "a count beyond the table is cut to it"},
      {-3, -1, {".", "l", ".", "l"}, {0}, "a negative count is no row"},
  };
  for (const Cas_arret& c : cas) {
    Avancement_enregistre suivi;
    Extraction_en_cours run(c.arret_a);
    table_car_t t = page;
    // False means a stop by the user; a zero or negative count is still a completed step.
    EXPECT_EQ(caracteres_composes(t, c.n), c.arret_a < 0) << c.pourquoi;
    std::vector<std::string> codes;
    for (const Caractere& r : t) codes.push_back(codes_de(r));
    EXPECT_EQ(codes, c.attendu) << c.pourquoi;
    EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Caractères composés"}) << c.pourquoi;
    EXPECT_EQ(suivi.pourcentages, c.pourcentages) << c.pourquoi;
  }
}

}  // namespace
