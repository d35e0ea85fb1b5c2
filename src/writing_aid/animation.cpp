/*
 * Advances the caller's cell by a step that changes only at the turning cells: 31 gives 30, 56
 * stays.
 */
#include "writing_aid/animation.h"

int16_t animer_image(int16_t& cellule, int16_t& pas) {
  if (cellule > kDerniereCellule - 1) pas = 0;
  if (cellule == kDerniereCelluleRepos) pas = -1;
  if (cellule <= 0) pas = 1;
  cellule = static_cast<int16_t>(cellule + pas);
  return cellule;
}
