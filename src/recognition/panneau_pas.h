#pragma once
// The step-by-step character panel of the main window: in step mode the
// recognition stops on a character, shows it, and waits until the user
// confirms its text ("&Ok"), teaches it to a memory ("&Mémoire") or makes the
// memories forget it ("&Supprimer"). The view shows the character pixel by
// pixel or as its 5 x 5 blocks coloured by ink count.
//
// The handling is here, over Poste_panneau, the panel's controls as the engine
// sees them; the main window's binding implements it over its widgets and
// runs these functions from the controls' events. Everything runs on the
// user-interface thread; the handlers run during the yields of the wait.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/picture.h"

class Reglages_extraction;
struct Etat_extraction;

class Poste_panneau {
 public:
  enum class Bouton { Ok, Memoire, Supprimer };  // OCR.Commande5, 6, 7

  virtual ~Poste_panneau() = default;

  // The step text box OCR.Texte2 (at most 10 characters, Windows-1252).
  virtual std::string texte_pas() const = 0;
  virtual void definir_texte_pas(const std::string& texte) = 0;
  virtual void selectionner_texte_pas(int debut, int longueur) {}
  virtual void focus_texte_pas() {}

  virtual bool bouton_actif(Bouton b) const = 0;
  virtual void activer_bouton(Bouton b, bool actif) = 0;

  // The check marks: OCR.menus_pas_pas (step mode), menu_schéma (schematic
  // view), OCR.Coche2 "Uniquement ?" (stop only on unknown characters).
  // Setting them runs none of their own handling.
  virtual bool pas_a_pas() const = 0;
  virtual void cocher_pas_a_pas(bool oui) = 0;
  virtual bool vue_schema() const = 0;
  virtual void cocher_vue_schema(bool oui) = 0;
  virtual bool uniquement_inconnus() const = 0;
  virtual void cocher_uniquement_inconnus(bool oui) = 0;
  // Shows or hides OCR.Texte2, OCR.Coche2 and the three buttons.
  virtual void montrer_controles_pas(bool oui) = 0;

  // Replaces the picture of the character view OCR.Image2 (an empty picture
  // empties it) and repaints it.
  virtual void montrer_caractere(const platform::Picture& dessin) = 0;
  // Appends `ligne` (ending in CR LF) to the result text OCR.Texte1 and scrolls
  // to it: focus, caret at the end, the Down-arrow key handled.
  virtual void ajouter_journal(const std::string& ligne) {}
  virtual bool fenetre_reduite() const { return false; }

  // The panel OCR.Image8 in main-window pixels, and the height in panel pixels
  // of its title strip.
  virtual int panneau_gauche() const { return 0; }
  virtual int panneau_haut() const { return 0; }
  virtual void deplacer_panneau(int gauche, int haut) {}
  virtual int hauteur_titre() const { return 11; }

  // A message box (platform/msgbox_codes.h buttons and answers).
  virtual int msgbox(const std::string& texte, int boutons, const std::string& titre) = 0;
  // Applies the saved extraction options on its first call in a program run.
  virtual void charger_options() {}
  // One pass of the event loop inside the wait; by default ceder().
  virtual void patienter();
};

// What the panel keeps between its events.
struct Etat_panneau {
  // The row of table_car() the panel shows; set when a wait begins.
  int16_t car_affiche = 0;
  // True while a character waits for the user.
  bool en_attente = false;
  // The waiting (or last shown) character: as read, and packed.
  std::vector<std::string> img_lignes;
  Image_car img_chaine;
  // The drag by the title strip: on, and where (panel pixels) it began.
  bool glisse = false;
  double x0 = 0;
  double y0 = 0;
};
Etat_panneau& etat_panneau();

// The character view of `img_lignes` (40 strings of 80, "!" = ink): 80 x 40
// white pixels, a black point per ink cell; or, schematic, each 5 x 5 block
// filled red with no ink, blue with 1 to 10 ink cells, black with more.
platform::Picture dessin_caractere(const std::vector<std::string>& img_lignes, bool schema);

// Whether the cascade stops on a character of this score: step mode on, and
// "Uniquement ?" off or nothing found (3201).
bool doit_attendre(const Poste_panneau& v, float car_score);

// The wait on row `car_courant` of table_car() with the character as read.
// The text box gets the learnt text (font learning) or "?" selected when
// nothing was found, else the row's codes; "&Mémoire" or "&Supprimer" is
// enabled as the kind of result allows. Loops on patienter() until the three
// buttons are disabled or step mode is off, then writes the text box into
// car_codes 1..10. Returns false on a stop: every open file closed, buttons
// disabled, text box emptied, the row left as it is.
bool attendre_caractere(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v, int car_courant,
                        const std::vector<std::string>& img_lignes, const Image_car& img_chaine);

// "&Ok" (OCR.Commande5): the text box becomes the waiting character's codes
// 1..10 and score (1 with a text, 0 without), and the three buttons are
// disabled, which ends the wait. With no character waiting it only disables
// the buttons.
void panneau_ok(Poste_panneau& v);

// The step-mode switch ("&Pas à pas", F8). Stops a font-learning run, applies
// the saved options once, inverts step mode, disables the buttons, checks
// "Uniquement ?", and shows or hides the step controls. Switched off while a
// character waits, the text box gives it its codes 1..5 and score.
void panneau_pas_a_pas(const Etat_extraction& e, Poste_panneau& v);

// KeyDown in the step text box: Enter runs "&Mémoire" when enabled, else "&Ok"
// (after an exact shape match nothing); Up and Down switch the view.
void panneau_touche(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v, int key_code);

// The view switch (double-click of the view, "&Shématisé en extraction", F9):
// with a character waiting it redraws it in the other view; otherwise it only
// moves the check mark.
void panneau_changer_vue(Poste_panneau& v);

// The drag by the title strip: a press at y below its height starts it; a move
// with a button held moves the panel by the distance from where it began.
void panneau_souris_bas(Poste_panneau& v, double x, double y);
void panneau_souris_deplace(Poste_panneau& v, int boutons, double x, double y);
void panneau_souris_haut();

// "&Mémoire" (OCR.Commande6): teaches the waiting character under the text box:
// 1 to 5 characters to the exact or the shape memory (as the user answers, the
// view deciding which is offered first), 6 to 10 to the script memory.
void panneau_memoire(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v);

// "&Supprimer" (OCR.Commande7): blanks the first record holding the waiting
// character's image in the exact and in the script memory, warning first when
// the shape memory does not know it either.
void panneau_supprimer(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v);

// The messages and questions of the two buttons, Windows-1252.
std::string question_forme_connue();
std::string question_vue_schema();
std::string question_vue_pixels();
std::string question_script();
std::string message_plus_detecte();
std::string titre_question_enregistrer();
