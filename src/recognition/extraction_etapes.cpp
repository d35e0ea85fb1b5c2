#include "recognition/extraction_etapes.h"

#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/pixel_view.h"
#include "common/progress.h"
#include "page/reglages_extraction.h"
#include "recognition/encre.h"
#include "recognition/filtre_et_ou.h"
#include "recognition/police_apprentissage.h"

std::string message_fichiers_travail(const std::string& nom, int erreur) {
  return message_echec_ecriture(nom, erreur,
                                cp1252::from_utf8("Les fichiers de travail ne peuvent pas être créés dans le dossier "
                                                  "du programme : aucun caractère n'est lu."));
}

void filtre_et_ou(Etat_extraction& e, const Reglages_extraction& r, Poste_extraction& poste) {
  Parametres_filtre p;
  p.choix = choix_filtre(r.valeur(valeur::kFiltreAucun), r.valeur(valeur::kFiltreEt), r.valeur(valeur::kFiltreOu),
                         r.valeur(valeur::kFiltreColler));
  p.largeur = r.valeur(valeur::kLargeurFiltre);
  p.hauteur = r.valeur(valeur::kHauteurFiltre);
  // Without a filter the page is left as it is: no writable view of it, which
  // would copy the picture that the page view shares.
  if (p.choix != Choix_filtre::Et && p.choix != Choix_filtre::Ou) return;
  filtre_et_ou(mutable_view_of(e.image4), p, avancement(), [&] { poste.montrer_page(e.image4); });
}

void analyse_image(Etat_extraction& e, const Reglages_extraction& r, Poste_extraction& poste) {
  poste.sablier(true);
  e.image5.clear();

  Parametres_binarisation p;
  p.taille_image = r.valeur(valeur::kTailleImage);
  p.encre = encre_courante(r);
  p.zones = poste.zones();
  p.hauteur_bande = poste.hauteur_vue_caractere();
  Page_binarisee page = binariser(view_of(e.image4), p, avancement());

  e.image5 = platform::Picture(page.largeur_travail, page.hauteur_travail, platform::rgb(255, 255, 255));
  peindre_encre(page, mutable_view_of(e.image5));
  poste.montrer_page(e.image5);
  e.image4.clear();
  // What separation reads must be what the file holds: nothing, when it
  // could not be written.
  int erreur = 0;
  if (ecrire_ocr_tmp(page, &erreur)) {
    ocr_tmp() = std::move(page);
    poste.sablier(false);
  } else {
    ocr_tmp() = {};
    poste.sablier(false);
    poste.signaler(message_fichiers_travail("OCR.tmp", erreur), cp1252::from_utf8("Extraction"));
    // A font run would draw its next character at once, into the same folder.
    if (e.code_police != 0) arreter_police_fichiers_travail();
  }
}
