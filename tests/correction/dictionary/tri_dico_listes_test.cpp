/*
 * Exercises the dictionary lists from load to save: reading a front-coded file, refilling short
 * lists, sorting lists against each other, correcting entries, adding typed text and rewriting the
 * file. Small helpers build a Listes_dico from literal entries and read back its sizes or its
 * content, so a test states only what goes in and what comes out. Lists are numbered from 1; list
 * 0 is a scratch list that is expected to be empty after a load, a sort or a correction. The flag
 * completes links the two ends: a load that stops early clears it, and the rewrite at the end then
 * refuses to replace the file.
 */
#include "correction/dictionary/tri_dico_listes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "correction/dictionary/ligne_dico.h"
#include "correction/dictionary/poste_dico_script.h"
#include "support/fixtures.h"

namespace {
using testing_dico::W;

// A dictionary file of full lines, one per entry, in this order.
std::string fichier(const std::vector<std::string>& entrees) {
  std::string f;
  // The leading space marks a line that carries its whole entry. Front-coded lines begin with
  // another character, such as ! or &, and lean on the line before.
  for (const auto& e : entrees) f += " " + e + "\r\n";
  return f;
}

// n distinct words "m0000000" ... in ascending order.
std::vector<std::string> mots(int n, const std::string& prefixe = "m") {
  std::vector<std::string> r;
  r.reserve(static_cast<size_t>(n));
  char tampon[16];
  for (int i = 0; i < n; ++i) {
    // Padding to seven digits makes byte order follow numeric order: 9 gives "0000009", which
    // sorts before "0000010". The tests rely on this when they take the returned vector as already
    // sorted. Even the longest int fits the 16-byte buffer.
    std::snprintf(tampon, sizeof tampon, "%07d", i);
    r.push_back(prefixe + tampon);
  }
  return r;
}

// Lists 1.. holding these entries (each list sorted by itself).
Listes_dico listes(const std::vector<std::vector<std::string>>& contenus) {
  Listes_dico l;
  // One slot more than the contents, because list 0 stays empty as scratch space. Three contents
  // give four slots, filled at 1, 2 and 3.
  l.listes.resize(contenus.size() + 1);
  for (size_t i = 0; i < contenus.size(); ++i) l.listes[i + 1].remplir(contenus[i]);
  return l;
}

// List 0 is left out, so a test that cares about the scratch list has to check it separately.
std::vector<int> tailles(const Listes_dico& l) {
  std::vector<int> t;
  for (int i = 1; i <= l.nb(); ++i) t.push_back(l.liste(i).taille());
  return t;
}

// The last entry seen is carried from one list to the next, so the check covers the borders
// between lists as well as the inside of each. {"b"}, {}, {"a"} fails: the empty list leaves "b"
// in place and "a" is then compared with it. Equal neighbours are accepted.
bool en_ordre_entre_listes(const Listes_dico& l) {
  std::string plus_grande;
  bool premiere = true;
  for (int i = 1; i <= l.nb(); ++i) {
    // The walk is not cut short from inside the callback, so a failure is only noted here and
    // acted on once the list has been walked to its end.
    bool ok = true;
    l.liste(i).parcourir([&](const std::string& e) {
      if (!premiere && comparer_entrees_dico(plus_grande, e) > 0) ok = false;
      plus_grande = e;
      premiere = false;
    });
    if (!ok) return false;
  }
  return true;
}

// Gives the entries in list order without sorting them, so a caller can compare either the exact
// sequence or, after sorting, just the content.
std::vector<std::string> toutes(const Listes_dico& l) {
  std::vector<std::string> r;
  for (int i = 1; i <= l.nb(); ++i) l.liste(i).parcourir([&](const std::string& e) { r.push_back(e); });
  return r;
}

TEST(TriDicoOrdre, CapitalsAlikeThenExactBytes) {
  struct Case {
    std::string a, b;
    int signe;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"abc", "abd", -1, "plain letters"},
      {"ABD", "abc", 1, "capitals compared as small letters"},
      {"Paris", "paris", -1, "equal but for case: the exact bytes decide, capital first"},
      {"paris", "paris", 0, "the same entry"},
      {"mais", "maison", -1, "a leading part first"},
      {" maison", "maison", -1, "a leading space sorts first"},
      {"zebre", W("école"), -1, "an accented letter after the plain alphabet"},
      {W("ÉCOLE"), W("école"), -1, "accented capital and small letter alike, then the bytes"},
      {W("œuvre"), W("Œuvre"), 1, "the ligature folds with its capital"},
      {"", "a", -1, "the empty entry first"},
  };
  for (const auto& c : cases) {
    const int s = comparer_entrees_dico(c.a, c.b);
    // Only the sign of the comparison counts, not its size: 7 becomes 1, -3 becomes -1 and 0 stays
    // 0.
    EXPECT_EQ((s > 0) - (s < 0), c.signe) << c.pourquoi;
    // Swapping the arguments must flip the sign, and equal entries must give 0 both ways. A sort
    // or a search by halves breaks down on a comparison that lacks this symmetry.
    const int inverse = comparer_entrees_dico(c.b, c.a);
    EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe) << c.pourquoi << " (reversed)";
  }
}

