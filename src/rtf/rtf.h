#pragma once
// The RTF editor "Exportation RTF": a copy of the main window's result text in
// which every character has its own face, size, styles and colour, shown as a
// sheet of paper at a chosen zoom with rulers, typed into in a floating text
// window, laid out from the last extraction and written as .DOC, .RTF or .TXT.
//
// The text is kept twice: `Texte2` in the floating window is where the user
// types, the hidden `Texte1` holds the document as it stood before the
// latest edit. Every change of either is tracked against the document, so
// that the attribute cells stay aligned with the characters.
//
// The class is split by concern: rtf.cpp holds the controls and their wiring,
// the opening, the reloading, leaving and the about command;
// rtf_fenetre_edition.cpp the clipboard and insertion commands;
// rtf_fenetre_fichier.cpp the saves; rtf_fenetre_format.cpp the character
// formatting; rtf_fenetre_impression.cpp printing; rtf_fenetre_page.cpp the
// preview (layout, rulers, scroll bars, zoom, caret bar);
// rtf_fenetre_recherche.cpp the side of find and replace;
// rtf_fenetre_regle.cpp the ruler under the mouse; rtf_fenetre_suivi.cpp the
// tracking of the text boxes and the caret; rtf_fenetre_texte.cpp the
// floating text window and the pop-up menus. The engine they call (document,
// layout walk, tracking, writer) is the library scrivok_rtf, in the files
// without "fenetre" of this folder.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "rtf/boutons_rtf.h"
#include "rtf/document_rtf.h"
#include "rtf/ecran_rtf.h"
#include "rtf/fenetre_mesure_ecran.h"
#include "rtf/mesure_rtf.h"
#include "rtf/suivi.h"

// Gives `vers` the selection of `de`: its start, then its length.
void copier_selection(const platform::TextBox& de, platform::TextBox& vers);

// The window-level values of the editor.
struct Etat_rtf {
  // 1 while the editor sets its own controls: their Click handlers do nothing.
  int maj_controles_en_cours = 0;
  // 1 after a layout from extraction: the next page layout fits the page to the text.
  int page_a_ajuster = 0;
  // The scroll values the paper's place was last computed from.
  float defilement_x = 1;
  float defilement_y = 1;
  // 0 nothing follows the mouse, 1 the floating window, 2 the page.
  int mode_deplacement = 0;
  int souris_x = 0;  // pixels
  int souris_y = 0;
  float prise_x = 0;
  float prise_y = 0;
  float fenetre_saisie = 0;
  // The ruler marker being moved (0 none).
  int etat_regle = 0;
  // The widest line of the last layout pass: pen x + 10, pixels.
  int largeur_texte_max = 0;
};

// Menu items numbered from `premier`, one per caption (UTF-8), under `parent`.
platform::ControlArray<platform::MenuItem> menus_numerotes(platform::MenuItem& parent, int premier,
                                                           std::initializer_list<const char*> legendes);

class rtf : public platform::Form {
 public:
  rtf();
  ~rtf() override;

  // The document and the editor's own values, as the window holds them.
  const Document_rtf& document() const { return doc_; }
  // The document for the commands of the editor's own dialogs (the page
  // set-up writes the page and the stops).
  Document_rtf& document() { return doc_; }
  const Etat_rtf& etat() const { return etat_; }
  // The entries of the font box, which every cell's `police` indexes.
  const std::vector<std::string>& polices() const { return polices_; }
  // The zoom of the zoom box's current entry, 1 = 100 %.
  double zoom() const;

  // The operations the commands and the window's events run.
  void disposer_page();
  void dessiner_curseur();
  void afficher_tabulations();
  void placer_curseur(double x, double y);
  // The ruler: a press of `bouton` at x (pixels), and the mouse passing at x.
  void regle_souris(int bouton, double x);
  void regle_souris_suivre(double x);
  void afficher_attributs_curseur();
  void recharger_rtf();
  void ecrire_rtf();
  void enregistrer_sous_rtf();
  void enregistrer_rtf();
  // Formatting of the selected characters.
  void choisir_couleur();
  void choisir_police();
  // Insertion of a text file at the caret.
  void inserer_fichier_texte();
  // The page on the program's printer, at once; the printer dialog chooses it.
  void imprimer_rtf();
  void imprim_config_Click();
  // The find window's "&OK": its copy of the text written back, the changes
  // made to the copy replayed on the cells in order, then its selection.
  void reprendre_texte(const std::string& texte, const std::vector<Modification>& modifications, int sel_start,
                       int sel_length);

