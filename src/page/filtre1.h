#pragma once
// The options window "Options de chargement (SCRIVOK)": the live extraction
// settings, the preset, named-configuration and transform panels, the page
// preview and the zones. Its settings controls mirror a Reglages_extraction
// (the program's one by default): a user's change goes to the settings
// object, and every change of the object, whoever makes it, shows here.
//
// The preview, the zones and the page transforms mirror an Apercu (the
// program's one with the program's settings): the window turns mouse and
// button events into its operations and shows its state.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "page/apercu.h"
#include "page/reglages_extraction.h"
#include "page/transformations.h"
#include "page/zones.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class filtre1 : public platform::Form {
  // With the program's settings the window shows the program's preview;
  // with other settings (tests) it keeps one of its own.
  std::unique_ptr<Apercu> apercu_propre_;
  Apercu& apercu_;

 public:
  explicit filtre1(Reglages_extraction& reglages = reglages_extraction());
  ~filtre1() override;

  Reglages_extraction& reglages() { return reglages_; }
  Apercu& apercu() { return apercu_; }
  // The main window, disabled while this one is shown; "&OK" enables it again.
  // The program's window takes it, the page and the replacement of the main
  // window's pictures from liens_fenetre_principale() when these are not set.
  platform::Form* fenetre_principale = nullptr;
  // The zones drawn on the preview, mirrored by Forme7, Forme9, Forme11, Forme8.
  Zones& zones;
  // Shows the zones, the page's place and the preview's controls as the model holds them.
  void afficher_zones();
  void afficher_apercu();

  // The full-size page the window shows at its activation (the main
  // window's OCR.Image4): the page loaders give it before they show the window.
  void montrer_page(const platform::Picture& page);
  const platform::Picture& page() const { return page_; }
  // Called with the transformed page so that the main window replaces its
  // own pictures (OCR.Image4, OCR.Image5 and OCR.Dessin1, placed with
  // placer_vue_principale).
  std::function<void(const platform::Picture& page, Transformation t)> page_transformee;
  // Shows the auto-configuration window, not modal, once a sample is drawn;
  // when not set, the program's window goes through liens_auto_configuration().
  std::function<void()> afficher_auto_configuration;
  // One of the six transforms of the rotation panel, on the current page.
  void transformer(Transformation t);
  // What each activation does: the main window's page at its full size in
  // the preview at actual size, the extraction and exclusion counters at 0,
  // the main window disabled. For code that shows the window and cannot count
  // on the window system to activate it.
  void preparer_apercu();

  // Settings area.
  platform::Label Etiquette_filtre{*this};
  platform::OptionButton Option1{*this};
  platform::OptionButton Option2{*this};
  platform::OptionButton Option3{*this};
  platform::OptionButton Option4{*this};
  platform::HScrollBar DefilementH1{*this};
  platform::VScrollBar DefilementV1{*this};
  platform::Label Etiquette1{*this};
  platform::Label Etiquette_image{*this};
  platform::Label Etiquette2{*this};

  platform::Label Etiquette_taille{*this};
  platform::Label Etiquette_tolerance{*this};
  platform::Label Etiquette_maxi{*this};
  platform::Label Etiquette_points{*this};
  platform::Label Etiquette_points_mini{*this};
  platform::Label Etiquette_points_maxi{*this};
  platform::Label Etiquette_rapport{*this};
  platform::Label Etiquette_rapport_mini{*this};
  platform::Label Etiquette_rapport_maxi{*this};
  // jauge1..jauge7 with their arrows Spin1..Spin7 and labels Label1..Label7.
  platform::Gauge jauge1{*this}, jauge2{*this}, jauge3{*this}, jauge4{*this}, jauge5{*this}, jauge6{*this},
      jauge7{*this};
  platform::SpinButton Spin1{*this}, Spin2{*this}, Spin3{*this}, Spin4{*this}, Spin5{*this}, Spin6{*this}, Spin7{*this};
  platform::Label Label1{*this}, Label2{*this}, Label3{*this}, Label4{*this}, Label5{*this}, Label6{*this},
      Label7{*this};

  platform::Frame Cadre1{*this};
  platform::OptionButton Option5{Cadre1};
  platform::OptionButton Option6{Cadre1};
  platform::OptionButton Option7{Cadre1};
  platform::CheckBox Coche1{Cadre1};
  platform::CheckBox Coche2{Cadre1};
  platform::CheckBox Coche3{Cadre1};
  platform::CheckBox Coche4{Cadre1};
  platform::CheckBox Coche5{Cadre1};
  platform::CheckBox Coche6{Cadre1};
  platform::Label Etiquette_orthographe{Cadre1};
  platform::Gauge jauge8{Cadre1};
  platform::SpinButton Spin8{Cadre1};
  platform::Label Label8{Cadre1};

  // Preview and zones.
  platform::Label Etiquette_previsualisation{*this};
  platform::CommandButton Commande32{*this};
  platform::PictureBox Image1{*this};
  platform::Image Dessin1{Image1};
  platform::ControlArray<platform::Shape> Forme7, Forme9, Forme11;
  platform::Shape Forme8{Image1};  // the sample, above the slots
  platform::Label Etiquette_zone{*this};
  platform::Label Etiquette18{*this};
  platform::Label Etiquette_exclus{*this};
  platform::Label Etiquette19{*this};
  platform::Label Etiquette_colonne{*this};
  platform::Label Etiquette22{*this};
  // The counters' arrows and "/" buttons: extraction, exclusion, column.
  platform::SpinButton spin12{*this}, spin13{*this}, spin14{*this};
  platform::CommandButton Commande6{*this}, Commande7{*this}, Commande20{*this};
  // Zoom and panning.
  platform::Label Etiquette15{*this};
  platform::SpinButton spin11{*this, false};
  platform::SpinButton spin10{*this};
  platform::CommandButton Commande4{*this};
  platform::Gauge Jauge9{*this};
  platform::SpinButton Spin9{*this};

  // Bottom row.
  platform::CommandButton Commande8{*this};
  platform::CommandButton Commande3{*this};
  platform::CommandButton Commande2{*this};
  platform::CommandButton Commande5{*this};
  platform::CommandButton Commande1{*this};

  // Panels over the lower left part, one shown at a time.
  platform::PictureBox defaut{*this};
  platform::CommandButton Commande21{defaut}, Commande31{defaut}, Commande30{defaut}, Commande22{defaut},
      Commande27{defaut}, Commande26{defaut}, Commande23{defaut}, Commande28{defaut}, Commande24{defaut},
      Commande29{defaut}, Commande25{defaut};
  platform::PictureBox ocr_ini{*this};
  platform::ComboBox ListeModifiable1{ocr_ini, false, platform::ComboBox::DropDownList};
  platform::CommandButton Commande19{ocr_ini}, Commande18{ocr_ini}, Commande17{ocr_ini}, Commande16{ocr_ini};
  platform::PictureBox rotation{*this};
  platform::PictureBox Image4{static_cast<platform::Container&>(rotation)};
  platform::CommandButton Commande9{rotation}, Commande10{rotation}, Commande13{rotation}, Commande11{rotation},
      Commande12{rotation}, Commande14{rotation}, Commande15{rotation};
  platform::ProgressBar jauge10{rotation};
  // The small viewer whose inner height is the height of a row of tiles.
  platform::PictureBox Image2{static_cast<platform::Container&>(rotation)};

 protected:
  void Form_Load() override;
  // Focus coming from another window of the program (never a message box
  // closing or a return from another application).
  void Form_Activate() override;

 private:
  void Commande1_Click();
  void Commande32_Click();
  void Commande18_Click();
  // Shows value n of the settings object in its control, and every label.
  void montrer(int n);
  void montrer_libelles();
  void montrer_panneaux();
  void vers_reglages(int n, int v);
  void souris_bas(double x, double y);
  void souris_haut(double x, double y);
  void souris_deplacee(double x, double y);
  void Commande5_Click();
  void ramener_a_l_ecran();
  platform::Form* principale() const;
  const bool programme_;  // the program's window, bound to the program's settings

  Reglages_extraction& reglages_;
  bool montre_ = false;  // the window is being set from the settings object
  std::array<platform::OptionButton*, 7> options_;
  std::array<platform::Gauge*, 8> jauges_;
  std::array<platform::SpinButton*, 8> spins_;
  std::array<platform::Label*, 8> labels_;
  std::array<platform::CommandButton*, 10> prereglages_;
  platform::Picture page_;
  std::shared_ptr<bool> vivante_ = std::make_shared<bool>(true);
};

namespace forms {
platform::FormSlot<::filtre1>& emplacement_filtre1();
inline ::filtre1& filtre1() { return emplacement_filtre1()(); }
}  // namespace forms
