// The host that the main window gives the pass: what it reads and where it
// sends things.
#include "correction/spelling/poste_programme.h"

#include <gtest/gtest.h>

#include "common/program.h"
#include "common/progress.h"

namespace {

class Avancement_note : public Avancement {
 public:
  void etape(const std::string& t) override { etape_ = t; }
  void pourcentage(int v) override { valeur_ = v; }
  std::string etape_;
  // Starts outside the percentages, so a call that never arrives cannot be mistaken for a value of
  // 0.
  int valeur_ = -1;
};

class Poste_dico_note : public Poste_dico {
 public:
  bool demander(const std::string&, const std::string&, Icone) override { return false; }
  void informer(const std::string& t, const std::string& ti, Icone i) override {
    texte = t;
    titre = ti;
    icone = i;
  }
  std::string texte, titre;
  // Starts at a value other than the expected aucune, so the test passes only if informer really
  // hands the icon over.
  Icone icone = Icone::question;
};

TEST(PosteProgramme, StopsWhenTheExtractionFlagIsBackToIdle) {
  Poste_dico_note dialogue;
  // No display function is given, because this test never shows a text.
  Poste_programme poste(nullptr, dialogue);
  drapeau_extraction().demarrer();
  EXPECT_FALSE(poste.arret_demande()) << "Stop. &Ext.: the extraction runs";
  // The flag is shared beyond this test, so stopping it also leaves it idle for the next one.
  drapeau_extraction().arreter();
  EXPECT_TRUE(poste.arret_demande()) << "&Extraire: stopped";
}

TEST(PosteProgramme, SendsProgressTextAndMessageWhereTheMainWindowShowsThem) {
  Avancement_note avancement_note;
  // The registered pointer refers to a local object, so it must be withdrawn before the test
  // returns.
  definir_avancement(&avancement_note);
  Poste_dico_note dialogue;
  std::string montre;
  // The lambda holds montre by reference, so montre is declared first and outlives the host.
  Poste_programme poste([&](const std::string& t) { montre = t; }, dialogue);
  poste.etape("Correction du texte");
  poste.pourcentage(42);
  poste.montrer_texte("abc");
  poste.informer("texte", "titre");
  definir_avancement(nullptr);
  EXPECT_EQ(avancement_note.etape_, "Correction du texte");
  EXPECT_EQ(avancement_note.valeur_, 42);
  EXPECT_EQ(montre, "abc");
  EXPECT_EQ(dialogue.texte, "texte");
  EXPECT_EQ(dialogue.titre, "titre");
  EXPECT_EQ(dialogue.icone, Poste_dico::Icone::aucune) << "a plain OK box";
}

}  // namespace
