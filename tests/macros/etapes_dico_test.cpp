// The dictionary steps over a dictionary file of the program folder, with the
// real dictionary editor for the write-back.
#include "macros/etapes_dico.h"

#include <gtest/gtest.h>

#include "common/langue.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/dictionary/tri_dico_fenetre.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;
using namespace macros;

// The status texts the steps write.
class Barre : public Avancement {
 public:
  void etape(const std::string& e) override { etapes.push_back(e); }
  void pourcentage(int p) override { pourcentages.push_back(p); }
  void titre_fenetre(const std::string&) override {}
  bool fenetre_reduite() const override { return true; }
  std::vector<std::string> etapes;
  std::vector<int> pourcentages;
};

class EtapesDico : public ::testing::Test {
 protected:
  // The language and the progress receiver are global, so each test sets them again instead of
  // inheriting what the previous one left.
  void SetUp() override {
    langue_correction() = Langue_correction{};
    langue_correction().francais = 1;
    definir_avancement(&barre);
  }
  void TearDown() override {
    // The global holds the address of a member of this fixture, and has to be cleared before barre
    // is destroyed or it would dangle.
    definir_avancement(nullptr);
    // The editor may not have been created by the test, hence the null check; one left loaded by a
    // failed test would carry its list into the next.
    if (auto* t = forms::tri_dico_existant(); t && t->loaded()) t->Unload();
    drapeau_extraction().arreter();
    platform::set_hourglass(false);
  }
  void dico(const std::string& contenu) { fixtures::write_file(dossier.file("dico.zub"), contenu); }
  std::string dico() const { return fixtures::read_file(dossier.file("dico.zub")); }

  fixtures::Program_folder dossier;
  Barre barre;
};

TEST_F(EtapesDico, SendingPutsTheUnknownGroupsInFront) {
  dico(" noir\r\n");
  drapeau_extraction().demarrer();
  // "noir" is already in the file and is not doubled. The two unknown groups go in front, the
  // longer first, each written in full behind a blank.
  macro_envoyer_dico("chat noir");
  EXPECT_EQ(dico(), " chat noir\r\n chat\r\n noir\r\n");
  EXPECT_FALSE(extraction_en_cours()) << "a running extraction is asked to stop";
  EXPECT_EQ(barre.etapes.front(), "Enregistrement dico.");
  EXPECT_EQ(barre.etapes.back(), "Attente");
  EXPECT_FALSE(fixtures::file_exists(dossier.file("dico.tmp")));

  // Known in any case: untouched, byte for byte; a capital's accent folded.
  const std::string avant = dico();
  macro_envoyer_dico("CHAT NOIR\r\nChat");
  EXPECT_EQ(dico(), avant);
  macro_envoyer_dico("\xc9tat");
  // Seven characters are the blank, the four letters and the line end, so the new first line alone
  // is compared.
  EXPECT_EQ(dico().substr(0, 7), " Etat\r\n");
}

TEST_F(EtapesDico, ShortLinesSendNothing) {
  dico(" noir\r\n");
  macro_envoyer_dico("abc\r\nde\r\n");
  EXPECT_EQ(dico(), " noir\r\n");
  // With nothing to write, the step still runs to its end and leaves the status and the bar at
  // rest.
  EXPECT_EQ(barre.etapes.back(), "Attente");
  EXPECT_EQ(barre.pourcentages.back(), 0);
}

