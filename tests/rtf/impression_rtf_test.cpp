// The page on paper, printed on the recording printer with fixed metrics:
// where every text lands, in which font and colour, and on which sheet.
#include "rtf/impression_imprimante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "mesure_fixe.h"
#include "platform/printer.h"
#include "rtf/fenetre_mesure_ecran.h"
#include "sortie_commande.h"
#include "support/fixtures.h"

namespace {

using essai_rtf::Mesure_fixe;

// A size measured at 10 pixels on the screen (7.5 points): 10 units wide, 12 high.
constexpr float kDix = 7.5f / 1.1f;
// Measured at 30 pixels: a line 32 units high.
constexpr float kTrente = 22.5f / 1.1f;

const std::vector<std::string> kPolices = {"DejaVu Sans", "DejaVu Serif"};

// A page of 200 x 300 units on a printable area of 4000 x 3000 twips: 20
// twips a unit across, 10 down. The pen moves by the screen's widths (10
// units a character, 200 twips), not by the recording printer's 100 twips.
Document_rtf page(const std::string& texte, float taille = kDix) {
  Document_rtf d = essai_rtf::document(texte, taille);
  d.page = {200, 300, 20, 30, 10, 50};
  return d;
}

struct Sortie {
  platform::RecordingPrinter imprimante;
  bool ok = false;
};

// On a printable area of `taille` twips, on the printer named `nom` (empty:
// no printer; by default the recording printer's own name).
Sortie imprimer(const Document_rtf& d, bool page_a_ajuster = false, platform::PageSize taille = {4000, 3000},
                const std::optional<std::string>& nom = std::nullopt) {
  Sortie s;
  s.imprimante.size = taille;
  if (nom) s.imprimante.printer_name = *nom;
  Mesure_fixe m;
  Cache_mesure cache(m);
  s.ok = imprimer_document(s.imprimante, d, kPolices, page_a_ajuster, cache);
  return s;
}

std::string vides(int n) {
  std::string t;
  for (int k = 0; k < n; ++k) t += "\r\n";
  return t;
}

std::string lignes(int n) {
  std::string t;
  for (int k = 0; k < n; ++k) t += k ? "\r\na" : "a";
  return t;
}

// The number of texts printed on each sheet.
std::vector<int> par_feuille(const platform::RecordingPrinter& p) {
  std::vector<int> n;
  for (const auto& t : p.texts) {
    if (static_cast<int>(n.size()) < t.page) n.resize(static_cast<size_t>(t.page));
    ++n[static_cast<size_t>(t.page - 1)];
  }
  return n;
}

struct Trace {
  std::string texte;
  int page;
  int x, y;  // twips
};

TEST(ImpressionRtf, TextsLandWhereTheWalkPutsThemOnPaper) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    int16_t marge_gauche = 20;
    int16_t marge_droite = 30;
    std::vector<std::pair<int, int>> decalages;  // paragraph, level
    std::vector<int16_t> arrets;                 // paragraph 0
    bool ajuster = false;
    std::vector<Trace> traces;
  };
  const std::string quarante(40, 'a');
  // clang-format off
  const Cas cas[] = {
      {"the first line's top is the top margin, its start the left margin", "ab", 20, 30, {}, {}, false,
       {{"a", 1, 400, 100}, {"b", 1, 600, 100}}},
      // The spaces of an indent measure as the screen's at 100 %: 11 points,
      // 15 pixels, 7 wide and 17 high.
      {"indents print 4, 8 or 12 spaces and the pen moves by their width on the screen", "a\r\nb\r\nc", 20, 30,
       {{0, 1}, {1, 2}, {2, 3}}, {}, false,
       {{"    ", 1, 400, 60}, {"a", 1, (20 + 28) * 20, 100}, {std::string(8, ' '), 1, 400, 180},
        {"b", 1, (20 + 56) * 20, 220}, {std::string(12, ' '), 1, 400, 300}, {"c", 1, (20 + 84) * 20, 340}}},
      {"a line ends at the right margin: 13 characters in 130 units between margins of 60 and 10", quarante, 60, 10,
       {}, {}, false, {{"a", 1, (60 + 12 * 10) * 20, 100}, {"a", 1, 1200, 220}}},
      {"15 characters in 150 units between margins of 20 and 30", quarante, 20, 30, {}, {}, false,
       {{"a", 1, (20 + 14 * 10) * 20, 100}, {"a", 1, 400, 220}}},
      {"a 'W' of 100 units stands alone on each line of 150", std::string(3, 'W'), 20, 30, {}, {}, false,
       {{"W", 1, 400, 100}, {"W", 1, 400, 220}, {"W", 1, 400, 340}}},
      {"a continuation line starts at the left margin without the indent", quarante, 20, 30, {{0, 1}}, {}, false,
       {{"a", 1, (20 + 28 + 11 * 10) * 20, 100}, {"a", 1, 400, 220}}},
      {"a tab goes to the left margin + its stop; beyond the last stop it prints as a character", "a\tb\tc", 20, 30,
       {}, {30}, false, {{"a", 1, 400, 100}, {"b", 1, 1000, 100}, {"\t", 1, 1200, 100}, {"c", 1, 1400, 100}}},
      {"with the page to be fitted no line ends by width", quarante, 60, 10, {}, {}, true,
       {{"a", 1, (60 + 39 * 10) * 20, 100}}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Document_rtf d = page(c.texte);
    d.page.marge_gauche = c.marge_gauche;
    d.page.marge_droite = c.marge_droite;
    essai_rtf::appliquer_forme(d, {}, c.decalages, c.arrets);
    const Sortie s = imprimer(d, c.ajuster);
    EXPECT_TRUE(s.ok) << c.pourquoi;
    EXPECT_EQ(s.imprimante.documents, 1) << c.pourquoi;
    for (const Trace& t : c.traces) {
      const auto& textes = s.imprimante.texts;
      const auto it = std::find_if(textes.begin(), textes.end(), [&](const auto& r) {
        return r.text == t.texte && r.page == t.page && r.x == t.x && r.y == t.y;
      });
      EXPECT_NE(it, textes.end()) << c.pourquoi << ": \"" << t.texte << "\" on sheet " << t.page << " at (" << t.x
                                  << ", " << t.y << ")";
    }
    if (c.ajuster) {
      EXPECT_TRUE(std::all_of(s.imprimante.texts.begin(), s.imprimante.texts.end(), [](const auto& r) {
        return r.y == 100;
      })) << c.pourquoi;
    }
  }
}

