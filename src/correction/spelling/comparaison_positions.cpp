// The comparison of one dictionary entry with the rest of a line at levels
// 35 to 100: the rows of tolerated recognition confusions tried in order, the
// first that holds deciding the cost and how far each side moves. What the
// levels do not share is switched by their Regles_positions.
#include <algorithm>
#include <cstdint>

#include "common/cp1252.h"
#include "correction/spelling/confusions.h"
#include "correction/spelling/orthographe_internal.h"

namespace {

// Cost of a small "r", "t" or "f" dropped from inside a word.
constexpr int kCoutLettreFinePerdue = 5;
// A noise letter dropped after a noise neighbour.
constexpr int kCoutBruit = 1;
// A thin letter missing from the text.
constexpr int kCoutLettreFineManquante = 2;
// A "?" against no dictionary character.
constexpr int kCoutInterrogationSeule = 5;
// A "?" with its neighbour for one character; for "p", "q", "b", "d".
constexpr int kCoutPaireInterrogation = 3;
constexpr int kCoutPaireInterrogationBoucle = 4;
// One "?" for two characters of the entry, allowed while the cost is below.
constexpr int kCoutInterrogationDouble = 2;
constexpr int kCoutAvantInterrogationDouble = 4;
// Marks after a stroke read as "f" or "t".
constexpr int kCoutApostropheTraits = 3;
constexpr int kCoutLTraits = 2;
// "olo" or three marks for "%".
constexpr int kCoutPourcentLu = 2;
// A stray mark after two others, at 100.
constexpr int kCoutTroisiemeMarque = 3;

constexpr uint8_t u(char c) { return static_cast<uint8_t>(c); }
char petite(char c) { return static_cast<char>(cp1252::lower(u(c))); }
char capitale(char c) { return static_cast<char>(cp1252::upper(u(c))); }

// The characters of a literal as a table built while compiling: the
// comparison asks these questions for every character of every entry it
// tries, so one bit test stands for a search through the literal.
class Ensemble {
 public:
  consteval Ensemble(const char* s) {
    for (; *s != 0; ++s) bits_[u(*s) >> 6] |= uint64_t{1} << (u(*s) & 63);
  }
  bool contient(char c) const { return (bits_[u(c) >> 6] >> (u(c) & 63) & 1) != 0; }

