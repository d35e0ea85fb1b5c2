/*
 * Checks how a settings file held as text is split into lines, read into records and written back.
 * The tests build a complete 335-line file from the fixtures, pass it through decouper, and hand
 * the lines to the readers or to the remplacer functions, which return the whole new text. A write
 * is judged by comparing old and new text line by line, or by reading the result again. File lines
 * are numbered from 1, indexes into the vector from 0.
 */
#include "settings/fichier_reglages.h"

#include <gtest/gtest.h>

#include "settings/ini_fixture.h"

namespace {

using namespace ini;

// The comparison ignores case but nothing else: a blank before or after the word, as in " Faux",
// already makes the line true. So do an empty line, "0" and "false".
TEST(FichierReglages, YesNoLinesAreFalseOnlyForFaux) {
  struct Cas {
    const char* ligne;
    bool attendu;
  };
  const std::vector<Cas> cases = {{"Faux", false}, {"faux", false}, {"FAUX", false}, {"fAuX", false},
                                  {"Vrai", true},  {"0", true},     {"", true},      {" Faux", true},
                                  {"Faux ", true}, {"false", true}, {"-1", true}};
  for (const auto& c : cases) EXPECT_EQ(lire_oui_non(c.ligne), c.attendu) << '"' << c.ligne << '"';
}

// Both readers take the number at the start and ignore the rest, so "5E-1x" gives 0.5. Where there
// is none, lire_nombre returns 0 but lire_valeur an empty optional, which lets a caller keep its
// default. lire_valeur rounds halves to the even neighbour (98.5 and 97.5 both give 98) and holds
// 99999999999 at the largest 32-bit int.
TEST(FichierReglages, NumberLinesReadTheNumberAtTheStart) {
  struct Cas {
    const char* ligne;
    double nombre;         // window number line
    std::optional<int> v;  // options value line
  };
  // clang-format off
  const std::vector<Cas> cases = {
      {"42", 42, 42},        {"-1", -1, -1},         {"  7", 7, 7},           {"12abc", 12, 12},
      {"98.5", 98.5, 98},    {"97.5", 97.5, 98},     {"0.5", 0.5, 0},          {"+3", 3, 3},
      {"abc", 0, {}},        {"", 0, {}},            {"-", 0, {}},             {".", 0, {}},
      {"Vrai", 0, {}},       {"16777215", 16777215, 16777215}, {"1e3", 1000, 1000}, {"2e", 2, 2}, {"5E-1x", 0.5, 0}, {"99999999999", 99999999999.0, 2147483647},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(lire_nombre(c.ligne), c.nombre) << '"' << c.ligne << '"';
    EXPECT_EQ(lire_valeur(c.ligne), c.v) << '"' << c.ligne << '"';
  }
}

TEST(FichierReglages, LayoutLinesOfTheConfigurations) {
  EXPECT_EQ(kLignesCompletes, 335);
  EXPECT_EQ(ligne_nom_configuration(1), 46);
  EXPECT_EQ(ligne_nom_configuration(10), 307);
  EXPECT_EQ(ligne_nom_configuration(10) + kValeurs, 335);
  const auto lignes = decouper(fixtures::avec_fins(fixtures::fichier_complet()));
  ASSERT_EQ(lignes.size(), 335u);
  EXPECT_EQ(texte_ligne(lignes, 307), "Dix");
  EXPECT_EQ(noms_configurations(lignes), fixtures::noms_delicats());
}

TEST(FichierReglages, ReadsTheCurrentBlockAndEachConfiguration) {
  const auto lignes = decouper(fixtures::avec_fins(fixtures::fichier_complet()));
  EXPECT_EQ(lire_options(lignes), fixtures::options_reperables(0));
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(lire_configuration(lignes, k), fixtures::options_reperables(k)) << k;
  // Numbers below 1 fall back to the first configuration, but 11 does not fall back to the tenth:
  // it gives the defaults.
  EXPECT_EQ(lire_configuration(lignes, 0), fixtures::options_reperables(1)) << "0 reads configuration 1";
  EXPECT_EQ(lire_configuration(lignes, -4), fixtures::options_reperables(1));
  EXPECT_EQ(lire_configuration(lignes, 11), Options_extraction{});
}

TEST(FichierReglages, UnreadableOrMissingValuesKeepTheirDefaults) {
  auto brut = fixtures::fichier_complet();
  brut[27 - 1] = "beaucoup";  // image size of the current block
  brut.resize(39);            // the file ends inside the block, after value 22
  const auto o = lire_options(decouper(fixtures::avec_fins(brut)));
  Options_extraction attendu = fixtures::options_reperables(0);
  attendu.taille_image = 100;
  for (int n = 23; n <= 28; ++n) attendu.valeur(n) = Options_extraction{}.valeur(n);
  EXPECT_EQ(o, attendu);
  EXPECT_EQ(lire_options({}), Options_extraction{});
  EXPECT_EQ(noms_configurations({}), std::vector<std::string>(10));
}

TEST(FichierReglages, LineEndsAreKeptAsRead) {
  const auto lignes = decouper("a\r\nb\nc");
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], "a\r\n");
  EXPECT_EQ(lignes[1], "b\n");
  EXPECT_EQ(lignes[2], "c");
  // texte_ligne counts from 1 and drops either kind of line end; a number past the last line gives
  // an empty text.
  EXPECT_EQ(texte_ligne(lignes, 1), "a");
  EXPECT_EQ(texte_ligne(lignes, 2), "b");
  EXPECT_EQ(texte_ligne(lignes, 4), "");
}

