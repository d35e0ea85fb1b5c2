// The two drivers: the start of a run, the word loop, then the passes of the
// target language's stages and the final passes.
#include "translator/traduction.h"

#include "common/cp1252.h"
#include "translator/passes_finales.h"
#include "translator/traduction_internal.h"

namespace {

// Passes of the stages at most.
constexpr int kPassesMaximum = 3;

bool minuscule(uint8_t c) { return cp1252::upper(c) != c; }

// Where normalisation may turn the line break after this character into a space.
bool fin_de_ligne_jointe(uint8_t c) {
  const uint8_t u = cp1252::upper(c);
  return (u >= 'A' && u <= 'Z') || u >= 192 || c == '\'' || c == 0xE7 || c == ')' || c == '(' || c == ',' || c == ' ' ||
         c == '\r';
}

// The first character after i that is neither CR nor LF; npos when none.
size_t apres_sauts(const std::string& t, size_t i) {
  const size_t j = t.find_first_not_of("\r\n", i + 1);
  return j;
}

// One CR to join, scanning from the start; npos when none. A text that
// begins with a CR joins none.
size_t cr_a_joindre(const std::string& t) {
  if (!t.empty() && t[0] == '\r') return std::string::npos;
  for (size_t i = t.find('\r'); i != std::string::npos; i = t.find('\r', i + 1)) {
    const size_t j = apres_sauts(t, i);
    if (j != std::string::npos && !minuscule(static_cast<uint8_t>(t[j]))) continue;
    if (fin_de_ligne_jointe(static_cast<uint8_t>(t[i - 1]))) return i;
  }
  return std::string::npos;
}

// One LF to join, scanning from the start; npos when none (also when the
// text begins with one).
size_t lf_a_joindre(const std::string& t) {
  if (!t.empty() && t[0] == '\n') return std::string::npos;
  for (size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1)) {
    const size_t j = apres_sauts(t, i);
    if (j != std::string::npos && !minuscule(static_cast<uint8_t>(t[j]))) continue;
    if (t[i - 1] != '\r') return i;
  }
  return std::string::npos;
}

// Runs of spaces made one, as the first step of each sweep leaves them.
bool espaces_uniques(std::string& t) {
  if (t.find("  ") == std::string::npos) return false;
  std::string r;
  r.reserve(t.size());
  for (char c : t)
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  t = std::move(r);
  return true;
}

void appeler(const Etape_trad& etape, Contexte_trad& c) {
  if (etape) etape(c);
  c.pousser();
}

// The start of a run and its word loop; false when it was stopped.
bool mot_a_mot(Contexte_trad& c, std::string source, Sens_trad sens, Boite_trad& cible, Recherche_trad& recherche) {
  Etat_traducteur& etat = c.etat();
  Fenetre_trad& f = c.fenetre();
  cible.vider();
  etat.traduction_en_cours = 1;
  f.montrer_travail();
  etat.position_trad = 1;
  std::string texte = std::move(source);
  if (c.coche1()) texte = normaliser_texte_trad(std::move(texte));
  etat.texte_traduction = texte;
  f.set_jauge(0);
  f.montrer_jauge(true);
  c.pousser();
  const bool fini = boucle_mots(c, texte, sens, cible, recherche);
  f.montrer_jauge(false);
  return fini;
}

void fin_normale(Contexte_trad& c) {
  c.pousser();
  c.fenetre().decharger_travail();
  c.etat().traduction_en_cours = 0;
}

}  // namespace

std::string normaliser_texte_trad(std::string t) {
  for (;;) {
    espaces_uniques(t);
    size_t i = cr_a_joindre(t);
    if (i == std::string::npos) i = lf_a_joindre(t);
    if (i == std::string::npos) return t;
    t[i] = ' ';
  }
}

