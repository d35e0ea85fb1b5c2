#include "correction/construction_texte.h"

#include <gtest/gtest.h>

#include "correction/mise_en_texte_internal.h"
#include "mise_en_texte_cas.h"

namespace {

struct Ligne {
  Caractere boite;
  bool debut_ligne = false;
};

// The boxes in reading order (rank = index), with their line starts, built
// with the gap table the layout would give them.
std::string construire(const std::vector<Ligne>& lignes, Options_construction options = {}) {
  table_car_t t;
  for (const Ligne& l : lignes) {
    t.push_back(l.boite);
    t.back().car_ligne = l.debut_ligne ? 1 : 0;
  }
  for (size_t i = 0; i < t.size(); ++i) t[i].car_ordre = static_cast<int32_t>(i);
  const int n = static_cast<int>(t.size());
  return cp1252::to_utf8(construire_texte(t, n, table_ecarts(t, n), options));
}

constexpr Options_construction kNiveau0{false, 0};
constexpr Options_construction kNiveau35{false, 35};
constexpr Options_construction kSansEspaces{true, 35};

struct Cas_texte {
  std::vector<Ligne> boites;
  Options_construction options;
  const char* attendu;  // UTF-8
  const char* pourquoi;
};

void verifier(const std::vector<Cas_texte>& cas) {
  for (const Cas_texte& c : cas) EXPECT_EQ(construire(c.boites, c.options), c.attendu) << c.pourquoi;
}

TEST(ConstruireTexte, CaracteresEtLignes) {
  // clang-format off
  verifier({
      {{{boite(20, 0, 29, 10, "x")}, {boite(0, 20, 9, 30, "y"), true}}, kNiveau0, "x\r\ny",
       "two one-box lines, the second below and left: CR LF between, no gap"},
      {{{boite(0, 0, 9, 9, "a")}, {boite(30, 20, 39, 29, "b"), true}}, kNiveau0, "a \r\nb",
       "a line starting right of the line before: the gap of 20 is written before the CR LF"},
      {{{boite(0, 0, 9, 9, "abcdefghij")}}, kNiveau0, "abcdefghij", "a box with ten codes writes them all"},
      {{{boite(0, 0, 9, 9, "a")}, {boite_code(20, 0, 29, 9, 255)}, {boite(40, 0, 49, 9, "c")}}, kNiveau0, "a c",
       "a box not recognised writes nothing; the gap before it is measured to the next box with a character"},
      {{{boite(0, 0, 9, 9, "a")}, {[] { auto b = boite(20, 0, 29, 9, "ib"); b.car_codes[0] = 255; return b; }()},
        {boite(40, 0, 49, 9, "c")}},
       kNiveau0, "a bc", "a box whose first code is 255 still writes its further codes, and no gap after it"},
      {{{boite(0, 0, 9, 9, "a")}, {boite(10, 0, 19, 9, "b")}}, kNiveau35, "ab", "touching boxes: no gap"},
      {{{boite(0, 0, 9, 9, "x")}}, kNiveau35, "x", "a single box: no gap"},
      {{}, kNiveau35, "", "no box: an empty text"},
  });
  // clang-format on
}

TEST(ConstruireTexte, BoitesDePlusieursCaracteres) {
  // "ffi" 30 pixels wide, then an n 8 pixels further: 8 x 2 x 3 / 2 = 24, and
  // 2 x 24 >= 30 once the page's other gap (8 < 24 / 2.5) makes the count.
  const Caractere n = boite(38, 3, 47, 10, "n");
  verifier({
      {{{boite(0, 0, 29, 10, "ffi")}, {n}}, kNiveau0, "ffi n", "three characters triple the gap"},
      {{{boite(0, 0, 29, 10, "ffi")}, {n}}, kNiveau35, "ffi¤n", "a gap of the first rule is doubtful"},
      {{{boite(0, 0, 29, 10, "f")}, {n}}, kNiveau0, "fn", "one character: 2 x 8 < 30, no gap"},
  });
}

TEST(ConstruireTexte, VirguleLueCommeT) {
  const Caractere virgule = boite(0, 0, 3, 12, ",");
  // clang-format off
  verifier({
      {{{virgule}, {boite(4, 5, 10, 12, "o")}}, kNiveau0, "to", "a comma taller than the o after it is a t"},
      {{{virgule}, {boite(4, 5, 10, 12, "O")}}, kNiveau0, ",O", "before a capital O it stays a comma"},
      {{{boite(0, 8, 3, 11, ",")}, {boite(4, 5, 10, 12, "o")}}, kNiveau0, ",o", "a comma lower than the o stays"},
      {{{boite(0, 0, 3, 12, "`")}, {boite(4, 5, 10, 12, "a")}}, kNiveau0, "ta", "a raised grave accent likewise"},
      {{{boite(0, 0, 3, 12, ".")}, {boite(4, 5, 10, 12, "s")}}, kNiveau0, "ts", "a raised full stop likewise"},
      {{{boite(0, 0, 3, 12, "'")}, {boite(4, 5, 10, 12, "o")}}, kNiveau0, "'o", "an apostrophe is not a t"},
      {{{virgule}, {boite_code(4, 0, 5, 1, 0)}, {boite(4, 5, 10, 12, "o")}}, kNiveau0, "to",
       "tried again against the next box with a character, past a joined mark"},
  });
  // clang-format on
}

TEST(ConstruireTexte, EspacesEtEspacesDouteux) {
  const Caractere a = boite(0, 10, 9, 19, "a");
  // An l 6 pixels on, tall and thin: too thin for the rules that need both
  // boxes wide enough, so only the doubtful rules can take the gap.
  const Caractere l = boite(16, 0, 18, 19, "l");
  const Caractere b_loin = boite(30, 10, 39, 19, "b");
  // clang-format off
  verifier({
      {{{a}, {l}}, kNiveau0, "a l", "level 0: a doubtful gap is a space"},
      {{{a}, {l}}, kNiveau35, "a¤l", "a spelling level set: a doubtful gap is ¤"},
      {{{a}, {b_loin}}, kNiveau35, "a b", "a clear gap is a space at any level"},
      {{{a}, {b_loin}}, kSansEspaces, "ab", "Sans espaces: no gap is written"},
      {{{a}, {l}}, kSansEspaces, "al", "Sans espaces: no doubtful gap either"},
      {{{boite(0, 0, 3, 12, ",")}, {boite(4, 5, 10, 12, "o")}, {boite(0, 20, 9, 30, "y"), true}}, kSansEspaces,
       "to\r\ny", "Sans espaces keeps the line breaks and the t rule"},
      {{{boite(0, 0, 2, 20, "l")}, {boite(50, 0, 52, 20, "i")}}, kNiveau0, "li",
       "an l then an i, tall and thin, never get a gap however far apart"},
      {{{boite(0, 0, 2, 20, "l")}, {boite(50, 0, 52, 20, "i")}}, kNiveau35, "li", "nor a doubtful one"},
      {{{boite(0, 4, 5, 5, "-")}, {boite(16, 2, 21, 8, "r")}}, kNiveau35, "- r",
       "a hyphen before an r is not narrow: a clear gap"},
      {{{boite(0, 2, 5, 8, "r")}, {boite(16, 4, 21, 5, "-")}}, kNiveau35, "r¤-",
       "an r before a hyphen are both narrow: only a doubtful gap"},
  });
  // clang-format on
}

TEST(ConstruireTexte, PremiereRegleSelonLesEcartsDeLaPage) {
  // m boxes 10 pixels wide; the first rule (2 x g >= W, inclusive) holds only
  // when at least half the page's gaps are below g / 2.5.
  auto m = [](int x) { return boite(x, 0, x + 9, 6, "m"); };
  verifier({
      {{{m(0)}, {m(11)}, {m(22)}, {m(37)}}, kNiveau0, "mmm m", "gaps 1, 1, 5: two of four below 2, 2 x 5 >= 10"},
      {{{m(0)}, {m(11)}, {m(22)}, {m(37)}}, kNiveau35, "mmm¤m", "the first rule writes a doubtful gap"},
      {{{m(0)}, {m(11)}, {m(16 + 10)}}, kNiveau0, "mmm", "gaps 1, 5 of three boxes: one below 2 is too few"},
  });
}

TEST(ConstruireTexte, RangsSansLigne) {
  // A rank that no row holds is passed over rather than read.
  table_car_t t = {boite(0, 0, 9, 9, "a"), boite(30, 0, 39, 9, "b")};
  t[0].car_ordre = 0;
  t[1].car_ordre = 5;
  EXPECT_EQ(construire_texte(t, 2, {-1, -1}, kNiveau0), "a");
}

}  // namespace
