// The walk of the spelling passes of levels 35 to 100: every position of a
// line is a possible start of an entry; a position that finds nothing is
// looked up again over its line joined to the next, so that a word cut by a
// line break is put back together on the first line.
#include <algorithm>

#include "common/cp1252.h"
#include "correction/spelling/orthographe_internal.h"

namespace {

// A rest of line shorter than this is not looked up at all.
constexpr size_t kLongueurJonction = 2;
// From this length on it is looked up on its own before any join.
constexpr size_t kLongueurRecherche = 4;
// A best match exists when suite_meilleur exceeds this.
constexpr int kSansMeilleur = 2;
// A first line that ends with one of these stays as it is when the joined
// best match begins with it.
constexpr const char* kFinsGardees = ",?.;:!/%+-";

class Parcours_positions {
 public:
  Parcours_positions(int niveau, std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste)
      : regles_(regles_positions(niveau)),
        t_(std::move(texte)),
        dico_(dico),
        poste_(poste),
        veille_(poste, t_),
        espaces_(premiers_espaces(dico)) {}

  // Returns false when the user stopped the walk.
  bool parcourir();
  std::string& texte() { return t_; }

 private:
  // False on a stop.
  bool jonction_lignes();
  void remplacer(std::string_view reste, std::string r) {
    remplacer_reste_ligne(t_, debut_, fin_, reste, std::move(r));
    veille_.texte_modifie();
  }

  const Regles_positions& regles_;
  std::string t_;
  const Dico_orthographe& dico_;
  Poste_orthographe& poste_;
  Veille veille_;
  std::vector<uint8_t> espaces_;
  long debut_ = 0;
  long fin_ = -2;
  std::string reste_;
};

bool Parcours_positions::parcourir() {
  poste_.etape(cp1252::from_utf8("Correction du texte"));
  poste_.pourcentage(0);
  int jauge = 0;
  fin_ = -2;
  for (;;) {
    ligne_suivante(t_, debut_, fin_);
    if (debut_ > static_cast<long>(t_.size()) || fin_ < debut_) break;
    reste_ = t_.substr(debut_ - 1, fin_ - debut_ + 1);

    if (reste_[0] == '\r' || reste_[0] == '\n') {
      fin_ = debut_ - 2;
    } else if (debut_de_ligne(t_, debut_) && ligne_parasite(reste_)) {
      // The noise line goes with the line break before it; the walk goes on
      // after what is put in its place.
      if (debut_ > 1) debut_ -= 2;
      remplacer(reste_, "");
    } else if (reste_.size() < kLongueurJonction) {
      // The walk goes on at the next line.
    } else if (reste_.size() < kLongueurRecherche) {
      if (!jonction_lignes()) return false;
    } else {
      const Resultat_lecture l = lire_dico_positions(reste_, dico_, regles_, veille_);
      if (l.issue == Resultat_lecture::Issue::arret) return false;
      if (l.issue == Resultat_lecture::Issue::egalite) {
        remplacer(reste_, l.mot);
      } else if (l.issue == Resultat_lecture::Issue::meilleur && l.suite > kSansMeilleur) {
        etendue_remplacement(t_, debut_, fin_, reste_, l.mot, l.suite);
        veille_.texte_modifie();
      } else if (!jonction_lignes()) {
        return false;
      }
    }

    montrer_avancement(poste_, jauge, fin_, t_.size());
    if (veille_.apres_iteration()) return false;
    if (fin_ >= static_cast<long>(t_.size())) break;
  }
  return true;
}

bool Parcours_positions::jonction_lignes() {
  const long d0 = debut_, f0 = fin_;
  const long longueur = static_cast<long>(t_.size());
  if (f0 >= longueur) {
    // The last line: there is nothing to join, and no entry could be tried.
    fin_ = d0 - 2;
    return true;
  }
  const long debut_suivante = f0 + 3;
  const long fin_suivante = fin_de_ligne(t_, debut_suivante);
  const size_t longueur_suivante =
      fin_suivante >= debut_suivante ? static_cast<size_t>(fin_suivante - debut_suivante + 1) : 0;
  std::string joint = reste_;
  if (longueur_suivante >= regles_.jonction_minimum && longueur_suivante > 0)
    joint.append(t_, debut_suivante - 1, longueur_suivante);

  const Resultat_lecture l = lire_dico_jonction(joint, longueur_suivante, dico_, espaces_, regles_, veille_);
  if (l.issue == Resultat_lecture::Issue::arret) return false;
  debut_ = d0;
  if (l.issue != Resultat_lecture::Issue::meilleur || l.suite <= kSansMeilleur) {
    fin_ = d0 - 2;
    return true;
  }
  remplacement_jonction(t_, d0, fin_, reste_, joint, kFinsGardees, l.mot, l.suite);
  veille_.texte_modifie();
  return true;
}

}  // namespace

void remplacement_jonction(std::string& texte, long debut, long& fin, std::string_view premiere,
                           std::string_view jointe, std::string_view fins_gardees, const std::string& mot, int suite) {
  const std::string mot_maj = cp1252::upper(mot);
  const std::string premiere_maj = cp1252::upper(premiere);
  const bool fin_gardee = !premiere.empty() && fins_gardees.find(premiere.back()) != std::string_view::npos;
  if (mot_maj.starts_with(premiere_maj + ' ') || (mot_maj.starts_with(premiere_maj) && fin_gardee)) {
    fin = debut - 1 + static_cast<long>(premiere.size());
    remplacer_reste_ligne(texte, debut, fin, jointe, std::string(premiere));
    return;
  }
  const int e = suite - 1;  // last matched position in the joined text
  if (e > static_cast<int>(premiere.size())) {
    // The match runs past the line break, whose two characters lie inside
    // the stretch: the break moves behind the entry.
    fin = debut + suite;
    remplacer_reste_ligne(texte, debut, fin, jointe, mot + "\r\n");
  } else {
    // The match ends on the first line: only what it matched is replaced,
    // and the line break stays where it is.
    fin = debut + e - 1;
    remplacer_reste_ligne(texte, debut, fin, jointe, mot);
  }
}

std::vector<uint8_t> premiers_espaces(const Dico_orthographe& dico) {
  std::vector<uint8_t> r(dico.taille());
  for (size_t i = 0; i < r.size(); ++i) {
    const size_t p = dico.entree(i).find(' ');
    r[i] = p == std::string_view::npos ? 0 : static_cast<uint8_t>(std::min<size_t>(p + 1, 255));
  }
  return r;
}

std::string parcours_positions(int niveau, std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste) {
  Parcours_positions parcours(niveau, std::move(texte), dico, poste);
  const bool complet = parcours.parcourir();
  std::string t = std::move(parcours.texte());
  if (complet) t = nettoyage_lignes(std::move(t));
  return nettoyage_ecarts(std::move(t), poste);
}
