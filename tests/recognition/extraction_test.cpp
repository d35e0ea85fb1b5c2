/*
 * Drives commande_extraire and extraction over small pages and checks which stages run, in which
 * order, what lands in OCR.tmp and what the settings hold afterwards. The fixture installs a
 * progress recorder and a yield callback, while Poste_enregistre plays the windows and the later
 * stages, noting each call in a journal and running a hook where a test acts in mid-run. The run
 * flag, settings, page state and extraction state are program-wide, so SetUp gives them known
 * values and TearDown clears them. page_separee picks the road: 0 binarises the loaded page, 1
 * goes through the options window, unless a font code is set.
 */
#include "recognition/extraction.h"

#include <gtest/gtest.h>

#include "binarisation_test_support.h"
#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/pixel_view.h"
#include "common/program.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "support/fixtures.h"

namespace {

using namespace valeur;
using page_test::Suivi;

// The literal is UTF-8 but the recorded stage labels are compared as Windows-1252 bytes, so the
// accented letter has to be converted before it can match.
const std::string kTermine = cp1252::from_utf8("Terminé");

// The windows and the later stages, recorded; each stage can act (stop the
// run, keep characters) through its hook.
class Poste_enregistre : public Poste_extraction {
 public:
  void liberer_apercu() override { journal.push_back("apercu"); }
  void vider_texte_pas() override { journal.push_back("texte2"); }
  void vider_resultats() override { journal.push_back("resultats"); }
  void montrer_page(const platform::Picture& image) override {
    // Kept in a member so that a test can look at the picture after the run, when image4 and
    // image5 have already been emptied.
    dessin1 = image;
    journal.push_back("montrer");
  }
  Zones_page zones() override { return zones_page; }
  void attendre_options_reconnaissance() override {
    journal.push_back("filtre2");
    // Calling an empty std::function throws std::bad_function_call, so each hook is tested first;
    // a test that sets none just gets the journal entry.
    if (pendant_attente) pendant_attente();
  }
  // The arguments are left unnamed because the hooks reach the same objects through
  // etat_extraction() and reglages_extraction(), which the tests pass to the run.
  void separation_caracteres(Etat_extraction&, const Reglages_extraction&) override {
    journal.push_back("separation");
    if (pendant_separation) pendant_separation();
  }
  void sortie_caracteres(Etat_extraction&, const Reglages_extraction&) override {
    journal.push_back("reconnaissance");
    if (pendant_reconnaissance) pendant_reconnaissance();
  }
  void mise_en_texte(const Reglages_extraction&) override { journal.push_back("texte"); }
  void apprentissage_police(Etat_extraction&, Reglages_extraction&) override { journal.push_back("police"); }

  std::vector<std::string> journal;
  platform::Picture dessin1;
  Zones_page zones_page;
  std::function<void()> pendant_attente, pendant_separation, pendant_reconnaissance;
};

class Extraction : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder is registered by address, so it stays valid only as long as this fixture;
    // TearDown has to unregister it.
    definir_avancement(&suivi);
    cessions = 0;
    definir_ceder([this] {
      // Counted before the comparison, so the first yield is number 1. Values of arret_a below 1
      // therefore never match and let the run go through. On a match the command is chosen again
      // from inside the run, which is how a user stops it.
      ++cessions;
      if (cessions == arret_a) commande_extraire(etat_extraction(), reglages_extraction(), poste);
    });
    // The flag must be down before a test begins: with a run still marked as going,
    // commande_extraire would act as a stop instead of starting one.
    drapeau_extraction().arreter();
    reglages_extraction() = Reglages_extraction();
    // Set after the settings are renewed, or the renewal would overwrite it. At tolerance 0 the
    // pure black pixels of petite_page still count as ink, while a grey such as 0x404040 does not.
    reglages_extraction().definir(kToleranceCouleur, 0);
    etat_extraction() = Etat_extraction();
    etat_page().page_separee = 0;
  }
  void TearDown() override {
    // The callback captures this fixture, so it is removed before the fixture is destroyed; a
    // later yield would otherwise call into a dead object.
    definir_ceder({});
    definir_avancement(nullptr);
    // Needed even after a run that ended normally: a font-learning run leaves the flag up on
    // purpose.
    drapeau_extraction().arreter();
    fichiers_ouverts().close_all();
    etat_extraction() = Etat_extraction();
    etat_page().page_separee = 0;
    reglages_extraction() = Reglages_extraction();
  }

  // A 4 x 3 white page with black pixels at (1,1) and (3,2).
  static platform::Picture petite_page() {
    platform::Picture p(4, 3, 0xFFFFFF);
    p.set_pixel(1, 1, 0);
    p.set_pixel(3, 2, 0);
    return p;
  }
  std::string ocr_tmp_du_disque() const { return fixtures::read_file(folder.file("OCR.tmp")); }

  fixtures::Program_folder folder;
  Suivi suivi;
  Poste_enregistre poste;
  int cessions = 0;
  // Number of the yield at which the run is stopped, counted from 1; -1 means no stop.
  int arret_a = -1;
};

