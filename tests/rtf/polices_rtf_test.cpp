// The editor's font list and its default face, over made-up font lists.
#include "rtf/polices_rtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Liste = std::vector<std::string>;

// Each expected value is an index into the list. The order the cases pin down is Times New Roman,
// Liberation Serif, Arial or Liberation Sans, the text area's face, Courier New or Liberation
// Mono, then entry 0. Duplicates go opposite ways: a preferred name gives its lowest index, the
// text area's face its highest, as in A, Courier New, A, which gives 2.
TEST(PolicesRtf, TheDefaultFaceFollowsTheOrderOfPreference) {
  struct Cas {
    const char* pourquoi;
    Liste liste;
    std::string zone;
    int attendu;
  };
  // clang-format off
  const Cas cas[] = {
      {"Times New Roman wins whatever the text area's face", {"Arial", "DejaVu Sans", "Times New Roman"}, "DejaVu Sans",
       2},
      {"names compare in capitals, the lowest index first", {"times new roman", "TIMES NEW ROMAN"}, "x", 0},
      {"Liberation Serif wins when no Windows face is there", {"Liberation Mono", "Liberation Sans", "Liberation Serif"},
       "Liberation Mono", 2},
      {"Times New Roman before its twin", {"Liberation Serif", "Times New Roman"}, "", 1},
      {"Arial, or its twin, comes next", {"Courier New", "DejaVu Sans", "Liberation Sans"}, "DejaVu Sans", 2},
      {"with only Courier New of the three, the text area's face wins when listed", {"Courier New", "DejaVu Sans"},
       "DejaVu Sans", 1},
      {"likewise with Liberation Mono", {"DejaVu Sans", "Liberation Mono"}, "DejaVu Sans", 0},
      {"the text area's face must be listed exactly; else Courier New", {"Courier New", "DejaVu Sans"}, "dejavu sans",
       0},
      {"the text area's face, the highest index of that name", {"A", "Courier New", "A"}, "A", 2},
      {"none of the three: the text area's face", {"Cantarell", "DejaVu Sans", "Noto"}, "DejaVu Sans", 1},
      {"none of the three, the text area's face not listed: entry 0", {"Cantarell", "Noto"}, "DejaVu Sans", 0},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(police_par_defaut(c.liste, c.zone), c.attendu) << c.pourquoi;
  // A caller has to test for -1 before using the result as an index.
  EXPECT_EQ(police_par_defaut({}, "DejaVu Sans"), -1) << "only an empty list has no entry";
}

// The third argument is the index selected so far. It is kept when it lies inside the list; 7 or
// -1 in this list of three falls back to the text area's face, at index 1.
TEST(PolicesRtf, AKeptListKeepsItsSelectionWhenNoneOfTheThreeIsThere) {
  const Liste liste = {"Cantarell", "DejaVu Sans", "Noto"};
  EXPECT_EQ(police_par_defaut(liste, "DejaVu Sans", 2), 2);
  EXPECT_EQ(police_par_defaut(liste, "DejaVu Sans", 7), 1) << "a selection that names no entry is not kept";
  EXPECT_EQ(police_par_defaut(liste, "DejaVu Sans", -1), 1);
  EXPECT_EQ(police_par_defaut({"Noto", "Arial"}, "Noto", 0), 1) << "a preferred face still wins";
}

// A face stays when its height grows between the two sizes. Here the ordinary faces give 1 * 4 / 3
// cut to 1, plus 2, so 3, against 4 + 2 = 6 at 3 points.
TEST(PolicesRtf, FacesDrawnAtOneSizeAreLeftOut) {
  // Heights at 1 and 3 points of each face.
  const auto hauteur = [](const std::string& face, double points) {
    if (face == "Fixe") return 13;
    // This height shrinks from 5 to 4, so a check for merely different heights would wrongly keep
    // the face.
    if (face == "Plus petite") return points == 1 ? 5 : 4;
    return static_cast<int>(points * 4 / 3) + 2;
  };
  EXPECT_EQ(polices_utilisables({"A", "Fixe", "B", "Plus petite", "C"}, hauteur), (Liste{"A", "B", "C"}));
  // No face is put back when all are dropped, so the list can come out empty.
  EXPECT_EQ(polices_utilisables({"Fixe"}, hauteur), Liste{});
}

}  // namespace
