// The page commands of the main window by both roads, with the options
// window and the simple-mode window answered from the event loop.
#include "shell/main_window/chargement_ocr.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <set>

#include "common/cp1252.h"
#include "common/program.h"
#include "page/chargement.h"
#include "page/etat_page.h"
#include "page/feuil_ole.h"
#include "page/fichier_options.h"
#include "page/filtre1.h"
#include "page/filtre4.h"
#include "page/reglages_extraction.h"
#include "page/transformations.h"
#include "platform/clipboard.h"
#include "platform/scanner.h"
#include "platform/testing.h"
#include "recognition/extraction_poste.h"
#include "settings/etat_shell.h"
#include "shell/main_window/commande_extraire.h"
#include "shell/main_window/encre_ocr.h"
#include "shell/main_window/session.h"
#include "support/page_image.h"
#include "support/sample_images.h"

namespace {

using platform::testing::after;
using platform::testing::click;
using platform::testing::Dialogs;
using platform::testing::pick;
using testing_shell::Session;

// Built from a range, so zero bytes inside the image data are kept.
std::string octets(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// Starts a main window with the page commands installed and a clipboard in memory, and counts
// extractions instead of running them. The page commands wait on windows of their own, so a test
// first schedules the answer with after and then picks the command; in the other order nothing
// would answer the window.
class Chargement : public ::testing::Test {
 protected:
  // The settings and the page state are shared by the whole program, so they are reset before the
  // start. The clipboard is exchanged before it too, so that no part of the start-up sees the
  // system's.
  void SetUp() override {
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
    etat_page().page_separee = 0;
    avant_presse = platform::use_clipboard(&presse);
    // The installers run inside the callback, before the memory is loaded, as the commands must be
    // in place when the load enables their items.
    f = &s.demarrer({}, [](OCR& o) {
      shell::installer_extraction(o);
      shell::installer_encre(o);
      shell::installer_chargement(o);
    });
    // The extraction itself is counted, not run.
    f->commande(f->menu_extraire, [this] { ++extractions; });
    // Marker values. A page that is really loaded sets both to 0, so finding 5 and 1 afterwards
    // proves that a refused command touched nothing.
    etat_extraction().code_police = 5;
    etat_page().page_separee = 1;
  }
  // The session ends first, while the windows and the clipboard it may use still exist. The two
  // windows are then destroyed so that the next test gets new ones, and the shared settings are
  // put back to their defaults.
  void TearDown() override {
    s.finir();
    forms::emplacement_filtre1().destroy();
    forms::emplacement_filtre4().destroy();
    platform::use_clipboard(avant_presse);
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
  }
  // The options window's "&OK" once it is shown, noting that it was.
  void confirmer_options(int ms = 30) {
    // Only schedules the click, so it is called before the command that opens the window. If the
    // window does not exist or is hidden when the time comes, nothing is clicked and options_vues
    // stays as it was, which the tests then notice.
    after(ms, [this] {
      auto* f1 = forms::emplacement_filtre1().peek();
      options_vues += f1 && f1->Visible() ? 1 : 0;
      if (f1 && f1->Visible()) click(f1->Commande1);
    });
  }
  // The action is copied into the timer because the caller's temporary is gone when it fires. The
  // assertion leaves only this callback, not the test, so a missing window reports a failure
  // without running the action.
  void dans_filtre4(std::function<void(filtre4&)> action) {
    after(30, [action] {
      auto* f4 = forms::emplacement_filtre4().peek();
      ASSERT_TRUE(f4 && f4->Visible());
      action(*f4);
    });
  }
  // Expects the page fitted into the pane: the place and size come from ajuster_page, called with
  // the inner size of Image1, and Stretch must be on for the picture to fill that frame.
  void attendre_ajuste(const platform::Picture& p) {
    const Cadre_page c = ajuster_page(p.width(), p.height(), f->Image1.ScaleWidth(), f->Image1.ScaleHeight(), {});
    EXPECT_EQ(f->Dessin1.Left(), c.gauche);
    EXPECT_EQ(f->Dessin1.Top(), c.haut);
    EXPECT_EQ(f->Dessin1.Width(), c.largeur);
    EXPECT_EQ(f->Dessin1.Height(), c.hauteur);
    EXPECT_TRUE(f->Dessin1.Stretch());
  }

  // Members are destroyed in reverse order, so presse goes before s. TearDown therefore has to end
  // the session and put the former clipboard back itself, or the program would keep a pointer to a
  // dead object.
  Session s;
  OCR* f = nullptr;
  platform::MemoryClipboard presse;
  platform::Clipboard* avant_presse = nullptr;
  int extractions = 0;
  int options_vues = 0;
};

// Three formats through the same road: file dialog, options window, page. The command returns only
// after the options are confirmed, and it leaves the extraction to the user.
TEST_F(Chargement, PictureFilesByTheManualRoad) {
  platform::Picture bmp(30, 20, 0xFFFFFF);
  bmp.box(3, 4, 9, 12, platform::rgb(200, 10, 10), true);
  ASSERT_TRUE(bmp.save_bmp(s.dossier().file("page.bmp")));
  fixtures::write_file(s.dossier().file("page.gif"), octets(sample_images::kGif));
  fixtures::write_file(s.dossier().file("page.jpg"), octets(sample_images::kJpeg));
  struct Case {
    const char* nom;
    int w, h;
  };
  for (const Case& c : {Case{"page.bmp", 30, 20}, Case{"page.gif", 2, 2}, Case{"page.jpg", 16, 8}}) {
    // Back to 0 for each file, so that the 1 expected below comes from this load and not from the
    // one before.
    etat_shell().options_pretes = 0;
    options_vues = 0;
    Dialogs d;
    d.answer_open(s.dossier().file(c.nom));
    confirmer_options();
    pick(f->charger_fichier);
    // The text recorded for an open dialog is its filter, which must offer the picture formats.
    EXPECT_EQ(d.shown().at(0).text, kFiltreImages);
    EXPECT_EQ(options_vues, 1) << c.nom;
    EXPECT_EQ(f->Image4.picture().width(), c.w) << c.nom;
    EXPECT_EQ(f->Image4.picture().height(), c.h) << c.nom;
    EXPECT_TRUE(f->Enabled()) << c.nom;
    EXPECT_EQ(etat_shell().options_pretes, 1);
    EXPECT_EQ(etat_page().page_separee, 0);
    EXPECT_EQ(etat_extraction().code_police, 0);
    attendre_ajuste(f->Image4.picture());
    EXPECT_EQ(extractions, 0) << "the extraction is left to the user";
    // The same file loaded a second time on its own gives the pixels to compare with. This works
    // for JPEG as well, whose lossy pixels cannot be written down from the drawing.
    platform::Picture lue;
    lue.load(s.dossier().file(c.nom));
    EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), lue)) << c.nom;
    EXPECT_TRUE(fixtures::same_pixels(etat_extraction().page_chargee, lue)) << c.nom << ": kept for the extraction";
  }

  // BMP: the exact pixels.
  Dialogs d;
  // BMP loses nothing, so here the page can be compared with the picture drawn at the top, in both
  // the full copy and the one on display. The options window opens for this second load too, hence
  // another confirmation.
  d.answer_open(s.dossier().file("page.bmp"));
  confirmer_options();
  pick(f->charger_fichier);
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), bmp));
  EXPECT_TRUE(fixtures::same_pixels(f->Dessin1.picture(), bmp));
}

