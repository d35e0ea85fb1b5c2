#pragma once
// The auto-configuration's state for the whole run of the program: the run
// flag of the search, what the search keeps between its trials and batches,
// and the settings recorded with the best trial. Nothing here is cleared when
// the window closes: a later search starts from what an earlier one left.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

// The settings of the best trial, written back by "&Quitter". 16-bit as the
// original kept them; all zero until a search records a best.
struct Configuration_auto {
  int16_t reg_recherche = 0;          // "Rechercher les caractères existants", 0 or 1
  int16_t reg_niveau = 0;             // spelling level, %
  int16_t reg_filtre = 0;             // 1 "Aucun", 2 "And", 3 "Or", 4 "Coller"
  int16_t reg_analyse_forme = 0;      // 5, 7 or 6: Option5, Option7, Option6
  int16_t reg_fenetre_v = 0;          // glue window height, 1..40
  int16_t reg_fenetre_h = 0;          // glue window width, 1..80
  int16_t reg_tolerance_couleur = 0;  // OCR.jauge1, %
  int16_t reg_rouge = 0;
  int16_t reg_vert = 0;
  int16_t reg_bleu = 0;
  int16_t reg_tolerance_ocr = 0;   // %
  int16_t reg_tolerance_maxi = 0;  // %
  int16_t reg_taille_maxi = 0;     // height/width maxi, pixels of the trial
  int16_t reg_taille_mini = 0;
  int16_t reg_points_maxi = 0;  // clamped to 32000
  int16_t reg_points_mini = 0;
  int16_t reg_taille_image = 0;  // image size to write, %
  // The image size the best trial ran at (%): its boxes are measured at that
  // scale, so the limits are written scaled by reg_taille_image / this.
  int16_t reg_taille_essai = 0;
  bool operator==(const Configuration_auto&) const = default;
};

// The settings a search may change, as they stood when it started: put back
// when no search of the run ever found a best.
struct Instantane_reglages {
  Options_extraction options;
  std::array<std::string, 3> textes_encre;
  // The image size the page's stored characters were separated at, when the
  // page had been separated; -1 otherwise. The trials replace those
  // characters, so the next extraction separates the page anew, and at this
  // size it reads as it did before the search.
  int taille_separation = -1;
};

struct Etat_auto {
  // 1 while a search runs; "&Quitter" clears it.
  int16_t auto_en_cours = 0;
  // The assembled text of the best trial; empty: no trial of this search became best.
  std::string meilleur_texte;
  // Index in Liste1 of the best trial's colour.
  int16_t meilleure_couleur = 0;
  // 1: a batch tries only meilleure_couleur; 0: every colour.
  int16_t couleur_seule = 0;
  // The raw text the sample read with the settings the search started
  // from: a trial that reads fewer characters is judged only when it scores
  // above it by more than the characters it no longer reads.
  std::string texte_depart;
  // Set to 0 when a batch starts, to 1 when one of its trials becomes best.
  int16_t nouveau_meilleur = 0;
  // Seconds of the trial just run and of the best one (whole seconds of the clock).
  float temps_essai = 0;
  float temps_meilleur = 0;
  // meilleur_texte as the "?" reduction found it.
  std::string texte_repere;
  // A gauge value saved before a series of steps.
  int16_t valeur_sauvee = 0;
  // meilleur_texte as the 100 % trial spelling pass corrected it.
  std::string texte_corrige_100;
  // The 100 % trial spelling pass of this search placed every word: the
  // closing probe chose the spelling level. Otherwise nothing measured the
  // level, and "&Quitter" writes back the one the user had.
  bool niveau_sonde = false;

  Configuration_auto reg;
  // Whether some search of this run has recorded a best (reg then holds it).
  bool reg_enregistre = false;
  Instantane_reglages avant_recherche;

  // The window's label Etiquette1 and list Liste1, as the search last set them.
  std::string etiquette;
  std::vector<std::string> liste;
};

// The program's one state.
Etat_auto& etat_auto();
