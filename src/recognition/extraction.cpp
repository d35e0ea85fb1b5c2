#include "recognition/extraction.h"

#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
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

int16_t formes_adaptees_choisies() { return reglages_extraction().valeur(valeur::kFormesAdaptees) != 0 ? 1 : 0; }

void supprimer_fichiers_travail() {
  fichiers_ouverts().close_all();
  std::error_code ec;
  std::filesystem::remove(chemin_programme("OCR.tmp"), ec);
  std::filesystem::remove(chemin_programme("OCR1.tmp"), ec);
  ocr_tmp() = {};
}

// Filter, binarisation and separation of the page as loaded. False on a stop.
bool nouvelle_page(Poste_extraction& poste, Etat_extraction& e) {
  rendre_tolerance_encre();
  supprimer_fichiers_travail();
  // No box of an earlier page stays linked to the records to come.
  boites_separation() = Boites_separation{};
  e.image4 = e.page_chargee;
  filtre_et_ou(poste);
  if (ceder_puis_arretee()) return false;
  e.taille_binarisation = static_cast<int16_t>(reglages_extraction().valeur(valeur::kTailleImage));
  analyse_image(poste);
  if (ceder_puis_arretee()) return false;
  reglages_extraction().definir(valeur::kTailleImage, kTaillePleine);
  poste.separation_caracteres();
  e.image4.clear();
  e.image5.clear();
  return !ceder_puis_arretee();
}

// The recognition-options window, then the settings of a new recognition of
// the stored characters. False on a stop.
bool nouvelle_reconnaissance(Poste_extraction& poste, Etat_extraction& e) {
  poste.attendre_options_reconnaissance();
  if (arretee()) {
    avancement().pourcentage(0);
    avancement().etape(statut_attente());
    return false;
  }
  e.reconnaissance_active = 1;
  poste.vider_resultats();
  e.formes_adaptees = formes_adaptees_choisies();
  // A second re-recognition finds the 0 of the first: the user's value stays owed.
  const int tolerance = reglages_extraction().valeur(valeur::kToleranceCouleur);
  if (tolerance != 0) e.tolerance_a_rendre = static_cast<int16_t>(tolerance);
  reglages_extraction().definir(valeur::kToleranceCouleur, 0);
  return true;
}

}  // namespace

void rendre_tolerance_encre() {
  Etat_extraction& e = etat_extraction();
  Reglages_extraction& r = reglages_extraction();
  if (e.tolerance_a_rendre >= 0 && e.code_police == 0 && r.valeur(valeur::kToleranceCouleur) == 0)
    r.definir(valeur::kToleranceCouleur, e.tolerance_a_rendre);
  e.tolerance_a_rendre = -1;
}

Etat_extraction& etat_extraction() {
  static Etat_extraction e;
  return e;
}

void commande_extraire(Poste_extraction& poste) { commande_extraire(poste, Options_commande_extraire{}); }

void commande_extraire(Poste_extraction& poste, const Options_commande_extraire& options) {
  if (drapeau_extraction().caption() != Drapeau_extraction::kRepos) {
    drapeau_extraction().arreter();
    if (!options.arret_garde_statut) {
      avancement().pourcentage(0);
      avancement().etape(statut_attente());
    }
    return;
  }
  Etat_extraction& e = etat_extraction();
  // A text the user may have edited stays until the recognition-options
  // window's "&OK": its "&Annuler" leaves it as it was.
  if (!relecture(e)) poste.vider_resultats();
  e.formes_adaptees = formes_adaptees_choisies();
  if (e.code_police == 0) {
    if (options.avant_extraction) options.avant_extraction();
    extraction(poste);
  } else {
    poste.apprentissage_police();
  }
}

void extraction(Poste_extraction& poste) {
  Etat_extraction& e = etat_extraction();
  poste.liberer_apercu();
  drapeau_extraction().demarrer();
  poste.vider_texte_pas();
  avancement().pourcentage(0);
  for (int i = 0; i < kCessionsInitiales; ++i) ceder();
  if (!extraction_en_cours()) return;

  if (relecture(e) ? !nouvelle_reconnaissance(poste, e) : !nouvelle_page(poste, e)) return;

  if (e.reconnaissance_active) poste.sortie_caracteres();
  if (ceder_puis_arretee()) return;
  if (e.reconnaissance_active) poste.mise_en_texte();
  if (ceder_puis_arretee()) return;

  avancement().pourcentage(100);
  avancement().etape(statut_termine());
  if (e.code_police == 0) drapeau_extraction().arreter();
  e.reconnaissance_active = 0;
}
