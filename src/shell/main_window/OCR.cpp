/*
 * Builds the main window and ties its menus, toolbar buttons and panels to commands. The
 * constructor first lists the items that run commands and those that wait for the memory, disables
 * them, creates the buttons, and only then installs commands, since each installation refreshes
 * the whole toolbar. A click on a button goes through actions_boutons_, mostly to the matching
 * menu item, whose Click holds the real action. Enabled states flow the same way, from items to
 * buttons. The accessors at the end own the shell's windows, create them on demand and destroy
 * them with the main window last.
 */
#include "shell/main_window/OCR.h"

#include <algorithm>

#include "common/cp1252.h"
#include "correction/dictionary/fenetres_dico.h"
#include "help/aide1.h"
#include "help/infojour.h"
#include "memory_editors/multific.h"
#include "platform/application.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/options.h"
#include "shell/main_window/present.h"
#include "shell/main_window/propos.h"
#include "shell/startup/barre_outils.h"
#include "translator/english.h"

namespace {
// Design geometry. The toolbar strip and its buttons are in twips; the rest
// of the window is laid out in pixels.
constexpr int kHauteurBarreOutils = 405;  // twips
constexpr int kLargeurBouton = 390;       // twips
constexpr int kHauteurBouton = 375;       // twips
// The same gap is left above and below a button: 15 + 375 + 15 = 405, the height of the strip.
constexpr int kHautBouton = 15;           // twips
constexpr int kHauteurBarreEtat = 20;     // pixels
constexpr int kLargeurPanneau = 200;      // pixels
constexpr int kHauteurPanneau = 156;      // pixels

// Captions of the toolbar items, item k at index k.
// clang-format off
const char* const kLegendesBarre[shell::kElementsBarre] = {
    "Quitter", "Enregistrer", "Ouvrir", "Scanner", "Extraire", "Traducteur", "A propos de Scrivok",
    "Fenêtre caractères", "Bouton \"Barre d'outil\"", "Bouton \"Barre d'état\"", "Exportation RTF", "Aide",
    "Forme de caractères", "Editeur de caractères"};
// clang-format on
}  // namespace

// The main window's progress: the stage caption, the bar, and the caption of
// the window while it is minimised.
class OCR::Sortie_avancement : public Avancement {
 public:
  // Keeps a plain reference: the window owns this object through avancement_, so the two live and
  // die together.
  explicit Sortie_avancement(OCR& f) : f_(f) {}
  void etape(const std::string& texte) override { f_.Etiquette3.set_Caption(texte); }
  void pourcentage(int valeur) override { f_.Jauge2.set_Value(valeur); }
  // Read back from the bar itself, so there is no second copy of the percentage to keep in step.
  int valeur_pourcentage() const override { return f_.Jauge2.Value(); }
  bool fenetre_reduite() const override { return f_.windowState() == platform::WindowState::Minimized; }
  void titre_fenetre(const std::string& texte) override { f_.set_Caption(texte); }

 private:
  OCR& f_;
};

