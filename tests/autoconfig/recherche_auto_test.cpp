/*
 * Drives the automatic search for reading settings with a scripted station and scripted trials,
 * and compares the settings tried, in order, with an expected journal. The search works on one
 * shared settings object; each trial logs it as a line and answers with a text computed from it,
 * so a test decides which batch finds something better. The later tests cover how trials are
 * judged, what is written back or restored, a stop in mid-search and the closing choice of a
 * spelling level. Page state, extraction state and the extraction flag are global, so a test must
 * leave them at rest for the next one.
 */
#include "autoconfig/recherche_auto.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/program.h"
#include "page/etat_page.h"
#include "platform/clock.h"
#include "platform/picture.h"
#include "recognition/extraction_poste.h"
#include "recognition/separation.h"

namespace {

using platform::Picture;

// A window that records what the search shows it.
class Poste_test : public Poste_auto {
 public:
  explicit Poste_test(Picture page) : page_(std::move(page)) {}
  Picture page_;
  std::vector<std::string> messages;
  int fermetures = 0;
  bool quitter_actif = false;
  bool options_actives = true;
  bool echantillon_masque = false;
  // Runs at each yield of the search, which lets a test act between two steps as a user's click
  // would.
  std::function<void()> pendant_cession;

  void activer_quitter(bool actif) override { quitter_actif = actif; }
  Pixel_view copie() override { return view_of(page_); }
  // The bounds are inclusive, hence the - 1: the zone covers the whole page.
  Rectangle_page zone() override {
    return {0, 0, static_cast<double>(page_.width() - 1), static_cast<double>(page_.height() - 1)};
  }
  Taille_tuile tuile() override { return {16, 16}; }
  void activer_options(bool actif) override { options_actives = actif; }
  void masquer_echantillon() override { echantillon_masque = true; }
  void message(const std::string& texte) override { messages.push_back(texte); }
  void fermer() override { ++fermetures; }
  void ceder() override {
    if (pendant_cession) pendant_cession();
  }
};

// Trials scripted from the settings they see: each logs those settings and
// gives the text the script says, with one box per character.
class Script : public Etapes_auto {
 public:
  // The settings are held by reference, so they must outlive the script, and each trial sees the
  // values the search has just set.
  Script(Reglages_extraction& r, std::function<std::string(const Reglages_extraction&)> texte)
      : r_(r), texte_(std::move(texte)) {}
  std::vector<std::string> journal;
  // Runs after the text is computed but before the trial returns, so clock time added here counts
  // in the trial's duration and a click made here falls inside the trial.
  std::function<void()> apres_essai;
  // Whether the sample is read with the settings the search starts from,
  // as the script says, before the trials (not logged).
  bool lit_au_depart = false;

  // Without `lit_au_depart` the start reads as empty, and then even a single letter counts as a
  // find.
  Resultat_essai lecture_depart(Poste_auto&) override { return {lit_au_depart ? texte_(r_) : std::string(), 0}; }

  // Logs the settings before asking for the text. Some tests parse the line by the first "t=" or
  // "i=" in it, so a new field placed earlier must not contain either.
  Resultat_essai essai(Poste_auto&) override {
    std::ostringstream o;
    // The first ticked option gives the number. 0 means that none of the four is ticked, the state
    // the journals show from batch 12 on.
    const int filtre = r_.valeur(valeur::kFiltreAucun)    ? 1
                       : r_.valeur(valeur::kFiltreEt)     ? 2
                       : r_.valeur(valeur::kFiltreOu)     ? 3
                       : r_.valeur(valeur::kFiltreColler) ? 4
                                                          : 0;
    // 5 and 7 are read from their own options; 6 stands for neither being ticked.
    const int forme = r_.valeur(valeur::kFormeCommencer) ? 5 : r_.valeur(valeur::kFormeApres) ? 7 : 6;
    o << "j3=" << r_.valeur(valeur::kToleranceMaxi) << " j2=" << r_.valeur(valeur::kToleranceOcr)
      << " t=" << r_.valeur(valeur::kToleranceCouleur) << " f=" << filtre << " " << r_.valeur(valeur::kLargeurFiltre)
      << "x" << r_.valeur(valeur::kHauteurFiltre) << " s=" << forme << " c4=" << r_.valeur(valeur::kRechercherExistants)
      << " i=" << r_.valeur(valeur::kTailleImage) << " c=" << r_.texte_encre(0);
    journal.push_back(o.str());
    const std::string t = texte_(r_);
    if (apres_essai) apres_essai();
    return {t, 0};
  }

