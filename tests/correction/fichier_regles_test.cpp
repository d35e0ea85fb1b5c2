/*
 * Checks the replacement rules read from a text file, where a record is three lines: the text to
 * find, its replacement and a mode that says where a match may stand. Tables of cases fix the
 * behaviour of each mode, of the mode line and of odd file endings. A slow reference that rewrites
 * the text in place is then compared with the real code on random input. The last tests apply the
 * shipped rule files together with the built-in steps of each language. Literals are in UTF-8 and
 * pass through w, because the rules work on Windows-1252 bytes.
 */
#include "correction/fichier_regles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "common/program.h"
#include "correction/fichier_regles_internal.h"
#include "correction/rules_en/chaines.h"
#include "support/fixtures.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

// One record as the file holds it, each line followed by CR LF.
std::string record(std::string_view cherche, std::string_view remplace, std::string_view mode) {
  // An empty replacement or mode still gets its own line; without it the lines of the next record
  // would be read as part of this one.
  return w(cherche) + "\r\n" + w(remplace) + "\r\n" + w(mode) + "\r\n";
}

// Writes the rule file of the language into the program folder and applies it.
std::string appliquer(const std::string& fichier, std::string_view texte_utf8, int francais = 1) {
  // Overwrites the file of the previous call. The caller must keep a fixtures::Program_folder
  // alive, so that the path leads into a temporary program folder.
  fixtures::write_file(chemin_programme(nom_fichier_regles(francais)), fichier);
  std::string texte = w(texte_utf8);
  appliquer_fichier_regles(texte, francais);
  // Back to UTF-8, so that the expected texts can be written as plain literals and a failure
  // prints readable accents.
  return cp1252::to_utf8(texte);
}

// Many rows turn on where the scan resumes. With "ab" to "a", "abb" becomes "ab" and the scan goes
// on after the new "a", so the pair just formed is left alone. With an empty replacement in mode
// 2, " xxa" loses one x, the scan resumes on the space and the second x goes as well.
TEST(FichierRegles, EachModeReplacesWhereItAnchors) {
  struct Cas {
    std::string_view cherche, remplace, mode, entree, attendu;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"ab", "a", "0", "abb", "ab", "one scan: the ab the replacement forms is not searched again"},
      {"a", "aa", "0", "a a", "aa aa", "the scan resumes after the replacement and ends"},
      {"le", "la", "0", "le Le LE", "la la la", "mode 0 ignores case"},
      {"LE", "la", "0", "Le", "la", "the replacement is written as the file gives it"},
      {"é", "e", "0", "É é", "e e", "accented capitals match their small letters"},
      {"le", "la", "1", "le Le", "la Le", "mode 1 compares exactly"},
      {"mot", "X", "2", "mot amot mot¤mot.mot\r\nmot", "X amot X¤X.X\r\nX",
       "word starts: text start, space, doubtful gap, full stop, line start; not inside a word"},
      {"mot", "X", "2", "a:mot,mot;mot!mot?mot", "a:X,X;X!X?X", "every punctuation separator opens a word"},
      {"mot", "X", "2", "le motif", "le Xif", "only the start is anchored"},
      {"x", "", "2", " xxa", " a", "an empty replacement resumes on the separator and takes the repeated x"},
      {"mot", "X", "5", "mot mot¤mot.mot\r\nmot", "X X¤mot.mot\r\nX",
       "mode 5: text start, space and line start only"},
      {"s", "", "3", "les chats.", "le chat.", "word ends before a separator and at the text end"},
      {"s", "", "3", "LES CHATS", "LE CHAT", "a capital S at the text end goes too"},
      {"s", "", "3", "bus arrive", "bu arrive", "only the end is anchored"},
      {"a", "b", "4", "la a.", "la b.", "a lone word between a space and a full stop"},
      {"a", "b", "4", " a a a ", " b b b ", "the right separator serves as the next left one"},
      {"a", "b", "4", "a la", "a la", "the text start is no separator"},
      {"a", "b", "4", "la a", "la a", "the text end is no separator"},
      {"a", "b", "4", "x\r\na\r\ny,a;z", "x\r\nb\r\ny,b;z", "line breaks and punctuation around a word"},
      {"le", "la", "7", "le", "le", "a mode beyond 5 does nothing"},
      {"le", "la", "-1", "le", "le", "a negative mode does nothing"},
      {"le", "la", "2.5", "le", "le", "a fraction does nothing"},
      {"le", "la", "", "Le le", "la la", "an empty mode line acts as mode 0"},
      {"le", "la", "mode", "Le", "la", "a mode line that begins with a letter reads 0"},
      {"s", "", "3 fin de mot", "les", "le", "the number ends at the first other character"},
      {"a", "b", " 4", " a ", " b ", "blanks before the number are ignored"},
  };
  // clang-format on
  fixtures::Program_folder dossier;
  for (const Cas& c : cas)
    EXPECT_EQ(appliquer(record(c.cherche, c.remplace, c.mode), c.entree), c.attendu)
        << c.pourquoi << " (" << c.cherche << " -> " << c.remplace << ", mode '" << c.mode << "')";
}

