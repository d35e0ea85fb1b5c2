/*
 * Checks the model behind the options window, in which a setting is known by its number from 1 to
 * 28. definir() refuses a value outside the control's range; otherwise it stores it, moves the
 * partner of a pair if their order requires it, brings the labels up to date and then calls the
 * listeners. monter() and baisser() work from the number of an arrow, and appliquer() writes a
 * whole block. The saved block and scrivok.ini are checked against the same numbering, since both
 * depend on its order.
 */
#include "page/reglages_extraction.h"

#include <gtest/gtest.h>

#include "settings/fichier_reglages.h"

namespace {

using namespace valeur;

TEST(ReglagesExtraction, LoadValuesAndTheirLabels) {
  const Reglages_extraction r;
  const std::array<int, 28> load = {-1, 0,    0, 0, -1, 0, 0, 6, 6,  100, 99, 98, 4, 5000,
                                    1,  1000, 1, 0, 0,  1, 1, 0, 40, 0,   0,  0,  0, 1};
  EXPECT_EQ(r.options().valeurs(), load);
  // Labels 1 to 7 show values 10 to 16, from kTailleImage to kRapportMaxi, and label 8 shows
  // kOrthographe. The tolerances, the image size and the spelling level carry a percent sign, and
  // the four limits do not.
  const std::array<std::string, 8> labels = {"100%", "99%", "98%", "4", "5000", "1", "1000", "0%"};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(r.libelle(k), labels[k - 1]) << "Label" << k;
  EXPECT_EQ(r.etiquette1(), "6x6");
  EXPECT_EQ(r.etiquette2(), "") << "the page size shows only once the image size changes";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.texte_encre(i), "0");
  EXPECT_EQ(r.panneau(), Panneau::Aucun);
  EXPECT_EQ(r.tolerance_modifiee(), 0);
}

