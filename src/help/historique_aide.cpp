/*
 * Keeps the entries and a current index that is either -1 or inside the list.
 */
#include "help/historique_aide.h"

void historique_aide::lire(std::vector<std::string> entrees) {
  entrees_ = std::move(entrees);
  position_ = entrees_.size() > 1 ? static_cast<int>(entrees_.size()) - 1 : -1;
}

void historique_aide::ajouter(const std::string& etiquette) {
  // With five entries and index 2 current, three are kept and the new label gets index 3.
  entrees_.resize(position_ < 0 ? 0 : static_cast<size_t>(position_) + 1);
  if (entrees_.size() > kAvantRetrait) entrees_.erase(entrees_.begin());
  entrees_.push_back(etiquette);
  position_ = static_cast<int>(entrees_.size()) - 1;
}

bool historique_aide::choisir(int index) {
  if (index < 0 || index >= static_cast<int>(entrees_.size())) return false;
  position_ = index;
  return true;
}
