#pragma once
// Recognition of the separated characters: every record of OCR1.tmp, in file
// order, goes through the cascade (cascade.h) and leaves its codes and
// distance in its row of table_car. Around the cascade the stage drives the
// progress bar, writes the optional running trace into the result text, stops
// on each character in step mode and, in font learning, hands the character
// to the learning step.
//
// Call from the user-interface thread only; it yields through ceder() and
// ends on the stop road as soon as a stop test finds the run flag down.
#include <functional>
#include <string>

#include "recognition/cascade.h"

class Reglages_extraction;
struct Etat_extraction;

// The windows and the steps built elsewhere that the stage calls. Every member
// may be left empty: it then does nothing (uniquement_inconnus then answers
// true, the box's state at design).
struct Poste_sortie {
  // Appends Windows-1252 text at the end of the result text OCR.Texte1.
  std::function<void(const std::string&)> ajouter_texte;
  // Empties the step text box OCR.Texte2 and the character view OCR.Image2,
  // at the end of each character.
  std::function<void()> vider_caractere;
  // Whether OCR.Coche2 "Uniquement ?" is checked: step mode then stops only
  // on the characters for which nothing was found.
  std::function<bool()> uniquement_inconnus;
  // The step-mode wait on the character panel, with the character in
  // etat_sortie() and its row table_car()[car_courant]. Returns when the user
  // has finished with it; a stop during the wait is seen by the stage right
  // after (the run flag down), which then closes every file and ends the run.
  std::function<void()> attendre_caractere;
  // Font learning (code_police not 0): the learning of the character, once
  // the cascade has run on it and img_chaine holds it packed. The run ends
  // after it; it clears reconnaissance_active and closes the files itself.
  std::function<void()> apprendre_caractere;
};

// One run of the stage. Reads the options from `r` (the gauges "Tolérance OCR"
// and "Tolérance maxi", "Rercherche minimale", "Rechercher les caractères
// existants", "Afficher le déroulement", the moment of the shape analysis,
// step mode) at each character, code_police and formes_adaptees from `e`, the
// active set from etat_memoire().
//
// Closes every open file, then opens the active set's exact-character file as
// number 1, its script file as number 3 and OCR1.tmp as number 2 (each created
// empty when missing) and keeps them open until the run ends; they are closed
// on every road out. Sets etat_page().page_separee to 1. Clears car_codes 1..10
// of every row of table_car, then writes car_score and car_codes of the row of
// each record done: "?" (63) when nothing was found. That row, car_courant
// while the record is done, is the one that holds the record's box:
// boites_separation().ligne (page/tri_boites.h), the record's own number
// until the recognition-options window sorts the rows. On a stop the rows not
// yet done keep what they hold and the pending trace is dropped;
// reconnaissance_active is never changed here.
void sortie_caracteres(const Etat_extraction& e, const Reglages_extraction& r, const Poste_sortie& poste = {});