// The same seven entries are added forwards, added backwards and filled in one go, and must give
// the same list. This holds only if the order is total, with the exact bytes settling entries that
// differ just in case. "paris" occurs twice and both copies stay.
TEST(TriDicoListe, PlaceDoesNotDependOnTheOrderOfAdditions) {
  const std::vector<std::string> entrees = {"paris", "PARIS", "Paris", "pari", "parisien", "Pari", "paris"};
  std::vector<std::string> ordre = entrees;
  Liste_dico premiere;
  for (const auto& e : ordre) premiere.ajouter(e);
  std::reverse(ordre.begin(), ordre.end());
  Liste_dico seconde;
  for (const auto& e : ordre) seconde.ajouter(e);
  Liste_dico remplie;
  remplie.remplir(entrees);
  // Letters alike in capitals decide first, so both forms of "pari" precede every form of "paris".
  // Within a tie the bytes decide: "PARIS" comes before "Paris" because A has a lower code than a.
  const std::vector<std::string> attendu = {"Pari", "pari", "PARIS", "Paris", "paris", "paris", "parisien"};
  EXPECT_EQ(premiere.entrees(), attendu);
  EXPECT_EQ(seconde.entrees(), attendu);
  EXPECT_EQ(remplie.entrees(), attendu);
}

TEST(TriDicoListe, StaysSortedAcrossBlocksAndReadsOutOfRangeAsEmpty) {
  Liste_dico l;
  const auto m = mots(5000);
  // Descending additions: every one lands at the front.
  for (auto it = m.rbegin(); it != m.rend(); ++it) EXPECT_EQ(l.ajouter(*it), 0);
  ASSERT_EQ(l.taille(), 5000);
  EXPECT_EQ(l.entrees(), m);
  // It sorts just after "m0002500", which sits at position 2500, so it takes 2501.
  EXPECT_EQ(l.ajouter("m0002500x"), 2501) << "returns the place taken";
  // Taken out again so that position p once more holds word p, which the removals below count on.
  l.retirer(2501);
  // Going from the end, a removal shifts only entries already dealt with. Positions 4999, 4997
  // down to 1 go, and the even ones stay.
  for (int p = 4999; p >= 0; p -= 2) l.retirer(p);  // every other one, from the end
  ASSERT_EQ(l.taille(), 2500);
  // What is left at position p is the word with number 2p: position 1 holds "m0000002" and
  // position 2499 holds "m0004998".
  for (int p = 0; p < 2500; ++p) ASSERT_EQ(l.entree(p), m[static_cast<size_t>(2 * p)]);
  EXPECT_EQ(l.entree(-1), "");
  EXPECT_EQ(l.entree(2500), "");
  l.retirer(2500);  // out of range: nothing
  EXPECT_EQ(l.taille(), 2500);
  std::string sortie;
  Liste_dico vide;
  // On an empty list the call reports false, so a caller can use the result to end a loop.
  EXPECT_FALSE(vide.retirer_premiere(sortie));
  EXPECT_EQ(vide.derniere(), "");
}

// The border case is 30000: the next list is opened as soon as one is full, not when the next
// entry arrives, so an exact multiple leaves an empty list at the end.
TEST(TriDicoChargement, FillsEachListTo30000BeforeOpeningTheNext) {
  struct Case {
    int entrees;
    std::vector<int> attendu;
    const char* pourquoi;
  };
  const Case cases[] = {
      {0, {0}, "an empty file: one empty list"},
      {29999, {29999}, "one short of a full list"},
      {30000, {30000, 0}, "exactly 30000: list 1 full and an empty list 2"},
      {60001, {30000, 30000, 1}, "past two lists"},
  };
  for (const auto& c : cases) {
    Listes_dico l;
    // Fresh lists for each case, filled through the in-memory loader so that no file on disk is
    // needed.
    const Bilan_chargement b = charger_contenu_dico(l, fichier(mots(c.entrees)));
    EXPECT_TRUE(b.reussi()) << c.pourquoi;
    EXPECT_TRUE(l.completes) << c.pourquoi;
    EXPECT_EQ(tailles(l), c.attendu) << c.pourquoi;
    EXPECT_TRUE(l.liste(0).vide()) << c.pourquoi;
  }
}

