/*
 * Converts packed records to and from the looser forms the program works with: character images as
 * rows of "!" and blanks, shape grids as two-bit cells, options as an array. Image rows are
 * handled eight characters per byte, through a table of all 256 patterns or its inverse, octet_de.
 * Every numbered or bulk access to the options goes through one table of member pointers, so its
 * order is the saved order.
 */
#include "common/records.h"

#include <array>
#include <bit>
#include <cstring>

void Image_car::poser(int x, int y, bool encre) {
  // Cell x = 10, y = 1 is byte 11 with mask 0x20; the neighbouring seven cells keep their value.
  const auto masque = static_cast<uint8_t>(0x80 >> (x % 8));
  auto& b = octets[y * kOctetsLigne + x / 8];
  b = encre ? (b | masque) : (b & ~masque);
}

namespace {

// The eight characters of each byte of a row, bit 7 first.
const std::array<std::array<char, 8>, 256>& motifs_octets() {
  // Built once, at the first call; later calls share the same table, so callers may keep the
  // reference.
  static const auto motifs = [] {
    std::array<std::array<char, 8>, 256> m{};
    for (int b = 0; b < 256; ++b)
      for (int k = 0; k < 8; ++k) m[b][k] = (b >> (7 - k)) & 1 ? '!' : ' ';
    return m;
  }();
  return motifs;
}

// The byte of eight characters: bit 7 - k set when character k is "!".
// The characters are compared all at once: a zero byte of x marks a "!",
// its high bit is gathered into place by one multiplication whose partial
// products never overlap.
uint8_t octet_de(const char* huit) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t w = 0;
    std::memcpy(&w, huit, 8);
    // A "!" is 0x21, so the XOR turns exactly those bytes into zero.
    const uint64_t x = w ^ 0x2121212121212121ULL;
    // Adding 0x7F carries into bit 7 when any low bit is set, and at most gives 0xFE, so no byte
    // spills into the next; OR with x catches a byte whose only set bit is bit 7.
    const uint64_t non_nuls = ((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | x;
    const uint64_t hauts = ~non_nuls & 0x8080808080808080ULL;
    // Character k leaves a 1 at bit 8k, which the factor's bit 63 - 9k moves to bit 63 - k:
    // character 0 alone gives 0x80, character 7 alone 0x01.
    return static_cast<uint8_t>(((hauts >> 7) * 0x8040201008040201ULL) >> 56);
  } else {
    uint8_t v = 0;
    for (int k = 0; k < 8; ++k) v = static_cast<uint8_t>((v << 1) | (huit[k] == '!'));
    return v;
  }
}

}  // namespace

std::vector<std::string> Image_car::lignes() const {
  std::vector<std::string> out;
  lignes_dans(out);
  return out;
}

void Image_car::lignes_dans(std::vector<std::string>& out) const {
  const auto& motifs = motifs_octets();
  // Resizing keeps the strings already there, so a vector reused from image to image need not
  // allocate again; every character is then overwritten.
  out.resize(kLignes);
  for (std::string& ligne : out) ligne.resize(kColonnes);
  for (int y = 0; y < kLignes; ++y) {
    char* ligne = out[y].data();
    for (int b = 0; b < kOctetsLigne; ++b) std::memcpy(ligne + 8 * b, motifs[octets[y * kOctetsLigne + b]].data(), 8);
  }
}

bool Image_car::a_pour_lignes(const std::vector<std::string>& l) const {
  // Stricter than depuis_lignes: a wrong row count, a wrong width or a character other than "!"
  // and blank makes the answer false.
  if (l.size() != static_cast<size_t>(kLignes)) return false;
  const auto& motifs = motifs_octets();
  for (int y = 0; y < kLignes; ++y) {
    const std::string& ligne = l[y];
    if (ligne.size() != static_cast<size_t>(kColonnes)) return false;
    for (int b = 0; b < kOctetsLigne; ++b)
      if (std::memcmp(ligne.data() + 8 * b, motifs[octets[y * kOctetsLigne + b]].data(), 8) != 0) return false;
  }
  return true;
}

