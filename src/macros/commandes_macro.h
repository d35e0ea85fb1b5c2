#pragma once
// The 55 macro commands: their labels, the kind of their parameter with the
// default, the value list and the small buttons the macro window gives it,
// the check of a typed number, what "..." does, and how a step reads its
// parameter. Plain data and functions; texts are Windows-1252.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/transformations.h"

namespace macros {

// Command numbers: the position in commandes_macro(), stored in macro.ini, so
// a command keeps its number for ever; a new one would go at the end.
// clang-format off
constexpr int kMacroAucun = 0;
constexpr int kMacroAide = 1;
constexpr int kMacroAideAuTexte = 2;
constexpr int kMacroAuto = 3;
constexpr int kMacroCaracteresExistants = 4;
constexpr int kMacroChargerFichier = 5;
constexpr int kMacroChargerPapier = 6;
constexpr int kMacroChargerOle = 7;
constexpr int kMacroCommencerParForme = 8;
constexpr int kMacroConfigFiltre = 9;
constexpr int kMacroCorrectionTexte = 10;
constexpr int kMacroCouleur = 11;
constexpr int kMacroDeroulement = 12;
constexpr int kMacroEditeur = 13;
constexpr int kMacroEditeurQuitter = 14;
constexpr int kMacroEnregistrerTexte = 15;
constexpr int kMacroEnvoyerDico = 16;
constexpr int kMacroExecuterCompDico = 17;
constexpr int kMacroExecuterProg = 18;
constexpr int kMacroExtraire = 19;
constexpr int kMacroFiltreAndH = 20;
constexpr int kMacroFiltreAndV = 21;
constexpr int kMacroFiltreOrH = 22;
constexpr int kMacroFiltreOrV = 23;
constexpr int kMacroFiltreOk = 24;
constexpr int kMacroFiltreSans = 25;
constexpr int kMacroFiltreCollerH = 26;
constexpr int kMacroFiltreCollerV = 27;
constexpr int kMacroFiltreParDefaut = 28;
constexpr int kMacroFormeApresAnalyse = 29;
constexpr int kMacroForme = 30;
constexpr int kMacroFormesAdaptees = 31;
constexpr int kMacroInfo = 32;
constexpr int kMacroLargeurHauteurMaxi = 33;
constexpr int kMacroLargeurHauteurMini = 34;
constexpr int kMacroPasParPas = 35;
constexpr int kMacroPointsMaxi = 36;
constexpr int kMacroPointsMini = 37;
constexpr int kMacroPolice = 38;
constexpr int kMacroQuitterAide = 39;
constexpr int kMacroQuitterAideTexte = 40;
constexpr int kMacroQuitterScrivok = 41;
constexpr int kMacroQuitterAuto = 42;
constexpr int kMacroQuitterOle = 43;
constexpr int kMacroQuitterRangeDico = 44;
constexpr int kMacroRangeDico = 45;
constexpr int kMacroRotation = 46;
constexpr int kMacroSansEspace = 47;
constexpr int kMacroSuppDuDico = 48;
constexpr int kMacroSuppIncDico = 49;
constexpr int kMacroSuppSiForme = 50;
constexpr int kMacroTailleImage = 51;
constexpr int kMacroTerminerParForme = 52;
constexpr int kMacroToleranceOcr = 53;
constexpr int kMacroToleranceMaxi = 54;
// clang-format on
constexpr int kNombreCommandes = 55;

// The ordered labels, 0 "[AUCUN]" (an empty step) to 54 "Tolérance Maxi".
const std::vector<std::string>& commandes_macro();

enum class Genre {
  aucun,          // no parameter
  texte,          // free text typed in the editor
  couleur,        // a colour number, typed or picked
  oui_non,        // "Oui" / "Non"
  configuration,  // "1° Configuration" .. "10° Configuration"
  orthographe,    // a spelling level "0%" .. "100%"
  rotation,       // one of six transform words
  nombre,         // a whole number within the command's range
  police,         // a font name, picked only
};

// The kind of a command's parameter; "Exécuter comp. dico." takes none. A
// number outside 0..54 has none.
Genre genre(int commande);

// How the macro window prepares a row for a command.
struct Preparation {
  bool liste_visible = false;        // the value list over the editor
  std::vector<std::string> valeurs;  // its entries, in order
  int valeur_choisie = -1;           // the entry selected, -1 none
  std::string defaut;                // the row's label and the editor's text
  bool boutons = false;              // "X" and "/"
  bool choix = false;                // "..."
  bool editeur = false;              // the editor
};
Preparation preparation(int commande);

// The number commands' range, bounds included, and the message shown when a
// typed text fails it.
struct Plage {
  int mini = 0;
  int maxi = 0;
  std::string message;
};
std::optional<Plage> plage_nombre(int commande);

// The check of the editor's text `texte` at the moment a key goes down,
// before the key changes it. Nothing when the text passes or the command
// takes no number; otherwise the range's message and the text to put back
// in the editor: the row's stored parameter `parametre` read as a number.
struct Refus_nombre {
  std::string message;
  std::string texte_remis;
};
std::optional<Refus_nombre> verifier_nombre(int commande, std::string_view texte, std::string_view parametre);
// The title of the check's message box.
extern const char* const kTitreValeurInvalide;

// What "..." does for a command.
enum class Choix {
  aucun,
  ouvrir_image,        // the window's open dialog, picture files
  format_auto,         // the sample zone's format, in a message box
  couleur,             // the main window's colour dialog
  enregistrer_texte,   // the window's save dialog, text files
  executer_programme,  // the window's open dialog, programs
  police,              // the main window's font dialog
};
Choix choix(int commande);

// The filters of the window's file dialogs (pairs of description and pattern).
extern const char* const kFiltreImagesMacro;
extern const char* const kFiltreTexteMacro;
// The five lines of the "Auto" format message and its title.
std::string message_format_auto();
extern const char* const kTitreFormatAuto;

// --- Parameter readings of the steps -----------------------------------------
// Yes only for exactly "Oui".
bool lire_oui_non(std::string_view parametre);
// The number the text starts with, 0 when none (as a settings line is read).
int lire_nombre(std::string_view parametre);
// N for exactly "N° Configuration", N from 1 to 10.
std::optional<int> lire_configuration(std::string_view parametre);
// The level of exactly one of the twelve steps "0%" .. "100%".
std::optional<int> lire_niveau_orthographe(std::string_view parametre);
// The transform of exactly one of the six words of the value list.
std::optional<Transformation> lire_rotation(std::string_view parametre);

// The sample zone of "Auto" over a preview page of largeur x hauteur pixels
// at actual size, from the page's corner. The parameter is read piece by
// piece, a piece ending at each blank (the blank with it) and read as a
// number (0 when it starts with none): the first four pieces give, in order,
// the left offset, the width, the top offset and the height; after exactly
// three blanks the rest of the text gives the height; a fifth blank and what
// follows are ignored. Whatever is not given keeps the whole page.
struct Echantillon_auto {
  double gauche = 0;
  double largeur = 0;
  double haut = 0;
  double hauteur = 0;
  bool operator==(const Echantillon_auto&) const = default;
};
Echantillon_auto lire_echantillon_auto(std::string_view parametre, int largeur, int hauteur);

}  // namespace macros