// For each name both commands must leave the page, its frame, the options state, the marker values
// and the folder as they were, and must say why when there is something to say. Cancelling and a
// bare pattern are silent.
TEST_F(Chargement, CancelledUnreadableOrPatternNamesChangeNothing) {
  fixtures::write_file(s.dossier().file("texte.bmp"), "not a picture\r\n");
  // Opening a named pipe for reading blocks until something writes to it, so the kind of file has
  // to be checked before the file is opened.
  ASSERT_EQ(mkfifo(s.dossier().file("tube.bmp").c_str(), 0600), 0);
  platform::Picture bmp(4, 4, 0);
  // A real picture whose name is the pattern itself. It could be read, so the refusal below comes
  // from the name and not from a missing file.
  bmp.save_bmp(s.dossier().file("*.bmp"));
  const platform::Picture avant = f->Image4.picture();
  const Cadre_page cadre{f->Dessin1.Left(), f->Dessin1.Top(), f->Dessin1.Width(), f->Dessin1.Height()};
  const std::string texte = s.dossier().file("texte.bmp");
  const std::string tube = s.dossier().file("tube.bmp");
  const std::string absent = s.dossier().file("absent.jpg");
  // A small JPEG whose header names 20000 x 20000 pixels.
  const std::string grande = s.dossier().file("grande.jpg");
  std::string jpeg = octets(sample_images::kJpeg);
  // FF C0 starts the frame header of a baseline JPEG. After these two bytes come two of length and
  // one of precision, so the height is at +5 and the width at +7, two bytes each with the high
  // byte first.
  const size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // 4E 20 is 20000, so the header promises 400 million pixels against a limit of 70 million, while
  // the file stays tiny. The size has to be judged from the header, before memory is taken for the
  // pixels.
  for (size_t at : {sof + 5, sof + 7}) jpeg.replace(at, 2, "\x4E\x20");
  fixtures::write_file(grande, jpeg);
  // A JPEG whose header names 1000 x 1000 pixels over the data of 16 x 8.
  const std::string coupee = s.dossier().file("coupee.jpg");
  std::string jpeg_coupe = octets(sample_images::kJpeg);
  // 03 E8 is 1000. One million pixels pass the size limit, so this file gets as far as its data
  // and fails there. The offset sof still holds because both strings start from the same bytes.
  for (size_t at : {sof + 5, sof + 7}) jpeg_coupe.replace(at, 2, "\x03\xE8");
  fixtures::write_file(coupee, jpeg_coupe);
  // A metafile of 100,000 states saved and never restored, 600 KB: half a
  // minute of libwmf's.
  const std::string sauvegardes = s.dossier().file("sauvegardes.wmf");
  std::string etats;
  for (int i = 0; i < 100'000; ++i) etats += sample_images::wmf_record(0x001E, {});
  fixtures::write_file(sauvegardes, sample_images::metafile_of(etats, 0, 0, 40, 20));
  // A metafile of a few bytes whose frame is 19998 x 19998 pixels.
  const std::string cadre_immense = s.dossier().file("cadre.wmf");
  // 19998 x 19998 is about 400 million pixels, over the same limit.
  fixtures::write_file(cadre_immense, sample_images::metafile(0, 0, 19998, 19998));
  // Without a name the dialog is cancelled; without a message the command must stay silent.
  struct Case {
    std::optional<std::string> nom;
    std::optional<std::string> message;  // Windows-1252
    const char* pourquoi;
  };
  // Only the fixed endings with accents go through from_utf8. The paths are joined as they are, so
  // that their bytes are not converted.
  const Case cases[] = {
      {std::nullopt, std::nullopt, "cancelled"},
      {texte, "Impossible d'ouvrir l'image " + texte + " : ce n'est pas une image lisible.", "unreadable"},
      {tube, "Impossible d'ouvrir l'image " + tube + " : ce n'est pas un fichier ordinaire.",
       "a named pipe, refused at once"},
      {absent, "Impossible d'ouvrir l'image " + absent + cp1252::from_utf8(" : le fichier ne peut pas être lu."),
       "gone since it was chosen"},
      {grande, "Impossible d'ouvrir l'image " + grande + " : l'image est trop grande (plus de 70 millions de pixels).",
       "more pixels than a page may have"},
      {cadre_immense,
       "Impossible d'ouvrir l'image " + cadre_immense + " : l'image est trop grande (plus de 70 millions de pixels).",
       "a metafile's frame, refused before it is drawn"},
      {coupee,
       "Impossible d'ouvrir l'image " + coupee +
           cp1252::from_utf8(" : l'image est incomplète (son fichier s'arrête avant la fin de ses pixels)."),
       "a JPEG cut short, not shown grey past its end"},
      {sauvegardes, "Impossible d'ouvrir l'image " + sauvegardes + " : ce n'est pas une image lisible.",
       "a metafile libwmf would take half a minute over"},
      {"*.bmp", std::nullopt, "bare pattern"},
  };
  // Taken after all the trial files are written, so any difference found later was made by a
  // command.
  const fixtures::Folder_contents dossier_avant = fixtures::folder_contents(s.dossier().path());
  for (platform::MenuItem* commande : {&f->charger_fichier, &f->charger_fichier_2}) {
    for (const Case& c : cases) {
      Dialogs d;
      d.answer_open(c.nom);
      if (c.message) d.expect_message(*c.message, platform::vbOK, kTitreImageIllisible);
      pick(*commande);
      EXPECT_EQ(d.pending(), 0) << c.pourquoi;
      EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), avant)) << c.pourquoi;
      EXPECT_EQ(etat_shell().options_pretes, 0) << c.pourquoi;
      EXPECT_EQ(etat_page().page_separee, 1) << c.pourquoi;
      EXPECT_EQ(etat_extraction().code_police, 5) << c.pourquoi;
      EXPECT_EQ((Cadre_page{f->Dessin1.Left(), f->Dessin1.Top(), f->Dessin1.Width(), f->Dessin1.Height()}), cadre);
      // The slot may hold no window at all, so the pointer is tested before Visible is asked.
      EXPECT_EQ(forms::emplacement_filtre1().peek() && forms::emplacement_filtre1().peek()->Visible(), false);
      EXPECT_EQ(extractions, 0) << c.pourquoi;
      EXPECT_EQ(fixtures::changed_files(dossier_avant, fixtures::folder_contents(s.dossier().path())),
                std::vector<std::string>{})
          << c.pourquoi << ": no file of the program folder changed";
    }
  }
  // The simple command refuses every "*." name.
  Dialogs d;
  d.answer_open("*.gif");
  pick(f->charger_fichier_2);
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), avant));
  EXPECT_EQ(extractions, 0);
}

