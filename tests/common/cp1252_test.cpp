/*
 * Checks the conversions between Windows-1252 bytes, Unicode and UTF-8, then the case and accent
 * tables built on those bytes. Expected characters are written as UTF-8 literals and pass through
 * from_utf8 first, so the later tests depend on that conversion being right.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUnicodeAndUtf8) {
  // The counter is an int because a uint8_t could never reach 256. The range includes the five
  // bytes the code page leaves undefined, such as 0x81, which must survive too.
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    EXPECT_EQ(cp1252::from_unicode(cp1252::to_unicode(byte)), byte) << b;
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(cp1252::from_utf8(cp1252::to_utf8(one)), one) << b;
  }
}

TEST(Cp1252, NamedCharactersHaveTheirBytes) {
  struct Case {
    const char* utf8;
    uint8_t byte;
  };
  const Case cases[] = {
      {"œ", 0x9C}, {"€", 0x80}, {"’", 0x92}, {"Œ", 0x8C}, {"é", 0xE9}, {"É", 0xC9},
      {"¤", 0xA4}, {"…", 0x85}, {"Ÿ", 0x9F}, {"«", 0xAB}, {"°", 0xB0},
  };
  for (const auto& c : cases) EXPECT_EQ(cp1252::from_utf8(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.utf8;
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // The three UTF-8 bytes of the infinity sign give one question mark, not three.
  EXPECT_EQ(cp1252::from_utf8("a∞b"), "a?b");
  EXPECT_EQ(cp1252::from_utf8("\xC3"), "?");  // truncated sequence
}

TEST(Cp1252, CaseTablesFollowTheCodePage) {
  struct Case {
    const char* small;
    const char* capital;
  };
  // The distance between cases varies: 0x20 for é (0xE9, 0xC9), 0x10 for œ (0x9C, 0x8C), 0x60 for
  // ÿ (0xFF, 0x9F).
  const Case pairs[] = {{"a", "A"}, {"z", "Z"}, {"é", "É"}, {"ç", "Ç"}, {"œ", "Œ"},
                        {"š", "Š"}, {"ž", "Ž"}, {"ÿ", "Ÿ"}, {"à", "À"}, {"þ", "Þ"}};
  for (const auto& p : pairs) {
    const auto s = cp1252::from_utf8(p.small), c = cp1252::from_utf8(p.capital);
    EXPECT_EQ(cp1252::upper(s), c) << p.small;
    EXPECT_EQ(cp1252::lower(c), s) << p.capital;
  }
  // Bytes without a case partner stay as they are.
  for (const char* same : {"ß", "÷", "µ", "1", "¤", "\r"}) {
    const auto s = cp1252::from_utf8(same);
    EXPECT_EQ(cp1252::upper(s), s) << same;
    EXPECT_EQ(cp1252::lower(s), s) << same;
  }
}

TEST(Cp1252, DesaccentuerMajusculesFoldsExactlyItsTwentyOneCapitals) {
  const std::string folded = cp1252::from_utf8("ÀÁÂÄÇÈÉÊËÍÌÏÎÒÓÔÖÙÚÛÜ");
  EXPECT_EQ(desaccentuer_majuscules(folded), "AAAACEEEEIIIIOOOOUUUU");
  int changed = 0;
  // Trying all 256 bytes proves that nothing beyond the 21 listed capitals changes.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    if (desaccentuer_majuscules(one) != one) ++changed;
  }
  EXPECT_EQ(changed, 21);
  const std::string kept = cp1252::from_utf8("ÃÅÑÕÝàéç");
  EXPECT_EQ(desaccentuer_majuscules(kept), kept);
}

}  // namespace
