#pragma once
// The auto-configuration search: from the ink colours of the sample zone it
// runs trials over a fixed ladder of setting changes, keeps the best trial's
// text and settings, chooses a spelling level and writes the settings back.
//
// The search runs inside the window's activation, on the user-interface
// thread. It yields only where the ladder says (after the setup, the census,
// every trial and every closing pass) and tests auto_en_cours after each
// yield: "&Quitter", clicked during a yield, has then already written the
// settings and closed the window, and the search returns at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoconfig/etat_auto.h"
#include "autoconfig/recensement_couleurs.h"
#include "common/pixel_view.h"
#include "page/reglages_extraction.h"
#include "page/zones.h"
#include "platform/clock.h"

// What the search needs of its window and of the windows around it. Every
// member has a default that does nothing, so that the engine runs without windows.
class Poste_auto {
 public:
  virtual ~Poste_auto() = default;

  // Etiquette1 takes this text and is repainted.
  virtual void montrer_etiquette(const std::string& texte) {}
  // Liste1 takes these entries.
  virtual void montrer_liste(const std::vector<std::string>& liste) {}
  // Commande1 "&Quitter" enabled or disabled.
  virtual void activer_quitter(bool actif) {}
  // The window's copy of the page (auto.Image4) takes the main window's page
  // (OCR.Image4) and is repainted; copie() reads it, vider_copie() empties it.
  virtual void charger_copie() {}
  virtual Pixel_view copie() { return {}; }
  virtual void vider_copie() {}
  // The sample rectangle in page pixels, both edges inside.
  virtual Rectangle_page zone() { return {}; }
  // The viewport's inner size in pixels.
  virtual Taille_tuile tuile() { return {}; }
  // Shows the tile whose top-left corner is (x0, y0) in the viewport.
  virtual void montrer_tuile(int x0, int y0) {}
  // Moves the window back onto the screen where it lies partly off it.
  virtual void garder_a_l_ecran() {}
  // The options window enabled or disabled.
  virtual void activer_options(bool actif) {}
  // Hides the sample rectangle of the options window.
  virtual void masquer_echantillon() {}
  // A message box with an OK button and the application's title.
  virtual void message(const std::string& texte) {}
  // Unloads the window, which keeps its object and every variable.
  virtual void fermer() {}
  // One yield to the event loop.
  virtual void ceder();
};

// What one trial gives.
struct Resultat_essai {
  // The raw text: each character's codes or "?", in separation order; empty
  // when nothing was separated.
  std::string texte;
  // The characters of the trial: the records of OCR1.tmp, whose boxes are
  // rows 0 .. caracteres - 1 of table_car().
  int32_t caracteres = 0;
};

// The stages a trial and the best trial's text go through.
class Etapes_auto {
 public:
  virtual ~Etapes_auto() = default;
  // The three trial stages (binarisation, separation, recognition) over the
  // sample zone of the copy, with the settings and the ink colour of the moment.
  virtual Resultat_essai essai(Poste_auto& poste) = 0;
  // The sample read as essai() reads it, with the settings the search
  // starts from, before its setup changes any: a trial that reads fewer
  // characters becomes best only when its score, less the characters it
  // drops, is above this reading's (lit_moins_que_le_depart). Without such a
  // reading (the default) a best need only read something.
  virtual Resultat_essai lecture_depart(Poste_auto& poste) { return {}; }
  // The assembled text of the trial just run (its boxes in table_car()).
  virtual std::string mise_en_texte(const Resultat_essai& essai) { return essai.texte; }
  // The trial spelling pass of level 25, 50, 75 or 100 on `texte`, which
  // yields through `poste` and ends early once auto_en_cours is 0; none when
  // there is no pass to run (the closing probe then does not run).
  virtual std::optional<std::string> orthographe(int niveau, const std::string& texte, Poste_auto& poste) {
    return std::nullopt;
  }
};

// The whole search, from its setup to "&Quitter".
void executer_recherche(Etat_auto& e, Reglages_extraction& r, Poste_auto& poste, Etapes_auto& etapes);

// "&Quitter": the caption "&Extraire"; the spelling level the user had
// before the search unless its closing probe chose one; when the search found no best, the
// message (and, when no search of the run ever recorded one, every setting
// the search changed put back first); the recorded settings written; the run
// flag cleared; the next extraction separating the page anew; the sample
// hidden, the options window enabled and the window closed.
void quitter_auto(Etat_auto& e, Reglages_extraction& r, Poste_auto& poste);

// The message of a search that found no best (Windows-1252).
std::string message_sans_configuration();

// Whole seconds from one time of day to another, dates included (never
// negative across midnight).
float secondes_entre(const platform::LocalTime& debut, const platform::LocalTime& fin);
