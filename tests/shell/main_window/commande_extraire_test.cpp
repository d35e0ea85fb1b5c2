// The main window's Extract command and ink controls over the driver and
// the settings object.
#include "shell/main_window/commande_extraire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/cp1252.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "page/tri_boites.h"
#include "platform/testing.h"
#include "shell/main_window/chargement_ocr.h"
#include "shell/main_window/encre_ocr.h"
#include "shell/main_window/session.h"

namespace {

using platform::testing::click;
using platform::testing::Dialogs;
using platform::testing::pick;
using testing_shell::Session;

// Settings and extraction state are reached through free functions, so they outlive a test. The
// fixture resets both before and after each test, so that none starts from the page or the ink
// values another one left.
class CommandeExtraire : public ::testing::Test {
 protected:
  void SetUp() override {
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
    // The separation state is not reset as a whole like the two objects above. Only this mark is
    // cleared, and the tests that extract more than once clear it again before each further run.
    etat_page().page_separee = 0;
    // The session hands back the main window by reference and f keeps only its address, so f must
    // not be used after finir(). The callback installs the three parts under test: extraction, ink
    // and loading.
    f = &s.demarrer({}, [](OCR& o) {
      shell::installer_extraction(o);
      shell::installer_encre(o);
      shell::installer_chargement(o);
    });
  }
  void TearDown() override {
    // The callback a test leaves here may hold references to locals of its body, which are gone by
    // now. It is replaced before anything below can yield again.
    definir_ceder([] { platform::testing::process_events(0); });
    // The run flag is lowered before the session closes, so that a test which failed midway does
    // not hand a run in progress to the next one.
    drapeau_extraction().arreter();
    s.finir();
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
  }
  Session s;
  OCR* f = nullptr;
};

// Picking the Extract item starts a run when none is going and stops the one that is. The run
// works inside pick() and yields as it goes, so the stop has to come from the yield callback.
TEST_F(CommandeExtraire, ARunShowsItsFlagAndTheMenuOrButtonTwoStopsIt) {
  struct Case {
    const char* pourquoi;
    std::function<void(OCR&)> arreter;
  };
  // The second way enables its button first, so that the click does not depend on whether the run
  // has already enabled it.
  const Case cases[] = {
      {"the menu item", [](OCR& o) { pick(o.menu_extraire); }},
      {"toolbar button 2", [](OCR& o) { o.Commande[2].set_Enabled(true), click(o.Commande[2]); }},
  };
  EXPECT_EQ(f->menu_extraire.Shortcut(), "F5");
  for (const Case& c : cases) {
    etat_extraction().page_chargee = platform::Picture(20, 10, 0xFFFFFF);
    // A file left by an earlier run would make the last check of the loop fail. A missing file is
    // no error here.
    std::remove(chemin_programme("OCR.tmp").c_str());
    int cessions = 0;
    std::string pendant;
    // Yields 1 to 4 return at once, the fifth acts, and later ones return again, so the stop is
    // asked for once, in the middle of the run. The caption is read before stopping because the
    // stop changes it back.
    definir_ceder([&] {
      if (++cessions != 5) return;
      pendant = f->menu_extraire.Caption();
      // A gauge that is visibly not at 0 makes the reset checked after the run mean something.
      f->Jauge2.set_Value(30);
      c.arreter(*f);
    });
    pick(f->menu_extraire);
    EXPECT_EQ(pendant, "Stop. &Ext.") << c.pourquoi;
    EXPECT_EQ(f->menu_extraire.Caption(), "&Extraire") << c.pourquoi;
    EXPECT_EQ(f->Jauge2.Value(), 0) << c.pourquoi;
    EXPECT_EQ(f->Etiquette3.Caption(), "Attente") << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(chemin_programme("OCR.tmp"))) << c.pourquoi << ": no later stage ran";
  }
}

// The two filled boxes are apart, x 2 to 5 and x 12 to 15, so separation must find two characters.
// It leaves them as two records in OCR1.tmp and two boxes in memory.
TEST_F(CommandeExtraire, AFullRunBinarisesTheLoadedPageAndSeparatesItsCharacters) {
  platform::Picture p(24, 8, 0xFFFFFF);
  p.box(2, 2, 5, 5, 0, true);
  p.box(12, 1, 15, 6, 0, true);
  etat_extraction().page_chargee = p;
  // A yield that does nothing lets the run go to its end inside pick(), with no event handled on
  // the way.
  definir_ceder([] {});
  pick(f->menu_extraire);
  EXPECT_EQ(f->menu_extraire.Caption(), "&Extraire");
  EXPECT_TRUE(fixtures::file_exists(chemin_programme("OCR.tmp")));
  EXPECT_EQ(fixtures::read_file(chemin_programme("OCR1.tmp")).size(), 2u * Image_car::kTaille)
      << "one image record per character";
  EXPECT_EQ(boites_separation().par_enregistrement.size(), 2u) << "each record keeps the box separation gave it";
  EXPECT_EQ(f->Etiquette3.Caption(), cp1252::from_utf8("Terminé"));
}

