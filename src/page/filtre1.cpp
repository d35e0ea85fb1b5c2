/*
 * Runs the loading options window as a view over two models: the settings object reglages_ and the
 * preview apercu_ with its zones. A user's change goes through vers_reglages to the settings,
 * whose listener calls montrer to write the kept value back into the controls; montre_ stops those
 * writes from looping. Mouse and arrow actions change apercu_, then afficher_apercu copies its
 * state to the screen. Form_Activate fetches the page and disables the main window;
 * Commande1_Click enables it again and drops the shown pictures. transformer replaces the page
 * here and in the main window.
 */
#include "page/filtre1.h"

#include <cerrno>
#include <cmath>

#include "common/cp1252.h"
#include "common/fenetre_macros.h"
#include "page/etat_page.h"
#include "page/fenetre_principale.h"
#include "page/fichier_options.h"
#include "page/libelles_reconnaissance.h"
#include "page/liens_auto.h"
#include "page/prereglages.h"
#include "platform/dialogs.h"
#include "settings/reglages.h"

namespace {

// Geometry in twips.
constexpr int kLargeurFenetre = 10140;
constexpr int kHauteurFenetre = 8520;
constexpr int kGauche = 120;
constexpr int kHauteurLigne = 255;
// Gauge rows: caption at the left, then gauge, arrows and label.
constexpr int kXJauge = 2040;
constexpr int kLargeurJauge = 2100;
constexpr int kXSpin = 4200;
constexpr int kXLabel = 4500;
// The panels lie over the lower left part of the window.
constexpr int kPanneauX = 120;
constexpr int kPanneauY = 4440;
constexpr int kPanneauL = 5160;
constexpr int kPanneauH = 3360;
// Size an emptied preview picture takes, in the window's units.
constexpr int kTaillePreviewVide = 10;

constexpr const char* kTexteAide =
    "Vous avez un doute, vous ne savez pas comment extraire, comment procéder? ne vous en souciez pas: "
    "cliquez sur \"OK\", puis, dans la page suivante (principale) dans le menu \"Edition\" sélectionnez "
    "\"Extraire\".";

}  // namespace