TEST(ImpressionRtf, EachCharacterPrintsInItsFaceSizeStylesAndColour) {
  Document_rtf d = page("ab\r\nc");
  Cellule_rtf& a = d.cellules[1];
  a.police = 1;
  a.taille = 20;
  a.gras = a.italique = a.souligne = a.barre = 1;
  a.couleur = static_cast<float>(platform::rgb(1, 2, 3));
  d.cellules[3] = a;  // the CR: the indent takes its face and styles, at its own size
  d.set_decalage(1, 1);
  const Sortie s = imprimer(d);
  ASSERT_EQ(s.imprimante.texts.size(), 4u);
  // Sizes as the screen measures them at 100 % (20 x 1.1 points: 29 pixels,
  // 21.75 points), scaled as the page is onto the paper: 10 twips a unit
  // down, the smaller scale, where a screen pixel is 15 twips.
  const double echelle = 10.0 / 15;
  const auto& ta = s.imprimante.texts[0];
  EXPECT_EQ(ta.font.name, "DejaVu Serif");
  EXPECT_DOUBLE_EQ(ta.font.size, 21.75 * echelle);
  EXPECT_TRUE(ta.font.bold && ta.font.italic && ta.font.underline && ta.font.strikeout);
  EXPECT_EQ(ta.colour, platform::rgb(1, 2, 3));
  const auto& tb = s.imprimante.texts[1];
  EXPECT_EQ(tb.font.name, "DejaVu Sans");
  EXPECT_NEAR(tb.font.size, 7.5 * echelle, 1e-5);
  EXPECT_FALSE(tb.font.bold || tb.font.italic || tb.font.underline || tb.font.strikeout);
  EXPECT_EQ(tb.colour, 0);
  const auto& retrait = s.imprimante.texts[2];
  EXPECT_EQ(retrait.text, "    ");
  EXPECT_EQ(retrait.font.name, "DejaVu Serif");
  EXPECT_DOUBLE_EQ(retrait.font.size, 11.25 * echelle) << "11 points on the screen: 15 pixels";
  EXPECT_TRUE(retrait.font.bold && retrait.font.underline);
}

