#pragma once
// aide.ini, the help viewer's file in the program folder: a header line, the
// window's left and top (twips), the number of history entries, then the
// entries, oldest first. Texts are Windows-1252, lines end with CR LF.
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kFichierAide = "aide.ini";
inline constexpr const char* kFichierAideTmp = "aide.tmp";
inline constexpr const char* kEnTeteAide = "[Aide pour SCRIVOK]";

// The viewer's history never holds more entries than this (historique_aide):
// of a file that names more, the first are taken and the rest left unread.
inline constexpr int kEntreesAideLues = 2501;
// Bytes kept of each line: a page label takes 9.
inline constexpr size_t kOctetsLigneAideLus = 1024;

struct Fichier_aide {
  int gauche = 0;
  int haut = 0;
  std::vector<std::string> historique;
};

// The file's lines as the viewer reads them: a value line the file lacks
// reads as the last line read before it (so a file holding only its header
// gives 0, 0 and no entry); a line that is no number reads 0; then up to N
// entries, as many as the file holds, at most kEntreesAideLues.
Fichier_aide lire_aide_ini(const std::vector<std::string>& lignes);
// Nothing when the file cannot be opened. Reads no more lines than those.
std::optional<Fichier_aide> lire_aide_ini(const std::string& chemin);

std::vector<std::string> lignes_aide_ini(const Fichier_aide& f);
// Through aide.tmp beside it, which replaces it whole: on a failure the old
// file stays as it was. False on a failure.
bool ecrire_aide_ini(const std::string& dossier, const Fichier_aide& f);

// A window position kept on the screen (all in twips): pulled back to touch
// the right or bottom edge when beyond it, then a negative value made 0.
struct Position_fenetre {
  int gauche;
  int haut;
};
Position_fenetre garder_sur_ecran(Position_fenetre p, int largeur, int hauteur, int largeur_ecran, int hauteur_ecran);
