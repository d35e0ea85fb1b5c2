#pragma once
// The editor text dressed like the scanned page it came from: from the boxes
// of the last extraction's characters, the size and boldness of every word,
// an indent tab at the start of each line, tabs and their stops in place of
// wide spaces, blank lines for wide vertical gaps, and the ink colour.
//
// The layout works in the pixels of the work picture: a size in points is set
// to a box height in pixels and a stop to a box x, so that sizes and positions
// keep the proportions of the page; the page is then fitted to the text.
#include <cstdint>

#include "common/records.h"
#include "rtf/document_rtf.h"
#include "rtf/mesure_rtf.h"

// Runs on a document as the opening leaves it (reset cells, stops and page).
// The page becomes 1 x 1 with no margin, to be fitted by the next layout, and
// every character takes `couleur_encre`. When too few boxes match the text
// (fewer than a fifth, or no box at all) only that happens and the result is
// false; otherwise the text, sizes, boldness and stops are set and it is true.
// `mesure` measures the label the gaps and the bold vote are compared with.
bool mise_en_forme_extraction(Document_rtf& d, const table_car_t& table, Cache_mesure& mesure, int32_t couleur_encre);
