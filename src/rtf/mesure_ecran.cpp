/*
 * Measures text for the layout and builds the fonts for drawing it, both taking face and point
 * size through the same two helpers so that a text is measured in the font police_ecran describes.
 */
#include "rtf/mesure_ecran.h"

#include "platform/fonts.h"

namespace {
// A whole-pixel size back in points for the layer, which draws at whole pixels.
double points_de(int pixels) { return pixels * 72.0 / 96.0; }
}  // namespace

// An index outside the list falls back to its first face: with three faces, -1 and 3 both give
// face 0. The result refers into `polices`, so it lasts only while that list is unchanged.
const std::string& face_de(const std::vector<std::string>& polices, int police) {
  static const std::string aucune;
  if (polices.empty()) return aucune;
  if (police < 0 || police >= static_cast<int>(polices.size())) return polices.front();
  return polices[static_cast<size_t>(police)];
}

Dimensions Mesure_ecran::mesurer(const Police_mesure& p, std::string_view texte) {
  platform::FontSpec f;
  f.name = face_de(polices_, p.police);
  f.size = points_de(p.pixels);
  f.bold = p.gras;
  f.italic = p.italique;
  const platform::TextSize t = platform::measure_text(texte, f);
  return {t.width, t.height};
}

platform::FontSpec police_ecran(const std::vector<std::string>& polices, const Police_trace& p) {
  platform::FontSpec f;
  f.name = face_de(polices, p.police);
  f.size = points_de(p.pixels);
  f.bold = p.gras;
  f.italic = p.italique;
  f.underline = p.souligne;
  f.strikeout = p.barre;
  return f;
}