OCR::OCR() : avancement_(std::make_unique<Sortie_avancement>(*this)) {
  set_Caption("SCRIVOK");
  set_ScaleMode(platform::ScaleMode::Pixels);
  // A replaceable hook: assigning another function to terminer after construction changes how the
  // program ends without touching the quit code.
  terminer = [] { platform::Application::quit(); };

  // Shortcuts.
  menu_nouveau.set_Shortcut("F2");
  menu_enregistrer.set_Shortcut("Ctrl+E");
  Menu_quitter.set_Shortcut("Ctrl+Q");
  charger_fichier.set_Shortcut("F4");
  charger_presse.set_Shortcut("Ctrl+Ins");
  Charger_ole.set_Shortcut("Ctrl+F4");
  menu_extraire.set_Shortcut("F5");
  menu_couleur.set_Shortcut("F7");
  menus_pas_pas.set_Shortcut("F8");
  menu_texte1.set_Shortcut("Ctrl+X");
  menu_texte2.set_Shortcut("Ctrl+C");
  menu_texte3.set_Shortcut("Ctrl+V");
  menu_texte7.set_Shortcut("Ctrl+P");
  menu_texte4.set_Shortcut("Ctrl+D");
  menu_texte5.set_Shortcut("Ctrl+S");
  menu_texte6.set_Shortcut("Ctrl+T");
  conv_rtf.set_Shortcut("Ctrl+R");
  menu_macro_exec.set_Shortcut("Ctrl+M");
  menu_options.set_Shortcut("Ctrl+O");
  menu_traducteur.set_Shortcut("F3");
  menu_editer.set_Shortcut("F11");
  menu_forme.set_Shortcut("F12");
  menu_schéma.set_Shortcut("F9");
  menu_aide.set_Shortcut("F1");

  // The external menus exist from the start, hidden until they are filled.
  separ12.set_Visible(false);
  menu_menus_e1.set_Visible(false);
  menu_menus_e2.set_Visible(false);
  // The items are created once with a blank caption; filling the menus later needs only new
  // captions and visibility, and the pointers stored in elements_ stay usable.
  for (int j = 0; j < 20; ++j) {
    menu_menus_1.emplace(j, menu_menus_e1, " ");
    menu_menus_2.emplace(j, menu_menus_e2, " ");
  }
  const auto coches = shell::coches_barre_initiales();
  for (int k = 0; k < shell::kElementsBarre; ++k) {
    auto& item = menu_outil_c.emplace(k, menu_barre, cp1252::from_utf8(kLegendesBarre[k]));
    item.set_Checked(coches[k]);
  }
  menu_outil.set_Checked(true);
  menu_état.set_Checked(true);

  // Every item that runs a command, and those of them that need the memory.
  for (platform::MenuItem* m :
       {&menu_nouveau,      &menu_enregistrer,  &Menu_quitter,    &menu_scanner_2,     &menu_scanner_choix_2,
        &charger_fichier_2, &charger_presse_2,  &menu_scanner,    &menu_scanner_choix, &charger_fichier,
        &charger_presse,    &Charger_ole,       &menu_extraire,   &menus_pas_pas,      &menu_couleur,
        &menu_texte1,       &menu_texte2,       &menu_texte3,     &menu_texte7,        &menu_texte4,
        &menu_texte5,       &menu_texte6,       &conv_rtf,        &menu_envoi_dico,    &menu_sup_dico,
        &menu_fic_dico,     &menu_multifichier, &menu_macro_exec, &menu_macro_enr,     &menu_macro_sup,
        &menu_rtf,          &menu_menus_c,      &menu_executer,   &menu_outil,         &menu_état,
        &menu_options,      &menu_aide_texte,   &menu_rage_dico,  &menu_traducteur,    &menu_remplacement,
        &menu_fenetre_car,  &menu_forme,        &menu_editer,     &Menu_police,        &menu_schéma,
        &menu_aide,         &menu_info_j,       &menu_info,       &menu_simple,        &menu_propos})
    elements_.push_back(m);
  for (int k = 0; k < shell::kElementsBarre; ++k) elements_.push_back(&menu_outil_c[k]);
  for (int j = 0; j < 20; ++j) {
    elements_.push_back(&menu_menus_1[j]);
    elements_.push_back(&menu_menus_2[j]);
  }
  // Three entries, menu_macro, menu_texte and menu_charger, are submenus that run nothing
  // themselves and are absent from elements_. bloquer_commandes_memoire recognises them by that
  // absence, so adding a submenu to elements_ would leave it disabled for want of a command.
  attend_memoire_ = {&menu_multifichier, &menu_macro,   &menu_macro_exec, &menu_macro_enr,    &menu_macro_sup,
                     &menu_texte,        &menu_texte1,  &menu_texte2,     &menu_texte3,       &menu_texte7,
                     &menu_texte4,       &menu_texte5,  &menu_texte6,     &conv_rtf,          &menu_extraire,
                     &menu_forme,        &menu_editer,  &menu_scanner_2,  &charger_fichier_2, &charger_presse_2,
                     &menu_charger,      &menu_scanner, &charger_fichier, &charger_presse,    &Charger_ole,
                     &Menu_police};
  // Items start disabled and commande() enables them one by one, so an item that never receives a
  // command stays grey. The second loop matters for the three submenus, which this one does not
  // reach.
  for (auto* m : elements_) m->set_Enabled(false);
  for (auto* m : attend_memoire_) m->set_Enabled(false);

  // The toolbar strip and its 14 buttons; each runs the command of its item.
  Image6.set_Align(platform::AlignTo::Top);
  Image6.set_Height(platform::twips_to_pixels(kHauteurBarreOutils));
  actions_boutons_.resize(shell::kElementsBarre);
  for (int b = 0; b < shell::kElementsBarre; ++b) {
    auto& bouton = Commande.emplace(b, Image6);
    // The buttons are all put at the left edge and hidden; this only fixes their size and top, not
    // their place in the strip.
    bouton.Move(0, kHautBouton, kLargeurBouton, kHauteurBouton);
    bouton.set_Visible(false);
    // b is captured by value because the loop variable is gone when the click comes. The action is
    // looked up at click time, so a later commande_bouton() takes effect without rewiring the
    // button.
    bouton.Click = [this, b] { Commande_Click(b); };
    bouton.MouseMove = [this, b](int, int, double, double) { afficher_indice(b); };
  }
  // Button numbers do not follow the item numbers of kLegendesBarre: extraction is button 2 but
  // item 4, the translator button 4 but item 5. Buttons 3 and 7 open a submenu instead of clicking
  // an item. The order here must match the source table in actualiser_boutons.
  actions_boutons_[0] = [this] { Menu_quitter.click(); };
  actions_boutons_[1] = [this] { menu_enregistrer.click(); };
  actions_boutons_[2] = [this] { menu_extraire.click(); };
  actions_boutons_[3] = [this] { menu_charger.popup(); };
  actions_boutons_[4] = [this] { menu_traducteur.click(); };
  actions_boutons_[5] = [this] { menu_propos.click(); };
  actions_boutons_[6] = [this] { menu_fenetre_car.click(); };
  actions_boutons_[7] = [this] { menu_barre.popup(); };
  actions_boutons_[8] = [this] { menu_état.click(); };
  actions_boutons_[9] = [this] { menu_rtf.click(); };
  actions_boutons_[10] = [this] { menu_aide.click(); };
  actions_boutons_[11] = [this] { menu_forme.click(); };
  actions_boutons_[12] = [this] { menu_editer.click(); };
  actions_boutons_[13] = [this] { menu_scanner_2.click(); };
  for (auto* image : {&Image9, &Image10, &Image11}) image->set_Visible(false);
  dessiner_boutons();

  // The status bar: stage, progress, hint.
  Image7.set_Align(platform::AlignTo::Bottom);
  Image7.set_Height(kHauteurBarreEtat);
  Image7.set_ScaleMode(platform::ScaleMode::Pixels);
  Etiquette3.Move(6, 3, 260, 15);
  Etiquette3.set_Caption("Attente");
  Jauge2.Move(270, 3, 150, 14);
  Etiquette4.Move(430, 3, 10, 15);
  Etiquette4.set_AutoSize(true);
  Etiquette4.set_Visible(false);
  Etiquette4.Change = [this] { Etiquette4_Change(); };
  Minuterie1.set_Enabled(false);
  // Works as a one-shot: the tick empties the hint and stops the timer, which then stays idle
  // until something enables it again.
  Minuterie1.Tick = [this] {
    Etiquette4.set_Caption("");
    Minuterie1.set_Enabled(false);
  };

  // The image pane, the page pictures and the result text.
  Image1.set_BorderStyle(1);
  Image1.set_ScaleMode(platform::ScaleMode::Pixels);
  Dessin1.set_Stretch(true);
  Dessin1.Move(0, 0, 100, 100);
  Image4.set_Visible(false);
  Image4.set_AutoSize(true);
  Image5.set_Visible(false);
  Texte1.set_ScrollBars(3);
  Texte1.set_ForeColor(0x000000);
  Texte1.set_BackColor(0xFFFFFF);
  Texte1.set_Enabled(false);
  // menu_dico is in neither elements_ nor attend_memoire_, so the memory load does not touch it;
  // here it follows the text alone and is greyed whenever the text becomes empty.
  Texte1.Change = [this] { menu_dico.set_Enabled(!Texte1.Text().empty()); };
  menu_dico.set_Enabled(false);
  Forme1.set_BorderColor(0x808080);
  Ligne1.set_BorderColor(0x808080);
  Etiquette2.set_Visible(false);

  // The character panel.
  Image8.set_ScaleMode(platform::ScaleMode::Pixels);
  Image8.set_BorderStyle(1);
  // The top clears the toolbar strip by 10 pixels: at 96 dots per inch, 405 twips are 27 pixels,
  // which puts the panel at 37.
  Image8.Move(10, 10 + platform::twips_to_pixels(kHauteurBarreOutils), kLargeurPanneau, kHauteurPanneau);
  Image2.set_ScaleMode(platform::ScaleMode::Pixels);
  // 80 x 40 inside its border: one pixel per cell of a character image.
  Image2.Move(4, 4, 82, 42);
  Image2.set_BackColor(0xFFFFFF);
  Texte2.Move(90, 4, 104, 20);
  Texte2.set_MaxLength(10);
  Coche2.Move(90, 26, 104, 18);
  Commande5.Move(4, 48, 60, 22);
  Commande6.Move(68, 48, 62, 22);
  Commande7.Move(134, 48, 62, 22);
  jauge1.Move(4, 76, 150, 18);
  // Set before the Change handler is attached, so jauge1_Change does not run during construction;
  // Label1 is therefore given the matching "40%" by hand. Change both values together.
  jauge1.set_Value(40);
  jauge1.Change = [this] { jauge1_Change(); };
  Label1.Move(158, 78, 40, 16);
  Label1.set_Caption("40%");
  for (int i = 0; i < 3; ++i) {
    auto& t = Texte3.emplace(i, Image8);
    // Left edges fall at 4, 48 and 92, leaving 4 pixels between boxes; the last ends at 132, short
    // of the swatch at 140.
    t.Move(4 + 44 * i, 100, 40, 20);
    t.set_Text("0");
    t.Change = [this] { Texte3_Change(); };
  }
  Image3.Move(140, 100, 54, 20);
  Image3.set_BackColor(0x000000);
  for (auto* c : std::initializer_list<platform::Control*>{&Texte2, &Coche2, &Commande5, &Commande6, &Commande7})
    c->set_Visible(false);

  // The commands of the shell itself.
  commande(Menu_quitter, [this] { Menu_quitter_Click(); });
  commande(menu_outil, [this] { menu_outil_Click(); });
  commande(menu_état, [this] { menu_état_Click(); });
  for (int k = 0; k < shell::kElementsBarre; ++k) commande(menu_outil_c[k], [this, k] { menu_outil_c_Click(k); });
  commande(menu_options, [this] { menu_options_Click(); });
  commande(menu_propos, [this] { menu_propos_Click(); });
  commande(menu_info_j, [this] { menu_info_j_Click(); });
  commande(menu_fenetre_car, [this] { menu_fenetre_car_Click(); });
  commandes::installer(*this);

  Move(0, 0, 12000, 9000);
  // Done last, so progress is directed at this window only once its label and bar are set up.
  definir_avancement(avancement_.get());
}

