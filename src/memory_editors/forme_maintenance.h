#pragma once
// The shape editor's two long runs over the whole shape file: the purge
// (free slots emptied, occupied ones moved towards slot 1, then sorted by
// code) and the removal of doubles (every occupied slot that another one
// covers is emptied).
//
// A run holds the file in memory and works there; what it changes reaches
// the file before every pass of the event loop it makes and at its end, so
// that whatever another command reads meanwhile is the file as it stands
// after a whole step of the run. A run that finds its stop requested after a
// pass writes nothing more: another command may have written the file then.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/records.h"

// The slots that a run reads: 1..20000.
constexpr int kEmplacementsImage = 20000;

// The shape file in memory, slot by slot. Records are moved by index, so
// that a swap costs two numbers, and written back by chunks of slots.
class Image_formes {
 public:
  // Reads slots 1..20000 of `chemin` (zeros past its end; a missing file is
  // created empty). False when it cannot be opened or read.
  bool ouvrir(const std::string& chemin);
  // Writes every slot changed since the last write, in place. False when a
  // write failed.
  bool ecrire();
  void fermer() { fichier_.close(); }

  // Slot s, 1..20000.
  const Enr_forme& emplacement(int s) const { return enr_[ordre_[s - 1]]; }
  bool libre(int s) const { return emplacement(s).code.libre(); }
  // The slot is exactly enr_forme_vide.
  bool vide(int s) const { return vide_[ordre_[s - 1]]; }
  // The code upper-cased, its five bytes read as one big-endian number: the
  // order of the sort.
  uint64_t clef(int s) const { return clef_[ordre_[s - 1]]; }
  void vider(int s);
  void echanger(int a, int b);

 private:
  void marquer(int s);
  static constexpr int kEmplacementsMorceau = 256;
  struct Morceau {
    int premier = 0;  // the first and the last slot changed, 0 for none
    int dernier = 0;
  };

  BinaryFile fichier_;
  std::vector<Enr_forme> enr_;
  std::vector<uint32_t> ordre_;  // slot s holds enr_[ordre_[s - 1]]
  std::vector<uint8_t> vide_;
  std::vector<uint64_t> clef_;
  std::vector<Morceau> morceaux_;
  std::vector<int> morceaux_changes_;
};

// How a run meets the event loop and its window.
class Controle_execution {
 public:
  virtual ~Controle_execution() = default;
  // One real pass of the event loop (the file is written just before). False
  // when the run must end: its stop was requested.
  virtual bool ceder() = 0;
  // The slot being worked on, whenever it moves.
  virtual void progression(int emplacement) {}
  // The blinking indicator toggled.
  virtual void clignoter() {}
};

// How a run ended.
struct Bilan_execution {
  bool arrete = false;  // stopped at a check step
  bool echec = false;   // a write of the file failed: the run ended there
  // The removal of doubles: slots emptied, and of those, how many had another
  // code than the slot that covered them.
  int effaces = 0;
  int autres_codes = 0;
};

// The check step of a run: cheap to call at every step; reads the clock only
// every few thousand calls and makes a pass of the event loop, the changes
// written first, once `intervalle` has gone by since the last.
class Pas_controle {
 public:
  Pas_controle(Image_formes& image, Controle_execution& controle, std::chrono::milliseconds intervalle)
      : image_(image), controle_(controle), intervalle_(intervalle), derniere_passe_(std::chrono::steady_clock::now()) {}
  // False when the run must end (bilan() says why).
  bool operator()() {
    if (--reste_ > 0) return true;
    return passe();
  }
  // For a loop that counts its check steps itself (in a register): the steps
  // left before the clock is read, and those left when the loop hands back.
  int reste() const { return reste_; }
  void reprendre(int reste) { reste_ = reste > 0 ? reste : kPasParHorloge; }
  // The clock read, and a pass of the event loop when it is time: the
  // check step once the count is spent. False when the run must end.
  bool passe();
  // The changes written at the run's end; false when that failed.
  bool terminer();
  Bilan_execution& bilan() { return bilan_; }
  void progression(int emplacement) { controle_.progression(emplacement); }
  void clignoter() { controle_.clignoter(); }

 private:
  static constexpr int kPasParHorloge = 4096;
  Image_formes& image_;
  Controle_execution& controle_;
  std::chrono::milliseconds intervalle_;
  std::chrono::steady_clock::time_point derniere_passe_;
  int reste_ = kPasParHorloge;
  Bilan_execution bilan_;
};

// The purge over slots 1..19999: a slot whose code bytes are all below 33 is
// emptied (and `nb_formes` set to the last other one), the occupied slots are
// moved towards slot 1 in their order, then sorted by code, upper-cased.
Bilan_execution purger(Image_formes& image, Pas_controle& pas, int16_t& nb_formes);

// The removal of doubles from slot `premier` (1..19999) on: every occupied
// slot whose cells another occupied slot of 1..19999 covers (each cell equal,
// or 2 in the covering slot) is emptied.
Bilan_execution supprimer_doubles(Image_formes& image, int premier, Pas_controle& pas);

// The removal's closing message. Windows-1252.
std::string message_doubles(const Bilan_execution& b);
// What a run says when it could not read or write the file `nom`.
std::string message_echec_formes(const std::string& nom);
