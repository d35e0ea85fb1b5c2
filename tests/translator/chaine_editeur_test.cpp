// The word-list editor's data: which item lands on which page, the rule of
// "&Ajouter", what the two saves write, the bulk table's pairs and the
// search's match test.
#include "translator/chaine_editeur.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "reference_editeur.h"
#include "support/fixtures.h"

namespace {

using Lignes = std::vector<std::string>;

// Pages are numbered from 1, while items within a page are numbered from 0.
std::vector<int> tailles(const Chaine_editeur& c) {
  std::vector<int> t;
  for (int n = 1; n <= c.pages(); ++n) t.push_back(c.page(n).count());
  return t;
}

// The zero padding makes alphabetical order equal to numeric order, up to 999999: m000002 sorts
// before m000010. The page checks below depend on it.
std::string mot(int i) {
  char t[16];
  std::snprintf(t, sizeof t, "m%06d", i);
  return t;
}

TEST(ChaineEditeur, ALoadFillsPagesAsItsCascadeDecides) {
  struct Cas {
    int lignes;
    std::vector<int> pages;
  };
  // Page 1 stays at 15000, but a later page takes 15001 before a load starts another one: 30001
  // items fill two pages, and the next one opens page 3.
  const Cas cas[] = {{15000, {15000}}, {15001, {15000, 1}}, {30001, {15000, 15001}}, {30002, {15000, 15001, 1}}};
  for (const Cas& k : cas) {
    Chaine_editeur c;
    std::vector<std::string> items;
    // 7919 is prime and divides none of these counts, so each number from 0 to lignes - 1 comes
    // exactly once, out of order: 0, 7919, 838 and so on for 15000.
    for (int i = 0; i < k.lignes; ++i) items.push_back(mot((i * 7919) % k.lignes));
    c.charger(items);
    EXPECT_EQ(tailles(c), k.pages) << k.lignes << " lines";
  }
  // The cascade, not the sorted file cut into pages: an item read late that
  // sorts first stays on page 1, and page 1 passes on its last ones.
  Chaine_editeur c;
  // m000001 to m015000 fill page 1 and m015001 opens page 2. Then m000000 enters at the top of
  // page 1 and pushes out m015000, which lands before m015001.
  std::vector<std::string> items;
  for (int i = 1; i <= 15001; ++i) items.push_back(mot(i));
  items.push_back(mot(0));
  c.charger(items);
  EXPECT_EQ(c.page(1).text(0), mot(0));
  EXPECT_EQ(c.page(2).text(0), mot(15000));
  EXPECT_EQ(c.page(2).text(1), mot(15001));
}

TEST(ChaineEditeur, ALoadGivesThePagesOfTheRecordByRecordCascade) {
  // Items equal but for case keep their order of arrival on each page; the
  // middle pages keep their greatest item; a reload replaces the chain.
  const auto varie = [](int i) {
    // Numbers go in threes: 3, 4 and 5 give m000001, M000001 and m000001 followed by an accented
    // letter, so a run of neighbours differs in case or in its end only.
    std::string m = mot(i / 3);
    if (i % 3 == 1) m[0] = 'M';
    if (i % 3 == 2) m += "\xE9";
    return m;
  };
  struct Cas {
    int lignes;
    std::function<int(int, int)> ordre;  // record r of n gives item ordre(r, n)
    const char* pourquoi;
  };
  // The last order alternates 0, 40000, 1, 39999 and so on; with 31000 records the low numbers end
  // at 15499 and the high ones at 24501, so the two never meet.
  const Cas cas[] = {
      {47003, [](int r, int n) { return static_cast<int>((r * 7919LL) % n); }, "scattered"},
      {46000, [](int r, int) { return r; }, "sorted, as the editor writes it"},
      {45500, [](int r, int n) { return n - 1 - r; }, "the other way round"},
      {31000, [](int r, int) { return r % 2 == 0 ? r / 2 : 40000 - r / 2; }, "from both ends"},
  };
  // One chain serves all the cases, so each load must also clear away what the case before it
  // left.
  Chaine_editeur c;
  for (const Cas& k : cas) {
    std::vector<std::string> items;
    // The reference takes the items one at a time, as they are read, while the chain under test
    // gets the whole list at once; both must end with the same pages.
    reference_editeur::Chaine_cascade attendue;
    // Record 9 repeats item 4 in capitals and record 19 repeats item 9. Since r / 2 is less than
    // r, the item copied is already in the list.
    for (int r = 0; r < k.lignes; ++r) {
      // Every tenth record a case variant of an item read before.
      items.push_back(r % 10 == 9 ? cp1252::upper(items[static_cast<size_t>(r / 2)]) : varie(k.ordre(r, k.lignes)));
      attendue.charger(items.back());
    }
    c.charger(items);
    // This stops the test when the numbers of pages differ; going on would index pages that the
    // reference does not have.
    ASSERT_EQ(c.pages(), static_cast<int>(attendue.pages.size())) << k.pourquoi;
    for (int n = 1; n <= c.pages(); ++n) {
      const platform::ListData& p = attendue.pages[static_cast<size_t>(n - 1)];
      ASSERT_EQ(c.page(n).count(), p.count()) << k.pourquoi << ", page " << n;
      for (int i = 0; i < p.count(); ++i)
        ASSERT_EQ(c.page(n).text(i), p.text(i)) << k.pourquoi << ", page " << n << ", item " << i;
    }
    EXPECT_TRUE(c.contient(items.front())) << k.pourquoi;
  }
  // Done on the chain that still holds the last case, so it shows that an empty load removes the
  // old items, both from the pages and from what contient() answers.
  c.charger({});
  EXPECT_EQ(tailles(c), std::vector<int>{0}) << "an empty file: one empty page";
  EXPECT_FALSE(c.contient(mot(0)));
}

// Page 1 starts full with the even numbers 0 to 29998. m000001 goes to index 1, page 1 reaches
// 15001 items and its last one, m029998, moves to page 2.
TEST(ChaineEditeur, AnAddKeepsEveryPageButTheLastAtFifteenThousand) {
  Chaine_editeur c;
  std::vector<std::string> pairs;
  for (int i = 0; i < 15000; ++i) pairs.push_back(mot(2 * i));
  c.charger(pairs);
  std::vector<Mouvement_page> m;
  c.ajouter(mot(1), &m);
  EXPECT_EQ(tailles(c), (std::vector<int>{15000, 1}));
  EXPECT_EQ(c.page(2).text(0), mot(2 * 14999)) << "page 2 holds the item that sorts last";
  // The moves come in the order they happen. Index 15000 exists on page 1 only once the insertion
  // has been made, so a copy of the pages that follows these moves must apply them in this order.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ((std::tuple{m[0].page, m[0].index, m[0].insertion}), (std::tuple{1, 1, true}));
  EXPECT_EQ((std::tuple{m[1].page, m[1].index, m[1].insertion}), (std::tuple{1, 15000, false}));
  EXPECT_EQ((std::tuple{m[2].page, m[2].index, m[2].insertion}), (std::tuple{2, 0, true}));
  // After a load the middle pages hold 15001: an add passes one on through each.
  Chaine_editeur d;
  // The load gives 15000, 15001 and 1. The added "a" sorts before every m, so page 1 passes its
  // last item on; page 2 then holds 15002 and gives up two, which brings page 3 to 3.
  std::vector<std::string> suite;
  for (int i = 0; i < 30002; ++i) suite.push_back(mot(i));
  d.charger(suite);
  d.ajouter("a");
  EXPECT_EQ(tailles(d), (std::vector<int>{15000, 15000, 3}));
  EXPECT_TRUE(d.contient("a"));
  EXPECT_FALSE(d.contient("A")) << "the duplicate test is exact";
  // "a" is the first item of page 1. Taking it out leaves 14999 there, and page 2 gives nothing
  // back to fill the place.
  d.retirer(1, 0);
  EXPECT_FALSE(d.contient("a"));
  EXPECT_EQ(tailles(d), (std::vector<int>{14999, 15000, 3})) << "a removal moves nothing";
}

TEST(ChaineEditeur, TheRuleThatEnablesAjouter) {
  struct Cas {
    std::string texte1, texte2;
    int code;
    bool actif;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"maison", "house", kListeMots, true, "two words"},
      {"maison", "maison", kListeMots, false, "equal sides"},
      {"pomme de terre", "potato", kListeMots, false, "a space in a single-word pair"},
      {"maison", "", kListeMots, false, "an empty English box"},
      {"Paris", "paris", kListeMots, true, "different in case"},
      {"pomme de terre", "potato", kListeExpressions, true, "an expression"},
      {"pomme", "apple", kListeExpressions, false, "no separator in an expression pair"},
      {"arc-en-ciel", "rainbow", kListeExpressions, true, "a hyphen separates"},
      {"deux mots", "", kListeIdentiques, true, "an identical word may hold spaces; the English box is hidden"},
      {"", "x", kListeIdentiques, false, "an empty word"},
  };
  // The third argument says whether the English box is shown. It is false for the identical words
  // alone, which is why an empty second text is accepted for them and refused for the other lists.
  for (const Cas& k : cas)
    EXPECT_EQ(verifier_ajout(k.texte1, k.texte2, k.code != kListeIdentiques, k.code), k.actif) << k.pourquoi;
}