// A value of the options has four lists to agree on: its number (valeur::),
// its field of Options_extraction, its place in the saved block and its line
// of scrivok.ini. A value added to one and not the others, or in another
// order, would save and read back the wrong setting.
TEST(ReglagesExtraction, EachValueHasOneNumberOneFieldOnePlaceAndOneLine) {
  struct Cas {
    int numero;
    // A pointer to the member, so that a row can name its field and the loop can read and write it
    // without going through the number under test.
    int Options_extraction::*champ;
    int place;      // in the saved block, 1-based
    // Here the line is the place plus 17, from 18 for the first value to 45 for the last.
    int ligne_ini;  // of the current block in scrivok.ini
  };
  // clang-format off
  const Cas cas[] = {
      {kFiltreAucun, &Options_extraction::filtre_aucun, 1, 18},
      {kFiltreEt, &Options_extraction::filtre_et, 2, 19},
      {kFiltreOu, &Options_extraction::filtre_ou, 3, 20},
      {kFiltreColler, &Options_extraction::filtre_coller, 4, 21},
      {kFormeCommencer, &Options_extraction::forme_commencer, 5, 22},
      {kFormeTerminer, &Options_extraction::forme_terminer, 6, 23},
      {kFormeApres, &Options_extraction::forme_apres, 7, 24},
      {kLargeurFiltre, &Options_extraction::largeur_filtre, 8, 25},
      {kHauteurFiltre, &Options_extraction::hauteur_filtre, 9, 26},
      {kTailleImage, &Options_extraction::taille_image, 10, 27},
      {kToleranceOcr, &Options_extraction::tolerance_ocr, 11, 28},
      {kToleranceMaxi, &Options_extraction::tolerance_maxi, 12, 29},
      {kPointsMini, &Options_extraction::points_mini, 13, 30},
      {kPointsMaxi, &Options_extraction::points_maxi, 14, 31},
      {kRapportMini, &Options_extraction::rapport_mini, 15, 32},
      {kRapportMaxi, &Options_extraction::rapport_maxi, 16, 33},
      {kRechercheMinimale, &Options_extraction::recherche_minimale, 17, 34},
      {kFormesAdaptees, &Options_extraction::formes_adaptees, 18, 35},
      {kOrthographe, &Options_extraction::niveau_orthographe, 19, 36},
      {kRechercherExistants, &Options_extraction::rechercher_existants, 20, 37},
      {kAfficherDeroulement, &Options_extraction::afficher_deroulement, 21, 38},
      {kPasAPas, &Options_extraction::pas_a_pas, 22, 39},
      {kToleranceCouleur, &Options_extraction::tolerance_couleur, 23, 40},
      {kEncreRouge, &Options_extraction::encre_rouge, 24, 41},
      {kEncreVert, &Options_extraction::encre_vert, 25, 42},
      {kEncreBleu, &Options_extraction::encre_bleu, 26, 43},
      {kSansEspaces, &Options_extraction::sans_espaces, 27, 44},
      {kToleranceForme0, &Options_extraction::tolerance_forme_0, 28, 45},
  };
  // clang-format on
  ASSERT_EQ(std::size(cas), static_cast<size_t>(Options_extraction::kNombre));
  for (const Cas& c : cas) {
    EXPECT_EQ(c.numero, c.place);
    Options_extraction o;
    // Each place has its own mark, from 7001 to 7028, so two exchanged fields show up as each
    // other's number. It is written straight into the field because definir() would refuse it for
    // most controls.
    const int marque = 7000 + c.place;  // a value no field holds by default
    o.*c.champ = marque;
    EXPECT_EQ(o.valeur(c.place), marque) << "value " << c.place << " reads another field";
    EXPECT_EQ(ini::ecrire_valeurs(o).at(static_cast<size_t>(c.place - 1)), std::to_string(marque)) << c.place;
    // Writes the block into an empty file and splits the result into lines. The line number is
    // checked as well as the value read back, because the same slip in writing and in reading
    // would cancel out.
    const auto lignes = ini::decouper(ini::remplacer_options({}, o));
    EXPECT_EQ(ini::texte_ligne(lignes, c.ligne_ini), std::to_string(marque)) << c.place;
    EXPECT_EQ(ini::lire_options(lignes).*c.champ, marque) << c.place;

    // The window model sets the same field through the number.
    Reglages_extraction r;
    const int avant = r.options().*c.champ;
    const Plage p = plage_de(c.numero);
    // Picks an accepted value that differs from the present one where the control allows it. The
    // spelling level stands at its minimum, 0, so it gets 1, and kRechercheMinimale goes from 1 to
    // 0. Options and menus have a single set state, -1.
    const int v = controle_de(c.numero) == Controle::Option || controle_de(c.numero) == Controle::Menu
                      ? -1
                      : (avant == p.mini ? p.mini + 1 : p.mini);
    ASSERT_TRUE(r.definir(c.numero, v)) << c.place;
    if (controle_de(c.numero) == Controle::Option || controle_de(c.numero) == Controle::Menu)
      EXPECT_NE(r.options().*c.champ, 0) << c.place;
    else EXPECT_EQ(r.options().*c.champ, v) << c.place;
  }
}

