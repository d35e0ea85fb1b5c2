// The simple-mode window: zoom and scrolling, the colour picked in the page,
// the tolerance, "Options par défaut!", the four transforms and the three
// ways out.
#include "page/filtre4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "page/etat_page.h"
#include "platform/testing.h"
#include "support/page_image.h"

namespace {

using namespace valeur;

// Red is the lowest byte, then green, then blue: 64, 128 and 255. The three differ, so a swapped
// channel shows in the tests that read them back.
const platform::Colour kBleuVert = 64 + 256 * 128 + 65536 * 255;

// Settings, links and the window itself are single objects shared by the program. The fixture
// renews them around each test, so that no zoom, gauge or picked colour is carried into the next
// one.
class Filtre4 : public ::testing::Test {
 protected:
  void SetUp() override {
    reglages_extraction() = Reglages_extraction();
    liens_filtre4() = Liens_filtre4{};
    // Returns the member as it is at the moment of the call, so a test can replace page right up
    // to the time the window loads.
    liens_filtre4().page_principale = [this] { return page; };
    liens_filtre4().abandon = [this] { ++abandons; };
    liens_filtre4().reglages_avances = [this] { ++avances; };
  }
  void TearDown() override {
    // The window goes first, while its links still answer. The links capture this fixture, so they
    // must be emptied before it is destroyed.
    forms::emplacement_filtre4().destroy();
    liens_filtre4() = Liens_filtre4{};
    reglages_extraction() = Reglages_extraction();
  }
  // Opens the window on a white page of the given size. The page has to be set before Show(),
  // since the window fetches it when it loads.
  filtre4& ouvrir(int largeur, int hauteur) {
    page = platform::Picture(largeur, hauteur, 0xFFFFFF);
    auto& f = forms::filtre4();
    f.Show();
    return f;
  }
  // The view reset: the middle of the shown page in the middle of the viewer.
  static void centree(filtre4& f, const char* pourquoi) {
    // l and h are the page's size as shown, zoom included. A scroll bar's maximum is that size
    // less the viewer's, and the image starts at minus half of it. In a viewer 400 wide, a page
    // shown 600 wide would give a maximum of 200 and a left of -100, and one shown 40 wide would
    // give -360 and 180.
    const double l = f.vue().largeur, h = f.vue().hauteur;
    const int mh = static_cast<int>(std::nearbyint(l - f.Picture1.ScaleWidth()));
    const int mv = static_cast<int>(std::nearbyint(h - f.Picture1.ScaleHeight()));
    EXPECT_EQ(f.HScroll1.Max(), mh) << pourquoi;
    EXPECT_EQ(f.VScroll1.Max(), mv) << pourquoi;
    // Halved as a double and then rounded, with halves going to the even number: a maximum of 7
    // gives -4 and one of 5 gives -2. Integer division would give -3 for the first.
    EXPECT_EQ(f.Image1.Left(), -static_cast<int>(std::nearbyint(mh / 2.0))) << pourquoi;
    EXPECT_EQ(f.Image1.Top(), -static_cast<int>(std::nearbyint(mv / 2.0))) << pourquoi;
    EXPECT_EQ(f.Image1.Width(), static_cast<int>(std::nearbyint(l))) << pourquoi;
  }