TEST(TriDicoChargement, SevenHundredThousandEntriesGive24Lists) {
  Listes_dico l;
  std::vector<int> jauge;
  // The third argument is called with the percentage reached. Collecting the values shows both how
  // often it is called and where it starts and ends.
  ASSERT_TRUE(charger_contenu_dico(l, fichier(mots(700000)), [&](int p) { jauge.push_back(p); }).reussi());
  ASSERT_EQ(l.nb(), 24);
  for (int i = 1; i <= 23; ++i) EXPECT_EQ(l.liste(i).taille(), 30000);
  // 23 full lists take 690000 entries, which leaves 10000 for the last one.
  EXPECT_EQ(l.liste(24).taille(), 700000 - 23 * 30000);
  ASSERT_EQ(jauge.size(), 100u) << "the bar moves once per whole percent";
  EXPECT_EQ(jauge.front(), 1);
  EXPECT_EQ(jauge.back(), 100);
}

TEST(TriDicoChargement, DecodesFrontCodedLinesAndSortsEachList) {
  Listes_dico l;
  // The first character of a line tells how many leading characters to keep from the entry before:
  // its code less that of the space. After "mur", "!aisons" keeps 1 and gives "maisons"; "&" keeps
  // 6 of that and gives "maison". Decoding must therefore follow file order, and sorting comes
  // after it.
  ASSERT_TRUE(charger_contenu_dico(l, " mur\r\n!aisons\r\n&\r\n Paris\r\n").reussi());
  EXPECT_EQ(l.liste(1).entrees(), (std::vector<std::string>{"maison", "maisons", "mur", "Paris"}));
}

// Each fault must be told apart by its issue and, for a bad line, by its number counted from 1.
// The lists must also be marked incomplete, since they may hold only the start of the file.
TEST(TriDicoChargement, FaultyFilesStopTheLoadAndMarkTheListsIncomplete) {
  fixtures::Program_folder dossier;
  struct Case {
    std::string contenu;
    Bilan_chargement::Issue issue;
    long ligne;
    const char* pourquoi;
  };
  const Case cases[] = {
      {" abcd\r\n efgh\r\n\r\n ijkl\r\n", Bilan_chargement::Issue::ligne_invalide, 3, "an empty line"},
      {" abcd\r\n\x01xyz\r\n", Bilan_chargement::Issue::ligne_invalide, 2, "a control character first"},
  };
  for (const auto& c : cases) {
    fixtures::write_file(dossier.file("dico.zub"), c.contenu);
    Listes_dico l;
    const Bilan_chargement b = charger_fichier_dico(l, dossier.file("dico.zub"));
    EXPECT_EQ(b.issue, c.issue) << c.pourquoi;
    EXPECT_EQ(b.ligne, c.ligne) << c.pourquoi;
    EXPECT_FALSE(l.completes) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(dossier.file("dico.zub")), c.contenu) << "the file is not touched: " << c.pourquoi;
    // Only the number is looked for, which leaves the wording of the message free to change.
    EXPECT_NE(message_echec_chargement(b, "dico.zub").find(std::to_string(c.ligne)), std::string::npos)
        << "the message names the line: " << c.pourquoi;
  }
  Listes_dico l;
  EXPECT_EQ(charger_fichier_dico(l, dossier.file("absent.zub")).issue, Bilan_chargement::Issue::absent);
  EXPECT_FALSE(l.completes);
  ::mkdir(dossier.file("dossier.zub").c_str(), 0700);
  // A folder exists at that path but cannot be read as a file, so the issue is illisible and not
  // absent.
  EXPECT_EQ(charger_fichier_dico(l, dossier.file("dossier.zub")).issue, Bilan_chargement::Issue::illisible);
  EXPECT_FALSE(l.completes);
}

