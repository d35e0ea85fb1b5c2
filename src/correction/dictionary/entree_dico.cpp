#include "correction/dictionary/entree_dico.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/cp1252.h"

namespace {

// Longest entry a writer ever writes, in characters.
constexpr size_t kLongueurMaxi = 50;
// The editor keeps entries of 4 to 35 characters.
constexpr size_t kLongueurMaxiEditeur = 35;
constexpr size_t kLongueurMiniMot = 4;
constexpr size_t kLongueurMiniGroupe = 6;

// The characters 127 to 159: the controls and the typographic signs of the
// code page; the editor allows the two single quotes 145 and 146.
constexpr int kPremierCaractereSpecial = 127;
constexpr int kDernierCaractereSpecial = 159;
constexpr int kApostropheOuvrante = 145;
constexpr int kApostropheFermante = 146;

constexpr char kGuillemetOuvrant = '\xAB';  // «
constexpr char kGuillemetFermant = '\xBB';  // »

bool contient(std::string_view e, std::string_view motif) { return e.find(motif) != std::string_view::npos; }

size_t nombre_espaces(std::string_view e) { return static_cast<size_t>(std::count(e.begin(), e.end(), ' ')); }

// 1-based position of the first space, 0 when there is none.
size_t premier_espace(std::string_view e) {
  const size_t p = e.find(' ');
  return p == std::string_view::npos ? 0 : p + 1;
}

// Spaces at the 1-based positions from `premiere` to the end of the entry.
size_t espaces_depuis(std::string_view e, long premiere) {
  const size_t debut = premiere < 1 ? 0 : static_cast<size_t>(premiere - 1);
  if (debut >= e.size()) return 0;
  return nombre_espaces(e.substr(debut));
}

long longueur(std::string_view e) { return static_cast<long>(e.size()); }

// The next-to-last character is a space: the entry ends with a one-character word.
bool avant_dernier_espace(std::string_view e) { return e.size() >= 2 && e[e.size() - 2] == ' '; }
bool avant_avant_dernier_espace(std::string_view e) { return e.size() >= 3 && e[e.size() - 3] == ' '; }

bool a_caractere_special(std::string_view e, bool apostrophes_permises) {
  for (const char c : e) {
    const int code = static_cast<uint8_t>(c);
    if (code < kPremierCaractereSpecial || code > kDernierCaractereSpecial) continue;
    if (apostrophes_permises && (code == kApostropheOuvrante || code == kApostropheFermante)) continue;
    return true;
  }
  return false;
}

}  // namespace

std::string normaliser_entree(std::string_view candidat) {
  std::string e = desaccentuer_majuscules(candidat);
  const size_t debut = e.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  const size_t fin = e.find_last_not_of(' ');
  return e.substr(debut, fin - debut + 1);
}