// Lines of `apres` that differ from `avant`, 1-based.
std::vector<int> lignes_changees(const std::string& avant, const std::string& apres) {
  // Lines are compared with their ends, so a CRLF turned into a lone LF counts as a change, and so
  // does a line present on one side only.
  const auto a = decouper(avant);
  const auto b = decouper(apres);
  std::vector<int> changees;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) changees.push_back(static_cast<int>(i) + 1);
  return changees;
}

// Every changed line lies in premiere..derniere, and some line did change.
::testing::AssertionResult seulement_dans(const std::vector<int>& changees, int premiere, int derniere) {
  if (changees.empty()) return ::testing::AssertionFailure() << "nothing changed";
  for (int n : changees)
    if (n < premiere || n > derniere) return ::testing::AssertionFailure() << "line " << n << " changed";
  return ::testing::AssertionSuccess();
}

TEST(FichierReglages, SavingTheCurrentBlockChangesOnlyItsLines) {
  auto brut = fixtures::avec_fins(fixtures::fichier_complet());
  brut += "ligne en trop\n";  // past the layout, with a lone LF
  // Shift 50 leaves some values as they were (90 + 50 % 10 is 90, as with shift 0), so not every
  // line of the block changes; reading it back checks the block as a whole.
  const auto nouveau = remplacer_options(decouper(brut), fixtures::options_reperables(50));
  EXPECT_TRUE(seulement_dans(lignes_changees(brut, nouveau), 18, 45));
  EXPECT_EQ(lire_options(decouper(nouveau)), fixtures::options_reperables(50));
  EXPECT_EQ(nouveau.substr(nouveau.size() - 14), "ligne en trop\n") << "lines after the layout are copied too";
}

TEST(FichierReglages, SavingAConfigurationChangesOnlyItsBlock) {
  const auto brut = fixtures::avec_fins(fixtures::fichier_complet());
  const auto nouveau = remplacer_configuration(decouper(brut), 3, "Essai", fixtures::options_reperables(70));
  EXPECT_TRUE(seulement_dans(lignes_changees(brut, nouveau), 104, 132));
  const auto lignes = decouper(nouveau);
  EXPECT_EQ(texte_ligne(lignes, 104), "Essai");
  EXPECT_EQ(lire_configuration(lignes, 3), fixtures::options_reperables(70));

  EXPECT_EQ(remplacer_configuration(decouper(brut), 0, "Rien", fixtures::options_reperables(70)), brut)
      << "configuration 0 rewrites the file unchanged";
  // CR and LF each become one space, hence the two spaces read back. Left in, they would split the
  // name and push the 28 values after it down a line.
  const auto nom_sur_deux_lignes = remplacer_configuration(decouper(brut), 10, "a\r\nb", Options_extraction{});
  EXPECT_EQ(decouper(nom_sur_deux_lignes).size(), 335u) << "a name never breaks the layout";
  EXPECT_EQ(texte_ligne(decouper(nom_sur_deux_lignes), 307), "a  b");
}

