// The chooser's reading and rewrites of multific.zub, and its reload.
#include "memory_editors/jeux.h"

#include <cmath>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/nombres.h"
#include "common/program.h"
#include "common/text_file.h"

namespace jeux {

const char* const kLegendeStandard = "Fichiers standard";

const std::array<std::string, kJeux> kLegendesDessin = {
    "Fichiers de base",
    "Fichiers Globaux",
    cp1252::from_utf8("Fichiers personnalisés 1"),
    cp1252::from_utf8("Fichiers personnalisés 2"),
    cp1252::from_utf8("Fichiers personnalisés 3"),
    cp1252::from_utf8("Fichiers personnalisés 4"),
    cp1252::from_utf8("Fichiers personnalisés 5"),
    cp1252::from_utf8("Fichiers personnalisés 6"),
    cp1252::from_utf8("Fichiers personnalisés 7"),
    cp1252::from_utf8("Fichiers personnalisés 8"),
};

const std::string kAttenteRechargement =
    cp1252::from_utf8("Suite à votre nouvelle sélection, veuillez patienter pendant le rechargement de la mémoire.");

namespace {
// The largest magnitude line 1 may hold: it is a 16-bit number.
constexpr double kFrancaisMaxi = 32767;

// The numeric value of a line's first character, as the chooser tests it: a
// digit gives its value, anything else 0.
bool premier_caractere_vrai(const std::string& ligne) { return !ligne.empty() && ligne[0] >= '1' && ligne[0] <= '9'; }
}  // namespace

Lecture_jeux lire_jeux_fenetre(const std::vector<std::string>& lignes) {
  Lecture_jeux l;
  if (!lignes.empty()) {
    if (const auto v = nombre_en_tete(lignes[0]); v && std::fabs(*v) <= kFrancaisMaxi)
      l.francais = static_cast<int16_t>(std::nearbyint(*v));
  }
  if (lignes.size() < 2) {
    l.legendes[0] = kLegendeStandard;
    return l;
  }
  l.jeux_lus = true;
  for (int k = 0; k < kJeux; ++k) {
    // A short file: each missing line is the last one read again.
    const std::string& ligne = lignes[std::min<size_t>(static_cast<size_t>(k) + 1, lignes.size() - 1)];
    if (premier_caractere_vrai(ligne)) l.choisi = k;
    l.legendes[k] = k == 0 ? std::string(kLegendeStandard) : (ligne.empty() ? std::string() : ligne.substr(1));
  }
  return l;
}

Lecture_jeux lire_fichier_jeux() {
  fichiers_ouverts().close_all();
  const auto lignes = read_lines(chemin_programme(kFichierJeux));
  return lire_jeux_fenetre(lignes.value_or(std::vector<std::string>{}));
}

int jeu_de(const std::string& fichier_precis) {
  for (int k = 0; k < kJeux; ++k)
    if (jeu_fichiers::du_jeu(k).fichier_precis == fichier_precis) return k;
  return 0;
}

std::string legende_une_ligne(const std::string& texte) {
  std::string s = texte;
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

std::vector<std::string> lignes_renommage(const std::vector<std::string>& anciennes, int16_t francais,
                                          const std::array<std::string, kJeux>& legendes, int jeu_actif) {
  std::vector<std::string> l{std::to_string(francais)};
  for (int k = 0; k < kJeux; ++k) {
    const size_t n = static_cast<size_t>(k) + 1;
    // The flag, then the caption appended to it (GCC 12 warns falsely of an
    // overlap on a literal or a short string put in front of a temporary).
    std::string ligne(1, k == jeu_actif ? '1' : '0');
    if (n < anciennes.size() && !anciennes[n].empty()) ligne = anciennes[n].substr(0, 1);
    ligne += legende_une_ligne(legendes[k]);
    l.push_back(std::move(ligne));
  }
  return l;
}

std::vector<std::string> lignes_choix(int16_t francais, const std::array<std::string, kJeux>& legendes, int choisi) {
  std::vector<std::string> l{std::to_string(francais)};
  for (int k = 0; k < kJeux; ++k) l.push_back((k == choisi ? "1" : "0") + legendes[k]);
  return l;
}

bool ecrire_fichier_jeux(const std::vector<std::string>& lignes) {
  fichiers_ouverts().close_all();
  return write_lines_atomically(chemin_programme(kFichierJeux), chemin_programme(kFichierJeuxTmp), lignes);
}

Chargement_memoire recharger_memoire(Avancement& panneau) {
  const std::string attente = std::string(kAttenteRechargement) + "\r\n";
  panneau.etape(attente + cp1252::from_utf8("Décharge des anciennes valeurs...."));
  vider_memoire_precise(panneau);
  panneau.etape(attente + "Recharge des emplacements...");
  panneau.pourcentage(0);
  const Chargement_memoire issue = charger_memoire_precise(
      Cadre_chargement{.enregistrements_bloc = 80, .ceder = false, .barre = &panneau, .titre_reduit = false});
  derniere_forme();
  return issue;
}

}  // namespace jeux
