// The search's closing step with the program's own trial spelling passes and
// the dictionary file of the program folder: every trial gives the same raw
// text, whose assembled text is scripted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoconfig/essai_auto.h"
#include "autoconfig/recherche_auto.h"
#include "common/cp1252.h"
#include "common/langue.h"
#include "common/program.h"
#include "correction/dictionary/ligne_dico.h"
#include "platform/clock.h"
#include "platform/picture.h"
#include "support/fixtures.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

class Poste : public Poste_auto {
 public:
  Poste() : page_(4, 4) {
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y) page_.set_pixel(x, y, platform::rgb(0, 0, 0));
  }
  Pixel_view copie() override { return view_of(page_); }
  Rectangle_page zone() override { return {0, 0, 3, 3}; }
  Taille_tuile tuile() override { return {16, 16}; }
  void montrer_etiquette(const std::string& t) override { etiquette = t; }
  void fermer() override { ++fermetures; }
  void ceder() override {
    if (pendant_cession) pendant_cession();
  }

  std::string etiquette;
  int fermetures = 0;
  std::function<void()> pendant_cession;

 private:
  platform::Picture page_;
};

// The program's trial, but for the raw text of each trial and its assembly.
class Essais : public Essai_programme {
 public:
  Essais(Reglages_extraction& r, Etat_auto& e, std::string assemble)
      : Essai_programme(r, e), assemble_(std::move(assemble)) {}
  Resultat_essai essai(Poste_auto&) override { return {"abc", 0}; }
  std::string mise_en_texte(const Resultat_essai&) override { return assemble_; }
  std::optional<std::string> orthographe(int niveau, const std::string& texte, Poste_auto& poste) override {
    niveaux.push_back(niveau);
    en_passe = true;
    auto r = Essai_programme::orthographe(niveau, texte, poste);
    en_passe = false;
    return r;
  }

  std::vector<int> niveaux;
  bool en_passe = false;

 private:
  std::string assemble_;
};

struct Cloture {
  fixtures::Program_folder dossier;
  Reglages_extraction r;
  Etat_auto e;
  Poste poste;
  Essais essais;
  platform::FixedClock horloge;
  platform::Clock* avant = nullptr;

  Cloture(const char* assemble, std::vector<std::string> entrees, int lignes_en_plus = 0) : essais(r, e, w(assemble)) {
    avant = platform::use_clock(&horloge);
    std::string contenu;
    for (const std::string& m : entrees) contenu += ligne_dico_pleine(w(m)) + "\r\n";
    // Entries that match nothing, so that a scan yields on its way.
    for (int i = 0; i < lignes_en_plus; ++i) contenu += ligne_dico_pleine("zz" + std::to_string(i)) + "\r\n";
    fixtures::write_file(chemin_dico(), contenu);
  }
  ~Cloture() {
    platform::use_clock(avant);
    drapeau_extraction().arreter();
  }
  void executer() { executer_recherche(e, r, poste, essais); }
};

const std::vector<std::string> kMots = {"le", "chat", "noir", "mange"};

TEST(ClotureAuto, LePlusBasNiveauQuiDonneLeTexteA100EstRetenu) {
  struct Cas {
    const char* assemble;
    std::vector<int> niveaux;  // the passes run, in order
    int retenu;
    const char* etiquette;
    const char* quoi;
  };
  const std::vector<Cas> cas = {
      {"le chat¤noir mange", {100, 25}, 25, "le chat noir mange", "25 % gives the 100 % text: 50 and 75 do not run"},
      {"le chat¤noir man9e", {100, 25, 50}, 50, "le chat noir mange ", "a 9 for a g is read from 50 % on"},
      {"le ch?t noir mange", {}, 100, "le ch?t noir mange", "a best text with a \"?\" runs no pass"},
      {"le chat xqzw mange", {100}, 100, "", "an empty 100 % result ends the probing"},
  };
  for (const Cas& c : cas) {
    Cloture s(c.assemble, kMots);
    s.executer();
    EXPECT_EQ(s.essais.niveaux, c.niveaux) << c.quoi;
    EXPECT_EQ(s.e.reg.reg_niveau, c.retenu) << c.quoi;
    EXPECT_EQ(cp1252::to_utf8(s.poste.etiquette), c.etiquette) << c.quoi;
    EXPECT_EQ(s.poste.fermetures, 1) << c.quoi;
  }
}

TEST(ClotureAuto, QuitterPendantUnePasseLaisseLeTexteEnCours) {
  // Three thousand more dictionary lines, which every scan skips at once by
  // their rejected beginning: each word's scan yields once, and "&Quitter"
  // is clicked in the third word's.
  Cloture s("lc chat noir¤mange", kMots, 3000);
  int cessions = 0;
  s.poste.pendant_cession = [&] {
    if (s.essais.en_passe && ++cessions == 3) quitter_auto(s.e, s.r, s.poste);
  };
  s.executer();
  EXPECT_EQ(s.essais.niveaux, std::vector<int>{100});
  EXPECT_EQ(cp1252::to_utf8(s.poste.etiquette), "le  chat  noir¤mange");
  EXPECT_EQ(s.e.reg.reg_niveau, 100);
  EXPECT_EQ(s.poste.fermetures, 1);
  EXPECT_EQ(s.e.auto_en_cours, 0);
}

}  // namespace