TEST(FichierReglages, ShortFilesAreCompletedWithEmptyNamesAndDefaultBlocks) {
  const auto complet = fixtures::fichier_complet();
  const std::vector<std::string> defauts = fixtures::lignes_bloc(Options_extraction{});
  // 17 stops after the window lines, 45 after the current block, and 60 inside configuration 1,
  // whose name is on 46 and first 14 values on 47..60.
  for (size_t longueur : {17u, 45u, 60u}) {
    const std::vector<std::string> court(complet.begin(), complet.begin() + longueur);
    const auto brut = fixtures::avec_fins(court);
    for (bool configuration : {false, true}) {
      const auto nouveau = configuration
                               ? remplacer_configuration(decouper(brut), 2, "Deux", fixtures::options_reperables(9))
                               : remplacer_options(decouper(brut), fixtures::options_reperables(9));
      const auto lignes = decouper(nouveau);
      ASSERT_EQ(lignes.size(), 335u) << longueur;
      for (int n = 1; n <= 17; ++n) EXPECT_EQ(lignes[n - 1], court[n - 1] + "\r\n");
      for (int k = 1; k <= 10; ++k) {
        const int nom = ligne_nom_configuration(k);
        if (configuration && k == 2) continue;
        if (nom + 28 <= static_cast<int>(longueur)) continue;  // a whole block was there
        if (nom > static_cast<int>(longueur)) {
          EXPECT_EQ(texte_ligne(lignes, nom), "") << "empty name, not the last line repeated";
          EXPECT_EQ(lire_configuration(lignes, k), Options_extraction{});
        }
        for (int i = 0; i < 28; ++i) {
          if (nom + 1 + i > static_cast<int>(longueur)) {
            EXPECT_EQ(texte_ligne(lignes, nom + 1 + i), defauts[i]);
          }
        }
      }
      if (configuration && longueur < 45) {
        EXPECT_EQ(lire_options(lignes), Options_extraction{}) << "missing current block written as defaults";
      }
    }
  }
}

TEST(FichierReglages, ALastLineWithoutEndGetsOneWhenMoreFollows) {
  const auto nouveau = remplacer_options(decouper("1\r\n2\r\n3"), Options_extraction{});
  EXPECT_EQ(nouveau.substr(0, 9), "1\r\n2\r\n3\r\n");
}

TEST(FichierReglages, WindowLinesReadAndWritten) {
  const auto lignes = decouper(fixtures::avec_fins(fixtures::fichier_complet()));
  const Reglages_fenetre r = lire_fenetre(lignes);
  EXPECT_EQ(r.sauver_texte, 1);
  EXPECT_EQ(r.afficher_info_jour, 0);
  EXPECT_EQ(r.reserve, "r\xe9serv\xe9, \"tel quel\"");
  EXPECT_EQ(r.texte_proportionnel, 1);
  EXPECT_TRUE(r.barre_outils);
  EXPECT_FALSE(r.barre_etat);
  EXPECT_EQ(r.couleur_texte, 255);
  EXPECT_EQ(r.couleur_fond, 16777215);
  EXPECT_EQ(r.gauche, 120);
  EXPECT_EQ(r.panneau_haut, 30);
  EXPECT_FALSE(r.pas_a_pas);
  EXPECT_TRUE(r.vue_schematique);
  EXPECT_EQ(ecrire_fenetre(r), fixtures::lignes_fenetre());
  const auto vide = lire_fenetre({});
  EXPECT_EQ(vide.afficher_info_jour, 1) << "missing lines keep the start-up values";

  Reglages_fenetre autre = r;
  autre.sauver_texte = 0;
  autre.reserve = "ignored: line 3 is copied";
  const auto brut = fixtures::avec_fins(fixtures::fichier_complet());
  const auto nouveau = remplacer_fenetre(lignes, autre);
  EXPECT_EQ(lignes_changees(brut, nouveau), std::vector<int>{1});
}

}  // namespace
