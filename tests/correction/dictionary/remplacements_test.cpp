/*
 * Checks a list of find=replace lines and the editor that changes it, from reading the file to
 * writing it back. A test loads lines with charger, fills the two boxes with changer_textes or
 * picks a line with choisir, runs a command, then compares the lines, the selection and the button
 * states. Commands that may ask or report get a Poste_dico_script, which holds the prepared Yes/No
 * answers and records what was said.
 */
#include "correction/dictionary/remplacements.h"

#include <gtest/gtest.h>

#include "correction/dictionary/poste_dico_script.h"
#include "support/fixtures.h"

namespace {
using testing_dico::Poste_dico_script;

struct Boutons {
  bool ajout, reprise, descente, montee;
  bool operator==(const Boutons&) const = default;
};
// The retrait button has no field in Boutons: its state must equal that of reprise, and this check
// runs at every call, so each button comparison covers it too.
Boutons boutons(const Editeur_remplacements& e) {
  EXPECT_EQ(e.retrait_actif(), e.reprise_active()) << "Supp. follows <<";
  return {e.ajout_actif(), e.reprise_active(), e.descente_active(), e.montee_active()};
}

TEST(Remplacements, ReadsAndWritesTheListLineForLine) {
  fixtures::Program_folder folder;
  const auto chemin = folder.file("rempls_f.zub"), tmp = folder.file("rempls_f.tmp");
  EXPECT_TRUE(lire_remplacements(chemin).empty()) << "a missing file is an empty list";
  // The blank line and the line without = keep their places, and the final CR LF does not open a
  // fifth line. Writing the four lines back must give the same bytes.
  fixtures::write_file(chemin, "rn=m\r\n\r\nsans egal\r\na=b=c\r\n");
  const auto lignes = lire_remplacements(chemin);
  EXPECT_EQ(lignes, (std::vector<std::string>{"rn=m", "", "sans egal", "a=b=c"}));
  ASSERT_TRUE(ecrire_remplacements(chemin, tmp, lignes));
  EXPECT_EQ(fixtures::read_file(chemin), "rn=m\r\n\r\nsans egal\r\na=b=c\r\n");
  EXPECT_FALSE(fixtures::file_exists(tmp));
}

TEST(Remplacements, SplitsAtTheFirstEqualSign) {
  struct Case {
    std::string ligne;
    bool egal;
    std::string cherche, remplace;
  };
  // A line without = goes whole into remplace and leaves cherche empty, so "=x" and a bare "x"
  // would give the same two texts; only a_separateur tells them apart.
  const Case cases[] = {
      {"rn=m", true, "rn", "m"}, {"a=b=c", true, "a", "b=c"}, {"=x", true, "", "x"}, {"sans", false, "", "sans"}};
  for (const auto& c : cases) {
    const Remplacement r = decouper_remplacement(c.ligne);
    EXPECT_EQ(r.a_separateur, c.egal) << c.ligne;
    EXPECT_EQ(r.cherche, c.cherche) << c.ligne;
    EXPECT_EQ(r.remplace, c.remplace) << c.ligne;
  }
}

TEST(Remplacements, AddButtonNeedsTwoDifferentTextsWithoutEqualSign) {
  struct Case {
    std::string cherche, remplace;
    bool actif;
  };
  // Case alone makes two texts different. An = in the find text could not be read back: "r=n" with
  // "m" would be stored as "r=n=m" and split into "r" and "n=m".
  const Case cases[] = {{"rn", "m", true},   {"", "m", false},    {"rn", "", false}, {"rn", "rn", false},
                        {"r=n", "m", false}, {"rn", "m=", false}, {"Rn", "rn", true}};
  Editeur_remplacements e;
  e.charger({});
  EXPECT_EQ(boutons(e), (Boutons{false, false, false, false})) << "at opening";
  for (const auto& c : cases) {
    e.changer_textes(c.cherche, c.remplace);
    EXPECT_EQ(e.ajout_actif(), c.actif) << c.cherche << "=" << c.remplace;
  }
}

TEST(Remplacements, SelectionButtonsFollowThePlaceOfTheLine) {
  Editeur_remplacements e;
  e.charger({"a=b", "", "c=d"});
  struct Case {
    int index;
    Boutons attendu;
    const char* pourquoi;
  };
  const Case cases[] = {
      {0, {false, true, true, false}, "first line: no -"},
      {2, {false, true, false, true}, "last line: no +"},
      {1, {false, false, false, false}, "an empty line"},
      {-1, {false, false, false, false}, "nothing selected"},
  };
  for (const auto& c : cases) {
    e.choisir(c.index);
    EXPECT_EQ(boutons(e), c.attendu) << c.pourquoi;
  }
  Editeur_remplacements seul;
  seul.charger({"a=b"});
  seul.choisir(0);
  EXPECT_EQ(boutons(seul), (Boutons{false, true, false, false})) << "one line: neither + nor -";
}

TEST(Remplacements, AddingAppendsOrReplacesInPlace) {
  struct Case {
    std::vector<std::string> lignes;
    std::string cherche, remplace;
    std::deque<bool> reponses;
    std::vector<std::string> attendu;
    int selection;
    const char* pourquoi;
  };
  // Empty reponses mark the cases where no question is expected. The find text is matched together
  // with its =, so "rn=" does not match "rnx=m" and the entry is appended. Replacing in place
  // leaves the selection at -1, while appending selects the new last line.
  const Case cases[] = {
      {{"rn=m"}, "cl", "d", {}, {"rn=m", "cl=d"}, 1, "new entry at the end, selected"},
      {{"rn=m", "cl=d"}, "rn", "nn", {true}, {"rn=nn", "cl=d"}, -1, "same find text, Yes: replaced in place"},
      {{"rn=m", "cl=d"}, "rn", "nn", {false}, {"rn=m", "cl=d"}, -1, "same find text, No"},
      {{"rn=m"}, "Rn", "m", {}, {"rn=m", "Rn=m"}, 1, "case counts in the key"},
      {{"rnx=m"}, "rn", "m", {}, {"rnx=m", "rn=m"}, 1, "the key includes ="},
      {{}, " rn", "m", {false}, {}, -1, "leading space, No"},
      {{}, "rn", "m ", {true}, {"rn=m "}, 0, "trailing space, Yes"},
  };
  for (const auto& c : cases) {
    Editeur_remplacements e;
    e.charger(c.lignes);
    e.changer_textes(c.cherche, c.remplace);
    Poste_dico_script dialogue(c.reponses);
    e.ajouter(dialogue);
    EXPECT_EQ(e.lignes(), c.attendu) << c.pourquoi;
    EXPECT_EQ(e.selection(), c.selection) << c.pourquoi;
    for (const auto& q : dialogue.echanges) EXPECT_EQ(q.titre, "Enregistrer");
  }
}

TEST(Remplacements, RefusesAnEmptyFindTextAndAReplacementHoldingIt) {
  struct Case {
    std::string cherche, remplace;
    std::string message;
  };
  // A replacement that contains its find text, such as "ab" for "a", would bring that text back
  // each time it was applied. The refusal comes from ajouter itself, with one message and the list
  // unchanged.
  const Case cases[] = {{"a", "ab", message_remplacement_circulaire()},
                        {"rn", "xrnx", message_remplacement_circulaire()},
                        {"", "m", message_texte_extrait_vide()}};
  for (const auto& c : cases) {
    Editeur_remplacements e;
    e.charger({"x=y"});
    e.changer_textes(c.cherche, c.remplace);
    Poste_dico_script dialogue;
    e.ajouter(dialogue);
    EXPECT_EQ(e.lignes(), (std::vector<std::string>{"x=y"})) << c.cherche << "=" << c.remplace;
    EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{c.message}));
  }
}