  // Tool row: font, size and zoom boxes, then the colour, bold, italic,
  // underline and show-text buttons.
  platform::ComboBox ListeModifiable1{*this, false, platform::ComboBox::DropDownList};
  platform::ComboBox ListeModifiable2{*this};
  platform::ComboBox ListeModifiable3{*this, false, platform::ComboBox::DropDownList};
  Bouton_image Image12{*this};
  Bouton_image Image5{*this};
  Bouton_image Image6{*this};
  Bouton_image Image7{*this};
  Bouton_image Image8{*this};
  // The horizontal ruler: margins, paper edges, the caret line's tab stops.
  platform::PictureBox Image2{*this};
  platform::Shape Forme1{Image2};
  platform::Shape Forme2{Image2};
  platform::Shape Forme18{Image2};
  platform::Shape Forme19{Image2};
  platform::Shape Forme4{Image2, platform::ShapeKind::Circle};
  platform::Shape Forme5{Image2, platform::ShapeKind::Circle};
  platform::Shape Forme6{Image2, platform::ShapeKind::Circle};
  platform::Shape Forme7{Image2, platform::ShapeKind::Circle};
  platform::Shape Forme8{Image2, platform::ShapeKind::Circle};
  platform::Shape Forme9{Image2, platform::ShapeKind::Circle};
  platform::Shape Forme11{Image2, platform::ShapeKind::Circle};
  platform::Shape Forme12{Image2, platform::ShapeKind::Circle};
  // The vertical ruler.
  platform::PictureBox Image4{*this};
  platform::Shape Forme14{Image4};
  platform::Shape Forme15{Image4};
  platform::Shape Forme20{Image4};
  platform::Shape Forme21{Image4};
  // The grey view, the paper in it, the text area on the paper and the caret bar.
  platform::PictureBox Image1{*this};
  platform::PictureBox Image10{static_cast<platform::Container&>(Image1)};
  platform::PictureBox Image3{static_cast<platform::Container&>(Image10)};
  platform::PictureBox Image11{static_cast<platform::Container&>(Image3)};
  // The floating text window, its edit box and its close box.
  platform::PictureBox Image9{static_cast<platform::Container&>(Image1)};
  platform::TextBox Texte2{Image9, true};
  platform::PictureBox Image13{static_cast<platform::Container&>(Image9)};
  platform::HScrollBar DéfilementH1{*this};
  platform::VScrollBar DéfilementV1{*this};
  // The document text, outside the visible area, where it can hold the focus.
  platform::TextBox Texte1{*this, true};
  platform::Label Etiquette1{*this, "A"};
  platform::Timer Minuterie1{*this, 400};
  // The document's file name is its FileName.
  platform::CommonDialog Dialogue1;

