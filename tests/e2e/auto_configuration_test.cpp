// The auto-configuration over pages drawn in the font the program learnt:
// one trial read directly, then the whole search as a user runs it, from the
// options window's "&Auto." to the extraction with the settings it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "autoconfig/essai_auto.h"
#include "autoconfig/etat_auto.h"
#include "autoconfig/fenetre_auto.h"
#include "common/cp1252.h"
#include "common/langue.h"
#include "correction/dictionary/ligne_dico.h"
#include "e2e/donnees.h"
#include "e2e/pages.h"
#include "e2e/seance.h"
#include "e2e/taux_erreur.h"
#include "page/filtre1.h"
#include "page/reglages_extraction.h"
#include "platform/fonts.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

constexpr platform::Colour kBleuFonce = platform::rgb(20, 30, 140);
constexpr platform::Colour kPapier = platform::rgb(246, 243, 233);

class AutoConfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::etat_de_depart();
    etat_auto() = Etat_auto{};
    f = e2e::demarrer_fenetres();
    ASSERT_NE(f, nullptr) << "the memory never finished loading";
    e2e::apprendre_police(*f, e2e::police_apprise());
  }
  void TearDown() override {
    if (fenetre_auto* a = forms::emplacement_auto().peek(); a && a->loaded()) a->Unload();
    e2e::fermer_programme();
  }

  e2e::Dossier_programme dossier;
  OCR* f = nullptr;
};

// The window's side of one trial: the page, the zone and the viewport's tiles.
class Poste_page : public Poste_auto {
 public:
  Poste_page(const platform::Picture& page, Rectangle_page zone) : page_(page), zone_(zone) {}
  Pixel_view copie() override { return view_of(page_); }
  Rectangle_page zone() override { return zone_; }
  Taille_tuile tuile() override { return {36, 35}; }

 private:
  const platform::Picture& page_;
  Rectangle_page zone_;
};

TEST_F(AutoConfiguration, ATrialReadsTheLearntFont) {
  const platform::FontSpec police = e2e::police_page();
  platform::Picture page(400, 120, 0xFFFFFF);
  page.print_text(40, 40, "marchand", police, 0);
  const platform::FontMetrics m = platform::font_metrics(police);
  Poste_page poste(page, {30, 30, 360, 40.0 + m.height + 6});
  Reglages_extraction& r = reglages_extraction();
  for (int k = 0; k < 3; ++k) r.definir_texte_encre(k, "0");
  r.definir(valeur::kToleranceCouleur, 0);
  drapeau_extraction().demarrer();
  for (const int exact : {0, 1}) {
    SCOPED_TRACE(exact ? "with the exact stage" : "nearest stage");
    r.definir(valeur::kRechercherExistants, exact);
    Essai_programme etapes(r, etat_auto());
    const Resultat_essai essai = etapes.essai(poste);
    std::string lu = essai.texte;
    EXPECT_EQ(lu.find('?'), std::string::npos) << lu;
    std::string attendu = "marchand";
    std::sort(lu.begin(), lu.end());
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(lu, attendu) << essai.texte;
    if (exact) {
      for (int t = 0; t < essai.caracteres; ++t) EXPECT_EQ(table_car()[static_cast<size_t>(t)].car_score, 0) << t;
    }
  }
  drapeau_extraction().arreter();
}

// The ink colour and every setting the search writes, to compare two searches.
struct Ecrit {
  Options_extraction options;
  std::string encre;
  bool operator==(const Ecrit&) const = default;
};
Ecrit ecrit() {
  const Reglages_extraction& r = reglages_extraction();
  return {r.options(), r.texte_encre(0) + "," + r.texte_encre(1) + "," + r.texte_encre(2)};
}

// What a search leaves: the settings it wrote, and the text its label showed
// last, which after the closing probe is the text of the last pass it ran.
struct Fin_recherche {
  Ecrit ecrit;
  std::string etiquette;  // UTF-8
};

