/*
 * Checks the step-by-step panel, where a run pauses on a character so that the user can confirm,
 * correct, store or delete it. A test puts a result in one row of table_car and calls
 * attendre_caractere through the fixture; the scripted view then plays the user in the middle of
 * the wait, until "&Ok", the step switch or a stop ends it. The tests then look at the row, the
 * buttons and the bytes of ocr.zub, script.zub and forme.zub. These files live in a temporary
 * folder, and ocr.zub has to be open as file 1, as during a run.
 */
#include "recognition/panneau_pas.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "page/reglages_extraction.h"
#include "panneau_test_support.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "recognition/enregistrement_memoires.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

using panneau_test::Poste_panneau_essai;
using Bouton = Poste_panneau::Bouton;
using Lignes = std::vector<std::string>;

// A blank character, one string per row and a space for each empty cell; tests put '!' where there
// is ink. Drawn, the grid is 80 wide and 40 high.
Lignes vide() { return Lignes(Image_car::kLignes, std::string(Image_car::kColonnes, ' ')); }

// A character that fills grid cells (0..1, 0..2) and nothing else.
Lignes bloc() {
  // Grid cells are 5 x 5, so 10 rows by 15 columns of ink fill exactly 2 x 3 of them. That is the
  // same shape as the entry {"!!!", "!!!"} used with the shape memory further down.
  Lignes l = vide();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 15; ++x) l[y][x] = '!';
  return l;
}

Caractere resultat(float score, const std::string& codes) {
  Caractere c;
  c.car_score = score;
  // The cast through uint8_t keeps accented Windows-1252 letters between 128 and 255 where char is
  // signed. The string must not be longer than the ten codes a row holds; shorter ones leave the
  // remaining codes untouched.
  for (size_t k = 0; k < codes.size(); ++k) c.car_codes[k] = static_cast<uint8_t>(codes[k]);
  return c;
}
const Caractere kRien = resultat(Caractere::kRienTrouve, "");

std::array<int16_t, 10> codes(const std::string& s) {
  // Starts from zeros so that the unused positions match those of a row, and the two arrays can be
  // compared whole.
  std::array<int16_t, 10> c{};
  for (size_t k = 0; k < s.size(); ++k) c[k] = static_cast<uint8_t>(s[k]);
  return c;
}

class Panneau : public ::testing::Test {
 protected:
  // Any row other than 0 would do, as long as it lies within the six rows SetUp creates.
  static constexpr int kLigne = 3;

