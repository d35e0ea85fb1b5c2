#pragma once
// A test's session with the program started in a fresh program folder that
// holds the shipped data files: pages written into that folder, opened,
// extracted and measured against the text they hold.
#include <gtest/gtest.h>

#include <string>

#include "e2e/donnees.h"
#include "e2e/pages.h"
#include "e2e/seance.h"
#include "e2e/taux_erreur.h"

namespace e2e {

class Seance_pages : public ::testing::Test {
 protected:
  // The program started on an empty memory; a fixture that teaches a font
  // first starts it its own way.
  void SetUp() override {
    etat_de_depart();
    f = demarrer_fenetres();
    ASSERT_NE(f, nullptr) << "the memory never finished loading";
  }
  void TearDown() override { fermer_programme(); }

  // The page written into the program folder with its box file.
  std::string ecrire(const Page_faite& page, const std::string& nom) {
    const std::string chemin = dossier.dossier().file(nom + ".bmp");
    EXPECT_TRUE(enregistrer_page(page, chemin));
    return chemin;
  }
  // The page opened with the settings, extracted and measured.
  Mesure_erreur lire(const Page_faite& page, const std::string& nom, const Reglages_page& r) {
    EXPECT_TRUE(charger_page(*f, ecrire(page, nom), r)) << nom;
    return mesurer_erreur(page.verite, extraire(*f).texte);
  }

  Dossier_programme dossier;
  OCR* f = nullptr;
};

}  // namespace e2e
