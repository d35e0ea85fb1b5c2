#pragma once
// What the search records of a best trial, and what "&Quitter" writes back
// into the options window and the main window (through the settings object,
// whose rules the writes follow: a value out of range is refused, one option
// per group, "Tolérance OCR" kept at least equal to "Tolérance maxi").
#include <cstdint>

#include "autoconfig/etat_auto.h"
#include "common/records.h"
#include "page/reglages_extraction.h"

// The settings of the trial that became best: the options under trial, the
// ink colour, both tolerances and the image size the trial ran at. A filter or
// shape-analysis group with nothing selected keeps what `reg` held. "Aucun"
// is recorded with a 6 x 6 glue window, whatever the scroll bars show.
void enregistrer_reglages(Configuration_auto& reg, const Reglages_extraction& r);

// The limits measured on the boxes of rows 0 .. n - 1 of `table` (w = car_x2 -
// car_x1, h = car_y2 - car_y1): height/width maxi 6 x the largest side and
// mini half the smallest, points maxi 3 x largest² (at most 32000) and mini a
// quarter of the smallest; the image size that brings the mean height (the
// sum of the heights over nine tenths of their number) down to 40 pixels when
// it is above, else the trial's own size. Every rounding is half to even. A
// smallest side of 0 or above 3000 counts as 2, a largest of 0 or above 1500
// as 1500, and either keeps the image size at the trial's.
void enregistrer_boites(Configuration_auto& reg, const table_car_t& table, int32_t n);

// "&Quitter"'s writes, in order: the exact search, the four limits (scaled by
// reg_taille_image / reg_taille_essai), both tolerances, "Sans espaces"
// unticked, the image size, the spelling level, the filter, the glue window,
// the ink tolerance and colour, the moment of the shape analysis. No value
// below 1 goes into a gauge of "Taille de l'image" to height/width maxi.
void appliquer_configuration(const Configuration_auto& reg, Reglages_extraction& r);

// The settings a search may change, and their return.
Instantane_reglages instantane_reglages(const Reglages_extraction& r);
void restaurer_reglages(const Instantane_reglages& avant, Reglages_extraction& r);
