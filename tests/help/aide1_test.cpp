// The help viewer and its page chooser, driven as the user drives them.
#include "help/aide1.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "help/aide2.h"
#include "help/aide_ini.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;

// The controls and the index hold their text as Windows-1252 bytes, so an accented literal must
// pass through here before it is compared with a caption or searched in a list. Plain ASCII
// literals are the same in both encodings and are used directly.
std::string w(const char* utf8) { return cp1252::from_utf8(utf8); }

// A program folder of its own, the windows made afresh.
class Aide : public ::testing::Test {
 protected:
  // The dossier member is built before this body runs, so the folder is in place by the time a
  // test makes its window. Destroying the window here keeps state left by an earlier test out of
  // this one.
  Aide() { forms::detruire_aide(); }
  // This body runs before dossier is destroyed, so the window goes while its folder still exists.
  ~Aide() override { forms::detruire_aide(); }

  // Writes the lines as the saved file of this test's folder. It has to come before ouvrir(),
  // since the position and history are taken from the file at opening.
  void ecrire_ini(const std::vector<std::string>& lignes) {
    fixtures::write_file(dossier.file(kFichierAide), join_lines(lignes));
  }
  // Shows the viewer and returns it. The reference stays usable after the window unloads, which
  // lets tests ask loaded() of a window that has just closed.
  static aide1& ouvrir() {
    aide1& a = forms::aide1();
    a.Show();
    return a;
  }
  // The user's choice of a title in the page list.
  static void choisir(aide1& a, const std::string& titre) {
    // The find gives a negative index when the title is absent, for instance when the current
    // depth does not list it. The assertion then leaves this helper before an invalid selection is
    // made, but the calling test carries on.
    const int i = a.Liste1.data().find(titre);
    ASSERT_GE(i, 0) << cp1252::to_utf8(titre);
    a.Liste1.set_ListIndex(i);
  }
  // Follows a link by its text, as a user picking it from the drop-down would. An unknown text is
  // reported as a failure and the page stays as it was.
  static void lien(aide1& a, const std::string& legende) {
    // The return on the first match matters: selecting a link can show another page, which refills
    // this very list while the loop would still be reading it.
    for (int i = 0; i < a.ListeModifiable2.ListCount(); ++i)
      if (a.ListeModifiable2.List(i) == legende) return a.ListeModifiable2.set_ListIndex(i);
    ADD_FAILURE() << "no link " << cp1252::to_utf8(legende);
  }
  // Copies the link list as it stands, prompt included, so a page with four links gives five
  // strings.
  static std::vector<std::string> liens(const aide1& a) {
    std::vector<std::string> v;
    for (int i = 0; i < a.ListeModifiable2.ListCount(); ++i) v.push_back(a.ListeModifiable2.List(i));
    return v;
  }
  // Checks the look of a page without content: no heading, with text, links and their label
  // hidden. The link list is still reset to its single prompt, which shows that links of the page
  // before do not linger.
  static void page_vide(const aide1& a) {
    EXPECT_EQ(a.Etiquette2.Caption(), "");
    EXPECT_FALSE(a.Texte1.Visible());
    EXPECT_FALSE(a.ListeModifiable2.Visible());
    EXPECT_FALSE(a.Etiquette3.Visible());
    EXPECT_EQ(liens(a), std::vector<std::string>{"Cliquez ici..."});
  }

  fixtures::Program_folder dossier;
};