 private:
  uint64_t bits_[4] = {};
};

bool dans(Ensemble ensemble, char c) { return ensemble.contient(c); }
// `exacts` as written, `sans_casse` in small letters.
bool dans(Ensemble exacts, Ensemble sans_casse, char c) { return dans(exacts, c) || dans(sans_casse, petite(c)); }
bool est_ecart(char c) { return c == ' ' || c == kEspaceDouteux; }

// s is the literal x, compared in place (the lists are short literals).
bool egal(std::string_view s, const char* x) {
  size_t i = 0;
  for (; i < s.size(); ++i)
    if (x[i] == 0 || x[i] != s[i]) return false;
  return x[i] == 0;
}

template <size_t N>
bool parmi(std::string_view s, const char* const (&liste)[N]) {
  for (const char* x : liste)
    if (egal(s, x)) return true;
  return false;
}

// Text characters dropped as noise when no other row takes them. Level 75
// lists "?" among them and the lower levels do not; it makes no difference,
// since the "?" rows take every "?" first.
bool caractere_fin(char c) { return dans("|ftr_-,.'`^\xA8/\\?", "li", c); }
bool lettre_bruit(char c) { return dans("1|", "ojiltf", c); }
bool voisin_bruit(char c) { return dans("?`',_-.][)(|", "iltf", c); }
bool lettre_fine(char c) { return dans("|ft;.,:", "rli", c); }

// A text "?" for one dictionary character, by that character.
int cout_interrogation(char d) {
  const char m = capitale(d);
  if (d == 0) return kCoutInterrogationSeule;
  if (dans("GKESA", m)) return 1;
  if (dans("CFMQNRWZX", m)) return 2;
  if (dans("YTPHBD", m)) return 3;
  if (dans("JLVU", m)) return 4;
  return kCoutInterrogationSeule;
}

// The two-letter groups that one "?" may stand for inside a line (small
// letters; the second letter is the one the text after the "?" must not be).
constexpr const char* kGroupes[] = {"th", "ch", "ce", "ee", "ri", "li", "pi", "fi", "ai", "gi", "gm", "mm", "in",
                                    "gn", "an", "mn", "ul", "cl", "gl", "al", "ll", "il", "ga", "ca", "pa", "la",
                                    "ra", "fa", "xa", "xu", "pu", "lu", "fu", "ru", "ur", "gr", "ar", "ir", "gs",
                                    "es", "uf", "rf", "af", "up", "ap", "ux", "ax", "rt", "ro"};
// The endings that a "?" closing the line may stand for.
constexpr const char* kFinsDoubles[] = {"li", "ri", "xi", "ai", "pi", "fi", "es", "ee", "cl", "ce", "ca", "th", "an",
                                        "fa", "la", "ra", "xa", "pa", "gm", "gl", "gi", "ga", "gn", "rf", "rt", "fu",
                                        "lu", "ru", "xu", "pu", "mn", "mm", "ll", "gs", "gr", "uf", "ul", "ur", "ux",
                                        "up", "af", "al", "ar", "ax", "ap", "if", "il", "ir", "ix", "ip"};

// A "?" and its neighbour read as one dictionary character: the cost, or -1.
int paire_interrogation(char d, std::string_view paire) {
  const char p = petite(d);
  if (d == '%' && (paire == "?b" || paire == "?." || paire == "?o")) return kCoutPaireInterrogation;
  if (dans("\xE0\xE2", "a", d) && paire == "?d") return kCoutPaireInterrogation;
  if (p == 'm' && (paire == "n?" || paire == "?n")) return kCoutPaireInterrogation;
  if (p == 'n' && (paire == "?l" || paire == "i?" || paire == "?i" || paire == "?t")) return kCoutPaireInterrogation;
  if (p == 's' && (paire == "?_" || paire == "?-" || paire == "?." || paire == "?'" || paire == "?`"))
    return kCoutPaireInterrogation;
  if (p == 'u' && (paire == "l?" || paire == "?l")) return kCoutPaireInterrogation;
  constexpr const char* kMarques[] = {"?`", "?'", "?,", "?_", "?-", "?.", "?o"};
  if (dans(";!:\xBB\xAB\"", d) && parmi(paire, kMarques)) return kCoutPaireInterrogation;
  constexpr const char* kBoucles[] = {"o?", "?'", "?i", "?I", "?l", "'?", "i?", "l?", "?o"};
  if (dans("pqbd", p) && parmi(paire, kBoucles)) return kCoutPaireInterrogationBoucle;
  if (p == 'x' && (paire == "?e" || paire == "?c" || paire == "?<")) return kCoutPaireInterrogation;
  constexpr const char* kTraits[] = {".?", "-?", "?.", "?_", "?-"};
  if (dans("eft", p) && parmi(paire, kTraits)) return kCoutPaireInterrogation;
  return -1;
}

// One text character for the dictionary characters d and d2: the cost, or -1.
int deux_pour_un(char d, char d2, char t) {
  const char p = petite(d), p2 = petite(d2), pt = petite(t);
  if (d == '\'' && p2 == 'u' && (dans("\xF9\xFC", pt) || t == '\xFB')) return 1;
  if (p == 'r' && (p2 == 't' || p2 == 'i') && pt == 'n') return 1;
  if (d == '\'' && p2 == 'a' && (t == '\xE2' || pt == '\xE0' || t == '\xE4')) return 1;
  if (d == '\'' && p2 == 'i' && (t == '\xEF' || t == '\xEE')) return 1;
  if (d == '\'' && dans("e\xE9\xE8", p2) && dans("\xE8\xE9\xEA\xEB", t)) return 1;
  if (t == '%' &&
      ((p == '.' && p2 == 'b') || (p == 'o' && p2 == 'b') || (p == 'd' && p2 == '.') || (d == 'd' && d2 == 'o')))
    return 2;
  if (p == 'r' && dans("n0o", p2) && t == 'm') return 2;
  if (dans("tlirf", p) && dans("tlifr", p2) && dans("un", pt)) return 2;
  if (dans("`][()'iI,l", d) && dans("-'.", d2) && t == '!') return 2;
  if (dans("_-.',", d) && dans("_-,'`.", d2) && dans(";\"\xAB\xBB:", t)) return 1;
  if ((dans("il", p) || d == '\'') && p2 == 'o' && dans("bp", pt)) return 2;
  if (p == 'o' && (dans("il", p2) || d2 == '\'') && t == 'q') return 2;
  if (((p == 'r' && pt == 'f') || (p == 'f' && pt == 'e')) && dans("-_", d2)) return 2;
  if ((p == 'l' || d == '\'') && d2 == '-' && pt == 't') return 3;
  return -1;
}

bool apostrophe_ou_i(char c) { return c == '\'' || c == 'l' || petite(c) == 'i'; }

// The auto-configuration's 25 % trial: one text character t read for the
// entry character d (0 when the entry is used up, which no reading takes).
// The cost, or -1 when none applies; a "^" with the "a" after it read as one
// "a" moves the text one further (avance_texte 2).
int lecture_essai_25(char d, char t, char t1, bool dernier, int& avance_texte) {
  const char pd = petite(d), pt = petite(t);
  if (d == 0) return -1;
  if (dans("/\\", t) && dans("t/\\)([]bdfg'`!.", d)) return 0;
  if (dans("/\\", d) && dans("t/\\bdfg'`!.", t)) return 0;
  if (dans("_-+", t) && dans("+-_,.", d)) return 0;
  if (dans(";:!.'`,^", t)) {
    if ((dernier || t1 != d) && dans("tnuesbo\xF4\xF6", pd)) return 1;
    if (dans(";:!-`.'_,", d)) return 0;
  }
  if (dans(";:", t) || dans("!.,`'^", d)) {
    if (dans("tgf", t) || d == 'E' || d == 'B' || dans("so\xF4\xF6", pd)) return 1;
    if (dans("!;:", d) || dans("o\xF4\xF6", pt)) return 1;
  }
  if ((dans("1|", t) && dans("}]|')({", "ilf", d)) || (dans("1|", d) && dans("}]|'iIl)({f", t))) return 0;
  if (dans("a\xE4\xE2\xE0", pt) && (d == '^' || dans("o\xE2\xE4\xE0", pd))) return 0;
  if (dans("a\xE4\xE2\xE0", pd)) {
    if (!dernier && t == '^' && petite(t1) == 'a') {
      avance_texte = 2;
      return 0;
    }
    if (t == '^' || dans("o\xE2\xE0\xE4", pt)) return 0;
  }
  if ((pt == 'b' && (dans("68", d) || pd == 'h')) || (pd == 'b' && (dans("68", t) || pt == 'h'))) return 0;
  if (pt == 'c') {
    if (dans("(<\xEB\xEA\xE8\xE9"
             "e",
             d) ||
        pd == 'g')
      return 0;
    if (pd == 'o') return 1;
  }
  if (pd == 'c') {
    if (dans("(<\xEB\xEA\xE8\xE9"
             "e",
             t) ||
        pt == 'g')
      return 0;
    if (pt == 'o') return 1;
  }
  if (pd == 'f') {
    if (dans("tgp", pt)) return 1;
    if (dans(",'r", t)) return 0;
  }
  if (pt == 'f' && dans(",'r", "tgp", d)) return 0;
  if (dans("i\xEF\xEEj", pt)) {
    if (dans("i,t'(!|[]})/", "l\xEF\xEEj", d)) return 0;
    if (dans("Tdu-.", d)) return 1;
  }
  if (dans("i\xEF\xEEj", pd)) {
    if (dans(",t'(!|[]})/", "l\xEF\xEEj", t)) return 0;
    if (dans("Tdu-.", t)) return 1;
  }
  if (pd == 'l' && dans("`,()'][!/.-", "tg", t)) return 1;
  if (pt == 'l' && dans("`,()'][!/.-", "tg", d)) return 1;
  if (dans("0n", "o\xF2\xF6\xF4", d) && dans("n0", "o\xF4\xF6\xF2", t)) return 0;
  if (pd == 'r' && dans(",'", "ft", t)) return 1;
  if (pt == 'r' && dans("',", "ft", d)) return 1;
  if ((pd == 's' && dans("6$5", t)) || (pt == 's' && dans("$5", d))) return 0;
  if ((pt == 'u' && dans("v\xF9\xFB\xFC", pd)) || (pd == 'u' && dans("v\xF9\xFB\xFC", pt))) return 0;
  if ((pd == 'z' && t == '2') || (pt == 'z' && d == '2')) return 0;
  return -1;
}

}  // namespace