// Four passes through the simple-mode window on the same picture, in an order that matters: each
// starts from the ink the previous one left. OK takes the ink and extracts, Annuler does neither,
// and the advanced settings extract through the options window while keeping the former ink.
TEST_F(Chargement, SimpleRoadOkCancelAndAdvancedSettings) {
  platform::Picture p(40, 30, 0xFFFFFF);
  // Red is the low byte: 64, then 128 for green and 255 for blue, which is the order in which the
  // three text boxes show them.
  const platform::Colour c = 64 + 256 * 128 + 65536 * 255;
  p.set_pixel(5, 6, c);
  presse.set_picture(p);
  auto& r = reglages_extraction();
  const auto encre = [&] { return f->Texte3[0].Text() + "," + f->Texte3[1].Text() + "," + f->Texte3[2].Text(); };

  // OK with a picked colour.
  dans_filtre4([&](filtre4& f4) {
    EXPECT_FALSE(f->Enabled()) << "the main window waits";
    const double z = f4.vue().zoom();
    // The click is given in zoomed coordinates. Pixel 5 covers 5z to 6z, so 5.5z is its middle,
    // and a rounding either way still lands on the pixel that was coloured.
    f4.Picture1_MouseUp(platform::vbLeftButton, 0, f4.Image1.Left() + 5.5 * z, f4.Image1.Top() + 6.5 * z);
    f4.jauge1.set_Value(55);
    click(f4.Command5);
  });
  pick(f->charger_presse_2);
  EXPECT_EQ(encre(), "64,128,255");
  EXPECT_EQ(f->Image3.BackColor(), c);
  EXPECT_EQ(f->jauge1.Value(), 55);
  EXPECT_EQ(extractions, 1);
  EXPECT_TRUE(f->Enabled());
  attendre_ajuste(p);
  EXPECT_FALSE(forms::emplacement_filtre4().peek()->loaded()) << "unloaded at the end";

  // OK without a click: black.
  dans_filtre4([&](filtre4& f4) { click(f4.Command5); });
  pick(f->charger_presse_2);
  EXPECT_EQ(encre(), "0,0,0");
  EXPECT_EQ(extractions, 2);

  // Annuler: nothing extracted, the options to prepare again.
  r.definir_texte_encre(0, "9");
  dans_filtre4([&](filtre4& f4) { click(f4.Command4); });
  pick(f->charger_presse_2);
  EXPECT_EQ(etat_shell().options_pretes, 0);
  EXPECT_EQ(extractions, 2);
  EXPECT_EQ(encre(), "9,0,0");

  // Réglages avancés: on through the options window, the colour dropped.
  dans_filtre4([&](filtre4& f4) {
    f4.Picture2.set_BackColor(c);
    click(f4.Command8);
    confirmer_options();
  });
  pick(f->charger_presse_2);
  EXPECT_EQ(options_vues, 1);
  EXPECT_EQ(extractions, 3);
  EXPECT_EQ(encre(), "9,0,0");
  EXPECT_EQ(etat_shell().options_pretes, 1);
}

