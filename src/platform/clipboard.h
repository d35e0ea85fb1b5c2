#pragma once
// The clipboard: text (Windows-1252, CR LF kept as given) and pictures.
// Putting something on the clipboard replaces everything it held, in the
// real backend and in the double alike.
#include <memory>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool has_text() const = 0;
  // The empty text when the clipboard holds no text.
  virtual std::string text() const = 0;
  virtual void set_text(std::string_view text) = 0;
  virtual bool has_picture() const = 0;
  // The empty picture when the clipboard holds none.
  virtual Picture picture() const = 0;
  // The empty picture empties the clipboard.
  virtual void set_picture(const Picture& picture) = 0;
  virtual void clear() = 0;
};

// The system clipboard through Qt; needs the application object.
std::unique_ptr<Clipboard> make_system_clipboard();

// A clipboard in memory for tests.
class MemoryClipboard : public Clipboard {
 public:
  bool has_text() const override { return has_text_; }
  std::string text() const override { return has_text_ ? text_ : std::string(); }
  void set_text(std::string_view text) override;
  bool has_picture() const override { return !picture_.empty(); }
  Picture picture() const override { return picture_; }
  void set_picture(const Picture& picture) override;
  void clear() override;

 private:
  bool has_text_ = false;
  std::string text_;
  Picture picture_;
};

// The program's clipboard: the system one unless a test put another in
// place; use_clipboard(nullptr) brings the system one back. Returns the
// clipboard that was in use.
Clipboard& clipboard();
Clipboard* use_clipboard(Clipboard* c);

}  // namespace platform
