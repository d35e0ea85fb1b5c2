/*
 * Reduces a character image to a coarse grid of empty, partial and full cells, and mirrors the two
 * shape files in memory for fast comparison. lire_grille counts the ink of each cell and applies
 * the thresholds of its Lecture_grille; Grille_paquet folds a grid into four 64-bit words.
 * Memoire_formes::actualiser decides from write counters and file versions whether lire_formes or
 * lire_compressees must run, so call it before using the accessors. Both readers rebuild their
 * vectors from nothing, which invalidates references taken earlier.
 */
#include "recognition/forme.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "common/binary_file.h"
#include "common/systeme_fichiers.h"

namespace {

// Image rows a grid row covers.
constexpr int kLignesParCase = 5;
// Highest seuil_forme: "Tolérance maxi" at 0 %.
constexpr int kSeuilFormeMax = 20;
// Slots a shape file may number (slots are 16-bit on the callers' side).
constexpr int kEmplacementsMax = 32767;

// Set bits of each byte value: the cells of a grid cell are a few bits, and
// the target may lack a popcount instruction.
constexpr std::array<uint8_t, 256> kBitsOctet = [] {
  std::array<uint8_t, 256> t{};
  // Entry v / 2 is filled before v is reached: 6 gives 0 + t[3] = 2.
  for (int v = 0; v < 256; ++v) t[v] = static_cast<uint8_t>((v & 1) + t[v / 2]);
  return t;
}();

int compter_bits(uint64_t v) {
  int n = 0;
  for (; v != 0; v >>= 8) n += kBitsOctet[v & 0xFF];
  return n;
}

// The first byte lands in the low eight bits whatever the processor's byte order.
uint64_t mot_de(const uint8_t* octets) {
  uint64_t m = 0;
  for (int i = 7; i >= 0; --i) m = (m << 8) | octets[i];
  return m;
}

}  // namespace

float& forme_trouvee() {
  static float valeur = 0;
  return valeur;
}

grille_forme lire_grille(const std::vector<std::string>& img_lignes, const Lecture_grille& lecture) {
  return lire_grille(Image_car::depuis_lignes(img_lignes), lecture);
}

grille_forme lire_grille(const Image_car& image, const Lecture_grille& lecture) {
  std::array<int, 128> encre{};
  // The narrow reading asks for 14 x 6 = 84 columns and is cut to 80, so its last cell has only
  // columns 78 and 79.
  const int colonnes = std::min(lecture.largeur_case * lecture.colonnes, Image_car::kColonnes);
  for (int y = 0; y < grille_forme::kLignes * kLignesParCase; ++y) {
    // Columns 0..63 of the row in `gauche`, column 0 its highest bit;
    // columns 64..79 in the low 16 bits of `droite`, column 64 the highest.
    const uint8_t* o = image.octets.data() + y * Image_car::kOctetsLigne;
    uint64_t gauche = 0;
    for (int b = 0; b < 8; ++b) gauche = (gauche << 8) | o[b];
    const uint32_t droite = (static_cast<uint32_t>(o[8]) << 8) | o[9];
    // Ink cells in columns debut .. fin - 1 (debut < fin).
    const auto compte = [&](int debut, int fin) {
      int n = 0;
      if (debut < 64) {
        const int f = std::min(fin, 64);
        // The left shift drops the columns before `debut`, the right shift those from `f` on: for
        // 5..9, << 5 then >> 59 leaves five bits. Since debut < f, the right shift stays below 64.
        n += compter_bits((gauche << debut) >> (64 - (f - debut)));
      }
      if (fin > 64) {
        const int d = std::max(debut, 64);
        // A narrow cell over columns 60..65 takes four columns from `gauche` and two here. The
        // mask removes columns pushed above bit 15.
        n += compter_bits(((droite << (d - 64)) & 0xFFFFu) >> (16 - (fin - d)));
      }
      return n;
    };
    int* ligne_cases = encre.data() + (y / kLignesParCase) * grille_forme::kColonnes;
    for (int c = 0, debut = 0; debut < colonnes; ++c, debut += lecture.largeur_case)
      ligne_cases[c] += compte(debut, std::min(debut + lecture.largeur_case, colonnes));
  }
  grille_forme g;
  // With the standard reading, 1 to 10 ink pixels give a partial cell and 11 a full one.
  for (int i = 0; i < 128; ++i)
    g.cases[i] = encre[i] == 0 ? kCaseVide : encre[i] >= lecture.seuil_plein ? kCasePleine : kCasePartielle;
  return g;
}

int seuil_forme(const Options_extraction& options) {
  if (options.tolerance_forme_0) return 0;
  const auto v = static_cast<int16_t>(options.tolerance_maxi);
  // 50 % gives (40 - 20) / 2 = 10 cells, and 33 % gives (40 - 13) / 2 = 13.5, cut to 13.
  const int s = static_cast<int>(std::trunc((40 - std::trunc(v / 2.5)) / 2));
  return std::clamp(s, 0, kSeuilFormeMax);
}