  void SetUp() override {
    etat_memoire() = Etat_memoire();
    etat_extraction() = Etat_extraction();
    etat_panneau() = Etat_panneau();
    reglages_extraction() = Reglages_extraction();
    // A wait ends as soon as the run flag is down, so it has to be up before a test calls
    // attendre.
    drapeau_extraction().demarrer();
    table_car().assign(6, Caractere{});
    forme_trouvee() = 0;
    // Files are closed before the removals and the rewrite below. Several tests call SetUp again
    // in a loop, and a record stored by one case would otherwise upset the file sizes expected by
    // the next.
    fichiers_ouverts().close_all();
    for (const char* nom : {"forme.zub", "script.zub"}) std::filesystem::remove(dossier.file(nom));
    fixtures::write_file(dossier.file("ocr.zub"), "");
    ouvrir_precis();
  }
  void TearDown() override {
    fichiers_ouverts().close_all();
    drapeau_extraction().arreter();
    etat_extraction() = Etat_extraction();
    etat_panneau() = Etat_panneau();
    etat_memoire() = Etat_memoire();
    reglages_extraction() = Reglages_extraction();
    // The run's table back to the rows the program has, for the next test.
    table_car().assign(kCaracteresMax, Caractere{});
  }
  void ouvrir_precis() { ASSERT_TRUE(fichiers_ouverts().open(1, dossier.file("ocr.zub"))); }
  // The exact file written, loaded and held open as a run holds it.
  void memoire_precise(const std::vector<fixtures::Precise_entry>& e) {
    // The order matters: the open file is let go, the new content is written, the memory is loaded
    // from it, and only then is the file opened again as number 1.
    fichiers_ouverts().close_all();
    fixtures::write_precise_file(dossier.file("ocr.zub"), e);
    charger_memoire_precise();
    ouvrir_precis();
  }
  // A wait on row kLigne; `utilisateur` acts at the first pass, then the wait
  // goes on until something ends it.
  bool attendre(const Caractere& trouve, std::function<void()> utilisateur, const Lignes& lignes = bloc()) {
    // The row is filled before the wait starts, because the text offered to the user is taken from
    // it.
    table_car()[kLigne] = trouve;
    vue.pendant_attente = [utilisateur] {
      utilisateur();
      return true;
    };
    return attendre_caractere(etat_extraction(), reglages_extraction(), vue, kLigne, lignes,
                              Image_car::depuis_lignes(lignes));
  }
  // A wait in which the user types `texte`, acts, and then confirms with "&Ok".
  void enseigner(const Caractere& trouve, const std::string& texte, std::function<void()> action,
                 const Lignes& lignes = bloc()) {
    attendre(
        trouve,
        [&] {
          // The text is in place before the action runs, since "&Mémoire" stores what the box
          // holds at that moment. panneau_ok comes last: it ends the wait, and the buttons have to
          // be read before that.
          vue.texte = texte;
          action();
          panneau_ok(vue);
        },
        lignes);
  }
  Caractere& ligne() { return table_car()[kLigne]; }
  // A file's bytes, empty when it does not exist.
  std::string fichier(const std::string& nom) const {
    return fixtures::file_exists(dossier.file(nom)) ? fixtures::read_file(dossier.file(nom)) : "";
  }

  fixtures::Program_folder dossier;
  Poste_panneau_essai vue;
};