TEST(ImpressionRtf, ASheetEndsWhenALineWouldPassTheBottomMargin) {
  // Lines 12 high from 10: line k's bottom is 22 + 12 k.
  struct Cas {
    const char* pourquoi;
    int16_t marge_bas;
    std::vector<int> par_feuille;
  };
  const Cas cas[] = {
      {"a bottom exactly on the margin (250) stays: 20 lines a sheet", 50, {20, 20, 5}},
      {"one unit less room: 19 lines a sheet", 51, {19, 19, 7}},
  };
  for (const Cas& c : cas) {
    Document_rtf d = page(lignes(45));
    d.page.marge_bas = c.marge_bas;
    const Sortie s = imprimer(d);
    EXPECT_EQ(par_feuille(s.imprimante), c.par_feuille) << c.pourquoi;
    EXPECT_EQ(s.imprimante.pages, static_cast<int>(c.par_feuille.size())) << c.pourquoi << ": no blank sheet after";
    for (int feuille = 1; feuille <= s.imprimante.pages; ++feuille) {
      const auto premier = std::find_if(s.imprimante.texts.begin(), s.imprimante.texts.end(),
                                        [&](const auto& r) { return r.page == feuille; });
      ASSERT_NE(premier, s.imprimante.texts.end()) << c.pourquoi;
      EXPECT_EQ(premier->x, 400) << c.pourquoi;
      EXPECT_EQ(premier->y, 100) << c.pourquoi << ": sheet " << feuille << " begins at the top margin";
    }
  }
}

TEST(ImpressionRtf, ALineTallerThanTheSpaceLeftMovesWholeToTheNextSheet) {
  // 19 lines end at 238; the 20th, 32 high with its indent, would end at 270.
  Document_rtf d = page(lignes(19) + "\r\nbC");
  const int b = d.longueur() - 1;
  d.cellules[static_cast<size_t>(b + 1)].taille = kTrente;
  d.set_decalage(19, 1);
  const Sortie s = imprimer(d);
  const auto& t = s.imprimante.texts;
  ASSERT_EQ(t.size(), 22u);
  EXPECT_EQ(t[18].page, 1);
  // The indent, b and C together at the top of sheet 2, on a line 32 high.
  const std::vector<Trace> attendu = {
      {"    ", 2, 400, 220}, {"b", 2, (20 + 28) * 20, 260}, {"C", 2, (20 + 28 + 10) * 20, 100}};
  for (size_t k = 0; k < attendu.size(); ++k) {
    EXPECT_EQ(t[19 + k].text, attendu[k].texte);
    EXPECT_EQ(t[19 + k].page, attendu[k].page) << attendu[k].texte;
    EXPECT_EQ(t[19 + k].x, attendu[k].x) << attendu[k].texte;
    EXPECT_EQ(t[19 + k].y, attendu[k].y) << attendu[k].texte;
  }
  EXPECT_EQ(s.imprimante.pages, 2);
}

TEST(ImpressionRtf, NoBlankSheetIsEverPrinted) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    float grand;  // size of character 1, else kDix
    std::vector<int> par_feuille;
    int y_dernier;  // twips
  };
  // clang-format off
  const Cas cas[] = {
      {"a line taller than an empty sheet prints on it, cut; the next line takes a new sheet", "A\r\nb", 300, {1, 1},
       100},
      {"blank lines at the start that fill a sheet: the text still starts on the first sheet, at the top",
       vides(30) + "a", 0, {1}, 100},
      {"line ends after the text start no sheet", "a\r\n\r\n\r\n", 0, {1}, 100},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Document_rtf d = page(c.texte);
    if (c.grand > 0) d.cellules[1].taille = c.grand;
    const Sortie s = imprimer(d);
    EXPECT_EQ(par_feuille(s.imprimante), c.par_feuille) << c.pourquoi;
    EXPECT_EQ(s.imprimante.pages, static_cast<int>(c.par_feuille.size())) << c.pourquoi;
    ASSERT_FALSE(s.imprimante.texts.empty()) << c.pourquoi;
    EXPECT_EQ(s.imprimante.texts.back().y, c.y_dernier) << c.pourquoi;
  }
}

