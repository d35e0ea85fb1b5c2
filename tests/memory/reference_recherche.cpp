/*
 * Provides the plain model that the fast searches are compared with, and the helpers that feed
 * both. Banc sends each record to the model and to the shared memory, so both sides hold the same
 * data. The model walks a bank array by array, 75 records each, and compares byte by byte. Its
 * slots and images count from 1: bytes 1 to 400 are the image, 401 to 405 the code.
 */
#include "reference_recherche.h"

#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_internal.h"

namespace reference {

namespace {
// Indexed by bank from 1; entry 0 is a filler. Bank 3 is arrays 61 to 80, so records 4501 to 6000.
const int kPremiers[9] = {0, 1, 31, 61, 81, 101, 131, 161, 181};
const int kDerniers[9] = {0, 30, 60, 80, 100, 130, 160, 180, 200};

// diff_bits as three segments of 25000 entries, read as the original does.
int16_t lire_diff_bits(int index) {
  // The offsets cancel out, so each branch reads diff_bits[index]; the index reaches at most 255 *
  // 256 + 255 = 65535.
  if (index <= 25000) return diff_bits[index];
  if (index <= 50000) return diff_bits[25000 + (index - 25000)];
  return diff_bits[50000 + (index - 50000)];
}
}  // namespace

void Memoire::poser(int k, const Enr_precis& r) {
  // k counts from 1: record 75 is array 1, column 74, and record 76 is array 2, column 0.
  Slot& s = tableaux[(k - 1) / 75 + 1][(k - 1) % 75];
  for (int i = 1; i <= 400; ++i) s[i] = r.image.octets[i - 1];
  for (int i = 401; i <= 405; ++i) s[i] = r.code.octets[i - 401];
}

Image::Image(const Image_car& image) {
  for (int i = 1; i <= 400; ++i) {
    img_octets[i] = image.octets[i - 1];
    // Puts the image byte in the high half of the table index: 15 against a stored 3 reads entry
    // 15 * 256 + 3 = 3843.
    img_octets256[i] = img_octets[i] * 256;
  }
}

int premier_tableau(int b) { return kPremiers[b]; }
int dernier_tableau(int b) { return kDerniers[b]; }

void recherche_exacte(const Memoire& m, int b, const Image& img, Caractere& car) {
  for (int a = premier_tableau(b); a <= dernier_tableau(b); ++a) {
    for (int j = 0; j <= 74; ++j) {
      const Slot& s = m.tableaux[a][j];
      bool egal = true;
      for (int i = 1; i <= 400; ++i) {
        if (s[i] != img.img_octets[i]) {
          egal = false;
          break;
        }
      }
      if (!egal) continue;
      if (s[401] == 0 && s[402] == 0 && s[403] == 0 && s[404] == 0 && s[405] == 0) continue;
      for (int i = 0; i < 5; ++i) car.car_codes[i] = s[401 + i];
      car.car_score = 0;
      return;
    }
  }
}

void recherche_proche(const Memoire& m, int b, const Image& img, Caractere& car, float tol_ocr, float tol_maxi) {
  for (int a = premier_tableau(b); a <= dernier_tableau(b); ++a) {
    for (int j = 0; j <= 74; ++j) {
      const Slot& s = m.tableaux[a][j];
      int16_t nb_differences = 0;
      bool abandon = false;
      // Visits bytes 1, 11, 21 to 391, then 2, 12 and so on. The count only grows, so this order
      // affects how soon a record is abandoned, not whether it is.
      for (int k = 0; k <= 9 && !abandon; ++k) {
        for (int r = 1; r <= 391; r += 10) {
          const int i = r + k;
          if (s[i] == img.img_octets[i]) continue;
          nb_differences += lire_diff_bits(static_cast<int>(img.img_octets256[i] + s[i]));
          if (nb_differences >= car.car_score || nb_differences > tol_maxi) {
            abandon = true;
            break;
          }
        }
      }
      if (abandon) continue;
      // Tested before the row is written, so a free record does not tighten the limit for later
      // ones.
      if (s[401] == 0 && s[402] == 0 && s[403] == 0 && s[404] == 0 && s[405] == 0) continue;
      for (int i = 0; i < 5; ++i) car.car_codes[i] = s[401 + i];
      car.car_score = nb_differences;
      if (nb_differences <= tol_ocr) return;
    }
    // A stop is noticed only here, after a whole array, so the first array is searched even when
    // the flag is already at rest.
    ceder();
    if (drapeau_extraction().caption() == Drapeau_extraction::kRepos) return;
  }
}

// The memory is shared, so creating a Banc also wipes what an earlier one stored there.
Banc::Banc() { memoire_precise().vider_tout(); }

void Banc::poser(int k, const Image_car& image, const std::string& code) {
  Enr_precis r;
  r.image = image;
  // Takes at most five characters. The cast keeps bytes above 127 positive, so 0xE9 stays 233.
  for (size_t i = 0; i < 5 && i < code.size(); ++i) r.code.octets[i] = static_cast<uint8_t>(code[i]);
  poser(k, r);
}

void Banc::poser(int k, const Enr_precis& r) {
  modele.poser(k, r);
  memoire_precise().poser(k, reinterpret_cast<const uint8_t*>(&r));
}

Image_car variante(const Image_car& base, int n) {
  Image_car v = base;
  for (int c = 0; c < n; ++c) {
    // 3200 cells visited by a stride prime to 3200: every cell once.
    const int cellule = (c * 1237) % 3200;
    const int x = cellule % 80;
    const int y = cellule / 80;
    v.poser(x, y, !v.encre(x, y));
  }
  return v;
}

}  // namespace reference