TEST_F(Panneau, WaitOffersTheResultAndTheButtonItAllows) {
  // A score of 0 means an exact match: from the shape memory when forme_trouvee() is not 0,
  // otherwise from an exact record. Deleting is offered only for an exact record. Storing is
  // offered for any inexact result, and for an exact shape only while kRechercherExistants is 1.
  struct Cas {
    Caractere trouve;
    float forme;
    int rechercher_existants;
    std::string texte;
    bool memoire, supprimer;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {kRien, 0, 0, "?", true, false, "nothing found: \"?\" to be typed over"},
      {resultat(12, "e"), 0, 0, "e", true, false, "a near result may be taught"},
      {resultat(0, "abc"), 7, 1, "abc", true, false, "an exact shape, with existing characters searched"},
      {resultat(0, "abc"), 7, 0, "abc", false, false, "an exact shape, existing characters not searched"},
      {resultat(0, "fi"), 0, 0, "fi", false, true, "an exact record may be deleted"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    reglages_extraction().definir(valeur::kRechercherExistants, c.rechercher_existants);
    forme_trouvee() = c.forme;
    bool ok = false, memoire = false, supprimer = false;
    std::string texte;
    // The buttons are read inside the wait because confirming disables them again.
    ASSERT_TRUE(attendre(c.trouve, [&] {
      texte = vue.texte;
      ok = vue.bouton_actif(Bouton::Ok);
      memoire = vue.bouton_actif(Bouton::Memoire);
      supprimer = vue.bouton_actif(Bouton::Supprimer);
      panneau_ok(vue);
    }));
    EXPECT_EQ(texte, c.texte);
    EXPECT_TRUE(ok);
    EXPECT_EQ(memoire, c.memoire);
    EXPECT_EQ(supprimer, c.supprimer);
    // For the first case this means that an untouched "?" is stored as the code of the question
    // mark, just like a typed character.
    EXPECT_EQ(ligne().car_codes, codes(c.texte)) << "confirmed unchanged";
  }
}

TEST_F(Panneau, UnknownShowsQuestionMarkSelectedAndTypedTextBecomesTheCodes) {
  struct Cas {
    std::string tape;
    float score;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"e", 1, "typed over the \"?\": code 101"},
      {"abcdefghij", 1, "ten characters, each into its own position"},
      {"", 0, "an emptied box: no code, score 0"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    int debut = -1, longueur = -1;
    ASSERT_TRUE(attendre(kRien, [&] {
      // The selection covers the single "?" from position 0, so the first key typed replaces it.
      debut = vue.selection.debut;
      longueur = vue.selection.longueur;
      vue.texte = c.tape;
      panneau_ok(vue);
    }));
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(longueur, 1);
    EXPECT_EQ(ligne().car_codes, codes(c.tape));
    // The row begins with the score kRienTrouve and ends with 1 for a typed text or 0 for an
    // emptied box, so the score also tells these two apart.
    EXPECT_EQ(ligne().car_score, c.score);
    EXPECT_FALSE(vue.bouton_actif(Bouton::Ok));
  }
  EXPECT_EQ(codes("e")[0], 101);
}

TEST_F(Panneau, StopsOnlyOnUnknownCharactersWithUniquement) {
  // Step mode off never waits, not even on an unknown character. With uniquement set only
  // kRienTrouve waits, so a near result such as 12 passes; without it even an exact 0 waits.
  struct Cas {
    bool pas, uniquement;
    float score;
    bool attend;
  };
  // clang-format off
  const Cas cas[] = {
      {true, true, Caractere::kRienTrouve, true}, {true, true, 0, false},  {true, true, 12, false},
      {true, false, 0, true},                      {true, false, 12, true}, {false, false, Caractere::kRienTrouve, false},
  };
  // clang-format on
  for (const Cas& c : cas) {
    vue.pas = c.pas;
    vue.uniquement = c.uniquement;
    EXPECT_EQ(doit_attendre(vue, c.score), c.attend) << c.pas << c.uniquement << c.score;
  }
}

TEST_F(Panneau, StopDuringTheWaitEndsTheRunAndLeavesTheRow) {
  table_car()[kLigne] = resultat(12, "e");
  // The wait is called directly instead of through attendre because its false result is the point:
  // it tells the caller that the run is over. Unlike a confirmation, the stop empties the box and
  // leaves the row's codes alone.
  vue.pendant_attente = [] {
    drapeau_extraction().arreter();
    return true;
  };
  EXPECT_FALSE(attendre_caractere(etat_extraction(), reglages_extraction(), vue, kLigne, bloc(),
                                  Image_car::depuis_lignes(bloc())));
  EXPECT_EQ(ligne().car_codes, codes("e"));
  EXPECT_EQ(vue.texte, "");
  EXPECT_FALSE(vue.bouton_actif(Bouton::Ok) || vue.bouton_actif(Bouton::Memoire));
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
  EXPECT_FALSE(etat_panneau().en_attente);
}

TEST_F(Panneau, NothingWaitingOkEnterAndTheSwitchChangeNoRow) {
  // The last wait showed row kLigne, and its text box still holds a text.
  ASSERT_TRUE(attendre(resultat(12, "e"), [&] { panneau_ok(vue); }));
  // Copied after the confirmation, so it already holds what "&Ok" wrote; the actions below must
  // change nothing further.
  const Caractere avant = ligne();
  // A text different from the row's codes, so that any action which wrongly stored the box would
  // show up as "xyz".
  vue.texte = "xyz";
  // The two switches undo each other, so step mode is on again after the last action.
  const std::vector<std::pair<const char*, std::function<void()>>> actions = {
      {"&Ok", [&] { panneau_ok(vue); }},
      {"Enter", [&] { panneau_touche(etat_extraction(), reglages_extraction(), vue, 13); }},
      {"step switch off", [&] { panneau_pas_a_pas(etat_extraction(), vue); }},
      {"step switch on", [&] { panneau_pas_a_pas(etat_extraction(), vue); }},
  };
  for (const auto& [nom, action] : actions) {
    action();
    EXPECT_EQ(ligne().car_codes, avant.car_codes) << nom;
    EXPECT_EQ(ligne().car_score, avant.car_score) << nom;
  }
}

TEST_F(Panneau, SwitchingStepModeOffDuringAWaitGivesTheTypedText) {
  ASSERT_TRUE(attendre(kRien, [&] {
    vue.texte = "abcdefg";
    // No panneau_ok follows: switching step mode off has to end the wait by itself and still keep
    // the typed text, as a confirmation would.
    panneau_pas_a_pas(etat_extraction(), vue);
  }));
  EXPECT_FALSE(vue.pas);
  EXPECT_FALSE(vue.controles);
  EXPECT_EQ(ligne().car_codes, codes("abcdefg")) << "the wait then stores all ten";
  EXPECT_EQ(ligne().car_score, 1);
}

TEST_F(Panneau, StepSwitch) {
  // Cleared here and again before the second switch, so that each of the two switches has to set
  // it back.
  vue.uniquement = false;
  vue.activer_bouton(Bouton::Memoire, true);
  panneau_pas_a_pas(etat_extraction(), vue);
  EXPECT_FALSE(vue.pas);
  EXPECT_FALSE(vue.controles);
  EXPECT_TRUE(vue.uniquement) << "\"Uniquement ?\" checked at every switch";
  EXPECT_FALSE(vue.bouton_actif(Bouton::Memoire));
  EXPECT_EQ(vue.options_chargees, 1);
  EXPECT_TRUE(extraction_en_cours()) << "no font being learnt: the run goes on";
  vue.uniquement = false;
  panneau_pas_a_pas(etat_extraction(), vue);
  EXPECT_TRUE(vue.pas);
  EXPECT_TRUE(vue.controles);
  EXPECT_TRUE(vue.uniquement);

  // The same switch now lowers the run flag, because a font is being learnt. The font code itself
  // has to stay at 75.
  etat_extraction().code_police = 75;
  panneau_pas_a_pas(etat_extraction(), vue);
  EXPECT_FALSE(extraction_en_cours()) << "switching step mode stops a font-learning run";
  EXPECT_EQ(etat_extraction().code_police, 75);
}

TEST_F(Panneau, KeysOfTheStepBox) {
  // Enter after an exact shape does nothing.
  forme_trouvee() = 5;
  reglages_extraction().definir(valeur::kRechercherExistants, 1);
  ASSERT_TRUE(attendre(resultat(0, "a"), [&] {
    panneau_touche(etat_extraction(), reglages_extraction(), vue, 13);
    EXPECT_TRUE(vue.bouton_actif(Bouton::Ok));
    panneau_ok(vue);
  }));
  // Enter with "&Mémoire" disabled is "&Ok".
  forme_trouvee() = 0;
  ASSERT_TRUE(attendre(resultat(0, "a"), [&] { panneau_touche(etat_extraction(), reglages_extraction(), vue, 13); }));
  EXPECT_EQ(ligne().car_score, 1);
  // Enter with "&Mémoire" enabled asks where to store.
  platform::testing::Dialogs d;
  // Cancel is the useful answer here: it shows that Enter asked the question, and that the wait
  // goes on with its buttons unchanged.
  d.expect_message(question_vue_pixels(), platform::vbCancel, titre_question_enregistrer());
  ASSERT_TRUE(attendre(kRien, [&] {
    vue.texte = "q";
    panneau_touche(etat_extraction(), reglages_extraction(), vue, 13);
    EXPECT_TRUE(vue.bouton_actif(Bouton::Memoire)) << "cancelled: buttons as they were";
    panneau_ok(vue);
  }));
  // Up and Down switch the view.
  for (int touche : {38, 40}) {
    const bool avant = vue.schema;
    panneau_touche(etat_extraction(), reglages_extraction(), vue, touche);
    EXPECT_NE(vue.schema, avant);
  }
}

TEST_F(Panneau, ViewSwitchRedrawsOnlyWhileACharacterWaits) {
  vue.schema = false;
  const int dessins = vue.dessins;
  panneau_changer_vue(vue);
  EXPECT_TRUE(vue.schema);
  EXPECT_EQ(vue.dessins, dessins) << "nothing waits: only the check mark moves";
  panneau_changer_vue(vue);
  EXPECT_FALSE(vue.schema) << "two switches bring it back";

  ASSERT_TRUE(attendre(kRien, [&] {
    EXPECT_EQ(vue.vue.pixel(0, 0), 0) << "pixel view first";
    panneau_changer_vue(vue);
    EXPECT_TRUE(vue.schema);
    // (20,20) falls in block column 4, row 4, outside the 3 x 2 blocks with ink. An empty block is
    // red in the schematic view, whereas the pixel view would show white there.
    EXPECT_EQ(vue.vue.pixel(20, 20), platform::rgb(255, 0, 0)) << "redrawn as blocks";
    panneau_ok(vue);
  }));
}

TEST(DessinCaractere, PixelsAndBlocks) {
  // The grid is indexed row first, l[y][x], but pixel takes x first: l[7][12] is the pixel (12,
  // 7). Its block is row 7 / 5 = 1 and column 12 / 5 = 2, which covers x from 10 to 14 and y from
  // 5 to 9, hence the corners tested in blue.
  Lignes l(Image_car::kLignes, std::string(Image_car::kColonnes, ' '));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) l[y][x] = '!';  // block (0, 0): 25 cells
  l[7][12] = '!';                               // block (1, 2): one cell
  const platform::Picture p = dessin_caractere(l, false);
  EXPECT_EQ(p.width(), 80);
  EXPECT_EQ(p.height(), 40);
  EXPECT_EQ(p.pixel(4, 4), 0);
  EXPECT_EQ(p.pixel(12, 7), 0);
  EXPECT_EQ(p.pixel(11, 7), platform::rgb(255, 255, 255));
  const platform::Picture s = dessin_caractere(l, true);
  EXPECT_EQ(s.pixel(0, 0), 0) << "more than 10: black";
  EXPECT_EQ(s.pixel(4, 4), 0);
  EXPECT_EQ(s.pixel(10, 5), platform::rgb(0, 0, 255)) << "1 to 10: blue";
  EXPECT_EQ(s.pixel(14, 9), platform::rgb(0, 0, 255));
  EXPECT_EQ(s.pixel(79, 39), platform::rgb(255, 0, 0)) << "none: red";
}