TEST(ImpressionRtf, NothingToPrintOnOrNothingToPrint) {
  struct Cas {
    const char* pourquoi;
    std::string nom;
    platform::PageSize taille;
    int16_t largeur, hauteur;
    std::string texte;
    bool ok;
  };
  const Cas cas[] = {
      {"no printer", "", {4000, 3000}, 200, 300, "a", false},
      {"a printer without printable area", "Imprimante", {0, 3000}, 200, 300, "a", false},
      {"a page of no width prints nothing", "Imprimante", {4000, 3000}, 0, 300, "a", true},
      {"a page of negative height prints nothing", "Imprimante", {4000, 3000}, 200, -5, "a", true},
      {"an empty text prints nothing", "Imprimante", {4000, 3000}, 200, 300, "", true},
  };
  for (const Cas& c : cas) {
    Document_rtf d = page(c.texte);
    d.page.largeur = c.largeur;
    d.page.hauteur = c.hauteur;
    const Sortie s = imprimer(d, false, c.taille, c.nom);
    EXPECT_EQ(s.ok, c.ok) << c.pourquoi;
    EXPECT_TRUE(s.imprimante.texts.empty()) << c.pourquoi;
    EXPECT_EQ(s.imprimante.documents, 0) << c.pourquoi;
  }
}

// ---------------------------------------------------------------- on real paper

const char* const kMots[] = {"les",  "vieux",    "marins", "partaient",   "toujours", "d'un",
                             "port", "sans",     "nom,",   "vers",        "une",      "mer",
                             "que",  "personne", "ne",     "connaissait", "encore."};

// Lines without their spaces: the screen shows spaces as characters where a
// reader of the PDF sees gaps.
std::string sans_espaces(const std::string& s) {
  std::string t;
  for (const char c : s)
    if (c != ' ' && c != '\f' && c != '\r') t += c;
  return t;
}

// The screen's visual lines at 100 %, from the characters drawn: a line
// starts where the pen goes back left.
std::vector<std::string> lignes_ecran(const Document_rtf& d, Cache_mesure& m) {
  const Disposition dis =
      disposer(d, cadre_ecran(1, d.page.largeur - d.page.marge_gauche - d.page.marge_droite, false), m, 1e9);
  std::vector<std::string> lignes;
  float x = 1e9f;
  for (const Glyphe& g : dis.glyphes) {
    if (g.x < x) lignes.emplace_back();
    x = g.x;
    lignes.back() += static_cast<char>(g.c);
  }
  for (std::string& l : lignes) l = sans_espaces(l);
  return lignes;
}

std::vector<std::string> lignes_pdf(const std::string& chemin) {
  std::vector<std::string> lignes;
  const std::string texte = essai_rtf::sortie_de("pdftotext -raw '" + chemin + "' - 2>/dev/null");
  size_t debut = 0;
  for (size_t fin = texte.find('\n'); fin != std::string::npos; debut = fin + 1, fin = texte.find('\n', debut)) {
    const std::string l = sans_espaces(texte.substr(debut, fin - debut));
    if (!l.empty()) lignes.push_back(l);
  }
  return lignes;
}

// Lines of whole words, each as wide on the screen as `plein` of the text
// area allows, or one paragraph of them all when `paragraphe`.
std::string texte_de_lignes(const Document_rtf& modele, Cache_mesure& m, double plein, bool paragraphe) {
  const double zone = modele.page.largeur - modele.page.marge_gauche - modele.page.marge_droite;
  Document_rtf essai = modele;
  const Stylo s = [&] {
    Stylo st;
    st.police = modele.cellule(0).police;
    st.points = static_cast<double>(modele.cellule(0).taille) * 1.1;
    return st;
  }();
  const auto largeur = [&](const std::string& t) {
    double w = 0;
    for (const char c : t) w += m.caractere(s.mesure(), static_cast<uint8_t>(c)).largeur;
    return w;
  };
  std::string texte;
  std::string ligne;
  size_t k = 0;
  for (int n = 0; n < 6; ++n) {
    for (;; ++k) {
      const std::string mot = kMots[k % std::size(kMots)];
      const std::string essai_ligne = ligne.empty() ? mot : ligne + " " + mot;
      if (largeur(essai_ligne) > plein * zone) break;
      ligne = essai_ligne;
    }
    texte += (texte.empty() ? "" : paragraphe ? " " : "\r\n") + ligne;
    ligne.clear();
  }
  return texte;
}

