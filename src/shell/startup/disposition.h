#pragma once
// The main window's layout: where the image pane and the result text stand
// between the toolbar and the status bar. Every value is in pixels of the
// window's client area. The layout keeps no state: each run recomputes all
// positions from the sizes and visibilities it is given.
namespace shell {

struct Entrees_disposition {
  int largeur = 0;  // SW, inner width
  int hauteur = 0;  // SH, inner height
  bool barre_outils = false;
  int hauteur_barre_outils = 0;
  bool barre_etat = false;
  int hauteur_barre_etat = 0;
  bool volet_image = true;  // the image pane is shown
  int largeur_page = 0;     // the full-size page picture, for its proportions
  int hauteur_page = 0;
  bool texte_proportionnel = false;
};

struct Rectangle {
  int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  bool operator==(const Rectangle&) const = default;
};

struct Disposition {
  // A window too small to lay out is grown instead (twips, 0 = no growth):
  // when either is set, nothing else is meaningful and the new size lays the
  // window out again.
  int agrandir_hauteur = 0;
  int agrandir_largeur = 0;
  Rectangle texte;                  // OCR.Texte1
  Rectangle cadre;                  // OCR.Forme1, one pixel around the text
  Rectangle volet;                  // OCR.Image1; OCR.Dessin1 takes its width and height
  bool separateur_visible = false;  // OCR.Ligne1
  int separateur_x = 0;
  int separateur_bas = 0;
  bool operator==(const Disposition&) const = default;
};

Disposition disposer(const Entrees_disposition& e);

}  // namespace shell
