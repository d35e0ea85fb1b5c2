#pragma once
// The main window: menus, toolbar strip, status bar, image pane, result text
// and the floating character panel.
//
// The class is split by concern: OCR.cpp is the wiring list (controls, menus,
// which command each item runs), OCR_fenetre_demarrage.cpp the start-up
// (Form_Load), OCR_fenetre_sortie.cpp the quit, OCR_fenetre_disposition.cpp
// the layout, OCR_fenetre_barre.cpp the toolbar and the status bar. The
// commands live outside the class, one file per group: commandes_texte.cpp
// (editing the result text), commandes_nouveau.cpp, sauvegarde.cpp and
// export_touches.cpp (new page, save, typing into another program),
// commandes_fenetres.cpp (opening a tool window, with one file per window
// family: commandes_dictionnaire, _traducteur, _memoire, _rtf, _aide,
// _aide_texte), menus_ext.cpp (the external-program menus),
// barre_commandes.cpp (the toolbar's own behaviour); the page commands
// (chargement_ocr, commande_extraire, encre_ocr) are the library
// scrivok_shell_page_commands. A subsystem that brings a command of its own
// writes it in a file of its own and installs it with commande() (see below);
// the item then becomes usable, and its toolbar button with it.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/progress.h"
#include "common/records.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/menu.h"

class OCR : public platform::Form {
 public:
  OCR();
  ~OCR() override;

  // --- Installing commands ---------------------------------------------------
  // Makes `action` the command of `item`. An item without a command stays
  // disabled; an item that needs the memory stays disabled until the memory
  // has been loaded. The toolbar button that runs the same command follows
  // the item's state. May be called before or after the window is loaded.
  void commande(platform::MenuItem& item, std::function<void()> action);
  bool a_une_commande(const platform::MenuItem& item) const { return commandes_.count(&item) != 0; }
  // Replaces what toolbar button b runs (by default the command of its menu
  // item), for a button that does more than its item.
  void commande_bouton(int b, std::function<void()> action);
  // Each toolbar button takes the enabled state of the item it stands for.
  void actualiser_boutons();
  // True from the end of the memory load at start-up; false while a load runs.
  bool memoire_prete() const { return memoire_prete_; }
  // Loads the exact-character memory of the active set, with the commands that
  // need it disabled meanwhile. Refused (false) while a load is running.
  bool charger_memoire();

  // --- Menu bar ------------------------------------------------------------
  platform::MenuItem menu_fichier{*this, "&Fichier"};
  platform::MenuItem menu_nouveau{menu_fichier, "Nouveau"};
  platform::MenuItem menu_enregistrer{menu_fichier, "&Enregistrer"};
  platform::MenuItem separ1{menu_fichier, "-"};
  platform::MenuItem Menu_quitter{menu_fichier, "Quitter "};

  platform::MenuItem menu_edition{*this, "&Edition"};
  platform::MenuItem menu_scanner_2{menu_edition, "&Utiliser le scanner"};
  platform::MenuItem menu_scanner_choix_2{menu_edition, "&Selectionner le scanner"};
  platform::MenuItem charger_fichier_2{menu_edition, "Ouvrir un &fichier"};
  platform::MenuItem charger_presse_2{menu_edition, "Depuis &presse papier"};
  platform::MenuItem menu_manuel{menu_edition, cp1252::from_utf8("&Opérer manuellement")};
  platform::MenuItem menu_charger{menu_manuel, "&Charger / ouvrir"};
  platform::MenuItem menu_scanner{menu_charger, "Acquerir Scanner"};
  platform::MenuItem menu_scanner_choix{menu_charger, cp1252::from_utf8("Sélectionner la source")};
  platform::MenuItem separ2{menu_charger, "-"};
  platform::MenuItem charger_fichier{menu_charger, "Depuis &fichier"};
  platform::MenuItem charger_presse{menu_charger, "Depuis &presse papier"};
  platform::MenuItem Charger_ole{menu_charger, "Depuis objet &Ole"};
  platform::MenuItem menu_extraire{menu_manuel, "&Extraire"};
  platform::MenuItem menus_pas_pas{menu_manuel, cp1252::from_utf8("&Pas à pas")};
  platform::MenuItem menu_couleur{menu_manuel, cp1252::from_utf8("Couleur des &caractères")};
  platform::MenuItem separ3{menu_edition, "-"};
  platform::MenuItem menu_texte{menu_edition, "&Texte"};
  platform::MenuItem menu_texte1{menu_texte, "&Couper"};
  platform::MenuItem menu_texte2{menu_texte, "C&opier"};
  platform::MenuItem menu_texte3{menu_texte, "Co&ller"};
  platform::MenuItem menu_texte7{menu_texte, "&Remplacer"};
  platform::MenuItem separ4{menu_texte, "-"};
  platform::MenuItem menu_texte4{menu_texte, "&Envoyer vers dictionnaire"};
  platform::MenuItem menu_texte5{menu_texte, "&Supprimer du dictionnaire"};
  platform::MenuItem menu_texte6{menu_texte, "&Aide au texte"};
  platform::MenuItem separ5{menu_texte, "-"};
  platform::MenuItem conv_rtf{menu_texte, "&Convertir en texte RTF"};
  platform::MenuItem menu_dico{menu_edition, "&Dictionnaire"};
  platform::MenuItem menu_envoi_dico{menu_dico, "&Envoyer vers dictionnaire"};
  platform::MenuItem menu_sup_dico{menu_dico, "&Supprimer du dictionnaire"};
  platform::MenuItem menu_fic_dico{menu_dico, "Envoyer vers dictionnaire depuis &fichier"};
  platform::MenuItem menu_multifichier{menu_edition, "&Multifichier"};
  platform::MenuItem menu_macro{menu_edition, "M&acros"};
  platform::MenuItem menu_macro_exec{menu_macro, cp1252::from_utf8("&Exécuter une macro")};
  platform::MenuItem menu_macro_enr{menu_macro, "E&nregistrer une macro"};
  platform::MenuItem menu_macro_sup{menu_macro, "&Supprimer une macro"};
  platform::MenuItem menu_rtf{menu_edition, "Exportation &RTF"};
  platform::MenuItem menu_menus{menu_edition, "Menus actif"};
  platform::MenuItem menu_menus_c{menu_menus, cp1252::from_utf8("Création des menus")};
  platform::MenuItem separ12{menu_menus, "-"};
  platform::MenuItem menu_menus_e1{menu_menus, cp1252::from_utf8("Extérieur 1")};
  platform::MenuItem menu_menus_e2{menu_menus, cp1252::from_utf8("Extérieur 2")};
  platform::ControlArray<platform::MenuItem> menu_menus_1;  // 0..19
  platform::ControlArray<platform::MenuItem> menu_menus_2;  // 0..19
  platform::MenuItem menu_executer{menu_edition, cp1252::from_utf8("Exécuter un prog")};