Image_car Image_car::depuis_lignes(const std::vector<std::string>& lignes) {
  Image_car img;
  // Rows past the fortieth are ignored, and missing ones stay blank because the image starts
  // zeroed.
  for (int y = 0; y < kLignes && y < static_cast<int>(lignes.size()); ++y) {
    const std::string& ligne = lignes[y];
    // Only the first 80 characters count; octet_de needs eight readable characters each time,
    // hence the slower path for shorter rows.
    if (ligne.size() >= static_cast<size_t>(kColonnes)) {
      for (int b = 0; b < kOctetsLigne; ++b) img.octets[y * kOctetsLigne + b] = octet_de(ligne.data() + 8 * b);
      continue;
    }
    for (int x = 0; x < static_cast<int>(ligne.size()); ++x)
      if (ligne[x] == '!') img.poser(x, y, true);
  }
  return img;
}

signature_forme signature_forme::depuis(const grille_forme& g) {
  signature_forme s;
  // Cell 5 in state 3 sets bits 2 and 3 of byte 1, 0x0C. The mask keeps a larger value from
  // spilling into the next cell.
  for (int i = 0; i < 128; ++i)
    s.octets[i / 4] = static_cast<uint8_t>(s.octets[i / 4] | ((g.cases[i] & 3) << (2 * (i % 4))));
  return s;
}

grille_forme signature_forme::grille() const {
  grille_forme g;
  for (int i = 0; i < 128; ++i) g.cases[i] = static_cast<uint8_t>((octets[i / 4] >> (2 * (i % 4))) & 3);
  return g;
}

namespace {
using Champ = int Options_extraction::*;
// clang-format off
constexpr std::array<Champ, Options_extraction::kNombre> kChamps = {
    &Options_extraction::filtre_aucun,       &Options_extraction::filtre_et,
    &Options_extraction::filtre_ou,          &Options_extraction::filtre_coller,
    &Options_extraction::forme_commencer,    &Options_extraction::forme_terminer,
    &Options_extraction::forme_apres,        &Options_extraction::largeur_filtre,
    &Options_extraction::hauteur_filtre,     &Options_extraction::taille_image,
    &Options_extraction::tolerance_ocr,      &Options_extraction::tolerance_maxi,
    &Options_extraction::points_mini,        &Options_extraction::points_maxi,
    &Options_extraction::rapport_mini,       &Options_extraction::rapport_maxi,
    &Options_extraction::recherche_minimale, &Options_extraction::formes_adaptees,
    &Options_extraction::niveau_orthographe, &Options_extraction::rechercher_existants,
    &Options_extraction::afficher_deroulement, &Options_extraction::pas_a_pas,
    &Options_extraction::tolerance_couleur,  &Options_extraction::encre_rouge,
    &Options_extraction::encre_vert,         &Options_extraction::encre_bleu,
    &Options_extraction::sans_espaces,       &Options_extraction::tolerance_forme_0,
};
// clang-format on
}  // namespace

// Numbers start at 1; 0 or 29 makes at() throw std::out_of_range.
int& Options_extraction::valeur(int n) { return this->*kChamps.at(n - 1); }
int Options_extraction::valeur(int n) const { return this->*kChamps.at(n - 1); }

std::array<int, Options_extraction::kNombre> Options_extraction::valeurs() const {
  std::array<int, kNombre> v{};
  for (int i = 0; i < kNombre; ++i) v[i] = this->*kChamps[i];
  return v;
}

Options_extraction Options_extraction::depuis(const std::array<int, kNombre>& v) {
  Options_extraction o;
  // The table names all 28 fields, so no default survives, and values are stored without a range
  // check.
  for (int i = 0; i < kNombre; ++i) o.*kChamps[i] = v[i];
  return o;
}
