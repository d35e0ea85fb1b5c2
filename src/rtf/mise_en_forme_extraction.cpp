#include "rtf/mise_en_forme_extraction.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/cp1252.h"
#include "rtf/appariement.h"
#include "rtf/mise_en_forme_extraction_internal.h"

namespace {

constexpr uint8_t kCR = 13;
constexpr uint8_t kLF = 10;
constexpr uint8_t kTab = 9;
// Codes read from a box: the first five of its ten.
constexpr int kCodesLus = 5;
// The matching must link at least a fifth of the kept boxes.
constexpr int kFractionAppariee = 5;
// Letters of x-height only are measured this much taller.
constexpr double kFacteurMinuscules = 1.5;
// Neighbouring sizes within this ratio are made equal.
constexpr double kLissage = 1.1;
// The bold vote compares the boxes with the label at this size, bold.
constexpr double kPointsVote = 40;
// A line starting right of its size divided by this gets an indent tab.
constexpr double kDiviseurRetrait = 8.5;
// Gaps: measured against the label "e" at this size; a line's bottom more than
// kLignesAvantVide label heights below the previous one gets a blank line per
// kHauteurVide label heights.
constexpr double kPointsVide = 10;
constexpr double kLignesAvantVide = 3;
constexpr double kHauteurVide = 1.2;
// Blank lines and stops: paragraphs 0 to 1000.
constexpr int kDerniereLigne = kParagraphes - 1;
// Inner tabs take stops 2 to 7.
constexpr int kPremierArretInterieur = 2;
constexpr int kArretInterieurMax = 8;

uint8_t code(const Caractere& c, int k) { return static_cast<uint8_t>(c.car_codes[static_cast<size_t>(k)]); }

// A mark: neither a letter nor a figure. Alone in its box it says nothing of
// the size of the text around it (a full stop, a colon or a quotation mark
// is a small box anywhere on the line).
bool marque(uint8_t c) { return cp1252::upper(c) == cp1252::lower(c) && !(c >= '0' && c <= '9'); }

// A narrow letter, the figure 1 or a mark: left out of the estimates when alone.
bool etroit(uint8_t c) {
  if (c == 'i' || c == 'I' || c == 'j' || c == 'J') return true;
  return (std::strchr("rltf1", c) != nullptr && c != 0) || marque(c);
}

// A box of letters of x-height only: small letters that reach neither above
// nor below it, marks. The figures stand as tall as the capitals; y, j and
// the c cedilla reach below the line like g, p and q.
bool hauteur_x(const Caractere& c) {
  for (int k = 0; k < kCodesLus; ++k)
    if (cp1252::lower(code(c, k)) != code(c, k)) return false;
  for (int k = 0; k < 4; ++k)
    if (code(c, k) != 0 && std::strchr("bdfghjklpqty\xE7"
                                       "0123456789",
                                       code(c, k)) != nullptr)
      return false;
  return true;
}

double hauteur_boite(const Caractere& c) {
  const double h = c.car_y2 - c.car_y1;
  return hauteur_x(c) ? h * kFacteurMinuscules : h;
}

bool dans_bande(double v, double reference) { return v > reference / kLissage && v < reference * kLissage; }

class Mise_en_forme {
 public:
  Mise_en_forme(Document_rtf& d, const table_car_t& table, Cache_mesure& m) : d_(d), table_(table), mesure_(m) {}

  bool executer();

 private:
  int n() const { return static_cast<int>(texte_.size()); }
  uint8_t car(int p) const { return p >= 1 && p <= n() ? static_cast<uint8_t>(texte_[static_cast<size_t>(p - 1)]) : 0; }
  // The first position at or after `p` holding `c`, 0 when none.
  int trouver(char c, int p) const {
    if (p < 1) p = 1;
    if (p > n()) return 0;
    const size_t q = texte_.find(c, static_cast<size_t>(p - 1));
    return q == std::string::npos ? 0 : static_cast<int>(q) + 1;
  }
  // The first position in [p, fin) holding `c`, 0 when none: for callers
  // that discard any hit at or after `fin`.
  int trouver(char c, int p, int fin) const {
    if (p < 1) p = 1;
    fin = std::min(fin, n() + 1);
    if (p >= fin) return 0;
    const std::string_view zone =
        std::string_view(texte_).substr(static_cast<size_t>(p - 1), static_cast<size_t>(fin - p));
    const size_t q = zone.find(c);
    return q == std::string_view::npos ? 0 : p + static_cast<int>(q);
  }
  const Caractere* boite(int p) const {
    if (p < 1 || p > n() || lien_[static_cast<size_t>(p)] == 0) return nullptr;
    return &table_[static_cast<size_t>(liste_[static_cast<size_t>(lien_[static_cast<size_t>(p)] - 1)])];
  }
  bool apparier();
  void mots();
  void taille_et_gras(int s, int e);
  // Cell p takes `taille`, as a word sets it.
  void poser_taille(int p, float taille);
  void lisser(int s, int e);
  int fin_de_mot(int s) const;
  void lignes();
  void inserer(int s, const Cellule_rtf& cel, int lien);
  void tabulations_interieures(int s, int e, int ligne);

