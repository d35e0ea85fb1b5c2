/*
 * Weighs raw texts by counting bytes: a table built at compile time marks those that score, and
 * both verdicts compare these counts with the number of "?".
 */
#include "autoconfig/jugement_auto.h"

#include <algorithm>
#include <array>

namespace {

// The letters that count in either case, and the characters that count only as written.
constexpr std::string_view kLettresDeuxCasses = "abcekmnpsuvwxyz";
constexpr std::string_view kCaracteresExacts = "dghqR234569";

constexpr std::array<bool, 256> table_score() {
  std::array<bool, 256> t{};
  for (const char c : kLettresDeuxCasses) {
    t[static_cast<unsigned char>(c)] = true;
    t[static_cast<unsigned char>(c - 'a' + 'A')] = true;
  }
  for (const char c : kCaracteresExacts) t[static_cast<unsigned char>(c)] = true;
  return t;
}
constexpr std::array<bool, 256> kCompte = table_score();

}  // namespace

// The cast to unsigned keeps bytes above 127, such as accented letters, from giving a negative
// index.
int score_texte(std::string_view texte) {
  return static_cast<int>(
      std::count_if(texte.begin(), texte.end(), [](char c) { return kCompte[static_cast<unsigned char>(c)]; }));
}

int nombre_inconnus(std::string_view texte) { return static_cast<int>(std::count(texte.begin(), texte.end(), '?')); }

int caracteres_lus(std::string_view texte) { return static_cast<int>(texte.size()) - nombre_inconnus(texte); }

bool lit_moins_que_le_depart(std::string_view essai, std::string_view depart) {
  const int perdus = caracteres_lus(depart) - caracteres_lus(essai);
  // Against a start of "illi" (score 0), "ab" loses 2 and 2 - 2 = 0 sets it aside, while "abc"
  // loses 1 and 3 - 1 = 2 keeps it.
  return perdus > 0 && score_texte(essai) - perdus <= score_texte(depart);
}

bool devient_meilleur(std::string_view essai, float temps_essai, std::string_view meilleur, float temps_meilleur) {
  if (score_texte(essai) > score_texte(meilleur)) return true;
  const int inconnus = nombre_inconnus(essai);
  const int inconnus_meilleur = nombre_inconnus(meilleur);
  // A lower score can still win here: "i" beats "ab?" with 0 unknowns against 1.
  if (inconnus < inconnus_meilleur) return true;
  return inconnus == inconnus_meilleur && temps_essai < temps_meilleur;
}
