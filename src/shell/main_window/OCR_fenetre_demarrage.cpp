// The main window's start-up: settings, saved text, toolbar, tables, memory set
// and memory, then the commands that need the memory.
#include <cerrno>
#include <cmath>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/diff_tables.h"
#include "common/echec_ecriture.h"
#include "common/langue.h"
#include "common/program.h"
#include "common/text_file.h"
#include "memory/memoire_precise.h"
#include "platform/desktop.h"
#include "settings/etat_shell.h"
#include "settings/reglages.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/startup/barre_outils.h"
#include "shell/startup/demarrage.h"
#include "shell/startup/fichiers_demarrage.h"

namespace {
// Design size of the main window (twips), where it stands when no settings say otherwise.
constexpr int kLargeurConception = 12000;
constexpr int kHauteurConception = 9000;
// The start-up page picture (pixels): a sheet with lines of text.
constexpr int kLargeurPageDepart = 210;
constexpr int kHauteurPageDepart = 297;

// A blank sheet with grey lines where text would stand.
platform::Picture page_de_depart() {
  platform::Picture p(kLargeurPageDepart, kHauteurPageDepart, 0xFFFFFF);
  p.box(0, 0, kLargeurPageDepart - 1, kHauteurPageDepart - 1, 0x808080, false);
  for (int y = 30; y < kHauteurPageDepart - 30; y += 12) {
    // The third line, y = 54, gives 54 / 12 = 4 and stops at x = 120 like the end of a paragraph,
    // as does each fifth line after it (y = 114 gives 9). The others run to 210 - 24 = 186.
    const int fin = (y / 12) % 5 == 4 ? 120 : kLargeurPageDepart - 24;
    p.box(24, y, fin, y + 4, 0xC0C0C0, true);
  }
  return p;
}
}  // namespace

// The order matters: the window is sized and centred before lire_reglages(), which takes its
// defaults from the window; relire_texte() and preparer_pas_a_pas() depend on the settings;
// choisir_jeu() sets the memory's files before charger_memoire() runs.
void OCR::Form_Load() {
  Etiquette4.set_Caption("");
  etat_shell().afficher_info_jour = 1;
  etat_shell().sauver_texte = 0;
  verifier_ligne_commande();
  // Zero makes the first page load prepare the options window and load its options;
  // preparer_options() then sets this to 1.
  etat_shell().options_pretes = 0;
  Move(0, 0, kLargeurConception, kHauteurConception);
  centre_on_screen();
  preparer_images();
  lire_reglages();
  relire_texte();
  commandes::charger_menus_exterieurs(*this);
  lire_barre();
  Jauge2.set_Value(0);
  construire_tables_differences();
  fichiers_ouverts().close_all();
  Etiquette3.set_Caption(cp1252::from_utf8("Chargement de la mémoire"));
  Jauge2.set_Value(0);
  choisir_jeu();
  charger_memoire();
  compter_formes();
  preparer_pas_a_pas();
}

void OCR::verifier_ligne_commande() {
  if (shell::mode_exportation(etat_shell().arguments)) menu_enregistrer.set_Caption("E&xporter");
}

void OCR::preparer_images() {
  Dessin1.set_Picture(page_de_depart());
  Image4.Move(Image2.ScaleWidth() + 1, 0);
  // Form_Resize() takes the page's width and height from Image4's picture, so the start page goes
  // here as well as into Dessin1.
  Image4.set_Picture(Dessin1.picture());
  Image5.Move(Image5.Left(), Image5.Top(), Image1.Width(), Image1.Height());
}

void OCR::lire_reglages() {
  const auto lignes = ini::lire_fichier();
  if (!lignes) {
    // A new settings file holding the window as it stands.
    shell::creer_fichier_reglages(reglages_courants());
  } else {
    // r starts from the present values and is changed in place, so a setting that
    // lire_lignes_fenetre() leaves alone keeps its present value.
    Reglages_fenetre r = reglages_courants();
    shell::lire_lignes_fenetre(*lignes, r);
    appliquer_reglages(r);
  }
  if (reglages_appliques) reglages_appliques();
}

