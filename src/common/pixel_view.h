#pragma once
// A plain view of a picture's 32-bit pixels for engine code, which must not
// see the window layer's picture type. Pixels are 0xFFRRGGBB words (the layer's
// raw rows); rows lie `stride` pixels apart. The view owns nothing: the
// picture it was taken from must outlive it and must not be resized meanwhile.
#include <cstddef>
#include <cstdint>

// Colour words as the raw rows hold them.
constexpr uint32_t kPixelRouge = 0xFFFF0000u;  // R 255: colour 255
constexpr uint32_t kPixelVert = 0xFF00FF00u;   // G 255: colour 65280

struct PixelView {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next

  bool contient(int x, int y) const { return pixels && x >= 0 && y >= 0 && x < width && y < height; }
  const uint32_t* row(int y) const { return pixels + y * stride; }
  // The pixel at (x, y); only for points inside the view.
  uint32_t at(int x, int y) const { return row(y)[x]; }
};

struct MutablePixelView {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  bool contient(int x, int y) const { return pixels && x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t* row(int y) const { return pixels + y * stride; }
  // Writes are clipped to the view.
  void poser(int x, int y, uint32_t mot) const {
    if (contient(x, y)) row(y)[x] = mot;
  }
  operator PixelView() const { return {pixels, width, height, stride}; }
};
