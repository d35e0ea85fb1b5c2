#pragma once
// The history of the help viewer: the page labels chosen from the page list,
// oldest first, and the current position in it.
#include <string>
#include <vector>

class historique_aide {
 public:
  // An addition first drops the oldest entry when there are more than this,
  // so that the history never grows past 2501 entries.
  static constexpr size_t kAvantRetrait = 2500;

  const std::vector<std::string>& entrees() const { return entrees_; }
  // The current entry's index; -1 when none.
  int position() const { return position_; }

  // Entries read back from aide.ini, all taken: the last becomes current when
  // there are two or more; with one or none nothing is current.
  void lire(std::vector<std::string> entrees);
  // A page chosen in the page list: the entries after the current one go
  // (all of them when none is current), the oldest goes when the history is
  // full, and the label is added and becomes current.
  void ajouter(const std::string& etiquette);
  // Makes entry `index` current; false (nothing changes) when there is none.
  bool choisir(int index);

  bool peut_reculer() const { return position_ > 0; }
  bool peut_avancer() const { return position_ < static_cast<int>(entrees_.size()) - 1; }

 private:
  std::vector<std::string> entrees_;
  int position_ = -1;
};
