/*
 * Checks how separation cuts a binarised page into characters: small ink pages are drawn in
 * memory, run through the separator, and the boxes, scaled records, repainted picture and consumed
 * page bytes are compared with values worked out by hand. One helper builds the input, sets the
 * shared run flag, collects each record from the callback and clears the flag again; tests that
 * need a preset table or recognition flag build the same input themselves. The last two tests run
 * the stages that work with OCR.tmp and OCR1.tmp in a fixture folder. Box columns count from 1 and
 * rows from 0, so ink at column 5 gives x1 = 6.
 */
#include "recognition/separation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "platform/picture.h"
#include "recognition/binarisation.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "support/fixtures.h"
#include "support/page_binaire.h"

namespace {

// Colours keep red in the lowest byte: 255 is full red and 65280, which is 255 * 256, is full
// green.
constexpr platform::Colour kBlanc = 0xFFFFFF;
constexpr platform::Colour kRouge = 255;
constexpr platform::Colour kVert = 65280;

using namespace fixtures::separation;

// Everything one separation leaves behind. The picture, the table and the recognition flag are
// stored here because the input structure only points at them, so they have to outlive the call.
struct Sortie {
  Resultat_separation resultat;
  std::vector<Image_car> enregistrements;
  std::vector<int64_t> positions;
  platform::Picture image;
  table_car_t table;
  std::string ocr_tmp;
  // Starts at 7, a value no test expects separation to write: finding 7 afterwards means the flag
  // was left alone, while 0 or 1 means it was set.
  int16_t reconnaissance_active = 7;
};

// Runs one separation on a white picture of the page's size and a full table of blank rows. The
// page bytes are copied first, because separation consumes its ink and lengthens the buffer, and
// the callers still compare against the original. A non-zero code_police selects font learning.
Sortie separer(const Page_binaire& page, Options_extraction o = {}, int16_t code_police = 0, bool en_cours = true) {
  Sortie s;
  s.image = platform::Picture(page.largeur, page.hauteur, kBlanc);
  s.table.assign(kCaracteresMax, Caractere{});
  s.ocr_tmp = page.octets;
  Entree_separation e;
  e.options = o;
  e.code_police = code_police;
  e.image = mutable_view_of(s.image);
  e.table_car = &s.table;
  e.reconnaissance_active = &s.reconnaissance_active;
  // The run flag is shared by the whole program, so it is set explicitly both ways. With en_cours
  // false the separation starts with a stop already requested.
  if (en_cours) drapeau_extraction().demarrer();
  else drapeau_extraction().arreter();
  // The callback receives each finished record with its 1-based byte position in the output, so
  // the order and spacing of the records can be checked without a file.
  s.resultat = separer_caracteres(s.ocr_tmp, e, [&](const Image_car& img, int64_t pos) {
    s.enregistrements.push_back(img);
    s.positions.push_back(pos);
  });
  drapeau_extraction().arreter();
  return s;
}

// Coordinates above 32767 do not fit in a signed 16-bit integer, so these pages catch any
// narrowing in the scan or in the table. A 10 x 10 square at x = 5, y = 39000 must be boxed as
// columns 6 to 15 and rows 39000 to 39009.
TEST(Separation, PagesPast32767PixelsKeepTheirBoxes) {
  struct Cas {
    int largeur, hauteur, x, y;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {20, 32768, 5, 7, "32768 rows: the seed of the box is the page's height"},
      {20, 40000, 5, 39000, "a square below row 32767"},
      {40000, 20, 39000, 5, "a square right of column 32767"},
      // Rows and columns are found without dividing: squares against both
      // edges, where a position is a whole number of rows, at the foot of a
      // 600 dpi page.
      {4961, 7016, 1, 7000, "a square at the second column near the page's foot"},
      {4961, 7016, 4961 - 11, 7005, "a square at the last column but one near the page's foot"},
  };
  for (const Cas& c : cas) {
    Page_binaire p = page_vide(c.largeur, c.hauteur);
    encrer(p, c.x, c.y, 10, 10);
    const Sortie s = separer(p);
    // A fatal assertion, since with no character found the box compared next would be a blank row
    // and only hide the real failure.
    ASSERT_EQ(s.resultat.caracteres, 1) << c.pourquoi;
    EXPECT_EQ(boite(s.table[0]), (Boite_table{c.x + 1, c.y, c.x + 10, c.y + 9})) << c.pourquoi;
  }
}

TEST(Separation, SolidSquareGivesOneRecordScaledByFour) {
  Page_binaire p = page_vide(30, 25);
  encrer(p, 5, 7, 10, 10);
  const Sortie s = separer(p);
  ASSERT_EQ(s.resultat.caracteres, 1);
  ASSERT_EQ(s.enregistrements.size(), 1u);
  // w = h = 9, f = 40 / (9 + 1) = 4: each pixel covers cells 4d .. 4d + 4,
  // so rows 0..40 and columns 0..40, less row 0, column 0 and row 40.
  EXPECT_EQ(s.enregistrements[0], bloc(1, 39, 1, 40));
  // Positions are 1-based, as for file writes: the first record starts at byte 1, not 0.
  EXPECT_EQ(s.positions[0], 1);
  EXPECT_EQ(boite(s.table[0]), (Boite_table{6, 7, 15, 16})) << "x from 1, y from 0";
  // The row after the last character stays blank, so a single group does not spill into a second
  // row.
  EXPECT_EQ(boite(s.table[1]), (Boite_table{0, 0, 0, 0}));
  EXPECT_FALSE(s.resultat.arretee);
  EXPECT_EQ(s.reconnaissance_active, 1);
  // Nothing has been matched against a shape yet, so the shape number must be 0 when separation
  // ends.
  EXPECT_EQ(forme_trouvee(), 0.0f);
  // Consumed and guarded: no ink left, the guard row and bytes added.
  EXPECT_EQ(s.ocr_tmp.size(), p.octets.size() + 79 + 30 - 1);
  EXPECT_EQ(std::count(s.ocr_tmp.begin(), s.ocr_tmp.end(), 1), 0);
  // Every pixel taken is painted red, nothing else.
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool dans = x >= 5 && x < 15 && y >= 7 && y < 17;
      ASSERT_EQ(s.image.pixel(x, y), dans ? kRouge : kBlanc) << x << "," << y;
    }
}

