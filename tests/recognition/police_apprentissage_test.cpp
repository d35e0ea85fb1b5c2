#include "recognition/police_apprentissage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "memory/memoire_precise.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "panneau_test_support.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "recognition/apprentissage_forme.h"
#include "recognition/enregistrement_inconnus.h"
#include "recognition/enregistrement_memoires.h"
#include "recognition/extraction.h"
#include "recognition/extraction_etapes.h"
#include "recognition/panneau_pas.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

using platform::vbCancel;
using platform::vbNo;
using platform::vbYes;

// Packs two characters into one step code: 'a','b' gives 97 * 128 + 98 = 12514. The second
// character has to stay below 128, otherwise the sum equals the code of another pair; the accented
// letter can therefore only come first.
constexpr int16_t paire(unsigned char a, unsigned char b) { return static_cast<int16_t>(a * 128 + b); }

// Pins the layout of the 188 steps: indices 0 to 93 hold codes 33 to 126, 94 to 100 the seven
// accented letters, and 101 to 187 the 87 pairs. Stopping and resuming depend on this order.
TEST(ListePolice, TheStepsInLearningOrder) {
  const std::vector<int16_t> l = liste_police();
  ASSERT_EQ(l.size(), 188u);
  EXPECT_EQ(l.front(), 33);
  EXPECT_EQ(l[93], 126);
  EXPECT_EQ(std::vector<int16_t>(l.begin() + 94, l.begin() + 101),
            (std::vector<int16_t>{0xE0, 0xE7, 0xE9, 0xE8, 0xEA, 0xEF, 0xF9}));
  EXPECT_EQ(l[101], paire('a', 'b'));
  EXPECT_EQ(l.back(), paire('t', 't'));
  // 65 * 128 + 66 = 8386 is the smallest pair, well above 255, so a pair code cannot be mistaken
  // for a single character.
  EXPECT_EQ(*std::min_element(l.begin() + 101, l.end()), 8386) << "AB";
  // 233 * 128 + 109 = 29933, which still fits a signed 16-bit code.
  EXPECT_EQ(*std::max_element(l.begin(), l.end()), 29933) << "ém";
  EXPECT_NE(std::find(l.begin(), l.end(), 29925), l.end()) << "ée";
  EXPECT_EQ(std::set<int16_t>(l.begin(), l.end()).size(), 188u) << "no step twice";
}

TEST(DessinEtape, TwoSpacesTheTextTwoSpacesInBlackAndWhiteOnly) {
  // The expected literal is cut after \xE9 because the letter e is a hexadecimal digit and would
  // otherwise be read as part of the escape.
  EXPECT_EQ(texte_etape(29925),
            "  \xE9"
            "e  \r\n");
  EXPECT_EQ(texte_etape('K'), "  K  \r\n");
  platform::FontSpec police;
  police.size = 24;
  police.bold = true;
  police.antialias = true;  // asked for, and still drawn without
  for (int code : {int{'K'}, 29925, 0xE7}) {
    const platform::Picture p = dessiner_etape(code, police, 120, 50);
    ASSERT_EQ(p.width(), 120);
    ASSERT_EQ(p.height(), 50);
    // Counting the pixels that are neither black nor white catches any grey edge left by
    // smoothing; the minimum of 20 black ones rules out a blank drawing.
    int noirs = 0, autres = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const platform::Colour c = p.pixel(x, y);
        if (c == 0) ++noirs;
        else if (c != 0xFFFFFF) ++autres;
      }
    EXPECT_GT(noirs, 20) << code;
    EXPECT_EQ(autres, 0) << code;
    for (int y = 0; y < p.height(); ++y) EXPECT_EQ(p.pixel(0, y), 0xFFFFFF) << "two spaces before the text";
  }
}

