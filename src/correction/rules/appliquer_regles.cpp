// The rule engine.
//
// What every sweep must give is fixed: each rule, in table order, rewrites
// the leftmost occurrence of its find text in the text as the rules before it
// left it. Searching the whole text for every rule on every sweep costs
// rules x length per sweep, and a text with a few hundred occurrences of one
// misreading needs as many sweeps. So the engine keeps, for each rule, what
// it already knows about the rule's first occurrence, and after each rewrite
// looks again only where the rewrite can have made or unmade an occurrence:
// the window of the rewritten characters widened by the find text's length.
// Every answer is the one a search from the first character would give.
#include <cstdint>
#include <string_view>

#include "common/cp1252.h"
#include "correction/rules/regle.h"

namespace {

constexpr std::size_t kAucune = std::string::npos;

// Sweeps allowed per character of the text (plus a floor for short texts)
// before a table is taken to go round for ever. A terminating table needs a
// handful of sweeps per occurrence it mends, far below this.
constexpr std::size_t kBalayagesParCaractere = 16;
constexpr std::size_t kBalayagesPlancher = 1024;

uint8_t minuscule(char c) { return cp1252::lower(static_cast<uint8_t>(c)); }

// What is known of one partout rule's first occurrence in the current text.
struct Connaissance {
  bool connue = false;  // premiere is the first occurrence (kAucune: there is none)
  std::size_t premiere = 0;
  std::size_t depuis = 0;  // when not connue: no occurrence starts before this
};

struct Regle_compilee {
  const Regle* regle = nullptr;
  bool valide = false;
  bool repliee = false;  // compared on the lower-cased copy of the text
  std::string motif;     // cherche, lower-cased when repliee
  Connaissance savoir;
};

class Balayeur {
 public:
  Balayeur(std::string& texte, const Table_regles& table) : texte_(texte) {
    regles_.reserve(table.size());
    bool besoin_replie = false;
    for (const Regle& r : table) {
      Regle_compilee c;
      c.regle = &r;
      c.valide = !r.cherche.empty() && r.longueur_remplacee >= 1 && r.longueur_remplacee <= r.cherche.size();
      c.repliee = r.comparaison == Comparaison::sans_casse && r.ancrage == Ancrage::partout;
      c.motif = c.repliee ? cp1252::lower(r.cherche) : r.cherche;
      besoin_replie = besoin_replie || (c.valide && c.repliee);
      regles_.push_back(std::move(c));
    }
    replie_actif_ = besoin_replie;
    if (replie_actif_) replie_ = cp1252::lower(texte_);
  }

  // One sweep; true when a rule rewrote the text.
  bool balayer() {
    bool change = false;
    for (Regle_compilee& r : regles_) {
      if (!r.valide) continue;
      const std::size_t debut = trouver(r);
      if (debut == kAucune) continue;
      // The replaced characters must lie in the text; only a rule whose
      // longueur_remplacee exceeds its find text could break this, and those
      // are not valide.
      if (debut + r.regle->longueur_remplacee > texte_.size()) continue;
      reecrire(debut, r.regle->longueur_remplacee, r.regle->remplace);
      change = true;
    }
    return change;
  }

 private:
  const std::string& botte(const Regle_compilee& r) const { return r.repliee ? replie_ : texte_; }

  static std::size_t chercher(const std::string& botte, const std::string& motif, std::size_t de, std::size_t a) {
    // First start s in [de, ...) with the whole motif inside [de, a).
    if (a > botte.size()) a = botte.size();
    if (de >= a || a - de < motif.size()) return kAucune;
    const std::size_t p = std::string_view(botte).substr(de, a - de).find(motif);
    return p == std::string_view::npos ? kAucune : de + p;
  }

  bool ancre_egale(const Regle& r, std::size_t debut) const {
    for (std::size_t i = 0; i < r.cherche.size(); ++i) {
      const char t = texte_[debut + i];
      const char vu = r.comparaison == Comparaison::sans_casse ? static_cast<char>(minuscule(t)) : t;
      if (vu != r.cherche[i]) return false;
    }
    return true;
  }

  std::size_t trouver(Regle_compilee& r) {
    const Regle& regle = *r.regle;
    const std::size_t n = regle.cherche.size();
    switch (regle.ancrage) {
      case Ancrage::debut_texte: return texte_.size() >= n && ancre_egale(regle, 0) ? 0 : kAucune;
      case Ancrage::fin_texte:
        return texte_.size() >= n && ancre_egale(regle, texte_.size() - n) ? texte_.size() - n : kAucune;
      case Ancrage::partout: break;
    }
    if (!r.savoir.connue) {
      r.savoir.premiere = chercher(botte(r), r.motif, r.savoir.depuis, kAucune);
      r.savoir.connue = true;
    }
    return r.savoir.premiere;
  }

  // texte[a, a + ancienne) becomes nouveau; every rule's knowledge follows.
  void reecrire(std::size_t a, std::size_t ancienne, const std::string& nouveau) {
    texte_.replace(a, ancienne, nouveau);
    if (replie_actif_) replie_.replace(a, ancienne, cp1252::lower(nouveau));
    const std::size_t m = nouveau.size();
    const std::ptrdiff_t decalage = static_cast<std::ptrdiff_t>(m) - static_cast<std::ptrdiff_t>(ancienne);
    for (Regle_compilee& r : regles_) {
      if (!r.valide || r.regle->ancrage != Ancrage::partout) continue;
      const std::size_t n = r.motif.size();
      // The earliest start of an occurrence that touches the rewritten characters.
      const std::size_t k = a + 1 >= n ? a + 1 - n : 0;
      Connaissance& s = r.savoir;
      if (s.connue) {
        const std::size_t q = s.premiere;
        if (q != kAucune && q + n <= a) continue;  // wholly before the rewrite: still the first
        const std::size_t neuve = chercher(botte(r), r.motif, k, a + m + n - 1);
        if (neuve != kAucune) {
          s.premiere = neuve;
        } else if (q == kAucune) {
          // none before, none made by the rewrite
        } else if (q >= a + ancienne) {
          s.premiere = q + decalage;  // wholly after the rewrite: moved, still the first
        } else {
          // The rewrite went through the first occurrence; nothing starts
          // before the end of the window, what lies beyond is unknown.
          s.connue = false;
          s.depuis = a + m;
        }
      } else {
        if (s.depuis <= k) continue;
        const std::size_t neuve = chercher(botte(r), r.motif, k, a + m + n - 1);
        if (neuve != kAucune) {
          s.connue = true;
          s.premiere = neuve;
        } else {
          s.depuis = s.depuis >= a + ancienne ? s.depuis + decalage : a + m;
        }
      }
    }
  }

  std::string& texte_;
  std::string replie_;  // texte_ lower-cased, kept in step when a sans_casse partout rule needs it
  bool replie_actif_ = false;
  std::vector<Regle_compilee> regles_;
};

}  // namespace

std::size_t balayages_maximum(std::size_t longueur_texte) {
  return kBalayagesParCaractere * longueur_texte + kBalayagesPlancher;
}

std::size_t appliquer_regles(std::string& texte, const Table_regles& table) {
  Balayeur balayeur(texte, table);
  const std::size_t limite = balayages_maximum(texte.size());
  std::size_t balayages = 0;
  bool change = true;
  while (change && balayages < limite) {
    change = balayeur.balayer();
    ++balayages;
  }
  return balayages;
}
