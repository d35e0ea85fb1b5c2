#include "shell/main_window/commande_extraire.h"

#include <memory>

#include "common/program.h"
#include "page/filtre1.h"
#include "page/filtre2.h"
#include "platform/dialogs.h"
#include "recognition/binarisation.h"
#include "recognition/extraction.h"
#include "shell/main_window/OCR.h"

namespace shell {

namespace {
// Size of the options window's emptied preview pictures, pixels.
constexpr int kApercuVide = 10;
}  // namespace

void PosteOCR::liberer_apercu() {
  if (filtre1* f1 = forms::emplacement_filtre1().peek()) {
    for (platform::PictureBox* p : {static_cast<platform::PictureBox*>(&f1->Dessin1), &f1->Image4}) {
      p->set_Picture(platform::Picture());
      p->Move(p->Left(), p->Top(), kApercuVide, kApercuVide);
    }
  }
  f_.Refresh();
}

void PosteOCR::vider_texte_pas() { f_.Texte2.set_Text(""); }

void PosteOCR::vider_resultats() {
  f_.Image2.Cls();
  f_.Texte1.set_Text("");
}

void PosteOCR::montrer_page(const platform::Picture& image) {
  f_.Dessin1.set_Picture(image);
  f_.Dessin1.Refresh();
}

ZonesPage PosteOCR::zones() {
  filtre1& f1 = forms::filtre1();
  return zones_page(f1.zones, f1.Dessin1.Left(), f1.Dessin1.Top());
}

int PosteOCR::hauteur_vue_caractere() { return f_.Image2.ScaleHeight(); }

void PosteOCR::sablier(bool actif) { platform::set_hourglass(actif); }

void PosteOCR::attendre_options_reconnaissance() { ::attendre_options_reconnaissance(forms::filtre2()); }

void installer_extraction(OCR& f) {
  auto poste = std::make_shared<PosteOCR>(f);
  PosteOCR* p = poste.get();
  f.commande(f.menu_extraire, [p] { commande_extraire(*p); });
  f.a_la_destruction(poste);

  // The caption follows the run flag while the window lives.
  auto vivante = std::make_shared<bool>(true);
  OCR* fenetre = &f;
  f.menu_extraire.set_Caption(drapeau_extraction().caption());
  drapeau_extraction().on_change([fenetre, vivante](const std::string& c) {
    if (*vivante) fenetre->menu_extraire.set_Caption(c);
  });
  struct Gardien {
    explicit Gardien(std::shared_ptr<bool> v) : vivante(std::move(v)) {}
    Gardien(const Gardien&) = delete;
    Gardien& operator=(const Gardien&) = delete;
    ~Gardien() { *vivante = false; }
    std::shared_ptr<bool> vivante;
  };
  f.a_la_destruction(std::make_shared<Gardien>(vivante));
}

}  // namespace shell
