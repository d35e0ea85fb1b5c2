#include "rtf/impression_imprimante.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "rtf/ecran_rtf.h"
#include "rtf/fenetre_mesure_ecran.h"
#include "rtf/impression_rtf.h"

namespace {

const char* const kEchec = "L'impression n'a pas pu se faire : ";
const std::string kPasPrete =
    cp1252::from_utf8("aucune imprimante n'est prête. Choisissez-en une par « Configuration de l'imprimante ».");
const std::string kAutreFichier =
    cp1252::from_utf8(" Choisissez un autre fichier par « Configuration de l'imprimante ».");

bool prete(const platform::Printer& p) {
  const platform::PageSize taille = p.page_size();
  return !p.name().empty() && taille.width > 0 && taille.height > 0;
}

// The page is the screen's at 100 %, a pixel to a page unit, scaled onto the
// printable area. Characters scale with it, at the whole-pixel size the
// screen measured, so that each fills the width the walk gave it. The
// smaller of the two scales keeps them within their lines and their places
// when the page is not in the paper's proportions.
class Feuilles_imprimante : public Feuilles_rtf {
 public:
  Feuilles_imprimante(platform::Printer& p, const std::vector<std::string>& polices, const Geometrie_page& g)
      : p_(p),
        polices_(polices),
        taille_(p.page_size()),
        largeur_(g.largeur),
        hauteur_(g.hauteur),
        echelle_police_(largeur_ > 0 && hauteur_ > 0
                            ? std::min(taille_.width / largeur_, taille_.height / hauteur_) / platform::kTwipsPerPixel
                            : 1) {}

  void imprimer(double x, double y, std::string_view texte, const Stylo& s) override {
    const double points = points_de_pixels(pixels_police(s.points)) * echelle_police_;
    const platform::FontSpec f = police_couche(polices_, s.police, points, s.gras, s.italique, s.souligne, s.barre);
    p_.print_text(arrondi_entier(x * taille_.width / largeur_), arrondi_entier(y * taille_.height / hauteur_), texte, f,
                  s.couleur);
  }
  void nouvelle_feuille() override { p_.new_page(); }

 private:
  platform::Printer& p_;
  const std::vector<std::string>& polices_;
  platform::PageSize taille_;
  double largeur_;
  double hauteur_;
  double echelle_police_;  // printed points per point measured on the screen
};

}  // namespace

bool imprimer_document(platform::Printer& p, const Document_rtf& d, const std::vector<std::string>& polices,
                       bool page_a_ajuster, Cache_mesure& m) {
  if (!prete(p)) return false;
  Feuilles_imprimante feuilles(p, polices, d.page);
  if (!imprimer_feuilles(d, page_a_ajuster, m, feuilles)) return true;
  return p.end_document();
}

std::string raison_echec(const platform::Printer& p) {
  const std::string fichier = cp1252::from_utf8("« ") + systeme::nom_affiche(p.pdf_file()) + cp1252::from_utf8(" »");
  switch (prete(p) ? p.last_failure() : platform::PrintFailure::none) {
    case platform::PrintFailure::folder_missing:
      return kEchec + ("le dossier du fichier " + fichier + " n'existe pas.") + kAutreFichier;
    case platform::PrintFailure::is_folder:
      return kEchec + (fichier + " est un dossier, pas un fichier.") + kAutreFichier;
    case platform::PrintFailure::not_writable:
      return kEchec +
             ("le fichier " + fichier + cp1252::from_utf8(" ne peut pas être écrit (droits ou disque protégé).")) +
             kAutreFichier;
    case platform::PrintFailure::refused:
      return kEchec +
             (cp1252::from_utf8("l'imprimante « ") + p.name() + cp1252::from_utf8(" » n'a pas accepté le document."));
    case platform::PrintFailure::none: break;
  }
  return std::string(kEchec) + kPasPrete;
}