// A record is 40 rows by 80 columns. The height sets the scale unless half the width exceeds the
// height; then the width does. Without that second rule the 20 x 5 block, with w = 19 and h = 4,
// would be scaled by 40 / 5 = 8 and need 160 columns; 80 / 20 = 4 makes it fit. The comparison is
// strict: the 9 x 5 block has 8 / 2 = 4, not above 4, and keeps the height's scale.
TEST(Separation, ScalingOfTheBox) {
  struct Cas {
    const char* pourquoi;
    int w, h;  // block size in pixels
    // A non-zero code puts the case in font learning, where the lower limits do not reject a group
    // as small as one pixel.
    int16_t code_police;
    Image_car attendu;
  };
  const Cas cas[] = {
      // w = 19, h = 4: 19 / 2 > 4, f = 80 / 20 = 4: columns 0..80, rows 0..20.
      {"wider than twice its height scales by width", 20, 5, 0, bloc(1, 20, 1, 79)},
      // w = 8, h = 4: 8 / 2 is not above 4, f = 40 / 5 = 8: rows 0..40, columns 0..72.
      {"twice as wide as high scales by height", 9, 5, 0, bloc(1, 39, 1, 72)},
      // w = h = 0, f = 40: one block of rows and columns 0..40.
      {"a single pixel covers rows 1 to 39 and columns 1 to 40", 1, 1, 65, bloc(1, 39, 1, 40)},
      // f = 80 / 101 < 1: every cell falls in row 0, which is never set.
      {"one pixel high and over 80 wide is blank", 100, 1, 0, Image_car{}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Page_binaire p = page_vide(120, 12);
    encrer(p, 4, 3, c.w, c.h);
    const Sortie s = separer(p, {}, c.code_police);
    ASSERT_EQ(s.enregistrements.size(), 1u);
    EXPECT_EQ(s.enregistrements[0], c.attendu);
  }
}

// The limits are inclusive and count from zero: the point count is the number of pixels less one,
// and w and h are the box's extents less one. A 4 x 3 block has 12 pixels, so it is compared as 11
// points with w = 3 and h = 2. It passes a maximum of 11, fails a maximum of 10, and fails a
// minimum size of 4, which asks for w and h of at least 3.
TEST(Separation, PointAndSizeLimits) {
  struct Cas {
    const char* pourquoi;
    int w, h;
    int points_mini, points_maxi, taille_mini, taille_maxi;
    int16_t code_police;
    bool garde;
  };
  const Cas cas[] = {
      {"two pixels: tail 1 is below points mini 2", 2, 1, 2, 10000, 1, 1000, 0, false},
      {"three pixels: tail 2 reaches points mini", 3, 1, 2, 10000, 1, 1000, 0, true},
      {"a single pixel", 1, 1, 2, 10000, 1, 1000, 0, false},
      {"tail 11 above points maxi 10", 4, 3, 2, 10, 1, 1000, 0, false},
      {"tail 11 at points maxi 11", 4, 3, 2, 11, 1, 1000, 0, true},
      {"w = 3, h = 2 below size mini 4 (w, h >= 3)", 4, 3, 2, 10000, 4, 1000, 0, false},
      {"w = h = 3 at size mini 4", 4, 4, 2, 10000, 4, 1000, 0, true},
      {"w = 4 above size maxi 3", 5, 2, 2, 10000, 1, 3, 0, false},
      {"font learning keeps what the limits reject", 2, 1, 2, 10000, 1, 1000, 65, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Page_binaire p = page_vide(20, 12);
    encrer(p, 5, 4, c.w, c.h);
    Options_extraction o;
    o.points_mini = c.points_mini;
    o.points_maxi = c.points_maxi;
    // The options call the size limits rapport_mini and rapport_maxi, although they are compared
    // with the width and height of the box and not with a ratio.
    o.rapport_mini = c.taille_mini;
    o.rapport_maxi = c.taille_maxi;
    const Sortie s = separer(p, o, c.code_police);
    // A rejected group does not advance the character count, which is why the same row is free for
    // the next group.
    EXPECT_EQ(s.resultat.caracteres, c.garde ? 1 : 0);
    // The box stays in row 0 either way.
    EXPECT_EQ(boite(s.table[0]), (Boite_table{6, 4, 5 + c.w, 3 + c.h}));
    // A rejected group is boxed in green from (x1 - 1, y1) to (x2 - 1, y2); a kept one stays red.
    const platform::Colour coin = c.garde ? kRouge : kVert;
    // The two opposite corners of the box, then the pixel just left of it. The table's x counts
    // from 1, so the outline has to be drawn one column back: an outline at x1 itself would leave
    // pixel 5 red on a rejected group.
    EXPECT_EQ(s.image.pixel(5, 4), coin);
    EXPECT_EQ(s.image.pixel(4 + c.w, 3 + c.h), coin);
    EXPECT_EQ(s.image.pixel(4, 4), kBlanc);
  }
}

// A group too big to be a character is refused even in font learning, which ignores the smaller
// limits. Its ink must still be consumed completely, or the scan would meet the remainder again
// and report it as further characters.
TEST(Separation, HugeGroupGoesThroughCompactionAndIsRejected) {
  for (int16_t code_police : {0, 65}) {
    SCOPED_TRACE(code_police);
    Page_binaire p = page_vide(210, 210);
    encrer(p, 5, 5, 200, 200);  // 40000 pixels
    encrer(p, 5, 207, 3, 1);    // a small group after it
    const Sortie s = separer(p, {}, code_police);
    // The big group counts more than 25000 points: rejected even while learning.
    ASSERT_EQ(s.resultat.caracteres, 1);
    // The small group's box sits in row 0, overwriting the box of the rejected block before it.
    EXPECT_EQ(boite(s.table[0]), (Boite_table{6, 207, 8, 207}));
    EXPECT_EQ(std::count(s.ocr_tmp.begin(), s.ocr_tmp.end(), 1), 0) << "every pixel is taken";
    // Only the outline of a rejected group turns green; its inside keeps the red painted while its
    // pixels were taken.
    EXPECT_EQ(s.image.pixel(100, 100), kRouge);
    EXPECT_EQ(s.image.pixel(5, 5), kVert) << "top-left corner of its box";
    // Learning: one character kept leaves the flag as the learning loop set it.
    EXPECT_EQ(s.reconnaissance_active, code_police ? 7 : 1);
  }
}

// Gluing searches a window around the pixels of a fragment for ink of another one and merges the
// two into one character. With a 6 x 6 window the dot's bottom row 4 reaches row 6, where the stem
// begins, so both share the box of rows 3 to 10. The other cases fix the limits of the search: its
// reach, a zero size, a lone first pixel and the page's left edge.
TEST(Separation, GlueJoinsTheDotOfAnI) {
  // clang-format off
  const std::vector<std::string> i_pointe = {
      "                    ",
      "                    ",
      "                    ",
      "         ##         ",
      "         ##         ",
      "                    ",
      "         ##         ",
      "         ##         ",
      "         ##         ",
      "         ##         ",
      "         ##         ",
      "                    ",
  };
  // clang-format on
  struct Cas {
    const char* pourquoi;
    std::vector<std::string> art;
    Options_extraction options;
    // The expected boxes in table order; their number is also the number of characters the case
    // must produce.
    std::vector<Boite_table> boites;
  };
  Options_extraction aucun;
  // clang-format off
  const Cas cas[] = {
      {"glue with a 6 x 6 window: one character", i_pointe, coller(6, 6), {{10, 3, 11, 10}}},
      {"no glue: dot and stem", i_pointe, aucun, {{10, 3, 11, 4}, {10, 6, 11, 10}}},
      // From the dot's bottom row the window reaches 2 rows down: a gap of 2 is too wide.
      {"stem beyond the window",
       {"          ", "   ##     ", "   ##     ", "          ", "          ", "   ##     ", "   ##     ", "   ##     ", "          "},
       coller(6, 6),
       {{4, 1, 5, 2}, {4, 5, 5, 7}}},
      {"a window of 0 glues nothing", i_pointe, coller(6, 0), {{10, 3, 11, 4}, {10, 6, 11, 10}}},
      // The seed is never searched around: a one-pixel first fragment glues nothing.
      {"single-pixel first fragment",
       {"          ", "    #     ", "          ", "   ###    ", "   ###    ", "          "},
       [] { auto o = coller(6, 6); o.points_mini = 0; return o; }(),
       {{5, 1, 5, 1}, {4, 3, 6, 4}}},
      {"a single pixel met by the window of a larger fragment is glued",
       {"          ", "   ###    ", "   ###    ", "          ", "    #     ", "          "},
       coller(6, 6),
       {{4, 1, 6, 4}}},
      // Column 1 is the leftmost that can hold ink; the window of its pixels must
      // not reach round into the right end of the row above.
      {"left edge not glued to the right end of the row above",
       {"                    ", "                    ", "                    ", "                    ", " ##                 ",
        " ##              ## ", " ##               # ", " ##                 ", "                    "},
       coller(6, 6),
       {{2, 4, 3, 7}, {18, 5, 19, 6}}},
      {"left edge glued within its own rows",
       {"                    ", " ##                 ", "                    ", " ##                 ", " ##                 ",
        " ##                 ", "                    "},
       coller(6, 6),
       {{2, 1, 3, 5}}},
  };
  // clang-format on
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const Sortie s = separer(page_de(c.art), c.options);
    // The count is checked fatally first, so the loop below compares only rows that were filled.
    ASSERT_EQ(s.resultat.caracteres, static_cast<int>(c.boites.size()));
    for (size_t k = 0; k < c.boites.size(); ++k) EXPECT_EQ(boite(s.table[k]), c.boites[k]) << k;
  }
}

// The cap keeps a column of marks from being merged without end. The dashes lie on rows 2, 4, 6
// and so on to 14: the first five close a character over rows 2 to 10, and the dash on row 12
// starts a new one that takes in row 14.
TEST(Separation, AtMostFiveFragmentsAreGlued) {
  // Seven dashes one row apart: each glues the next, until five make a character.
  std::vector<std::string> art(30, std::string(12, ' '));
  for (int k = 0; k < 7; ++k) art[2 + 2 * k][5] = art[2 + 2 * k][6] = '#';
  const Sortie s = separer(page_de(art), coller(6, 6));
  ASSERT_EQ(s.resultat.caracteres, 2);
  EXPECT_EQ(boite(s.table[0]), (Boite_table{6, 2, 7, 10}));
  EXPECT_EQ(boite(s.table[1]), (Boite_table{6, 12, 7, 14}));
}

// The first and last columns cannot hold ink, so a group touching them loses that column before it
// is measured. Columns 0 to 2 shrink to 1 and 2, giving x1 = 2 and x2 = 3; columns 8 and 9 shrink
// to 8 alone, giving x1 = x2 = 9.
TEST(Separation, EdgeColumnsAreDropped) {
  Page_binaire p = page_vide(10, 8);
  encrer(p, 0, 2, 3, 3);  // columns 0..2: column 0 is cleared first
  encrer(p, 8, 2, 2, 3);  // columns 8..9: column 9 is cleared first
  const Sortie s = separer(p);
  ASSERT_EQ(s.resultat.caracteres, 2);
  EXPECT_EQ(boite(s.table[0]), (Boite_table{2, 2, 3, 4}));
  EXPECT_EQ(boite(s.table[1]), (Boite_table{9, 2, 9, 4}));
}

// The scan goes row by row from the top and left to right within a row. The group at column 2 is
// drawn last but precedes the one at column 30, because both start on row 12. This is not reading
// order across uneven lines, so later stages must not take it as such.
TEST(Separation, CharactersInTheOrderTheirFirstPixelsAreMet) {
  Page_binaire p = page_vide(40, 20);
  encrer(p, 20, 2, 3, 5);
  encrer(p, 5, 4, 3, 3);
  encrer(p, 30, 12, 4, 4);
  encrer(p, 2, 12, 3, 3);
  const Sortie s = separer(p);
  ASSERT_EQ(s.resultat.caracteres, 4);
  const std::vector<Boite_table> attendu = {{21, 2, 23, 6}, {6, 4, 8, 6}, {3, 12, 5, 14}, {31, 12, 34, 15}};
  for (size_t k = 0; k < attendu.size(); ++k) {
    EXPECT_EQ(boite(s.table[k]), attendu[k]);
    // Records are 400 bytes long and follow each other without gaps: the third one starts at byte
    // 2 * 400 + 1 = 801.
    EXPECT_EQ(s.positions[k], static_cast<int64_t>(k) * 400 + 1);
  }
}

// Separation brings a short table to its full length and wipes boxes, codes, order and line from
// the rows, but leaves the old scores in place. Code that reads a score after separation alone can
// therefore see one from an earlier page.
TEST(Separation, TableClearedExceptScores) {
  Page_binaire p = page_vide(20, 10);
  encrer(p, 3, 3, 3, 3);
  Sortie s;
  s.image = platform::Picture(20, 10, kBlanc);
  s.table.assign(5, Caractere{});  // shorter than the table: grown
  s.table[3].car_x1 = 9;
  s.table[3].car_codes[7] = 'q';
  s.table[3].car_ordre = 4;
  s.table[3].car_ligne = 1;
  s.table[3].car_score = 12.5f;
  Entree_separation e;
  e.image = mutable_view_of(s.image);
  e.table_car = &s.table;
  drapeau_extraction().demarrer();
  separer_caracteres(p.octets, e, [](const Image_car&, int64_t) {});
  drapeau_extraction().arreter();
  ASSERT_EQ(s.table.size(), static_cast<size_t>(kCaracteresMax));
  EXPECT_EQ(s.table[3].car_x1, 0);
  EXPECT_EQ(s.table[3].car_codes[7], 0);
  EXPECT_EQ(s.table[3].car_ordre, 0);
  EXPECT_EQ(s.table[3].car_ligne, 0);
  EXPECT_EQ(s.table[3].car_score, 12.5f);
}

// When learning a font, the page should show one character, so the flag survives only if exactly
// one group is found; none or two clear it and nothing is learnt. In plain recognition the flag is
// set once something is found and otherwise keeps its value.
TEST(Separation, FontLearningLearnsOnlyOneGroup) {
  struct Cas {
    const char* pourquoi;
    int groupes;
    int16_t code_police;
    int16_t avant, apres;
  };
  // clang-format off
  const Cas cas[] = {
      {"learning, one group: the flag stays", 1, 65, 1, 1},
      {"learning, two groups: cleared", 2, 65, 1, 0},
      {"learning, nothing: cleared", 0, 65, 1, 0},
      {"recognition, characters: set", 2, 0, 0, 1},
      {"recognition, nothing: unchanged", 0, 0, 0, 0},
  };
  // clang-format on
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Page_binaire p = page_vide(30, 10);
    for (int k = 0; k < c.groupes; ++k) encrer(p, 3 + 10 * k, 3, 3, 3);
    Sortie s;
    s.image = platform::Picture(30, 10, kBlanc);
    s.table.assign(kCaracteresMax, Caractere{});
    // Preset for each case, which is why the input is built here: the shared helper starts the
    // flag at 7.
    s.reconnaissance_active = c.avant;
    Entree_separation e;
    e.code_police = c.code_police;
    e.image = mutable_view_of(s.image);
    e.table_car = &s.table;
    e.reconnaissance_active = &s.reconnaissance_active;
    drapeau_extraction().demarrer();
    separer_caracteres(p.octets, e, [](const Image_car&, int64_t) {});
    drapeau_extraction().arreter();
    EXPECT_EQ(s.reconnaissance_active, c.apres);
  }
}