// The new folder holds no saved file, so the window takes its default position and begins a
// history with the first title. With one entry there is nothing before or after it, hence both
// history buttons are disabled.
TEST_F(Aide, FirstOpeningShowsTheFirstTitleAsTheOnlyHistoryEntry) {
  aide1& a = ouvrir();
  EXPECT_EQ(a.Caption(), "Aide de Scrivok");
  EXPECT_EQ(a.Left(), aide1::kGaucheDepart);
  EXPECT_EQ(a.Top(), aide1::kHautDepart);
  EXPECT_EQ(a.Width(), 6510);
  EXPECT_EQ(a.Height(), 5340);
  EXPECT_EQ(a.Texte1.BorderStyle(), 0);
  EXPECT_TRUE(a.Texte1.MultiLine());
  EXPECT_EQ(a.ListeModifiable1.Text(), "[Tous]");
  EXPECT_EQ(a.DefilementH1.Value(), 0);
  EXPECT_EQ(a.DefilementH1.Max(), 8);
  ASSERT_EQ(a.Liste1.ListCount(), 24);
  EXPECT_EQ(a.Liste1.List(0), "Avant propos");
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 01");
  EXPECT_EQ(a.Etiquette2.Caption(), "Avant propos");
  EXPECT_TRUE(a.Texte1.Visible());
  EXPECT_FALSE(a.Texte1.Text().empty());
  EXPECT_EQ(a.historique().entrees(), std::vector<std::string>{"Page : 01"});
  EXPECT_EQ(a.Liste5.ListCount(), 1);
  EXPECT_FALSE(a.Commande2.Enabled());
  EXPECT_FALSE(a.Commande3.Enabled());
  EXPECT_FALSE(a.Commande5.Enabled()) << "\"<\" on page 1";
  EXPECT_TRUE(a.Commande6.Enabled());
  // The hidden lists carry the whole index, 47 entries, whatever the depth, while the visible list
  // above has 24 titles at depth 0. A numbered title is two digits of page followed by the title,
  // so "10Charger" is page 10.
  EXPECT_EQ(a.Liste2.ListCount(), 47);
  EXPECT_EQ(a.Liste3.List(10), "10Charger");
}

// Moving the bar refills the topics and selects the last one, "[Tous]", which in turn refills the
// page list. Each topic count is therefore one more than the index gives for that depth: 24 topics
// and "[Tous]" make 25 at depth 0, and 110 make 111 at depth 8.
TEST_F(Aide, TheDepthBarRefillsTheTopicsAndAllTopicsStaysLast) {
  aide1& a = ouvrir();
  struct Cas {
    int profondeur;
    int sujets;
    int pages;
  };
  // The last case goes back to depth 0 to prove that the lists are cleared before they are
  // refilled. Lists that merely grew would pass the first four cases and fail this one.
  for (const Cas c : {Cas{0, 25, 24}, Cas{1, 64, 45}, Cas{4, 107, 45}, Cas{8, 111, 45}, Cas{0, 25, 24}}) {
    a.DefilementH1.set_Value(c.profondeur);
    EXPECT_EQ(a.ListeModifiable1.ListCount(), c.sujets) << "depth " << c.profondeur;
    EXPECT_EQ(a.ListeModifiable1.List(a.ListeModifiable1.ListCount() - 1), "[Tous]");
    EXPECT_EQ(a.ListeModifiable1.ListIndex(), a.ListeModifiable1.ListCount() - 1);
    EXPECT_EQ(a.Liste1.ListCount(), c.pages) << "depth " << c.profondeur;
  }
  EXPECT_LT(a.ListeModifiable1.data().find("Aide au texte"), 0) << "back at depth 0, no sub-page topic";
  EXPECT_LT(a.Liste1.data().find("Aide au texte"), 0);
  EXPECT_EQ(a.historique().entrees().size(), 1u) << "the depth leaves the history alone";

  // A topic lists its pages, sorted.
  a.ListeModifiable1.set_Text("Charger");
  ASSERT_EQ(a.Liste1.ListCount(), 2);
  EXPECT_EQ(a.Liste1.List(0), "Charger");
  EXPECT_EQ(a.Liste1.List(1), "Zones d'image");
}

// A saved history is taken up when it has two entries or more, and the last one is shown. A single
// entry is dropped and the first title starts a new history, so "Page : 07" alone opens on "Page :
// 01".
TEST_F(Aide, AideIniPlacesTheWindowAndGivesTheHistory) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    std::string page;
    std::vector<std::string> historique;
    bool precedent;
  };
  // clang-format off
  const Cas cas[] = {
      {"one entry: the history restarts", {"[Aide pour SCRIVOK]", "100", "200", "1", "Page : 07"}, "Page : 01",
       {"Page : 01"}, false},
      {"two entries: the last is shown", {"[Aide pour SCRIVOK]", "100", "200", "2", "Page : 07", "Page : 12"},
       "Page : 12", {"Page : 07", "Page : 12"}, true},
      {"an entry that is no label", {"x", "100", "200", "2", "Page : 07", "bonjour"}, "bonjour",
       {"Page : 07", "bonjour"}, true},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // Each case needs a window made afresh, and the file must be on disk before that window opens.
    forms::detruire_aide();
    ecrire_ini(c.lignes);
    aide1& a = ouvrir();
    EXPECT_EQ(a.Left(), 100) << c.nom;
    EXPECT_EQ(a.Top(), 200) << c.nom;
    EXPECT_EQ(a.Etiquette1.Caption(), c.page) << c.nom;
    EXPECT_EQ(a.historique().entrees(), c.historique) << c.nom;
    // The current entry is the last one in each case: position 0 for the restarted history, 1 for
    // the two of two entries. That is why going forward is disabled throughout.
    EXPECT_EQ(a.historique().position(), static_cast<int>(c.historique.size()) - 1) << c.nom;
    EXPECT_EQ(a.Commande2.Enabled(), c.precedent) << c.nom;
    EXPECT_FALSE(a.Commande3.Enabled()) << c.nom;
  }
  // The window of the last case is still open. Its label "bonjour" is kept and displayed as read,
  // but it names no page, so the page itself is empty.
  page_vide(forms::aide1());
}

