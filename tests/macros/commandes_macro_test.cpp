// The command table, the row preparation of each kind, the number check and
// the parameter readings of the steps.
#include "macros/commandes_macro.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace {

using namespace macros;

// The size is asserted before the loop so that no index can run past the table. Comparing position
// by position makes a label inserted or dropped in the middle fail at its own index and at those
// it shifts.
TEST(CommandesMacro, TheFiftyFiveLabelsInOrder) {
  // clang-format off
  const char* const attendus[] = {
      "[AUCUN]", "Aide", "Aide au texte", "Auto", "Caractères existants", "Charger fichier",
      "Charger p. papier", "Charger OLE", "Commencer par forme", "Config. filtre", "Correction texte", "Couleur",
      "Déroulement", "Editeur", "Editeur Quitter", "Enregistrer texte", "Envoyer dico", "Exécuter comp. dico.",
      "Exécuter prog", "Extraire", "Filtre And H.", "Filtre And V.", "Filtre OR H.", "Filtre OR V.", "Filtre OK",
      "Filtre Sans", "Filtre Coller H.", "Filtre Coller V.", "Filtre par défaut", "Forme après analyse", "Forme",
      "Forme adaptées", "Info", "Largeur/hauteur maxi", "Largeur/hauteur mini", "Pas par pas", "Points maxi",
      "Points mini", "Police", "Quitter Aide", "Quitter Aide texte", "Quitter SCRIVOK", "Quitter Auto",
      "Quitter OLE", "Quitter Range dico", "Range dico", "Rotation", "Sans espace", "Supp. du dico",
      "Supp. inc. dico", "Supp. si forme", "Taille Image", "Terminer par forme", "Tolérance OCR",
      "Tolérance Maxi"};
  // clang-format on
  ASSERT_EQ(commandes_macro().size(), std::size(attendus));
  // The labels are typed here in UTF-8 while the table holds Windows-1252 bytes, hence the
  // conversion: the é of "Déroulement" is two bytes on this side and one in the table.
  for (size_t n = 0; n < std::size(attendus); ++n) EXPECT_EQ(commandes_macro()[n], cp1252::from_utf8(attendus[n])) << n;
  // This expectation bypasses cp1252::from_utf8 and spells the byte out, so an error in the
  // conversion cannot hide behind the loop above.
  EXPECT_EQ(commandes_macro()[4], "Caract\xe8res existants") << "Windows-1252";
}

