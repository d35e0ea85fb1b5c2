// Typography and the final correction list.
//
// The typography sweeps remove one space (or insert one) at a time, with a
// stop test after each. Removing the spaces before marks and the double
// spaces is done over a list of the runs of spaces, sweep by sweep, so that a
// text with thousands of them costs one pass; the text is rebuilt only when
// the box must show it and at the end.
#include "translator/passes_finales.h"

#include <algorithm>
#include <deque>

#include "common/cp1252.h"

namespace {

constexpr char kMarques[] = {',', ';', '.', ':', '!', '?'};
// A record of corect.zub that keeps finding new occurrences is cut off after
// this many replacements per character of the text (and at least this many).
constexpr size_t kRemplacementsMinimum = 1000;
// A record whose replacement is longer than its wrong word can go on making
// new occurrences with the text around it ("a b" to "b zzz a" on "a b b b")
// even when the replacement does not hold the wrong word. A record stops once
// the text has grown this many times beyond its length and the replacement's.
constexpr size_t kCroissanceMaximale = 16;

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// A run of spaces at `debut` of `longueur` spaces; `retires` of them gone.
struct Suite {
  size_t debut;
  size_t longueur;
  size_t retires = 0;
};

// The text with the spaces removed from the runs (the last ones of each run).
std::string sans_espaces_retires(const std::string& t, const std::vector<Suite>& suites) {
  std::string r;
  r.reserve(t.size());
  size_t i = 0;
  for (const Suite& s : suites) {
    r.append(t, i, s.debut + s.longueur - s.retires - i);
    i = s.debut + s.longueur;
  }
  r.append(t, i);
  return r;
}

// Every run of spaces of the text, in text order.
std::vector<Suite> suites_d_espaces(const std::string& t) {
  std::vector<Suite> suites;
  for (size_t i = t.find(' '); i != std::string::npos; i = t.find(' ', i)) {
    const size_t j = std::min(t.size(), t.find_first_not_of(' ', i));
    suites.push_back({i, j - i});
    i = j;
  }
  return suites;
}

// Sweeps until one finds nothing to remove, with the stop test before or
// after each; false when stopped. The text is rebuilt from the runs at the
// end, and whenever the box must show it.
template <class Balayage>
bool balayer_suites(std::string& t, const std::vector<Suite>& suites, bool test_avant, const Cession_trad& ceder,
                    Balayage balayage) {
  const auto etat = [&] { return sans_espaces_retires(t, suites); };
  for (;;) {
    if (test_avant && !ceder(etat)) break;
    const bool trouve = balayage();
    if (!test_avant && !ceder(etat)) break;
    if (!trouve) {
      t = etat();
      return true;
    }
  }
  t = etat();
  return false;
}

// Step 2: no space before a mark. Each sweep takes the marks in order and
// removes the space of the first occurrence of " mark" of each; a run of
// spaces before a mark loses one space per sweep.
bool espaces_avant_marques(std::string& t, bool test_avant, const Cession_trad& ceder) {
  std::vector<Suite> suites;
  std::array<std::deque<size_t>, 6> files;  // per mark, indexes into suites
  for (const Suite& s : suites_d_espaces(t)) {
    const size_t apres = s.debut + s.longueur;
    const char* m =
        apres < t.size() ? std::find(std::begin(kMarques), std::end(kMarques), t[apres]) : std::end(kMarques);
    if (m == std::end(kMarques)) continue;
    files[static_cast<size_t>(m - kMarques)].push_back(suites.size());
    suites.push_back(s);
  }
  return balayer_suites(t, suites, test_avant, ceder, [&] {
    bool trouve = false;
    for (auto& f : files) {
      if (f.empty()) continue;
      trouve = true;
      Suite& s = suites[f.front()];
      if (++s.retires == s.longueur) f.pop_front();
    }
    return trouve;
  });
}

// Step 3: each sweep makes the first two spaces in a row one space.
bool espaces_doubles(std::string& t, bool test_avant, const Cession_trad& ceder) {
  std::vector<Suite> suites = suites_d_espaces(t);
  std::erase_if(suites, [](const Suite& s) { return s.longueur < 2; });
  size_t courante = 0;
  return balayer_suites(t, suites, test_avant, ceder, [&] {
    if (courante >= suites.size()) return false;
    if (++suites[courante].retires == suites[courante].longueur - 1) ++courante;
    return true;
  });
}

// Step 4: a sweep visits the positions up to the next-to-last character of
// the text as it stood when the sweep began, and puts a space after each mark
// not followed by one. A mark between two digits (3.5, 1,5, 10:30) is left whole.
bool espaces_apres_marques(std::string& t, bool test_avant, const Cession_trad& ceder) {
  for (;;) {
    if (test_avant && !ceder([&t] { return t; })) return false;
    const size_t n = t.size();
    std::string r;
    r.reserve(n + n / 8);
    bool insere = false;
    // p is the position in the growing text, i in the old one: the old
    // character i stands at p = i + insertions.
    size_t i = 0;
    size_t p = 0;
    for (; p + 1 < n; ++p, ++i) {
      const char c = t[i];
      r += c;
      const bool marque = std::find(std::begin(kMarques), std::end(kMarques), c) != std::end(kMarques);
      if (!marque || i + 1 >= t.size() || t[i + 1] == ' ') continue;
      if (i > 0 && chiffre(t[i - 1]) && chiffre(t[i + 1])) continue;
      r += ' ';
      insere = true;
      ++p;  // the space takes the next position of this sweep
    }
    r.append(t, i);
    t = std::move(r);
    if (!test_avant && !ceder([&t] { return t; })) return false;
    if (!insere) return true;
  }
}

}  // namespace