// A stop is noticed between groups, not inside one: the group being followed is completed and
// counted, then the scan ends. The second 3 x 3 square keeps its 9 ink bytes, and the recognition
// flag is not touched.
TEST(Separation, StopEndsAtOnce) {
  Page_binaire p = page_vide(30, 10);
  encrer(p, 3, 0, 3, 3);  // met in the first chunk, before any progress
  encrer(p, 13, 3, 3, 3);
  const Sortie s = separer(p, {}, 0, false);
  EXPECT_TRUE(s.resultat.arretee);
  EXPECT_EQ(s.resultat.caracteres, 1) << "the group under way is finished";
  EXPECT_EQ(s.reconnaissance_active, 7) << "unchanged";
  EXPECT_EQ(std::count(s.ocr_tmp.begin(), s.ocr_tmp.end(), 1), 9) << "the second group is still there";
}

// A full table ends the scan with its own result and a warning, distinct from a stop by the user.
// The characters already found stay usable, so recognition is still switched on.
TEST(Separation, MoreCharactersThanTheTableStopsAtItsLastRow) {
  // 181 x 181 specks of 2 x 2 pixels, three pixels apart: 32761 characters.
  constexpr int kCote = 181;
  Page_binaire p = page_vide(3 * kCote + 2, 3 * kCote + 1);
  for (int j = 0; j < kCote; ++j)
    for (int i = 0; i < kCote; ++i) encrer(p, 1 + 3 * i, 1 + 3 * j, 2, 2);
  const Sortie s = separer(p);
  EXPECT_TRUE(s.resultat.table_pleine);
  EXPECT_FALSE(s.resultat.arretee);
  EXPECT_EQ(s.resultat.caracteres, kCaracteresMax);
  EXPECT_EQ(s.enregistrements.size(), static_cast<size_t>(kCaracteresMax));
  EXPECT_EQ(s.resultat.avertissement, message_table_pleine());
  EXPECT_EQ(s.reconnaissance_active, 1);
  // Row 32000 holds the last character: speck 32000 is row 176, column 144.
  EXPECT_EQ(boite(s.table[kCaracteresMax - 1]), (Boite_table{2 + 3 * 144, 1 + 3 * 176, 3 + 3 * 144, 2 + 3 * 176}));
}

