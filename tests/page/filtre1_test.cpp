/*
 * Drives the filtre1 window through its own controls, with scripted clicks, keys, mouse moves and
 * dialog answers, and checks the results in the controls, the settings object, the page view and
 * scrivok.ini. The fixture writes a complete scrivok.ini first; a test then builds the window on
 * the shared settings object, loads or shows it, acts and compares. Changes are checked in both
 * directions, from control to settings and from settings to control. Some state is global and
 * outlives a window: the options_lues flag, etat_page() and the registered macro editor, so tests
 * reset it or set it to a known value. Tests that depend on window activation call process_events
 * after Show and before acting.
 */
#include "page/filtre1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "common/cp1252.h"
#include "common/fenetre_macros.h"
#include "page/etat_page.h"
#include "page/fichier_options.h"
#include "page/prereglages.h"
#include "platform/testing.h"
#include "settings/ini_fixture.h"
#include "settings/reglages.h"
#include "support/fixtures.h"

namespace {

using namespace valeur;
namespace script = platform::testing;

class Filtre1 : public ::testing::Test {
 protected:
  // options_lues lives in a global, so a value left by another test would change how options are
  // read here; it is cleared both before and after. The file is written at this point because load
  // fills the configuration list from it. A test that wants no file removes it before building the
  // window.
  void SetUp() override {
    ini::etat_reglages().options_lues = 0;
    fixtures::write_file(folder.file("scrivok.ini"), fixtures::avec_fins(fixtures::fichier_complet()));
  }
  void TearDown() override { ini::etat_reglages().options_lues = 0; }