// Only a window on the program's own settings object shares apercu_page(); one on another object
// builds its own Apercu, and programme_ then keeps it off the links to the program's other
// windows. Members are built in the order the class declares them, so apercu_propre_ must come
// before apercu_, and apercu_ before zones. The arrays give the controls the indices that the
// loops and the settings numbers below rely on.
filtre1::filtre1(Reglages_extraction& reglages)
    : apercu_propre_(&reglages == &reglages_extraction() ? nullptr : std::make_unique<Apercu>(reglages)),
      apercu_(apercu_propre_ ? *apercu_propre_ : apercu_page()),
      zones(apercu_.zones),
      programme_(&reglages == &reglages_extraction()),
      reglages_(reglages),
      options_{&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7},
      jauges_{&jauge1, &jauge2, &jauge3, &jauge4, &jauge5, &jauge6, &jauge7, &jauge8},
      spins_{&Spin1, &Spin2, &Spin3, &Spin4, &Spin5, &Spin6, &Spin7, &Spin8},
      labels_{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8},
      prereglages_{&Commande21, &Commande31, &Commande30, &Commande22, &Commande27,
                   &Commande26, &Commande23, &Commande28, &Commande24, &Commande29} {
  set_Caption("Options de chargement (SCRIVOK)");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeurFenetre, kHauteurFenetre);

  // Filter options and window.
  Etiquette_filtre.set_Caption("Filtre");
  Etiquette_filtre.Move(kGauche, 120, 1100, kHauteurLigne);
  const char* filtres[4] = {"Aucun", "And", "Or", "Coller"};
  for (int i = 0; i < 4; ++i) {
    options_[i]->set_Caption(filtres[i]);
    options_[i]->Move(kGauche, 380 + 260 * i, 1100, kHauteurLigne);
  }
  DefilementH1.Move(1320, 380, 1800, kHauteurLigne);
  DefilementH1.set_Min(1);
  DefilementH1.set_Max(80);
  DefilementV1.Move(3240, 380, kHauteurLigne, 1000);
  DefilementV1.set_Min(1);
  DefilementV1.set_Max(40);
  Etiquette1.Move(1320, 720, 1200, kHauteurLigne);
  Etiquette_image.set_Caption("Image");
  Etiquette_image.Move(3660, 120, 1500, kHauteurLigne);
  Etiquette2.Move(3660, 380, 1600, kHauteurLigne);

  // Gauges 1..7.
  platform::Label* titres[7] = {&Etiquette_taille,      &Etiquette_tolerance,   &Etiquette_maxi,
                                &Etiquette_points_mini, &Etiquette_points_maxi, &Etiquette_rapport_mini,
                                &Etiquette_rapport_maxi};
  const char* legendes[7] = {"Taille de l'image", "Tolérance OCR", "Tolérance maxi", "Mini", "Maxi", "Mini", "Maxi"};
  const int rangees[7] = {1440, 1800, 2160, 2820, 3180, 3840, 4200};
  // The first three gauges run from 0 to 100 with their caption at the left edge; the other four
  // are limits up to 32000, indented under a heading.
  for (int k = 0; k < 7; ++k) {
    const int y = rangees[k];
    titres[k]->set_Caption(cp1252::from_utf8(legendes[k]));
    titres[k]->Move(k < 3 ? kGauche : 600, y + 30, k < 3 ? 1860 : 1380, kHauteurLigne);
    jauges_[k]->Move(kXJauge, y, kLargeurJauge, 300);
    jauges_[k]->set_Min(0);
    jauges_[k]->set_Max(k < 3 ? 100 : 32000);
    spins_[k]->Move(kXSpin, y, 255, 300);
    labels_[k]->Move(kXLabel, y + 30, 780, kHauteurLigne);
  }
  Etiquette_points.set_Caption(cp1252::from_utf8("Nombre de points des caractères:"));
  Etiquette_points.Move(kGauche, 2540, 4000, kHauteurLigne);
  Etiquette_rapport.set_Caption(cp1252::from_utf8("Hauteur/largeur des caractères:"));
  Etiquette_rapport.Move(kGauche, 3560, 4000, kHauteurLigne);

  // Shape analysis frame.
  Cadre1.set_Caption("Analyse de forme");
  Cadre1.Move(kGauche, 4560, 5160, 3180);
  Option5.set_Caption(cp1252::from_utf8(kLibellesAnalyseForme[0]));
  Option6.set_Caption(cp1252::from_utf8(kLibellesAnalyseForme[1]));
  Option7.set_Caption(cp1252::from_utf8(kLibellesAnalyseForme[2]));
  for (int i = 4; i < 7; ++i) options_[i]->Move(120, 260 + 260 * (i - 4), 4900, kHauteurLigne);
  platform::CheckBox* coches[6] = {&Coche1, &Coche2, &Coche3, &Coche4, &Coche5, &Coche6};
  for (int i = 0; i < 6; ++i) {
    coches[i]->set_Caption(cp1252::from_utf8(kLibellesCoches[i]));
    coches[i]->Move(120, 1100 + 260 * i, 4900, kHauteurLigne);
  }
  Etiquette_orthographe.set_Caption("Correction d'orthographe");
  Etiquette_orthographe.Move(120, 2760, 2300, kHauteurLigne);
  jauge8.Move(2460, 2730, 1560, 300);
  jauge8.set_Min(0);
  jauge8.set_Max(100);
  Spin8.Move(4080, 2730, 255, 300);
  Label8.Move(4380, 2760, 660, kHauteurLigne);

  // Preview, "?" and the zone counters.
  Etiquette_previsualisation.set_Caption(cp1252::from_utf8("Prévisualisation"));
  Etiquette_previsualisation.Move(5520, 120, 2000, kHauteurLigne);
  Commande32.set_Caption("?");
  Commande32.Move(9600, 90, 300, 285);
  Image1.Move(5520, 420, 4320, 6600);
  Image1.set_BorderStyle(1);
  Image1.set_ScaleMode(platform::ScaleMode::Pixels);
  Dessin1.set_Stretch(true);
  Dessin1.set_ScaleMode(platform::ScaleMode::Pixels);
  Dessin1.Move(0, 0, kTaillePreviewVide, kTaillePreviewVide);
  // Every slot gets its shape now, numbered from 1 like the slots in zones; afficher_zones later
  // only moves, colours, shows and hides them.
  for (int k = 1; k <= Zones::kEmplacements; ++k) {
    Forme7.emplace(k, Image1);
    Forme9.emplace(k, Image1);
    Forme11.emplace(k, Image1);
  }
  Forme8.ZOrder_front();
  Forme8.set_BorderColor(kBordEchantillon);
  // The scale mode set above makes these two sizes pixels, so this must stay after that line;
  // apercu_ is then given the view in the same unit as the shapes.
  apercu_.definir_vue(Image1.ScaleWidth(), Image1.ScaleHeight());
  const std::pair<platform::Label*, const char*> compteurs[3] = {
      {&Etiquette_zone, "Zone:"}, {&Etiquette_exclus, "Exclus:"}, {&Etiquette_colonne, "Colonne:"}};
  platform::Label* valeurs[3] = {&Etiquette18, &Etiquette19, &Etiquette22};
  platform::SpinButton* fleches[3] = {&spin12, &spin13, &spin14};
  platform::CommandButton* bascules[3] = {&Commande6, &Commande7, &Commande20};
  for (int i = 0; i < 3; ++i) {
    compteurs[i].first->set_Caption(compteurs[i].second);
    compteurs[i].first->Move(5520 + 1440 * i, 7140, 900, kHauteurLigne);
    valeurs[i]->Move(6480 + 1440 * i, 7140, 400, kHauteurLigne);
    fleches[i]->Move(5520 + 1440 * i, 7440, 255, 300);
    bascules[i]->set_Caption("/");
    bascules[i]->Move(5835 + 1440 * i, 7440, 300, 300);
  }
  // Zoom and panning, right of the bottom row.
  Etiquette15.set_Caption("Vue:");
  Etiquette15.Move(6540, 7905, 450, kHauteurLigne);
  spin11.Move(7020, 7905, 480, kHauteurLigne);
  spin10.Move(7560, 7860, 255, 375);
  Commande4.set_Caption("<>");
  Commande4.Move(7875, 7860, 450, 375);
  Jauge9.Move(8385, 7905, 1020, kHauteurLigne);
  Jauge9.set_Min(Apercu::kZoomMini);
  Jauge9.set_Max(Apercu::kZoomMaxi);
  Spin9.Move(9465, 7860, 255, 375);

  // Bottom row.
  // clang-format off
  const std::pair<platform::CommandButton*, const char*> bas[5] = {
      {&Commande8, "&Rotation"}, {&Commande3, "&OCR INI"}, {&Commande2, "&Par défaut"},
      {&Commande5, "&Auto."},    {&Commande1, "&OK"}};
  // clang-format on
  for (int i = 0; i < 5; ++i) {
    bas[i].first->set_Caption(cp1252::from_utf8(bas[i].second));
    bas[i].first->Move(kGauche + 1260 * i, 7860, 1200, 375);
  }

  // The presets panel.
  defaut.Move(kPanneauX, kPanneauY, kPanneauL, kPanneauH);
  defaut.set_BorderStyle(1);
  for (int i = 0; i < 10; ++i) {
    prereglages_[i]->set_Caption(cp1252::from_utf8(prereglages()[i].legende));
    prereglages_[i]->Move(1080, 60 + 295 * i, 3000, 285);
  }
  Commande25.set_Caption("&Annuler");
  // The eleventh row: 60 + 2950 = 3010, ending at 3295 inside the panel's 3360. One more preset
  // would not fit.
  Commande25.Move(1080, 60 + 295 * 10, 3000, 285);

  // The named-configuration panel.
  ocr_ini.Move(kPanneauX, kPanneauY, kPanneauL, kPanneauH);
  ocr_ini.set_BorderStyle(1);
  ListeModifiable1.Move(600, 240, 3960, 315);
  // clang-format off
  const std::pair<platform::CommandButton*, const char*> configurations[4] = {
      {&Commande19, "Charger"}, {&Commande18, "Enregistrer"}, {&Commande17, "Dernier enregistré"},
      {&Commande16, "Annuler"}};
  // clang-format on
  for (int i = 0; i < 4; ++i) {
    configurations[i].first->set_Caption(cp1252::from_utf8(configurations[i].second));
    configurations[i].first->Move(1080, 840 + 480 * i, 3000, 375);
  }

  // The transforms panel.
  rotation.Move(kPanneauX, kPanneauY, kPanneauL, kPanneauH);
  rotation.set_BorderStyle(1);
  Image4.Move(120, 120, kTaillePreviewVide, kTaillePreviewVide);
  Image4.set_Visible(false);
  // clang-format off
  const std::pair<platform::CommandButton*, const char*> transformations[7] = {
      {&Commande9, "90° à gauche"}, {&Commande10, "90° à droite"},
      {&Commande13, "Rotation 180°"},       {&Commande11, "Retournement vert."},
      {&Commande12, "Retournement Horiz."},         {&Commande14, "Inverser couleurs"},
      {&Commande15, "&Annuler"}};
  // clang-format on
  for (int i = 0; i < 7; ++i) {
    transformations[i].first->set_Caption(cp1252::from_utf8(transformations[i].second));
    transformations[i].first->Move(1080, 90 + 390 * i, 3000, 330);
  }
  jauge10.Move(1080, 90 + 390 * 7, 3000, kHauteurLigne);
  Image2.Move(4320, 90, 120, 300);
  Image2.set_BorderStyle(1);
  // transformer passes this box's inner height to transformer_page, and the mode set here makes it
  // a number of pixels.
  Image2.set_ScaleMode(platform::ScaleMode::Pixels);
  // Fixed captions take the size of their text.
  for (platform::Label* l :
       {&Etiquette_filtre, &Etiquette_image, &Etiquette_taille, &Etiquette_tolerance, &Etiquette_maxi,
        &Etiquette_points, &Etiquette_points_mini, &Etiquette_points_maxi, &Etiquette_rapport, &Etiquette_rapport_mini,
        &Etiquette_rapport_maxi, &Etiquette_orthographe, &Etiquette_previsualisation, &Etiquette_zone,
        &Etiquette_exclus, &Etiquette_colonne, &Etiquette15})
    l->set_AutoSize(true);
  for (platform::PictureBox* p : {&defaut, &ocr_ini, &rotation}) {
    p->set_Visible(false);
    p->ZOrder_front();
  }

  // Wiring: every user's change goes to the settings object.
  for (int i = 0; i < 7; ++i) {
    // The buttons must stand in options_ in the order of the valeur numbers, because montrer finds
    // the same button back as options_[n - 1].
    const int n = valeur::kFiltreAucun + i;
    options_[i]->Click = [this, n] {
      // montrer sets the buttons too, and montre_ keeps that from coming back as a user's choice.
      // The -1 means chosen; montrer takes any non-zero value so.
      if (!montre_) vers_reglages(n, -1);
    };
  }
  const std::pair<platform::CheckBox*, int> liens[6] = {
      {&Coche1, valeur::kRechercheMinimale},   {&Coche2, valeur::kFormesAdaptees},
      {&Coche3, valeur::kSansEspaces},         {&Coche4, valeur::kRechercherExistants},
      {&Coche5, valeur::kAfficherDeroulement}, {&Coche6, valeur::kToleranceForme0}};
  for (const auto& [coche, n] : liens) {
    // The captures copy the pointer and the number, since liens is gone once the constructor ends.
    coche->Click = [this, coche = coche, n = n] {
      if (!montre_) vers_reglages(n, coche->Value());
    };
  }
  DefilementH1.Change = [this] {
    if (!montre_) vers_reglages(valeur::kLargeurFiltre, DefilementH1.Value());
  };
  DefilementV1.Change = [this] {
    if (!montre_) vers_reglages(valeur::kHauteurFiltre, DefilementV1.Value());
  };
  for (int k = 1; k <= 8; ++k) {
    // Gauges 1 to 7 take consecutive numbers from kTailleImage, so k = 3 gives kTailleImage + 2;
    // the spelling gauge 8 has a number of its own.
    const int n = k <= 7 ? valeur::kTailleImage + k - 1 : valeur::kOrthographe;
    platform::Gauge* g = jauges_[k - 1];
    g->Change = [this, g, n] {
      if (!montre_) vers_reglages(n, g->Value());
    };
    // The arrows ask the settings object for a step and do not touch the gauge; the window counts
    // on the listener below to show the new value.
    spins_[k - 1]->SpinDown = [this, k] { reglages_.baisser(k); };
    spins_[k - 1]->SpinUp = [this, k] { reglages_.monter(k); };
  }
  // A click on a caption or a frame of the settings area closes the panels.
  for (platform::Label* l : {&Etiquette_taille, &Etiquette_tolerance, &Etiquette_maxi, &Etiquette_points,
                             &Etiquette_rapport, &Etiquette_points_mini, &Etiquette_points_maxi,
                             &Etiquette_rapport_mini, &Etiquette_rapport_maxi, &Etiquette_image, &Etiquette2})
    l->Click = [this] { reglages_.masquer_panneaux(); };
  Cadre1.Click = [this] { reglages_.masquer_panneaux(); };

  Commande1.Click = [this] { Commande1_Click(); };
  set_way_out(Commande1);
  Commande32.Click = [this] { Commande32_Click(); };
  Commande2.Click = [this] { reglages_.afficher_panneau(Panneau::Defaut); };
  Commande3.Click = [this] { reglages_.afficher_panneau(Panneau::OcrIni); };
  Commande8.Click = [this] {
    // transformer starts its progress from the gauge's value, so the gauge is emptied whenever
    // this button opens the panel.
    jauge10.set_Value(0);
    reglages_.afficher_panneau(Panneau::Rotation);
  };
  Commande5.Click = [this] { Commande5_Click(); };
  // clang-format off
  const std::pair<platform::CommandButton*, Transformation> boutons[6] = {
      {&Commande9, Transformation::QuartGauche},      {&Commande10, Transformation::QuartDroite},
      {&Commande13, Transformation::DemiTour},        {&Commande11, Transformation::MiroirVertical},
      {&Commande12, Transformation::MiroirHorizontal}, {&Commande14, Transformation::InversionCouleurs}};
  // clang-format on
  for (const auto& [bouton, t] : boutons) bouton->Click = [this, t = t] { transformer(t); };
  Commande15.Click = [this] { reglages_.masquer_panneaux(); };

  // The preview: every action goes to the model, then the window shows it.
  const auto puis_afficher = [this](auto action) {
    // The handler keeps its own copy of action, as the constructor's locals are gone when the
    // button is clicked.
    return [this, action] {
      action();
      afficher_apercu();
    };
  };
  Spin9.SpinDown = puis_afficher([this] { apercu_.baisser_zoom(); });
  Spin9.SpinUp = puis_afficher([this] { apercu_.monter_zoom(); });
  spin10.SpinDown = puis_afficher([this] { apercu_.fleche_bas(); });
  spin10.SpinUp = puis_afficher([this] { apercu_.fleche_haut(); });
  spin11.SpinDown = puis_afficher([this] { apercu_.fleche_gauche(); });
  spin11.SpinUp = puis_afficher([this] { apercu_.fleche_droite(); });
  Commande4.Click = puis_afficher([this] { apercu_.appliquer_bouton_zoom(); });
  for (int i = 0; i < 3; ++i) {
    // Index i must mean the same kind in fleches, bascules and kGenres; afficher_apercu pairs them
    // the same way.
    const Genre_zone g = kGenres[i];
    fleches[i]->SpinUp = puis_afficher([this, g] { apercu_.monter_compteur(g); });
    fleches[i]->SpinDown = puis_afficher([this, g] { apercu_.baisser_compteur(g); });
    bascules[i]->Click = puis_afficher([this, g] { apercu_.basculer(g); });
  }
  Image1.MouseDown = [this](int, int, double x, double y) { souris_bas(x, y); };
  Image1.MouseUp = [this](int, int, double x, double y) { souris_haut(x, y); };
  Image1.MouseMove = [this](int, int, double x, double y) { souris_deplacee(x, y); };
  Image1.DblClick = puis_afficher([this] { apercu_.double_clic(); });
  // The page lies over the view: its points are taken back into the view's.
  Dessin1.MouseDown = [this](int, int, double x, double y) { souris_bas(x + Dessin1.Left(), y + Dessin1.Top()); };
  Dessin1.MouseUp = [this](int, int, double x, double y) { souris_haut(x + Dessin1.Left(), y + Dessin1.Top()); };
  Dessin1.MouseMove = [this](int, int, double x, double y) { souris_deplacee(x + Dessin1.Left(), y + Dessin1.Top()); };
  // Copies the handler as it stands, so Image1.DblClick must be set first.
  Dessin1.DblClick = Image1.DblClick;
  for (int i = 0; i < 10; ++i) prereglages_[i]->Click = [this, i] { appliquer_prereglage(reglages_, i); };
  Commande25.Click = [this] { reglages_.masquer_panneaux(); };

  Commande19.Click = [this] {
    // The list counts from 0 and the configurations from 1, so the first entry loads configuration
    // 1; an index below 0 ends there too.
    charger_configuration(ListeModifiable1.ListIndex() + 1, reglages_);
    reglages_.masquer_panneaux();
  };
  Commande18.Click = [this] { Commande18_Click(); };
  Commande17.Click = [this] {
    reglages_.masquer_panneaux();
    recharger_options(reglages_);
  };
  Commande16.Click = [this] { reglages_.masquer_panneaux(); };

  // The settings object may outlive the window: its listener checks that the window is still there.
  reglages_.on_change([this, vivante = vivante_](int n) {
    if (!*vivante) return;
    // 0 announces a change of panel; any other number is the option that changed.
    if (n == 0) montrer_panneaux();
    else montrer(n);
  });
  // The listener reports changes only, so the values already held are shown once here.
  for (int n = 1; n <= Options_extraction::kNombre; ++n) montrer(n);
  montrer_panneaux();
  afficher_apercu();
}

