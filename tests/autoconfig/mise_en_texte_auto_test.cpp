#include "autoconfig/mise_en_texte_auto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoconfig/mise_en_texte_auto_internal.h"
#include "common/cp1252.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

// A box with its codes (UTF-8, one character a code; "\xFF" is not UTF-8,
// so unrecognised boxes are made with inconnue()).
Caractere boite(std::string_view codes, int x1, int y1, int x2, int y2) {
  Caractere c;
  c.car_x1 = static_cast<int16_t>(x1);
  c.car_y1 = static_cast<int16_t>(y1);
  c.car_x2 = static_cast<int16_t>(x2);
  c.car_y2 = static_cast<int16_t>(y2);
  const std::string octets = w(codes);
  for (size_t k = 0; k < octets.size() && k < c.car_codes.size(); ++k)
    c.car_codes[k] = static_cast<unsigned char>(octets[k]);
  return c;
}

Caractere inconnue(int x1, int y1, int x2, int y2) {
  Caractere c = boite("", x1, y1, x2, y2);
  c.car_codes[0] = 255;
  return c;
}

std::string assembler(table_car_t table, bool sans_espaces = false, int niveau = 100) {
  return cp1252::to_utf8(mise_en_texte_auto(table, static_cast<int>(table.size()), sans_espaces, niveau));
}

struct Cas {
  const char* quoi;
  std::vector<Caractere> boites;
  const char* attendu;  // UTF-8
};

void verifier(const std::vector<Cas>& cas) {
  for (const Cas& c : cas) EXPECT_EQ(assembler(c.boites), c.attendu) << c.quoi;
}

// A dot over a stem 16 pixels tall (h = 15): it joins while it lies at most
// three of its own heights above and is less than two fifths as tall.
TEST(MiseEnTexteAuto, JonctionDesMarques) {
  // clang-format off
  verifier({
      {"a dot over an l", {boite(".", 10, 0, 12, 2), boite("l", 10, 5, 12, 20)}, "i"},
      {"a dot over a 1", {boite(".", 10, 0, 12, 2), boite("1", 10, 5, 12, 20)}, "i"},
      {"three dot heights above", {boite(".", 10, 0, 12, 2), boite("l", 10, 11, 12, 26)}, "i"},
      {"one pixel further", {boite(".", 10, 0, 12, 2), boite("l", 10, 12, 12, 27)}, ".\r\nl"},
      {"a stem 2.5 dot heights tall", {boite(".", 10, 0, 12, 2), boite("l", 10, 5, 12, 10)}, ".\r\nl"},
      {"a stem one pixel taller", {boite(".", 10, 0, 12, 2), boite("l", 10, 5, 12, 11)}, "i"},
      {"a stroke under a question hook", {boite("?", 10, 0, 18, 14), boite("'", 12, 17, 14, 20)}, "?"},
      {"two stacked dots", {boite(".", 10, 0, 12, 2), boite(".", 10, 6, 12, 8)}, ":"},
      {"the lower dot found first", {boite(".", 10, 6, 12, 8), boite(".", 10, 0, 12, 2)}, ":"},
      {"a dot touching a stem's left edge", {boite(".", 5, 0, 10, 2), boite("l", 10, 5, 13, 20)}, "i"},
      {"a grave accent touching an e", {boite("`", 5, 0, 10, 3), boite("e", 10, 8, 18, 18)}, "`\r\ne"},
      {"a grave accent over an e", {boite("`", 5, 0, 11, 3), boite("e", 10, 8, 18, 18)}, "è"},
      {"a mark holding two codes", {boite(".-", 10, 0, 12, 2), boite("l", 10, 5, 12, 20)}, ".-\r\nl"},
      {"a base holding two codes", {boite(".", 10, 0, 12, 2), boite("lm", 10, 5, 12, 20)}, ".\r\nlm"},
      {"a dot over two stems", {boite(".", 10, 0, 11, 2), boite("l", 8, 5, 10, 20), boite("l", 11, 5, 13, 20)},
       "ii"},
      {"a circumflex over an o", {boite("^", 10, 0, 16, 3), boite("o", 9, 6, 17, 14)}, "ô"},
      {"a diaeresis over a u", {boite("¨", 10, 0, 16, 2), boite("u", 9, 5, 17, 13)}, "ü"},
      {"a dot over a j", {boite(".", 10, 0, 12, 2), boite("j", 10, 5, 12, 20)}, "j"},
  });
  // clang-format on
}

