// The scan of the dictionary for one word start at level 30: a wide set of
// recognition confusions, noise characters of the text dropped, gaps and
// apostrophes of the entry passed over, noise marks that close the line taken
// in as punctuation, and a choice of the best match that weighs its length
// against its cost.
#include <cstring>

#include "common/cp1252.h"
#include "correction/spelling/orthographe_internal.h"

namespace {

// The scan ends once the best match reaches past this end position.
constexpr int kFinSuffisante = 10;
// Cost of a small "r", "t" or "f" dropped from inside a word.
constexpr int kCoutLettreFinePerdue = 5;
// A text character dropped after a noise neighbour.
constexpr int kCoutBruit = 1;
// A thin letter missing from the text.
constexpr int kCoutLettreFineManquante = 2;

struct Ensemble {
  const char* exacts;
  const char* sans_casse;
  bool contient(char c) const { return Ensemble_car{exacts, sans_casse}.contient(static_cast<uint8_t>(c)); }
};

// Text characters dropped as noise when no other row accepts them.
constexpr Ensemble kCaracteresFins{"|ftr_-,.'`^\xA8/\\", "li"};
constexpr Ensemble kLettresBruit{"1|", "ojiltf"};
constexpr Ensemble kVoisinsBruit{"?`',_-.][)(|", "iltf"};
// Letters that the text may lack.
constexpr Ensemble kLettresFines{"|ft;.,:", "rli"};

bool est_ecart(char c) { return c == ' ' || c == kEspaceDouteux; }

class Comparaison_30 {
 public:
  Comparaison_30(std::string_view reste, Meilleur_correspondance& meilleur)
      : reste_(reste),
        longueur_(static_cast<int>(reste.size())),
        limite_(static_cast<double>(reste.size()) / 4),
        meilleur_(meilleur) {
    const size_t g = reste.find(kEspaceDouteux);
    premier_ecart_ = g == std::string_view::npos ? 0 : static_cast<int>(g) + 1;
  }

  // Compares `mot`; returns the number of characters of the entry that become
  // prefixe_rejete (0: unchanged; a rejection always names at least one, since
  // only an entry with a character left can be rejected) and sets
  // longueur_candidat().
  size_t comparer(std::string_view mot);
  size_t longueur_candidat() const { return longueur_candidat_; }

 private:
  char texte(int p) const { return p >= 1 && p <= longueur_ ? reste_[p - 1] : 0; }
  size_t prefixe(size_t n) const { return std::min(n, mot_.size()); }
  void ponctuation_finale(int& fin) {
    ::ponctuation_finale(reste_, mot_, fin, ajout_);
    longueur_candidat_ = mot_.size() + ajout_.size();
  }
  void retenir_meilleur(int fin) {
    ::retenir_meilleur(reste_, premier_ecart_, mot_, ajout_, fin, pos_mot_, nb_differences_, meilleur_);
  }

  std::string_view reste_;
  int longueur_;
  double limite_;
  int premier_ecart_;
  Meilleur_correspondance& meilleur_;