// Saved coordinates are brought back into the screen at opening, each axis on its own: "-1" with
// "999999" gives left 0 and the bottom edge. Text that is no number reads as 0.
TEST_F(Aide, TheWindowIsKeptOnTheScreen) {
  struct Cas {
    const char* gauche;
    const char* haut;
    int attendu_gauche;  // -1: touching the right edge
    int attendu_haut;    // -1: touching the bottom edge
  };
  for (const Cas c :
       {Cas{"999999", "999999", -1, -1}, Cas{"-500", "-30", 0, 0}, Cas{"abc", "", 0, 0}, Cas{"-1", "999999", 0, -1}}) {
    forms::detruire_aide();
    // The count of 0 gives an empty history, so the page shown is the first one whatever the
    // position.
    ecrire_ini({"[Aide pour SCRIVOK]", c.gauche, c.haut, "0"});
    aide1& a = ouvrir();
    // A negative expected value can serve as the mark for "right edge" because a corrected
    // position is never below 0 in these cases. The real value depends on the screen and is
    // computed here.
    EXPECT_EQ(a.Left(), c.attendu_gauche < 0 ? platform::Screen::Width() - a.Width() : c.attendu_gauche) << c.gauche;
    EXPECT_EQ(a.Top(), c.attendu_haut < 0 ? platform::Screen::Height() - a.Height() : c.attendu_haut) << c.haut;
    EXPECT_EQ(a.Etiquette1.Caption(), "Page : 01");
  }
}

// Follows the state through a full cycle: pages chosen, window moved, quit, file read back at the
// next opening. The file holds a header, left, top, the number of entries and then one label per
// line, with CR LF ends.
TEST_F(Aide, QuitWritesAideIniAndReopeningShowsTheLastLabel) {
  aide1& a = ouvrir();
  choisir(a, "Charger");
  choisir(a, "Editeur");
  a.Move(3000, 1500, a.Width(), a.Height());
  script::click(a.Commande1);
  EXPECT_FALSE(a.loaded());
  EXPECT_EQ(fixtures::read_file(dossier.file(kFichierAide)),
            "[Aide pour SCRIVOK]\r\n3000\r\n1500\r\n3\r\nPage : 01\r\nPage : 10\r\nPage : 25\r\n");
  // The temporary file must be gone once the real one is in place.
  EXPECT_FALSE(fixtures::file_exists(dossier.file(kFichierAideTmp)));

  aide1& b = ouvrir();
  EXPECT_EQ(b.Etiquette1.Caption(), "Page : 25");
  EXPECT_EQ(b.Etiquette2.Caption(), "Editeur");
  EXPECT_EQ(b.Left(), 3000);
  EXPECT_EQ(b.historique().entrees().size(), 3u);

  // The desktop's close (Alt+F4) quits the same way.
  script::click(b.Commande2);
  // One step back has just been made, yet the file below still has all three entries. The position
  // in the history is not saved, so the next opening starts at the last entry again.
  script::close_box(b);
  EXPECT_FALSE(b.loaded());
  EXPECT_EQ(fixtures::read_file(dossier.file(kFichierAide)),
            "[Aide pour SCRIVOK]\r\n3000\r\n1500\r\n3\r\nPage : 01\r\nPage : 10\r\nPage : 25\r\n");
  // Unloaded by code (as a macro does), it writes nothing.
  aide1& c = ouvrir();
  // This makes a fourth entry in memory. The file still counts three afterwards, which proves that
  // Unload() did not write.
  choisir(c, "Police");
  c.Unload();
  EXPECT_EQ(lire_aide_ini(dossier.file(kFichierAide))->historique.size(), 3u);
}

