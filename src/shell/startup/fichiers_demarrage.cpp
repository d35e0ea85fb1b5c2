#include "shell/startup/fichiers_demarrage.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/nombres.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "settings/fichier_reglages.h"
#include "settings/reglages.h"

namespace shell {

namespace {
constexpr int kJeux = 10;
// Of each line of multific.zub, the start-up reads the leading number or
// flag only: the captions are the memory window's. Bytes kept of each line.
constexpr size_t kOctetsLusParLigne = 64;
}  // namespace

// --- multific.zub -----------------------------------------------------------

Choix_jeu lire_jeux(const std::vector<std::string>& lignes) {
  Choix_jeu c;
  if (!lignes.empty()) {
    if (auto v = nombre_en_tete(lignes[0]); v && std::fabs(*v) < 32768)
      c.francais = static_cast<int>(std::nearbyint(*v));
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
  // The language line and one line per set: the rest of the file, however
  // long, is left unread.
  const auto lignes = read_first_lines(chemin_programme(kFichierJeux), 1 + kJeux, kOctetsLusParLigne);
  if (lignes) return lire_jeux(*lignes);
  // A folder or a pipe under the name is no lost file to make anew.
  if (errno == EISDIR || errno == kErreurPasOrdinaire) return Choix_jeu{};
  rewrite_atomically(chemin_programme(kFichierJeux), chemin_programme("multific.tmp"), contenu_jeux_initial());
  return Choix_jeu{};
}

// --- scrivok.ini, the window lines -----------------------------------------

void lire_lignes_fenetre(const std::vector<std::string>& l, Reglages_fenetre& r) {
  // The settings file's own reading of the lines; a line the file lacks
  // leaves the value `r` had.
  const Reglages_fenetre lu = ini::lire_fenetre(l);
  const int n = static_cast<int>(l.size());
  if (n >= 1) r.sauver_texte = lu.sauver_texte;
  if (n >= 2) r.afficher_info_jour = lu.afficher_info_jour;
  if (n >= 3) r.reserve = lu.reserve;
  if (n >= 4) r.texte_proportionnel = lu.texte_proportionnel;
  if (n >= 5) r.barre_outils = lu.barre_outils;
  if (n >= 6) r.barre_etat = lu.barre_etat;
  if (n >= 7) r.couleur_texte = lu.couleur_texte;
  if (n >= 8) r.couleur_fond = lu.couleur_fond;
  if (n >= 9) r.volet_image = lu.volet_image;
  if (n >= 10) r.gauche = lu.gauche;
  if (n >= 11) r.haut = lu.haut;
  if (n >= 12) r.largeur = lu.largeur;
  if (n >= 13) r.hauteur = lu.hauteur;
  if (n >= 14) r.panneau_gauche = lu.panneau_gauche;
  if (n >= 15) r.panneau_haut = lu.panneau_haut;
  if (n >= 16) r.pas_a_pas = lu.pas_a_pas;
  if (n >= 17) r.vue_schematique = lu.vue_schematique;
}

std::vector<std::string> ecrire_lignes_fenetre(const Reglages_fenetre& r) { return ini::ecrire_fenetre(r); }

bool reecrire_lignes_fenetre(const Reglages_fenetre& r) {
  return ini::reecrire_fichier(ini::remplacer_fenetre(ini::lire_fichier().value_or(ini::Lignes{}), r));
}

bool creer_fichier_reglages(const Reglages_fenetre& r) { return ini::reecrire_fichier(ini::remplacer_fenetre({}, r)); }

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
  // Nothing reads this file back, so it is simply replaced. Its readers are
  // programs of Windows-1252 text: the folder is written so where its name
  // can be, else as the system's bytes, which no such text would give back.
  const std::string ligne = systeme::nom_en_texte(dossier).value_or(dossier);
  return replace_file(chemin_programme(kFichierDossier), ligne + "\r\n");
}

std::string dossier_courant() {
  std::error_code ec;
  return systeme::dossier_courant(ec);
}

const std::vector<std::string> kFichiersTravail{"OCR.tmp",      "OCR1.tmp",     "dico.tmp",         "dico_ang.tmp",
                                                "rempls_f.tmp", "rempls_E.tmp", ini::kNomTemporaire};

void supprimer_fichiers_travail() {
  for (const auto& nom : kFichiersTravail) {
    std::error_code ec;
    systeme::supprimer(chemin_programme(nom), ec);
  }
}

}  // namespace shell