  std::string_view mot_;
  std::string ajout_;  // what the comparison appends to texte_candidat
  int pos_mot_ = 0;
  int nb_differences_ = 0;
  size_t longueur_candidat_ = 0;
};

size_t Comparaison_30::comparer(std::string_view mot) {
  mot_ = mot;
  ajout_.clear();
  pos_mot_ = 0;
  nb_differences_ = 0;
  longueur_candidat_ = mot.size();
  const auto& table = table_30();
  const int lm = static_cast<int>(mot.size());
  // What follows a pair: the match ended before the current text character
  // (with punctuation), a rejection by the cost limit, or the next pair.
  enum class Suite { suivante, fin_avant, fin_ici, rejet_cout };
  auto apres_acceptation = [&](int pos_texte) {
    if (pos_mot_ > lm) return Suite::fin_avant;
    if (pos_mot_ == lm && pos_texte == pos_mot_ && pos_texte == longueur_) return Suite::fin_ici;
    return nb_differences_ > limite_ ? Suite::rejet_cout : Suite::suivante;
  };
  auto apres_abandon = [&]() {
    if (pos_mot_ >= lm) return Suite::fin_avant;
    return nb_differences_ > limite_ ? Suite::rejet_cout : Suite::suivante;
  };

  for (int pos_texte = 1; pos_texte <= longueur_; ++pos_texte) {
    Suite suite = Suite::suivante;
    for (;;) {
      const char t = reste_[pos_texte - 1];
      const bool d_existe = pos_mot_ < lm;
      const char d = d_existe ? mot[pos_mot_] : 0;
      if (est_ecart(t) && pos_mot_ == lm) {
        // The entry ends at a gap, which belongs to the match.
        ajout_.assign(1, ' ');
        longueur_candidat_ = mot.size() + 1;
        retenir_meilleur(pos_texte);
        return 0;
      }
      Paire_30 p;
      if (d_existe) p = table[static_cast<uint8_t>(d) * 256 + static_cast<uint8_t>(t)];
      else if (t == '?') p = {kCoutPointInterrogationSansEntree, 1, 1};
      if (p.cout >= 0) {
        nb_differences_ += p.cout;
        pos_mot_ += p.avance_mot;
        pos_texte += p.avance_texte - 1;
        suite = apres_acceptation(pos_texte);
        break;
      }
      if (pos_texte > 1 && kLettresBruit.contient(t) && kVoisinsBruit.contient(texte(pos_texte - 1))) {
        nb_differences_ += kCoutBruit;
        suite = apres_abandon();
        break;
      }
      if (pos_texte > 1 && pos_texte < longueur_ && pos_mot_ + 2 < longueur_ && pos_mot_ + 2 < lm &&
          cp1252::lower(static_cast<uint8_t>(texte(pos_texte + 1))) ==
              cp1252::lower(static_cast<uint8_t>(mot[pos_mot_ + 2])) &&
          cp1252::lower(static_cast<uint8_t>(texte(pos_texte - 1))) == cp1252::lower(static_cast<uint8_t>(d)) &&
          kLettresFines.contient(mot[pos_mot_ + 1])) {
        // A thin letter of the entry missing between two matching neighbours.
        nb_differences_ += kCoutLettreFineManquante;
        pos_mot_ += 3;
        pos_texte += 1;
        suite = apres_acceptation(pos_texte);
        break;
      }
      if (!kCaracteresFins.contient(t)) {
        if (!d_existe) {
          suite = Suite::fin_avant;
          break;
        }
        if (d == '\'') {
          // The entry's apostrophe is not in the text: same text character,
          // next character of the entry.
          ++pos_mot_;
          if (nb_differences_ > limite_) return prefixe(pos_mot_ + 1);
          continue;
        }
        return prefixe(pos_mot_ + 2);
      }
      if (d_existe && t != 0 && std::strchr("rtf", t)) nb_differences_ += kCoutLettreFinePerdue;
      suite = apres_abandon();
      break;
    }
    switch (suite) {
      case Suite::suivante: break;
      case Suite::rejet_cout: return prefixe(pos_mot_ + 1);
      case Suite::fin_ici: retenir_meilleur(pos_texte); return 0;
      case Suite::fin_avant: {
        int fin = pos_texte - 1;
        ponctuation_finale(fin);
        retenir_meilleur(fin);
        return 0;
      }
    }
  }
  if (pos_mot_ >= lm) {
    int fin = longueur_;
    ponctuation_finale(fin);
    retenir_meilleur(fin);
  }
  return 0;
}

}  // namespace

Resultat_lecture lire_dico_30(std::string_view reste, const Dico_orthographe& dico, Veille& veille) {
  const std::string reste_maj = cp1252::upper(reste);
  Meilleur_correspondance meilleur;
  Comparaison_30 comparaison(reste, meilleur);
  std::string prefixe_rejete;
  const size_t n = dico.taille();
  size_t i = 0;
  while (i < n) {
    const std::string_view maj = dico.majuscules(i);
    const Tete_lecture tete = passer_prefixe_rejete(dico, i, maj, prefixe_rejete, veille);
    if (tete == Tete_lecture::arret) return Resultat_lecture::arrete();
    if (tete == Tete_lecture::passee) continue;
    const std::string_view mot = dico.entree(i);
    if (maj == reste_maj) return {Resultat_lecture::Issue::egalite, std::string(mot)};

    size_t longueur_candidat = mot.size();
    if (vaut_comparaison(meilleur, reste.size(), mot.size(), true)) {
      const size_t p = comparaison.comparer(mot);
      if (p > 0) prefixe_rejete.assign(maj.substr(0, p));
      longueur_candidat = comparaison.longueur_candidat();
    }
    if (meilleur.suite > kFinSuffisante || meilleur.suite >= static_cast<int>(longueur_candidat)) break;
    if (veille.apres_lignes(1)) return Resultat_lecture::arrete();
    ++i;
  }
  return resultat_meilleur(meilleur);
}