// The listener stays registered after the window is gone; through its copy of vivante_ it reads
// the flag cleared here and returns before touching the window.
filtre1::~filtre1() { *vivante_ = false; }

void filtre1::vers_reglages(int n, int v) {
  if (!reglages_.definir(n, v)) montrer(n);  // refused: the control shows the value kept
}

// Copies option n from the settings into its control, with montre_ raised so that the control's
// own event does not send it back. The earlier state of montre_ is restored rather than cleared,
// because a call nested in another must leave the guard up for the outer one. Numbers outside the
// options are ignored.
void filtre1::montrer(int n) {
  if (n < valeur::kFiltreAucun || n > Options_extraction::kNombre) return;
  const bool avant = montre_;
  montre_ = true;
  const int v = reglages_.valeur(n);
  switch (n) {
    case valeur::kFiltreAucun:
    case valeur::kFiltreEt:
    case valeur::kFiltreOu:
    case valeur::kFiltreColler:
    case valeur::kFormeCommencer:
    case valeur::kFormeTerminer:
    case valeur::kFormeApres:
      // Both sides are reduced to yes or no, so -1 and 1 count as equal and a button already right
      // is not set again.
      if ((options_[n - 1]->Value() != 0) != (v != 0)) options_[n - 1]->set_Value(v != 0);
      break;
    case valeur::kLargeurFiltre: DefilementH1.set_Value(v); break;
    case valeur::kHauteurFiltre: DefilementV1.set_Value(v); break;
    case valeur::kRechercheMinimale: Coche1.set_Value(v); break;
    case valeur::kFormesAdaptees: Coche2.set_Value(v); break;
    case valeur::kSansEspaces: Coche3.set_Value(v); break;
    case valeur::kRechercherExistants: Coche4.set_Value(v); break;
    case valeur::kAfficherDeroulement: Coche5.set_Value(v); break;
    case valeur::kToleranceForme0: Coche6.set_Value(v); break;
    case valeur::kOrthographe: jauge8.set_Value(v); break;
    default:
      if (n >= valeur::kTailleImage && n <= valeur::kRapportMaxi) jauges_[n - valeur::kTailleImage]->set_Value(v);
      break;  // values 22..26 belong to the main window
  }
  montrer_libelles();
  montre_ = avant;
}

