#pragma once
// A full page of 2550 x 3300 pixels of random colours, made once, for the
// benchmarks of the page transforms.
#include <cstdint>
#include <random>

#include "platform/picture.h"

inline const platform::Picture& page_pleine() {
  static const platform::Picture page = [] {
    platform::Picture p(2550, 3300);
    std::mt19937 alea(3);
    for (int y = 0; y < p.height(); ++y) {
      uint32_t* r = p.row(y);
      for (int x = 0; x < p.width(); ++x) r[x] = 0xFF000000u | (alea() & 0xFFFFFFu);
    }
    return p;
  }();
  return page;
}
