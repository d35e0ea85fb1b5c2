// The built-in texts: the pages and the tips as the program reads them, and
// the reader's faults on small broken files.
#include "help/textes_aide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/cp1252.h"
#include "help/infos_du_jour.h"

namespace {

// The source literals are UTF-8 while the pages hold Windows-1252, so an expected text with
// accents must be converted before it is compared.
std::string w(const char* utf8) { return cp1252::from_utf8(utf8); }

// A caption is compared as the page spells it and need not equal the title of its target: page 9
// says "Filtre" for page 7, titled "Les filtres".
struct Lien {
  const char* legende;
  int page;
};
// `paragraphes` is only a target with a tolerance, whereas number, title and links must match
// exactly and in order.
struct Attendue {
  int numero;
  const char* titre;
  int paragraphes;
  std::vector<Lien> liens;
};

// Titles, paragraph counts and "Voir aussi" links of the forty pages.
const Attendue kPages[] = {
    {1, "Avant propos", 5, {}},
    {2, "Généralités", 8, {}},
    {3, "Fenêtre principale", 6, {{"Coche Pas à pas", 4}, {"Edition", 5}}},
    {4, "Coche Pas à pas", 3, {}},
    {5, "Edition", 3, {{"Les commandes d´images", 10}, {"Aide au texte", 6}, {"Filtres", 7}, {"Macros", 8}}},
    {6, "Aide au texte", 15, {}},
    {7, "Les filtres", 50, {{"Zones d´extraction", 11}}},
    {8, "Les macros", 4, {}},
    {9, "Zones de texte", 12, {{"Filtre", 7}}},
    {10, "Commandes Charger", 15, {{"Edition", 5}, {"Filtre", 7}}},
    {11, "Zones d'extraction", 11, {{"Filtre", 7}, {"Charger", 10}}},
    {12, "Commande dictionnaire", 13, {{"Charger", 5}}},
    {13, "Fenêtre de texte", 4, {}},
    {14, "Police", 7, {}},
    {15, "Extraire", 15, {{"Zones d´extraction", 11}}},
    {16, "Enregistrer / Exporter", 3, {}},
    {17,
     "Module de formes",
     10,
     {{"Commande quitter", 18},
      {"Commande Trier", 19},
      {"Supprimer doubles", 20},
      {"Commandes < >", 21},
      {"Commande police", 22},
      {"Fenêtre de forme", 23},
      {"Zone de texte", 24}}},
    {18, "Commande quitter", 2, {}},
    {19, "Commande Trier", 3, {}},
    {20, "Supprimer doubles", 5, {}},
    {21, "Commandes < >", 6, {}},
    {22, "Commandes police", 5, {{"Commandes < >", 21}}},
    {23, "Fenêtre de forme", 5, {}},
    {24, "Zone de texte", 8, {}},
    {25, "Editeur", 6, {}},
    {26, "Démonstration", 4, {{"Exemple 1", 27}, {"Exemple 2", 28}, {"Exemple 3", 29}, {"Exemple 4", 30}}},
    {27, "Exemple 1", 15, {{"Exemples", 26}, {"Exemple 2", 28}, {"Exemple 3", 29}, {"Exemple 4", 30}}},
    {28, "Exemple 2", 20, {{"Exemples", 26}, {"Exemple 1", 27}, {"Exemple 3", 29}, {"Exemple 4", 30}}},
    {29, "Exemple 3", 21, {{"Exemples", 26}, {"Exemple 1", 27}, {"Exemple 2", 28}, {"Exemple 4", 30}}},
    {30, "Exemple 4", 25, {{"Exemples", 26}, {"Exemple 1", 27}, {"Exemple 2", 28}, {"Exemple 3", 29}}},
    {31, "Conseils et astuces", 10, {}},
    {32, "Installation/dépannage", 9, {}},
    {33, "Droits / distribution", 10, {}},
    {34,
     "TRADUCTEUR",
     8,
     {{"Fenêtre principale", 35},
      {"Fenêtre hortographe", 36},
      {"Fenêtre synonyme", 37},
      {"A noter", 38},
      {"Exemple", 39}}},
    {35, "Fenêtre principale", 2, {}},
    {36, "Fenêtre orthographe", 1, {}},
    {37, "synonyme/approché", 1, {}},
    {38, "A noter", 3, {}},
    {39, "Exemple", 5, {}},
    {40, "Executer un programme", 4, {{"Edition", 5}}},
};

// An empty line counts as blank too, since the search then finds nothing. Only the space character
// is skipped, so a line holding a tab would be a paragraph.
bool blanche(const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; }

// Every text of the program's help and tips, Windows-1252: titles, link
// captions, the pages' non-empty lines and the tips.
std::vector<std::string> tous_les_textes() {
  std::vector<std::string> t;
  // The loop runs over a member of a temporary; binding that member keeps the whole reading alive
  // until the loop ends.
  for (const Page_aide& p : lire_pages_aide(source_pages_aide()).pages) {
    t.push_back(p.titre);
    for (const std::string& l : p.lignes)
      if (!l.empty()) t.push_back(l);
    for (const Lien_voir_aussi& l : p.liens) t.push_back(l.legende);
  }
  for (const auto& [n, texte] : lire_infos_du_jour(source_infos_du_jour()).infos) t.push_back(texte);
  return t;
}

TEST(TextesAide, TheFortyPagesHaveTheirLabelsTitlesAndLinks) {
  const Lecture_pages l = lire_pages_aide(source_pages_aide());
  EXPECT_EQ(l.fautes, std::vector<std::string>{});
  // Stops the test on a wrong count, because the loop below uses one index for both the table and
  // the pages read.
  ASSERT_EQ(l.pages.size(), std::size(kPages));
  for (size_t i = 0; i < std::size(kPages); ++i) {
    const Attendue& a = kPages[i];
    const Page_aide& p = l.pages[i];
    EXPECT_EQ(p.numero, a.numero);
    EXPECT_EQ(p.etiquette, etiquette_page(a.numero));
    EXPECT_EQ(p.titre, w(a.titre)) << "page " << a.numero;
    // Fatal for the same reason as the page count: the link loop indexes both lists up to the
    // expected size.
    ASSERT_EQ(p.liens.size(), a.liens.size()) << "page " << a.numero;
    for (size_t k = 0; k < a.liens.size(); ++k) {
      EXPECT_EQ(p.liens[k].legende, w(a.liens[k].legende)) << "page " << a.numero << ", link " << k + 1;
      EXPECT_EQ(p.liens[k].page, a.liens[k].page) << "page " << a.numero << ", link " << k + 1;
    }
    // The first and the last line are paragraphs; the length is the
    // subject's, within about a fifth of the page's paragraph count.
    ASSERT_FALSE(p.lignes.empty()) << "page " << a.numero;
    EXPECT_FALSE(blanche(p.lignes.front())) << "page " << a.numero;
    EXPECT_FALSE(blanche(p.lignes.back())) << "page " << a.numero;
    int paragraphes = 0;
    for (const std::string& ligne : p.lignes) paragraphes += blanche(ligne) ? 0 : 1;
    // Dividing by 5.0 keeps the fraction for the rounding: 50 paragraphs allow 10 more or fewer, 8
    // allow 2 (1.6 rounded) and 3 allow 1. A page of 1 or 2 rounds to 0 and must match exactly.
    const int ecart = static_cast<int>(std::lround(a.paragraphes / 5.0));
    EXPECT_LE(std::abs(paragraphes - a.paragraphes), ecart)
        << "page " << a.numero << ": " << paragraphes << " paragraphs for " << a.paragraphes;
  }
}

TEST(TextesAide, The187TipsAndTheirShapes) {
  const Lecture_infos l = lire_infos_du_jour(source_infos_du_jour());
  EXPECT_EQ(l.fautes, std::vector<std::string>{});
  // The keys are distinct and sorted, so this size together with a first key of 1 and a last key
  // of `kInfosEcrites` leaves no number missing.
  ASSERT_EQ(l.infos.size(), static_cast<size_t>(kInfosEcrites));
  EXPECT_EQ(l.infos.begin()->first, 1);
  EXPECT_EQ(l.infos.rbegin()->first, kInfosEcrites);
  for (int n = 1; n <= kInfosEcrites; ++n) EXPECT_FALSE(texte_info(n).empty()) << "tip " << n;
  // Numbers above the last written tip are still accepted up to `kNumerosInfos` and give an empty
  // text.
  for (int n = kInfosEcrites + 1; n <= kNumerosInfos; ++n) EXPECT_EQ(texte_info(n), "") << "tip " << n;

  // Splits a tip at each CR LF and keeps empty lines, so the count is the number of line ends plus
  // one: "a\r\n\r\nb" gives "a", "" and "b". A text without a line end gives one element.
  const auto lignes = [](int n) {
    std::vector<std::string> v;
    const std::string& t = texte_info(n);
    size_t debut = 0;
    // `p + 2` steps over both characters of the line end; what follows the last one is added after
    // the loop.
    for (size_t p; (p = t.find("\r\n", debut)) != std::string::npos; debut = p + 2)
      v.push_back(t.substr(debut, p - debut));
    v.push_back(t.substr(debut));
    return v;
  };
  const std::vector<std::string> un = lignes(1);
  ASSERT_EQ(un.size(), 6u) << "the credits";
  EXPECT_EQ(un[1], "");
  for (size_t i : {0u, 2u, 3u, 4u, 5u}) EXPECT_FALSE(un[i].empty()) << "line " << i + 1 << " of tip 1";
  EXPECT_EQ(lignes(130).size(), 3u);
  // Two numbers share one text, so tips must not be assumed to differ from each other.
  EXPECT_EQ(texte_info(50), texte_info(51));
  // Starts at 2 because tip 1 has six lines, and leaves out 130, which has three.
  for (int n = 2; n <= kInfosEcrites; ++n)
    if (n != 130) {
      EXPECT_EQ(lignes(n).size(), 1u) << "tip " << n << " is one paragraph";
    }
}

TEST(TextesAide, EveryTextIsWindows1252AndNeutral) {
  const std::vector<std::string> textes = tous_les_textes();
  // Guards the loop below, which would pass without checking anything if the readers returned no
  // text.
  ASSERT_GT(textes.size(), 500u);
  for (const std::string& t : textes) {
    EXPECT_FALSE(t.empty());
    // A byte that did not survive the way to UTF-8 and back would change the text here.
    EXPECT_EQ(cp1252::from_utf8(cp1252::to_utf8(t)), t);
    const std::string petit = cp1252::lower(t);
    for (const char* interdit : {"@", "http", "www."})
      EXPECT_EQ(petit.find(interdit), std::string::npos) << '"' << interdit << "\" in: " << cp1252::to_utf8(t);
  }
}

TEST(TextesAide, TheReaderNotesEveryFault) {
  // `infos` picks the reader: true for the tips, false for the pages. `nom` only names the case
  // when it fails.
  struct Cas {
    const char* nom;
    const char* texte;
    bool infos;
  };
  const Cas cas[] = {
      {"text before the first page", "avant\n%% page 1\n%% titre T\nligne\n", false},
      {"a page number out of range", "%% page 43\n%% titre T\nligne\n", false},
      {"a page twice", "%% page 1\n%% titre T\nligne\n%% page 1\n%% titre T\nligne\n", false},
      {"no title", "%% page 1\nligne\n", false},
      {"no text", "%% page 1\n%% titre T\n\n", false},
      {"a first line that is no paragraph", "%% page 1\n%% titre T\n    \nligne\n", false},
      {"a link without its page", "%% page 1\n%% titre T\n%% lien Ailleurs\nligne\n", false},
      {"a link to no page", "%% page 1\n%% titre T\n%% lien Ailleurs -> 0\nligne\n", false},
      {"a directive among the lines", "%% page 1\n%% titre T\nligne\n%% lien A -> 2\n", false},
      {"a character Windows-1252 lacks", "%% page 1\n%% titre T\nune flèche →\n", false},
      {"a tip twice", "%% info 1\nun\n%% info 1\ndeux\n", true},
      {"an empty tip", "%% info 1\n\n%% info 2\ndeux\n", true},
      {"a tip without a number", "%% info x\nun\n", true},
      {"text before the first tip", "un\n%% info 1\nun\n", true},
      {"a tip in a character Windows-1252 lacks", "%% info 1\n✓\n", true},
  };
  for (const Cas& c : cas) {
    // The list of faults is taken out of the temporary reading, so it outlives it. Which fault is
    // noted is not checked, only that there is one; a case that breaks a second rule by mistake
    // would therefore still pass.
    const auto fautes = c.infos ? lire_infos_du_jour(c.texte).fautes : lire_pages_aide(c.texte).fautes;
    EXPECT_FALSE(fautes.empty()) << c.nom;
  }
  // A correct text that uses the reader's freedoms: pages out of order, an indented first line, an
  // empty line between paragraphs, and a link to page 3, which the text does not contain. Pages
  // come back in the order of the text, so page 2 is at index 0.
  const Lecture_pages bonne = lire_pages_aide(
      "%% page 2\n%% titre Deux\n%% lien Un -> 1\n%% lien Trois´ -> 3\n    Alinéa\n\n- Étape\n\n\n%% page 1\n%% titre "
      "Un\nseul\n");
  EXPECT_EQ(bonne.fautes, std::vector<std::string>{});
  ASSERT_EQ(bonne.pages.size(), 2u);
  EXPECT_EQ(bonne.pages[0].lignes, (std::vector<std::string>{w("    Alinéa"), "", w("- Étape")}))
      << "the empty lines before the next page are not the page's";
  EXPECT_EQ(bonne.pages[0].liens[1].legende, w("Trois´"));
  EXPECT_EQ(bonne.pages[0].liens[1].page, 3);
  // Tips are looked up by number, whatever their order in the text. The empty line inside tip 3 is
  // kept and the one before the next directive is dropped.
  const Lecture_infos infos = lire_infos_du_jour("%% info 3\nun\n\ndeux\n\n%% info 1\nseul\n");
  EXPECT_EQ(infos.fautes, std::vector<std::string>{});
  EXPECT_EQ(infos.infos.at(3), "un\r\n\r\ndeux");
  EXPECT_EQ(infos.infos.at(1), "seul");
}

}  // namespace
