#pragma once
// Buffered access to the binary files open as numbers 1 and 2: a cached read
// window of 30000 bytes and, for number 2, a write buffer that gathers
// contiguous writes into blocks of at most 30000 bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/binary_file.h"

// A read window over one open file. Writes to the file are not seen until reset().
class Fenetre_lecture {
 public:
  static constexpr int64_t kTaille = 30000;

  void reset() {
    debut_ = 0;
    texte_.clear();
  }
  // At most `length` bytes from `position` (1-based): fewer when the file (and
  // so the window) ends first, none when `position` lies past its end. A read
  // outside the window refills it so that it starts at `position`, or ends at
  // the file's last byte when fewer than 30000 bytes follow; a file of at most
  // 30000 bytes is read whole.
  std::string lire(const Binary_file& file, int64_t position, int64_t length);

  int64_t debut() const { return debut_; }
  int64_t longueur() const { return static_cast<int64_t>(texte_.size()); }
  // How many times the window was filled from the file.
  int64_t remplissages() const { return remplissages_; }

 private:
  int64_t debut_ = 0;  // file bytes before the window
  std::string texte_;
  int64_t remplissages_ = 0;
};

// A write buffer over one open file: the file receives the same bytes in the
// same order as if every write had been made at once.
class Tampon_ecriture {
 public:
  static constexpr int64_t kTaille = 30000;

  // Drops the pending block without writing it.
  void reset() {
    debut_ = 0;
    texte_.clear();
    erreur_ = 0;
  }
  // Continues the pending block when `position` follows it and it stays within
  // 30000 bytes; otherwise writes the block first. An empty text at position
  // -1 is the final flush.
  void ecrire(Binary_file& file, std::string_view text, int64_t position);
  void vider(Binary_file& file) { ecrire(file, {}, -1); }

  int64_t debut() const { return debut_; }
  const std::string& en_attente() const { return texte_; }
  // The errno of the first block that could not be written since reset(); 0
  // while every block went out.
  int erreur() const { return erreur_; }

 private:
  int64_t debut_ = 0;  // file bytes before the pending block
  std::string texte_;
  int erreur_ = 0;
};

// File number 1 (the exact-character file).
void raz_tampon1();
std::string lire_tampon1(int64_t position, int64_t length);
Fenetre_lecture& tampon1();

// File number 2 (OCR.tmp, OCR1.tmp).
void raz_tampon2();
std::string lire_tampon2(int64_t position, int64_t length);
void raz_ecriture2();
void ecrire_tampon2(std::string_view text, int64_t position);
Fenetre_lecture& tampon2();
Tampon_ecriture& ecriture2();