// The page opened through "Ouvrir un fichier"; in the options window "&Auto."
// and two clicks at the corners of the rectangle; once the auto-configuration
// window has closed by itself, what it left is noted and the options window
// confirmed with "&OK". False when a step never came.
bool rechercher(OCR& f, const std::string& chemin, const e2e::Rectangle_page& z, Fin_recherche& resultat) {
  enum { Echantillon, Recherche, Fin } etape = Echantillon;
  const auto fin = e2e::Horloge::now() + std::chrono::milliseconds(e2e::kAttenteMaxi);
  std::function<void()> guet = [&] {
    filtre1* o = forms::emplacement_filtre1().peek();
    if (etape == Echantillon && o && o->Visible()) {
      platform::testing::activate(*o);
      platform::testing::click(o->Commande5);
      const int pl = o->Dessin1.Left();
      const int pt = o->Dessin1.Top();
      o->Image1.MouseDown(platform::vbLeftButton, 0, pl + z.gauche, pt + z.haut);
      o->Image1.MouseUp(platform::vbLeftButton, 0, pl + z.gauche, pt + z.haut);
      o->Image1.MouseMove(0, 0, pl + z.gauche + z.largeur, pt + z.haut + z.hauteur);
      o->Image1.MouseDown(platform::vbLeftButton, 0, pl + z.gauche + z.largeur, pt + z.haut + z.hauteur);
      o->Image1.MouseUp(platform::vbLeftButton, 0, pl + z.gauche + z.largeur, pt + z.haut + z.hauteur);
      etape = Recherche;
    }
    const fenetre_auto* a = forms::emplacement_auto().peek();
    if (etape == Recherche && a && !a->loaded() && etat_auto().auto_en_cours == 0) {
      resultat = {ecrit(), cp1252::to_utf8(a->Etiquette1.Caption())};
      etape = Fin;
      platform::testing::click(o->Commande1);
      return;
    }
    if (e2e::Horloge::now() < fin) platform::testing::after(e2e::kPasAttente, guet);
  };
  platform::testing::Dialogs d;
  d.answer_open(chemin);
  platform::testing::after(e2e::kPasAttente, guet);
  platform::testing::pick(f.charger_fichier);
  return etape == Fin;
}

TEST_F(AutoConfiguration, DarkBlueOnOffWhiteFromAutoToExtraction) {
  const platform::FontSpec police = e2e::police_page();
  const int hauteur_ligne = platform::font_metrics(police).height;
  const int pas = static_cast<int>(std::lround(hauteur_ligne * e2e::kInterligne));
  const std::vector<std::string> lignes =
      e2e::couper_lignes(e2e::texte_francais(), police, e2e::kLargeurA4 - 2 * e2e::kMarge);
  const int hauteur = std::max(e2e::kHauteurA4, pas * static_cast<int>(lignes.size()) + 2 * e2e::kMarge);
  platform::Picture page(e2e::kLargeurA4, hauteur, kPapier);
  for (size_t i = 0; i < lignes.size(); ++i)
    page.print_text(e2e::kMarge, e2e::kMarge + static_cast<int>(i) * pas, lignes[i], police, kBleuFonce);
  const std::string verite = e2e::joindre_lignes(lignes);
  const std::string chemin = dossier.dossier().file("bleue.bmp");
  ASSERT_TRUE(page.save_bmp(chemin));

  // The pieces of i, j and the accents, taught in step mode on a black page.
  e2e::enseigner_pieces(*f, police, dossier.dossier().path());
  const Options_extraction depart = reglages_extraction().options();

  // With the defaults (black ink, 40 %) the blue is not ink.
  ASSERT_TRUE(e2e::charger_page(*f, chemin, {}));
  const double taux_defauts = e2e::mesurer_erreur(verite, e2e::extraire(*f).texte).taux;
  EXPECT_GT(taux_defauts, 0.9);

  // Two lines, from a little above the first to below the second.
  const e2e::Rectangle_page deux_lignes{e2e::kMarge - 8, e2e::kMarge - 4, e2e::kLargeurA4 - 2 * e2e::kMarge + 16,
                                        pas + hauteur_ligne + 6};
  Fin_recherche fin;
  ASSERT_TRUE(rechercher(*f, chemin, deux_lignes, fin));
  const Ecrit& premier = fin.ecrit;
  const double marge = premier.options.tolerance_couleur * 2.55;
  EXPECT_LE(std::abs(premier.options.encre_rouge - 20), marge) << premier.encre;
  EXPECT_LE(std::abs(premier.options.encre_vert - 30), marge) << premier.encre;
  EXPECT_LE(std::abs(premier.options.encre_bleu - 140), marge) << premier.encre;
  // The closing probe decides nothing, and the label shows the empty text of
  // the 100 % pass: a trial pass empties its text at the first word it
  // cannot place, and here that is the first word, "Le", since the shipped
  // dictionary holds no entry under four characters. The spelling level
  // stays as the user had it, not at the trials' 100.
  EXPECT_EQ(premier.options.niveau_orthographe, depart.niveau_orthographe);
  EXPECT_EQ(fin.etiquette, "");

  const std::string lu = e2e::extraire(*f).texte;
  const e2e::Mesure_erreur erreur = e2e::mesurer_erreur(verite, lu);
  // What the settings found on two lines reach over the whole page (at
  // 100 % the extraction's spelling pass would turn misread words into
  // others: 26.5 %).
  EXPECT_LE(erreur.taux, 0.02) << erreur.erreurs << " errors in " << erreur.caracteres_attendus << "\n" << lu;
  std::cout << "dark blue page with the settings found: " << erreur.erreurs << " errors in "
            << erreur.caracteres_attendus << " (" << erreur.taux * 100 << " %)\n";

  // From the same settings as the first, the search finds the same ones.
  reglages_extraction().appliquer(depart);
  Fin_recherche second;
  ASSERT_TRUE(rechercher(*f, chemin, deux_lignes, second));
  EXPECT_EQ(second.ecrit, premier) << "a second search on the same zone writes the same settings";
}

