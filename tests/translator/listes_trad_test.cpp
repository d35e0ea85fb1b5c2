// The translation lists: elements of 17000 entries, the first-letter index,
// the capital forms, the word class, and a reloading that leaves no stale
// element.
#include "translator/listes_trad.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

// Builds translation lists from records in memory with construire_listes, or from a temporary
// folder with charger_listes_trad, and reads back their elements, indexes and capital forms. The
// records made here are numbered from 0, so a text tells its position: "m17000" is record 17001.
// Lt2 and Lt4 hold the same word records seen from either side, the source of one being the cible
// of the other. Positions in the index rows count from 1, while access by element or by flat
// position counts from 0.
std::vector<Trad_enr> paires(size_t n, const std::string& prefixe = "m") {
  std::vector<Trad_enr> p;
  for (size_t i = 0; i < n; ++i) p.push_back({prefixe + std::to_string(i), std::string("w").append(std::to_string(i))});
  return p;
}

TEST(ListesTrad, ElementsHoldAtMost17000EntriesInFileOrder) {
  struct Cas {
    size_t records;
    int derniere;
    std::vector<size_t> tailles;
  };
  // No record still gives one element, an empty one, so the last element's number is 0 for both 0
  // and 17000 records. 34001 = 2 * 17000 + 1 needs three elements.
  const Cas cas[] = {{0, 0, {0}}, {17000, 0, {17000}}, {17001, 1, {17000, 1}}, {34001, 2, {17000, 17000, 1}}};
  for (const Cas& c : cas) {
    const auto l = construire_listes(paires(c.records, "e"), paires(c.records));
    EXPECT_EQ(l->derniere_liste_expr, c.derniere) << c.records;
    EXPECT_EQ(l->derniere_liste_mots, c.derniere) << c.records;
    for (const Chaine_trad* ch : {&l->Lt1, &l->Lt2, &l->Lt3, &l->Lt4}) {
      ASSERT_EQ(ch->derniere_liste(), c.derniere);
      for (int k = 0; k <= c.derniere; ++k) EXPECT_EQ(ch->element(k).size(), c.tailles[static_cast<size_t>(k)]);
    }
    if (c.records > 17000) {
      EXPECT_EQ(l->Lt2.element(1)[0].source, "m17000") << "element 1 starts with record 17001";
      EXPECT_EQ(l->Lt4.element(1)[0].source, "w17000") << "Lt2 and Lt4 are parallel";
      const Index_initiales& ix = l->index_mots_fr();
      // Rows 0 and 1 give the element and the position of the first entry with this initial, rows
      // 2 and 3 those of the last. For 34001 records the last is in element 2 at 34000 % 17000 + 1
      // = 1.
      EXPECT_EQ(ix.rangee[0]['M'], 0);
      EXPECT_EQ(ix.rangee[1]['M'], 1);
      EXPECT_EQ(ix.rangee[2]['M'], c.derniere);
      EXPECT_EQ(ix.rangee[3]['M'], static_cast<int>((c.records - 1) % 17000) + 1);
    }
  }
}

TEST(ListesTrad, IndexColumnsGatherBothCasesAndSpanScatteredInitials) {
  // clang-format off
  const std::vector<Trad_enr> mots = {
      {"\xE9t\xE9", "summer"},   // été
      {"chat", "cat"},
      {"\xC9" "cole", "school"},  // École
      {"eau", "water"},
      {"Est", "east"},
      {"", "nothing"},
  };
  // clang-format on
  const auto l = construire_listes({}, mots);
  const Index_initiales& ix = l->index_mots_fr();
  struct Cas {
    int colonne;
    std::array<int, 4> rangees;
    const char* pourquoi;
  };
  // Column 201 is 0xC9 and 233 is 0xE9. "\xE9t\xE9" is entry 1 and "\xC9" "cole" entry 3, hence
  // {0, 1, 0, 3}. A range only bounds its initial, so a reader must still check each entry inside
  // it. A zero in row 1 means no entry, since positions start at 1.
  const Cas cas[] = {
      {201, {0, 1, 0, 3}, "\xE9 and \xC9 share the column of \xC9, with chat inside the range"},
      {69, {0, 4, 0, 5}, "e and E share column 69"},
      {'C', {0, 2, 0, 2}, "one entry"},
      {31, {0, 6, 0, 6}, "an empty source side has Chr(31) as its initial"},
      {'Z', {0, 0, 0, 0}, "no entry"},
      {233, {0, 0, 0, 0}, "small letters have no column of their own"},
  };
  for (const Cas& c : cas)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(ix.rangee[r][c.colonne], c.rangees[r]) << c.pourquoi << ", row " << r;
  // These are flat positions from 0: entries 1 and 3 of the rows become 0 and 2.
  EXPECT_EQ(ix.premiere(201), 0u);
  EXPECT_EQ(ix.derniere(201), 2u);
  EXPECT_EQ(l->Lt2[0].source_maj, "\xC9T\xC9");
  EXPECT_EQ(l->Lt4[0].source_maj, "SUMMER");
  EXPECT_EQ(l->Lt4[0].cible, "\xE9t\xE9");
  // An item joins source and cible with the character 0x1F.
  EXPECT_EQ(l->Lt2[1].item(), std::string("chat\x1f") + "cat");
  // The lookup takes the capital form, so "EST" finds "Est", the fifth record, at position 4.
  EXPECT_EQ(l->Lt2.premiere_de("EST"), 4);
  // "eau" and "Est" are both three long and give a single 3: lengths are listed without repeats.
  EXPECT_EQ(l->Lt2.longueurs('E'), (std::vector<uint32_t>{3}));
}

