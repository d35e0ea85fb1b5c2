#pragma once
// Text measurement for the RTF editor's layout: the size of a text in a face
// of the editor's font list, a whole-pixel size, bold and italic. The window
// gives the screen's measure; tests give fixed metrics. The cache in front of
// it is what the layout reads, one look-up per character.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// A font as the layout measures it.
struct Police_mesure {
  int16_t police = 0;  // index in the editor's font list
  int16_t pixels = 1;  // em height in whole pixels (>= 1)
  bool gras = false;
  bool italique = false;
  bool operator==(const Police_mesure&) const = default;
};

struct Dimensions {
  int largeur = 0;  // pixels
  int hauteur = 0;  // pixels: one line
};

class Mesure {
 public:
  virtual ~Mesure() = default;
  // The width and the line height of a one-line text; the empty text has
  // width 0 and one line's height.
  virtual Dimensions mesurer(const Police_mesure& p, std::string_view texte) = 0;
};

// The whole-pixel size of a font of `points` on a 96-dpi screen, as the
// screen draws it (at least 1).
int pixels_police(double points);
// A key for a font: its face, its pixels and one bit per style.
inline uint64_t cle_police(int16_t police, int16_t pixels, bool gras, bool italique, bool souligne = false,
                           bool barre = false) {
  return (static_cast<uint64_t>(static_cast<uint16_t>(police)) << 32) |
         (static_cast<uint64_t>(static_cast<uint16_t>(pixels)) << 8) | (gras ? 1u : 0u) | (italique ? 2u : 0u) |
         (souligne ? 4u : 0u) | (barre ? 8u : 0u);
}
// A whole-pixel size back in points.
double points_de_pixels(int pixels);

// Single characters and runs of spaces, measured once per font.
class Cache_mesure {
 public:
  static constexpr int kEspacesMax = 12;

  // The measures of one font. A reference stays valid until vider().
  class Police {
   public:
    Dimensions caractere(uint8_t c) {
      if (!connu_[c]) mesurer(c);
      return car_[c];
    }
    // The width of `n` spaces (0 <= n <= kEspacesMax), measured as one text.
    int largeur_espaces(int n);

   private:
    friend class Cache_mesure;
    void mesurer(uint8_t c);
    Mesure* mesure_ = nullptr;
    Police_mesure police_;
    std::array<Dimensions, 256> car_{};
    std::array<bool, 256> connu_{};
    std::array<int, kEspacesMax + 1> espaces_{};
    std::array<bool, kEspacesMax + 1> espaces_connus_{};
  };

  explicit Cache_mesure(Mesure& m) : mesure_(&m) {}
  Police& police(const Police_mesure& p);
  Dimensions caractere(const Police_mesure& p, uint8_t c) { return police(p).caractere(c); }
  int largeur_espaces(const Police_mesure& p, int n) { return police(p).largeur_espaces(n); }
  // Measured through the cache when it is one character, directly otherwise.
  Dimensions texte(const Police_mesure& p, std::string_view t);
  // Forgets everything (the font list changed).
  void vider();
  Mesure& mesure() { return *mesure_; }

 private:
  static uint64_t cle(const Police_mesure& p);

  Mesure* mesure_;
  std::unordered_map<uint64_t, size_t> index_;
  std::vector<std::unique_ptr<Police>> polices_;
  // The two fonts asked last: a character's own and its line's plain one.
  uint64_t cles_[2] = {~0ull, ~0ull};
  Police* dernieres_[2] = {nullptr, nullptr};
};
