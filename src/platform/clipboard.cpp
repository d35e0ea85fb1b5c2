/*
 * Gives the program its clipboard, through Qt or in memory. clipboard() returns the one installed
 * by use_clipboard() or, with none, a system one built on first use. Text read from Qt gets CR LF
 * line ends; the memory double returns it as it was stored.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/form_internal.h"
#include "platform/text.h"

namespace platform {

namespace {

// Every line end of `t` (CR LF, a lone CR or a lone LF) as CR LF.
std::string lignes_crlf(const std::string& t) {
  std::string r;
  r.reserve(t.size());
  // The separator goes before each line but the first, so "a\nb" becomes "a\r\nb" with nothing
  // added at the end.
  bool premiere = true;
  for (std::string_view l : text_lines(t)) {
    if (!premiere) r += "\r\n";
    premiere = false;
    r += l;
  }
  return r;
}

class SystemClipboard : public Clipboard {
 public:
  bool has_text() const override {
    const QMimeData* d = board() ? board()->mimeData() : nullptr;
    return d && d->hasText();
  }
  // Other Linux programs end their lines with LF: every line end comes back
  // as CR LF, the program's own.
  std::string text() const override { return board() ? lignes_crlf(from_qstring(board()->text())) : std::string(); }
  void set_text(std::string_view text) override {
    if (board()) board()->setText(to_qstring(text));
  }
  bool has_picture() const override {
    const QMimeData* d = board() ? board()->mimeData() : nullptr;
    return d && d->hasImage();
  }
  Picture picture() const override {
    if (!board()) return Picture();
    const QImage image = board()->image();
    return image.isNull() ? Picture() : Picture(image);
  }
  void set_picture(const Picture& picture) override {
    if (!board()) return;
    if (picture.empty()) {
      board()->clear();
      return;
    }
    board()->setImage(picture.image());
  }
  void clear() override {
    if (board()) board()->clear();
  }

 private:
  // Null without an application object; the callers then report nothing held and ignore writes.
  static QClipboard* board() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }
};

Clipboard* g_clipboard = nullptr;

}  // namespace

std::unique_ptr<Clipboard> make_system_clipboard() { return std::make_unique<SystemClipboard>(); }

void MemoryClipboard::set_text(std::string_view text) {
  clear();
  has_text_ = true;
  text_ = text;
}

void MemoryClipboard::set_picture(const Picture& picture) {
  // Cleared first so that a text stored before does not remain beside the picture.
  clear();
  picture_ = picture;
}

void MemoryClipboard::clear() {
  has_text_ = false;
  text_.clear();
  picture_.clear();
}

Clipboard& clipboard() {
  static const std::unique_ptr<Clipboard> system = make_system_clipboard();
  return g_clipboard ? *g_clipboard : *system;
}

Clipboard* use_clipboard(Clipboard* c) {
  // Taken before the switch: with no replacement it is the system clipboard, not null.
  Clipboard* previous = &clipboard();
  g_clipboard = c;
  return previous;
}

}  // namespace platform
