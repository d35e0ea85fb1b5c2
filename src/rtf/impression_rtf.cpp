#include "rtf/impression_rtf.h"

#include <string>

namespace {

class Marche_impression : public Marche_rtf {
 public:
  Marche_impression(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, Feuilles_rtf& f)
      : Marche_rtf(d, c, m), feuilles_(f), bas_(d.page.hauteur - d.page.marge_bas) {}

 protected:
  // A line that would pass the bottom margin goes to the top of a new sheet,
  // or of this one while nothing is printed on it: blank lines never make a
  // sheet of their own, and a line taller than an empty sheet prints on it, cut.
  void avant_premier_trace() override {
    if (y + h <= bas_) return;
    if (feuille_occupee_) {
      feuilles_.nouvelle_feuille();
      feuille_occupee_ = false;
    }
    y = cadre_.haut;
  }
  double tracer_retrait(int espaces, double largeur, const Stylo& s) override {
    feuille_occupee_ = true;
    feuilles_.imprimer(x, place_verticale(hauteur_espace()), std::string(static_cast<size_t>(espaces), ' '), s);
    return largeur;
  }
  double tracer(uint8_t c, double largeur, double) override {
    feuille_occupee_ = true;
    const char texte = static_cast<char>(c);
    feuilles_.imprimer(x, y_stylo, std::string_view(&texte, 1), stylo);
    return largeur;
  }

 private:
  Feuilles_rtf& feuilles_;
  double bas_;
  bool feuille_occupee_ = false;
};

}  // namespace

Cadre_marche cadre_impression(const Geometrie_page& g, bool page_a_ajuster) {
  Cadre_marche c = cadre_ecran(1, g.largeur - g.marge_gauche - g.marge_droite, page_a_ajuster);
  c.origine_x = g.marge_gauche;
  c.haut = g.marge_haut;
  return c;
}

bool imprimer_feuilles(const Document_rtf& d, bool page_a_ajuster, Cache_mesure& m, Feuilles_rtf& f) {
  if (d.page.largeur <= 0 || d.page.hauteur <= 0) return false;
  Marche_impression marche(d, cadre_impression(d.page, page_a_ajuster), m, f);
  marche.parcourir();
  return true;
}