  fixtures::Program_folder folder;
  // Declared in the fixture so that it outlives the window, which is a local of each test. Test
  // code and window work on this same object, which is why r.definir shows in the controls.
  Reglages_extraction r;
};

TEST_F(Filtre1, AfterLoadTheControlsHoldTheLoadValues) {
  filtre1 f(r);
  f.load();
  EXPECT_EQ(f.Caption(), "Options de chargement (SCRIVOK)");
  // A selected option button holds -1, not 1, while the check boxes below use 1. Two buttons are
  // selected because there are two independent groups: Option1 to Option4, and Option5 to Option7.
  const std::array<int, 7> options = {-1, 0, 0, 0, -1, 0, 0};
  const platform::OptionButton* boutons[7] = {&f.Option1, &f.Option2, &f.Option3, &f.Option4,
                                              &f.Option5, &f.Option6, &f.Option7};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(boutons[i]->Value(), options[i]) << "Option" << i + 1;
  EXPECT_EQ(f.DefilementH1.Value(), 6);
  EXPECT_EQ(f.DefilementV1.Value(), 6);
  const platform::Gauge* jauges[8] = {&f.jauge1, &f.jauge2, &f.jauge3, &f.jauge4,
                                      &f.jauge5, &f.jauge6, &f.jauge7, &f.jauge8};
  const std::array<int, 8> valeurs = {100, 99, 98, 4, 5000, 1, 1000, 0};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(jauges[k]->Value(), valeurs[k]) << "jauge" << k + 1;
  const platform::CheckBox* coches[6] = {&f.Coche1, &f.Coche2, &f.Coche3, &f.Coche4, &f.Coche5, &f.Coche6};
  const std::array<int, 6> cochees = {1, 0, 0, 1, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(coches[i]->Value(), cochees[i]) << "Coche" << i + 1;
  const platform::Label* labels[8] = {&f.Label1, &f.Label2, &f.Label3, &f.Label4,
                                      &f.Label5, &f.Label6, &f.Label7, &f.Label8};
  // Gauges 1, 2, 3 and 8 are percentages and their labels carry the sign; gauges 4 to 7 show the
  // bare number. The order matches valeurs above, so a new gauge needs an entry in both arrays.
  const std::array<std::string, 8> textes = {"100%", "99%", "98%", "4", "5000", "1", "1000", "0%"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(labels[k]->Caption(), textes[k]) << "Label" << k + 1;
  EXPECT_EQ(f.Etiquette1.Caption(), "6x6");
  EXPECT_EQ(f.Etiquette2.Caption(), "");
  EXPECT_EQ(f.Etiquette18.Caption(), "0");
  EXPECT_EQ(f.Etiquette19.Caption(), "0");
  EXPECT_EQ(f.Etiquette22.Caption(), "0");
  EXPECT_FALSE(f.defaut.Visible());
  EXPECT_FALSE(f.ocr_ini.Visible());
  EXPECT_FALSE(f.rotation.Visible());
  ASSERT_EQ(f.ListeModifiable1.ListCount(), 10);
  EXPECT_EQ(f.ListeModifiable1.ListIndex(), 0);
  // List indexes start at 0 while configurations in the file are numbered from 1, so List(6) is
  // the seventh configuration.
  EXPECT_EQ(f.ListeModifiable1.List(6), fixtures::noms_delicats()[6]);
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(f.Forme7[k].Visible());
}

TEST_F(Filtre1, ALoadWithoutSettingsFileLeavesTheListEmpty) {
  std::filesystem::remove(folder.file("scrivok.ini"));
  filtre1 f(r);
  f.load();
  EXPECT_EQ(f.ListeModifiable1.ListCount(), 0);
  // -1 is the list's "nothing selected" index, to be told apart from 0, the first entry selected
  // after a normal load.
  EXPECT_EQ(f.ListeModifiable1.ListIndex(), -1);
}

TEST_F(Filtre1, ControlsAndSettingsFollowEachOther) {
  filtre1 f(r);
  f.load();
  // The user's changes reach the settings, with their rules.
  script::click(f.Option4);
  EXPECT_EQ(r.valeur(kFiltreColler), -1);
  EXPECT_EQ(r.valeur(kFiltreAucun), 0);
  script::click(f.Coche2);
  EXPECT_EQ(r.valeur(kFormesAdaptees), 1);
  // The gauges start at 99 and 98. Taking jauge2 down to 90 would leave jauge3 above it, so jauge3
  // is pulled down to 90 as well, and its label follows.
  f.jauge2.set_Value(90);
  EXPECT_EQ(f.jauge3.Value(), 90) << "the pair rule shows on the other gauge";
  EXPECT_EQ(f.Label3.Caption(), "90%");
  f.Spin8.press_up();
  // One press takes the value from 0 to 2, so this arrow moves in steps of two.
  EXPECT_EQ(f.jauge8.Value(), 2);
  EXPECT_EQ(f.Label8.Caption(), "2%");
  f.jauge4.set_Value(10);
  // The arrow's repeat delay depends on the gauge's value, so it has to be recomputed when the
  // gauge is set directly and not only when the arrow is pressed.
  EXPECT_EQ(f.Spin4.Delay(), 270);
  f.DefilementH1.set_Value(12);
  EXPECT_EQ(f.Etiquette1.Caption(), "12x6");
  // Changes made from code show in the controls.
  r.definir(kOrthographe, 75);
  r.definir(kFormeTerminer, -1);
  r.definir(kSansEspaces, 1);
  EXPECT_EQ(f.jauge8.Value(), 75);
  EXPECT_EQ(f.Label8.Caption(), "75%");
  EXPECT_EQ(f.Option6.Value(), -1);
  // Option5 was selected at load. Setting kFormeTerminer from code must clear it, as a click on
  // Option6 would, or two buttons of one group would be on.
  EXPECT_EQ(f.Option5.Value(), 0);
  EXPECT_EQ(f.Coche3.Value(), 1);
  // The lowering arrow at 1 changes nothing.
  r.definir(kTailleImage, 1);
  f.Spin1.press_down();
  EXPECT_EQ(f.jauge1.Value(), 1);
}

// Twips in a pixel at 96 dots per inch.
constexpr int kTwipsParPixel = 15;

// The filter window's bars as the user works them: a click on the track,
// then the keys of the focused bar; the settings and "HxV" follow each step.
TEST_F(Filtre1, TheFilterSizeBarsAnswerTheirTrackAndTheKeys) {
  filtre1 f(r);
  // There is no separate load call here: Show alone must give a window whose bars start at 6 and
  // 6.
  f.Show();
  // Width() is divided by 15 to turn twips into the pixels that the mouse helpers take. The point
  // lies 30 pixels left of the bar's right end, and the thumb, at 6 in a range up to 80, is far to
  // its left.
  const int x = f.DefilementH1.Width() / kTwipsParPixel - 30;  // the track, right of the thumb
  script::mouse_press_at(f.DefilementH1, x, 6);
  script::mouse_release_at(f.DefilementH1, x, 6);
  EXPECT_EQ(f.Etiquette1.Caption(), "7x6") << "a page of the bar's LargeChange, 1";
  // The key is meant for the focused bar, so focus is set first. End goes to the maximum, 80, and
  // the vertical part of the caption must stay at 6.
  f.DefilementH1.SetFocus();
  script::press_key(f.DefilementH1, platform::vbKeyEnd);
  EXPECT_EQ(f.Etiquette1.Caption(), "80x6");
  EXPECT_EQ(r.valeur(kLargeurFiltre), 80);
  f.DefilementV1.SetFocus();
  script::press_key(f.DefilementV1, platform::vbKeyDown);
  // The Down arrow adds one line, 6 to 7, and leaves the width at the 80 set just before.
  EXPECT_EQ(f.Etiquette1.Caption(), "80x7");
  EXPECT_EQ(r.valeur(kHauteurFiltre), 7);
}

TEST_F(Filtre1, PanelsShowOneAtATimeAndSettingsActionsCloseThem) {
  filtre1 f(r);
  f.load();
  f.Show();
  struct Cas {
    platform::CommandButton* bouton;
    platform::PictureBox* panneau;
  };
  const std::vector<Cas> cases = {{&f.Commande2, &f.defaut}, {&f.Commande3, &f.ocr_ini}, {&f.Commande8, &f.rotation}};
  // The panel opened by one pass is still open when the next button is clicked, so the second and
  // third passes also check that a panel replaces the one before it.
  for (const auto& c : cases) {
    script::click(*c.bouton);
    for (const auto& autre : cases) EXPECT_EQ(autre.panneau->Visible(), autre.panneau == c.panneau);
  }
  script::click(f.Commande2);
  script::click(f.Commande25);
  EXPECT_FALSE(f.defaut.Visible()) << "the panel's Annuler";
  script::click(f.Commande3);
  script::click(f.Option3);
  EXPECT_FALSE(f.ocr_ini.Visible()) << "a settings action closes the panel";
  script::click(f.Commande3);
  // Option3 and Option6 are both option buttons, yet only the filter one closes the panel. A
  // common click handler for both groups would break one of these two checks.
  script::click(f.Option6);
  EXPECT_TRUE(f.ocr_ini.Visible()) << "the shape-analysis options leave it open";
  f.Hide();
}

TEST_F(Filtre1, PresetButtonsApplyTheirPreset) {
  filtre1 f(r);
  f.load();
  f.Show();
  // Set to -1 beforehand so that the 0 read after the click can only come from the preset.
  r.definir(kPasAPas, -1);
  script::click(f.Commande2);
  script::click(f.Commande29);  // "Script (Dur)"
  EXPECT_FALSE(f.defaut.Visible());
  EXPECT_EQ(f.Commande29.Caption(), "Script (Dur)");
  EXPECT_EQ(f.Option6.Value(), -1) << "Terminer par l'analyse de forme";
  EXPECT_EQ(f.jauge8.Value(), 75);
  // 97 and 92 respect the pair rule, with jauge3 no higher than jauge2, so the values come through
  // whichever of the two is applied first.
  EXPECT_EQ(f.jauge2.Value(), 97);
  EXPECT_EQ(f.jauge3.Value(), 92);
  EXPECT_EQ(r.valeur(kPasAPas), 0);
  // Captions are held in code page 1252 while this source is UTF-8, so a literal with accents has
  // to be converted before comparing; plain ASCII ones compare directly.
  EXPECT_EQ(f.Commande30.Caption(), cp1252::from_utf8("Imprimé de qualité inf."));
  f.Hide();
}

// The macro editor as "&OK" sees it: open, with rows not saved.
class Editeur_macros : public Fenetre_macros {
 public:
  bool ouverte() const override { return ouverte_; }
  // Reports unsaved rows whatever its state, which is the case where an editor could be expected
  // to ask before closing.
  bool lignes_non_enregistrees() const override { return true; }
  // Clearing ouverte_ makes the next ouverte() return false. The counter can therefore tell a
  // second OK that leaves a closed editor alone from one that closes it twice.
  void fermer() override {
    ouverte_ = false;
    ++fermetures;
  }
  int fermetures = 0;

 private:
  bool ouverte_ = true;
};

TEST_F(Filtre1, OkConfirmsAndTidies) {
  platform::Form principal;
  principal.load();
  // Puts the main window in the state it has while this one is active, so that its return to
  // enabled can be observed after OK.
  principal.set_Enabled(false);
  filtre1 f(r);
  f.fenetre_principale = &principal;
  f.load();
  f.Show();
  r.definir(kToleranceOcr, 93);
  // The values are left, top, width, height and visibility. Extraction zones appear as Forme7,
  // exclusions as Forme9 and columns as Forme11, with the zone's number as index. The four cases
  // cover a width of 1, a normal 40 x 30 zone, a height of 1, and both sides at 1.
  f.zones.emplacement(Genre_zone::Extraction, 1) = {10, 10, 1, 80, true};
  f.zones.emplacement(Genre_zone::Extraction, 2) = {20, 20, 40, 30, true};
  f.zones.emplacement(Genre_zone::Exclusion, 3) = {20, 20, 40, 1, true};
  f.zones.emplacement(Genre_zone::Colonne, 9) = {5, 5, 1, 1, true};
  // The zones were written straight into the store, so the shapes have to be refreshed by hand
  // before OK can hide any of them.
  f.afficher_zones();
  f.Dessin1.set_Picture(platform::Picture(200, 300));
  etat_page().page_separee = 1;
  Editeur_macros editeur;
  // The registration keeps a pointer to a local object. It must be withdrawn before the test
  // returns, as the last line does, or later tests would reach a destroyed editor.
  definir_fenetre_macros(&editeur);
  script::click(f.Commande3);

  script::click(f.Commande1);
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(f.loaded()) << "hidden, not unloaded";
  EXPECT_EQ(f.jauge2.Value(), 93) << "values stay";
  EXPECT_FALSE(f.Forme7[1].Visible()) << "width 1";
  EXPECT_TRUE(f.Forme7[2].Visible()) << "40 x 30 stays";
  EXPECT_FALSE(f.Forme9[3].Visible()) << "height 1";
  EXPECT_FALSE(f.Forme11[9].Visible());
  EXPECT_FALSE(f.ocr_ini.Visible());
  EXPECT_EQ(etat_page().page_separee, 0);
  EXPECT_TRUE(principal.Enabled());
  // OK drops the page picture and shrinks the two picture controls to 10, although the window
  // stays loaded and keeps its settings.
  EXPECT_TRUE(f.Dessin1.picture().empty());
  EXPECT_EQ(f.Dessin1.Width(), 10);
  EXPECT_EQ(f.Image4.Height(), 10);
  EXPECT_EQ(editeur.fermetures, 1) << "the macro editor is closed, without a question";

  // Again with nothing changed and the editor closed.
  etat_page().page_separee = 1;
  // The hidden window is shown again without a new load. page_separee was raised again just
  // before, so OK must clear it even when no setting has changed.
  f.Show();
  script::click(f.Commande1);
  EXPECT_EQ(etat_page().page_separee, 0);
  EXPECT_EQ(editeur.fermetures, 1);
  definir_fenetre_macros(nullptr);
}

TEST_F(Filtre1, QuestionMarkShowsTheHelpBox) {
  filtre1 f(r);
  f.load();
  f.Show();
  script::Dialogs dialogs;
  dialogs.expect_message(
      cp1252::from_utf8("Vous avez un doute, vous ne savez pas comment extraire, comment procéder? ne "
                        "vous en souciez pas: cliquez sur \"OK\", puis, dans la page suivante "
                        "(principale) dans le menu \"Edition\" sélectionnez \"Extraire\"."),
      platform::vbOK, std::string("Au plus simple"));
  script::click(f.Commande32);
  // ASSERT rather than EXPECT, because the next line indexes the first dialog and must not run on
  // an empty list.
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].buttons, platform::vbOKOnly);
  f.Hide();
}

TEST_F(Filtre1, SavingUnderANameRewritesTheSelectedConfiguration) {
  filtre1 f(r);
  f.load();
  f.Show();
  // The settings get option set 14 before saving. Reading that set back from the file shows that
  // the button writes the current values, not those loaded at the start.
  r.appliquer(fixtures::options_reperables(14));
  script::click(f.Commande3);
  // Index 2 in the list is configuration 3 in the file, which is why the checks at the end read
  // number 3.
  f.ListeModifiable1.set_ListIndex(2);
  script::Dialogs dialogs;
  dialogs.answer_input(std::string("Essai"),
                       std::string("Entrez le nouveau nom de votre configuration puis choisissez OK."));
  script::click(f.Commande18);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "Enregistrer");
  EXPECT_EQ(f.ListeModifiable1.List(2), "Essai");
  EXPECT_EQ(f.ListeModifiable1.ListIndex(), 2);
  // Still ten entries: saving renames and overwrites the selected one and does not append.
  EXPECT_EQ(f.ListeModifiable1.ListCount(), 10);
  EXPECT_FALSE(f.ocr_ini.Visible());
  const auto lignes = ini::decouper(fixtures::read_file(folder.file("scrivok.ini")));
  EXPECT_EQ(ini::texte_ligne(lignes, ini::ligne_nom_configuration(3)), "Essai");
  EXPECT_EQ(ini::lire_configuration(lignes, 3), fixtures::options_reperables(14));
  f.Hide();
}

