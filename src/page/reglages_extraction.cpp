/*
 * Holds the extraction options and keeps them consistent whenever one changes. definir checks the
 * number and range, ecrire stores without side effects, and changement then adjusts the other half
 * of a pair, refreshes labels and repeat delays, and calls notifier so that listeners can read the
 * new state. Ink channels are kept as text and take a shorter road through definir_texte_encre.
 */
#include "page/reglages_extraction.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "settings/fichier_reglages.h"

namespace {

// Gauges "Taille de l'image", the tolerances and the spelling level.
constexpr Plage kJaugePourcent{0, 100};
// Gauges of the points and of the height/width of a character.
constexpr Plage kJaugeGrande{0, 32000};
// Highest value the raising arrow of Spin1..Spin3 reaches.
constexpr int kBornePourcent = 100;
// Highest value the raising arrow of Spin4..Spin7 reaches.
constexpr int kBorneGrande = 32000;
// The lowering arrows of Spin1..Spin7 stop here.
constexpr int kBorneBasse = 1;

// Relies on the options of both groups being numbered in one unbroken run, filter group first;
// groupe_de and the clearing loop in definir depend on it too.
bool est_option(int n) { return n >= valeur::kFiltreAucun && n <= valeur::kFormeApres; }

// The members of the option group of value n.
std::pair<int, int> groupe_de(int n) {
  if (n <= valeur::kFiltreColler) return {valeur::kFiltreAucun, valeur::kFiltreColler};
  return {valeur::kFormeCommencer, valeur::kFormeApres};
}

// A value not listed here closes the panels when it changes, so a new one that should leave them
// open must be added.
bool ferme_les_panneaux(int n) {
  switch (n) {
    case valeur::kFormeCommencer:
    case valeur::kFormeTerminer:
    case valeur::kFormeApres:
    case valeur::kOrthographe:
    case valeur::kToleranceForme0:
    case valeur::kPasAPas:
    case valeur::kToleranceCouleur:
    case valeur::kEncreRouge:
    case valeur::kEncreVert:
    case valeur::kEncreBleu: return false;
    default: return true;
  }
}

std::string pourcent(int v) { return std::to_string(v) + "%"; }

}  // namespace

Controle controle_de(int n) {
  if (est_option(n)) return Controle::Option;
  switch (n) {
    case valeur::kLargeurFiltre:
    case valeur::kHauteurFiltre: return Controle::Defilement;
    case valeur::kRechercheMinimale:
    case valeur::kFormesAdaptees:
    case valeur::kRechercherExistants:
    case valeur::kAfficherDeroulement:
    case valeur::kSansEspaces:
    case valeur::kToleranceForme0: return Controle::Coche;
    case valeur::kPasAPas: return Controle::Menu;
    case valeur::kEncreRouge:
    case valeur::kEncreVert:
    case valeur::kEncreBleu: return Controle::TexteEncre;
    default: return Controle::Jauge;
  }
}

// Values with limits of their own come first; the others take the range of their kind of control.
Plage plage_de(int n) {
  switch (n) {
    case valeur::kLargeurFiltre: return {1, 80};
    case valeur::kHauteurFiltre: return {1, 40};
    case valeur::kPointsMini:
    case valeur::kPointsMaxi:
    case valeur::kRapportMini:
    case valeur::kRapportMaxi: return kJaugeGrande;
    default: break;
  }
  switch (controle_de(n)) {
    case Controle::Coche: return {0, 1};
    case Controle::TexteEncre: return {0, 255};
    case Controle::Option:
    case Controle::Menu:
      return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};  // any nonzero sets them
    default: return kJaugePourcent;
  }
}

// The delay falls with the logarithm of the value: 10 gives 500 - 230.3, rounded to 270, before
// the lower bound applies. Values up to 1 are answered apart, since the logarithm of 0 has no
// finite value.
int delai_repetition_pour(int v) {
  if (v <= 1) return 500;
  const double d = 500.0 - 100.0 * std::log(static_cast<double>(v));
  return static_cast<int>(std::nearbyint(std::clamp(d, static_cast<double>(kDelaiRepetitionMini), 500.0)));
}

// Text from which no number can be read counts as 0.
int nombre_au_debut(const std::string& texte) { return ini::lire_valeur(texte).value_or(0); }

Options_extraction Reglages_extraction::valeurs_chargement() {
  Options_extraction o;
  o.points_mini = 4;
  o.points_maxi = 5000;
  o.rechercher_existants = 1;
  return o;
}

