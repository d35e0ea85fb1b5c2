// The layout from the last extraction over small character tables made to
// measure: lines in two sizes, a bold word, indented lines, wide-spaced
// columns and a gap above a line. Sizes here are in pixels of the work
// picture; the label measured for the gaps ("e", 10 points bold) is 15 high.
#include "rtf/mise_en_forme_extraction.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "mesure_fixe.h"
#include "rtf/mise_en_forme_extraction_internal.h"
#include "table_essai.h"

namespace {

using essai_rtf::document;
using essai_rtf::Ligne;
using essai_rtf::Mesure_fixe;
using essai_rtf::table_de;

constexpr int32_t kEncre = 0x336699;

struct Resultat {
  Document_rtf d;
  bool apparie;
};

Resultat mettre_en_forme(const std::string& texte, const table_car_t& table) {
  Resultat r{document(texte, 9.75f), false};
  Mesure_fixe m;
  Cache_mesure cache(m);
  r.apparie = mise_en_forme_extraction(r.d, table, cache, kEncre);
  return r;
}

std::vector<float> tailles(const Document_rtf& d) {
  std::vector<float> t;
  for (int p = 1; p <= d.longueur(); ++p) t.push_back(d.cellule(p).taille);
  return t;
}

TEST(MiseEnFormeExtraction, WordsTakeTheirBoxesHeightsAndTheBoldVote) {
  // One line at the top of the page, starting at x = 1 (no indent for its size).
  // Capitals, ascenders and figures count as they are, small letters of
  // x-height half as much again; the wide boxes of the last word vote bold.
  const Resultat r = mettre_en_forme(
      "Bdfhk aceno 23456 mmmmm",
      table_de(
          {{"Bdfhk", 1, 30, 20, 10}, {"aceno", 70, 30, 10, 5}, {"23456", 120, 30, 12, 5}, {"mmmmm", 170, 30, 10, 40}}));
  ASSERT_TRUE(r.apparie);
  EXPECT_EQ(r.d.texte, "Bdfhk aceno 23456 mmmmm") << "no indent, no blank line, no tab";
  std::vector<float> attendu;
  for (const float t : {20.0f, 10 * 1.5f, 12.0f}) attendu.insert(attendu.end(), 6, t);  // each word and its space
  attendu.insert(attendu.end(), 5, 10 * 1.5f);
  EXPECT_EQ(tailles(r.d), attendu);
  for (int p = 1; p <= r.d.longueur(); ++p) EXPECT_EQ(r.d.cellule(p).gras, p >= 19 ? 1 : 0) << p;
  for (int p = 1; p <= r.d.longueur(); ++p) EXPECT_EQ(r.d.cellule(p).couleur, kEncre) << p;
  EXPECT_EQ(r.d.page, (Geometrie_page{1, 1, 0, 0, 0, 0})) << "the page is to be fitted";
}

TEST(MiseEnFormeExtraction, ShortRangesJoinTheNextWordAndCloseSizesAreSmoothed) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    std::vector<Ligne> lignes;
    std::vector<float> tailles;
  };
  // "le" (l: 20, kept as the line's start; e: 20 x 1.5) joins "chat" (c, a:
  // 10 x 1.5, h: 10; t is left out as a narrow letter).
  const float joint = (20 + 30 + 15 + 10 + 15) / 5.0f;
  // "l'" (l: 10, the line's start; the apostrophe left out) joins "homme".
  const float apostrophe = (10 + 10 + 4 * 15) / 6.0f;
  // clang-format off
  const Cas cas[] = {
      {"a word of four characters or fewer, separator included, takes its size from the range joined with the next",
       "le chat", {{"le", 1, 30, 20, 5}, {"chat", 40, 30, 10, 5}}, std::vector<float>(7, joint)},
      {"a letter and its apostrophe form a short range joined with the word after it", "l'homme",
       {{"l'homme", 1, 30, 10, 5}}, std::vector<float>(7, apostrophe)},
      {"a size within a tenth of the one before takes it", "aceno ABCDE",
       {{"aceno", 1, 30, 10, 5}, {"ABCDE", 60, 30, 14, 5}}, std::vector<float>(11, 15)},
      {"a range without any measured box takes the size before it", "aceno !!!!! aceno",
       {{"aceno", 1, 30, 10, 5}, {"aceno", 60, 30, 10, 5}}, std::vector<float>(17, 15)},
      {"a text that opens on a range without a measured box keeps the opening's size there", "!!!!! aceno",
       {{"aceno", 1, 30, 10, 5}}, {9.75f, 9.75f, 9.75f, 9.75f, 9.75f, 9.75f, 15, 15, 15, 15, 15}},
      {"the line break takes the size of its line, and a close size on the next line takes it in turn",
       "aceno\r\nABCDE", {{"aceno", 1, 30, 10, 5}, {"ABCDE", 1, 60, 14, 5}}, std::vector<float>(12, 15)},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Resultat r = mettre_en_forme(c.texte, table_de(c.lignes));
    ASSERT_TRUE(r.apparie) << c.pourquoi;
    EXPECT_EQ(tailles(r.d), c.tailles) << c.pourquoi;
  }
}

