#pragma once
// Windows-1252 engine strings <-> Qt strings, through the full 256-entry table.
#include <QString>
#include <string>
#include <string_view>

namespace platform {
QString to_qstring(std::string_view cp1252);
// Characters with no Windows-1252 byte become '?'.
std::string from_qstring(const QString& s);
}  // namespace platform
