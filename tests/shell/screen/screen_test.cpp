// Under a virtual X server: the real program shows its main window, and the
// main window, started the same way in-process, has its title, menus and
// status. Screenshots go to the test artefacts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/text_file.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/keystrokes.h"
#include "platform/testing.h"
#include "program/demarrage_programme.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/present.h"
#include "support/fixtures.h"

namespace {

using Horloge = std::chrono::steady_clock;

std::string artefact(const std::string& nom) {
  std::filesystem::create_directories(SCRIVOK_ARTEFACTS);
  return std::string(SCRIVOK_ARTEFACTS) + "/" + nom;
}

// Waits until `condition` holds, for at most `limite`; whether it holds.
template <class C>
bool attendre(C condition, std::chrono::seconds limite) {
  const auto fin = Horloge::now() + limite;
  while (!condition()) {
    if (Horloge::now() >= fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// True when the picture holds more than one colour.
bool dessin(const platform::Picture& p) {
  if (p.empty()) return false;
  const platform::Colour premiere = p.pixel(0, 0);
  for (int y = 0; y < p.height(); y += 7)
    for (int x = 0; x < p.width(); x += 7)
      if (p.pixel(x, y) != premiere) return true;
  return false;
}

TEST(Ecran, RealProgramShowsItsMainWindow) {
  fixtures::Program_folder dossier;
  auto clavier = platform::make_x11_keystrokes();
  ASSERT_NE(clavier, nullptr) << "no X display";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(SCRIVOK_BINARY, SCRIVOK_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto debut = Horloge::now();
  // The splash once it shows, however long the start takes on a busy machine:
  // the main window comes five seconds after it.
  platform::Picture splash;
  const bool splash_vu = attendre([&] { return dessin(splash = platform::grab_screen()); }, std::chrono::seconds(60));
  EXPECT_FALSE(clavier->window_exists("SCRIVOK")) << "the main window waits behind the splash";
  EXPECT_TRUE(platform::save_png(splash, artefact("splash_xvfb.png")));
  EXPECT_TRUE(splash_vu);
  const bool vue = attendre([&] { return clavier->window_exists("SCRIVOK"); }, std::chrono::seconds(60));
  const double secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
  // The window drawn, which comes after its title is known.
  platform::Picture ecran;
  const bool dessinee = attendre([&] { return dessin(ecran = platform::grab_screen()); }, std::chrono::seconds(30));
  EXPECT_TRUE(platform::save_png(ecran, artefact("programme_xvfb.png")));
  kill(pid, SIGTERM);
  int statut = 0;
  waitpid(pid, &statut, 0);
  ASSERT_TRUE(vue) << "no window titled SCRIVOK";
  EXPECT_GT(secondes, 4.0) << "the main window comes after the splash's 5 s";
  EXPECT_TRUE(dessinee) << "the screen shows the window";
  EXPECT_EQ(read_lines(dossier.file("scrivok.ini")).value_or(std::vector<std::string>{}).size(), 17u);
  EXPECT_TRUE(fixtures::file_exists(dossier.file("multific.zub")));
}

TEST(Ecran, MainWindowTitleMenusAndStatus) {
  fixtures::Program_folder dossier;
  forms::detruire_tout();
  OCR& f = forms::OCR_sans_charger();
  f.terminer = [] {};
  shell::demarrer_programme({});
  ASSERT_TRUE(platform::testing::wait_for([&] { return f.Visible(); }, 60000)) << "the main window after the splash";
  platform::testing::process_events(500);
  const std::string png = artefact("fenetre_principale.png");
  ASSERT_TRUE(platform::grab_png(f, png));
  platform::Picture image;
  ASSERT_TRUE(image.load(png));
  EXPECT_TRUE(dessin(image));
  EXPECT_GE(image.width(), 600);
  EXPECT_EQ(f.Caption(), "SCRIVOK");
  const std::vector<std::string> menus{f.menu_fichier.Caption(), f.menu_edition.Caption(), f.menu_affichage.Caption(),
                                       f.menu_aide_m.Caption()};
  EXPECT_EQ(menus, (std::vector<std::string>{"&Fichier", "&Edition", "Aff&ichage", "&Aide"}));
  for (platform::MenuItem* m : {&f.menu_fichier, &f.menu_edition, &f.menu_affichage, &f.menu_aide_m})
    EXPECT_TRUE(m->Visible() && m->Enabled()) << m->Caption();
  EXPECT_EQ(f.Etiquette3.Caption(), "Attente");
  EXPECT_TRUE(f.Image7.Visible());
  EXPECT_TRUE(f.Image6.Visible());
  EXPECT_TRUE(f.Texte1.Visible());
  forms::detruire_tout();
}

}  // namespace