TEST(MiseEnFormeExtraction, OnlySmallLettersOfXHeightAreMeasuredHalfAsMuchAgainAndMarksAloneNotAtAll) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    std::vector<Ligne> lignes;
    float taille;  // of every character
  };
  // A full stop 2 high after the word, not a line start.
  table_car_t point = table_de({{"aceno", 1, 30, 10, 5}, {".", 40, 30, 2, 2}});
  point[5].car_ligne = 0;
  table_car_t deux_points = table_de({{"aceno", 1, 30, 10, 5}, {"\xAB:", 40, 30, 4, 2}});
  deux_points[5].car_ligne = 0;
  // clang-format off
  const Cas cas[] = {
      {"small letters of x-height only", "aceno", {{"aceno", 1, 30, 10, 5}}, 15},
      {"figures stand as tall as the capitals", "23456", {{"23456", 1, 30, 10, 5}}, 10},
      {"y and the c cedilla reach below the line like g and p", "gyp\xE7", {{"gyp\xE7", 1, 30, 10, 5}}, 10},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Resultat r = mettre_en_forme(c.texte, table_de(c.lignes));
    ASSERT_TRUE(r.apparie) << c.pourquoi;
    EXPECT_EQ(tailles(r.d), std::vector<float>(c.texte.size(), c.taille)) << c.pourquoi;
  }
  const struct {
    const char* pourquoi;
    std::string texte;
    const table_car_t& table;
  } marques[] = {
      {"a full stop ending the word takes no part in its size", "aceno.", point},
      {"nor do a quotation mark and a colon", "aceno\xAB:", deux_points},
  };
  for (const auto& m : marques) {
    const Resultat r = mettre_en_forme(m.texte, m.table);
    ASSERT_TRUE(r.apparie) << m.pourquoi;
    EXPECT_EQ(tailles(r.d), std::vector<float>(m.texte.size(), 15)) << m.pourquoi;
  }
}

// The correction chain mends a letter here and there, and puts in or takes
// out characters: the boxes after such a change still reach their own
// characters, so the sizes and the line starts stay those of their lines.
TEST(MiseEnFormeExtraction, AChangeInTheTextCostsOnlyTheCharactersItTouched) {
  // Every letter is of x-height: 10 high on the first line, 20 on the second,
  // which starts at x = 40, right of its size / 8.5.
  const table_car_t table = table_de({{"ces cones mauves", 1, 30, 10, 5}, {"nous avons vu ces ormes", 40, 60, 20, 5}});
  struct Cas {
    const char* pourquoi;
    std::string texte;
  };
  const Cas cas[] = {
      {"a box's letter changed in the text, found again only on the next line",
       "ces eones mauves\r\nnous avons vu ces ormes"},
      {"characters put in, more than ten", "ces cones \xAB ?? , \xBB -- ?? mauves\r\nnous avons vu ces ormes"},
      {"a word taken out", "ces mauves\r\nnous avons vu ces ormes"},
  };
  for (const Cas& c : cas) {
    const Resultat r = mettre_en_forme(c.texte, table);
    ASSERT_TRUE(r.apparie) << c.pourquoi;
    const size_t saut = r.d.texte.find("\r\n");
    ASSERT_NE(saut, std::string::npos) << c.pourquoi;
    EXPECT_EQ(r.d.texte.substr(saut), "\r\n\tnous avons vu ces ormes") << c.pourquoi << ": an indent tab, no other";
    for (int p = 1; p <= r.d.longueur(); ++p) {
      const bool premiere = static_cast<size_t>(p) <= saut;
      if (!std::isalpha(r.d.car(p))) continue;
      EXPECT_EQ(r.d.cellule(p).taille, premiere ? 15 : 30) << c.pourquoi << ", position " << p;
    }
    EXPECT_EQ(r.d.tabulation(0, 1), 1) << c.pourquoi;
    EXPECT_EQ(r.d.tabulation(1, 1), 40) << c.pourquoi << ": the second line's own start";
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(r.d.tabulation(1, k), 0) << c.pourquoi << ", stop " << k;
  }
}