TEST_F(Filtre1, AConfigurationThatCannotBeWrittenIsNamedAndTheFileKept) {
  const auto avant = fixtures::read_file(folder.file("scrivok.ini"));
  filtre1 f(r);
  f.load();
  f.Show();
  struct Cas {
    bool disque_plein;  // otherwise a folder stands in the way of scrivok.tmp
    const char* raison;
  };
  for (const Cas& c : {Cas{false, "le fichier ne peut pas être écrit"}, Cas{true, "le disque est plein"}}) {
    // A folder with something in it takes the temporary file's name, so that file cannot be opened
    // for writing, and a plain remove would not clear the way since it fails on a folder that is
    // not empty.
    if (!c.disque_plein) std::filesystem::create_directories(folder.file("scrivok.tmp") + "/x");
    script::click(f.Commande3);
    f.ListeModifiable1.set_ListIndex(2);
    script::Dialogs dialogs;
    dialogs.answer_input(std::string("Essai"));
    dialogs.expect_message(cp1252::from_utf8("Impossible d'écrire scrivok.ini : ") + cp1252::from_utf8(c.raison) +
                               cp1252::from_utf8(". Les réglages n'ont pas été enregistrés."),
                           platform::vbOK, "Enregistrer");
    {
      // The full disk is simulated only in the second case. The optional sits in its own block so
      // that the simulation ends before the checks below read the settings file and the folder is
      // cleaned up.
      std::optional<fixtures::Full_disk> plein;
      if (c.disque_plein) plein.emplace(0);
      script::click(f.Commande18);
    }
    // Nothing pending means that both the name prompt and the error message were really shown.
    EXPECT_EQ(dialogs.pending(), 0) << c.raison;
    EXPECT_EQ(fixtures::read_file(folder.file("scrivok.ini")), avant) << c.raison;
    EXPECT_EQ(f.ListeModifiable1.List(2), fixtures::noms_delicats()[2]) << c.raison << ": the list shows the file";
    // Clears the obstacle so that the second case fails for its own reason. remove_all accepts a
    // path that does not exist, so it does no harm when no folder was made.
    std::filesystem::remove_all(folder.file("scrivok.tmp"));
  }
  f.Hide();
}