TEST(ChaineEditeur, WhatBothSavesWrite) {
  struct Cas {
    Lignes items;
    int code;
    Lignes enregistrer_liste, bouton;
    const char* pourquoi;
  };
  // Turned into a std::string so that + can join it with the literals of the table.
  const std::string s = std::string(kSeparateurEditeur);
  // clang-format off
  const Cas cas[] = {
      {{"l'  homme" + s + "the  man"}, kListeExpressions, {"l'homme", "the man"}, {"l'homme", "the man"},
       "expressions: double spaces and the space after an apostrophe"},
      {{"chat" + s + "cat", "chat" + s + "cat"}, kListeMots, {"chat", "cat"}, {"chat", "cat"}, "equal neighbours once"},
      {{"chat" + s, "chien" + s + "dog", "lune\tmoon" + s + "x", "a" + s + "b\rc"}, kListeMots, {"chien", "dog"},
       {"chien", "dog"}, "an empty side, a TAB, a CR"},
      {{"", s, " \x1f", "\x1f ", "taxi"}, kListeIdentiques, {"taxi"}, {"taxi"}, "empty items and bare separators"},
      {{"Paris", "paris"}, kListeIdentiques, {"Paris", "paris"}, {"paris"},
       "equal but for case: the prompt's save writes both, the button the small-letter one"},
      {{"Paris", "PARIS"}, kListeIdentiques, {"Paris", "PARIS"}, {"Paris"}, "without a small-letter one: the first"},
      {{"sans paire"}, kListeMots, {}, {}, "a pair item without separator"},
  };
  // clang-format on
  for (const Cas& k : cas) {
    // The items are added one by one, so the chain puts them in its own order and the expected
    // lines follow that order, not the order of the table. Both saves then work from the same
    // chain.
    Chaine_editeur c;
    for (const std::string& i : k.items) c.ajouter(i);
    EXPECT_EQ(lignes_enregistrement(c, k.code, false), k.enregistrer_liste) << k.pourquoi;
    EXPECT_EQ(lignes_enregistrement(c, k.code, true), k.bouton) << "button: " << k.pourquoi;
  }
  Chaine_editeur c;
  // In the chain these become a, a, a, b; ranger() drops two of the three equal neighbours and
  // leaves a and b.
  for (const char* i : {"b", "a", "a", "a"}) c.ajouter(i);
  c.ranger();
  EXPECT_EQ(tailles(c), std::vector<int>{2}) << "the tidy keeps one of equal neighbours";
  // The three lines make one pair, "chat" with "cat"; "seul" has no English line after it and
  // gives no item.
  EXPECT_EQ(entrees_du_fichier({"chat", "cat", "seul"}, kListeMots), Lignes{"chat" + s + "cat"})
      << "a last French line alone is passed over";
}