OCR::~OCR() {
  // The registered progress is withdrawn only if it is still this window's own. Leaving it would
  // keep a pointer to an object about to be destroyed, while clearing it blindly would drop one
  // that somebody else has registered since.
  if (&avancement() == avancement_.get()) definir_avancement(nullptr);
}

bool OCR::attend_memoire(const platform::MenuItem* m) const {
  return std::find(attend_memoire_.begin(), attend_memoire_.end(), m) != attend_memoire_.end();
}

void OCR::commande(platform::MenuItem& item, std::function<void()> action) {
  item.Click = std::move(action);
  commandes_.insert(&item);
  // Before the memory is ready, Menu_quitter is enabled at once but menu_extraire stays grey;
  // bloquer_commandes_memoire(false) enables it later because commandes_ now contains it. Calling
  // this again for an item replaces its action.
  item.set_Enabled(memoire_prete_ || !attend_memoire(&item));
  actualiser_boutons();
}

// Throws std::out_of_range for a number outside 0..13. The button's enabled state still comes from
// its menu item, whatever the new action does.
void OCR::commande_bouton(int b, std::function<void()> action) { actions_boutons_.at(b) = std::move(action); }

void OCR::bloquer_commandes_memoire(bool bloquer) {
  for (auto* m : attend_memoire_) {
    // A submenu has no command of its own, so it is enabled on unblocking without that test; an
    // ordinary item without a command remains disabled even when the memory is ready.
    const bool parent = std::find(elements_.begin(), elements_.end(), m) == elements_.end();
    m->set_Enabled(!bloquer && (parent || a_une_commande(*m)));
  }
  Texte1.set_Enabled(!bloquer);
  actualiser_boutons();
}