  platform::Picture page;
  int abandons = 0;
  int avances = 0;
};

TEST_F(Filtre4, ZoomStepsStopAtFourAndAQuarterAndRecentreEachTime) {
  struct Case {
    bool agrandir;
    double zoom;
    const char* pourquoi;
  };
  // In both lists the third row repeats the second one's zoom, which checks that a click at the
  // limit changes nothing.
  const Case montee[] = {{true, 2, "1 -> 2"}, {true, 4, "2 -> 4"}, {true, 4, "4 stays"}};
  const Case descente[] = {{false, 0.5, "1 -> 1/2"}, {false, 0.25, "1/2 -> 1/4"}, {false, 0.25, "1/4 stays"}};
  // Both arrays turn into plain pointers here and lose their length, so the inner loop counts to 3
  // and each list must keep three rows.
  for (const auto* suite : {montee, descente}) {
    filtre4& f = ouvrir(600, 500);
    EXPECT_DOUBLE_EQ(f.vue().zoom(), 1);
    centree(f, "at load");
    for (int i = 0; i < 3; ++i) {
      const Case& c = suite[i];
      platform::testing::click(c.agrandir ? f.Command6 : f.Command7);
      EXPECT_DOUBLE_EQ(f.vue().zoom(), c.zoom) << c.pourquoi;
      centree(f, c.pourquoi);
    }
    // Without this the second list would start from the zoom that the first one reached, 4,
    // instead of 1.
    f.Unload();
  }
}

TEST_F(Filtre4, SmallPageIsCentredAndAHugeOneStillScrollsAtZoomFour) {
  filtre4& f = ouvrir(40, 30);
  // The maximum is the shown width less the viewer's, so it drops below zero for a page of 40
  // pixels, and the image's left then becomes positive.
  EXPECT_LT(f.HScroll1.Max(), 0) << "a page smaller than the viewer: negative maxima";
  EXPECT_LT(f.VScroll1.Max(), 0);
  centree(f, "small page");
  EXPECT_GT(f.Image1.Left(), 0);
  f.Unload();

  // 9000 pixels at zoom 4 is 36000 shown: past 16-bit positions.
  filtre4& g = ouvrir(9000, 4);
  // Two steps, 1 to 2 and 2 to 4.
  platform::testing::click(g.Command6);
  platform::testing::click(g.Command6);
  EXPECT_DOUBLE_EQ(g.vue().zoom(), 4);
  EXPECT_GT(g.HScroll1.Max(), 32767);
  centree(g, "huge page");
  g.HScroll1.set_Value(g.HScroll1.Max());
  EXPECT_EQ(g.Image1.Left(), -(36000 - g.Picture1.ScaleWidth())) << "the right edge reaches the viewer's";
}

TEST_F(Filtre4, TheReleasePicksThePixelUnderItAtAnyZoom) {
  page = platform::Picture(50, 40, 0xFFFFFF);
  // The one pixel that is not white, so a pick that lands on a neighbour reads 0xFFFFFF and fails.
  page.set_pixel(10, 20, kBleuVert);
  auto& f = forms::filtre4();
  f.Show();
  EXPECT_EQ(f.Picture2.BackColor(), 0) << "black at load";
  struct Case {
    int zooms;  // "Zoom" steps from 1
    const char* pourquoi;
  };
  for (const Case& c : {Case{0, "zoom 1"}, Case{1, "zoom 2"}, Case{2, "zoom 4"}}) {
    // Back to black, so that a pick that does nothing cannot pass on an earlier colour.
    f.Picture2.set_BackColor(0);
    for (int i = 0; i < c.zooms; ++i) platform::testing::click(f.Command6);
    const double z = f.vue().zoom();
    // The half aims at the middle of the pixel before the zoom is applied. At zoom 2, column 10
    // covers 20 to 22 from the image's left edge and the point falls at 21. The image's position
    // is read again for each case because zooming recentres it.
    const double x = f.Image1.Left() + (10 + 0.5) * z, y = f.Image1.Top() + (20 + 0.5) * z;
    f.Picture1_MouseUp(platform::vbLeftButton, 0, x, y);
    EXPECT_EQ(f.Picture2.BackColor(), kBleuVert) << c.pourquoi;
    // Three units to the left of the image is off the page. The colour picked just above must
    // stay.
    f.Picture1_MouseUp(platform::vbRightButton, 0, f.Image1.Left() - 3, y);
    EXPECT_EQ(f.Picture2.BackColor(), kBleuVert) << c.pourquoi << ": outside the page the swatch stays";
    // Loading again brings the zoom back to 1. Otherwise the steps of one case would add to those
    // of the case before.
    f.Unload();
    f.Show();
  }
}

TEST_F(Filtre4, ToleranceStartsFromTheMainWindowAndItsArrowsStopAt0And100) {
  reglages_extraction().definir(kToleranceCouleur, 1);
  filtre4& f = ouvrir(20, 20);
  EXPECT_EQ(f.jauge1.Value(), 1);
  EXPECT_EQ(f.Label3.Caption(), "1%");
  f.Spin1.press_down();
  // The first press took 1 to 0, and this one must leave it there. The two presses up from 99
  // check the other end in the same way.
  f.Spin1.press_down();
  EXPECT_EQ(f.jauge1.Value(), 0);
  EXPECT_EQ(f.Label3.Caption(), "0%");
  f.jauge1.set_Value(99);
  f.Spin1.press_up();
  f.Spin1.press_up();
  EXPECT_EQ(f.jauge1.Value(), 100);
  EXPECT_EQ(f.Label3.Caption(), "100%");
  EXPECT_EQ(reglages_extraction().valeur(kToleranceCouleur), 1) << "the main window's only at OK";
}

TEST_F(Filtre4, DefaultOptionsAfterConfirmationOnly) {
  auto& r = reglages_extraction();
  // Puts the values checked in attendus away from what is expected there. Choosing kFiltreEt and
  // kFormeApres also clears kFiltreAucun and kFormeCommencer, since a group of options keeps one
  // member set.
  const std::pair<int, int> autres[] = {{kTailleImage, 50},        {kToleranceOcr, 80},     {kToleranceMaxi, 70},
                                        {kPointsMaxi, 900},        {kPointsMini, 9},        {kRapportMaxi, 50},
                                        {kRapportMini, 3},         {kOrthographe, 10},      {kFiltreEt, -1},
                                        {kFormeApres, -1},         {kRechercheMinimale, 0}, {kRechercherExistants, 0},
                                        {kAfficherDeroulement, 0}, {kToleranceForme0, 0},   {kFormesAdaptees, 1},
                                        {kSansEspaces, 1},         {kToleranceCouleur, 12}};
  for (const auto& [n, v] : autres) r.definir(n, v);
  const Options_extraction avant = r.options();
  filtre4& f = ouvrir(20, 20);
  const std::string texte =
      cp1252::from_utf8("Cette commande va remettre les options d'extraction par défaut. Faut-il continuer?");
  {
    platform::testing::Dialogs d;
    // The answer has to be in place before the click, because the click is what opens the message.
    d.expect_message(texte, platform::vbCancel, cp1252::from_utf8("Par défaut..."));
    platform::testing::click(f.Command11);
    EXPECT_EQ(d.shown().at(0).buttons, platform::vbOKCancel + platform::vbCritical);
  }
  EXPECT_EQ(r.options(), avant) << "Cancel changes nothing";
  EXPECT_EQ(f.jauge1.Value(), 12);

  // A colour other than the black of the load, so the last check can tell a kept swatch from a
  // reset one.
  f.Picture2.set_BackColor(kBleuVert);
  {
    platform::testing::Dialogs d;
    d.expect_message(texte, platform::vbOK);
    platform::testing::click(f.Command11);
  }
  // clang-format off
  const std::pair<int, int> attendus[] = {
      {kTailleImage, 100}, {kToleranceOcr, 99},  {kToleranceMaxi, 98},  {kPointsMini, 4},
      {kPointsMaxi, 5000}, {kRapportMini, 1},    {kRapportMaxi, 1000},  {kOrthographe, 0},
      {kFiltreAucun, -1},  {kFiltreEt, 0},       {kFormeCommencer, -1}, {kFormeApres, 0},
      {kRechercheMinimale, 1}, {kRechercherExistants, 1}, {kAfficherDeroulement, 1}, {kToleranceForme0, 1},
      {kFormesAdaptees, 0}, {kSansEspaces, 0},   {kToleranceCouleur, 40}};
  // clang-format on
  for (const auto& [n, v] : attendus) EXPECT_EQ(r.valeur(n), v) << "value " << n;
  EXPECT_EQ(f.jauge1.Value(), 40);
  EXPECT_EQ(f.Label3.Caption(), "40%");
  EXPECT_EQ(f.Picture2.BackColor(), kBleuVert) << "the swatch keeps its colour";
}

TEST_F(Filtre4, OkWritesThePickedColourBlueFirstAndTheTolerance) {
  struct Case {
    platform::Colour c;
    const char *r, *g, *b;
    const char* pourquoi;
  };
  // -2 is only a mark for this loop: the swatch is then left as it was loaded, and OK has to write
  // black.
  const Case cases[] = {{kBleuVert, "64", "128", "255", "picked"}, {-2, "0", "0", "0", "no click: black"}};
  auto& r = reglages_extraction();
  for (const Case& c : cases) {
    // The boxes of a new Reglages_extraction already hold "0". Starting from "9" proves that the
    // black case really writes its three zeros.
    r.definir_texte_encre(0, "9");
    r.definir_texte_encre(1, "9");
    r.definir_texte_encre(2, "9");
    std::vector<std::string> ordre;
    r.on_change([&](int n) { ordre.push_back(std::to_string(n)); });
    filtre4& f = ouvrir(20, 20);
    if (c.c != -2) f.Picture2.set_BackColor(c.c);
    f.jauge1.set_Value(63);
    // Emptied just before the click, so that the list holds OK's own writes and nothing noted
    // while the window was loading.
    ordre.clear();
    platform::testing::click(f.Command5);
    EXPECT_FALSE(f.Visible()) << c.pourquoi;
    EXPECT_EQ(r.texte_encre(0), c.r) << c.pourquoi;
    EXPECT_EQ(r.texte_encre(1), c.g) << c.pourquoi;
    EXPECT_EQ(r.texte_encre(2), c.b) << c.pourquoi;
    EXPECT_EQ(r.valeur(kToleranceCouleur), 63) << c.pourquoi;
    EXPECT_EQ(r.tolerance_modifiee(), -1) << c.pourquoi;
    // The numbers are those of kEncreBleu, kEncreVert, kEncreRouge and kToleranceCouleur, in the
    // order in which their listeners were called.
    EXPECT_EQ(ordre, (std::vector<std::string>{"26", "25", "24", "23"}))
        << c.pourquoi << ": blue, green, red, tolerance";
    EXPECT_EQ(abandons, 0);
    f.Unload();
    // Brings the tolerance back to 40 and its changed mark to 0. If 63 stayed in place, the next
    // OK would write the same value and the mark would prove nothing.
    r = Reglages_extraction();
  }
}

TEST_F(Filtre4, TheWindowManagersCloseCancelsAsAnnulerDoes) {
  platform::Form principale;
  liens_filtre4().fenetre_principale = &principale;
  principale.Show();
  filtre4& f = ouvrir(20, 20);
  // It is the activation of this window that disables the main one, so the test has to cause it
  // before it can check that closing enables the main window again.
  platform::testing::activate(f);
  EXPECT_FALSE(principale.Enabled());
  platform::testing::close_box(f);
  EXPECT_EQ(abandons, 1) << "the road is told to stop";
  EXPECT_TRUE(principale.Enabled());
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(f.loaded()) << "only hidden";
  f.Unload();
  // principale is local to the test, so the link is emptied before the form goes out of scope.
  liens_filtre4().fenetre_principale = nullptr;
}

TEST_F(Filtre4, CancelAndAdvancedSettingsWriteNothingIntoTheMainWindow) {
  auto& r = reglages_extraction();
  platform::Form principale;
  liens_filtre4().fenetre_principale = &principale;
  principale.Show();
  {
    filtre4& f = ouvrir(20, 20);
    platform::testing::activate(f);
    EXPECT_FALSE(principale.Enabled()) << "the main window is disabled while the window is active";
    f.Picture2.set_BackColor(kBleuVert);
    f.jauge1.set_Value(77);
    platform::testing::click(f.Command4);
    EXPECT_EQ(abandons, 1);
    EXPECT_TRUE(principale.Enabled());
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f.loaded()) << "only hidden";
    EXPECT_EQ(r.texte_encre(0), "0");
    EXPECT_EQ(r.valeur(kToleranceCouleur), 40);
    // Cancel has only hidden the window. Unloading it makes the next block load a new one, without
    // the picked colour and the 77.
    f.Unload();
  }
  {
    filtre4& f = ouvrir(20, 20);
    f.Picture2.set_BackColor(kBleuVert);
    f.jauge1.set_Value(77);
    platform::testing::click(f.Command8);
    EXPECT_EQ(avances, 1);
    EXPECT_FALSE(f.loaded()) << "unloaded at once";
    EXPECT_EQ(r.texte_encre(0), "0") << "the picked colour is dropped";
    EXPECT_EQ(r.valeur(kToleranceCouleur), 40);
    // Still the count from the first block: going to the advanced settings does not count as
    // giving up.
    EXPECT_EQ(abandons, 1);
  }
}