TEST_F(EtapesDico, WriteBack) {
  struct Cas {
    std::string avant;
    bool nettoyer;
    std::string apres;
    const char* pourquoi;
  };
  // The first character of a line, less the code of the blank, is the number of characters shared
  // with the entry before. "$" is 4 above the blank, so "$s" after "chat" reads "chats". Written
  // back from the end, "chats" comes first in full and "chat" becomes "$" with nothing after it.
  const Cas cas[] = {
      {" chat\r\n$s\r\n", false, " chats\r\n$\r\n", "front-coded from the last entry of the list"},
      {" Paris\r\n paris\r\n", false, " paris\r\n Paris\r\n", "letter case counts: both kept"},
      {" Paris\r\n paris\r\n", true, " paris\r\n", "the clean-up keeps one"},
      {" fichier .txt\r\n", false, " fichier .txt\r\n", "the macro's rule keeps \" .\""},
      {" abc\r\n ab\r\n bonjour\r\n", false, " bonjour\r\n", "entries under 4 characters dropped"},
      {"", false, "", "an empty dictionary stays empty"},
  };
  for (const Cas& c : cas) {
    dico(c.avant);
    ecrire_dico_macro(forms::tri_dico(), c.nettoyer);
    EXPECT_EQ(dico(), c.apres) << c.pourquoi;
    EXPECT_FALSE(forms::tri_dico_existant()->loaded()) << c.pourquoi << ": the editor closed";
    EXPECT_FALSE(fixtures::file_exists(dossier.file("dico.tmp"))) << c.pourquoi;
  }
}

TEST_F(EtapesDico, ALoadCutShortWritesNothing) {
  // An empty line stops the load.
  const std::string avant = " chat\r\n\r\n chien\r\n";
  dico(avant);
  // The answer must be scripted before the call, since the interrupted load shows a message.
  script::Dialogs d;
  d.answer_message(platform::vbOK);
  ecrire_dico_macro(forms::tri_dico(), false);
  // "chien" stands after the empty line and was not loaded; writing the partial list back would
  // lose it.
  EXPECT_EQ(dico(), avant);
  EXPECT_FALSE(forms::tri_dico_existant()->loaded());
}

TEST_F(EtapesDico, RemovingTheLinesOfTheText) {
  dico(" Maison\r\n maison\r\n&s\r\n!ur\r\n");
  drapeau_extraction().demarrer();
  supprimer_du_dico("MAISON");
  // "&s" borrows 6 characters from "maison", which goes away, so "maisons" has to be written in
  // full. "!ur" borrows the single "m", still there in "maisons", and keeps its bytes.
  EXPECT_EQ(dico(), " maisons\r\n!ur\r\n") << "every case variant, the next entry in full";
  EXPECT_FALSE(extraction_en_cours());
  supprimer_du_dico("");
  EXPECT_EQ(dico(), " maisons\r\n!ur\r\n");
}

TEST_F(EtapesDico, OnePassGivesTheBytesOfOneRewritePerLine) {
  std::string contenu;
  std::string precedent;
  std::vector<std::string> entrees;
  // This gives mot1000, mot1000x, mot1000xx, mot1001 and so on. Neighbours share long beginnings,
  // so removing one forces the next to be encoded again.
  for (int i = 0; i < 300; ++i) {
    const std::string e = "mot" + std::to_string(1000 + i / 3) + std::string(i % 3, 'x');
    entrees.push_back(e);
  }
  std::sort(entrees.begin(), entrees.end());
  for (const std::string& e : entrees) {
    // The encoding is relative to the full previous entry, not to its encoded line.
    contenu += encoder_ligne_dico(precedent, e) + "\r\n";
    precedent = e;
  }
  std::string texte;
  std::vector<std::string> lignes;
  // 45 of the 60 lines name an entry; the 15 where i % 4 is 3 match nothing.
  for (int i = 0; i < 60; ++i) {
    // Every fifth entry, some in capitals, and lines that match nothing.
    const std::string l = i % 4 == 3 ? "absent" + std::to_string(i) : entrees[static_cast<size_t>(5 * i)];
    lignes.push_back(l);
    if (i % 2 == 0) lignes.back()[0] = static_cast<char>(std::toupper(l[0]));
    texte += lignes.back() + (i < 59 ? "\r\n" : "");
  }
  dico(contenu);
  supprimer_du_dico(texte);
  const std::string un_passage = dico();
  // The second way must start from the same bytes as the first.
  dico(contenu);
  for (const std::string& l : lignes) supprimer_du_dico(l);
  EXPECT_EQ(un_passage, dico());
  // Without this, the two ways would also agree if neither removed anything.
  EXPECT_LT(entrees_dico(un_passage).size(), entrees.size()) << "entries were removed";
}

}  // namespace