// Saving must leave the previous file intact when it fails, and must not keep the window open. The
// choice of "Charger" changes the history first, so an overwritten file could not pass for the old
// one.
TEST_F(Aide, AFolderThatCannotBeWrittenLeavesTheOldFileWhole) {
  const std::string ancien = "[Aide pour SCRIVOK]\r\n10\r\n20\r\n2\r\nPage : 03\r\nPage : 04\r\n";
  fixtures::write_file(dossier.file(kFichierAide), ancien);
  aide1& a = ouvrir();
  choisir(a, "Charger");
  {
    // The folder refuses writing until the end of this block. The block closes before the file is
    // read back, so the checks below run on an ordinary folder.
    fixtures::Unwritable bloque(dossier.path());
    if (!bloque.works()) GTEST_SKIP() << "writing cannot be refused here";
    script::click(a.Commande1);
    EXPECT_FALSE(a.loaded()) << "the window closes all the same";
  }
  EXPECT_EQ(fixtures::read_file(dossier.file(kFichierAide)), ancien);
  EXPECT_FALSE(fixtures::file_exists(dossier.file(kFichierAideTmp)));
}

// Choosing a title in the list records it; other ways of moving do not. Four choices after the
// opening page give five entries, with positions 0 to 4.
TEST_F(Aide, TheHistoryKeepsThePagesChosenFromTheList) {
  aide1& a = ouvrir();
  for (const char* t : {"Charger", "Editeur", "Police", "Macros"}) choisir(a, t);
  ASSERT_EQ(a.historique().entrees().size(), 5u);
  // Two steps back go from position 4 to 2, which is "Page : 25". Forward then reaches position 3,
  // "Page : 14", and one more step back returns to 2, so the new choice below replaces entries 3
  // and 4.
  script::click(a.Commande2);
  script::click(a.Commande2);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 25");
  EXPECT_TRUE(a.Commande3.Enabled());
  script::click(a.Commande3);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 14");
  script::click(a.Commande2);
  choisir(a, "Extraire");
  EXPECT_EQ(a.historique().entrees(), (std::vector<std::string>{"Page : 01", "Page : 10", "Page : 25", "Page : 15"}))
      << "the two later entries went";
  // This list mirrors the history, and its selection is the current position.
  EXPECT_EQ(a.Liste5.ListCount(), 4);
  EXPECT_EQ(a.Liste5.ListIndex(), 3);
  EXPECT_FALSE(a.Commande3.Enabled());
  EXPECT_TRUE(a.Commande2.Enabled());

  // "<", ">", a link and the chooser: pages shown, nothing recorded.
  const std::vector<std::string> avant = a.historique().entrees();
  script::click(a.Commande6);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 16");
  script::click(a.Commande5);
  script::click(a.Commande5);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 14");
  // Setting the page label is enough to show the page: the tests use it to jump anywhere without
  // touching the history.
  a.Etiquette1.set_Caption("Page : 05");
  lien(a, "Filtres");
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 07");
  script::click(a.Commande4);
  // The pointer can be null as long as no chooser has been made, so it is checked before use.
  aide2* c = forms::aide2_existant();
  ASSERT_NE(c, nullptr);
  c->Texte1.set_Text("30");
  script::click(c->Commande2);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 30");
  EXPECT_EQ(a.historique().entrees(), avant);
  // The page shown is now 30 while the history still stands at entry 3, "Page : 15". The two are
  // independent after such moves, and the history buttons follow the history.
  EXPECT_EQ(a.historique().position(), 3);
  EXPECT_TRUE(a.Commande2.Enabled());
  EXPECT_FALSE(a.Commande3.Enabled());
}

// The file is filled to the limit with one distinct label in front. A further choice must remove
// exactly that one, which shows as "Page : 03" becoming the first entry.
TEST_F(Aide, AFullHistoryStaysAt2501) {
  std::vector<std::string> lignes = {"[Aide pour SCRIVOK]", "0", "0", "2501"};
  for (int i = 0; i < 2501; ++i) lignes.push_back(i == 0 ? "Page : 02" : "Page : 03");
  ecrire_ini(lignes);
  aide1& a = ouvrir();
  ASSERT_EQ(a.historique().entrees().size(), 2501u);
  choisir(a, "Police");
  EXPECT_EQ(a.historique().entrees().size(), 2501u);
  EXPECT_EQ(a.historique().entrees().front(), "Page : 03") << "the oldest went";
  EXPECT_EQ(a.historique().entrees().back(), "Page : 14");
  EXPECT_EQ(a.Liste5.ListCount(), 2501);
}

