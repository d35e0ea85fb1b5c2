/*
 * Serves reads from one cached block of a file and gathers adjoining writes into one pending
 * block, so that runs of small accesses cost few system calls. The free functions tie three shared
 * instances to numbered files 1 and 2. The read window and write buffer of number 2 do not see
 * each other: flush the buffer, then reset the window, before reading back what was written.
 */
#include "common/buffered_file.h"

#include <algorithm>
#include <cerrno>

std::string Fenetre_lecture::lire(const Binary_file& file, int64_t position, int64_t length) {
  const bool dedans = position >= debut_ + 1 && position + length - 1 <= debut_ + longueur() && !texte_.empty();
  if (!dedans) {
    const int64_t taille = file.length();
    if (taille > kTaille) {
      debut_ = position - 1;
      // Near the end the window slides back to stay full: with 50000 bytes and position 30000,
      // debut_ becomes 20000.
      if (taille - position < kTaille) debut_ = taille - kTaille;
      debut_ = std::max<int64_t>(0, debut_);
      texte_ = file.read_available(debut_ + 1, kTaille);
    } else {
      debut_ = 0;
      texte_ = file.read_available(1, taille);
    }
    ++remplissages_;
  }
  const int64_t depart = position - debut_;  // 1-based within the window
  if (depart < 1 || depart > longueur() || length <= 0) return {};
  return texte_.substr(static_cast<size_t>(depart - 1), static_cast<size_t>(length));
}

void Tampon_ecriture::ecrire(Binary_file& file, std::string_view text, int64_t position) {
  const bool suite = position == debut_ + 1 + static_cast<int64_t>(texte_.size());
  if (!suite || static_cast<int64_t>(texte_.size() + text.size()) > kTaille) {
    // A block that fails is dropped, and only the first error is kept.
    if (!texte_.empty() && !file.write(debut_ + 1, texte_) && erreur_ == 0)
      erreur_ = file.error() ? file.error() : EBADF;
    texte_.clear();
    debut_ = position - 1;
  }
  texte_.append(text);
}

namespace {
Fenetre_lecture g_tampon1;
Fenetre_lecture g_tampon2;
Tampon_ecriture g_ecriture2;
}  // namespace

Fenetre_lecture& tampon1() { return g_tampon1; }
Fenetre_lecture& tampon2() { return g_tampon2; }
Tampon_ecriture& ecriture2() { return g_ecriture2; }

void raz_tampon1() { g_tampon1.reset(); }
std::string lire_tampon1(int64_t position, int64_t length) {
  return g_tampon1.lire(fichiers_ouverts().file(1), position, length);
}

void raz_tampon2() { g_tampon2.reset(); }
std::string lire_tampon2(int64_t position, int64_t length) {
  return g_tampon2.lire(fichiers_ouverts().file(2), position, length);
}

void raz_ecriture2() { g_ecriture2.reset(); }
void ecrire_tampon2(std::string_view text, int64_t position) {
  g_ecriture2.ecrire(fichiers_ouverts().file(2), text, position);
}
