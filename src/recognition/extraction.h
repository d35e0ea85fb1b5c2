#pragma once
// The Extract command and the extraction driver: the frame of the
// recognition pipeline. One run goes through, in order, the And/Or filter,
// binarisation, separation, recognition and text assembly, yielding between
// them and stopping as soon as the run flag (the caption of the menu item
// "&Extraire", drapeau_extraction()) is put back to "&Extraire".
//
// Call from the user-interface thread only. The caller (the Extract command,
// the macro step) hands the run's state `e` and the options `r`, which the
// driver hands on to each stage: the options are read from `r` at each use,
// never copied at the start, so that a change made while the run yields is
// seen by the next stage; the page flag is read from etat_page().
#include <functional>

#include "recognition/extraction_poste.h"

// The Click of OCR.menu_extraire (also F5 and toolbar button 2). While a run
// is active it stops it: caption "&Extraire", progress 0, status "Attente".
// Otherwise it empties the character view and the result text (on a page
// already separated the driver does it once the recognition-options window
// is confirmed), takes "Formes adaptées" for the run and runs extraction(),
// or the font-learning loop while a font is being learnt.
void commande_extraire(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste);

// How the macro step "Extraire" differs from the command.
struct Options_commande_extraire {
  // A stop leaves the progress bar and the status text as they are.
  bool arret_garde_statut = false;
  // Runs just before the extraction of a page (not in font learning): the
  // macro step lets the windows settle there.
  std::function<void()> avant_extraction;
};
void commande_extraire(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste,
                       const Options_commande_extraire& options);

// One extraction of the current page. A page not yet separated (or any page
// during font learning) takes the new-page road: scratch files deleted, the
// loaded page copied to the full-size picture, filter, binarisation, image
// size back to 100 %, separation. A page already separated takes the
// re-recognition road through the recognition-options window, with the
// ink-colour tolerance set to 0. Then recognition and text assembly while
// characters wait, and "Terminé" at 100 %. A stop at any test closes every
// open file and returns, keeping what was done.
void extraction(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste);

// The re-recognition's 0 holds for the characters already separated only:
// the ink-colour tolerance the user had before it is put back for a new page,
// unless the user has set another one since (the tolerance no longer 0) or a
// font is being learnt (it sets its own). The page loads call it, so that the
// panels show the value; the new-page road calls it too.
void rendre_tolerance_encre(Etat_extraction& e, Reglages_extraction& r);

// Yields of the driver at the start of a run, before any file is touched: the
// windows repaint, and a second click of the command still stops the run.
inline constexpr int kCessionsInitiales = 151;
