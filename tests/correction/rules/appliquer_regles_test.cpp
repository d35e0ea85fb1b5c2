/*
 * Checks the rule engine, which sweeps a table of rewrite rules over a cp1252 text until a sweep
 * changes nothing or a limit is reached. In a sweep the rules run in table order, each rewriting
 * at most one occurrence, and each sees the text left by the rules before it. Hand-written cases
 * fix both the resulting text and the number of sweeps, then invalid and endless tables are tried.
 * Finally appliquer_regles is compared on random tables with appliquer_naif, a literal version
 * that remembers nothing between searches.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "correction/rules/regle.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;
constexpr auto kPartout = Ancrage::partout;
constexpr auto kDebut = Ancrage::debut_texte;
constexpr auto kFin = Ancrage::fin_texte;

// One text run through one table. The texts are kept in UTF-8 for reading and converted just
// before use, since the engine works on single bytes.
struct Cas_moteur {
  Table_regles table;
  std::string entree;   // UTF-8
  std::string attendu;  // UTF-8
  // Counts the last sweep, the one that finds nothing to do: 1 means that no rule fired, and 2
  // that one sweep was enough.
  std::size_t balayages;
  const char* pourquoi;
};

TEST(AppliquerRegles, CasLimites) {
  // The order of the rules decides the count. On "crrnp", crm finds nothing, then rnp makes
  // "crmp"; crm can fire only in the second sweep, giving "ermp", and the third is idle. The
  // number 3 after an anchor is how many characters are replaced: " slai" must match whole, but
  // only " sl" gives way to " s'", so "a slaime" becomes "a s'aime".
  const std::vector<Cas_moteur> cas = {
      {table_depuis_utf8({{"cll", "ell"}}), "cll cll", "ell ell", 3,
       "one occurrence per sweep, the leftmost; the third sweep changes nothing"},
      {table_depuis_utf8({{"cll", "ell"}, {"llc", "lle"}}), "cllc", "elle", 2,
       "a later rule sees the earlier rule's result in the same sweep"},
      {table_depuis_utf8({{"crm", "erm"}, {"rnp", "mp"}}), "crrnp", "ermp", 3,
       "a rewrite that makes an earlier rule's find text waits for the next sweep"},
      {table_depuis_utf8({{"cll", "ell"}}), "CLLE", "ellE", 2, "the replacement is written as stored"},
      {table_depuis_utf8({{"trc", "tre", kExacte}}), "TRC Trc", "TRC Trc", 1, "an exact rule ignores other cases"},
      {table_depuis_utf8({{"trc", "tre", kExacte}}), "autrc", "autre", 2, "an exact rule on its own case"},
      {table_depuis_utf8({{"dé]à", "déjà"}}), "DÉ]À", "déjà", 2, "accented capitals match their small forms"},
      {table_depuis_utf8({{"dé]à", "déjà"}}), "de]a", "de]a", 1, "é never matches e, à never a"},
      {table_depuis_utf8({{"éte", "ete"}}), "ÉTE ete ETE", "ete ete ETE", 2, "É matches é, E does not"},
      {table_depuis_utf8({{"š", "s"}, {"ÿ", "y"}}), "ŠŸ", "sy", 2, "letters of 0x80-0x9F fold with their small forms"},
      {table_depuis_utf8({{"rnb", "mb"}, {"nombre", "NOMBRE", kExacte}}), "nornbre", "NOMBRE", 2,
       "a shortened text is what the next rule of the sweep sees"},
      {table_depuis_utf8({{" cn", " en"}}), "¤cn", "¤cn", 1, "a space is no \"¤\""},
      {table_depuis_utf8({{" cn", " en"}}), "cn", "cn", 1, "the start of the text is no word start"},
      {table_depuis_utf8({{" cn", " en"}, {"¤cn", "¤en"}}), "a¤cn", "a¤en", 2, "each boundary has its own rule"},
      {table_depuis_utf8({{"\nia", "\nla"}}), "ia x", "ia x", 1, "the first line has no LF before it"},
      {table_depuis_utf8({{"\nia", "\nla"}}), "x\r\nia", "x\r\nla", 2, "a later line has"},
      {table_depuis_utf8({{"ie\r", "le\r"}}), "x ie", "x ie", 1, "the last line has no CR after it"},
      {table_depuis_utf8({{"rnte", "inte", kSansCasse, kDebut}}), "Rnter rnte", "inter rnte", 2,
       "a start rule lower-cases the text's first characters and touches nothing else"},
      {table_depuis_utf8({{"dé]à", "déjà", kSansCasse, kDebut}}), "DÉ]À suite", "déjà suite", 2,
       "the start is lower-cased accented capitals included"},
      {table_depuis_utf8({{" ia", " la", kSansCasse, kFin}}), "de ia", "de la", 2, "an end rule"},
      {table_depuis_utf8({{" ia", " la", kSansCasse, kFin}}), "ia", "ia", 1, "a text shorter than the find text"},
      {table_depuis_utf8({{" ia", " la", kSansCasse, kFin}}), " ia x", " ia x", 1, "only the very end"},
      {table_depuis_utf8({{" là", " la", kSansCasse, kFin}}), "va LÀ", "va la", 2, "the end is lower-cased too"},
      {table_depuis_utf8({{"cn", "en", kExacte, kDebut}}), "cnx", "enx", 2, "an exact start rule"},
      {table_depuis_utf8({{"cn", "en", kExacte, kDebut}}), "Cnx", "Cnx", 1, "an exact start rule leaves other cases"},
      {table_depuis_utf8({{"ab", "x", kExacte, kFin}}), "abab", "abx", 2,
       "an end rule does not fire again on what it wrote"},
      {table_depuis_utf8({{"ia", "la", kSansCasse, kDebut}, {"ia", "la"}}), "ia ia", "la la", 2,
       "anchored and anywhere rules mix in one table"},
      {table_depuis_utf8({{" slai", " s'", kSansCasse, kPartout, 3}}), "a slaime", "a s'aime", 2,
       "a context rule keeps what follows its replaced characters"},
      {table_depuis_utf8({{" slap", " s'", kSansCasse, kPartout, 3}}), " SLAP", " s'AP", 2,
       "the context keeps its case"},
      {table_depuis_utf8({{"cll", "ell"}}), "", "", 1, "an empty text takes one sweep"},
      {table_depuis_utf8({{"a", "b"}}), "¤\r\nÀé a", "¤\r\nÀé b", 2, "\"¤\", CR, LF and accents pass through"},
      {table_depuis_utf8({{"¤\r", "¤ "}}), "x¤\r\n", "x¤ \n", 2, "\"¤\" and CR are characters like any other"},
      {table_depuis_utf8({{"aa", "b"}}), "aaaa", "bb", 3, "a rewrite that removes the first occurrence"},
      {table_depuis_utf8({{"ab", "c"}, {"ca", "d"}}), "aab", "ac", 2,
       "the rewrite in the middle: the earlier ca is not there"},
      {table_depuis_utf8({{"xa", "y"}, {"cab", "z"}}), "cxab", "cyb", 2, "a later rule's occurrence unmade"},
      {table_depuis_utf8({{"b", "a"}, {"aa", "c"}}), "ab ab", "c c", 3,
       "occurrences made by a rewrite are found, also to the left of the rewrite"},
  };
  for (const Cas_moteur& c : cas) {
    std::string texte = w(c.entree);
    // The engine rewrites the text in place and returns its sweep count, so each case needs its
    // own converted copy.
    const std::size_t balayages = appliquer_regles(texte, c.table);
    EXPECT_EQ(texte, w(c.attendu)) << c.pourquoi;
    EXPECT_EQ(balayages, c.balayages) << c.pourquoi;
  }
}

// The rules have, in order, an empty find text, a replaced length of 0, and replaced lengths of 3
// and 5 for a find text of 2. The text holds "ab" at its start and again later, so any of the last
// three that fired would leave an x. The sweep still takes place, hence the count of 1.
TEST(AppliquerRegles, ReglesInvalidesNeFontRien) {
  Table_regles table = {
      {"", "x", kSansCasse, kPartout, 0},
      {"ab", "x", kSansCasse, kPartout, 0},
      {"ab", "x", kSansCasse, kPartout, 3},
      {"ab", "x", kSansCasse, kDebut, 5},
  };
  std::string texte = "abab";
  EXPECT_EQ(appliquer_regles(texte, table), 1u);
  EXPECT_EQ(texte, "abab");
}

// Within one sweep the first rule makes "ba" and the second turns it back into "ab". The text is
// the same after every sweep, yet rules have fired, so only the limit stops the run; the count
// returned is what shows it.
TEST(AppliquerRegles, TableSansFinArreteeParLaLimite) {
  // Breaks the rule that no series of rewrites brings the text back.
  const Table_regles table = table_depuis_utf8({{"ab", "ba"}, {"ba", "ab"}});
  std::string texte = "ab";
  EXPECT_EQ(appliquer_regles(texte, table), balayages_maximum(2));
  EXPECT_EQ(texte, "ab");
}

// The engine as the rules are written: every rule searches the whole text
// from its first character on every sweep.
std::size_t appliquer_naif(std::string& texte, const Table_regles& table) {
  // The two ways of ignoring case differ. A rule that applies anywhere folds both sides, but an
  // anchored one folds the text only, so an anchored find text holding a capital can never match
  // and has to be stored in small letters.
  auto egal = [](const Regle& r, char t, char c) {
    if (r.comparaison == kExacte) return t == c;
    if (r.ancrage == kPartout) return cp1252::lower(static_cast<uint8_t>(t)) == cp1252::lower(static_cast<uint8_t>(c));
    // The cast back to char matters for accented letters: where char is signed, é is held as -23
    // and would not equal an unsigned 233.
    return static_cast<char>(cp1252::lower(static_cast<uint8_t>(t))) == c;
  };
  // Reads the text by reference, so after a rewrite the next rule is tested against the new text
  // and its new length.
  auto correspond = [&](const Regle& r, std::size_t p) {
    if (p + r.cherche.size() > texte.size()) return false;
    for (std::size_t i = 0; i < r.cherche.size(); ++i)
      if (!egal(r, texte[p + i], r.cherche[i])) return false;
    return true;
  };
  // Fixed from the length at the start and not updated when rewrites lengthen or shorten the text;
  // both engines must take it at the same moment for their counts to agree.
  const std::size_t limite = balayages_maximum(texte.size());
  std::size_t balayages = 0;
  bool change = true;
  while (change && balayages < limite) {
    change = false;
    ++balayages;
    for (const Regle& r : table) {
      const std::size_t n = r.cherche.size();
      // Besides skipping invalid rules, this keeps texte.size() - n from wrapping round below zero
      // for a rule anchored at the end.
      if (n == 0 || r.longueur_remplacee < 1 || r.longueur_remplacee > n || texte.size() < n) continue;
      std::size_t p = std::string::npos;
      if (r.ancrage == kDebut) {
        if (correspond(r, 0)) p = 0;
      } else if (r.ancrage == kFin) {
        if (correspond(r, texte.size() - n)) p = texte.size() - n;
      } else {
        // Stops at the first match, so the leftmost occurrence is the one rewritten; the others
        // wait for later sweeps.
        for (std::size_t i = 0; i + n <= texte.size() && p == std::string::npos; ++i)
          if (correspond(r, i)) p = i;
      }
      if (p == std::string::npos) continue;
      // Only the first longueur_remplacee characters of the match are replaced. The rest of the
      // find text is context and stays in the text with its own case.
      texte.replace(p, r.longueur_remplacee, r.remplace);
      // Set because a rule fired, not because the text differs: a rule that writes back what it
      // found keeps the sweeps going up to the limit.
      change = true;
    }
  }
  return balayages;
}

// The engine keeps what it knows of each rule's first occurrence from one
// rewrite to the next; on random tables and texts over a small alphabet,
// where rewrites overlap, shift and make or unmake occurrences all the time,
// it must give the same texts and sweep counts as the literal engine.
TEST(AppliquerRegles, MemeResultatQueLaRechercheDepuisLeDebut) {
  // Each character becomes one byte after conversion. The set pairs small and capital letters, one
  // pair accented, and adds the boundary characters, so case folding and line ends come up often
  // in short words.
  const std::string alphabet = w("aAbBéÉ¤ \r\n");
  std::mt19937 hasard(20240611);
  auto mot = [&](std::size_t min, std::size_t max) {
    std::string s(std::uniform_int_distribution<std::size_t>(min, max)(hasard), ' ');
    for (char& c : s) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(hasard)];
    return s;
  };
  for (int essai = 0; essai < 4000; ++essai) {
    Table_regles table;
    const int nombre = std::uniform_int_distribution<int>(1, 8)(hasard);
    for (int i = 0; i < nombre; ++i) {
      Regle r;
      r.cherche = mot(1, 4);
      // The text can still grow, as when four characters are written over a replaced length of
      // one. Tables that never settle are therefore possible, and both engines must then stop at
      // the same limit.
      r.remplace = mot(0, r.cherche.size());
      r.comparaison = hasard() % 2 ? kExacte : kSansCasse;
      const unsigned a = hasard() % 6;
      // One rule in six on average is tied to the start, one in six to the end, and the others
      // apply anywhere.
      r.ancrage = a == 0 ? kDebut : a == 1 ? kFin : kPartout;
      // Anchored rules that ignore case compare against a lower-cased text, so a capital left in
      // the find text would make the rule dead and test nothing.
      if (r.ancrage != kPartout && r.comparaison == kSansCasse) r.cherche = cp1252::lower(r.cherche);
      // Drawn from 1 up to the find text's length, so every random rule is valid; a value below
      // that length makes it a context rule.
      r.longueur_remplacee = std::uniform_int_distribution<std::size_t>(1, r.cherche.size())(hasard);
      table.push_back(r);
    }
    // May be empty or shorter than a find text, which brings in the cases where a rule cannot fit.
    const std::string depart = mot(0, 24);
    std::string attendu = depart;
    std::string texte = depart;
    const std::size_t balayages_attendus = appliquer_naif(attendu, table);
    const std::size_t balayages = appliquer_regles(texte, table);
    ASSERT_EQ(texte, attendu) << "essai " << essai;
    // Equal texts are not enough. A different count would show that one engine found an occurrence
    // in another sweep, even if both reached the same end.
    ASSERT_EQ(balayages, balayages_attendus) << "essai " << essai;
  }
}

}  // namespace