// Keeps the status texts and percentages it is sent, so a test can check their order and
// repetition.
class Enregistreur : public Avancement {
 public:
  void etape(const std::string& texte) override { etapes.push_back(texte); }
  void pourcentage(int v) override { valeurs.push_back(v); }
  std::vector<std::string> etapes;
  std::vector<int> valeurs;
};

TEST(Separation, StatusAndProgress) {
  struct Cas {
    Options_extraction options;
    const char* etape;
  };
  const Cas cas[] = {
      {{}, "Séparation des caractères"},
      {coller(6, 6), "Séparation car. + filtre"},
  };
  for (const auto& c : cas) {
    Enregistreur sink;
    definir_avancement(&sink);
    Page_binaire p = page_vide(100, 100);
    encrer(p, 10, 10, 5, 5);
    encrer(p, 50, 60, 5, 5);
    separer(p, c.options);
    // Detached before the first assertion: the sink is a local object, and a fatal failure would
    // otherwise leave the program holding a pointer to it.
    definir_avancement(nullptr);
    ASSERT_EQ(sink.etapes.size(), 1u);
    EXPECT_EQ(sink.etapes[0], cp1252::from_utf8(c.etape));
    ASSERT_FALSE(sink.valeurs.empty());
    EXPECT_EQ(sink.valeurs.front(), 0);
    // Whole percents of the guarded length, each one written once, rising.
    for (size_t k = 1; k < sink.valeurs.size(); ++k) EXPECT_EQ(sink.valeurs[k], sink.valeurs[k - 1] + 1);
    // The last chunk ends within 80 bytes past the scan limit N = 10180 + 79,
    // of a guarded length N + 99: 99 %.
    EXPECT_EQ(sink.valeurs.back(), 99);
  }
}