Reglages_extraction::Reglages_extraction() : v_(valeurs_chargement()) {
  for (int k = 1; k <= 8; ++k) {
    // Labels 1 to 7 follow consecutive value numbers, but the eighth, the spelling level, lies
    // elsewhere and is mapped by hand.
    const int n = k <= 7 ? valeur::kTailleImage + k - 1 : valeur::kOrthographe;
    const bool bare = n >= valeur::kPointsMini && n <= valeur::kRapportMaxi;
    libelles_[k - 1] = bare ? std::to_string(lire(n)) : pourcent(lire(n));
  }
  etiquette1_ = std::to_string(v_.largeur_filtre) + "x" + std::to_string(v_.hauteur_filtre);
  delais_.fill(kDelaiRepetitionInitial);
}

int Reglages_extraction::lire(int n) const {
  if (n >= valeur::kEncreRouge && n <= valeur::kEncreBleu)
    return nombre_au_debut(texte_encre_[n - valeur::kEncreRouge]);
  return v_.valeur(n);
}

int Reglages_extraction::valeur(int n) const { return lire(n); }

Options_extraction Reglages_extraction::options() const {
  Options_extraction o = v_;
  o.encre_rouge = lire(valeur::kEncreRouge);
  o.encre_vert = lire(valeur::kEncreVert);
  o.encre_bleu = lire(valeur::kEncreBleu);
  return o;
}

// No check and no notification, so changement can store the other half of a pair before running
// that half's own update.
void Reglages_extraction::ecrire(int n, int v) { v_.valeur(n) = v; }

// Returns false with nothing changed for an unknown number or a value out of range. Writing the
// value already held still runs the updates and notifications.
bool Reglages_extraction::definir(int n, int v) {
  if (n < 1 || n > Options_extraction::kNombre) return false;
  const Plage p = plage_de(n);
  if (v < p.mini || v > p.maxi) return false;
  switch (controle_de(n)) {
    case Controle::Option:
      if (v != 0) {
        const auto [premier, dernier] = groupe_de(n);
        // The others are cleared and notified before n is set, so during those calls a listener
        // may find no option of the group set.
        for (int m = premier; m <= dernier; ++m)
          if (m != n && v_.valeur(m) != 0) {
            ecrire(m, 0);
            notifier(m);
          }
        ecrire(n, -1);
        changement(n);
      } else {
        // Clearing an option button is no click: nothing else runs.
        ecrire(n, 0);
        notifier(n);
      }
      return true;
    case Controle::Menu:
      ecrire(n, v != 0 ? -1 : 0);
      notifier(n);
      return true;
    case Controle::TexteEncre: definir_texte_encre(n - valeur::kEncreRouge, std::to_string(v)); return true;
    default:
      // Compared before ecrire overwrites the old value, so writing the same tolerance again does
      // not mark it as modified.
      if (n == valeur::kToleranceCouleur && v != v_.valeur(n)) tolerance_modifiee_ = -1;
      ecrire(n, v);
      changement(n);
      return true;
  }
}

// Red is in the lowest byte, then green, then blue: 66051 splits into blue 1, green 2, red 3. Each
// channel is within 0 to 255 when c is within 0 to 16777215.
void Reglages_extraction::definir_couleur_encre(int32_t c) {
  const int32_t bleu = c / 65536;
  const int32_t vert = (c - bleu * 65536) / 256;
  const int32_t rouge = c - bleu * 65536 - vert * 256;
  definir_texte_encre(2, std::to_string(bleu));
  definir_texte_encre(1, std::to_string(vert));
  definir_texte_encre(0, std::to_string(rouge));
}

// Keeps the text as given beside its number. The range check of definir is not applied here, and
// the panels stay as they are.
void Reglages_extraction::definir_texte_encre(int i, const std::string& texte) {
  texte_encre_.at(i) = texte;
  v_.valeur(valeur::kEncreRouge + i) = nombre_au_debut(texte);
  notifier(valeur::kEncreRouge + i);
}