// OCR may not be below maxi, and a mini may not be above its maxi. When a change breaks that
// order, the partner is moved to the value just set. OCR at 90 brings maxi from 98 to 90, and maxi
// at 95 then lifts OCR to 95. The order of the changes therefore decides the result, as the two
// cases with 500 and 100 show.
TEST(ReglagesExtraction, PairRulesLetTheGaugeJustChangedWin) {
  struct Cas {
    std::vector<std::pair<int, int>> changes;
    int premier, second;  // values of the pair after the changes
    std::pair<int, int> paire;
    const char* pourquoi;
  };
  // clang-format off
  const std::vector<Cas> cases = {
      {{{kToleranceOcr, 90}}, 90, 90, {kToleranceOcr, kToleranceMaxi}, "lowering OCR pulls maxi down"},
      {{{kToleranceOcr, 90}, {kToleranceMaxi, 95}}, 95, 95, {kToleranceOcr, kToleranceMaxi}, "raising maxi pushes OCR up"},
      {{{kToleranceMaxi, 90}, {kToleranceOcr, 95}}, 95, 90, {kToleranceOcr, kToleranceMaxi}, "pair in order: nothing moves"},
      {{{kPointsMini, 500}, {kPointsMaxi, 100}}, 100, 100, {kPointsMini, kPointsMaxi}, "block 500/100: both at the second"},
      {{{kPointsMaxi, 100}, {kPointsMini, 500}}, 500, 500, {kPointsMini, kPointsMaxi}, "mini wins when set last"},
      {{{kRapportMini, 500}, {kRapportMaxi, 100}}, 100, 100, {kRapportMini, kRapportMaxi}, "height/width the same way"},
      {{{kRapportMaxi, 3}, {kRapportMini, 2}}, 2, 3, {kRapportMini, kRapportMaxi}, "in order stays"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Reglages_extraction r;
    for (auto [n, v] : c.changes) r.definir(n, v);
    EXPECT_EQ(r.valeur(c.paire.first), c.premier) << c.pourquoi;
    EXPECT_EQ(r.valeur(c.paire.second), c.second) << c.pourquoi;
  }
}

TEST(ReglagesExtraction, MovedGaugeShowsItsNewValue) {
  Reglages_extraction r;
  r.definir(kToleranceOcr, 90);
  EXPECT_EQ(r.libelle(2), "90%");
  EXPECT_EQ(r.libelle(3), "90%");
  // 6000 is above the loaded maximum of 5000, so the partner moves too and its label has to
  // follow.
  r.definir(kPointsMini, 6000);
  EXPECT_EQ(r.libelle(4), "6000");
  EXPECT_EQ(r.libelle(5), "6000");
}

TEST(ReglagesExtraction, ArrowsStopAtTheirBounds) {
  struct Cas {
    int spin;
    int depart;
    bool monter;
    int attendu;
  };
  // clang-format off
  const std::vector<Cas> cases = {
      {1, 1, false, 1},          {1, 2, false, 1},          {1, 100, true, 100},
      {1, 99, true, 100},        {2, 100, true, 100},       {3, 1, false, 1},
      {5, 32000, true, 32000},   {5, 31999, true, 32000},   {4, 1, false, 1},
      {7, 0, false, 0},          {6, 0, true, 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    Reglages_extraction r;
    // The first seven arrows follow the numbering of the values: Spin1 steps kTailleImage and
    // Spin7 steps kRapportMaxi.
    const int n = kTailleImage + c.spin - 1;
    // Keep the pair partner out of the way so the rule does not hide the step.
    if (n == kToleranceMaxi) r.definir(kToleranceOcr, 100);
    // Here the partner is the next number up. It goes to the top of its range before n is set, so
    // that the starting value is not altered either.
    if (n == kPointsMini || n == kRapportMini) r.definir(n + 1, 32000);
    r.definir(n, c.depart);
    c.monter ? r.monter(c.spin) : r.baisser(c.spin);
    EXPECT_EQ(r.valeur(n), c.attendu) << "Spin" << c.spin << " from " << c.depart << (c.monter ? " up" : " down");
  }
}

// The arrows move from rung to rung and not by one: 35, 50, 75 and 100 going up, and 5, 2 and 0
// going down. A value between two rungs, such as 40, does not move in either direction, and the
// ends hold.
TEST(ReglagesExtraction, SpellingArrowsFollowTheLadder) {
  struct Cas {
    int depart;
    bool monter;
    int attendu;
  };
  // clang-format off
  const std::vector<Cas> cases = {
      {35, true, 50}, {50, true, 75}, {75, true, 100}, {100, true, 100}, {0, true, 2},
      {2, false, 0},  {50, false, 35}, {5, false, 2},  {0, false, 0},    {40, true, 40}, {40, false, 40},
  };
  // clang-format on
  for (const auto& c : cases) {
    Reglages_extraction r;
    r.definir(kOrthographe, c.depart);
    c.monter ? r.monter(8) : r.baisser(8);
    EXPECT_EQ(r.valeur(kOrthographe), c.attendu) << c.depart << (c.monter ? " up" : " down");
    EXPECT_EQ(r.libelle(8), std::to_string(c.attendu) + "%");
  }
}

TEST(ReglagesExtraction, RepeatDelayOfTheLargeGauges) {
  struct Cas {
    int v;
    int attendu;
  };
  // 500 - 100 ln v, rounded; 500 at 1 and below; never below the floor.
  const std::vector<Cas> cases = {
      {0, 500}, {1, 500}, {4, 361}, {10, 270}, {100, 39}, {149, kDelaiRepetitionMini}, {32000, kDelaiRepetitionMini}};
  for (const auto& c : cases) EXPECT_EQ(delai_repetition_pour(c.v), c.attendu) << c.v;

  Reglages_extraction r;
  r.definir(kPointsMini, 1);
  EXPECT_EQ(r.delai_repetition(4), 500);
  r.definir(kPointsMini, 10);
  EXPECT_EQ(r.delai_repetition(4), 270);
  // 10 is still below the partner's 5000, so the pair rule leaves it alone and its delay stays at
  // the initial one.
  EXPECT_EQ(r.delai_repetition(5), kDelaiRepetitionInitial) << "the partner did not change";
  r.definir(kTailleImage, 10);
  EXPECT_EQ(r.delai_repetition(1), kDelaiRepetitionInitial) << "Spin1..3 keep their delay";
}

TEST(ReglagesExtraction, PageSizeLabelDropsTheFraction) {
  struct Cas {
    int w, h, taille;
    const char* attendu;
  };
  // 1001 x 50 / 100 is 500.5 and shows as 500. The last case sets the size to the 100 it already
  // had and still expects the label to be written, where a new object shows an empty one.
  const std::vector<Cas> cases = {{3000, 4000, 50, "1500x2000"}, {1001, 2001, 50, "500x1000"}, {0, 0, 100, "0x0"}};
  for (const auto& c : cases) {
    Reglages_extraction r;
    r.definir_page(c.w, c.h);
    r.definir(kTailleImage, c.taille);
    EXPECT_EQ(r.etiquette2(), c.attendu);
    EXPECT_EQ(r.libelle(1), std::to_string(c.taille) + "%");
  }
}

TEST(ReglagesExtraction, ValuesOutsideTheControlRangeAreRefused) {
  struct Cas {
    int n, v;
  };
  // Values just past a bound or well beyond it, and the numbers 0 and 29, which lie on either side
  // of the 28 settings. A check box takes 0 or 1 only, so it refuses the -1 that an option
  // accepts.
  const std::vector<Cas> refused = {{kLargeurFiltre, 0},
                                    {kLargeurFiltre, 81},
                                    {kHauteurFiltre, 41},
                                    {kTailleImage, -1},
                                    {kTailleImage, 101},
                                    {kToleranceOcr, 150},
                                    {kPointsMaxi, 32001},
                                    {kRapportMini, -5},
                                    {kRechercheMinimale, 2},
                                    {kSansEspaces, -1},
                                    {kOrthographe, 101},
                                    {kToleranceCouleur, 101},
                                    {kEncreRouge, 256},
                                    {kEncreBleu, -1},
                                    {0, 1},
                                    {29, 1}};
  for (const auto& c : refused) {
    Reglages_extraction r;
    int notes = 0;
    // Counts the calls to listeners. It must stay at 0, since a refusal happens before any change
    // is announced.
    r.on_change([&](int) { ++notes; });
    const auto avant = r.options();
    EXPECT_FALSE(r.definir(c.n, c.v)) << c.n << " = " << c.v;
    EXPECT_EQ(r.options(), avant);
    EXPECT_EQ(notes, 0) << "a refused value runs no handling";
  }
  Reglages_extraction r;
  // The bounds themselves are accepted: 80 is the widest filter and 1 the lowest.
  EXPECT_TRUE(r.definir(kLargeurFiltre, 80));
  EXPECT_TRUE(r.definir(kHauteurFiltre, 1));
  EXPECT_EQ(r.etiquette1(), "80x1");
  EXPECT_TRUE(r.definir(kEncreVert, 255));
  EXPECT_EQ(r.texte_encre(1), "255");
}

TEST(ReglagesExtraction, OptionGroupsKeepOneMemberSet) {
  Reglages_extraction r;
  // Choosing a member clears the one that was set, here kFiltreAucun. The filter and the shape
  // options are two separate groups.
  r.definir(kFiltreColler, 1);
  EXPECT_EQ(r.valeur(kFiltreAucun), 0);
  EXPECT_EQ(r.valeur(kFiltreColler), -1) << "any nonzero sets the option, stored as -1";
  r.definir(kFormeApres, -1);
  EXPECT_EQ(r.valeur(kFormeCommencer), 0);
  EXPECT_EQ(r.valeur(kFiltreColler), -1) << "the other group is left alone";
  // A block with two members set: the one applied last wins.
  Options_extraction o;
  o.filtre_et = -1;
  o.filtre_coller = -1;
  // A new block has filtre_aucun at -1. Clearing it leaves exactly the two members set above in
  // conflict.
  o.filtre_aucun = 0;
  r.appliquer(o);
  EXPECT_EQ(r.options().filtre_et, 0);
  EXPECT_EQ(r.options().filtre_coller, -1);
  r.definir(kPasAPas, 5);
  EXPECT_EQ(r.valeur(kPasAPas), -1);
  r.definir(kFormeTerminer, 99999);
  EXPECT_EQ(r.valeur(kFormeTerminer), -1) << "any nonzero, however large";
}

TEST(ReglagesExtraction, SettingsActionsCloseThePanels) {
  struct Cas {
    int n, v;
    bool ferme;
  };
  // clang-format off
  const std::vector<Cas> cases = {
      {kFiltreEt, -1, true},        {kFormeTerminer, -1, false}, {kLargeurFiltre, 3, true},
      {kTailleImage, 50, true},     {kToleranceOcr, 90, true},   {kRapportMaxi, 10, true},
      {kRechercheMinimale, 0, true}, {kSansEspaces, 1, true},     {kAfficherDeroulement, 0, true},
      {kOrthographe, 10, false},    {kToleranceForme0, 0, false}, {kToleranceCouleur, 10, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    Reglages_extraction r;
    // Opened before the change, so that a panel found closed afterwards was closed by definir().
    r.afficher_panneau(Panneau::OcrIni);
    r.definir(c.n, c.v);
    EXPECT_EQ(r.panneau() == Panneau::Aucun, c.ferme) << "value " << c.n;
  }
  Reglages_extraction r;
  r.afficher_panneau(Panneau::Defaut);
  // The same setting as kOrthographe in the cases above, where definir() leaves the panel open. It
  // is the arrow that closes it.
  r.monter(8);
  EXPECT_EQ(r.panneau(), Panneau::Aucun) << "the spelling arrows close the panels, the gauge alone does not";
}

TEST(ReglagesExtraction, InkToleranceMarksItselfChangedOnlyOnARealChange) {
  Reglages_extraction r;
  // 40 is the value at load, so this call is accepted but counts as no change.
  r.definir(kToleranceCouleur, 40);
  EXPECT_EQ(r.tolerance_modifiee(), 0);
  r.definir(kToleranceCouleur, 41);
  EXPECT_EQ(r.tolerance_modifiee(), -1);
  // Back at the starting value, the mark stays: it tells that the tolerance has moved, not that it
  // differs from 40.
  r.definir(kToleranceCouleur, 40);
  EXPECT_EQ(r.tolerance_modifiee(), -1) << "nothing resets it";
}

TEST(ReglagesExtraction, InkBoxesHoldTextAndSaveTheLeadingNumber) {
  struct Cas {
    const char* texte;
    int nombre;
  };
  // The number is read from the start of the text, after spaces, up to what is no longer a number,
  // and is 0 if there is none. Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4.
  // Typed text is not held to the range of definir(): -3 goes through here, while definir()
  // refuses -1 for the same setting.
  const std::vector<Cas> cases = {{"12", 12}, {" 7abc", 7}, {"abc", 0}, {"", 0}, {"2.5", 2}, {"3.5", 4}, {"-3", -3}};
  for (const auto& c : cases) {
    Reglages_extraction r;
    r.definir_texte_encre(2, c.texte);
    EXPECT_EQ(r.texte_encre(2), c.texte);
    EXPECT_EQ(r.valeur(kEncreBleu), c.nombre) << c.texte;
    EXPECT_EQ(r.options().encre_bleu, c.nombre);
  }
}

TEST(ReglagesExtraction, ListenersHearEachValueAfterItsLabels) {
  Reglages_extraction r;
  std::vector<std::pair<int, std::string>> heard;
  r.on_change([&](int n) {
    // The label is read inside the call, so the test fails if a listener runs before the label has
    // been updated.
    heard.emplace_back(n, n == kToleranceOcr ? r.libelle(2) : n == kToleranceMaxi ? r.libelle(3) : "");
  });
  r.definir(kToleranceOcr, 90);
  // Setting OCR to 90 first moves maxi from 98 to 90, and that change is announced before OCR's
  // own. A listener told of OCR therefore finds the pair already in order.
  const std::vector<std::pair<int, std::string>> expected = {{kToleranceMaxi, "90%"}, {kToleranceOcr, "90%"}};
  EXPECT_EQ(heard, expected);
}

}  // namespace
