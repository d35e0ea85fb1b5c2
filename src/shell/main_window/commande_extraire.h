#pragma once
// The main window's "&Extraire" (menu, F5 and toolbar button 2): the
// extraction driver run with the main window's pictures and windows. The
// item's caption is the run flag: it follows drapeau_extraction().
#include "recognition/extraction_poste.h"

class OCR;

namespace shell {

// What one extraction shows and waits for in the main window, and its later
// stages (separation, recognition, text assembly, font learning), each run
// with the state and settings the driver hands it.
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
  void separation_caracteres(Etat_extraction& e, const Reglages_extraction& r) override;
  void sortie_caracteres(Etat_extraction& e, const Reglages_extraction& r) override;
  void mise_en_texte(const Reglages_extraction& r) override;
  void apprentissage_police(Etat_extraction& e, Reglages_extraction& r) override;

 private:
  OCR& f_;
};

// Installs the command on menu_extraire and binds the item's caption to the
// run flag, for as long as `f` lives. The command takes the program's run
// state and extraction options once, and hands them to the driver.
void installer_extraction(OCR& f);

}  // namespace shell