// macro.ini stores a step's command by its number: the name the code uses
// for each command must keep the number and the label it has always had.
TEST(CommandesMacro, EachCommandKeepsItsStoredNumber) {
  // The number is written out beside the constant: if the constants and the table were reordered
  // together they would still agree with each other, and the literal would be what fails.
  struct Cas {
    int commande;
    int numero;
    const char* libelle;
  };
  // clang-format off
  const Cas cas[] = {
      {kMacroAucun, 0, "[AUCUN]"},
      {kMacroAide, 1, "Aide"},
      {kMacroAideAuTexte, 2, "Aide au texte"},
      {kMacroAuto, 3, "Auto"},
      {kMacroCaracteresExistants, 4, "Caractères existants"},
      {kMacroChargerFichier, 5, "Charger fichier"},
      {kMacroChargerPapier, 6, "Charger p. papier"},
      {kMacroChargerOle, 7, "Charger OLE"},
      {kMacroCommencerParForme, 8, "Commencer par forme"},
      {kMacroConfigFiltre, 9, "Config. filtre"},
      {kMacroCorrectionTexte, 10, "Correction texte"},
      {kMacroCouleur, 11, "Couleur"},
      {kMacroDeroulement, 12, "Déroulement"},
      {kMacroEditeur, 13, "Editeur"},
      {kMacroEditeurQuitter, 14, "Editeur Quitter"},
      {kMacroEnregistrerTexte, 15, "Enregistrer texte"},
      {kMacroEnvoyerDico, 16, "Envoyer dico"},
      {kMacroExecuterCompDico, 17, "Exécuter comp. dico."},
      {kMacroExecuterProg, 18, "Exécuter prog"},
      {kMacroExtraire, 19, "Extraire"},
      {kMacroFiltreAndH, 20, "Filtre And H."},
      {kMacroFiltreAndV, 21, "Filtre And V."},
      {kMacroFiltreOrH, 22, "Filtre OR H."},
      {kMacroFiltreOrV, 23, "Filtre OR V."},
      {kMacroFiltreOk, 24, "Filtre OK"},
      {kMacroFiltreSans, 25, "Filtre Sans"},
      {kMacroFiltreCollerH, 26, "Filtre Coller H."},
      {kMacroFiltreCollerV, 27, "Filtre Coller V."},
      {kMacroFiltreParDefaut, 28, "Filtre par défaut"},
      {kMacroFormeApresAnalyse, 29, "Forme après analyse"},
      {kMacroForme, 30, "Forme"},
      {kMacroFormesAdaptees, 31, "Forme adaptées"},
      {kMacroInfo, 32, "Info"},
      {kMacroLargeurHauteurMaxi, 33, "Largeur/hauteur maxi"},
      {kMacroLargeurHauteurMini, 34, "Largeur/hauteur mini"},
      {kMacroPasParPas, 35, "Pas par pas"},
      {kMacroPointsMaxi, 36, "Points maxi"},
      {kMacroPointsMini, 37, "Points mini"},
      {kMacroPolice, 38, "Police"},
      {kMacroQuitterAide, 39, "Quitter Aide"},
      {kMacroQuitterAideTexte, 40, "Quitter Aide texte"},
      {kMacroQuitterScrivok, 41, "Quitter SCRIVOK"},
      {kMacroQuitterAuto, 42, "Quitter Auto"},
      {kMacroQuitterOle, 43, "Quitter OLE"},
      {kMacroQuitterRangeDico, 44, "Quitter Range dico"},
      {kMacroRangeDico, 45, "Range dico"},
      {kMacroRotation, 46, "Rotation"},
      {kMacroSansEspace, 47, "Sans espace"},
      {kMacroSuppDuDico, 48, "Supp. du dico"},
      {kMacroSuppIncDico, 49, "Supp. inc. dico"},
      {kMacroSuppSiForme, 50, "Supp. si forme"},
      {kMacroTailleImage, 51, "Taille Image"},
      {kMacroTerminerParForme, 52, "Terminer par forme"},
      {kMacroToleranceOcr, 53, "Tolérance OCR"},
      {kMacroToleranceMaxi, 54, "Tolérance Maxi"},
  };
  // clang-format on
  ASSERT_EQ(std::size(cas), static_cast<size_t>(kNombreCommandes));
  // The size check above ties the rows to kNombreCommandes, so raising that count without adding a
  // row here stops the test before the loop.
  for (const Cas& c : cas) {
    EXPECT_EQ(c.commande, c.numero) << c.libelle;
    // The table is indexed by the literal number, not by the constant, so a failure tells which of
    // the two moved: the constant on the line above, the label on this one.
    EXPECT_EQ(commandes_macro()[static_cast<size_t>(c.numero)], cp1252::from_utf8(c.libelle)) << c.numero;
  }
}

