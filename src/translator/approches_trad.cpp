// The near words and the synonyms, looked up in the indexes of the word
// files instead of reading both files for every candidate. The candidates
// are taken in the order the searches give them; for each one the records
// that hold it come out in file order, through the same length filters, so
// the list receives the same entries in the same order. The stop test runs
// after each candidate (each one stood for a whole read of the files).
#include "translator/approches_trad.h"

#include <algorithm>

#include "common/cp1252.h"

namespace {

constexpr char kPremiereLettre = 'a';
constexpr int kLettres = 26;

std::string sans_derniere(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }
std::string sans_premiere(const std::string& s) { return s.empty() ? s : s.substr(1); }

// The positions from several lookups, in file order, each once.
std::vector<uint32_t> reunir(std::initializer_list<std::pair<const Index_lignes*, std::string>> recherches) {
  std::vector<uint32_t> positions;
  for (const auto& [index, cle] : recherches) index->pour_chaque(cle, [&](uint32_t p) { positions.push_back(p); });
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

// The word with its character at i (from 1) replaced; a place beyond the
// word leaves it as it is.
void remplacer(std::string& mot, size_t i, char lettre) {
  if (i >= 1 && i <= mot.size()) mot[i - 1] = lettre;
}

}  // namespace

void Liste_trouvee::proposer(const std::string& entree, const std::string& mot) {
  if (mot.empty() || entree == mot || !vues_.insert(entree).second) return;
  f_.ajouter(entree);
}

bool lister_approches(const Mots_trad& m, bool francais, Fenetre_recherche_trad& f) {
  Liste_trouvee liste(f);
  const std::vector<Trad_enr>& mots = m.mots();
  const std::vector<std::string>& identiques = m.identiques();
  const Index_cote& im = m.index_mots(francais);
  const Index_cote& ii = m.index_identiques();
  const size_t L = f.mot().size();

  // Stage 1, english1.zub: a record passes the filter when one of its lines
  // is one character longer or shorter than the word.
  {
    const std::string mot = f.mot();
    const std::string maj = cp1252::upper(mot);
    for (uint32_t r : reunir({{&im.entiere, sans_derniere(maj)},
                              {&im.entiere, sans_premiere(maj)},
                              {&im.sans_derniere, maj},
                              {&im.sans_premiere, maj}})) {
      const Trad_enr& e = mots[r];
      const size_t lf = e.francais.size();
      const size_t la = e.anglais.size();
      if (lf != L + 1 && la != L + 1 && L != lf + 1 && L != la + 1) continue;
      const std::string& s = Mots_trad::cote(e, francais);
      const std::string s_maj = cp1252::upper(s);
      if (s_maj == sans_derniere(maj) || s_maj == sans_premiere(maj) || sans_derniere(s_maj) == maj ||
          sans_premiere(s_maj) == maj)
        liste.proposer(s, mot);
    }
    if (f.arreter()) return false;
  }

  // Stage 2, english2.zub.
  {
    const std::string mot = f.mot();
    const std::string maj = cp1252::upper(mot);
    for (uint32_t l : reunir({{&ii.sans_derniere, maj},
                              {&ii.sans_premiere, maj},
                              {&ii.entiere, sans_derniere(maj)},
                              {&ii.entiere, sans_premiere(maj)}})) {
      const std::string& w = identiques[l];
      const std::string w_maj = cp1252::upper(w);
      if (sans_derniere(w_maj) == maj || sans_premiere(w_maj) == maj || w_maj == sans_derniere(maj) ||
          w_maj == sans_premiere(maj))
        liste.proposer(w, mot);
    }
    if (f.arreter()) return false;
  }

  // One candidate of stages 3 and 4: the records of english1.zub with a
  // line of the word's length whose side line is the candidate, then the
  // lines of english2.zub that are.
  const auto candidat = [&](const std::string& c, const std::string& mot) {
    const std::string maj = cp1252::upper(c);
    im.entiere.pour_chaque(maj, [&](uint32_t r) {
      const Trad_enr& e = mots[r];
      if (e.francais.size() == L || e.anglais.size() == L) liste.proposer(Mots_trad::cote(e, francais), mot);
    });
    ii.entiere.pour_chaque(maj, [&](uint32_t l) { liste.proposer(identiques[l], mot); });
    return !f.arreter();
  };

  // Stage 3: one letter replaced.
  for (size_t i = 1; i <= L; ++i) {
    for (int x = 0; x < kLettres; ++x) {
      const std::string mot = f.mot();
      std::string c = mot;
      remplacer(c, i, static_cast<char>(kPremiereLettre + x));
      if (!candidat(c, mot)) return false;
    }
    f.repeindre();
  }

  // Stage 4: two letters replaced, the second after the first.
  for (size_t i = 1; i <= L; ++i) {
    for (int x = 0; x < kLettres; ++x) {
      for (size_t j = 1; j <= L; ++j) {
        for (int y = 0; y < kLettres; ++y) {
          const std::string mot = f.mot();
          std::string c = mot;
          remplacer(c, i, static_cast<char>(kPremiereLettre + x));
          remplacer(c, j, static_cast<char>(kPremiereLettre + y));
          if (!candidat(c, mot)) return false;
        }
        f.repeindre();
      }
    }
  }
  return true;
}

bool lister_synonymes(const Mots_trad& m, bool francais, Fenetre_recherche_trad& f) {
  Liste_trouvee liste(f);
  const std::vector<Trad_enr>& mots = m.mots();
  const int64_t source = m.index_mots(francais).entiere.premier(cp1252::upper(f.mot()));
  // The records passed over before the one that gives the translation.
  if (source != 0 && f.arreter()) return false;
  if (source < 0) return true;
  const std::string traduction = cp1252::upper(Mots_trad::autre(mots[static_cast<size_t>(source)], francais));
  const std::string mot = f.mot();
  m.index_mots(!francais).entiere.pour_chaque(
      traduction, [&](uint32_t r) { liste.proposer(Mots_trad::cote(mots[r], francais), mot); });
  return !f.arreter();
}