Comparaison_positions::Comparaison_positions(std::string_view reste, const Regles_positions& regles,
                                             Meilleur_correspondance& meilleur)
    : reste_(reste),
      longueur_(static_cast<int>(reste.size())),
      limite_(static_cast<double>(reste.size()) / 4),
      regles_(regles),
      meilleur_(meilleur) {
  const size_t g = reste.find(kEspaceDouteux);
  premier_ecart_ = g == std::string_view::npos ? 0 : static_cast<int>(g) + 1;
}

size_t Comparaison_positions::comparer(std::string_view mot) {
  const int lm = static_cast<int>(mot.size());
  const int longueur = longueur_;
  int pos_mot = 0;
  int nb = 0;
  auto prefixe = [&](int n) { return static_cast<size_t>(std::min(n, lm)); };
  // A match that ends before the text runs out, or with it, takes in the
  // marks that close the line; one that ends at a gap or with the last pair
  // goes to the choice of the best as it is.
  auto finir = [&](int fin) {
    std::string ajout;
    ponctuation_finale(reste_, mot, fin, ajout);
    retenir_meilleur(reste_, premier_ecart_, mot, ajout, fin, pos_mot, nb, meilleur_);
    return size_t{0};
  };
  auto finir_tel_quel = [&](int fin, std::string_view ajout) {
    retenir_meilleur(reste_, premier_ecart_, mot, ajout, fin, pos_mot, nb, meilleur_);
    return size_t{0};
  };

  for (int pos_texte = 1; pos_texte <= longueur; ++pos_texte) {
    // What the pair decided: moves of an accepted pair, a dropped text
    // character, or the end of the match before T.
    enum class Issue { acceptee, abandon, fin_avant } issue = Issue::acceptee;
    int avance_mot = 1, avance_texte = 1;
    for (;;) {
      const char t = reste_[pos_texte - 1];
      const bool d_existe = pos_mot < lm;
      const char d = d_existe ? mot[pos_mot] : 0;
      const char d2 = pos_mot + 1 < lm ? mot[pos_mot + 1] : 0;
      const char t1 = texte(pos_texte + 1);
      const bool dernier = pos_texte == longueur;
      if (est_ecart(t) && !d_existe) return finir_tel_quel(pos_texte, " ");
      if (d_existe && (capitale(t) == capitale(d) || (t == kEspaceDouteux && d == ' '))) break;
      if (t == kEspaceDouteux) {
        avance_mot = 0;
        break;
      }
      if (d == ' ') {
        avance_texte = 0;
        break;
      }
      if (regles_.paires_interrogation && (t == '?' || t1 == '?') && d_existe && !dernier) {
        const char t2 = texte(pos_texte + 2);
        const bool contexte = pos_texte + 1 == longueur || pos_mot + 1 == lm ||
                              (d2 != 0 && capitale(d2) == capitale(t2)) || dans("i'.-_", t2);
        const int c = contexte ? paire_interrogation(d, reste_.substr(pos_texte - 1, 2)) : -1;
        if (c >= 0) {
          nb += c;
          avance_texte = 2;
          break;
        }
      }
      if (t == '?') {
        if (regles_.paires_interrogation && d_existe && nb < kCoutAvantInterrogationDouble) {
          const std::string paire{petite(d), petite(d2)};
          if (dernier && pos_mot + 2 == lm && parmi(paire, kFinsDoubles)) {
            nb += kCoutInterrogationDouble;
            avance_mot = 2;
            break;
          }
          if (!dernier && d2 != 0 && parmi(paire, kGroupes) && capitale(t1) != capitale(d2) &&
              !(petite(d2) == 'i' && (t1 == '\'' || capitale(t1) == 'L'))) {
            nb += kCoutInterrogationDouble;
            avance_mot = 2;
            break;
          }
          if (dernier && pos_mot + 2 < lm && parmi(paire, kGroupes)) {
            nb += kCoutInterrogationDouble;
            avance_mot = 2;
            break;
          }
        }
        nb += cout_interrogation(d);
        break;
      }
      if (regles_.lectures_larges && d == 'i') {
        const std::string_view suite_mot = mot.substr(pos_mot);
        auto marque = [](char c) { return dans(".-'", c); };
        if (pos_texte + 4 <= longueur && suite_mot.size() >= 3 &&
            (suite_mot.starts_with("imi") || suite_mot.starts_with("iwi") || suite_mot.starts_with("iti") ||
             suite_mot.starts_with("ifi")) &&
            marque(t) && marque(t1) && apostrophe_ou_i(texte(pos_texte + 2)) && dans("mwtf", texte(pos_texte + 3)) &&
            apostrophe_ou_i(texte(pos_texte + 4))) {
          avance_texte = 3;
          break;
        }
        if (pos_texte + 5 <= longueur && suite_mot.size() >= 4 && suite_mot.starts_with("iji") && marque(t) &&
            marque(t1) && marque(texte(pos_texte + 2)) && reste_.substr(pos_texte + 2, 3) == "iji") {
          avance_texte = 4;
          break;
        }
      }
      if (regles_.lectures_essai_25) {
        const int c = lecture_essai_25(d, t, t1, dernier, avance_texte);
        if (c >= 0) {
          nb += c;
          break;
        }
      } else {
        int p = pos_texte;
        if (confusion_car(mot, reste_, pos_mot, p, nb)) {
          avance_texte = 1 + (p - pos_texte);
          break;
        }
        if (regles_.lectures_larges && !dernier && confusion_groupe(mot, reste_, pos_mot, p, nb)) {
          avance_texte = 2;
          break;
        }
      }
      if (regles_.lectures_larges && d_existe) {
        const bool trois = pos_texte + 2 <= longueur;
        const std::string_view run = trois ? reste_.substr(pos_texte - 1, 3) : std::string_view{};
        if (regles_.lectures_completes && d == '%' && trois &&
            (run == ".'." || run == "./." || run == ".l." || run == "o'." || run == "o/.")) {
          nb += kCoutPourcentLu;
          avance_texte = 3;
          break;
        }
        if (dans("ft", petite(d)) && trois && (run == "'__" || run == "'_-")) {
          nb += kCoutApostropheTraits;
          avance_texte = 3;
          break;
        }
        if (dans("ft", petite(d)) && trois && petite(run[0]) == 'l' &&
            (run.substr(1) == "__" || run.substr(1) == "_-" || run.substr(1) == "-_" || run.substr(1) == "--")) {
          nb += kCoutLTraits;
          avance_texte = 3;
          break;
        }
        if (d2 != 0) {
          const int c = deux_pour_un(d, d2, t);
          if (c >= 0) {
            nb += c;
            avance_mot = 2;
            break;
          }
        }
        if (d == '%' && trois && cp1252::lower(run) == "olo") {
          if (!regles_.olo_pour_trois_entrees) {
            nb += kCoutPourcentLu;
            avance_texte = 3;
            break;
          }
          if (pos_mot + 2 < lm) {
            nb += kCoutPourcentLu;
            avance_mot = 3;
            break;
          }
        }
      }
      const char t_1 = texte(pos_texte - 1);
      if (pos_texte > 1 && lettre_bruit(t) && voisin_bruit(t_1)) {
        nb += kCoutBruit;
        issue = Issue::abandon;
        break;
      }
      if (pos_texte > 1 && dans("mw", petite(t)) && dans("?_-.", t_1)) {
        issue = Issue::abandon;
        break;
      }
      if (regles_.lectures_completes && pos_texte > 3) {
        const char t_2 = texte(pos_texte - 2);
        const bool marque = dans("_-.", t) && dans("?.',_-", t_1);
        const bool lettre = (t == 'm' || petite(t) == 'w') && dans("',", t_1);
        if ((marque || lettre) && (dans("?`',_-.mwt", t_2) || petite(t_2) == 'i')) {
          nb += kCoutTroisiemeMarque;
          issue = Issue::abandon;
          break;
        }
      }
      const bool fine_possible =
          regles_.lettre_fine_loin_de_la_fin ? pos_texte > 1 && pos_texte + 1 < longueur : pos_texte > 1 && !dernier;
      if (d_existe && fine_possible && pos_mot + 2 < longueur && pos_mot + 2 < lm &&
          petite(t1) == petite(mot[pos_mot + 2]) && petite(t_1) == petite(d) && lettre_fine(d2)) {
        nb += kCoutLettreFineManquante;
        avance_mot = 3;
        avance_texte = 2;
        break;
      }
      if (!caractere_fin(t)) {
        if (!d_existe) {
          if (regles_.fin_compte_un_de_plus) ++pos_mot;
          issue = Issue::fin_avant;
          break;
        }
        if (d == '\'') {
          // The entry's apostrophe is not in the text: the same text
          // character meets the next character of the entry.
          ++pos_mot;
          if (au_dessus_limite(nb)) return prefixe(pos_mot + 1);
          continue;
        }
        return prefixe(pos_mot + 2);
      }
      if (d_existe && dans("rtf", t)) nb += kCoutLettreFinePerdue;
      issue = Issue::abandon;
      break;
    }

    if (issue == Issue::fin_avant) return finir(pos_texte - 1);
    if (issue == Issue::abandon) {
      if (pos_mot >= lm) return finir(pos_texte - 1);
      if (au_dessus_limite(nb)) return prefixe(pos_mot + 1);
      continue;
    }
    pos_mot += avance_mot;
    pos_texte += avance_texte - 1;
    if (pos_mot > lm) return finir(pos_texte - 1);
    if (pos_mot == lm && pos_texte == pos_mot && pos_texte == longueur) return finir_tel_quel(pos_texte, "");
    if (au_dessus_limite(nb)) return prefixe(pos_mot + 1);
  }
  if (pos_mot >= lm) return finir(longueur);
  return 0;
}
