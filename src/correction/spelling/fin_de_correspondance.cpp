// How a match of levels 30 and up ends: the noise marks that close the line
// taken in as punctuation, the costs of where the match stops, and the rule
// that weighs the length of a match against its cost to choose the best.
#include <cstring>

#include "correction/spelling/orthographe_internal.h"

namespace {

constexpr const char* kTriplesFinaux[] = {"_.-", "-_.", "..-", "-.-", "-._", "._.", "---", "--.", ".-.", "--_",
                                          "_..", "-__", "_-_", "-..", "__.", "_-.", ".._", "_--", "...", "___"};
constexpr const char* kDoublesPointVirgule[] = {"_,", "-,", ".,"};
constexpr const char* kDoublesDeuxPoints[] = {"_.", "-.", ".."};
constexpr const char* kSimplesVirgule = "_-.,`'\xA8^";
// An entry ending with one of these takes no comma.
constexpr const char* kFinsSansVirgule = ",.-_'^\xA8`";

bool est_ecart(char c) { return c == ' ' || c == kEspaceDouteux; }

template <size_t N>
bool parmi(std::string_view s, const char* const (&liste)[N]) {
  for (const char* x : liste)
    if (s == x) return true;
  return false;
}

std::string_view fin_de(std::string_view mot, size_t n) { return mot.size() <= n ? mot : mot.substr(mot.size() - n); }

}  // namespace

void ponctuation_finale(std::string_view reste, std::string_view mot, int& fin, std::string& ajout) {
  const int n = static_cast<int>(reste.size()) - fin;
  if (n < 1 || n > 3) return;
  const std::string_view apres = reste.substr(fin, n);
  if (apres == fin_de(mot, n)) return;
  if (n == 3) {
    if (!mot.ends_with("...") && parmi(apres, kTriplesFinaux)) {
      ajout += "...";
      fin += 3;
    }
  } else if (n == 2) {
    if (parmi(apres, kDoublesPointVirgule)) {
      ajout += ";";
      fin += 2;
    } else if (!mot.ends_with("..") && parmi(apres, kDoublesDeuxPoints)) {
      ajout += ":";
      fin += 2;
    }
  } else {
    const bool sans_virgule = !mot.empty() && mot.back() != 0 && std::strchr(kFinsSansVirgule, mot.back());
    if (!sans_virgule && apres[0] != 0 && std::strchr(kSimplesVirgule, apres[0])) {
      ajout += ",";
      fin += 1;
    }
  }
}

void retenir_meilleur(std::string_view reste, int premier_ecart, std::string_view mot, std::string_view ajout, int fin,
                      int pos_mot, int nb, Meilleur_correspondance& meilleur) {
  const int s = meilleur.suite;
  if (fin + 1 < s) return;
  const int longueur = static_cast<int>(reste.size());
  const size_t longueur_candidat = mot.size() + ajout.size();
  if (fin < longueur) {
    const char c = fin >= 1 ? reste[fin - 1] : 0;
    if (!est_ecart(c)) {
      const size_t espace = mot.find(' ');
      // A match of a group of words that stops inside a word is no match.
      if (espace != std::string_view::npos && fin > static_cast<int>(espace) + 1) return;
      ++nb;
    }
    const bool espace_candidat = mot.find(' ') != std::string_view::npos || ajout.find(' ') != std::string_view::npos;
    if (!espace_candidat && fin > premier_ecart) ++nb;
  }
  if (longueur_candidat < meilleur.mot.size()) nb += static_cast<int>((meilleur.mot.size() - longueur_candidat) / 2);
  const bool meilleur_que = s == 0 || (fin + 1 == s && nb == meilleur.cout && pos_mot > meilleur.pos_mot) ||
                            (fin + 1 == s && nb < meilleur.cout) ||
                            (fin + 1 > s && nb - (fin + 1 - s) / 2 <= meilleur.cout);
  if (nb <= static_cast<double>(fin) / 4 && meilleur_que) {
    meilleur.mot.assign(mot);
    meilleur.mot.append(ajout);
    meilleur = {std::move(meilleur.mot), fin + 1, pos_mot, nb};
  }
}