// The extraction's later stages, as a font-learning step sees them: the
// recognition of the one character, replaced by a record of what was drawn.
class Poste_extraction_essai : public Poste_extraction {
 public:
  // Ends a step the way a recognised character does, by bringing `reconnaissance_active` from 1 to
  // 0. With `refuser` set it stays at 1, as for a character that could not be recorded. The hook
  // runs after the step is noted, so a step that stops the run is still the last entry of
  // `appris`.
  void sortie_caracteres(Etat_extraction&, const Reglages_extraction&) override {
    Etat_extraction& e = etat_extraction();
    appris.push_back(e.code_police);
    // Taken during the step, since the run gives the user's settings back before the test can look
    // at them.
    reglages.push_back(reglages_extraction().options());
    pages.push_back(e.page_chargee);
    if (pendant) pendant();
    if (e.reconnaissance_active == 1 && !refuser) e.reconnaissance_active = 0;
  }
  void apprentissage_police(Etat_extraction&, Reglages_extraction&) override {}
  // The window's messages.
  void signaler(const std::string& m, const std::string& titre) override {
    platform::msgbox(m, platform::vbExclamation, titre);
  }
  // The real separation when asked, which names OCR1.tmp as the window does
  // when it could not be written.
  void separation_caracteres(Etat_extraction& e, const Reglages_extraction& options) override {
    // Without `separer` no separation takes place, so most tests exercise the loop alone.
    if (!separer) return;
    // The leading :: is needed: inside the class the bare name finds this three-parameter-free
    // member first and hides the namespace function.
    const Resultat_separation r = ::separation_caracteres(e, options, *this);
    // A separation stopped by the user reports nothing; the write error counts only when it ran to
    // its end.
    if (!r.arretee && ecriture2().erreur() != 0)
      signaler(message_fichiers_travail("OCR1.tmp", ecriture2().erreur()), "S");
  }

  std::vector<int16_t> appris;
  std::vector<Options_extraction> reglages;
  std::vector<platform::Picture> pages;
  std::function<void()> pendant;
  bool refuser = false;
  bool separer = false;
};

class Poste_police_essai : public Poste_police {
 public:
  int msgbox(const std::string& t, int boutons, const std::string& titre) override {
    return platform::msgbox(t, boutons, titre);
  }
  bool pas_a_pas() const override { return pas; }
  void ecrire_resultat(const std::string& t) override { resultat = t; }
  void vider_caractere() override { ++vues_videes; }
  platform::FontSpec police() const override { return {}; }
  int largeur_page() const override { return 90; }
  int hauteur_page() const override { return 30; }
  void montrer_etape(const platform::Picture&) override { ++montrees; }

  bool pas = false;
  // A marker value: finding it unchanged after a run proves that no result text was written.
  std::string resultat = "avant";
  int vues_videes = 0;
  int montrees = 0;
};

class Police : public ::testing::Test {
 protected:
  // Also called by hand in StopAndResume, so it must leave a complete starting state by itself and
  // not rely on a fresh fixture object.
  void SetUp() override {
    // The standard set: the messages name its files.
    etat_memoire() = Etat_memoire();
    etat_extraction() = Etat_extraction();
    etat_apprentissage() = Etat_apprentissage();
    reglages_extraction() = Reglages_extraction();
    etat_page().page_separee = 0;
    drapeau_extraction().arreter();
    // 32 lies just before the first step, so a run started from here begins at code 33.
    etat_extraction().code_police = 32;
    // The user's own settings, which the run must give back.
    Reglages_extraction& r = reglages_extraction();
    r.definir_texte_encre(0, "12");
    r.definir_texte_encre(1, "34");
    r.definir_texte_encre(2, "56");
    // Tolerance, filter and size all differ from the 0, none and 100 used while learning, so a run
    // that forgot to restore them would be noticed.
    r.definir(valeur::kToleranceCouleur, 40);
    r.definir(valeur::kFiltreEt, -1);
    r.definir(valeur::kTailleImage, 50);
    // Must come after the last setting, as `reglages_rendus` compares against this snapshot.
    avant = r.options();
  }
  // Open files are closed here because the `dossier` member is destroyed only after TearDown
  // returns.
  void TearDown() override {
    drapeau_extraction().arreter();
    fichiers_ouverts().close_all();
    etat_extraction() = Etat_extraction();
    etat_apprentissage() = Etat_apprentissage();
    reglages_extraction() = Reglages_extraction();
  }
  // Answers to the three questions (or fewer, when one ends them).
  void repondre(platform::testing::Dialogs& d, std::vector<int> reponses) {
    // The questions are listed in the order the run asks them, and answer i goes with question i,
    // so at most three answers may be given. The third question follows only a Yes to the second.
    const std::string questions[] = {question_formes_adaptees(), question_enregistrement(), question_formes_libres()};
    const std::string titres[] = {"Police", "Enregistrer", "Enregistrer"};
    for (size_t i = 0; i < reponses.size(); ++i) d.expect_message(questions[i], reponses[i], titres[i]);
  }
  // The Extract command's own road while a font is being learnt.
  void lancer() {
    // A run left active by an earlier step would turn this launch into something else, so the flag
    // has to be at rest first.
    ASSERT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos);
    apprentissage_police(etat_extraction(), reglages_extraction(), poste, poste_police);
  }
  bool reglages_rendus() const {
    const Reglages_extraction& r = reglages_extraction();
    return r.options() == avant && r.texte_encre(0) == "12" && r.texte_encre(2) == "56";
  }

  fixtures::Program_folder dossier;
  Poste_extraction_essai poste;
  Poste_police_essai poste_police;
  Options_extraction avant;
};

