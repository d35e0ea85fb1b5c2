#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(LayerText, EveryWindows1252ByteRoundTripsThroughQtStrings) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const QString q = platform::to_qstring(all);
  ASSERT_EQ(q.size(), 256);
  EXPECT_EQ(platform::from_qstring(q), all);
}

TEST(LayerText, QtCharactersMapToTheirBytes) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {{"œ", "\x9C"},        {"€", "\x80"}, {"’", "\x92"}, {"Mémoire", "M\xE9moire"},
                        {"a\r\nb", "a\r\nb"}, {"∞", "?"}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::from_qstring(QString::fromUtf8(c.utf8)), c.bytes) << c.utf8;
    if (std::string(c.bytes) != "?") {
      EXPECT_EQ(platform::to_qstring(c.bytes), QString::fromUtf8(c.utf8)) << c.utf8;
    }
  }
}

}  // namespace