TEST_F(Panneau, DragOnlyFromTheTitleStrip) {
  // The press at (30,5) is the reference point of the drag. Moving to (37.9, 2) shifts the panel
  // by 7.9, cut to 7, and by -3: from 10 to 17 and from 20 to 17.
  panneau_souris_bas(vue, 30, 5);
  panneau_souris_deplace(vue, 1, 37.9, 2);
  EXPECT_EQ(vue.gauche, 10 + 7);
  EXPECT_EQ(vue.haut, 20 - 3);
  panneau_souris_deplace(vue, 0, 50, 50);
  EXPECT_EQ(vue.gauche, 17) << "no button held";
  panneau_souris_haut();
  panneau_souris_deplace(vue, 1, 50, 50);
  EXPECT_EQ(vue.gauche, 17) << "after the release";
  panneau_souris_bas(vue, 30, 40);
  panneau_souris_deplace(vue, 1, 60, 60);
  EXPECT_EQ(vue.gauche, 17) << "a press below the strip";
}

// --- "&Mémoire" and "&Supprimer" ----------------------------------------------

TEST_F(Panneau, MemoireRoutesByLengthAndView) {
  // More than five characters go to the script memory, after one warning. Up to five, the question
  // depends on the view, and the view also decides what Yes means: the exact memory in pixel view,
  // the shape memory in the schematic view. No takes the other one.
  struct Cas {
    std::string texte;
    bool schema;
    std::string question;
    int reponse;
    const char* fichier;  // where the record lands, nullptr = nowhere
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"abcdef", false, question_script(), platform::vbYes, "script.zub", "six characters: script memory"},
      {"abcdef", true, question_script(), platform::vbNo, nullptr, "the warning answered No"},
      {"abcde", false, question_vue_pixels(), platform::vbYes, "ocr.zub", "pixel view, Yes: exact memory"},
      {"a", false, question_vue_pixels(), platform::vbNo, "forme.zub", "pixel view, No: shape memory"},
      {"a", true, question_vue_schema(), platform::vbYes, "forme.zub", "schematic view, Yes: shape memory"},
      {"a", true, question_vue_schema(), platform::vbNo, "ocr.zub", "schematic view, No: exact memory"},
      {"a", true, question_vue_schema(), platform::vbCancel, nullptr, "Cancel"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // Run by hand for each case, so the three files start missing or empty and the sizes below
    // count a single record.
    SetUp();
    vue.schema = c.schema;
    platform::testing::Dialogs d;
    d.expect_message(c.question, c.reponse, titre_question_enregistrer());
    bool memoire = true, supprimer = false;
    enseigner(kRien, c.texte, [&] {
      panneau_memoire(etat_extraction(), reglages_extraction(), vue);
      // Read before enseigner confirms, since the confirmation disables the buttons.
      memoire = vue.bouton_actif(Bouton::Memoire);
      supprimer = vue.bouton_actif(Bouton::Supprimer);
    });
    const std::string image(Image_car::depuis_lignes(bloc()).chaine());
    const std::string ocr = fichier("ocr.zub"), script = fichier("script.zub");
    const std::string forme = fichier("forme.zub");
    const std::string nom = c.fichier ? c.fichier : "";
    // An exact record is 400 image characters and 5 codes; a script record is the same image with
    // 10 codes. A shape record takes 128 + 5 = 133 bytes. Shorter texts are filled up with zero
    // bytes.
    EXPECT_EQ(ocr.size(), nom == "ocr.zub" ? 405u : 0u);
    EXPECT_EQ(script.size(), nom == "script.zub" ? 410u : 0u);
    EXPECT_EQ(forme.size(), nom == "forme.zub" ? 133u : 0u);
    if (nom == "ocr.zub") {
      EXPECT_EQ(ocr, image + std::string(c.texte + std::string(5 - c.texte.size(), '\0')));
    }
    if (nom == "script.zub") {
      EXPECT_EQ(script, image + c.texte + std::string(4, '\0'));
    }
    if (nom == "forme.zub") {
      EXPECT_EQ(forme.substr(128, 5), std::string("a\0\0\0\0", 5));
      EXPECT_EQ(etat_memoire().nb_formes, 1);
    }
    EXPECT_EQ(memoire, !c.fichier) << "\"&Mémoire\" is spent once the character is stored";
    // A character stored in the exact or script memory can be deleted at once; one stored as a
    // shape cannot, so the button stays off.
    EXPECT_EQ(supprimer, nom == "ocr.zub" || nom == "script.zub");
    TearDown();
  }
}

