// The word loop and the word step shared by both directions, and the fast
// lookups: the lists are searched through maps of their capital source sides
// (the first entry of each), tried from the longest source length that the
// initial has, so that a lookup costs a few probes instead of a scan of the
// initial's index range; english2.zub is read once per run.
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "translator/hachage_texte.h"
#include "translator/traduction.h"
#include "translator/traduction_internal.h"

namespace {

// A character whose capital form is one of A to Z.
bool a_z(uint8_t c) {
  const uint8_t u = cp1252::upper(c);
  return u >= 'A' && u <= 'Z';
}

// The code above which a following character refuses a match when Coche3 is
// not ticked.
constexpr uint8_t kCodeAccentue = 192;

class Recherche_rapide : public Recherche_trad {
 public:
  explicit Recherche_rapide(const std::string& chemin_identiques) {
    for (const std::string& w : lire_identiques(chemin_identiques)) {
      if (w.empty()) continue;
      if (identiques_.insert(cp1252::upper(w)).second) longueurs_.push_back(w.size());
    }
    std::sort(longueurs_.begin(), longueurs_.end(), std::greater<>());
    longueurs_.erase(std::unique(longueurs_.begin(), longueurs_.end()), longueurs_.end());
  }

  std::optional<Correspondance> entree(const Chaine_trad& chaine, const Texte_source& t, size_t p, Sens_trad sens,
                                       bool coche3) override {
    const uint8_t c = static_cast<uint8_t>(t.maj[p]);
    if (chaine.index().vide(c)) return std::nullopt;
    for (const uint32_t l : chaine.longueurs(c)) {
      if (p + l > t.texte.size()) continue;
      const int64_t i = chaine.premiere_de(t.maj.substr(p, l));
      if (i < 0 || !fin_entree_acceptee(t.texte, p + l, sens, coche3)) continue;
      return Correspondance{l, chaine[static_cast<size_t>(i)].cible};
    }
    return std::nullopt;
  }

  std::optional<Correspondance> identique(const Texte_source& t, size_t p, size_t n, bool coche3) override {
    for (const size_t l : longueurs_) {
      if (l > n) continue;
      if (!identiques_.contains(t.maj.substr(p, l)) || !fin_libre(t.texte, p + l, coche3)) continue;
      return Correspondance{l, std::string(t.texte.substr(p, l))};
    }
    return std::nullopt;
  }

 private:
  std::unordered_set<std::string, Hachage_texte, std::equal_to<>> identiques_;
  std::vector<size_t> longueurs_;
};

}  // namespace

bool fin_entree_acceptee(std::string_view texte, size_t fin, Sens_trad sens, bool coche3) {
  if (fin >= texte.size()) return true;
  const uint8_t c = static_cast<uint8_t>(texte[fin]);
  if (c == '\'' || c == 0xE7 || c == 0xC7 || a_z(c)) return false;  // ' ç Ç
  if (sens == Sens_trad::vers_francais && cp1252::upper(c) >= kCodeAccentue) return false;
  return fin_libre(texte, fin, coche3);
}

bool fin_libre(std::string_view texte, size_t fin, bool coche3) {
  if (coche3 || fin >= texte.size()) return true;
  const uint8_t c = static_cast<uint8_t>(texte[fin]);
  return !a_z(c) && c <= kCodeAccentue;
}

std::unique_ptr<Recherche_trad> recherche_rapide(const std::string& chemin_identiques) {
  return std::make_unique<Recherche_rapide>(chemin_identiques);
}

bool boucle_mots(Contexte_trad& c, const std::string& texte, Sens_trad sens, Boite_trad& sortie,
                 Recherche_trad& recherche) {
  const Listes_trad& listes = c.listes();
  const Chaine_trad& expressions = sens == Sens_trad::vers_anglais ? listes.Lt1 : listes.Lt3;
  const Chaine_trad& mots = sens == Sens_trad::vers_anglais ? listes.Lt2 : listes.Lt4;
  const std::string maj = cp1252::upper(texte);
  const Texte_source t{texte, maj};
  const size_t longueur = texte.size();
  Fenetre_trad& f = c.fenetre();
  Etat_traducteur& etat = c.etat();
  int jauge = f.jauge();
  size_t p = 0;
  while (p < longueur) {
    etat.position_trad = static_cast<int64_t>(p) + 1;
    // The bar shows position / length x 100 and never goes back.
    const int pourcent = pourcentage(etat.position_trad, longueur, Arrondi_pourcentage::entier);
    if (jauge_monte(jauge, pourcent)) f.set_jauge(jauge);
    if (!c.ceder()) return false;
    const char ch = texte[p];
    if (lettre_trad(ch)) {
      size_t n = 0;
      while (p + n < longueur && lettre_trad(texte[p + n])) ++n;
      const bool coche3 = c.coche3();
      std::optional<Correspondance> m = recherche.entree(expressions, t, p, sens, coche3);
      if (!m) m = recherche.entree(mots, t, p, sens, coche3);
      if (!m) m = recherche.identique(t, p, n, coche3);
      if (m && !m->traduction.empty() && fin_libre(texte, p + m->longueur, coche3)) {
        sortie.ajouter(appliquer_casse_trad(std::string_view(texte).substr(p, m->longueur), std::move(m->traduction)));
        p += m->longueur;
        continue;
      }
      // The unknown-word rule: a run of more than one character that does not
      // begin with a capital A to Z goes between square brackets.
      const std::string_view mot = std::string_view(texte).substr(p, n);
      if (n > 1 && !(mot[0] >= 'A' && mot[0] <= 'Z')) {
        sortie.ajouter("[");
        sortie.ajouter(mot);
        sortie.ajouter("]");
      } else {
        sortie.ajouter(mot);
      }
      p += n;
    } else if (ch == '\r') {
      sortie.ajouter("\r\n");
      ++p;
    } else if (ch == '\n') {
      ++p;
    } else {
      // Digits, punctuation, signs, spaces and the other characters of code
      // 32 or less are copied.
      sortie.ajouter(std::string_view(&texte[p], 1));
      ++p;
    }
  }
  etat.position_trad = static_cast<int64_t>(longueur) + 1;
  return true;
}
