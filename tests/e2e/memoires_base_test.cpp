// The factory memory that the build ships, reaching a page as a user brings
// it there: "Copier les fichiers de base" into a memory set of the chooser, a
// switch to that set, then a clean page drawn in the font it learnt.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/cp1252.h"
#include "e2e/donnees.h"
#include "e2e/pages.h"
#include "e2e/seance.h"
#include "e2e/taux_erreur.h"
#include "memory/memoire_precise.h"
#include "memory_editors/multific.h"

namespace {

namespace script = platform::testing;

class MemoiresBase : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::etat_de_depart();
    for (const char* n : jeux::kFichiersBase) {
      const std::filesystem::path source = std::filesystem::path(SCRIVOK_PROGRAM_DIR) / n;
      ASSERT_TRUE(std::filesystem::exists(source)) << n << " is made by the build";
      std::filesystem::copy_file(source, dossier.dossier().file(n));
    }
    f = e2e::demarrer_fenetres();
    ASSERT_NE(f, nullptr) << "the memory never finished loading";
  }
  void TearDown() override { e2e::fermer_programme(); }
  // "&Multifichier", set 5 chosen, "Copier les fichiers de base" confirmed
  // with its message as `message`, then "&Quitter".
  void copier_base_vers_cinq(const std::string& message) {
    script::pick(f->menu_multifichier);
    multific* w = forms::multific_existant();
    ASSERT_NE(w, nullptr);
    script::click(w->Option6);
    {
      script::Dialogs d;
      d.answer_message(platform::vbYes);
      d.expect_message(message, platform::vbOK);
      script::pick(w->creer_base);
    }
    script::pick(w->quitter);
  }
  std::string lire(const std::string& nom) { return fixtures::read_file(dossier.dossier().file(nom)); }

  e2e::Dossier_programme dossier;
  OCR* f = nullptr;
};

TEST_F(MemoiresBase, ASetMadeFromTheFactoryFilesReadsTheCleanPage) {
  copier_base_vers_cinq(
      "Les fichiers de base ont \xE9t\xE9 copi\xE9s dans dans ce dossier. En G\xE9n\xE9ral, ces fichiers sont "
      "suffisants pour extraire les documents de base. Suivant votre choix, vos documents, il ne vous reste qu'\xE0 "
      "les compl\xE8ter.");
  EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(5));
  EXPECT_EQ(lire("ocr.zu5"), lire("ocr.bas"));
  const e2e::Page_faite page = e2e::faire_page(e2e::Genre_page::nette, e2e::texte_francais(), e2e::police_page());
  const std::string chemin = dossier.dossier().file("nette.bmp");
  ASSERT_TRUE(page.image.save_bmp(chemin));
  ASSERT_TRUE(e2e::charger_page(*f, chemin, {.orthographe = 0, .tolerance_ocr = Options_extraction{}.tolerance_ocr}));
  const e2e::Extraction x = e2e::extraire(*f);
  const e2e::Mesure_erreur m = e2e::mesurer_erreur(page.verite, x.texte);
  // The bound of the end-to-end suite's clean page with the default options.
  EXPECT_LE(m.taux, 0.015) << m.erreurs << " errors in " << m.caracteres_attendus << "\n" << cp1252::to_utf8(x.texte);
}

TEST_F(MemoiresBase, WithoutOcrBasTheCopyNamesItAndTheSetKeepsItsCharacterFile) {
  std::filesystem::remove(dossier.dossier().file("ocr.bas"));
  const std::string mien(Enr_precis::kTaille, 'x');
  fixtures::write_file(dossier.dossier().file("ocr.zu5"), mien);
  copier_base_vers_cinq("Ces fichiers n'existent pas et n'ont pas \xE9t\xE9 copi\xE9s : ocr.bas.");
  EXPECT_EQ(lire("ocr.zu5"), mien);
  EXPECT_EQ(lire("forme.zu5"), "");
  EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(5));
}

}  // namespace