// Each button must replace every copy of the page: the two pictures kept in full, the one on
// display and the one the extraction reads. If one were missed, the text would be read from a page
// that is not the one shown. Annuler stops the extraction but does not undo the transformation.
TEST_F(Chargement, SimpleModeTransformsReplaceThePagesOfTheMainWindow) {
  platform::Picture p(40, 30, 0xFFFFFF);
  // One marked corner on a page that is not square: the quarter turns and the mirrors each give a
  // different picture, so no button can pass for another.
  p.set_pixel(0, 0, 0x0000FF);
  presse.set_picture(p);
  struct Case {
    platform::CommandButton filtre4::*bouton;
    Transformation t;
    const char* pourquoi;
  };
  const Case cases[] = {
      {&filtre4::Command1, Transformation::QuartGauche, "\"Pivoter\""},
      {&filtre4::Command10, Transformation::QuartDroite, "\"+\""},
      {&filtre4::Command3, Transformation::MiroirHorizontal, "\"Miroir\""},
      {&filtre4::Command9, Transformation::MiroirVertical, "\"V.\""},
  };
  for (const Case& c : cases) {
    // Computed from p itself each time, since every pass loads the untouched page from the
    // clipboard again.
    const platform::Picture attendue = transformer_page(p, c.t);
    dans_filtre4([&](filtre4& f4) {
      const Cadre_page avant{f->Dessin1.Left(), f->Dessin1.Top(), f->Dessin1.Width(), f->Dessin1.Height()};
      // Set again inside the window because the load has just put it to 0; the button has to clear
      // it.
      etat_page().page_separee = 1;
      click(f4.*(c.bouton));
      EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), attendue)) << c.pourquoi;
      EXPECT_TRUE(fixtures::same_pixels(f->Image5.picture(), attendue)) << c.pourquoi;
      EXPECT_TRUE(fixtures::same_pixels(f->Dessin1.picture(), attendue)) << c.pourquoi;
      EXPECT_TRUE(fixtures::same_pixels(etat_extraction().page_chargee, attendue))
          << c.pourquoi << ": the page to extract";
      EXPECT_EQ(etat_page().page_separee, 0) << c.pourquoi;
      const Cadre_page vue{f->Dessin1.Left(), f->Dessin1.Top(), f->Dessin1.Width(), f->Dessin1.Height()};
      // A quarter turn makes 30 x 40 out of 40 x 30, so the page is fitted to the pane anew. A
      // mirror keeps the size, and the page then stands at its former left and top with its own 40
      // x 30.
      if (est_quart_de_tour(c.t))
        EXPECT_EQ(
            vue, ajuster_page(attendue.width(), attendue.height(), f->Image1.ScaleWidth(), f->Image1.ScaleHeight(), {}))
            << c.pourquoi << ": fitted into the pane";
      else
        EXPECT_EQ(vue, (Cadre_page{avant.gauche, avant.haut, attendue.width(), attendue.height()}))
            << c.pourquoi << ": full size at its former place";
      click(f4.Command4);
    });
    pick(f->charger_presse_2);
    EXPECT_TRUE(fixtures::same_pixels(etat_extraction().page_chargee, attendue))
        << c.pourquoi << ": after \"Annuler\" the next extraction still reads the transformed page";
    EXPECT_EQ(extractions, 0);
  }
}

