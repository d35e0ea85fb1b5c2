#include "translator/chaine_editeur.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/cp1252.h"
#include "translator/fichiers_trad.h"
#include "translator/listes_trad.h"

namespace {

// What no item may be written as.
bool vide_ou_separateur(const std::string& item) {
  return item.empty() || item == " \x1f " || item == " \x1f" || item == "\x1f ";
}

bool sain(const std::string& cote) { return cote.find_first_of("\t\n\r") == std::string::npos; }

// An expression's side as the editor writes it: no double space, no space
// after an apostrophe.
void nettoyer(std::string& s) {
  for (size_t p = s.find("  "); p != std::string::npos; p = s.find("  ", p)) s.erase(p, 1);
  for (size_t p = s.find("' "); p != std::string::npos; p = s.find("' ", p)) s.erase(p + 1, 1);
}

// The text without its leading and trailing spaces.
std::string_view rogner_espaces(std::string_view s) {
  const size_t debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

}  // namespace

std::string sans_espaces(std::string_view s) { return std::string(rogner_espaces(s)); }

Cotes_editeur couper_entree(std::string_view item) {
  const size_t p = item.find(kSeparateurEditeur);
  if (p == std::string_view::npos) return {std::string(item), {}, false};
  return {std::string(item.substr(0, p)), std::string(item.substr(p + kSeparateurEditeur.size())), true};
}

std::string entree_paire(const std::string& francais, const std::string& anglais) {
  std::string e;
  e.reserve(francais.size() + anglais.size() + kSeparateurEditeur.size());
  e += francais;
  e += kSeparateurEditeur;
  e += anglais;
  return e;
}

// ---------------------------------------------------------------- the chain

void Chaine_editeur::vider() {
  pages_.assign(1, platform::ListData(true));
  exacts_.clear();
}

const platform::ListData& Chaine_editeur::page(int n) const {
  static const platform::ListData kVide(true);
  return n >= 1 && n <= pages() ? pages_[static_cast<size_t>(n - 1)] : kVide;
}

long Chaine_editeur::total() const {
  long n = 0;
  for (const auto& p : pages_) n += p.count();
  return n;
}

bool Chaine_editeur::contient(const std::string& item) const {
  const auto it = exacts_.find(item);
  return it != exacts_.end() && it->second > 0;
}

void Chaine_editeur::compter(const std::string& item, int sens) {
  const auto it = exacts_.try_emplace(item, 0).first;
  it->second += sens;
  if (it->second <= 0) exacts_.erase(it);
}

void Chaine_editeur::deplacer(int de, std::vector<Mouvement_page>* mouvements) {
  std::string item = page(de).text(kItemsParPage);
  page_mut(de).remove(kItemsParPage);
  const int index = page_mut(de + 1).add(item);
  if (!mouvements) return;
  mouvements->push_back({de, kItemsParPage, false, item});
  mouvements->push_back({de + 1, index, true, std::move(item)});
}

namespace {

// An item on its way down the loading cascade. A page's sorted order is the
// list's case-blind order, then arrival on the page (an item goes after
// those equal to it): `cle` is the item's rank in the case-blind order
// (equal items share it) in the high half, its arrival on the page in the
// low half.
struct Place_chargee {
  uint64_t cle;
  uint32_t item;  // index in the loaded items
  bool operator<(const Place_chargee& o) const { return cle < o.cle; }
};

// Each item's rank in the list's order: 0 for the items that sort first,
// the same rank for items equal but for case.
std::vector<uint32_t> rangs_liste(const std::vector<std::string>& items) {
  // The list's comparison is a byte comparison of the capital forms.
  std::vector<std::string> majuscules;
  majuscules.reserve(items.size());
  for (const std::string& i : items) majuscules.push_back(cp1252::upper(i));
  std::vector<uint32_t> ordre(items.size());
  for (uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) { return majuscules[a] < majuscules[b]; });
  std::vector<uint32_t> rangs(items.size());
  uint32_t rang = 0;
  for (size_t k = 0; k < ordre.size(); ++k) {
    if (k > 0 && majuscules[ordre[k]] != majuscules[ordre[k - 1]]) ++rang;
    rangs[ordre[k]] = rang;
  }
  return rangs;
}

// One page of the cascade over the items that reach it, in the order they
// reach it. Returns the items it passes on, in the order it passes them;
// `gardes` receives those it keeps. After each arrival, a page holding more
// than 15000 items while a next page exists passes on its item at index
// 15000. Page 1 has a next page from its 15001st item on, so it passes on
// its greatest and keeps 15000. A later page is the last one until it holds
// 15001 items; the next page is made at the following record, so from then
// on it holds 15002 after an arrival and passes on its second greatest: it
// keeps its greatest item and 15000 others.
std::vector<uint32_t> cascade_d_une_page(const std::vector<uint32_t>& arrivees, const std::vector<uint32_t>& rangs,
                                         bool premiere, std::vector<Place_chargee>& gardes) {
  constexpr size_t kGardes = kItemsParPage;
  std::vector<uint32_t> transmis;
  transmis.reserve(arrivees.size() > kGardes ? arrivees.size() - kGardes : 0);
  std::vector<Place_chargee> tas;  // a max-heap of the kept items but the greatest of a later page
  tas.reserve(kGardes + 1);
  std::optional<Place_chargee> plus_grand;  // a later page's greatest, once it passes items on
  for (uint32_t n = 0; n < arrivees.size(); ++n) {
    const Place_chargee y{(static_cast<uint64_t>(rangs[arrivees[n]]) << 32) | n, arrivees[n]};
    if (tas.size() < kGardes + (premiere || plus_grand ? 0 : 1)) {
      tas.push_back(y);
      std::push_heap(tas.begin(), tas.end());
      continue;
    }
    if (!premiere && !plus_grand) {
      std::pop_heap(tas.begin(), tas.end());
      plus_grand = tas.back();
      tas.pop_back();
    }
    if (plus_grand && plus_grand->cle < y.cle) {
      transmis.push_back(plus_grand->item);
      plus_grand = y;
    } else if (tas.front().cle < y.cle) {
      transmis.push_back(y.item);
    } else {
      transmis.push_back(tas.front().item);
      std::pop_heap(tas.begin(), tas.end());
      tas.back() = y;
      std::push_heap(tas.begin(), tas.end());
    }
  }
  if (plus_grand) tas.push_back(*plus_grand);
  std::sort(tas.begin(), tas.end());
  gardes = std::move(tas);
  return transmis;
}

}  // namespace

