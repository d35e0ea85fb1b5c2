#pragma once
// The image library: the index imgini.zub, one Ligne_image per stored picture
// in storage order, and the store imgbmp.zub, the picture files back to back.
// The picture of the n-th line (deleted lines counted) starts at 1 + the sizes
// of the lines before it. Positions and sizes are 64-bit.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kFichierIndexImages = "imgini.zub";
inline constexpr const char* kFichierStockImages = "imgbmp.zub";
inline constexpr const char* kFichierImageCourante = "temp.bmp";

// Ends each of the six keywords of an index line ("¤").
inline constexpr char kSeparateurMotsCles = '\xA4';
inline constexpr int kNbMotsCles = 6;
using Mots_cles = std::array<std::string, kNbMotsCles>;

// An index line: six keywords each ended by "¤" (empty ones included), one
// space, the picture's size in decimal digits. A deleted picture keeps its
// line with six empty keywords and its size.
struct Ligne_image {
  Mots_cles mots_cles;
  int64_t taille = 0;  // bytes; 0 when no digits follow the first space
};
Ligne_image lire_ligne_image(std::string_view ligne);
int64_t taille_ligne_image(std::string_view ligne);
std::string ecrire_ligne_image(const Mots_cles& mots_cles, int64_t taille);

// k0 "¤" k1 "¤" … k5 "¤": the key that six keyword boxes describe.
std::string cle_image(const Mots_cles& boites);

// The line begins with the key, case ignored: its six keywords equal the
// boxes position by position.
bool correspondance_exacte(std::string_view ligne, std::string_view cle);
// One of the line's keywords equals `mot` (case ignored); an empty `mot` and
// a deleted line never match.
bool correspondance_mot_cle(std::string_view ligne, std::string_view mot);
// Some filled box equals one of the line's keywords.
bool correspondance_mots_cles(std::string_view ligne, const Mots_cles& boites);

// Whether the picture at 1-based `position` of `taille` bytes lies within a
// store of `longueur` bytes.
bool image_dans_stock(int64_t position, int64_t taille, int64_t longueur);
// The 1-based number of the first index line whose picture, placed after the
// sizes of the lines before it, runs past the end of a store of
// `longueur_stock` bytes; 0 when every picture lies within the store. Sizes
// written by hand or damaged are caught here before anything sums them.
size_t ligne_hors_stock(const std::vector<std::string>& lignes, int64_t longueur_stock);
// The length of the store of `dossier`: 0 when it is missing, none when it
// exists and cannot be opened (its length is then unknown).
std::optional<int64_t> longueur_stock_images(const std::string& dossier);
// What the user is told of such a line.
std::string message_index_endommage(size_t ligne);

// The walk of add, search and delete: the first line that matches the boxes
// exactly or by a keyword, with the position of its picture.
struct Image_trouvee {
  size_t ligne = 0;      // 0-based index of the line
  int64_t position = 1;  // 1-based start of its picture in the store
  int64_t taille = 0;
  bool exacte = false;  // the six keywords equal the boxes; else one keyword does
};
// The walk stops at a line whose position no longer fits in 64 bits.
std::optional<Image_trouvee> parcourir_index(const std::vector<std::string>& lignes, const Mots_cles& boites);

// Copies the stored picture at `position` of `taille` bytes into a new file
// `destination` (the old one deleted first). At most the bytes the store
// holds after the position are copied, whatever size the line claims. False
// when the destination cannot be written.
bool extraire_image(const std::string& stock, int64_t position, int64_t taille, const std::string& destination);
// Writes the whole file `source` into the store at `position` (the store
// created when missing). False when either file fails.
bool stocker_image(const std::string& source, const std::string& stock, int64_t position);

// ---- What the library window does with the files.

inline constexpr const char* kFichierIndexImagesTmp = "imgini.tmp";
inline constexpr const char* kFichierStockImagesTmp = "imgbmp.tmp";
// The line of a deleted picture begins with six empty keywords and a space.
bool ligne_image_supprimee(std::string_view ligne);

// Leading empty boxes removed (a, "", b stays; "", "", chat becomes chat …).
Mots_cles tasser_mots_cles(Mots_cles boites);
// The six keywords of a line in their stored places, empty ones included.
Mots_cles mots_cles_de_ligne(std::string_view ligne);
// The entry of the picture list: each filled keyword followed by one space;
// "" for a deleted line.
std::string entree_liste_images(std::string_view ligne);

// Which keyword commands the boxes allow.
struct Commandes_mots_cles {
  bool ajouter = false;
  bool chercher = false;
  bool supprimer = false;
  bool raz = false;
  bool raz_change = true;  // false: "&R.A.Z." keeps its state (a box holds a space or "¤")
};
Commandes_mots_cles controler_mot_cle(const Mots_cles& boites, bool image_chargee);

// The file list's pattern for a folder: nothing (no file listed) for the
// program folder and every folder below it, links resolved and whole path
// components compared; else "*.bmp" for the first file type, "*.*" for any
// other.
std::optional<std::string> filtre_fichiers_image(const std::string& dossier_liste, const std::string& dossier_prog,
                                                 int type_fichiers);

// The file begins as a picture of a kind the program loads does: BMP or DIB,
// icon or cursor, JPEG, GIF, PNG, or a Windows metafile (placeable or not).
bool entete_image_connue(std::string_view debut);
// Bytes enough for entete_image_connue.
inline constexpr size_t kOctetsEnteteImage = 18;

enum class Copie_image {
  faite,
  illisible,
  format_incorrect,  // longer than the bound, or not beginning as a picture: nothing copied
};
// Copies a chosen file to `destination` (temp.bmp). Only a regular file is
// copied, and never the destination itself reached through a link. Its size
// and its first bytes are checked before it is read, so that a large file
// that is no picture is refused at once.
Copie_image copier_image_choisie(const std::string& source, const std::string& destination, int64_t taille_maximale);

enum class Ajout_image {
  fait,
  image_non_ecrite,
  index_non_ecrit,
  index_endommage,  // a line's picture runs past the store's end (ligne_hors_stock): nothing written
};
// Stores the picture file `image` under the keywords: its bytes at 1 + the
// sizes of every line (deleted ones included) of the index, then its line
// at the end of the index, through imgini.tmp. The line is written only once
// the whole picture is.
Ajout_image ajouter_image(const std::string& dossier, const Mots_cles& boites, const std::string& image);

// Turns every line equal to `attendue` into the deleted line of the same
// size, through imgini.tmp; the number of lines turned (0: the index stays
// as it was).
int supprimer_ligne_image(const std::string& dossier, const std::string& attendue, int64_t taille);

// Drops the deleted pictures: a new store of the kept pictures and a new
// index of their lines replace the two files as one set. The store then
// ends after its last picture. An index without deleted lines is left as it
// is. The library stays as it was when a file cannot be read or written, and
// when a line's picture runs past the store's end (ligne_hors_stock).
enum class Compactage_images { fait, echec, index_endommage };
Compactage_images compacter_images(const std::string& dossier);
// Finishes a replacement of the index and the store that a kill
// interrupted, or removes its leftovers; the library's readers call it first.
void reprendre_bibliotheque(const std::string& dossier);
