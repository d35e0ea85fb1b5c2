#pragma once
// The text of an auto-configuration trial: the recognised boxes of the trial
// joined with their accent and dot pieces, put into reading order, written
// line by line with word gaps judged from the widths of the boxes around each
// gap, mended by the two trial replacement tables, accented capitals folded.
//
// The stage runs to its end in one go: it never yields and tests no stop
// flag, so a click on "&Quitter" made meanwhile is seen by the search after it.
#include <string>

#include "common/records.h"

// Assembles rows 0 to count - 1 of `table` (count is cut to the table's size
// and to the 32001 rows of the character table; 0 or less gives an empty
// text). Resets car_ordre to the row number and car_ligne to 0 on every row
// of the table (up to 32001), then writes car_ordre, car_ligne and the first
// code of the boxes that mark joining changes.
//
// sans_espaces: "Sans espaces" is ticked, no word gap is written.
// niveau: the spelling level of the options window; only whether it is 0
// matters (not 0: uncertain gaps are written as "¤").
//
// Returns the text for auto.Etiquette1 (Windows-1252, lines ended by CR LF).
std::string mise_en_texte_auto(table_car_t& table, int count, bool sans_espaces, int niveau);
