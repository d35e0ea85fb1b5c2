#pragma once
// The zones drawn on the options window's preview: nine slots of each kind
// and the sample, rectangles in view pixels, with the state machine that the
// counters, the "/" buttons and the clicks drive. Plain data and functions:
// the window only mirrors this. The page geometry the clicks are tested
// against, the zoom and the panning are in page/apercu.h.
#include <array>
#include <cstdint>
#include <vector>

using Couleur_zone = int32_t;                        // R + 256 G + 65536 B
constexpr Couleur_zone kBordExtraction = 0xFF0000;   // blue
constexpr Couleur_zone kBordExclusion = 0x000000;    // black, hatched black
constexpr Couleur_zone kBordColonne = 0x00FF00;      // green
constexpr Couleur_zone kBordCourant = 0x0000FF;      // red: the slot the clicks draw
constexpr Couleur_zone kBordEchantillon = 0x00FF00;  // green

struct Rectangle_vue {
  double gauche = 0;
  double haut = 0;
  double largeur = 1;  // an unused slot is 1 x 1 at the view's origin
  double hauteur = 1;
  bool visible = false;
  Couleur_zone bord = 0;
  Couleur_zone hachure = 0;  // exclusion slots only
};

// A rectangle in view pixels: the page in the preview (PL, PT, PW, PH).
struct Cadre {
  double gauche = 0;
  double haut = 0;
  double largeur = 0;
  double hauteur = 0;
};

// The edges belong to the page.
inline bool sur_cadre(const Cadre& c, double x, double y) {
  return !(x < c.gauche || y < c.haut || x > c.gauche + c.largeur || y > c.haut + c.hauteur);
}

enum class Genre_zone { Extraction = 0, Exclusion = 1, Colonne = 2 };
inline constexpr std::array<Genre_zone, 3> kGenres = {Genre_zone::Extraction, Genre_zone::Exclusion,
                                                      Genre_zone::Colonne};

// Drawing state of a kind, meaningful while its counter is not 0.
enum class Etat_dessin { Attente = 0, Dessin = 1, Verrouille = 2 };

// mode_echantillon.
enum class Mode_echantillon { Aucun = 0, PremierCoin = 1, Etirement = 2 };

struct Zones {
  static constexpr int kEmplacements = 9;
  // emplacements[kind][k - 1] is slot k (Forme7(k), Forme9(k), Forme11(k)).
  std::array<std::array<Rectangle_vue, kEmplacements>, 3> emplacements{};
  // "Zone:", "Exclus:", "Colonne:": 0 = kind not used, else the slot drawn.
  std::array<int, 3> compteurs{};
  // etat_extraction, etat_exclusion, etat_colonne.
  std::array<Etat_dessin, 3> etats{};
  // Enabled state of the "/" buttons Commande6, Commande7, Commande20.
  std::array<bool, 3> bascules{};
  Rectangle_vue echantillon;  // Forme8
  Mode_echantillon mode_echantillon = Mode_echantillon::Aucun;
  // Rubber band: 1 = the left (top) edge follows the pointer, 0 = the right (bottom) one.
  int bord_gauche_mobile = 0;
  int bord_haut_mobile = 0;

  Rectangle_vue& emplacement(Genre_zone g, int k) { return emplacements[static_cast<int>(g)].at(k - 1); }
  const Rectangle_vue& emplacement(Genre_zone g, int k) const { return emplacements[static_cast<int>(g)].at(k - 1); }
  int compteur(Genre_zone g) const { return compteurs[static_cast<int>(g)]; }
  Etat_dessin etat(Genre_zone g) const { return etats[static_cast<int>(g)]; }
  bool bascule(Genre_zone g) const { return bascules[static_cast<int>(g)]; }
};

// Sets the counter of kind g to n (0..9; others are refused and nothing
// runs) and runs the kind's change handling, also when n is its value.
void changer_compteur(Zones& z, Genre_zone g, int n);
// The counter's arrows: one step within 0..9; the change handling runs only
// when the counter moved.
void monter_compteur(Zones& z, Genre_zone g);
void baisser_compteur(Zones& z, Genre_zone g);
// The "/" button of kind g: when g is locked it becomes the kind drawn and
// the others are locked; otherwise nothing happens.
void basculer(Zones& z, Genre_zone g);

// A click on the page at (x, y) outside the sample modes: each kind in use
// and not locked starts its current slot there or ends it. The caller has
// checked that the point is on the page.
void clic_emplacements(Zones& z, double x, double y);
// A pointer move on the page: each kind being drawn stretches its slot.
void deplacer_emplacements(Zones& z, double x, double y);
// Stretches r towards (x, y): the edge the pointer last reached or crossed
// follows it, the opposite edge stays.
void etirer(Rectangle_vue& r, double x, double y, int& bord_gauche_mobile, int& bord_haut_mobile);

// Double-click: gives up a sample waiting for its first corner, or else
// clears every kind (the three counters to 0).
void double_clic_zones(Zones& z);
// "&Auto.": true when the message asking for a sample is to be shown (a
// second press while waiting for the first corner).
bool bouton_auto(Zones& z);

// Hides every slot whose width or height is 1 (a slot not in use), slot by
// slot, kinds in the order extraction, exclusion, column; others keep their state.
void masquer_emplacements_inutilises(Zones& z);

// A rectangle as the readers take it, relative to the page's origin (PL, PT)
// in the preview: it covers x from x1 to x2 and y from y1 to y2, both ends
// included. In page pixels while the page is shown at actual size, which
// "&OK" guarantees once the window is confirmed.
struct Rectangle_page {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  bool contient(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
Rectangle_page rectangle_page(const Rectangle_vue& r, double page_gauche, double page_haut);
// The same in pixels of the work picture, the page scaled by the image size
// ("Taille de l'image", percent): where the character boxes are measured.
Rectangle_page rectangle_travail(const Rectangle_vue& r, double page_gauche, double page_haut, int taille_image);
// The slots of kind g that count for the readers: none while the kind's
// counter is 0, else every slot whose width exceeds 1, in slot order.
std::vector<Rectangle_page> rectangles_page(const Zones& z, Genre_zone g, double page_gauche, double page_haut);
