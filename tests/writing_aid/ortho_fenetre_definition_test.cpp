// The definition of the aid window in its label's real font.
#include <gtest/gtest.h>

#include "aide_fixture.h"
#include "common/text_file.h"
#include "writing_aid/ortho.h"

namespace {

using fixtures::Aide;

// Joined by CR LF with none after the last line, so the text has exactly n lines and no empty one
// at the end.
std::string lignes_de(int n) {
  std::string t;
  for (int k = 1; k <= n; ++k) t += "ligne " + std::to_string(k) + (k < n ? "\r\n" : "");
  return t;
}

TEST(OrthoDefinition, WrappedLinesFitTheLabelInItsOwnFont) {
  Aide a;
  std::string texte;
  for (int k = 0; k < 40; ++k) texte += "Un mot, puis un autre (bien plus long) et encore-un; ";
  // A run with no space or punctuation to break at, which must still be cut to fit the label.
  texte += std::string(120, 'x');
  fixtures::ecrire_base(a.dossier.path(), {{"long", kMotCommun, 0, "Long", texte}});
  ortho& w = a.ouvrir("long");
  Aide::chercher(w, "long");
  const std::vector<std::string> lignes = split_lines(w.Texte1.Text());
  // Proves that wrapping took place, since the text was stored without any line break.
  ASSERT_GT(lignes.size(), 20u);
  for (size_t i = 0; i < lignes.size(); ++i) {
    std::string l = lignes[i];
    // The space a line is broken after stays at its end, where it shows nothing.
    while (!l.empty() && l.back() == ' ') l.pop_back();
    EXPECT_LT(w.Etiquette14.TextWidth(l), w.Etiquette14.Width() - 30) << i << ": " << l;
  }
  // This is the last line that may stand first, one less than the number of lines, so two lines
  // remain in view when scrolled to the end.
  EXPECT_EQ(w.Etiquette20.Caption(), std::to_string(lignes.size() - 1));
  EXPECT_EQ(split_lines(w.Etiquette14.Caption()).size(), 10u) << "ten lines shown";
  EXPECT_GE(w.Etiquette14.Height(), w.Etiquette14.TextHeight(lignes_de(10))) << "and the label holds them";
}

TEST(OrthoDefinition, TheArrowsScrollOneLineUpToTheLastFirstLine) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(),
                        {{"quinze", kMotCommun, 0, "Q", lignes_de(15)}, {"une", kMotCommun, 0, "U", "seule"}});
  ortho& w = a.ouvrir("");
  Aide::chercher(w, "quinze");
  EXPECT_EQ(w.Etiquette20.Caption(), "14");
  for (int i = 0; i < 20; ++i) w.Spin4.press_down();
  EXPECT_EQ(w.Etiquette19.Caption(), "14");
  EXPECT_EQ(w.Etiquette14.Caption(), "ligne 14\r\nligne 15");
  for (int i = 0; i < 20; ++i) w.Spin4.press_up();
  EXPECT_EQ(w.Etiquette19.Caption(), "1");
  // The CR LF is part of the comparison; without it ‹ligne 10› would match too.
  EXPECT_EQ(w.Etiquette14.Caption().substr(0, 9), "ligne 1\r\n");
  Aide::chercher(w, "une");
  EXPECT_EQ(w.Etiquette20.Caption(), "0");
  // With one line the limit is 0, yet the first line shown stays 1.
  w.Spin4.press_down();
  EXPECT_EQ(w.Etiquette19.Caption(), "1");
}

TEST(OrthoDefinition, AClickOnAWordLooksItUp) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), {{"mot", kMotCommun, 0, "Mot", "Vu l'\xE9t\xE9, en 1998 o\xF9\r\nfin"}});
  ortho& w = a.ouvrir("Le mot en \xE9t\xE9 o\xF9 l'\xE9t\xE9 est");
  Aide::chercher(w, "mot");
  const std::string& lignes = w.Etiquette14.Caption();
  ASSERT_EQ(lignes, "Vu l'\xE9t\xE9, en 1998 o\xF9\r\nfin");
  // The middle of the character at `i` of the first line.
  auto x_de = [&](size_t i) {
    // Half way between the width of the text before the character and the width including it.
    return (w.Etiquette14.TextWidth(lignes.substr(0, i)) + w.Etiquette14.TextWidth(lignes.substr(0, i + 1))) / 2.0;
  };
  struct Cas {
    size_t caractere;
    std::string mot, position;
  };
  const Cas cas[] = {
      {5, "l'\xE9t\xE9", "18"},  // on the apostrophe
      {14, "", "1"},             // on ‹1998›: the empty word, found at the text's start
      {18, "o\xF9", "15"},
  };
  for (const Cas& c : cas) {
    w.Etiquette14.MouseUp(1, 0, x_de(c.caractere), 2);
    EXPECT_EQ(w.ListeModifiable1.Text(), c.mot) << c.caractere;
    EXPECT_EQ(w.Etiquette13.Caption(), c.position) << c.caractere;
    // The click has looked up another word and may have changed the definition shown; ‹mot› brings
    // back the one x_de measures.
    Aide::chercher(w, "mot");
  }
  const double ligne = w.Etiquette14.TextHeight("");
  // One and a half line heights down is the middle of the second line, ‹fin›.
  w.Etiquette14.MouseUp(1, 0, w.Etiquette14.TextWidth("fin") + 200, ligne * 1.5);
  EXPECT_EQ(w.ListeModifiable1.Text(), "mot") << "right of a short line: nothing";
  w.Etiquette14.MouseUp(2, 0, x_de(0), ligne * 5);
  EXPECT_EQ(w.ListeModifiable1.Text(), "Vu") << "below the last line: the first line, any button";
}

}  // namespace