// Brings the captions and arrow delays in line with the settings, whichever option changed. Each
// is compared first, so repeated calls leave unchanged controls alone.
void filtre1::montrer_libelles() {
  for (int k = 1; k <= 8; ++k) {
    if (labels_[k - 1]->Caption() != reglages_.libelle(k)) labels_[k - 1]->set_Caption(reglages_.libelle(k));
    if (spins_[k - 1]->Delay() != reglages_.delai_repetition(k))
      spins_[k - 1]->set_Delay(reglages_.delai_repetition(k));
  }
  if (Etiquette1.Caption() != reglages_.etiquette1()) Etiquette1.set_Caption(reglages_.etiquette1());
  if (Etiquette2.Caption() != reglages_.etiquette2()) Etiquette2.set_Caption(reglages_.etiquette2());
}

// The settings hold one panel at a time, so showing one hides the others, and any other value
// hides all three.
void filtre1::montrer_panneaux() {
  const Panneau p = reglages_.panneau();
  defaut.set_Visible(p == Panneau::Defaut);
  ocr_ini.set_Visible(p == Panneau::OcrIni);
  rotation.set_Visible(p == Panneau::Rotation);
}

namespace {

int pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

void placer_forme(platform::Shape& s, const Rectangle_vue& r) {
  s.Move(pixel(r.gauche), pixel(r.haut), pixel(r.largeur), pixel(r.hauteur));
  if (s.BorderColor() != r.bord) s.set_BorderColor(r.bord);
  s.set_Visible(r.visible);
}

}  // namespace

