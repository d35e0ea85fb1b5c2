#pragma once
// The screen's measure of the editor's fonts, and the screen's font of a drawn
// character: a face of the editor's font list at a whole-pixel size.
#include <string>
#include <vector>

#include "platform/picture.h"
#include "rtf/disposition.h"
#include "rtf/mesure_rtf.h"

class Mesure_ecran : public Mesure {
 public:
  // `polices` is the editor's font list, read at each measure (not owned).
  explicit Mesure_ecran(const std::vector<std::string>& polices) : polices_(polices) {}
  Dimensions mesurer(const Police_mesure& p, std::string_view texte) override;

 private:
  const std::vector<std::string>& polices_;
};

// The face of entry `police` (entry 0 for an index outside the list).
const std::string& face_de(const std::vector<std::string>& polices, int police);
// The layer's font of face `police` of the list at a size in points.
platform::FontSpec police_couche(const std::vector<std::string>& polices, int police, double points, bool gras,
                                 bool italique, bool souligne = false, bool barre = false);
platform::FontSpec police_ecran(const std::vector<std::string>& polices, const Police_trace& p);