// The scans as the rules state them, in place and slowly: after an occurrence
// at p the text is rewritten and the search starts again at p + saut.
bool meme_lettre(char a, char b) {
  // The casts matter for accented letters: where char is signed, their bytes are negative and
  // would not reach the lower-case function as codes from 128 to 255.
  return cp1252::lower(static_cast<uint8_t>(a)) == cp1252::lower(static_cast<uint8_t>(b));
}
std::size_t trouver(const std::string& t, const std::string& motif, std::size_t depuis, bool casse) {
  // The bound is written as a sum because sizes are unsigned: subtracting a pattern longer than
  // the text would wrap to a huge number.
  for (std::size_t p = depuis; p + motif.size() <= t.size(); ++p) {
    std::size_t k = 0;
    while (k < motif.size() && (casse ? t[p + k] == motif[k] : meme_lettre(t[p + k], motif[k]))) ++k;
    if (k == motif.size()) return p;
  }
  return std::string::npos;
}
void scan(std::string& t, const std::string& motif, const std::string& r, std::size_t saut, bool casse = false) {
  // saut is counted from the start of the match in the rewritten text. With r.size() in mode 0 the
  // search skips exactly what was written, so "a" to "aa" comes to an end.
  for (std::size_t p = trouver(t, motif, 0, casse); p != std::string::npos; p = trouver(t, motif, p + saut, casse))
    t.replace(p, motif.size(), r);
}
std::string reference(std::string t, const std::string& f, const std::string& r, int mode) {
  // Each separator gets a scan of its own over the text left by the one before, so the order of
  // the characters can affect the result. That is why the left and right sets are written
  // separately though they hold the same characters.
  const std::string seps = " \xA4.:,;!?\n\r", gauche = " \xA4.:;!?,\n\r", blancs = " \n\r";
  // The start of the text has no separator in front of it, so the scans on separator plus word
  // cannot match there and this case is handled first.
  auto debut = [&] {
    if (trouver(t, f, 0, false) == 0) t.replace(0, f.size(), r);
  };
  switch (mode) {
    case 0: scan(t, f, r, r.size()); break;
    case 1: scan(t, f, r, r.size(), true); break;
    case 2:
    case 5:
      debut();
      // The match is one character longer than f, yet the jump is only r.size(), so the search
      // resumes on the last character written. If r is empty, that is the separator itself, which
      // can then open another match.
      for (char l : mode == 2 ? seps : blancs) scan(t, l + f, l + r, r.size());
      break;
    case 3:
      // The size test comes first to keep the unsigned subtraction from wrapping. Starting at the
      // last possible position, the search can only find a match that ends the text.
      if (t.size() >= f.size() && trouver(t, f, t.size() - f.size(), false) == t.size() - f.size())
        t.replace(t.size() - f.size(), f.size(), r);
      for (char l : seps) scan(t, f + l, r + l, r.size());
      break;
    case 4:
      for (char l : gauche)
        for (char m : seps) scan(t, l + f + m, l + r + m, 1 + r.size());
      break;
  }
  return t;
}

TEST(FichierRegles, OneScanPerPatternAgreesWithTheScanInPlace) {
  // A fixed seed repeats the same sequence of draws from run to run, so a failure can be
  // reproduced.
  std::mt19937 alea(2024);
  auto tirer = [&](std::string_view alphabet, std::size_t min, std::size_t max) {
    std::string s(std::uniform_int_distribution<std::size_t>(min, max)(alea), ' ');
    for (char& c : s) c = alphabet[alea() % alphabet.size()];
    return s;
  };
  for (int essai = 0; essai < 20000; ++essai) {
    const int mode = static_cast<int>(alea() % 6);
    // Few letters and short strings make matches, overlaps and neighbouring separators frequent.
    // The pattern has at least one character; the replacement may be empty or may itself contain
    // separators.
    const std::string f = tirer("aAb.", 1, 2);
    const std::string r = tirer("aAb .\r", 0, 3);
    const std::string texte = tirer("aAbB .,\r\n\xA4", 0, 14);
    std::string obtenu = texte;
    appliquer_regle_fichier(obtenu, f, r, static_cast<Mode_regle>(mode));
    ASSERT_EQ(obtenu, reference(texte, f, r, mode))
        << "mode " << mode << " '" << f << "' -> '" << r << "' on '" << texte << "'";
  }
}