Grille_paquet Grille_paquet::depuis(const signature_forme& s) {
  Grille_paquet p;
  for (int k = 0; k < 4; ++k) p.mots[k] = mot_de(s.octets.data() + 8 * k);
  return p;
}

// Going through the signature gives stored and freshly read grids the same bit layout, so their
// words can be compared directly.
Grille_paquet Grille_paquet::depuis(const grille_forme& g) { return depuis(signature_forme::depuis(g)); }

Memoire_formes::Version Memoire_formes::version_de(const std::string& chemin) {
  Version v;
  v.chemin = chemin;
  const auto st = systeme::etat(chemin);
  // A file without a state keeps length -1, which version_creee takes as missing.
  if (!st) return v;
  v.longueur = st->st_size;
  v.date = static_cast<int64_t>(st->st_mtim.tv_sec) * 1000000000 + st->st_mtim.tv_nsec;
  return v;
}

void Memoire_formes::actualiser(const std::string& chemin_forme, const std::string& chemin_compresse) {
  // Another file opened for writing, as the character editor does at every
  // record, is no reason to look at these two.
  const auto generation = std::make_pair(generation_ecritures(chemin_forme), generation_ecritures(chemin_compresse));
  if (a_jour_ && generation_vue_ == generation && forme_.chemin == chemin_forme &&
      compresse_.chemin == chemin_compresse)
    return;
  const auto version_creee = [](const std::string& chemin) {
    Version v = version_de(chemin);
    if (v.longueur >= 0) return v;
    Binary_file f;
    f.open(chemin);  // created empty, as the original's opening did
    return version_de(chemin);
  };
  // Versions are taken before the reads, so a file that changes during its read differs from the
  // stored version at the next comparison.
  const Version forme = version_creee(chemin_forme);
  const Version compresse = version_creee(chemin_compresse);
  if (!a_jour_ || !(forme == forme_)) lire_formes(chemin_forme);
  if (!a_jour_ || !(compresse == compresse_)) lire_compressees(chemin_compresse);
  forme_ = forme;
  compresse_ = compresse;
  a_jour_ = true;
  // The counters are read again because creating a missing file above may have moved them.
  generation_vue_ = std::make_pair(generation_ecritures(chemin_forme), generation_ecritures(chemin_compresse));
}

void Memoire_formes::lire_formes(const std::string& chemin) {
  ++lectures_;
  paquets_.clear();
  drapeaux_.clear();
  codes_.clear();
  cases_.clear();
  premier_occupe_ = 0;
  std::string octets;
  // The members were emptied first, so a failed read leaves no slot and premier_occupe_ at 0.
  if (!read_whole_file(chemin, octets)) return;
  // Rounds up, so one byte past a whole record counts as another slot; the resize below pads it,
  // or cuts what exceeds the cap.
  const size_t n = std::min<size_t>((octets.size() + Enr_forme::kTaille - 1) / Enr_forme::kTaille, kEmplacementsMax);
  octets.resize(n * Enr_forme::kTaille, '\0');
  paquets_.resize(n);
  drapeaux_.resize(n);
  codes_.resize(n);
  cases_.resize(n);
  for (size_t s = 0; s < n; ++s) {
    const auto* o = reinterpret_cast<const uint8_t*>(octets.data()) + s * Enr_forme::kTaille;
    std::memcpy(cases_[s].cases.data(), o, 128);
    std::memcpy(codes_[s].data(), o + 128, 5);
    uint8_t d = 0;
    // The code bytes alone decide whether a slot is free, whatever its cells hold.
    if (std::all_of(codes_[s].begin(), codes_[s].end(), [](uint8_t b) { return b == 0; })) d |= kLibre;
    else if (premier_occupe_ == 0) premier_occupe_ = static_cast<int>(s) + 1;
    // A byte above kCaseVide has no place in the two-bit layout, so that slot's packed grid stays
    // zero and the flag warns scans off it.
    if (std::any_of(cases_[s].cases.begin(), cases_[s].cases.end(), [](uint8_t b) { return b > kCaseVide; }))
      d |= kIrreguliere;
    else paquets_[s] = Grille_paquet::depuis(cases_[s]);
    drapeaux_[s] = d;
  }
}

void Memoire_formes::lire_compressees(const std::string& chemin) {
  ++lectures_;
  compressees_.clear();
  std::string octets;
  if (!read_whole_file(chemin, octets)) return;
  const size_t n = (octets.size() + Enr_compresse::kTaille - 1) / Enr_compresse::kTaille;
  octets.resize(n * Enr_compresse::kTaille, '\0');
  compressees_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const auto* o = reinterpret_cast<const uint8_t*>(octets.data()) + i * Enr_compresse::kTaille;
    signature_forme s;
    std::memcpy(s.octets.data(), o, 32);
    // The 32 bytes are already packed two bits a cell, so no grid is rebuilt.
    compressees_[i].signature = Grille_paquet::depuis(s);
    std::memcpy(compressees_[i].code.data(), o + 32, 5);
  }
}

Memoire_formes& memoire_formes() {
  static Memoire_formes m;
  return m;
}