TEST_F(Extraction, NewPageRoadRunsEveryStageInOrder) {
  etat_extraction().page_chargee = petite_page();
  // The command is used here rather than extraction itself, which is why the journal opens with
  // "resultats": on a new page the command empties the result text before the run begins.
  reglages_extraction().definir(kTailleImage, 100);
  std::string pendant;
  poste.pendant_separation = [&] {
    pendant = drapeau_extraction().caption();
    // Plays a separation that found something. Without it the run would end after "separation", as
    // NoCharacterKeptSkipsRecognitionButEndsTheRun shows.
    etat_extraction().reconnaissance_active = 1;  // characters kept
  };
  commande_extraire(etat_extraction(), reglages_extraction(), poste);

  EXPECT_EQ(pendant, "Stop. &Ext.") << "the caption during a run";
  EXPECT_EQ(poste.journal, (std::vector<std::string>{"resultats", "apercu", "texte2", "montrer", "separation",
                                                     "reconnaissance", "texte"}));
  EXPECT_EQ(drapeau_extraction().caption(), "&Extraire");
  EXPECT_EQ(suivi.etapes, (std::vector<std::string>{"Analyse de l'image", kTermine}));
  EXPECT_EQ(suivi.pourcentages.back(), 100);
  EXPECT_EQ(etat_extraction().reconnaissance_active, 0);
  EXPECT_GE(cessions, kCessionsInitiales + 4);

  // The file takes width * (height + 1) + 80 bytes: for the 4 x 3 page, 4 * 4 + 80 = 96.
  std::string attendu(96, '\0');
  // A pixel (x, y) sits at y * width + x: (1,1) gives 1 * 4 + 1 = 5 and (3,2) gives 2 * 4 + 3 =
  // 11. Ink is the byte 1, not the character '1'.
  attendu[5] = 1;
  attendu[11] = 1;
  EXPECT_EQ(ocr_tmp_du_disque(), attendu);
  EXPECT_EQ(ocr_tmp().octets, attendu) << "the same bytes kept in memory for the run";
  EXPECT_TRUE(etat_extraction().image4.empty());
  EXPECT_TRUE(etat_extraction().image5.empty());
  EXPECT_EQ(poste.dessin1.width(), 4) << "the page view shows the work picture";
  EXPECT_EQ(poste.dessin1.pixel(1, 1), 0);
  EXPECT_EQ(poste.dessin1.pixel(0, 0), 0xFFFFFF);
}

TEST_F(Extraction, ImageSizeIsBackToFullAfterEachNewPage) {
  platform::Picture p(8, 6, 0);
  etat_extraction().page_chargee = p;
  reglages_extraction().definir(kTailleImage, 50);
  extraction(etat_extraction(), reglages_extraction(), poste);
  // 136 is 8 * (6 + 1) + 80, so the length follows the loaded page's 8 x 6, while the picture
  // handed to the page view is already halved to 4 wide.
  EXPECT_EQ(fixtures::read_file(folder.file("OCR.tmp")).size(), 136u) << "binarised at 50 %";
  EXPECT_EQ(reglages_extraction().valeur(kTailleImage), 100);
  EXPECT_EQ(poste.dessin1.width(), 4);
}