TEST(MiseEnFormeExtraction, LinesGetIndentsBlankLinesAndTabsToTheirStops) {
  // "Titre" far right; "Nom" and "Prix" in two columns; "fin" well below.
  const Resultat r = mettre_en_forme(
      "Titre\r\nNom Prix\r\nfin",
      table_de(
          {{"Titre", 100, 30, 20, 10}, {"Nom", 10, 60, 20, 10}, {"Prix", 200, 60, 20, 10}, {"fin", 10, 200, 20, 10}}));
  ASSERT_TRUE(r.apparie);
  // 200 - 3 x 15 = 155 lies above the previous line's bottom 60 by more than
  // 1.2 x 15 six times: six blank lines before "fin".
  std::string attendu = "\tTitre\r\n\tNom\tPrix\r\n";
  for (int k = 0; k < 6; ++k) attendu += "\r\n";
  attendu += "\tfin";
  EXPECT_EQ(r.d.texte, attendu);
  EXPECT_EQ(r.d.tabulation(0, 1), 100) << "stop 1: the line's first box";
  EXPECT_EQ(r.d.tabulation(1, 1), 10);
  EXPECT_EQ(r.d.tabulation(1, 2), 200) << "the wide space became a tab to the second column's left edge";
  for (int l = 2; l <= 7; ++l) EXPECT_EQ(r.d.tabulation(l, 1), 0) << "blank line " << l;
  EXPECT_EQ(r.d.tabulation(8, 1), 10) << "the stop moved down with its line";
  for (int p = 1; p <= r.d.longueur(); ++p) ASSERT_EQ(r.d.cellule(p).code, r.d.car(p)) << p;
  for (int p = 1; p <= r.d.longueur(); ++p) EXPECT_EQ(r.d.cellule(p).couleur, kEncre) << p;
  // The inserted line breaks are plain, at 10 points.
  const int saut = static_cast<int>(attendu.find("\r\n\r\n")) + 3;
  EXPECT_EQ(r.d.cellule(saut).taille, 10);
  EXPECT_EQ(r.d.cellule(saut).gras, 0);
}

TEST(MiseEnFormeExtraction, ALineNearTheLeftEdgeGetsNoIndentAndAFirstLineLowDownGetsBlankLines) {
  // x = 1 is not right of 20 / 8.5; a bottom of 100 lies 100 - 45 = 55 below
  // the page's top, which holds 1.2 x 15 three times over and more: four lines.
  const Resultat r = mettre_en_forme("Haute", table_de({{"Haute", 1, 100, 20, 10}}));
  ASSERT_TRUE(r.apparie);
  EXPECT_EQ(r.d.texte, "\r\n\r\n\r\n\r\nHaute");
}

TEST(MiseEnFormeExtraction, ALabelWhoseHeightReadsZeroMakesNoBlankLine) {
  // A measure that reads every height as 0: the gap test would hold forever.
  struct Sans_hauteur : Mesure {
    Dimensions mesurer(const Police_mesure& p, std::string_view t) override {
      return {static_cast<int>(t.size()) * p.pixels, 0};
    }
  } mesure;
  Cache_mesure cache(mesure);
  Document_rtf d = document("Haute", 9.75f);
  ASSERT_TRUE(mise_en_forme_extraction(d, table_de({{"Haute", 1, 100, 20, 10}}), cache, kEncre));
  EXPECT_EQ(d.texte, "Haute");
}

TEST(MiseEnFormeExtraction, AtMostSixInnerTabsOnStopsTwoToSeven) {
  const Resultat r = mettre_en_forme("a b c d e g h k m", table_de({{"a b c d e g h k m", 1, 30, 10, 10, 0, 100}}));
  ASSERT_TRUE(r.apparie);
  EXPECT_EQ(r.d.texte, "a\tb\tc\td\te\tg\th k m") << "the seventh and eighth wide spaces stay spaces";
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(r.d.tabulation(0, k), 1 + (k - 1) * (10 + 2 + 100)) << "stop " << k;
  EXPECT_EQ(r.d.tabulation(0, 8), 0);
}

