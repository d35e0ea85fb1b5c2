// Under a virtual X server: the main window after a user's first steps (a
// font learnt, the pieces of i, j and the accents taught in step mode, a page
// opened and extracted), saved as the picture that the
// README shows. The picture goes to the test artefacts.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/donnees.h"
#include "e2e/seance.h"
#include "e2e/taux_erreur.h"
#include "page/apercu.h"
#include "page/reglages_extraction.h"
#include "platform/testing.h"

namespace {

std::string artefact(const std::string& nom) {
  std::filesystem::create_directories(SCRIVOK_ARTEFACTS);
  return std::string(SCRIVOK_ARTEFACTS) + "/" + nom;
}

TEST(PremiersPas, MainWindowAfterAnExtraction) {
  e2e::Dossier_programme dossier;
  OCR* f = e2e::demarrer_fenetres();
  ASSERT_NE(f, nullptr);
  f->Show();
  e2e::apprendre_police(*f, e2e::police_apprise());
  EXPECT_GT(e2e::enseigner_pieces(*f, e2e::police_page(), dossier.dossier().path()), 0);
  const e2e::Page_faite page = e2e::faire_page(e2e::Genre_page::nette, e2e::texte_francais(), e2e::police_page());
  const std::string chemin = dossier.dossier().file("page.bmp");
  ASSERT_TRUE(page.image.save_bmp(chemin));
  ASSERT_TRUE(e2e::charger_page(*f, chemin, e2e::Reglages_page{}));
  const e2e::Extraction x = e2e::extraire(*f);
  EXPECT_LT(e2e::taux_erreur_caracteres(page.verite, x.texte), 0.05) << "the window shows a page that was read";
  platform::testing::process_events(300);

  const std::string png = artefact("premiers_pas.png");
  ASSERT_TRUE(platform::grab_png(*f, png));
  platform::Picture image;
  ASSERT_TRUE(image.load(png));
  EXPECT_GE(image.width(), 600);
  EXPECT_GE(image.height(), 400);
  forms::detruire_tout();
}

}  // namespace
