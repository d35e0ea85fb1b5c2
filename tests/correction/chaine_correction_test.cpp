/*
 * Checks the order in which chaine_correction runs its steps and what text each one receives.
 * Chaine_enregistree replaces the steps with ones that log their input and add a mark to the text,
 * so both the journal and the result show the path taken: two rounds of rule file and built-in
 * chain, then replacements, an optional spelling pass and the case restoration. The journal is
 * reached through a global pointer and the language is global too, so a recorder must be alive
 * while its steps run. The last test tries the program's real steps instead.
 */
#include "correction/chaine_correction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/langue.h"
#include "correction/dictionary/poste_dico_script.h"
#include "correction/rules_en/chaines.h"
#include "mise_en_texte_cas.h"
#include "support/fixtures.h"

namespace {

// What the recording steps saw, in order.
std::vector<std::string>* g_journal = nullptr;

// Needs a live Chaine_enregistree: outside its lifetime g_journal is null and this would
// dereference it.
void noter(std::string s) { g_journal->push_back(std::move(s)); }

// Logs the text before changing it, so an entry shows what the step was given. The chain's entries
// are plain function pointers, which cannot capture a journal; hence the global one.
void fr_2(std::string& t) {
  noter("fr_2:" + t);
  t += "2";
}
void fr_13(std::string& t) {
  noter("fr_13:" + t);
  t += "3";
}
void ang_2(std::string& t) {
  noter("ang_2:" + t);
  t += "e";
}

// These arrays have static storage because the steps hand out spans on them, which own nothing.
const Etape_chaine kChaineFr[] = {{2, "fr_2", &fr_2}, {13, "fr_13", &fr_13}};
const Etape_chaine kChaineAng[] = {{2, "ang_2", &ang_2}};

// The chain with every step recording its call and the text it was given.
class Chaine_enregistree {
 public:
  // Only one recorder may live at a time, since a second would take over g_journal and clear it on
  // destruction. The language is saved here, so tests set theirs after construction and the
  // destructor puts the earlier one back.
  Chaine_enregistree() {
    g_journal = &journal;
    francais_avant_ = langue_correction().francais;
    etapes.fichier_regles = [](std::string& t, int francais) {
      noter(std::string("fichier ") + (francais ? "fr" : "en") + ":" + t);
      t += "f";
    };
    etapes.regles = [](int francais) {
      // The arrays differ in length, so a bare conditional would turn them into pointers and lose
      // the count; each is wrapped in a span first.
      return francais ? std::span<const Etape_chaine>(kChaineFr) : std::span<const Etape_chaine>(kChaineAng);
    };
    etapes.remplacements = [](std::string& t, int francais) {
      noter(std::string("remplacements ") + (francais ? "fr" : "en") + ":" + t);
    };
    etapes.orthographe = [](int niveau, Texte_resultat& r) {
      noter("orthographe " + std::to_string(niveau) + ":" + r.texte);
    };
    etapes.mise_en_forme = [](Texte_resultat& r) {
      noter("mise_en_forme:" + r.texte);
      r.definir(r.texte + "!");
    };
    // Captures this, so the recorder must not be copied or moved.
    resultat.montrer = [this](const std::string& t) { montre.push_back(t); };
  }
  ~Chaine_enregistree() {
    g_journal = nullptr;
    langue_correction().francais = francais_avant_;
  }

  std::vector<std::string> journal;
  std::vector<std::string> montre;  // every text the result box was given
  Etapes_correction etapes;
  Texte_resultat resultat;

