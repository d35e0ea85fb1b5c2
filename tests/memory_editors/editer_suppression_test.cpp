// Removal by shape: the shape test on the record shown ("S&upp. si forme"),
// the tolerance it takes from the options, and "+" over the file.
#include "memory_editors/editer_suppression.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "editeurs_session.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_compression.h"
#include "page/reglages_extraction.h"
#include "platform/testing.h"
#include "recognition/separation.h"

namespace {

namespace script = platform::testing;
using editeurs_test::enregistrement;

// A picture whose top-left 5 x 5 block is full, and `faibles` blocks along the
// top row with one ink pixel each: its grid is cell 0 black, those cells blue,
// the others red.
std::vector<std::string> bloc(int faibles = 0) {
  std::vector<std::string> art(5, "!!!!!");
  for (int i = 1; i <= faibles; ++i) {
    const int ligne = (i / 16) * 5;
    if (static_cast<int>(art.size()) <= ligne) art.resize(static_cast<size_t>(ligne) + 1);
    std::string& r = art[static_cast<size_t>(ligne)];
    if (r.size() < static_cast<size_t>((i % 16) * 5 + 1)) r.resize(static_cast<size_t>((i % 16) * 5 + 1), ' ');
    r[static_cast<size_t>((i % 16) * 5)] = '!';
  }
  return art;
}
// Its grid as the shape files hold it, with no weak cell.
const std::vector<std::string> kGrille = {"!"};

class Suppression : public editeurs_test::Editeurs {
 protected:
  void TearDown() override {
    // The run's table back to the rows the program has, for the next test.
    table_car().assign(kCaracteresMax, Caractere{});
    editeurs_test::Editeurs::TearDown();
  }
  editer& ouvrir() {
    editer& e = forms::editer();
    e.set_principale(&principale);
    e.Show();
    script::activate(e);
    return e;
  }
  // Slots 1..n - 1 with grids that match nothing of ours, slot n the block's grid.
  void emplacement_bloc(int n, const std::string& code) {
    std::vector<fixtures::Shape_entry> e;
    for (int s = 1; s < n; ++s) e.push_back({{std::string(static_cast<size_t>(s), ' ') + "!"}, "x"});
    e.push_back({kGrille, code});
    fixtures::write_shape_file(formes(), e);
    derniere_forme();
  }
  static Options_extraction tolerance(int forme_0, int maxi) {
    Options_extraction o;
    o.tolerance_forme_0 = forme_0;
    o.tolerance_maxi = maxi;
    return o;
  }
};

TEST_F(Suppression, TheToleranceIsTheOptionsOne) {
  emplacement_bloc(1, "a");
  struct Cas {
    int forme_0, maxi, faibles;
    bool trouve;
    const char* pourquoi;
  } cas[] = {
      {1, 90, 0, true, "an exact match always"},
      {1, 50, 1, false, "\"Tolérance forme 0%\" ticked: exact matches only"},
      {0, 98, 1, false, "\"Tolérance maxi\" 98: none either"},
      {0, 100, 1, false, ""},
      {0, 90, 2, true, "90 accepts 2 differing cells"},
      {0, 90, 3, false, ""},
      {0, 50, 10, true, "50 accepts 10"},
      {0, 50, 11, false, ""},
  };
  for (const Cas& c : cas) {
    const Image_car image = fixtures::image_from_art(bloc(c.faibles));
    const Reconnaissance_forme r = reconnaitre_forme(image.lignes(), tolerance(c.forme_0, c.maxi), false);
    EXPECT_EQ(r.texte, c.trouve ? "a" : "") << c.pourquoi << " (" << c.faibles << " cells apart)";
    EXPECT_EQ(r.score, c.trouve ? 5.0f * c.faibles : 1.0f) << c.pourquoi;
    EXPECT_EQ(r.forme_trouvee, c.trouve ? 1.0f : 21000.0f) << c.pourquoi;
  }
}

TEST_F(Suppression, TheShapeTestDeletesOnlyAnExactMatchOfTheSameText) {
  const std::string lettre_12 = cp1252::from_utf8(
      "Tapez dans la zone de texte la lettre (o) reconnue par le module de forme (forme 12) afin de supprimer ce "
      "caractère.");
  const std::string lettres_compresse = cp1252::from_utf8(
      "Tapez dans la zone de texte les lettres (ab) reconnues par le module de forme (fichier compressé) afin de "
      "supprimer ces caractères.");
  const std::string lettre_3 = cp1252::from_utf8(
      "Tapez dans la zone de texte la lettre (e) reconnue par le module de forme (forme 3) afin de supprimer ce "
      "caractère.");
  struct Cas {
    int slot;           // the slot holding the block's grid, 0 for none
    std::string code;   // its code
    bool compresse;     // the block's grid compressed as "ab"
    std::string texte;  // record 7's text
    int faibles;        // record 7's weak cells
    bool tolerance_2;   // "Tolérance maxi" 90, "Tolérance forme 0%" not ticked
    const std::string* message;
    bool supprime;
    const char* pourquoi;
  } cas[] = {
      {12, "a", false, "a", 0, false, nullptr, true, "the same text, exactly: deleted"},
      {12, "o", false, "a", 0, false, &lettre_12, false, "another letter in slot 12"},
      {0, "", true, "a", 0, false, &lettres_compresse, false, "several letters, compressed"},
      {12, "a", false, "a", 2, true, nullptr, false, "a near match is no reason"},
      {12, "a", false, "a", 2, false, nullptr, false, "no shape matches"},
      {3, "e", false, "", 0, false, &lettre_3, false, "a blank record the shapes know"},
  };
  for (const Cas& c : cas) {
    std::vector<fixtures::Precise_entry> entrees;
    for (int i = 1; i <= 9; ++i) entrees.push_back(enregistrement(i + 20, "r"));
    entrees[6] = {bloc(c.faibles), c.texte};
    fixtures::write_precise_file(precis(), entrees);
    fixtures::write_file(formes(), "");
    fixtures::write_file(dossier.file("forme.cmp"), "");
    if (c.slot) emplacement_bloc(c.slot, c.code);
    if (c.compresse) ajouter_compresse(enregistrement_compresse(fixtures::grid_from_art(kGrille), "ab"), 0);
    reglages_extraction().definir(valeur::kToleranceForme0, c.tolerance_2 ? 0 : 1);
    reglages_extraction().definir(valeur::kToleranceMaxi, c.tolerance_2 ? 90 : 98);
    Caractere extraction;
    extraction.car_score = 7;
    extraction.car_codes[0] = 'z';
    table_car() = {extraction};
    const std::string avant = fixtures::read_file(precis());
    editer& e = ouvrir();
    e.Texte1.set_Text("7");
    script::Dialogs d;
    if (c.message) d.expect_message(*c.message, platform::vbOK);
    script::click(e.Commande5);
    EXPECT_EQ(d.pending(), 0) << c.pourquoi;
    if (c.message) {
      ASSERT_EQ(d.shown().size(), 1u) << c.pourquoi;
      EXPECT_EQ(d.shown()[0].buttons, platform::vbOKOnly) << c.pourquoi << ": no icon";
      EXPECT_EQ(d.shown()[0].title, platform::application_title()) << c.pourquoi;
    } else {
      EXPECT_TRUE(d.shown().empty()) << c.pourquoi;
    }
    const std::string apres = fixtures::read_file(precis());
    EXPECT_EQ(apres.substr(6 * 405 + 400, 5) == std::string(5, '\0'), c.supprime || c.texte.empty()) << c.pourquoi;
    EXPECT_EQ(apres == avant, !c.supprime) << c.pourquoi;
    EXPECT_EQ(e.Texte1.Text(), c.supprime ? "8" : "7") << c.pourquoi;
    ASSERT_EQ(table_car().size(), 1u);
    EXPECT_EQ(table_car()[0].car_score, 7) << c.pourquoi << ": the extraction's table is left alone";
    EXPECT_EQ(table_car()[0].car_codes[0], 'z') << c.pourquoi;
    forms::detruire_editer();
  }
}

TEST_F(Suppression, PlusTestsEveryRecordFromTheOneShownThenConsolidates) {
  const std::string question =
      cp1252::from_utf8("Supprimer tous les caractères étant reconnu en forme à partir du carcatère en cours?");
  emplacement_bloc(1, "a");
  struct Cas {
    const char* numero;
    int reponse;
    std::vector<int> connus;  // records the shape memory recognises as "a"
    int restent;              // records left: record 1 has no text, so 9 at the most
    const char* pourquoi;
  } cas[] = {
      {"5", platform::vbYes, {3, 6, 9}, 7, "from record 5: 6 and 9 go, 3 stays"},
      {"", platform::vbYes, {3, 6, 9}, 6, "an empty box starts at 1"},
      {"5", platform::vbYes, {6, 7, 8}, 6, "a deletion shows the next record, which is tested too"},
      {"5", platform::vbYes, {10}, 8, "the last record is tested"},
      {"5", platform::vbNo, {3, 6, 9}, 10, "No changes nothing"},
  };
  for (const Cas& c : cas) {
    std::vector<fixtures::Precise_entry> entrees;
    for (int i = 1; i <= 10; ++i) entrees.push_back(enregistrement(i + 20, "a"));
    entrees[0].code = "";  // a free record: the consolidation takes it out
    for (int k : c.connus) entrees[static_cast<size_t>(k - 1)].art = bloc();
    fixtures::write_precise_file(precis(), entrees);
    const std::string avant = fixtures::read_file(precis());
    editer& e = ouvrir();
    e.Texte1.set_Text(c.numero);
    script::Dialogs d;
    d.expect_message(question, c.reponse, "Supprimer si forme");
    script::click(e.Command1);
    EXPECT_EQ(d.shown()[0].buttons, platform::vbYesNo + platform::vbInformation);
    const std::string apres = fixtures::read_file(precis());
    if (c.reponse == platform::vbNo) {
      EXPECT_EQ(apres, avant) << c.pourquoi << ": not even consolidated";
    } else {
      EXPECT_EQ(apres.size(), static_cast<size_t>(c.restent) * 405) << c.pourquoi << ": consolidated";
      EXPECT_EQ(e.Texte1.Text(), std::to_string(c.restent)) << c.pourquoi << ": the new count";
    }
    forms::detruire_editer();
  }
}

}  // namespace