TEST(MiseEnTexteAuto, OrdreDeLectureEtLignes) {
  // clang-format off
  verifier({
      {"nothing but a blank box before the first line", {boite("", 0, 0, 5, 3), boite("m", 0, 10, 9, 20)}, "m"},
      {"an unrecognised box before the first line", {inconnue(0, 0, 5, 3), boite("m", 0, 10, 9, 20)}, "m"},
      {"a box that begins a line", {boite("m", 0, 0, 9, 10), boite("n", 20, 20, 29, 30)}, "m \r\nn"},
      {"a box left of the one before it, top at its bottom",
       {boite("m", 20, 0, 29, 10), boite("n", 0, 10, 9, 20)}, "mn"},
      {"a box left of the one before it, top above its bottom",
       {boite("m", 20, 0, 29, 10), boite("n", 0, 9, 9, 19)}, "n m"},
      // "x" moves in front of "m"; "u", now read after "x" and left of it, has
      // a lower row and stays after it.
      {"a box of a lower row is not brought in front",
       {boite("n", 50, 0, 59, 10), boite("u", 10, 10, 19, 20), boite("m", 30, 5, 39, 25)}, "m nu"},
      {"a line of three boxes found right to left",
       {boite("u", 40, 0, 49, 10), boite("n", 20, 0, 29, 10), boite("m", 0, 0, 9, 10)}, "m n u"},
  });
  // clang-format on
  table_car_t vide(3);
  EXPECT_EQ(mise_en_texte_auto(vide, 0, false, 100), "");
  EXPECT_EQ(mise_en_texte_auto(vide, -4, false, 100), "");
}

// Boxes found right to left on one line: each brought in front of all the
// ones before it. Below ten boxes every move starts the pass again; with
// thirty the pass starts again only after its fourth move.
TEST(MiseEnTexteAuto, LaPasseDOrdreRecommenceApresUnDixiemeDeDeplacements) {
  auto ligne = [](int n) {
    table_car_t t;
    for (int i = 0; i < n; ++i) t.push_back(boite("m", 20 * (n - i), 0, 20 * (n - i) + 9, 10));
    for (int i = 0; i < n; ++i) t[i].car_ordre = i;
    return t;
  };
  table_car_t neuf = ligne(9);
  const Bilan_ordre b9 = ordre_lecture_auto(neuf, 9);
  EXPECT_EQ(b9.passes, b9.deplacements + 1);
  table_car_t trente = ligne(30);
  const Bilan_ordre b30 = ordre_lecture_auto(trente, 30);
  EXPECT_LT(b30.passes, b30.deplacements / 3);
  for (const table_car_t* t : {&neuf, &trente})
    for (size_t i = 0; i < t->size(); ++i) EXPECT_EQ((*t)[i].car_ordre, static_cast<int>(t->size() - 1 - i));
}

// A box of pixel width `largeur` holding `codes`, the gap, then an "n" 10
// pixels wide: the wider box (the first, on a tie) decides.
TEST(MiseEnTexteAuto, EcartsEntreDeuxBoites) {
  struct Ecart {
    int largeur;
    int blanc;
    const char* codes;
    int niveau;
    const char* attendu;
  };
  // clang-format off
  const std::vector<Ecart> cas = {
      {10, 8, "m", 100, "m n"},    {10, 8, "m", 0, "m n"},    {10, 6, "m", 100, "m¤n"},  {10, 6, "m", 0, "m n"},
      {10, 4, "m", 100, "m¤n"},    {10, 4, "m", 0, "mn"},     {10, 2, "m", 100, "mn"},   {10, 2, "mu", 100, "mu¤n"},
      {10, 2, "mu", 0, "mu n"},    {10, 1, "mu", 100, "mun"}, {10, 0, "mux", 100, "muxn"},
      {10, -3, "mux", 100, "muxn"},
      // A gap of 3 beside a box 20 wide: only the last step, which needs three codes.
      {20, 3, "mu", 100, "mun"},   {20, 3, "mux", 100, "mux¤n"}, {20, 3, "mux", 0, "mux n"},
      // The wider box is the second one.
      {6, 3, "mux", 100, "muxn"},
  };
  // clang-format on
  for (const Ecart& e : cas) {
    const int x2 = e.largeur - 1, x = x2 + e.blanc + 1;
    EXPECT_EQ(assembler({boite(e.codes, 0, 0, x2, 10), boite("n", x, 0, x + 9, 10)}, false, e.niveau), e.attendu)
        << e.largeur << " " << e.blanc << " " << e.codes << " " << e.niveau;
  }
}