// The first load replaces the current settings with the saved ones, giving 7. The second must not:
// the 8 set in between is the user's latest choice and would be lost if the file were read again.
TEST_F(Chargement, FirstLoadAppliesTheSavedOptionsASecondDoesNot) {
  // A separate object, so that saving 7 does not also change the settings in use; the 7 seen later
  // can come only from the file.
  Reglages_extraction sauvees;
  sauvees.definir(valeur::kPointsMini, 7);
  enregistrer_options(sauvees);
  presse.set_picture(platform::Picture(10, 10, 0));
  confirmer_options();
  pick(f->charger_presse);
  EXPECT_EQ(reglages_extraction().valeur(valeur::kPointsMini), 7);
  reglages_extraction().definir(valeur::kPointsMini, 8);
  confirmer_options();
  pick(f->charger_presse);
  EXPECT_EQ(reglages_extraction().valeur(valeur::kPointsMini), 8);
  EXPECT_EQ(options_vues, 2);
}

TEST_F(Chargement, ANewPageShowsTheInkToleranceARereadingSetTo0) {
  // A re-recognition of the page before set 0 and owes the user's 35 back:
  // the panel shows 35 again as soon as another page is loaded.
  reglages_extraction().definir(valeur::kToleranceCouleur, 0);
  // A debt is held as a value to give back, and -1 means that none is owed.
  etat_extraction().tolerance_a_rendre = 35;
  presse.set_picture(platform::Picture(10, 10, 0));
  int pendant_options = -1;
  // Due at 20 ms, ahead of the click at 30 ms, so the gauge is read while the options window is
  // still open. The -1 above would remain if this never ran.
  after(20, [&] { pendant_options = f->jauge1.Value(); });
  confirmer_options();
  pick(f->charger_presse);
  EXPECT_EQ(pendant_options, 35) << "shown while the options window waits";
  EXPECT_EQ(reglages_extraction().valeur(valeur::kToleranceCouleur), 35);
  EXPECT_EQ(etat_extraction().tolerance_a_rendre, -1) << "owed once";
}

