#include "autoconfig/fenetre_auto.h"

#include <chrono>
#include <utility>

#include "autoconfig/essai_auto.h"
#include "common/program.h"
#include "page/apercu.h"
#include "page/fenetre_principale.h"
#include "page/filtre1.h"
#include "page/liens_auto.h"
#include "platform/dialogs.h"
#include "platform/events.h"

namespace {

// The window's font, as the original drew it (fontconfig picks the face).
constexpr const char* kPolice = "MS Sans Serif";
constexpr double kTaillePolice = 8.25;
// The viewport, twips.
constexpr int kLargeurVue = 540;
constexpr int kHauteurVue = 525;
// The tile shown moves at most this often: each move repaints the viewport.
constexpr auto kIntervalleTuiles = std::chrono::milliseconds(30);

// What the search does to the windows: this window's controls, the options
// window and the main window's page.
class Poste_fenetre : public Poste_auto {
 public:
  explicit Poste_fenetre(fenetre_auto& f) : f_(f) {}

  void montrer_etiquette(const std::string& texte) override {
    f_.Etiquette1.set_Caption(texte);
    f_.Etiquette1.Refresh();
  }
  void montrer_liste(const std::vector<std::string>& liste) override {
    f_.Liste1.Clear();
    for (const std::string& c : liste) f_.Liste1.AddItem(c);
  }
  void activer_quitter(bool actif) override { f_.Commande1.set_Enabled(actif); }
  void charger_copie() override {
    const Liens_fenetre_principale& liens = liens_fenetre_principale();
    f_.Image4.set_Picture(liens.page ? liens.page() : platform::Picture());
    f_.Image4.Move(0, 0);
    f_.Image4.Refresh();
  }
  Pixel_view copie() override {
    // Read only: the copy shares the main window's pixels until written.
    return view_of(std::as_const(f_.Image4).picture());
  }
  void vider_copie() override {
    f_.Image4.Move(f_.Image2.ScaleWidth() + 1, f_.Image2.ScaleHeight() + 1, 1, 1);
    f_.Image4.set_Picture(platform::Picture());
  }
  Rectangle_page zone() override { return apercu_page().echantillon_en_pixels_page(); }
  Taille_tuile tuile() override { return {f_.Image2.ScaleWidth(), f_.Image2.ScaleHeight()}; }
  void montrer_tuile(int x0, int y0) override {
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant - derniere_tuile_ < kIntervalleTuiles) return;
    derniere_tuile_ = maintenant;
    f_.Image4.Move(-x0, -y0);
  }
  void garder_a_l_ecran() override {
    if (f_.Top() < 0) f_.set_Top(0);
    if (f_.Left() < 0) f_.set_Left(0);
    if (f_.Top() + f_.Height() > platform::Screen::Height()) f_.set_Top(platform::Screen::Height() - f_.Height());
    if (f_.Left() + f_.Width() > platform::Screen::Width()) f_.set_Left(platform::Screen::Width() - f_.Width());
  }
  void activer_options(bool actif) override {
    if (filtre1* o = forms::emplacement_filtre1().peek()) o->set_Enabled(actif);
  }
  void masquer_echantillon() override {
    apercu_page().zones.echantillon.visible = false;
    if (filtre1* o = forms::emplacement_filtre1().peek()) o->afficher_zones();
  }
  void message(const std::string& texte) override {
    platform::msgbox(texte, platform::vbOKOnly, platform::application_title());
  }
  void fermer() override { f_.Unload(); }

 private:
  fenetre_auto& f_;
  std::chrono::steady_clock::time_point derniere_tuile_{};
};

}  // namespace

fenetre_auto::fenetre_auto(Reglages_extraction& reglages)
    : reglages_(reglages), poste_(std::make_unique<Poste_fenetre>(*this)) {
  set_Caption("Auto configuration.");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 4920, 3900);
  Liste1.Move(120, 120, 1800, 2100);
  Image2.set_ScaleMode(platform::ScaleMode::Pixels);
  Image2.Move(2100, 120, kLargeurVue, kHauteurVue);
  Image4.set_BorderStyle(0);
  Image4.set_AutoSize(true);
  Image4.set_AutoRedraw(true);
  Etiquette1.set_BorderStyle(1);
  Etiquette1.set_WordWrap(true);
  Etiquette1.Move(120, 2340, 4560, 900);
  Commande1.set_Caption("&Quitter");
  Commande1.Move(3480, 3360, 1200, 375);
  platform::Control* controles[] = {&Liste1, &Image2, &Etiquette1, &Commande1};
  for (platform::Control* c : controles) {
    c->set_FontName(kPolice);
    c->set_FontSize(kTaillePolice);
    c->set_FontBold(true);
  }
  Commande1.Click = [this] { Commande1_Click(); };
  // Alt+F4 stops the search as "&Quitter" does, keeping the best found so
  // far, and is refused while "&Quitter" is disabled.
  set_way_out(Commande1);
}

fenetre_auto::~fenetre_auto() = default;

void fenetre_auto::Form_Load() {
  centre_on_screen();
  Commande1.set_Enabled(false);
  recherche_a_lancer_ = true;
}

void fenetre_auto::Form_Activate() { lancer_recherche(); }

void fenetre_auto::lancer_recherche() {
  // An activation while the search yields (the user back from another
  // window) starts nothing.
  if (!recherche_a_lancer_ || etat_auto().auto_en_cours != 0) return;
  recherche_a_lancer_ = false;
  Essai_programme programme(reglages_, etat_auto());
  executer_recherche(etat_auto(), reglages_, *poste_, etapes ? *etapes : programme);
}

void fenetre_auto::Commande1_Click() { quitter_auto(etat_auto(), reglages_, *poste_); }

namespace forms {
platform::FormSlot<::fenetre_auto>& emplacement_auto() {
  // Never destroyed: its window must not outlive the application object at exit.
  static auto* slot = new platform::FormSlot<::fenetre_auto>;
  return *slot;
}
}  // namespace forms

namespace autoconfig {

void installer_auto_configuration() {
  liens_auto_configuration().afficher = [] { forms::fenetre_auto().Show(); };
}

void auto_configuration_macro(double gauche, double haut, double largeur, double hauteur,
                              const std::function<void()>& avant_attente) {
  Apercu& a = apercu_page();
  // At actual size the preview's pixels are page pixels.
  a.definir_zoom(Apercu::kZoomActuel);
  a.appliquer_zoom();
  Rectangle_vue& e = a.zones.echantillon;
  e.gauche = a.page().gauche + gauche;
  e.haut = a.page().haut + haut;
  e.largeur = largeur;
  e.hauteur = hauteur;
  e.visible = true;
  e.bord = kBordEchantillon;
  if (filtre1* o = forms::emplacement_filtre1().peek()) o->afficher_zones();
  fenetre_auto& f = forms::fenetre_auto();
  f.Show();
  f.Refresh();
  f.set_Enabled(true);
  if (avant_attente) avant_attente();
  // The search belongs to the window's activation; where the window system
  // gives none (offscreen, some Wayland compositors) it starts from here.
  platform::do_events_now();
  if (f.Visible()) f.lancer_recherche();
  f.wait_while_visible();
}

}  // namespace autoconfig