// The file version reads OCR.tmp, writes the records to OCR1.tmp and puts the consumed page back
// in OCR.tmp, closing every file it opened.
TEST(Separation, FilesOfOneSeparation) {
  fixtures::Program_folder dossier;
  Page_binaire p = page_vide(30, 20);
  encrer(p, 5, 5, 10, 10);
  encrer(p, 20, 5, 3, 1);
  fixtures::write_file(dossier.file("OCR.tmp"), p.octets);
  // Longer than the two records to come, so they must replace old bytes from the start of the file
  // and not be added after them.
  fixtures::write_file(dossier.file("OCR1.tmp"), std::string(2000, 'x'));  // left over
  platform::Picture image(30, 20, kBlanc);
  table_car_t table(kCaracteresMax);
  int16_t active = 0;
  Entree_separation e;
  e.image = mutable_view_of(image);
  e.table_car = &table;
  e.reconnaissance_active = &active;
  drapeau_extraction().demarrer();
  const Resultat_separation r = separation_caracteres(e);
  drapeau_extraction().arreter();
  ASSERT_EQ(r.caracteres, 2);
  const std::string ocr1 = fixtures::read_file(dossier.file("OCR1.tmp"));
  // Only the first two records are compared; bytes after them are left unchecked.
  ASSERT_GE(ocr1.size(), 800u);
  EXPECT_EQ(ocr1.substr(0, 400), bloc(1, 39, 1, 40).chaine());
  // w = 2, h = 0: f = 80 / 3, columns 1..79 of rows 1..26.
  EXPECT_EQ(ocr1.substr(400, 400), bloc(1, 26, 1, 79).chaine());
  const std::string ocr = fixtures::read_file(dossier.file("OCR.tmp"));
  // The page written back is all background and longer than it was, by 79 bytes and one row of 30
  // less one.
  EXPECT_EQ(ocr, std::string(p.octets.size() + 79 + 29, '\0'));
  for (int n = 1; n <= Open_files::kNombre; ++n) EXPECT_FALSE(fichiers_ouverts().is_open(n));
}