TEST_F(Filtre1, AnEmptyOrCancelledNameWritesNothing) {
  const auto avant = fixtures::read_file(folder.file("scrivok.ini"));
  filtre1 f(r);
  f.load();
  f.Show();
  script::click(f.Commande3);
  f.ListeModifiable1.set_ListIndex(4);
  // An empty string is OK pressed with no text, and an empty optional is Cancel. Both must leave
  // the file, the panel and the selection alone, which is also why the panel is opened only once,
  // before the loop.
  for (const std::optional<std::string>& reponse : {std::optional<std::string>(""), std::optional<std::string>()}) {
    script::Dialogs dialogs;
    dialogs.answer_input(reponse);
    script::click(f.Commande18);
    EXPECT_EQ(fixtures::read_file(folder.file("scrivok.ini")), avant);
    EXPECT_TRUE(f.ocr_ini.Visible()) << "the panel stays open";
    EXPECT_EQ(f.ListeModifiable1.ListIndex(), 4);
    EXPECT_EQ(f.ListeModifiable1.List(4), fixtures::noms_delicats()[4]);
  }
  f.Hide();
}

TEST_F(Filtre1, LoadingAConfigurationAndTheLastSavedOptions) {
  filtre1 f(r);
  f.load();
  f.Show();
  script::click(f.Commande3);
  // No entry is chosen first: load leaves index 0 selected, which is configuration 1, hence option
  // set 1.
  script::click(f.Commande19);
  EXPECT_EQ(r.options(), fixtures::options_reperables(1)) << "the first entry right after Load";
  EXPECT_EQ(f.jauge1.Value(), fixtures::options_reperables(1).taille_image);
  EXPECT_FALSE(f.ocr_ini.Visible());

  charger_options(r);  // the page load applied the saved block already
  r.definir(kTailleImage, 33);
  script::click(f.Commande3);
  script::click(f.Commande17);
  // The expected result mixes two sources. Set 0 is the saved block, but tolerance_couleur was
  // changed to the value of set 1 by the load above, and applying the saved block again must not
  // undo it.
  Options_extraction attendu = fixtures::options_reperables(0);
  attendu.tolerance_couleur = fixtures::options_reperables(1).tolerance_couleur;
  EXPECT_EQ(r.options(), attendu) << "applied again, the ink tolerance changed in this run left alone";
  EXPECT_FALSE(f.ocr_ini.Visible());
  // Repeats the change and the click, since a one-time flag could let the first reload work and
  // block the next.
  r.definir(kTailleImage, 33);
  script::click(f.Commande3);
  script::click(f.Commande17);
  EXPECT_EQ(r.valeur(kTailleImage), fixtures::options_reperables(0).taille_image);
  script::click(f.Commande3);
  script::click(f.Commande16);
  EXPECT_FALSE(f.ocr_ini.Visible());
  f.Hide();
}