// The page view ends on the work picture with every group separation took
// painted red and every one it rejected boxed in green; the page as loaded
// is not painted, so that extracting it again reads the page.
TEST_F(CommandeExtraire, ThePageViewShowsTheGroupsSeparationTookAndRejected) {
  platform::Picture p(24, 8, 0xFFFFFF);
  p.box(2, 2, 5, 5, 0, true);
  p.set_pixel(20, 6, 0);  // one pixel: fewer points than the least a character has
  etat_extraction().page_chargee = p;
  definir_ceder([] {});
  pick(f->menu_extraire);
  const platform::Picture& vue = f->Dessin1.picture();
  ASSERT_EQ(vue.width(), 24);
  // Three probes cover the three outcomes: (3, 3) lies in the block that was taken, (20, 6) is the
  // lone pixel that was rejected, and (10, 3) is background between them.
  EXPECT_EQ(vue.pixel(3, 3), platform::rgb(255, 0, 0));
  EXPECT_EQ(vue.pixel(20, 6), platform::rgb(0, 255, 0));
  EXPECT_EQ(vue.pixel(10, 3), platform::rgb(255, 255, 255));
  EXPECT_EQ(etat_extraction().page_chargee.pixel(3, 3), 0);
  EXPECT_EQ(etat_extraction().page_chargee.pixel(20, 6), 0);
}

// Each case blocks one scratch file, then expects a single message, a run that ends with its
// caption restored, no result text, and no changed file beyond those listed.
TEST_F(CommandeExtraire, ScratchFilesThatCannotBeMadeAreNamedOnce) {
  platform::Picture p(24, 8, 0xFFFFFF);
  p.box(2, 2, 5, 5, 0, true);
  p.box(12, 1, 15, 6, 0, true);
  const std::string suite =
      " Les fichiers de travail ne peuvent pas être créés dans le dossier du programme : "
      "aucun caractère n'est lu.";
  struct Cas {
    const char* fichier;  // the scratch file that cannot be written
    bool disque_plein;    // otherwise a folder holds its name
    std::string message;
    const char* titre;
    // Files of the program folder made or changed: the scratch files, and
    // the memory files that the openings of the run make empty when missing.
    std::vector<std::string> changes;
  };
  // clang-format off
  const Cas cas[] = {
      {"OCR.tmp", false, "Impossible d'écrire OCR.tmp : le fichier ne peut pas être écrit." + suite, "Extraction",
       {"OCR1.tmp"}},
      {"OCR.tmp", true, "Impossible d'écrire OCR.tmp : le disque est plein." + suite, "Extraction",
       {"OCR.tmp", "OCR1.tmp"}},
      {"OCR1.tmp", false, "Impossible d'écrire OCR1.tmp : le fichier ne peut pas être écrit." + suite,
       "Séparation des caractères", {"OCR.tmp", "script.zub"}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // The case before may have left a folder under this name, with something in it, which a plain
    // remove would refuse to delete.
    std::filesystem::remove_all(chemin_programme("OCR.tmp"));
    std::filesystem::remove_all(chemin_programme("OCR1.tmp"));
    // A folder that holds the file's name cannot be opened for writing. Its inner folder x keeps
    // it from being empty, so deleting the name does not clear the way either.
    if (!c.disque_plein) std::filesystem::create_directories(chemin_programme(c.fichier) + "/x");
    etat_extraction().page_chargee = p;
    etat_page().page_separee = 0;
    definir_ceder([] {});
    // The snapshot is taken after the obstacle is in place, so that the comparison lists only what
    // the run itself changed.
    const fixtures::Folder_contents avant = fixtures::folder_contents(s.dossier().path());
    Dialogs d;
    d.expect_message(cp1252::from_utf8(c.message), platform::vbOK, cp1252::from_utf8(c.titre));
    {
      // The full disk lasts only to the end of this block. It is gone before the folder is read
      // again, and the other cases do not create it.
      std::optional<fixtures::Full_disk> plein;
      if (c.disque_plein) plein.emplace(0);
      pick(f->menu_extraire);
    }
    EXPECT_EQ(d.pending(), 0) << c.message;
    EXPECT_EQ(f->menu_extraire.Caption(), "&Extraire");
    EXPECT_EQ(f->Texte1.Text(), "") << c.message;
    EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(s.dossier().path())), c.changes) << c.message;
  }
  // The last case leaves a folder named OCR1.tmp, which would block the next extraction in this
  // place.
  std::filesystem::remove_all(chemin_programme("OCR1.tmp"));
}