// Menu_police needs no file and no options window: it draws the sample page in the chosen font and
// makes it the page. When the dialog gives no font, the page state must stay as it was.
TEST_F(Chargement, FontSampleDrawsTheSamplePageAndStartsFontLearning) {
  {
    Dialogs d;
    d.answer_font(std::nullopt);
    pick(f->Menu_police);
  }
  EXPECT_EQ(etat_page().page_separee, 1) << "the same font: nothing changes";
  EXPECT_EQ(etat_extraction().code_police, 5);

  Dialogs d;
  d.answer_font(platform::testing::FontAnswer{"DejaVu Sans", 14, true, false});
  pick(f->Menu_police);
  // The same font as in the answer, so that drawing the sample here gives the expected page, size
  // included: two rows of text, hence twice the line height.
  platform::FontSpec police;
  police.name = "DejaVu Sans";
  police.size = 14;
  police.bold = true;
  const Echantillon_police e = dessiner_echantillon_police(police);
  const platform::Picture& page = f->Image4.picture();
  EXPECT_EQ(page.width(), e.largeur);
  EXPECT_EQ(page.height(), 2 * e.hauteur_ligne);
  EXPECT_TRUE(fixtures::same_pixels(page, e.page));
  // Every colour on the page is collected, and the set must be exactly black and the page
  // background. A smoothed letter would add intermediate shades.
  std::set<platform::Colour> couleurs;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) couleurs.insert(page.pixel(x, y));
  EXPECT_EQ(couleurs, (std::set<platform::Colour>{0, kFondPage}));
  EXPECT_EQ(page.pixel(0, 0), kFondPage);
  // Unlike a picture load, which leaves 0 here, the sample page sets a code that differs from the
  // marker 5 as well.
  EXPECT_EQ(etat_extraction().code_police, 32);
  EXPECT_EQ(etat_page().page_separee, 0);
  EXPECT_EQ(forms::filtre1().Etiquette18.Caption(), "0");
  EXPECT_FALSE(forms::filtre1().Visible()) << "no window is shown";
  EXPECT_EQ(f->Etiquette2.FontName(), "DejaVu Sans");
  EXPECT_EQ(f->Etiquette2.Caption(), "  \x80\x80\x80  ");
  attendre_ajuste(page);
  EXPECT_EQ(extractions, 0);
}

