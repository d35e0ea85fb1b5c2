// The tolerance box of the character editor: its bars, what "&OK" and
// "&Annuler" leave in the options, and the editor around it.
#include "memory_editors/filtre3_fenetre.h"

#include <gtest/gtest.h>

#include "editeurs_session.h"
#include "memory_editors/editer_fenetre.h"
#include "page/reglages_extraction.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;
using Boite = ::Filtre3;

// Reaches the box the way a user does, through the editor's own button, so the tests also cover
// what the editor does to itself meanwhile.
class Tolerances : public editeurs_test::Editeurs {
 protected:
  // The editor on record 2 of 3, then "!".
  ::Filtre3& ouvrir() {
    std::vector<fixtures::Precise_entry> e;
    for (int i = 1; i <= 3; ++i) e.push_back(editeurs_test::enregistrement(i, "a"));
    fixtures::write_precise_file(precis(), e);
    editer& ed = forms::editer();
    ed.set_principale(&principale);
    ed.Show();
    script::activate(ed);
    ed.Texte1.set_Text("2");
    script::click(ed.Commande7);
    ::Filtre3* f = forms::Filtre3_existant();
    // EXPECT and not ASSERT: the latter returns without a value, which a function returning a
    // reference does not allow.
    EXPECT_NE(f, nullptr);
    script::activate(*f);
    return *f;
  }
  static int ocr() { return reglages_extraction().valeur(valeur::kToleranceOcr); }
  static int maxi() { return reglages_extraction().valeur(valeur::kToleranceMaxi); }
};

TEST_F(Tolerances, TheBarsStartFromTheOptionsAndStopAtTheirEnds) {
  reglages_extraction().definir(valeur::kToleranceOcr, 60);
  reglages_extraction().definir(valeur::kToleranceMaxi, 2);
  ::Filtre3& f = ouvrir();
  EXPECT_EQ(f.Caption(), "Option de suppression");
  EXPECT_EQ(f.Jauge2.Value(), 60);
  EXPECT_EQ(f.Jauge3.Value(), 2);
  // The rows run in order on one open box, so each starts where the one before left the bar: 2
  // less 5 stops at 1, then 1 plus 3 gives 4; 60 plus 45 stops at 100, then one down gives 99.
  struct Cas {
    platform::SpinButton Boite::*fleche;
    bool haut;
    int fois;
    platform::ProgressBar Boite::*jauge;
    int attendu;
  } cas[] = {
      {&Boite::Spin3, false, 5, &Boite::Jauge3, 1},
      {&Boite::Spin3, true, 3, &Boite::Jauge3, 4},
      {&Boite::Spin2, true, 45, &Boite::Jauge2, 100},
      {&Boite::Spin2, false, 1, &Boite::Jauge2, 99},
  };
  for (const Cas& c : cas) {
    for (int i = 0; i < c.fois; ++i) (c.haut ? (f.*c.fleche).press_up() : (f.*c.fleche).press_down());
    EXPECT_EQ((f.*c.jauge).Value(), c.attendu);
  }
  script::close_box(f);
  EXPECT_TRUE(f.loaded()) << "no close box";
}

TEST_F(Tolerances, OkWritesOcrThenMaxiAndCancelWritesNothing) {
  // In the first row OCR is written as 50, then maxi as 80 pulls OCR up to 80. The last row
  // expects 99 and 98, the values of freshly reset options.
  struct Cas {
    bool ok;
    int ocr, maxi;
    int ocr_apres, maxi_apres;
    const char* pourquoi;
  } cas[] = {
      {true, 50, 80, 80, 80, "the options window keeps OCR at least as high as maxi"},
      {true, 95, 40, 95, 40, ""},
      {false, 50, 80, 99, 98, "\"&Annuler\": the options as they were"},
  };
  for (const Cas& c : cas) {
    reglages_extraction() = Reglages_extraction();
    ::Filtre3& f = ouvrir();
    f.Jauge2.set_Value(c.ocr);
    f.Jauge3.set_Value(c.maxi);
    script::click(c.ok ? f.Commande1 : f.Commande2);
    EXPECT_EQ(ocr(), c.ocr_apres) << c.pourquoi;
    EXPECT_EQ(maxi(), c.maxi_apres) << c.pourquoi;
    EXPECT_FALSE(f.loaded());
    // The next case needs an editor opened anew on its own files, not the one just used.
    forms::detruire_editer();
  }
}

TEST_F(Tolerances, TheEditorWaitsDisabledAndKeepsItsRecord) {
  ::Filtre3& f = ouvrir();
  editer& e = forms::editer();
  EXPECT_FALSE(e.Enabled()) << "disabled while the box is active";
  // garder_numero stays at 1 while the box is open; the editor's next activation sets it back to 0
  // and keeps "2" in the number field.
  EXPECT_EQ(e.garder_numero, 1);
  script::click(f.Commande1);
  EXPECT_TRUE(e.Enabled());
  script::activate(e);
  EXPECT_EQ(e.Texte1.Text(), "2") << "back on the record it showed";
  EXPECT_EQ(e.garder_numero, 0);

  script::click(e.Commande7);
  ASSERT_TRUE(forms::Filtre3_existant()->loaded());
  // Enabled by hand with the box still open, then left for the main window and activated again:
  // this is the path where neither button closed the box.
  e.set_Enabled(true);
  script::activate(principale);
  principale.set_Enabled(true);
  script::activate(e);
  EXPECT_FALSE(forms::Filtre3_existant()->loaded()) << "the editor's activation unloads the box";
}

}  // namespace
