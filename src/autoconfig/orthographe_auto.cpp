// The walk of the trial spelling passes: word start by word start, the rest
// of the line looked up in the whole dictionary, then joined with the next
// line when that finds nothing; a word start that finds nothing either way
// empties the text. The comparison of one entry with the text is the one of
// the main passes of 50 to 100 %, with the trial's own readings.
#include "autoconfig/orthographe_auto.h"

#include <string_view>
#include <vector>

#include "autoconfig/orthographe_auto_internal.h"

namespace {

// A best match exists when its length mark reaches this.
constexpr int kMarqueMinimale = 3;
// Parts of this many characters and fewer are not looked up; up to
// kLongueurJointe they are looked up joined with the next line at once.
constexpr size_t kLongueurIgnoree = 1;
constexpr size_t kLongueurJointe = 3;
// A first line that ends with one of these stays as it is when the joined
// best match begins with it.
constexpr std::string_view kFinsGardees = ",.;:!/%+-";

// What sets each trial level apart in the comparison. Against the main
// passes: every level counts one character beyond a used-up entry when a
// full character ends its match; 50 joins the next line whatever its length
// and takes a lost thin letter up to the part's second-to-last character;
// 75 and 100 read "olo" for a "%" and the two entry characters after it.
const Regles_positions kRegles25{.niveau = 25,
                                 .paires_interrogation = false,
                                 .lectures_larges = false,
                                 .lectures_completes = false,
                                 .lettre_fine_loin_de_la_fin = false,
                                 .fin_compte_un_de_plus = true,
                                 .jonction_minimum = 0,
                                 .lectures_essai_25 = true};
const Regles_positions kRegles50{.niveau = 50,
                                 .paires_interrogation = true,
                                 .lectures_larges = false,
                                 .lectures_completes = false,
                                 .lettre_fine_loin_de_la_fin = false,
                                 .fin_compte_un_de_plus = true,
                                 .jonction_minimum = 0};
const Regles_positions kRegles75{.niveau = 75,
                                 .paires_interrogation = true,
                                 .lectures_larges = true,
                                 .lectures_completes = false,
                                 .lettre_fine_loin_de_la_fin = false,
                                 .fin_compte_un_de_plus = true,
                                 .jonction_minimum = 0,
                                 .olo_pour_trois_entrees = true};
const Regles_positions kRegles100{.niveau = 100,
                                  .paires_interrogation = true,
                                  .lectures_larges = true,
                                  .lectures_completes = true,
                                  .lettre_fine_loin_de_la_fin = false,
                                  .fin_compte_un_de_plus = true,
                                  .jonction_minimum = 0,
                                  .olo_pour_trois_entrees = true};

// The trial host as the main passes' yield guard sees it.
class Poste_veille : public Poste_orthographe {
 public:
  explicit Poste_veille(Poste_essai& poste) : poste_(poste) {}
  void montrer_texte(const std::string& texte) override { poste_.montrer_texte(texte); }
  void ceder() override { poste_.ceder(); }
  bool arret_demande() override { return poste_.arret_demande(); }

 private:
  Poste_essai& poste_;
};

std::string_view partie(const std::string& t, long s, long e) {
  if (s < 1 || e < s || s > static_cast<long>(t.size())) return {};
  return std::string_view(t).substr(s - 1, e - s + 1);
}

class Parcours_essai {
 public:
  enum class Fin { complet, vide, arret };

  Parcours_essai(const Regles_positions& regles, std::string texte, const Dico_orthographe& dico, Poste_essai& poste)
      : regles_(regles), t_(std::move(texte)), dico_(dico), poste_(poste), veille_(poste_, t_) {}

  Fin parcourir();
  std::string& texte() { return t_; }

 private:
  // Each returns false when the pass ends there (emptied or stopped).
  bool premiere_recherche();
  bool recherche_jointe();
  void remplacer(std::string_view partie_lue, std::string r) {
    remplacer_reste_ligne(t_, s_, e_, partie_lue, std::move(r));
    veille_.texte_modifie();
  }

