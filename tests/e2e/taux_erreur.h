#pragma once
// The character error rate of a recognised text against the text the page
// holds: the edit distance over characters (insertions, deletions and
// substitutions of one byte each, Windows-1252) divided by the length of the
// expected text. Both texts first have every run of white space (space, tab,
// CR, LF, form feed, vertical tab) folded to one space and the white space at
// both ends removed, so that line breaks and the width of word gaps, which a
// page does not show, cost nothing.
//
// Header only: the end-to-end tests and the page benchmark share it, and the
// benchmark is built without the test tree.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

inline bool est_blanc(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Every run of white space becomes one space; none is left at either end.
inline std::string replier_blancs(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  bool blanc_en_attente = false;
  for (const char c : texte) {
    if (est_blanc(static_cast<unsigned char>(c))) {
      blanc_en_attente = !sortie.empty();
      continue;
    }
    if (blanc_en_attente) sortie.push_back(' ');
    blanc_en_attente = false;
    sortie.push_back(c);
  }
  return sortie;
}

// Levenshtein distance over bytes, two rows of the table at a time.
inline std::size_t distance_edition(std::string_view a, std::string_view b) {
  std::vector<std::size_t> precedente(b.size() + 1);
  std::vector<std::size_t> courante(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) precedente[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    courante[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = precedente[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      courante[j] = std::min({precedente[j] + 1, courante[j - 1] + 1, substitution});
    }
    std::swap(precedente, courante);
  }
  return precedente[b.size()];
}

struct MesureErreur {
  std::size_t caracteres_attendus = 0;  // length of the folded expected text
  std::size_t erreurs = 0;              // edit distance between the folded texts
  // erreurs / caracteres_attendus; with nothing expected, 0 when nothing was
  // read either and 1 otherwise.
  double taux = 0;
};

inline MesureErreur mesurer_erreur(std::string_view attendu, std::string_view obtenu) {
  const std::string a = replier_blancs(attendu);
  const std::string o = replier_blancs(obtenu);
  MesureErreur m;
  m.caracteres_attendus = a.size();
  m.erreurs = distance_edition(a, o);
  if (a.empty()) {
    m.taux = o.empty() ? 0.0 : 1.0;
  } else {
    m.taux = static_cast<double>(m.erreurs) / static_cast<double>(a.size());
  }
  return m;
}

inline double taux_erreur_caracteres(std::string_view attendu, std::string_view obtenu) {
  return mesurer_erreur(attendu, obtenu).taux;
}

}  // namespace e2e
