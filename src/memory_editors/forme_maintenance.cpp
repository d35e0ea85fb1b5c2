#include "memory_editors/forme_maintenance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "memory_editors/forme_fichier.h"
#include "recognition/forme.h"

namespace {

constexpr int kDernier = Enr_forme::kDernierEmplacement;
// A code keeps its slot through the purge when one of its bytes is at least this.
constexpr uint8_t kPremierCaractereGarde = 33;
// The sort starts below every code that can stay: five spaces.
constexpr uint64_t kClefDepart = 0x2020202020ULL;

uint64_t clef_de(const Code_enr<5>& code) {
  uint64_t k = 0;
  for (uint8_t b : code.octets) k = (k << 8) | cp1252::upper(b);
  return k;
}

bool est_vide(const Enr_forme& e) {
  static const Enr_forme vide = enr_forme_vide();
  return std::memcmp(&e, &vide, sizeof e) == 0;
}

}  // namespace

// ---------------------------------------------------------------- the image

namespace {

constexpr int64_t kOctetsImage = static_cast<int64_t>(kEmplacementsImage) * Enr_forme::kTaille;

// The file's first kOctetsImage bytes and its length, as they stand.
bool lire_tete(int fd, std::string& tete, int64_t& longueur) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  longueur = static_cast<int64_t>(st.st_size);
  tete.resize(static_cast<size_t>(std::min(longueur, kOctetsImage)));
  for (size_t fait = 0; fait < tete.size();) {
    const ssize_t n = ::pread(fd, tete.data() + fait, tete.size() - fait, static_cast<off_t>(fait));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool Image_formes::ouvrir(const std::string& chemin) {
  chemin_ = chemin;
  modifie_ = false;
  // What a run killed while it wrote its result left.
  systeme::delier(chemin + ".trav");
  {
    // Creates a missing file, as every opening of the shape file does.
    Binary_file f;
    if (!f.open(chemin)) return false;
  }
  const int fd = systeme::ouvrir(chemin, O_RDONLY);
  if (fd < 0) return false;
  int64_t longueur = 0;
  // A read cut short would pass for free slots, which the purge empties.
  const bool lu = lire_tete(fd, lu_, longueur);
  ::close(fd);
  if (!lu) return false;
  etendue_ = static_cast<int64_t>(lu_.size());
  enr_.assign(kEmplacementsImage, Enr_forme{});
  std::memcpy(enr_.data(), lu_.data(), lu_.size());
  ordre_.resize(kEmplacementsImage);
  std::iota(ordre_.begin(), ordre_.end(), 0u);
  vide_.resize(kEmplacementsImage);
  clef_.resize(kEmplacementsImage);
  for (int i = 0; i < kEmplacementsImage; ++i) {
    vide_[i] = est_vide(enr_[i]);
    clef_[i] = clef_de(enr_[i].code);
  }
  return true;
}

void Image_formes::fermer() {
  enr_.clear();
  lu_.clear();
  modifie_ = false;
}

void Image_formes::marquer(int s) {
  modifie_ = true;
  etendue_ = std::max(etendue_, static_cast<int64_t>(s) * Enr_forme::kTaille);
}

void Image_formes::vider(int s) {
  static const Enr_forme vide = enr_forme_vide();
  const uint32_t i = ordre_[s - 1];
  enr_[i] = vide;
  vide_[i] = 1;
  clef_[i] = 0;
  marquer(s);
}

void Image_formes::echanger(int a, int b) {
  std::swap(ordre_[a - 1], ordre_[b - 1]);
  marquer(a);
  marquer(b);
}

std::string Image_formes::octets_image() const {
  std::string octets(static_cast<size_t>(etendue_), '\0');
  for (int s = 1; static_cast<int64_t>(s) * Enr_forme::kTaille <= etendue_; ++s)
    std::memcpy(octets.data() + static_cast<size_t>(s - 1) * Enr_forme::kTaille, &emplacement(s), Enr_forme::kTaille);
  return octets;
}

Image_formes::Validation Image_formes::valider() {
  if (!modifie_) return Validation::faite;
  // A file that cannot be written is not replaced behind its back.
  if (!systeme::accessible(chemin_, W_OK)) return Validation::echec;
  const int fd = systeme::ouvrir(chemin_, O_RDONLY);
  if (fd < 0) return Validation::echec;
  std::string tete;
  int64_t longueur = 0;
  const bool lu = lire_tete(fd, tete, longueur);
  ::close(fd);
  if (!lu) return Validation::echec;
  // Bytes past slot 20000 are copied as they stand now: only the slots tell.
  if (tete != lu_) return Validation::modifie_ailleurs;
  const std::string temporaire = chemin_ + ".trav";
  const std::string image = octets_image();
  if (!ecrire_remplacant_formes(chemin_, image, temporaire)) return Validation::echec;
  if (!systeme::renommer(temporaire, chemin_)) {
    systeme::delier(temporaire);
    return Validation::echec;
  }
  lu_ = image.substr(0, static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(image.size()), kOctetsImage)));
  modifie_ = false;
  return Validation::faite;
}