TEST(ChaineEditeur, TheButtonWritesWhatTheLiteralSaveWrites) {
  // Runs of items equal but for case, exact doubles, empty sides and TABs.
  const char* const cotes[] = {"paris", "Paris", "PARIS", "\xE9t\xE9", "\xC9t\xE9", "chat", "Chat", "", "a\tb"};
  // A fixed seed, so that a failing try comes back on each run; up to 24 items are drawn from nine
  // texts, which makes doubles and runs equal but for case common.
  std::mt19937 hasard(222);
  for (int essai = 0; essai < 30; ++essai) {
    Chaine_editeur c;
    // C++ does not fix which of the two draws is made first, so the pairs may vary between
    // compilers. The comparison does not depend on it, as both saves read the same chain.
    for (int i = 0, n = static_cast<int>(hasard() % 25); i < n; ++i)
      c.ajouter(entree_paire(cotes[hasard() % std::size(cotes)], cotes[hasard() % std::size(cotes)]));
    fixtures::Program_folder d;
    // The literal save writes a real file, so the lines are joined before comparing and the line
    // ends are checked as well. If it cannot write, the test ends here, as there would be nothing
    // to compare with.
    ASSERT_TRUE(reference_editeur::enregistrer_litteral(c, d.file("litteral")));
    EXPECT_EQ(join_lines(lignes_enregistrement(c, kListeMots, true)), fixtures::read_file(d.file("litteral")))
        << "try " << essai;
  }
}

