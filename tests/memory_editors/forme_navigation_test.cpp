// The searches of the shape editor's "&Position" menu over a small shape file.
#include "memory_editors/forme_navigation.h"

#include <gtest/gtest.h>

#include "editeurs_session.h"

namespace {

using editeurs_test::ecrire_formes;
using R = Recherche_forme;

class Navigation : public editeurs_test::Editeurs {};

TEST_F(Navigation, EachSearchLooksOnItsSideOfTheSlotShown) {
  // Slots 3, 8 and 15 "e", slot 12 "E", slot 10 free, the others "x", 16 onwards past the end.
  std::vector<std::string> codes(15, "x");
  // Slots count from 1 and the vector from 0, so slot s sits at index s - 1: index 11 below is
  // slot 12 and index 9 is slot 10.
  for (int s : {3, 8, 15}) codes[s - 1].assign(1, 'e');
  codes[11].assign(1, 'E');
  codes[9] = "";
  ecrire_formes(formes(), codes);
  struct Cas {
    R r;
    // The start is passed as text, as typed, so that the cases can give an empty, negative,
    // fractional or oversized number.
    const char* numero;
    const char* texte;
    std::optional<int> attendu;
    const char* pourquoi;
  } cas[] = {
      {R::premier_identique, "8", "e", 3, "the first identical before 8"},
      {R::identique_suivant, "8", "e", 15, ""},
      {R::dernier_identique, "8", "e", 15, ""},
      {R::identique_precedent, "8", "e", 3, ""},
      {R::premier_identique, "3", "e", std::nullopt, "nothing before 3"},
      {R::identique_suivant, "15", "e", std::nullopt, ""},
      {R::identique_precedent, "14", "e", 8, "never stops at 12, coded \"E\""},
      {R::identique_suivant, "1", "E", 12, "case counts"},
      {R::identique_suivant, "1", "abcdef", std::nullopt, "over 5 characters: no key"},
      {R::premier_identique, "20", "", 10, "the empty text finds free slots"},
      {R::libre_suivante, "1", "", 10, ""},
      {R::libre_suivante, "10", "", 16, "past the end of the file is free"},
      {R::libre_suivante, "-3", "", 10, "below 0 counts as 1"},
      {R::libre_suivante, "9.9", "", 10, "the fraction is cut"},
      {R::libre_precedente, "12", "", 10, ""},
      {R::libre_precedente, "9", "", std::nullopt, ""},
      {R::libre_precedente, "", "", std::nullopt, "N = 0: nothing before"},
      {R::libre_suivante, "", "", 10, "N = 0: from slot 1"},
      {R::libre_suivante, "25000", "", std::nullopt, "above 20000 counts as 20000"},
      {R::dernier_identique, "25000", "", std::nullopt, ""},
      {R::identique_precedent, "25000", "e", 15, "from 20000 down"},
      {R::premiere_occupee, "7", "", 1, ""},
      {R::derniere_occupee, "7", "", 15, ""},
  };
  // The searches share the one file written above, so a search that changed a slot would upset the
  // cases after it. The two "occupee" searches start from 7 yet expect 1 and 15: they take neither
  // the number nor the text into account.
  for (const Cas& c : cas)
    EXPECT_EQ(chercher_emplacement(c.r, c.numero, c.texte), c.attendu)
        << static_cast<int>(c.r) << " from \"" << c.numero << "\" for \"" << c.texte << "\": " << c.pourquoi;
}

TEST_F(Navigation, FreeAndOccupiedAtTheEdgesOfTheFile) {
  struct Cas {
    // One code per slot from slot 1 up. The two lists of 20000 reach the upper limit: a forward
    // search for a free slot must then give nothing, not 20001.
    std::vector<std::string> codes;
    R r;
    const char* numero;
    const char* texte;
    std::optional<int> attendu;
    const char* pourquoi;
  } cas[] = {
      {{}, R::premiere_occupee, "", "", std::nullopt, "an empty file"},
      {{}, R::derniere_occupee, "", "", std::nullopt, "an empty file"},
      {{}, R::libre_suivante, "", "", 1, "an empty file"},
      {std::vector<std::string>(100, "a"), R::libre_suivante, "100", "", 101, "all 100 occupied"},
      {{"a", "b", "c", "d", "e"}, R::premier_identique, "9", "", 6, "the first free slot before 9"},
      {std::vector<std::string>(20000, "a"), R::derniere_occupee, "", "", 20000, "slot 20000 is searched"},
      {std::vector<std::string>(20000, "a"), R::libre_suivante, "", "", std::nullopt, "no free slot"},
  };
  for (const Cas& c : cas) {
    // The file is written anew for each case and has to shrink as well as grow. After the 100
    // occupied slots come only five, and the search before 9 expects 6; slots left over from the
    // longer file would hide it.
    ecrire_formes(formes(), c.codes);
    EXPECT_EQ(chercher_emplacement(c.r, c.numero, c.texte), c.attendu) << c.pourquoi;
  }
}

}  // namespace
