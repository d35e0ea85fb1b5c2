#pragma once
// A plain view of 32-bit pixels for the engine's hot loops, so that engine
// code reads and writes a picture's buffer without knowing the window layer.
//
// Pixels are 0xFFRRGGBB words (the layer's pictures hold them so); a colour as
// the program speaks of it is R + 256 G + 65536 B. The view does not own the
// pixels: the picture it was taken from must outlive it and keep its size.
#include <cstdint>

// Colour R + 256 G + 65536 B of a pixel word.
constexpr int32_t couleur_de_mot(uint32_t mot) {
  return static_cast<int32_t>(((mot >> 16) & 0xFFu) | (mot & 0xFF00u) | ((mot & 0xFFu) << 16));
}
// Opaque pixel word of a colour R + 256 G + 65536 B.
constexpr uint32_t mot_de_couleur(int32_t couleur) {
  const auto c = static_cast<uint32_t>(couleur);
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

struct Pixel_view {
  const uint32_t* pixels = nullptr;
  int width = 0;  // pixels
  int height = 0;
  int stride = 0;  // words from one row to the next

  bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
  const uint32_t* row(int y) const { return pixels + static_cast<int64_t>(y) * stride; }
  // R + 256 G + 65536 B, or -1 outside the picture.
  int32_t colour(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels == nullptr) return -1;
    return couleur_de_mot(row(y)[x]);
  }
};

struct Mutable_pixel_view {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
  uint32_t* row(int y) const { return pixels + static_cast<int64_t>(y) * stride; }
  operator Pixel_view() const { return {pixels, width, height, stride}; }
};

// Views of any picture with width(), height() and row(y) (the layer's
// Picture); an empty picture gives an empty view.
template <class Picture>
Pixel_view view_of(const Picture& p) {
  if (p.width() <= 0 || p.height() <= 0) return {};
  const int stride = p.height() > 1 ? static_cast<int>(p.row(1) - p.row(0)) : p.width();
  return {p.row(0), p.width(), p.height(), stride};
}
template <class Picture>
Mutable_pixel_view mutable_view_of(Picture& p) {
  if (p.width() <= 0 || p.height() <= 0) return {};
  const int stride = p.height() > 1 ? static_cast<int>(p.row(1) - p.row(0)) : p.width();
  return {p.row(0), p.width(), p.height(), stride};
}