// A page whose every pixel has its own colour.
platform::Picture page_numerotee(int w, int h) {
  platform::Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.set_pixel(x, y, platform::rgb(10 + x, 20 + y, 30));
  return p;
}

TEST_F(Filtre4, EachTransformButtonReplacesThePageAndResetsTheView) {
  // The sides differ so that a quarter turn shows in the size of the result, 200 x 300.
  const int W = 300, H = 200;
  struct Case {
    platform::CommandButton filtre4::*bouton;
    Transformation t;
    int w, h;  // of the result
    // Tells where a pixel of the source must land in the result. For the quarter to the left,
    // (299, 0) goes to (0, 0), and for the quarter to the right, (0, 0) goes to (199, 0).
    std::function<std::pair<int, int>(int, int)> cible;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {&filtre4::Command1, Transformation::QuartGauche, H, W, [&](int x, int y) { return std::pair{y, W - 1 - x}; },
       "\"Pivoter\": a quarter to the left"},
      {&filtre4::Command10, Transformation::QuartDroite, H, W, [&](int x, int y) { return std::pair{H - 1 - y, x}; },
       "\"+\": a quarter to the right"},
      {&filtre4::Command3, Transformation::MiroirHorizontal, W, H,
       [&](int x, int y) { return std::pair{W - 1 - x, y}; }, "\"Miroir\": left to right"},
      {&filtre4::Command9, Transformation::MiroirVertical, W, H, [&](int x, int y) { return std::pair{x, H - 1 - y}; },
       "\"V.\": top to bottom"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<std::pair<Transformation, platform::Picture>> remplacees;
    // Only records what the window hands over. The fixture's page stays as it was and serves as
    // the source in the comparisons below.
    liens_filtre4().remplacer_page = [&](const platform::Picture& p, Transformation t) {
      remplacees.emplace_back(t, p);
    };
    page = page_numerotee(W, H);
    auto& f = forms::filtre4();
    f.Show();
    // Leaves the initial zoom first, so that the return to 1 after the transform can be seen.
    platform::testing::click(f.Command6);
    ASSERT_DOUBLE_EQ(f.vue().zoom(), 2);
    // Set to 1 so that the 0 expected below can only come from the transform.
    etat_page().page_separee = 1;
    platform::testing::click(f.*(c.bouton));
    ASSERT_EQ(remplacees.size(), 1u) << c.pourquoi;
    EXPECT_EQ(remplacees[0].first, c.t) << c.pourquoi;
    const platform::Picture& r = remplacees[0].second;
    ASSERT_EQ(r.width(), c.w) << c.pourquoi;
    ASSERT_EQ(r.height(), c.h) << c.pourquoi;
    // Three corners and one point of the bottom edge away from them. In the quarter to the left,
    // (7, 199) must land at (199, 292).
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{W - 1, 0}, std::pair{7, H - 1}, std::pair{W - 1, H - 1}}) {
      const auto [tx, ty] = c.cible(x, y);
      EXPECT_EQ(r.pixel(tx, ty), page.pixel(x, y)) << c.pourquoi << " (" << x << ", " << y << ")";
    }
    EXPECT_TRUE(fixtures::same_pixels(f.page(), r)) << c.pourquoi << ": the window holds the new page";
    EXPECT_TRUE(fixtures::same_pixels(f.Picture3.picture(), page)) << c.pourquoi << ": the work copy is the source";
    EXPECT_EQ(etat_page().page_separee, 0) << c.pourquoi;
    EXPECT_DOUBLE_EQ(f.vue().zoom(), 1) << c.pourquoi;
    EXPECT_EQ(f.vue().largeur_page, c.w) << c.pourquoi;
    EXPECT_EQ(f.vue().hauteur_page, c.h) << c.pourquoi;
    EXPECT_EQ(f.Image1.Height(), c.h) << c.pourquoi;
    centree(f, c.pourquoi);
    // The next case needs the window to load again, since this one now holds the transformed page.
    f.Unload();
  }
}

