#pragma once
// The two user menus of external programs: their file menus.com, the list of
// its 82 lines that the program holds, what the main window shows of them,
// and how an entry's command line becomes a program started apart from its
// arguments in its own folder.
//
// The list holds a blank line as a single space " ", never as "".
// Positions: 0 title of menu 1; 2j + 1, 2j + 2 caption and command line of
// entry j (0..19) of menu 1; 41 title of menu 2; 42 + 2j, 43 + 2j those of
// entry j of menu 2.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace menus_ext {

constexpr const char* kFichierMenus = "menus.com";
constexpr const char* kFichierMenusTmp = "menus.tmp";
constexpr int kLignesBloc = 41;
constexpr int kLignes = 2 * kLignesBloc;  // 82
constexpr int kEntrees = 20;
// The list's form of a blank line.
constexpr const char* kVide = " ";

using Liste_menus = std::vector<std::string>;  // kLignes positions

// Positions of menu m (0 or 1).
constexpr int position_titre(int m) { return m * kLignesBloc; }
constexpr int position_legende(int m, int j) { return m * kLignesBloc + 2 * j + 1; }
constexpr int position_commande(int m, int j) { return m * kLignesBloc + 2 * j + 2; }

// 82 blank positions.
Liste_menus liste_vide();
// The list from the file's lines: each line as read, an empty one as " ";
// lines the file lacks are blank; lines after the 82nd are ignored.
Liste_menus liste_depuis_lignes(const std::vector<std::string>& lignes);
// menus.com of the program folder; 82 blanks when it cannot be opened.
Liste_menus lire_menus();
// menus.com replaced (through menus.tmp) by the 82 positions, " " written as
// an empty line. False when it could not be written; the old file then stays.
bool ecrire_menus(const Liste_menus& liste);

// What one submenu shows: its title, each item's caption and visibility.
struct Sous_menu {
  bool visible = false;
  std::string titre;
  std::array<std::string, kEntrees> legendes;
  std::array<bool, kEntrees> visibles{};
};
struct Menus_construits {
  bool separateur = false;
  std::array<Sous_menu, 2> menus;
};
// A submenu shows when its title is not blank and at least one caption is
// not; then only its items with a caption show. The separator shows when a
// submenu does.
Menus_construits construire(const Liste_menus& liste);

// A text of an editor box as the list stores it: without its leading and
// trailing spaces, " " when nothing remains.
std::string texte_de_liste(std::string_view saisie);
// The box's text for a list position: "" for " ".
std::string texte_de_boite(const std::string& position);

// A program to start: the file, its arguments apart, and the folder it runs in
// ("" for none), as the system names them (common/systeme_fichiers.h).
// Nothing is run through a shell.
struct Lancement {
  std::string programme;
  std::vector<std::string> arguments;
  std::string dossier;
  bool operator==(const Lancement&) const = default;
};
// The command line of an entry (Windows-1252, as menus.com keeps it) made
// into a launch. A program in quotes is
// taken whole; otherwise the longest part of the line up to a space (or the
// whole line) that names an existing file is the program, so that a path with
// spaces works unquoted, and the first word when none exists. The arguments
// follow the quoting rules of the line. The folder is the program's own (up
// to its last "/" or "\", without it; "/" for a program at the root).
// Nothing (an empty program) for a blank line.
Lancement lancement(std::string_view commande);

}  // namespace menus_ext