TEST(TriDicoChargement, OnlyALackOfMemoryGetsTheMemoryMessage) {
  using I = Bilan_chargement::Issue;
  const std::string memoire = W("Mémoire insuffisante pour charger le dictionnaire entier!");
  EXPECT_EQ(message_echec_chargement({I::memoire, 0}, "dico.zub"), memoire);
  EXPECT_EQ(titre_echec_chargement({I::memoire, 0}), W("Mémoire insuffisante"));
  // The three other issues must name the file and keep clear of the memory wording in both text
  // and title. The same line number is passed for all of them, though nothing here checks that it
  // appears.
  for (const I issue : {I::absent, I::illisible, I::ligne_invalide}) {
    const std::string m = message_echec_chargement({issue, 4}, "dico_ang.zub");
    EXPECT_NE(m, memoire);
    EXPECT_NE(m.find("dico_ang.zub"), std::string::npos) << m;
    EXPECT_NE(titre_echec_chargement({issue, 4}), W("Mémoire insuffisante"));
  }
}

TEST(TriDicoReequilibrage, RefillsShortListsFromTheNext) {
  {
    // List 2 lacks 29990 entries and takes them from the front of list 3, "c0000000" to
    // "c0029989". List 3 keeps the last 10. Taking from the front preserves the order across
    // lists.
    Listes_dico l = listes({mots(30000, "a"), mots(10, "b"), mots(30000, "c")});
    reequilibrer_listes(l);
    EXPECT_EQ(tailles(l), (std::vector<int>{30000, 30000, 10}));
    EXPECT_EQ(l.liste(2).entree(10), "c0000000") << "list 3 gave its first entries";
    EXPECT_EQ(l.liste(3).premiere(), "c0029990");
  }
  {
    Listes_dico l = listes({mots(30000, "a"), {"b0000000"}, mots(3, "c")});
    // Leaves list 2 empty between two others. List 1 is full and takes nothing, so the three
    // entries of list 3 all move into list 2.
    l.liste(2).retirer(0);  // the only entry of list 2
    reequilibrer_listes(l);
    EXPECT_EQ(l.liste(2).entrees(), mots(3, "c"));
    EXPECT_TRUE(l.liste(3).vide());
    EXPECT_EQ(l.nb(), 3) << "the number of lists stays";
  }
  {
    // A list that empties its successor stays short; the next one is then
    // refilled from the one after it.
    Listes_dico l = listes({mots(29990, "a"), mots(5, "b"), mots(20, "c")});
    // List 1 lacks 10 but its neighbour has only 5, giving 29995. List 2, now empty, then takes
    // the 20 entries of list 3.
    reequilibrer_listes(l);
    EXPECT_EQ(tailles(l), (std::vector<int>{29995, 20, 0}));
  }
}

// A clock that moves on by a fixed step each time it is read.
struct Horloge_pas {
  double pas;
  double t = 0;
  double operator()() {
    // The value before the step is returned, so the first reading is 0, the second is pas and the
    // third twice pas. With a step of 0 time stands still and the limit cannot pass.
    const double r = t;
    t += pas;
    return r;
  }
};

TEST(TriDicoTri, OrdersTheListsAgainstEachOther) {
  struct Case {
    std::vector<std::vector<std::string>> contenus;
    int cycles;
    const char* pourquoi;
  };
  auto avec_intrus = [] {
    // The intruders are appended after the "t" words, but filling a list sorts it, so they end up
    // at the front of list 2.
    std::vector<std::string> deux = mots(1500, "t");
    for (const auto& e : mots(5, "a")) deux.push_back(e);  // belong before every entry of list 1
    return deux;
  };
  const Case cases[] = {
      {{mots(10, "m")}, 1, "one list: nothing to compare, one cycle"},
      {{mots(1500, "b"), mots(1500, "c")}, 1, "already in order: one cycle that changes nothing"},
      {{mots(1500, "b"), avec_intrus()}, 2, "a few entries of list 2 belong in list 1"},
      {{{"c", "d"}, {}, {"a"}}, 1, "an empty list in the middle takes part"},
  };
  for (const auto& c : cases) {
    Listes_dico l = listes(c.contenus);
    const auto avant = tailles(l);
    // Copied before the sort, because the lists are rearranged in place.
    auto tout_avant = toutes(l);
    const Bilan_tri b = trier_listes(l, Horloge_pas{0});
    EXPECT_FALSE(b.delai_depasse) << c.pourquoi;
    EXPECT_EQ(b.cycles, c.cycles) << c.pourquoi;
    EXPECT_TRUE(en_ordre_entre_listes(l)) << c.pourquoi;
    EXPECT_TRUE(l.liste(0).vide()) << c.pourquoi;
    auto tout_apres = toutes(l);
    // Both sides are sorted in plain byte order, not dictionary order. Any common order will do
    // here, since the point is that no entry is lost, added or altered.
    std::sort(tout_avant.begin(), tout_avant.end());
    std::sort(tout_apres.begin(), tout_apres.end());
    EXPECT_EQ(tout_apres, tout_avant) << "every entry kept: " << c.pourquoi;
    // Sizes are compared for the two-list cases only, where both lists are long. The case with
    // short lists is held to order and content, not to its split.
    if (c.contenus.size() == 2) {
      EXPECT_EQ(tailles(l), avant) << "lists of over 1001 keep their counts: " << c.pourquoi;
    }
  }
  Listes_dico ordonnees = listes({mots(1500, "b"), mots(1500, "c")});
  const auto avant = toutes(ordonnees);
  trier_listes(ordonnees, Horloge_pas{0});
  // A stricter check than the one in the loop: the exact sequence is compared, so even a swap of
  // neighbours would show.
  EXPECT_EQ(toutes(ordonnees), avant) << "lists in order come back as they were";
}

