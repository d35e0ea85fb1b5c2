#include "shell/startup/fichiers_demarrage.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/text_file.h"

namespace shell {

namespace {
constexpr int kJeux = 10;

// The number a line starts with (leading blanks, a sign, digits and a
// decimal part), or nothing.
std::optional<double> nombre_en_tete(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  const size_t debut = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  const size_t chiffres = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  }
  if (i == chiffres || (i == chiffres + 1 && s[chiffres] == '.')) return std::nullopt;
  return std::strtod(std::string(s.substr(debut, i - debut)).c_str(), nullptr);
}

int32_t nombre(std::string_view s) {
  const auto v = nombre_en_tete(s);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 2147483647.0) return 0;
  return static_cast<int32_t>(std::nearbyint(*v));
}

int16_t nombre16(std::string_view s) {
  const int32_t v = nombre(s);
  return v < -32768 || v > 32767 ? 0 : static_cast<int16_t>(v);
}

bool oui_non(std::string_view s) { return cp1252::lower(s) != "faux"; }
std::string vrai_faux(bool b) { return b ? "Vrai" : "Faux"; }
}  // namespace

// --- multific.zub -----------------------------------------------------------

Choix_jeu lire_jeux(const std::vector<std::string>& lignes) {
  Choix_jeu c;
  if (!lignes.empty()) {
    if (auto v = nombre_en_tete(lignes[0]); v && std::fabs(*v) < 32768) c.francais = static_cast<int>(std::nearbyint(*v));
  }
  for (int k = 0; k < kJeux && k + 1 < static_cast<int>(lignes.size()); ++k) {
    const std::string& l = lignes[k + 1];
    if (!l.empty() && l[0] == '1') c.jeu = k;
  }
  return c;
}

std::string contenu_jeux_initial() {
  std::vector<std::string> l{"1", "1Fichier standard"};
  for (int k = 1; k < kJeux; ++k) l.push_back(cp1252::from_utf8("0Fichier personnalisé ") + std::to_string(k));
  return join_lines(l);
}

Choix_jeu charger_jeux() {
  fichiers_ouverts().close_all();
  const auto lignes = read_lines(chemin_programme(kFichierJeux));
  if (lignes) return lire_jeux(*lignes);
  rewrite_atomically(chemin_programme(kFichierJeux), chemin_programme("multific.tmp"), contenu_jeux_initial());
  return Choix_jeu{};
}

// --- scrivok.ini, the window lines -----------------------------------------

void lire_lignes_fenetre(const std::vector<std::string>& l, Reglages_fenetre& r) {
  const auto a = [&](int n) { return static_cast<int>(l.size()) >= n; };
  const auto t = [&](int n) -> const std::string& { return l[n - 1]; };
  if (a(1)) r.sauver_texte = nombre16(t(1));
  if (a(2)) r.afficher_info_jour = nombre16(t(2));
  if (a(3)) r.reserve = t(3);
  if (a(4)) r.texte_proportionnel = nombre16(t(4));
  if (a(5)) r.barre_outils = oui_non(t(5));
  if (a(6)) r.barre_etat = oui_non(t(6));
  if (a(7)) r.couleur_texte = nombre(t(7));
  if (a(8)) r.couleur_fond = nombre(t(8));
  if (a(9)) r.volet_image = oui_non(t(9));
  if (a(10)) r.gauche = nombre(t(10));
  if (a(11)) r.haut = nombre(t(11));
  if (a(12)) r.largeur = nombre(t(12));
  if (a(13)) r.hauteur = nombre(t(13));
  if (a(14)) r.panneau_gauche = nombre(t(14));
  if (a(15)) r.panneau_haut = nombre(t(15));
  if (a(16)) r.pas_a_pas = oui_non(t(16));
  if (a(17)) r.vue_schematique = oui_non(t(17));
}

std::vector<std::string> ecrire_lignes_fenetre(const Reglages_fenetre& r) {
  return {std::to_string(r.sauver_texte),
          std::to_string(r.afficher_info_jour),
          r.reserve,
          std::to_string(r.texte_proportionnel),
          vrai_faux(r.barre_outils),
          vrai_faux(r.barre_etat),
          std::to_string(r.couleur_texte),
          std::to_string(r.couleur_fond),
          vrai_faux(r.volet_image),
          std::to_string(r.gauche),
          std::to_string(r.haut),
          std::to_string(r.largeur),
          std::to_string(r.hauteur),
          std::to_string(r.panneau_gauche),
          std::to_string(r.panneau_haut),
          vrai_faux(r.pas_a_pas),
          vrai_faux(r.vue_schematique)};
}

bool reecrire_lignes_fenetre(const Reglages_fenetre& r) {
  fichiers_ouverts().close_all();
  std::string ancien;
  const bool lu = read_whole_file(chemin_programme(kFichierReglages), ancien);
  Reglages_fenetre nouveau = r;
  std::string reste;
  if (lu) {
    const auto lignes = split_lines(ancien);
    if (lignes.size() >= 3) nouveau.reserve = lignes[2];
    // The bytes after the 17th line end, copied as they are.
    size_t pos = 0;
    int fins = 0;
    while (fins < kLignesFenetre) {
      const size_t nl = ancien.find('\n', pos);
      if (nl == std::string::npos) break;
      pos = nl + 1;
      ++fins;
    }
    if (fins == kLignesFenetre) reste = ancien.substr(pos);
  }
  return rewrite_atomically(chemin_programme(kFichierReglages), chemin_programme(kFichierReglagesTmp),
                            join_lines(ecrire_lignes_fenetre(nouveau)) + reste);
}

// --- the saved result text ---------------------------------------------------

std::optional<std::string> lire_texte_sauve() {
  fichiers_ouverts().close_all();
  const auto lignes = read_lines(chemin_programme(kFichierTexte));
  if (!lignes) return std::nullopt;
  std::string t;
  for (size_t i = 0; i < lignes->size(); ++i) {
    if (i) t += "\r\n";
    t += (*lignes)[i];
  }
  return t;
}

bool sauver_texte_resultat(std::string_view texte) {
  std::string contenu(texte);
  contenu += "\r\n";
  return rewrite_atomically(chemin_programme(kFichierTexte), chemin_programme(kFichierTexteTmp), contenu);
}

// --- quitting ---------------------------------------------------------------

bool ecrire_dossier_courant(const std::string& dossier) {
  // Nothing reads this file back, so it is simply replaced.
  std::FILE* f = std::fopen(chemin_programme(kFichierDossier).c_str(), "wb");
  if (!f) return false;
  const std::string ligne = dossier + "\r\n";
  const bool ok = std::fwrite(ligne.data(), 1, ligne.size(), f) == ligne.size();
  return std::fclose(f) == 0 && ok;
}

std::string dossier_courant() {
  std::error_code ec;
  return cp1252::from_utf8(std::filesystem::current_path(ec).string());
}

const std::vector<std::string> kFichiersTravail{"OCR.tmp", "OCR1.tmp", "dico.tmp", "dico_ang.tmp"};

void supprimer_fichiers_travail() {
  for (const auto& nom : kFichiersTravail) {
    std::error_code ec;
    std::filesystem::remove(chemin_programme(nom), ec);
  }
}

}  // namespace shell
