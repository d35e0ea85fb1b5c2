// The editor's document: the state an opening leaves, the guarded tables and
// the caret's paragraph.
#include "rtf/document_rtf.h"

#include <gtest/gtest.h>

namespace {

// The size 9.75 has an exact float form, so comparing cells field by field brings in no rounding.
Cellule_rtf defaut() {
  Cellule_rtf c;
  c.police = 3;
  c.taille = 9.75f;
  return c;
}

TEST(DocumentRtf, AnOpeningGivesEveryCellTheDefaultsAndTheTextItsCodes) {
  Document_rtf d;
  reinitialiser_document(d, "", defaut());
  // An empty text still gets the minimum number of cells, and each of them must hold code 0 with
  // the default look.
  ASSERT_EQ(d.cellules.size(), static_cast<size_t>(kCellulesMin));
  for (int i = 0; i <= 32000; ++i) {
    const Cellule_rtf& c = d.cellule(i);
    ASSERT_TRUE(c.code == 0 && c.meme_aspect(defaut())) << "cell " << i;
  }
  const std::string long_texte(40000, 'x');
  // The same document is opened a second time, on a text longer than the minimum. Characters take
  // cells 1 to 40000, so with cell 0 in front and cell 40001 behind, 40000 characters need at
  // least 40002 cells.
  reinitialiser_document(d, long_texte, defaut());
  ASSERT_GE(d.cellules.size(), long_texte.size() + 2) << "a cell for every character and the one after the end";
  EXPECT_EQ(d.cellule(40000).code, 'x');
  EXPECT_EQ(d.cellule(40001).code, 0);
  EXPECT_EQ(d.page, Geometrie_page{}) << "840, 1188, 40, 40, 80, 160";
  EXPECT_EQ(Geometrie_page{}, (Geometrie_page{840, 1188, 40, 40, 80, 160}));
}

TEST(DocumentRtf, ParagraphsPastTheTableHaveNoStopsAndTakeNone) {
  Document_rtf d;
  // Paragraph 1000 and stop 8 are the last ones accepted. Writes to paragraph 1001, paragraph -1
  // or stop 9 are dropped without an error, and reads past the table give 0.
  d.set_tabulation(1000, 8, 40);
  d.set_decalage(1000, 2);
  d.set_tabulation(1001, 1, 40);
  d.set_decalage(1001, 2);
  d.set_tabulation(5, 9, 40);
  d.set_tabulation(-1, 1, 40);
  EXPECT_EQ(d.tabulation(1000, 8), 40);
  EXPECT_EQ(d.decalage_de(1000), 2);
  EXPECT_EQ(d.tabulation(1001, 1), 0);
  EXPECT_EQ(d.decalage_de(1001), 0);
  EXPECT_EQ(d.tabulations_de(5000), Tabulations_ligne{});
  EXPECT_EQ(d.cellule(-1).taille, d.defaut.taille) << "a cell outside the vector reads as the default";
  EXPECT_EQ(d.cellule(1 << 20).code, 0);
}

TEST(DocumentRtf, TheCaretsParagraphCountsTheBreaksBeforeIt) {
  struct Cas {
    int sel_start;
    int paragraphe;
  };
  // "ab" CR LF "cd" CR LF "ef": the breaks begin at positions 3 and 7.
  const Cas cas[] = {{0, 0}, {2, 0}, {3, 0}, {4, 1}, {6, 1}, {8, 2}, {10, 2}, {99, 2}};
  // A caret at 3 stands between CR and LF and still counts as paragraph 0; at 4 the whole pair
  // lies before it. A position past the end, such as 99, gives the last paragraph.
  for (const Cas& c : cas) EXPECT_EQ(paragraphe_du_curseur("ab\r\ncd\r\nef", c.sel_start), c.paragraphe) << c.sel_start;
}

TEST(DocumentRtf, StopsAreSortedWithUnusedOnesFirst) {
  Document_rtf d;
  d.tabulations[4] = {300, 0, 120, 0, 0, 50, 0, 0};
  // The eight stops are sorted in ascending order, and since an unused stop is 0 it comes before
  // the used ones.
  trier_tabulations(d);
  EXPECT_EQ(d.tabulations[4], (Tabulations_ligne{0, 0, 0, 0, 0, 50, 120, 300}));
}

}  // namespace