  const Regles_positions& regles_;
  std::string t_;
  const Dico_orthographe& dico_;
  Poste_veille poste_;
  Veille veille_;
  std::vector<uint8_t> espaces_;  // the entries' first spaces, for the joined search
  long s_ = 0;
  long e_ = -2;
  std::string partie_;
  Fin fin_ = Fin::complet;
};

Parcours_essai::Fin Parcours_essai::parcourir() {
  e_ = -2;
  do {
    ligne_suivante(t_, s_, e_);
    partie_ = partie(t_, s_, e_);
    if (!partie_.empty() && (partie_[0] == '\n' || partie_[0] == '\r')) {
      e_ = s_ - 2;
      continue;
    }
    if (debut_de_ligne(t_, s_)) {
      if (partie_.empty()) continue;
      if (ligne_parasite(partie_)) {
        // The noise line goes with the line break before it.
        if (s_ > 1) s_ -= 2;
        remplacer(partie_, "");
        continue;
      }
    }
    if (partie_.size() <= kLongueurIgnoree) continue;
    const bool suite = partie_.size() <= kLongueurJointe ? recherche_jointe() : premiere_recherche();
    if (!suite) return fin_;
  } while (e_ < static_cast<long>(t_.size()));
  return Fin::complet;
}

bool Parcours_essai::premiere_recherche() {
  const Resultat_lecture l = lire_dico_positions(partie_, dico_, regles_, veille_);
  if (l.issue == Resultat_lecture::Issue::arret) {
    fin_ = Fin::arret;
    return false;
  }
  if (l.issue == Resultat_lecture::Issue::egalite) {
    remplacer(partie_, l.mot);
    return true;
  }
  if (l.issue != Resultat_lecture::Issue::meilleur || l.suite < kMarqueMinimale) return recherche_jointe();
  // The match and the gap that ends it; the entry is followed by a space
  // unless the text goes on with one or the match took a "¤".
  int m = l.suite;
  std::string r = l.mot;
  if (car(partie_, m) == kEspaceDouteux || car(partie_, m) == ' ') {
    ++m;
    r = l.mot + ' ';
  }
  e_ = s_ + m - 2;
  if (car(partie_, m) != ' ' && car(partie_, m - 1) != kEspaceDouteux) r = l.mot + ' ';
  remplacer(partie_, std::move(r));
  return true;
}

bool Parcours_essai::recherche_jointe() {
  const long s0 = s_;
  const std::string premiere = partie_;
  const long debut_suivante = e_ + 3;
  const std::string_view suivante = partie(t_, debut_suivante, fin_de_ligne(t_, debut_suivante));
  const std::string jointe = premiere + std::string(suivante);
  if (espaces_.empty() && !dico_.vide()) espaces_ = premiers_espaces(dico_);
  const Resultat_lecture l = lire_dico_jonction(jointe, suivante.size(), dico_, espaces_, regles_, veille_);
  if (l.issue == Resultat_lecture::Issue::arret) {
    fin_ = Fin::arret;
    return false;
  }
  if (l.issue != Resultat_lecture::Issue::meilleur || l.suite < kMarqueMinimale) {
    fin_ = Fin::vide;
    return false;
  }
  s_ = s0;
  remplacement_jonction(t_, s0, e_, premiere, jointe, kFinsGardees, l.mot, l.suite);
  veille_.texte_modifie();
  return true;
}

std::string passe_essai(const Regles_positions& regles, std::string texte, const Dico_orthographe& dico,
                        Poste_essai& poste) {
  Parcours_essai parcours(regles, std::move(texte), dico, poste);
  switch (parcours.parcourir()) {
    case Parcours_essai::Fin::vide: return {};
    case Parcours_essai::Fin::arret: poste.montrer_texte(parcours.texte()); return std::move(parcours.texte());
    case Parcours_essai::Fin::complet: break;
  }
  return ecarts_en_espaces(nettoyage_lignes(std::move(parcours.texte())));
}

}  // namespace

const Regles_positions& regles_essai(int niveau) {
  switch (niveau) {
    case 25: return kRegles25;
    case 50: return kRegles50;
    case 75: return kRegles75;
    default: return kRegles100;
  }
}

std::string orthographe_25_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste) {
  return passe_essai(kRegles25, std::move(texte), dico, poste);
}
std::string orthographe_50_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste) {
  return passe_essai(kRegles50, std::move(texte), dico, poste);
}
std::string orthographe_75_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste) {
  return passe_essai(kRegles75, std::move(texte), dico, poste);
}
std::string orthographe_100_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste) {
  return passe_essai(kRegles100, std::move(texte), dico, poste);
}