TEST(ImpressionRtf, ThePrintedLinesBreakWhereTheScreensDo) {
  if (essai_rtf::sortie_de("command -v pdftotext").empty())
    GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
  const std::vector<std::string> polices = {"DejaVu Serif", "DejaVu Sans"};
  struct Cas {
    const char* pourquoi;
    Geometrie_page page;
    float taille;
    bool paragraphe;
  };
  // clang-format off
  const Cas cas[] = {
      {"whole lines on the default page stay whole", {840, 1188, 40, 40, 80, 160}, 10, false},
      {"a paragraph wrapped on the screen wraps at the same characters", {840, 1188, 40, 40, 80, 160}, 10, true},
      {"a page laid out from a 300 dpi scan: 2480 units wide, characters of 33 points", {2480, 3508, 0, 0, 0, 0}, 33,
       false},
  };
  // clang-format on
  fixtures::Program_folder dossier;
  Mesure_ecran mesure(polices);
  Cache_mesure cache(mesure);
  for (const Cas& c : cas) {
    Document_rtf d = essai_rtf::document("", c.taille);
    d.page = c.page;
    const std::string texte = texte_de_lignes(d, cache, 0.97, c.paragraphe);
    d = essai_rtf::document(texte, c.taille);
    d.page = c.page;
    const std::vector<std::string> ecran = lignes_ecran(d, cache);
    ASSERT_EQ(ecran.size(), 6u) << c.pourquoi;

    const std::string chemin = dossier.file("page.pdf");
    {
      const std::unique_ptr<platform::Printer> p = platform::make_pdf_printer(chemin);
      ASSERT_TRUE(imprimer_document(*p, d, polices, false, cache)) << c.pourquoi;
    }
    EXPECT_EQ(lignes_pdf(chemin), ecran) << c.pourquoi;
  }
}

}  // namespace

namespace {

// A printer that is ready but fails its document for the given reason.
class Imprimante_en_echec : public platform::RecordingPrinter {
 public:
  Imprimante_en_echec(platform::PrintFailure raison, std::string fichier)
      : raison_(raison), fichier_(std::move(fichier)) {
    printer_name = "PDF";
  }
  platform::PrintFailure last_failure() const override { return raison_; }
  std::string pdf_file() const override { return fichier_; }

 private:
  platform::PrintFailure raison_;
  std::string fichier_;
};

// Each reason a print could not be made reads as French text, whole: the
// not-writable one once lost its "é" to a hex escape that ran on into the
// next letter ("être œrit").
TEST(ImpressionRtf, EveryReasonAPrintFailedReadsWhole) {
  const std::string autre = cp1252::from_utf8(" Choisissez un autre fichier par « Configuration de l'imprimante ».");
  const std::string debut = cp1252::from_utf8("L'impression n'a pas pu se faire : ");
  struct Cas {
    platform::PrintFailure raison;
    std::string message;
    // clang-format off
  } cas[] = {
      {platform::PrintFailure::not_writable,
       debut + cp1252::from_utf8("le fichier « /x/page.pdf » ne peut pas être écrit (droits ou disque protégé).") +
           autre},
      {platform::PrintFailure::folder_missing,
       debut + cp1252::from_utf8("le dossier du fichier « /x/page.pdf » n'existe pas.") + autre},
      {platform::PrintFailure::is_folder, debut + cp1252::from_utf8("« /x/page.pdf » est un dossier, pas un fichier.") + autre},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Imprimante_en_echec p(c.raison, "/x/page.pdf");
    EXPECT_EQ(raison_echec(p), c.message);
  }
}

}  // namespace
