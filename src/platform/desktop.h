#pragma once
// What the desktop offers the program's own pictures: a copy of the screen
// (the splash shows it under itself) and the icons of the desktop's theme.
#include <string>

#include "platform/picture.h"

namespace platform {

// The pixels of the whole primary screen, from its top-left corner; an empty
// picture where the display gives no copy (offscreen, some compositors).
Picture grab_screen();

// The icon `name` of the desktop's icon theme ("document-open",
// "application-exit" ...) drawn at `size` pixels on white; an empty picture
// when the theme has no such icon.
Picture theme_icon(const std::string& name, int size);

// The desktop's colour of text in windows (the theme's window-text colour):
// black under a light theme, light under a dark one. Needs the application object.
Colour window_text_colour();

// Saves the picture as a PNG file (screenshots kept by the tests). False when
// the picture is empty or the file cannot be written.
bool save_png(const Picture& picture, const std::string& path);

}  // namespace platform
