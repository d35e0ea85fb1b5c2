/*
 * Switches French text between polite and familiar address. compter_pronoms counts whole-word
 * pronouns and quotation marks, the two predicates judge those counts, and vouvoyer and tutoyer
 * edit the box. One call of vouvoyer changes at most one "tu", one "ta" and one "t'", and one call
 * of tutoyer at most one "vous", so further occurrences need further calls. The verbs themselves
 * are not touched here.
 */
#include "translator/french/politesse_fr.h"

#include <algorithm>
#include <array>
#include <string>

#include "translator/french/texte_fr.h"

namespace {

constexpr size_t npos = std::string::npos;

// The first whole-word occurrence of `mot_maj` at or after `depuis`; a hit
// inside a longer word is passed over and the search goes on one character
// after it.
size_t mot_entier(std::string_view t, std::string_view mot_maj, size_t depuis = 0) {
  for (size_t p = texte_fr::chercher(t, mot_maj, depuis); p != npos; p = texte_fr::chercher(t, mot_maj, p + 1))
    if (texte_fr::debut_de_mot(t, p) && texte_fr::hors_mot(t, p + mot_maj.size())) return p;
  return npos;
}

int occurrences(std::string_view t, std::string_view mot_maj) {
  int n = 0;
  for (size_t p = mot_entier(t, mot_maj); p != npos; p = mot_entier(t, mot_maj, p + 1)) ++n;
  return n;
}

void remplacer(Boite_trad& boite, size_t p, size_t n, std::string_view par) {
  const std::string& t = boite.texte();
  boite.ecrire(t.substr(0, p) + std::string(par) + t.substr(p + n));
}

// "TA" in capitals after one of these and before one of those is "VOTRE".
bool ta_en_capitales_isole(std::string_view t, size_t p) {
  // A character is needed on both sides: " TA," qualifies, while "TA" at either end of the text
  // does not.
  if (p == 0 || p + 2 >= t.size() || t.substr(p, 2) != "TA") return false;
  return std::string_view(" .,;").find(t[p - 1]) != npos && std::string_view("\r,.").find(t[p + 2]) != npos;
}

}  // namespace

Compte_pronoms compter_pronoms(std::string_view t) {
  Compte_pronoms n;
  n.nb_je = occurrences(t, "JE");
  n.nb_tu = occurrences(t, "TU");
  n.nb_il = occurrences(t, "IL") + occurrences(t, "ON") + occurrences(t, "ELLE");
  n.nb_nous = occurrences(t, "NOUS");
  n.nb_vous = occurrences(t, "VOUS");
  n.nb_ils = occurrences(t, "ILS") + occurrences(t, "ELLES");
  n.nb_guillemets = static_cast<int>(std::count(t.begin(), t.end(), '"'));
  return n;
}

// Against 3 "je", 30 "vous" meet the last test but 29 do not, since 2.9 is below 3.
bool reecriture_polie(const Compte_pronoms& n) {
  const double je = n.nb_je;
  return n.nb_je == 0 || je <= n.nb_guillemets / 2.0 || n.nb_tu == 1 || je <= n.nb_vous / 10.0;
}

// Not the opposite of reecriture_polie: at least one of the two holds for any counts, and 3 "je",
// 1 "tu" and no quotation marks satisfy both.
bool reecriture_familiere(const Compte_pronoms& n) { return n.nb_je != 0 && n.nb_je > n.nb_guillemets / 2.0; }

void vouvoyer(Boite_trad& boite) {
  size_t p = mot_entier(boite.texte(), "TU");
  if (p != npos) {
    const std::string_view tu = std::string_view(boite.texte()).substr(p, 2);
    remplacer(boite, p, 2, tu == "TU" ? "VOUS" : tu[0] == 'T' ? "Vous" : "vous");
  }
  p = mot_entier(boite.texte(), "TA");
  if (p != npos) {
    const std::string_view t = boite.texte();
    remplacer(boite, p, 2, ta_en_capitales_isole(t, p) ? "VOTRE" : t[p] == 'T' ? "Votre" : "votre");
  }
  const std::string_view t = boite.texte();
  // t is a view taken before the rewrite, so the loop must stop after one replacement.
  for (p = texte_fr::chercher(t, "T'"); p != npos; p = texte_fr::chercher(t, "T'", p + 1)) {
    if (!texte_fr::debut_de_mot(t, p)) continue;
    remplacer(boite, p, 2, t[p] == 'T' ? "Vous " : "vous ");
    break;
  }
}

void tutoyer(Boite_trad& boite) {
  const std::string_view t = boite.texte();
  const size_t p = mot_entier(t, "VOUS");
  if (p == npos) return;
  const size_t fin = p + 4;
  // Each later test overrides the choice made before it, so their order decides the result.
  std::string_view choix = "tu";
  if (t[p] == 'V') choix = "Tu";
  if (t.substr(p, 4) == "VOUS") choix = "TU";
  // A subject pronoun, one space and the occurrence, at a word start.
  const auto apres = [&](std::string_view sujet_maj) {
    // The length counts the space: in "elle vous" both n and p are 5, so the comparison starts at
    // 0.
    const size_t n = sujet_maj.size() + 1;
    return p >= n && texte_fr::egal_maj(t, p - n, std::string(sujet_maj) + ' ') && texte_fr::debut_de_mot(t, p - n);
  };
  static constexpr std::array<std::string_view, 8> kSujets = {"JE", "TU", "IL", "ON", "ELLE", "NOUS", "ILS", "ELLES"};
  if (std::any_of(kSujets.begin(), kSujets.end(), apres)) choix = "te";
  if (apres("SUR")) choix = "toi";
  // Without a space or question mark after it the word becomes "toi", except after a hyphen with
  // more text following: "avez-vous, " gets "tu" while "pour vous, " gets "toi".
  const bool suivi_d_espace = fin < t.size() && (t[fin] == ' ' || t[fin] == '?');
  if (fin >= t.size()) choix = "toi";
  if (p == 0 && !suivi_d_espace) choix = "toi";
  if (p > 0 && !suivi_d_espace && t[p - 1] != '-') choix = "toi";
  remplacer(boite, p, 4, choix);
}