TEST_F(Panneau, MemoireDoesNothingWithoutAText) {
  platform::testing::Dialogs d;  // no question
  enseigner(kRien, "", [&] {
    panneau_memoire(etat_extraction(), reglages_extraction(), vue);
    // The button stays enabled, so the user can type a text and try again within the same wait.
    EXPECT_TRUE(vue.bouton_actif(Bouton::Memoire));
  });
  EXPECT_EQ(fichier("ocr.zub").size(), 0u);
}

TEST_F(Panneau, KnownShapeAsksBeforeAnExactRecord) {
  forme_trouvee() = 4;
  reglages_extraction().definir(valeur::kRechercherExistants, 1);
  // No comes first on purpose: it must leave the file empty, so that the 405 bytes seen after Yes
  // come from that answer alone.
  for (int reponse : {platform::vbNo, platform::vbYes}) {
    platform::testing::Dialogs d;
    d.expect_message(question_forme_connue(), reponse, titre_question_enregistrer());
    enseigner(resultat(0, "a"), "a", [&] { panneau_memoire(etat_extraction(), reglages_extraction(), vue); });
    EXPECT_EQ(fichier("ocr.zub").size(), reponse == platform::vbYes ? 405u : 0u);
  }
}

TEST_F(Panneau, FullShapeMemoryFallsBackToTheExactMemory) {
  // Fills every place the shape memory has. The answer Yes below asks for that memory, and the
  // record has to land in ocr.zub without a second question.
  std::vector<fixtures::Shape_entry> pleins(Enr_forme::kDernierEmplacement, {{"!"}, "z"});
  fixtures::write_shape_file(dossier.file("forme.zub"), pleins);
  const std::string formes = fichier("forme.zub");
  vue.schema = true;
  platform::testing::Dialogs d;
  d.expect_message(question_vue_schema(), platform::vbYes, titre_question_enregistrer());
  enseigner(kRien, "k", [&] { panneau_memoire(etat_extraction(), reglages_extraction(), vue); });
  EXPECT_EQ(fichier("forme.zub"), formes);
  EXPECT_EQ(fichier("ocr.zub").substr(400, 5), std::string("k\0\0\0\0", 5));
}

