#include "platform/keystrokes.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::TypedKey;
using Kind = TypedKey::Kind;

TEST(Keystrokes, TextBecomesKeysWithLineEndsAsEnter) {
  const TypedKey enter{Kind::Enter, 0};
  const TypedKey tab{Kind::Tab, 0};
  auto ch = [](char32_t c) { return TypedKey{Kind::Character, c}; };
  struct Case {
    std::string text;
    std::vector<TypedKey> keys;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"ab", {ch('a'), ch('b')}, "letters"},
      {"a\r\nb", {ch('a'), enter, ch('b')}, "CR LF is one Enter"},
      {"a\rb\nc", {ch('a'), enter, ch('b'), enter, ch('c')}, "lone CR and lone LF are each one Enter"},
      {"\r\n\r\n", {enter, enter}, "two empty lines"},
      {"\n\r", {enter, enter}, "LF CR is two line ends"},
      {"x\ty", {ch('x'), tab, ch('y')}, "tab"},
      {std::string("a\0b\x1B\x7F", 5), {ch('a'), ch('b')}, "other control bytes are not typed"},
      // bytes: Windows-1252 é € œ, whatever else they may spell
      {"\xE9\x80\x9C", {ch(U'\u00E9'), ch(U'\u20AC'), ch(U'\u0153')}, "Windows-1252 letters as their characters"},
      {"", {}, "nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::key_presses(c.text), c.keys) << c.pourquoi;
}

TEST(Keystrokes, TheDoubleFindsOnlyExactTitlesAndRecords) {
  platform::RecordingKeystrokes rec;
  rec.windows = {"Coller depuis fichier (Kestrun)"};
  platform::use_keystrokes(&rec);
  platform::Keystrokes& k = platform::keystrokes();
  EXPECT_TRUE(k.window_exists("Coller depuis fichier (Kestrun)"));
  EXPECT_FALSE(k.window_exists("coller depuis fichier (kestrun)")) << "case matters";
  EXPECT_FALSE(k.window_exists("Coller depuis fichier")) << "a prefix is not the title";
  EXPECT_FALSE(k.activate("Autre"));
  EXPECT_EQ(rec.active, "");
  EXPECT_TRUE(k.activate("Coller depuis fichier (Kestrun)"));
  EXPECT_TRUE(k.send("a\r\n"));
  platform::use_keystrokes(nullptr);
  EXPECT_EQ(rec.active, "Coller depuis fichier (Kestrun)");
  EXPECT_EQ(rec.sent, std::vector<std::string>{"a\r\n"});
  EXPECT_EQ(rec.keys.size(), 2u);
}

TEST(Keystrokes, WithoutADisplayNothingIsFoundOrSent) {
  platform::NoKeystrokes none;
  EXPECT_FALSE(none.window_exists("x"));
  EXPECT_FALSE(none.activate("x"));
  EXPECT_FALSE(none.send("x"));
  if (!std::getenv("DISPLAY")) {
    EXPECT_EQ(platform::make_x11_keystrokes(), nullptr);
  }
}

// The keysym of a key press, asked of the server at the time it is read.
// Xlib's own copy of the keyboard map (XLookupString) can still show a key's
// old symbols when the map was changed while we read, so a character typed
// through a key just given a symbol would be lost by the reader, not by the
// sender. Core rule for the levels: a key with one letter symbol K stands for
// lower(K) and, with Shift, upper(K).
KeySym keysym_of(Display* d, const XKeyEvent& e) {
  int per_code = 0;
  KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(e.keycode), 1, &per_code);
  if (!syms) return NoSymbol;
  const KeySym first = per_code > 0 ? syms[0] : NoSymbol;
  const KeySym second = per_code > 1 ? syms[1] : NoSymbol;
  XFree(syms);
  KeySym lower = first, upper = first;
  if (second == NoSymbol) {
    XConvertCase(first, &lower, &upper);
  } else {
    lower = first;
    upper = second;
  }
  return (e.state & ShiftMask) ? upper : lower;
}

// The keys that reached window w of display d, as text (a line end as LF),
// read until `expected` has come or 10 s have passed.
std::string keys_typed(Display* d, const std::string& expected) {
  std::string typed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (typed.size() < expected.size() && std::chrono::steady_clock::now() < deadline) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != KeyPress) continue;
      const KeySym sym = keysym_of(d, e.xkey);
      if (sym == XK_Return) {
        typed += '\n';
      } else if (sym == XK_EuroSign) {
        typed += '\x80';
      } else if (sym >= 0x20 && sym < 0x100) {
        typed += static_cast<char>(sym);  // Latin-1 keysyms are their characters
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return typed;
}

// The X11 backend against a window of our own on the X display, when there
// is one (run the tests under xvfb-run to see it work).
TEST(Keystrokes, X11BackendFindsAWindowByTitleAndTypesIntoIt) {
  Display* d = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
  if (!d) GTEST_SKIP() << "no X display";
  if (!platform::make_x11_keystrokes()) {
    XCloseDisplay(d);
    GTEST_SKIP() << "no XTest extension";
  }
  const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 100, 50, 0, 0, 0);
  XStoreName(d, w, "Coller depuis fichier (Kestrun)");
  XSelectInput(d, w, KeyPressMask);
  XMapWindow(d, w);
  // Once the server has answered, the window is there for every client.
  XSync(d, False);

  struct Case {
    std::vector<std::string> sends;
    std::string expected;
    bool read_while_sending;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {{"aB1\r\n\xE9"}, "aB1\n\xE9", true, "read as they come, a character missing from the keyboard map included"},
      // A receiver held up by a loaded machine: the keys are read only once
      // every one was sent, each character by a send of its own, as the
      // export by keystrokes types.
      {{"\xE9", "\x80", "\xE9", "a"}, "\xE9\x80\xE9" "a", false, "read late, after the last send has returned"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::unique_ptr<platform::Keystrokes> k = platform::make_x11_keystrokes();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->window_exists("Coller depuis fichier"));
    EXPECT_FALSE(k->activate("Coller depuis fichier"));
    ASSERT_TRUE(k->window_exists("Coller depuis fichier (Kestrun)"));
    ASSERT_TRUE(k->activate("Coller depuis fichier (Kestrun)"));
    bool sent = true;
    auto send_all = [&] {
      for (const std::string& text : c.sends) sent = k->send(text) && sent;
    };
    std::string typed;
    if (c.read_while_sending) {
      std::thread sender(send_all);
      typed = keys_typed(d, c.expected);
      sender.join();
    } else {
      send_all();
      typed = keys_typed(d, c.expected);
    }
    EXPECT_TRUE(sent) << c.pourquoi;
    EXPECT_EQ(typed, c.expected) << c.pourquoi;
  }
  XDestroyWindow(d, w);
  XCloseDisplay(d);
}

}  // namespace