TEST(Remplacements, TakingBackRemovingAndMoving) {
  Editeur_remplacements e;
  e.charger({"a=b", "sans egal", "c=d=e"});
  e.changer_textes("garde", "");
  e.choisir(1);
  e.reprendre();
  EXPECT_EQ(e.cherche(), "garde") << "a line without = keeps the find box";
  EXPECT_EQ(e.remplace(), "sans egal");
  e.choisir(2);
  e.reprendre();
  EXPECT_EQ(e.cherche(), "c");
  EXPECT_EQ(e.remplace(), "d=e");

  e.choisir(0);
  e.descendre();
  EXPECT_EQ(e.lignes(), (std::vector<std::string>{"sans egal", "a=b", "c=d=e"}));
  EXPECT_EQ(e.selection(), 1) << "the selection follows the line";
  e.monter();
  EXPECT_EQ(e.lignes(), (std::vector<std::string>{"a=b", "sans egal", "c=d=e"}));
  EXPECT_EQ(boutons(e), (Boutons{false, true, true, false})) << "the boxes hold d=e: no >>";

  // "Supp." then ">>" moves the entry to the end.
  e.retirer();
  EXPECT_EQ(e.lignes(), (std::vector<std::string>{"sans egal", "c=d=e"}));
  // ajout is on because retirer put "a" and "b" in the boxes in place of "c" and "d=e"; nothing is
  // selected any more, so the other buttons are off.
  EXPECT_EQ(boutons(e), (Boutons{true, false, false, false}));
  Poste_dico_script dialogue;
  e.ajouter(dialogue);
  EXPECT_EQ(e.lignes(), (std::vector<std::string>{"sans egal", "c=d=e", "a=b"}));
}

TEST(Remplacements, OkWritesAtomicallyAndReportsAFailure) {
  fixtures::Program_folder folder;
  const auto chemin = folder.file("rempls_E.zub"), tmp = folder.file("rempls_E.tmp");
  fixtures::write_file(chemin, "old=new\r\n");
  Editeur_remplacements e;
  e.charger(lire_remplacements(chemin));
  e.changer_textes("rn", "m");
  Poste_dico_script dialogue;
  e.ajouter(dialogue);

  {
    // The full disk lasts as long as this object, so the block must end before the second valider,
    // which is expected to succeed with the same lines.
    const fixtures::Full_disk plein;
    EXPECT_FALSE(e.valider(chemin, tmp, dialogue));
  }
  EXPECT_EQ(fixtures::read_file(chemin), "old=new\r\n");
  EXPECT_EQ(dialogue.messages().size(), 1u);

  EXPECT_TRUE(e.valider(chemin, tmp, dialogue));
  EXPECT_EQ(fixtures::read_file(chemin), "old=new\r\nrn=m\r\n");

  Editeur_remplacements vide;
  vide.charger({});
  EXPECT_TRUE(vide.valider(folder.file("rempls_f.zub"), folder.file("rempls_f.tmp"), dialogue));
  EXPECT_EQ(fixtures::read_file(folder.file("rempls_f.zub")), "") << "an empty list makes an empty file";
}

}  // namespace
