#pragma once
// Font learning as the main window runs it: the questions as message boxes,
// the log in the result text, the learning font and page size of the label
// OCR.Etiquette2, each step's page shown in the page view fitted to the pane.
#include "recognition/extraction_poste.h"
#include "recognition/police_apprentissage.h"

class OCR;

namespace shell {

class Poste_police_OCR : public Poste_police {
 public:
  explicit Poste_police_OCR(OCR& f) : f_(f) {}
  int msgbox(const std::string& texte, int boutons, const std::string& titre) override;
  bool pas_a_pas() const override;
  void ecrire_resultat(const std::string& texte) override;
  void vider_caractere() override;
  platform::FontSpec police() const override;
  int largeur_page() const override;
  int hauteur_page() const override;
  void montrer_etape(const platform::Picture& page) override;

 private:
  OCR& f_;
};

// The run of the Extract command while a font is being learnt, on the run's
// `e` and `r` as the command handed them, with `poste` (the main window's
// extraction door) for each step's extraction.
void apprentissage_police_ocr(OCR& f, Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste);

}  // namespace shell
