#pragma once
// Small pages of 32-bit pixels for the recognition tests, and a progress sink
// that records what the stages show.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/pixel_view.h"
#include "common/progress.h"

namespace page_test {

constexpr int32_t kNoir = 0;
constexpr int32_t kBlanc = 0xFFFFFF;
constexpr int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// A page of w x h pixels held in a plain buffer, with a row stride wider than
// the page so that code that forgets the stride reads the wrong pixels.
class Page {
 public:
  static constexpr int kMarge = 3;  // words of padding after each row

  Page(int w, int h, int32_t fond = kBlanc)
      : w_(w), h_(h), pixels_(static_cast<size_t>((w + kMarge) * std::max(h, 0)), mot_de_couleur(fond)) {}

  // A pixel outside the page is a fault of the test: it throws.
  void set(int x, int y, int32_t c) { pixels_.at(indice(x, y)) = mot_de_couleur(c); }
  int32_t get(int x, int y) const { return couleur_de_mot(pixels_.at(indice(x, y))); }
  void fill(int32_t c) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) set(x, y, c);
  }
  Pixel_view view() const { return {pixels_.data(), w_, h_, w_ + kMarge}; }
  Mutable_pixel_view mutable_view() { return {pixels_.data(), w_, h_, w_ + kMarge}; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  size_t indice(int x, int y) const {
    if (x < 0 || x >= w_ || y < 0 || y >= h_) throw std::out_of_range("pixel outside the test page");
    return static_cast<size_t>(y * (w_ + kMarge) + x);
  }

  int w_, h_;
  std::vector<uint32_t> pixels_;
};

class Suivi : public Avancement {
 public:
  void etape(const std::string& t) override {
    etapes.push_back(t);
    journal.push_back("etape " + t);
  }
  void pourcentage(int v) override {
    pourcentages.push_back(v);
    valeur = v;
    journal.push_back("jauge " + std::to_string(v));
  }
  int valeur_pourcentage() const override { return valeur; }

  std::vector<std::string> etapes;
  std::vector<int> pourcentages;
  std::vector<std::string> journal;
  int valeur = 0;
};

}  // namespace page_test
