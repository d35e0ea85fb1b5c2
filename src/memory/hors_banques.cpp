// The records past the banks, held as a copy of the file open as number 1.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/binary_file.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"

namespace {

// The file's bytes before record 15001.
constexpr int64_t kOctetsBanques = static_cast<int64_t>(kEnregistrementsEnMemoire) * Enr_precis::kTaille;
// Records read from the file at once when the copy is taken.
constexpr int64_t kEnregistrementsBloc = 1000;

struct Copie {
  Enregistrements_precis enregistrements;
  // The file the copy was taken from and its generation then; none before the first copy.
  std::string chemin;
  std::optional<uint64_t> generation;
  int64_t lectures = 0;
};

Copie& copie() {
  static Copie c;
  return c;
}

void prendre(Copie& c, const Binary_file& f) {
  // The generation is read before the file: a write in between would only
  // make the next look take the copy again.
  c.generation = generation_ecritures(f.path());
  c.chemin = f.path();
  ++c.lectures;
  const int64_t longueur = f.length();
  const int64_t nombre =
      longueur > kOctetsBanques ? (longueur - kOctetsBanques + Enr_precis::kTaille - 1) / Enr_precis::kTaille : 0;
  // Every record is written again below, so a copy of another size gives its
  // room back before it takes the new one: the old and the new are never held
  // at once, and no room is held for records the file no longer has.
  if (nombre != c.enregistrements.nombre()) c.enregistrements = Enregistrements_precis();
  c.enregistrements.redimensionner(nombre);
  for (int64_t debut = 1; debut <= nombre; debut += kEnregistrementsBloc) {
    const int64_t n = std::min(kEnregistrementsBloc, nombre - debut + 1);
    // Bytes past the end of the file read as NUL.
    const std::string bloc = f.read(kOctetsBanques + (debut - 1) * Enr_precis::kTaille + 1, n * Enr_precis::kTaille);
    const auto* octets = reinterpret_cast<const uint8_t*>(bloc.data());
    for (int64_t i = 0; i < n; ++i) c.enregistrements.poser(debut + i, octets + i * Enr_precis::kTaille);
  }
}

}  // namespace

void oublier_hors_banques() {
  Copie& c = copie();
  c.enregistrements = Enregistrements_precis();
  c.chemin.clear();
  c.generation.reset();
}

const Enregistrements_precis& enregistrements_hors_banques() { return copie().enregistrements; }
int64_t lectures_hors_banques() { return copie().lectures; }

int64_t hors_banques_a_jour() {
  Copie& c = copie();
  Open_files& fichiers = fichiers_ouverts();
  if (!fichiers.is_open(1)) return 0;
  const Binary_file& f = fichiers.file(1);
  if (!c.generation || c.chemin != f.path() || *c.generation != generation_ecritures(f.path())) prendre(c, f);
  return c.enregistrements.nombre();
}

bool recherche_exacte_hors_banques(const Image_car& image, int64_t premier, int64_t dernier, Caractere& car) {
  const Enregistrements_precis& r = copie().enregistrements;
  dernier = std::min(dernier, r.nombre());
  if (premier < 1 || premier > dernier) return false;
  alignas(64) uint64_t mots[Enregistrements_precis::kMotsImage];
  std::memcpy(mots, image.octets.data(), sizeof mots);
  const int64_t k = premier_egal(r, mots, premier, dernier);
  if (k == 0) return false;
  poser_codes(car, r.code(k));
  car.car_score = 0.0f;
  return true;
}

bool recherche_proche_hors_banques(const Image_car& image, int64_t premier, int64_t dernier, Caractere& car,
                                   float tol_ocr, float tol_maxi) {
  const Enregistrements_precis& r = copie().enregistrements;
  dernier = std::min(dernier, r.nombre());
  if (premier < 1 || premier > dernier) return false;
  return recherche_proche_suite(r, premier, dernier, image, car, tol_ocr, tol_maxi);
}
