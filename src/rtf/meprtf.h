#pragma once
// "Mise en page RTF": the editor's page set-up. One panel gives the page's
// size and four margins, the other the eight tab stops of a line and the
// lines "&OK" writes them to, all in centimetres. While it is open the editor
// is disabled; both buttons, and a close from the window manager, give it back.
#include <array>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class meprtf : public platform::Form {
 public:
  meprtf();

  void appliquer_mise_en_page();

  platform::OptionButton Option1{*this, "Feuille"};
  platform::OptionButton Option2{*this, "Tabulations"};
  // The sheet panel.
  platform::PictureBox Image1{*this};
  platform::TextBox Texte1{Image1};
  platform::TextBox Texte2{Image1};
  platform::TextBox Texte3{Image1};
  platform::TextBox Texte4{Image1};
  platform::TextBox Texte5{Image1};
  platform::TextBox Texte6{Image1};
  // The tab panel.
  platform::PictureBox Image2{*this};
  platform::TextBox Texte7{Image2};
  platform::TextBox Texte8{Image2};
  platform::TextBox Texte9{Image2};
  platform::TextBox Texte10{Image2};
  platform::TextBox Texte11{Image2};
  platform::TextBox Texte12{Image2};
  platform::TextBox Texte13{Image2};
  platform::TextBox Texte14{Image2};
  platform::ComboBox ListeModifiable1{Image2, false, platform::ComboBox::DropDownList};
  platform::TextBox Texte15{Image2};
  platform::SpinButton Spin1{Image2};
  platform::CommandButton Commande2{*this, "&OK"};
  platform::CommandButton Commande1{*this, "&Annuler"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  std::array<platform::TextBox*, 6> champs_feuille();
  std::array<platform::TextBox*, 8> champs_tabulations();
  void etiqueter(platform::Container& panneau, const char* legende, int gauche, int haut, platform::TextBox& champ);
  void montrer_panneau();
  void Texte15_Change();
  int ligne() const;
  void Spin1_SpinUp();
  void Spin1_SpinDown();
  void Annuler_Click();
  void rendre_editeur();

  std::vector<std::unique_ptr<platform::Label>> etiquettes_;
  // The activation has filled the fields since the load.
  bool rempli_ = false;
};

namespace forms {
::meprtf& meprtf();
::meprtf* meprtf_existant();
void detruire_meprtf();
}  // namespace forms