TEST_F(Police, CancelAtAnyQuestionDrawsNothing) {
  // One case for each question: cancelled at the first, at the second, and at the third, which is
  // reached only through a Yes to the second.
  const std::vector<std::vector<int>> cas = {{vbCancel}, {vbYes, vbCancel}, {vbNo, vbYes, vbCancel}};
  for (const auto& reponses : cas) {
    SCOPED_TRACE(reponses.size());
    platform::testing::Dialogs d;
    repondre(d, reponses);
    lancer();
    EXPECT_TRUE(poste.appris.empty());
    EXPECT_EQ(poste_police.montrees, 0);
    EXPECT_EQ(poste_police.resultat, "avant");
    EXPECT_EQ(etat_extraction().code_police, 32);
    EXPECT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos);
    EXPECT_TRUE(reglages_rendus());
  }
}

TEST_F(Police, AnswersChooseShapesAndWhereUnknownCharactersGo) {
  struct Cas {
    std::vector<int> reponses;
    int16_t formes_adaptees, enregistrement;
  };
  // The first answer alone sets `formes_adaptees`. The other two combine: No gives 0, Yes then No
  // gives 1, Yes then Yes gives 2.
  const Cas cas[] = {
      {{vbYes, vbNo}, 1, 0},
      {{vbNo, vbYes, vbNo}, 0, 1},
      {{vbYes, vbYes, vbYes}, 1, 2},
  };
  for (const Cas& c : cas) {
    // The preceding case stopped at its first step and left its code there; going back to 32 makes
    // each case a new run.
    etat_extraction().code_police = 32;
    platform::testing::Dialogs d;
    repondre(d, c.reponses);
    poste.pendant = [] { drapeau_extraction().arreter(); };  // one step is enough
    lancer();
    EXPECT_EQ(etat_extraction().formes_adaptees, c.formes_adaptees);
    EXPECT_EQ(etat_apprentissage().enregistrement_inconnus, c.enregistrement);
  }
}

TEST_F(Police, WholeRunLearnsTheListAndGivesTheSettingsBack) {
  platform::testing::Dialogs d;
  repondre(d, {vbNo, vbNo});
  lancer();
  EXPECT_EQ(poste_police.resultat, "Caract\xE8res connus:\r\n\r\n");
  // Comparing whole lists checks order, omissions and repeats together.
  EXPECT_EQ(poste.appris, liste_police());
  EXPECT_EQ(poste_police.montrees, 188);
  EXPECT_EQ(etat_extraction().code_police, 0) << "font-learning mode ends";
  EXPECT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos);
  EXPECT_TRUE(reglages_rendus());
  // Each step ran with black ink, tolerance 0, no filter and full size.
  for (const Options_extraction& o : poste.reglages) {
    EXPECT_EQ(o.encre_rouge + o.encre_vert + o.encre_bleu, 0);
    EXPECT_EQ(o.tolerance_couleur, 0);
    EXPECT_EQ(o.filtre_aucun, -1);
    EXPECT_EQ(o.taille_image, 100);
  }
  // The page of "ée" is the drawing of that step.
  const auto i = std::find(poste.appris.begin(), poste.appris.end(), 29925) - poste.appris.begin();
  const platform::Picture attendu = dessiner_etape(29925, poste_police.police(), 90, 30);
  EXPECT_EQ(poste.pages[i].bmp_bytes(), attendu.bmp_bytes());
}

