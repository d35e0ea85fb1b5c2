#pragma once
// What one extraction needs besides the engine: the pictures and flags of the
// run, and a door to the windows and to the stages that other folders build.
//
// The main window provides a Poste_extraction that shows pictures and waits
// for the recognition-options window; the later stages (separation,
// recognition, text assembly, the font-learning loop) are reached through it
// too. Every member has a default that does nothing, so that the driver runs
// with no window and with stages not built yet.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "recognition/binarisation.h"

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

Etat_extraction& etat_extraction();

class Poste_extraction {
 public:
  virtual ~Poste_extraction() = default;

  // Windows.
  // Frees the options window's preview (pictures emptied, 10 x 10) and
  // repaints the main window and its pictures.
  virtual void liberer_apercu() {}
  // Empties the step text box OCR.Texte2.
  virtual void vider_texte_pas() {}
  // Empties the character view OCR.Image2 and the result text OCR.Texte1.
  virtual void vider_resultats() {}
  // Shows `image` in the page view OCR.Dessin1 and repaints it.
  virtual void montrer_page(const platform::Picture& image) {}
  // The picture the page view holds, for a stage that paints on the picture
  // it has just shown there; nothing when there is no view.
  virtual platform::Picture* page_montree() { return nullptr; }
  // The extraction and exclusion zones of the options window, in page pixels.
  virtual Zones_page zones() { return {}; }
  // The inner height in pixels of the character view (the strips of binarisation).
  virtual int hauteur_vue_caractere() { return 40; }
  // The hourglass pointer on or off.
  virtual void sablier(bool actif) {}
  // Tells the user what failed (Windows-1252), in a message box with `titre`.
  virtual void signaler(const std::string& message, const std::string& titre) {}
  // Shows the recognition-options window and waits while it is visible,
  // yielding; returns when it is hidden again (its "&OK" or "&Annuler").
  // The driver tests for a stop itself afterwards.
  virtual void attendre_options_reconnaissance() {}

  // Stages built elsewhere; each tests for a stop as its own rules say.
  virtual void separation_caracteres() {}
  virtual void sortie_caracteres() {}
  virtual void mise_en_texte() {}
  // The font-learning loop, run by the Extract command instead of the driver
  // while code_police is not 0.
  virtual void apprentissage_police() {}
};