// ---------------------------------------------------------------- the check step

bool Pas_controle::passe() {
  reste_ = kPasParHorloge;
  if (std::chrono::steady_clock::now() - derniere_passe_ < intervalle_) return true;
  if (!controle_.ceder()) {
    bilan_.arrete = true;
    return false;
  }
  derniere_passe_ = std::chrono::steady_clock::now();
  return true;
}

bool Pas_controle::terminer() {
  switch (image_.valider()) {
    case Image_formes::Validation::faite: return true;
    case Image_formes::Validation::echec: bilan_.echec = true; return false;
    case Image_formes::Validation::modifie_ailleurs:
      // A command that stopped the run has had its result written first; what
      // it wrote then is its own, and stays.
      if (!bilan_.arrete) bilan_.modifie_ailleurs = true;
      return false;
  }
  return false;
}

// ---------------------------------------------------------------- the purge

namespace {

void liberer(Image_formes& image, int16_t& nb_formes) {
  for (int s = 1; s <= kDernier; ++s) {
    const auto& code = image.emplacement(s).code.octets;
    if (std::all_of(code.begin(), code.end(), [](uint8_t b) { return b < kPremierCaractereGarde; })) image.vider(s);
    else nb_formes = static_cast<int16_t>(s);
  }
}

// False when the run must end.
bool compacter(Image_formes& image, Pas_controle& pas) {
  // The slots after t up to `suivant` - 1 hold no code: the search for the
  // next occupied slot goes on from there.
  int suivant = 2;
  for (int t = 1; t <= kDernier; ++t) {
    if (image.vide(t)) {
      int u = std::max(t + 1, suivant);
      while (u <= kEmplacementsImage && image.libre(u)) ++u;
      if (u > kEmplacementsImage) break;
      // Slot t is empty: the swap moves u's record there and leaves u empty.
      image.echanger(t, u);
      suivant = u + 1;
    }
    pas.progression(t);
    if (!pas()) return false;
  }
  pas.progression(0);
  return true;
}

// A selection sort in place: position r takes the smallest code of r..borne,
// the first of equal ones met; a scan ends as soon as it meets the code
// placed at r - 1, the smallest there can be.
bool trier(Image_formes& image, Pas_controle& pas) {
  uint64_t precedent = kClefDepart;
  int borne = kDernier;
  bool premier_balayage = true;
  int dernier_occupe = 0;
  for (int r = 1; r <= kDernier; ++r) {
    if (image.clef(r) != precedent) {
      bool trouve = false;
      bool interrompu = false;
      for (int q = r + 1; q <= borne; ++q) {
        if (image.vide(q)) {
          if (!pas()) return false;
          continue;
        }
        if (premier_balayage) dernier_occupe = q;
        trouve = true;
        if (image.vide(r)) {
          image.echanger(r, q);
        } else if (image.clef(q) < image.clef(r)) {
          image.echanger(r, q);
          if (image.clef(r) == precedent) {
            interrompu = true;
            break;
          }
        }
        if (!pas()) return false;
      }
      if (!interrompu) {
        if (premier_balayage) {
          borne = dernier_occupe;
          premier_balayage = false;
        }
        pas.progression(r);
        if (!trouve) return true;
        precedent = image.clef(r);
      }
      pas.clignoter();
    }
    if (!pas()) return false;
  }
  return true;
}

}  // namespace

Bilan_execution purger(Image_formes& image, Pas_controle& pas, int16_t& nb_formes) {
  liberer(image, nb_formes);
  if (compacter(image, pas)) trier(image, pas);
  // Stopped or not, the run's result replaces the file whole.
  pas.terminer();
  return pas.bilan();
}

// ---------------------------------------------------------------- the doubles

