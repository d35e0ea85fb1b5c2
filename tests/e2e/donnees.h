#pragma once
// What the end-to-end tests share: the French text of the pages, the
// learnt font, and a program folder holding the files the program ships.
#include <filesystem>
#include <string>

#include "e2e/pages.h"
#include "e2e/seance.h"
#include "page/apercu.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "recognition/extraction_poste.h"
#include "settings/etat_shell.h"
#include "settings/reglages.h"
#include "support/fixtures.h"

namespace e2e {

inline std::string texte_francais() { return lire_texte_utf8(std::string(SCRIVOK_E2E_DATA) + "/texte_fr.txt"); }

// The font the tests teach the program and draw their pages in. At 20
// points on a 96-dot page the letters are about 27 pixels tall, still less
// than 10-point print scanned at 300 dots per inch; at 12 points the strokes
// are one pixel wide and full stops two pixels, which the default point
// limit of separation drops with the dots of the i and the j.
inline Police police_apprise() { return Police{"DejaVu Sans", 20, false, false}; }

// The learnt font at the size its letters have on a 300 dpi page drawn from
// it: what a user learns to read such pages at their own size.
inline Police police_apprise_300dpi() {
  Police p = police_apprise();
  p.taille = p.taille * kDpiScanner / kDpiEcran;
  return p;
}

inline platform::FontSpec police_page() { return police_dessin(police_apprise()); }

// The program's state as a new process has it, before a test starts the
// program again in the same process.
inline void etat_de_depart() {
  reglages_extraction() = Reglages_extraction();
  etat_extraction() = Etat_extraction();
  etat_page().page_separee = 0;
  // The preview lives as long as the process: no zone of an earlier test.
  apercu_page().zones = Zones{};
  etat_shell() = Etat_shell{};
  ini::etat_reglages() = ini::Etat_reglages{};
}

// The start of an end-to-end test: the program started as a new process
// starts it, the font learnt wholesale and the characters it draws in
// pieces taught in step mode (the page of each written into `dossier`).
struct Apprentissage {
  OCR* f = nullptr;     // null when the memory never finished loading
  std::string journal;  // the font run's result text
  int pieces = 0;       // records the pieces stored
};
inline Apprentissage demarrer_et_apprendre(const Police& police, const std::string& dossier) {
  etat_de_depart();
  Apprentissage a;
  a.f = demarrer_fenetres();
  if (!a.f) return a;
  a.journal = apprendre_police(*a.f, police);
  a.pieces = enseigner_pieces(*a.f, police_dessin(police), dossier);
  return a;
}

// The program's windows gone after a test, and no run or setting left over.
inline void fermer_programme() {
  forms::detruire_tout();
  drapeau_extraction().arreter();
  reglages_extraction() = Reglages_extraction();
  etat_extraction() = Etat_extraction();
}

// A fresh program folder (the current folder for the object's life) with the
// rule files, replacement lists and dictionaries of the build's program folder.
class Dossier_programme {
 public:
  Dossier_programme() {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(SCRIVOK_PROGRAM_DIR)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".qvx" || ext == ".zub")) {
        fs::copy_file(e.path(), fs::path(dossier_.path()) / e.path().filename());
      }
    }
  }
  const fixtures::Program_folder& dossier() const { return dossier_; }

 private:
  fixtures::Program_folder dossier_;
};

}  // namespace e2e
