// macro.ini as lines: listing, reading, appending and removing macros by
// position, and the file read and replaced whole.
#include "macros/fichier_macros.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "common/text_file.h"
#include "macros/fichier_macros_internal.h"
#include "support/fixtures.h"

namespace {

using namespace macros;

// 29 lines: the name, then (command, parameter) for the 14 steps; the first
// step's parameter names the macro, so that each macro's lines differ.
Lignes macro_texte(const std::string& nom, int commande = 5) {
  Lignes l{nom};
  for (int r = 0; r < kEtapes; ++r) {
    l.push_back(r == 0 ? std::to_string(commande) : "0");
    l.push_back(r == 0 ? nom + ".bmp" : "");
  }
  return l;
}

// Joins the macros with nothing between them, so the macro at position p starts at index 29p. The
// tests below build their expected files from this rule.
Lignes concat(std::initializer_list<Lignes> macros) {
  Lignes l;
  for (const Lignes& m : macros) l.insert(l.end(), m.begin(), m.end());
  return l;
}

TEST(FichierMacros, NamesAndMacrosByPosition) {
  const Lignes f = concat({macro_texte("A"), macro_texte("B", 19), macro_texte("C")});
  EXPECT_EQ(noms_macros(f), (std::vector<std::string>{"A", "B", "C"}));
  // Positions count from 0, so B starts at f[29]. Its first step is f[30] and f[31], and its last
  // is f[56] and f[57]; the messages below count those lines from 1.
  const auto b = lire_macro(f, 1);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->nom, "B");
  EXPECT_EQ(b->etapes[0], (Etape_macro{19, "B.bmp"})) << "lines 31 and 32";
  EXPECT_EQ(b->etapes[13], (Etape_macro{0, ""})) << "lines 57 and 58";
  // With three macros, 3 is the first position past the end. It gives no macro, as a negative
  // position does, rather than one made of empty lines.
  EXPECT_FALSE(lire_macro(f, 3));
  EXPECT_FALSE(lire_macro(f, -1));
  EXPECT_TRUE(noms_macros({}).empty());
}

TEST(FichierMacros, CommandLinesAreReadAsNumbers) {
  struct Cas {
    const char* ligne;
    int commande;
    const char* pourquoi;
  };
  const Cas cas[] = {{"19", 19, "plain"},    {"  19", 19, "leading blanks"}, {"54", 54, "the last"},
                     {"55", 0, "beyond 54"}, {"-1", 0, "negative"},          {"abc", 0, "no number"},
                     {"", 0, "empty"},       {"7x", 7, "trailing text"}};
  for (const Cas& c : cas) {
    Lignes f = macro_texte("M");
    // Only the first step's command changes. The parameter is checked as well, because a command
    // read as 0 must not discard the text that goes with it.
    f[1] = c.ligne;
    EXPECT_EQ(lire_macro(f, 0)->etapes[0].commande, c.commande) << c.pourquoi;
    EXPECT_EQ(lire_macro(f, 0)->etapes[0].parametre, "M.bmp") << c.pourquoi;
  }
}

TEST(FichierMacros, AMacroCutShortReadsAndCopiesAsEmptyLines) {
  Lignes f = concat({macro_texte("A"), macro_texte("B")});
  // The file now stops at f[30], so B's first parameter and its 13 other steps are missing.
  f.resize(29 + 2);  // B's name and its first command only
  EXPECT_EQ(noms_macros(f), (std::vector<std::string>{"A", "B"}));
  const auto b = lire_macro(f, 1);
  EXPECT_EQ(b->etapes[0], (Etape_macro{5, ""}));
  EXPECT_EQ(b->etapes[1], (Etape_macro{0, ""}));

  // Appending first fills B up to its 29 lines, so that C starts at f[58]. Without the filling,
  // C's name would land on f[31] and be read back as B's first parameter.
  Lignes attendu = concat({macro_texte("A"), {"B", "5"}});
  attendu.resize(58);
  const Lignes avec = avec_macro(f, Macro{"C", {}});
  EXPECT_EQ(Lignes(avec.begin(), avec.begin() + 58), attendu);
  EXPECT_EQ(avec.size(), 87u);
  // Removing A also hands back B at its full 29 lines, not the two that the file held.
  EXPECT_EQ(sans_macro(f, 0), Lignes(attendu.begin() + 29, attendu.end()));
}

