#pragma once
// macro.ini: the stored macros, 29 lines each (a name, then for each of the
// 14 steps its command number and its parameter), no header, no separator.
// A macro is addressed only by its position k from 0, at line 29 k + 1.
// Plain functions over the file's lines, and the file read and rewritten
// whole through macro.tmp.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace macros {

constexpr int kEtapes = 14;
constexpr int kLignesMacro = 1 + 2 * kEtapes;

// One step: a command number 0..54 (0 "[AUCUN]") and its parameter text.
struct Etape_macro {
  int commande = 0;
  std::string parametre;
  bool operator==(const Etape_macro&) const = default;
};
using Etapes_macro = std::array<Etape_macro, kEtapes>;

struct Macro {
  std::string nom;
  Etapes_macro etapes;
  bool operator==(const Macro&) const = default;
};

using Lignes = std::vector<std::string>;

// The names, in file order. A file cut in the middle of a macro still lists
// the name of its last macro.
std::vector<std::string> noms_macros(const Lignes& lignes);
// Macro k; lines missing at the end read as empty, and a command number
// outside 0..54 as "[AUCUN]". Nothing when there is no macro k.
std::optional<Macro> lire_macro(const Lignes& lignes, int k);
// The file with `m` appended after its macros, each copied whole (the lines
// of a macro cut short are written empty). A CR or LF in the name or a
// parameter is written as a space, so that every later macro keeps its place.
Lignes avec_macro(const Lignes& lignes, const Macro& m);
// The file without macro k (copied whole as above).
Lignes sans_macro(const Lignes& lignes, int k);

// macro.ini of the program folder: a missing file reads as no macro; nothing
// when the file exists but cannot be read (errno says why), and so for a
// file longer than kOctetsMaxMacros, which no macro window could have made
// (EFBIG).
inline constexpr int64_t kOctetsMaxMacros = 1 << 20;
std::optional<Lignes> lire_fichier_macros();
// Replaces macro.ini through macro.tmp, atomically. False when it failed
// (errno holds the cause); macro.ini is then as it was.
bool ecrire_fichier_macros(const Lignes& lignes);

}  // namespace macros