  platform::MenuItem menu_affichage{*this, "Aff&ichage"};
  platform::MenuItem menu_barre{menu_affichage, "Barre d'&outils"};
  platform::MenuItem menu_outil{menu_barre, "Afficher barre d'&outils"};
  platform::MenuItem separ6{menu_barre, "-"};
  platform::ControlArray<platform::MenuItem> menu_outil_c;  // 0..13
  platform::MenuItem menu_état{menu_affichage, cp1252::from_utf8("Barre d'&état")};
  platform::MenuItem separ7{menu_affichage, "-"};
  platform::MenuItem menu_options{menu_affichage, "&Options"};
  platform::MenuItem menu_aide_texte{menu_affichage, "Aide au te&xte"};
  platform::MenuItem menu_rage_dico{menu_affichage, "&Range dictionnaire"};
  platform::MenuItem menu_traducteur{menu_affichage, "&Traducteur"};
  platform::MenuItem menu_remplacement{menu_affichage, "Remplacements &standard"};
  platform::MenuItem menu_fenetre_car{menu_affichage, cp1252::from_utf8("Fenêtre de caractère")};
  platform::MenuItem menu_caracteres{menu_affichage, cp1252::from_utf8("&Caractères et extraction")};
  platform::MenuItem menu_forme{menu_caracteres, "&Forme"};
  platform::MenuItem menu_editer{menu_caracteres, "&Editeur"};
  platform::MenuItem Menu_police{menu_caracteres, "&Police"};
  platform::MenuItem menu_schéma{menu_caracteres, cp1252::from_utf8("&Shématisé en extraction")};

  platform::MenuItem menu_aide_m{*this, "&Aide"};
  platform::MenuItem menu_aide{menu_aide_m, "&Aide"};
  platform::MenuItem menu_info_j{menu_aide_m, "Information du &jour"};
  platform::MenuItem menu_info{menu_aide_m, "&Info"};
  platform::MenuItem menu_simple{menu_aide_m, "Au &plus simple"};
  platform::MenuItem separ8{menu_aide_m, "-"};
  platform::MenuItem menu_propos{menu_aide_m, "A &propos de Scrivok"};

  // --- Toolbar strip and status bar (Image6 twips, the rest pixels) --------
  platform::PictureBox Image6{*this};
  platform::ControlArray<platform::Button3D> Commande;  // 0..13
  platform::PictureBox Image7{*this};
  platform::Label Etiquette3{Image7};  // stage caption
  platform::ProgressBar Jauge2{Image7};
  platform::Label Etiquette4{Image7};  // hint
  platform::Timer Minuterie1{*this, 4000};
  // Pictures that buttons 2, 11 and 12 take once the memory is loaded.
  platform::PictureBox Image9{*this};
  platform::PictureBox Image10{*this};
  platform::PictureBox Image11{*this};

