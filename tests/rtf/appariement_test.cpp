// The recognised codes laid against the text they became: each keeps its own
// character through letters mended, runs put in and words taken out.
#include "rtf/appariement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/cp1252.h"

namespace {

TEST(Appariement, EachCodeKeepsItsOwnCharacterAroundWhatChanged) {
  struct Cas {
    const char* pourquoi;
    std::string codes;
    std::string texte;
    std::vector<int> places;
  };
  // clang-format off
  const Cas cas[] = {
      {"the same letters: each its own", "abc", "abc", {0, 1, 2}},
      {"letters compared ignoring case, accented ones too", "Ab\xC9", "aB\xE9", {0, 1, 2}},
      {"a letter the correction chain changed costs that letter only", "lesclients", "les ellents",
       {0, 1, 2, -1, 5, -1, 7, 8, 9, 10}},
      {"spaces and left-out letters stand between the codes", "ces", "c e  s", {0, 2, 5}},
      {"a run put in, longer than any window", "abcd", "ab\xAB ?? , \xBB --- ?? cd", {0, 1, 18, 19}},
      {"words taken out of the text leave their codes unmatched", "abcdef", "abef", {0, 1, -1, -1, 2, 3}},
      {"a code whose letter stands only at the end does not pull the others past theirs", "zabc", "abcz",
       {-1, 0, 1, 2}},
      {"of two equal characters, the earlier", "e", "ee", {0}},
      {"the earliest matching of all the longest ones", "ab", "aabb", {0, 2}},
      {"nothing to match", "abc", "xyz", {-1, -1, -1}},
      {"no code", "", "abc", {}},
      {"no text", "ab", "", {-1, -1}},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(apparier_codes(c.codes, c.texte), c.places) << c.pourquoi;
}

// The longest common subsequence by the plain table, as defined.
int longueur_reference(const std::string& a, const std::string& b) {
  std::vector<std::vector<int>> l(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j)
      l[i][j] = cp1252::upper(static_cast<uint8_t>(a[i - 1])) == cp1252::upper(static_cast<uint8_t>(b[j - 1]))
                    ? l[i - 1][j - 1] + 1
                    : std::max(l[i - 1][j], l[i][j - 1]);
  return l[a.size()][b.size()];
}

// Texts across several machine words and rows across several kept blocks:
// the matches are in order, between equal letters, and as many as the plain
// table finds.
TEST(Appariement, AsManyMatchesInOrderAsThePlainTableFinds) {
  std::mt19937 hasard(11);
  for (int essai = 0; essai < 120; ++essai) {
    auto tirer = [&](int longueur, const char* lettres) {
      std::string s;
      const int n = static_cast<int>(std::char_traits<char>::length(lettres));
      for (int k = 0; k < longueur; ++k) s += lettres[std::uniform_int_distribution<int>(0, n - 1)(hasard)];
      return s;
    };
    const std::string texte = tirer(std::uniform_int_distribution<int>(0, 300)(hasard), "abcdeE ");
    std::string codes = texte;
    codes.erase(std::remove(codes.begin(), codes.end(), ' '), codes.end());
    // Some codes changed, some dropped, some put in.
    for (int k = 0; k < 20 && !codes.empty(); ++k) {
      const size_t p = std::uniform_int_distribution<size_t>(0, codes.size() - 1)(hasard);
      switch (hasard() % 3) {
        case 0: codes[p] = tirer(1, "abcdexyz")[0]; break;
        case 1: codes.erase(p, 1); break;
        default: codes.insert(p, tirer(3, "abxyz")); break;
      }
    }
    const std::vector<int> places = apparier_codes(codes, texte);
    ASSERT_EQ(places.size(), codes.size());
    int apparies = 0;
    int derniere = -1;
    for (size_t k = 0; k < codes.size(); ++k) {
      if (places[k] < 0) continue;
      ++apparies;
      ASSERT_GT(places[k], derniere) << "essai " << essai << ": in order";
      derniere = places[k];
      ASSERT_EQ(cp1252::upper(static_cast<uint8_t>(codes[k])),
                cp1252::upper(static_cast<uint8_t>(texte[static_cast<size_t>(places[k])])))
          << "essai " << essai;
    }
    ASSERT_EQ(apparies, longueur_reference(codes, texte)) << "essai " << essai;
  }
}

}  // namespace