TEST(MiseEnTexteAuto, EcartsSelonLesBoites) {
  // clang-format off
  verifier({
      {"two narrow boxes, step 2", {boite("l", 0, 0, 9, 10), boite("I", 16, 0, 25, 10)}, "lI"},
      {"a narrow box before a wide one, step 2", {boite("l", 0, 0, 9, 10), boite("m", 16, 0, 25, 10)}, "l¤m"},
      {"two narrow boxes, step 3", {boite("t", 0, 0, 9, 10), boite("f", 14, 0, 23, 10)}, "tf"},
      {"a dash written first is not narrow", {boite("-", 0, 0, 9, 10), boite("l", 16, 0, 25, 10)}, "-¤l"},
      {"a dash that follows is", {boite("l", 0, 0, 9, 10), boite("-", 16, 0, 25, 10)}, "l-"},
      {"no gap before a full stop", {boite("m", 0, 0, 9, 10), boite(".", 20, 8, 22, 10)}, "m."},
      {"no gap before an apostrophe", {boite("m", 0, 0, 9, 10), boite("'", 20, 0, 22, 3)}, "m'"},
      {"no gap before a comma", {boite("m", 0, 0, 9, 10), boite(",", 20, 8, 22, 12)}, "m,"},
      {"no gap before a grave accent", {boite("m", 0, 0, 9, 10), boite("`", 20, 0, 22, 3)}, "m`"},
      {"the gap is judged against the next recognised box",
       {boite("m", 0, 0, 9, 10), inconnue(12, 0, 14, 10), boite("n", 18, 0, 27, 10)}, "m n"},
      {"no gap after a recognised box followed by none", {boite("m", 0, 0, 9, 10), inconnue(30, 0, 39, 10)}, "m"},
      {"a tall comma before a short o", {boite(",", 0, 0, 2, 12), boite("o", 3, 4, 11, 12)}, "to"},
      {"a comma no taller than the o", {boite(",", 0, 4, 2, 12), boite("o", 3, 4, 11, 12)}, ",o"},
      {"accented capitals fold, small letters stay", {boite("É", 0, 0, 9, 10), boite("é", 10, 0, 19, 10)}, "Eé"},
      {"the replacement tables run", {boite("d", 0, 0, 9, 10), boite("l", 10, 0, 19, 10)}, "d'"},
  });
  // clang-format on
}

TEST(MiseEnTexteAuto, SansEspaces) {
  const table_car_t mots = {boite("m", 0, 0, 9, 10), boite("n", 30, 0, 39, 10), boite("u", 45, 0, 54, 10),
                            boite("m", 0, 30, 9, 40)};
  EXPECT_EQ(assembler(mots, true), "mnu\r\nm");
  EXPECT_EQ(assembler(mots, false), "m n¤u\r\nm");
  // The t rule still holds, against the next box only.
  EXPECT_EQ(assembler({boite(",", 0, 0, 2, 12), boite("o", 20, 4, 28, 12)}, true), "to");
  EXPECT_EQ(assembler({boite(",", 0, 0, 2, 12), inconnue(5, 0, 7, 12), boite("o", 20, 4, 28, 12)}, true), ",o");
  EXPECT_EQ(assembler({boite(",", 0, 0, 2, 12), inconnue(5, 0, 7, 12), boite("o", 20, 4, 28, 12)}, false), "t o");
}

}  // namespace
