#pragma once
// The main window's "&Extraire" (menu, F5 and toolbar button 2): the
// extraction driver run with the main window's pictures and windows. The
// item's caption is the run flag: it follows drapeau_extraction().
#include "recognition/extraction_poste.h"

class OCR;

namespace shell {

// What one extraction shows and waits for in the main window. The stages
// still to come (separation, recognition, text assembly, font learning) are
// the driver's do-nothing defaults until they are built.
class Poste_OCR : public Poste_extraction {
 public:
  explicit Poste_OCR(OCR& f) : f_(f) {}
  void liberer_apercu() override;
  void vider_texte_pas() override;
  void vider_resultats() override;
  void montrer_page(const platform::Picture& image) override;
  platform::Picture* page_montree() override;
  Zones_page zones() override;
  int hauteur_vue_caractere() override;
  void sablier(bool actif) override;
  void signaler(const std::string& message, const std::string& titre) override;
  void attendre_options_reconnaissance() override;
  void separation_caracteres() override;
  void sortie_caracteres() override;
  void mise_en_texte() override;
  void apprentissage_police() override;

 private:
  OCR& f_;
};

// Installs the command on menu_extraire and binds the item's caption to the
// run flag, for as long as `f` lives.
void installer_extraction(OCR& f);

}  // namespace shell
