/*
 * Converts between points and 96-dpi pixels and caches text measures by font. Look-ups go through
 * police(), which tries the two latest fonts before the map and creates an empty entry for a new
 * one; the entry then fills itself on demand. Longer texts bypass it.
 */
#include "rtf/mesure_rtf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// The screen's dots and the points of an inch.
constexpr double kPixelsPouce = 96.0;
constexpr double kPointsPouce = 72.0;
}  // namespace

// The negated test also catches NaN. 12 points give 16 pixels, and the 30000 cap keeps the result
// within the int16_t of Police_mesure.
int pixels_police(double points) {
  if (!(points > 0)) return 1;
  const double px = std::lround(std::min(points * kPixelsPouce / kPointsPouce, 30000.0));
  return std::max(1, static_cast<int>(px));
}

double points_de_pixels(int pixels) { return pixels * kPointsPouce / kPixelsPouce; }

uint64_t Cache_mesure::cle(const Police_mesure& p) { return cle_police(p.police, p.pixels, p.gras, p.italique); }

Cache_mesure::Police& Cache_mesure::police(const Police_mesure& p) {
  const uint64_t k = cle(p);
  if (k == cles_[0]) return *dernieres_[0];
  if (k == cles_[1]) {
    std::swap(cles_[0], cles_[1]);
    std::swap(dernieres_[0], dernieres_[1]);
    return *dernieres_[0];
  }
  // The map holds positions; each Police has its own allocation, so growing the vector leaves
  // `dernieres_` valid.
  auto [it, nouveau] = index_.try_emplace(k, polices_.size());
  if (nouveau) {
    polices_.push_back(std::make_unique<Police>());
    polices_.back()->mesure_ = mesure_;
    polices_.back()->police_ = p;
  }
  cles_[1] = cles_[0];
  dernieres_[1] = dernieres_[0];
  cles_[0] = k;
  dernieres_[0] = polices_[it->second].get();
  return *dernieres_[0];
}

void Cache_mesure::Police::mesurer(uint8_t c) {
  const char ch = static_cast<char>(c);
  car_[c] = mesure_->mesurer(police_, std::string_view(&ch, 1));
  connu_[c] = true;
}

int Cache_mesure::Police::largeur_espaces(int n) {
  n = std::clamp(n, 0, kEspacesMax);
  if (n == 0) return 0;
  const size_t k = static_cast<size_t>(n);
  if (!espaces_connus_[k]) {
    espaces_[k] = mesure_->mesurer(police_, std::string(k, ' ')).largeur;
    espaces_connus_[k] = true;
  }
  return espaces_[k];
}

Dimensions Cache_mesure::texte(const Police_mesure& p, std::string_view t) {
  if (t.size() == 1) return caractere(p, static_cast<uint8_t>(t[0]));
  return mesure_->mesurer(p, t);
}

void Cache_mesure::vider() {
  index_.clear();
  polices_.clear();
  // cle() leaves the top 16 bits clear, so all ones matches no font and the null pointers are
  // never followed.
  cles_[0] = cles_[1] = ~0ull;
  dernieres_[0] = dernieres_[1] = nullptr;
}
