#pragma once
// What one extraction needs besides the engine: the pictures and flags of the
// run (page/etat_extraction.h), and a door to the windows and to the stages
// that other folders build.
//
// The main window provides a Poste_extraction that shows pictures and waits
// for the recognition-options window; the later stages (separation,
// recognition, text assembly, the font-learning loop) are reached through it
// too. Every member has a default that does nothing, so that the driver runs
// with no window and with stages not built yet.
#include <string>

#include "page/etat_extraction.h"
#include "page/reglages_extraction.h"
#include "platform/picture.h"
#include "recognition/binarisation.h"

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

  // Stages built elsewhere; each tests for a stop as its own rules say. Each
  // gets the run's state and settings that the driver was handed, and reads
  // the settings at each use.
  virtual void separation_caracteres(Etat_extraction& e, const Reglages_extraction& r) {}
  virtual void sortie_caracteres(Etat_extraction& e, const Reglages_extraction& r) {}
  // The text assembly reads the spelling level, "Sans espaces" and the image
  // size (the column zones' scale) from `r`.
  virtual void mise_en_texte(const Reglages_extraction& r) {}
  // The font-learning loop, run by the Extract command instead of the driver
  // while e.code_police is not 0; it forces settings of its own for its steps
  // and gives them back.
  virtual void apprentissage_police(Etat_extraction& e, Reglages_extraction& r) {}
};
