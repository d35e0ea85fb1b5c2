/*
 * Carries the settings of a trial into a configuration record, derives size limits and an image
 * size from the boxes the trial found, and writes the record back to the settings.
 * enregistrer_reglages has to come before enregistrer_boites, which reads the trial's image size
 * from the record, and appliquer_configuration needs the results of both. The snapshot pair stands
 * apart from the record: it saves the options and ink texts and puts them back.
 */
#include "autoconfig/configuration_auto.h"

#include <algorithm>
#include <cmath>

#include "recognition/encre.h"

namespace {

// Largest and smallest box sides taken as they are; beyond, a default.
constexpr int kPlusPetitDepart = 32000;
constexpr int kPlusPetitMaxi = 3000;
constexpr int kPlusPetitDefaut = 2;
constexpr int kPlusGrandMaxi = 1500;
// Height/width maxi and points maxi as multiples of the largest side.
constexpr int kFacteurTailleMaxi = 6;
constexpr int kFacteurPointsMaxi = 3;
// Halves and quarters of the smallest side give the minima.
constexpr double kDiviseurTailleMini = 2;
constexpr double kDiviseurPointsMini = 4;
// Points maxi is a gauge of at most this.
constexpr int32_t kPointsMaxiBorne = 32000;
// The mean height, in pixels, that the image size aims at.
constexpr double kHauteurVisee = 40;
// The mean leaves out a tenth of the heights' number.
constexpr double kPartIgnoree = 10;
// "Aucun" comes with this glue window.
constexpr int16_t kFenetreAucun = 6;
// The image size of a trial that measured nothing (%).
constexpr int16_t kTaillePleine = 100;

int16_t arrondi16(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

// The first option of values premier .. premier + 3 (or 2) that is selected, as 1-based rank.
int rang_option(const Reglages_extraction& r, int premier, int dernier) {
  for (int n = premier; n <= dernier; ++n)
    if (r.valeur(n) != 0) return n - premier + 1;
  // No option selected: the caller takes 0 as "keep the filter already recorded".
  return 0;
}

// A limit product handed to its gauge as a single-precision value, rounded;
// nothing below 1 is written.
void ecrire_limite(Reglages_extraction& r, int n, double produit) {
  // A product of 0.4 rounds to 0 and leaves the gauge at its former value.
  const int v = static_cast<int>(std::nearbyint(static_cast<float>(produit)));
  if (v >= 1) r.definir(n, v);
}

void ecrire_au_moins_1(Reglages_extraction& r, int n, int v) {
  if (v >= 1) r.definir(n, v);
}

}  // namespace

// Fields whose option group has nothing selected keep their earlier content, so the record passed
// in matters.
void enregistrer_reglages(Configuration_auto& reg, const Reglages_extraction& r) {
  reg.reg_recherche = static_cast<int16_t>(r.valeur(valeur::kRechercherExistants) != 0 ? 1 : 0);
  reg.reg_niveau = static_cast<int16_t>(r.valeur(valeur::kOrthographe));
  if (const int f = rang_option(r, valeur::kFiltreAucun, valeur::kFiltreColler))
    reg.reg_filtre = static_cast<int16_t>(f);
  // The first selected option wins in this order; the codes 5, 7 and 6 are the ones
  // appliquer_configuration switches on.
  if (r.valeur(valeur::kFormeCommencer) != 0) reg.reg_analyse_forme = 5;
  else if (r.valeur(valeur::kFormeApres) != 0) reg.reg_analyse_forme = 7;
  else if (r.valeur(valeur::kFormeTerminer) != 0) reg.reg_analyse_forme = 6;
  // Without a filter the gauges are ignored and a fixed 6 by 6 window is recorded, which
  // appliquer_configuration later writes into them.
  if (reg.reg_filtre == 1) {
    reg.reg_fenetre_v = kFenetreAucun;
    reg.reg_fenetre_h = kFenetreAucun;
  } else {
    reg.reg_fenetre_v = static_cast<int16_t>(r.valeur(valeur::kHauteurFiltre));
    reg.reg_fenetre_h = static_cast<int16_t>(r.valeur(valeur::kLargeurFiltre));
  }
  reg.reg_tolerance_couleur = static_cast<int16_t>(r.valeur(valeur::kToleranceCouleur));
  reg.reg_rouge = arrondi16(valeur_encre(r, 0));
  reg.reg_vert = arrondi16(valeur_encre(r, 1));
  reg.reg_bleu = arrondi16(valeur_encre(r, 2));
  reg.reg_tolerance_ocr = static_cast<int16_t>(r.valeur(valeur::kToleranceOcr));
  reg.reg_tolerance_maxi = static_cast<int16_t>(r.valeur(valeur::kToleranceMaxi));
  reg.reg_taille_essai = static_cast<int16_t>(r.valeur(valeur::kTailleImage));
}

// With no boxes both sides fall back to their defaults, 2 and 1500. That gives sides from 1 to
// 9000, points from 0 to 32000, and the trial's own image size.
void enregistrer_boites(Configuration_auto& reg, const table_car_t& table, int32_t n) {
  int plus_grand = 0;
  int plus_petit = kPlusPetitDepart;
  int nombre = 0;
  double somme = 0;
  bool cote_pris = false;        // M
  bool plus_grand_pose = false;  // L
  // The count is capped by the table's length; zero or a negative count skips the loop.
  const int32_t fin = std::min<int32_t>(n, static_cast<int32_t>(table.size()));
  for (int32_t k = 0; k < fin; ++k) {
    const Caractere& c = table[static_cast<size_t>(k)];
    const int w = c.car_x2 - c.car_x1;
    const int h = c.car_y2 - c.car_y1;
    if (w > plus_grand) plus_grand = w, cote_pris = plus_grand_pose = true;
    if (h > plus_grand) plus_grand = h, cote_pris = plus_grand_pose = true;
    if (w < plus_petit) plus_petit = w, cote_pris = true;
    if (h < plus_petit) plus_petit = h, cote_pris = true;
    // Boxes without height stay out of the mean, though they still take part in the search for the
    // smallest side.
    if (h > 0) ++nombre, somme += h;
  }
  // A default in place of a measured side also clears cote_pris, which blocks the image size
  // computation below. One box of zero width is enough for that.
  if (plus_petit == 0 || plus_petit > kPlusPetitMaxi) plus_petit = kPlusPetitDefaut, cote_pris = false;
  if (plus_grand == 0 || plus_grand > kPlusGrandMaxi) plus_grand = kPlusGrandMaxi, cote_pris = false;
  reg.reg_taille_maxi = static_cast<int16_t>(kFacteurTailleMaxi * plus_grand);
  reg.reg_taille_mini = arrondi16(plus_petit / kDiviseurTailleMini);
  const int32_t points_maxi = kFacteurPointsMaxi * plus_grand * plus_grand;
  // The cap keeps the value within 16 bits: a largest side of 103 gives 31827, while 104 gives
  // 32448 and is cut to 32000.
  reg.reg_points_maxi = static_cast<int16_t>(std::min(points_maxi, kPointsMaxiBorne));
  reg.reg_points_mini = arrondi16(plus_petit / kDiviseurPointsMini);
  const int16_t taille = reg.reg_taille_essai > 0 ? reg.reg_taille_essai : kTaillePleine;
  reg.reg_taille_image = taille;
  if (cote_pris && plus_grand_pose && nombre > 0) {
    // The sum keeps every positive height while the divisor loses a tenth, so the result is 10/9
    // of the plain mean. Twenty boxes 45 high give 900 / 18 = 50, and a trial at 100 % then leads
    // to 40 / 50 x 100 = 80 %. A result of 40 or less leaves the trial size, so this step only
    // reduces.
    const double moyenne = somme / (nombre - nombre / kPartIgnoree);
    if (moyenne > kHauteurVisee) reg.reg_taille_image = arrondi16(kHauteurVisee / moyenne * taille);
  }
}

void appliquer_configuration(const Configuration_auto& reg, Reglages_extraction& r) {
  r.definir(valeur::kRechercherExistants, reg.reg_recherche);
  const double taille_essai = reg.reg_taille_essai > 0 ? reg.reg_taille_essai : kTaillePleine;
  // The limits were measured on boxes at the trial size, so they are brought to the chosen size:
  // from 100 % to 80 %, s is 0.8 and a side limit of 300 becomes 240.
  const double s = reg.reg_taille_image / taille_essai;
  ecrire_limite(r, valeur::kPointsMaxi, reg.reg_points_maxi * s);
  ecrire_limite(r, valeur::kPointsMini, reg.reg_points_mini * s);
  ecrire_limite(r, valeur::kRapportMaxi, reg.reg_taille_maxi * s);
  ecrire_limite(r, valeur::kRapportMini, reg.reg_taille_mini * s);
  ecrire_au_moins_1(r, valeur::kToleranceOcr, reg.reg_tolerance_ocr);
  ecrire_au_moins_1(r, valeur::kToleranceMaxi, reg.reg_tolerance_maxi);
  r.definir(valeur::kSansEspaces, 0);
  ecrire_au_moins_1(r, valeur::kTailleImage, reg.reg_taille_image);
  r.definir(valeur::kOrthographe, reg.reg_niveau);
  // Relies on the four filter options having consecutive numbers, as rang_option does when it
  // turns them into ranks 1 to 4. A rank outside that range selects nothing.
  if (reg.reg_filtre >= 1 && reg.reg_filtre <= 4) r.definir(valeur::kFiltreAucun + reg.reg_filtre - 1, -1);
  r.definir(valeur::kHauteurFiltre, reg.reg_fenetre_v);
  r.definir(valeur::kLargeurFiltre, reg.reg_fenetre_h);
  r.definir(valeur::kToleranceCouleur, reg.reg_tolerance_couleur);
  r.definir_texte_encre(0, std::to_string(reg.reg_rouge));
  r.definir_texte_encre(1, std::to_string(reg.reg_vert));
  r.definir_texte_encre(2, std::to_string(reg.reg_bleu));
  switch (reg.reg_analyse_forme) {
    case 7: r.definir(valeur::kFormeApres, -1); break;
    case 5: r.definir(valeur::kFormeCommencer, -1); break;
    case 6: r.definir(valeur::kFormeTerminer, -1); break;
    default: break;
  }
}

// The ink is saved as text, not as the rounded numbers of the record, so that restaurer_reglages
// gives back the same strings.
Instantane_reglages instantane_reglages(const Reglages_extraction& r) {
  Instantane_reglages i;
  i.options = r.options();
  for (int k = 0; k < 3; ++k) i.textes_encre[static_cast<size_t>(k)] = r.texte_encre(k);
  return i;
}

void restaurer_reglages(const Instantane_reglages& avant, Reglages_extraction& r) {
  r.appliquer(avant.options);
  for (int k = 0; k < 3; ++k) r.definir_texte_encre(k, avant.textes_encre[static_cast<size_t>(k)]);
}
