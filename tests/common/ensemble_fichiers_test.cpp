/*
 * Exercises the replacement of several files as one set: temporaries are written first,
 * valider_ensemble commits them with a marker file, and reprendre_ensemble settles what a stopped
 * commit left. Each test builds its own folder and set, then commits, stops or spoils it, runs the
 * recovery and looks at the targets and the leftovers. The hook that stops a commit stays set
 * until it is replaced, so the tests clear it before they recover.
 */
#include "common/ensemble_fichiers.h"

#include <gtest/gtest.h>

#include "common/ensemble_fichiers_internal.h"
#include "support/fixtures.h"

namespace {

struct Jeu {
  fixtures::Program_folder dossier;
  std::vector<Remplacement_fichier> ensemble;
  // The path comes from dossier, which must stay declared above: members are initialised in
  // declaration order.
  std::string marqueur = dossier.file("jeu.mrq");
  Jeu() {
    for (const char* nom : {"a", "b", "c"}) {
      fixtures::write_file(dossier.file(std::string(nom) + ".zub"), std::string("ancien ") + nom);
      ensemble.push_back({dossier.file(std::string(nom) + ".tmp"), dossier.file(std::string(nom) + ".zub")});
    }
  }
  void preparer() {
    // The leading "nouveau" is what etat looks for; the target's path after it gives each
    // temporary its own content.
    for (const auto& r : ensemble) ASSERT_TRUE(ecrire_fichier_durable(r.temporaire, "nouveau " + r.fichier));
  }
  // "ancien" or "nouveau" when the three files agree, "" for a mix.
  std::string etat() const {
    std::string e;
    for (const auto& r : ensemble) {
      const std::string c = fixtures::read_file(r.fichier);
      const std::string quoi = c.rfind("nouveau", 0) == 0 ? "nouveau" : "ancien";
      // e is empty only before the first file, so any later disagreement ends here as a mix.
      if (!e.empty() && e != quoi) return "";
      e = quoi;
    }
    return e;
  }
  // The marker counts as a leftover too: false means that neither it nor a temporary remains.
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
  // Recovery after a finished commit finds nothing to do, and must succeed without touching the
  // new files.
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
    // Only a stop before step 0 falls back to the old files; from step 1 on, the recovery carries
    // the commit through.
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

namespace {

// A marker left beside temporaries it does not describe: the old files stay
// and the temporaries go, whatever the marker says.
TEST(EnsembleFichiers, AMarkerThatDoesNotDescribeTheTemporariesCommitsNothing) {
  struct Cas {
    const char* marqueur;  // $T0 $F0 ... replaced by the set's paths
    const char* pourquoi;
  };
  // Each temporary holds "nouveau " (8 characters) and a path, so its size is never the 5 of the
  // second case.
  const Cas cas[] = {
      {"$T0\t$F0\n$T1\t$F1\n$T2\t$F2\n", "the names alone, without sizes"},
      {"$T0\t$F0\t5\n$T1\t$F1\t5\n$T2\t$F2\t5\n", "sizes that are not the temporaries'"},
      {"$T0\t$F0\t$S0\n$T1\tautre.zub\t$S1\n$T2\t$F2\t$S2\n", "a file outside the set"},
      {"$T0\t$F0\t$S0\n$T0\t$F0\t$S0\n$T2\t$F2\t$S2\n", "a file named twice"},
      {"$T0\t$F1\t$S0\n$T1\t$F0\t$S1\n$T2\t$F2\t$S2\n", "temporaries paired with other files"},
      {"$T0\t$F0\t$S0\n$T1\t$F1\t$S1x\n$T2\t$F2\t$S2\n", "a size that is no number"},
      {"", "an empty marker"},
  };
  for (const Cas& c : cas) {
    Jeu j;
    j.preparer();
    std::string m = c.marqueur;
    for (int i = 0; i < 3; ++i) {
      const auto remplacer = [&m](const std::string& quoi, const std::string& par) {
        // Replaces every occurrence, as a case may name $T0 twice. The search restarts at the
        // beginning each time, so it ends only if the text put in does not hold the placeholder.
        for (size_t p; (p = m.find(quoi)) != std::string::npos;) m.replace(p, quoi.size(), par);
      };
      const auto& r = j.ensemble[static_cast<size_t>(i)];
      remplacer("$T" + std::to_string(i), r.temporaire);
      remplacer("$F" + std::to_string(i), r.fichier);
      remplacer("$S" + std::to_string(i), std::to_string(fixtures::read_file(r.temporaire).size()));
    }
    fixtures::write_file(j.marqueur, m);
    ASSERT_TRUE(reprendre_ensemble(j.marqueur, j.ensemble)) << c.pourquoi;
    EXPECT_EQ(j.etat(), "ancien") << c.pourquoi;
    EXPECT_FALSE(j.temporaires()) << c.pourquoi;
  }
}

// The marker of a real commit, stopped half way, after one temporary was
// replaced by garbage of another size: the commit is not finished with it.
TEST(EnsembleFichiers, AGarbageTemporaryBesideARealMarkerIsNotRenamed) {
  Jeu j;
  j.preparer();
  injecter_arret_ensemble([](int e) { return e == 2; });
  EXPECT_FALSE(valider_ensemble(j.marqueur, j.ensemble));
  injecter_arret_ensemble({});
  fixtures::write_file(j.ensemble[1].temporaire, "x");
  ASSERT_TRUE(reprendre_ensemble(j.marqueur, j.ensemble));
  // Only the spoiled file's target is checked, and only for the garbage: this test does not settle
  // whether it holds the old or the new text.
  EXPECT_NE(fixtures::read_file(j.ensemble[1].fichier), "x");
  EXPECT_FALSE(j.temporaires());
}

}  // namespace