void Reglages_extraction::changement(int n) {
  if (ferme_les_panneaux(n)) masquer_panneaux();
  switch (n) {
    case valeur::kLargeurFiltre:
    case valeur::kHauteurFiltre:
      etiquette1_ = std::to_string(v_.largeur_filtre) + "x" + std::to_string(v_.hauteur_filtre);
      break;
    case valeur::kTailleImage: {
      libelles_[0] = pourcent(v_.taille_image);
      // Whole pixels of the scaled page; the fraction is dropped.
      const long long w = static_cast<long long>(largeur_page_) * v_.taille_image / 100;
      // A page of 2481 x 3508 at 50% is labelled 1240x1754. The products are computed in long long
      // so that large pages do not overflow.
      const long long h = static_cast<long long>(hauteur_page_) * v_.taille_image / 100;
      etiquette2_ = std::to_string(w) + "x" + std::to_string(h);
      break;
    }
    case valeur::kToleranceOcr:
      // Keeps the OCR tolerance at or above the maxi one, whichever was changed. Lowering it to 90
      // with maxi at 98 stores 90 in maxi and runs that update, which finds them equal and does
      // not call back.
      if (v_.tolerance_ocr < v_.tolerance_maxi) {
        ecrire(valeur::kToleranceMaxi, v_.tolerance_ocr);
        changement(valeur::kToleranceMaxi);
      }
      libelles_[1] = pourcent(v_.tolerance_ocr);
      break;
    case valeur::kToleranceMaxi:
      if (v_.tolerance_ocr < v_.tolerance_maxi) {
        ecrire(valeur::kToleranceOcr, v_.tolerance_maxi);
        changement(valeur::kToleranceOcr);
      }
      libelles_[2] = pourcent(v_.tolerance_maxi);
      break;
    case valeur::kPointsMini:
    case valeur::kPointsMaxi:
    case valeur::kRapportMini:
    case valeur::kRapportMaxi: {
      // Mini and maxi of one pair: the one just changed wins.
      const bool mini = n == valeur::kPointsMini || n == valeur::kRapportMini;
      // Each minimum must be numbered just before its maximum. Raising a minimum to 6000 over a
      // maximum of 5000 moves the maximum to 6000 as well.
      const int n_mini = mini ? n : n - 1;
      const int n_maxi = n_mini + 1;
      if (v_.valeur(n_maxi) < v_.valeur(n_mini)) {
        const int autre = mini ? n_maxi : n_mini;
        ecrire(autre, v_.valeur(n));
        changement(autre);
      }
      const int k = n - valeur::kTailleImage + 1;  // Spin4..Spin7, Label4..Label7
      delais_[k - 1] = delai_repetition_pour(v_.valeur(n));
      libelles_[k - 1] = std::to_string(v_.valeur(n));
      break;
    }
    case valeur::kOrthographe: libelles_[7] = pourcent(v_.niveau_orthographe); break;
    default: break;
  }
  // Comes last, so listeners find the pair, labels and delays already up to date.
  notifier(n);
}

void Reglages_extraction::notifier(int n) {
  for (const auto& l : listeners_) l(n);
}

// Goes through definir in number order, so the pair rules apply and the later half wins if a pair
// is inconsistent. A value that definir refuses leaves the old one in place.
void Reglages_extraction::appliquer(const Options_extraction& o, bool avec_tolerance_couleur) {
  for (int n = 1; n <= Options_extraction::kNombre; ++n) {
    if (n == valeur::kToleranceCouleur && !avec_tolerance_couleur) continue;
    definir(n, o.valeur(n));
  }
}

// Arrows 1 to 7 step by one; arrow 8 moves along kEchelleOrthographe. A spelling level that is not
// on that scale is left unchanged, as are its two ends when there is no further step.
void Reglages_extraction::baisser(int spin) {
  masquer_panneaux();
  if (spin == 8) {
    const auto& e = kEchelleOrthographe;
    const auto it = std::find(e.begin(), e.end(), v_.niveau_orthographe);
    if (it != e.end() && it != e.begin()) definir(valeur::kOrthographe, *(it - 1));
    return;
  }
  const int n = valeur::kTailleImage + spin - 1;
  if (v_.valeur(n) > kBorneBasse) definir(n, v_.valeur(n) - 1);
}

void Reglages_extraction::monter(int spin) {
  masquer_panneaux();
  if (spin == 8) {
    const auto& e = kEchelleOrthographe;
    const auto it = std::find(e.begin(), e.end(), v_.niveau_orthographe);
    if (it != e.end() && it + 1 != e.end()) definir(valeur::kOrthographe, *(it + 1));
    return;
  }
  const int n = valeur::kTailleImage + spin - 1;
  const int borne = spin <= 3 ? kBornePourcent : kBorneGrande;
  if (v_.valeur(n) < borne) definir(n, v_.valeur(n) + 1);
}

// Negative sizes become 0. The label with the scaled size is not refreshed here;
// rafraichir_taille_image does that.
void Reglages_extraction::definir_page(int largeur, int hauteur) {
  largeur_page_ = std::max(0, largeur);
  hauteur_page_ = std::max(0, hauteur);
}

void Reglages_extraction::rafraichir_taille_image() { changement(valeur::kTailleImage); }

void Reglages_extraction::afficher_panneau(Panneau p) {
  if (p == panneau_) return;
  panneau_ = p;
  // 0 is no option number, since definir refuses it, so it can tell listeners that the panel
  // changed.
  notifier(0);
}

// One instance, created on first use, is shared by the callers that rely on the default argument,
// such as filtre4.
Reglages_extraction& reglages_extraction() {
  static Reglages_extraction r;
  return r;
}
