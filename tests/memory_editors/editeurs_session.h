#pragma once
// What the editors' tests share: a program folder of their own, a window
// standing for the main window, the memory state of a fresh start and a
// recorder of the main window's progress.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/progress.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "support/fixtures.h"

namespace editeurs_test {

// The main window's stage caption and bar, as the editors write them.
class Barre : public Avancement {
 public:
  void etape(const std::string& texte) override { etapes.push_back(texte); }
  void pourcentage(int v) override {
    valeur = v;
    valeurs.push_back(v);
  }
  int valeur_pourcentage() const override { return valeur; }
  int valeur = 0;
  std::vector<std::string> etapes;
  std::vector<int> valeurs;
};

// Stands for the main window: what the editors disable and repaint (a
// repaint of the window paints its picture, which counts).
class Principale : public platform::Form {
 public:
  Principale();
  platform::PictureBox Image1{*this};
  int repeints = 0;
};

class Editeurs : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string precis() const { return dossier.file("ocr.zub"); }
  std::string formes() const { return dossier.file("forme.zub"); }

  fixtures::Program_folder dossier;
  Principale principale;
  Barre barre;
};

// Record i's picture: one ink pixel at column i of row 0, so that each
// record of a file holds a picture of its own.
std::vector<std::string> art_numero(int i);
fixtures::Precise_entry enregistrement(int i, const std::string& code);

// A shape file whose slot s holds the code codes[s - 1] ("" = free) and a
// grid of its own.
void ecrire_formes(const std::string& chemin, const std::vector<std::string>& codes);
// The slot's 133 bytes as the file holds them.
std::string emplacement(const std::string& chemin, int s);

}  // namespace editeurs_test
