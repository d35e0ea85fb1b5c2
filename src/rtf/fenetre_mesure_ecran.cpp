/*
 * Turns an index in the font list and a size into a font of the platform layer. Measuring and
 * drawing both go through the same pixel-to-point conversion and police_couche, so the two agree
 * on face and size.
 */
#include "rtf/fenetre_mesure_ecran.h"

#include "platform/fonts.h"

const std::string& face_de(const std::vector<std::string>& polices, int police) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string aucune;
  if (polices.empty()) return aucune;
  if (police < 0 || police >= static_cast<int>(polices.size())) return polices.front();
  return polices[static_cast<size_t>(police)];
}

platform::FontSpec police_couche(const std::vector<std::string>& polices, int police, double points, bool gras,
                                 bool italique, bool souligne, bool barre) {
  platform::FontSpec f;
  f.name = face_de(polices, police);
  f.size = points;
  f.bold = gras;
  f.italic = italique;
  f.underline = souligne;
  f.strikeout = barre;
  return f;
}

// Sizes go back to points for the layer, which draws them at whole pixels.
Dimensions Mesure_ecran::mesurer(const Police_mesure& p, std::string_view texte) {
  // Underline and strikeout keep their false defaults here, so they play no part in the measure.
  const platform::FontSpec f = police_couche(polices_, p.police, points_de_pixels(p.pixels), p.gras, p.italique);
  const platform::TextSize t = platform::measure_text(texte, f);
  return {t.width, t.height};
}

platform::FontSpec police_ecran(const std::vector<std::string>& polices, const Police_trace& p) {
  return police_couche(polices, p.police, points_de_pixels(p.pixels), p.gras, p.italique, p.souligne, p.barre);
}
