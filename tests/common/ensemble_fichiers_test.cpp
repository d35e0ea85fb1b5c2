#include "common/ensemble_fichiers.h"

#include <gtest/gtest.h>

#include "common/ensemble_fichiers_internal.h"
#include "support/fixtures.h"

namespace {

struct Jeu {
  fixtures::ProgramFolder dossier;
  std::vector<Remplacement> ensemble;
  std::string marqueur = dossier.file("jeu.mrq");
  Jeu() {
    for (const char* nom : {"a", "b", "c"}) {
      fixtures::write_file(dossier.file(std::string(nom) + ".zub"), std::string("ancien ") + nom);
      ensemble.push_back({dossier.file(std::string(nom) + ".tmp"), dossier.file(std::string(nom) + ".zub")});
    }
  }
  void preparer() {
    for (const auto& r : ensemble) ASSERT_TRUE(ecrire_fichier_durable(r.temporaire, "nouveau " + r.fichier));
  }
  // "ancien" or "nouveau" when the three files agree, "" for a mix.
  std::string etat() const {
    std::string e;
    for (const auto& r : ensemble) {
      const std::string c = fixtures::read_file(r.fichier);
      const std::string quoi = c.rfind("nouveau", 0) == 0 ? "nouveau" : "ancien";
      if (!e.empty() && e != quoi) return "";
      e = quoi;
    }
    return e;
  }
  bool temporaires() const {
    for (const auto& r : ensemble)
      if (fixtures::file_exists(r.temporaire)) return true;
    return fixtures::file_exists(marqueur);
  }
};

TEST(EnsembleFichiers, TheWholeSetIsReplaced) {
  Jeu j;
  j.preparer();
  ASSERT_TRUE(valider_ensemble(j.marqueur, j.ensemble));
  EXPECT_EQ(j.etat(), "nouveau");
  EXPECT_FALSE(j.temporaires());
  EXPECT_TRUE(reprendre_ensemble(j.marqueur, j.ensemble));
  EXPECT_EQ(j.etat(), "nouveau");
}

TEST(EnsembleFichiers, AStopAtAnyStepThenAnOpeningLeavesTheOldSetOrTheNew) {
  for (int etape = 0; etape <= 4; ++etape) {
    Jeu j;
    j.preparer();
    injecter_arret_ensemble([etape](int e) { return e == etape; });
    EXPECT_FALSE(valider_ensemble(j.marqueur, j.ensemble)) << etape;
    injecter_arret_ensemble({});
    ASSERT_TRUE(reprendre_ensemble(j.marqueur, j.ensemble)) << etape;
    EXPECT_EQ(j.etat(), etape == 0 ? "ancien" : "nouveau") << "stopped before step " << etape;
    EXPECT_FALSE(j.temporaires()) << etape;
  }
}

TEST(EnsembleFichiers, StrayTemporariesWithoutAMarkerGo) {
  Jeu j;
  fixtures::write_file(j.ensemble[1].temporaire, "moiti\xE9");
  ASSERT_TRUE(reprendre_ensemble(j.marqueur, j.ensemble));
  EXPECT_EQ(j.etat(), "ancien");
  EXPECT_FALSE(j.temporaires());
}

}  // namespace