TEST_F(Police, StepModeAsksNothing) {
  poste_police.pas = true;
  // Starts from 2, not the default, so that a silent reset would show.
  etat_apprentissage().enregistrement_inconnus = 2;
  platform::testing::Dialogs d;  // no question
  poste.pendant = [] { drapeau_extraction().arreter(); };
  lancer();
  EXPECT_EQ(poste.appris, std::vector<int16_t>{33});
  EXPECT_EQ(etat_apprentissage().enregistrement_inconnus, 2) << "keeps its previous value";
}

TEST_F(Police, StopAndResume) {
  struct Cas {
    int16_t arret;
    int16_t reprise;
    int vues_videes;  // the character view emptied on the stop road too
    const char* pourquoi;
  };
  // K is a plain character and resumes where it stopped. The pair f,i (102 * 128 + 105 = 13161)
  // and 0xE9 both go back to 0xE0, and their stop empties the character view once more.
  const Cas cas[] = {
      {'K', 'K', 0, "a stop at K resumes at K"},
      {paire('f', 'i'), 0xE0, 1, "a stop at a pair resumes at the first accented letter"},
      {0xE9, 0xE0, 1, "a stop at an accented letter too"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // The framework calls SetUp once per test, so the globals are reset by hand for each case.
    SetUp();
    {
      platform::testing::Dialogs d;
      repondre(d, {vbNo, vbNo});
      poste.pendant = [&] {
        // Choosing the command while a run is active stops it, which is the user's real way of
        // stopping.
        if (etat_extraction().code_police == c.arret)
          commande_extraire(etat_extraction(), reglages_extraction(), poste);  // the command chosen again
      };
      lancer();
    }
    EXPECT_EQ(etat_extraction().code_police, c.arret);
    EXPECT_EQ(poste.appris.back(), c.arret);
    EXPECT_TRUE(reglages_rendus()) << "given back on a stop too";
    const int vues = poste_police.vues_videes;
    const int pas = static_cast<int>(poste.appris.size());
    // One emptying per step, plus the extra one. Stopping at 0xE9 means 94 + 3 = 97 steps and 98
    // emptyings; stopping at K means 43 of each. Both counts are read before the second run adds
    // to them.
    EXPECT_EQ(vues, pas + c.vues_videes);

    platform::testing::Dialogs d;
    repondre(d, {vbNo, vbNo});
    // Stopping in the first resumed step makes the last noted code the point of resumption.
    poste.pendant = [] { drapeau_extraction().arreter(); };
    lancer();
    EXPECT_EQ(poste.appris.back(), c.reprise);
    // New objects drop the counts and the hook, which would otherwise carry over to the next case.
    poste = Poste_extraction_essai();
    poste_police = Poste_police_essai();
  }
}

TEST_F(Police, SwitchingStepModeStopsTheRun) {
  panneau_test::Poste_panneau_essai vue;
  vue.pas = false;
  platform::testing::Dialogs d;
  repondre(d, {vbNo, vbNo});
  poste.pendant = [&] {
    // The panel starts with step mode off, so this call switches it on in the middle of the run.
    // Codes 33 to 40 have then been drawn, and 40 remains the current one.
    if (etat_extraction().code_police == 40) panneau_pas_a_pas(etat_extraction(), vue);
  };
  lancer();
  EXPECT_EQ(poste.appris.back(), 40);
  EXPECT_EQ(etat_extraction().code_police, 40);
  EXPECT_TRUE(vue.pas);
}

TEST_F(Police, FileThatRefusesRecordsStopsWithOneMessage) {
  platform::testing::Dialogs d;
  repondre(d, {vbNo, vbYes, vbNo});
  // No error number is set here, so the expected text is the one for an incomplete file; the next
  // test sets one and expects the cause to be named.
  d.expect_message(message_fichier_precis_incomplet(), platform::vbOK);
  poste.refuser = true;
  poste.pendant = [] { etat_apprentissage().ecriture_refusee = true; };
  lancer();
  EXPECT_EQ(poste.appris, std::vector<int16_t>{33});
  EXPECT_EQ(etat_extraction().code_police, 33);
  EXPECT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos);
  EXPECT_TRUE(reglages_rendus());
}