// Pages 41 and 42 have no content but still count as neighbours, so the forward button passes
// through them and stops at 42, not at the last page with a text.
TEST_F(Aide, NeighbouringPagesRunToFortyTwo) {
  aide1& a = ouvrir();
  a.Etiquette1.set_Caption("Page : 40");
  EXPECT_EQ(a.Etiquette2.Caption(), "Executer un programme");
  script::click(a.Commande6);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 41");
  page_vide(a);
  EXPECT_TRUE(a.Commande6.Enabled());
  script::click(a.Commande6);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 42");
  page_vide(a);
  EXPECT_FALSE(a.Commande6.Enabled()) << "\">\" on page 42";
  EXPECT_TRUE(a.Commande5.Enabled());
  a.Etiquette1.set_Caption("Page : 02");
  script::click(a.Commande5);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 01");
  EXPECT_FALSE(a.Commande5.Enabled());
  // Labels that name no page build nothing.
  for (const char* e : {"Page : 00", "Page : 5"}) {
    // "00" is outside the range, and "5" lacks the leading zero: a label needs two digits, so it
    // is not taken for page 05.
    a.Etiquette1.set_Caption(e);
    page_vide(a);
  }
}

// Covers the page as built from its label: heading, text, link list, and the rule that each
// display starts from cleared lists.
TEST_F(Aide, PagesShowTheirTitlesTextsAndLinks) {
  aide1& a = ouvrir();
  a.DefilementH1.set_Value(1);  // both "Fenêtre principale" entries are in the index now
  // The list shows this title once although pages 3 and 35 share it. The page is looked up by
  // title, so page 35 cannot be reached from here.
  choisir(a, w("Fenêtre principale"));
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 03") << "the first entry in index order";

  a.Etiquette1.set_Caption("Page : 05");
  EXPECT_EQ(a.Etiquette2.Caption(), "Edition");
  EXPECT_EQ(liens(a), (std::vector<std::string>{"Cliquez ici...", w("Les commandes d´images"), "Aide au texte",
                                                "Filtres", "Macros"}));
  // The prompt is selected after each build, so that picking a real link is a change of selection.
  EXPECT_EQ(a.ListeModifiable2.ListIndex(), 0);
  EXPECT_TRUE(a.ListeModifiable2.Visible());
  EXPECT_TRUE(a.Etiquette3.Visible());
  EXPECT_TRUE(a.Texte1.Visible());
  // Three line ends in a row would be two blank lines together; a single blank line between
  // paragraphs is allowed.
  EXPECT_EQ(a.Texte1.Text().find("\r\n\r\n\r\n"), std::string::npos);
  EXPECT_NE(a.Texte1.Text().substr(a.Texte1.Text().size() - 1), "\n") << "no line end after the last line";
  lien(a, "Cliquez ici...");
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 05") << "the first entry is the page shown";
  lien(a, "Filtres");
  // The link reads "Filtres" and the page's heading "Les filtres". Links carry their own target
  // and are not resolved through headings, as the two spellings further down show again.
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 07");
  EXPECT_EQ(a.Etiquette2.Caption(), "Les filtres");

  a.Etiquette1.set_Caption("Page : 34");
  EXPECT_EQ(liens(a).size(), 6u) << "five links under \"Cliquez ici...\"";
  lien(a, "Exemple");
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 39");
  EXPECT_FALSE(a.ListeModifiable2.Visible()) << "page 39 has no link";
  a.Etiquette1.set_Caption("Page : 34");
  lien(a, w("Fenêtre hortographe"));
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 36");
  EXPECT_EQ(a.Etiquette2.Caption(), w("Fenêtre orthographe"));
  EXPECT_EQ(a.Texte1.Text().find("\r\n"), std::string::npos) << "a single line";

  // Shown again, a page lists its links once.
  for (int fois = 0; fois < 2; ++fois) a.Etiquette1.set_Caption("Page : 26");
  // Four links and the prompt make five. Without clearing first, the second display would have
  // added the links again, both here and in the list of target labels checked next.
  EXPECT_EQ(liens(a).size(), 5u);
  EXPECT_EQ(a.Liste4.ListCount(), 5);
  EXPECT_EQ(a.Liste4.List(4), "Page : 30");

  // A hidden link list leads nowhere.
  a.Etiquette1.set_Caption("Page : 01");
  a.ListeModifiable2.set_ListIndex(0);
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 01");
}

