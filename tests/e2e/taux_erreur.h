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
#include <cstdint>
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

struct Mesure_erreur {
  std::size_t caracteres_attendus = 0;  // length of the folded expected text
  std::size_t erreurs = 0;              // edit distance between the folded texts
  // erreurs / caracteres_attendus; with nothing expected, 0 when nothing was
  // read either and 1 otherwise.
  double taux = 0;
};

inline Mesure_erreur mesurer_erreur(std::string_view attendu, std::string_view obtenu) {
  const std::string a = replier_blancs(attendu);
  const std::string o = replier_blancs(obtenu);
  Mesure_erreur m;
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

// One edit of an alignment of the folded texts.
struct Edition {
  enum class Genre { substitution, suppression, insertion };
  Genre genre = Genre::substitution;
  // In the folded expected text: the character replaced or missing, or the
  // one before which an extra character was read (its length at the end).
  std::size_t position = 0;
  char attendu = 0;  // substitution and suppression
  char obtenu = 0;   // substitution and insertion
  bool operator==(const Edition&) const = default;
};

// The edits of one least-cost alignment of the two texts once folded (as
// many as mesurer_erreur counts), in the expected text's order. Where costs
// tie, a character read in place of another is a substitution before it is a
// loss and an extra one.
inline std::vector<Edition> aligner(std::string_view attendu, std::string_view obtenu) {
  const std::string a = replier_blancs(attendu);
  const std::string o = replier_blancs(obtenu);
  const std::size_t n = a.size();
  const std::size_t m = o.size();
  std::vector<uint32_t> d((n + 1) * (m + 1));
  const auto at = [&](std::size_t i, std::size_t j) -> uint32_t& { return d[i * (m + 1) + j]; };
  for (std::size_t i = 0; i <= n; ++i) at(i, 0) = static_cast<uint32_t>(i);
  for (std::size_t j = 0; j <= m; ++j) at(0, j) = static_cast<uint32_t>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (a[i - 1] == o[j - 1] ? 0u : 1u)});
    }
  }
  std::vector<Edition> editions;
  std::size_t i = n;
  std::size_t j = m;
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (a[i - 1] == o[j - 1] ? 0u : 1u)) {
      if (a[i - 1] != o[j - 1]) editions.push_back({Edition::Genre::substitution, i - 1, a[i - 1], o[j - 1]});
      --i;
      --j;
    } else if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
      editions.push_back({Edition::Genre::suppression, i - 1, a[i - 1], 0});
      --i;
    } else {
      editions.push_back({Edition::Genre::insertion, i, 0, o[j - 1]});
      --j;
    }
  }
  std::reverse(editions.begin(), editions.end());
  return editions;
}

}  // namespace e2e
