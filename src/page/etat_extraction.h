#pragma once
// The pictures and flags of one extraction run, shared by the stages of the
// recognition pipeline and by the commands that load a page or start a font:
// the Extract command (or the macro step) takes the program's instance here
// and hands it to the driver, which hands it to each stage.
#include <cstdint>

#include "platform/picture.h"

// Flags and pictures of the pipeline, shared by its stages.
struct Etat_extraction {
  // 0 in normal use; otherwise the character code being learnt from a font,
  // which forces the new-page road.
  int16_t code_police = 0;
  // 1 while separated characters wait for recognition: set by separation
  // when it kept characters, by the re-recognition road and by the
  // font-learning loop; cleared at the normal end of a run.
  int16_t reconnaissance_active = 0;
  // "Formes adaptées" in force for the run: 1 or 0.
  int16_t formes_adaptees = 0;
  // The ink-colour tolerance the user had when a re-recognition set it to 0,
  // owed back to the next new page; -1 when nothing is owed.
  int16_t tolerance_a_rendre = -1;
  // The image size the current page was binarised at (the driver then puts
  // 100 back); -1 before any page.
  int16_t taille_binarisation = -1;

  // The page as it was loaded (or drawn by the font sample or the
  // font-learning loop). A run never changes it, so that extracting the same
  // page again reads the page and not the work picture shown since.
  platform::Picture page_chargee;
  // OCR.Image4: the full-size page that the filter evens out and that
  // binarisation reads; empty outside those two stages.
  platform::Picture image4;
  // OCR.Image5: the binarised work picture, black ink on white; separation
  // paints its groups on it. Emptied at the end of the new-page road.
  platform::Picture image5;
};

// The program's one instance.
Etat_extraction& etat_extraction();
