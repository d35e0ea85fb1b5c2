/*
 * Checks the sentence advice step by step: cutting the sentence around a position out of a text,
 * counting its words by what the base says of them, giving advice codes, turning codes into
 * messages, and finding the sentence again in the text for a correction. The tests that need a
 * base share one small constant one. Accented literals go through cp1252::from_utf8 first, because
 * the functions work on Windows-1252 bytes. Positions count from 1, which leaves 0 free to mean
 * none.
 */
#include "writing_aid/phrase.h"

#include <gtest/gtest.h>

#include "base_fixture.h"
#include "common/cp1252.h"

namespace {

const Base_mots& base() {
  // Built on first use and then shared. Flag 1 makes ‹dort› conjugated and ‹belle› feminine, flag
  // 2 makes ‹chats› plural. The counts and codes expected below depend on these words, and also on
  // words such as ‹x› being absent, so an entry added here can change several results.
  static const Base_mots b = fixtures::base_de({
      {"le", kMotInvariable},
      {"chat", kMotCommun},
      {"dort", kVerbe, 1},
      {"port", kMotCommun},
      {"MDupont", kMotCommun},
      {"e", kMotInvariable},
      {"truc", kMotIndefini},
      {"belle", kAdjectif, 1},
      {"beau", kAdjectif},
      {"chats", kMotCommun, 2},
      {"dormir", kVerbe},
      {"sans", 0, 0, "", "", "", false},
  });
  return b;
}

TEST(Phrase, TheSentenceAroundAPosition) {
  const std::string t = "Il pleut. Le chat dort.";
  struct Cas {
    std::string texte;
    long long p;
    std::string phrase;
    const char* pourquoi;
  };
  // In the first text 14 is the c of ‹chat›; the full stop is at 9 and the space at 10, so the
  // sentence starts at 11. In the third the line break takes up 5 and 6, which makes 7 the N of
  // ‹Non›.
  const Cas cas[] = {
      {t, 14, "Le chat dort.", "after the last \". \" before it"},
      {t, 4, "Il pleut.", "the full stop belongs to it"},
      {"Oui!\r\nNon? Bon", 7, "Non?", "a mark before a line end starts the next one"},
      {"un\r\n\r\ndeux\r\n\r\ntrois", 8, "deux", "empty lines are not part of it"},
      {"a\r\nb. c", 1, "a\r\nb.", "line breaks inside stay"},
      {t, 0, "", "no position"},
      {"fin", 10, "fin", "a position past the end: the end is the text's end"},
  };
  for (const Cas& c : cas) EXPECT_EQ(extraire_phrase(c.texte, c.p), c.phrase) << c.pourquoi;
}

bool majuscule_conseillee(const std::string& s) {
  const auto c = conseils_phrase(s, base());
  // Codes come in test order with the capital first, so the front is the one place to look. The
  // empty check protects front(), since an empty sentence gives no codes.
  return !c.empty() && c.front() == kConseilMajuscule;
}

TEST(Phrase, ASmallLetterAtTheStartGetsTheCapitalAdvice) {
  // One leading space is passed over, two are not. A digit gets no advice, and accented letters
  // are judged like plain ones: ‹zéro› gets it, ‹Élan› does not.
  struct Cas {
    std::string phrase;
    bool conseil;
  };
  // clang-format off
  const Cas cas[] = {
      {"le chat dort.", true},     {"avec le chat.", true}, {cp1252::from_utf8("zéro."), true},
      {" le chat.", true},         {cp1252::from_utf8("ça va."), true},  {cp1252::from_utf8("œuf."), true},
      {"  le chat.", false},       {cp1252::from_utf8("Élan."), false},  {"3 chats.", false},
      {"Le chat dort.", false},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(majuscule_conseillee(c.phrase), c.conseil) << c.phrase;
}

TEST(Phrase, TheCountersOfTheWordScan) {
  auto doubles = [](const char* s) { return compter_phrase(s, base()).nb_mots_doubles; };
  EXPECT_EQ(doubles("le chat chat noir."), 1);
  EXPECT_EQ(doubles("le chat, chat noir."), 0) << "the text after the comma begins with a space";
  EXPECT_EQ(doubles("le chat chat"), 0) << "nothing after the second";
  EXPECT_EQ(doubles("le le le le chat."), 0) << "two letters never count";
  EXPECT_EQ(compter_phrase("le port et la porte.", base()).nb_repetitions, 1) << "found inside ‹porte›";
  EXPECT_EQ(compter_phrase("dort dort.", base()).nb_verbes_doubles, 1);
  // The seven words are M.Dupont, 3e, chats, dormir, x, belle and sans. M.Dupont and chats lack
  // the feminine flag, hence two masculines; M.Dupont and belle lack the plural flag, hence two
  // singulars. The infinitive and the invariable word enter neither pair of counts.
  const Compteurs_phrase c = compter_phrase("M.Dupont, 3e: chats dormir; x\r\nbelle sans", base());
  // Fields not set below keep their defaults, so the comparison also fails when another counter
  // moves, such as the one for double words.
  Compteurs_phrase attendu;
  attendu.nb_mots = 7;
  attendu.nb_inconnus = 1;      // x
  attendu.nb_verbes = 1;        // dormir, not conjugated
  attendu.nb_invariables = 1;   // ‹3e› is looked up as ‹e›
  attendu.nb_mots_communs = 2;  // ‹M.Dupont› as ‹MDupont›, chats
  attendu.nb_feminins = 1;      // belle
  attendu.nb_masculins = 2;
  attendu.nb_pluriels = 1;  // chats
  attendu.nb_singuliers = 2;
  attendu.nb_virgules = 1;
  attendu.nb_deux_points = 1;
  EXPECT_EQ(c, attendu) << "‹sans› has no record: it counts as a word and nowhere else";
}

TEST(Phrase, AdviceInTestOrderAtMostNine) {
  using V = std::vector<int>;
  EXPECT_EQ(conseils_phrase("", base()), V{});
  // Code 0 has a message of its own, that no error was found, whereas the empty sentence gives an
  // empty list.
  EXPECT_EQ(conseils_phrase("Le chat dort.", base()), V{0});
  EXPECT_EQ(conseils_phrase(" le chat dort", base()), (V{1, 2}));
  EXPECT_EQ(conseils_phrase("Xa xb.", base()), (V{3, 5})) << "unknown words";
  // Ten unknown words add code 16 and the two in the line before do not, so the limit lies
  // somewhere between.
  EXPECT_EQ(conseils_phrase("Xa xb xc xd xe xf xg xh xi xj.", base()), (V{3, 5, 16})) << "ten unknown words";
  // An infinitive is a verb but not a conjugated one, so code 4 comes here where a sentence
  // without verbs gets 5.
  EXPECT_EQ(conseils_phrase("Le chat dormir.", base()), (V{4}));
  EXPECT_EQ(conseils_phrase("Le chat chats dort.", base()), (V{6}));
  EXPECT_EQ(conseils_phrase("Belle beau le dort.", base()), (V{17}));
  // 1, 2, 3, 5, 9, 10, 12, 13, 15, 16 and 17 hold: the last two are dropped.
  const std::string onze =
      "truc truc truc truc truc, x, x, x, x, x, x: y: z w v u t s r q p o n m l k j i h g f d truc belle beau";
  EXPECT_EQ(conseils_phrase(onze, base()), (V{1, 2, 3, 5, 9, 10, 12, 13, 15}));
}

TEST(Phrase, EveryMessageAsWritten) {
  // The texts are compared letter by letter, spelling included, so a change of wording has to be
  // made here and in message_conseil together.
  const char* const messages[] = {
      "Scrivok n'a décelé aucune erreur dans votre phrase.",
      "Placez une majuscule en début de votre phrase.",
      "En principe, votre phrase devrait se terminer par un point, un point d'interrogation,...",
      "Vérifiez si votre phrase contient un sujet, verbe,...",
      "Scrivok n'a pas trouvé de verbe conjugué dans votre phrase.",
      "Scrivok n'a pas trouvé de verbe (à l'infinitif ou conjugué) dans votre phrase.",
      "Vérifiez les occords entre mots/adjectifs...",
      "Un seul mot au singulier pour plusieurs au pluriel a été trouvé. Vérifiez si tous les mots sont correctement "
      "accordés.",
      "Un seul mot au pluriel pour plusieurs au singulier a été trouvé. Vérifiez si tous les mots sont correctement "
      "accordés.",
      "Essayez de réduire votre phrase, restructurez-la correctement ou séparez-là en plusieur.",
      "Votre phrase contient plusieur définitions. Restructurez-la correctement ou séparez-là en plusieur.",
      "Evitez un style lourd en employant de nombreux verbes à l'infinitif.",
      "Votre phrase est trop longue. Evitez un style lourd en la fractionnant.",
      "Votre phrase contient des mots doubles. Sauf pour insister, évitez un style lourd en la fractionnant.",
      "Votre phrase contient des verbes doubles. Sauf pour insister sur un fait, évitez un style lourd en la "
      "fractionnant.",
      "Votre phrase contient beaucoup de répétitions ou consonnances. Evitez un style lourd en la fractionnant.",
      "Votre phrase contient beaucoup inconnus pour SCRIVOK. Vérifiez en le contenu, utilisez éventuellement un "
      "langage simple.",
      "Vérifiez les occords (féminin/masculin) entre mots/adjectifs...",
      "Un seul mot au masculin pour plusieurs au féminin a été trouvé. Vérifiez si tous les mots sont correctement "
      "accordés.",
      "Un seul mot au féminin pour plusieurs au masculin a été trouvé. Vérifiez si tous les mots sont correctement "
      "accordés.",
  };
  // A row's index is its advice code, so the order of the rows is part of the test, and a comma
  // lost between two rows would join them and shift the rest. A further message needs the bound of
  // 20 raised too.
  for (int code = 0; code < 20; ++code) EXPECT_EQ(message_conseil(code), cp1252::from_utf8(messages[code])) << code;
}

TEST(Phrase, TheCorrectionFindsTheOccurrenceThatHoldsThePosition) {
  const std::string t = "Oui. Oui. Non.";
  // The two occurrences cover 1 to 4 and 6 to 9. Position 12 lies in ‹Non.›, outside both, so the
  // result is 0.
  EXPECT_EQ(occurrence_phrase(t, "Oui.", 1), 1u);
  EXPECT_EQ(occurrence_phrase(t, "Oui.", 6), 6u) << "the second occurrence holds the position";
  EXPECT_EQ(occurrence_phrase(t, "Oui.", 12), 0u) << "no occurrence holds it";
  EXPECT_EQ(occurrence_phrase(t, "", 1), 0u);
}

}  // namespace