TEST_F(Filtre1, WithoutSettingsFileLoadGivesDefaultsAndSaveWritesNothing) {
  std::filesystem::remove(folder.file("scrivok.ini"));
  filtre1 f(r);
  f.load();
  f.Show();
  // Moves the settings away from the defaults, so that equality with a default-constructed
  // Options_extraction shows that the button reset them.
  r.appliquer(fixtures::options_reperables(3));
  script::click(f.Commande3);
  script::click(f.Commande19);
  Options_extraction attendu;
  EXPECT_EQ(r.options(), attendu);
  script::click(f.Commande3);
  script::Dialogs dialogs;
  dialogs.answer_input(std::string("Nom"));
  script::click(f.Commande18);
  // Saving rewrites an existing settings file and must not create one. The temporary file is
  // checked too, as it could be left behind by an abandoned write.
  EXPECT_FALSE(fixtures::file_exists(folder.file("scrivok.ini")));
  EXPECT_FALSE(fixtures::file_exists(folder.file("scrivok.tmp")));
  f.Hide();
}

TEST_F(Filtre1, ActivationShowsThePageAtActualSizeAndClampsTheImageSize) {
  platform::Form principal;
  principal.load();
  principal.Show();
  filtre1 f(r);
  f.fenetre_principale = &principal;
  f.load();
  f.montrer_page(platform::Picture(2550, 3300));
  f.Show();
  // Activation is handled when events are processed, so the main window, the clamped size and the
  // centred page can only be checked after this call.
  script::process_events();
  EXPECT_FALSE(principal.Enabled()) << "the main window waits for \"&OK\"";
  // The size loaded was 100%; for a page of 2550 x 3300 activation brings it down to 86.
  EXPECT_EQ(f.jauge1.Value(), 86);
  EXPECT_EQ(f.Label1.Caption(), "86%");
  EXPECT_EQ(f.Dessin1.Width(), 2550);
  // The page is centred even when it is wider than the view, which makes Left negative. The exact
  // half is rounded, not truncated: a ScaleWidth of 399 would give -1075.5 and so -1076, where
  // integer division would give -1075.
  EXPECT_EQ(f.Dessin1.Left(), static_cast<int>(std::nearbyint((f.Image1.ScaleWidth() - 2550) / 2.0)));
  EXPECT_EQ(f.Jauge9.Value(), 50);

  // A message box closing is no activation: the zones drawn stay.
  f.spin12.press_up();
  EXPECT_EQ(f.Etiquette18.Caption(), "1");
  // 100 is above the 86 that activation allows. If closing the message box counted as an
  // activation, the value would be clamped again and the check below would fail.
  r.definir(kTailleImage, 100);
  {
    script::Dialogs dialogs;
    dialogs.answer_message(platform::vbOK);
    script::click(f.Commande32);
  }
  script::process_events();
  EXPECT_EQ(f.Etiquette18.Caption(), "1");
  EXPECT_EQ(f.jauge1.Value(), 100);
  f.Hide();
}

TEST_F(Filtre1, ZoomArrowsWaitForTheApplyButtonWhichClearsTwoCounters) {
  filtre1 f(r);
  f.load();
  f.montrer_page(platform::Picture(200, 100));
  f.Show();
  script::process_events();
  f.spin12.press_up();
  f.spin12.press_up();
  f.spin13.press_up();
  EXPECT_EQ(f.Etiquette18.Caption(), "2");
  EXPECT_EQ(f.Etiquette19.Caption(), "1");
  EXPECT_TRUE(f.Commande6.Enabled());
  EXPECT_TRUE(f.Commande7.Enabled());
  // Each arrow enables the button of its own counter. spin14 was not pressed, so the column button
  // stays disabled.
  EXPECT_FALSE(f.Commande20.Enabled());
  // The zoom gauge moves by one per press, 50 to 60. At 50 the page has its actual size, and at 60
  // it is twice as large, so 200 x 100 becomes 400 x 200 once applied.
  for (int i = 0; i < 10; ++i) f.Spin9.press_up();
  EXPECT_EQ(f.Jauge9.Value(), 60);
  EXPECT_EQ(f.Dessin1.Width(), 200) << "the view waits for \"<>\"";
  f.Commande4.set_Visible(true);
  script::click(f.Commande4);
  EXPECT_EQ(f.Dessin1.Width(), 400);
  EXPECT_EQ(f.Dessin1.Height(), 200);
  // The zones are held in view pixels, and applying the zoom puts the zone and exclusion counters
  // back to zero instead of leaving them as they were.
  EXPECT_EQ(f.Etiquette18.Caption(), "0");
  EXPECT_EQ(f.Etiquette19.Caption(), "0");
  EXPECT_TRUE(f.spin11.Visible()) << "400 pixels overflow the view";
  EXPECT_FALSE(f.spin10.Visible());
  // The page fits vertically, so this arrow is hidden; the test shows it in order to press it.
  // Pressing down raises Top by one, which moves the page itself down.
  f.spin10.set_Visible(true);
  const int haut = f.Dessin1.Top();
  f.spin10.press_down();
  EXPECT_EQ(f.Dessin1.Top(), haut + 1);
  f.Hide();
}