// The first run is there for its images: the records it writes to OCR1.tmp become the memory that
// the second run reads the same page with.
TEST_F(CommandeExtraire, CharactersInTheMemoryComeBackAsTheResultText) {
  platform::Picture p(40, 12, 0xFFFFFF);
  p.box(2, 2, 7, 9, 0, true);    // a block
  p.box(20, 2, 21, 9, 0, true);  // a bar
  p.box(24, 2, 29, 3, 0, true);  // a slab
  etat_extraction().page_chargee = p;
  definir_ceder([] {});
  pick(f->menu_extraire);
  // Teach the memory the three images separation made, then extract again.
  const std::string images = fixtures::read_file(chemin_programme("OCR1.tmp"));
  ASSERT_EQ(images.size(), 3u * Image_car::kTaille);
  // An entry is one image record, its one-byte code and four zero bytes, so kTaille + 5 bytes in
  // all. Record 0, the block, gets x, the bar y and the slab z.
  std::string memoire;
  for (int i = 0; i < 3; ++i)
    memoire +=
        images.substr(i * Image_car::kTaille, Image_car::kTaille) + std::string(1, "xyz"[i]) + std::string(4, '\0');
  fixtures::write_file(chemin_programme("ocr.zub"), memoire);
  // The entries were written straight to the file, so they must be loaded before the second run
  // can find them.
  charger_memoire_precise();
  etat_page().page_separee = 0;
  pick(f->menu_extraire);
  // The block ends at x 7 and the bar starts at 20, wide enough for a space. The bar ends at 21
  // and the slab starts at 24, so y and z stay together.
  EXPECT_EQ(f->Texte1.Text(), "X yz")
      << "codes in reading order, a word gap where the page has one, the text start in capitals";
  EXPECT_EQ(f->Etiquette3.Caption(), cp1252::from_utf8("Terminé"));
}

TEST_F(CommandeExtraire, InkArrowsGaugeLabelAndColourDialog) {
  auto& r = reglages_extraction();
  // Arrows 0 and 1 step the text box of the same index, while arrow 3 steps the tolerance gauge.
  ASSERT_EQ(f->Spin1.count(), 4);
  struct Case {
    const char* texte;
    const char* apres;
    const char* pourquoi;
  };
  const Case haut[] = {{"255", "255", "at 255 nothing"}, {"254", "255", "254 -> 255"}};
  for (const Case& c : haut) {
    f->Texte3[0].set_Text(c.texte);
    f->Spin1[0].press_up();
    EXPECT_EQ(f->Texte3[0].Text(), c.apres) << c.pourquoi;
  }
  f->Texte3[1].set_Text("0");
  f->Spin1[1].press_down();
  EXPECT_EQ(f->Texte3[1].Text(), "0") << "at 0 nothing";
  f->jauge1.set_Value(40);
  f->Spin1[3].press_up();
  // One step has to reach three places together: the gauge, its label and the stored setting.
  EXPECT_EQ(f->jauge1.Value(), 41);
  EXPECT_EQ(f->Label1.Caption(), "41%");
  EXPECT_EQ(r.valeur(valeur::kToleranceCouleur), 41);
  f->jauge1.set_Value(100);
  f->Spin1[3].press_up();
  EXPECT_EQ(f->jauge1.Value(), 100);

  {
    Dialogs d;
    // A colour keeps red in its low byte, so 255 is pure red and the three boxes must read 255, 0
    // and 0.
    d.answer_color(255);
    click(f->Image3);
  }
  EXPECT_EQ(f->Texte3[0].Text(), "255");
  EXPECT_EQ(f->Texte3[1].Text(), "0");
  EXPECT_EQ(f->Texte3[2].Text(), "0");
  EXPECT_EQ(f->Image3.BackColor(), 255) << "the swatch turns red";

  // F7's item opens the same dialog; a cancel rewrites the swatch's values.
  f->Texte3[1].set_Text("12.6");
  EXPECT_EQ(f->menu_couleur.Shortcut(), "F7");
  {
    Dialogs d;
    // No colour stands for a cancelled dialog.
    d.answer_color(std::nullopt);
    pick(f->menu_couleur);
    EXPECT_EQ(d.shown().size(), 1u);
  }
  EXPECT_EQ(f->Texte3[0].Text(), "255");
  EXPECT_EQ(f->Texte3[1].Text(), "13");
  // The green value typed as 12.6 is rounded to 13 and goes in the second byte: 255 + 256 * 13 =
  // 3583.
  EXPECT_EQ(f->Image3.BackColor(), 255 + 256 * 13);
}

}  // namespace
