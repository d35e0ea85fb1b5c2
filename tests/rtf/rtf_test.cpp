// The editor window, driven as a user drives it, with the main window stood
// in for by a plain window and every dialog scripted.
#include "rtf/rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "editeur_essai.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/testing.h"
#include "rtf/disposition.h"
#include "rtf/liens_rtf.h"
#include "rtf/meprtf.h"
#include "rtf/nombres_rtf.h"
#include "rtf/rem_che.h"
#include "support/fixtures.h"
#include "table_essai.h"

namespace {

namespace script = platform::testing;
using essai_rtf::table_de;

using essai_rtf::EditeurRtf;
using essai_rtf::kEncre;
using essai_rtf::kQuestion;

TEST_F(EditeurRtf, TheOpeningCopiesTheTextFillsTheListsAndKeepsTheDefaultPage) {
  rtf& w = ouvrir("Un texte\r\nsur deux lignes");
  EXPECT_EQ(w.Texte1.Text(), "Un texte\r\nsur deux lignes");
  EXPECT_EQ(w.Texte2.Text(), "Un texte\r\nsur deux lignes");
  EXPECT_EQ(w.document().texte, "Un texte\r\nsur deux lignes");
  ASSERT_EQ(w.ListeModifiable2.ListCount(), 13);
  for (int k = 0; k < 13; ++k) EXPECT_NE(w.ListeModifiable2.List(k), "8");
  EXPECT_EQ(w.ListeModifiable2.ListIndex(), 2);
  EXPECT_EQ(w.ListeModifiable2.List(2), "9");
  // The box shows a size that is not in its list, while the selected entry is "9". At 96 dots per
  // inch 10 points are 13.33 pixels, and 13 whole pixels make 13 * 72 / 96 = 9.75 points.
  EXPECT_EQ(w.ListeModifiable2.Text(), "9,75") << "the size the screen gives 10 points, with a decimal comma";
  ASSERT_EQ(w.ListeModifiable3.ListCount(), 13);
  EXPECT_EQ(w.ListeModifiable3.Text(), "50%");
  EXPECT_EQ(w.zoom(), 0.5);
  ASSERT_GT(w.ListeModifiable1.ListCount(), 0);
  EXPECT_EQ(w.ListeModifiable1.ListCount(), static_cast<int>(w.polices().size()));
  ASSERT_GE(w.ListeModifiable1.ListIndex(), 0) << "a default face is always chosen";
  // The installed fonts differ between machines, so the exact default face is checked only where
  // Liberation Serif is present and Times New Roman is not.
  const std::vector<std::string> ecran = platform::font_families();
  if (std::find(ecran.begin(), ecran.end(), "Liberation Serif") != ecran.end() &&
      std::find(ecran.begin(), ecran.end(), "Times New Roman") == ecran.end()) {
    EXPECT_EQ(w.ListeModifiable1.Text(), "Liberation Serif") << "the twin of Times New Roman";
  }
  const Document_rtf& d = w.document();
  EXPECT_EQ(d.page, (Geometrie_page{840, 1188, 40, 40, 80, 160})) << "No keeps the default page";
  // All the paragraph slots are checked, not just the two in use, since a paragraph added later
  // would start from what its slot holds.
  for (int l = 0; l < kParagraphes; ++l) {
    ASSERT_EQ(d.tabulations_de(l), Tabulations_ligne{}) << l;
    ASSERT_EQ(d.decalage_de(l), 0) << l;
  }
  // Cells far past the end of the text must hold the defaults too, and so must cell 0, which
  // stands before the first character.
  for (int p = 0; p <= 32000; ++p) {
    const Cellule_rtf& c = d.cellule(p);
    ASSERT_EQ(c.police, w.ListeModifiable1.ListIndex()) << p;
    ASSERT_EQ(c.taille, 9.75f) << p;
    ASSERT_TRUE(c.gras == 0 && c.italique == 0 && c.souligne == 0 && c.barre == 0 && c.couleur == 0) << p;
  }
  EXPECT_EQ(w.Dialogue1.FileName, "");
  EXPECT_FALSE(principale_.Enabled()) << "the editor leaves the main window disabled";
  // The real fonts draw the text: the first line's characters from left to
  // right on one line, at 50 %.
  ASSERT_TRUE(w.Image3.glyphs());
  const auto& g = w.Image3.glyphs()->glyphs;
  ASSERT_GE(g.size(), 20u);
  // "Un texte" takes glyphs 0 to 7, its space included, and the line break has none, so glyph 8 is
  // the "s" of "sur".
  for (size_t k = 1; k < 8; ++k) {
    EXPECT_GT(g[k].x, g[k - 1].x);
    EXPECT_EQ(g[k].y, g[0].y);
  }
  EXPECT_GT(g[8].y, g[0].y) << "the second paragraph below the first";
}

TEST_F(EditeurRtf, QuitterGivesTheMainWindowBackAsksNothingAndTheNextOpeningStartsAfresh) {
  rtf& w = ouvrir("premier texte");
  // The zoom and the indent are moved off their defaults first, so that anything surviving the
  // closing would show in the second opening.
  script::pick(w.zoom_choix[6]);  // "100%"
  script::pick(w.inserrer_décalage[2]);
  EXPECT_EQ(w.ListeModifiable3.Text(), "100%");
  script::pick(w.Quitter);
  EXPECT_TRUE(principale_.Enabled());
  EXPECT_FALSE(w.loaded());
  EXPECT_FALSE(w.Visible());
  rtf& v = ouvrir("second texte");
  EXPECT_EQ(v.Texte2.Text(), "second texte");
  EXPECT_EQ(v.ListeModifiable3.Text(), "50%");
  EXPECT_EQ(v.document().decalage_de(0), 0);
  EXPECT_EQ(v.Dialogue1.FileName, "");
}

TEST_F(EditeurRtf, TheWindowManagersCloseLeavesAsQuitterDoes) {
  rtf& w = ouvrir("texte");
  script::close_box(w);
  EXPECT_TRUE(principale_.Enabled()) << "or the main window would stay disabled for good";
  EXPECT_FALSE(w.loaded());
}

// The editor's two dialogs, each opened by a command and closed by one of its buttons.
struct Dialogue_editeur {
  const char* nom;
  // A pointer to member, so that the table can be built without an editor and applied with
  // w.*commande to the one the test has opened.
  platform::MenuItem rtf::*commande;
  // A function instead of a reference: the dialog is looked up when it is needed, after the
  // command has opened it, and not while the table is being built.
  std::function<platform::Form&()> fenetre;
  std::function<void()> fermer;
};
std::vector<Dialogue_editeur> dialogues_editeur() {
  // The return type is spelled out because a lambda would otherwise deduce a plain value and try
  // to copy the form.
  auto meprtf = []() -> platform::Form& { return forms::meprtf(); };
  auto rem_che = []() -> platform::Form& { return forms::rem_che(); };
  return {
      {"meprtf OK", &rtf::mise_en_page, meprtf, [] { script::click(forms::meprtf().Commande2); }},
      {"meprtf Annuler", &rtf::mise_en_page, meprtf, [] { script::click(forms::meprtf().Commande1); }},
      {"rem_che Annuler", &rtf::Rechercher, rem_che, [] { script::click(forms::rem_che().Commande5); }},
      {"rem_che OK", &rtf::remplacer, rem_che, [] { script::click(forms::rem_che().Commande7); }},
  };
}

// While a dialog of the editor is open the editor takes no input, its close
// box included: closed then, it would leave the dialog over no editor, whose
// buttons would load a hidden one again.
TEST_F(EditeurRtf, TheWindowManagersCloseWaitsForTheEditorsDialog) {
  rtf& w = ouvrir("un\r\ndeux");
  for (const Dialogue_editeur& c : dialogues_editeur()) {
    // The cases share one editor. The case before has just closed its dialog, so the editor is
    // made the active window again before it gets the next command.
    script::activate(w);
    script::pick(w.*c.commande);
    script::activate(c.fenetre());
    // An assertion that stops the test: were the editor still enabled, the close box below would
    // unload it and the remaining checks would make no sense.
    ASSERT_FALSE(w.Enabled()) << c.nom;
    script::close_box(w);
    EXPECT_TRUE(w.loaded()) << c.nom;
    EXPECT_TRUE(w.Visible()) << c.nom;
    EXPECT_FALSE(principale_.Enabled()) << c.nom;
    c.fermer();
    EXPECT_TRUE(w.Enabled()) << c.nom;
  }
  script::close_box(w);
  EXPECT_FALSE(w.loaded()) << "enabled again, the editor closes";
  EXPECT_TRUE(principale_.Enabled());
}

// Closed by either button, the page set-up and the find window give the
// editor back with the focus in the box the user was typing in.
TEST_F(EditeurRtf, AfterItsDialogsTheTypingGoesOnInTheText) {
  rtf& w = ouvrir("abc");
  // The order matters: the click on Image8 hides the edit window and nothing here shows it again,
  // so the pass with the visible box, Texte2, has to come first. In the second pass the typing
  // goes to the hidden copy, Texte1.
  for (bool cachee : {false, true}) {
    if (cachee) script::click(w.Image8);
    platform::TextBox& boite = cachee ? w.Texte1 : w.Texte2;
    for (const Dialogue_editeur& c : dialogues_editeur()) {
      // The focus is set anew for each dialog, so a focus lost by one case cannot make the next
      // one fail as well.
      boite.SetFocus();
      choisir(boite, 0, 0);
      script::pick(w.*c.commande);
      script::activate(c.fenetre());
      c.fermer();
      // Closing the dialog does not by itself make the editor the active window in the script, so
      // it is activated before the focus is looked at.
      script::activate(w);
      EXPECT_TRUE(script::has_focus(boite)) << c.nom << (cachee ? ", window hidden" : "");
    }
  }
}

TEST_F(EditeurRtf, AboutShowsTheMainWindowsAboutBoxAndLeavesTheEditorEnabled) {
  rtf& w = ouvrir("texte");
  script::pick(w.apropos);
  EXPECT_TRUE(propos_.Visible());
  // Unlike the page set-up and the find window, the about box does not lock the editor while it is
  // open.
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.loaded());
}

