/*
 * Indexes the lines of a French conjugation file to tell whether a text begins with one of them
 * and whether a modal verb's form stands just before a position, and cuts the same lines into
 * steps. Each index is built by the first call that needs it and then reused, so even const
 * methods change the object once.
 */
#include "translator/french/conjugaisons_fr.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "translator/fichiers_trad.h"
#include "translator/french/tables_fr.h"
#include "translator/french/texte_fr.h"

Conjugaisons_fr::Conjugaisons_fr(std::vector<std::string> lignes) : lignes_(std::move(lignes)) {}

void Conjugaisons_fr::preparer_lignes() const {
  if (lignes_pretes_) return;
  lignes_pretes_ = true;
  // Empty lines are left out because an empty line would begin every text.
  for (const std::string& l : lignes_)
    if (!l.empty()) lignes_maj_.push_back(cp1252::upper(l));
  std::sort(lignes_maj_.begin(), lignes_maj_.end());
  lignes_maj_.erase(std::unique(lignes_maj_.begin(), lignes_maj_.end()), lignes_maj_.end());
  // Distinct lengths in rising order let a search try one prefix per length and stop at the first
  // that is too long.
  for (const std::string& l : lignes_maj_) longueurs_lignes_.push_back(l.size());
  std::sort(longueurs_lignes_.begin(), longueurs_lignes_.end());
  longueurs_lignes_.erase(std::unique(longueurs_lignes_.begin(), longueurs_lignes_.end()), longueurs_lignes_.end());
}

void Conjugaisons_fr::preparer_modales() const {
  if (modales_pretes_) return;
  modales_pretes_ = true;
  // The modal pass reads a record from every line that begins with "[": its
  // tense line and six form lines follow, whatever they hold; every tense
  // counts. An empty form is no form.
  for (size_t i = 0; i < lignes_.size();) {
    const std::string& l = lignes_[i];
    if (l.empty() || l[0] != '[') {
      ++i;
      continue;
    }
    // "[pouvoir]" gives "pouvoir"; the size test keeps a lone "[" from making size - 2 wrap round.
    const std::string infinitif = cp1252::lower(l.size() >= 2 ? l.substr(1, l.size() - 2) : std::string());
    const bool modal = std::find(tables_fr::kInfinitifsModaux.begin(), tables_fr::kInfinitifsModaux.end(), infinitif) !=
                       tables_fr::kInfinitifsModaux.end();
    for (size_t j = i + 2; modal && j < i + 8 && j < lignes_.size(); ++j)
      if (!lignes_[j].empty()) formes_modales_.insert(cp1252::lower(lignes_[j]));
    // The eight lines are skipped whether modal or not, so a "[" among them opens no record.
    i += 8;
  }
  for (const std::string& f : formes_modales_) longueurs_modales_.push_back(f.size());
  std::sort(longueurs_modales_.begin(), longueurs_modales_.end());
  longueurs_modales_.erase(std::unique(longueurs_modales_.begin(), longueurs_modales_.end()), longueurs_modales_.end());
}

const std::vector<Etape_conjug>& Conjugaisons_fr::etapes() const {
  if (!etapes_pretes_) {
    etapes_pretes_ = true;
    // The reader gets its own copy, since the indexes still need lignes_.
    Lecteur_conjug lecteur(lignes_);
    Etape_conjug etape;
    while (lecteur.suivante(etape)) {
      etape.lignes.clear();  // the steps' records are all the stages read
      etapes_.push_back(std::move(etape));
    }
  }
  return etapes_;
}

// An empty file still gives an object, with no steps; only an unreadable one gives nothing.
std::optional<Conjugaisons_fr> Conjugaisons_fr::lire(const std::string& chemin) {
  auto lignes = lire_lignes_trad(chemin);
  if (!lignes) return std::nullopt;
  return Conjugaisons_fr(std::move(*lignes));
}

bool Conjugaisons_fr::commence_par_une_ligne(std::string_view suite) const {
  preparer_lignes();
  for (size_t n : longueurs_lignes_) {
    if (n > suite.size()) break;
    if (std::binary_search(lignes_maj_.begin(), lignes_maj_.end(), cp1252::upper(suite.substr(0, n)))) return true;
  }
  return false;
}

bool Conjugaisons_fr::apres_forme_modale(std::string_view t, size_t p) const {
  preparer_modales();
  for (size_t n : longueurs_modales_) {
    // The n characters end one character before p.
    if (p < n + 1) break;
    // In "je peux aller" with p = 8 and n = 4, debut is 3 and "peux" is looked up; the character
    // at p - 1 is not examined.
    const size_t debut = p - n - 1;
    // A letter before means the tail of a longer word, but another length may still fit.
    if (debut > 0 && lettre_trad(t[debut - 1])) continue;
    if (formes_modales_.count(cp1252::lower(t.substr(debut, n)))) return true;
  }
  return false;
}
