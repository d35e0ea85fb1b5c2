// The external menus in the main window: built at start-up from menus.com,
// an entry started apart from its arguments in its folder, "Exécuter un prog".
#include <gtest/gtest.h>

#include "common/program.h"
#include "platform/process.h"
#include "platform/testing.h"
#include "session.h"
#include "shell/external_menus/menu_act.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

// Registers a recorder in place of the real program launcher while the object lives. The
// destructor unregisters it, so no pointer to a dead recorder remains. The tests declare it after
// the Session, so it goes first.
struct Lanceur {
  platform::RecordingPrograms p;
  Lanceur() { platform::use_programs(&p); }
  ~Lanceur() { platform::use_programs(nullptr); }
};

// Each pair gives a zero-based line index and its text; unlisted lines stay empty, giving 82 lines
// ended by CR LF. An index must stay below 82, since `l[p]` is not checked.
std::string menus(const std::vector<std::pair<int, std::string>>& positions) {
  std::vector<std::string> l(82);
  for (const auto& [p, t] : positions) l[p] = t;
  std::string s;
  for (const auto& x : l) s += x + "\r\n";
  return s;
}

TEST(MenusExterieurs, StartUpBuildsTheSubmenusAndAnEntryStartsItsProgramApart) {
  Session s;
  fixtures::write_file(s.dossier().file("menus.com"), menus({{0, "Outils"},
                                                             {1, "Prog"},
                                                             {2, "/opt/outils/prog /x"},
                                                             {3, "Vide"},
                                                             {41, "Jeux"},
                                                             {42 + 2 * 3, "Cartes"},
                                                             {43 + 2 * 3, "/usr/games/cartes -n 2"}}));
  OCR& f = s.demarrer();
  const std::string avant = s.dossier().path();
  EXPECT_TRUE(f.separ12.Visible());
  EXPECT_TRUE(f.menu_menus_e1.Visible());
  EXPECT_EQ(f.menu_menus_e1.Caption(), "Outils");
  EXPECT_TRUE(f.menu_menus_e2.Visible());
  EXPECT_TRUE(f.menu_menus_2[3].Visible());
  EXPECT_FALSE(f.menu_menus_2[0].Visible());

  Lanceur l;
  script::pick(f.menu_menus_1[0]);
  script::pick(f.menu_menus_1[1]);  // a caption with a blank command line does nothing
  script::pick(f.menu_menus_2[3]);
  // Three picks but two starts, because the entry without a command is skipped. The assertion
  // stops the test before the indexing below could run past the end.
  ASSERT_EQ(l.p.started.size(), 2u);
  EXPECT_EQ(l.p.started[0], (platform::CommandLine{"/opt/outils/prog", {"/x"}}));
  EXPECT_EQ(l.p.folders[0], "/opt/outils");
  EXPECT_EQ(l.p.started[1], (platform::CommandLine{"/usr/games/cartes", {"-n", "2"}}));
  EXPECT_EQ(l.p.folders[1], "/usr/games");
  EXPECT_TRUE(l.p.lines.empty()) << "nothing goes through a command line";
  EXPECT_EQ(dossier_programme(), avant) << "our own folder stays";
}

TEST(MenusExterieurs, WithoutMenusComBothSubmenusStayHidden) {
  Session s;
  OCR& f = s.demarrer();
  EXPECT_FALSE(f.separ12.Visible());
  EXPECT_FALSE(f.menu_menus_e1.Visible());
  EXPECT_FALSE(f.menu_menus_e2.Visible());
  EXPECT_TRUE(f.menu_menus_c.Enabled());
}

TEST(MenusExterieurs, RunAProgramChosenInTheDialog) {
  Session s;
  OCR& f = s.demarrer();
  Lanceur l;
  script::Dialogs d;
  // The answers are used up in order: the first pick meets the cancelled dialog, the second gets
  // the path.
  d.answer_open(std::nullopt).answer_open("/usr/bin/mon prog");
  script::pick(f.menu_executer);
  EXPECT_TRUE(l.p.started.empty()) << "a cancelled dialog starts nothing";
  script::pick(f.menu_executer);
  ASSERT_EQ(l.p.started.size(), 1u);
  EXPECT_EQ(l.p.started[0], (platform::CommandLine{"/usr/bin/mon prog", {}})) << "the path whole, spaces and all";
  EXPECT_EQ(d.shown()[0].text, "Fichiers *.EXE|*.EXE|Fichiers *.Com|*.Com|Tous fichiers *.*|*.*");
}

}  // namespace