// Copies states by button number. Button 7 has no source because it opens the toolbar menu, and so
// stays enabled; button 3 follows the submenu menu_charger. Code that changes an item's state
// directly must call this afterwards, or the button keeps its old state.
void OCR::actualiser_boutons() {
  // clang-format off
  const platform::MenuItem* source[shell::kElementsBarre] = {
      &Menu_quitter, &menu_enregistrer, &menu_extraire, &menu_charger, &menu_traducteur, &menu_propos,
      &menu_fenetre_car, nullptr, &menu_état, &menu_rtf, &menu_aide, &menu_forme, &menu_editer, &menu_scanner_2};
  // clang-format on
  for (int b = 0; b < shell::kElementsBarre; ++b) Commande[b].set_Enabled(source[b] == nullptr || source[b]->Enabled());
}

void OCR::Commande_Click(int bouton) {
  // at() checks the number, and the test skips an empty action, since calling an empty
  // std::function would throw.
  if (actions_boutons_.at(bouton)) actions_boutons_[bouton]();
}

// --- the accessors ------------------------------------------------------------
namespace forms {
namespace {
// Held in a plain pointer rather than a FormSlot like the other three, so that creating the window
// and loading it can be separate steps.
std::unique_ptr<::OCR>& ocr() {
  static std::unique_ptr<::OCR> f;
  return f;
}
platform::FormSlot<::present>& slot_present() {
  static platform::FormSlot<::present> s;
  return s;
}
platform::FormSlot<::options>& slot_options() {
  static platform::FormSlot<::options> s;
  return s;
}
platform::FormSlot<::propos>& slot_propos() {
  static platform::FormSlot<::propos> s;
  return s;
}
}  // namespace

::OCR& OCR_sans_charger() {
  // The pointer is set only after the constructor returns. Code run by the constructor, such as
  // commandes::installer, must use the reference it is given: calling this function from there
  // would start building a second window.
  if (!ocr()) ocr() = std::make_unique<::OCR>();
  return *ocr();
}
::OCR& OCR() {
  auto& f = OCR_sans_charger();
  f.load();
  return f;
}
::OCR* OCR_existant() { return ocr().get(); }
::present& present() { return slot_present()(); }
::present* present_existant() { return slot_present().peek(); }
::propos* propos_existant() { return slot_propos().peek(); }
::options& options() { return slot_options()(); }
::propos& propos() { return slot_propos()(); }

void detruire_tout() {
  // The links to the tools are reset and the dependent windows destroyed while the main window
  // still exists.
  commandes::reinitialiser_liens_outils();
  detruire_fenetres_memoire();
  detruire_fenetres_dico();
  // The translator keeps the main window too, and loads its dictionaries
  // from the program folder only when it loads: closed with the main window.
  if (::english* e = english_existant(); e != nullptr && e->loaded()) e->Unload();
  detruire_infojour();
  detruire_aide();
  slot_propos().destroy();
  slot_options().destroy();
  slot_present().destroy();
  // reset() empties the pointer before deleting the window, so OCR_existant() returns nullptr
  // during its destructor. The next call to OCR() or OCR_sans_charger() builds a new window.
  ocr().reset();
}
}  // namespace forms
