#pragma once
// What the RTF editor reads of the main window, filled by the program's shell
// each time it opens the editor (empty in tests of the editor alone: no text,
// black ink, no extraction, no about box).
#include <cstdint>
#include <functional>
#include <string>

#include "common/records.h"
#include "platform/form.h"

struct Liens_rtf {
  // Disabled while the editor is open; enabled and repainted by "&Quitter".
  platform::Form* principale = nullptr;
  // The result text (OCR.Texte1).
  std::function<std::string()> texte;
  // The ink colour of extraction (the swatch OCR.Image3), R + 256 G + 65536 B.
  std::function<int32_t()> couleur_encre;
  // The character table of the last extraction.
  std::function<const table_car_t&()> table;
  // The main window's about box.
  std::function<platform::Form&()> propos;
};

Liens_rtf& liens_rtf();
