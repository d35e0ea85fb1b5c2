#pragma once
// The one door between the program and the system's names of files and
// folders.
//
// A name (a path) is the system's own bytes, UTF-8 by the desktop's
// convention but any bytes but NUL and "/" in a component: it is not engine
// text. The program holds every path as the system gave it (the program
// folder, a dialog's choice, an entry of a folder) and hands it back as it
// is, through the calls below, so that "café" never becomes "caf\xe9" nor
// "Ωmega" "?mega" on its way. A name is converted only where a person reads
// it (nom_affiche) and where a file of engine text keeps it (nom_en_texte and
// nom_du_texte: macro steps, the external menus). No other file of src/
// hands a name to the system; tests/common/appels_systeme_test.cpp keeps it
// so.
//
// The calls mirror the system's and std::filesystem's of the same role, with
// the same results and errno or error_code.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace systeme {

// --- names and engine text ---------------------------------------------------------

// Whether the name is well-formed UTF-8 (what the desktop writes and shows).
bool nom_utf8(std::string_view nom);
// The name as a message or a caption shows it, in Windows-1252: a character
// that Windows-1252 lacks, and each byte that is not UTF-8, shows as "?".
// For reading only: it never names a file.
std::string nom_affiche(std::string_view nom);
// The engine text that stands for the name in a file that the program keeps
// in Windows-1252 (macro.ini, menus.com): nothing when no text would give the
// same name back through nom_du_texte (a character Windows-1252 lacks, bytes
// that are not UTF-8).
std::optional<std::string> nom_en_texte(std::string_view nom);
// The name that engine text (typed in a box, read from such a file) stands for.
std::string nom_du_texte(std::string_view texte);

// --- the calls that take a name --------------------------------------------------

// open(2), close-on-exec always; errno on failure (-1).
int ouvrir(const std::string& nom, int drapeaux, mode_t droits = 0);
// mkostemp(3), close-on-exec always: `modele` ends in "XXXXXX", which the
// call replaces by the name of the new file it made; errno on failure (-1).
int ouvrir_unique(std::string& modele);
// stat(2) and lstat(2): nothing when the name cannot be looked at (errno).
std::optional<struct stat> etat(const std::string& nom);
std::optional<struct stat> etat_lien(const std::string& nom);
// access(2) with F_OK, R_OK, W_OK.
bool accessible(const std::string& nom, int mode);
// rename(2), unlink(2), remove(3) (a file, a link or an empty folder);
// errno on failure.
bool renommer(const std::string& de, const std::string& vers);
bool delier(const std::string& nom);
bool retirer(const std::string& nom);
// mkdir(2).
bool creer_dossier(const std::string& nom, mode_t droits = 0755);

// std::filesystem's calls of the same role, with its error codes.
std::filesystem::file_status statut(const std::string& nom, std::error_code& erreur);
std::filesystem::file_status statut_lien(const std::string& nom, std::error_code& erreur);
bool existe(const std::string& nom, std::error_code& erreur);
bool est_fichier(const std::string& nom, std::error_code& erreur);
bool est_dossier(const std::string& nom, std::error_code& erreur);
std::uintmax_t taille(const std::string& nom, std::error_code& erreur);
std::filesystem::file_time_type date(const std::string& nom, std::error_code& erreur);
void retailler(const std::string& nom, std::uintmax_t longueur, std::error_code& erreur);
// fs::remove: true when something was removed.
bool supprimer(const std::string& nom, std::error_code& erreur);
bool meme_fichier(const std::string& a, const std::string& b, std::error_code& erreur);
// The absolute name with its links resolved as far as they exist
// (weakly_canonical of the absolute name).
std::string chemin_reel(const std::string& nom, std::error_code& erreur);
// The absolute name, links kept (fs::absolute).
std::string chemin_absolu(const std::string& nom, std::error_code& erreur);
std::string lire_lien(const std::string& nom, std::error_code& erreur);
std::string dossier_courant(std::error_code& erreur);

// One entry of a folder: its name (without the folder) and what it is, links
// followed (a link to nothing is `not_found`).
struct Entree {
  std::string nom;
  std::filesystem::file_type sorte = std::filesystem::file_type::none;
};
// The entries of a folder in the system's order, "." and ".." left out; what
// was read before an error stops the walk, `erreur` then set.
std::vector<Entree> entrees(const std::string& dossier, std::error_code& erreur);

}  // namespace systeme
