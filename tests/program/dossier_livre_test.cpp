// What the program folder that the build makes holds for the windows that
// name its files.
#include <gtest/gtest.h>

#include <string>

#include "common/program.h"
#include "shell/main_window/propos.h"
#include "support/fixtures.h"

namespace {

TEST(DossierLivre, TheAboutBoxsHomePageIsShippedWithTheProgram) {
  const std::string avant = dossier_programme();
  definir_dossier_programme(SCRIVOK_PROGRAM_DIR);
  const std::string page = propos().adresse_page();
  definir_dossier_programme(avant);
  ASSERT_TRUE(fixtures::file_exists(page)) << page;
  const std::string texte = fixtures::read_file(page);
  EXPECT_EQ(texte.substr(0, texte.find('\n')), "# SCRIVOK") << "the README";
  // The picture it shows, at the place it names.
  EXPECT_NE(texte.find("(docs/premiers_pas.png)"), std::string::npos);
  EXPECT_TRUE(fixtures::file_exists(std::string(SCRIVOK_PROGRAM_DIR) + "/docs/premiers_pas.png"));
}

}  // namespace