// One command of each kind, as the window prepares its row.
TEST(CommandesMacro, RowPreparationByKind) {
  // choisie is an index into valeurs, and -1 goes with an empty list. Where there is a list,
  // defaut is the text at that index: for command 10, index 2 of the levels is "50%".
  struct Cas {
    int commande;
    bool liste;
    std::vector<std::string> valeurs;
    int choisie;
    std::string defaut;
    bool boutons, choix, editeur;
    const char* pourquoi;
  };
  const std::vector<std::string> oui_non{"Oui", "Non"};
  std::vector<std::string> configurations;
  // \xb0 is the degree sign in Windows-1252. A hex escape swallows the hex digits that follow it,
  // and C is one, so the blank before "Configuration" also ends the escape.
  for (int n = 1; n <= 10; ++n) configurations.push_back(std::to_string(n) + "\xb0 Configuration");
  // The row offers five levels, fewer than lire_niveau_orthographe reads further down: a parameter
  // of "2%" or "35%" is understood although this list does not propose it.
  const std::vector<std::string> niveaux{"0%", "25%", "50%", "75%", "100%"};
  // lire_rotation is checked against these same six texts. A text changed on one side alone would
  // leave an entry in the list that the reading no longer recognises.
  const std::vector<std::string> rotations{"-90\xb0",     "+90\xb0",   "180\xb0",
                                           "Horizontale", "Verticale", "Inversion de couleurs"};
  // The flags tell the kinds apart. A number has editeur without choix, a list or the font has
  // choix without editeur, free text and colour have both, and none has neither. Command 55 is the
  // first past the table, whose last number is 54, and must give the same empty row as [AUCUN].
  const Cas cas[] = {
      {0, false, {}, -1, "", false, false, false, "none: [AUCUN]"},
      {19, false, {}, -1, "", false, false, false, "none: Extraire"},
      {17, false, {}, -1, "", false, false, false, "Executer comp. dico. is prepared like none"},
      {5, false, {}, -1, "", true, true, true, "free text"},
      {11, false, {}, -1, "0", true, true, true, "colour"},
      {4, true, oui_non, 0, "Oui", true, true, false, "yes/no"},
      {9, true, configurations, 0, "1\xb0 Configuration", true, true, false, "configuration"},
      {10, true, niveaux, 2, "50%", true, true, false, "spelling level"},
      {46, true, rotations, 0, "-90\xb0", true, true, false, "rotation"},
      {20, false, {}, -1, "6", true, false, true, "number"},
      {38, false, {}, -1, "", true, true, false, "font"},
      {55, false, {}, -1, "", false, false, false, "beyond the table"},
  };
  for (const Cas& c : cas) {
    const Preparation p = preparation(c.commande);
    EXPECT_EQ(p.liste_visible, c.liste) << c.pourquoi;
    EXPECT_EQ(p.valeurs, c.valeurs) << c.pourquoi;
    EXPECT_EQ(p.valeur_choisie, c.choisie) << c.pourquoi;
    EXPECT_EQ(p.defaut, c.defaut) << c.pourquoi;
    EXPECT_EQ(p.boutons, c.boutons) << c.pourquoi;
    EXPECT_EQ(p.choix, c.choix) << c.pourquoi;
    EXPECT_EQ(p.editeur, c.editeur) << c.pourquoi;
  }
}

TEST(CommandesMacro, NumberDefaults) {
  const std::pair<int, const char*> defauts[] = {{20, "6"},   {21, "6"},    {22, "6"}, {23, "6"},     {26, "6"},
                                                 {27, "6"},   {33, "1000"}, {34, "1"}, {36, "10000"}, {37, "2"},
                                                 {51, "100"}, {53, "95"},   {54, "90"}};
  int nombres = 0;
  // The count closes the list from the other side: the rows above show that these 13 commands are
  // numbers, and a total of 13 shows that no other command is. Each comparison adds 0 or 1.
  for (int c = 0; c < kNombreCommandes; ++c) nombres += genre(c) == Genre::nombre;
  EXPECT_EQ(nombres, 13);
  for (const auto& [commande, defaut] : defauts) {
    EXPECT_EQ(genre(commande), Genre::nombre) << commande;
    EXPECT_EQ(preparation(commande).defaut, defaut) << commande;
    EXPECT_TRUE(plage_nombre(commande)) << commande;
  }
}