void Chaine_editeur::charger(const std::vector<std::string>& items) {
  vider();
  exacts_.reserve(items.size());
  const std::vector<uint32_t> rangs = rangs_liste(items);
  std::vector<uint32_t> arrivees(items.size());
  for (uint32_t i = 0; i < arrivees.size(); ++i) arrivees[i] = i;
  std::vector<Place_chargee> gardes;
  for (bool premiere = true; premiere || !arrivees.empty(); premiere = false) {
    arrivees = cascade_d_une_page(arrivees, rangs, premiere, gardes);
    if (!premiere) pages_.emplace_back(true);
    // In the page's order, so that each item goes after those before it.
    for (const Place_chargee& p : gardes) {
      pages_.back().add(items[p.item]);
      compter(items[p.item], 1);
    }
  }
}

void Chaine_editeur::ajouter(const std::string& item, std::vector<Mouvement_page>* mouvements) {
  const int index = page_mut(1).add(item);
  compter(item, 1);
  if (mouvements) mouvements->push_back({1, index, true, item});
  for (int e = 1;; ++e) {
    while (page(e).count() > kItemsParPage) {
      if (e == pages()) pages_.emplace_back(true);
      deplacer(e, mouvements);
    }
    if (e >= pages()) break;
  }
}

void Chaine_editeur::retirer(int n, int index) {
  if (n < 1 || n > pages() || index < 0 || index >= page(n).count()) return;
  compter(page(n).text(index), -1);
  page_mut(n).remove(index);
}

void Chaine_editeur::ranger() {
  for (int n = 1; n <= pages(); ++n) {
    platform::ListData& l = page_mut(n);
    for (int i = l.count() - 1; i >= 1; --i) {
      if (l.text(i) != l.text(i - 1)) continue;
      compter(l.text(i), -1);
      l.remove(i);
    }
  }
}

// ---------------------------------------------------------------- adding

bool verifier_ajout(const std::string& texte1, const std::string& texte2, bool texte2_visible, int code) {
  if (texte1.empty() || (texte2_visible && texte2.empty())) return false;
  if (texte2_visible && texte1 == texte2) return false;
  const bool mots = que_des_lettres_trad(texte1) && que_des_lettres_trad(texte2);
  if (code == kListeMots && !mots) return false;
  if (code == kListeExpressions && mots) return false;
  return true;
}

// ---------------------------------------------------------------- loading and saving

std::vector<std::string> entrees_du_fichier(const std::vector<std::string>& lignes, int code) {
  if (code == kListeIdentiques) return lignes;
  std::vector<std::string> entrees;
  entrees.reserve(lignes.size() / 2);
  for (size_t i = 0; i + 1 < lignes.size(); i += 2) entrees.push_back(entree_paire(lignes[i], lignes[i + 1]));
  return entrees;
}

