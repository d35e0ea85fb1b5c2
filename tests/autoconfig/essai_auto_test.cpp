// The program's own trials over a drawn page, through the whole search: what
// the sample reads with each ink colour, and what "&Quitter" writes back.
#include "autoconfig/essai_auto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autoconfig/binarisation_auto.h"
#include "autoconfig/recherche_auto.h"
#include "autoconfig/separation_auto.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "platform/clock.h"
#include "platform/picture.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

constexpr platform::Colour kNoir = 0;
constexpr platform::Colour kBlanc = 0xFFFFFF;
constexpr Taille_tuile kTuile{36, 35};

// Three bars of ink, 6 x 14 pixels, on white paper of 200 x 150 pixels, the
// third with a hole of 2 x 2 pixels in its middle. At white ink the paper is
// one patch of more than 25000 pixels, which separation drops by "points
// maxi", and the hole is the only character left, a speck whose box sides
// measure 1 (x2 - x1).
platform::Picture barres() {
  platform::Picture p(200, 150, kBlanc);
  for (int b = 0; b < 3; ++b)
    for (int x = 20 + 30 * b; x < 26 + 30 * b; ++x)
      for (int y = 60; y < 74; ++y) p.set_pixel(x, y, kNoir);
  for (int x = 82; x < 84; ++x)
    for (int y = 66; y < 68; ++y) p.set_pixel(x, y, kBlanc);
  return p;
}

class Poste_page : public Poste_auto {
 public:
  explicit Poste_page(const platform::Picture& page) : page_(page) {}
  Pixel_view copie() override { return view_of(page_); }
  Rectangle_page zone() override {
    return {0, 0, static_cast<double>(page_.width() - 1), static_cast<double>(page_.height() - 1)};
  }
  Taille_tuile tuile() override { return kTuile; }
  void message(const std::string& texte) override { messages.push_back(texte); }
  void ceder() override {}
  std::vector<std::string> messages;

 private:
  const platform::Picture& page_;
};

// The records the trial separation makes of the page at one ink colour, exactly.
std::vector<Image_car> caracteres_a(const platform::Picture& page, platform::Colour encre) {
  const Pixel_view v = view_of(page);
  Entree_binarisation_auto b{v,
                             {0, 0, static_cast<double>(v.width - 1), static_cast<double>(v.height - 1)},
                             kTuile,
                             {static_cast<double>(encre & 0xFF), static_cast<double>((encre >> 8) & 0xFF),
                              static_cast<double>((encre >> 16) & 0xFF), 0},
                             100};
  Entree_separation_auto e;
  e.largeur_page = v.width;
  e.hauteur_page = v.height;
  table_car_t table;
  const Resultat_separation_auto s = separer_auto(binariser_auto(b), e, table);
  std::vector<Image_car> images(static_cast<size_t>(s.caracteres));
  for (size_t k = 0; k < images.size(); ++k)
    std::copy_n(s.enregistrements.begin() + static_cast<long>(k * Image_car::kTaille), Image_car::kTaille,
                images[k].octets.begin());
  return images;
}

// The program's trials, each raw text noted with the red of its ink and its
// ink tolerance.
class Essais_notes : public Essai_programme {
 public:
  Essais_notes(Reglages_extraction& r, Etat_auto& e) : Essai_programme(r, e), r_(r) {}
  Resultat_essai essai(Poste_auto& poste) override {
    Resultat_essai r = Essai_programme::essai(poste);
    textes.push_back(r_.texte_encre(0) + " " + std::to_string(r_.valeur(valeur::kToleranceCouleur)) + ": " + r.texte);
    return r;
  }
  std::vector<std::string> textes;

 private:
  const Reglages_extraction& r_;
};

TEST(EssaiProgramme, ASpeckReadAsALetterIsNoFindWhereTheStartReadEveryBar) {
  // The memory reads a bar "#", the bar with the hole "$" and the speck "e":
  // the user's settings (black ink at 40 %) read "##$", which scores nothing;
  // at white ink the sample reads "e" alone, which scores 1.
  fixtures::Program_folder dossier;
  const platform::Picture page = barres();
  const std::vector<Image_car> noirs = caracteres_a(page, kNoir);
  const std::vector<Image_car> blancs = caracteres_a(page, kBlanc);
  ASSERT_EQ(noirs.size(), 3u);
  ASSERT_EQ(blancs.size(), 1u);
  etat_memoire().fichiers = jeu_fichiers::du_jeu(0);
  fixtures::write_precise_file(dossier.file("ocr.zub"),
                               {{noirs[0].lignes(), "#"}, {noirs[2].lignes(), "$"}, {blancs[0].lignes(), "e"}});
  charger_memoire_precise();

  Reglages_extraction r;
  const Options_extraction avant = r.options();
  Etat_auto e;
  Poste_page poste(page);
  Essais_notes essais(r, e);
  platform::FixedClock horloge;
  platform::Clock* horloge_avant = platform::use_clock(&horloge);
  executer_recherche(e, r, poste, essais);
  platform::use_clock(horloge_avant);
  drapeau_extraction().arreter();

  ASSERT_GE(essais.textes.size(), 3u);
  const std::vector<std::string> premiers(essais.textes.begin(), essais.textes.begin() + 3);
  EXPECT_EQ(premiers, (std::vector<std::string>{"0 40: ##$", "0 0: ##$", "255 0: e"}))
      << "the user's settings, then batch 1's black and white";
  // Written back, the speck's settings (white ink, points maxi 3 x 1², height
  // and width maxi 6 x 1) would read nothing of the page.
  EXPECT_EQ(e.meilleur_texte, "");
  EXPECT_EQ(poste.messages, std::vector<std::string>{message_sans_configuration()});
  EXPECT_EQ(r.options(), avant);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(r.texte_encre(k), "0") << k;
}

}  // namespace