// A text passes when it is the plain decimal writing of a whole number within the range, so the
// value alone is not enough: "080" is worth 80, inside 1 to 80, and is still refused.
TEST(CommandesMacro, NumberCheck) {
  // The bounds follow the command. The filter sizes start at 1, with 80 as the upper bound for the
  // H. commands (20, 22, 26) and 40 for the V. ones (21, 23, 27). The ratios, points, image size
  // and tolerances accept 0.
  const std::string m80 = cp1252::from_utf8("La valeur doit être entière et comprise entre 1 et 80.");
  const std::string m40 = cp1252::from_utf8("La valeur doit être entière et comprise entre 1 et 40.");
  const std::string m32000 = cp1252::from_utf8("La valeur doit être entière et comprise entre 0 et 32000.");
  const std::string m100 = cp1252::from_utf8("La valeur doit être entière et comprise entre 0 et 100.");
  struct Cas {
    int commande;
    std::string texte;
    std::optional<std::string> message;  // nothing: passes
    const char* pourquoi;
  };
  // The text of twenty nines does not fit in a 64-bit integer, and must come back as an ordinary
  // refusal, neither an exception nor a wrapped value that happens to fall in range. In the last
  // three rows the command is not a number, and an empty result means that there is nothing to
  // refuse.
  const Cas cas[] = {
      {20, "8", std::nullopt, "a digit"},
      {20, "89", m80, "beyond 80"},
      {20, "80", std::nullopt, "the upper bound"},
      {20, "080", m80, "a leading zero"},
      {20, " 8", m80, "a leading blank"},
      {20, "+8", m80, "a sign"},
      {20, "8.0", m80, "a decimal part"},
      {20, "8a", m80, "a letter after"},
      {20, "", m80, "empty reads 0"},
      {20, "0", m80, "0 fails the filter sizes"},
      {21, "0", m40, "And V."},
      {22, "0", m80, "OR H."},
      {23, "41", m40, "OR V. beyond 40"},
      {26, "0", m80, "Coller H."},
      {27, "0", m40, "Coller V."},
      {33, "0", std::nullopt, "0 passes the sizes"},
      {34, "32000", std::nullopt, "the upper bound"},
      {34, "32001", m32000, "beyond"},
      {36, "0", std::nullopt, "points"},
      {37, "0", std::nullopt, "points"},
      {51, "0", std::nullopt, "Taille Image"},
      {53, "0", std::nullopt, "Tolerance OCR"},
      {54, "0", std::nullopt, "Tolerance Maxi"},
      {54, "101", m100, "beyond 100"},
      {54, "-1", m100, "negative"},
      {54, "-0", m100, "minus zero is not the writing of 0"},
      {54, "99999999999999999999", m100, "far beyond"},
      {5, "abc", std::nullopt, "free text: no check"},
      {11, "abc", std::nullopt, "colour: no check"},
      {0, "", std::nullopt, "no command"},
  };
  for (const Cas& c : cas) {
    // The stored parameter is the same "6" for each case because the message alone is compared
    // here; the text put back has its own test below.
    const auto r = verifier_nombre(c.commande, c.texte, "6");
    // This has to be an ASSERT: once both sides agree on having a value, c.message can be
    // dereferenced below.
    ASSERT_EQ(r.has_value(), c.message.has_value()) << c.pourquoi;
    if (r) {
      EXPECT_EQ(r->message, *c.message) << c.pourquoi;
    }
  }
  EXPECT_EQ(std::string(kTitreValeurInvalide), "Valeur invalide");
}

TEST(CommandesMacro, AFailedCheckPutsTheStoredParameterBackAsANumber) {
  const std::pair<const char*, const char*> cas[] = {{"6", "6"}, {"12abc", "12"}, {"abc", "0"}, {"", "0"}};
  // 89 is beyond the 80 of command 20, so each call is refused and the result can be dereferenced.
  // The stored text goes through a numeric reading and not through the range check: "abc" comes
  // back as "0", although command 20 starts at 1.
  for (const auto& [stocke, remis] : cas) EXPECT_EQ(verifier_nombre(20, "89", stocke)->texte_remis, remis) << stocke;
}

TEST(CommandesMacro, WhatTheEllipsisDoes) {
  EXPECT_EQ(choix(5), Choix::ouvrir_image);
  EXPECT_EQ(choix(3), Choix::format_auto);
  EXPECT_EQ(choix(11), Choix::couleur);
  EXPECT_EQ(choix(15), Choix::enregistrer_texte);
  EXPECT_EQ(choix(18), Choix::executer_programme);
  EXPECT_EQ(choix(38), Choix::police);
  // Commands 4, 9, 10 and 46 have the choix flag set in their prepared row, yet choix() answers
  // aucun for them: the flag and the function are two separate answers, and one cannot be derived
  // from the other.
  for (int c : {0, 4, 9, 10, 20, 46}) EXPECT_EQ(choix(c), Choix::aucun) << c;
}

TEST(CommandesMacro, TheAutoFormatNamesWhatTheStepReads) {
  // The order in the message must stay that of lire_echantillon_auto: "18 10 8 12" is left 18,
  // width 10, top 8, height 12. The empty line it mentions is the reading that gives the whole
  // page.
  EXPECT_EQ(
      message_format_auto(),
      cp1252::from_utf8("Cette ligne doit être au format: \r\n\r\n"
                        "\"Axe gauche (X1)\" \"Largeur\" \"Axe supérieur (Y1)\" \"Hauteur\"\r\n\r\n"
                        "Avec pour chacun des paramètres un espace en séparation ou, pour une sélection complète de "
                        "l'image, la ligne doit être laissée vide."));
}

