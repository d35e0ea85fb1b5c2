// The purge and the removal of doubles as the shape editor runs them, and
// what the window's other commands do while a run yields to the event loop.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cctype>
#include <csignal>
#include <random>
#include <set>

#include "common/cp1252.h"
#include "editeurs_session.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/forme_fichier.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;
using editeurs_test::emplacement;

// Compared whole with the message box. A removal of doubles that is stopped before it has erased
// anything ends with the second text too, so the tests that interrupt one expect it as well.
const char* kTitreDoubles = "Suppression des doubles.";
const char* kAucunDouble = " La suppression de double n'a pas permis de gagner des emplacements.";

// The 133 raw bytes of a free record, so that a slot read from the file can be compared with it
// directly.
std::string vide() {
  const Enr_forme v = enr_forme_vide();
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// `n` occupied slots of random grids without an indifferent cell (so that
// none covers another) and codes of one or two letters in either case.
std::string fichier_hasard(int n) {
  // The fixed seed gives the same records at each call, so a failure can be replayed. With 19999
  // slots the file holds 19999 x 133 = 2659867 bytes, and the tests rely on a run over it lasting
  // long enough to be interrupted.
  std::mt19937 hasard(1234);
  std::string octets;
  for (int s = 1; s <= n; ++s) {
    Enr_forme e;
    // State 2 is left out: it covers whatever faces it, and the removal would then find doubles
    // where the tests expect none.
    for (auto& c : e.grille.cases) c = static_cast<uint8_t>(std::array<int, 3>{0, 1, 3}[hasard() % 3]);
    std::string code(1, static_cast<char>((hasard() % 2 ? 'a' : 'A') + hasard() % 26));
    if (hasard() % 2) code += static_cast<char>('a' + hasard() % 26);
    e.code.poser(code);
    octets.append(reinterpret_cast<const char*>(&e), sizeof e);
  }
  return octets;
}

// The order of the slots does not count but repeats do: a swap cut in half would show up as one
// record lost and another present twice.
std::multiset<std::string> occupes(const std::string& fichier) {
  std::multiset<std::string> m;
  for (size_t p = 0; p + 133 <= fichier.size(); p += 133)
    if (fichier.substr(p, 133) != vide()) m.insert(fichier.substr(p, 133));
  return m;
}

// Whether the occupied slots' codes follow one another in the purge's order
// (upper-cased; the codes of fichier_hasard are plain letters).
bool trie(const std::string& fichier) {
  std::string precedent;
  for (size_t p = 0; p + 133 <= fichier.size(); p += 133) {
    if (fichier.substr(p, 133) == vide()) continue;
    // The code is the last 5 of the 133 bytes, padding included. A NUL sorts below any letter, so
    // "a" comes before "ab"; equal codes pass, since only a smaller one breaks the order.
    std::string code = fichier.substr(p + 128, 5);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (code < precedent) return false;
    precedent = code;
  }
  return true;
}

class Execution : public editeurs_test::Editeurs {
 protected:
  ::forme& ouvrir() {
    ::forme& f = forms::forme();
    f.set_principale(&principale);
    f.Show();
    script::activate(f);
    return f;
  }
  // The run's controls after it ended.
  static void termine(::forme& f) {
    EXPECT_FALSE(f.Commande2.Visible()) << "\"Arrêter\" hidden";
    EXPECT_FALSE(f.Jauge1.Visible());
    EXPECT_EQ(f.Jauge1.Value(), 0);
    EXPECT_FALSE(f.Forme1.Visible());
    EXPECT_TRUE(f.menu_purger.Enabled());
    EXPECT_TRUE(f.menusupd.Enabled());
  }
};

TEST_F(Execution, PurgeAndDoublesFromTheMenu) {
  // Slot 2 has no code and is freed. The rest sorts without regard to case, and equal codes keep
  // the order in which they were met: slots 3, 5, 4 and 1 become 1 to 4, that is a, a, B, b.
  fixtures::write_shape_file(formes(), {{{"!"}, "b"}, {{}, ""}, {{"!!"}, "a"}, {{"!!"}, "B"}, {{"!"}, "a"}});
  ::forme& f = ouvrir();
  f.Texte1.set_Text("2");
  EXPECT_EQ(f.menu_purger.Shortcut(), "F5");
  EXPECT_EQ(f.menusupd.Shortcut(), "F6");
  script::pick(f.menu_purger);
  termine(f);
  // The last occupied slot as it was before the shapes moved, hence 5 although only four remain.
  EXPECT_EQ(etat_memoire().nb_formes, 5);
  EXPECT_EQ(f.Texte1.Text(), "") << "no slot shown";
  const std::string fichier = fixtures::read_file(formes());
  ASSERT_EQ(fichier.size(), 19999u * 133);
  EXPECT_EQ(fichier.substr(128, 5) + fichier.substr(133 + 128, 5) + fichier.substr(266 + 128, 5) +
                fichier.substr(399 + 128, 5),
            std::string("a\0\0\0\0a\0\0\0\0B\0\0\0\0b\0\0\0\0", 20));

  // Slots 1 ("a", "!!") and 3 ("b", "!!") are equal now, as are 2 and 4.
  script::Dialogs d;
  d.expect_message(
      " La suppression de double a permis de gagner 2 emplacements. Avec une suppression de 2 doubles "
      "n'ayant pas la m\xeame signification.",
      platform::vbOK, kTitreDoubles);
  // The number box is empty after the purge, and the removal then begins at slot 1. The earlier
  // slot of each equal pair goes; both pairs join an "a" to a "b", so both count as having another
  // meaning.
  script::pick(f.menusupd);
  termine(f);
  EXPECT_EQ(emplacement(formes(), 1), vide());
  EXPECT_EQ(emplacement(formes(), 2), vide());
}

TEST_F(Execution, DoublesStartAtTheSlotShown) {
  fixtures::write_shape_file(formes(), {{{"!"}, "a"}, {{"!"}, "b"}, {{"."}, "c"}});
  ::forme& f = ouvrir();
  // The removal examines slots from 2 on, but compares them with slot 1 as well. Slot 3 differs in
  // its first cell, so a single double is counted.
  f.Texte1.set_Text("2");
  script::Dialogs d;
  d.expect_message(
      " La suppression de double a permis de gagner 1 emplacement. Avec une suppression de 1 double "
      "n'ayant pas la m\xeame signification.",
      platform::vbOK, kTitreDoubles);
  script::pick(f.menusupd);
  EXPECT_NE(emplacement(formes(), 1), vide()) << "before the slot shown: never erased";
  EXPECT_EQ(emplacement(formes(), 2), vide()) << "slot 1 covers it";
  EXPECT_NE(emplacement(formes(), 3), vide());
}

TEST_F(Execution, AStopDuringTheSortKeepsEveryRecordOnce) {
  const std::string avant = fichier_hasard(19999);
  fixtures::write_file(formes(), avant);
  ::forme& f = ouvrir();
  // Every code is kept and no slot is free: the sort is under way once the
  // shape blinks (it blinks only as the sort places records) and the bar
  // shows 1 %, whatever the machine's speed; the file keeps its old order
  // until the run stops.
  bool arrete = false;
  // Kept once seen, because the shape blinks: it may be hidden at the moment the bar reaches 1 %.
  bool tri_vu = false;
  const script::Watch arret = script::when(
      [&] {
        tri_vu = tri_vu || f.Forme1.Visible();
        return tri_vu && f.Jauge1.Value() >= 1;
      },
      [&] {
        // A failed ASSERT leaves only this callback, not the test; `arrete` then stays false and
        // the check after the run fails.
        ASSERT_TRUE(f.Commande2.Visible()) << "the run is going";
        EXPECT_FALSE(f.menu_purger.Enabled());
        EXPECT_EQ(fixtures::read_file(formes()), avant) << "what another command reads meanwhile";
        script::click(f.Commande2);
        arrete = true;
      });
  // Returns once the run has ended, so the watch above has to fire while this call is in progress.
  script::pick(f.menu_purger);
  EXPECT_TRUE(arrete) << "the sort had begun during the run";
  termine(f);
  const std::string apres = fixtures::read_file(formes());
  EXPECT_EQ(occupes(apres), occupes(avant)) << "the same records, none in two slots";
  EXPECT_NE(apres, avant) << "partly sorted: the stopped run's result is kept";
  EXPECT_FALSE(trie(apres)) << "stopped, not run to its end";
}

TEST_F(Execution, ASearchDuringARunStopsItAndShowsTheSlotFound) {
  fixtures::write_file(formes(), fichier_hasard(19999));
  ::forme& f = ouvrir();
  std::string code_trouve;
  // The search looks in the file left by the stopped purge, where slot 1 may hold another record
  // than at the start. The expected code is therefore read here and not before the run.
  script::after(40, [&] {
    script::pick(f.prem_forme);
    EXPECT_FALSE(f.Commande2.Visible()) << "the search stopped the run";
    code_trouve = emplacement(formes(), 1).substr(128);
  });
  script::pick(f.menu_purger);
  termine(f);
  EXPECT_EQ(f.Texte1.Text(), "1") << "the slot found is shown";
  std::string texte;
  for (char c : code_trouve)
    if (c != '\0') texte += c;
  EXPECT_EQ(f.Texte2.Text(), texte);
}

TEST_F(Execution, DuringARemovalOfDoublesNothingElseWritesTheFile) {
  const std::string avant = fichier_hasard(19999);
  fixtures::write_file(formes(), avant);
  ::forme& f = ouvrir();
  script::Dialogs d;
  d.expect_message(kAucunDouble, platform::vbOK, kTitreDoubles);
  script::after(40, [&] {
    ASSERT_TRUE(f.Commande2.Visible());
    script::pick(f.menu_purger);  // disabled
    // Called directly, the handler cannot count on the menu being disabled and has to refuse by
    // itself.
    f.menu_purger_Click();        // and refused
    script::mouse_release(f.Image2[3]);
    script::mouse_move(f.Image2[4], platform::vbShiftMask);
    script::click(f.Etiquette6);
    script::click(f.Etiquette5);
    script::click(f.Commande4);
    f.Texte1.set_Text("3");
    EXPECT_EQ(f.Texte1.Text(), "") << "no slot is shown during a run";
    f.Texte2.set_Text("q");
    EXPECT_TRUE(f.Commande2.Visible()) << "none of these stops the run";
  });
  script::pick(f.menusupd);
  termine(f);
  // The random file has no doubles, so the removal, which goes on to its end, has nothing to
  // change; a differing byte can only come from one of the commands above.
  EXPECT_EQ(fixtures::read_file(formes()), avant) << "no double, and nothing else written: the file unchanged";
}

TEST_F(Execution, ACompressionDuringARunStopsItAndTheRunWritesNothingAfter) {
  fixtures::write_file(formes(), fichier_hasard(19999));
  ::forme& f = ouvrir();
  std::string apres_compression;
  script::Dialogs d;
  // These answers are queued ahead of the closing message of the removal, because both
  // compressions take place while the run is yielding.
  d.answer_message(platform::vbYes).answer_message(platform::vbNo).answer_message(platform::vbCancel);
  d.expect_message(kAucunDouble, platform::vbOK, kTitreDoubles);
  script::after(40, [&] {
    script::pick(f.menucompress);  // stops the run; no slot to compress
    EXPECT_FALSE(f.Commande2.Visible());
    // The number is accepted now that the run is stopped; during a run the box would be emptied
    // again.
    f.Texte1.set_Text("5");
    script::pick(f.menucompress);
    apres_compression = fixtures::read_file(formes());
    EXPECT_EQ(emplacement(formes(), 5), vide()) << "slot 5 compressed";
  });
  script::pick(f.menusupd);
  EXPECT_EQ(d.pending(), 0);
  termine(f);
  // The run had read the file before the compression. Writing its own copy back while it ends
  // would bring slot 5 back.
  EXPECT_EQ(fixtures::read_file(formes()), apres_compression);
}

TEST_F(Execution, QuitDuringARunStopsItAndClosesTheEditor) {
  fixtures::write_file(formes(), fichier_hasard(19999));
  ::forme& f = ouvrir();
  script::Dialogs d;
  d.expect_message(kAucunDouble, platform::vbOK, kTitreDoubles);
  // The window closes inside the call that started the run, which still has to end in order and
  // show its message.
  script::after(40, [&] { script::pick(f.menuquitter); });
  script::pick(f.menusupd);
  EXPECT_FALSE(f.loaded());
  EXPECT_TRUE(principale.Enabled());
}

TEST_F(Execution, AWriteThatFailsEndsTheRunWithAMessage) {
  // The shape file may not reach 19999 slots: the purge's first write fails.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
  const rlimit ancienne = limite;
  // 13300 bytes, far below the 2659867 a purge writes. Only the soft limit is lowered, so the old
  // one can be restored afterwards.
  limite.rlim_cur = 100 * 133;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  ::forme& f = ouvrir();
  script::Dialogs d;
  d.expect_message(
      cp1252::from_utf8("Le fichier de formes forme.zub n'a pas pu être lu ou écrit : le travail est arrêté."),
      platform::vbOK, "Purger / trier");
  script::pick(f.menu_purger);
  setrlimit(RLIMIT_FSIZE, &ancienne);
  termine(f);
}

}  // namespace