// Walks through all slots, used or not: a slot given up by a counter is hidden through its visible
// flag rather than skipped.
void filtre1::afficher_zones() {
  const std::pair<platform::ControlArray<platform::Shape>*, Genre_zone> genres[3] = {
      {&Forme7, Genre_zone::Extraction}, {&Forme9, Genre_zone::Exclusion}, {&Forme11, Genre_zone::Colonne}};
  for (const auto& [formes, genre] : genres)
    for (int k = 1; k <= Zones::kEmplacements; ++k) placer_forme((*formes)[k], zones.emplacement(genre, k));
  placer_forme(Forme8, zones.echantillon);
}

// Brings the controls in line with apercu_: the page's place, the zones, which arrows and buttons
// are offered, the zoom and the counters. The window registers no listener on apercu_, so this
// must be called after each action on it, or the screen keeps the old state.
void filtre1::afficher_apercu() {
  const Cadre& p = apercu_.page();
  Dessin1.Move(pixel(p.gauche), pixel(p.haut), pixel(p.largeur), pixel(p.hauteur));
  afficher_zones();
  spin11.set_Visible(apercu_.fleches_horizontales());
  spin10.set_Visible(apercu_.fleches_verticales());
  Etiquette15.set_Visible(apercu_.etiquette_vue());
  Commande4.set_Visible(apercu_.bouton_zoom());
  if (Jauge9.Value() != apercu_.zoom()) Jauge9.set_Value(apercu_.zoom());
  platform::Label* valeurs[3] = {&Etiquette18, &Etiquette19, &Etiquette22};
  platform::CommandButton* bascules[3] = {&Commande6, &Commande7, &Commande20};
  for (int i = 0; i < 3; ++i) {
    const std::string texte = std::to_string(zones.compteur(kGenres[i]));
    if (valeurs[i]->Caption() != texte) valeurs[i]->set_Caption(texte);
    bascules[i]->set_Enabled(zones.bascule(kGenres[i]));
  }
}