// Runs the real SANE library on its virtual test device. Both roads must give a page of the same
// size, the manual one with the options window and the simple one with an extraction.
TEST_F(Chargement, ScannerByBothRoadsThroughSanesTestDevice) {
  // dll.conf names the drivers SANE loads, so with only "test" in it no real scanner is searched
  // for.
  fixtures::write_file(s.dossier().file("dll.conf"), "test\n");
  fixtures::write_file(s.dossier().file("test.conf"), "number_of_devices 1\nresolution 25\n");
  // Set before the scanner is created, because SANE looks for its configuration when it is
  // initialised.
  setenv("SANE_CONFIG_DIR", s.dossier().path().c_str(), 1);
  std::unique_ptr<platform::Scanner> sane = platform::make_sane_scanner();
  if (sane->sources().empty()) {
    // GTEST_SKIP returns at once, so the variable has to be removed first or later tests would
    // inherit it.
    unsetenv("SANE_CONFIG_DIR");
    GTEST_SKIP() << "SANE's test backend is not installed";
  }
  platform::Scanner* avant = platform::use_scanner(sane.get());
  confirmer_options();
  pick(f->menu_scanner);
  const platform::Picture manuel = f->Image4.picture();
  EXPECT_GT(manuel.width(), 10);
  // The scanned page also reaches the clipboard, at the same size.
  EXPECT_EQ(manuel.width(), presse.picture().width());
  EXPECT_EQ(manuel.height(), presse.picture().height());
  EXPECT_EQ(options_vues, 1);

  // Emptied so that the second scan cannot pass by finding the picture of the first.
  presse.clear();
  dans_filtre4([](filtre4& f4) { click(f4.Command5); });
  pick(f->menu_scanner_2);
  EXPECT_EQ(f->Image4.picture().width(), manuel.width());
  EXPECT_EQ(f->Image4.picture().height(), manuel.height());
  EXPECT_EQ(extractions, 1);
  // The scanner object belongs to this test, so the former one is put back before it is destroyed.
  platform::use_scanner(avant);
  unsetenv("SANE_CONFIG_DIR");
}

const std::string kAucunScanner = cp1252::from_utf8(
    "Aucun scanner n'a été trouvé : vérifiez qu'il est branché, allumé et reconnu par le système, puis recommencez.");

// Without a device, none of the four scanner commands may fall back on what the clipboard already
// holds. They give a message, whereas a device that is present but yields no picture is passed
// over silently.
TEST_F(Chargement, NoScannerLoadsNothingStaleAndSaysWhy) {
  platform::ScriptedScanner aucun;
  platform::Scanner* avant = platform::use_scanner(&aucun);
  const platform::Picture page = f->Image4.picture();
  // The stale picture: if the command took the clipboard without a successful scan, this 3 x 3
  // page would appear.
  presse.set_picture(platform::Picture(3, 3, 0));
  // The label and the gauge are put out of their resting state to show that the command brings
  // them back even when it fails.
  f->Etiquette3.set_Caption("Autre");
  f->Jauge2.set_Value(50);
  {
    Dialogs d;  // each scanner command, with no device, says why it does nothing
    for (int i = 0; i < 4; ++i) d.expect_message(kAucunScanner, platform::vbOK, "Scanner");
    pick(f->menu_scanner_2);
    EXPECT_EQ(f->Etiquette3.Caption(), "Attente");
    EXPECT_EQ(f->Jauge2.Value(), 0);
    pick(f->menu_scanner);
    pick(f->menu_scanner_choix);
    pick(f->menu_scanner_choix_2);
    EXPECT_EQ(d.pending(), 0);
  }
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), page)) << "the clipboard's older picture is not the page";
  EXPECT_EQ(extractions, 0);
  EXPECT_EQ(etat_shell().options_pretes, 0);
  {
    Dialogs d;  // a device that fails its scan: nothing more, no message
    aucun.devices = {{"a:0", "Maker A"}};
    // One empty picture for each of the two scans that follow.
    aucun.images = {platform::Picture(), platform::Picture()};
    pick(f->menu_scanner_2);
    pick(f->menu_scanner);
    aucun.devices.clear();
  }
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), page));

  // A source chosen in the list is the one scanned.
  aucun.devices = {{"a:0", "Maker A"}, {"b:0", "Maker B"}};
  // The list is answered by a timer because the command waits for it. Index 1 is the second entry,
  // so "b:0" proves that the choice is used and not the first device.
  after(30, [] {
    auto& c = forms::emplacement_choix_scanner()();
    EXPECT_EQ(c.Liste1.ListCount(), 2);
    c.Liste1.set_ListIndex(1);
    click(c.Commande1);
  });
  pick(f->menu_scanner_choix_2);
  EXPECT_EQ(aucun.selected(), "b:0");
  platform::use_scanner(avant);
}

