#pragma once
// The exact-character memory: the first 15000 records of the active set's
// exact-character file held in memory, in eight banks, with the exact and the
// nearest search over one bank, the one-record refresh, the records past the
// banks held for the recognition cascade and the count of used shape slots.
// This is the subsystem's one door.
//
// Calls are allowed on the user-interface thread only. The loader and the
// nearest search yield to the event loop (through ceder()); while the loader
// runs nothing else may touch file number 1 or the memory.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/ensemble_fichiers.h"
#include "common/progress.h"
#include "common/records.h"

// ---------------------------------------------------------------------------
// The active memory set: the four files that are used and switched together.
// Set 0 is ocr.zub, forme.zub, forme.cmp, script.zub; set K (1..9) is ocr.zuK,
// forme.zuK, forme.cmK, script.zuK. Names only: every reader opens them as
// dossier_programme() followed by the name.
struct jeu_fichiers {
  std::string fichier_precis = "ocr.zub";
  std::string fichier_forme = "forme.zub";
  std::string fichier_compresse = "forme.cmp";
  std::string fichier_script = "script.zub";

  // Set k (0..9); any other k gives set 0.
  static jeu_fichiers du_jeu(int k);
  bool operator==(const jeu_fichiers&) const = default;
};

// A copy over the files of set j, or an extraction of compressed shapes,
// replaces them together (ensemble_fichiers.h): each file of the program
// folder by its name followed by ".tmp" (the compressed file also by
// forme.cmt, the extraction's), through the marker named after the character
// file followed by ".jeu" (ocr.zu5.jeu).
std::vector<Remplacement_fichier> remplacements_jeu(const jeu_fichiers& j);
std::string marqueur_jeu(const jeu_fichiers& j);
// The compression of one shape appends its record to the compressed file
// and then frees its slot in the shape file; in between, this journal beside
// the compressed file (its name followed by ".ajout") holds the compressed
// file's length before the append, the slot and the record: 8 bytes, 4
// bytes (little-endian), then the record's 37 bytes.
std::string journal_compression(const jeu_fichiers& j);

// Finishes a copy or an extraction over set j that a kill interrupted, or
// removes what one that never began left; and finishes a compression that a
// kill cut short (the slot freed when the record reached the compressed
// file, a torn append cut back otherwise), so that the shape stands in
// exactly one of the two files. Called before the set's files are read. False when
// a rename of a commit under way fails again.
bool reprendre_jeu(const jeu_fichiers& j);

// The subsystem's state besides the records themselves.
struct Etat_memoire {
  jeu_fichiers fichiers;  // the active set, set 0 at start-up
  // Shape slots that shape analysis scans, 1..nb_formes; set by derniere_forme,
  // raised by whoever fills a slot above it.
  int16_t nb_formes = 0;
};
Etat_memoire& etat_memoire();

// ---------------------------------------------------------------------------
// Layout: record k (1..15000) of the file sits in array (k - 1) / 75 + 1
// (1..200), column (k - 1) % 75 (0..74). Records past the 15000th stay in the file.
constexpr int kColonnesTableau = 75;
constexpr int kTableaux = 200;
constexpr int kEnregistrementsEnMemoire = kColonnesTableau * kTableaux;  // 15000
constexpr int kBanques = 8;

struct Banque {
  int premier_tableau;  // 1..200
  int dernier_tableau;  // inclusive
  // The bank is searched once the exact-character file is at least this long
  // (bytes): 405 x the records held by the banks before it, 405 for bank 1.
  int64_t seuil_octets;
};
extern const std::array<Banque, kBanques> kBanquesMemoire;  // banks 1..8 at 0..7

// Whether bank b (1..8) is to be searched for a file of `long_memoire` bytes.
bool banque_cherchable(int b, int64_t long_memoire);

// ---------------------------------------------------------------------------
// How one load of the memory reads its file and shows its progress. The
// start-up's load is the default; the set chooser's reload and the
// consolidation's reload read the same file the same way in another frame.
struct Cadre_chargement {
  // Records read from the file at once: 80 (32,400 bytes) at start-up.
  int enregistrements_bloc = 80;
  // Yields to the event loop once per record.
  bool ceder = true;
  // The bar the load writes; nullptr is the main window's, avancement().
  Avancement* barre = nullptr;
  // While the main window is minimised its caption shows the percentage.
  bool titre_reduit = true;
  // Bytes of the file covered, below 0 the file's length; either way at most
  // 15000 records. Records past the end of the file read as zeros.
  int64_t longueur = -1;
};