// Only stores the page; it appears at the next activation, where the program's link, if set,
// replaces it.
void filtre1::montrer_page(const platform::Picture& page) { page_ = page; }

// Puts the window in its starting state: panels closed, counters at 0. The list is cleared before
// it is filled, so loading again does not double the names.
void filtre1::Form_Load() {
  reglages_.masquer_panneaux();
  centre_on_screen();
  Etiquette18.set_Caption("0");
  Etiquette19.set_Caption("0");
  Etiquette22.set_Caption("0");
  ListeModifiable1.Clear();
  for (const auto& nom : lister_configurations()) ListeModifiable1.AddItem(nom);
  ListeModifiable1.set_ListIndex(0);
  // Every kind unused: every slot empty and hidden, every "/" disabled.
  for (Genre_zone g : kGenres) apercu_.changer_compteur(g, 0);
  afficher_apercu();
}

// A main window set on this object comes first. Only the program's own window falls back on the
// link; the result may be null, so callers test it.
platform::Form* filtre1::principale() const {
  if (fenetre_principale || !programme_) return fenetre_principale;
  return liens_fenetre_principale().fenetre;
}

void filtre1::Form_Activate() { preparer_apercu(); }

// The page is fetched before apercu_ is activated, because activer is given its size; without a
// link, page_ stays as montrer_page or transformer left it. The main window is disabled at each
// activation and enabled again by Commande1_Click.
void filtre1::preparer_apercu() {
  if (programme_ && liens_fenetre_principale().page) page_ = liens_fenetre_principale().page();
  apercu_.activer(page_.width(), page_.height());
  if (platform::Form* p = principale()) p->set_Enabled(false);
  Dessin1.set_Picture(page_);
  afficher_apercu();
}