// The clipboard is not empty but holds text, so the check must be for a picture. The expectation
// is renewed for each command, as each has to give its own message.
TEST_F(Chargement, AClipboardWithoutAPictureSaysSoAndLoadsNothing) {
  const std::string message =
      cp1252::from_utf8("Le presse-papiers ne contient pas d'image : copiez-y une image, puis recommencez.");
  const platform::Picture page = f->Image4.picture();
  presse.set_text("du texte, pas d'image");
  Dialogs d;
  for (platform::MenuItem* m : {&f->charger_presse, &f->charger_presse_2}) {
    d.expect_message(message, platform::vbOK, "Depuis presse papier");
    pick(*m);
    EXPECT_EQ(d.pending(), 0) << m->Caption();
  }
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), page));
  EXPECT_EQ(options_vues, 0);
  EXPECT_EQ(extractions, 0);
}

// The object window keeps the main window disabled until it is closed. Its picture then takes the
// same road as a file: options window, fitted page, options marked ready.
TEST_F(Chargement, ObjectWindowHandsItsPictureOverAsThePage) {
  ASSERT_TRUE(platform::Picture(6, 5, platform::rgb(1, 2, 3)).save_bmp(s.dossier().file("dessin.bmp")));
  pick(f->Charger_ole);
  auto& o = forms::feuil_ole();
  EXPECT_TRUE(o.Visible());
  EXPECT_FALSE(f->Enabled());
  // The copy command stands in for a drawing program. It names only its source; the file to write
  // is added by the window when it starts the editor.
  o.editeur = "/bin/cp \"" + s.dossier().file("dessin.bmp") + "\"";
  click(o.Commande8);
  // The editor is another program, which a busy machine may start late.
  platform::testing::wait_for(
      [&o] {
        // The window is polled by hand, so the test does not depend on when its own check would
        // run.
        o.surveiller();
        return o.Image1.picture().width() == 6;
      },
      20000);
  // The wait can also end by running out of time, so the picture is checked before it is handed
  // over.
  ASSERT_EQ(o.Image1.picture().width(), 6);
  confirmer_options();
  click(o.Commande1);
  EXPECT_EQ(options_vues, 1);
  EXPECT_EQ(f->Image4.picture().pixel(0, 0), platform::rgb(1, 2, 3));
  EXPECT_EQ(f->Dessin1.picture().width(), 6);
  EXPECT_TRUE(f->Enabled());
  EXPECT_FALSE(o.loaded());
  EXPECT_EQ(etat_shell().options_pretes, 1);
  attendre_ajuste(f->Image4.picture());
}

// The commands are called directly, past the disabled menu items, to show that they check the
// memory themselves. No answer is scheduled: a window opened here would wait with nobody to close
// it.
TEST(ChargementMemoire, CommandsThatChainIntoAnExtractionWaitForTheMemory) {
  Session s;
  // Clears away the windows of earlier tests, so that the form made next is a new one that has not
  // been started.
  forms::detruire_tout();
  OCR& f = forms::OCR_sans_charger();  // not started: the memory is not loaded
  platform::MemoryClipboard presse;
  platform::Clipboard* avant = platform::use_clipboard(&presse);
  // A valid picture is ready, so only the missing memory can be the reason why no page is loaded.
  presse.set_picture(platform::Picture(5, 5, 0));
  shell::charger_presse_2_Click(f);
  shell::charger_presse_Click(f);
  EXPECT_EQ(f.Image4.picture().width() == 5, false);
  EXPECT_FALSE(forms::emplacement_filtre4().peek() && forms::emplacement_filtre4().peek()->Visible());
  platform::use_clipboard(avant);
}

}  // namespace
