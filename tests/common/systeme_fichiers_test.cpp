#include "common/systeme_fichiers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/cp1252.h"

namespace {

// How a name is shown, kept in a file of Windows-1252 text and read back.
TEST(NomsSysteme, ShownKeptAndReadBackWithoutBecomingAnother) {
  struct Cas {
    std::string nom;                      // the system's bytes
    std::string affiche;                  // Windows-1252
    std::optional<std::string> en_texte;  // Windows-1252, nothing when no text gives it back
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"page.bmp",              "page.bmp",                            "page.bmp",                            "ASCII as it is"},
      {"Téléchargements/été à Noël", cp1252::from_utf8("Téléchargements/été à Noël"),
                                                                       cp1252::from_utf8("Téléchargements/été à Noël"),
                                                                                                              "the French desktop's letters"},
      {"œuvre – 5 €",           "\x9Cuvre \x96 5 \x80",                "\x9Cuvre \x96 5 \x80",                "the letters of 0x80..0x9F"},
      {"Ωmega",                 "?mega",                               std::nullopt,                          "a letter Windows-1252 lacks: shown as ?, never kept as ?mega"},
      {std::string("caf") + '\xe9', "caf?",                            std::nullopt,                          "a byte that is not UTF-8: never kept as café"},
      {"a\xC3",                 "a?",                                  std::nullopt,                          "a sequence cut short"},
      {"\xC0\xAF",              "??",                                  std::nullopt,                          "an overlong /"},
      {"\xED\xA0\x80",          "???",                                 std::nullopt,                          "a surrogate"},  // bytes: an encoded surrogate, which UTF-8 forbids
      {"",                      "",                                    "",                                    "the empty name"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    EXPECT_EQ(systeme::nom_affiche(c.nom), c.affiche) << c.pourquoi;
    EXPECT_EQ(systeme::nom_en_texte(c.nom), c.en_texte) << c.pourquoi;
    EXPECT_EQ(systeme::nom_utf8(c.nom), c.en_texte.has_value() || c.nom == "Ωmega") << c.pourquoi;
    if (c.en_texte) {
      EXPECT_EQ(systeme::nom_du_texte(*c.en_texte), c.nom) << c.pourquoi << ": read back, the same name";
    }
  }
}

// Every byte of Windows-1252 text stands for a name that gives the text back.
TEST(NomsSysteme, EveryTextByteStandsForANameThatGivesItBack) {
  for (int b = 1; b < 256; ++b) {
    const std::string texte(1, static_cast<char>(b));
    const std::string nom = systeme::nom_du_texte(texte);
    EXPECT_TRUE(systeme::nom_utf8(nom)) << b;
    EXPECT_EQ(systeme::nom_en_texte(nom), texte) << b;
  }
}

}  // namespace
