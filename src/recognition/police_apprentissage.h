#pragma once
// Font learning: the Extract command, while a font is being learnt
// (code_police not 0), draws each character of a fixed list, one at a time, in
// that font and without antialiasing, as a one-character page, and runs a full
// extraction on it; the learning of unknown characters then stores what the
// memories do not know. A stop leaves code_police at the interrupted code, so
// that the next Extract resumes there.
//
// Runs on the user-interface thread, from the Extract command only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "recognition/extraction_poste.h"

// The 87 pairs of characters that touch in print, first x 128 + second, in
// learning order (ab = 97 x 128 + 98 = 12514 first, tt last).
extern const std::array<int16_t, 87> kPairesPolice;
// The seven accented letters, in learning order: à ç é è ê ï ù.
extern const std::array<int16_t, 7> kAccentsPolice;
// First and last of the single characters learnt first (printable ASCII).
constexpr int16_t kPremierCodePolice = 33;
constexpr int16_t kDernierCodeAscii = 126;

// The whole list in order: 33..126, the accented letters, the pairs (188 steps).
std::vector<int16_t> liste_police();

// What one step prints: two spaces, the learnt text, two spaces and a line end.
std::string texte_etape(int code_police);

// The page of one step: `largeur` x `hauteur` white pixels with texte_etape
// printed in black at (0, 0) in `police`, always without antialiasing, so that
// the page holds only black and white pixels.
platform::Picture dessiner_etape(int code_police, const platform::FontSpec& police, int largeur, int hauteur);

// The main window as the run uses it.
class Poste_police {
 public:
  virtual ~Poste_police() = default;
  // A message box (platform/msgbox_codes.h buttons and answers).
  virtual int msgbox(const std::string& texte, int boutons, const std::string& titre) = 0;
  // The check mark of step mode (OCR.menus_pas_pas).
  virtual bool pas_a_pas() const { return false; }
  // Replaces the result text OCR.Texte1.
  virtual void ecrire_resultat(const std::string& texte) {}
  // Empties the character view OCR.Image2.
  virtual void vider_caractere() {}
  // The learning font and the page size: those of the label OCR.Etiquette2.
  virtual platform::FontSpec police() const { return {}; }
  virtual int largeur_page() const { return 100; }
  virtual int hauteur_page() const { return 40; }
  // Shows a step's page in the page view OCR.Dessin1, fitted into the pane.
  virtual void montrer_etape(const platform::Picture& page) {}
};

// The three questions of a run, Windows-1252.
std::string question_formes_adaptees();
std::string question_enregistrement();
std::string question_formes_libres();
// The heading of the learning log.
std::string entete_journal_police();

// Ends a font run whose scratch files cannot be written, once the one message
// that names the file has been shown: each later character would meet the
// same refusal. The run ends as a stop asked by the user does (the run flag
// "&Extraire", progress 0 and "Attente"; code_police stays at the step, so
// that the next Extract resumes there once the folder can be written).
void arreter_police_fichiers_travail();

// The run. Asks the questions (not in step mode; Cancel ends it with nothing
// drawn), writes the log heading, then learns from e.code_police (raised to
// 33) up to 126, then the accented letters and the pairs from their
// beginning. Each step forces black ink, colour tolerance 0, the filter
// "Aucun" and image size 100 in `r`, draws its page into e.page_chargee, sets
// e.reconnaissance_active and runs extraction(e, r, poste), then waits until
// the flag falls. A stop closes every open file and keeps code_police at the
// step; a step that could not store into the exact file (not whole records)
// stops the run with one message, and so does a step whose scratch files
// could not be written (the message of the stage that failed). After the last
// pair code_police is 0 and the caption "&Extraire". Whichever way the run
// ends after its questions, the ink colour, tolerance, filter and image size
// it forced are given back.
void apprentissage_police(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste,
                          Poste_police& poste_police);
