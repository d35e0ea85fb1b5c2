#pragma once
// The shape editor's two long runs over the whole shape file: the purge
// (free slots emptied, occupied ones moved towards slot 1, then sorted by
// code) and the removal of doubles (every occupied slot that another one
// covers is emptied).
//
// A run holds the file in memory and works there; the file itself keeps what
// it held until the run ends or is stopped, when the whole result replaces it
// at once (a temporary beside it, renamed over it). A kill, a stop or a write
// failure at any moment thus leaves the file in its old order or its new one,
// every shape in exactly one slot. Whatever another command reads during a
// pass is the file as the run found it. A command that stops a run has the
// run's result written first (valider()), so that it works on the file as
// the run left it; a run that then finds the file changed by another command
// writes nothing more over it.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/records.h"

// The slots that a run reads: 1..20000.
constexpr int kEmplacementsImage = 20000;

// The shape file in memory, slot by slot. Records are moved by index, so
// that a swap costs two numbers.
class Image_formes {
 public:
  // Reads slots 1..20000 of `chemin` (zeros past its end; a missing file is
  // created empty). False when it cannot be opened or read.
  bool ouvrir(const std::string& chemin);
  // How valider() ended.
  enum class Validation {
    faite,             // the file holds the run's result (or nothing changed)
    echec,             // it could not be written: the file is as it was
    modifie_ailleurs,  // another command changed the file since the run read
                       // it: the run's result is not written over that
  };
  // Replaces the file by the run's result, when anything changed since the
  // last time: the file's bytes past the slots changed and past slot 20000
  // stay, and the file grows only as far as the last slot changed. Written
  // whole to `chemin` + ".trav", flushed, with the file's permissions, then
  // renamed over it.
  Validation valider();
  void fermer();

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
  std::string octets_image() const;

  std::string chemin_;
  // The file's bytes as the run read them or last wrote them: another
  // command's write since is found by comparing.
  std::string lu_;
  bool modifie_ = false;
  int64_t etendue_ = 0;  // bytes the result covers: the file's, or up to the last slot changed
  std::vector<Enr_forme> enr_;
  std::vector<uint32_t> ordre_;  // slot s holds enr_[ordre_[s - 1]]
  std::vector<uint8_t> vide_;
  std::vector<uint64_t> clef_;
};
// How a run meets the event loop and its window.
class Controle_execution {
 public:
  virtual ~Controle_execution() = default;
  // One real pass of the event loop. False when the run must end: its stop
  // was requested.
  virtual bool ceder() = 0;
  // The slot being worked on, whenever it moves.
  virtual void progression(int emplacement) {}
  // The blinking indicator toggled.
  virtual void clignoter() {}
};

// How a run ended.
struct Bilan_execution {
  bool arrete = false;  // stopped at a check step
  bool echec = false;   // the file could not be written: it is as it was
  // Another command changed the file during a run that was not stopped: the
  // run's result was not written over that.
  bool modifie_ailleurs = false;
  // The removal of doubles: slots emptied, and of those, how many had another
  // code than the slot that covered them.
  int effaces = 0;
  int autres_codes = 0;
};

// The check step of a run: cheap to call at every step; reads the clock only
// every few thousand calls and makes a pass of the event loop once
// `intervalle` has gone by since the last.
class Pas_controle {
 public:
  Pas_controle(Image_formes& image, Controle_execution& controle, std::chrono::milliseconds intervalle)
      : image_(image),
        controle_(controle),
        intervalle_(intervalle),
        derniere_passe_(std::chrono::steady_clock::now()) {}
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
  // The run's result written at its end, or at its stop; false when that
  // failed (bilan().echec) or the file had changed meanwhile
  // (bilan().modifie_ailleurs, said only at the end of a run not stopped).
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
// What a run says when another command changed the file `nom` meanwhile.
std::string message_formes_modifiees_ailleurs(const std::string& nom);