TEST(ChaineEditeur, TheBulkTablesPairs) {
  // A line holding only a number still makes a pair, and derniere is true only on the third.
  const auto p = paires_tableau("et la maison\r\n12\r\nle chat", "and the house\r\ntwelve\r\nthe cat");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ((std::tuple{p[0].francais, p[0].anglais, p[0].derniere}),
            (std::tuple{std::string("et la maison"), std::string("and the house"), false}));
  EXPECT_EQ((std::tuple{p[1].francais, p[1].anglais}), (std::tuple{std::string("12"), std::string("twelve")}));
  EXPECT_EQ((std::tuple{p[2].francais, p[2].anglais, p[2].derniere}),
            (std::tuple{std::string("le chat"), std::string("the cat"), true}));
  // Four French lines meet two English ones. The last pair takes the last French line, "quatre",
  // not the second; "deux" and "trois" are left out.
  const auto court = paires_tableau("un\r\ndeux\r\ntrois\r\nquatre", "one\r\nrest");
  ASSERT_EQ(court.size(), 2u) << "French lines beyond the English ones are passed over";
  EXPECT_EQ((std::tuple{court[1].francais, court[1].anglais}),
            (std::tuple{std::string("quatre"), std::string("rest")}));
  // A minus sign and a decimal point are allowed, but a leading zero is not, so "012" and also "0"
  // alone are refused, as is a number followed by a word.
  for (const auto& [texte, nombre] : std::vector<std::pair<std::string, bool>>{
           {"12", true}, {"-5", true}, {"1.5", true}, {"0", false}, {"012", false}, {"12 ans", false}, {"x", false}})
    EXPECT_EQ(nombre_seul(texte), nombre) << texte;
}

TEST(ChaineEditeur, TheSearchsMatchTest) {
  const std::string s = std::string(kSeparateurEditeur);
  struct Cas {
    std::string item;
    Criteres_recherche c;
    bool trouve;
    const char* pourquoi;
  };
  // Searches the English side only, ignoring case. The criteria are, in order: the text, the
  // English side, the French side, whole field, beginning of the field, case respected.
  const auto ang = [](std::string t, bool entier, bool debut) {
    return Criteres_recherche{t, true, false, entier, debut, false};
  };
  // The empty text matches as a part of the field but not as the whole of it, since "house" is not
  // empty. An item without separator has a French side only, so "taxi" is found there.
  const Cas cas[] = {
      {"maison" + s + "house", ang("house", true, false), true, "whole field"},
      {"maison" + s + "the house", ang("house", true, false), false, "whole field"},
      {"maison" + s + "housewife", ang("house", false, true), true, "beginning of the field"},
      {"maison" + s + "the house", ang("house", false, true), false, "beginning of the field"},
      {"maison" + s + "the house", ang(" house ", false, false), true, "anywhere; the text trimmed"},
      {"maison" + s + "house", {"MAISON", false, true, false, false, false}, true, "case ignored"},
      {"maison" + s + "house", {"MAISON", false, true, false, false, true}, false, "case respected"},
      {"maison" + s + "house", {"maison", false, false, false, false, false}, false, "no side ticked"},
      {"maison" + s + "house", ang("", false, false), true, "an empty text matches"},
      {"maison" + s + "house", ang("", true, false), false, "unless whole field"},
      {"taxi", {"taxi", true, true, true, false, false}, true, "no separator: the whole item is the French side"},
      {"ab", ang("abc", false, false), false, "an item shorter than the text"},
  };
  for (const Cas& k : cas) EXPECT_EQ(correspond(k.item, k.c), k.trouve) << k.pourquoi << ": " << k.item;
}

}  // namespace
