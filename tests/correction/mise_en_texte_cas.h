#pragma once
// Helpers of the text assembly tests: boxes written as coordinates and the
// characters they hold, a run of the extraction with its progress recorded,
// and a stop that comes at a chosen yield.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "common/records.h"

// A box x1..x2, y1..y2 holding the characters of codes (UTF-8, up to ten).
inline Caractere boite(int x1, int y1, int x2, int y2, std::string_view codes_utf8 = "a") {
  Caractere c;
  c.car_x1 = static_cast<int16_t>(x1);
  c.car_y1 = static_cast<int16_t>(y1);
  c.car_x2 = static_cast<int16_t>(x2);
  c.car_y2 = static_cast<int16_t>(y2);
  const std::string codes = cp1252::from_utf8(codes_utf8);
  for (size_t k = 0; k < codes.size() && k < c.car_codes.size(); ++k)
    c.car_codes[k] = static_cast<unsigned char>(codes[k]);
  return c;
}

// A box with its first code set as such (0 = joined mark, 255 = unknown).
inline Caractere boite_code(int x1, int y1, int x2, int y2, int16_t premier) {
  Caractere c = boite(x1, y1, x2, y2, "");
  c.car_codes[0] = premier;
  return c;
}

// The characters of a box's codes, as UTF-8.
inline std::string codes_de(const Caractere& c) {
  std::string s;
  for (int16_t k : c.car_codes)
    if (k > 0 && k < 256) s += static_cast<char>(k);
  return cp1252::to_utf8(s);
}

// The rows in reading order, each as its codes.
inline std::vector<std::string> lecture(const table_car_t& t, int n) {
  std::vector<std::string> v(n);
  for (int i = 0; i < n; ++i)
    if (t[i].car_ordre >= 0 && t[i].car_ordre < n) v[t[i].car_ordre] = codes_de(t[i]);
  return v;
}

// Records the captions and the bar of the main window.
class Avancement_enregistre : public Avancement {
 public:
  Avancement_enregistre() { definir_avancement(this); }
  ~Avancement_enregistre() override { definir_avancement(nullptr); }
  void etape(const std::string& texte) override { etapes.push_back(cp1252::to_utf8(texte)); }
  void pourcentage(int valeur) override {
    pourcentages.push_back(valeur);
    valeur_ = valeur;
  }
  int valeur_pourcentage() const override { return valeur_; }

  std::vector<std::string> etapes;  // UTF-8
  std::vector<int> pourcentages;

 private:
  int valeur_ = 0;
};

// The run flag set for the test's life, with a count of the yields; with
// arret_a set, the user chooses the Extract command again at that yield.
class Extraction_en_cours {
 public:
  explicit Extraction_en_cours(long arret_a = -1) : arret_a_(arret_a) {
    drapeau_extraction().demarrer();
    definir_ceder([this] {
      ++cessions;
      if (cessions == arret_a_) drapeau_extraction().arreter();
    });
  }
  ~Extraction_en_cours() {
    definir_ceder(nullptr);
    drapeau_extraction().arreter();
  }
  long cessions = 0;

 private:
  long arret_a_;
};

#include "correction/chaine_correction.h"

// Correction steps that change nothing, so that a layout test sees the text
// as the build wrote it whatever the rules and dictionaries say.
inline Etapes_correction etapes_neutres() {
  Etapes_correction e;
  e.fichier_regles = [](std::string&, int) {};
  e.regles = [](int) { return std::span<const Etape_chaine>(); };
  e.remplacements = [](std::string&, int) {};
  e.orthographe = [](int, Texte_resultat&) {};
  e.mise_en_forme = [](Texte_resultat&) {};
  return e;
}