 private:
  int16_t francais_avant_;
};

// The marks make the rounds readable. In English, x becomes xf with the rule file and xfe with
// ang_2, then xfef and xfefe in the second round; the last step adds the "!". Replacements and
// spelling log without changing anything, so they show the same text.
TEST(ChaineCorrection, OrdreDesEtapes) {
  struct Cas_ordre {
    int francais;
    int niveau;
    std::vector<std::string> journal;
    const char* resultat;
    const char* pourquoi;
  };
  // clang-format off
  const std::vector<Cas_ordre> cas = {
      {1, 35,
       {"fichier fr:x", "fr_2:xf", "fr_13:xf2", "fichier fr:xf23", "fr_2:xf23f", "fr_13:xf23f2",
        "remplacements fr:xf23f23", "orthographe 35:xf23f23", "mise_en_forme:xf23f23"},
       "xf23f23!", "French: the rule file and every step, twice, each round on the last one's text"},
      {0, 0,
       {"fichier en:x", "ang_2:xf", "fichier en:xfe", "ang_2:xfef", "remplacements en:xfefe", "mise_en_forme:xfefe"},
       "xfefe!", "English: its own chain twice; level 0: no spelling pass, the case restoration still runs"},
      {-1, 100,
       {"fichier fr:x", "fr_2:xf", "fr_13:xf2", "fichier fr:xf23", "fr_2:xf23f", "fr_13:xf23f2",
        "remplacements fr:xf23f23", "orthographe 100:xf23f23", "mise_en_forme:xf23f23"},
       "xf23f23!", "-1 is French too"},
  };
  // clang-format on
  for (const Cas_ordre& c : cas) {
    Avancement_enregistre suivi;
    Chaine_enregistree ch;
    langue_correction().francais = static_cast<int16_t>(c.francais);
    std::string travail = "x";
    chaine_correction(travail, ch.resultat, c.niveau, ch.etapes);
    EXPECT_EQ(ch.journal, c.journal) << c.pourquoi;
    EXPECT_EQ(ch.resultat.texte, c.resultat) << c.pourquoi;
    EXPECT_EQ(travail, "") << "the working text is emptied once shown";
    // Fatal on failure, because the next line reads the first element.
    ASSERT_GE(ch.montre.size(), 3u);
    EXPECT_EQ(ch.montre[0], "x") << "the raw text shows while the rules run";
    EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Terminé"});
    EXPECT_EQ(suivi.pourcentages, std::vector<int>{100});
  }
}

// The first round still runs fr_2 and fr_13 after the switch, so its language was read before the
// rule file ran. The empty text grows to 2, then 23, and the English round makes it 23e.
TEST(ChaineCorrection, LaLangueLueAChaqueTour) {
  // The first round's rule file switches the language: the second round
  // runs the English chain, and the replacements are the English list.
  Chaine_enregistree ch;
  langue_correction().francais = 1;
  ch.etapes.fichier_regles = [](std::string& t, int francais) {
    noter(std::string("fichier ") + (francais ? "fr" : "en"));
    langue_correction().francais = 0;
  };
  std::string travail;
  chaine_correction(travail, ch.resultat, 0, ch.etapes);
  EXPECT_EQ(ch.journal, (std::vector<std::string>{"fichier fr", "fr_2:", "fr_13:2", "fichier en", "ang_2:23",
                                                  "remplacements en:23e", "mise_en_forme:23e"}));
}

TEST(ChaineCorrection, UnePasseDOrthographeParNiveau) {
  for (int niveau : {0, 1, 2, 3, 5, 10, 15, 20, 25, 30, 35, 40, 50, 75, 99, 100, -1}) {
    Chaine_enregistree ch;
    std::string travail = "x";
    chaine_correction(travail, ch.resultat, niveau, ch.etapes);
    int passes = 0;
    for (const std::string& l : ch.journal)
      if (l.starts_with("orthographe ")) {
        ++passes;
        // The colon closes the number: without it, level 1 would also accept a call made with
        // level 10.
        EXPECT_TRUE(l.starts_with("orthographe " + std::to_string(niveau) + ":")) << l;
      }
    const bool a_une_passe =
        std::find(kNiveauxAvecPasse.begin(), kNiveauxAvecPasse.end(), niveau) != kNiveauxAvecPasse.end();
    EXPECT_EQ(passes, a_une_passe ? 1 : 0) << niveau;
    // The entry also carries the text, so only its first 13 characters, the length of the step's
    // name, are compared.
    EXPECT_EQ(ch.journal.back().substr(0, 13), "mise_en_forme") << niveau;
  }
}

// A rule that finds a word gap missing writes "¤", which the spelling pass
// turns into a space; with no pass, the chain does it, so that no "¤" is
// left in the text.
TEST(ChaineCorrection, UnEcartDouteuxDesReglesSansPasseDevientUnEspace) {
  struct Cas {
    int niveau;
    const char* vu_par_la_passe;  // nothing: no pass ran
    const char* resultat;
  } cas[] = {
      {0, nullptr, "les mots"},
      {40, nullptr, "les mots"},  // a value without a pass of its own
      {35, "les\xA4mots", "les\xA4mots"},
  };
  for (const Cas& c : cas) {
    Chaine_enregistree ch;
    ch.etapes.fichier_regles = [](std::string&, int) {};
    ch.etapes.regles = [](int) { return std::span<const Etape_chaine>(); };
    // Replacements are the last step before spelling, so the mark written here reaches the pass
    // or, without one, the chain itself.
    ch.etapes.remplacements = [](std::string& t, int) {
      if (t == "lesmots") t = "les\xA4mots";
    };
    std::string vu;
    // Leaves the mark in place on purpose: at level 35 it must still be in the result, which shows
    // that the chain converts it only when no pass ran.
    ch.etapes.orthographe = [&vu](int, Texte_resultat& r) { vu = r.texte; };
    ch.etapes.mise_en_forme = [](Texte_resultat&) {};
    std::string travail = "lesmots";
    chaine_correction(travail, ch.resultat, c.niveau, ch.etapes);
    EXPECT_EQ(ch.resultat.texte, c.resultat) << c.niveau;
    EXPECT_EQ(vu, c.vu_par_la_passe ? c.vu_par_la_passe : "") << c.niveau;
  }
}

TEST(ChaineCorrection, MajusculesAccentuees) {
  struct Cas_accents {
    const char* entree;
    const char* attendu;
    const char* pourquoi;
  };
  const std::vector<Cas_accents> cas = {
      {"ÉÉÉ", "EEE", "three É in a row all become E"},
      {"éÉ", "éE", "a small é stays, the capital loses its accent"},
      {"ÀÁÂÄÇÈÉÊËÍÌÏÎÒÓÔÖÙÚÛÜ", "AAAACEEEEIIIIOOOOUUUU", "the 21 accented capitals"},
      {"ÃÅÑÕÝ àç", "ÃÅÑÕÝ àç", "other capitals and small letters are kept"},
  };
  for (const Cas_accents& c : cas) {
    Chaine_enregistree ch;
    ch.etapes.fichier_regles = [](std::string&, int) {};
    ch.etapes.regles = [](int) { return std::span<const Etape_chaine>(); };
    ch.etapes.mise_en_forme = [](Texte_resultat&) {};
    // The literals are UTF-8 but the chain works on one byte per character, so the text is
    // converted on the way in and back for the comparison.
    std::string travail = cp1252::from_utf8(c.entree);
    chaine_correction(travail, ch.resultat, 0, ch.etapes);
    EXPECT_EQ(cp1252::to_utf8(ch.resultat.texte), c.attendu) << c.pourquoi;
  }
}

TEST(ChaineCorrection, EtapesDuProgramme) {
  // The program's steps: the real built-in chain of the language, the real
  // replacements and case restoration, the window given the final text.
  fixtures::Program_folder dossier;
  fixtures::write_file(dossier.file("rempls_f.zub"), "chien=chat\r\n");
  Extraction_en_cours run;
  testing_dico::Poste_dico_script dialogue;
  const Etapes_correction e = etapes_correction_programme(dialogue);
  for (int francais : {1, 0}) {
    // Comparing addresses proves that the same table is used, not merely an equal one.
    EXPECT_EQ(e.regles(francais).data(), etapes_regles(francais).data());
    EXPECT_EQ(e.regles(francais).size(), etapes_regles(francais).size());
  }
  std::string travail = "le chien";
  e.remplacements(travail, 1);
  EXPECT_EQ(travail, "le chat");
  Texte_resultat r;
  std::vector<std::string> montre;
  r.montrer = [&](const std::string& t) { montre.push_back(t); };
  r.texte = "le chat";
  e.mise_en_forme(r);
  EXPECT_EQ(r.texte, "Le chat");
  // Guards back(), which is undefined on an empty vector.
  ASSERT_FALSE(montre.empty());
  EXPECT_EQ(montre.back(), "Le chat");
}

}  // namespace
