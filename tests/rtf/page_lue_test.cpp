// The editor over a page that the whole program has read: the font taught as
// a user teaches it, a page of three paragraphs in one size and one margin
// opened through "Ouvrir un fichier" and extracted, then "Exportation RTF"
// laid out from that extraction and saved. The text of such a page differs
// from its boxes here and there (a letter mended by the correction chain, a
// mark it spaces out, quotation marks it does not know), and the layout must
// hold through it.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "e2e/donnees.h"
#include "e2e/pages.h"
#include "e2e/programme_appris.h"
#include "e2e/seance.h"
#include "platform/testing.h"
#include "rtf/rtf.h"
#include "support/fixtures.h"
#include "support/page_image.h"

namespace {

namespace script = platform::testing;

// UTF-8.
const char* const kParagraphes[] = {
    "L'atelier du relieur occupe le rez-de-chaussée d'une maison étroite, au fond d'une cour pavée que l'on "
    "gagne par un porche bas. Sur l'enseigne, à peine lisible, on devine encore les mots « Reliure et dorure », "
    "peints il y a plus de soixante ans par le grand-père de l'artisan actuel. Dès huit heures, la porte s'ouvre "
    "et une odeur de colle, de cuir et de papier ancien se répand jusque dans la rue. Le relieur, un homme calme "
    "aux mains sûres, reçoit les clients derrière un long établi couvert d'outils : des plioirs en os, des "
    "couteaux à parer, des pinceaux, des fers à dorer rangés par taille, et une presse en fonte qui date de 1908.",
    "La petite gare se dresse à la sortie du bourg, au bout d'une avenue bordée de platanes. Construite en 1887, "
    "elle a gardé sa façade de briques roses, son horloge ronde et sa marquise de verre, que l'on a repeinte en "
    "vert l'été dernier. Chaque jour, six trains s'y arrêtent dans chaque sens : le premier part à six heures "
    "douze vers la préfecture, le dernier revient peu avant minuit.",
    "Au-dessus du village, sur une pente exposée au midi, s'étend le verger de la famille Moreau. On y compte "
    "près de quatre cents arbres : des pommiers surtout, mais aussi des poiriers, des pruniers, quelques "
    "cerisiers et deux vieux noyers qui marquent la limite du terrain.",
};

// Quarter millimetres to the twips of the written file.
constexpr double kTwipsParQuart = 14.17;
// A line's stop 1 is its first box's left edge: the margin, plus the blank
// that the first letter's drawing leaves at its left. Pixels.
constexpr int kBlancAGauche = 8;

bool lettre(uint8_t c) { return cp1252::upper(c) != cp1252::lower(c); }

// What the written file gives the page's text: the size of every letter (\fs,
// half points), every tab stop (\tx, twips) and the number of letters.
struct Lu_rtf {
  std::set<int> tailles;
  std::vector<int> arrets;
  int lettres = 0;
};

Lu_rtf lire_rtf(const std::string& rtf) {
  Lu_rtf l;
  int fs = -1;
  auto lue = [&](uint8_t c) {
    if (!lettre(c)) return;
    l.tailles.insert(fs);
    ++l.lettres;
  };
  // The text begins with the first paragraph, after the tables.
  size_t p = rtf.find("\\pard");
  while (p < rtf.size()) {
    if (rtf[p] != '\\') {
      if (rtf[p] != '\r' && rtf[p] != '\n') lue(static_cast<uint8_t>(rtf[p]));
      ++p;
      continue;
    }
    if (rtf.compare(p, 2, "\\'") == 0) {
      lue(static_cast<uint8_t>(std::stoi(rtf.substr(p + 2, 2), nullptr, 16)));
      p += 4;
      continue;
    }
    size_t q = p + 1;
    while (q < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[q]))) ++q;
    if (q == p + 1) {  // an escaped brace or backslash
      lue(static_cast<uint8_t>(rtf[q]));
      p = q + 1;
      continue;
    }
    size_t r = q;
    while (r < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[r])) || rtf[r] == '-')) ++r;
    const std::string mot = rtf.substr(p + 1, q - p - 1);
    if (mot == "fs") fs = std::stoi(rtf.substr(q, r - q));
    if (mot == "tx") l.arrets.push_back(std::stoi(rtf.substr(q, r - q)));
    p = r < rtf.size() && rtf[r] == ' ' ? r + 1 : r;
  }
  return l;
}

class PageLue : public e2e::Programme_appris {};

TEST_F(PageLue, APageOfOneSizeIsWrittenInOneSizeWithItsStopsAtItsMargin) {
  const platform::FontSpec police = e2e::police_page();
  std::vector<std::string> lignes;
  for (const char* paragraphe : kParagraphes) {
    if (!lignes.empty()) lignes.push_back("");
    for (const std::string& l :
         e2e::couper_lignes(cp1252::from_utf8(paragraphe), police, e2e::kLargeurA4 - 2 * e2e::kMarge))
      lignes.push_back(l);
  }
  const std::string page = dossier.dossier().file("trois_paragraphes.bmp");
  ASSERT_TRUE(fixtures::save_page_bmp(page, lignes, police, {.margin = e2e::kMarge}));
  ASSERT_TRUE(e2e::charger_page(*f, page, {}));
  const std::string texte = e2e::extraire(*f).texte;

  script::Dialogs dialogues;
  dialogues.expect_message(cp1252::from_utf8("Faut-il effectuer la mise en forme suivant la dernière extraction?"),
                           platform::vbYes, "Mise en forme");
  script::pick(f->menu_rtf);
  rtf& w = forms::rtf();
  const std::string nom = dossier.dossier().file("trois_paragraphes.rtf");
  dialogues.answer_save(nom);
  script::pick(w.enregistrer);
  const Lu_rtf lu = lire_rtf(fixtures::read_file(nom));

  auto compter = [](const std::string& t) {
    int n = 0;
    for (const char c : t) n += lettre(static_cast<uint8_t>(c)) ? 1 : 0;
    return n;
  };
  const int lettres = compter(texte);
  int dessinees = 0;
  for (const std::string& l : lignes) dessinees += compter(l);
  ASSERT_GT(lettres, dessinees * 9 / 10) << "the page was read";
  EXPECT_EQ(lu.lettres, lettres) << "every letter read is written";
  EXPECT_EQ(lu.tailles.size(), 1u) << "one size for every word; " << testing::PrintToString(lu.tailles);
  const double largeur = w.document().page.largeur * kTwipsParQuart;
  ASSERT_FALSE(lu.arrets.empty()) << "the lines start at the margin: an indent to a stop";
  for (const int tx : lu.arrets) {
    EXPECT_LT(tx, largeur) << "a stop within the page's width";
    const double pixels = tx / kTwipsParQuart;
    EXPECT_TRUE(pixels >= e2e::kMarge - 1 && pixels <= e2e::kMarge + kBlancAGauche)
        << "\\tx" << tx << ": every line starts at the page's one margin, " << e2e::kMarge << " pixels";
  }
  script::pick(w.Quitter);
}

}  // namespace
