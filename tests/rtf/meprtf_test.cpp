// The page set-up: the centimetres it shows and reads, the line field, the
// scopes of the tab stops, and the window over the editor.
#include "rtf/meprtf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "editeur_essai.h"
#include "platform/testing.h"
#include "rtf/mise_en_page_rtf.h"

namespace {

namespace script = platform::testing;

// A field holds fortieths of a centimetre in 16 bits: 840 / 40 gives 21, and -5 / 40 gives -0,125.
// Trailing zeros are not shown, so a whole number of centimetres has no comma.
TEST(MiseEnPageRtf, CentimetresAreShownWithACommaAndReadWithEither) {
  EXPECT_EQ(texte_centimetres(840), "21");
  EXPECT_EQ(texte_centimetres(1188), "29,7");
  EXPECT_EQ(texte_centimetres(0), "0");
  EXPECT_EQ(texte_centimetres(-5), "-0,125");
  struct Cas {
    const char* texte;
    // No value means the text holds no number or its result does not fit 16 bits. 819,175 x 40 is
    // 32767, the largest that fits; 819,2 gives 32768 and is refused, while -819,2 gives -32768,
    // which still fits.
    std::optional<int16_t> quarts;
    // clang-format off
  } cas[] = {
      {"29,7", 1188}, {"29.7", 1188}, {" 2 cm", 80}, {"-1", -40}, {"0", 0},
      {"1,0125", 40},   // 40.5: halves to the even neighbour
      {"1,0375", 42},   // 41.5
      {"", std::nullopt}, {"abc", std::nullopt}, {",", std::nullopt},
      {"819,175", 32767}, {"819,2", std::nullopt}, {"-819,2", -32768}, {"1e9", std::nullopt},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(quarts_de(c.texte), c.quarts) << c.texte;
  // Every value a field shows reads back as itself, so "&OK" on an untouched
  // field changes nothing.
  for (int v = INT16_MIN; v <= INT16_MAX; ++v) {
    // The counter is an int because an int16_t could not pass INT16_MAX and the loop would never
    // end.
    const std::optional<int16_t> q = quarts_de(texte_centimetres(static_cast<int16_t>(v)));
    ASSERT_EQ(q, static_cast<int16_t>(v)) << texte_centimetres(static_cast<int16_t>(v));
  }
}

// The fraction is cut, not rounded, before the limits apply: "12,9" gives 12, and "0,5" falls to 0
// and is raised to 1. Text without a number also gives 1.
TEST(MiseEnPageRtf, TheLineFieldIsAWholeNumberFrom1To1000) {
  struct Cas {
    const char* texte;
    const char* ligne;
  } cas[] = {{"0", "1"},     {"-5", "1"}, {"abc", "1"},     {"", "1"},  {"2000", "1000"}, {"12.9", "12"},
             {"12,9", "12"}, {"7 ", "7"}, {"1000", "1000"}, {"1", "1"}, {"1e9", "1000"},  {"0,5", "1"}};
  for (const Cas& c : cas) EXPECT_EQ(texte_ligne(c.texte), c.ligne) << c.texte;
  // The lines start at offsets 0, 4, 10 and 12, since each "\r\n" takes two characters. Offset 10
  // is the empty third line, and 999, past the end, counts as the last line.
  const std::string texte = "un\r\ndeux\r\n\r\ntrois";
  EXPECT_EQ(ligne_du_curseur(texte, 0), 1);
  EXPECT_EQ(ligne_du_curseur(texte, 4), 2);
  EXPECT_EQ(ligne_du_curseur(texte, 10), 3);
  EXPECT_EQ(ligne_du_curseur(texte, 12), 4);
  EXPECT_EQ(ligne_du_curseur(texte, 999), 4);
}

// The paragraphs a scope writes, seen through "&OK": stop 1 written as 2 cm,
// the page's width as 30 cm.
TEST(MiseEnPageRtf, EachScopeWritesItsParagraphsAndThePageIsAppliedWhatever) {
  // Both ends are included: plage(0, 4) is five paragraphs.
  auto plage = [](int premier, int dernier) {
    std::vector<int> p;
    for (int k = premier; k <= dernier; ++k) p.push_back(k);
    return p;
  };
  // Line n is paragraph n - 1. The scopes of two lines write nothing when the second line would
  // fall outside 1 to 1000, not even the line itself; an index outside the list of scopes writes
  // nothing either. The whole text and "from this line" reach paragraph 1000, one beyond what the
  // line field can name.
  struct Cas {
    int portee;
    int ligne;
    std::vector<int> paragraphes;
  } cas[] = {
      {kPourTout, 5, plage(0, 1000)},
      {kPourCetteLigne, 5, {4}},
      {kPourCetteLigne, 1000, {999}},
      {kAPartirDeCetteLigne, 5, plage(4, 1000)},
      {kJusquACetteLigne, 5, plage(0, 4)},
      {kEtSuivante, 5, {4, 5}},
      {kEtSuivante, 999, {998, 999}},
      {kEtSuivante, 1000, {}},
      {kEtPrecedente, 5, {4, 3}},
      {kEtPrecedente, 2, {1, 0}},
      {kEtPrecedente, 1, {}},
      {-1, 5, {}},
      {kPortees, 5, {}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(paragraphes_de_portee(c.portee, c.ligne), c.paragraphes) << c.portee << " at line " << c.ligne;
    // A new document for each case keeps the stops written by one scope out of the next one's
    // count.
    Document_rtf d;
    Saisie_mise_en_page s;
    s.feuille = {"30", "", "", "", "", ""};
    s.tabulations = {"2", "", "", "", "", "", "", ""};
    s.ligne = std::to_string(c.ligne);
    s.portee = c.portee;
    appliquer_mise_en_page(d, s);
    // 30 cm x 40 is 1200, expected even for the scopes that select no paragraph.
    EXPECT_EQ(d.page.largeur, 1200) << c.portee;
    std::vector<int> ecrits;
    // The whole table is scanned, so a stop written outside the scope fails too. 80 is the 2 cm
    // typed, x 40.
    for (int p = 0; p < kParagraphes; ++p)
      if (d.tabulation(p, 1) == 80) ecrits.push_back(p);
    std::vector<int> attendus = c.paragraphes;
    // The scan collects paragraphs in ascending order, so the expected ones are sorted to match.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(ecrits, attendus) << c.portee << " at line " << c.ligne;
  }
}

TEST(MiseEnPageRtf, AFieldWithoutANumberKeepsItsValueAndZeroClearsAStop) {
  Document_rtf d;
  // Stop k starts at 10 k, so a kept value can be told from a cleared or a neighbouring one.
  for (int p : {1, 2, 3})
    for (int k = 1; k <= kTabulations; ++k) d.set_tabulation(p, k, static_cast<int16_t>(10 * k));
  Saisie_mise_en_page s;
  s.feuille = {"", "abc", "1,5", "", "-1", "900"};
  // Stop 2 is cleared by "0" and stop 3 becomes 3,5 x 40 = 140. "1000" would be 40000, beyond 16
  // bits, so stop 8 keeps its 80 just as the empty fields and "x" keep theirs.
  s.tabulations = {"", "0", "3,5", "x", "", "", "", "1000"};
  s.ligne = "3";
  s.portee = kEtPrecedente;
  appliquer_mise_en_page(d, s);
  const Geometrie_page defaut;
  EXPECT_EQ(d.page.largeur, defaut.largeur);
  EXPECT_EQ(d.page.hauteur, defaut.hauteur);
  EXPECT_EQ(d.page.marge_gauche, 60);
  EXPECT_EQ(d.page.marge_droite, defaut.marge_droite);
  EXPECT_EQ(d.page.marge_haut, -40) << "stored as typed";
  EXPECT_EQ(d.page.marge_bas, defaut.marge_bas) << "900 cm is beyond 16 bits";
  for (int p : {2, 1}) {
    // The stops stay in the order of their fields: the 0 and the 140 are not sorted at this stage.
    const Tabulations_ligne attendu = {10, 0, 140, 40, 50, 60, 70, 80};
    EXPECT_EQ(d.tabulations_de(p), attendu) << p;
  }
  // Index 2 is stop 3: this array counts from 0, whereas set_tabulation counts from 1.
  EXPECT_EQ(d.tabulations_de(3)[2], 30) << "the scope's other paragraphs are left alone";
}

// The window over the editor, opened on a text of three lines.
class FenetreMiseEnPage : public essai_rtf::EditeurRtf {
 protected:
  static constexpr const char* kTexte = "un\r\ndeux\r\ntrois";
  // The page set-up opened by `commande` with the caret at `curseur`.
  meprtf& ouvrir_par(rtf& w, int curseur, bool par_la_regle = false) {
    // The caret is placed before the window opens, because its line decides the panel shown and
    // the number in the line field.
    w.Texte2.set_SelStart(curseur);
    if (par_la_regle) script::double_click(w.Image2);
    else script::pick(w.mise_en_page);
    meprtf& m = forms::meprtf();
    EXPECT_TRUE(m.loaded());
    script::activate(m);
    return m;
  }
  // The fields read in the order width, height, left, right, top and bottom margin, as in
  // Saisie_mise_en_page.
  static std::vector<std::string> feuille(const meprtf& m) {
    return {m.Texte1.Text(), m.Texte2.Text(), m.Texte3.Text(), m.Texte4.Text(), m.Texte5.Text(), m.Texte6.Text()};
  }
  static std::vector<std::string> tabs(const meprtf& m) {
    return {m.Texte7.Text(),  m.Texte8.Text(),  m.Texte9.Text(),  m.Texte10.Text(),
            m.Texte11.Text(), m.Texte12.Text(), m.Texte13.Text(), m.Texte14.Text()};
  }
};

TEST_F(FenetreMiseEnPage, ItOpensOnTheSheetAtTheStartOfTheTextElseOnTheStops) {
  rtf& w = ouvrir(kTexte);
  EXPECT_TRUE(w.mise_en_page.Enabled());
  // 50 is 1,25 cm, put in stop 2 on purpose: once the editor has sorted the line, the seven zeros
  // come first and it shows in the eighth field.
  w.document().set_tabulation(1, 2, 50);
  meprtf& m = ouvrir_par(w, 0);
  EXPECT_EQ(m.Caption(), "Mise en page RTF");
  EXPECT_EQ(m.Left(), 1500);
  EXPECT_EQ(m.Top(), 3555);
  EXPECT_EQ(m.Width(), 4395);
  EXPECT_EQ(m.Height(), 2655);
  EXPECT_FALSE(w.Enabled()) << "the editor waits for the dialog";
  EXPECT_EQ(m.Option1.Value(), -1);
  EXPECT_TRUE(m.Image1.Visible());
  EXPECT_FALSE(m.Image2.Visible());
  EXPECT_EQ(feuille(m), (std::vector<std::string>{"21", "29,7", "1", "1", "2", "4"}));
  EXPECT_EQ(m.Texte15.Text(), "1");
  // Fatal on failure, since entry 5 is read just below.
  ASSERT_EQ(m.ListeModifiable1.ListCount(), kPortees);
  EXPECT_EQ(m.ListeModifiable1.List(5), cp1252::from_utf8("Cette ligne+précédente"));
  EXPECT_EQ(m.ListeModifiable1.ListIndex(), kPourCetteLigne);
  script::click(m.Option2);
  EXPECT_FALSE(m.Image1.Visible());
  EXPECT_TRUE(m.Image2.Visible());
  // The focus given to the disabled editor and back keeps what was typed.
  m.Texte1.set_Text("30");
  // Differs from the scope chosen at opening, so a refill on activation would show.
  m.ListeModifiable1.set_ListIndex(kPourTout);
  script::activate(w);
  script::activate(m);
  EXPECT_FALSE(w.Enabled());
  EXPECT_EQ(m.Texte1.Text(), "30");
  EXPECT_EQ(m.ListeModifiable1.ListIndex(), kPourTout);
  EXPECT_TRUE(m.Image2.Visible());
  script::click(m.Commande1);
  // Commande1 cancels: the 30 typed above must not reach the page.
  EXPECT_EQ(w.document().page, Geometrie_page{});
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(m.loaded());

  // Opened again from the ruler, with the caret in the second line.
  script::activate(w);
  meprtf& n = ouvrir_par(w, 5, true);
  EXPECT_EQ(n.Option2.Value(), -1);
  EXPECT_TRUE(n.Image2.Visible());
  EXPECT_EQ(n.Texte15.Text(), "2");
  EXPECT_EQ(tabs(n), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0", "1,25"}))
      << "paragraph 1's stops, sorted by the editor's layout";
  EXPECT_EQ(n.ListeModifiable1.ListCount(), kPortees) << "the scopes are not added twice";
  script::click(n.Commande1);
  // And at the start again: the sheet panel, as the window was built.
  script::activate(w);
  meprtf& o = ouvrir_par(w, 0);
  EXPECT_TRUE(o.Image1.Visible());
  EXPECT_FALSE(o.Image2.Visible());
  script::click(o.Commande1);
}

TEST_F(FenetreMiseEnPage, TheLineFieldAndTheSpinButtonStayWithin1And1000) {
  rtf& w = ouvrir(kTexte);
  w.document().set_tabulation(11, 1, 200);
  w.document().set_tabulation(999, 8, 4);
  meprtf& m = ouvrir_par(w, 5);
  struct Cas {
    const char* tape;
    const char* ligne;
  } cas[] = {{"0", "1"}, {"-5", "1"}, {"abc", "1"}, {"2000", "1000"}, {"12.9", "12"}};
  for (const Cas& c : cas) {
    m.Texte15.set_Text(c.tape);
    EXPECT_EQ(m.Texte15.Text(), c.ligne) << c.tape;
  }
  EXPECT_EQ(m.Texte7.Text(), "5") << "line 12 shows paragraph 11's stops";
  m.Texte15.set_Text("2");
  m.Spin1.press_down();
  EXPECT_EQ(m.Texte15.Text(), "1");
  m.Spin1.press_down();
  EXPECT_EQ(m.Texte15.Text(), "1");
  m.Texte15.set_Text("999");
  m.Spin1.press_up();
  EXPECT_EQ(m.Texte15.Text(), "1000");
  EXPECT_EQ(m.Texte14.Text(), "0,1");
  m.Spin1.press_up();
  EXPECT_EQ(m.Texte15.Text(), "1000");
  script::click(m.Commande1);
}

TEST_F(FenetreMiseEnPage, OkWritesThePageAndTheScopesStopsAndTheEditorIsLaidOutAgain) {
  rtf& w = ouvrir(kTexte);
  meprtf& m = ouvrir_par(w, 0);
  m.Texte1.set_Text("30");
  m.Texte3.set_Text("2,5");
  m.Texte7.set_Text("3");
  m.ListeModifiable1.set_ListIndex(kPourTout);
  script::click(m.Commande2);
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(m.loaded());
  const Document_rtf& d = w.document();
  EXPECT_EQ(d.page.largeur, 1200);
  EXPECT_EQ(d.page.marge_gauche, 100);
  for (int p = 0; p < kParagraphes; ++p) ASSERT_EQ(d.tabulation(p, 1), 120) << p;
  script::activate(w);
  // 1200 units at 50 % are 600, and the left margin of 100 becomes 50. The stop of 120 lies 60
  // beyond that margin, with its marker centred on it; sorting has moved it behind seven zeros,
  // hence the last marker.
  EXPECT_EQ(w.Image10.Width(), 600) << "the page laid out at 50 % with its new width";
  EXPECT_EQ(w.Image3.Left(), 50);
  EXPECT_EQ(w.Forme12.Left(), w.Image10.Left() + 50 + 60 - w.Forme4.Width() / 2) << "the stop after sorting";

  // Opened again it starts from what is stored; "&OK" untouched keeps it all.
  w.document().page = Geometrie_page{841, 1187, 41, 3, -7, 0};
  // A copy, not a reference: the document is edited in place and would otherwise be compared with
  // itself.
  const Document_rtf avant = w.document();
  meprtf& n = ouvrir_par(w, 0);
  EXPECT_EQ(n.Texte1.Text(), "21,025");
  script::click(n.Commande2);
  EXPECT_EQ(w.document().page, avant.page);
  EXPECT_EQ(w.document().tabulations, avant.tabulations);
}

TEST_F(FenetreMiseEnPage, AnnulerAndTheWindowManagersCloseChangeNothing) {
  rtf& w = ouvrir(kTexte);
  const Document_rtf avant = w.document();
  for (bool par_fermeture : {false, true}) {
    meprtf& m = ouvrir_par(w, 5);
    m.Texte1.set_Text("30");
    m.Texte7.set_Text("3");
    // With the widest scope, a stop written by mistake would show in the comparison of the whole
    // table.
    m.ListeModifiable1.set_ListIndex(kPourTout);
    if (par_fermeture) script::close_box(m);
    else script::click(m.Commande1);
    EXPECT_TRUE(w.Enabled()) << par_fermeture;
    EXPECT_FALSE(m.loaded()) << par_fermeture;
    EXPECT_EQ(w.document().page, avant.page);
    EXPECT_EQ(w.document().tabulations, avant.tabulations);
    script::activate(w);
  }
}

}  // namespace
