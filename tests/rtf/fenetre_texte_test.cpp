// The floating text window: shown, hidden and dragged; the pop-up menus of
// the window and of the page; the moves in which one of them follows the
// mouse over the grey view.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editeur_essai.h"

namespace {

namespace script = platform::testing;
using essai_rtf::EditeurRtf;

// A point on the floating window's strip, left of its close box, pixels.
constexpr int kBandeX = 50;
constexpr int kBandeY = 3;

TEST_F(EditeurRtf, EveryWayOfHidingTheTextWindowLeavesTheSameState) {
  rtf& w = ouvrir("abcdef");
  struct Facon {
    const char* nom;
    std::function<void()> cacher;
  };
  // The entries cover a button, a key, a menu entry and the close box. F2 is written as the key
  // after F1. Since all four share one loop body, a difference in what any of them leaves behind
  // shows under its name.
  const Facon facons[] = {
      {"the show-text button", [&] { script::click(w.Image8); }},
      {"F2", [&] { script::press_key(w.Texte2, platform::vbKeyF1 + 1); }},
      {"the pop-up's Fermer", [&] { script::pick(w.fermer_image9); }},
      {"the close box", [&] { script::click(w.Image13); }},
  };
  for (const Facon& f : facons) {
    ASSERT_TRUE(w.Image9.Visible()) << f.nom;
    // The focus has to start in the floating window's box, or its move to Texte1 on hiding would
    // prove nothing.
    w.Texte2.SetFocus();
    choisir(w.Texte2, 2, 3);
    f.cacher();
    EXPECT_FALSE(w.Image9.Visible()) << f.nom;
    // The button shows element 2 while the window is hidden and element 1 while it is visible, in
    // step with the menu's check mark.
    EXPECT_EQ(w.Image8.element(), 2) << f.nom;
    EXPECT_FALSE(w.afficher.Checked()) << f.nom;
    EXPECT_TRUE(script::has_focus(w.Texte1)) << f.nom;
    EXPECT_EQ(w.Texte1.SelStart(), 2) << f.nom << ": the caret stays where it was seen";
    EXPECT_EQ(w.Texte1.SelLength(), 3) << f.nom;
    EXPECT_EQ(w.Texte2.SelStart(), w.Texte1.SelStart()) << f.nom;
    EXPECT_EQ(w.Texte2.SelLength(), w.Texte1.SelLength()) << f.nom;
    // Besides checking the way back, this click shows the window again, which the next entry needs
    // as its starting state.
    script::click(w.Image8);
    EXPECT_TRUE(w.Image9.Visible()) << f.nom;
    EXPECT_EQ(w.Image8.element(), 1) << f.nom;
    EXPECT_TRUE(w.afficher.Checked()) << f.nom;
  }
}

TEST_F(EditeurRtf, TypingGoesOnIntoTheDocumentWhileTheWindowIsHidden) {
  rtf& w = ouvrir("abcdef");
  w.document().cellules[3].gras = 1;  // "c"
  choisir(w.Texte2, 2, 0);
  // The menu entry works as a switch: the window is visible after opening, so picking it hides the
  // window and sends the focus to Texte1.
  script::pick(w.afficher);
  ASSERT_TRUE(script::has_focus(w.Texte1));
  script::type(w.Texte1, "XY");
  EXPECT_EQ(w.document().texte, "abXYcdef");
  EXPECT_EQ(w.Texte2.Text(), "abXYcdef");
  // Two letters were inserted before "c", so its bold moves from cell 3 to cell 5, and cell 3 now
  // belongs to the new "X".
  EXPECT_EQ(w.document().cellule(5).gras, 1) << "the cells moved with the characters";
  EXPECT_EQ(w.document().cellule(3).gras, 0);
  // The menu's keys work on the text typed into: Ctrl+A selects it all.
  script::press_key(w.Texte1, 'A', platform::vbCtrlMask);
  EXPECT_EQ(w.Texte1.SelLength(), 8);
  // The whole text is still selected, so the typed letter replaces it in the document too.
  script::type(w.Texte1, "Z");
  EXPECT_EQ(w.document().texte, "Z");
}

TEST_F(EditeurRtf, ShownAgainTheWindowStandsAtTheTopRightAndGivesItsSelection) {
  rtf& w = ouvrir("abcdef");
  // The window is first put somewhere else, so that its return to the corner, 10 pixels from the
  // right and the top, can be seen.
  w.Image9.Move(3, 40);
  script::click(w.Image8);
  // The selection is changed while the window is hidden. Texte1 must take it over when the window
  // is shown, not keep the one it had.
  choisir(w.Texte2, 4, 1);
  script::click(w.Image8);
  EXPECT_EQ(w.Image9.Left(), w.Image1.ScaleWidth() - 10 - w.Image9.Width());
  EXPECT_EQ(w.Image9.Top(), 10);
  EXPECT_EQ(w.Texte1.SelStart(), 4);
  EXPECT_EQ(w.Texte1.SelLength(), 1);
}

TEST_F(EditeurRtf, ReloadingShowsTheWindowItsButtonShows) {
  rtf& w = ouvrir("abcdef");
  script::click(w.Image8);
  // Reloading asks the layout question again, so its answer has to be scripted before the menu
  // entry is picked.
  dialogues_.expect_message(essai_rtf::kQuestion, platform::vbNo, "Mise en forme");
  script::pick(w.recharger);
  EXPECT_EQ(w.Image8.element(), 1);
  EXPECT_TRUE(w.Image9.Visible());
  EXPECT_TRUE(w.afficher.Checked());
  // This click proves that the button's state and the window agree after a reload: if they
  // differed, it would show the window instead of hiding it.
  script::click(w.Image8);
  EXPECT_FALSE(w.Image9.Visible()) << "the next click hides it";
}

TEST_F(EditeurRtf, ADragKeepsTheGrabbedPointUnderThePointer) {
  rtf& w = ouvrir("abcdef");
  const int gauche = w.Image9.Left();
  const int haut = w.Image9.Top();
  // A move with no button held only notes the pointer.
  script::mouse_move_at(w.Image9, kBandeX, kBandeY);
  EXPECT_EQ(w.Image9.Left(), gauche);
  EXPECT_EQ(w.etat().souris_x, kBandeX);
  EXPECT_EQ(w.etat().fenetre_saisie, 0);
  // The press marks the window as held, and the point grabbed is the one noted by the move before
  // it.
  script::mouse_press_at(w.Image9, kBandeX, kBandeY);
  EXPECT_EQ(w.etat().fenetre_saisie, 1);
  // The pointer's path in the view's pixels; each move is seen in the window's
  // own pixels where it stands at that moment.
  const struct {
    int x, y;
  } chemin[] = {{gauche + kBandeX - 30, haut + kBandeY + 20},
                {gauche + kBandeX - 31, haut + kBandeY + 45},
                {gauche + kBandeX + 4, haut + kBandeY + 2}};
  for (const auto& p : chemin) {
    // The window moves between events, so its present position is taken off the view's point each
    // time. The first point lies 30 left of the grab: the event arrives at x = 20 and the window
    // must move by 20 - 50 = -30. The last points reverse direction, so an error that built up
    // from move to move would show.
    script::mouse_move_at(w.Image9, p.x - w.Image9.Left(), p.y - w.Image9.Top(), platform::vbLeftButton);
    EXPECT_EQ(w.Image9.Left() + kBandeX, p.x);
    EXPECT_EQ(w.Image9.Top() + kBandeY, p.y);
  }
  script::mouse_release_at(w.Image9, kBandeX, kBandeY);
}

TEST_F(EditeurRtf, TheShowTextButtonIsIgnoredWhileTheEditorSetsItsControlsButTheCloseBoxIsNot) {
  rtf& w = ouvrir("abcdef");
  // The caret display sets the font box, whose Click comes while the editor
  // sets its own controls; a click on a button arriving then is the case.
  espionner_police(w);
  // The handler is called directly from inside the font box's Click, that is, while the editor is
  // busy setting its controls. Clicking in Texte2 is what refreshes the caret display and so sets
  // this off.
  pendant_police_ = [&] { w.Image8.Click(); };
  script::click(w.Texte2);
  EXPECT_TRUE(w.Image9.Visible()) << "the show-text button did nothing";
  // The same moment is used for the close box, which must act at once, so the two buttons do not
  // share the same guard.
  pendant_police_ = [&] { w.Image13.Click(); };
  script::click(w.Texte2);
  EXPECT_FALSE(w.Image9.Visible()) << "the close box hid the window";
  EXPECT_EQ(w.Image8.element(), 2);
}

TEST_F(EditeurRtf, DoubleClicksPopTheirMenusUpOnce) {
  rtf& w = ouvrir("abcdef");
  const struct {
    platform::PictureBox* ou;
    double x, y;
    const char* menu;
  } cas[] = {
      {&w.Image9, kBandeX, kBandeY, "barre_image9"},
      {&w.Image10, 2, 2, "barre_image10"},
      {&w.Image3, 5, 5, "barre_image10"},
  };
  for (const auto& c : cas) {
    // The list of menus is emptied before each case, so a single entry afterwards means that one
    // double click raised one menu. Image3 has to give the same menu as Image10.
    script::clear_popups();
    script::double_click_at(*c.ou, c.x, c.y);
    EXPECT_EQ(script::popups(), std::vector<std::string>{c.menu}) << c.menu;
  }
}

TEST_F(EditeurRtf, AfterMovingThePageFollowsTheMouseUntilAClickInTheView) {
  rtf& w = ouvrir("abcdef");
  // The point of the page last seen under the pointer: its left margin.
  script::mouse_move_at(w.Image10, 3, 4);
  script::double_click_at(w.Image10, 3, 4);
  script::pick(w.Deplacer_10);
  // Mode 2 moves the page, mode 1 the floating window, and 0 means that nothing follows the mouse.
  EXPECT_EQ(w.etat().mode_deplacement, 2);
  // Both boxes are disabled during the move, so that mouse events over them go to the view behind,
  // which does the moving.
  EXPECT_FALSE(w.Image9.Enabled());
  EXPECT_FALSE(w.Image10.Enabled());
  // No button held; moves over the page itself reach the view.
  script::mouse_move_at(w.Image1, 200, 100);
  // The noted point (3, 4) stays under the pointer: 200 - 3 = 197 and 100 - 4 = 96.
  EXPECT_EQ(w.Image10.Left(), 197);
  EXPECT_EQ(w.Image10.Top(), 96);
  script::mouse_move_at(w.Image10, 10, 20);
  // The point (10, 20) on the page is (207, 116) in the view. Less the noted point this gives 204
  // and 112.
  EXPECT_EQ(w.Image10.Left(), 197 + 10 - 3);
  EXPECT_EQ(w.Image10.Top(), 96 + 20 - 4);
  // The glyph set is kept from before the click, and a different one afterwards shows that ending
  // the move lays the page out anew.
  const auto avant = w.Image3.glyphs();
  script::click(w.Image1);
  EXPECT_EQ(w.etat().mode_deplacement, 0);
  EXPECT_TRUE(w.Image9.Enabled());
  EXPECT_TRUE(w.Image10.Enabled());
  EXPECT_NE(w.Image3.glyphs(), avant) << "the page was laid out again";
  const int gauche = w.Image10.Left();
  // With the mode back at 0, a further mouse move must leave the page where the click put it down.
  script::mouse_move_at(w.Image1, 5, 5);
  EXPECT_EQ(w.Image10.Left(), gauche);
}

TEST_F(EditeurRtf, AfterMovingTheWindowFollowsTheMouseUntilAScroll) {
  rtf& w = ouvrir("abcdef");
  // The focus is placed in the window's text box so that its return after the move can be checked.
  w.Texte2.SetFocus();
  script::mouse_move_at(w.Image9, kBandeX, kBandeY);
  script::double_click_at(w.Image9, kBandeX, kBandeY);
  script::pick(w.deplacer_image9);
  EXPECT_EQ(w.etat().mode_deplacement, 1);
  script::mouse_move_at(w.Image1, 120, 30);
  EXPECT_EQ(w.Image9.Left(), 120 - kBandeX);
  EXPECT_EQ(w.Image9.Top(), 30 - kBandeY);
  // The scroll bar needs room for one more step; at its maximum the next line could not change the
  // value, and no scroll would end the move.
  ASSERT_GT(w.DéfilementV1.Max(), w.DéfilementV1.Value()) << "the A4 page is taller than the view";
  w.DéfilementV1.set_Value(w.DéfilementV1.Value() + 1);
  EXPECT_EQ(w.etat().mode_deplacement, 0);
  EXPECT_TRUE(w.Image9.Enabled());
  // Ending the move has to give the focus back as well as enable the window.
  EXPECT_TRUE(script::has_focus(w.Texte2)) << "the typing goes on in the moved window";
  const int gauche = w.Image9.Left();
  script::mouse_move_at(w.Image1, 60, 60);
  EXPECT_EQ(w.Image9.Left(), gauche);
}

TEST_F(EditeurRtf, TheTwoCancelEntriesChangeNothing) {
  rtf& w = ouvrir("abcdef");
  choisir(w.Texte2, 1, 2);
  const int gauche9 = w.Image9.Left();
  const int gauche10 = w.Image10.Left();
  for (platform::MenuItem* annuler : {&w.annuler_image9, &w.Annuler_10}) {
    // Neither cancel entry may start a move, hide anything or touch the text and the selection.
    // Both are picked in turn on the same editor, so a change left by the first would also be seen
    // after the second.
    script::pick(*annuler);
    EXPECT_EQ(w.etat().mode_deplacement, 0);
    EXPECT_TRUE(w.Image9.Visible());
    EXPECT_TRUE(w.Image9.Enabled());
    EXPECT_TRUE(w.Image10.Enabled());
    EXPECT_EQ(w.Image9.Left(), gauche9);
    EXPECT_EQ(w.Image10.Left(), gauche10);
    EXPECT_EQ(w.document().texte, "abcdef");
    EXPECT_EQ(w.Texte2.SelStart(), 1);
    EXPECT_EQ(w.Texte2.SelLength(), 2);
  }
  EXPECT_EQ(dialogues_.shown().size(), 1u) << "no dialog beyond the layout question";
}

TEST_F(EditeurRtf, ThePagesMenuSavesAsTheFileMenuDoes) {
  rtf& w = ouvrir("un texte");
  const std::string nom = dossier_.file("page.rtf");
  // The save dialog's answer is scripted before the menu entry is picked, and the chosen name must
  // stay in Dialogue1 for later saves.
  dialogues_.answer_save(nom);
  script::pick(w.Enregistrer_sous_10);
  ASSERT_TRUE(std::filesystem::exists(nom));
  EXPECT_EQ(w.Dialogue1.FileName, nom);
  // With the file removed, finding the text in it afterwards proves that the second entry wrote it
  // again under the remembered name.
  std::filesystem::remove(nom);
  script::pick(w.Enregistrer_10);  // no dialog: the name is known
  EXPECT_NE(fixtures::read_file(nom).find("un texte"), std::string::npos);
}

}  // namespace