TEST_F(Filtre1, TheMouseDrawsAZoneAndDragsThePage) {
  filtre1 f(r);
  f.load();
  f.montrer_page(platform::Picture(200, 300));
  f.Show();
  script::process_events();
  // Raising the counter makes zone 1 the one to draw. Without it the presses below would have no
  // zone to give their corners to.
  f.spin12.press_up();
  // The page's position in the view. Adding it turns a page point into a view point, which is what
  // Image1's events take.
  const int pl = f.Dessin1.Left();
  const int pt = f.Dessin1.Top();
  // Corners given over the page picture, in its own pixels: the window takes them into the view's.
  f.Dessin1.MouseDown(platform::vbLeftButton, 0, 10, 20);
  f.Dessin1.MouseUp(platform::vbLeftButton, 0, 10, 20);
  // The zone is made with two clicks and not a drag, so the move between them has no button down.
  // From page point (10, 20) to (60, 50) the zone is 50 wide and 30 high.
  f.Image1.MouseMove(0, 0, pl + 60, pt + 50);
  f.Image1.MouseDown(platform::vbLeftButton, 0, pl + 60, pt + 50);
  f.Image1.MouseUp(platform::vbLeftButton, 0, pl + 60, pt + 50);
  EXPECT_EQ(f.Forme7[1].Left(), pl + 10);
  EXPECT_EQ(f.Forme7[1].Top(), pt + 20);
  EXPECT_EQ(f.Forme7[1].Width(), 50);
  EXPECT_EQ(f.Forme7[1].Height(), 30);
  EXPECT_EQ(f.Forme7[1].BorderColor(), platform::rgb(255, 0, 0));
  EXPECT_TRUE(f.Forme7[1].Visible());
  const Rectangle_page z = f.apercu().zone_en_pixels_page(Genre_zone::Extraction, 1);
  EXPECT_EQ(z.x1, 10);
  EXPECT_EQ(z.y2, 50);

  // The zone is finished, so a press and release now move the page by the distance between them:
  // 35 - 5 = 30 across and -7 - 5 = -12 down. The zone's left edge goes from pl + 10 to pl + 40.
  f.Image1.MouseDown(platform::vbLeftButton, 0, 5, 5);
  f.Image1.MouseUp(platform::vbLeftButton, 0, 35, -7);
  EXPECT_EQ(f.Dessin1.Left(), pl + 30);
  EXPECT_EQ(f.Dessin1.Top(), pt - 12);
  EXPECT_EQ(f.Forme7[1].Left(), pl + 40) << "the zone follows the page";
  EXPECT_TRUE(f.Commande4.Visible());

  f.Image1.DblClick();
  EXPECT_EQ(f.Etiquette18.Caption(), "0") << "a double-click clears the kinds";
  EXPECT_FALSE(f.Forme7[1].Visible());
  f.Hide();
}

TEST_F(Filtre1, AutoAsksForASampleOnTheSecondPressAndTheSampleStartsTheAutoConfiguration) {
  filtre1 f(r);
  f.load();
  f.montrer_page(platform::Picture(200, 100));
  f.Show();
  script::process_events();
  int auto_configuration = 0;
  // The window calls this hook instead of opening anything itself, so counting the calls is enough
  // to see when the sample is complete.
  f.afficher_auto_configuration = [&] { ++auto_configuration; };
  {
    script::Dialogs dialogs;
    script::click(f.Commande5);
    // The first press must stay silent. Only the second one asks for a sample, so the expected
    // message is registered between the two.
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs.expect_message(
        cp1252::from_utf8("Afin de déterminer la configuration idéale, sélectionnez quelques lettres de "
                          "votre image en cliquant sur l'image "
                          "à l'aide de la souris."),
        platform::vbOK, std::string("Valeurs automatiques"));
    script::click(f.Commande5);
    EXPECT_EQ(dialogs.shown().size(), 1u);
  }
  const int pl = f.Dessin1.Left();
  const int pt = f.Dessin1.Top();
  f.Image1.MouseDown(platform::vbLeftButton, 0, pl + 20, pt + 10);
  f.Image1.MouseUp(platform::vbLeftButton, 0, pl + 20, pt + 10);
  EXPECT_TRUE(f.Forme8.Visible());
  // After the first corner the frame follows the mouse: 80 - 20 gives a width of 60. The hook must
  // not be called until the second corner is clicked.
  f.Image1.MouseMove(platform::vbLeftButton, 0, pl + 80, pt + 40);
  EXPECT_EQ(f.Forme8.Width(), 60);
  EXPECT_EQ(auto_configuration, 0);
  f.Image1.MouseDown(platform::vbLeftButton, 0, pl + 80, pt + 40);
  f.Image1.MouseUp(platform::vbLeftButton, 0, pl + 80, pt + 40);
  EXPECT_EQ(auto_configuration, 1);
  EXPECT_TRUE(f.defaut.Visible()) << "the presets panel comes with the auto-configuration";
  const Rectangle_page e = f.apercu().echantillon_en_pixels_page();
  EXPECT_EQ(e.x1, 20);
  EXPECT_EQ(e.y2, 40);
  f.Hide();
}

