// The text commands' engine: stops moved with the paragraphs, the date and
// the time, the text of an inserted file, the space/tab conversion.
#include "rtf/edition_rtf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every paragraph's first stop is its own number, so a move shows where each came from.
Document_rtf numerote() {
  // The indents repeat 0 to 3, so moving them by one or two paragraphs would show at once; the
  // tests rely on that to prove that only the stops move.
  Document_rtf d;
  for (int k = 0; k < kParagraphes; ++k) d.set_tabulation(k, 1, static_cast<int16_t>(k));
  for (int k = 0; k < kParagraphes; ++k) d.set_decalage(k, static_cast<int16_t>(k % 4));
  return d;
}

TEST(DecalerTabulations, StopsMoveWithTheirParagraphsAndNeverPastTheTable) {
  struct Cas {
    const char* pourquoi;
    int ligne, n;
    std::vector<std::pair<int, int>> attendu;  // paragraph -> where its stops come from
  };
  // After a cut, paragraph k takes the stops of k + 2, as 5 takes those of 7, and the last two
  // keep their own because nothing lies beyond them. For added breaks, paragraph k takes those of
  // k - n from the given paragraph on, so with n = 2 paragraph 3 takes those of 1. Paragraph 0 has
  // nothing before it and keeps its own.
  const Cas cas[] = {
      {"a cut of two breaks from paragraph 5", 5, -2, {{4, 4}, {5, 7}, {6, 8}, {998, 1000}, {999, 999}, {1000, 1000}}},
      {"a paste of two more breaks", 3, 2, {{2, 2}, {3, 1}, {4, 2}, {5, 3}, {1000, 998}}},
      {"a break in paragraph 3", 3, 1, {{2, 2}, {3, 2}, {4, 3}, {1000, 999}}},
      {"a break in paragraph 0 copies its stops to paragraph 1", 0, 1, {{0, 0}, {1, 0}, {2, 1}}},
      {"nothing to move", 7, 0, {{7, 7}, {8, 8}}},
  };
  for (const Cas& c : cas) {
    Document_rtf d = numerote();
    decaler_tabulations(d, c.ligne, c.n);
    for (auto [k, source] : c.attendu) EXPECT_EQ(d.tabulation(k, 1), source) << c.pourquoi << ", paragraph " << k;
    for (int k = 0; k < kParagraphes; ++k) ASSERT_EQ(d.decalage_de(k), k % 4) << c.pourquoi << ": indents stay";
  }
}

TEST(EditionRtf, BreaksDateAndTime) {
  EXPECT_EQ(nombre_sauts(""), 0);
  EXPECT_EQ(nombre_sauts("a\r\nb\r\n\r\n"), 3);
  EXPECT_EQ(nombre_sauts("a\rb\nc\n\r"), 0) << "only CR then LF is a break";
  // The second argument is written first, and one-digit numbers are padded to two places.
  EXPECT_EQ(texte_date(5, 3, 1998), "03-05-1998");
  EXPECT_EQ(texte_heure(9, 7, 5), "09:07:05");
  EXPECT_EQ(texte_heure(23, 59, 0), "23:59:00");
}

TEST(EditionRtf, AFileBecomesLinesJoinedByCrLf) {
  struct Cas {
    const char* pourquoi;
    std::string octets, texte;
  };
  // A line end closes a line, so the last one adds no empty line, while blank lines in the middle
  // remain. The conversion from UTF-8 needs valid sequences: C3 alone is incomplete, and C0 A9 is
  // a two-byte spelling of 29 hex, which UTF-8 forbids, so both keep their bytes.
  const Cas cas[] = {
      {"CR LF", "un\r\ndeux\r\ntrois\r\n", "un\r\ndeux\r\ntrois"},
      {"CR", "un\rdeux\rtrois\r", "un\r\ndeux\r\ntrois"},
      {"LF", "un\ndeux\ntrois\n", "un\r\ndeux\r\ntrois"},
      {"no end on the last line", "un\ndeux", "un\r\ndeux"},
      {"blank lines stay", "a\n\nb", "a\r\n\r\nb"},
      {"empty", "", ""},
      {"UTF-8 is converted", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},  // bytes: a file's, against Windows-1252
      {"Windows-1252 stays as it is", "\xE9t\xE9", "\xE9t\xE9"},
      {"bytes that only look like the start of UTF-8 stay", "caf\xC3", "caf\xC3"},
      {"an over-long form is not UTF-8", "\xC0\xA9", "\xC0\xA9"},
      {"the euro sign of UTF-8 becomes byte 80", "\xE2\x82\xAC", "\x80"},  // bytes: a file's
  };
  for (const Cas& c : cas) EXPECT_EQ(texte_importe(c.octets), c.texte) << c.pourquoi;
}

TEST(EditionRtf, SpacesAndTabsSwapOneForOne) {
  // Every character is replaced by exactly one other, so the text keeps its length and later
  // characters keep their positions.
  EXPECT_EQ(convertir_espaces("a b\tc", true), "a\tb\tc");
  EXPECT_EQ(convertir_espaces("a b\tc", false), "a b c");
}

}  // namespace