TEST(ListesTrad, AnEmptyOrMissingFileLeavesEveryIndexCellAtZero) {
  fixtures::Program_folder dossier;
  // One file exists but is empty and the others are missing; both must load as lists without
  // entries.
  fixtures::write_file(dossier.file("english3.zub"), "");
  const auto l = charger_listes_trad(dossier.path(), Noms_fichiers_trad{});
  for (const Index_initiales* ix :
       {&l->index_expr_fr(), &l->index_mots_fr(), &l->index_expr_ang(), &l->index_mots_ang()})
    for (const auto& rangee : ix->rangee)
      for (int v : rangee) ASSERT_EQ(v, 0);
  EXPECT_EQ(l->Lt1.taille() + l->Lt2.taille(), 0u);
}

TEST(ListesTrad, AReloadReadsTheFilesAnewAndLeavesNoStaleElement) {
  fixtures::Program_folder dossier;
  std::string grand;
  // One record past a full element, so the first load has an element 1 that could linger after the
  // second.
  for (int i = 0; i < 17001; ++i) {
    grand += 'm';
    grand += std::to_string(i);
    grand += "\r\nw\r\n";
  }
  fixtures::write_file(dossier.file("english1.zub"), grand);
  const auto avant = charger_listes_trad(dossier.path(), Noms_fichiers_trad{});
  EXPECT_EQ(avant->derniere_liste_mots, 1);
  // Three lines make one full record and a source without its other side.
  fixtures::write_file(dossier.file("english1.zub"), "chat\r\ncat\r\nseul\r\n");
  const auto apres = charger_listes_trad(dossier.path(), Noms_fichiers_trad{});
  EXPECT_EQ(apres->derniere_liste_mots, 0);
  EXPECT_EQ(apres->Lt2.taille(), 1u) << "the odd last line is dropped";
  // Asking for an element past the last one gives an empty one here.
  EXPECT_TRUE(apres->Lt2.element(1).empty());
  // Read after the second load, this shows that each load returns a set of its own and does not
  // refill the earlier one.
  EXPECT_EQ(avant->Lt2.taille(), 17001u) << "a set in use keeps its entries";
}

TEST(ListesTrad, WordCharacters) {
  struct Cas {
    uint8_t c;
    bool lettre;
  };
  // The bytes are Windows-1252 letters and marks. The straight apostrophe belongs to a word, but
  // the curly one, 0x92, does not.
  const Cas cas[] = {{'a', true},          {'Z', true},          {'\'', true},         {0xE7, true} /* ç */,
                     {0xC9, true} /* É */, {0x9C, true} /* œ */, {0x8C, true} /* Œ */, {0xFF, true} /* ÿ */,
                     {0x9F, true} /* Ÿ */, {0x9A, true} /* š */, {0x8E, true} /* Ž */, {'0', false},
                     {' ', false},         {'-', false},         {'\r', false},        {0xAB, false} /* « */,
                     {0x92, false} /* ’ */};
  // The cast prints the byte as a number; a uint8_t would be streamed as a raw character.
  for (const Cas& c : cas) EXPECT_EQ(lettre_trad(c.c), c.lettre) << int(c.c);
}

}  // namespace