TEST_F(Filtre1, ARotationButtonTurnsThePageEverywhereAndCarriesTheZones) {
  filtre1 f(r);
  f.load();
  platform::Picture page(30, 20);
  // One marked pixel in a corner of a page that is not square makes both the direction of the turn
  // and the swap of the sides visible. A left quarter turn sends (x, y) to (y, 29 - x), so (0, 0)
  // lands at (0, 29).
  page.set_pixel(0, 0, platform::rgb(1, 2, 3));
  f.montrer_page(page);
  f.Show();
  script::process_events();
  f.spin14.press_up();
  const int pl = f.Dessin1.Left();
  const int pt = f.Dessin1.Top();
  f.zones.emplacement(Genre_zone::Colonne, 1) = {pl + 1.0, pt + 2.0, 3, 4, true};
  std::vector<std::pair<int, int>> recus;
  // Stands in for the main window's side of the exchange: it records the size of each page
  // received and checks which transformation was named.
  f.page_transformee = [&](const platform::Picture& p, Transformation t) {
    recus.emplace_back(p.width(), p.height());
    EXPECT_EQ(t, Transformation::QuartGauche);
  };
  etat_page().page_separee = 1;
  script::click(f.Commande8);
  EXPECT_TRUE(f.rotation.Visible());
  EXPECT_EQ(f.jauge10.Value(), 0);
  EXPECT_EQ(f.Commande9.Caption(), cp1252::from_utf8("90° à gauche"));
  script::click(f.Commande9);
  EXPECT_FALSE(f.rotation.Visible()) << "the transform closes the panel";
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0], std::make_pair(20, 30)) << "the main window's pictures get the turned page";
  EXPECT_EQ(f.page().pixel(0, 29), platform::rgb(1, 2, 3));
  EXPECT_EQ(f.Dessin1.picture().pixel(0, 29), platform::rgb(1, 2, 3));
  EXPECT_EQ(f.Dessin1.Width(), 20);
  EXPECT_GT(f.jauge10.Value(), 0);
  EXPECT_EQ(etat_page().page_separee, 0) << "the next extraction separates the new page";
  const Rectangle_page c = f.apercu().zone_en_pixels_page(Genre_zone::Colonne, 1);
  // In page pixels the zone ran from x 1 to 4 and from y 2 to 6. After the turn its old top gives
  // the new left, 2, and its old right edge gives the new top, 30 - 4 = 26.
  EXPECT_EQ(c.x1, 2) << "a column zone is carried like the others";
  EXPECT_EQ(c.y1, 30 - 1 - 3);
  EXPECT_EQ(f.Image4.picture().width(), 30) << "the panel keeps the source page";

  // The hook accepts only a left quarter turn, so it is removed before a different transformation
  // is run.
  f.page_transformee = nullptr;
  script::click(f.Commande8);
  script::click(f.Commande14);
  // 16777215 is white, so the subtraction inverts each channel: (1, 2, 3) becomes (254, 253, 252).
  // The pixel is still looked for at (0, 29) because the second transformation starts from the
  // turned page.
  EXPECT_EQ(f.page().pixel(0, 29), 16777215 - platform::rgb(1, 2, 3));
  f.Hide();
}