TEST(CommandesMacro, ParameterReadings) {
  EXPECT_TRUE(lire_oui_non("Oui"));
  // The comparison is exact, so a wrong case or a stray blank counts as no, without any error.
  for (const char* t : {"Non", "", "oui", "Oui ", " Oui"}) EXPECT_FALSE(lire_oui_non(t)) << t;

  // The reading skips leading blanks, stops at the first character that does not belong to a whole
  // number and gives 0 when it found none; "2.5" stops at the point and gives 2. It is looser than
  // verifier_nombre, which refuses " 8" and "8a".
  const std::pair<const char*, int> nombres[] = {{"12", 12}, {" 12", 12}, {"12abc", 12}, {"abc", 0},
                                                 {"", 0},    {"-3", -3},  {"2.5", 2}};
  for (const auto& [t, v] : nombres) EXPECT_EQ(lire_nombre(t), v) << t;

  for (int n = 1; n <= 10; ++n) EXPECT_EQ(lire_configuration(std::to_string(n) + "\xb0 Configuration"), n);
  // The whole text has to match: "11" followed by the rest is not taken for configuration 1, and
  // the bare number is not enough.
  for (const char* t : {"11\xb0 Configuration", " 3\xb0 Configuration", "3\xb0 configuration", "3", ""})
    EXPECT_FALSE(lire_configuration(t)) << t;

  const std::pair<const char*, int> niveaux[] = {{"0%", 0},   {"2%", 2},   {"5%", 5},   {"10%", 10},
                                                 {"15%", 15}, {"20%", 20}, {"25%", 25}, {"30%", 30},
                                                 {"35%", 35}, {"50%", 50}, {"75%", 75}, {"100%", 100}};
  for (const auto& [t, v] : niveaux) EXPECT_EQ(lire_niveau_orthographe(t), v) << t;
  // The writing is matched, not the number: 3 lies between two accepted levels and is still
  // refused, and 50 is refused without its sign.
  for (const char* t : {"3%", "50", " 50%", "50 %", ""}) EXPECT_FALSE(lire_niveau_orthographe(t)) << t;

  // clang-format off
  const std::pair<const char*, Transformation> rotations[] = {
      {"-90\xb0", Transformation::QuartGauche},       {"+90\xb0", Transformation::QuartDroite},
      {"180\xb0", Transformation::DemiTour},          {"Horizontale", Transformation::MiroirHorizontal},
      {"Verticale", Transformation::MiroirVertical}, {"Inversion de couleurs", Transformation::InversionCouleurs}};
  // clang-format on
  for (const auto& [t, v] : rotations) EXPECT_EQ(lire_rotation(t), v) << t;
  // "90" without a plus or minus gives no direction, and none is assumed.
  for (const char* t : {"90\xb0", "horizontale", "", "180"}) EXPECT_FALSE(lire_rotation(t)) << t;
}

TEST(CommandesMacro, TheAutoSampleIsReadPieceByPiece) {
  struct Cas {
    const char* parametre;
    Echantillon_auto attendu;
    const char* pourquoi;
  };
  // A blank closes a piece, and the first three numbers count when a blank closes them; what
  // remains after the third blank is the height, up to a fourth blank. In "18 10" the 10 is never
  // closed, so the width keeps its default of 60. Blanks are not merged: the second one in "18  8
  // 12" closes an empty piece, read as 0.
  const Cas cas[] = {
      {"", {0, 60, 0, 40}, "the whole page"},
      {"18 10", {18, 60, 0, 40}, "two numbers: the left offset only"},
      {"18 10 8", {18, 10, 0, 40}, "three numbers: the last one ignored"},
      {"18 10 8 12", {18, 10, 8, 12}, "left, width, top, height"},
      {"18 10 8 12 ", {18, 10, 8, 12}, "a blank after the last"},
      {"18 10 8 12 99 7", {18, 10, 8, 12}, "a fifth blank and what follows ignored"},
      {"18  8 12", {18, 0, 8, 12}, "a double blank reads 0"},
      {"a b c d", {0, 0, 0, 0}, "pieces without a number read 0"},
      {" 5 6 7", {0, 5, 6, 7}, "a leading blank reads 0 first"},
  };
  // 60 and 40 are the page's width and height, used for the sizes the parameter leaves out; the
  // left and top offsets fall back to 0.
  for (const Cas& c : cas) EXPECT_EQ(lire_echantillon_auto(c.parametre, 60, 40), c.attendu) << c.pourquoi;
}

}  // namespace
