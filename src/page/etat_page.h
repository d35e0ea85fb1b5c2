#pragma once
// Flags of the page input shared with the recognition pipeline.
#include <cstdint>

struct Etat_page {
  // 1 once the current page has been separated and recognised, so that the
  // next extraction recognises its stored characters again; every page load
  // and the options window's "&OK" put it back to 0.
  int16_t page_separee = 0;
};

Etat_page& etat_page();
