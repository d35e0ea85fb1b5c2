// The main window's five extraction values and the settings object of the
// page input, and the quit's saving of the options.
#include "program/liaison_reglages.h"

#include <gtest/gtest.h>

#include "page/fichier_options.h"
#include "page/reglages_extraction.h"
#include "platform/testing.h"
#include "settings/reglages.h"
#include "shell/main_window/session.h"

namespace {

using testing_shell::Session;

// The first 17 lines of scrivok.ini, for fichier_reglages_complet to complete. Only the 16th, the
// step mode, depends on the argument.
std::vector<std::string> tete(bool pas_a_pas) {
  return {"0",    "1",   "",    "0",     "Vrai", "Vrai", "0",  "16777215",
          "Vrai", "600", "450", "11000", "8000", "10",   "37", pas_a_pas ? "Vrai" : "Faux",
          "Faux"};
}

// Each value is changed once from the window and once from the settings object, or read back on
// the other side, because the link has to work in both directions.
TEST(LiaisonReglages, PanelAndSettingsObjectStayTogether) {
  Session s;
  OCR& f = s.demarrer();
  auto& r = reglages_extraction();
  f.jauge1.set_Value(55);
  EXPECT_EQ(r.valeur(valeur::kToleranceCouleur), 55);
  EXPECT_EQ(r.tolerance_modifiee(), -1) << "a change of the gauge marks the tolerance as changed";
  EXPECT_EQ(f.Label1.Caption(), "55%");
  r.definir(valeur::kToleranceCouleur, 12);
  EXPECT_EQ(f.jauge1.Value(), 12);
  EXPECT_EQ(f.Label1.Caption(), "12%");

  f.Texte3[0].set_Text("200");
  EXPECT_EQ(r.valeur(valeur::kEncreRouge), 200);
  r.definir(valeur::kEncreBleu, 100);
  EXPECT_EQ(f.Texte3[2].Text(), "100");
  // Red is the low byte and blue the third one: 200 + 65536 * 100 = 6553800, with green at 0.
  EXPECT_EQ(f.Image3.BackColor(), 200 + 65536 * 100) << "the swatch shows the ink colour";
  r.definir(valeur::kEncreRouge, 0);
  r.definir(valeur::kEncreBleu, 0);

  r.definir(valeur::kPasAPas, -1);
  EXPECT_TRUE(f.menus_pas_pas.Checked());
  r.definir(valeur::kPasAPas, 0);
  EXPECT_FALSE(f.menus_pas_pas.Checked());
}

TEST(LiaisonReglages, StepModeOfTheWindowLinesReachesTheSettingsObject) {
  for (bool pas : {true, false}) {
    Session s;
    fixtures::write_file(s.dossier().file("scrivok.ini"), testing_shell::fichier_reglages_complet(tete(pas)));
    s.demarrer();
    EXPECT_EQ(reglages_extraction().valeur(valeur::kPasAPas), pas ? -1 : 0);
  }
}

TEST(LiaisonReglages, QuitSavesTheOptionsOnlyOnceTheyWereApplied) {
  Session s;
  const std::string complet = testing_shell::fichier_reglages_complet(tete(false));
  fixtures::write_file(s.dossier().file("scrivok.ini"), complet);
  OCR& f = s.demarrer();
  // The first page load applies the saved options; the quit then stores the
  // values as they stand.
  charger_options(reglages_extraction());
  // Changed after charger_options, so the value saved in the file cannot replace it before the
  // quit.
  f.jauge1.set_Value(77);
  platform::testing::pick(f.Menu_quitter);
  const auto l = testing_shell::lignes(s.dossier().file("scrivok.ini"));
  ASSERT_EQ(l.size(), 335u);
  EXPECT_EQ(l[39], "77") << "line 40: the ink-colour tolerance";
  // Cuts the original text into its 335 lines. Each must end with "\r\n": a missing end would make
  // find fail and the next position wrap round.
  const auto avant = [&] {
    std::vector<std::string> v;
    size_t p = 0;
    for (int n = 1; n <= 335; ++n) {
      const size_t e = complet.find("\r\n", p);
      v.push_back(complet.substr(p, e - p));
      p = e + 2;
    }
    return v;
  }();
  for (int n = 46; n <= 335; ++n) EXPECT_EQ(l[n - 1], avant[n - 1]) << "configurations unchanged, line " << n;
}

}  // namespace