// An empty optional means that the record does nothing. This differs from an unreadable line such
// as "x3", which reads as 0 and so replaces everywhere.
TEST(FichierRegles, ModeLineReadsAsANumberFromItsStart) {
  struct Cas {
    std::string_view ligne;
    std::optional<Mode_regle> mode;
  };
  // clang-format off
  const Cas cas[] = {
      {"0", Mode_regle::partout_sans_casse}, {"1", Mode_regle::partout_exact}, {"2", Mode_regle::debut_mot},
      {"3", Mode_regle::fin_mot},           {"4", Mode_regle::mot_entier},    {"5", Mode_regle::debut_mot_blanc},
      {"", Mode_regle::partout_sans_casse}, {"x3", Mode_regle::partout_sans_casse},
      {"4.0", Mode_regle::mot_entier},      {"+2", Mode_regle::debut_mot},    {"6", std::nullopt},
      {"1 2", std::nullopt} /* blanks are taken out: twelve */,           {"99999999999999999999", std::nullopt},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(lire_mode_regle(c.ligne), c.mode) << "'" << c.ligne << "'";
}

TEST(FichierRegles, RecordsApplyInFileOrderAndOddEndingsFinishAtOnce) {
  struct Cas {
    std::string fichier;
    const char* pourquoi;
  };
  // The first record turns "chat" into "chien" and the second turns that into "loup". The second
  // compares exactly, so the "Chien" already in the text keeps its capital and stays.
  const std::string deux = record("chat", "chien", "0") + record("chien", "loup", "1");
  const Cas cas[] = {
      {deux, "the second record sees what the first wrote"},
      {deux + "\r\n", "a blank line ending the file"},
      {deux + "\r\n\r\n\r\n", "a blank record after the last one"},
      {deux + "ch\r\n", "a last record of one line"},
      {deux + "ch\r\nCH", "a last record of two lines"},
      {record("", "x", "0") + deux, "a record with an empty find text is passed over"},
      {record("", "", "2") + deux, "also in a mode that anchors"},
      {record("chat", "chien", "0") + "chien\r\nloup\r\n1", "a last line without its line end"},
      {"chat\nchien\n0\nchien\nloup\n1\n", "lines ended by a lone line feed"},
  };
  fixtures::Program_folder dossier;
  // All the files must give the same result. An unfinished record that was applied would show:
  // "ch" to "CH" in mode 0 would turn the remaining "Chien" into "CHien".
  for (const Cas& c : cas) EXPECT_EQ(appliquer(c.fichier, "un chat, un Chien"), "un loup, un Chien") << c.pourquoi;
}

TEST(FichierRegles, EachLanguageReadsItsOwnFileAndAMissingFileChangesNothing) {
  fixtures::Program_folder dossier;
  std::string texte = w("le chat");
  // With no file in the folder, both calls must return with the text as it was and not fail.
  appliquer_fichier_regles(texte, 1);
  appliquer_fichier_regles(texte, 0);
  EXPECT_EQ(texte, w("le chat")) << "no file";
  fixtures::write_file(dossier.file("corect_f.qvx"), record("chat", "chien", "0"));
  fixtures::write_file(dossier.file("corect_e.qvx"), record("chat", "cat", "0"));
  // The text is set again before each call, because the rules change it in place.
  texte = w("le chat");
  appliquer_fichier_regles(texte, 1);
  EXPECT_EQ(texte, w("le chien"));
  texte = w("le chat");
  appliquer_fichier_regles(texte, 0);
  EXPECT_EQ(texte, w("le cat"));
  texte = w("le chat");
  appliquer_fichier_regles(texte, -1);
  EXPECT_EQ(texte, w("le chien")) << "any nonzero switch is French";
}

// The shipped rule files: each record mends a misreading that the built-in
// steps of its chain leave in place, and the built-in steps keep the mended
// word. The files must be exactly these records, in Windows-1252 with CR LF.
struct Correction {
  std::string_view cherche, remplace, mode;
  std::string_view phrase;  // holds the misreading once; the rest already right
};

// The order counts, since the shipped file is compared with these records byte for byte. Mode 4
// needs a separator on both sides, so its sentences place the misreading between two other words.
// Mode 0 serves for longer forms such as "cornme", which it also mends inside a longer word.
const Correction kCorrectionsFr[] = {
    {"cst", "est", "4", "Le chat cst ici, dit-il."},
    {"qne", "que", "4", "Il faut qne tu viennes."},
    {"rnais", "mais", "4", "Il pleut, rnais il sort."},
    {"avcc", "avec", "4", "Il vient avcc sa sœur."},
    {"dcux", "deux", "4", "Il a dcux chats."},
    {"ccla", "cela", "4", "Il dit ccla souvent."},
    {"unc", "une", "4", "Il y a unc porte."},
    {"trés", "très", "4", "Il est trés grand."},
    {"aprés", "après", "4", "Il vient aprés toi."},
    {"rnoins", "moins", "4", "Il en a rnoins que toi."},
    {"cornme", "comme", "0", "Il parle cornme un livre."},
    {"hornme", "homme", "0", "Un hornme passe."},
    {"mêrne", "même", "0", "Le mêrne jour il part."},
};
// All in mode 4, because a short form such as "aud" also occurs inside sound words, for instance
// "applaud".
const Correction kCorrectionsEn[] = {
    {"tbe", "the", "4", "He saw tbe house."},
    {"tlie", "the", "4", "He saw tlie house."},
    {"tiie", "the", "4", "He saw tiie house."},
    {"witb", "with", "4", "He came witb her."},
    {"tbat", "that", "4", "He said tbat it rained."},
    {"wbich", "which", "4", "The house wbich he saw."},
    {"frorn", "from", "4", "He came frorn home."},
    {"bave", "have", "4", "We bave a dog."},
    {"rnay", "may", "4", "It rnay rain."},
    {"aud", "and", "4", "Bread aud butter."},
};

std::string source_donnees(const char* nom) {
  return (std::filesystem::path(SCRIVOK_SOURCE_DIR) / "data" / nom).string();
}

void chaine_integree(std::string& texte, int francais) {
  // Runs the steps in the order of the chain, each on the text left by the one before.
  for (const Etape_chaine& etape : etapes_regles(francais)) etape.executer(texte);
}

// Taking the array by reference lets the compiler deduce its length. A record has to pass three
// checks: the built-in steps alone leave the misreading, the file mends it, and the built-in steps
// then keep the mended word.
template <std::size_t N>
void verifier_fichier_livre(const char* nom, int francais, const Correction (&corrections)[N]) {
  std::string attendu;
  for (const Correction& c : corrections) attendu += record(c.cherche, c.remplace, c.mode);
  const std::string livre = fixtures::read_file(source_donnees(nom));
  EXPECT_EQ(livre, attendu) << nom << " holds exactly the records below, Windows-1252 and CR LF";

  fixtures::Program_folder dossier;
  fixtures::write_file(dossier.file(nom), livre);
  for (const Correction& c : corrections) {
    const std::string phrase = w(c.phrase);
    std::string mal_lu = phrase;
    chaine_integree(mal_lu, francais);
    // If this fails, the record is of no use, as the chain would mend the word without it.
    EXPECT_NE(mal_lu.find(w(c.cherche)), std::string::npos)
        << c.cherche << ": the built-in steps already mend it (" << cp1252::to_utf8(mal_lu) << ")";

    std::string corrige = phrase;
    // The whole file is applied, not just this record, so the comparison below also shows that the
    // other records leave the sentence alone.
    appliquer_fichier_regles(corrige, francais);
    std::string attendu_phrase = phrase;
    // One replacement is enough because the phrase holds the misreading once: "Le chat cst ici" is
    // expected as "Le chat est ici". If the phrase lacked it, find would return npos and replace
    // would throw.
    attendu_phrase.replace(attendu_phrase.find(w(c.cherche)), w(c.cherche).size(), w(c.remplace));
    EXPECT_EQ(cp1252::to_utf8(corrige), cp1252::to_utf8(attendu_phrase)) << c.cherche;

    // Continues from the mended text, so the rules of the file come before the built-in steps
    // here. Only the mended word is then looked for; the steps may change the rest of the
    // sentence.
    chaine_integree(corrige, francais);
    EXPECT_NE(corrige.find(w(c.remplace)), std::string::npos)
        << c.cherche << ": the built-in steps undo the mending (" << cp1252::to_utf8(corrige) << ")";
  }
}

TEST(FichierRegles, ShippedFrenchFileMendsWhatTheBuiltInStepsLeave) {
  verifier_fichier_livre("corect_f.qvx", 1, kCorrectionsFr);
}

TEST(FichierRegles, ShippedEnglishFileMendsWhatTheBuiltInStepsLeave) {
  // The switch must match the file name: 0 selects the English file, and any other value the
  // French one.
  verifier_fichier_livre("corect_e.qvx", 0, kCorrectionsEn);
}

}  // namespace
