#include "correction/rules_fr/chaine_fr.h"

#include <random>

#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/harmoniser_casse.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

struct TableNommee {
  const char* nom;
  const TableRegles& table;
};

std::vector<TableNommee> toutes_les_tables() {
  return {
      {"regles_fr_2", table_regles_fr_2()},   {"regles_fr_3 (1)", table_regles_fr_3_1()},
      {"regles_fr_3 (2)", table_regles_fr_3_2()}, {"regles_fr_4", table_regles_fr_4()},
      {"regles_fr_5", table_regles_fr_5()},   {"regles_fr_6", table_regles_fr_6()},
      {"regles_fr_7", table_regles_fr_7()},   {"regles_fr_8", table_regles_fr_8()},
      {"regles_fr_9", table_regles_fr_9()},
  };
}

TEST(ChaineFr, PlacesDesEtapes) {
  const auto etapes = etapes_regles_fr();
  ASSERT_EQ(etapes.size(), 9u);
  const std::vector<std::pair<int, std::string_view>> attendues = {
      {2, "regles_fr_2"}, {3, "regles_fr_3"}, {4, "regles_fr_4"}, {5, "regles_fr_5"}, {6, "regles_fr_6"},
      {7, "regles_fr_7"}, {8, "regles_fr_8"}, {9, "regles_fr_9"}, {13, "harmoniser_casse"},
  };
  const std::vector<void (*)(std::string&)> fonctions = {regles_fr_2, regles_fr_3, regles_fr_4,
                                                         regles_fr_5, regles_fr_6, regles_fr_7,
                                                         regles_fr_8, regles_fr_9, harmoniser_casse};
  for (std::size_t i = 0; i < etapes.size(); ++i) {
    EXPECT_EQ(etapes[i].numero, attendues[i].first);
    EXPECT_EQ(etapes[i].nom, attendues[i].second);
    EXPECT_EQ(etapes[i].executer, fonctions[i]) << etapes[i].nom;
  }
  EXPECT_EQ(kEtapeHarmoniserCasse, 13);
}

// What the engine relies on, for every rule of every table: the replaced
// characters lie in the match, a rewrite removes its match, an anchored
// case-insensitive find text holds no capital, and the texts are of the
// lengths the tables are made of.
TEST(ChaineFr, ReglesBienFormees) {
  for (const TableNommee& t : toutes_les_tables()) {
    for (std::size_t i = 0; i < t.table.size(); ++i) {
      const Regle& r = t.table[i];
      const std::string ou = std::string(t.nom) + " rule " + std::to_string(i + 1);
      EXPECT_GE(r.cherche.size(), 2u) << ou;
      EXPECT_LE(r.cherche.size(), 8u) << ou;
      EXPECT_GE(r.remplace.size(), 1u) << ou;
      EXPECT_LE(r.remplace.size(), 9u) << ou;
      EXPECT_GE(r.longueur_remplacee, 1u) << ou;
      EXPECT_LE(r.longueur_remplacee, r.cherche.size()) << ou;
      const std::string apres = r.remplace + r.cherche.substr(r.longueur_remplacee);
      const bool sans_casse = r.comparaison == Comparaison::sans_casse;
      const std::string debut = apres.substr(0, r.cherche.size());
      EXPECT_NE(sans_casse ? cp1252::lower(debut) : debut, sans_casse ? cp1252::lower(r.cherche) : r.cherche)
          << ou;
      if (r.ancrage != Ancrage::partout && sans_casse) {
        EXPECT_EQ(r.cherche, cp1252::lower(r.cherche)) << ou;
      }
      EXPECT_EQ(r.cherche.find('?'), std::string::npos) << ou << ": a character that did not convert";
    }
  }
}

// Texts glued from a table's own find and replacement texts, in table order,
// backwards and shuffled, with and without word gaps between them: every
// table ends well before the engine's cut-off, on a text that the table then
// leaves as it is in a single sweep.
TEST(ChaineFr, LesTablesSeTerminent) {
  std::mt19937 hasard(7);
  const std::vector<std::string> joints = {"", " ", w("¤"), "\r\n"};
  for (const TableNommee& t : toutes_les_tables()) {
    std::vector<std::string> morceaux;
    for (const Regle& r : t.table) {
      morceaux.push_back(r.cherche);
      morceaux.push_back(r.remplace);
    }
    for (int ordre = 0; ordre < 6; ++ordre) {
      if (ordre == 1) std::reverse(morceaux.begin(), morceaux.end());
      if (ordre >= 2) std::shuffle(morceaux.begin(), morceaux.end(), hasard);
      for (const std::string& joint : joints) {
        std::string texte;
        for (const std::string& m : morceaux) texte += m + joint;
        const std::size_t limite = balayages_maximum(texte.size());
        const std::size_t balayages = appliquer_regles(texte, t.table);
        EXPECT_LT(balayages, limite) << t.nom;
        EXPECT_LE(balayages, morceaux.size()) << t.nom << " took " << balayages << " sweeps";
        EXPECT_EQ(appliquer_regles(texte, t.table), 1u) << t.nom;
      }
    }
  }
}

TEST(ChaineFr, TexteSansMatiereInchange) {
  // "¤", CR, LF, accented letters and the bytes 0x80-0x9F go through every step.
  const std::vector<std::string> textes = {
      "",
      "¤",
      "\r\n",
      "Été à Noël¤où\r\nÇà et là, œuvre « ŠŽ » — fin.",
      "ÉÈÊËÀÂÄÎÏÔÖÙÛÜŸÇ éèêëàâäîïôöùûüÿç",
  };
  for (const std::string& utf8 : textes) {
    std::string texte = w(utf8);
    for (const EtapeChaineFr& e : etapes_regles_fr()) e.executer(texte);
    EXPECT_EQ(cp1252::to_utf8(texte), utf8);
  }
}

}  // namespace
