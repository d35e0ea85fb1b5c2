// The French stages through the real English-to-French driver, over small
// word files.
#include "translator/french/etapes_fr.h"

#include <gtest/gtest.h>

#include "seance_fr.h"
#include "translator/traduction.h"

namespace {

using essai_fr::Fichiers_fr;
using essai_fr::Seance_fr;

// The French stages in the hook table for a test, the table put back after it.
class Etapes_francaises {
 public:
  // The table is copied before the body installs the French stages; the other way round, the
  // destructor would put back the French ones.
  Etapes_francaises() : avant_(etapes_trad()) { installer_etapes_francaises(); }
  // Runs on any way out of the test, a failed ASSERT included, so the next test finds the table as
  // it was.
  ~Etapes_francaises() { etapes_trad() = avant_; }

 private:
  Etapes_trad avant_;
};

// The words go in pairs, French then English, and so must the extra ones a test passes. "la pomme"
// is the single expression, and it is what turns "un pomme" into "une pomme".
Fichiers_fr fichiers(std::vector<std::string> mots = {}) {
  Fichiers_fr f;
  f.mots = {"nous", "we", "manger", "eat", "un", "a", "pomme", "apple"};
  f.mots.insert(f.mots.end(), mots.begin(), mots.end());
  f.expressions = {"la pomme", "the apple"};
  f.conjugaisons =
      std::vector<std::string>{"[manger]", "present", "mange", "manges", "mange", "mangeons", "mangez", "mangent"};
  return f;
}

// The English text goes both into its box and to the driver as an argument; the result is read
// from the French box.
std::string traduire(Seance_fr& s, const std::string& anglais) {
  s.s.boites.anglais.ecrire(anglais);
  traduire_en_francais(s.s.c(), anglais);
  return s.s.boites.francais.texte();
}

TEST(EtapesFr, ThroughTheDriver) {
  Etapes_francaises etapes;
  struct Cas {
    std::string anglais, francais;
    int coche1, coche2;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"We eat a apple.", "Nous mangeons une pomme.", 1, 1, "the determiner agreed, the verb conjugated"},
      {"We eat a apple.", "Nous mangeons un pomme.", 0, 1, "no grammar: the determiner stays"},
      {"We eat a apple.", "Nous manger une pomme.", 1, 0, "no conjugation"},
      {"We eat the plane.", "Nous mangeons l'avion.", 1, 1, "the conjugation ends with the elision"},
      {"We eat the plane.", "Nous mangeons le avion.", 0, 1, "the closing elision changes nothing without Coche1"},
  };
  // A new session per row, since a run leaves its text and state behind. The third tick stays off
  // throughout.
  for (const Cas& c : cas) {
    Seance_fr s(fichiers({"le", "the", "avion", "plane"}));
    s.fenetre.coches = {c.coche1, c.coche2, 0};
    EXPECT_EQ(traduire(s, c.anglais), c.francais) << c.pourquoi;
    EXPECT_FALSE(s.fenetre.charge) << "travail unloaded";
    EXPECT_EQ(s.s.etat.traduction_en_cours, 0);
  }
}

// The stop is tied to the label of the step, not to a count of tests, so it falls in the
// conjugation however many tests the grammar makes. The text already written by the grammar stays,
// and the form and the running flag are still cleared.
TEST(EtapesFr, AStopDuringTheConjugationStillEndsTheRun) {
  Etapes_francaises etapes;
  Seance_fr s(fichiers());
  s.fenetre.arret_a_l_etape = "Correction de la conjugaison...";
  EXPECT_EQ(traduire(s, "We eat a apple."), "Nous manger une pomme.") << "the grammar ran, the conjugation stopped";
  EXPECT_FALSE(s.fenetre.charge) << "travail unloaded";
  EXPECT_EQ(s.s.etat.traduction_en_cours, 0);
}

TEST(EtapesFr, WithoutTheConjugationFile) {
  Etapes_francaises etapes;
  Fichiers_fr f = fichiers({"le", "the", "avion", "plane", "de", "of", "pain", "bread"});
  // Removes the file itself, which differs from an empty one: no line can protect a "de le", and
  // the conjugation has nothing left but its closing elision.
  f.conjugaisons.reset();
  Seance_fr s(f);
  EXPECT_EQ(traduire(s, "We eat the plane of the bread."), "Nous manger l'avion du pain.")
      << "no verb changed, le avion elided, every de le contracted";
}

}  // namespace