  Document_rtf& d_;
  const table_car_t& table_;
  Cache_mesure& mesure_;
  std::string texte_;
  std::vector<int> liste_;
  std::vector<bool> debuts_;
  std::vector<int> lien_;  // per text position: 1 + entry, 0 = no box
  // Sizes from `limite_` on have not been set by a word yet: they all hold
  // `taille_suite_`, which the smoothing may carry on as a whole.
  int limite_ = 1;
  float taille_suite_ = 0;
};

bool Mise_en_forme::apparier() {
  const int entrees = static_cast<int>(liste_.size());
  // With no box at all, nothing can match.
  if (entrees == 0) return false;
  // The codes of the boxes in reading order, each with its entry.
  std::string codes;
  std::vector<int> entree_du_code;
  for (int e = 0; e < entrees; ++e) {
    const Caractere& c = table_[static_cast<size_t>(liste_[static_cast<size_t>(e)])];
    for (int k = 0; k < kCodesLus; ++k) {
      if (code(c, k) == 0) continue;
      codes += static_cast<char>(code(c, k));
      entree_du_code.push_back(e);
    }
  }
  // Laid against the whole text at once: a search from a cursor, whether
  // bounded or not, loses its way for good at the first letter that the
  // correction chain changed or at the first run of characters put in.
  const std::vector<int> places = apparier_codes(codes, texte_);
  int apparies = 0;
  for (size_t k = 0; k < places.size(); ++k) {
    if (places[k] < 0) continue;
    lien_[static_cast<size_t>(places[k]) + 1] = entree_du_code[k] + 1;
    ++apparies;
  }
  if (apparies * kFractionAppariee >= entrees) return true;
  std::fill(lien_.begin(), lien_.end(), 0);
  return false;
}

int Mise_en_forme::fin_de_mot(int t) const {
  const int espace = trouver(' ', t);
  int e = espace ? espace : n();
  for (const char saut : {static_cast<char>(kCR), static_cast<char>(kLF)}) {
    const int q = trouver(saut, t, e);
    if (q) e = q - 1;
  }
  for (const char marque : {',', '.', '\''}) {
    const int q = trouver(marque, t, e);
    if (q) e = q;
  }
  return e;
}

void Mise_en_forme::lisser(int s, int e) {
  std::vector<Cellule_rtf>& c = d_.cellules;
  auto taille = [&](int p) -> float& { return c[static_cast<size_t>(p)].taille; };
  // Cells before s were smoothed already and did not change: the pass over
  // them would change nothing.
  for (int p = std::max(2, s); p <= e; ++p)
    if (dans_bande(taille(p), taille(p - 1))) taille(p) = taille(p - 1);
  int p = e + 1;
  for (; p < limite_ && p <= n(); ++p) {
    if (!dans_bande(taille(p), taille(p - 1)) || taille(p) == taille(p - 1)) return;
    taille(p) = taille(p - 1);
  }
  if (p == limite_ && p <= n() && p >= 2 && dans_bande(taille_suite_, taille(p - 1))) taille_suite_ = taille(p - 1);
}

void Mise_en_forme::poser_taille(int p, float taille) {
  std::vector<Cellule_rtf>& c = d_.cellules;
  for (int q = limite_; q < p; ++q) c[static_cast<size_t>(q)].taille = taille_suite_;
  limite_ = std::max(limite_, p + 1);
  c[static_cast<size_t>(p)].taille = taille;
}

void Mise_en_forme::taille_et_gras(int s, int e) {
  std::vector<Cellule_rtf>& c = d_.cellules;
  // Sizes not set by a word yet hold what the smoothing carried on.
  for (int p = limite_; p <= e; ++p) c[static_cast<size_t>(p)].taille = taille_suite_;
  limite_ = std::max(limite_, e + 1);
  double somme = 0;
  int nombre = 0;
  for (int p = s; p <= e; ++p) {
    if (const Caractere* b = boite(p)) {
      somme += hauteur_boite(*b);
      ++nombre;
    }
  }
  // A range without a measured box (marks, narrow letters, characters not
  // recognised) stands amid the text: it takes the size before it rather
  // than keep the opening's, which would cut the smoothing short there.
  if (nombre > 0 || s >= 2) {
    const float taille = nombre > 0 ? static_cast<float>(somme / nombre) : c[static_cast<size_t>(s - 1)].taille;
    for (int p = s; p <= e; ++p) c[static_cast<size_t>(p)].taille = taille;
  }
  lisser(s, e);
  const Police_mesure libelle{d_.cellule(0).police, static_cast<int16_t>(pixels_police(kPointsVote)), true, false};
  int vote = 0;
  for (int p = s; p <= e; ++p) {
    const Caractere* b = boite(p);
    if (!b) continue;
    std::string legende;
    for (int k = 0; k < kCodesLus; ++k)
      if (code(*b, k) != 0) legende += static_cast<char>(code(*b, k));
    const Dimensions dim = mesure_.texte(libelle, legende);
    if (dim.largeur <= 0 || dim.hauteur <= 0) continue;
    const double rapport_hauteur = hauteur_boite(*b) / (dim.hauteur / kFacteurMinuscules);
    const double rapport_largeur = static_cast<double>(b->car_x2 - b->car_x1) / dim.largeur;
    vote += rapport_largeur > rapport_hauteur ? 1 : -1;
  }
  for (int p = s; p <= e; ++p) c[static_cast<size_t>(p)].gras = vote > 0 ? 1 : 0;
}

void Mise_en_forme::mots() {
  limite_ = 1;
  taille_suite_ = d_.cellule(1).taille;
  int s = 1;
  while (s <= n()) {
    int e = 0;
    for (;;) {
      const int espace = trouver(' ', s);
      e = espace ? espace : n();
      const int cr = trouver(static_cast<char>(kCR), s, e);
      if (cr) e = cr - 1;
      if (e != 0) break;
      s += 2;  // the text begins with a line break
      if (s > n()) return;
    }
    for (const char marque : {',', '.', '\''}) {
      const int q = trouver(marque, s, e);
      if (q) e = q;
    }
    if (e == 0) e = n();
    // A short range takes the next word with it, once.
    if (e - s < 4 && e != n()) {
      int t = e + 1;
      if (car(e + 1) == kCR) t += 2;
      else if (car(e + 1) == kLF) t += 1;
      e = fin_de_mot(t);
    }
    taille_et_gras(s, e);
    if (e >= n()) break;
    const int fin_mot = e;
    if (car(e + 1) == kCR) e += 2;
    if (car(e + 1) == kLF) e += 1;
    // The line break takes the size of the line it ends, so that the
    // smoothing runs on into the next line.
    for (int p = fin_mot + 1; p <= e; ++p) poser_taille(p, d_.cellules[static_cast<size_t>(fin_mot)].taille);
    s = std::max(e + 1, s + 1);
  }
  for (int p = limite_; p <= n(); ++p) d_.cellules[static_cast<size_t>(p)].taille = taille_suite_;
}

void Mise_en_forme::inserer(int s, const Cellule_rtf& cel, int lien) {
  std::vector<Cellule_rtf>& c = d_.cellules;
  c.insert(c.begin() + s, cel);
  lien_.insert(lien_.begin() + s, lien);
  texte_.insert(texte_.begin() + (s - 1), static_cast<char>(cel.code));
}

void Mise_en_forme::tabulations_interieures(int s, int e, int ligne) {
  auto largeur = [](const Caractere* b) { return b->car_x2 - b->car_x1; };
  // The gap between L and R is wide enough against their widths times f.
  auto large = [&](const Caractere* l, const Caractere* r, int f) {
    return static_cast<long long>(largeur(l) + largeur(r)) * f < static_cast<long long>(r->car_x1) - l->car_x2;
  };
  int k = kPremierArretInterieur;
  for (int p = s; p <= e - 2; ++p) {
    if (car(p + 1) != ' ' || k >= kArretInterieurMax) continue;
    const Caractere* b0 = boite(p);
    const Caractere* b1 = p > 1 ? boite(p - 1) : nullptr;
    const Caractere* b2 = p > 2 ? boite(p - 2) : nullptr;
    const Caractere* g = nullptr;  // left of the gap
    const Caractere* r = nullptr;  // right of it
    int facteur = 0;
    long long arret = 0;
    // The first box left of the gap, and the factor that grows with the
    // distance between the boxes tested.
    auto gauche = [&](int base, bool jusqu_a_deux) {
      if (b0) return std::pair{b0, base};
      if (b1) return std::pair{b1, base + 1};
      if (b2 && jusqu_a_deux) return std::pair{b2, base + 2};
      return std::pair<const Caractere*, int>{nullptr, 0};
    };
    if (const Caractere* d2 = boite(p + 2)) {
      r = d2;
      arret = d2->car_x1;
      std::tie(g, facteur) = gauche(3, true);
    } else if (const Caractere* d3 = p < e - 2 ? boite(p + 3) : nullptr) {
      r = d3;
      arret = static_cast<long long>(d3->car_x1) - largeur(d3);
      std::tie(g, facteur) = gauche(4, true);
    } else if (const Caractere* d4 = p < e - 3 ? boite(p + 4) : nullptr) {
      r = d4;
      arret = static_cast<long long>(d4->car_x1) - 2LL * largeur(d4);
      std::tie(g, facteur) = gauche(5, false);
    }
    if (!g || !large(g, r, facteur)) continue;
    texte_[static_cast<size_t>(p)] = static_cast<char>(kTab);
    d_.cellules[static_cast<size_t>(p + 1)].code = kTab;
    d_.set_tabulation(ligne, k, static_cast<int16_t>(std::clamp<long long>(arret, INT16_MIN, INT16_MAX)));
    ++k;
  }
}

void Mise_en_forme::lignes() {
  const Police_mesure libelle{d_.cellule(0).police, static_cast<int16_t>(pixels_police(kPointsVide)), true, false};
  const double hauteur_libelle = mesure_.caractere(libelle, 'e').hauteur;
  int ligne = 0;
  int s = 1;
  double bas_precedent = 0;
  while (s <= n()) {
    int e = 0;
    for (;;) {
      const int cr = trouver(static_cast<char>(kCR), s);
      e = cr ? cr - 1 : n();
      if (e != 0) break;
      ++ligne;
      s += 2;
      if (s > n()) return;
    }
    double somme = 0;
    int nombre = 0;
    std::optional<long long> arret1;
    std::optional<long long> arret1_premier;
    for (int p = s; p <= e; ++p) {
      const Caractere* b = boite(p);
      if (!b) continue;
      somme += b->car_y2;
      ++nombre;
      if (!arret1_premier) arret1_premier = b->car_x1;
      if (!arret1 && debuts_[static_cast<size_t>(lien_[static_cast<size_t>(p)] - 1)]) arret1 = b->car_x1;
    }
    if (!arret1) arret1 = arret1_premier;
    const double bas = nombre > 0 ? somme / nombre : 0;
    if (arret1) {
      const int16_t valeur = static_cast<int16_t>(std::clamp<long long>(*arret1, INT16_MIN, INT16_MAX));
      d_.set_tabulation(ligne, 1, valeur);
      if (*arret1 > d_.cellule(s).taille / kDiviseurRetrait) {
        Cellule_rtf tab = d_.cellule(s);
        tab.code = kTab;
        inserer(s, tab, 0);
        ++e;
      }
    }
    double precedent = bas_precedent;
    while (ligne < kDerniereLigne && hauteur_libelle > 0 && bas - kLignesAvantVide * hauteur_libelle > precedent) {
      if (s >= 3 && car(s - 2) == kCR && car(s - 1) == kLF) {
        for (const int q : {s - 2, s - 1}) {
          d_.cellules[static_cast<size_t>(q)].gras = 0;
          d_.cellules[static_cast<size_t>(q)].taille = static_cast<float>(kPointsVide);
        }
      }
      Cellule_rtf saut = d_.cellule(s);
      saut.gras = 0;
      saut.taille = static_cast<float>(kPointsVide);
      saut.code = kLF;
      inserer(s, saut, 0);
      saut.code = kCR;
      inserer(s, saut, 0);
      d_.set_tabulation(ligne + 1, 1, d_.tabulation(ligne, 1));
      d_.set_tabulation(ligne, 1, 0);
      ++ligne;
      e += 2;
      s += 2;
      precedent += kHauteurVide * hauteur_libelle;
    }
    tabulations_interieures(s, e, ligne);
    bas_precedent = bas;
    if (e >= n()) return;
    if (car(e + 1) == kCR) e += 2;
    if (car(e + 1) == kLF) e += 1;
    ++ligne;
    s = e + 1;
  }
}

bool Mise_en_forme::executer() {
  d_.page = Geometrie_page{1, 1, 0, 0, 0, 0};
  texte_ = d_.texte;
  d_.assurer_cellules(n() + 1);
  lien_.assign(static_cast<size_t>(n()) + 2, 0);
  liste_ = boites_gardees(table_, &debuts_);
  const bool apparie = apparier();
  if (apparie) {
    mots();
    // The cells past the one after the text are only carried along: set
    // aside, they are not moved again by every tab or blank line inserted.
    std::vector<Cellule_rtf>& c = d_.cellules;
    const size_t garder = static_cast<size_t>(n()) + 2;
    std::vector<Cellule_rtf> reste;
    if (c.size() > garder) {
      reste.assign(c.begin() + static_cast<std::ptrdiff_t>(garder), c.end());
      c.resize(garder);
    }
    lignes();
    c.insert(c.end(), reste.begin(), reste.end());
    d_.texte = texte_;
    d_.assurer_cellules(n() + 1);
  }
  return apparie;
}

}  // namespace

