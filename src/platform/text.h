#pragma once
// Windows-1252 engine strings <-> Qt strings, through the full 256-entry table.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
QString to_qstring(std::string_view cp1252);
// Characters with no Windows-1252 byte become '?'.
std::string from_qstring(const QString& s);

// A path of the system's bytes (common/systeme_fichiers.h) as Qt's file
// classes, dialogs and QProcess take it: the desktop's UTF-8, where Qt puts
// U+FFFD in place of each run of bytes that are not UTF-8.
QString qstring_du_nom(std::string_view nom);
// The system's path of what Qt names `chemin` (a dialog's choice). A
// component in which Qt shows U+FFFD is matched against the entries of its
// folder, and takes the bytes of the one entry that Qt shows so; nothing when
// several do (no name can then be chosen), errno EEXIST.
std::optional<std::string> nom_du_qstring(const QString& chemin);
}  // namespace platform
