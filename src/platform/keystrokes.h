#pragma once
// Keystrokes sent to another program's window: find a top-level window by its
// exact title, bring it to the front, and type text into it key by key, a
// line end as the Enter key, each key handed over before the next one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TypedKey {
  enum class Kind { Character, Enter, Tab };
  Kind kind = Kind::Character;
  char32_t character = 0;  // Unicode, for Kind::Character
  bool operator==(const TypedKey&) const = default;
};

// The keys that type a Windows-1252 text: CR LF, a lone CR or a lone LF is one
// Enter; a tab is the Tab key; other control bytes are not typed.
std::vector<TypedKey> key_presses(std::string_view text);

class Keystrokes {
 public:
  virtual ~Keystrokes() = default;
  // Titles are Windows-1252 and compared exactly.
  virtual bool window_exists(std::string_view title) = 0;
  // False when no such window is open.
  virtual bool activate(std::string_view title) = 0;
  // True while the window of that title is the one in front (it has the
  // keyboard); false when it is not or is gone.
  virtual bool is_front(std::string_view title) = 0;
  // Types the text into the window that has the keyboard. False when the
  // keys could not be sent (no display).
  virtual bool send(std::string_view text) = 0;
};

// Under X11 through the XTest extension; null when there is no X display or
// the server lacks the extension.
std::unique_ptr<Keystrokes> make_x11_keystrokes();

// A double for tests: `windows` are the open titles; what is activated and
// sent is recorded, keys included.
class RecordingKeystrokes : public Keystrokes {
 public:
  bool window_exists(std::string_view title) override;
  bool activate(std::string_view title) override;
  bool is_front(std::string_view title) override;
  bool send(std::string_view text) override;

  std::vector<std::string> windows;
  std::string active;  // the title last activated, "" once it lost the front
  // After this many keys in all the active window loses the front (-1 never).
  int front_lost_after = -1;
  std::vector<std::string> sent;
  std::vector<TypedKey> keys;
};

// A backend that finds no window and sends nothing: what the program uses
// without an X display.
class NoKeystrokes : public Keystrokes {
 public:
  bool window_exists(std::string_view) override { return false; }
  bool activate(std::string_view) override { return false; }
  bool is_front(std::string_view) override { return false; }
  bool send(std::string_view) override { return false; }
};

// The program's keystrokes: the X11 backend when there is a display,
// otherwise NoKeystrokes, unless a test put another in place.
Keystrokes& keystrokes();
Keystrokes* use_keystrokes(Keystrokes* k);

}  // namespace platform
