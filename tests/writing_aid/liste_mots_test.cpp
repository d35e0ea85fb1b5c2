/*
 * Checks how a text becomes a list of distinct words, and the two letter tests on single bytes of
 * code page 1252. The words keep the order of their first appearance.
 */
#include "writing_aid/liste_mots.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace {

TEST(ListeMots, TheTextIsCutIntoItsWordsOnceEach) {
  using V = std::vector<std::string>;
  struct Cas {
    std::string texte;
    V mots;
    const char* pourquoi;
  };
  // Characters fall into three groups: those that end a word, such as the space, comma or colon;
  // those that vanish without ending it, such as the full stop, brackets or a lone CR; and those
  // that stay. In the first case chat. loses its stop, equals the earlier chat and is left out.
  const Cas cas[] = {
      {"Le chat, le chat.", {"Le", "chat", "le"}, "exact repeats go, capitals count"},
      {cp1252::from_utf8("fin.Début"),
       {cp1252::from_utf8("finDébut")},
       "a full stop is dropped without ending the word"},
      {cp1252::from_utf8("peut-être"), {cp1252::from_utf8("peut-être")}, "the hyphen stays inside"},
      {"mot ,  suite", {"mot", "suite"}, "separators in a row give no empty item"},
      {"a - b ' c", {"a", "b", "c"}, "a lone hyphen or apostrophe is no word"},
      {cp1252::from_utf8("garçon École"),
       {cp1252::from_utf8("garçon"), cp1252::from_utf8("École")},
       "every letter of the code page stays"},
      {cp1252::from_utf8("œuvre ŒIL ÿ Ÿ"),
       {cp1252::from_utf8("œuvre"), cp1252::from_utf8("ŒIL"), cp1252::from_utf8("ÿ"), cp1252::from_utf8("Ÿ")},
       ""},
      {"un\r\ndeux\rtrois", {"un", "deuxtrois"}, "CR LF ends a word, a lone CR is dropped"},
      {"l'an 1998 (x)", {"l'an", "1998", "x"}, "digits stay, brackets are dropped"},
      {"", {}, "an empty text"},
      {"a:b;c?d!e", {"a", "b", "c", "d", "e"}, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(liste_mots_texte(c.texte), c.mots) << c.pourquoi;
}

TEST(ListeMots, LettersAndSmallLetters) {
  // Runs over every byte value. The counter is an int because a uint8_t would wrap from 255 to 0
  // and never end the loop.
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<uint8_t>(c);
    // From 0xC0 up all are letters but 0xD7 and 0xF7, the multiplication and division signs. The
    // seven single values below are Š, Œ, Ž, š, œ, ž and Ÿ. Digits are no letters here, although
    // the word list keeps them.
    const bool lettre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
                        c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
    EXPECT_EQ(lettre_mot(b), lettre) << c;
  }
  // The cast matters where char is signed: 0xE7 would otherwise be a negative number.
  EXPECT_TRUE(petite_lettre(static_cast<uint8_t>('\xE7')));   // ç
  // Its capital Ÿ lies at 0x9F and not 0x20 below, as it does for most accented letters.
  EXPECT_TRUE(petite_lettre(static_cast<uint8_t>('\xFF')));   // ÿ
  EXPECT_FALSE(petite_lettre(static_cast<uint8_t>('\xC9')));  // É
  EXPECT_FALSE(petite_lettre(static_cast<uint8_t>('\xDF'))) << "ß has no capital of its own";
  EXPECT_FALSE(petite_lettre('1'));
}

}  // namespace
