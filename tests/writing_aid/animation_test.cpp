/*
 * Runs the image animation tick by tick and compares the cells it shows with a list written out by
 * hand. The cell and the step belong to the caller and are updated at each tick, so they carry the
 * state between calls.
 */
#include "writing_aid/animation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> cellules(int16_t& cellule, int16_t& pas, int ticks) {
  std::vector<int> out;
  for (int i = 0; i < ticks; ++i) out.push_back(animer_image(cellule, pas));
  return out;
}

// Both ends are included, and the range runs downwards when the first is the larger.
std::vector<int> de_a(int premiere, int derniere) {
  std::vector<int> v;
  for (int c = premiere; premiere <= derniere ? c <= derniere : c >= derniere; c += premiere <= derniere ? 1 : -1)
    v.push_back(c);
  return v;
}

TEST(Animation, IdleCellsGoBackAndForthFoundCellsOnceThenHeld) {
  int16_t cellule = 0, pas = 1;
  // The first tick already moves, so the list starts at 1; 31, where it turns, is shown once.
  std::vector<int> attendu = de_a(1, 31);
  for (int c : de_a(30, 0)) attendu.push_back(c);
  for (int c : de_a(1, 3)) attendu.push_back(c);
  EXPECT_EQ(cellules(cellule, pas, static_cast<int>(attendu.size())), attendu);

  cellule = kCelluleImageTrouvee;
  pas = 1;
  attendu = de_a(33, 56);
  attendu.insert(attendu.end(), {56, 56, 56});
  EXPECT_EQ(cellules(cellule, pas, static_cast<int>(attendu.size())), attendu);
  EXPECT_EQ(pas, 0);
}

}  // namespace