// Nothing is redrawn on the press alone; the next move or release does it.
void filtre1::souris_bas(double x, double y) { apercu_.appui(x, y); }

// Passes the release to the model and shows the result before the automatic window opens. That
// window opens only when relache asks for it, and the callback set on this object takes precedence
// over the program's link.
void filtre1::souris_haut(double x, double y) {
  const Suite_clic suite = apercu_.relache(x, y);
  afficher_apercu();
  if (suite != Suite_clic::AutoConfiguration) return;
  if (afficher_auto_configuration) afficher_auto_configuration();
  else if (programme_ && liens_auto_configuration().afficher) liens_auto_configuration().afficher();
}

// Redraws the zones alone, since a drag sends many moves; souris_haut brings the rest up to date.
void filtre1::souris_deplacee(double x, double y) {
  apercu_.deplacement(x, y);
  afficher_zones();
}

// The hint is shown only when auto_bouton returns true; the preview is refreshed either way, as
// the call may have changed the model.
void filtre1::Commande5_Click() {
  if (apercu_.auto_bouton())
    platform::msgbox(cp1252::from_utf8("Afin de déterminer la configuration idéale, sélectionnez quelques "
                                       "lettres de votre image en cliquant sur l'image à l'aide de la souris."),
                     platform::vbOKOnly, "Valeurs automatiques");
  afficher_apercu();
}

