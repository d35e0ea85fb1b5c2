// The count of used shape slots, read from the shape file in one pass.
#include <algorithm>
#include <string>

#include "common/binary_file.h"
#include "common/program.h"
#include "memory/memoire_precise.h"

namespace {
// Byte offset of a slot's code within its 133 bytes.
constexpr int kDebutCode = 128;
constexpr int kOctetsCode = 5;
}  // namespace

int16_t derniere_forme() {
  Open_files& fichiers = fichiers_ouverts();
  fichiers.close_all();
  int16_t dernier = Enr_forme::kDernierEmplacement;
  if (fichiers.open(1, chemin_programme(etat_memoire().fichiers.fichier_forme))) {
    const std::string octets =
        fichiers.file(1).read_available(1, static_cast<int64_t>(Enr_forme::kDernierEmplacement) * Enr_forme::kTaille);
    // Slots past the end of the file read as NUL, so only the slots it holds count.
    const int tenus = static_cast<int>(octets.size() / Enr_forme::kTaille);
    const int partiel = static_cast<int>(octets.size() % Enr_forme::kTaille) > kDebutCode ? 1 : 0;
    for (int s = std::min<int>(tenus + partiel, Enr_forme::kDernierEmplacement); s >= 1; --s) {
      const size_t debut = static_cast<size_t>(s - 1) * Enr_forme::kTaille + kDebutCode;
      const size_t fin = std::min(octets.size(), debut + kOctetsCode);
      if (std::any_of(octets.begin() + debut, octets.begin() + fin, [](char c) { return c != 0; })) {
        dernier = static_cast<int16_t>(s);
        break;
      }
    }
  }
  etat_memoire().nb_formes = dernier;
  fichiers.close_all();
  return dernier;
}
