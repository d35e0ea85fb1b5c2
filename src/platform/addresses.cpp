/*
 * Opens addresses through Qt's desktop services and gives labels the look of a link. Callers reach
 * the opener through addresses(), which returns the one installed by use_addresses() or, with
 * none, a desktop opener built on first use.
 */
#include "platform/addresses.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "platform/text.h"

namespace platform {

namespace {

// Blue, as R + 256 G + 65536 B.
constexpr Colour kBleuLien = 0xFF0000;

class DesktopAddresses : public Addresses {
 public:
  bool open(std::string_view address) override {
    if (address.empty()) return false;
    // A leading '/' marks a file path, which becomes a file URL; other text is parsed as a URL.
    const QUrl url = address.front() == '/' ? QUrl::fromLocalFile(qstring_du_nom(address)) : QUrl(to_qstring(address));
    return url.isValid() && QDesktopServices::openUrl(url);
  }
};

Addresses* g_addresses = nullptr;

}  // namespace

std::unique_ptr<Addresses> make_desktop_addresses() { return std::make_unique<DesktopAddresses>(); }

bool RecordingAddresses::open(std::string_view address) {
  opened.emplace_back(address);
  return result;
}

Addresses& addresses() {
  static const std::unique_ptr<Addresses> desktop = make_desktop_addresses();
  return g_addresses ? *g_addresses : *desktop;
}

Addresses* use_addresses(Addresses* a) {
  // Taken before the switch: with no replacement it is the desktop opener, not null.
  Addresses* previous = &addresses();
  g_addresses = a;
  return previous;
}

void show_as_link(Label& label) {
  label.set_ForeColor(kBleuLien);
  QWidget* w = label.widget();
  QFont f = w->font();
  f.setUnderline(true);
  w->setFont(f);
  w->setCursor(Qt::PointingHandCursor);
}

bool shown_as_link(const Label& label) {
  const QWidget* w = label.widget();
  return w->font().underline() && w->cursor().shape() == Qt::PointingHandCursor;
}

}  // namespace platform