  platform::MenuItem fichier{*this, "&Fichier"};
  platform::MenuItem enregistrer{fichier, "&Enregistrer"};
  platform::MenuItem enregistrer_sous{fichier, "Enregistrer-&sous"};
  platform::MenuItem fichier_sep1{fichier, "-"};
  platform::MenuItem mise_en_page{fichier, "&Mise en page"};
  platform::MenuItem imprimer{fichier, "Imprimer"};
  platform::MenuItem imprim_config{fichier, "Configuration de l'imprimante"};
  platform::MenuItem fichier_sep2{fichier, "-"};
  platform::MenuItem recharger{fichier, "&Recharger"};
  platform::MenuItem Quitter{fichier, "&Quitter"};
  platform::MenuItem edition{*this, "&Edition"};
  platform::MenuItem copier{edition, "&Copier"};
  platform::MenuItem couper{edition, "C&ouper"};
  platform::MenuItem coller{edition, "Co&ller"};
  platform::MenuItem selectionner_tout{edition, ""};  // "Sélectionner &tout"
  platform::MenuItem edition_sep{edition, "-"};
  platform::MenuItem Rechercher{edition, "Rec&hercher"};
  platform::MenuItem Chercher_suivant{edition, "Chercher &suivant"};
  platform::MenuItem Cercher_précédent{edition, ""};  // "Chercher &précédent"
  platform::MenuItem remplacer{edition, "&Remplacer"};
  platform::MenuItem format{*this, "&Format"};
  platform::MenuItem couleurs{format, "&Couleurs"};
  platform::MenuItem Police{format, "&Police"};
  platform::MenuItem format_sep{format, "-"};
  platform::MenuItem gras{format, "&Gras"};
  platform::MenuItem italique{format, "&Italique"};
  platform::MenuItem souligné{format, ""};  // "&Souligné"
  platform::MenuItem barre{format, ""};     // "&Barré"
  platform::MenuItem insertion{*this, "&Insertion"};
  platform::MenuItem sauts{insertion, "&Sauts"};
  platform::ControlArray<platform::MenuItem> inserrer_décalage =
      menus_numerotes(sauts, 1, {"Décalage de 1", "Décalage de 2", "Décalage de 3"});
  platform::MenuItem sauts_sep{sauts, "-"};
  platform::MenuItem Inserrer_ligne{sauts, "Saut de ligne"};
  platform::MenuItem Inserrer_tab{sauts, "Tabulation"};
  platform::MenuItem inserrer_texte{insertion, "&Texte"};
  platform::MenuItem inserrer_date{insertion, "&Date"};
  platform::MenuItem inserrer_heure{insertion, "&Heure"};
  platform::MenuItem outils{*this, "&Outils"};
  platform::MenuItem egaliser{outils, "Egaliser police"};
  platform::MenuItem augmenter{outils, "Augmenter police"};
  platform::MenuItem diminuer{outils, "Diminuer police"};
  platform::MenuItem outils_sep1{outils, "-"};
  // 0 spaces to tabs, 1 tabs to spaces.
  platform::ControlArray<platform::MenuItem> style =
      menus_numerotes(outils, 0, {"Convertir &Espace/Tab", "Convertir &Tab/Espace"});
  platform::MenuItem outils_sep2{outils, "-"};
  platform::MenuItem zoom_menu{outils, "&Zoom"};  // the menu `zoom`
  platform::ControlArray<platform::MenuItem> zoom_choix =
      menus_numerotes(zoom_menu, 0, {"10%", "20%", "25%", "30%", "50%", "66%", "100%", "200%", "400%"});
  platform::MenuItem outils_sep3{outils, "-"};
  platform::MenuItem afficher{outils, "A&fficher texte"};
  platform::MenuItem aide{*this, "?"};
  platform::MenuItem apropos{aide, "A props de ..."};
  platform::MenuItem Pourinf{aide, "Pour info..."};
  // Pop-up menus, never shown in the menu bar: the ruler's, the floating
  // window's and the page's.
  platform::MenuItem image2_mep{*this, "image2_mep"};
  platform::MenuItem image2_mise_en_page{image2_mep, "Mise en page"};
  platform::MenuItem image2_Tabulations{image2_mep, "Tabulations"};
  platform::MenuItem image2_sep{image2_mep, "-"};
  platform::ControlArray<platform::MenuItem> image2_tab =
      menus_numerotes(image2_mep, 1,
                      {"Tabulation 1", "Tabulation 2", "Tabulation 3", "Tabulation 4", "Tabulation 5", "Tabulation 6",
                       "Tabulation 7", "Tabulation 8"});
  platform::MenuItem barre_image9{*this, "barre_image9"};
  platform::MenuItem fermer_image9{barre_image9, "&Fermer"};
  platform::MenuItem deplacer_image9{barre_image9, ""};  // "&Déplacer"
  platform::MenuItem annuler_image9{barre_image9, "&Annuler"};
  platform::MenuItem barre_image10{*this, "barre_image10"};
  platform::MenuItem Enregistrer_10{barre_image10, "&Enregistrer"};
  platform::MenuItem Enregistrer_sous_10{barre_image10, "&Enregistrer_sous"};
  platform::MenuItem Deplacer_10{barre_image10, ""};  // "&Déplacer"
  platform::MenuItem Annuler_10{barre_image10, "&Annuler"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  void Form_Unload(int& cancel) override;

 private:
  void ouvrir_editeur_rtf();
  void placer_controles();
  void remplir_listes();
  void choisir_police_par_defaut(bool garder_selection);
  void appliquer_defauts();
  void remettre_defilements();
  void copier_texte_principal();
  void demander_mise_en_forme();
  void mise_en_forme_extraction();
  void montrer_boutons_leves();
  void rendre_principale();
  void Quitter_Click();
  void apropos_Click();
  void Image1_Click();

  // Page layout and preview.
  Rectangle_px papier() const;
  Rectangle_px zone() const;
  void dimensionner_page();
  void regler_defilements();
  void placer_reperes();
  // A move of a scroll bar moves the paper, not the text on it.
  void defiler(platform::ScrollBar& defilement, float& valeur_gardee, bool verticale);
  void zoom_Click();
  void zoom_choix_Click(int k);
  void ListeModifiable3_Click();
  void inserrer_décalage_Click(int k);
  void Minuterie1_Timer();
  platform::Shape& repere_tabulation(int k);
  // The ruler marker an etat_regle value names.
  platform::Shape& repere_regle(int etat);
  void ouvrir_mise_en_page();

  // Formatting: the cells of the selection of the edit box (first, last;
  // none when last < first), grown so that each exists.
  std::pair<int, int> cellules_choisies();
  // The page laid out and drawn again, then the caret.
  void relayer();
  void basculer_style(int16_t Cellule_rtf::*champ, Bouton_image& bouton, platform::MenuItem& item);
  void barre_Click();
  void Image12_Click();
  void appliquer_police();
  void ListeModifiable1_Click();
  void appliquer_taille();
  void ListeModifiable2_Click();
  void ListeModifiable2_KeyDown(int key_code);
  void changer_tailles(bool plus_grand);
  void egaliser_Click();
  void outils_Click();

  // Clipboard and insertion.
  int paragraphe_courant() const;
  void remplacer_selection(const std::string& texte);
  void copier_Click();
  void couper_Click();
  void coller_Click();
  void selectionner_tout_Click();
  void edition_Click();
  void inserrer_heure_Click();
  void inserrer_date_Click();
  void Inserrer_tab_Click();
  void Inserrer_ligne_Click();
  void convertir_Click(int k);
  // The find window opened in one of its modes.
  void ouvrir_recherche(const std::string& mode, bool legende_apres);

  // The floating text window, the pop-up menus of it and of the page, and
  // the moves in which one of them follows the mouse.
  void installer_fenetre_texte();
  void basculer_fenetre_texte();
  void montrer_fenetre_texte();
  void cacher_fenetre_texte();
  void Image9_MouseDown(double x, double y);
  void Image9_MouseMove(int boutons, double x, double y);
  void noter_souris(double x, double y);
  void deplacer_Click(int mode);
  void Image1_MouseMove(double x, double y);

  // Tracking.
  // Tracks an edit of the edit box, or of the hidden copy (`depuis_copie`).
  void suivre(const std::string& nouveau, bool depuis_copie);
  void ecrire_textes(const std::string& texte);
  void Texte2_Change();
  void Texte1_Change();
  void Image3_MouseUp(double x, double y);
  void Image10_MouseUp(double x, double y);
  bool texte2_visible() const;

  Document_rtf doc_;
  Etat_rtf etat_;
  std::vector<std::string> polices_;
  Mesure_ecran mesure_{polices_};
  Cache_mesure cache_{mesure_};
  // The face the text area draws with before the editor gives it one.
  std::string face_zone_initiale_;
  // The editor is writing its own text boxes: their changes are not edits.
  bool ecriture_textes_ = false;
};

namespace forms {
::rtf& rtf();
::rtf* rtf_existant();
// The editor gone, with its links (at the end of a main window's life).
void detruire_rtf();
}  // namespace forms
