#pragma once
// The files the start-up and the quit read and write in the program folder,
// besides the memories: multific.zub (the active memory set), the 17 window
// lines of scrivok.ini, the saved result text scrivok_text.ini, rep.tmp and
// the scratch files of the recognition and of the dictionary commands.
//
// None of these shows a message; each reports failure by its result.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace shell {

// --- multific.zub -----------------------------------------------------------
constexpr const char* kFichierJeux = "multific.zub";

struct Choix_jeu {
  int francais = 1;  // line 1
  int jeu = 0;       // the active set, 0..9
  bool operator==(const Choix_jeu&) const = default;
};

// Line 1 is the whole number `francais` (1 kept when it holds none); lines
// 2..11 stand for sets 0..9, and each whose first character is "1" makes its
// set the active one, the last such line winning; none leaves set 0.
Choix_jeu lire_jeux(const std::vector<std::string>& lignes);
// What a new multific.zub holds: "1", "1Fichier standard", then
// "0Fichier personnalisé 1" .. "0Fichier personnalisé 9", CR LF ended, Windows-1252.
std::string contenu_jeux_initial();
// Reads multific.zub of the program folder, creating it with
// contenu_jeux_initial() when it cannot be opened (set 0 then).
Choix_jeu charger_jeux();

// --- scrivok.ini, the window lines -----------------------------------------
// The lines are read and written by the settings file's own functions
// (settings); these add what the start-up and the quit need around them.
constexpr int kLignesFenetre = 17;

// Lines 1..17 as the start-up reads them: number lines give the number at
// their start (0 when none), yes/no lines are false only for "faux" in any
// case; a line the file lacks keeps the value `r` holds.
void lire_lignes_fenetre(const std::vector<std::string>& lignes, Reglages_fenetre& r);
// The 17 lines as the quit writes them: numbers in decimal, yes/no as
// "Vrai" / "Faux", line 3 the reserved text.
std::vector<std::string> ecrire_lignes_fenetre(const Reglages_fenetre& r);
// scrivok.ini rewritten through scrivok.tmp with the 17 window lines of `r`;
// line 3 comes from the old file when it has one, and when the old file had
// all 17 lines, every byte after its 17th line end is copied unchanged.
// A missing file becomes the 17 lines alone. False when nothing was written.
bool reecrire_lignes_fenetre(const Reglages_fenetre& r);
// A new scrivok.ini holding the 17 window lines of `r`.
bool creer_fichier_reglages(const Reglages_fenetre& r);

// --- the saved result text ---------------------------------------------------
constexpr const char* kFichierTexte = "scrivok_text.ini";
constexpr const char* kFichierTexteTmp = "scrivok_text.tmp";

// The saved text's lines joined by CR LF, no line end after the last one;
// nothing when the file cannot be opened.
std::optional<std::string> lire_texte_sauve();
// The whole text followed by CR LF, through its own temporary file that
// replaces scrivok_text.ini once complete. False when it could not be written
// (the old file is then as it was).
bool sauver_texte_resultat(std::string_view texte);

// --- quitting ---------------------------------------------------------------
constexpr const char* kFichierDossier = "rep.tmp";
// rep.tmp replaced by one line: the folder `dossier` (the system's name), in
// Windows-1252 where its name can be written so, else in the system's bytes.
bool ecrire_dossier_courant(const std::string& dossier);
// The current folder, the system's name.
std::string dossier_courant();
// The scratch files: the binarised page and the separated characters of the
// recognition, the dictionaries' temporary copies, and those of the standard
// replacement lists and of scrivok.ini (which only a kill during their
// rewrite leaves behind).
extern const std::vector<std::string> kFichiersTravail;
// Deletes each of them from the program folder; a missing one is skipped.
void supprimer_fichiers_travail();

}  // namespace shell