namespace {

// A slot of 1..19999 as the removal compares it: its cells packed two bits a
// cell with the mask of those that must match (the cells that are not 2), side
// by side so that one comparison reads one cache line.
struct alignas(64) Cellules_emplacement {
  std::array<uint64_t, 4> paquet;
  std::array<uint64_t, 4> masque;
};

// Whether u's cells cover o's: each equal, or 2 in u.
inline bool couvre(const Cellules_emplacement& u, const std::array<uint64_t, 4>& o) {
  return ((u.paquet[0] ^ o[0]) & u.masque[0]) == 0 && ((u.paquet[1] ^ o[1]) & u.masque[1]) == 0 &&
         ((u.paquet[2] ^ o[2]) & u.masque[2]) == 0 && ((u.paquet[3] ^ o[3]) & u.masque[3]) == 0;
}

// The same on the bytes, for a slot holding a cell byte above 3.
bool couvre_octets(const grille_forme& u, const grille_forme& o) {
  for (int k = 0; k < 128; ++k)
    if (u.cases[k] != o.cases[k] && u.cases[k] != kCaseIndifferente) return false;
  return true;
}

}  // namespace

Bilan_execution supprimer_doubles(Image_formes& image, int premier, Pas_controle& pas) {
  constexpr uint64_t kBasses = 0x5555555555555555ULL;
  std::vector<Cellules_emplacement> cellules(kDernier + 1);
  std::vector<uint8_t> libres(kDernier + 1);
  std::vector<uint8_t> abimes(kDernier + 1);
  for (int s = 1; s <= kDernier; ++s) {
    const Enr_forme& e = image.emplacement(s);
    libres[s] = e.code.libre();
    abimes[s] = std::any_of(e.grille.cases.begin(), e.grille.cases.end(), [](uint8_t c) { return c > kCaseVide; });
    cellules[s].paquet = Grille_paquet::depuis(e.grille).mots;
    for (int k = 0; k < 4; ++k) {
      const uint64_t w = cellules[s].paquet[k];
      const uint64_t deux = (w >> 1) & ~w & kBasses;  // cells holding 2 (binary 10), low bit
      cellules[s].masque[k] = ~(deux | (deux << 1));
    }
  }
  const bool un_abime = std::any_of(abimes.begin(), abimes.end(), [](uint8_t a) { return a != 0; });
  Bilan_execution& bilan = pas.bilan();
  int borne = kDernier;
  bool borne_fixee = false;
  int dernier_occupe = 0;
  for (int o = premier; o <= kDernier; ++o) {
    if (!libres[o]) {
      const std::array<uint64_t, 4> po = cellules[o].paquet;
      int couvrant = 0;
      // Slot o is passed over like a free slot while it is the one examined.
      libres[o] = 1;
      // The check steps counted here, the clock read only every few thousand.
      int reste = pas.reste();
      for (int u = 1; u <= borne; ++u) {
        if (--reste == 0) {
          if (!pas.passe()) {
            pas.terminer();
            return bilan;
          }
          reste = pas.reste();
        }
        if (libres[u]) continue;
        // Read only until the bound is fixed.
        dernier_occupe = u;
        const bool c = un_abime && (abimes[u] || abimes[o])
                           ? couvre_octets(image.emplacement(u).grille, image.emplacement(o).grille)
                           : couvre(cellules[u], po);
        if (c) {
          couvrant = u;
          // The covering step has no check step of its own.
          ++reste;
          break;
        }
      }
      pas.reprendre(reste);
      if (couvrant) {
        if (image.emplacement(o).code != image.emplacement(couvrant).code) ++bilan.autres_codes;
        image.vider(o);
        ++bilan.effaces;
      } else {
        libres[o] = 0;
        if (!borne_fixee) {
          borne = dernier_occupe;
          borne_fixee = true;
        }
      }
    }
    pas.progression(o);
    pas.clignoter();
    if (!pas()) break;
  }
  // Stopped or not, the run's result replaces the file whole.
  pas.terminer();
  return bilan;
}

std::string message_doubles(const Bilan_execution& b) {
  std::string m;
  if (b.effaces == 0) m = " La suppression de double n'a pas permis de gagner des emplacements.";
  else if (b.effaces == 1) m = " La suppression de double a permis de gagner 1 emplacement.";
  else m = " La suppression de double a permis de gagner " + std::to_string(b.effaces) + " emplacements.";
  if (b.autres_codes == 1)
    m += cp1252::from_utf8(" Avec une suppression de 1 double n'ayant pas la même signification.");
  else if (b.autres_codes > 1)
    m += " Avec une suppression de " + std::to_string(b.autres_codes) +
         cp1252::from_utf8(" doubles n'ayant pas la même signification.");
  return m;
}

std::string message_formes_modifiees_ailleurs(const std::string& nom) {
  return cp1252::from_utf8("Le fichier de formes ") + nom +
         cp1252::from_utf8(" a été modifié pendant le travail : il reste tel quel, le travail n'y est pas écrit.");
}

std::string message_echec_formes(const std::string& nom) {
  return cp1252::from_utf8("Le fichier de formes ") + nom +
         cp1252::from_utf8(" n'a pas pu être lu ou écrit : le travail est arrêté.");
}