// Every caption of the window on the control that carries it, inside the
// window, and no two of them overlapping in the same container.
TEST_F(Filtre1, ScreenshotShowsEveryCaptionInPlace) {
  filtre1 f(r);
  f.load();
  f.montrer_page(platform::Picture(3000, 4000));
  f.Show();
  script::process_events();
  // Set after activation, which may change the size. At 50%, a page of 3000 x 4000 gives the
  // caption 1500x2000 expected below.
  r.definir(kTailleImage, 50);
  script::process_events();
  struct Legende {
    const platform::Control* controle;
    std::string texte;
    std::string lu;
  };
  // Caption() is read through each concrete control type, while the table keeps only a base
  // Control pointer for the geometry. The text is therefore copied into the row when the table is
  // built.
  const auto label = [](const platform::Label& l) { return l.Caption(); };
  const auto bouton = [](const platform::CommandButton& b) { return b.Caption(); };
  const auto option = [](const platform::OptionButton& o) { return o.Caption(); };
  const auto coche = [](const platform::CheckBox& c) { return c.Caption(); };
  // clang-format off
  const std::vector<Legende> legendes = {
      {&f.Etiquette_filtre, "Filtre", label(f.Etiquette_filtre)},
      {&f.Option1, "Aucun", option(f.Option1)},
      {&f.Option2, "And", option(f.Option2)},
      {&f.Option3, "Or", option(f.Option3)},
      {&f.Option4, "Coller", option(f.Option4)},
      {&f.Etiquette_image, "Image", label(f.Etiquette_image)},
      {&f.Etiquette2, "1500x2000", label(f.Etiquette2)},
      {&f.Etiquette1, "6x6", label(f.Etiquette1)},
      {&f.Etiquette_taille, "Taille de l'image", label(f.Etiquette_taille)},
      {&f.Etiquette_tolerance, cp1252::from_utf8("Tolérance OCR"), label(f.Etiquette_tolerance)},
      {&f.Etiquette_maxi, cp1252::from_utf8("Tolérance maxi"), label(f.Etiquette_maxi)},
      {&f.Etiquette_points, cp1252::from_utf8("Nombre de points des caractères:"), label(f.Etiquette_points)},
      {&f.Etiquette_points_mini, "Mini", label(f.Etiquette_points_mini)},
      {&f.Etiquette_points_maxi, "Maxi", label(f.Etiquette_points_maxi)},
      {&f.Etiquette_rapport, cp1252::from_utf8("Hauteur/largeur des caractères:"), label(f.Etiquette_rapport)},
      {&f.Etiquette_rapport_mini, "Mini", label(f.Etiquette_rapport_mini)},
      {&f.Etiquette_rapport_maxi, "Maxi", label(f.Etiquette_rapport_maxi)},
      {&f.Label1, "50%", label(f.Label1)},
      {&f.Etiquette_previsualisation, cp1252::from_utf8("Prévisualisation"), label(f.Etiquette_previsualisation)},
      {&f.Commande32, "?", bouton(f.Commande32)},
      {&f.Etiquette_zone, "Zone:", label(f.Etiquette_zone)},
      {&f.Etiquette_exclus, "Exclus:", label(f.Etiquette_exclus)},
      {&f.Etiquette_colonne, "Colonne:", label(f.Etiquette_colonne)},
      {&f.Commande8, "&Rotation", bouton(f.Commande8)},
      {&f.Commande3, "&OCR INI", bouton(f.Commande3)},
      {&f.Commande2, cp1252::from_utf8("&Par défaut"), bouton(f.Commande2)},
      {&f.Commande5, "&Auto.", bouton(f.Commande5)},
      {&f.Commande1, "&OK", bouton(f.Commande1)},
      {&f.Etiquette15, "Vue:", label(f.Etiquette15)},
      {&f.Commande6, "/", bouton(f.Commande6)},
      {&f.Commande7, "/", bouton(f.Commande7)},
      {&f.Commande20, "/", bouton(f.Commande20)},
      {&f.Cadre1, "Analyse de forme", f.Cadre1.Caption()},
      {&f.Option5, "Commencer par l'analyse de forme", option(f.Option5)},
      {&f.Option6, "Terminer par l'analyse de forme", option(f.Option6)},
      {&f.Option7, cp1252::from_utf8("Faire l'analyse de forme après la 1° reconnaisance."), option(f.Option7)},
      {&f.Coche1, "Rercherche minimale", coche(f.Coche1)},
      {&f.Coche2, cp1252::from_utf8("Formes adaptées"), coche(f.Coche2)},
      {&f.Coche3, "Sans espaces", coche(f.Coche3)},
      {&f.Coche4, cp1252::from_utf8("Rechercher les caractères existants"), coche(f.Coche4)},
      {&f.Coche5, cp1252::from_utf8("Afficher le déroulement"), coche(f.Coche5)},
      {&f.Coche6, cp1252::from_utf8("Tolérance forme 0%"), coche(f.Coche6)},
      {&f.Etiquette_orthographe, "Correction d'orthographe", label(f.Etiquette_orthographe)},
  };
  // clang-format on
  const platform::Container* fenetre = &f;
  for (const auto& l : legendes) {
    EXPECT_EQ(l.lu, l.texte);
    EXPECT_TRUE(l.controle->Visible()) << l.texte;
    const platform::Container& c = l.controle->container();
    // Left and Top are relative to the container, so the limits are those of the window for its
    // direct children and those of Cadre1 for the controls in the frame.
    const int largeur = &c == fenetre ? f.ScaleWidth() : f.Cadre1.Width();
    const int hauteur = &c == fenetre ? f.ScaleHeight() : f.Cadre1.Height();
    EXPECT_GE(l.controle->Left(), 0) << l.texte;
    EXPECT_GE(l.controle->Top(), 0) << l.texte;
    EXPECT_LE(l.controle->Left() + l.controle->Width(), largeur) << l.texte;
    EXPECT_LE(l.controle->Top() + l.controle->Height(), hauteur) << l.texte;
  }
  // The captions and the controls beside them, for the overlap check.
  std::vector<std::pair<const platform::Control*, std::string>> places;
  for (const auto& l : legendes) places.emplace_back(l.controle, l.texte);
  // These controls take up room but have no caption to check, or one checked elsewhere. A control
  // added to the window has to be listed here or above to take part in the overlap check.
  const platform::Control* autres[] = {
      &f.jauge1,       &f.jauge2, &f.jauge3,      &f.jauge4,      &f.jauge5,      &f.jauge6, &f.jauge7, &f.jauge8,
      &f.Spin1,        &f.Spin2,  &f.Spin3,       &f.Spin4,       &f.Spin5,       &f.Spin6,  &f.Spin7,  &f.Spin8,
      &f.Label2,       &f.Label3, &f.Label4,      &f.Label5,      &f.Label6,      &f.Label7, &f.Label8, &f.DefilementH1,
      &f.DefilementV1, &f.Image1, &f.Etiquette18, &f.Etiquette19, &f.Etiquette22, &f.spin10, &f.spin11, &f.spin12,
      &f.spin13,       &f.spin14, &f.Commande4,   &f.Jauge9,      &f.Spin9};
  for (const auto* c : autres) places.emplace_back(c, "a control");
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j) {
      const auto* a = places[i].first;
      const auto* b = places[j].first;
      // Positions in different containers have different origins and cannot be compared. Cadre1
      // itself is left out of the pairs.
      if (&a->container() != &b->container() || a == &f.Cadre1 || b == &f.Cadre1) continue;
      // Two rectangles are apart when one ends at or before the other's start on either axis.
      // Touching edges pass: a control at 10 with a width of 20 and another at 30 do not overlap.
      const bool disjoint = a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
                            a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
      EXPECT_TRUE(disjoint) << places[i].second << " overlaps " << places[j].second;
    }
  const std::string png = std::string(SCRIVOK_BUILD_DIR) + "/screenshots/filtre1.png";
  std::filesystem::create_directories(std::filesystem::path(png).parent_path());
  EXPECT_TRUE(platform::grab_png(f, png));
  // Guards against an image that was created but holds next to nothing. file_size throws if the
  // file does not exist.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  f.Hide();
}

}  // namespace