// Loads the first 15000 records of dossier_programme() + fichier_precis into
// memory, once a copy over the active set that was cut short is finished or
// undone (reprendre_jeu). Closes every open file at its start and at its end and holds the file
// as number 1 in between; a missing file is created empty. Cannot be stopped.
// After each record k the bar gets (k - 1) / 150 whenever that differs from
// what the bar shows and the bar is not at 100, and, with titre_reduit, while
// the main window is minimised its caption becomes "SCRIVOK q%". Slots past
// the records covered are emptied, so that a set switch leaves no record of
// the previous set behind, and the copy of the records past the banks is
// dropped, to be taken at the next search; a file that cannot be opened
// leaves the banks as they were. A file that exists but cannot be written is
// loaded all the same.
// Nothing is shown: the result says whether the file could be written.
enum class Chargement_memoire {
  ecrivable,      // loaded, and learning can write to it
  lecture_seule,  // loaded, but it cannot be written (a read-only file or folder)
  impossible,     // neither opened nor created: the memory is as it was
};
Chargement_memoire charger_memoire_precise(const Cadre_chargement& cadre);
// What a load that did not end ecrivable says of the character file `fichier`,
// under the title kTitreChargementMemoire, Windows-1252: the same words at
// start-up and after a set switch.
std::string message_chargement_memoire(Chargement_memoire issue, const std::string& fichier);
extern const std::string kTitreChargementMemoire;
// The start-up's load: 80-record blocks, a yield per record, the main
// window's bar and minimised caption.
inline Chargement_memoire charger_memoire_precise() { return charger_memoire_precise(Cadre_chargement{}); }

// Empties every record, one value position of the 405 at a time over all the
// records, writing the whole part of p x 100 / 405 into `barre` after
// position p under the loader's rule (only a change, never over 100). Never yields.
void vider_memoire_precise(Avancement& barre);

// Reads the record starting at byte `position` (1-based, (k - 1) x 405 + 1)
// back from file number 1, already written by the caller, into its slot.
// Changes nothing when no file is open as number 1, when `position` is not a
// record start, or when the record is past the 15000th (the copy of those
// follows the file's writes by itself, hors_banques_a_jour). Never yields.
void maj_memoire_precise(int64_t position);

// Sets etat_memoire().nb_formes to the highest used slot (1..19999, any of its
// five code bytes not NUL) of dossier_programme() + fichier_forme, or to 19999
// when none is used or the file cannot be read. Closes every open file at its
// start and end; a missing file is created empty. Returns the value set.
int16_t derniere_forme();

// ---------------------------------------------------------------------------
// The searches over bank b (1..8). Both write only car_score and car_codes 1..5
// (indices 0..4) of `car`; car_codes 6..10 and the box are never touched.
//
// Exact search: the first record of the bank, in file order, whose 400 image
// bytes equal `image` and whose code is not all NUL gives its five code bytes
// to car_codes and 0 to car_score. Nothing found: `car` is unchanged. Never yields.
void recherche_exacte(int b, const Image_car& image, Caractere& car);

// Nearest search: the distance of a record is the number of differing cells.
// A record with a code replaces the best when its distance d is 0, or is below
// car_score (read afresh as it falls) and not above tol_maxi; ties keep the
// earlier record. The first best at or below tol_ocr returns at once. After each
// array of 75 records the search yields and returns when the run flag reads
// "&Extraire". Tolerances are never negative at the callers.
void recherche_proche(int b, const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi);

// ---------------------------------------------------------------------------
// The records past the 15000th, which the banks do not hold. The recognition
// cascade searches them after bank 8, in file order from record 15001 (number
// 1 past the banks), with the rules and the costs of the bank searches: in a
// copy of the file open as number 1, held in the banks' layout. The copy is
// taken from the file again before a search whenever that file has been
// opened for writing or written since it was taken (generation_ecritures of
// its path), so that no writer, whatever its command, leaves it stale, and a
// new run, which opens the file, always starts from the file as it stands.
// It holds every record past the banks, however long the file: 408 bytes a
// record against the file's 405 (a code is held as one word), about the room
// those records take on disk, and a copy taken again never holds the old one
// beside it.

