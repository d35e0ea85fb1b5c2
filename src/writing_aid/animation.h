#pragma once
// The picture strip's animation, shared by the aid window and the image
// library window, each with its own pair of counters: cells 0 to 31 back and
// forth while no picture is loaded; after a find (cell 32) cells 33 to 56
// once, then 56 held.
#include <cstdint>

inline constexpr int kCellulesAnimation = 57;
inline constexpr int16_t kDerniereCelluleRepos = 31;
inline constexpr int16_t kCelluleImageTrouvee = 32;
inline constexpr int16_t kDerniereCellule = 56;

// One tick: sets the step from the cell, moves the cell by it and returns the
// cell to show.
int16_t animer_image(int16_t& cellule, int16_t& pas);