TEST(TriDicoTri, StopsAtTheEndOfTheCycleDuringWhichTheLimitPasses) {
  // 4000 entries of list 2 belong in list 1: about 1001 cross per cycle.
  std::vector<std::string> deux = mots(3000, "t");
  // These sort before every "b" entry of list 1, so list 1 must in the end hold all 4000 of them.
  for (const auto& e : mots(4000, "a")) deux.push_back(e);
  Listes_dico l = listes({mots(5000, "b"), deux});
  // Read at the start (0), then at the end of each cycle out of order:
  // 200 s (within the limit), then 400 s (past it).
  const Bilan_tri b = trier_listes(l, Horloge_pas{200});
  EXPECT_TRUE(b.delai_depasse);
  // The reading of 200 lets the sort go on and the reading of 400 ends it, after the second cycle.
  // About 2002 of the 4000 entries have crossed by then, so the lists are still out of order.
  EXPECT_EQ(b.cycles, 2);
  EXPECT_FALSE(en_ordre_entre_listes(l));
  // Stopping at the end of a cycle and not inside it leaves nothing behind in the scratch list.
  EXPECT_TRUE(l.liste(0).vide());
  EXPECT_EQ(l.total(), 12000) << "nothing lost";
  const Bilan_tri suite = trier_listes(l, Horloge_pas{0});
  EXPECT_FALSE(suite.delai_depasse) << "run again, the sort goes on from there";
  EXPECT_TRUE(en_ordre_entre_listes(l));
  // List 1 ends with the 4000 "a" entries and 1000 "b" entries; list 2 keeps the other 4000 "b"
  // entries and the 3000 "t" entries. The counts are those of the start.
  EXPECT_EQ(tailles(l), (std::vector<int>{5000, 7000}));
}