// The size setting goes back to 100 during the run, so taille_binarisation is the one place where
// the 88 used for this page can still be read afterwards.
TEST_F(Extraction, TheSizeOfTheBinarisationIsKeptAfterTheDriverShows100) {
  etat_extraction().page_chargee = petite_page();
  reglages_extraction().definir(kTailleImage, 88);
  extraction(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(reglages_extraction().valeur(kTailleImage), 100);
  EXPECT_EQ(etat_extraction().taille_binarisation, 88);
}

// extraction is called directly, so no "resultats" appears in the journal. With
// reconnaissance_active left at 0 the run stops short of recognition, yet it still reports 100 and
// the final label instead of "Attente".
TEST_F(Extraction, NoCharacterKeptSkipsRecognitionButEndsTheRun) {
  etat_extraction().page_chargee = petite_page();
  extraction(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(poste.journal, (std::vector<std::string>{"apercu", "texte2", "montrer", "separation"}));
  EXPECT_EQ(suivi.etapes.back(), kTermine);
  EXPECT_EQ(suivi.pourcentages.back(), 100);
}

TEST_F(Extraction, StopsLeaveTheLaterStagesUnrun) {
  struct Cas {
    const char* pourquoi;
    int arret_a;  // the yield at which the command is chosen again; 0 = from inside a stage
    const char* etape;
    std::vector<std::string> journal;
  };
  // clang-format off
  const std::vector<Cas> cas = {
      {"during the initial yields: nothing deleted", 10, "", {"apercu", "texte2"}},
      {"during the yield after binarisation", kCessionsInitiales + 2, "", {"apercu", "texte2", "montrer"}},
      {"inside separation", 0, "separation", {"apercu", "texte2", "montrer", "separation"}},
      {"inside recognition", 0, "reconnaissance",
       {"apercu", "texte2", "montrer", "separation", "reconnaissance"}},
  };
  // clang-format on
  for (const auto& c : cas) {
    // Renews the program-wide state between cases. The temporary folder and the recorder are not
    // renewed, so OCR1.tmp is written again below and only the last recorded progress entries are
    // compared.
    SetUp();
    // Assigning a new object drops the journal and the hooks together. The old hooks hold a
    // reference to the previous case and must not survive it.
    poste = Poste_enregistre();
    fixtures::write_file(folder.file("OCR1.tmp"), "old");
    etat_extraction().page_chargee = petite_page();
    // Set after SetUp, which zeroes the yield count but leaves arret_a alone. A value of 0 is
    // never reached, so those cases stop only from a hook.
    arret_a = c.arret_a;
    // reconnaissance_active is raised in every case, since the stop inside recognition could not
    // happen if separation kept nothing.
    poste.pendant_separation = [&] {
      etat_extraction().reconnaissance_active = 1;
      if (std::string(c.etape) == "separation") commande_extraire(etat_extraction(), reglages_extraction(), poste);
    };
    poste.pendant_reconnaissance = [&] {
      if (std::string(c.etape) == "reconnaissance") commande_extraire(etat_extraction(), reglages_extraction(), poste);
    };
    // An open file gives the stop something to close: a run stopped after its initial yields must
    // leave no file open.
    fichiers_ouverts().open(3, folder.file("script.zub"));
    extraction(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(poste.journal, c.journal) << c.pourquoi;
    EXPECT_EQ(drapeau_extraction().caption(), "&Extraire") << c.pourquoi;
    EXPECT_EQ(suivi.pourcentages.back(), 0) << c.pourquoi;
    EXPECT_EQ(suivi.etapes.back(), "Attente") << c.pourquoi;
    // OCR1.tmp outlives only the stop at yield 10, which shows that the old character file is
    // deleted after the initial yields and not before them.
    EXPECT_EQ(fixtures::file_exists(folder.file("OCR1.tmp")), c.arret_a == 10) << c.pourquoi;
    if (c.arret_a != 10) {
      EXPECT_FALSE(fichiers_ouverts().is_open(3)) << c.pourquoi << ": every open file closed";
    }
    fichiers_ouverts().close_all();
  }
}

TEST_F(Extraction, ReRecognitionRoadThroughTheOptionsWindow) {
  etat_page().page_separee = 1;
  // These four bytes are no valid binarisation; finding them unchanged at the end proves that this
  // road leaves OCR.tmp alone.
  fixtures::write_file(folder.file("OCR.tmp"), "kept");
  reglages_extraction().definir(kToleranceCouleur, 40);
  reglages_extraction().definir(kFormesAdaptees, 0);
  // The setting goes from 0 to 1 while the window is open. A run that read it only at its start
  // would still hold 0 in formes_adaptees, so it must be read again once the window closes.
  poste.pendant_attente = [&] { reglages_extraction().definir(kFormesAdaptees, 1); };  // changed in filtre2
  extraction(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(poste.journal,
            (std::vector<std::string>{"apercu", "texte2", "filtre2", "resultats", "reconnaissance", "texte"}));
  EXPECT_EQ(ocr_tmp_du_disque(), "kept") << "never binarised again";
  EXPECT_EQ(reglages_extraction().valeur(kToleranceCouleur), 0);
  EXPECT_EQ(etat_extraction().formes_adaptees, 1) << "taken again after the window";
  EXPECT_EQ(suivi.etapes.back(), kTermine);
}

TEST_F(Extraction, TheNextNewPageGetsTheUsersInkToleranceBack) {
  // Two re-recognitions of one page, then a new page: its binarisation reads
  // the user's 40, not the 0 of the re-recognitions.
  struct Cas {
    const char* pourquoi;
    int relectures;
    int reglee_entre;  // set by the user before the new page; -1 none
    int attendue;
  };
  const Cas cas[] = {
      {"one re-recognition", 1, -1, 40},
      {"the second finds the first's 0", 2, -1, 40},
      {"the user's later choice wins", 2, 25, 25},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    reglages_extraction().definir(kToleranceCouleur, 40);
    // Each case starts from a fresh extraction state, so a tolerance remembered during the
    // previous case cannot decide this one.
    etat_extraction() = Etat_extraction();
    for (int k = 0; k < c.relectures; ++k) {
      // Puts every pass on the re-recognition road. The second pass starts with the 0 left by the
      // first, and that 0 must not be taken for the user's choice.
      etat_page().page_separee = 1;
      extraction(etat_extraction(), reglages_extraction(), poste);
      EXPECT_EQ(reglages_extraction().valeur(kToleranceCouleur), 0) << "the re-recognition's own 0";
    }
    if (c.reglee_entre >= 0) reglages_extraction().definir(kToleranceCouleur, c.reglee_entre);
    etat_page().page_separee = 0;  // another page loaded
    // -1 is no possible tolerance, so the comparison also fails if the separation hook never ran.
    int pendant = -1;
    poste.pendant_separation = [&] { pendant = reglages_extraction().valeur(kToleranceCouleur); };
    platform::Picture gris(4, 3, 0xFFFFFF);
    // 0x40 is 64, and 64 / 255 is about 25.1 %. A tolerance of 25 thus just misses the pixel and
    // 40 takes it, so byte 5 of OCR.tmp tells which value the binarisation used.
    gris.set_pixel(1, 1, 0x404040);  // ink only within a tolerance of at least 26 %
    etat_extraction().page_chargee = gris;
    extraction(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(pendant, c.attendue);
    EXPECT_EQ(ocr_tmp_du_disque()[5], c.attendue >= 26 ? 1 : 0) << "the grey pixel read as ink";
    // The hook refers to pendant, a local of this loop body, and has to go before that variable
    // does.
    poste.pendant_separation = {};
  }
}

TEST_F(Extraction, CancelInTheOptionsWindowEndsTheRun) {
  etat_page().page_separee = 1;
  fixtures::write_file(folder.file("OCR1.tmp"), "chars");
  reglages_extraction().definir(kToleranceCouleur, 40);
  // Lowering the run flag is all the cancel does here; the run must notice it when the wait
  // returns. The settings and files checked below show that nothing is altered before that point:
  // the tolerance is still 40 and OCR1.tmp still has its content.
  poste.pendant_attente = [] { drapeau_extraction().arreter(); };  // what "&Annuler" does
  extraction(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(poste.journal, (std::vector<std::string>{"apercu", "texte2", "filtre2"}));
  EXPECT_EQ(suivi.pourcentages.back(), 0);
  EXPECT_EQ(suivi.etapes.back(), "Attente");
  EXPECT_EQ(fixtures::read_file(folder.file("OCR1.tmp")), "chars");
  EXPECT_EQ(reglages_extraction().valeur(kToleranceCouleur), 40);
}

// The result text may hold what the user edited: on a page already read it
// is emptied only once the recognition-options window is confirmed.
TEST_F(Extraction, TheResultTextIsEmptiedOnlyWhenTheCharactersAreReadAgain) {
  struct Cas {
    const char* pourquoi;
    int page_separee;
    bool annuler;  // "&Annuler" in the recognition-options window
    std::vector<std::string> journal;
  };
  // clang-format off
  const Cas cas[] = {
      {"a new page: emptied by the command", 0, false,
       {"resultats", "apercu", "texte2", "montrer", "separation"}},
      {"read again, confirmed: emptied after the window", 1, false,
       {"apercu", "texte2", "filtre2", "resultats", "reconnaissance", "texte"}},
      {"read again, cancelled: left as it was", 1, true, {"apercu", "texte2", "filtre2"}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    poste.journal.clear();
    etat_page().page_separee = c.page_separee;
    etat_extraction().page_chargee = petite_page();
    poste.pendant_attente = [&] {
      if (c.annuler) drapeau_extraction().arreter();
    };
    // Going through the command matters: it may empty the text itself only for a new page. In the
    // re-read cases "resultats" must come after "filtre2" or not at all.
    commande_extraire(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(poste.journal, c.journal);
    EXPECT_EQ(drapeau_extraction().caption(), "&Extraire");
  }
}

TEST_F(Extraction, FontLearningTakesTheNewPageRoadAndKeepsTheRunGoing) {
  // A value of 1 would normally lead to the options window. The font code set next overrides that,
  // and the journal of the second half shows the new-page stages instead.
  etat_page().page_separee = 1;
  etat_extraction().code_police = 65;
  etat_extraction().page_chargee = petite_page();
  commande_extraire(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(poste.journal, (std::vector<std::string>{"resultats", "police"})) << "the command hands over to the loop";

  poste.journal.clear();
  extraction(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(poste.journal, (std::vector<std::string>{"apercu", "texte2", "montrer", "separation"}));
  // The flag is deliberately still up after a complete run, because the learning loop makes
  // further runs; TearDown lowers it.
  EXPECT_EQ(drapeau_extraction().caption(), "Stop. &Ext.") << "the learning loop goes on";
  EXPECT_EQ(suivi.etapes.back(), kTermine);
}

TEST_F(Extraction, CommandTakesAdaptedShapesForTheRun) {
  // 1 comes first so that the second pass has a stale 1 to replace; in the other order a command
  // that never copied a 0 would go unnoticed.
  for (int coche : {1, 0}) {
    reglages_extraction().definir(kFormesAdaptees, coche);
    commande_extraire(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(etat_extraction().formes_adaptees, coche);
  }
}

TEST_F(Extraction, SamePageTwiceGivesTheSameOcrTmp) {
  // "And" darkens blocks of the page picture; separation paints the work
  // picture red and green and the page view shows it. The second run must
  // still read the page as loaded.
  platform::Picture p(20, 14, 0xFFFFFF);
  for (int x = 3; x < 15; ++x) p.set_pixel(x, 5, 0);
  p.set_pixel(8, 9, 0x404040);
  etat_extraction().page_chargee = p;
  // -1 is the value of a chosen option; 0 leaves the filter off.
  reglages_extraction().definir(kFiltreEt, -1);
  reglages_extraction().definir(kToleranceCouleur, 20);
  poste.pendant_separation = [&] {
    platform::Picture& travail = etat_extraction().image5;
    // Red is the low byte of a colour, so 0x0000FF is red. The painting goes into image5, the work
    // picture, which the second run must not take as its source.
    for (int x = 0; x < travail.width(); ++x) travail.set_pixel(x, 5, 0x0000FF);
    travail.box(0, 0, 19, 13, 0x00FF00, false);
    poste.montrer_page(travail);
  };
  extraction(etat_extraction(), reglages_extraction(), poste);
  const std::string premier = ocr_tmp_du_disque();
  // Guards the comparison that follows: two files without any ink would be equal too and prove
  // nothing.
  EXPECT_NE(premier.find('\x01'), std::string::npos);
  // With 0 the second call binarises again. On the other road OCR.tmp would simply be left as it
  // was, and the comparison would hold by itself.
  etat_page().page_separee = 0;  // the options window's "&OK"
  extraction(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(ocr_tmp_du_disque(), premier);
  EXPECT_EQ(etat_extraction().page_chargee.pixel(9, 6), 0xFFFFFF) << "the filter worked on a copy";
}

TEST_F(Extraction, EmptyAndOneRowPages) {
  struct Cas {
    int w, h;
    size_t longueur;
  };
  // Lengths follow width * (height + 1) + 80: 0 x 0 gives 80, 5 x 1 gives 90 and 1 x 7 gives 88.
  // The Or filter is on as well, so it too has to cope with pages that have no room for a block.
  for (const Cas c : {Cas{0, 0, 80}, Cas{5, 1, 5 * 2 + 80}, Cas{1, 7, 8 + 80}}) {
    etat_extraction().page_chargee = platform::Picture(c.w, c.h, 0);
    reglages_extraction().definir(kFiltreOu, -1);
    extraction(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(ocr_tmp_du_disque().size(), c.longueur) << c.w << "x" << c.h;
    EXPECT_EQ(suivi.etapes.back(), kTermine);
  }
}

}  // namespace
