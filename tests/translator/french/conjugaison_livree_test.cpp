// The conjugation file the build puts in the program folder (made from
// verbiste) and the present forms it added to english1.zub.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../fenetre_essai.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "support/fixtures.h"
#include "translator/fichiers_trad.h"
#include "translator/french/tables_fr.h"
#include "translator/french/verbiste_fr.h"
#include "translator/grammaire_ang.h"
#include "translator/traduction.h"

namespace {

// Checks the data files in the built program folder instead of files made by the test. The
// conjugation file is looked at first as raw lines, then through Lecteur_conjug, and the word file
// through lire_paires. The last test loads the same folder into a translation context and turns a
// conjugated French verb into English, which needs the added present forms and the English stages
// together.
const std::string kDossier = std::string(SCRIVOK_PROGRAM_DIR) + "/";

TEST(ConjugaisonLivree, EightLineRecordsWithTheFiveTenses) {
  const Noms_fichiers_trad n;
  const std::string contenu = fixtures::read_file(kDossier + n.fic_conjug_fr);
  ASSERT_FALSE(contenu.empty());
  EXPECT_EQ(std::count(contenu.begin(), contenu.end(), '\n'), std::count(contenu.begin(), contenu.end(), '\r'))
      << "CR LF only";
  // Going to UTF-8 and back must give the same bytes, which shows up bytes that do not survive the
  // conversion.
  EXPECT_EQ(cp1252::from_utf8(cp1252::to_utf8(contenu)), contenu);
  const std::vector<std::string> lignes = split_lines(contenu);
  // A whole number of eight-line records, which also keeps lignes[i + 1] inside the list in the
  // loop below.
  ASSERT_EQ(lignes.size() % 8, 0u);
  std::set<std::string> infinitifs;
  for (size_t i = 0; i < lignes.size(); i += 8) {
    const std::string& tete = lignes[i];
    ASSERT_TRUE(tete.size() > 2 && tete.front() == '[' && tete.back() == ']') << tete;
    ASSERT_EQ(lignes[i + 1], kTempsConjug[(i / 8) % 5]) << tete << ": five tenses in order";
    infinitifs.insert(tete.substr(1, tete.size() - 2));
  }
  EXPECT_GT(infinitifs.size(), 1000u);
  for (std::string_view m : tables_fr::kInfinitifsModaux) EXPECT_TRUE(infinitifs.count(std::string(m))) << m;

  Lecteur_conjug lecteur(lignes);
  Etape_conjug e;
  bool manger = false;
  while (lecteur.suivante(e)) {
    // The reader must not pass over a single line, so the whole file is made of records it
    // accepts.
    ASSERT_TRUE(e.enregistrement) << e.lignes.front();
    if (e.enr.infinitif == "manger" && e.enr.temps == "present") {
      EXPECT_EQ(e.enr.formes,
                (std::array<std::string, 6>{"mange", "manges", "mange", "mangeons", "mangez", "mangent"}));
      manger = true;
    }
    if (e.enr.infinitif == "manger" && e.enr.temps == "imperatif") {
      EXPECT_EQ(e.enr.formes, (std::array<std::string, 6>{"", "mange", "", "mangeons", "mangez", ""}));
    }
    if (e.enr.infinitif == "refaire" && e.enr.temps == "present") {
      // Index 3 is the fourth person, nous.
      EXPECT_EQ(e.enr.formes[3], "refaisons") << "refaire from faire's template";
    }
  }
  // The forms are compared only if the record turns up, so this makes a missing present of manger
  // a failure.
  EXPECT_TRUE(manger);
}

TEST(ConjugaisonLivree, PresentFormsInTheWordFile) {
  const Noms_fichiers_trad n;
  const auto mots = lire_paires(kDossier + n.fic_trad_mots);
  ASSERT_TRUE(mots);
  const auto contient = [&](Trad_enr p) { return std::find(mots->begin(), mots->end(), p) != mots->end(); };
  EXPECT_TRUE(contient({"mange", "eat"}));
  EXPECT_TRUE(contient({"mangeons", "eat"}));
  EXPECT_TRUE(contient({"manger", "eat"}));
  std::set<std::string> francais;
  // Compares in capitals, so a French word may stand only once whatever its case. English words
  // may repeat, as eat does for the three forms above.
  for (const Trad_enr& p : *mots) EXPECT_TRUE(francais.insert(cp1252::upper(p.francais)).second) << p.francais;
}

// French to English of a conjugated verb: the word loop finds it and the
// English conjugation stage fixes its person.
TEST(ConjugaisonLivree, FrenchToEnglishFindsConjugatedVerbs) {
  // The stages are shared by the whole process and etapes_trad gives access to them by reference,
  // so a copy is kept and put back at the end; otherwise later tests would run with the English
  // stages.
  const Etapes_trad avant = etapes_trad();
  installer_etapes_ang();
  essai_trad::Fenetre_essai fenetre;
  fenetre.coches = {1, 1, 0};
  Boites_trad boites;
  Etat_traducteur etat;
  Contexte_trad c(fenetre, boites, charger_listes_trad(kDossier, etat.noms), kDossier, etat);
  boites.francais.ecrire("il mange");
  // The word list turns mange into eat only; the s of "he eats" comes from the English conjugation
  // stage. The result is read from the English box.
  traduire_en_anglais(c, "il mange");
  EXPECT_EQ(boites.anglais.texte(), "he eats");
  etapes_trad() = avant;
}

}  // namespace