// The closing probe from "&Auto." to the extraction, on two lines whose
// words the dictionary of the program folder holds (the shipped one has
// none under four characters, and a trial pass empties its text at the
// first word it cannot place): the lowest level whose pass gives the text
// of the 100 % pass is written into the options window and read with, and
// the label shows the corrected text. When the last line ends with a word
// of two or three characters, that word is looked up only joined with the
// next line, there is none, so every pass empties the text: no level was
// measured and the user's stays.
TEST_F(AutoConfiguration, TheSpellingLevelTheClosingProbeChoseIsWrittenAndReadWith) {
  struct Cas {
    const char* deuxieme_ligne;
    int niveau;
    const char* etiquette;  // UTF-8
  };
  // clang-format off
  const Cas cas[] = {
      {"sa boutique avant le lever du jour", 25, "Chaque matin le boulanger ouvre\r\nsa boutique avant le lever du jour "},
      {"sa boutique avant le lever du jour et", -1, ""},  // -1: the user's level
  };
  // clang-format on
  const platform::FontSpec police = e2e::police_page();
  const int hauteur_ligne = platform::font_metrics(police).height;
  const int pas = static_cast<int>(std::lround(hauteur_ligne * e2e::kInterligne));
  e2e::enseigner_pieces(*f, police, dossier.dossier().path());
  const Options_extraction depart = reglages_extraction().options();
  const std::string chemin = dossier.dossier().file("bleue.bmp");
  const e2e::Rectangle_page deux_lignes{e2e::kMarge - 8, e2e::kMarge - 4, e2e::kLargeurA4 - 2 * e2e::kMarge + 16,
                                        pas + hauteur_ligne + 6};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.deuxieme_ligne);
    const std::vector<std::string> lignes = {"Chaque matin le boulanger ouvre", c.deuxieme_ligne};
    platform::Picture page(e2e::kLargeurA4, 2 * e2e::kMarge + 2 * pas, kPapier);
    std::string contenu;
    for (size_t i = 0; i < lignes.size(); ++i) {
      page.print_text(e2e::kMarge, e2e::kMarge + static_cast<int>(i) * pas, lignes[i], police, kBleuFonce);
      std::istringstream mots(lignes[i]);
      for (std::string mot; mots >> mot;) contenu += ligne_dico_pleine(mot) + "\r\n";
    }
    ASSERT_TRUE(page.save_bmp(chemin));
    fixtures::write_file(chemin_dico(), contenu);

    reglages_extraction().appliquer(depart);
    Fin_recherche fin;
    ASSERT_TRUE(rechercher(*f, chemin, deux_lignes, fin));
    EXPECT_EQ(fin.ecrit.options.niveau_orthographe, c.niveau >= 0 ? c.niveau : depart.niveau_orthographe);
    EXPECT_EQ(fin.etiquette, c.etiquette);
    const std::string lu = e2e::extraire(*f).texte;
    EXPECT_EQ(e2e::mesurer_erreur(e2e::joindre_lignes(lignes), lu).erreurs, 0) << lu;
  }
}

}  // namespace
