/*
 * Checks that a text set while a DeferredTextDisplay lives reaches the model and the change
 * handler at once, but a single-line box's widget only later. The first test runs one trigger per
 * table row on a fresh window and compares the model with what shown() reads off the widget. The
 * second nests two deferrals and destroys a window whose text is still waiting.
 */
#include "platform/deferred_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/testing.h"

namespace {

using namespace platform;

class Window : public Form {
 public:
  TextBox Texte1{*this};
  TextBox Texte2{*this, true};
};

std::string shown(const TextBox& b) { return platform::testing::shown_text(b); }

// Whatever shows the deferred text, the box has taken it at once: its
// model, its change event, and a multi-line box's widget.
TEST(DeferredTextDisplay, TheModelChangesAtOnceAndTheWidgetAtTheFirstLookOrPass) {
  const struct {
    const char* quoi;
    std::function<void(Window&, std::optional<DeferredTextDisplay>&)> montrer;
  } cas[] = {
      {"an event pass", [](Window&, auto&) { do_events_now(); }},
      {"any event loop", [](Window&, auto&) { QCoreApplication::processEvents(); }},
      {"a repaint of the box", [](Window& w, auto&) { w.Texte1.Refresh(); }},
      {"a repaint of another control", [](Window& w, auto&) { w.Texte2.Refresh(); }},
      {"a repaint of the window", [](Window& w, auto&) { w.Refresh(); }},
      {"a look at the caret", [](Window& w, auto&) { EXPECT_EQ(w.Texte1.SelStart(), 0); }},
      {"the end of the deferral", [](Window&, auto& d) { d.reset(); }},
  };
  for (const auto& c : cas) {
    Window w;
    w.Show();
    w.Texte1.set_Text("avant");
    int changes = 0;
    w.Texte1.Change = [&] { ++changes; };
    // Starts once "avant" is on the widget, so that each row has a known old text to find there
    // until its trigger runs.
    std::optional<DeferredTextDisplay> d(std::in_place);
    w.Texte1.set_Text("un");
    w.Texte1.set_Text("deux");
    w.Texte2.set_Text("l\r\nm");
    EXPECT_EQ(w.Texte1.Text(), "deux") << c.quoi;
    // Two sets give two changes, not one merged at display time; "avant" is not counted, as the
    // handler came after it.
    EXPECT_EQ(changes, 2) << c.quoi;
    EXPECT_EQ(shown(w.Texte1), "avant") << c.quoi;
    EXPECT_EQ(shown(w.Texte2), "l\nm") << c.quoi;
    c.montrer(w, d);
    EXPECT_EQ(shown(w.Texte1), "deux") << c.quoi;
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.Texte1.widget())->cursorPosition(), 0) << c.quoi;
  }
}

TEST(DeferredTextDisplay, NestedOnesShowAtTheLastEndAndABoxGoneIsForgotten) {
  Window w;
  w.Show();
  {
    const DeferredTextDisplay d;
    std::optional<DeferredTextDisplay> imbriquee(std::in_place);
    auto partie = std::make_unique<Window>();
    partie->Texte1.set_Text("perdu");
    w.Texte1.set_Text("garde");
    // The window goes while "perdu" still waits, so the next pass has to skip its box and still
    // show "garde".
    partie.reset();
    do_events_now();
    EXPECT_EQ(shown(w.Texte1), "garde");
    w.Texte1.set_Text("encore");
    imbriquee.reset();
    EXPECT_EQ(shown(w.Texte1), "garde") << "an outer deferral still lives";
  }
  EXPECT_EQ(shown(w.Texte1), "encore");
  w.Texte1.set_Text("directe");
  EXPECT_EQ(shown(w.Texte1), "directe") << "no deferral: shown at once";
}

}  // namespace
