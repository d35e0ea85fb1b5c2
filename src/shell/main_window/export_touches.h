#pragma once
// The export by keystrokes into a companion program's paste window.
#include <string_view>

#include "platform/keystrokes.h"

namespace commandes {

// The two paste windows, by their exact titles (Windows-1252).
constexpr const char* kFenetreVelk = "Coller depuis fichier (Modification de VELK)";
constexpr const char* kFenetreKestrun = "Coller depuis fichier (Kestrun)";

// Types `texte` into the window titled `titre`, one key at a time: a CR is the
// Enter key, a LF is skipped, any other character is typed as itself (no key
// notation is read into it). Before every key the window must still be the
// one in front; the typing stops when it is not. True when every key went.
bool typer_texte(platform::Keystrokes& clavier, std::string_view titre, std::string_view texte);

}  // namespace commandes
