#pragma once
// The writing aid's window over the words of the main window's result text:
// the word list, the lookup in the word base with the definition, synonyms,
// word class and picture of the entry found, the entry arrows, the near
// words, the occurrences and their replacement, and the sentence checker.
//
// Hidden workers chain the work as their change events run: the position
// label Etiquette13 (the sentence is cut out, then checked through the
// sentence label Etiquette8), the entry number label Etiquette11 (class and
// flags), the definition holder Texte1 (wrapping) and the first-line label
// Etiquette19 (the lines shown). Like the original's labels, each runs its
// chain only when its text really changes (changer()).
#include <array>
#include <cstdint>
#include <string>

#include "common/cp1252.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/picture.h"
#include "writing_aid/homonymes.h"

class change_text;

// What the aid works on: the main window (enabled again by "&Quitter") and
// its result text, read whole and written back whole.
struct Liens_aide {
  platform::Form* principale = nullptr;
  platform::TextBox* texte = nullptr;
};

class ortho : public platform::Form {
 public:
  ortho();
  ~ortho() override;

  // Known before the first Load, which reads the text.
  void set_liens(const Liens_aide& liens) { liens_ = liens; }
  const Liens_aide& liens() const { return liens_; }

  // "&Quitter": the main window enabled and repainted, temp.bmp deleted, the
  // window unloaded. Unload() from code does none of the first two.
  void quitter_aide_texte();
  // The text editor's return: the display reset and the word list rebuilt
  // from the new result text.
  void retour_editeur(const std::string& texte);

  // The picture strip's state (the image library reads the same strip).
  int16_t cellule_animation() const { return cellule_animation_; }
  int16_t pas_animation() const { return pas_animation_; }
  int etape_homonymes() const { return etape_homonymes_; }
  const std::array<int, 10>& codes_conseils() const { return codes_conseils_; }

  platform::Label Etiquette9{*this};
  platform::ComboBox ListeModifiable1{*this};
  platform::Label Etiquette12{*this, cp1252::from_utf8("N°")};
  platform::Label Etiquette11{*this, "[Aucun]"};
  platform::SpinButton Spin2{*this};
  platform::Label Etiquette10{*this};
  platform::CommandButton Commande6{*this, "..."};
  platform::SpinButton Spin1{*this};
  platform::Label Etiquette1{*this};
  platform::Image Dessin1{*this};
  platform::Label Etiquette6{*this};
  platform::Line Ligne2{*this};
  platform::Label Etiquette14{*this};
  platform::SpinButton Spin4{*this};
  platform::Label Etiquette2{*this, "Synonymes"};
  platform::ListBox Liste1{*this, true};
  platform::Label Etiquette4{*this, "Homonymes"};
  platform::CommandButton Commande5{*this, "..."};
  platform::ListBox Liste2{*this};
  platform::CommandButton Commande2{*this, "&Remplacer"};
  platform::CommandButton Commande4{*this, "&Nouveau"};
  platform::Label Etiquette18{*this, "Emploi"};
  platform::Label Etiquette3{*this, "Grammaire"};
  platform::Label Etiquette17{*this};
  platform::CheckBox Coche1{*this}, Coche2{*this}, Coche3{*this}, Coche4{*this};
  platform::CheckBox Coche5{*this}, Coche6{*this}, Coche7{*this}, Coche8{*this};
  platform::Label Etiquette5{*this}, Etiquette21{*this}, Etiquette22{*this}, Etiquette23{*this};
  platform::Label Etiquette24{*this}, Etiquette25{*this}, Etiquette26{*this}, Etiquette27{*this};
  platform::Shape Cadre_phrase{*this};
  platform::Label Etiquette8{*this};
  platform::Line Ligne1{*this};
  platform::ControlArray<platform::Label> Etiquette7;  // slots 1 to 9
  platform::Label Etiquette16{*this, "1"};
  platform::SpinButton Spin3{*this};
  platform::CommandButton Commande3{*this, "&Corriger"};
  platform::CommandButton Commande1{*this, "&Quitter"};
  platform::Timer Minuterie1{*this, 100};
  platform::Timer Minuterie2{*this, 100};
  // The hidden workers, right of the visible area.
  platform::TextBox Texte1{*this, true};
  platform::Label Etiquette13{*this};
  platform::Label Etiquette15{*this};
  platform::Label Etiquette19{*this, "1"};
  platform::Label Etiquette20{*this, "0"};
  // The pop-up menu of "&Nouveau".
  platform::MenuItem Nouveau_mot_im{*this, "Nouveau"};
  platform::MenuItem menu_nouveau_mot{Nouveau_mot_im, "&Mot"};
  platform::MenuItem menu_nouvelle_image{Nouveau_mot_im, "&Image"};
  // The picture strip of the animation, 57 cells.
  platform::PictureClip PicClip1;

  // The eight flag boxes and their captions, in order.
  std::array<platform::CheckBox*, 8> coches();
  std::array<platform::Label*, 8> legendes();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_Activate() override;

 private:
  // Sets a worker's text, running its change only on a real change.
  void changer(platform::Label& l, const std::string& texte);
  void changer(platform::TextBox& t, const std::string& texte);
  std::string texte_principal() const;
  void ecrire_texte_principal(const std::string& texte);
  // The whole number a label holds, 0 for any other text ("[Aucun]").
  static long long valeur(const platform::Label& l);
  long long position() const { return valeur(Etiquette13); }
  void disposer();
  void etat_de_depart();

  // The lookup.
  void liste_mots_texte();
  void chercher_mot(int touche);
  void une_recherche();
  void afficher_entree(uint32_t n);
  void afficher_fiche_mot(uint32_t n);
  void afficher_emploi();
  void chercher_image_mot(std::string cle);
  void parcourir_base(bool arriere);
  void titre_change();
  void animer();
  void relancer_homonymes() { mot_cherche_.clear(); }

  // The definition.
  void paginer_definition();
  void montrer_lignes();
  void defiler_definition(bool arriere);
  void mot_clique(double x, double y);

  // Occurrences, replacement, near words.
  void parcourir_occurrences(bool suivante);
  void armer_remplacement(platform::ListBox& liste, const char* legende);
  void remplacer_mot();
  void chercher_homonyme_choisi();
  void chercher_homonymes();
  void vider_homonymes();
  void montrer_contexte(long long p, size_t longueur);

  // The sentence checker.
  void extraire_phrase();
  void verifier_phrase();
  void parcourir_conseils(bool arriere);
  void corriger_phrase();
  void ouvrir_editeur();

  Liens_aide liens_;
  int16_t cellule_animation_ = 0;  // kept from one opening to the next
  int16_t pas_animation_ = 1;
  bool recherche_en_cours_ = false;
  bool index_images_signale_ = false;  // a damaged image index is told once an opening
  bool recherche_demandee_ = false;    // a lookup asked for while one ran
  size_t longueur_occurrence_ = 0;     // the word whose occurrence the position label holds
  bool decoupage_en_cours_ = false;
  bool initialisation_ = false;  // design values being put back: no chain runs
  int etape_homonymes_ = 0;
  std::string mot_cherche_;
  std::string position_cherchee_;
  Liste_homonymes homonymes_;
  std::array<int, 10> codes_conseils_{};  // slots 1 to 9 (0 unused)
};
