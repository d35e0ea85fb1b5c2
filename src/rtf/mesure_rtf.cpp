#include "rtf/mesure_rtf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// The screen's dots and the points of an inch.
constexpr double kPixelsPouce = 96.0;
constexpr double kPointsPouce = 72.0;
}  // namespace

int pixels_police(double points) {
  if (!(points > 0)) return 1;
  const double px = std::lround(std::min(points * kPixelsPouce / kPointsPouce, 30000.0));
  return std::max(1, static_cast<int>(px));
}

double points_affiches(double points) { return pixels_police(points) * kPointsPouce / kPixelsPouce; }

uint64_t Cache_mesure::cle(const Police_mesure& p) {
  return (static_cast<uint64_t>(static_cast<uint16_t>(p.police)) << 32) |
         (static_cast<uint64_t>(static_cast<uint16_t>(p.pixels)) << 8) | (p.gras ? 1u : 0u) | (p.italique ? 2u : 0u);
}

Cache_mesure::Table& Cache_mesure::table(const Police_mesure& p) {
  const uint64_t k = cle(p);
  if (k == derniere_cle_) return *derniere_;
  auto [it, nouveau] = index_.try_emplace(k, tables_.size());
  if (nouveau) tables_.push_back(std::make_unique<Table>());
  derniere_cle_ = k;
  derniere_ = tables_[it->second].get();
  return *derniere_;
}

Dimensions Cache_mesure::caractere(const Police_mesure& p, uint8_t c) {
  Table& t = table(p);
  if (!t.connu[c]) {
    const char ch = static_cast<char>(c);
    t.car[c] = mesure_->mesurer(p, std::string_view(&ch, 1));
    t.connu[c] = true;
  }
  return t.car[c];
}

int Cache_mesure::largeur_espaces(const Police_mesure& p, int n) {
  n = std::clamp(n, 0, kEspacesMax);
  if (n == 0) return 0;
  Table& t = table(p);
  if (!t.espaces_connus[static_cast<size_t>(n)]) {
    t.espaces[static_cast<size_t>(n)] = mesure_->mesurer(p, std::string(static_cast<size_t>(n), ' ')).largeur;
    t.espaces_connus[static_cast<size_t>(n)] = true;
  }
  return t.espaces[static_cast<size_t>(n)];
}

Dimensions Cache_mesure::texte(const Police_mesure& p, std::string_view t) {
  if (t.size() == 1) return caractere(p, static_cast<uint8_t>(t[0]));
  return mesure_->mesurer(p, t);
}

void Cache_mesure::vider() {
  index_.clear();
  tables_.clear();
  derniere_cle_ = ~0ull;
  derniere_ = nullptr;
}
