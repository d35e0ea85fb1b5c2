#include "autoconfig/recherche_auto.h"

#include <array>
#include <functional>

#include "autoconfig/configuration_auto.h"
#include "autoconfig/jugement_auto.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "page/etat_extraction.h"
#include "page/etat_page.h"
#include "platform/clock.h"
#include "recognition/separation.h"

namespace {

// The settings of the setup.
constexpr int kTaillePleine = 100;       // image size, %
constexpr int kOrthographePleine = 100;  // spelling level, %
// The glue windows the ladder tries, in pixels a side.
constexpr int kFenetreDepart = 1;
constexpr int kFenetrePetite = 3;
constexpr int kFenetreMoyenne = 6;
constexpr int kFenetreGrande = 9;
// Steps of "Tolérance maxi" (%).
constexpr int kPasMaxiBaisse = 5;
constexpr int kPasMaxiHausse = 2;
// The values "Tolérance maxi" takes from the search's steps (%).
constexpr int kMaxiPlusBas = 1;
constexpr int kMaxiPlusHaut = 100;
// Steps of the ink-colour tolerance (%): up when nothing was read, and the
// tolerance it is set to when that gave nothing either.
constexpr int kPasCouleurHausse = 10;
constexpr int kCouleurApresHausse = 10;
// Phase F runs above this ink tolerance (%) and lowers it by these steps.
constexpr int kCouleurMiniPhaseF = 20;
constexpr std::array<int, 4> kBaissesCouleur = {20, 15, 10, 5};
// The image sizes of the last phase (%).
constexpr std::array<int, 5> kTaillesEchelle = {100, 90, 80, 70, 60};
// With this many colours or fewer, the raised ink tolerance is not tried.
constexpr size_t kCouleursSansHausse = 2;
// The spelling levels the closing step probes, lowest first.
constexpr std::array<int, 3> kNiveauxSondes = {25, 50, 75};
// The option numbers of the shape-analysis moments as the search records them.
constexpr int16_t kAnalyseCommencer = 5;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t jours_civils(int annee, int mois, int jour) {
  const int a = annee - (mois <= 2 ? 1 : 0);
  const int ere = (a >= 0 ? a : a - 399) / 400;
  const int annee_ere = a - ere * 400;
  const int jour_annee = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
  const int jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
  return static_cast<int64_t>(ere) * 146097 + jour_ere - 719468;
}

int64_t secondes(const platform::LocalTime& t) {
  return jours_civils(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// What a batch's condition decides.
enum class Suite { Lance, Saute, FinPhase };

enum class Phase { Depart, A, B, C, D, E, F, G };

// One row of the ladder: its condition, what is set before it and what is
// put back after it. Which colours it tries is its phase's.
struct Lot {
  int numero;
  Phase phase;
  std::function<Suite()> quand;
  std::function<void()> avant;
  std::function<void()> apres;
};

class Recherche {
 public:
  Recherche(Etat_auto& e, Reglages_extraction& r, Poste_auto& poste, Etapes_auto& etapes)
      : e_(e), r_(r), poste_(poste), etapes_(etapes) {}

  void executer() {
    if (!preparer()) return;
    if (!echelle()) return;
    if (!cloture()) return;
    quitter_auto(e_, r_, poste_);
  }

 private:
  bool arretee() const { return e_.auto_en_cours == 0; }
  // Yield, then the stop test: true while the search goes on.
  bool ceder_et_continuer() {
    poste_.ceder();
    return !arretee();
  }
  int valeur(int n) const { return r_.valeur(n); }
  void poser(int n, int v) { r_.definir(n, v); }
  void decaler(int n, int pas) { r_.definir(n, r_.valeur(n) + pas); }
  // "Tolérance maxi" takes 1 to 100 from the search: a step that would leave
  // that range is not taken and the gauge keeps its value (at 0 every
  // record would be accepted and the next extraction would read garbage).
  void decaler_maxi(int pas) {
    const int v = r_.valeur(valeur::kToleranceMaxi) + pas;
    if (v >= kMaxiPlusBas && v <= kMaxiPlusHaut) r_.definir(valeur::kToleranceMaxi, v);
  }
  void fenetre_collage(int cote) {
    poser(valeur::kHauteurFiltre, cote);
    poser(valeur::kLargeurFiltre, cote);
  }
  void etiquette(const std::string& texte) {
    e_.etiquette = texte;
    poste_.montrer_etiquette(texte);
  }
  bool b_vide() const { return e_.meilleur_texte.empty(); }
  bool b_inconnus() const { return e_.meilleur_texte.find('?') != std::string::npos; }
  bool nouveau() const { return e_.nouveau_meilleur != 0; }
  static Suite si(bool condition) { return condition ? Suite::Lance : Suite::FinPhase; }

  bool preparer() {
    drapeau_extraction().demarrer();
    e_.avant_recherche = instantane_reglages(r_);
    if (etat_page().page_separee == 1) e_.avant_recherche.taille_separation = etat_extraction().taille_binarisation;
    e_.meilleur_texte.clear();
    e_.niveau_sonde = false;
    e_.auto_en_cours = 1;
    poste_.activer_options(false);
    if (!lire_au_depart()) return false;
    poste_.charger_copie();
    etiquette({});
    poser(valeur::kTailleImage, kTaillePleine);
    poser(valeur::kOrthographe, kOrthographePleine);
    for (int k = 0; k < 3; ++k) r_.definir_texte_encre(k, "0");
    poser(valeur::kToleranceCouleur, 0);
    poser(valeur::kFiltreAucun, -1);
    fenetre_collage(kFenetreDepart);
    e_.reg.reg_analyse_forme = kAnalyseCommencer;
    if (!ceder_et_continuer()) return false;

    poste_.garder_a_l_ecran();
    const Resultat_recensement c = recensement_couleurs(poste_.copie(), poste_.zone(), poste_.tuile(),
                                                        [this](int x0, int y0) { poste_.montrer_tuile(x0, y0); });
    if (c.tolerance) poser(valeur::kToleranceCouleur, *c.tolerance);
    e_.liste = c.liste;
    poste_.montrer_liste(e_.liste);
    if (!ceder_et_continuer()) return false;
    if (e_.liste.size() == 2) poser(valeur::kToleranceCouleur, 0);
    e_.couleur_seule = 0;
    return true;
  }

  // What the sample reads with the user's settings, at the size the page
  // was read at: a best that reads fewer characters must read better than
  // it. False once stopped.
  bool lire_au_depart() {
    if (e_.avant_recherche.taille_separation >= 1) poser(valeur::kTailleImage, e_.avant_recherche.taille_separation);
    poste_.charger_copie();
    e_.texte_depart = etapes_.lecture_depart(poste_).texte;
    return !arretee();
  }

  // The 28 batches, as the ladder's table gives them.
  bool echelle() {
    int maxi_avant = 0;  // "Tolérance maxi" before a relative step, to undo it exactly
    const auto garder_maxi = [&] { maxi_avant = valeur(valeur::kToleranceMaxi); };
    const auto rendre_maxi = [&] { poser(valeur::kToleranceMaxi, maxi_avant); };
    const auto sans_nouveau = [this] { return si(!nouveau()); };
    const auto taille_suivante = [this](int k) {
      return [this, k] { return si(!b_vide() && valeur(valeur::kTailleImage) == kTaillesEchelle[k]); };
    };
    const auto baisse_couleur = [this](int k) {
      return [this, k] { poser(valeur::kToleranceCouleur, e_.valeur_sauvee - kBaissesCouleur[k]); };
    };
    // clang-format off
    const std::vector<Lot> lots = {
        {1, Phase::Depart, [] { return Suite::Lance; }, {}, [this] { poste_.activer_quitter(true); }},
        // A: the exact search.
        {2, Phase::A, [this] { return si(!b_vide()); }, [this] { poser(valeur::kRechercherExistants, 1); },
         [this] { if (!nouveau()) poser(valeur::kRechercherExistants, 0); }},
        // B: the shape analysis after the first search, then a lower maxi tolerance.
        {3, Phase::B, [this] { return si(!b_vide()); }, [this] { poser(valeur::kFormeApres, -1); }, {}},
        {4, Phase::B, sans_nouveau, [&] { garder_maxi(); decaler_maxi(-kPasMaxiBaisse); }, {}},
        {5, Phase::B, sans_nouveau, [this] { decaler_maxi(-kPasMaxiBaisse); },
         [&] {
           if (nouveau()) return;
           poser(valeur::kFormeCommencer, -1);
           rendre_maxi();
         }},
        // C: a higher maxi tolerance.
        {6, Phase::C, [this] { return si(valeur(valeur::kFormeApres) != 0); },
         [&] { garder_maxi(); decaler_maxi(kPasMaxiHausse); }, [&] { if (!nouveau()) rendre_maxi(); }},
        {7, Phase::C, [this] { return si(nouveau()); }, [&] { garder_maxi(); decaler_maxi(kPasMaxiHausse); },
         [&] { if (!nouveau()) rendre_maxi(); }},
        // D: nothing found yet.
        {8, Phase::D,
         [this] { return !b_vide() ? Suite::FinPhase : e_.liste.size() <= kCouleursSansHausse ? Suite::Saute : Suite::Lance; },
         [this] { decaler(valeur::kToleranceCouleur, kPasCouleurHausse); },
         [this] { if (b_vide()) poser(valeur::kToleranceCouleur, kCouleurApresHausse); }},
        {9, Phase::D, [this] { return si(b_vide()); },
         [this] { poser(valeur::kFiltreColler, -1); fenetre_collage(kFenetrePetite); }, {}},
        {10, Phase::D, [this] { return si(b_vide()); }, [this] { fenetre_collage(kFenetreMoyenne); }, {}},
        {11, Phase::D, [this] { return si(b_vide()); }, [this] { fenetre_collage(kFenetreGrande); },
         [this] { if (b_vide()) poser(valeur::kFiltreColler, 0); }},
        {12, Phase::D, [this] { return si(b_vide()); },
         [this] {
           e_.valeur_sauvee = static_cast<int16_t>(valeur(valeur::kToleranceMaxi));
           decaler_maxi(-kPasMaxiBaisse);
         },
         {}},
        {13, Phase::D, [this] { return si(b_vide()); }, [this] { decaler_maxi(-kPasMaxiBaisse); }, {}},
        {14, Phase::D, [this] { return si(b_vide()); }, [this] { decaler_maxi(-kPasMaxiBaisse); },
         [this] { if (b_vide()) poser(valeur::kToleranceMaxi, e_.valeur_sauvee); }},
        // E: fewer "?".
        {15, Phase::E, [this] { return si(b_inconnus()); },
         [this] {
           e_.texte_repere = e_.meilleur_texte;
           e_.valeur_sauvee = static_cast<int16_t>(valeur(valeur::kToleranceMaxi));
           decaler_maxi(-kPasMaxiBaisse);
         },
         {}},
        {16, Phase::E, [this] { return si(b_inconnus()); }, [this] { decaler_maxi(-kPasMaxiBaisse); }, {}},
        {17, Phase::E, [this] { return si(b_inconnus()); }, [this] { decaler_maxi(-kPasMaxiBaisse); }, {}},
        {18, Phase::E, [this] { return si(b_inconnus()); },
         [this] { poser(valeur::kFiltreColler, -1); fenetre_collage(kFenetrePetite); }, {}},
        {19, Phase::E, [this] { return si(b_inconnus()); }, [this] { fenetre_collage(kFenetreMoyenne); },
         [this] {
           if (e_.meilleur_texte != e_.texte_repere) return;
           poser(valeur::kToleranceMaxi, e_.valeur_sauvee);
           poser(valeur::kFiltreAucun, -1);
         }},
        // F: a lower ink-colour tolerance.
        {20, Phase::F, [this] { return si(!b_vide() && valeur(valeur::kToleranceCouleur) > kCouleurMiniPhaseF); },
         [this] {
           e_.valeur_sauvee = static_cast<int16_t>(valeur(valeur::kToleranceCouleur));
           poser(valeur::kToleranceCouleur, e_.valeur_sauvee - kBaissesCouleur[0]);
         },
         {}},
        {21, Phase::F, sans_nouveau, baisse_couleur(1), {}},
        {22, Phase::F, sans_nouveau, baisse_couleur(2), {}},
        {23, Phase::F, sans_nouveau, baisse_couleur(3),
         [this] { if (!nouveau()) poser(valeur::kToleranceCouleur, e_.valeur_sauvee); }},
        // G: without the exact search, then smaller images.
        {24, Phase::G, [this] { return si(!b_vide()); }, [this] { poser(valeur::kRechercherExistants, 0); },
         [this] { if (!nouveau()) poser(valeur::kRechercherExistants, 1); }},
        {25, Phase::G, [this] { return si(!b_vide()); }, [this] { poser(valeur::kTailleImage, kTaillesEchelle[1]); },
         [this] { if (!nouveau()) poser(valeur::kTailleImage, kTaillesEchelle[0]); }},
        {26, Phase::G, taille_suivante(1), [this] { poser(valeur::kTailleImage, kTaillesEchelle[2]); },
         [this] { if (!nouveau()) poser(valeur::kTailleImage, kTaillesEchelle[1]); }},
        {27, Phase::G, taille_suivante(2), [this] { poser(valeur::kTailleImage, kTaillesEchelle[3]); },
         [this] { if (!nouveau()) poser(valeur::kTailleImage, kTaillesEchelle[2]); }},
        {28, Phase::G, taille_suivante(3), [this] { poser(valeur::kTailleImage, kTaillesEchelle[4]); }, {}},
    };
    // clang-format on

    Phase phase = Phase::Depart;
    bool phase_finie = false;
    bool phase_commencee = false;
    for (const Lot& lot : lots) {
      if (lot.phase != phase) {
        phase = lot.phase;
        phase_finie = false;
        phase_commencee = false;
      }
      if (phase_finie) continue;
      const Suite s = lot.quand();
      if (s == Suite::FinPhase) {
        phase_finie = true;
        continue;
      }
      if (!phase_commencee) {
        phase_commencee = true;
        if (phase != Phase::Depart) e_.couleur_seule = phase == Phase::D ? 0 : 1;
      }
      if (s == Suite::Saute) continue;
      if (lot.avant) lot.avant();
      if (!executer_lot()) return false;
      if (lot.apres) lot.apres();
    }
    return true;
  }

  // The trials of one batch; false once stopped.
  bool executer_lot() {
    e_.nouveau_meilleur = 0;
    const int n = static_cast<int>(e_.liste.size());
    for (int i = 0; i < n; ++i) {
      if (e_.couleur_seule != 0 && i != e_.meilleure_couleur) continue;
      essai(i);
      if (!ceder_et_continuer()) return false;
    }
    return true;
  }

  void essai(int i) {
    poste_.charger_copie();
    const platform::LocalTime debut = platform::clock().now();
    etiquette({});
    const int64_t v = std::stoll(e_.liste[static_cast<size_t>(i)]);
    r_.definir_texte_encre(0, std::to_string(v - 256 * (v / 256)));
    r_.definir_texte_encre(1, std::to_string(v / 256 - 256 * (v / 65536)));
    r_.definir_texte_encre(2, std::to_string(v / 65536));
    const Resultat_essai resultat = etapes_.essai(poste_);
    // "&Quitter" during the trial has written the settings: nothing of it counts.
    if (arretee()) return;
    e_.temps_essai = secondes_entre(debut, platform::clock().now());
    etiquette(resultat.texte);
    if (resultat.texte.empty()) return;
    // The score and the "?" weigh a trial only against the best so far:
    // alone they would keep one letter read from a speck over a sample the
    // user's settings read whole in dense signs, or a smaller image for its
    // fewer "?" because it separates fewer characters. Settings that read
    // less than the user's are a find only when the letters they read
    // outweigh what they drop.
    if (lit_moins_que_le_depart(resultat.texte, e_.texte_depart)) return;
    if (!devient_meilleur(resultat.texte, e_.temps_essai, e_.meilleur_texte, e_.temps_meilleur)) return;

    etiquette(etapes_.mise_en_texte(resultat));
    e_.meilleur_texte = e_.etiquette;
    e_.nouveau_meilleur = 1;
    e_.temps_meilleur = e_.temps_essai;
    enregistrer_reglages(e_.reg, r_);
    e_.meilleure_couleur = static_cast<int16_t>(i);
    enregistrer_boites(e_.reg, table_car(), resultat.caracteres);
    e_.reg_enregistre = true;
  }

  // The spelling level: the lowest probed level whose pass gives the text of
  // the 100 % pass. False once stopped.
  bool cloture() {
    if (b_inconnus()) return true;
    etiquette(e_.meilleur_texte);
    const std::optional<std::string> corrige = etapes_.orthographe(kOrthographePleine, e_.meilleur_texte, poste_);
    if (!corrige) return true;
    etiquette(*corrige);
    e_.texte_corrige_100 = *corrige;
    if (!ceder_et_continuer()) return false;
    if (e_.texte_corrige_100.empty()) return true;
    e_.niveau_sonde = true;
    for (const int niveau : kNiveauxSondes) {
      if (e_.reg.reg_niveau != kOrthographePleine) break;
      etiquette(e_.meilleur_texte);
      etiquette(etapes_.orthographe(niveau, e_.meilleur_texte, poste_).value_or(e_.meilleur_texte));
      if (e_.etiquette == e_.texte_corrige_100) e_.reg.reg_niveau = static_cast<int16_t>(niveau);
      if (!ceder_et_continuer()) return false;
    }
    return true;
  }

  Etat_auto& e_;
  Reglages_extraction& r_;
  Poste_auto& poste_;
  Etapes_auto& etapes_;
};

}  // namespace

void Poste_auto::ceder() { ::ceder(); }

float secondes_entre(const platform::LocalTime& debut, const platform::LocalTime& fin) {
  return static_cast<float>(secondes(fin) - secondes(debut));
}

std::string message_sans_configuration() {
  return cp1252::from_utf8(
      "Il a été impossible de définir une configuration. Définissez de manière manuelle les différents paramètres "
      "d'extraction manquants.");
}

void executer_recherche(Etat_auto& e, Reglages_extraction& r, Poste_auto& poste, Etapes_auto& etapes) {
  Recherche(e, r, poste, etapes).executer();
}

void quitter_auto(Etat_auto& e, Reglages_extraction& r, Poste_auto& poste) {
  drapeau_extraction().arreter();
  bool remis = false;
  if (e.meilleur_texte.empty()) {
    // No search of the run found anything: the record holds nothing worth
    // writing, so the settings go back to what the user had.
    if (!e.reg_enregistre) {
      restaurer_reglages(e.avant_recherche, r);
      // After a binarisation the driver shows 100 %: the size the page was
      // read at comes back with the rest.
      if (e.avant_recherche.taille_separation >= 1)
        r.definir(valeur::kTailleImage, e.avant_recherche.taille_separation);
      remis = true;
    }
    poste.message(message_sans_configuration());
  }
  if (!remis) appliquer_configuration(e.reg, r);
  // The trials ran at the setup's 100 %, which says nothing of the page:
  // without a probe that decided, the user's level is put back.
  if (!e.meilleur_texte.empty() && !e.niveau_sonde)
    r.definir(valeur::kOrthographe, e.avant_recherche.options.niveau_orthographe);
  e.auto_en_cours = 0;
  // The trials left their characters in OCR1.tmp and table_car: the next
  // extraction must separate the page again.
  etat_page().page_separee = 0;
  poste.masquer_echantillon();
  poste.activer_options(true);
  poste.fermer();
}
