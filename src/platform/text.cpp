#include "platform/text.h"

#include <QList>

#include "common/cp1252.h"

namespace platform {

QString to_qstring(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    const char32_t cp = cp1252::to_unicode(static_cast<uint8_t>(c));
    out += QChar(static_cast<char16_t>(cp));  // every code point of the table is in the BMP
  }
  return out;
}

std::string from_qstring(const QString& s) {
  std::string out;
  out.reserve(static_cast<size_t>(s.size()));
  for (const char32_t cp : s.toUcs4()) {
    const auto b = cp1252::from_unicode(cp);
    out += b ? static_cast<char>(*b) : '?';
  }
  return out;
}

}  // namespace platform