// Brings the copy up to date with the file open as number 1 and returns how
// many records past the banks it holds: every record that begins within the
// file, a record cut by the end of the file padded with NUL bytes; 0 when no
// file is open as number 1.
int64_t hors_banques_a_jour();
// Over the records premier..dernier past the banks (1..hors_banques_a_jour()),
// as recherche_exacte over a bank: the first whose image is `image` and whose
// code is not all NUL gives car_codes 1..5 its code and car_score 0. True when found.
bool recherche_exacte_hors_banques(const Image_car& image, int64_t premier, int64_t dernier, Caractere& car);
// As recherche_proche over those records, without its yields: true as soon
// as the best is within tol_ocr.
bool recherche_proche_hors_banques(const Image_car& image, int64_t premier, int64_t dernier, Caractere& car,
                                   float tol_ocr, float tol_maxi);

// The distance of the nearest searches, the main cascade's and the trial's:
// the cells (bits) that differ between two 400-byte images, or, once the
// count passes `limite`, some count above it. The count only grows, so the
// test against the limit falls between chunks of 64-bit words: a short first
// chunk leaves a far record after 16 bytes, the longer ones keep the tests
// few on a near record. `difference(w)` counts the differing cells of word w
// (0..49), so that a store may keep a record's words where it likes; the
// first two chunks, words 0 to 7, are the head that a far record seldom gets
// past. Inlined so that the nearest search, built for the processor's
// popcount, counts with it.
inline constexpr int kMotsPremierTronconDistance = 2;
inline constexpr int kMotsTronconDistance = 6;
inline constexpr int kMotsTeteDistance = kMotsPremierTronconDistance + kMotsTronconDistance;
template <class Difference>
inline __attribute__((always_inline)) int distance_par_mots(Difference difference, int limite) {
  constexpr int kMots = Image_car::kTaille / 8;
  static_assert((kMots - kMotsTeteDistance) % kMotsTronconDistance == 0);
  int d = 0;
  for (int w = 0; w < kMotsPremierTronconDistance; ++w) d += difference(w);
  if (d > limite) return d;
  for (int w = kMotsPremierTronconDistance; w < kMotsTeteDistance; ++w) d += difference(w);
  if (d > limite) return d;
  for (int t = kMotsTeteDistance; t < kMots; t += kMotsTronconDistance) {
    for (int w = t; w < t + kMotsTronconDistance; ++w) d += difference(w);
    if (d > limite) return d;
  }
  return d;
}

// The distance between the images at `a` and `b` (no alignment asked).
inline __attribute__((always_inline)) int distance_cellules(const uint8_t* a, const uint8_t* b,
                                                            int limite = Image_car::kTaille * 8) {
  return distance_par_mots(
      [a, b](int w) {
        uint64_t x, y;
        std::memcpy(&x, a + 8 * w, 8);
        std::memcpy(&y, b + 8 * w, 8);
        return std::popcount(x ^ y);
      },
      limite);
}

// The eight entry points per search, as the recognition cascade and the
// auto-configuration call them. The exact ones ignore the tolerances.
inline void recherche_exacte_1(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(1, image, car);
}
inline void recherche_exacte_2(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(2, image, car);
}
inline void recherche_exacte_3(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(3, image, car);
}
inline void recherche_exacte_4(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(4, image, car);
}
inline void recherche_exacte_5(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(5, image, car);
}
inline void recherche_exacte_6(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(6, image, car);
}
inline void recherche_exacte_7(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(7, image, car);
}
inline void recherche_exacte_8(const Image_car& image, Caractere& car, float, float) {
  recherche_exacte(8, image, car);
}
inline void recherche_proche_1(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(1, image, car, tol_ocr, tol_maxi);
}
inline void recherche_proche_2(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(2, image, car, tol_ocr, tol_maxi);
}
inline void recherche_proche_3(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(3, image, car, tol_ocr, tol_maxi);
}
inline void recherche_proche_4(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(4, image, car, tol_ocr, tol_maxi);
}
inline void recherche_proche_5(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(5, image, car, tol_ocr, tol_maxi);
}
inline void recherche_proche_6(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(6, image, car, tol_ocr, tol_maxi);
}
inline void recherche_proche_7(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(7, image, car, tol_ocr, tol_maxi);
}
inline void recherche_proche_8(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  recherche_proche(8, image, car, tol_ocr, tol_maxi);
}
