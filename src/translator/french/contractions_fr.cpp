// Contractions, word order and repeated words, in three phases over the
// French box.
#include <optional>
#include <string>

#include "translator/french/conjugaisons_fr.h"
#include "translator/french/etapes_fr.h"
#include "translator/french/index_expressions_fr.h"
#include "translator/french/texte_fr.h"

namespace {

using texte_fr::majuscules;

constexpr std::string_view kDeLe = "DE LE ";

// The first occurrence of `motif_maj` at a word start, passing over those
// inside a longer word; npos when none.
size_t premiere_en_debut_de_mot(const std::string& t, std::string_view motif_maj) {
  for (size_t p = texte_fr::chercher(t, motif_maj); p != std::string::npos; p = texte_fr::chercher(t, motif_maj, p + 1))
    if (texte_fr::debut_de_mot(t, p)) return p;
  return std::string::npos;
}

// One contraction of rows 2 to 4 (searched from the start of the text);
// false when none applies.
bool contraction_suivante(Boite_trad& boite) {
  const std::string& t = boite.texte();
  size_t p = premiere_en_debut_de_mot(t, "DE LES ");
  if (p == std::string::npos) p = premiere_en_debut_de_mot(t, "DE DES ");
  if (p != std::string::npos) {
    boite.ecrire(t.substr(0, p + 1) + "es" + t.substr(p + 6));
    return true;
  }
  p = premiere_en_debut_de_mot(t, "\xC0 LE ");
  if (p != std::string::npos) {
    boite.ecrire(t.substr(0, p) + "au" + t.substr(p + 4));
    return true;
  }
  p = premiere_en_debut_de_mot(t, "\xC0 LES ");
  if (p != std::string::npos) {
    boite.ecrire(t.substr(0, p) + "aux" + t.substr(p + 5));
    return true;
  }
  return false;
}

// Phase 1; false when stopped. english4.zub is read at the first "de le "
// that may need it.
bool contractions(Contexte_trad& c) {
  std::optional<std::optional<Conjugaisons_fr>> lu;
  const auto conjugaisons = [&]() -> const std::optional<Conjugaisons_fr>& {
    if (!lu) lu = Conjugaisons_fr::lire(c.chemin(c.noms().fic_conjug_fr));
    return *lu;
  };
  Boite_trad& boite = c.francais();
  size_t s = 0;
  for (;;) {
    if (!c.ceder()) return false;
    const std::string& t = boite.texte();
    const size_t p = texte_fr::chercher(t, kDeLe, s);
    if (p != std::string::npos && !texte_fr::debut_de_mot(t, p)) {
      s = p + 1;
      continue;
    }
    // A "de le " before a verb form of english4.zub stays; so does every
    // later one in this call, since the search for it starts at s again.
    const bool protege = p != std::string::npos && conjugaisons() &&
                         conjugaisons()->commence_par_une_ligne(std::string_view(t).substr(p + kDeLe.size()));
    if (p != std::string::npos && !protege) {
      boite.ecrire(t.substr(0, p + 1) + "u" + t.substr(p + 5));
      continue;
    }
    if (!contraction_suivante(boite)) return true;
  }
}

// Phase 2; false when stopped.
bool ordre_des_mots(Contexte_trad& c, Index_expressions_fr& index) {
  Boite_trad& boite = c.francais();
  size_t s = 0;
  for (;;) {
    if (!c.ceder()) return false;
    const std::string& t = boite.texte();
    size_t k = s;
    while (k < t.size() && t[k] != ' ' && lettre_trad(t[k])) ++k;
    if (k < t.size() && t[k] == ' ') {
      size_t m = k + 1;
      while (m < t.size() && lettre_trad(t[m])) ++m;
      if (k > s && m > k + 1) {
        const std::string p_maj = majuscules(std::string_view(t).substr(s, m - s));
        const std::string w1 = t.substr(s, k - s);
        const std::string w2 = t.substr(k + 1, m - k - 1);
        const std::string q = w2 + ' ' + w1;
        const bool q_trouve = index.present_mots_entiers(majuscules(q));
        if (q_trouve && !index.present_mots_entiers(p_maj)) boite.ecrire(t.substr(0, s) + q + t.substr(m));
      }
    }
    // The next pair starts after the first word's end as it was found, not
    // moved by a swap: after a swap of words of different lengths that
    // place may lie inside a word, and then the pair starts there.
    const std::string& apres = boite.texte();
    if (k >= apres.size() || !lettre_trad(apres[k])) ++k;
    if (k + 1 >= apres.size()) return true;
    s = k;
  }
}

// Phase 3; false when stopped.
bool mots_repetes(Contexte_trad& c, Index_expressions_fr& index) {
  Boite_trad& boite = c.francais();
  size_t k = 0;
  std::string precedent;  // V
  std::string courant;    // U
  for (;;) {
    const std::string& t = boite.texte();
    const size_t b = k;
    while (k < t.size() && lettre_trad(t[k])) ++k;
    if (k >= t.size()) return true;
    precedent = std::move(courant);
    courant = t.substr(b, k - b);
    if (!courant.empty() && courant == precedent) {
      const bool protege = index.present_mots_entiers(majuscules(courant + ' ' + courant));
      if (!c.ceder()) return false;
      if (protege) {
        courant.clear();
        precedent.clear();
        continue;
      }
      // The second copy goes with the one character after it; k stays.
      boite.ecrire(t.substr(0, b) + t.substr(k + 1));
      if (k >= boite.texte().size() || boite.texte()[k] != ' ') {
        courant.clear();
        precedent.clear();
      }
      continue;
    }
    if (t[k] != ' ') {
      courant.clear();
      precedent.clear();
    }
    ++k;
  }
}

}  // namespace

void contractions_fr(Contexte_trad& c) {
  if (!contractions(c)) return;
  const auto index = index_expressions_fr(c.listes_partagees());
  if (!ordre_des_mots(c, *index)) return;
  mots_repetes(c, *index);
}