TEST(FichierMacros, AppendWritesTwentyNineLines) {
  Macro m;
  m.nom = "  deux blancs ";
  m.etapes[0] = {5, " image.bmp  "};
  m.etapes[1] = {20, "12"};
  const Lignes f = avec_macro(macro_texte("A"), m);
  ASSERT_EQ(f.size(), 58u);
  EXPECT_EQ(f[29], "  deux blancs ");
  EXPECT_EQ(f[30], "5");
  EXPECT_EQ(f[31], " image.bmp  ");
  EXPECT_EQ(f[32], "20");
  EXPECT_EQ(f[33], "12");
  // Steps 2 to 13 were left at their defaults; step 2 begins at 29 + 1 + 2 x 2 = 34. Unused steps
  // are still written, since a reader finds the next macro by counting lines.
  for (size_t n = 34; n < 58; n += 2) {
    EXPECT_EQ(f[n], "0") << n;
    EXPECT_EQ(f[n + 1], "") << n;
  }
  EXPECT_EQ(lire_macro(f, 1), m) << "blanks at both ends round-trip";
}

TEST(FichierMacros, ALineEndInANameOrParameterBecomesASpace) {
  Macro m;
  m.nom = "deux\r\nlignes";
  m.etapes[3] = {15, "a\rb\nc"};
  const Lignes f = avec_macro({}, m);
  ASSERT_EQ(f.size(), 29u);
  EXPECT_EQ(f[0], "deux  lignes");
  EXPECT_EQ(f[8], "a b c");
  // Going through joined text is the real proof: a line end left inside a name would split into an
  // extra line and shift the macro that follows.
  const Lignes relu = split_lines(join_lines(avec_macro(f, Macro{"suivante", {}})));
  EXPECT_EQ(noms_macros(relu), (std::vector<std::string>{"deux  lignes", "suivante"}));
}

TEST(FichierMacros, RemovalByPosition) {
  const Lignes a = macro_texte("A"), b = macro_texte("B"), c = macro_texte("C");
  const Lignes f = concat({a, b, c});
  EXPECT_EQ(sans_macro(f, 1), concat({a, c}));
  EXPECT_EQ(sans_macro(f, 0), concat({b, c}));
  EXPECT_EQ(sans_macro(f, 2), concat({a, b}));
  EXPECT_EQ(sans_macro(f, 3), f);

  // Two of the same name: each is its own position.
  const Lignes premier = macro_texte("Double", 5), second = macro_texte("Double", 19);
  // The names are equal, so the commands 5 and 19 are what tell which of the two was kept.
  const Lignes d = concat({premier, second});
  EXPECT_EQ(lire_macro(d, 0)->etapes[0].commande, 5);
  EXPECT_EQ(lire_macro(d, 1)->etapes[0].commande, 19);
  EXPECT_EQ(sans_macro(d, 1), premier);
  EXPECT_EQ(sans_macro(d, 0), second);
}

class FichierMacrosDisque : public ::testing::Test {
 protected:
  // The replacement function is set outside the fixture and outlives a test, so an empty one is
  // put back; otherwise the failing one set below would still serve later tests.
  void TearDown() override { fichier_macros_internal::definir_remplacement({}); }
  fixtures::Program_folder dossier;
};

TEST_F(FichierMacrosDisque, MissingReadsEmptyAndAWriteCreatesIt) {
  // A missing file gives an empty list, which differs from the false result that a read failure
  // gives in the next test.
  EXPECT_EQ(lire_fichier_macros(), Lignes{});
  ASSERT_TRUE(ecrire_fichier_macros(macro_texte("A")));
  const std::string octets = fixtures::read_file(dossier.file("macro.ini"));
  EXPECT_EQ(octets.substr(0, 8), "A\r\n5\r\nA.");
  // One line feed per line, the last line included, makes 29.
  EXPECT_EQ(std::count(octets.begin(), octets.end(), '\n'), 29);
  EXPECT_EQ(lire_fichier_macros(), macro_texte("A"));
  EXPECT_FALSE(fixtures::file_exists(dossier.file("macro.tmp")));
}

TEST_F(FichierMacrosDisque, UnreadableIsNotEmpty) {
  // A folder under the file's name exists but cannot be read as a file, which forces the failure.
  std::filesystem::create_directory(dossier.file("macro.ini"));
  EXPECT_FALSE(lire_fichier_macros());
}

TEST_F(FichierMacrosDisque, AFailedRewriteLeavesTheFile) {
  const std::string avant = join_lines(macro_texte("A"));
  fixtures::write_file(dossier.file("macro.ini"), avant);
  // Stands in for the step that puts the new file in place and makes it fail, so the old bytes
  // must still be there afterwards.
  fichier_macros_internal::definir_remplacement([](const std::string&, const std::string&, std::string_view) {
    errno = EACCES;
    return false;
  });
  EXPECT_FALSE(ecrire_fichier_macros({}));
  EXPECT_EQ(fixtures::read_file(dossier.file("macro.ini")), avant);
}

}  // namespace