std::vector<std::string> lignes_enregistrement(const Chaine_editeur& chaine, int code, bool bouton) {
  std::vector<std::string> lignes;
  lignes.reserve(static_cast<size_t>(chaine.total()) * (code == kListeIdentiques ? 1 : 2));
  for (int n = 1; n <= chaine.pages(); ++n) {
    const platform::ListData& l = chaine.page(n);
    for (int i = 0; i < l.count(); ++i) {
      const std::string* item = &l.text(i);
      if (!bouton) {
        if (i > 0 && *item == l.text(i - 1)) continue;
      } else {
        // One of a run of neighbours equal but for case: the one in small
        // letters when there is one, otherwise the first.
        if (i > 0 && cp1252::egaux_sans_casse(*item, l.text(i - 1))) continue;
        for (int j = i; j < l.count() && cp1252::egaux_sans_casse(l.text(j), l.text(i)); ++j) {
          if (!cp1252::sans_majuscules(l.text(j))) continue;
          item = &l.text(j);
          break;
        }
      }
      if (vide_ou_separateur(*item)) continue;
      Cotes_editeur c = couper_entree(*item);
      if (code == kListeExpressions) {
        nettoyer(c.francais);
        nettoyer(c.anglais);
      }
      if (code == kListeIdentiques) {
        if (sain(c.francais)) lignes.push_back(std::move(c.francais));
        continue;
      }
      if (!c.coupe || c.francais.empty() || c.anglais.empty() || !sain(c.francais) || !sain(c.anglais)) continue;
      lignes.push_back(std::move(c.francais));
      lignes.push_back(std::move(c.anglais));
    }
  }
  return lignes;
}

// ---------------------------------------------------------------- the bulk table

std::vector<Paire_tableau> paires_tableau(std::string_view t3, std::string_view t4) {
  std::vector<Paire_tableau> paires;
  size_t p3 = 0;
  size_t p4 = 0;
  for (size_t f = t3.find("\r\n"); f != std::string_view::npos; f = t3.find("\r\n", p3)) {
    const std::string_view francais = t3.substr(p3, f - p3);
    p3 = f + 2;
    const size_t g = t4.find("\r\n", p4);
    if (g == std::string_view::npos) continue;  // no English line left: the English position stays
    paires.push_back({std::string(francais), std::string(t4.substr(p4, g - p4)), false});
    p4 = g + 2;
  }
  paires.push_back({std::string(t3.substr(p3)), std::string(t4.substr(std::min(p4, t4.size()))), true});
  return paires;
}

bool nombre_seul(const std::string& texte) {
  const double v = valeur_numerique(texte);
  if (v == 0) return false;
  char tampon[64];
  std::to_chars_result r{};
  if (std::fabs(v) < 1e15 && v == std::trunc(v))
    r = std::to_chars(tampon, tampon + sizeof tampon, static_cast<long long>(v));
  else r = std::to_chars(tampon, tampon + sizeof tampon, v);
  return std::string_view(tampon, static_cast<size_t>(r.ptr - tampon)) == texte;
}

// ---------------------------------------------------------------- the search

namespace {

// One search's pattern, trimmed and folded once; the items are folded into
// one reused buffer, since a search may run over every item of the chain.
class Motif {
 public:
  explicit Motif(const Criteres_recherche& c)
      : c_(c), motif_(c.casse ? sans_espaces(c.texte) : cp1252::upper(rogner_espaces(c.texte))) {}

  bool operator()(std::string_view item) {
    if (!c_.casse) {
      tampon_.assign(item);
      for (char& ch : tampon_) ch = static_cast<char>(cp1252::upper(static_cast<uint8_t>(ch)));
      item = tampon_;
    }
    if (item.size() < motif_.size()) return false;
    const size_t p = item.find('\x1f');
    const std::string_view francais = rogner_espaces(item.substr(0, p));
    const std::string_view anglais =
        p == std::string_view::npos ? std::string_view() : rogner_espaces(item.substr(p + 1));
    return (c_.anglais && cote(anglais)) || (c_.francais && cote(francais));
  }

 private:
  bool cote(std::string_view x) const {
    if (x == motif_) return true;
    if (c_.entier) return false;
    if (x.starts_with(motif_)) return true;
    return !c_.debut && x.find(motif_) != std::string_view::npos;
  }

  const Criteres_recherche& c_;
  const std::string motif_;
  std::string tampon_;
};

}  // namespace

bool correspond(const std::string& item, const Criteres_recherche& c) { return Motif(c)(item); }

std::optional<Position_chaine> chercher_premier(const Chaine_editeur& chaine, const Criteres_recherche& c) {
  return chercher_suivant(chaine, c, 1, -1);
}

std::optional<Position_chaine> chercher_suivant(const Chaine_editeur& chaine, const Criteres_recherche& c, int page,
                                                int index) {
  Motif motif(c);
  for (int n = page; n <= chaine.pages(); ++n) {
    const platform::ListData& l = chaine.page(n);
    for (int i = n == page ? index + 1 : 0; i < l.count(); ++i)
      if (motif(l.text(i))) return Position_chaine{n, i};
  }
  return std::nullopt;
}

std::optional<Position_chaine> chercher_dernier(const Chaine_editeur& chaine, const Criteres_recherche& c, int page) {
  std::optional<Position_chaine> dernier;
  Motif motif(c);
  for (int n = page; n <= chaine.pages(); ++n) {
    const platform::ListData& l = chaine.page(n);
    for (int i = 0; i < l.count(); ++i)
      if (motif(l.text(i))) dernier = Position_chaine{n, i};
  }
  return dernier;
}