  // --- Image pane and result text -------------------------------------------
  platform::PictureBox Image1{*this};  // the image pane
  platform::Image Dessin1{Image1};     // the page, stretched to the pane
  platform::PictureBox Image4{*this};  // the full-size page, hidden
  platform::PictureBox Image5{*this};  // the binarised work picture, hidden
  platform::Shape Forme1{*this};       // frame of the result text
  platform::TextBox Texte1{*this, true};
  platform::Line Ligne1{*this};       // divider between pane and text
  platform::Label Etiquette2{*this};  // the learning font's sample caption

  // --- The character panel ---------------------------------------------------
  platform::PictureBox Image8{*this};
  platform::PictureBox Image2{static_cast<platform::Container&>(Image8)};  // character view
  platform::TextBox Texte2{Image8};
  platform::CheckBox Coche2{Image8, "Uniquement ?"};
  platform::CommandButton Commande5{Image8, "&Ok"};
  platform::CommandButton Commande6{Image8, cp1252::from_utf8("&Mémoire")};
  platform::CommandButton Commande7{Image8, "&Supprimer"};
  platform::Gauge jauge1{Image8};  // ink-colour tolerance %
  platform::Label Label1{Image8};
  platform::ControlArray<platform::TextBox> Texte3;                        // ink red, green, blue
  platform::PictureBox Image3{static_cast<platform::Container&>(Image8)};  // ink-colour swatch
  platform::ControlArray<platform::SpinButton> Spin1;                      // beside Texte3(0..2), and 3 beside jauge1
  // The main window's common dialog (open file, font, colour).
  platform::CommonDialog Dialogue1;

  // --- Commands of the shell ---------------------------------------------------
  void Menu_quitter_Click();
  // The exit routine: options, scratch files, window lines, saved text.
  void preparer_sortie();
  // Toggle of toolbar item k (0..13); -1 lays the toolbar out alone.
  void menu_outil_c_Click(int k);
  void menu_outil_Click();
  void menu_état_Click();
  void menu_options_Click();
  void menu_propos_Click();
  void menu_info_j_Click();
  void menu_fenetre_car_Click();

  // The window settings as the quit writes them, from the controls.
  Reglages_fenetre reglages_courants() const;
  // What ends the program; the real program exits, tests count.
  std::function<void()> terminer;
  // Stores the extraction options into scrivok.ini at quit; installed by the
  // page input together with the options window. It must leave the file
  // alone while the saved options have not been applied in this run. False
  // when the file could not be rewritten (errno says why).
  std::function<bool()> sauver_options_extraction;
  // Keeps `objet` until the window is destroyed (bindings that must know).
  void a_la_destruction(std::shared_ptr<void> objet) { gardes_.push_back(std::move(objet)); }
  // Runs once the start-up has applied the window lines of scrivok.ini.
  std::function<void()> reglages_appliques;

  // The step controls of the character panel (Texte2, Coche2, Commande5..7)
  // shown exactly while "&Pas à pas" is checked.
  void preparer_pas_a_pas();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  void Form_Resize() override;

 private:
  class Sortie_avancement;

  // Start-up steps, in order.
  void verifier_ligne_commande();
  void preparer_images();
  void lire_reglages();
  void appliquer_reglages(const Reglages_fenetre& r);
  void relire_texte();
  void lire_barre();
  void choisir_jeu();
  void activer_apres_memoire();
  void compter_formes();
  // Quit steps that depend on other subsystems. False when the options
  // could not be written (errno says why).
  bool enregistrer_options_sortie();

  void dessiner_boutons();
  void afficher_indice(int bouton);
  void Etiquette4_Change();
  void Texte3_Change();
  void jauge1_Change();
  void Commande_Click(int bouton);

  bool attend_memoire(const platform::MenuItem* m) const;
  void bloquer_commandes_memoire(bool bloquer);

  std::set<const platform::MenuItem*> commandes_;
  std::vector<std::function<void()>> actions_boutons_;
  // Items that use the memory or file number 1: usable once it is loaded.
  std::vector<platform::MenuItem*> attend_memoire_;
  // Every item that runs a command (no sub-items), in menu order.
  std::vector<platform::MenuItem*> elements_;
  bool memoire_prete_ = false;
  bool chargement_en_cours_ = false;
  int profondeur_disposition_ = 0;
  std::unique_ptr<Sortie_avancement> avancement_;
  std::vector<std::shared_ptr<void>> gardes_;
};

class present;
class options;
class propos;

// The windows of the shell, created on first use.
namespace forms {
// Created and loaded (its start-up runs on the first call).
::OCR& OCR();
// Created but not loaded: to install commands before the start-up.
::OCR& OCR_sans_charger();
::OCR* OCR_existant();
::present& present();
// The windows as they are, without creating or loading them; nullptr when absent.
::present* present_existant();
::propos* propos_existant();
::options& options();
::propos& propos();
// Destroys every window of the shell (tests start afresh).
void detruire_tout();
}  // namespace forms
