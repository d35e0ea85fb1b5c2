#include "recognition/sortie_caracteres.h"

#include <algorithm>
#include <optional>

#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "memory/memoire_precise.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "page/tri_boites.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/separation.h"

namespace {

// The numbered files of the run.
constexpr int kFichierPrecis = 1;
constexpr int kFichierCaracteres = 2;
constexpr int kFichierScript = 3;
// A trace line is written once it holds this many characters.
constexpr int32_t kLongueurLigneDeroulement = 20;
// The code of a character for which nothing was found.
constexpr int16_t kCodeInconnu = '?';

const std::string& statut_sortie() {
  static const std::string s = cp1252::from_utf8("Sortie des caractères");
  return s;
}

const std::string& fin_de_ligne() {
  static const std::string s = "\r\n";
  return s;
}

class Sortie {
 public:
  Sortie(const Etat_extraction& etat, const Reglages_extraction& reglages, const Poste_sortie& poste)
      : etat_(etat), reglages_(reglages), poste_(poste), e_(etat_sortie()) {}

  void executer() {
    demarrer();
    Binary_file& caracteres = fichiers_ouverts().file(kFichierCaracteres);
    table_car_t& table = table_car();
    // Nothing writes the separated characters while they are read.
    const int64_t longueur = caracteres.length();
    for (int64_t p = 1; p <= longueur; p += Image_car::kTaille) {
      // Each record's codes go beside its own box: once the recognition-options
      // window has sorted the rows, that box is no longer in the record's row.
      const int64_t ligne = boites_separation().ligne(static_cast<int>((p - 1) / Image_car::kTaille));
      // A file longer than the table (not written by separation) ends the run
      // at the last row the table holds.
      if (ligne < 0 || ligne >= static_cast<int64_t>(table.size())) break;
      if (!caractere(p, longueur, static_cast<int32_t>(ligne), table[static_cast<size_t>(ligne)])) {
        fichiers_ouverts().close_all();
        return;
      }
      if (fin_apprentissage_) return;
    }
    ajouter_texte(e_.ligne_deroulement);
    e_.ligne_deroulement.clear();
    e_.nb_deroulement = 0;
    fichiers_ouverts().close_all();
  }

 private:
  void demarrer() {
    e_.ligne_deroulement.clear();
    e_.nb_deroulement = 0;
    etat_page().page_separee = 1;
    avancement().etape(statut_sortie());
    avancement().pourcentage(0);
    forme_trouvee() = 0;

    Open_files& f = fichiers_ouverts();
    f.close_all();
    const jeu_fichiers& jeu = etat_memoire().fichiers;
    f.open(kFichierPrecis, chemin_programme(jeu.fichier_precis));
    f.open(kFichierScript, chemin_programme(jeu.fichier_script));
    f.open(kFichierCaracteres, chemin_programme("OCR1.tmp"));
    raz_tampon2();
    raz_tampon1();
    suivre_memoires();

    for (Caractere& c : table_car()) c.car_codes.fill(0);
  }

  // The length of the exact-character file and the script memory as they
  // stand, looked at again only after a write through the program's files
  // since the last look: what the step panel (or anything that ran during a
  // yield) stored or deleted is searched from the next character on, and a
  // run that writes nothing never looks at the files again.
  void suivre_memoires() {
    const uint64_t generation = generation_ecritures();
    if (generation_vue_ == generation) return;
    Open_files& f = fichiers_ouverts();
    e_.long_memoire = f.is_open(kFichierPrecis) ? f.file(kFichierPrecis).length() : 0;
    relire_script(e_);
    generation_vue_ = generation;
  }

  void lire_caractere(int64_t p, int32_t ligne) {
    e_.car_courant = ligne;
    std::string octets = lire_tampon2(p, Image_car::kTaille);
    // A record cut by the end of the file is background past it.
    octets.resize(Image_car::kTaille, '\0');
    Image_car image;
    for (int i = 0; i < Image_car::kTaille; ++i) image.octets[i] = static_cast<uint8_t>(octets[i]);
    e_.img_lignes = image.lignes();
    e_.img_variante = e_.img_lignes;
  }

  // False on a stop.
  bool caractere(int64_t p, int64_t longueur_fichier, int32_t ligne, Caractere& car) {
    Reglages_cascade r;
    r.options = reglages_.options();
    r.code_police = etat_.code_police;
    r.formes_adaptees = etat_.formes_adaptees != 0;

    suivre_memoires();
    lire_caractere(p, ligne);
    car.car_score = Caractere::kRienTrouve;
    const Tolerances_caractere t =
        tolerances_caractere(car, r.options.tolerance_ocr, r.options.tolerance_maxi, r.code_police, e_.echelle_car);
    e_.echelle_car = t.echelle_car;
    e_.surface_car = t.surface_car;
    e_.tol_ocr = t.tol_ocr;
    e_.tol_maxi = t.tol_maxi;

    if (!reconnaitre_caractere(e_, car, r)) return false;

    e_.img_chaine = Image_car::depuis_lignes(e_.img_lignes);
    if (r.code_police != 0) {
      if (poste_.apprendre_caractere) poste_.apprendre_caractere();
      fin_apprentissage_ = true;
      return true;
    }
    if (reglages_.valeur(valeur::kPasAPas) != 0 &&
        (!uniquement_inconnus() || car.car_score == Caractere::kRienTrouve)) {
      if (poste_.attendre_caractere) poste_.attendre_caractere();
      if (!extraction_en_cours()) return false;
    }
    if (poste_.vider_caractere) poste_.vider_caractere();
    if (std::all_of(car.car_codes.begin(), car.car_codes.end(), [](int16_t c) { return c == 0; }))
      car.car_codes[0] = kCodeInconnu;

    const int jauge = pourcentage(p, longueur_fichier, Arrondi_pourcentage::au_plus_proche);
    if (jauge != avancement().valeur_pourcentage()) avancement().pourcentage(jauge);

    ceder();
    if (!extraction_en_cours()) return false;
    if (reglages_.valeur(valeur::kAfficherDeroulement) != 0) deroulement(car);
    return true;
  }

  void deroulement(const Caractere& car) {
    for (const int16_t c : car.car_codes) {
      if (c == 0) continue;
      e_.ligne_deroulement += static_cast<char>(c & 0xFF);
      ++e_.nb_deroulement;
    }
    if (e_.nb_deroulement < kLongueurLigneDeroulement) return;
    ajouter_texte(e_.ligne_deroulement + fin_de_ligne());
    e_.nb_deroulement = 0;
    e_.ligne_deroulement.clear();
  }

  bool uniquement_inconnus() const { return poste_.uniquement_inconnus ? poste_.uniquement_inconnus() : true; }
  void ajouter_texte(const std::string& texte) const {
    if (poste_.ajouter_texte && !texte.empty()) poste_.ajouter_texte(texte);
  }

  const Etat_extraction& etat_;
  // Read at each character: the step mode and the trace may change while the
  // stage yields.
  const Reglages_extraction& reglages_;
  const Poste_sortie& poste_;
  Etat_sortie& e_;
  bool fin_apprentissage_ = false;
  // generation_ecritures() when the memories were last looked at.
  std::optional<uint64_t> generation_vue_;
};

}  // namespace

void sortie_caracteres(const Etat_extraction& e, const Reglages_extraction& r, const Poste_sortie& poste) {
  Sortie(e, r, poste).executer();
}
