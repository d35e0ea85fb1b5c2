/*
 * Reads the shape file into memory once per search and scans its code bytes there.
 * chercher_emplacement turns the number box into a start slot, builds a five-byte key from the
 * text, then gives one of two local loops, upward or downward, a range and a test. The loops clamp
 * their own bounds, so the callers may pass N - 1 or N + 1 unchecked. The messages for a search
 * without result come from a separate switch over the same enum, which touches no file.
 */
#include "memory_editors/forme_navigation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_fichier.h"
#include "memory_editors/numeros.h"

namespace {

constexpr int kOctetsCode = 5;
// Offset of the code inside a record, counted from 0: slot 2's code starts at byte
// Enr_forme::kTaille + 128.
constexpr size_t kDebutCode = 128;

// The five code bytes of slots 1..20000, zeros past the end of the file.
class Codes_formes {
 public:
  // If the open fails, octets_ stays empty and each slot reads as free.
  Codes_formes() {
    fichiers_ouverts().close_all();
    Binary_file f;
    if (f.open(chemin_programme(etat_memoire().fichiers.fichier_forme)))
      octets_ = f.read_available(1, static_cast<int64_t>(kDernierEmplacementVu) * Enr_forme::kTaille);
    fichiers_ouverts().close_all();
  }
  // The code of slot s (1..20000) into `code`.
  void code(int s, std::array<char, kOctetsCode>& code) const {
    // Zeroed before the early return and the partial copy: if the file ends two bytes into a code,
    // the other three stay 0.
    code.fill(0);
    const size_t debut = static_cast<size_t>(s - 1) * Enr_forme::kTaille + kDebutCode;
    if (debut >= octets_.size()) return;
    std::memcpy(code.data(), octets_.data() + debut, std::min<size_t>(kOctetsCode, octets_.size() - debut));
  }
  // Only NUL bytes make a slot free here; a code of spaces counts as occupied.
  bool libre(int s) const {
    std::array<char, kOctetsCode> c;
    code(s, c);
    return std::all_of(c.begin(), c.end(), [](char b) { return b == 0; });
  }

 private:
  std::string octets_;
};

// Truncation comes before the sign test, so -0.5 gives 0 while -3 gives 1. The upper limit is
// applied as a double, so that a huge number is cut down before the cast to int.
int depart(std::string_view texte_numero) {
  const double n = std::trunc(numero_de(texte_numero));
  if (n < 0) return 1;
  return static_cast<int>(std::min<double>(n, kDernierEmplacementVu));
}

}  // namespace

std::optional<int> chercher_emplacement(Recherche_forme r, std::string_view texte_numero, std::string_view texte) {
  const Codes_formes codes;
  const int n = depart(texte_numero);
  // Stays empty for a text over five characters, which therefore cannot match on its first five.
  // "AB" becomes A, B and three NULs.
  std::optional<std::array<char, kOctetsCode>> cle;
  if (texte.size() <= static_cast<size_t>(kOctetsCode)) {
    cle.emplace();
    cle->fill(0);
    std::memcpy(cle->data(), texte.data(), texte.size());
  }
  const auto identique = [&](int s) {
    if (!cle) return false;
    std::array<char, kOctetsCode> c;
    codes.code(s, c);
    return c == *cle;
  };
  const auto occupe = [&](int s) { return !codes.libre(s); };
  const auto libre = [&](int s) { return codes.libre(s); };
  // An inverted range runs no iteration: N = 20000 gives 20001 to 20000, hence nothing.
  const auto monter = [](int de, int a, const auto& trouve) -> std::optional<int> {
    for (int s = std::max(de, 1); s <= a; ++s)
      if (trouve(s)) return s;
    return std::nullopt;
  };
  const auto descendre = [](int de, int a, const auto& trouve) -> std::optional<int> {
    // With N = 0 the descent would start at -1, below its floor of 1, and ends at once.
    for (int s = std::min(de, kDernierEmplacementVu); s >= std::max(a, 1); --s)
      if (trouve(s)) return s;
    return std::nullopt;
  };
  switch (r) {
    case Recherche_forme::premiere_occupee: return monter(1, kDernierEmplacementVu, occupe);
    case Recherche_forme::derniere_occupee: return descendre(kDernierEmplacementVu, 1, occupe);
    case Recherche_forme::libre_precedente: return descendre(n - 1, 1, libre);
    case Recherche_forme::libre_suivante: return monter(n + 1, kDernierEmplacementVu, libre);
    case Recherche_forme::premier_identique: return monter(1, n - 1, identique);
    case Recherche_forme::identique_precedent: return descendre(n - 1, 1, identique);
    case Recherche_forme::identique_suivant: return monter(n + 1, kDernierEmplacementVu, identique);
    case Recherche_forme::dernier_identique: return descendre(kDernierEmplacementVu, n + 1, identique);
  }
  return std::nullopt;
}

Message_recherche message_recherche(Recherche_forme r) {
  const char* libre = " L'ensemble du bloc de forme est libre.";
  const char* avant = " Il n'existe pas d'emplacement de forme identique à celui-ci avant cet emplacement.";
  const char* apres = " Il n'existe pas d'emplacement de forme identique à celui-ci après cet emplacement.";
  // The literals are UTF-8; both strings are converted here, so a new message must also go through
  // m.
  const auto m = [](const char* texte, const char* titre) {
    return Message_recherche{cp1252::from_utf8(texte), cp1252::from_utf8(titre)};
  };
  switch (r) {
    case Recherche_forme::premiere_occupee: return m(libre, "Premier emplacement de Forme occupé.");
    case Recherche_forme::derniere_occupee: return m(libre, "Dernier emplacement de Forme occupé.");
    case Recherche_forme::libre_precedente:
      return m(" Il n'existe pas d'emplacement de forme libre avant cet emplacement.",
               "Emplacement de Forme libre précédent.");
    case Recherche_forme::libre_suivante:
      return m(" Il n'existe pas d'emplacement de forme libre après cet emplacement.",
               "Emplacement de Forme libre suivant.");
    case Recherche_forme::premier_identique: return m(avant, "Premier emplacement de Forme identique.");
    case Recherche_forme::identique_precedent: return m(avant, "Emplacement de Forme identique précédent.");
    case Recherche_forme::identique_suivant: return m(apres, "Emplacement de Forme identique suivant.");
    case Recherche_forme::dernier_identique: return m(apres, "Dernier emplacement de Forme identique.");
  }
  return {};
}