TEST(TriDicoCorrections, CorrectsOneListInThreePhases) {
  struct Case {
    std::vector<std::string> avant;
    std::vector<std::string> apres;
    long corrections;
    const char* pourquoi;
  };
  // One character over the limit; the entry of 50 beside it in the table must stay.
  const std::string long51(51, 'x');
  // clang-format off
  const Case cases[] = {
      {{"chat", "maison"}, {"chat", "maison"}, 0, "nothing malformed"},
      {{" maison", "chat"}, {"chat", "maison"}, 1, "a leading space trimmed"},
      {{"chat", "maison  "}, {"chat", "maison"}, 1, "trailing spaces trimmed"},
      {{"   ", "chat"}, {"", "chat"}, 1, "spaces only: an empty entry, kept for the save to reject"},
      {{" maison", "maison"}, {"maison"}, 2, "trimmed, then a repeat of its neighbour"},
      {{"Paris", "paris"}, {"Paris"}, 1, "a repeat in small letters: the first one stays"},
      {{",mot", "chat"}, {"chat"}, 1, "a leading comma, even first in the list"},
      {{"-mots", "- mots"}, {"- mots"}, 1, "a dash needs a space after it"},
      {{"?quoi", "!non", ":deux", ".point"}, {}, 4, "leading punctuation marks"},
      {{"mot ;", "mot !", "mot ?", "mot ,", "mot :"}, {}, 5, "a space before ; ! ? , :"},
      {{"mot .", "mot!;x"}, {"mot .", "mot!;x"}, 0, "a space before . and !; stay"},
      {{"deux  mots", "a\tb"}, {}, 2, "a double space, a tab"},
      {{long51, std::string(50, 'y')}, {std::string(50, 'y')}, 1, "over 50 characters"},
      {{"(mot", "mot)", "(mot)", "a)b(c"}, {"(mot)"}, 3, "brackets that do not balance"},
      {{W("«mot"), W("«mot»"), "\"mot", W("»a«")}, {W("«mot»"), W("»a«")}, 2,
       "guillemets without order test; an odd double quote"},
      {{W("Écoles"), W("écoles")}, {W("Écoles")}, 1, "no folding, but É and é are alike in small letters"},
      {{W("Écoles"), "Ecoles"}, {"Ecoles", W("Écoles")}, 0, "an accent is not a case"},
      {{"de", "abc"}, {"abc", "de"}, 0, "the size tests are not applied"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Listes_dico l = listes({c.avant});
    // An entry that is trimmed and then removed counts twice. " maison" next to "maison" gives 1
    // for the trim and 1 for the repeat, which makes 2.
    EXPECT_EQ(corriger_liste_dico(l, 1), c.corrections) << c.pourquoi;
    std::vector<std::string> attendu = c.apres;
    // The expected entries are put in dictionary order here, so the rows of the table can list
    // them in whatever order reads best.
    std::sort(attendu.begin(), attendu.end(),
              [](const std::string& a, const std::string& b) { return comparer_entrees_dico(a, b) < 0; });
    EXPECT_EQ(l.liste(1).entrees(), attendu) << c.pourquoi;
  }
}

TEST(TriDicoCorrections, WholeCorrectionPassesCorrectsAndRebalances) {
  std::vector<std::string> un = mots(30000, "b");
  // A space before the semicolon makes this entry malformed, which will leave list 1 one short of
  // full.
  un[5] = "b0000005 ;";
  Listes_dico l = listes({un, mots(2000, "c"), {"(d", "dd)", "ddd"}});
  // The three are "b0000005 ;", "(d" and "dd)". List 1 drops to 29999 and takes one "c" entry;
  // list 2 drops to 1999 and takes "ddd"; list 3 ends up empty.
  EXPECT_EQ(corriger_listes(l), 3);
  EXPECT_EQ(tailles(l), (std::vector<int>{30000, 2000, 0}));
  EXPECT_EQ(l.total(), 32000);
  EXPECT_TRUE(l.liste(0).vide());
}

TEST(TriDicoCorrections, CleaningKeepsTheLastOfARepeatAndLooksAgainAfterARemoval) {
  // "(a" and "(b" are neighbours once sorted. When the first is removed the second slides into its
  // position, so the same position must be examined again or "(b" would be missed. Of the two
  // forms of "paris" the last stays, whereas corriger_liste_dico keeps the first.
  Listes_dico l = listes({{"Paris", "paris", "(a", "(b", "chat"}, {"x ;", "maison"}});
  l.liste(0).ajouter("(zero");
  nettoyer_listes(l);
  EXPECT_EQ(l.liste(1).entrees(), (std::vector<std::string>{"chat", "paris"}));
  EXPECT_EQ(l.liste(2).entrees(), (std::vector<std::string>{"maison"}));
  EXPECT_TRUE(l.liste(0).vide()) << "the scratch list is cleaned too";
  Listes_dico trim = listes({{" maison"}});
  nettoyer_listes(trim);
  EXPECT_EQ(trim.liste(1).entrees(), (std::vector<std::string>{" maison"})) << "no trimming";
}

TEST(TriDicoCorrections, CountMessages) {
  EXPECT_EQ(message_corrections(0), W("Aucun mot n'a été corrigé sur cette commande."));
  EXPECT_EQ(message_corrections(1), W("1 seul mot a été corrigé sur cette commande."));
  EXPECT_EQ(message_corrections(12), W("12 mots ont été corrigés avec cette commande."));
}

// With one line of text, the ticked boxes combine: each group used adds variants to those without
// it, so a suffix and a mark give four forms. With several lines, the boxes are ignored and each
// line yields its runs of consecutive words, or single words when mots_entiers is set. Candidates
// under 4 characters are dropped, so "le petit chat" gives "le petit" but not "le".
TEST(TriDicoSaisie, CandidatesOfTheEntryBox) {
  struct Case {
    std::string texte;
    bool plusieurs_lignes;
    std::vector<int> boites;  // 1-based boxes ticked
    bool mots_entiers;
    std::vector<std::string> ajoutes;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {"maison", false, {}, false, {"maison"}, "the text alone"},
      {"mer", false, {}, false, {}, "under 4 characters"},
      {"maison", false, {1, 3}, false, {"maison", "maisons", "maison.", "maisons."}, "+ s with + ."},
      {"chat", false, {11}, false, {"chat", "un chat"}, "un +"},
      {"chat", false, {20, 8}, false, {"chat", "des chats", "chat?", "des chats?"}, "des + s with + ?"},
      {" chat", false, {11}, false, {"chat", "un  chat"}, "no double-space test here"},
      {"", false, {17}, false, {}, "an empty box adds nothing"},
      {"vitamine A", false, {}, false, {}, "ends with a one-letter word"},
      {std::string("mot\x80"), false, {}, false, {}, "a character of 127 to 159"},
      {"le petit chat\r\nla mer", true, {1}, false,
       {"le petit", "le petit chat", "petit", "petit chat", "chat", "la mer"}, "every run of words; boxes ignored"},
      {"le petit chat\r\nla mer", true, {}, true, {"petit", "chat"}, "whole words only"},
      {"abc\r\nxy", true, {}, false, {}, "lines under 4 characters"},
      {"ab cd efghijk\r\n", true, {}, false, {"ab cd efghijk", "cd efghijk", "efghijk"},
       "a run from a line's start skips the odd-spaces test"},
      {"xx ab cd efghijk", true, {}, false, {"xx ab cd", "xx ab cd efghijk", "cd efghijk", "efghijk"},
       "the same run cut at word start 3, one space among positions 2 to 5: dropped"},
  };
  // clang-format on
  for (const auto& c : cases) {
    bool cochees[24] = {};
    // The table numbers the boxes from 1 and the array from 0. Since they become flags, {20, 8}
    // means the same as {8, 20}.
    for (const int b : c.boites) cochees[b - 1] = true;
    Listes_dico l;
    EXPECT_EQ(ajouter_saisie(l, c.texte, c.plusieurs_lignes, cochees, c.mots_entiers),
              static_cast<long>(c.ajoutes.size()))
        << c.pourquoi;
    std::vector<std::string> attendu = c.ajoutes;
    std::sort(attendu.begin(), attendu.end(),
              [](const std::string& a, const std::string& b) { return comparer_entrees_dico(a, b) < 0; });
    EXPECT_EQ(l.liste(1).entrees(), attendu) << c.pourquoi;
  }
}

TEST(TriDicoSaisie, AnEntryAlreadyThereIsAddedAgainAndSavedOnce) {
  Listes_dico l = listes({{"maison"}});
  // Adding does not look for an equal entry, so the call succeeds and the list holds both copies.
  // The repeat is dropped when the save is prepared, and counted there as rejected.
  EXPECT_TRUE(ajouter_candidat(l, "maison"));
  EXPECT_EQ(l.liste(1).taille(), 2);
  const Contenu_enregistrement c = preparer_enregistrement(l);
  EXPECT_EQ(c.contenu, " maison\r\n");
  EXPECT_EQ(c.rejetees, 1);
}

TEST(TriDicoSaisie, AdditionsOverflowIntoTheNextLists) {
  Listes_dico l = listes({mots(30000, "b"), mots(10, "c")});
  // The new entry goes to the front of list 1, which then holds 30001 and passes its last entry on
  // to the front of list 2.
  EXPECT_TRUE(ajouter_candidat(l, "a0000000"));
  EXPECT_EQ(tailles(l), (std::vector<int>{30000, 11}));
  EXPECT_EQ(l.liste(2).premiere(), "b0029999") << "the last entry of list 1 moved on";

  Listes_dico seule = listes({mots(30000, "b")});
  EXPECT_TRUE(ajouter_candidat(seule, "a0000000"));
  EXPECT_EQ(tailles(seule), (std::vector<int>{30001, 0})) << "a new list; the entry moves at the next addition";
  EXPECT_TRUE(ajouter_candidat(seule, "a0000001"));
  // The second addition brings list 1 to 30002, and this time both surplus entries move.
  EXPECT_EQ(tailles(seule), (std::vector<int>{30000, 2}));
}

// Entries are written from the last to the first, so the longer of two related words often comes
// first and the shorter needs almost nothing: after "chats", "$" keeps 4 characters and gives
// "chat". Rejected entries are left out of the text and only counted.
TEST(TriDicoEnregistrement, WritesEachListFromItsLastEntryFrontCoded) {
  struct Case {
    std::vector<std::vector<std::string>> contenus;
    std::string fichier;
    long rejetees;
    const char* pourquoi;
  };
  const Case cases[] = {
      {{{"maison"}}, " maison\r\n", 0, "one entry"},
      {{{}}, "", 0, "empty lists: an empty file"},
      {{{"murs", "maisons", "maison"}}, " murs\r\n!aisons\r\n&\r\n", 0, "a descending block"},
      {{{"chat", "chats"}, {"maison"}}, " chats\r\n$\r\n maison\r\n", 0, "list after list"},
      {{{W("Écoles"), W("Ecoles")}}, " Ecoles\r\n", 1, "equal once folded: the second one rejected"},
      {{{"  chat  ", "de la"}}, " chat\r\n", 1, "the trimmed form written; a group under 6 rejected"},
      {{{"  maison  ", "maison"}}, " maison\r\n", 1, "equal to the entry examined before once trimmed"},
      {{{"mot .", "chat"}}, " chat\r\n", 1, "the whole rule, a space before . included"},
  };
  for (const auto& c : cases) {
    const Listes_dico l = listes(c.contenus);
    const Contenu_enregistrement r = preparer_enregistrement(l);
    EXPECT_EQ(r.contenu, c.fichier) << c.pourquoi;
    EXPECT_EQ(r.rejetees, c.rejetees) << c.pourquoi;
    // Rejected entries count as examined too, so the total matches whatever is dropped.
    EXPECT_EQ(r.examinees, l.total()) << c.pourquoi;
  }
  EXPECT_EQ(
      question_rejets(1),
      W("1 ligne non conforme a été supprimée. Faut-il relancer le chargement avec les modifications effectuées?"));
  EXPECT_EQ(question_rejets(3), W("3 lignes non conformes ont été supprimées. Faut-il relancer le chargement avec "
                                  "les modifications effectuées?"));
}

TEST(TriDicoEnregistrement, TheSavedFileLoadsBackToTheSameLists) {
  Listes_dico l;
  std::vector<std::string> entrees = mots(65000, "mot");
  // Out of file order, case ties and groups of words, all valid.
  entrees.push_back("Mot0000001");
  entrees.push_back("la maison");
  // The reversal puts the highest words first in the file, so the loader fills list 1 with them
  // and the lists start in the wrong order.
  std::reverse(entrees.begin(), entrees.end());
  ASSERT_TRUE(charger_contenu_dico(l, fichier(entrees)).reussi());
  trier_listes(l, Horloge_pas{0});
  ASSERT_TRUE(en_ordre_entre_listes(l));
  const Contenu_enregistrement c = preparer_enregistrement(l);
  // "Mot0000001" and "mot0000001" differ only in case and are both kept, unlike in the correction
  // of a list, which treats them as a repeat.
  EXPECT_EQ(c.rejetees, 0);
  Listes_dico relue;
  ASSERT_TRUE(charger_contenu_dico(relue, c.contenu).reussi());
  ASSERT_EQ(relue.nb(), l.nb());
  // 65002 entries make two full lists and one of 5002. The file is written list after list, so the
  // loader cuts it at the same places. A rejected entry or a short list before the last would
  // shift these borders.
  for (int i = 1; i <= l.nb(); ++i) EXPECT_EQ(relue.liste(i).entrees(), l.liste(i).entrees()) << "list " << i;
}

TEST(TriDicoEnregistrement, AFailedOrRefusedRewriteLeavesTheFileAsItWas) {
  fixtures::Program_folder dossier;
  const std::string ancien = " ancien\r\n";
  fixtures::write_file(dossier.file("dico.zub"), ancien);
  Listes_dico l = listes({{"nouveau"}});
  const std::string contenu = preparer_enregistrement(l).contenu;

  // The temporary copy cannot be created: a folder stands in its place.
  ::mkdir(dossier.file("dico.tmp").c_str(), 0700);
  EXPECT_FALSE(remplacer_dico(l, dossier.file("dico.zub"), dossier.file("dico.tmp"), contenu));
  EXPECT_EQ(fixtures::read_file(dossier.file("dico.zub")), ancien);
  ::rmdir(dossier.file("dico.tmp").c_str());

  // Lists that hold just a part of the file must not replace it, or the entries that were never
  // loaded would be lost.
  l.completes = false;  // a load that stopped early
  EXPECT_FALSE(remplacer_dico(l, dossier.file("dico.zub"), dossier.file("dico.tmp"), contenu));
  EXPECT_EQ(fixtures::read_file(dossier.file("dico.zub")), ancien);
  EXPECT_FALSE(fixtures::file_exists(dossier.file("dico.tmp")));

  l.completes = true;
  EXPECT_TRUE(remplacer_dico(l, dossier.file("dico.zub"), dossier.file("dico.tmp"), contenu));
  EXPECT_EQ(fixtures::read_file(dossier.file("dico.zub")), " nouveau\r\n");
  // The temporary copy must not remain once the new content is in place.
  EXPECT_FALSE(fixtures::file_exists(dossier.file("dico.tmp")));
}

}  // namespace
