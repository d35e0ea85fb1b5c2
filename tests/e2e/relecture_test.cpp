// A page read, then read again with "&Extraire" on the same page: the
// recognition-options window "Options de chargement" shows instead of a new
// binarisation, and the stored characters are recognised again once it is
// confirmed. Through the real windows, with the font learnt as a user learns it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "e2e/donnees.h"
#include "e2e/pages.h"
#include "e2e/programme_appris.h"
#include "e2e/seance.h"
#include "page/filtre2.h"
#include "support/page_image.h"

namespace {

class Relecture : public e2e::Programme_appris {};

// What the main window showed while the recognition-options window waited.
struct Pendant_options {
  bool vue = false;
  std::string texte;              // OCR.Texte1, Windows-1252
  bool principale_active = true;  // OCR.Enabled
};

namespace detail {

struct Guet_filtre2 {
  OCR* f = nullptr;
  bool confirmer = true;
  Pendant_options pendant;
  e2e::Horloge::time_point fin;
};

void guetter_filtre2(const std::shared_ptr<Guet_filtre2>& g) {
  filtre2* f2 = forms::emplacement_filtre2().peek();
  if (f2 && f2->Visible()) {
    // Offscreen, a window shown is made the active one by the user's first click on it.
    platform::testing::activate(*f2);
    g->pendant.vue = true;
    g->pendant.texte = g->f->Texte1.Text();
    g->pendant.principale_active = g->f->Enabled();
    platform::testing::click(g->confirmer ? f2->Commande1 : f2->Commande2);
    return;
  }
  if (e2e::Horloge::now() < g->fin) platform::testing::after(e2e::kPasAttente, [g] { guetter_filtre2(g); });
}

}  // namespace detail

// "&Extraire" on the page already read, the recognition-options window left
// as it shows and answered by "&OK" or "&Annuler". The result text at the end.
std::string relire(OCR& f, bool confirmer, Pendant_options& pendant) {
  auto guet = std::make_shared<detail::Guet_filtre2>();
  guet->f = &f;
  guet->confirmer = confirmer;
  guet->fin = e2e::Horloge::now() + std::chrono::milliseconds(e2e::kAttenteMaxi);
  platform::testing::after(e2e::kPasAttente, [guet] { detail::guetter_filtre2(guet); });
  const std::string texte = e2e::extraire(f).texte;
  pendant = guet->pendant;
  return texte;
}

// Letters of every height on one line: capitals, ascenders, descenders, dots,
// accents and apostrophes. A comma left of an apostrophe that ends above the
// comma's top is met later by separation and put before it by the text
// assembly, which moves the rows between them: the second reading only finds
// each record's box if the recognition-options window gives it back. UTF-8.
const std::vector<std::string>& lignes_hauteurs_melees() {
  static const std::vector<std::string> l = {
      "l'ensemble des utilisateurs. En impliquant",
      "des gens, d'une grande variété, à l'écart",
      "du soleil, et l'odeur du pain chaud",
  };
  return l;
}

// At unchanged settings a page read again gives the text of its first reading.
TEST_F(Relecture, ReadAgainAtTheSameSettingsGivesTheFirstText) {
  struct Cas {
    const char* pourquoi;
    e2e::Genre_page genre;
    bool lignes_melees;  // the lines above rather than the French text
  };
  const Cas cas[] = {
      {"three lines with letters of different heights", e2e::Genre_page::nette, true},
      {"two columns through column zones, stacked again by the second reading", e2e::Genre_page::colonnes, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const std::string chemin = dossier.dossier().file(std::string(e2e::nom_page(c.genre)) + ".bmp");
    e2e::Reglages_page r{.orthographe = 0,
                         .tolerance_ocr = Options_extraction{}.tolerance_ocr,
                         .tolerance_maxi = Options_extraction{}.tolerance_maxi};
    if (c.lignes_melees) {
      std::vector<std::string> lignes;
      for (const std::string& l : lignes_hauteurs_melees()) lignes.push_back(cp1252::from_utf8(l));
      ASSERT_TRUE(fixtures::save_page_bmp(chemin, lignes, e2e::police_page()));
      r.colonnes = std::vector<e2e::Rectangle_page>{};
    } else {
      const e2e::Page_faite page = e2e::faire_page(c.genre, e2e::texte_francais(), e2e::police_page());
      ASSERT_TRUE(e2e::enregistrer_page(page, chemin));
      r.colonnes = page.colonnes;
    }
    ASSERT_TRUE(e2e::charger_page(*f, chemin, r));
    const std::string premiere = e2e::extraire(*f).texte;
    ASSERT_FALSE(premiere.empty());
    Pendant_options pendant;
    const std::string seconde = relire(*f, true, pendant);
    EXPECT_TRUE(pendant.vue) << "the recognition-options window showed";
    EXPECT_EQ(cp1252::to_utf8(seconde), cp1252::to_utf8(premiere));
  }
}

// A result text the user edited stays while the recognition-options window
// waits and after its "&Annuler"; its "&OK" replaces it by the new reading.
TEST_F(Relecture, AnEditedTextStaysUntilTheOptionsAreConfirmed) {
  const std::string chemin = dossier.dossier().file("hauteurs.bmp");
  std::vector<std::string> lignes;
  for (const std::string& l : lignes_hauteurs_melees()) lignes.push_back(cp1252::from_utf8(l));
  ASSERT_TRUE(fixtures::save_page_bmp(chemin, lignes, e2e::police_page()));
  ASSERT_TRUE(e2e::charger_page(*f, chemin, {.orthographe = 0}));
  const std::string lu = e2e::extraire(*f).texte;
  const std::string corrige = cp1252::from_utf8("Texte corrigé à la main");

  struct Cas {
    const char* pourquoi;
    bool confirmer;
    const std::string& apres;
  };
  const Cas cas[] = {
      {"cancelled: the edited text stays", false, corrige},
      {"confirmed: the page read again", true, lu},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    f->Texte1.set_Text(corrige);
    Pendant_options pendant;
    const std::string apres = relire(*f, c.confirmer, pendant);
    ASSERT_TRUE(pendant.vue) << "the recognition-options window showed";
    EXPECT_EQ(cp1252::to_utf8(pendant.texte), cp1252::to_utf8(corrige)) << "nothing emptied while it waits";
    EXPECT_FALSE(pendant.principale_active) << "the main window waits for it";
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(cp1252::to_utf8(apres), cp1252::to_utf8(c.apres));
    EXPECT_EQ(f->menu_extraire.Caption(), "&Extraire");
  }
}

}  // namespace