// Pushes the window back from a screen edge that it crosses. On a screen 15360 twips wide, a
// window 10140 wide at Left = 7000 would end at 17140, so Left becomes 5220.
void filtre1::ramener_a_l_ecran() {
  if (Left() < 0) set_Left(0);
  if (Left() + Width() > platform::Screen::Width()) set_Left(platform::Screen::Width() - Width());
  if (Top() < 0) set_Top(0);
  if (Top() + Height() > platform::Screen::Height()) set_Top(platform::Screen::Height() - Height());
}

// Applies one transformation to the page and spreads the result in order: source into Image4, new
// page_, main window through the callback or else the link, preview picture, then the model's own
// state. The redraw comes last because it needs the model already transformed.
void filtre1::transformer(Transformation t) {
  platform::Hourglass sablier;
  ramener_a_l_ecran();
  // The panel's copy of the page: the source, read whole before anything is written.
  Image4.set_Picture(page_);
  Image4.Move(Image4.Left(), Image4.Top(), platform::pixels_to_twips(page_.width()),
              platform::pixels_to_twips(page_.height()));
  Progression progression{jauge10.Value(), [this](int v) { jauge10.set_Value(v); }};
  // page_ is both starting point and result, so the source is read from Image4 while the progress
  // goes to jauge10.
  page_ = transformer_page(Image4.picture(), t, Image2.ScaleHeight(), &progression);
  if (page_transformee) page_transformee(page_, t);
  else if (programme_ && liens_fenetre_principale().remplacer_page) liens_fenetre_principale().remplacer_page(page_, t);
  Dessin1.set_Picture(page_);
  apercu_.transformer(t);
  // The next extraction separates the transformed page, not the stored characters of the old one.
  etat_page().page_separee = 0;
  reglages_.masquer_panneaux();
  afficher_apercu();
}

// Hides the window without unloading it: the model is told to confirm, the page is marked for a
// new separation, and the main window is enabled before this one hides, so that it can take over.
// The preview and source pictures are then dropped, but page_ is kept; preparer_apercu and
// transformer fill the two controls again.
void filtre1::Commande1_Click() {
  apercu_.confirmer();
  afficher_apercu();
  etat_page().page_separee = 0;
  if (platform::Form* p = principale()) p->set_Enabled(true);
  Hide();
  Dessin1.set_Picture(platform::Picture());
  Dessin1.Move(Dessin1.Left(), Dessin1.Top(), kTaillePreviewVide, kTaillePreviewVide);
  Image4.set_Picture(platform::Picture());
  Image4.Move(Image4.Left(), Image4.Top(), kTaillePreviewVide, kTaillePreviewVide);
  fermer_fenetre_macros();
}

void filtre1::Commande32_Click() {
  platform::msgbox(cp1252::from_utf8(kTexteAide), platform::vbOKOnly, "Au plus simple");
}

void filtre1::Commande18_Click() {
  const auto nom =
      platform::inputbox("Entrez le nouveau nom de votre configuration puis choisissez OK.", "Enregistrer", "");
  // Cancel gives no value and an empty entry gives an empty name; both leave the configurations
  // untouched.
  if (!nom || nom->empty()) return;
  const int position = ListeModifiable1.ListIndex();
  // errno holds the cause right after the failed call, so the message is built before anything
  // else runs.
  if (!enregistrer_configuration(position + 1, *nom, reglages_))
    platform::msgbox(ini::message_reglages_non_enregistres(errno), platform::vbExclamation, "Enregistrer");
  // The names are read back from the file, so after a failed write the list shows what the file
  // still holds.
  ListeModifiable1.Clear();
  for (const auto& n : lister_configurations()) ListeModifiable1.AddItem(n);
  ListeModifiable1.set_ListIndex(position);
  reglages_.masquer_panneaux();
}

namespace forms {
platform::FormSlot<::filtre1>& emplacement_filtre1() {
  // Never destroyed: its window must not outlive the application object at exit.
  static auto* slot = new platform::FormSlot<::filtre1>;
  return *slot;
}
}  // namespace forms