TEST(MiseEnFormeExtraction, TooFewMatchesOnlyResetThePageAndColourTheText) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    table_car_t table;
    bool apparie;
  };
  // The first box is "z", found only at the end: a search from a cursor that
  // took it there would match nothing else.
  std::string ecarte5 = "abcdefghkz";
  std::string ecarte10;
  for (const char c : std::string("abcdeghkmn")) ecarte10 += std::string(1, c) + "------";
  ecarte10 += "z";
  const Cas cas[] = {
      {"no extraction yet: no box at all", "du texte", table_car_t(kCellulesMin), false},
      {"a text changed so much that under a fifth of the boxes match", "xxxxxxxxxx",
       table_de({{"abcdeghkmz", 1, 30, 10, 5}}), false},
      {"a first box whose letter stands only at the end does not keep the others from theirs", ecarte5,
       table_de({{"zabcdeghk", 1, 30, 10, 5}}), true},
      {"nor when the boxes' letters stand 7 characters apart", ecarte10, table_de({{"zabcdeghkmn", 1, 30, 10, 5}}),
       true},
  };
  for (const Cas& c : cas) {
    const Resultat r = mettre_en_forme(c.texte, c.table);
    EXPECT_EQ(r.apparie, c.apparie) << c.pourquoi;
    EXPECT_EQ(r.d.page, (Geometrie_page{1, 1, 0, 0, 0, 0})) << c.pourquoi;
    for (int p = 1; p <= r.d.longueur(); ++p) ASSERT_EQ(r.d.cellule(p).couleur, kEncre) << c.pourquoi;
    if (c.apparie) continue;
    EXPECT_EQ(r.d.texte, c.texte) << c.pourquoi;
    EXPECT_EQ(tailles(r.d), std::vector<float>(c.texte.size(), 9.75f)) << c.pourquoi << ": the sizes stay";
  }
}

TEST(MiseEnFormeExtraction, TheKeptBoxesAreTheLineStartsAndTheWideCharacters) {
  struct Ligne_table {
    int16_t code1, code2;
    int32_t ordre;
    int16_t ligne;
  };
  // Rows 0..9; N is row 8, the last with a code.
  const Ligne_table lignes[] = {
      {'i', 0, 0, 0},    // narrow letter alone: left out
      {'i', 'e', 1, 0},  // two codes: kept
      {',', 0, 2, 0},    // a mark alone: left out
      {0, 0, 3, 1},      // a line start without a code: kept
      {'a', 0, 5, 0},    // kept, after rank 4
      {'b', 0, 4, 0},    // kept
      {'1', 0, 6, 0},    // the figure 1: left out
      {'J', 0, 7, 1},    // a line start, whatever its code: kept
      {'c', 0, 9, 0},    // rank 9 is beyond N = 8: left out
      {0, 0, 0, 1},      // beyond N at rank 0: kept (every row at rank 0)
  };
  table_car_t t;
  for (const Ligne_table& l : lignes) {
    Caractere c;
    c.car_codes[0] = l.code1;
    c.car_codes[1] = l.code2;
    c.car_ordre = l.ordre;
    c.car_ligne = l.ligne;
    t.push_back(c);
  }
  std::vector<bool> debuts;
  EXPECT_EQ(boites_gardees(t, &debuts), (std::vector<int>{9, 1, 3, 5, 4, 7}));
  EXPECT_EQ(debuts, (std::vector<bool>{true, false, true, false, false, true}));
  EXPECT_TRUE(boites_gardees(table_car_t(100)).empty()) << "no code anywhere: nothing";
}

TEST(MiseEnFormeExtraction, TheBucketSortKeepsWhatTheRankByRankScanKeeps) {
  std::mt19937 hasard(7);
  for (int essai = 0; essai < 200; ++essai) {
    table_car_t t(static_cast<size_t>(std::uniform_int_distribution<int>(0, 300)(hasard)));
    const int rangs = std::uniform_int_distribution<int>(1, 400)(hasard);
    for (Caractere& c : t) {
      const int tirage = std::uniform_int_distribution<int>(0, 9)(hasard);
      c.car_codes[0] = tirage == 0 ? 0 : static_cast<int16_t>("abi,1Jtxyz"[tirage]);
      c.car_codes[1] = std::uniform_int_distribution<int>(0, 5)(hasard) == 0 ? 'e' : 0;
      c.car_ordre = std::uniform_int_distribution<int>(-2, rangs)(hasard);
      c.car_ligne = std::uniform_int_distribution<int>(0, 6)(hasard) == 0;
    }
    ASSERT_EQ(boites_gardees(t), boites_gardees_rang_par_rang(t)) << "essai " << essai;
  }
}

}  // namespace
