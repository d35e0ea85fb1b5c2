/*
 * Sends the text key by key, testing the front window before each one; a false return can
 * therefore follow keys already typed.
 */
#include "shell/main_window/export_touches.h"

namespace commandes {

bool typer_texte(platform::Keystrokes& clavier, std::string_view titre, std::string_view texte) {
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    // A CR LF pair thus gives a single Enter.
    if (c == '\n') continue;
    if (!clavier.is_front(titre)) return false;
    if (!clavier.send(std::string_view(&texte[i], 1))) return false;
  }
  return true;
}

}  // namespace commandes
