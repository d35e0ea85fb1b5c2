#include "platform/keystrokes.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "common/cp1252.h"

namespace platform {

namespace {

// Pause after each key, so that the receiving program reads the keys in
// order.
constexpr std::chrono::milliseconds kKeyPause{2};
// Pause after a change of the keyboard map: clients reload it on notice.
constexpr std::chrono::milliseconds kRemapPause{20};
// Unicode characters outside Latin-1 have keysyms at this offset.
constexpr unsigned long kUnicodeKeysym = 0x01000000;

int ignore_errors(Display*, XErrorEvent*) { return 0; }

class X11Keystrokes : public Keystrokes {
 public:
  explicit X11Keystrokes(Display* d) : d_(d) {}
  ~X11Keystrokes() override {
    restore_borrowed();
    XCloseDisplay(d_);
  }

  bool window_exists(std::string_view title) override { return find(title) != 0; }

  bool activate(std::string_view title) override {
    const Window w = find(title);
    if (w == 0) return false;
    auto* previous = XSetErrorHandler(ignore_errors);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d_, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // asked for by the user's tool, not an application
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d_, DefaultRootWindow(d_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XMapRaised(d_, w);
    XSetInputFocus(d_, w, RevertToParent, CurrentTime);
    XSync(d_, False);
    XSetErrorHandler(previous);
    return true;
  }

  bool is_front(std::string_view title) override {
    auto* previous = XSetErrorHandler(ignore_errors);
    const Window w = find_under(DefaultRootWindow(d_), title, 1);
    bool front = false;
    if (w != 0) {
      const Window f = front_window();
      front = f != 0 && (f == w || contains(f, w) || contains(w, f));
    }
    XSetErrorHandler(previous);
    return front;
  }

  bool send(std::string_view text) override {
    bool ok = true;
    for (const TypedKey& k : key_presses(text)) {
      if (!(ok = type(keysym_of(k)))) break;
    }
    return ok;
  }

 private:
  static KeySym keysym_of(const TypedKey& k) {
    if (k.kind == TypedKey::Kind::Enter) return XK_Return;
    if (k.kind == TypedKey::Kind::Tab) return XK_Tab;
    if (k.character == 0x20AC) return XK_EuroSign;
    return k.character < 0x100 ? k.character : (kUnicodeKeysym | k.character);
  }

  bool type(KeySym sym) {
    KeyCode code = borrowed_code(sym);
    bool shift = false;
    if (code == 0) {
      code = XKeysymToKeycode(d_, sym);
      // Our own copy of the map may still show a key we borrowed for another
      // character.
      if (code != 0 && is_borrowed(code)) code = 0;
      if (code != 0) {
        shift = XLookupKeysym(&probe(code), 0) != sym;
        if (shift && XLookupKeysym(&probe(code), 1) != sym) code = 0;  // needs a level we cannot reach
      }
    }
    if (code == 0 && (code = borrow(sym)) == 0) return false;
    const KeyCode shift_code = XKeysymToKeycode(d_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(d_, shift_code, True, CurrentTime);
    XTestFakeKeyEvent(d_, code, True, CurrentTime);
    XTestFakeKeyEvent(d_, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(d_, shift_code, False, CurrentTime);
    XSync(d_, False);
    std::this_thread::sleep_for(kKeyPause);
    return true;
  }

  // A character the keyboard map lacks is typed through a key without
  // symbols, given that character. The receiver reads a key through the map
  // as it stands when it gets to the event, however late that is: so a
  // borrowed key keeps its character for as long as we live, and later texts
  // type the same character through the same key. Only when no empty key is
  // left does the key borrowed first change character.
  KeyCode borrowed_code(KeySym sym) const {
    for (const auto& [s, c] : borrowed_) {
      if (s == sym) return c;
    }
    return 0;
  }

  bool is_borrowed(KeyCode code) const {
    for (const auto& b : borrowed_) {
      if (b.second == code) return true;
    }
    return false;
  }

  KeyCode borrow(KeySym sym) {
    int min_code = 0;
    int max_code = 0;
    XDisplayKeycodes(d_, &min_code, &max_code);
    KeyCode code = empty_keycode(min_code, max_code);
    if (code == 0) {
      if (borrowed_.empty()) return 0;
      code = borrowed_.front().second;
      borrowed_.erase(borrowed_.begin());
    }
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(d_, code, 2, both, 1);
    XSync(d_, False);
    std::this_thread::sleep_for(kRemapPause);
    borrowed_.emplace_back(sym, code);
    return code;
  }

  // Gives the borrowed keys back their empty mapping.
  void restore_borrowed() {
    if (borrowed_.empty()) return;
    KeySym none[2] = {NoSymbol, NoSymbol};
    for (const auto& b : borrowed_) XChangeKeyboardMapping(d_, b.second, 2, none, 1);
    XSync(d_, False);
    borrowed_.clear();
  }

  XKeyEvent& probe(KeyCode code) {
    probe_ = XKeyEvent{};
    probe_.display = d_;
    probe_.keycode = code;
    return probe_;
  }

  // The highest key without any symbol, as the server's map stands now.
  KeyCode empty_keycode(int min_code, int max_code) {
    int per = 0;
    KeySym* map = XGetKeyboardMapping(d_, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per);
    if (!map) return 0;
    KeyCode found = 0;
    for (int c = max_code; c >= min_code && found == 0; --c) {
      bool empty = true;
      for (int i = 0; i < per; ++i) empty = empty && map[(c - min_code) * per + i] == NoSymbol;
      if (empty) found = static_cast<KeyCode>(c);
    }
    XFree(map);
    return found;
  }

  std::string title_of(Window w) {
    std::string out;
    Atom type = 0;
    int format = 0;
    unsigned long n = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom net_name = XInternAtom(d_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d_, "UTF8_STRING", False);
    if (XGetWindowProperty(d_, w, net_name, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success &&
        data) {
      out = cp1252::from_utf8(std::string_view(reinterpret_cast<char*>(data), n));
      XFree(data);
      return out;
    }
    char* name = nullptr;
    if (XFetchName(d_, w, &name) && name) {
      out = name;  // Latin-1, which Windows-1252 extends
      XFree(name);
    }
    return out;
  }

  Window find_under(Window parent, std::string_view title, int depth) {
    // Top-level windows sit at most a window manager's frame or two deep.
    constexpr int kMaxDepth = 3;
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d_, parent, &root, &up, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && found == 0; ++i) {
      if (title_of(children[i]) == title) found = children[i];
    }
    for (unsigned int i = 0; i < n && found == 0 && depth < kMaxDepth; ++i) {
      found = find_under(children[i], title, depth + 1);
    }
    if (children) XFree(children);
    return found;
  }

  // The window manager's active window, or the keyboard focus without one.
  Window front_window() {
    Atom type = 0;
    int format = 0;
    unsigned long n = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window active = 0;
    const Atom net_active = XInternAtom(d_, "_NET_ACTIVE_WINDOW", False);
    if (XGetWindowProperty(d_, DefaultRootWindow(d_), net_active, 0, 1, False, XA_WINDOW, &type, &format, &n, &after,
                           &data) == Success &&
        data) {
      if (n == 1 && format == 32) active = *reinterpret_cast<Window*>(data);
      XFree(data);
    }
    if (active != 0) return active;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d_, &focus, &revert);
    return focus == PointerRoot ? 0 : focus;
  }

  // True when `inner` lies somewhere under `outer` (a frame and its client).
  bool contains(Window outer, Window inner) {
    Window w = inner;
    for (int depth = 0; depth < 8 && w != 0; ++depth) {
      Window root = 0;
      Window up = 0;
      Window* children = nullptr;
      unsigned int n = 0;
      if (!XQueryTree(d_, w, &root, &up, &children, &n)) return false;
      if (children) XFree(children);
      if (up == outer) return true;
      if (up == root) return false;
      w = up;
    }
    return false;
  }

  Window find(std::string_view title) {
    auto* previous = XSetErrorHandler(ignore_errors);  // windows may vanish while we look
    const Window w = find_under(DefaultRootWindow(d_), title, 1);
    XSetErrorHandler(previous);
    return w;
  }

  Display* d_;
  XKeyEvent probe_{};
  // Keys without symbols borrowed for characters the map lacks, the first
  // borrowed first.
  std::vector<std::pair<KeySym, KeyCode>> borrowed_;
};

Keystrokes* g_keystrokes = nullptr;

}  // namespace

std::vector<TypedKey> key_presses(std::string_view text) {
  std::vector<TypedKey> out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b == '\r' || b == '\n') {
      out.push_back({TypedKey::Kind::Enter, 0});
      if (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (b == '\t') {
      out.push_back({TypedKey::Kind::Tab, 0});
    } else if (b >= 0x20 && b != 0x7F) {
      out.push_back({TypedKey::Kind::Character, cp1252::to_unicode(b)});
    }
  }
  return out;
}

std::unique_ptr<Keystrokes> make_x11_keystrokes() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return nullptr;
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
    XCloseDisplay(d);
    return nullptr;
  }
  return std::make_unique<X11Keystrokes>(d);
}

bool RecordingKeystrokes::window_exists(std::string_view title) {
  for (const std::string& w : windows) {
    if (w == title) return true;
  }
  return false;
}

bool RecordingKeystrokes::activate(std::string_view title) {
  if (!window_exists(title)) return false;
  active = title;
  return true;
}

bool RecordingKeystrokes::is_front(std::string_view title) {
  return !active.empty() && active == title && window_exists(title);
}

bool RecordingKeystrokes::send(std::string_view text) {
  sent.emplace_back(text);
  for (const TypedKey& k : key_presses(text)) keys.push_back(k);
  if (front_lost_after >= 0 && static_cast<int>(keys.size()) >= front_lost_after) active.clear();
  return true;
}

Keystrokes& keystrokes() {
  static const std::unique_ptr<Keystrokes> system = [] {
    std::unique_ptr<Keystrokes> k = make_x11_keystrokes();
    return k ? std::move(k) : std::unique_ptr<Keystrokes>(std::make_unique<NoKeystrokes>());
  }();
  return g_keystrokes ? *g_keystrokes : *system;
}

Keystrokes* use_keystrokes(Keystrokes* k) {
  Keystrokes* previous = &keystrokes();
  g_keystrokes = k;
  return previous;
}

}  // namespace platform
