// The object window over a picture file and an editor program: the editor
// here is cp, which "saves" a prepared picture over the object's file.
#include "page/feuil_ole.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "page/chargement.h"
#include "platform/clipboard.h"
#include "platform/process.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

// The editor is another program, which a busy machine may start late.
bool attendre(const std::function<bool()>& condition) { return platform::testing::wait_for(condition, 20000); }

class FeuilOle : public ::testing::Test {
 protected:
  void TearDown() override { forms::emplacement_feuil_ole().destroy(); }
  fixtures::Program_folder dossier;
};

TEST_F(FeuilOle, CreateEditUpdateAndHandOver) {
  platform::Picture dessin(5, 4, 0xFFFFFF);
  dessin.set_pixel(2, 1, 0x0000FF);
  ASSERT_TRUE(dessin.save_bmp(dossier.file("dessin.bmp")));
  auto& o = forms::feuil_ole();
  o.editeur = "/bin/cp \"" + dossier.file("dessin.bmp") + "\"";
  std::vector<platform::Picture> remises;
  int suites = 0;
  o.prendre_page = [&](const platform::Picture& p) {
    remises.push_back(p);
    return true;
  };
  o.poursuivre = [&] {
    ++suites;
    EXPECT_FALSE(fixtures::file_exists(feuil_ole::chemin_objet())) << "the object goes once the page is taken";
  };
  o.Show();

  platform::testing::click(o.Commande8);
  // The editor saved over the new file: the watcher's notice captures it.
  ASSERT_TRUE(attendre([&] {
    o.surveiller();
    return o.Image1.picture().width() == 5;
  }));
  EXPECT_EQ(o.Image1.picture().pixel(2, 1), 0x0000FF);
  EXPECT_EQ(o.Dessin.picture().pixel(2, 1), 0x0000FF);

  platform::testing::click(o.Commande1);
  ASSERT_EQ(remises.size(), 1u);
  EXPECT_EQ(remises[0].pixel(2, 1), 0x0000FF);
  EXPECT_EQ(suites, 1);
  EXPECT_FALSE(o.loaded()) << "unloaded once the page is handed over";
}

TEST_F(FeuilOle, EditorStartedWithoutAShellAndButtonsOnTheFile) {
  platform::RecordingPrograms programmes;
  platform::Programs* avant = platform::use_programs(&programmes);
  platform::MemoryClipboard presse;
  platform::Clipboard* presse_avant = platform::use_clipboard(&presse);
  auto& o = forms::feuil_ole();
  o.editeur = "gimp";
  o.Show();

  platform::testing::click(o.Commande7);
  EXPECT_TRUE(programmes.started.empty()) << "no object: nothing to open";
  platform::testing::click(o.Commande8);
  ASSERT_EQ(programmes.started.size(), 1u);
  EXPECT_EQ(programmes.started[0].program, "gimp");
  EXPECT_EQ(programmes.started[0].arguments, std::vector<std::string>{feuil_ole::chemin_objet()});
  platform::Picture neuf;
  ASSERT_TRUE(neuf.load(feuil_ole::chemin_objet())) << "a new empty picture file";

  // "Valider image" opens the object and takes its picture.
  platform::Picture edite(3, 2, 0x00FF00);
  edite.save_bmp(feuil_ole::chemin_objet());
  platform::testing::click(o.Commande15);
  EXPECT_EQ(programmes.started.size(), 2u);
  EXPECT_EQ(o.Image1.picture().width(), 3);
  // "Copier Presse P." puts it on the clipboard.
  platform::testing::click(o.Commande3);
  EXPECT_EQ(presse.picture().pixel(0, 0), 0x00FF00);
  // "Valider Presse P." takes the clipboard's.
  presse.set_picture(platform::Picture(7, 7, 0));
  platform::testing::click(o.Commande2);
  EXPECT_EQ(o.Image1.picture().width(), 7);
  EXPECT_EQ(o.Dessin.picture().width(), 7);
  // An object the editor left unreadable is named, and nothing is taken.
  fixtures::write_file(feuil_ole::chemin_objet(), "BM cut short");
  for (platform::CommandButton* b : {&o.Commande15, &o.Commande3}) {
    platform::testing::Dialogs d;
    d.expect_message("Impossible d'ouvrir l'image objet.bmp : ce n'est pas une image lisible.", platform::vbOK,
                     kTitreImageIllisible);
    platform::testing::click(*b);
    EXPECT_EQ(d.pending(), 0) << b->Caption();
    EXPECT_EQ(o.Image1.picture().width(), 7) << b->Caption();
    EXPECT_EQ(presse.picture().width(), 7) << b->Caption();
  }
  platform::testing::click(o.Commande11);
  EXPECT_FALSE(fixtures::file_exists(feuil_ole::chemin_objet()));
  {
    platform::testing::Dialogs d;  // no object: nothing to say
    platform::testing::click(o.Commande15);
    EXPECT_TRUE(d.shown().empty());
  }
  // An object whose name cannot be looked at (a link to itself) is not taken
  // for a missing one: it is named.
  std::filesystem::create_symlink("objet.bmp", feuil_ole::chemin_objet());
  {
    platform::testing::Dialogs d;
    d.expect_message("Impossible d'ouvrir l'image objet.bmp : le fichier ne peut pas \xEAtre lu.", platform::vbOK,
                     kTitreImageIllisible);
    platform::testing::click(o.Commande15);
    EXPECT_EQ(d.pending(), 0);
  }
  std::filesystem::remove(feuil_ole::chemin_objet());

  platform::use_clipboard(presse_avant);
  platform::use_programs(avant);
}

TEST_F(FeuilOle, OkWithoutAPictureOrRefusedKeepsTheWindowAndTheObject) {
  auto& o = forms::feuil_ole();
  platform::RecordingPrograms programmes;
  platform::Programs* avant = platform::use_programs(&programmes);
  bool accepte = false;
  int suites = 0;
  o.prendre_page = [&](const platform::Picture&) { return accepte; };
  o.poursuivre = [&] { ++suites; };
  o.Show();
  platform::testing::click(o.Commande8);
  {
    platform::testing::Dialogs d;
    d.answer_message(platform::vbOK);
    platform::testing::click(o.Commande1);
    EXPECT_EQ(d.shown().size(), 1u) << "no captured picture: a message";
  }
  EXPECT_TRUE(o.Visible());
  EXPECT_TRUE(fixtures::file_exists(feuil_ole::chemin_objet())) << "the object is kept";

  platform::testing::click(o.Commande15);
  ASSERT_FALSE(o.Image1.picture().empty());
  platform::testing::click(o.Commande1);
  EXPECT_TRUE(o.Visible()) << "the page could not be taken";
  EXPECT_TRUE(fixtures::file_exists(feuil_ole::chemin_objet()));
  EXPECT_EQ(suites, 0);
  platform::use_programs(avant);
}

}  // namespace