std::string appliquer_casse_trad(std::string_view m, std::string t) {
  if (m.empty()) return t;
  if (cp1252::upper(m) == m) t = cp1252::upper(t);
  if (cp1252::lower(m) == m) t = cp1252::lower(t);
  const uint8_t premier = static_cast<uint8_t>(m[0]);
  if (cp1252::upper(premier) == premier && !t.empty())
    t[0] = static_cast<char>(cp1252::upper(static_cast<uint8_t>(t[0])));
  return t;
}

void corriger_apostrophes_ang(std::string& t) {
  // An apostrophe right after the, of or from (any case); replacing one never
  // makes or unmakes another, so one walk gives the result of the searches
  // started again from "THE'" after each replacement.
  const auto apres = [&t](size_t i, std::string_view mot) {
    return i >= mot.size() && cp1252::upper(std::string_view(t).substr(i - mot.size(), mot.size())) == mot;
  };
  for (size_t i = t.find('\''); i != std::string::npos; i = t.find('\'', i + 1))
    if (apres(i, "THE")) t[i] = ' ';
  for (size_t i = t.find('\''); i != std::string::npos; i = t.find('\'', i + 1))
    if (apres(i, "OF")) t[i] = ' ';
  for (size_t i = t.find('\''); i != std::string::npos; i = t.find('\'', i + 1))
    if (apres(i, "FROM")) t[i] = ' ';
}

void traduire_en_anglais(Contexte_trad& c, std::string source, Recherche_trad& recherche) {
  mot_a_mot(c, std::move(source), Sens_trad::vers_anglais, c.anglais(), recherche);
  std::string t = c.anglais().texte();
  corriger_apostrophes_ang(t);
  if (t != c.anglais().texte()) c.anglais().ecrire(std::move(t));
  c.pousser();
  Fenetre_trad& f = c.fenetre();
  const Etapes_trad& etapes = etapes_trad();
  for (int passe = 1; passe <= kPassesMaximum; ++passe) {
    const std::string debut = c.anglais().texte();
    c.etat().texte_traduction = debut;
    if (c.arrete()) return;  // travail stays loaded and hidden, the run flag at 1
    if (c.coche1()) {
      f.etape("Correction de la grammaire...");
      appeler(etapes.article_an, c);
      appeler(etapes.ordre_mots_ang, c);
    }
    if (c.coche2()) {
      f.etape("Correction de la conjugaison...");
      appeler(etapes.conjugaison_ang, c);
    }
    if (c.anglais().texte() == debut) break;
  }
  f.etape("Correction finale...");
  typographie_ang(c);
  appliquer_corect(c);
  fin_normale(c);
}

void traduire_en_francais(Contexte_trad& c, std::string source, Recherche_trad& recherche) {
  if (!mot_a_mot(c, std::move(source), Sens_trad::vers_francais, c.francais(), recherche)) return;
  Fenetre_trad& f = c.fenetre();
  const Etapes_trad& etapes = etapes_trad();
  for (int passe = 1; passe <= kPassesMaximum; ++passe) {
    const std::string debut = c.francais().texte();
    c.etat().texte_traduction = debut;
    if (c.coche1()) {
      f.etape("Correction de la grammaire...");
      appeler(etapes.accord_determinant, c);
      if (passe == 1) appeler(etapes.genre_article, c);
      appeler(etapes.contractions_fr, c);
    }
    if (c.coche2()) {
      f.etape("Correction de la conjugaison...");
      appeler(etapes.conjugaison_fr, c);
    }
    if (c.francais().texte() == debut) break;
  }
  f.etape("Correction finale...");
  typographie_fr(c);
  appliquer_corect(c);
  fin_normale(c);
}

void traduire_en_anglais(Contexte_trad& c, std::string source) {
  const auto recherche = recherche_rapide(c.chemin(c.noms().fic_trad_identiques));
  traduire_en_anglais(c, std::move(source), *recherche);
}

void traduire_en_francais(Contexte_trad& c, std::string source) {
  const auto recherche = recherche_rapide(c.chemin(c.noms().fic_trad_identiques));
  traduire_en_francais(c, std::move(source), *recherche);
}