TEST_F(Panneau, TeachingAgainBlanksTheOldRecordFirstAndReusesIt) {
  // Record 1, the middle one, has the same image as the character being taught. It spans bytes 405
  // to 809, with its five codes from 805.
  memoire_precise({{{"!"}, "a"}, {bloc(), "o"}, {{"!!"}, "b"}});
  platform::testing::Dialogs d;
  d.expect_message(question_vue_pixels(), platform::vbYes, titre_question_enregistrer());
  // Exact records are not searched first: the nearest search met it as "o".
  enseigner(resultat(3, "o"), "0", [&] { panneau_memoire(etat_extraction(), reglages_extraction(), vue); });
  const std::string f = fichier("ocr.zub");
  // The file still holds 3 * 405 = 1215 bytes. Had the old record been blanked after the search
  // for a free place, the new one would have been added as a fourth.
  EXPECT_EQ(f.size(), 3u * 405) << "the blanked record is the first free one";
  EXPECT_EQ(f.substr(405 + 400, 5), std::string("0\0\0\0\0", 5));
  Caractere car;
  // Searches the loaded memory rather than the file, which shows that storing updates both.
  recherche_exacte(1, Image_car::depuis_lignes(bloc()), car);
  EXPECT_EQ(car.car_codes[0], '0') << "the memory sees the new code at once";
}