// The reverse of reglages_courants(). A field added to one must be added to the other, or the
// user's value is lost: preparer_sortie() writes reglages_courants() back on quitting.
void OCR::appliquer_reglages(const Reglages_fenetre& r) {
  etat_shell().sauver_texte = r.sauver_texte;
  etat_shell().afficher_info_jour = r.afficher_info_jour;
  etat_shell().texte_proportionnel = r.texte_proportionnel;
  menu_outil.set_Checked(r.barre_outils);
  Image6.set_Visible(r.barre_outils);
  menu_état.set_Checked(r.barre_etat);
  Image7.set_Visible(r.barre_etat);
  Texte1.set_ForeColor(r.couleur_texte);
  Texte1.set_BackColor(r.couleur_fond);
  Image1.set_Visible(r.volet_image);
  Image8.Move(r.panneau_gauche, r.panneau_haut);
  menus_pas_pas.set_Checked(r.pas_a_pas);
  menu_schéma.set_Checked(r.vue_schematique);
  etat_shell().vue_schematique = r.vue_schematique ? 1 : 0;

  // The bars' visibility is read back from Image6 and Image7, so this must follow the set_Visible
  // calls above; otherwise the window would be fitted to the screen with the former bars.
  shell::Cadre_ecran e;
  e.largeur_ecran = platform::Screen::Width();
  e.hauteur_ecran = platform::Screen::Height();
  e.barre_outils = Image6.Visible();
  e.hauteur_barre_outils = Image6.Height();
  e.barre_etat = Image7.Visible();
  e.hauteur_barre_etat = Image7.Height();
  e.largeur_panneau = Image8.Width();
  e.hauteur_panneau = Image8.Height();
  const auto g = shell::ramener_sur_ecran({r.gauche, r.haut, r.largeur, r.hauteur}, e);
  Move(g.gauche, g.haut, g.largeur, g.hauteur);
}

Reglages_fenetre OCR::reglages_courants() const {
  Reglages_fenetre r;
  r.sauver_texte = etat_shell().sauver_texte;
  r.afficher_info_jour = etat_shell().afficher_info_jour;
  r.texte_proportionnel = etat_shell().texte_proportionnel;
  r.barre_outils = menu_outil.Checked();
  r.barre_etat = menu_état.Checked();
  r.couleur_texte = Texte1.ForeColor();
  r.couleur_fond = Texte1.BackColor();
  r.volet_image = Image1.Visible();
  r.gauche = Left();
  r.haut = Top();
  r.largeur = Width();
  r.hauteur = Height();
  r.panneau_gauche = Image8.Left();
  r.panneau_haut = Image8.Top();
  r.pas_a_pas = menus_pas_pas.Checked();
  r.vue_schematique = menu_schéma.Checked();
  return r;
}

void OCR::relire_texte() {
  fichiers_ouverts().close_all();
  // The saved text is appended to what Texte1 already holds. preparer_sortie() tests for the same
  // value 1 before it writes the text.
  if (etat_shell().sauver_texte == 1) {
    if (auto t = shell::lire_texte_sauve()) Texte1.set_Text(Texte1.Text() + *t);
  }
  fichiers_ouverts().close_all();
}

void OCR::lire_barre() {
  fichiers_ouverts().close_all();
  shell::Coches_barre coches{};
  for (int k = 0; k < shell::kElementsBarre; ++k) coches[k] = menu_outil_c[k].Checked();
  if (shell::lire_barre(coches)) {
    for (int k = 0; k < shell::kElementsBarre; ++k) menu_outil_c[k].set_Checked(coches[k]);
  }
  fichiers_ouverts().close_all();
  // -1 fails the k >= 0 test in menu_outil_c_Click(), so no check is toggled and ecrire_barre() is
  // not called; the buttons are just placed from the checks.
  menu_outil_c_Click(-1);
}

void OCR::choisir_jeu() {
  const shell::Choix_jeu c = shell::charger_jeux();
  langue_correction().francais = static_cast<int16_t>(c.francais);
  etat_memoire().fichiers = jeu_fichiers::du_jeu(c.jeu);
  fichiers_ouverts().close_all();
}

// Returns false when a load is already running, and true once a load has run, even one that ends
// in a message.
bool OCR::charger_memoire() {
  if (chargement_en_cours_) return false;
  chargement_en_cours_ = true;
  memoire_prete_ = false;
  bloquer_commandes_memoire(true);
  const Chargement_memoire issue = charger_memoire_precise();
  fichiers_ouverts().close_all();
  chargement_en_cours_ = false;
  memoire_prete_ = true;
  activer_apres_memoire();
  // The message waits until the flags are set and the commands are back, since the box holds up
  // the rest of the start-up.
  if (issue != Chargement_memoire::ecrivable)
    platform::msgbox(message_chargement_memoire(issue, etat_memoire().fichiers.fichier_precis),
                     platform::vbOKOnly + platform::vbExclamation, kTitreChargementMemoire);
  return true;
}

// dessiner_boutons() skips buttons 2, 11 and 12 and keeps their icons in Image9, Image10 and
// Image11, which must be filled before this runs.
void OCR::activer_apres_memoire() {
  bloquer_commandes_memoire(false);
  Commande[2].set_Picture(Image9.picture());
  Commande[11].set_Picture(Image10.picture());
  Commande[12].set_Picture(Image11.picture());
}

// Ends with the status bar idle: "Attente" replaces the loading caption set in Form_Load().
void OCR::compter_formes() {
  platform::Hourglass sablier;
  Jauge2.set_Value(100);
  derniere_forme();
  Etiquette3.set_Caption("Attente");
  Jauge2.set_Value(0);
}

void OCR::preparer_pas_a_pas() {
  const bool montrer = menus_pas_pas.Checked();
  for (auto* c : std::initializer_list<platform::Control*>{&Texte2, &Coche2, &Commande5, &Commande6, &Commande7})
    c->set_Visible(montrer);
}
