#pragma once
// A built-in correction rule and the engine that sweeps an ordered table of
// them over a text. The French and English chains hold their tables as data
// and run them through this one engine; the auto-configuration runs it on
// texts of its own.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum class Comparaison {
  sans_casse,  // a letter matches its other case; accented letters are letters of their own (é ~ É, never e)
  exacte,      // a character matches only itself
};

enum class Ancrage {
  partout,      // the leftmost occurrence anywhere
  debut_texte,  // the first characters of the whole text (lower-cased first for sans_casse)
  fin_texte,    // the last characters of the whole text (lower-cased first for sans_casse)
};

// One rule. Texts are Windows-1252; spaces, "¤", LF and CR are part of them.
struct Regle {
  std::string cherche;   // never empty; an empty one never matches
  std::string remplace;  // written exactly as stored, its case never adapted to the text
  Comparaison comparaison = Comparaison::sans_casse;
  Ancrage ancrage = Ancrage::partout;
  // How many characters of the match, from its start, remplace takes the
  // place of: 1 to cherche.size(). The characters beyond it are context that
  // stays in the text. A rule outside that range never fires.
  std::size_t longueur_remplacee = 0;
};

// Sweep order is part of a table's meaning.
using Table_regles = std::vector<Regle>;

// A rule written in a UTF-8 source file; table_depuis_utf8 converts its texts
// to Windows-1252 once. longueur_remplacee 0 stands for the whole find text.
struct Regle_utf8 {
  std::string_view cherche;
  std::string_view remplace;
  Comparaison comparaison = Comparaison::sans_casse;
  Ancrage ancrage = Ancrage::partout;
  std::size_t longueur_remplacee = 0;
};
Table_regles table_depuis_utf8(std::initializer_list<Regle_utf8> regles);

// Sweeps the table over texte until a whole sweep rewrites nothing. In a
// sweep each rule, in table order, rewrites at most one place (the leftmost
// match, or the anchored one) of the text as the earlier rules of the same
// sweep left it. Returns the number of sweeps run, the last one being the
// sweep that changed nothing (an empty text takes one sweep).
//
// A table whose rewrites could go round for ever is cut off after a number of
// sweeps far beyond what any terminating table needs on a text of that size
// (balayages_maximum); the text is then left as the last sweep wrote it.
std::size_t appliquer_regles(std::string& texte, const Table_regles& table);

// The cut-off of appliquer_regles for a text of this many characters.
std::size_t balayages_maximum(std::size_t longueur_texte);
