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

// The walk of add, search and delete: the first line that matches the boxes
// exactly or by a keyword, with the position of its picture.
struct Image_trouvee {
  size_t ligne = 0;       // 0-based index of the line
  int64_t position = 1;   // 1-based start of its picture in the store
  int64_t taille = 0;
};
std::optional<Image_trouvee> parcourir_index(const std::vector<std::string>& lignes, const Mots_cles& boites);

// Copies the stored picture at `position` of `taille` bytes into a new file
// `destination` (the old one deleted first). At most the bytes the store
// holds after the position are copied, whatever size the line claims. False
// when the destination cannot be written.
bool extraire_image(const std::string& stock, int64_t position, int64_t taille, const std::string& destination);
// Writes the whole file `source` into the store at `position` (the store
// created when missing). False when either file fails.
bool stocker_image(const std::string& source, const std::string& stock, int64_t position);
