/*
 * Checks the ink colour settings, which keep red, green and blue as the text typed in boxes 0, 1
 * and 2, with the tolerance beside them as a number. A test fills a fresh Reglages_extraction,
 * runs one action and reads the result back. The arrows, the swatch, binarisation and the colour
 * dialog all turn the same text into numbers, but differ in how they round and limit it.
 */
#include "recognition/encre.h"

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/testing.h"

namespace {

using namespace valeur;
namespace script = platform::testing;

void boites(Reglages_extraction& r, const char* rouge, const char* vert, const char* bleu) {
  r.definir_texte_encre(0, rouge);
  r.definir_texte_encre(1, vert);
  r.definir_texte_encre(2, bleu);
}

// A refused step leaves the text as typed instead of clamping it, so "300" and "-3" come back
// unchanged. An accepted step takes the leading number, moves it by 1 and rewrites the box, which
// is how "12abc" becomes "13".
TEST(Encre, ArrowsOfTheBoxes) {
  struct Cas {
    int boite;
    bool haut;
    const char* avant;
    const char* apres;
    const char* pourquoi;
  };
  const std::vector<Cas> cas = {
      {0, true, "255", "255", "the red arrow up at 255 does nothing"},
      {0, true, "254", "255", "at 254 it writes 255"},
      {1, false, "0", "0", "down at 0 does nothing"},
      {2, false, "1", "0", "down at 1 writes 0"},
      {1, false, "-3", "-3", "a typed negative value is below 0: nothing"},
      {2, true, "12abc", "13", "the number the text starts with, rewritten as the number"},
      {0, true, "abc", "1", "no number counts as 0"},
      {1, true, "2.5", "3.5", "fractions are kept"},
      {0, true, "300", "300", "a typed value above 255 is not stepped"},
  };
  for (const auto& c : cas) {
    Reglages_extraction r;
    r.definir_texte_encre(c.boite, c.avant);
    if (c.haut) encre_fleche_haut(r, c.boite);
    else encre_fleche_bas(r, c.boite);
    EXPECT_EQ(r.texte_encre(c.boite), c.apres) << c.pourquoi;
  }
}

TEST(Encre, ArrowsOfTheToleranceGauge) {
  struct Cas {
    bool haut;
    int avant, apres;
    const char* libelle;
  };
  const std::vector<Cas> cas = {
      {true, 40, 41, "41%"},
      {false, 41, 40, "40%"},
      {false, 0, 0, "0%"},
      {true, 100, 100, "100%"},
  };
  for (const auto& c : cas) {
    Reglages_extraction r;
    r.definir(kToleranceCouleur, c.avant);
    // Index 3 sends the same two functions to the tolerance gauge, which stops at 0 and 100.
    c.haut ? encre_fleche_haut(r, 3) : encre_fleche_bas(r, 3);
    EXPECT_EQ(r.valeur(kToleranceCouleur), c.apres) << c.avant;
    EXPECT_EQ(libelle_tolerance(r.valeur(kToleranceCouleur)), c.libelle) << c.avant;
  }
}

// The colour is red + green * 256 + blue * 65536, with each channel rounded and held within 0 to
// 255 first. "2.5" and "3.5" give 2 + 4 * 256 = 1026.
TEST(Encre, SwatchOfTheBoxes) {
  struct Cas {
    const char *r, *g, *b;
    int32_t couleur;
    const char* pourquoi;
  };
  const std::vector<Cas> cas = {
      {"255", "0", "0", 255, "pure red"},
      {"0", "0", "255", 255 * 65536, "pure blue"},
      {"255", "255", "255", 0xFFFFFF, "white: the channels are summed in 32 bits"},
      {"10", "x", "2", 10 + 2 * 65536, "a box holding no number counts as 0"},
      {"2.5", "3.5", "0", 2 + 4 * 256, "rounded half to even"},
      {"999", "-5", "0", 255, "out of range shows as the nearer end"},
  };
  for (const auto& c : cas) {
    Reglages_extraction r;
    boites(r, c.r, c.g, c.b);
    EXPECT_EQ(couleur_echantillon(r), c.couleur) << c.pourquoi;
  }
}

TEST(Encre, InkColourReadForBinarisation) {
  Reglages_extraction r;
  // The swatch would round 10.5 to 10; here it must survive. The empty box counts as 0.
  boites(r, "200", "10.5", "");
  r.definir(kToleranceCouleur, 12);
  const Encre_couleur e = encre_courante(r);
  EXPECT_DOUBLE_EQ(e.rouge, 200);
  EXPECT_DOUBLE_EQ(e.vert, 10.5) << "binarisation uses the numbers as they are";
  EXPECT_DOUBLE_EQ(e.bleu, 0);
  EXPECT_EQ(e.tolerance, 12);
}

TEST(Encre, ColourDialog) {
  struct Cas {
    std::optional<platform::Colour> reponse;
    const char *r, *g, *b;
    const char* pourquoi;
  };
  // The low byte is red: 0x123456 gives 0x56 = 86, then 0x34 = 52 and 0x12 = 18.
  const std::vector<Cas> cas = {
      {255, "255", "0", "0", "pure red"},
      {0x123456, "86", "52", "18", "every channel"},
      {std::nullopt, "7", "8", "9", "cancel rewrites the swatch's own values"},
  };
  for (const auto& c : cas) {
    Reglages_extraction r;
    boites(r, "7.4", "8", "9abc");
    std::vector<int> ordre;
    // Registered after the boxes are filled, so `ordre` holds only the changes made by the dialog
    // step.
    r.on_change([&](int n) { ordre.push_back(n); });
    script::Dialogs dialogues;
    dialogues.answer_color(c.reponse);
    platform::CommonDialog d;
    choisir_couleur_encre(r, [&d](int32_t depart) {
      // The dialog starts from the swatch colour and still holds it after a cancel, so the boxes
      // are rewritten either way: "7.4" becomes "7" and "9abc" becomes "9".
      d.Color = depart;
      d.ShowColor();
      return d.Color;
    });
    EXPECT_EQ(r.texte_encre(0), c.r) << c.pourquoi;
    EXPECT_EQ(r.texte_encre(1), c.g) << c.pourquoi;
    EXPECT_EQ(r.texte_encre(2), c.b) << c.pourquoi;
    EXPECT_EQ(ordre, (std::vector<int>{kEncreBleu, kEncreVert, kEncreRouge})) << c.pourquoi << ": blue first";
  }
}

TEST(Encre, NumbersAsTheBoxesShowThem) {
  EXPECT_EQ(texte_nombre(255), "255");
  EXPECT_EQ(texte_nombre(-1), "-1");
  EXPECT_EQ(texte_nombre(3.5), "3.5");
  EXPECT_EQ(texte_nombre(0), "0");
}

}  // namespace