TEST_F(Filtre4, TransformsChainOnTheNewPageAndTheColourIsPickedFromIt) {
  page = page_numerotee(5, 3);
  auto& f = forms::filtre4();
  f.Show();
  struct Case {
    std::vector<platform::CommandButton filtre4::*> boutons;
    const char* pourquoi;
  };
  const Case cases[] = {
      {{&filtre4::Command1, &filtre4::Command10}, "\"Pivoter\" then \"+\""},
      {{&filtre4::Command1, &filtre4::Command1, &filtre4::Command1, &filtre4::Command1}, "four quarter turns"},
      {{&filtre4::Command3, &filtre4::Command3}, "two \"Miroir\""},
      {{&filtre4::Command9, &filtre4::Command9}, "two \"V.\""},
  };
  for (const Case& c : cases) {
    // Each sequence undoes itself, so the window is back on the source page when the next case
    // starts, and one loaded window serves for them all.
    for (auto b : c.boutons) platform::testing::click(f.*b);
    EXPECT_TRUE(fixtures::same_pixels(f.page(), page)) << c.pourquoi << " gives the page back";
  }
  // After "Pivoter" the page point (0, 0) holds the source's (4, 0).
  platform::testing::click(f.Command1);
  // The page of 5 x 3 has become 3 x 5. The source's (4, 0) lands at column 0 and row 5 - 1 - 4 =
  // 0.
  ASSERT_EQ(f.page().width(), 3);
  f.Picture1_MouseUp(platform::vbLeftButton, 0, f.Image1.Left() + 0.5, f.Image1.Top() + 0.5);
  EXPECT_EQ(f.Picture2.BackColor(), page.pixel(4, 0));
}

}  // namespace