 private:
  Reglages_extraction& r_;
  std::function<std::string(const Reglages_extraction&)> texte_;
};

// A page of vertical bands of pure reds, one per colour wanted.
Picture rouges(std::vector<int> r) {
  // Each band is four pixels wide, and a pure red's colour value equals its red level, so
  // rouges({0, 60, 200}) is a 12 x 4 page whose inks are logged as 0, 200 and 60.
  Picture p(static_cast<int>(r.size()) * 4, 4);
  for (int x = 0; x < p.width(); ++x)
    for (int y = 0; y < 4; ++y) p.set_pixel(x, y, platform::rgb(r[static_cast<size_t>(x / 4)], 0, 0));
  return p;
}

// One search with all it needs. `r` is declared before `script` because the script binds to it,
// and state left in `e` carries over when executer() is called twice on the same object.
struct Recherche {
  Reglages_extraction r;
  Etat_auto e;
  Poste_test poste;
  Script script;
  platform::FixedClock horloge;
  platform::Clock* avant = nullptr;

  Recherche(Picture page, std::function<std::string(const Reglages_extraction&)> texte)
      : poste(std::move(page)), script(r, std::move(texte)) {
    // From here on durations depend on `horloge`, so a test sets them exactly by advancing it
    // inside a trial.
    avant = platform::use_clock(&horloge);
  }
  // Puts the former clock back before `horloge` is destroyed, since the platform would otherwise
  // keep a pointer to a dead object. The extraction flag outlives the test and is lowered too.
  ~Recherche() {
    platform::use_clock(avant);
    drapeau_extraction().arreter();
  }
  void executer() { executer_recherche(e, r, poste, script); }
};

// Texts by image size, maxi tolerance, shape option.
std::string selon_forme(const Reglages_extraction& r) { return r.valeur(valeur::kFormeApres) ? "abcd" : "abc"; }

// One band means one ink colour, so each batch is a single trial and a journal line stands for a
// batch. The text grows from "abc" to "abcd" only with the option logged as s=7, which batch 3 is
// the first to select.
TEST(Echelle, NewBestAtBatchThreeSkipsFourAndFiveAndRaisesTheMaxiTolerance) {
  Recherche s(rouges({0}), selon_forme);
  s.executer();
  // clang-format off
  const std::vector<std::string> attendu = {
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100 c=0",   // 1
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100 c=0",   // 2: nothing new, Coche4 unticked after
      "j3=98 j2=99 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",   // 3: new best
      "j3=100 j2=100 t=0 f=1 1x1 s=7 c4=0 i=100 c=0", // 6: + 2, "Tolérance OCR" raised with it
      "j3=98 j2=100 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",  // 24: back to 98, jauge2 stays
      "j3=98 j2=100 t=0 f=1 1x1 s=7 c4=1 i=90 c=0",   // 25
  };
  // clang-format on
  EXPECT_EQ(s.script.journal, attendu);
  EXPECT_EQ(s.e.meilleur_texte, "abcd");
  EXPECT_EQ(s.e.reg.reg_analyse_forme, 7);
}

// The text never changes, so no later trial beats the first. Batches 4 and 5 lower the maxi
// tolerance by 5 each, 98 to 93 to 88, and batch 24 shows 98 and option 5 restored.
TEST(Echelle, NothingNewInPhaseBPutsOption5AndTheMaxiToleranceBack) {
  Recherche s(rouges({0}), [](const Reglages_extraction&) { return "abc"; });
  s.executer();
  const std::vector<std::string> attendu = {
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100 c=0",  // 1
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100 c=0",  // 2
      "j3=98 j2=99 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",  // 3
      "j3=93 j2=99 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",  // 4
      "j3=88 j2=99 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",  // 5; 6 and 7 do not run
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=0 i=100 c=0",  // 24
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=90 c=0",   // 25
  };
  EXPECT_EQ(s.script.journal, attendu);
}

TEST(Echelle, NothingFoundTriesEveryColourThroughPhaseD) {
  const auto rien = [](const Reglages_extraction&) { return ""; };
  {
    SCOPED_TRACE("three colours");
    Recherche s(rouges({0, 60, 200}), rien);
    s.executer();
    std::vector<std::string> attendu;
    // One batch that finds nothing tries every ink, in the census's text order: "200" comes before
    // "60".
    const auto lot = [&](const std::string& reglages) {
      for (const char* c : {"0", "200", "60"}) attendu.push_back(reglages + " c=" + c);
    };
    lot("j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100");   // 1
    lot("j3=98 j2=99 t=10 f=1 1x1 s=5 c4=1 i=100");  // 8: + 10
    lot("j3=98 j2=99 t=10 f=4 3x3 s=5 c4=1 i=100");  // 9
    lot("j3=98 j2=99 t=10 f=4 6x6 s=5 c4=1 i=100");  // 10
    lot("j3=98 j2=99 t=10 f=4 9x9 s=5 c4=1 i=100");  // 11: then no filter
    lot("j3=93 j2=99 t=10 f=0 9x9 s=5 c4=1 i=100");  // 12
    lot("j3=88 j2=99 t=10 f=0 9x9 s=5 c4=1 i=100");  // 13
    lot("j3=83 j2=99 t=10 f=0 9x9 s=5 c4=1 i=100");  // 14
    EXPECT_EQ(s.script.journal, attendu);
  }
  {
    SCOPED_TRACE("two colours: no raised ink tolerance");
    Recherche s(rouges({0, 200}), rien);
    // The user's ink tolerance of 40 must not leak into the trials: the journal shows t=0
    // throughout, because two colours need no merge and give no tolerance of their own.
    s.r.definir(valeur::kToleranceCouleur, 40);
    s.executer();
    std::vector<std::string> attendu;
    for (const char* reglages : {"t=0 f=1 1x1", "t=0 f=4 3x3", "t=0 f=4 6x6", "t=0 f=4 9x9"})
      for (const char* c : {"0", "200"})
        attendu.push_back(std::string("j3=98 j2=99 ") + reglages + " s=5 c4=1 i=100 c=" + c);
    for (const char* j3 : {"93", "88", "83"})
      for (const char* c : {"0", "200"})
        attendu.push_back(std::string("j3=") + j3 + " j2=99 t=0 f=0 9x9 s=5 c4=1 i=100 c=" + c);
    EXPECT_EQ(s.script.journal, attendu);
  }
}

// A best text holding "?" still leaves something to improve, so after phase B fails the search
// goes on to phase E. That phase lowers the maxi tolerance in steps of 5 to 83, then keeps 83
// while it tries the glue filter at 3x3 and 6x6.
TEST(Echelle, PhaseEThatFindsNothingPutsTheToleranceBackAndSelectsAucun) {
  Recherche s(rouges({0}), [](const Reglages_extraction&) { return "ab?"; });
  s.executer();
  const std::vector<std::string> attendu = {
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100 c=0",  // 1
      "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100 c=0",  // 2
      "j3=98 j2=99 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",  // 3
      "j3=93 j2=99 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",  // 4
      "j3=88 j2=99 t=0 f=1 1x1 s=7 c4=0 i=100 c=0",  // 5
      "j3=93 j2=99 t=0 f=1 1x1 s=5 c4=0 i=100 c=0",  // 15
      "j3=88 j2=99 t=0 f=1 1x1 s=5 c4=0 i=100 c=0",  // 16
      "j3=83 j2=99 t=0 f=1 1x1 s=5 c4=0 i=100 c=0",  // 17
      "j3=83 j2=99 t=0 f=4 3x3 s=5 c4=0 i=100 c=0",  // 18
      "j3=83 j2=99 t=0 f=4 6x6 s=5 c4=0 i=100 c=0",  // 19: then back and "Aucun"
      "j3=98 j2=99 t=0 f=1 6x6 s=5 c4=0 i=100 c=0",  // 24: the glue window stays
      "j3=98 j2=99 t=0 f=1 6x6 s=5 c4=1 i=90 c=0",   // 25
  };
  EXPECT_EQ(s.script.journal, attendu);
}

// A page of vertical bands of the colours given.
Picture bandes(std::vector<platform::Colour> c) {
  Picture p(static_cast<int>(c.size()) * 4, 4);
  for (int x = 0; x < p.width(); ++x)
    for (int y = 0; y < 4; ++y) p.set_pixel(x, y, c[static_cast<size_t>(x / 4)]);
  return p;
}

TEST(Echelle, LowerInkTolerancesRunOnlyAbove20) {
  // The census merges eleven colours at t = 30 (round(30 / 2.55) = 12) or at
  // t = 20 (8); batch 8 adds 10 and finds the text: 22 runs phase F, 18 does not.
  struct Cas {
    const char* pourquoi;
    std::vector<platform::Colour> couleurs;
    const char* rouge_lu;         // the colour that reads
    std::vector<int> tolerances;  // OCR.jauge1 of its trials from batch 8 on
  };
  // In the first case batch 8 runs at 12 + 10 = 22. Phase F then tries 2, 7, 12 and 17, which are
  // 20, 15, 10 and 5 below it, and the two later batches are back at 22. In the second, 8 + 10 =
  // 18 is too low for phase F, so only batch 8 and the two later batches remain.
  const Cas cas[] = {
      {"22", {100, 130, 13107200, 160, 190, 220, 250, 25600, 51200, 6553600, 99}, "130", {22, 2, 7, 12, 17, 22, 22}},
      {"18", {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, "120", {18, 18, 18}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Recherche s(bandes(c.couleurs), [&](const Reglages_extraction& r) {
      // Below 18 nothing reads, so the batches before 8 fail, and so do the lowered tolerances of
      // phase F, which therefore cannot replace the best.
      return r.valeur(valeur::kToleranceCouleur) >= 18 && r.texte_encre(0) == c.rouge_lu ? "abc" : "";
    });
    s.executer();
    std::vector<int> vues;
    // The batches before 8 run at 12 or 8, so the first tolerance of 18 or more marks batch 8.
    // From there each trial of the reading ink is kept, the low values of phase F included.
    bool apres_8 = false;
    for (const std::string& l : s.script.journal) {
      const int t = std::stoi(l.substr(l.find("t=") + 2));
      if (t >= 18) apres_8 = true;
      if (apres_8 && l.find(std::string(" c=") + c.rouge_lu) != std::string::npos) vues.push_back(t);
    }
    EXPECT_EQ(vues, c.tolerances);
  }
}

// A longer text is a gain, and each gain leads to the next smaller size. In the second case 70 %
// reads the same "abcde" as 80 %, which is no gain, so 80 stays. In the third the text grows from
// 3 letters at 100 % to 7 at 60 %, and the ladder ends there although it was still gaining.
TEST(Echelle, ImageSizeLadder) {
  struct Cas {
    const char* pourquoi;
    std::function<std::string(int)> texte_a;  // by image size
    std::vector<int> tailles;                 // image sizes of batches 25 ..
    int taille_finale;
  };
  // clang-format off
  const Cas cas[] = {
      {"no gain at 90 % puts 100 back", [](int) { return "abc"; }, {90}, 100},
      {"gains at 90 and 80, none at 70, leave 80",
       [](int t) { return t == 90 ? "abcd" : t <= 80 ? "abcde" : "abc"; }, {90, 80, 70}, 80},
      {"gains down to 60", [](int t) { return std::string(static_cast<size_t>(13 - t / 10), 'a'); }, {90, 80, 70, 60}, 60},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Recherche s(rouges({0}), [&](const Reglages_extraction& r) { return c.texte_a(r.valeur(valeur::kTailleImage)); });
    s.executer();
    std::vector<int> tailles;
    for (const std::string& l : s.script.journal) {
      const int i = std::stoi(l.substr(l.find("i=") + 2));
      // Batches before 25 run at 100 %, so dropping 100 leaves only the ladder.
      if (i != 100) tailles.push_back(i);
    }
    EXPECT_EQ(tailles, c.tailles);
    // No box was measured: the best trial's own size is written back.
    EXPECT_EQ(s.r.valeur(valeur::kTailleImage), c.taille_finale);
  }
}

TEST(Echelle, ARefusedRaiseIsUndoneToTheValueBeforeIt) {
  // Batch 3 and batch 6 (98 + 2 = 100) give new bests, batch 7's 102 is refused.
  Recherche s(rouges({0}), [](const Reglages_extraction& r) {
    if (!r.valeur(valeur::kFormeApres)) return "abc";
    return r.valeur(valeur::kToleranceMaxi) == 100 && r.valeur(valeur::kRechercherExistants) == 0 ? "abcde" : "abcd";
  });
  s.executer();
  // Journal indexes are not batch numbers: the best found at batch 3 skips 4 and 5, so index 3 is
  // batch 6. The check comes first because the lines below index up to 5.
  ASSERT_GE(s.script.journal.size(), 6u);
  EXPECT_EQ(s.script.journal[3], "j3=100 j2=100 t=0 f=1 1x1 s=7 c4=0 i=100 c=0");  // 6
  EXPECT_EQ(s.script.journal[4], "j3=100 j2=100 t=0 f=1 1x1 s=7 c4=0 i=100 c=0");  // 7: 102 refused
  EXPECT_EQ(s.script.journal[5], "j3=100 j2=100 t=0 f=1 1x1 s=7 c4=0 i=100 c=0");  // 24: undone to 100
}

TEST(Echelle, TheMaxiToleranceNeverStepsBelow1) {
  // From a user's 10: batch 4 tries 5; batch 5's 0 is refused, so it runs at
  // 5 again; a trial at 0 would have read without "?" and been kept.
  Recherche s(rouges({0}),
              [](const Reglages_extraction& r) { return r.valeur(valeur::kToleranceMaxi) < 1 ? "abcx" : "abc?"; });
  s.r.definir(valeur::kToleranceMaxi, 10);
  s.executer();
  // Five characters are compared so that 5 and 10 cannot be confused: "j3=5 " carries the space
  // that follows the value.
  ASSERT_GE(s.script.journal.size(), 5u);
  for (size_t k = 0; k < 5; ++k)
    EXPECT_EQ(s.script.journal[k].substr(0, 5), k < 3 ? "j3=10" : "j3=5 ") << "batch " << k + 1;
  // The script reads a better text at 0, so a trial that went there would also be kept as best;
  // the journal shows that none did.
  for (const std::string& essai : s.script.journal) EXPECT_NE(essai.substr(0, 5), "j3=0 ") << essai;
  EXPECT_EQ(s.r.valeur(valeur::kToleranceMaxi), 10) << "phase B found nothing: the user's value is back";
}

TEST(Recherche, SetupAndTheTrialsJudged) {
  // A slower trial with the same text is not best; a faster one is.
  Recherche s(rouges({0}), [](const Reglages_extraction&) { return "abc"; });
  // Trial 1 lasts 5 s, trial 2 lasts 3 s and the later ones 7 s. All read "abc", so only time
  // separates them and the second must end as best, with 3 s.
  int essais = 0;
  std::vector<bool> quitter_actif;
  s.script.apres_essai = [&] {
    quitter_actif.push_back(s.poste.quitter_actif);
    s.horloge.advance_ms(++essais == 1 ? 5000 : essais == 2 ? 3000 : 7000);
  };
  // Values unlike those the search starts from: the first journal line must show size 100 and no
  // filter, and the second ink must be back at "0".
  s.r.definir(valeur::kTailleImage, 70);
  s.r.definir(valeur::kOrthographe, 10);
  s.r.definir(valeur::kFiltreColler, -1);
  s.r.definir_texte_encre(1, "77");
  s.executer();
  EXPECT_EQ(s.script.journal.front(), "j3=98 j2=99 t=0 f=1 1x1 s=5 c4=1 i=100 c=0");
  EXPECT_EQ(s.r.texte_encre(1), "0");
  EXPECT_FLOAT_EQ(s.e.temps_meilleur, 3);
  EXPECT_EQ(s.e.reg.reg_niveau, 100);
  ASSERT_GE(quitter_actif.size(), 2u);
  EXPECT_FALSE(quitter_actif[0]) << "\"&Quitter\" is disabled until batch 1 ends";
  EXPECT_TRUE(quitter_actif[1]);
  EXPECT_EQ(s.poste.fermetures, 1);
  EXPECT_TRUE(s.poste.messages.empty());
  EXPECT_EQ(s.e.auto_en_cours, 0);
  EXPECT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos);
}

TEST(Recherche, ABestThatReadsFewerCharactersThanTheStartOutscoresWhatItDrops) {
  // The user's ink is red 12; the trials read red 0 and red 151.
  struct Cas {
    const char* pourquoi;
    const char* au_depart;
    const char* rouge_0;
    const char* rouge_151;
    const char* meilleur;  // "": no best, the message and the user's settings
    const char* encre;     // the red written back
  };
  // clang-format off
  const Cas cas[] = {
      {"one letter against a start that read each character in dense signs", "####", "####", "e", "", "12"},
      {"fewer \"?\" by fewer characters", "abcd??", "abcd??", "ab", "abcd??", "0"},
      {"as many characters as the start", "####", "####", "ecee", "ecee", "151"},
      {"the start read nothing: one letter is a find", "", "", "e", "e", "151"},
      {"nine letters where the start read ten strokes as i", "iiiiiiiiii", "iiiiiiiiii", "bcekmnpsu", "bcekmnpsu", "151"},
      {"a score above the start's only by the characters dropped", "iiii", "iiii", "ee", "", "12"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // The ink tells the readings apart: "12" is seen only by the start reading, while the trials
    // use the page's own reds, 0 and 151.
    Recherche s(rouges({0, 151}), [&](const Reglages_extraction& r) {
      return r.texte_encre(0) == "12" ? c.au_depart : r.texte_encre(0) == "0" ? c.rouge_0 : c.rouge_151;
    });
    s.script.lit_au_depart = true;
    s.r.definir_texte_encre(0, "12");
    // Taken after the user's ink is set and before the search runs, so it is what a search without
    // a best must bring back.
    const Options_extraction avant = s.r.options();
    s.executer();
    EXPECT_EQ(s.e.meilleur_texte, c.meilleur);
    EXPECT_EQ(s.r.texte_encre(0), c.encre);
    // The message appears only when no trial was accepted, even if some trial did read text.
    EXPECT_EQ(s.poste.messages.size(), *c.meilleur ? 0u : 1u);
    if (!*c.meilleur) {
      EXPECT_EQ(s.r.options(), avant);
    }
  }
}

TEST(Recherche, DurationAcrossMidnight) {
  // The true gap is 2.2 s, yet 3 is expected: the hundreds of milliseconds are ignored and only
  // whole seconds are subtracted, from 58 to 61, across the change of year.
  EXPECT_FLOAT_EQ(secondes_entre({2024, 12, 31, 23, 59, 58, 900}, {2025, 1, 1, 0, 0, 1, 100}), 3);
  // 2024 is a leap year, so 29 February lies in between and the gap is two days.
  EXPECT_FLOAT_EQ(secondes_entre({2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}), 2 * 86400);
}

TEST(Recherche, NoBest) {
  {
    SCOPED_TRACE("first search of the run: the settings go back");
    Recherche s(rouges({0, 80, 200}), [](const Reglages_extraction&) { return ""; });
    s.r.definir(valeur::kToleranceCouleur, 35);
    s.r.definir_texte_encre(0, "12");
    s.r.definir(valeur::kTailleImage, 70);
    s.r.definir(valeur::kFiltreEt, -1);
    const Options_extraction avant = s.r.options();
    // Set so that the check at the end can show the search clearing it.
    etat_page().page_separee = 1;
    s.executer();
    EXPECT_EQ(s.r.options(), avant);
    EXPECT_EQ(s.r.texte_encre(0), "12");
    EXPECT_EQ(s.poste.messages, std::vector<std::string>{message_sans_configuration()});
    EXPECT_EQ(s.poste.fermetures, 1);
    EXPECT_TRUE(s.poste.options_actives);
    EXPECT_TRUE(s.poste.echantillon_masque);
    EXPECT_EQ(s.e.auto_en_cours, 0);
    EXPECT_EQ(etat_page().page_separee, 0);
  }
  {
    SCOPED_TRACE("the page was read at 88 %, then the driver showed 100 %: 88 comes back");
    Recherche s(rouges({0}), [](const Reglages_extraction&) { return ""; });
    s.r.definir(valeur::kTailleImage, 100);
    // With the page marked as separated, the size it was binarised at, 88, wins over the 100 shown
    // in the options when the settings are put back.
    etat_extraction().taille_binarisation = 88;
    etat_page().page_separee = 1;
    s.executer();
    EXPECT_EQ(s.r.valeur(valeur::kTailleImage), 88);
    // The second run differs only in this mark: 88 is still recorded, but it no longer applies to
    // a page that is not separated.
    etat_page().page_separee = 0;
    s.r.definir(valeur::kTailleImage, 100);
    s.e.auto_en_cours = 0;
    s.executer();
    EXPECT_EQ(s.r.valeur(valeur::kTailleImage), 100) << "a page not yet separated keeps the size it shows";
    // This state is global; without the reset the 88 would reach later tests.
    etat_extraction() = Etat_extraction();
  }
  {
    SCOPED_TRACE("after an earlier search found a best: its settings are written");
    // Only ink 0 reads. The first search therefore finds a best on its own page, and the second,
    // on a page of red 90, finds none.
    Recherche s(rouges({0}), [](const Reglages_extraction& r) { return r.texte_encre(0) == "0" ? "abc" : ""; });
    s.executer();
    EXPECT_TRUE(s.poste.messages.empty());
    Picture autre = rouges({90});
    s.poste.page_ = autre;
    s.r.definir(valeur::kToleranceCouleur, 35);
    s.r.definir(valeur::kTailleImage, 70);
    s.executer();
    // The message still appears for the failed second search, but the best kept in `e` from the
    // first is written: ink 0, tolerance 0 and size 100 replace the user's 35 and 70.
    EXPECT_EQ(s.poste.messages.size(), 1u);
    EXPECT_EQ(s.r.texte_encre(0), "0");
    EXPECT_EQ(s.r.valeur(valeur::kToleranceCouleur), 0);
    EXPECT_EQ(s.r.valeur(valeur::kTailleImage), 100);
  }
}

// With the option logged as c4 unticked the script reads the longer "abcdef", which batch 3 would
// find. A best text still at "abc" thus proves that the search went no further.
TEST(Recherche, StopDuringBatchTwo) {
  Recherche s(rouges({0}),
              [](const Reglages_extraction& r) { return r.valeur(valeur::kRechercherExistants) ? "abc" : "abcdef"; });
  // "&Quitter" clicked during the yield after the first trial of batch 2.
  int cessions = 0;
  Configuration_auto au_clic;
  s.poste.pendant_cession = [&] {
    // The yields before the click are setup, census and batch 1; the fourth follows the trial of
    // batch 2.
    if (++cessions == 4) {
      // Copied before the click is handled, so the comparison after the run shows that nothing
      // alters the best configuration from then on.
      au_clic = s.e.reg;
      quitter_auto(s.e, s.r, s.poste);
    }
  };
  s.executer();
  // Setup, census, batch 1, batch 2: then nothing more.
  EXPECT_EQ(s.script.journal.size(), 2u);
  EXPECT_EQ(s.poste.fermetures, 1);
  EXPECT_EQ(s.e.reg, au_clic);
  EXPECT_EQ(s.e.meilleur_texte, "abc");

  // A trial running when "&Quitter" is clicked is neither judged nor recorded.
  Recherche t(rouges({0}), [](const Reglages_extraction&) { return "abc"; });
  // The click falls inside the first trial, whose "abc" would otherwise have become the best.
  t.script.apres_essai = [&] { quitter_auto(t.e, t.r, t.poste); };
  t.executer();
  EXPECT_TRUE(t.e.meilleur_texte.empty());
  Configuration_auto depart;
  depart.reg_analyse_forme = 5;  // the setup's
  EXPECT_EQ(t.e.reg, depart);
  EXPECT_EQ(t.poste.fermetures, 1);
}

}  // namespace

namespace {

// Trials that read one text, and spelling passes that give their level's text.
class Sondage : public Etapes_auto {
 public:
  std::string texte;
  // A level without an entry gives the text back unchanged, as a pass that finds nothing to
  // correct.
  std::map<int, std::string> corrige;  // by level
  std::vector<int> passes;
  Resultat_essai essai(Poste_auto&) override { return {texte, 0}; }
  std::optional<std::string> orthographe(int niveau, const std::string& t, Poste_auto&) override {
    // Passes are not chained: each must receive the original best text, not the output of the
    // level tried before it.
    EXPECT_EQ(t, texte) << "each pass starts from the best text";
    passes.push_back(niveau);
    return corrige.count(niveau) ? corrige[niveau] : t;
  }
};

// The full pass at 100 runs first and sets the target; then 25, 50 and 75 are tried in turn until
// one gives the same text. With "abc." as target and only 75 giving it, all four run and 75 is
// chosen. If no lower level matches, 100 stays.
TEST(Cloture, TheLowestLevelThatGivesTheFullPassesText) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    std::map<int, std::string> corrige;
    std::vector<int> passes;
    // Kept apart from `ecrit` because the recorded configuration holds 100 even when no probe
    // decided, while the options window then keeps the user's 10.
    int niveau;
    int ecrit;  // the level written into the options window
  };
  const Cas cas[] = {
      {"25 % gives it: 50 and 75 do not run", "abc", {{100, "abc."}, {25, "abc."}}, {100, 25}, 25, 25},
      {"only 75 % gives it", "abc", {{100, "abc."}, {75, "abc."}}, {100, 25, 50, 75}, 75, 75},
      {"none gives it: the probe chose 100", "abc", {{100, "abc."}}, {100, 25, 50, 75}, 100, 100},
      // No probe decided: the user's 10 stays, not the trials' 100.
      {"the full pass finds nothing", "abc", {{100, ""}}, {100}, 100, 10},
      {"a best text with ? runs no pass", "ab?", {}, {}, 100, 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Reglages_extraction r;
    r.definir(valeur::kOrthographe, 10);
    Etat_auto e;
    Poste_test poste(rouges({0}));
    Sondage s;
    s.texte = c.texte;
    s.corrige = c.corrige;
    executer_recherche(e, r, poste, s);
    EXPECT_EQ(s.passes, c.passes);
    EXPECT_EQ(e.reg.reg_niveau, c.niveau);
    EXPECT_EQ(r.valeur(valeur::kOrthographe), c.ecrit);
    // This test does without the Recherche fixture, so it must lower the global flag itself after
    // each case.
    drapeau_extraction().arreter();
  }
}

}  // namespace