namespace regle_entree {

bool espaces_doubles_ou_tabulation(std::string_view e) { return contient(e, "  ") || contient(e, "\t"); }

bool ponctuation_en_tete(std::string_view e) {
  if (e.empty()) return false;
  if (e[0] == '-') return !(e.size() >= 2 && e[1] == ' ');
  return e[0] == '?' || e[0] == '!' || e[0] == ':' || e[0] == '.' || e[0] == ',';
}

bool espace_avant_ponctuation(std::string_view e, Regle_entree regle) {
  for (const char* motif : {" ;", " !", " ?", " ,", " :"})
    if (contient(e, motif)) return true;
  if (regle == Regle_entree::macro) return false;
  return contient(e, " .") || contient(e, "!;");
}

bool delimiteurs_desequilibres(std::string_view e, bool ordre_guillemets) {
  // One counter per pair, and the position of its first opening and first
  // closing sign (npos while not met).
  struct Paire {
    char ouvrant;
    char fermant;
    bool ordre;
    long compte = 0;
    size_t premier_ouvrant = std::string_view::npos;
    size_t premier_fermant = std::string_view::npos;
  };
  std::array<Paire, 4> paires{
      {{'(', ')', true}, {'[', ']', true}, {'{', '}', true}, {kGuillemetOuvrant, kGuillemetFermant, ordre_guillemets}}};
  bool guillemets_impairs = false;
  bool present = false;
  for (size_t i = 0; i < e.size(); ++i) {
    const char c = e[i];
    if (c == '"') {
      guillemets_impairs = !guillemets_impairs;
      present = true;
      continue;
    }
    for (auto& p : paires) {
      if (c == p.ouvrant) {
        ++p.compte;
        if (p.premier_ouvrant == std::string_view::npos) p.premier_ouvrant = i;
        present = true;
      } else if (c == p.fermant) {
        --p.compte;
        if (p.premier_fermant == std::string_view::npos) p.premier_fermant = i;
        present = true;
      }
    }
  }
  if (!present) return false;
  if (guillemets_impairs) return true;
  for (const auto& p : paires) {
    if (p.compte != 0) return true;
    // npos is the largest value, so an opening sign without a closing one
    // (already refused by its count) and a pair never met both pass here.
    if (p.ordre && p.premier_fermant < p.premier_ouvrant) return true;
  }
  return false;
}

namespace {

// Tests 6 to 16 without 14, which the two users apply differently.
int tests_6_a_13(std::string_view e) {
  const long n = longueur(e);
  if (e.empty()) return 6;
  if (n == 1 || avant_dernier_espace(e)) return 7;
  const size_t espace1 = premier_espace(e);
  if (e.size() > kLongueurMaxiEditeur || (n > 30 && espace1 > 10)) return 8;
  if (e.size() < kLongueurMiniMot || (espace1 != 0 && e.size() < kLongueurMiniGroupe)) return 9;
  if (n > 13 && espaces_depuis(e, n - 3) > 0) return 10;
  if (n > 25 && espaces_depuis(e, n - 6) > 0) return 11;
  if (n > 25 && espaces_depuis(e, n - 14) >= 2) return 12;
  if (nombre_espaces(e) > 2 && n > 20) return 13;
  return 0;
}

// Test 14's own condition: an odd number of the positions 2 to 5 hold a space.
bool espaces_impairs_en_tete(std::string_view e) {
  int k = 0;
  for (size_t i = 1; i <= 4 && i < e.size(); ++i)
    if (e[i] == ' ') ++k;
  return k % 2 == 1;
}

}  // namespace

int premier_test_refuse(std::string_view e, Regle_entree regle) {
  if (e.size() > kLongueurMaxi) return 1;
  if (espaces_doubles_ou_tabulation(e)) return 2;
  if (ponctuation_en_tete(e)) return 3;
  if (espace_avant_ponctuation(e, regle)) return 4;
  if (delimiteurs_desequilibres(e)) return 5;
  if (const int t = tests_6_a_13(e)) return t;
  if (nombre_espaces(e) > 1 && e.size() > 10 && espaces_impairs_en_tete(e)) return 14;
  if (a_caractere_special(e, true)) return 15;
  if (regle == Regle_entree::macro) return 0;
  const size_t guillemet = e.find('"');
  if (guillemet != std::string_view::npos && guillemet + 1 < e.size() && e[guillemet + 1] == '!') return 16;
  return 0;
}

int tests_selection(std::string_view e, bool debut_de_ligne) {
  if (const int t = tests_6_a_13(e)) return t;
  if (!debut_de_ligne && e.size() > 10 && espaces_impairs_en_tete(e)) return 14;
  if (a_caractere_special(e, true)) return 15;
  return 0;
}

}  // namespace regle_entree

Verdict_entree verifier_entree_dico(std::string_view candidat, std::string_view precedent_examine, Regle_entree regle) {
  Verdict_entree v;
  v.entree = normaliser_entree(candidat);
  v.test = regle_entree::premier_test_refuse(v.entree, regle);
  if (v.test == 0 && v.entree == normaliser_entree(precedent_examine)) v.test = 17;
  return v;
}

int controler_candidat(std::string_view e) {
  const long n = longueur(e);
  const size_t espaces = nombre_espaces(e);
  const size_t espace1 = premier_espace(e);
  if (n < 4 || (espaces > 0 && n < 8)) return 1;
  if (e.size() > kLongueurMaxi || (n > 40 && espace1 > 10)) return 2;
  if (avant_dernier_espace(e) || avant_avant_dernier_espace(e)) return 3;
  if (n > 20 && espaces_depuis(e, n - 5) > 0) return 4;
  if (n > 25 && espaces_depuis(e, n - 6) > 0) return 5;
  if (n > 25 && espaces_depuis(e, n - 14) >= 2) return 6;
  if (espaces > 2 && n < 20) return 7;
  if (espaces > 5 && n < 40) return 8;
  if (espaces > 8) return 9;
  if (espaces > 1 && n > 10 && espace1 < 6) return 10;
  if (a_caractere_special(e, false)) return 11;
  return 0;
}

bool echoue_tests_forme(std::string_view e, bool ordre_guillemets) {
  using namespace regle_entree;
  if (espaces_doubles_ou_tabulation(e) || ponctuation_en_tete(e)) return true;
  if (delimiteurs_desequilibres(e, ordre_guillemets)) return true;
  for (const char* motif : {" ;", " !", " ?", " ,", " :"})
    if (contient(e, motif)) return true;
  return false;
}
