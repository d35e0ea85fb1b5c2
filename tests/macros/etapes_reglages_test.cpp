// The settings steps over a settings object of their own: each writes the
// value its label names, as a user's change of that control would.
#include "macros/etapes_reglages.h"

#include <gtest/gtest.h>

#include "settings/ini_fixture.h"
#include "settings/reglages.h"
#include "support/fixtures.h"

namespace {

using namespace macros;
using namespace valeur;

// Values that no step below writes, so that each change shows.
Reglages_extraction depart() {
  Reglages_extraction r;
  r.definir(kRechercheMinimale, 0);
  r.definir(kRechercherExistants, 0);
  r.definir(kFormeApres, -1);
  r.definir(kFiltreAucun, -1);
  r.definir(kAfficherDeroulement, 0);
  r.definir(kFormesAdaptees, 0);
  r.definir(kSansEspaces, 0);
  r.definir(kPasAPas, 0);
  return r;
}

TEST(EtapesReglages, EachCommandWritesTheValueItsLabelNames) {
  // valeur is the identifier of the setting looked at, attendu what it must hold after the step.
  struct Cas {
    int commande;
    const char* parametre;
    int valeur;  // the value changed
    int attendu;
    const char* pourquoi;
  };
  // A filter step writes two settings, the mode and a size, so some of these commands appear
  // twice: "12" for command 20 sets the width to 12 and chooses And. The H. commands set the
  // width, the V. ones the height. Yes is stored as 1 for some settings and as -1 for others, such
  // as the filter modes and kPasAPas, and the two are not interchangeable.
  const Cas cas[] = {
      {4, "Oui", kRechercherExistants, 1, "Caracteres existants: Rechercher les caracteres existants"},
      {12, "Oui", kAfficherDeroulement, 1, "Deroulement"},
      {31, "Oui", kFormesAdaptees, 1, "Forme adaptees"},
      {35, "Oui", kPasAPas, -1, "Pas par pas: the menu's check mark"},
      {47, "Oui", kSansEspaces, 1, "Sans espace"},
      {8, "", kFormeCommencer, -1, "Commencer par forme"},
      {52, "", kFormeTerminer, -1, "Terminer par forme"},
      {29, "Oui", kFormeApres, -1, "Forme apres analyse, yes"},
      {29, "Non", kFormeCommencer, -1, "Forme apres analyse, no"},
      {25, "", kFiltreAucun, -1, "Filtre Sans"},
      {20, "12", kLargeurFiltre, 12, "Filtre And H."},
      {20, "12", kFiltreEt, -1, "And chosen"},
      {21, "13", kHauteurFiltre, 13, "Filtre And V."},
      {22, "14", kFiltreOu, -1, "Or chosen"},
      {22, "14", kLargeurFiltre, 14, "Filtre OR H."},
      {23, "15", kHauteurFiltre, 15, "Filtre OR V."},
      {26, "16", kFiltreColler, -1, "Coller chosen"},
      {26, "16", kLargeurFiltre, 16, "Filtre Coller H."},
      {27, "17", kHauteurFiltre, 17, "Filtre Coller V."},
      {33, "900", kRapportMaxi, 900, "Largeur/hauteur maxi"},
      {34, "3", kRapportMini, 3, "Largeur/hauteur mini"},
      {36, "9000", kPointsMaxi, 9000, "Points maxi"},
      {37, "5", kPointsMini, 5, "Points mini"},
      {51, "60", kTailleImage, 60, "Taille Image"},
      {53, "80", kToleranceOcr, 80, "Tolerance OCR: jauge2"},
      {54, "80", kToleranceMaxi, 80, "Tolerance Maxi: jauge3"},
      {10, "2%", kOrthographe, 2, "Correction texte 2%"},
      {10, "75%", kOrthographe, 75, "Correction texte 75%"},
  };
  for (const Cas& c : cas) {
    // A fresh object for each case keeps the writing of one step from satisfying the next.
    Reglages_extraction r = depart();
    // Neither tolerance starts at 80, the value that steps 53 and 54 write.
    r.definir(kToleranceOcr, 99);
    r.definir(kToleranceMaxi, 70);
    ASSERT_TRUE(appliquer_etape_reglage(c.commande, c.parametre, r)) << c.pourquoi;
    EXPECT_EQ(r.valeur(c.valeur), c.attendu) << c.pourquoi;
  }
  Reglages_extraction r = depart();
  const int minimale = r.valeur(kRechercheMinimale);
  appliquer_etape_reglage(4, "Oui", r);
  EXPECT_EQ(r.valeur(kRechercheMinimale), minimale) << "Rercherche minimale is left alone";
  // The same object is used on purpose: "Oui" has just set the value to 1, so "Non" has something
  // to clear.
  appliquer_etape_reglage(4, "Non", r);
  EXPECT_EQ(r.valeur(kRechercherExistants), 0);
}

TEST(EtapesReglages, OnlyExactlyOuiIsYes) {
  for (const char* p : {"Non", "", "oui", "OUI", " Oui", "Oui "}) {
    Reglages_extraction r = depart();
    // Starting from 1 shows that a text other than "Oui" is written as no, and not merely ignored.
    r.definir(kSansEspaces, 1);
    appliquer_etape_reglage(47, p, r);
    EXPECT_EQ(r.valeur(kSansEspaces), 0) << p;
    // For command 29, no is a choice of its own: it selects kFormeCommencer.
    appliquer_etape_reglage(29, p, r);
    EXPECT_EQ(r.valeur(kFormeCommencer), -1) << p;
  }
}

TEST(EtapesReglages, AValueTheControlRefusesKeepsTheOldOne) {
  struct Cas {
    int commande;
    const char* parametre;
    int valeur;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {20, "90", kLargeurFiltre, "beyond 80"},  {21, "41", kHauteurFiltre, "beyond 40"},
      {51, "101", kTailleImage, "beyond 100"}, {37, "32001", kPointsMini, "beyond 32000"},
      {53, "101", kToleranceOcr, "beyond 100"},   {10, "3%", kOrthographe, "not a step of the ladder"},
      {10, "50", kOrthographe, "without its sign"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Reglages_extraction r = depart();
    // The old value is read from the object because depart() does not set these settings.
    const int avant = r.valeur(c.valeur);
    appliquer_etape_reglage(c.commande, c.parametre, r);
    EXPECT_EQ(r.valeur(c.valeur), avant) << c.pourquoi;
  }
  Reglages_extraction r = depart();
  // The mode and the size are written independently: a refused width does not undo the change of
  // mode.
  appliquer_etape_reglage(20, "90", r);
  EXPECT_EQ(r.valeur(kFiltreEt), -1) << "And is chosen all the same";
}

TEST(EtapesReglages, TheTwoTolerancesTakeTheirDefaultsTogether) {
  Reglages_extraction r = depart();
  // Both steps act on one object, and both values are read after the second, so a step that
  // disturbed the other tolerance would show.
  appliquer_etape_reglage(53, "95", r);
  appliquer_etape_reglage(54, "90", r);
  EXPECT_EQ(r.valeur(kToleranceOcr), 95);
  EXPECT_EQ(r.valeur(kToleranceMaxi), 90);
}

TEST(EtapesReglages, Colour) {
  struct Cas {
    const char* parametre;
    const char* r;
    const char* v;
    const char* b;
  };
  // Red is the low byte, then green, then blue: 65280 is 255 x 256, pure green, and 16711680 is
  // 255 x 65536, pure blue. The largest colour is 16777215; -1 and 16777216 fall outside and leave
  // the inks alone. "abc" is not refused: it reads as 0 and writes black.
  const Cas cas[] = {{"255", "255", "0", "0"},      {"65280", "0", "255", "0"},
                     {"16711680", "0", "0", "255"}, {"16777215", "255", "255", "255"},
                     {"-1", "1", "2", "3"},         {"16777216", "1", "2", "3"},
                     {"abc", "0", "0", "0"}};
  for (const Cas& c : cas) {
    Reglages_extraction r = depart();
    // The starting inks 1, 2, 3 differ from one another and from what the colours write, so a
    // refusal can be told from a black.
    for (int i = 0; i < 3; ++i) r.definir_texte_encre(i, std::to_string(i + 1));
    appliquer_etape_reglage(11, c.parametre, r);
    EXPECT_EQ(r.texte_encre(0), c.r) << c.parametre;
    EXPECT_EQ(r.texte_encre(1), c.v) << c.parametre;
    EXPECT_EQ(r.texte_encre(2), c.b) << c.parametre;
  }
  // A refused colour gives no value, which keeps it distinct from 0, a valid black.
  EXPECT_EQ(couleur_etape("-1"), std::nullopt);
  EXPECT_EQ(couleur_etape("255"), 255);
}

TEST(EtapesReglages, NamedConfigurations) {
  fixtures::Program_folder dossier;
  // The configurations come from this file, so it has to be in place before command 9 is applied.
  fixtures::write_file(dossier.file("scrivok.ini"), fixtures::avec_fins(fixtures::fichier_complet()));
  Reglages_extraction r = depart();
  const Options_extraction avant = r.options();
  for (const char* p : {"11\xb0 Configuration", " 3\xb0 Configuration", "3\xb0 configuration", "3"}) {
    appliquer_etape_reglage(9, p, r);
    // The whole set of options is compared, so a name that loaded even part of a configuration
    // would fail.
    EXPECT_EQ(r.options(), avant) << p;
  }
  appliquer_etape_reglage(9, "3\xb0 Configuration", r);
  EXPECT_EQ(r.options(), fixtures::options_reperables(3));
}

TEST(EtapesReglages, OtherCommandsAreLeftToTheInterpreter) {
  Reglages_extraction r;
  // A false return tells the caller that the command is not a settings step. 28 is among them
  // because the default filter has its own function, filtre_par_defaut, and 55 lies past the
  // table.
  for (int c : {0, 1, 5, 19, 28, 46, 50, 55}) EXPECT_FALSE(appliquer_etape_reglage(c, "", r)) << c;
}

TEST(EtapesReglages, DefaultFilterIsStandardButSansEspaces) {
  Reglages_extraction r = depart();
  // Both values differ from the standard ones, so the test shows which is kept (kSansEspaces stays
  // 1) and which is reset (the tolerance goes from 50 to 99).
  r.definir(kSansEspaces, 1);
  r.definir(kToleranceOcr, 50);
  // The page has to be known first, since the image size is worked out from it.
  r.definir_page(4400, 6000);
  filtre_par_defaut(r);
  EXPECT_EQ(r.valeur(kTailleImage), 50) << "2200 / 4400, and 6000 x 50 % is not above 3100";
  // The label gives both sides at 50 %: 4400 becomes 2200 and 6000 becomes 3000.
  EXPECT_EQ(r.etiquette2(), "2200x3000");
  EXPECT_EQ(r.valeur(kSansEspaces), 1);
  EXPECT_EQ(r.valeur(kToleranceOcr), 99);
  EXPECT_EQ(r.valeur(kToleranceMaxi), 98);
  EXPECT_EQ(r.valeur(kFiltreAucun), -1);
  EXPECT_EQ(r.valeur(kToleranceCouleur), 40);
  EXPECT_EQ(r.valeur(kPasAPas), 0);
}

}  // namespace