namespace {
// A box counts for the layout when it begins a line, or when it holds a code
// and is not a narrow letter, the figure 1 or a mark alone.
bool boite_gardee(const Caractere& c) {
  const uint8_t premier = code(c, 0);
  return c.car_ligne != 0 || (premier != 0 && (code(c, 1) != 0 || !etroit(premier)));
}
}  // namespace

std::vector<int> boites_gardees_rang_par_rang(const table_car_t& table) {
  int n_max = -1;
  for (int b = 0; b < static_cast<int>(table.size()); ++b)
    if (table[static_cast<size_t>(b)].car_codes[0] != 0) n_max = b;
  std::vector<int> gardees;
  for (int r = 0; r <= n_max; ++r) {
    const int fin = r == 0 ? static_cast<int>(table.size()) - 1 : n_max;
    for (int b = 0; b <= fin; ++b) {
      const Caractere& c = table[static_cast<size_t>(b)];
      if (c.car_ordre == r && boite_gardee(c)) gardees.push_back(b);
    }
  }
  return gardees;
}

std::vector<int> boites_gardees(const table_car_t& table, std::vector<bool>* debuts) {
  const int lignes = static_cast<int>(table.size());
  int n_max = -1;
  for (int b = lignes - 1; b >= 0; --b) {
    if (table[static_cast<size_t>(b)].car_codes[0] != 0) {
      n_max = b;
      break;
    }
  }
  // A stable bucket sort on the rank: every row at rank 0, rows up to N at
  // ranks 1 to N.
  std::vector<int> compte(static_cast<size_t>(std::max(n_max, 0)) + 2, 0);
  auto rang = [&](int b) -> int {
    const int r = table[static_cast<size_t>(b)].car_ordre;
    if (n_max < 0 || r < 0 || r > n_max) return -1;
    if (r > 0 && b > n_max) return -1;
    return r;
  };
  for (int b = 0; b < lignes; ++b)
    if (const int r = rang(b); r >= 0) ++compte[static_cast<size_t>(r) + 1];
  for (size_t r = 1; r < compte.size(); ++r) compte[r] += compte[r - 1];
  std::vector<int> ordre(static_cast<size_t>(compte.back()));
  for (int b = 0; b < lignes; ++b)
    if (const int r = rang(b); r >= 0) ordre[static_cast<size_t>(compte[static_cast<size_t>(r)]++)] = b;
  std::vector<int> gardees;
  if (debuts) debuts->clear();
  for (const int b : ordre) {
    const Caractere& c = table[static_cast<size_t>(b)];
    if (!boite_gardee(c)) continue;
    gardees.push_back(b);
    if (debuts) debuts->push_back(c.car_ligne != 0);
  }
  return gardees;
}

bool mise_en_forme_extraction(Document_rtf& d, const table_car_t& table, Cache_mesure& mesure, int32_t couleur_encre) {
  Mise_en_forme m(d, table, mesure);
  const bool apparie = m.executer();
  for (int p = 1; p <= d.longueur(); ++p)
    d.cellules[static_cast<size_t>(p)].couleur = static_cast<float>(couleur_encre);
  return apparie;
}
