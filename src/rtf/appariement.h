#pragma once
// Which character of a text each recognised code stands for: the codes of
// the boxes, in reading order, laid against the text they became, so that
// the size and place of every box reach its own character. The correction
// chain and the user change the text here and there (a letter mended, marks
// or words put in, others taken out); such a change must cost only the
// characters it touched, never the matches that follow it.
#include <string_view>
#include <vector>

// For each code of `codes`, the 0-based position in `texte` of the character
// it is matched to, or -1. The matches are as many as the two can share in
// order (a longest common subsequence, letters compared ignoring case);
// where several such matchings exist, the one whose matched characters stand
// earliest in the text, each taken by the first code that can have it. Time
// in the product of the lengths divided by 64; memory in the text's length
// times the square root of the number of codes, divided by 64.
std::vector<int> apparier_codes(std::string_view codes, std::string_view texte);
