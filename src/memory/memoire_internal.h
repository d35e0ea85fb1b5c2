#pragma once
// The in-memory store behind memoire_precise.h, for the subsystem's own files,
// its tests and its benchmark. Other code goes through memoire_precise.h.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "common/records.h"
#include "memory/memoire_precise.h"

// Room for a vector whose data starts on a cache line.
template <class T>
struct Allocateur_ligne {
  using value_type = T;
  static constexpr std::align_val_t kLigne{64};
  Allocateur_ligne() = default;
  template <class U>
  Allocateur_ligne(const Allocateur_ligne<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kLigne)); }
  void deallocate(T* p, size_t) { ::operator delete(p, kLigne); }
  bool operator==(const Allocateur_ligne&) const { return true; }
};

// Records of the exact-character file, numbered from 1. The searches compare
// a record's image word by word and mostly leave it within its first two
// chunks of words (distance_par_mots), so each image is held in two parts:
// its head, those first 64 bytes, in one array where each head is one cache
// line, and the rest, 336 bytes, in another; a scan that leaves records
// early reads one line a record, one after the other. The codes are one
// 64-bit word each holding the five code bytes in its low bytes (in memory
// order) and zeros above, so that a free record is a zero word.
class Enregistrements_precis {
 public:
  static constexpr int kMotsImage = Image_car::kTaille / 8;                             // 50
  static constexpr int kMotsTete = kMotsPremierTronconDistance + kMotsTronconDistance;  // 8
  static constexpr int kMotsReste = kMotsImage - kMotsTete;                             // 42

  explicit Enregistrements_precis(int64_t nombre = 0) { redimensionner(nombre); }

  int64_t nombre() const { return static_cast<int64_t>(codes_.size()); }
  const uint64_t* tete(int64_t k) const { return &tetes_[static_cast<size_t>(k - 1) * kMotsTete]; }
  const uint64_t* reste(int64_t k) const { return &restes_[static_cast<size_t>(k - 1) * kMotsReste]; }
  uint64_t code(int64_t k) const { return codes_[static_cast<size_t>(k - 1)]; }
  bool libre(int64_t k) const { return codes_[static_cast<size_t>(k - 1)] == 0; }
  // Word w (0..49) of record k's image.
  uint64_t mot(int64_t k, int w) const { return w < kMotsTete ? tete(k)[w] : reste(k)[w - kMotsTete]; }
  Enr_precis enregistrement(int64_t k) const;

  // Stores the 405 bytes of a record into slot k.
  void poser(int64_t k, const uint8_t* octets405);
  void vider(int64_t k);
  void vider_tout();
  // Keeps the first n records; records added are empty.
  void redimensionner(int64_t n);

 private:
  std::vector<uint64_t, Allocateur_ligne<uint64_t>> tetes_;
  std::vector<uint64_t> restes_;
  std::vector<uint64_t> codes_;
};

// The cells that differ between `image` (400 bytes, no alignment asked) and
// record k's image, or some count above `limite` once it passes it, as
// distance_cellules counts them.
inline __attribute__((always_inline)) int distance_enregistrement(const uint8_t* image, const Enregistrements_precis& r,
                                                                  int64_t k, int limite) {
  const uint64_t* tete = r.tete(k);
  const uint64_t* reste = r.reste(k);
  return distance_par_mots(
      [image, tete, reste](int w) {
        uint64_t x;
        std::memcpy(&x, image + 8 * w, 8);
        const uint64_t y =
            w < Enregistrements_precis::kMotsTete ? tete[w] : reste[w - Enregistrements_precis::kMotsTete];
        return std::popcount(x ^ y);
      },
      limite);
}

// The first 15000 records, in the banks' arrays.
class Memoire_precise : public Enregistrements_precis {
 public:
  Memoire_precise() : Enregistrements_precis(kEnregistrementsEnMemoire) {}

  // The record in array a (1..200), column c (0..74).
  Enr_precis enregistrement_en(int a, int c) const { return enregistrement(numero(a, c)); }

  static int numero(int a, int c) { return (a - 1) * kColonnesTableau + c + 1; }
  static int tableau(int k) { return (k - 1) / kColonnesTableau + 1; }
  static int colonne(int k) { return (k - 1) % kColonnesTableau; }
};

Memoire_precise& memoire_precise();

// The copy of the records past the banks (hors_banques_a_jour), record 15001
// numbered 1.
const Enregistrements_precis& enregistrements_hors_banques();
// Drops the copy and its room: the next search takes it from the file. The
// loader does so, since a load follows a set switch or a consolidation.
void oublier_hors_banques();
// How many times the copy was taken from the file since the program started.
int64_t lectures_hors_banques();

// The searches' scans over records k0..k1 of `r`, in order. The first record
// whose image is `mots` and whose code is not free; 0 when none.
int64_t premier_egal(const Enregistrements_precis& r, const uint64_t* mots, int64_t k0, int64_t k1);
// The first record with a code whose distance to `image` is within `limite`.
struct Trouve {
  int64_t k = 0;  // record number, 0 = none
  int d = 0;
};
Trouve premier_dans_limite(const uint8_t* image, const Enregistrements_precis& r, int64_t k0, int64_t k1, int limite);
// The nearest search over records k0..k1 of `r`, with no yield: a record with
// a code replaces the best of `car` under the rule of recherche_proche; true
// as soon as the best is within tol_ocr.
bool recherche_proche_suite(const Enregistrements_precis& r, int64_t k0, int64_t k1, const Image_car& image,
                            Caractere& car, float tol_ocr, float tol_maxi);

// Gives `car` the five code bytes of a record's code word as car_codes 1..5.
inline void poser_codes(Caractere& car, uint64_t code) {
  for (int i = 0; i < 5; ++i) car.car_codes[i] = static_cast<int16_t>((code >> (8 * i)) & 0xFF);
}

// The largest distance that a record may have and still become the best, given
// the best so far and the abandonment threshold: d survives when d == 0, or
// d < car_score and d <= tol_maxi, that is when d <= this value (never below 0).
// A NaN threshold never abandons, as the comparisons it stands for are false.
int limite_distance(float car_score, float tol_maxi);
