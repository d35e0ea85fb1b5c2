// Window text is written as readable UTF-8 in the source and passed through
// cp1252::from_utf8. UTF-8 bytes spelled out as escapes ("Tol\xc3\xa9rance")
// hide the words from anyone reading or searching the code, and a slip in one
// byte goes unseen; only data bytes (Windows-1252 tables, file signatures)
// are written as escapes.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

int chiffre_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// True when the bytes are valid UTF-8 and hold at least one character of
// more than one byte: then they spell text, not data. A file signature such
// as D7 CD C6 9A is not valid UTF-8 as a whole and stays allowed.
bool est_utf8_multioctet(const std::vector<unsigned char>& o) {
  bool multi = false;
  for (size_t i = 0; i < o.size();) {
    const unsigned char c = o[i];
    size_t suite = 0;
    if (c < 0x80) suite = 0;
    else if (c >= 0xC2 && c <= 0xDF) suite = 1;
    else if (c >= 0xE0 && c <= 0xEF) suite = 2;
    else if (c >= 0xF0 && c <= 0xF4) suite = 3;
    else return false;
    for (size_t k = 1; k <= suite; ++k)
      if (i + k >= o.size() || (o[i + k] & 0xC0) != 0x80) return false;
    multi = multi || suite > 0;
    i += suite + 1;
  }
  return multi;
}

// The runs of \xNN escapes of one string literal's body that spell UTF-8.
std::vector<std::string> sequences_utf8(const std::string& corps) {
  std::vector<std::string> trouvees;
  for (size_t i = 0; i < corps.size();) {
    if (corps[i] == '\\' && i + 1 < corps.size() && corps[i + 1] != 'x') {
      i += 2;
      continue;
    }
    const size_t debut = i;
    std::vector<unsigned char> octets;
    while (i + 3 < corps.size() && corps[i] == '\\' && corps[i + 1] == 'x' && chiffre_hex(corps[i + 2]) >= 0 &&
           chiffre_hex(corps[i + 3]) >= 0) {
      octets.push_back(static_cast<unsigned char>(chiffre_hex(corps[i + 2]) * 16 + chiffre_hex(corps[i + 3])));
      i += 4;
    }
    if (octets.empty()) {
      ++i;
      continue;
    }
    if (est_utf8_multioctet(octets)) trouvees.push_back(corps.substr(debut, i - debut));
  }
  return trouvees;
}

struct Litteral {
  int ligne;
  std::string corps;
};

// A test whose subject is the bytes themselves (a UTF-8 file read by the
// program, a converter's input) marks the line, or the line above it, with
// this comment and says why after it.
constexpr const char* kMarqueOctets = "// bytes:";

// The bodies of the string literals of a source file: comments, character
// literals and raw strings (where \x is no escape) left out, and the lines
// marked as bytes.
std::vector<Litteral> litteraux(std::istream& in) {
  std::vector<Litteral> corps;
  std::string ligne;
  bool commentaire = false;
  std::string fin_brute;  // the end of the raw string under way, ")delim\""
  bool marquee_avant = false;
  for (int numero = 1; std::getline(in, ligne); ++numero) {
    const bool marquee = ligne.find(kMarqueOctets) != std::string::npos;
    const bool ignoree = marquee || marquee_avant;
    marquee_avant = marquee;
    for (size_t i = 0; i < ligne.size(); ++i) {
      if (!fin_brute.empty()) {
        const size_t f = ligne.find(fin_brute, i);
        if (f == std::string::npos) break;
        i = f + fin_brute.size() - 1;
        fin_brute.clear();
        continue;
      }
      if (commentaire) {
        if (ligne.compare(i, 2, "*/") == 0) {
          commentaire = false;
          ++i;
        }
        continue;
      }
      if (ligne.compare(i, 2, "//") == 0) break;
      if (ligne.compare(i, 2, "/*") == 0) {
        commentaire = true;
        ++i;
        continue;
      }
      const char fin = ligne[i];
      if (fin != '"' && fin != '\'') continue;
      // A quote inside a number such as 1'000 is a digit separator.
      if (fin == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(ligne[i - 1]))) continue;
      if (fin == '"' && i > 0 && ligne[i - 1] == 'R') {
        const size_t parenthese = ligne.find('(', i);
        if (parenthese == std::string::npos) break;
        fin_brute.assign(1, ')');
        fin_brute += ligne.substr(i + 1, parenthese - i - 1);
        fin_brute += '"';
        i = parenthese;
        continue;
      }
      std::string texte;
      for (++i; i < ligne.size() && ligne[i] != fin; ++i) {
        if (ligne[i] == '\\' && i + 1 < ligne.size()) texte += ligne[i++];
        texte += ligne[i];
      }
      if (fin == '"' && !ignoree) corps.push_back({numero, texte});
    }
  }
  return corps;
}

