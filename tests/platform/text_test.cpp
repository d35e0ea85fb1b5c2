#include "platform/text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "support/fixtures.h"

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

// A name Qt gives back is the system's name of the file it showed: UTF-8 as
// it stands, and where Qt shows U+FFFD for bytes that are not UTF-8, the
// bytes of the one entry of that folder that Qt shows so.
TEST(LayerText, QtsNamesAreTheFilesItShowed) {
  fixtures::Program_folder dossier;
  const std::string octet = std::string("caf") + '\xe9';       // é as one byte
  const std::string autre = std::string("caf") + '\xe8';       // è as one byte: shown alike
  const std::string seul = std::string("r") + '\xe9' + "sum";  // alone of its kind
  for (const std::string& n : {std::string("café"), octet, seul}) fixtures::write_file(dossier.file(n), n);
  ::mkdir(dossier.file(std::string("dossier_") + '\xe0').c_str(), 0755);
  fixtures::write_file(dossier.file(std::string("dossier_") + '\xe0' + "/page.bmp"), "p");
  struct Cas {
    std::string nom;  // what the system holds
    std::optional<std::string> attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"café", "café", "UTF-8 as it stands"},
      {"Ωmega", "Ωmega", "a letter Windows-1252 lacks, kept"},
      {seul, seul, "the one entry Qt shows with its replacement character"},
      {std::string("dossier_") + '\xe0' + "/page.bmp", std::string("dossier_") + '\xe0' + "/page.bmp",
       "a folder of such bytes"},
      {"neuf_\xef\xbf\xbd", "neuf_\xef\xbf\xbd", "a new name keeps the character Qt gave"},  // bytes: U+FFFD
  };
  for (const Cas& c : cas) {
    const QString q = platform::qstring_du_nom(dossier.file(c.nom));
    EXPECT_EQ(platform::nom_du_qstring(q), dossier.file(*c.attendu)) << c.pourquoi;
  }
  fixtures::write_file(dossier.file(autre), autre);
  errno = 0;
  EXPECT_EQ(platform::nom_du_qstring(platform::qstring_du_nom(dossier.file(octet))), std::nullopt)
      << "caf\xe9 and caf\xe8 show alike: no name can be chosen";
  EXPECT_EQ(errno, EEXIST);
}

}  // namespace
