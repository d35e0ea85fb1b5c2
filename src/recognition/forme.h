#pragma once
// The coarse shape of a character and the shape files held in memory: the
// readings of a character image into a grille_forme, the tolerance of a near
// shape match, and the compressed file and the slots of the shape file of the
// active memory set, read once and kept until a writer changes them.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/records.h"

// Where the last shape analysis found its result: -1 a compressed record,
// s (1..19999) a slot, 20000 + s .. 80000 + s the adapted passes, 0 a near
// compressed record or a refused result. Shape analysis leaves it alone when it
// finds nothing, so each caller sets it first. Separation uses it as its
// fragment count and leaves it at 0.
float& forme_trouvee();

// How an image is cut into the 8 x 16 cells of a grid: cell (r, c), from 0,
// covers image rows 5r .. 5r + 4 and columns largeur_case x c .. largeur_case x
// (c + 1) - 1 (none past column 79), for c below `colonnes`; the other cells
// stay empty. A cell is full from `seuil_plein` ink pixels on, weak from 1.
struct Lecture_grille {
  int largeur_case;
  int colonnes;
  int seuil_plein;
};
// The reading the shape files store: 25 pixels a cell, full from 11.
inline constexpr Lecture_grille kLectureStandard{5, 16, 11};
// Cells 4 pixels wide over image columns 0..63, full from 15 of 20.
inline constexpr Lecture_grille kLectureElargie{4, 16, 15};
// Cells 6 pixels wide, 14 of them, full from 8 of 30.
inline constexpr Lecture_grille kLectureRetrecie{6, 14, 8};

// The grid of `img_lignes` (40 strings of 80 characters, "!" = ink, anything
// else background; missing rows and columns are background). Never holds 2.
grille_forme lire_grille(const std::vector<std::string>& img_lignes, const Lecture_grille& lecture = kLectureStandard);
grille_forme lire_grille(const Image_car& image, const Lecture_grille& lecture = kLectureStandard);

// Differing cells a near shape match may have, 0..20: 0 with "Tolérance forme
// 0%" (tolerance_forme_0), else Fix((40 - Fix(v / 2.5)) / 2) for v = "Tolérance
// maxi" (tolerance_maxi, %).
int seuil_forme(const Options_extraction& options);

// The shape files of the active set in memory. Each grid is also held packed
// two bits a cell (the signature's layout) so that a whole grid is compared
// with a few 64-bit operations.
struct Grille_paquet {
  std::array<uint64_t, 4> mots{};
  static Grille_paquet depuis(const signature_forme& s);
  static Grille_paquet depuis(const grille_forme& g);
};

struct Forme_compressee {
  Grille_paquet signature;
  std::array<uint8_t, 5> code{};
};

class Memoire_formes {
 public:
  // Brings both files up to date: a file is read again when its path, length
  // or modification time changed, or after invalider(). A missing file is
  // created empty; a file that cannot be read holds no record. The files are
  // looked at again only after a write of this program's files.
  void actualiser(const std::string& chemin_forme, const std::string& chemin_compresse);
  // Makes the next actualiser() read both files again.
  void invalider() { a_jour_ = false; }

  // Records of the compressed file in order; a partial last record is padded
  // with NUL bytes.
  const std::vector<Forme_compressee>& compressees() const { return compressees_; }
  // Slots 1..nombre_emplacements() that the file holds (a partial last slot
  // padded with NUL); those past them are free. For s in that range:
  int nombre_emplacements() const { return static_cast<int>(codes_.size()); }
  bool libre(int s) const { return drapeaux_[s - 1] & kLibre; }  // all five code bytes NUL
  // The first slot that is not free, 0 when every slot is.
  int premier_occupe() const { return premier_occupe_; }
  bool reguliere(int s) const { return !(drapeaux_[s - 1] & kIrreguliere); }  // every cell byte 0..3
  const Grille_paquet& paquet(int s) const { return paquets_[s - 1]; }        // meaningful when reguliere(s)
  const grille_forme& cases(int s) const { return cases_[s - 1]; }            // the cell bytes as stored
  const std::array<uint8_t, 5>& code(int s) const { return codes_[s - 1]; }
  // The same for the scans' inner loop: slot s at index s - 1; a flag byte of
  // 0 is a used, regular slot.
  const Grille_paquet* paquets() const { return paquets_.data(); }
  const uint8_t* drapeaux() const { return drapeaux_.data(); }
  // Times a file was read, for the tests of the cache.
  int lectures() const { return lectures_; }

 private:
  struct Version {
    std::string chemin;
    int64_t longueur = -1;
    int64_t date = 0;  // nanoseconds
    bool operator==(const Version&) const = default;
  };
  static Version version_de(const std::string& chemin);
  void lire_formes(const std::string& chemin);
  void lire_compressees(const std::string& chemin);

  static constexpr uint8_t kLibre = 1;
  static constexpr uint8_t kIrreguliere = 2;

  bool a_jour_ = false;
  // generation_ecritures() of each file when both were last looked at: until
  // they move, nothing of this program has written them.
  std::pair<uint64_t, uint64_t> generation_vue_{0, 0};
  Version forme_;
  Version compresse_;
  std::vector<Forme_compressee> compressees_;
  // One entry per slot, the packed grids apart so that a scan walks 32 bytes a slot.
  std::vector<Grille_paquet> paquets_;
  std::vector<uint8_t> drapeaux_;
  std::vector<std::array<uint8_t, 5>> codes_;
  std::vector<grille_forme> cases_;
  int lectures_ = 0;
  int premier_occupe_ = 0;
};

// The program's one copy, for the active set.
Memoire_formes& memoire_formes();

// Every writer of a shape file or a compressed shape file (the shape editor,
// the character panel, shape learning) calls this once it has written, so that
// the next analysis reads the file again even within one clock tick.
inline void formes_modifiees() { memoire_formes().invalider(); }