// Counts how often the page is shown and samples one pixel inside the test square, proving that
// the picture shown is already painted.
class Poste_enregistreur : public Poste_extraction {
 public:
  void montrer_page(const platform::Picture& image) override {
    ++montrees;
    rouge = image.pixel(6, 6);
  }
  int montrees = 0;
  platform::Colour rouge = 0;
};

TEST(Separation, StageOfTheDriverSeparatesTheKeptPage) {
  fixtures::Program_folder dossier;
  Page_binaire p = page_vide(30, 20);
  encrer(p, 5, 5, 10, 10);
  // The file holds a blank page while the one in memory has ink, so finding a character proves
  // that the page kept in memory is the one separated.
  fixtures::write_file(dossier.file("OCR.tmp"), std::string(p.octets.size(), '\0'));  // not read
  ocr_tmp() = Page_binarisee{p.octets, 30, 20};
  Etat_extraction& etat = etat_extraction();
  etat.image5 = platform::Picture(30, 20, kBlanc);
  etat.code_police = 0;
  etat.reconnaissance_active = 0;
  Poste_enregistreur poste;
  drapeau_extraction().demarrer();
  const Resultat_separation r = separation_caracteres(etat_extraction(), reglages_extraction(), poste);
  drapeau_extraction().arreter();
  EXPECT_EQ(r.caracteres, 1);
  EXPECT_EQ(boite(table_car()[0]), (Boite_table{6, 5, 15, 14}));
  EXPECT_EQ(etat.reconnaissance_active, 1);
  EXPECT_EQ(poste.montrees, 1);
  EXPECT_EQ(poste.rouge, kRouge);
  EXPECT_EQ(fixtures::read_file(dossier.file("OCR1.tmp")), bloc(1, 39, 1, 40).chaine());
  EXPECT_EQ(std::count(ocr_tmp().octets.begin(), ocr_tmp().octets.end(), 1), 0) << "consumed as the file is";
  EXPECT_EQ(fixtures::read_file(dossier.file("OCR.tmp")), ocr_tmp().octets);
  // The picture and the kept page are program-wide, so they are emptied for the tests that follow.
  etat.image5.clear();
  ocr_tmp() = {};
}

}  // namespace
