#include "recognition/extraction.h"

#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "common/systeme_fichiers.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "page/tri_boites.h"
#include "recognition/extraction_etapes.h"

namespace {

// Image size the driver puts back after each binarisation: a scale applies
// to one binarisation only.
constexpr int kTaillePleine = 100;

const std::string& statut_attente() {
  static const std::string s = "Attente";
  return s;
}
const std::string& statut_termine() {
  static const std::string s = cp1252::from_utf8("Terminé");
  return s;
}

// The stop test that ends the driver: every open file closed.
bool arretee() {
  if (extraction_en_cours()) return false;
  fichiers_ouverts().close_all();
  return true;
}

bool ceder_puis_arretee() {
  ceder();
  return arretee();
}

// The page's characters are stored and recognised again through the
// recognition-options window, without a new binarisation.
bool relecture(const Etat_extraction& e) { return etat_page().page_separee == 1 && e.code_police == 0; }

int16_t formes_adaptees_choisies(const Reglages_extraction& r) {
  return r.valeur(valeur::kFormesAdaptees) != 0 ? 1 : 0;
}

void supprimer_fichiers_travail() {
  fichiers_ouverts().close_all();
  std::error_code ec;
  systeme::supprimer(chemin_programme("OCR.tmp"), ec);
  systeme::supprimer(chemin_programme("OCR1.tmp"), ec);
  ocr_tmp() = {};
}

// Filter, binarisation and separation of the page as loaded. False on a stop.
bool nouvelle_page(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste) {
  rendre_tolerance_encre(e, r);
  supprimer_fichiers_travail();
  // No box of an earlier page stays linked to the records to come.
  boites_separation() = Boites_separation{};
  e.image4 = e.page_chargee;
  filtre_et_ou(e, r, poste);
  if (ceder_puis_arretee()) return false;
  e.taille_binarisation = static_cast<int16_t>(r.valeur(valeur::kTailleImage));
  analyse_image(e, r, poste);
  if (ceder_puis_arretee()) return false;
  r.definir(valeur::kTailleImage, kTaillePleine);
  poste.separation_caracteres(e, r);
  e.image4.clear();
  e.image5.clear();
  return !ceder_puis_arretee();
}

// The recognition-options window, then the settings of a new recognition of
// the stored characters. False on a stop.
bool nouvelle_reconnaissance(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste) {
  poste.attendre_options_reconnaissance();
  if (arretee()) {
    avancement().pourcentage(0);
    avancement().etape(statut_attente());
    return false;
  }
  e.reconnaissance_active = 1;
  poste.vider_resultats();
  e.formes_adaptees = formes_adaptees_choisies(r);
  // A second re-recognition finds the 0 of the first: the user's value stays owed.
  const int tolerance = r.valeur(valeur::kToleranceCouleur);
  if (tolerance != 0) e.tolerance_a_rendre = static_cast<int16_t>(tolerance);
  r.definir(valeur::kToleranceCouleur, 0);
  return true;
}

}  // namespace

void rendre_tolerance_encre(Etat_extraction& e, Reglages_extraction& r) {
  if (e.tolerance_a_rendre >= 0 && e.code_police == 0 && r.valeur(valeur::kToleranceCouleur) == 0)
    r.definir(valeur::kToleranceCouleur, e.tolerance_a_rendre);
  e.tolerance_a_rendre = -1;
}

void commande_extraire(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste) {
  commande_extraire(e, r, poste, Options_commande_extraire{});
}

void commande_extraire(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste,
                       const Options_commande_extraire& options) {
  if (drapeau_extraction().caption() != Drapeau_extraction::kRepos) {
    drapeau_extraction().arreter();
    if (!options.arret_garde_statut) {
      avancement().pourcentage(0);
      avancement().etape(statut_attente());
    }
    return;
  }
  // A text the user may have edited stays until the recognition-options
  // window's "&OK": its "&Annuler" leaves it as it was.
  if (!relecture(e)) poste.vider_resultats();
  e.formes_adaptees = formes_adaptees_choisies(r);
  if (e.code_police == 0) {
    if (options.avant_extraction) options.avant_extraction();
    extraction(e, r, poste);
  } else {
    poste.apprentissage_police(e, r);
  }
}

void extraction(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste) {
  poste.liberer_apercu();
  drapeau_extraction().demarrer();
  poste.vider_texte_pas();
  avancement().pourcentage(0);
  for (int i = 0; i < kCessionsInitiales; ++i) ceder();
  if (!extraction_en_cours()) return;

  if (relecture(e) ? !nouvelle_reconnaissance(e, r, poste) : !nouvelle_page(e, r, poste)) return;

  if (e.reconnaissance_active) poste.sortie_caracteres(e, r);
  if (ceder_puis_arretee()) return;
  if (e.reconnaissance_active) poste.mise_en_texte(r);
  if (ceder_puis_arretee()) return;

  avancement().pourcentage(100);
  avancement().etape(statut_termine());
  if (e.code_police == 0) drapeau_extraction().arreter();
  e.reconnaissance_active = 0;
}