TEST_F(Panneau, ExactRoadRefusesAFileOfPartRecords) {
  fichiers_ouverts().close_all();
  fixtures::write_precise_file(dossier.file("ocr.zub"), {{bloc(), "o"}});
  // Three extra bytes make 408, no multiple of 405, so the place of the next record is undefined
  // and the store is refused before anything is written.
  fixtures::write_file(dossier.file("ocr.zub"), fichier("ocr.zub") + "xyz");
  ouvrir_precis();
  const std::string avant = fichier("ocr.zub");
  platform::testing::Dialogs d;
  d.expect_message(question_vue_pixels(), platform::vbYes, titre_question_enregistrer());
  d.expect_message(message_fichier_precis_incomplet(), platform::vbOK);
  enseigner(kRien, "0", [&] {
    panneau_memoire(etat_extraction(), reglages_extraction(), vue);
    EXPECT_TRUE(vue.bouton_actif(Bouton::Memoire));
  });
  EXPECT_EQ(fichier("ocr.zub"), avant) << "not even the old record's code is blanked";
}

TEST_F(Panneau, ExactRoadThatCannotWriteSaysWhyAndLosesNothing) {
  struct Cas {
    bool disque_plein;  // otherwise the file is read-only
    const char* raison;
  };
  for (const Cas& c : {Cas{true, "le disque est plein"}, Cas{false, "le fichier ne peut pas être écrit"}}) {
    SCOPED_TRACE(c.raison);
    SetUp();
    memoire_precise({{{"!"}, "a"}});
    // Taken before the write failure is set up, as the state every file is compared with at the
    // end.
    const fixtures::Folder_contents avant = fixtures::folder_contents(dossier.path());
    fichiers_ouverts().close_all();
    // 405 + 100 lies inside the second record, which would take bytes 405 to 809; a record cut
    // there must not stay in the file.
    fixtures::Failing_writes echec(c.disque_plein, dossier.file("ocr.zub"), 405 + 100);
    if (!echec.possible()) continue;  // this user writes any file
    ouvrir_precis();
    platform::testing::Dialogs d;
    d.expect_message(question_vue_pixels(), platform::vbYes, titre_question_enregistrer());
    d.expect_message(cp1252::from_utf8(std::string("Impossible d'écrire ocr.zub : ") + c.raison +
                                       ". Le caractère n'a pas été enregistré."),
                     platform::vbOK);
    enseigner(kRien, "0", [&] {
      panneau_memoire(etat_extraction(), reglages_extraction(), vue);
      EXPECT_TRUE(vue.bouton_actif(Bouton::Memoire)) << "the character can be taught again";
    });
    // Both messages have to be shown: the usual question, then the reason the write failed.
    EXPECT_EQ(d.pending(), 0);
    echec.end();
    // ocr.zub as it was. With a full disk the old record's removal ran first,
    // and its opening of the script file made that file, empty.
    EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(dossier.path())),
              c.disque_plein ? std::vector<std::string>{"script.zub"} : std::vector<std::string>{});
    TearDown();
  }
}

