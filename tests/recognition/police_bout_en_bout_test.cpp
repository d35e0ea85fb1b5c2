// A font learnt by the font-learning run, then a page in the same font read
// back: the whole pipeline (binarisation, separation, the cascade, the
// learning of unknown characters) over real drawn pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "panneau_test_support.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "recognition/enregistrement_inconnus.h"
#include "recognition/extraction.h"
#include "recognition/police_apprentissage.h"
#include "recognition/separation.h"
#include "recognition/sortie_caracteres.h"
#include "support/fixtures.h"
#include "support/page_image.h"

namespace {

platform::FontSpec police_essai() {
  platform::FontSpec f;
  f.name = "DejaVu Sans";
  f.size = 20;
  f.antialias = false;
  return f;
}

// The main window's stages without its windows: real separation and
// recognition, with the learning step and the panel over plain fields.
class Poste_complet : public Poste_extraction {
 public:
  void separation_caracteres(Etat_extraction& e, const Reglages_extraction& r) override {
    ::separation_caracteres(e, r, *this);
  }
  void sortie_caracteres(Etat_extraction& e, const Reglages_extraction& r) override {
    Poste_sortie p;
    p.ajouter_texte = [this](const std::string& t) { journal += t; };
    p.apprendre_caractere = [this, &e, &r] {
      Etat_sortie& s = etat_sortie();
      apprendre_inconnu(e, r, {s.car_courant, &s.img_lignes, &s.img_chaine, &s.long_memoire}, vue);
    };
    ::sortie_caracteres(e, r, p);
  }
  void apprentissage_police(Etat_extraction& e, Reglages_extraction& r) override {
    ::apprentissage_police(e, r, *this, poste_police);
  }

  class Poste_police_bout : public Poste_police {
   public:
    int msgbox(const std::string& t, int boutons, const std::string& titre) override {
      return platform::msgbox(t, boutons, titre);
    }
    platform::FontSpec police() const override { return police_essai(); }
    int largeur_page() const override { return 160; }
    int hauteur_page() const override { return 50; }
  } poste_police;
  panneau_test::Poste_panneau_essai vue;
  std::string journal;
};

TEST(PoliceBoutEnBout, ALearntFontIsReadBack) {
  fixtures::Program_folder dossier;
  etat_memoire() = Etat_memoire();
  etat_extraction() = Etat_extraction();
  etat_apprentissage() = Etat_apprentissage();
  reglages_extraction() = Reglages_extraction();
  etat_page().page_separee = 0;
  drapeau_extraction().arreter();
  fixtures::write_file(dossier.file("ocr.zub"), "");
  charger_memoire_precise();

  Poste_complet poste;
  poste.vue.pas = false;
  etat_extraction().code_police = 32;  // as the font sample leaves it
  {
    platform::testing::Dialogs d;
    d.expect_message(question_formes_adaptees(), platform::vbNo);
    d.expect_message(question_enregistrement(), platform::vbYes);
    d.expect_message(question_formes_libres(), platform::vbNo);
    commande_extraire(etat_extraction(), reglages_extraction(), poste);
  }
  EXPECT_EQ(etat_extraction().code_police, 0) << "the run went through the list";
  const int64_t appris = fixtures::read_file(dossier.file("ocr.zub")).size() / Enr_precis::kTaille;
  // Characters drawn as several groups (i, j, !, ;, =, the accented letters,
  // pairs that do not touch) are not learnt, nor those whose scaled image
  // another code already holds (l and I, - and _): most of the 94 others are.
  EXPECT_GT(appris, 80);

  // A page in the same font, extracted as any page.
  const std::string texte = "Le bon sac, 42 mots ROUGES";
  etat_extraction().page_chargee = fixtures::draw_page({texte}, police_essai());
  etat_page().page_separee = 0;
  reglages_extraction().definir(valeur::kToleranceCouleur, 0);
  poste.journal.clear();
  extraction(etat_extraction(), reglages_extraction(), poste);

  std::string lu;
  const int64_t n = fixtures::read_file(dossier.file("OCR1.tmp")).size() / Image_car::kTaille;
  for (int64_t t = 0; t < n; ++t) {
    const Caractere& c = table_car()[t];
    EXPECT_NE(c.car_score, Caractere::kRienTrouve) << "record " << t;
    for (int16_t code : c.car_codes)
      if (code != 0) lu += static_cast<char>(code);
  }
  std::string attendu;
  for (char ch : texte)
    if (ch != ' ') attendu += ch;
  // Records follow the order in which separation met the groups, not the
  // reading order: compare the characters, not their order.
  std::sort(lu.begin(), lu.end());
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(lu, attendu);
  EXPECT_EQ(lu.find('?'), std::string::npos);

  fichiers_ouverts().close_all();
  etat_memoire() = Etat_memoire();
  etat_extraction() = Etat_extraction();
  etat_apprentissage() = Etat_apprentissage();
  reglages_extraction() = Reglages_extraction();
}

}  // namespace
