#pragma once
// The help viewer "Aide de Scrivok": the topics and the page list of the
// keyword index on the left, the page on the right, and a bar of buttons for
// the history, the page chooser and the neighbouring pages. Its position and
// its history last from one run to the next in aide.ini.
//
// The page label `Etiquette1` is the viewer's only record of the page shown:
// every way to a page sets it, and its change shows the page.
#include "help/historique_aide.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class aide1 : public platform::Form {
 public:
  aide1();

  // The design position, where the window opens without aide.ini.
  static constexpr int kGaucheDepart = 2085;
  static constexpr int kHautDepart = 2250;

  platform::ComboBox ListeModifiable1{*this, true, platform::ComboBox::DropDownList};  // topics
  platform::HScrollBar DefilementH1{*this};                                            // index depth
  platform::ListBox Liste1{*this, true};                                               // page list
  platform::PictureBox Image1{*this};                                                  // the page's frame
  platform::Label Etiquette2{Image1, "titre"};
  platform::TextBox Texte1{Image1, true};
  platform::Label Etiquette3{Image1, "Voir aussi:"};
  platform::ComboBox ListeModifiable2{Image1, false, platform::ComboBox::DropDownList};  // links
  platform::Label Etiquette1{Image1, "Page : XX"};                                       // page label
  // Hidden lists: the links' target labels, the history as shown, the index.
  platform::ListBox Liste4{*this};
  platform::ListBox Liste5{*this};
  platform::ListBox Liste2{*this};
  platform::ListBox Liste3{*this};
  platform::CommandButton Commande2{*this};  // "&Précédent"
  platform::CommandButton Commande3{*this, "&Suivant"};
  platform::CommandButton Commande4{*this, "&Page"};
  platform::CommandButton Commande5{*this, "<"};
  platform::CommandButton Commande6{*this, ">"};
  platform::CommandButton Commande1{*this, "&Quitter"};

  // The history that Liste5 shows.
  const historique_aide& historique() const { return historique_; }

  // "&Page", or a click on the page label: the chooser opens and this window
  // waits, disabled, until it closes.
  void ouvrir_choix_page();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  void Form_Unload(int& cancel) override;

 private:
  void ouvrir_aide();
  void remplir_sujets();
  void lister_pages_sujet();
  void afficher_page_aide();
  void aller_page_liste();
  void Liste5_Click();
  void montrer_historique();
  void aller_page(int numero);
  void ListeModifiable2_Click();
  void enregistrer();
  void fermer_aide();

  historique_aide historique_;
};

namespace forms {
// Created on first use and loaded (its opening runs then).
::aide1& aide1();
::aide1* aide1_existant();
// The help windows destroyed (tests start afresh).
void detruire_aide();
}  // namespace forms
