/*
 * Turns what Qt knows of the desktop (screen pixels, theme icons, text colour) into the layer's
 * Picture and Colour, and writes a Picture to disk; failure gives an empty Picture or false.
 */
#include "platform/desktop.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include "platform/text.h"

namespace platform {

Picture grab_screen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || QGuiApplication::platformName() == "offscreen") return Picture();
  const QPixmap shot = screen->grabWindow(0);
  if (shot.isNull()) return Picture();
  return Picture(shot.toImage());
}

Picture theme_icon(const std::string& name, int size) {
  if (size <= 0) return Picture();
  // Without a desktop session Qt knows no theme: Debian's default one then.
  static const bool theme = [] {
    // "hicolor" is only the icon standard's fallback theme, so it counts as none. The static runs
    // this once, at the first valid request.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") QIcon::setThemeName("Adwaita");
    QIcon::setFallbackThemeName("Adwaita");
    return true;
  }();
  (void)theme;
  const QIcon icon = QIcon::fromTheme(QString::fromStdString(name));
  if (icon.isNull()) return Picture();
  // This format has no alpha and starts with undefined pixels: the white fill gives the icon's
  // transparent parts their colour.
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  icon.paint(&p, QRect(0, 0, size, size));
  p.end();
  return Picture(image);
}

Colour window_text_colour() {
  const QColor c = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
  return rgb(c.red(), c.green(), c.blue());
}

bool save_png(const Picture& picture, const std::string& path) {
  if (picture.empty()) return false;
  return picture.image().save(qstring_du_nom(path), "PNG");
}

}  // namespace platform