TEST_F(EditeurRtf, AnEmptyTextAndATextLongerThanTheCells) {
  {
    rtf& w = ouvrir("");
    // With no text, none of the cells may carry a character code, up to the end of the first
    // 32000.
    for (int p = 1; p <= 32000; ++p) ASSERT_EQ(w.document().cellule(p).code, 0) << p;
    EXPECT_TRUE(w.Image3.glyphs()->glyphs.empty());
    EXPECT_EQ(w.Image11.Left(), 0) << "the caret bar at the first line's indent";
    script::pick(w.Quitter);
  }
  std::string long_texte;
  while (long_texte.size() < 40000) long_texte += "une ligne de texte assez longue pour la page\r\n";
  // The loop stops at 870 lines of 46 characters, 40020 in all, so this cuts and the fill
  // character is not used. What remains is 869 whole lines and 26 characters of the last, which
  // ends in "z l" with no line break.
  long_texte.resize(40000, 'a');
  rtf& w = ouvrir(long_texte);
  ASSERT_EQ(w.Texte2.Text(), long_texte);
  EXPECT_FALSE(w.Image3.glyphs()->glyphs.empty()) << "laid out";
  w.Texte2.set_SelStart(40000);
  // Typing past the first 32000 cells must make one more cell, for character 40001, and not just
  // change the text.
  script::type(w.Texte2, "z");
  const Document_rtf& d = w.document();
  ASSERT_EQ(d.longueur(), 40001);
  for (int p = 1; p <= d.longueur(); ++p) ASSERT_EQ(d.cellule(p).code, d.car(p)) << "a cell for every character, " << p;
  EXPECT_EQ(w.Texte1.Text(), d.texte) << "the hidden copy follows";
  const std::string nom = dossier_.file("long.rtf");
  dialogues_.answer_save(nom);
  script::pick(w.enregistrer);
  const std::string fichier = fixtures::read_file(nom);
  // Counts the places where quoi occurs, moving on by one character after each find. Here that
  // gives 869, because the cut falls inside the last "assez longue".
  const auto compte = [](const std::string& dans, const std::string& quoi) {
    size_t n = 0;
    for (size_t p = dans.find(quoi); p != std::string::npos; p = dans.find(quoi, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(compte(fichier, "assez longue"), compte(long_texte, "assez longue")) << "every line written";
  // The cut left no line break among the last three characters, so they must stand unchanged in
  // the file, followed by the typed "z": "z lz", then the closing of the document.
  EXPECT_NE(fichier.find(long_texte.substr(long_texte.size() - 3) + "z\r\n\\par }\r\n"), std::string::npos)
      << "up to the last characters";
}

TEST_F(EditeurRtf, TheLayoutFromTheLastExtractionFitsThePageAndColoursTheText) {
  table_ = table_de({{"Titre", 100, 30, 20, 10}, {"Nom", 10, 60, 20, 10}, {"Prix", 200, 60, 20, 10}});
  rtf& w = ouvrir("Titre\r\nNom Prix", platform::vbYes);
  const Document_rtf& d = w.document();
  // Each of the three items is preceded by a tab, and the space between "Nom" and "Prix" gives way
  // to one. The stops then put the words back at their places in the table.
  EXPECT_EQ(d.texte, "\tTitre\r\n\tNom\tPrix");
  EXPECT_EQ(w.Texte2.Text(), d.texte);
  EXPECT_EQ(w.ListeModifiable3.Text(), "50%") << "fitted at 400 %, then shown at 50 %";
  EXPECT_EQ(w.etat().page_a_ajuster, 0);
  for (int p = 1; p <= d.longueur(); ++p) EXPECT_EQ(d.cellule(p).couleur, kEncre) << p;
  // The fit: the widest line and the bottom of the text laid out without
  // wrapping at 400 %, a quarter of each, plus 10.
  Document_rtf a_ajuster = d;
  // A page of one unit without margins keeps the document's fitted size out of the measurement,
  // which is then made from the text alone.
  a_ajuster.page = Geometrie_page{1, 1, 0, 0, 0, 0};
  Mesure_ecran mesure(w.polices());
  Cache_mesure cache(mesure);
  // The same layout function as the editor's is run at a scale of 4 in both directions, with the
  // editor's own faces, so the expected size follows the fonts of the machine instead of being a
  // fixed number.
  const Disposition r = disposer(a_ajuster, cadre_ecran(4, 4, true), cache, 0);
  // A widest line of 801 at 400 % would give 801 / 4 + 10 = 210.25, hence a page 210 wide.
  EXPECT_EQ(d.page.largeur, std::nearbyint(r.largeur_texte_max / 4.0 + 10));
  EXPECT_EQ(d.page.hauteur, std::nearbyint((r.y_stylo + r.h) / 4 + 10));
  EXPECT_EQ(d.page.marge_gauche + d.page.marge_droite + d.page.marge_haut + d.page.marge_bas, 0);
  EXPECT_EQ(w.Image10.Width(), std::nearbyint(d.page.largeur * 0.5));
}

TEST_F(EditeurRtf, RulersAndScrollBarsFollowThePaperAtEachZoom) {
  table_ = table_de({{"Titre", 100, 30, 20, 10}, {"Nom", 10, 60, 20, 10}, {"Prix", 200, 60, 20, 10}});
  rtf& w = ouvrir("Titre\r\nNom Prix", platform::vbYes);
  // Line 1 holds stops 10 and 200 (sorted: six unused ones first).
  w.Texte2.set_SelStart(static_cast<int>(w.Texte2.Text().find("Nom")));
  // Moving the caret from code is followed by a click, so that the rulers take up the stops of the
  // paragraph the caret is now in.
  script::click(w.Texte2);
  for (const char* zoom : {"50%", "100%"}) {
    w.ListeModifiable3.set_Text(zoom);
    const double z = w.zoom();
    const int papier_g = w.Image10.Left();
    const int papier_h = w.Image10.Top();
    EXPECT_EQ(w.Image10.Width(), std::nearbyint(w.document().page.largeur * z)) << zoom;
    // Image3, the text area, is placed relative to the paper, Image10, so the paper's position is
    // added to get the place where the ruler pieces must meet its edges. The outer pieces meet the
    // edges of the paper itself.
    EXPECT_EQ(w.Forme1.Left(), papier_g + w.Image3.Left()) << zoom;
    EXPECT_EQ(w.Forme2.Left() + w.Forme2.Width(), papier_g + w.Image3.Left() + w.Image3.Width()) << zoom;
    EXPECT_EQ(w.Forme18.Left() + w.Forme18.Width(), papier_g) << zoom;
    EXPECT_EQ(w.Forme19.Left(), papier_g + w.Image10.Width()) << zoom;
    EXPECT_EQ(w.Forme14.Top() + w.Forme14.Height(), papier_h + w.Image3.Top()) << zoom;
    EXPECT_EQ(w.Forme15.Top(), papier_h + w.Image3.Top() + w.Image3.Height()) << zoom;
    EXPECT_EQ(w.Forme20.Top() + w.Forme20.Height(), papier_h) << zoom;
    EXPECT_EQ(w.Forme21.Top(), papier_h + w.Image10.Height()) << zoom;
    // The left edge of a marker whose middle stands on the left margin. The whole-number division
    // drops the half pixel of an odd width.
    const int centre_marge = papier_g + w.Image3.Left() - w.Forme4.Width() / 2;
    EXPECT_EQ(w.Forme4.Left(), centre_marge) << zoom << ": a stop of 0 on the left margin";
    // The stop is scaled by the zoom before it is added: 10 lies 5 pixels from the margin at 50 %
    // and 10 at 100 %. An odd marker width adds half a pixel before the rounding, where a tie goes
    // to the even number: 55.5 gives 56, and 60.5 gives 60.
    EXPECT_EQ(w.Forme11.Left(), static_cast<int>(std::nearbyint(10 * z + centre_marge + (w.Forme4.Width() % 2) / 2.0)))
        << zoom << ": stop 7 of the caret's line";
    EXPECT_EQ(w.Forme12.Left(), static_cast<int>(std::nearbyint(200 * z + centre_marge + (w.Forme4.Width() % 2) / 2.0)))
        << zoom;
    EXPECT_EQ(w.DéfilementV1.Max(), w.Image1.Height() + w.Image10.Height()) << zoom << ": view + paper";
    EXPECT_EQ(w.DéfilementH1.Max(), w.Image1.Width() + w.Image10.Width()) << zoom;
    // The maximum being view plus paper, this comes down to the view's height less the paper's
    // top. With a view of 400, a paper of 594 and a top of 20, the value is 994 - 20 - 594 = 380.
    EXPECT_EQ(w.DéfilementV1.Value(), w.DéfilementV1.Max() - papier_h - w.Image10.Height()) << zoom;
  }
  // A scroll moves the paper and its rulers, and draws nothing again.
  const auto dessin = w.Image3.glyphs();
  const int valeur = w.DéfilementV1.Value() + 40;
  w.DéfilementV1.set_Value(valeur);
  EXPECT_EQ(w.Image10.Top(), w.Image1.Height() - valeur) << "raising the value moves the paper up";
  EXPECT_EQ(w.Forme20.Top() + w.Forme20.Height(), w.Image10.Top());
  // Compares the drawing object itself, not its contents: a scroll that laid the text out again
  // would put another one in its place.
  EXPECT_EQ(w.Image3.glyphs(), dessin) << "the text is not drawn again";
  // The other direction this time: lowering the value by 25 moves the paper 25 pixels to the
  // right.
  const int gauche = w.DéfilementH1.Value() - 25;
  w.DéfilementH1.set_Value(gauche);
  EXPECT_EQ(w.Image10.Left(), w.Image1.Width() - gauche);
  EXPECT_EQ(w.Forme1.Left(), w.Image10.Left() + w.Image3.Left());
  EXPECT_EQ(w.Image3.glyphs(), dessin);
}

TEST_F(EditeurRtf, TheZoomMenuChecksTheZoomBoxsEntry) {
  rtf& w = ouvrir("texte");
  script::pick(w.zoom_choix[8]);  // "400%"
  EXPECT_EQ(w.ListeModifiable3.Text(), "400%");
  EXPECT_EQ(w.Image10.Width(), 840 * 4);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(w.zoom_choix[k].Checked(), k == 8) << k;
  w.ListeModifiable3.set_ListIndex(4);  // "33%": no menu item
  // Setting the box does not by itself have to update the check marks; they are brought up to date
  // by the click that opens the menu.
  w.zoom_menu.Click();
  for (int k = 0; k < 9; ++k) EXPECT_FALSE(w.zoom_choix[k].Checked()) << k;
  EXPECT_EQ(w.Image10.Width(), std::nearbyint(840 * 0.33));
  // The box has 13 zooms and the menu 9, so the positions differ: "66%" is entry 6 of the box but
  // item 5 of the menu. The match must be made on the text, not on the index.
  w.ListeModifiable3.set_ListIndex(6);  // "66%"
  w.zoom_menu.Click();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(w.zoom_choix[k].Checked(), k == 5) << k;
}

TEST_F(EditeurRtf, AnIndentCommandSetsTheCaretsParagraphOnly) {
  rtf& w = ouvrir("un\r\ndeux\r\ntrois");
  // "un" and its line break take positions 0 to 3, so 5 is just after the "d" of "deux", inside
  // the second paragraph and not at its edge.
  w.Texte2.set_SelStart(5);
  // The number is copied before the command, since the new layout replaces the glyphs. Line breaks
  // have no glyph, so the "d" is number 2.
  const float avant = w.Image3.glyphs()->glyphs[2].x;  // the "d" of paragraph 1
  script::pick(w.inserrer_décalage[3]);
  EXPECT_EQ(w.document().decalage_de(0), 0);
  EXPECT_EQ(w.document().decalage_de(1), 3);
  EXPECT_EQ(w.document().decalage_de(2), 0);
  EXPECT_GT(w.Image3.glyphs()->glyphs[2].x, avant) << "laid out again";
}

TEST_F(EditeurRtf, EditsInEitherBoxKeepTheCellsAlignedAndTheToolRowFollowsTheCaret) {
  // The layout from extraction makes "Gras" bold and "fin" not.
  table_ = table_de({{"Gras", 1, 30, 10, 40}, {"fin", 80, 30, 10, 5}});
  rtf& w = ouvrir("Gras fin", platform::vbYes);
  const Document_rtf& d = w.document();
  ASSERT_EQ(d.cellule(1).gras, 1);
  // Cells count from 1: "Gras" fills 1 to 4, the separator is 5 and the "f" is 6. Each insertion
  // before the "f" moves its cell along, to 7 after "x" and to 9 after "yy".
  ASSERT_EQ(d.cellule(6).gras, 0);
  const float taille_fin = d.cellule(6).taille;
  // Typing into the hidden copy, at its start, moves every cell along.
  w.Texte1.SetFocus();
  w.Texte1.set_SelStart(0);
  script::type(w.Texte1, "x");
  ASSERT_EQ(d.texte, "xGras fin");
  EXPECT_EQ(w.Texte2.Text(), d.texte) << "the edit box follows the hidden copy";
  EXPECT_EQ(d.cellule(2).gras, 1) << "G keeps its attributes";
  EXPECT_EQ(d.cellule(7).gras, 0);
  EXPECT_EQ(d.cellule(7).taille, taille_fin) << "f keeps its size";
  // Typing into the edit box likewise.
  w.Texte2.SetFocus();
  // Position 6 is right before the "f", so the two new letters push "fin" along without touching
  // "Gras".
  w.Texte2.set_SelStart(6);
  script::type(w.Texte2, "yy");
  ASSERT_EQ(d.texte, "xGras yyfin");
  EXPECT_EQ(w.Texte1.Text(), d.texte);
  EXPECT_EQ(d.cellule(9).taille, taille_fin);
  for (int p = 1; p <= d.longueur(); ++p) ASSERT_EQ(d.cellule(p).code, d.car(p)) << p;
  // The caret display reads the cell after the caret and changes no cell.
  const std::vector<Cellule_rtf> avant(d.cellules.begin(), d.cellules.begin() + 20);
  // The caret stands after "xG", so the tool row must read cell 3, the bold "r".
  w.Texte2.set_SelStart(2);
  script::click(w.Texte2);
  EXPECT_TRUE(w.gras.Checked());
  EXPECT_EQ(w.Image5.element(), 2) << "the pressed picture";
  EXPECT_EQ(w.Image6.element(), 1);
  EXPECT_EQ(w.ListeModifiable2.Text(), texte_decimal(d.cellule(3).taille));
  // At the end, position 11, the cell read is number 12, which belongs to no character but still
  // has a face and a size to show.
  w.Texte2.set_SelStart(d.longueur());
  script::click(w.Texte2);
  EXPECT_FALSE(w.gras.Checked()) << "past the end: the cell after the last character";
  EXPECT_EQ(w.Image5.element(), 1);
  EXPECT_EQ(w.ListeModifiable1.ListIndex(), d.cellule(d.longueur() + 1).police);
  for (size_t p = 0; p < avant.size(); ++p) {
    EXPECT_TRUE(d.cellules[p].code == avant[p].code && d.cellules[p].meme_aspect(avant[p])) << p;
  }
  EXPECT_EQ(w.etat().maj_controles_en_cours, 0);
}

TEST_F(EditeurRtf, AReleaseOnTheMarginsCountsAsOneAtTheTextAreasEdge) {
  rtf& w = ouvrir("ab\r\ncd\r\nef");
  // The glyph's height is relative to the text area, so the area's top is added to get a place on
  // the paper, and one pixel more to fall inside the line.
  const double y_ligne2 = w.Image3.Top() + w.Image3.glyphs()->glyphs[2].y + 1;  // c's line, in the paper
  w.Image10.MouseUp(platform::vbLeftButton, 0, 2, y_ligne2);
  // Positions count the two characters of each line break: "cd" starts at 4 and ends at 6, and
  // "ef" ends at 10.
  EXPECT_EQ(w.Texte2.SelStart(), 4) << "left margin: the start of that visual line";
  EXPECT_EQ(w.Texte1.SelStart(), 4);
  w.Image10.MouseUp(platform::vbLeftButton, 0, w.Image10.Width() - 2, y_ligne2);
  EXPECT_EQ(w.Texte2.SelStart(), 6) << "right margin: the end of that paragraph";
  w.Image10.MouseUp(platform::vbLeftButton, 0, w.Image10.Width() / 2, 2);
  // A click above the text counts as one on the first line. Half the paper's width is well past
  // the short "ab", so the caret goes after the "b".
  EXPECT_EQ(w.Texte2.SelStart(), 2) << "top margin: the end of the first paragraph";
  w.Image10.MouseUp(platform::vbLeftButton, 0, 5, w.Image10.Height() - 2);
  EXPECT_EQ(w.Texte2.SelStart(), 10) << "bottom margin: the end of the text";
  EXPECT_EQ(w.Image11.Left(),
            static_cast<int>(std::nearbyint(w.Image3.glyphs()->glyphs[5].x + w.Image3.glyphs()->glyphs[5].width)))
      << "the caret bar right after the last character";
}

TEST_F(EditeurRtf, SavingAsWritesTheChosenNameAndCtrlSWritesItAgain) {
  rtf& w = ouvrir("un texte");
  // Cancelled: nothing, and no name.
  dialogues_.answer_save(std::nullopt);
  script::pick(w.enregistrer_sous);
  EXPECT_EQ(w.Dialogue1.FileName, "");
  // Ctrl+S with no name asks for one; the names that stand for no file stop.
  for (const char* rien : {"*.rtf", "*.txt", "*.DOC"}) {
    dialogues_.answer_save(std::string(rien));
    script::pick(w.enregistrer);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dossier_.path()));
  // The opening's question, the cancelled dialog and the three refused names make five. Number 0
  // is the question, so number 1 is the first save dialog.
  ASSERT_EQ(dialogues_.shown().size(), 5u);
  EXPECT_EQ(dialogues_.shown()[1].text, "Doc RTF *.DOC|*.DOC|Format RTF *.RTF|*.RTF|Texte *.TXT|*.TXT|");
  const std::string nom = dossier_.file("lettre");
  // A fixed time makes the date written into the file predictable.
  platform::FixedClock horloge({2001, 2, 3, 4, 5, 6});
  platform::use_clock(&horloge);
  dialogues_.answer_save(nom);
  script::pick(w.enregistrer_sous);
  const std::string premier = fixtures::read_file(nom);
  EXPECT_NE(premier.find("{\\creatim\\yr2001\\mo2\\dy3\\hr4\\min5}"), std::string::npos)
      << "a name without an extension gets the document extras, dated by the clock";
  w.Texte2.set_SelStart(8);
  script::type(w.Texte2, "!");
  // No answer is scripted for this save: the name accepted before must be enough.
  script::pick(w.enregistrer);  // no dialog
  EXPECT_NE(fixtures::read_file(nom).find("un texte!"), std::string::npos);
  // The clock is a local object, so the program has to let go of it before the test returns.
  platform::use_clock(nullptr);
}

TEST_F(EditeurRtf, SavingAnOldDocumentKeepsItsModeItsLinkAndItsNeighbours) {
  rtf& w = ouvrir("nouveau");
  // The fixture prepares the document and looks for what the saving spoilt; the lambda just saves
  // over the path it is given. One answer serves both saves, as the second must use the name kept
  // by the first.
  const auto fautes = fixtures::document_save_faults(dossier_.path(), "lettre.rtf", [&](const std::string& doc) {
    dialogues_.answer_save(doc);
    script::pick(w.enregistrer_sous);
    script::pick(w.enregistrer);  // Ctrl+S, the same name again
  });
  // Compared with an empty list so that a failure prints the faults themselves.
  EXPECT_EQ(fautes, std::vector<std::string>{});
  EXPECT_EQ(dialogues_.pending(), 0);
}

TEST_F(EditeurRtf, AFailedSaveSaysSoKeepsTheOldFileAndTheName) {
  rtf& w = ouvrir("nouveau");
  const std::string dossier = dossier_.file("protege");
  std::filesystem::create_directory(dossier);
  const std::string nom = dossier + "/ancien.rtf";
  // The old file has to be written before its folder is protected, or it could not be created.
  fixtures::write_file(nom, "ancien contenu");
  fixtures::Unwritable protege(dossier);
  // Where the protection has no effect the save would succeed, and the checks below would fail for
  // no fault of the editor.
  if (!protege.works()) GTEST_SKIP() << "this file system lets the folder be written";
  dialogues_.answer_save(nom);
  // The fixed words are converted from the source's UTF-8 to Windows-1252, while the file name
  // goes in just as it was given.
  dialogues_.expect_message(cp1252::from_utf8("Le fichier ") + nom +
                                cp1252::from_utf8(" n'a pas pu être enregistré : le fichier ne peut pas être écrit."),
                            platform::vbOK, "Enregistrer");
  script::pick(w.enregistrer_sous);
  EXPECT_EQ(fixtures::read_file(nom), "ancien contenu");
  EXPECT_EQ(w.Dialogue1.FileName, nom) << "Ctrl+S tries the same name again";
  // The second failure must show a message again; its wording has been checked above, so here it
  // is just answered.
  dialogues_.answer_message(platform::vbOK);
  script::pick(w.enregistrer);
  EXPECT_EQ(fixtures::read_file(nom), "ancien contenu");
}

TEST_F(EditeurRtf, RechargerBringsBackTheCurrentTextAndTheDefaultsButKeepsTheListsZoomAndName) {
  table_ = table_de({{"Gras", 1, 30, 10, 40}, {"fin", 80, 30, 10, 5}});
  rtf& w = ouvrir("Gras fin", platform::vbYes);
  // If the page still had its default size, the later check that reloading restores it would prove
  // nothing.
  ASSERT_NE(w.document().page, Geometrie_page{}) << "fitted to the text";
  w.Texte2.set_SelStart(0);
  script::type(w.Texte2, "abc");
  script::pick(w.inserrer_décalage[1]);
  script::pick(w.zoom_choix[6]);  // 100%
  w.Dialogue1.FileName = dossier_.file("nom.rtf");
  const int polices = w.ListeModifiable1.ListCount();
  // texte_ is what the editor reads when it reloads. It differs from both the opening text and the
  // typed one, so the source of the reloaded text is beyond doubt.
  texte_ = "le texte du moment";
  dialogues_.expect_message(kQuestion, platform::vbNo, "Mise en forme");
  script::pick(w.recharger);
  const Document_rtf& d = w.document();
  EXPECT_EQ(d.texte, "le texte du moment");
  EXPECT_EQ(w.Texte2.Text(), d.texte);
  EXPECT_EQ(d.page, Geometrie_page{});
  EXPECT_EQ(d.decalage_de(0), 0);
  // Includes cell 0 and the cell after the last character, whose attributes the next character
  // typed at the end would take.
  for (int p = 0; p <= d.longueur() + 1; ++p) {
    EXPECT_TRUE(d.cellule(p).gras == 0 && d.cellule(p).couleur == 0 && d.cellule(p).taille == 9.75f) << p;
  }
  EXPECT_EQ(w.ListeModifiable3.Text(), "100%") << "the zoom is kept";
  EXPECT_EQ(w.ListeModifiable1.ListCount(), polices);
  EXPECT_EQ(w.ListeModifiable2.ListCount(), 13);
  EXPECT_EQ(w.Dialogue1.FileName, dossier_.file("nom.rtf"));
  EXPECT_EQ(w.Image10.Width(), 840) << "laid out again at 100 %";
}

TEST_F(EditeurRtf, TheCaretBarBlinks) {
  rtf& w = ouvrir("texte");
  EXPECT_EQ(w.Minuterie1.Interval(), 400);
  // The state at the start is read, not assumed: what counts is that one tick turns the bar over
  // and a second turns it back.
  const bool avant = w.Image11.Visible();
  w.Minuterie1.Tick();
  EXPECT_NE(w.Image11.Visible(), avant);
  w.Minuterie1.Tick();
  EXPECT_EQ(w.Image11.Visible(), avant);
}

}  // namespace
