#pragma once
// The texts of the help pages and of the tips, kept in the tree as UTF-8 text
// files and built into the library; read and converted to Windows-1252 at
// first use.
//
// Pages file: each page starts with the line "%% page N", followed by
// "%% titre TITLE" and by one "%% lien CAPTION -> N" per link, in order;
// every further line, up to the next page, is a line of the page (a
// paragraph, or an empty line). Empty lines before the next page are not
// the page's.
//
// Tips file: each tip starts with "%% info N"; its lines follow, joined by
// CR LF, without the empty lines at its end.
//
// The reader takes what it can and notes every fault it meets; the data test
// requires none, so that a fault fails the build's tests, never the program.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "help/pages_aide.h"

struct Lecture_pages {
  std::vector<Page_aide> pages;  // in the file's order
  std::vector<std::string> fautes;
};
Lecture_pages lire_pages_aide(std::string_view utf8);

struct Lecture_infos {
  std::map<int, std::string> infos;  // number -> text, Windows-1252
  std::vector<std::string> fautes;
};
Lecture_infos lire_infos_du_jour(std::string_view utf8);

// The two files as the library holds them (UTF-8).
std::string_view source_pages_aide();
std::string_view source_infos_du_jour();
