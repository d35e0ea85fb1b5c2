/*
 * Checks how a page number becomes a label and how a label leads back to a number or to its page.
 * The first test writes labels and reads them with two readers that part ways on irregular text.
 * The second finds a page only by its exact label, and the third joins a page's lines with CR LF.
 */
#include "help/pages_aide.h"

#include <gtest/gtest.h>

namespace {

TEST(PagesAide, LabelsAndTheirNumbers) {
  struct Cas {
    int n;
    const char* etiquette;
  };
  for (const Cas c : {Cas{5, "Page : 05"}, Cas{40, "Page : 40"}, Cas{0, "Page : 00"}, Cas{-1, "Page : -01"},
                      Cas{100, "Page : 100"}}) {
    EXPECT_EQ(etiquette_page(c.n), c.etiquette);
    // Only 0 to 99 stand whole in two digits: 100 ends in "00" and -1 in "01", so the reader of
    // the end is not compared there.
    if (c.n >= 0 && c.n < 100) {
      EXPECT_EQ(numero_fin_etiquette(c.etiquette), c.n);
    }
    EXPECT_EQ(numero_etiquette(c.etiquette), c.n);
  }
  struct Lecture {
    const char* etiquette;
    int fin;
    int apres_six;
  };
  // "7" alone still gives 7 when read from its end, but 0 to the other reader.
  for (const Lecture l : {Lecture{"Page : XX", 0, 0}, Lecture{"Page :", 0, 0}, Lecture{"", 0, 0},
                          Lecture{"Page : 5", 5, 5}, Lecture{"7", 7, 0}, Lecture{"Page : 7.9", 0, 7}}) {
    EXPECT_EQ(numero_fin_etiquette(l.etiquette), l.fin) << l.etiquette;
    EXPECT_EQ(numero_etiquette(l.etiquette), l.apres_six) << l.etiquette;
  }
}

TEST(PagesAide, OnlyAWholeLabelOfAPageNamesIt) {
  for (int n = 1; n <= 40; ++n) {
    const Page_aide* p = page_de_etiquette(etiquette_page(n));
    ASSERT_NE(p, nullptr) << n;
    EXPECT_EQ(p->numero, n);
    EXPECT_EQ(p->etiquette, etiquette_page(n));
  }
  for (const char* e : {"Page : 00", "Page : 5", "Page : 05 ", "Page :05", "Page : 41", "Page : 42", "Page : XX", "",
                        "Page : -01", "page : 05"})
    EXPECT_EQ(page_de_etiquette(e), nullptr) << '"' << e << '"';
}

TEST(PagesAide, TextIsTheLinesJoinedWithoutAnEndAfterTheLast) {
  const Page_aide p{1, "Page : 01", "t", {"un", "", "deux"}, {}};
  EXPECT_EQ(p.texte(), "un\r\n\r\ndeux");
  EXPECT_EQ((Page_aide{1, "", "", {"seul"}, {}}).texte(), "seul");
}

}  // namespace