TEST_F(Police, AMemoryThatCannotBeWrittenStopsWithOneMessageNamingWhy) {
  struct Cas {
    int erreur;
    const char* raison;
  };
  for (const Cas& c : {Cas{ENOSPC, "le disque est plein"}, Cas{EACCES, "le fichier ne peut pas être écrit"}}) {
    platform::testing::Dialogs d;
    repondre(d, {vbNo, vbYes, vbNo});
    // Message boxes carry Windows-1252 text while these literals are UTF-8, hence the conversion
    // before comparing.
    d.expect_message(cp1252::from_utf8(std::string("Impossible d'écrire ocr.zub : ") + c.raison +
                                       ". Le caractère n'a pas été enregistré."),
                     platform::vbOK);
    poste.appris.clear();
    poste.refuser = true;
    poste.pendant = [&c] {
      etat_apprentissage().ecriture_refusee = true;
      etat_apprentissage().erreur_ecriture = c.erreur;
    };
    lancer();
    EXPECT_EQ(poste.appris, std::vector<int16_t>{33}) << c.raison;
    EXPECT_EQ(d.pending(), 0) << c.raison;
    // From 0, as from 32, a run begins at 33, so the second case sees the same single step.
    etat_extraction().code_police = 0;
  }
}

// A folder that cannot take the scratch files refuses them for every
// character alike: the run says so once and ends as a stop does, resuming
// later at the same character; nothing is recognised from a page that was
// not written.
TEST_F(Police, ScratchFilesThatCannotBeWrittenStopTheRunAfterOneMessage) {
  const std::string suite =
      " Les fichiers de travail ne peuvent pas être créés dans le dossier du programme : aucun caractère n'est lu.";
  struct Cas {
    enum { disque_plein, dossier_protege, dossier_au_nom } genre;
    std::string message;
    const char* titre;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {Cas::disque_plein, "Impossible d'écrire OCR.tmp : le disque est plein." + suite, "Extraction", "a full disk"},
      {Cas::dossier_protege, "Impossible d'écrire OCR.tmp : le fichier ne peut pas être écrit." + suite, "Extraction",
       "a read-only program folder"},
      {Cas::dossier_au_nom, "Impossible d'écrire OCR1.tmp : le fichier ne peut pas être écrit." + suite, "S",
       "the separated characters alone cannot be written"},
  };
  poste.separer = true;
  for (const Cas& c : cas) {
    std::error_code ec;
    // An earlier case may have left a file or a directory here. The error-code forms are used so
    // that a missing entry does not throw.
    std::filesystem::remove_all(dossier.file("OCR1.tmp"), ec);
    std::filesystem::remove(dossier.file("OCR.tmp"), ec);
    // A directory holding an entry takes the file's name: it cannot be opened for writing, nor
    // removed like a plain file. OCR.tmp itself stays writable.
    if (c.genre == Cas::dossier_au_nom) std::filesystem::create_directories(dossier.file("OCR1.tmp") + "/x");
    std::optional<fixtures::Failing_writes> echec;
    if (c.genre != Cas::dossier_au_nom) echec.emplace(c.genre == Cas::disque_plein, dossier.path());
    // Where the write failure cannot be provoked, the case is skipped.
    if (echec && !echec->possible()) continue;
    etat_extraction().code_police = 32;
    poste.appris.clear();
    platform::testing::Dialogs d;
    repondre(d, {vbNo, vbYes, vbNo});
    d.expect_message(cp1252::from_utf8(c.message), platform::vbOK, c.titre);
    lancer();
    // Writing is restored before the checks and before the next case prepares its files.
    if (echec) echec->end();
    EXPECT_EQ(d.pending(), 0) << c.pourquoi << ": one message, then no other step";
    EXPECT_EQ(etat_extraction().code_police, 33) << c.pourquoi << ": the next Extract resumes at the first character";
    EXPECT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos) << c.pourquoi;
    EXPECT_TRUE(reglages_rendus()) << c.pourquoi;
    // These two checks concern only a refused OCR.tmp; in the last case that page could be written
    // and just the separated characters fail.
    if (c.genre != Cas::dossier_au_nom) {
      EXPECT_EQ(poste.appris, std::vector<int16_t>{}) << c.pourquoi << ": no character read from an unwritten page";
      EXPECT_FALSE(fixtures::file_exists(dossier.file("OCR.tmp"))) << c.pourquoi << ": nothing half-written left";
    }
  }
  std::filesystem::remove_all(dossier.file("OCR1.tmp"));
}

}  // namespace
