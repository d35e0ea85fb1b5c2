#pragma once
// A desktop on the X display of a test: a window manager that frames the
// windows and keeps a panel out of the screen's free area, and what a user
// sees of a window and does to it, asked of the X server itself rather than
// of the program's toolkit.
#include <sys/types.h>

#include <optional>
#include <ostream>
#include <string>

namespace fixtures {

// A rectangle on the screen, in the X server's pixels.
struct Rect_x {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  int droite() const { return x + largeur; }
  int bas() const { return y + hauteur; }
  bool contient(const Rect_x& r) const { return r.x >= x && r.y >= y && r.droite() <= droite() && r.bas() <= bas(); }
  bool operator==(const Rect_x&) const = default;
};
// "x,y largeurxhauteur", in test messages.
std::ostream& operator<<(std::ostream& os, const Rect_x& r);

// Openbox (Debian package `openbox`, installed by tools/setup.sh) on the
// display of $DISPLAY for the life of the object: once it is up, every window
// mapped gets a frame with a title bar. A fault (no display, no openbox) is
// in erreur().
class Gestionnaire_fenetres {
 public:
  Gestionnaire_fenetres();
  ~Gestionnaire_fenetres();
  Gestionnaire_fenetres(const Gestionnaire_fenetres&) = delete;
  Gestionnaire_fenetres& operator=(const Gestionnaire_fenetres&) = delete;
  bool pret() const { return erreur_.empty(); }
  const std::string& erreur() const { return erreur_; }

 private:
  pid_t pid_ = -1;
  std::string erreur_;
};

// A panel across the top of the screen, `hauteur` pixels high, as a desktop's
// task bar: the window manager leaves it out of the free area (its strut),
// so the free area begins below it.
class Panneau_haut {
 public:
  explicit Panneau_haut(int hauteur);
  ~Panneau_haut();
  Panneau_haut(const Panneau_haut&) = delete;
  Panneau_haut& operator=(const Panneau_haut&) = delete;
  bool pret() const { return fenetre_ != 0; }

 private:
  void* affichage_ = nullptr;  // the panel's own connection: the panel lives as long as it
  unsigned long fenetre_ = 0;
};

// The whole screen of the display.
Rect_x ecran_x();
// The screen's free area as the window manager publishes it (_NET_WORKAREA),
// the whole screen when it publishes none.
Rect_x zone_libre_x();

// A window of that title (UTF-8) as the user sees it: its inner part and its
// frame (the window manager's, title bar included; the inner part itself when
// the window has no frame). Nothing while no window of that title is shown.
struct Fenetre_x {
  Rect_x interieur;
  Rect_x cadre;
};
std::optional<Fenetre_x> fenetre_x(const std::string& titre);

// Ctrl and a letter typed into the window of that title, brought to the front
// first. False when there is no such window.
bool taper_ctrl(const std::string& titre, char lettre);

// What a user's drag of the window's title bar and edges asks of the window
// manager: the frame to (x, y), the inner part to largeur x hauteur.
bool deplacer_comme_utilisateur(const std::string& titre, int x, int y, int largeur, int hauteur);

}  // namespace fixtures
