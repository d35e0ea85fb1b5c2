// The editor's formatting commands, driven through its buttons, menus and boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "editeur_essai.h"

namespace {

namespace script = platform::testing;
using essai_rtf::EditeurRtf;

// The button's own state decides what a click does: from raised (element 1) it sets the style on
// the whole selection, from pressed (element 2) it clears it. The cells are never consulted, so a
// test must know the button's position before each click.
TEST_F(EditeurRtf, StyleButtonsFollowTheirStateNotTheCells) {
  rtf& w = ouvrir("abcdef");
  choisir(w.Texte2, 0, 0);
  // Serves twice as the reference picture: equal after a click without selection, different once
  // four characters are bold.
  const auto dessin = w.Image3.glyphs();
  script::click(w.Image5);
  EXPECT_EQ(w.Image5.element(), 2);
  EXPECT_TRUE(w.gras.Checked());
  EXPECT_EQ(w.Image3.glyphs(), dessin) << "with no selection nothing is redrawn";
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(w.document().cellule(p).gras, 0);
  script::pick(w.gras);
  EXPECT_EQ(w.Image5.element(), 1) << "the menu item runs the button";
  EXPECT_FALSE(w.gras.Checked());

  // A partly bold selection with the button raised becomes all bold, then all plain.
  choisir(w.Texte2, 1, 1);
  script::click(w.Image5);
  // Selections count from 0 and cells from 1, so the character selected at position 1 is cell 2.
  ASSERT_EQ(w.document().cellule(2).gras, 1);
  script::click(w.Image5);
  choisir(w.Texte2, 0, 4);
  script::click(w.Image5);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(w.document().cellule(p).gras, 1) << p;
  EXPECT_NE(w.Image3.glyphs(), dessin);
  script::click(w.Image5);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(w.document().cellule(p).gras, 0) << p;

  struct Cas {
    Bouton_image* bouton;
    platform::MenuItem* item;
    int16_t Cellule_rtf::*champ;
  };
  // The selection (2, 2) covers cells 3 and 4; cell 5 is the first one past it and must stay
  // plain. The member pointer names the field each command is expected to write.
  for (const Cas& c :
       {Cas{&w.Image6, &w.italique, &Cellule_rtf::italique}, Cas{&w.Image7, &w.souligné, &Cellule_rtf::souligne}}) {
    choisir(w.Texte2, 2, 2);
    script::pick(*c.item);
    EXPECT_EQ(w.document().cellule(3).*c.champ, 1);
    EXPECT_EQ(w.document().cellule(5).*c.champ, 0);
    EXPECT_EQ(c.bouton->element(), 2);
    EXPECT_TRUE(c.item->Checked());
  }
  // No toolbar button is checked here: the menu item's check mark alone carries the state, and a
  // second pick clears both it and the cells.
  choisir(w.Texte2, 4, 2);
  script::pick(w.barre);
  EXPECT_EQ(w.document().cellule(5).barre, 1);
  EXPECT_TRUE(w.barre.Checked());
  script::pick(w.barre);
  EXPECT_EQ(w.document().cellule(5).barre, 0);
}

TEST_F(EditeurRtf, ColoursFromTheButtonAndTheMenu) {
  rtf& w = ouvrir("abc");
  choisir(w.Texte2, 0, 2);
  // The first click after the opening makes the selection black without asking.
  script::click(w.Image12);
  EXPECT_EQ(w.Image12.element(), 2);
  EXPECT_EQ(w.document().cellule(1).couleur, 0);
  dialogues_.answer_color(0x563412);
  script::click(w.Image12);
  // The same number built from its bytes, lowest first: 18 + 256 * 52 + 65536 * 86 = 5649426. A
  // float holds every 24-bit integer exactly, so the comparison needs no tolerance.
  EXPECT_EQ(w.document().cellule(1).couleur, static_cast<float>(0x12 + 256 * 0x34 + 65536 * 0x56));
  EXPECT_EQ(w.document().cellule(2).couleur, static_cast<float>(0x563412));
  EXPECT_EQ(w.document().cellule(3).couleur, 0);
  EXPECT_EQ(w.Image12.element(), 1);
  // The empty optional stands for a cancelled dialogue. Cell 1 already has a colour other than
  // black, so a reset to black would show as well as a change to white.
  for (std::optional<platform::Colour> reponse :
       {std::optional<platform::Colour>(), std::optional<platform::Colour>(0xFFFFFF)}) {
    dialogues_.answer_color(reponse);
    script::pick(w.couleurs);
    EXPECT_EQ(w.document().cellule(1).couleur, static_cast<float>(0x563412)) << "a cancel and white change nothing";
  }
}

TEST_F(EditeurRtf, TheFontDialogSetsTheSizeBoxTheFaceAndTheStyles) {
  rtf& w = ouvrir("abcd");
  ASSERT_GE(w.polices().size(), 1u);
  // Cells store a face as its index in polices(), so the index serves both to name the answer and
  // to check the cells.
  const int autre = static_cast<int>(w.polices().size()) - 1;
  choisir(w.Texte2, 1, 2);
  const float taille = w.document().cellule(2).taille;
  script::FontAnswer f;
  f.name = w.polices()[static_cast<size_t>(autre)];
  f.size = 24;
  f.bold = true;
  f.italic = false;
  dialogues_.answer_font(f);
  script::pick(w.Police);
  EXPECT_EQ(w.ListeModifiable2.Text(), "24");
  EXPECT_EQ(w.document().cellule(2).taille, taille) << "the size reaches the cells only through the size box";
  EXPECT_EQ(w.document().cellule(2).police, autre);
  EXPECT_EQ(w.document().cellule(3).police, autre);
  EXPECT_EQ(w.document().cellule(2).gras, 1);
  EXPECT_EQ(w.document().cellule(2).italique, 0);
  EXPECT_EQ(w.Image5.element(), 2);

  // A cancel changes nothing, not even the face of a mixed selection.
  choisir(w.Texte2, 0, 4);
  const std::string avant = w.ListeModifiable2.Text();
  dialogues_.answer_font(std::nullopt);
  script::pick(w.Police);
  EXPECT_EQ(w.ListeModifiable2.Text(), avant);
  // The selection mixes faces: cells 1 and 4 have the default, 2 and 3 the chosen one. Spreading
  // either face over it would change cell 1 or cell 2 wherever the two differ.
  EXPECT_EQ(w.document().cellule(1).police, w.document().defaut.police);
  EXPECT_EQ(w.document().cellule(2).police, autre);
  EXPECT_EQ(w.Image5.element(), 2);
}

TEST_F(EditeurRtf, SizesFromTheBoxAndTheToolsMenu) {
  rtf& w = ouvrir("abcd");
  choisir(w.Texte2, 0, 2);
  struct Cas {
    const char* saisi;
    float taille;
  };
  // The order matters. The first 10 gives the refused entries a known size to leave in place, and
  // the last 10 brings the cells back from 10.5 for the steps below. Comma and point both work as
  // the decimal sign.
  for (const Cas& c : {Cas{"10", 10}, Cas{"abc", 10}, Cas{"0", 10}, Cas{"-3", 10}, Cas{"10,5", 10.5f},
                       Cas{"10.5", 10.5f}, Cas{"10", 10}}) {
    w.ListeModifiable2.set_Text(c.saisi);
    script::press_key(w.ListeModifiable2, platform::vbKeyReturn);
    EXPECT_EQ(w.document().cellule(1).taille, c.taille) << c.saisi;
    EXPECT_EQ(w.document().cellule(2).taille, c.taille) << c.saisi;
  }
  EXPECT_NE(w.document().cellule(3).taille, 10);
  script::pick(w.augmenter);
  script::pick(w.augmenter);
  // Two steps up take 10 to 14.4, which fits a factor of 1.2 each (10, 12, 14.4). The way back
  // goes through float rounding, hence the tolerance.
  EXPECT_FLOAT_EQ(w.document().cellule(1).taille, 14.4f);
  script::pick(w.diminuer);
  script::pick(w.diminuer);
  EXPECT_NEAR(w.document().cellule(1).taille, 10, 1e-5);

  w.ListeModifiable2.set_Text("20");
  choisir(w.Texte2, 1, 1);
  script::press_key(w.ListeModifiable2, platform::vbKeyReturn);
  choisir(w.Texte2, 0, 2);
  script::pick(w.egaliser);
  // Enter gave 20 to cell 2 alone while cell 1 stayed at 10, so the mean is (10 + 20) / 2 = 15,
  // written to both cells and shown in the size box.
  EXPECT_FLOAT_EQ(w.document().cellule(1).taille, 15);
  EXPECT_FLOAT_EQ(w.document().cellule(2).taille, 15);
  EXPECT_EQ(w.ListeModifiable2.Text(), "15");

  choisir(w.Texte2, 2, 0);
  // Opening the menu is what refreshes its items, so it is picked again after each change of
  // selection. One selected character is enough to enable them.
  script::pick(w.outils);
  for (platform::MenuItem* m : {&w.egaliser, &w.augmenter, &w.diminuer}) EXPECT_FALSE(m->Enabled());
  choisir(w.Texte2, 2, 1);
  script::pick(w.outils);
  for (platform::MenuItem* m : {&w.egaliser, &w.augmenter, &w.diminuer}) EXPECT_TRUE(m->Enabled());
}

// A click that comes while the caret display sets the controls (here from
// inside the font box's Click, which the display raises) is ignored; Enter in
// the size box is not.
TEST_F(EditeurRtf, ClicksWhileTheEditorSetsItsControlsAreIgnored) {
  rtf& w = ouvrir("abcd");
  choisir(w.Texte2, 0, 2);
  // The hook runs pendant_police_ inside the font box's Click and counts the calls in
  // clics_police_.
  espionner_police(w);
  struct Cas {
    const char* nom;
    std::function<void()> clic;
  };
  // clang-format off
  const Cas cas[] = {
      {"Image5", [&] { w.Image5.Click(); }},     {"&Gras", [&] { w.gras.Click(); }},
      {"Image6", [&] { w.Image6.Click(); }},     {"&Italique", [&] { w.italique.Click(); }},
      {"Image7", [&] { w.Image7.Click(); }},     {"&Barr\xE9", [&] { w.barre.Click(); }},
      {"Image12", [&] { w.Image12.Click(); }},   {"the size box", [&] { w.ListeModifiable2.Click(); }},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Document_rtf avant = w.document();
    // A size unlike the cells' own, so that a size box click that got through would show in them.
    w.ListeModifiable2.set_Text("20");
    pendant_police_ = c.clic;
    clics_police_ = 0;
    script::click(w.Texte2);
    pendant_police_ = nullptr;
    // Without this count the checks below would also pass if the click had never been made.
    ASSERT_EQ(clics_police_, 1) << "the display raised the font box's Click";
    for (int p = 1; p <= 4; ++p)
      EXPECT_TRUE(w.document().cellule(p).meme_aspect(avant.cellule(p))) << c.nom << " " << p;
    for (Bouton_image* b : {&w.Image5, &w.Image6, &w.Image7, &w.Image12}) EXPECT_EQ(b->element(), 1) << c.nom;
    EXPECT_FALSE(w.barre.Checked()) << c.nom;
  }
  // Every earlier click was ignored, so a 20 in cell 1 can come only from this Enter.
  w.ListeModifiable2.set_Text("20");
  pendant_police_ = [&] {
    int entree = platform::vbKeyReturn;
    w.ListeModifiable2.KeyDown(entree, 0);
  };
  script::click(w.Texte2);
  pendant_police_ = nullptr;
  EXPECT_EQ(w.document().cellule(1).taille, 20) << "Enter is not ignored";
}

TEST_F(EditeurRtf, TheCaretDisplaySetsTheControlsWithoutApplyingThem) {
  rtf& w = ouvrir("abcd");
  if (w.polices().size() < 2) GTEST_SKIP() << "needs two faces";
  const int16_t defaut = w.document().defaut.police;
  // Index 0 or 1, whichever is not the default; both exist once two faces are present.
  const int autre = defaut == 0 ? 1 : 0;
  choisir(w.Texte2, 0, 1);
  w.ListeModifiable1.set_ListIndex(autre);
  ASSERT_EQ(w.document().cellule(1).police, autre);
  script::click(w.Image5);
  // A selection whose first cell is bold and of another face: the caret
  // display selects that face and shows bold, and neither reaches the other cells.
  choisir(w.Texte2, 0, 3);
  // The display sets the font box to cell 1's face, which raises that box's Click. If that Click
  // were obeyed, the face would be written over cells 2 and 3 just by placing the caret.
  script::click(w.Texte2);
  EXPECT_EQ(w.ListeModifiable1.ListIndex(), autre);
  EXPECT_EQ(w.Image5.element(), 2);
  EXPECT_EQ(w.document().cellule(2).police, defaut);
  EXPECT_EQ(w.document().cellule(2).gras, 0);
}

}  // namespace
