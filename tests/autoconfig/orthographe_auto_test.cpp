/*
 * Runs the four spelling passes, for levels 25, 50, 75 and 100, on short texts and checks the text
 * each one returns. A case is written in UTF-8, converted to CP1252 together with its dictionary
 * entries, handed to a pass through one common function type and converted back for the
 * comparison. A recording station takes the place of the window: it counts the stop polls, can ask
 * for a stop and keeps the texts shown. The later tests cover a missing dictionary file, a stop
 * part-way and a text longer than 30000 bytes.
 */
#include "autoconfig/orthographe_auto.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/langue.h"
#include "correction/dictionary/ligne_dico.h"
#include "support/fixtures.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

// The poll counter is raised before `arret` is called, so the predicate sees 1 at the first poll.
// With no predicate set, the pass is never asked to stop.
class Poste_essai_enregistreur : public Poste_essai {
 public:
  void ceder() override { ++cessions; }
  bool arret_demande() override {
    ++tests_arret;
    return arret ? arret(tests_arret) : false;
  }
  void montrer_texte(const std::string& t) override { montres.push_back(t); }

  long cessions = 0;
  long tests_arret = 0;
  std::function<bool(long)> arret;
  std::vector<std::string> montres;
};

using Passe = std::string (*)(std::string, const Dico_orthographe&, Poste_essai&);
struct Niveau {
  int niveau;
  Passe passe;
};
const Niveau kNiveaux[] = {
    {25, orthographe_25_auto}, {50, orthographe_50_auto}, {75, orthographe_75_auto}, {100, orthographe_100_auto}};

struct Cas {
  const char* texte;  // UTF-8
  std::vector<std::string> entrees;
  const char* attendu;  // UTF-8
  const char* quoi;
};

// Each case goes through all four passes, so its expected text must hold at every level; a result
// that differs by level has no place in these tables. Dictionary and station are built anew for
// each run, so nothing carries over.
void verifier(const std::vector<Cas>& cas) {
  for (const Niveau& n : kNiveaux) {
    for (const Cas& c : cas) {
      std::vector<std::string> entrees;
      for (const std::string& e : c.entrees) entrees.push_back(w(e));
      Poste_essai_enregistreur poste;
      const std::string obtenu = n.passe(w(c.texte), Dico_orthographe::depuis_entrees(entrees), poste);
      EXPECT_EQ(cp1252::to_utf8(obtenu), c.attendu) << n.niveau << ": " << c.quoi;
    }
  }
}

const std::vector<std::string> kMots = {"le", "chat", "noir", "mange", "cheval", "table"};

TEST(OrthographeAuto, LeCadreAChaqueNiveau) {
  // clang-format off
  verifier({
      {"lc chat¤noir mange", kMots, "le chat noir mange", "every word found: no ¤, no double space"},
      {"le chat xqzw mange", kMots, "", "a word that nothing matches, even joined, empties the text"},
      {"le chat\r\n--\r\nmange", kMots, "le chat \r\nmange", "a line of -- goes with the break before it"},
      {"le chat x\r\nmange", kMots, "le chat x\r\nmange", "one character at a line end is left alone"},
      {"le cha\r\nt mange", {"le", "cha", "chat", "mange"}, "le chat \r\nmange",
       "two or three characters are looked up joined with the next line"},
      {"chat le", kMots, "", "so a last line that ends with them has nothing to join and empties the text"},
      {"pomme dex mange", {"pomme de", "pomme", "de", "dex", "mange"}, "pomme dex mange",
       "an entry of two words stops inside a word only before its space"},
      {"le chat_,", kMots, "le chat; ", "an underscore and a comma end with ;"},
      {"le chat-.", kMots, "le chat: ", "a dash and a full stop end with :"},
      {"le chat.-.", kMots, "le chat... ", "three marks end with ..."},
      {"le CHEVAL", kMots, "le CHEVAL", "capitals stay capitals"},
      {"le Table", kMots, "le Table", "a first capital stays"},
      {" \r\nle chat mange", kMots, "le chat mange", "a leading space and line break go"},
      {"le chat\r\n\r\nmange", kMots, "le chat\r\nmange", "an empty line goes"},
      {"mange a b\r\nzzzz", {"mange", "a", "zzzz"}, "mange a b\r\nzzzz",
       "a joined best that ends before the line break keeps every character"},
      {"mange a¤b\r\nzzzz", {"mange", "a", "zzzz"}, "mange a b\r\nzzzz", "and takes the ¤ that ends it"},
  });
  // clang-format on
}

// A missing file gives an empty dictionary, not an error, and every pass then empties the text.
// The second half writes the file and asks for the dictionary again, so the earlier empty answer
// must not be served twice.
TEST(OrthographeAuto, SansDictionnaireLeTexteSeVide) {
  fixtures::Program_folder dossier;
  const auto absent = dico_orthographe(chemin_dico());
  ASSERT_TRUE(absent->vide());
  for (const Niveau& n : kNiveaux) {
    Poste_essai_enregistreur poste;
    EXPECT_EQ(n.passe(w("le chat mange"), *absent, poste), "") << n.niveau;
  }
  // The same text against the dictionary file once it is there.
  std::string contenu;
  for (const std::string& e : kMots) contenu += ligne_dico_pleine(e) + "\r\n";
  fixtures::write_file(chemin_dico(), contenu);
  const auto livre = dico_orthographe(chemin_dico());
  Poste_essai_enregistreur poste;
  EXPECT_EQ(orthographe_100_auto(w("lc chat mange"), *livre, poste), "le chat mange");
}

TEST(OrthographeAuto, UnArretLaisseLeTexteEnCours) {
  const auto dico = Dico_orthographe::depuis_entrees(kMots);
  for (const Niveau& n : kNiveaux) {
    // The first word's scan reads every line; the stop comes at the first
    // line of the second word's.
    Poste_essai_enregistreur poste;
    // With six entries, polls 1 to 6 belong to the first word and poll 7 is the first one answered
    // with true.
    poste.arret = [](long ligne) { return ligne > static_cast<long>(kMots.size()); };
    const std::string partiel = n.passe(w("lc chat¤noir mange"), dico, poste);
    // "lc" has already become "le", but the double space and the ¤ are still there: a stopped pass
    // returns its working text without the final tidying.
    EXPECT_EQ(cp1252::to_utf8(partiel), "le  chat¤noir mange") << n.niveau;
    ASSERT_FALSE(poste.montres.empty()) << n.niveau;
    EXPECT_EQ(poste.montres.back(), partiel) << n.niveau;
  }
}

TEST(OrthographeAuto, LeNettoyageNaPasDeLimiteDeLongueur) {
  // A line is 20 bytes, so 1500 lines make exactly 30000; the loop adds one more and ends at
  // 30020.
  std::string texte;
  while (texte.size() <= 30000) texte += w("le chat¤noir mange\r\n");
  Poste_essai_enregistreur poste;
  const std::string obtenu = orthographe_100_auto(texte, Dico_orthographe::depuis_entrees(kMots), poste);
  EXPECT_EQ(obtenu.find('\xA4'), std::string::npos);
  EXPECT_EQ(obtenu.find("  "), std::string::npos);
  EXPECT_GT(obtenu.size(), 30000u);
}

}  // namespace