// "line: escapes" for each run of escaped UTF-8 in the source's strings.
std::vector<std::string> utf8_echappe(const std::string& source) {
  std::istringstream in(source);
  std::vector<std::string> trouvees;
  for (const Litteral& l : litteraux(in))
    for (const std::string& s : sequences_utf8(l.corps)) trouvees.push_back(std::to_string(l.ligne) + ": " + s);
  return trouvees;
}

TEST(SourceText, EscapedUtf8IsToldApartFromDataBytes) {
  struct Cas {
    const char* source;
    size_t sequences;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {R"(f("Tol\xc3\xa9rance OCR");)", 1, "é écrit en octets UTF-8"},
      {R"(f("90\xc2\xb0 \xE2\x80\x99");)", 2, "deux caractères, majuscules ou minuscules"},
      {R"(f("pr\xe9sent");)", 0, "un octet Windows-1252 est une donnée du moteur"},
      {R"(f("\x89PNG\r\n\x1A\n");)", 0, "une signature de fichier"},
      {R"(f("\xD7\xCD\xC6\x9A");)", 0, "C6 9A seul ressemble à UTF-8, mais la suite entière n'en est pas"},
      {R"(f('\xc3'); // "\xc3\xa9")", 0, "ni un caractère isolé ni un commentaire"},
      {R"(f("a\\xc3\xa9");)", 0, "la barre oblique est échappée : \\xc3 n'est pas un octet"},
      {R"(f("Tolérance OCR");)", 0, "le texte lisible est la bonne écriture"},
      {R"(f(R"x(Tol\xc3\xa9rance)x", "Tol\xc3\xa9rance");)", 1, "une chaîne brute n'a pas d'échappement"},
      {"f(R\"(Tol\\xc3\\xa9\n\\xc3\\xa9)\", \"\\xc3\\xa9\");", 1, "une chaîne brute sur deux lignes"},
      {R"(f("Tol\xc3\xa9rance");  // bytes: the reader's input)", 0, "des octets que le test vérifie"},
      {"// bytes: the reader's input\nf(\"Tol\\xc3\\xa9rance\");\nf(\"\\xc3\\xa9\");", 1,
       "la marque vaut pour sa ligne et la suivante"},
  };
  for (const Cas& c : cas) EXPECT_EQ(utf8_echappe(c.source).size(), c.sequences) << c.source << " : " << c.pourquoi;
}

// Sources, tests and benchmarks alike.
TEST(SourceText, NoStringInTheSourceSpellsUtf8AsEscapedBytes) {
  namespace fs = std::filesystem;
  const fs::path racine = SCRIVOK_SOURCE_DIR;
  std::vector<std::string> fautes;
  for (const char* dossier : {"src", "tests", "bench"}) {
    for (const auto& entree : fs::recursive_directory_iterator(racine / dossier)) {
      if (!entree.is_regular_file()) continue;
      const auto ext = entree.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(entree.path());
      const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (const std::string& s : utf8_echappe(source))
        fautes.push_back(fs::relative(entree.path(), racine).generic_string() + ":" + s);
    }
  }
  EXPECT_TRUE(fautes.empty()) << ::testing::PrintToString(fautes);
}

}  // namespace