TEST_F(Panneau, SupprimerBlanksTheFirstRecordWithTheImageInEachFile) {
  // Records 1 and 2 have the same image and differ only in their code. Only the first may be
  // blanked, so the 'O' at 2 * 405 + 400 = 1210 has to remain.
  memoire_precise({{{"!"}, "a"}, {bloc(), "o"}, {bloc(), "O"}});
  fixtures::write_script_file(dossier.file("script.zub"), {{bloc(), "texte long"}, {bloc(), "autre"}});
  platform::testing::Dialogs d;
  d.expect_message(message_plus_detecte(), platform::vbOK);
  bool memoire = false, supprimer = true;
  enseigner(resultat(0, "o"), "o", [&] {
    // Deleting clears the codes and leaves the record in place, so the later records keep their
    // positions. The two buttons then swap: the character can be stored again, but no longer
    // deleted.
    panneau_supprimer(etat_extraction(), reglages_extraction(), vue);
    memoire = vue.bouton_actif(Bouton::Memoire);
    supprimer = vue.bouton_actif(Bouton::Supprimer);
  });
  EXPECT_TRUE(memoire);
  EXPECT_FALSE(supprimer);
  const std::string ocr = fichier("ocr.zub"), script = fichier("script.zub");
  EXPECT_EQ(ocr.substr(405 + 400, 5), std::string(5, '\0'));
  EXPECT_EQ(ocr[2 * 405 + 400], 'O');
  EXPECT_EQ(script.substr(400, 10), std::string(10, '\0'));
  EXPECT_EQ(script.substr(410 + 400, 5), "autre");
}

TEST_F(Panneau, SupprimerWarnsOnlyWhenTheShapeMemoryDoesNotKnowIt) {
  fixtures::write_shape_file(dossier.file("forme.zub"), {{{"!!!", "!!!"}, "o"}});
  // Set by hand to match the single entry just written to forme.zub. That entry has the blocks of
  // bloc(), so the character is still recognised after its exact record is blanked, and no warning
  // is due.
  etat_memoire().nb_formes = 1;
  memoire_precise({{bloc(), "o"}});
  platform::testing::Dialogs d;  // no message: the shape memory still knows it
  enseigner(resultat(0, "o"), "o", [&] { panneau_supprimer(etat_extraction(), reglages_extraction(), vue); });
  EXPECT_EQ(fichier("ocr.zub").substr(400, 5), std::string(5, '\0'));
}

}  // namespace