void typographie(std::string& cible, const std::string& reference, bool test_avant, const Cession_trad& ceder) {
  // The target begins with a capital when the reference begins with a
  // capital letter, with a small letter otherwise.
  if (!cible.empty()) {
    const uint8_t c = reference.empty() ? 0 : static_cast<uint8_t>(reference[0]);
    uint8_t& premier = reinterpret_cast<uint8_t&>(cible[0]);
    if (reference.empty() || cp1252::upper(c) == c) premier = cp1252::upper(premier);
    if (reference.empty() || cp1252::lower(c) == c) premier = cp1252::lower(premier);
  }
  espaces_avant_marques(cible, test_avant, ceder) && espaces_doubles(cible, test_avant, ceder) &&
      espaces_apres_marques(cible, test_avant, ceder);
}

namespace {

// The four bounded forms of a wrong word, in the order they are tried.
struct Motif {
  char avant;
  char apres;
};
constexpr Motif kMotifs[] = {{' ', ' '}, {' ', '\r'}, {'\n', ' '}, {'\n', '\r'}};

// One record over the text and its capital form, kept in step.
class Correction {
 public:
  Correction(std::string& t, std::string& maj, const Correct_enr& e)
      : t_(t), maj_(maj), faux_(cp1252::upper(e.faux)), r_(e.remplacement), r_maj_(cp1252::upper(e.remplacement)) {}

  // The first occurrence of motif m from `depuis`, as the index of the wrong word.
  size_t chercher(const Motif& m, size_t depuis) const {
    const std::string motif = m.avant + faux_ + m.apres;
    const size_t i = maj_.find(motif, depuis);
    return i == std::string::npos ? i : i + 1;
  }
  // Replaces the wrong word at i; the index after the inserted text.
  size_t remplacer(size_t i) {
    t_.replace(i, faux_.size(), r_);
    maj_.replace(i, faux_.size(), r_maj_);
    return i + r_.size();
  }
  // Whether the replacement holds the wrong word again (in capitals), so that
  // every sweep would find a new occurrence.
  bool se_contient() const { return r_maj_.find(faux_) != std::string::npos; }

 private:
  std::string& t_;
  std::string& maj_;
  std::string faux_;
  std::string r_;
  std::string r_maj_;
};

}  // namespace

void appliquer_corrections(std::string& t, const std::vector<Correct_enr>& corrections, const Cession_trad& ceder) {
  std::string maj = cp1252::upper(t);
  const auto etat = [&t] { return t; };
  for (const Correct_enr& e : corrections) {
    if (e.faux.empty()) continue;
    Correction c(t, maj, e);
    const size_t taille_limite = kCroissanceMaximale * (t.size() + e.remplacement.size());
    if (c.se_contient()) {
      // One pass from left to right, each search resuming after the text put in.
      size_t depuis = 0;
      while (t.size() <= taille_limite) {
        if (!ceder(etat)) return;
        size_t suivant = std::string::npos;
        for (const Motif& m : kMotifs) suivant = std::min(suivant, c.chercher(m, depuis));
        if (suivant == std::string::npos) break;
        depuis = c.remplacer(suivant);
      }
      continue;
    }
    const size_t limite = std::max(kRemplacementsMinimum, 2 * t.size());
    for (size_t fait = 0; t.size() <= taille_limite; ++fait) {
      if (!ceder(etat)) return;
      size_t i = std::string::npos;
      for (const Motif& m : kMotifs)
        if ((i = c.chercher(m, 0)) != std::string::npos) break;
      if (i == std::string::npos || fait >= limite) break;
      c.remplacer(i);
    }
  }
}

namespace {

Cession_trad cession(Contexte_trad& c, Boite_trad& boite) {
  return [&c, &boite](const std::function<std::string()>& texte) {
    if (c.passe_due()) boite.ecrire(texte());
    return c.ceder();
  };
}

void typographie_boite(Contexte_trad& c, Boite_trad& cible, const Boite_trad& reference, bool test_avant) {
  std::string t = cible.texte();
  typographie(t, reference.texte(), test_avant, cession(c, cible));
  if (t != cible.texte()) cible.ecrire(std::move(t));
  c.pousser();
}

}  // namespace

void typographie_ang(Contexte_trad& c) { typographie_boite(c, c.anglais(), c.francais(), false); }
void typographie_fr(Contexte_trad& c) { typographie_boite(c, c.francais(), c.anglais(), true); }

void appliquer_corect(Contexte_trad& c) {
  const std::vector<Correct_enr> corrections = lire_corrections(c.chemin(kFichierCorrections));
  std::string t = c.francais().texte();
  appliquer_corrections(t, corrections, cession(c, c.francais()));
  if (t != c.francais().texte()) c.francais().ecrire(std::move(t));
  c.pousser();
}