// An unacceptable number gives a message and leaves the chooser open with the text untouched;
// cancelling then hands control back to the viewer. The values cover both sides of the range, 0
// and 43, and texts that are no page number.
TEST_F(Aide, TheChooserTakesANumberFrom1To42) {
  aide1& a = ouvrir();
  a.Etiquette1.set_Caption("Page : 05");
  for (const char* faux : {"0", "43", "abc", "", "-7", "1e9"}) {
    script::click(a.Commande4);
    aide2* c = forms::aide2_existant();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(c->Caption(), "Atteindre une page");
    EXPECT_FALSE(a.Enabled()) << "the viewer waits while the chooser is open";
    c->Texte1.set_Text(faux);
    // The expected answer has to be in place before the click, because the message is shown during
    // it. A new object for each value means that shown() counts the messages of that value alone.
    script::Dialogs d;
    d.expect_message(w("Votre numéro de page doit être compris entre 1 et 42."), platform::vbOK, w("Numéro de page"));
    script::click(c->Commande2);
    ASSERT_EQ(d.shown().size(), 1u) << faux;
    EXPECT_EQ(d.shown()[0].buttons, platform::vbOKOnly) << "OK only, no icon";
    EXPECT_TRUE(c->loaded()) << faux << ": the chooser stays open";
    EXPECT_EQ(c->Texte1.Text(), faux);
    EXPECT_FALSE(a.Enabled());
    EXPECT_EQ(a.Etiquette1.Caption(), "Page : 05");
    script::click(c->Commande1);  // "&Annuler"
    EXPECT_FALSE(c->loaded());
    EXPECT_TRUE(a.Enabled());
  }

  struct Cas {
    const char* tape;
    const char* page;
  };
  // The fraction is cut off, not rounded, so "7.9" is page 7. A leading space is accepted, and the
  // label is always rebuilt with two digits in these cases.
  for (const Cas k :
       {Cas{"7.9", "Page : 07"}, Cas{"40", "Page : 40"}, Cas{" 3", "Page : 03"}, Cas{"42", "Page : 42"}}) {
    script::click(a.Etiquette1);  // a click on the page label opens it too
    // The loop above has already made the chooser, so the pointer is not null here. It also
    // outlives its unloading, as the call to loaded() after the click requires.
    aide2& c = *forms::aide2_existant();
    ASSERT_TRUE(c.Visible()) << k.tape;
    c.Texte1.set_Text(k.tape);
    script::click(c.Commande2);
    EXPECT_EQ(a.Etiquette1.Caption(), k.page) << k.tape;
    EXPECT_FALSE(c.loaded());
    EXPECT_TRUE(a.Enabled());
  }

  // It opens on the current number, selected; Enter acts as "&Ok".
  a.Etiquette1.set_Caption("Page : 05");
  script::click(a.Commande4);
  aide2& c = *forms::aide2_existant();
  EXPECT_EQ(c.Texte1.Text(), "05");
  script::activate(c);
  // Both digits are selected, so typing "12" replaces "05" instead of being added to it. The
  // carriage return then presses the default button.
  EXPECT_EQ(c.Texte1.SelLength(), 2);
  c.Texte1.SetFocus();
  script::type(c.Texte1, "12\r");
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 12");
  EXPECT_FALSE(c.loaded());
  EXPECT_TRUE(a.Enabled());

  // Its close box acts as "&Annuler".
  script::click(a.Commande4);
  script::close_box(*forms::aide2_existant());
  EXPECT_FALSE(forms::aide2_existant()->loaded());
  EXPECT_TRUE(a.Enabled());
  EXPECT_EQ(a.Etiquette1.Caption(), "Page : 12");

  // Quitting the viewer closes its chooser.
  script::click(a.Commande4);
  // The viewer is disabled at this moment because its chooser is open. Unloading it must close the
  // chooser too, and the next opening must not inherit the disabled state.
  a.Unload();
  EXPECT_FALSE(forms::aide2_existant()->loaded());
  EXPECT_TRUE(ouvrir().Enabled()) << "opened again, it is enabled";
}

}  // namespace
