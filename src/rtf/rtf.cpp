// The editor window: its controls and their wiring, the opening, the
// reloading, leaving and the about command.
#include "rtf/rtf.h"

#include "common/cp1252.h"
#include "platform/fonts.h"
#include "rtf/liens_rtf.h"
#include "rtf/meprtf.h"
#include "rtf/mise_en_forme_extraction.h"
#include "rtf/nombres_rtf.h"
#include "rtf/p_info.h"
#include "rtf/polices_rtf.h"
#include "rtf/rem_che.h"

void copier_selection(const platform::TextBox& de, platform::TextBox& vers) {
  vers.set_SelStart(de.SelStart());
  vers.set_SelLength(de.SelLength());
}

namespace {

// The window (twips) and its parts (pixels).
constexpr int kLargeurFenetre = 7635;
// At 15 twips to the pixel the window is 7635 / 15 = 509 by 4050 / 15 = 270 pixels. The view and
// its vertical scroll bar end at 17 + 474 + 16 = 507 across, so a wider view needs a wider window
// too.
constexpr int kHauteurFenetre = 4050;
constexpr int kHautOutils = 2;
constexpr int kHauteurOutils = 22;
constexpr int kHautRegle = 27;
constexpr int kEpaisseurRegle = 15;
constexpr int kGaucheVue = 17;
// One pixel below the horizontal ruler: 27 + 15 + 1 = 43. The left edge follows the same rule, the
// vertical ruler standing at 1 and being 15 wide: 1 + 15 + 1 = 17.
constexpr int kHautVue = 43;
constexpr int kLargeurVue = 474;
constexpr int kHauteurVue = 168;
constexpr int kEpaisseurDefilement = 16;
// The floating text window (2490 x 2670 twips), its strip and its close box.
constexpr int kLargeurFenetreTexte = 166;
constexpr int kHauteurFenetreTexte = 178;
constexpr int kBandeFenetreTexte = 8;
constexpr int kLargeurFermeture = 11;
constexpr int kHauteurFermeture = 5;
// The floating window stands this far in from the view's top right corner.
constexpr int kRetraitFenetreTexte = 10;
// The paper's first place in the view.
constexpr int kPlacePapier = 10;
// The markers of the rulers.
constexpr int kLargeurMarge = 6;
constexpr int kLargeurBord = 2;
constexpr int kDiametreTab = 8;
// Colours: R + 256 G + 65536 B.
constexpr platform::Colour kGris = 0xC0C0C0;
// Red is the low byte, so 0xFF0000 is pure blue and 0x0000FF pure red, the reverse of the order
// used on web pages.
constexpr platform::Colour kBleu = 0xFF0000;
constexpr platform::Colour kRouge = 0x0000FF;
constexpr platform::Colour kVert = 0x00C000;
constexpr platform::Colour kBleuClair = 0xFFC080;
constexpr platform::Colour kFenetre = 0xFFFFFF;
// The text area's default size, points.
constexpr double kTailleDefaut = 10;
// The lists of the size and zoom boxes, and their first selections.
const char* const kTailles[] = {"6", "7", "9", "10", "12", "14", "18", "24", "32", "36", "48", "54", "72"};
// Counted from 0, so this is "9". It is only a first selection: appliquer_defauts then writes the
// size really obtained for kTailleDefaut into the box.
constexpr int kTailleChoisie = 2;
const char* const kZooms[] = {"10%", "20%",  "25%",  "30%",  "33%",  "50%", "66%",
                              "75%", "100%", "150%", "200%", "300%", "400%"};
// Counted from 0: "50%". These thirteen entries are not those of the zoom menu, which has nine, so
// an index of one list must not be used in the other.
constexpr int kZoomChoisi = 5;

const std::string kQuestion = cp1252::from_utf8("Faut-il effectuer la mise en forme suivant la dernière extraction?");

}  // namespace

// The keys run on from `premier` in caption order. With premier = 1 and three captions the items
// are [1], [2] and [3], and the loops that wire their Click handlers have to use the same bounds.
platform::ControlArray<platform::MenuItem> menus_numerotes(platform::MenuItem& parent, int premier,
                                                           std::initializer_list<const char*> legendes) {
  platform::ControlArray<platform::MenuItem> items;
  int k = premier;
  for (const char* l : legendes) items.emplace(k++, parent, cp1252::from_utf8(l));
  return items;
}

rtf::rtf() {
  set_Caption("Exportation RTF");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_ScaleMode(platform::ScaleMode::Pixels);
  // The window itself is placed in twips although its ScaleMode is now pixels; the controls inside
  // it are placed in pixels.
  Move(0, 0, kLargeurFenetre, kHauteurFenetre);
  for (platform::Container* c :
       {static_cast<platform::Container*>(&Image1), static_cast<platform::Container*>(&Image10),
        static_cast<platform::Container*>(&Image3), static_cast<platform::Container*>(&Image9),
        static_cast<platform::Container*>(&Image2), static_cast<platform::Container*>(&Image4)})
    c->set_ScaleMode(platform::ScaleMode::Pixels);
  // Read before appliquer_defauts gives Image3 another font. The face serves later as the fallback
  // when no usable font is found and as an input to the choice of the default one.
  face_zone_initiale_ = Image3.ShownFontName();
  placer_controles();

  // The accented captions are set here because they must be converted from UTF-8 to code page
  // 1252; the header gives these items an empty caption in the meantime.
  selectionner_tout.set_Caption(cp1252::from_utf8("Sélectionner &tout"));
  Cercher_précédent.set_Caption(cp1252::from_utf8("Chercher &précédent"));
  souligné.set_Caption(cp1252::from_utf8("&Souligné"));
  barre.set_Caption(cp1252::from_utf8("&Barré"));
  deplacer_image9.set_Caption(cp1252::from_utf8("&Déplacer"));
  Deplacer_10.set_Caption(cp1252::from_utf8("&Déplacer"));

  enregistrer.set_Shortcut("Ctrl+S");
  recharger.set_Shortcut("Ctrl+R");
  Quitter.set_Shortcut("Ctrl+Q");
  imprimer.set_Shortcut("Ctrl+I");
  copier.set_Shortcut("Ctrl+C");
  couper.set_Shortcut("Ctrl+X");
  coller.set_Shortcut("Ctrl+V");
  selectionner_tout.set_Shortcut("Ctrl+A");
  Rechercher.set_Shortcut("Ctrl+H");
  Chercher_suivant.set_Shortcut("F3");
  Cercher_précédent.set_Shortcut("Shift+F3");
  remplacer.set_Shortcut("Ctrl+P");
  couleurs.set_Shortcut("F8");
  Police.set_Shortcut("F1");
  gras.set_Shortcut("F9");
  inserrer_texte.set_Shortcut("Ctrl+T");
  inserrer_date.set_Shortcut("F5");
  inserrer_heure.set_Shortcut("F6");
  style[0].set_Shortcut("F4");
  style[1].set_Shortcut("F7");
  afficher.set_Shortcut("F2");
  for (platform::MenuItem* m : {&image2_mep, &barre_image9, &barre_image10}) m->set_Visible(false);

  // The handlers capture `this`, which stays valid because the controls holding them are members
  // of the same window.
  Quitter.Click = [this] { Quitter_Click(); };
  recharger.Click = [this] { recharger_rtf(); };
  apropos.Click = [this] { apropos_Click(); };
  enregistrer.Click = [this] { enregistrer_rtf(); };
  enregistrer_sous.Click = [this] { enregistrer_sous_rtf(); };
  zoom_menu.Click = [this] { zoom_Click(); };
  // The bounds repeat the keys given in the header: 0 to 8 for the nine zoom entries, 1 to 3 for
  // the shifts. An entry added there stays without effect until its loop here is widened.
  for (int k = 0; k < 9; ++k) zoom_choix[k].Click = [this, k] { zoom_choix_Click(k); };
  for (int k = 1; k <= 3; ++k) inserrer_décalage[k].Click = [this, k] { inserrer_décalage_Click(k); };
  ListeModifiable3.Click = [this] { ListeModifiable3_Click(); };
  Image5.Click = [this] { basculer_style(&Cellule_rtf::gras, Image5, gras); };
  Image6.Click = [this] { basculer_style(&Cellule_rtf::italique, Image6, italique); };
  Image7.Click = [this] { basculer_style(&Cellule_rtf::souligne, Image7, souligné); };
  // The menu items go through the buttons' own handlers, so a command behaves alike from either
  // place. Image5.Click is looked up at the moment of the click, not copied now.
  gras.Click = [this] { Image5.Click(); };
  italique.Click = [this] { Image6.Click(); };
  souligné.Click = [this] { Image7.Click(); };
  barre.Click = [this] { barre_Click(); };
  Image12.Click = [this] { Image12_Click(); };
  couleurs.Click = [this] { choisir_couleur(); };
  Police.Click = [this] { choisir_police(); };
  ListeModifiable1.Click = [this] { ListeModifiable1_Click(); };
  ListeModifiable2.Click = [this] { ListeModifiable2_Click(); };
  ListeModifiable2.KeyDown = [this](int& code, int) { ListeModifiable2_KeyDown(code); };
  augmenter.Click = [this] { changer_tailles(true); };
  diminuer.Click = [this] { changer_tailles(false); };
  egaliser.Click = [this] { egaliser_Click(); };
  outils.Click = [this] { outils_Click(); };
  copier.Click = [this] { copier_Click(); };
  couper.Click = [this] { couper_Click(); };
  coller.Click = [this] { coller_Click(); };
  selectionner_tout.Click = [this] { selectionner_tout_Click(); };
  edition.Click = [this] { edition_Click(); };
  inserrer_heure.Click = [this] { inserrer_heure_Click(); };
  inserrer_date.Click = [this] { inserrer_date_Click(); };
  Inserrer_tab.Click = [this] { Inserrer_tab_Click(); };
  Inserrer_ligne.Click = [this] { Inserrer_ligne_Click(); };
  inserrer_texte.Click = [this] { inserer_fichier_texte(); };
  imprimer.Click = [this] { imprimer_rtf(); };
  imprim_config.Click = [this] { imprim_config_Click(); };
  for (int k = 0; k <= 1; ++k) style[k].Click = [this, k] { convertir_Click(k); };
  Rechercher.Click = [this] { ouvrir_recherche("Rechercher", false); };
  Chercher_suivant.Click = [this] { ouvrir_recherche("Rechercher suivant", false); };
  Cercher_précédent.Click = [this] { ouvrir_recherche(cp1252::from_utf8("Rechercher précédent"), false); };
  remplacer.Click = [this] { ouvrir_recherche("Remplacer", true); };
  Pourinf.Click = [] { forms::p_info().Show(); };
  mise_en_page.Click = [this] { ouvrir_mise_en_page(); };
  Image2.MouseDown = [this](int bouton, int, double x, double) { regle_souris(bouton, x); };
  Image2.MouseMove = [this](int, int, double x, double) { regle_souris_suivre(x); };
  Image2.DblClick = [this] { ouvrir_mise_en_page(); };
  DéfilementV1.Change = [this] { defiler(DéfilementV1, etat_.defilement_y, true); };
  DéfilementH1.Change = [this] { defiler(DéfilementH1, etat_.defilement_x, false); };
  Minuterie1.Tick = [this] { Minuterie1_Timer(); };
  Texte2.Change = [this] { Texte2_Change(); };
  Texte1.Change = [this] { Texte1_Change(); };
  Texte1.Click = [this] { dessiner_curseur(); };
  Texte2.Click = [this] { afficher_attributs_curseur(); };
  Texte2.KeyUp = [this](int&, int) { afficher_attributs_curseur(); };
  Texte1.KeyUp = [this](int&, int) { afficher_attributs_curseur(); };
  Image1.Click = [this] { Image1_Click(); };
  Image3.MouseUp = [this](int, int, double x, double y) { Image3_MouseUp(x, y); };
  Image10.MouseUp = [this](int, int, double x, double y) { Image10_MouseUp(x, y); };
  installer_fenetre_texte();
}

rtf::~rtf() = default;

void rtf::placer_controles() {
  ListeModifiable1.Move(2, kHautOutils, 150, kHauteurOutils);
  ListeModifiable2.Move(156, kHautOutils, 50, kHauteurOutils);
  ListeModifiable3.Move(210, kHautOutils, 64, kHauteurOutils);
  int gauche = 280;
  for (Bouton_image* b : {&Image12, &Image5, &Image6, &Image7, &Image8}) {
    b->Move(gauche, kHautOutils, kTailleBouton, kTailleBouton);
    gauche += kTailleBouton + 2;
  }
  Image12.set_images(images_couleur().leve, images_couleur().enfonce);
  const Images_bouton g = images_style("format-text-bold", "G");
  Image5.set_images(g.leve, g.enfonce);
  const Images_bouton i = images_style("format-text-italic", "I");
  Image6.set_images(i.leve, i.enfonce);
  const Images_bouton s = images_style("format-text-underline", "S");
  Image7.set_images(s.leve, s.enfonce);
  const Images_bouton t = images_texte();
  Image8.set_images(t.leve, t.enfonce);

  // The horizontal ruler starts where the view does, the vertical one at its top.
  Image2.Move(kGaucheVue, kHautRegle, kLargeurVue, kEpaisseurRegle);
  Image4.Move(1, kHautVue, kEpaisseurRegle, kHauteurVue);
  for (platform::PictureBox* r : {&Image2, &Image4}) r->set_BorderStyle(0);
  // Only the thickness and the place across the ruler are final here; along the ruler the markers
  // start at 0. A margin marker is 15 - 2 = 13 pixels long, which leaves one pixel free on each
  // side.
  Forme1.Move(0, 1, kLargeurMarge, kEpaisseurRegle - 2);
  Forme2.Move(0, 1, kLargeurMarge, kEpaisseurRegle - 2);
  Forme18.Move(0, 0, kLargeurBord, kEpaisseurRegle);
  Forme19.Move(0, 0, kLargeurBord, kEpaisseurRegle);
  Forme14.Move(1, 0, kEpaisseurRegle - 2, kLargeurMarge);
  Forme15.Move(1, 0, kEpaisseurRegle - 2, kLargeurMarge);
  Forme20.Move(0, 0, kEpaisseurRegle, kLargeurBord);
  Forme21.Move(0, 0, kEpaisseurRegle, kLargeurBord);
  // The first entry spells out std::pair so that the type of the list can be deduced; the braced
  // entries after it are converted to that type.
  for (auto [f, c] : {std::pair{&Forme1, kRouge},
                      {&Forme2, kVert},
                      {&Forme14, kRouge},
                      {&Forme15, kVert},
                      {&Forme18, 0},
                      {&Forme19, 0},
                      {&Forme20, 0},
                      {&Forme21, 0}}) {
    f->set_FillStyle(0);
    f->set_FillColor(c);
    f->set_BorderColor(c);
  }
  // Tab stops are numbered from 1, as in repere_tabulation. The integer division puts each circle
  // at (15 - 8) / 2 = 3, with 3 pixels above it and 4 below.
  for (int k = 1; k <= kTabulations; ++k) {
    platform::Shape& f = repere_tabulation(k);
    f.Move(0, (kEpaisseurRegle - kDiametreTab) / 2, kDiametreTab, kDiametreTab);
    f.set_FillStyle(0);
    f.set_FillColor(kBleuClair);
    f.set_BorderColor(kBleuClair);
  }

  Image1.Move(kGaucheVue, kHautVue, kLargeurVue, kHauteurVue);
  Image1.set_BackColor(kGris);
  Image1.set_BorderStyle(0);
  Image10.set_BackColor(kFenetre);
  Image10.set_BorderStyle(0);
  Image3.set_BackColor(kFenetre);
  Image3.set_BorderStyle(0);
  Image11.set_BackColor(0);
  Image11.set_BorderStyle(0);
  Image11.Move(0, 0, 2, 10);
  Image9.set_BackColor(kBleu);
  Image9.set_BorderStyle(0);
  // Left edge at 474 - 10 - 166 = 298, so the right edge falls at 464, 10 pixels short of the
  // view's. ouvrir_editeur_rtf repeats this calculation to bring the window back, so the two must
  // change together.
  Image9.Move(kLargeurVue - kRetraitFenetreTexte - kLargeurFenetreTexte, kRetraitFenetreTexte, kLargeurFenetreTexte,
              kHauteurFenetreTexte);
  // The edit box leaves the top 8 pixels of the floating window bare. The close box fits in that
  // strip: 5 high from y = 1, and at 166 - 11 - 1 = 154 across.
  Texte2.Move(0, kBandeFenetreTexte, kLargeurFenetreTexte, kHauteurFenetreTexte - kBandeFenetreTexte);
  Texte2.set_ScrollBars(2);
  Image13.set_BackColor(kGris);
  Image13.Move(kLargeurFenetreTexte - kLargeurFermeture - 1, 1, kLargeurFermeture, kHauteurFermeture);
  DéfilementH1.Move(kGaucheVue, kHautVue + kHauteurVue, kLargeurVue, kEpaisseurDefilement);
  DéfilementV1.Move(kGaucheVue + kLargeurVue, kHautVue, kEpaisseurDefilement, kHauteurVue);
  // Outside the window's visible area, where it can still hold the focus.
  Texte1.Move(-3000, 0, 200, 100);
  Etiquette1.set_AutoSize(true);
  Etiquette1.set_Visible(false);
}

// The table is needed because the shapes' numbers are not continuous: stop 6 is Forme9 and stop 7
// is Forme11. A number out of range is brought to the nearest stop, so 0 gives Forme4, and the
// caller always gets a valid shape.
platform::Shape& rtf::repere_tabulation(int k) {
  platform::Shape* const formes[kTabulations] = {&Forme4, &Forme5, &Forme6,  &Forme7,
                                                 &Forme8, &Forme9, &Forme11, &Forme12};
  return *formes[std::clamp(k, 1, kTabulations) - 1];
}

// The zoom is stored nowhere else: it is worked out from the box's text at each call, so changing
// the entry of the box is enough to change it.
double rtf::zoom() const { return zoom_de(ListeModifiable3.Text()); }

// Texte2 lies inside Image9 and each has its own flag, so both must be set for the edit box to
// count as shown.
bool rtf::texte2_visible() const { return Image9.Visible() && Texte2.Visible(); }

void rtf::montrer_boutons_leves() {
  for (Bouton_image* b : {&Image12, &Image5, &Image6, &Image7, &Image8}) b->montrer(1);
  for (platform::MenuItem* m : {&gras, &italique, &souligné, &barre}) m->set_Checked(false);
}

// Sets both boxes while ecriture_textes_ is up, so that the editor's own writing is not taken for
// typing. The flag covers only the Change events raised before set_Text returns. A box that
// already holds the text is left alone. The document's cells are not touched: the caller keeps
// them in step with the text.
void rtf::ecrire_textes(const std::string& texte) {
  ecriture_textes_ = true;
  if (Texte1.Text() != texte) Texte1.set_Text(texte);
  if (Texte2.Text() != texte) Texte2.set_Text(texte);
  ecriture_textes_ = false;
}

// Fills the three boxes and rebuilds polices_. The font box must list the faces in the order of
// polices_, since its ListIndex is stored in the cells as their `police`. A rebuilt list can give
// old indexes another meaning, so the cells have to be reset afterwards, which appliquer_defauts
// does at the opening.
void rtf::remplir_listes() {
  ListeModifiable2.Clear();
  for (const char* t : kTailles) ListeModifiable2.AddItem(t);
  ListeModifiable2.set_ListIndex(kTailleChoisie);
  ListeModifiable3.Clear();
  for (const char* z : kZooms) ListeModifiable3.AddItem(z);
  ListeModifiable3.set_ListIndex(kZoomChoisi);
  // Fonts drawn at one size whatever the size asked are of no use here.
  polices_ = polices_utilisables(platform::font_families(), [](const std::string& face, double points) {
    platform::FontSpec f;
    f.name = face;
    f.size = points;
    return platform::text_height("A", f);
  });
  // The list is never left empty, so index 0 is always a valid font.
  if (polices_.empty()) polices_.push_back(face_zone_initiale_);
  ListeModifiable1.Clear();
  for (const std::string& f : polices_) ListeModifiable1.AddItem(f);
  // The measuring object works from polices_, so anything measured with the former list is
  // dropped.
  cache_.vider();
}

// At the opening the font box has just been refilled and there is no choice to keep. A reload
// leaves the list as it is and passes the current entry on, so that it can be taken into account.
void rtf::choisir_police_par_defaut(bool garder_selection) {
  const int actuelle = ListeModifiable1.ListIndex();
  const int k =
      police_par_defaut(polices_, face_zone_initiale_, garder_selection ? std::optional<int>(actuelle) : std::nullopt);
  ListeModifiable1.set_ListIndex(k);
}

// Gives every character the same starting attributes and sizes the paper and the text area. It
// needs doc_.texte, polices_ and the font box's selection to be set already.
void rtf::appliquer_defauts() {
  // ListIndex is -1 when nothing is selected; the first font is used then.
  const int police = std::max(0, ListeModifiable1.ListIndex());
  Image3.set_FontName(face_de(polices_, police));
  Image3.set_FontSize(kTailleDefaut);
  Cellule_rtf defaut;
  defaut.police = static_cast<int16_t>(police);
  // The size is read back from the control, because the font obtained may not be exactly the 10
  // points asked for. The cells and the size box both take this real value.
  defaut.taille = static_cast<float>(Image3.ShownFontSize());
  reinitialiser_document(doc_, doc_.texte, defaut);
  ListeModifiable2.set_Text(texte_decimal(defaut.taille));
  Image10.Move(Image10.Left(), Image10.Top(), doc_.page.largeur, doc_.page.hauteur);
  // The text area is the page less its margins: a page 600 wide with margins of 50 and 40 leaves
  // 510. Its place is relative to the paper, which contains it.
  Image3.Move(doc_.page.marge_gauche, doc_.page.marge_haut,
              doc_.page.largeur - doc_.page.marge_gauche - doc_.page.marge_droite,
              doc_.page.hauteur - doc_.page.marge_haut - doc_.page.marge_bas);
}

void rtf::Form_Load() { ouvrir_editeur_rtf(); }

void rtf::ouvrir_editeur_rtf() {
  platform::Hourglass sablier;
  etat_ = Etat_rtf{};
  // Must come after the reset of etat_, which puts this flag back to 0. It stays up while the
  // lists are filled and the entries chosen, so that their Click handlers do nothing.
  etat_.maj_controles_en_cours = 1;
  montrer_boutons_leves();
  Dialogue1.FileName = "";
  remettre_defilements();
  centre_on_screen();
  // A fresh window: the floating text window shown at its place, the paper at its own.
  Image9.set_Visible(true);
  Image9.Move(kLargeurVue - kRetraitFenetreTexte - kLargeurFenetreTexte, kRetraitFenetreTexte);
  afficher.set_Checked(true);
  Image10.Move(kPlacePapier, kPlacePapier);
  Minuterie1.set_Enabled(true);
  // The order of these four calls matters: the text first, then the font list, then the entry
  // chosen in it, and last the defaults, which use all three.
  copier_texte_principal();
  remplir_listes();
  choisir_police_par_defaut(false);
  appliquer_defauts();
  etat_.maj_controles_en_cours = 0;
  etat_.page_a_ajuster = 0;
  demander_mise_en_forme();
}

// Puts both bars back to the start with Min = Max = 1, so they have no travel until their range is
// widened. The kept values are set before the bars, whose Change handlers hand those same values
// to defiler.
void rtf::remettre_defilements() {
  etat_.defilement_x = 1;
  etat_.defilement_y = 1;
  for (platform::ScrollBar* b :
       {static_cast<platform::ScrollBar*>(&DéfilementH1), static_cast<platform::ScrollBar*>(&DéfilementV1)}) {
    b->set_Min(1);
    b->set_Max(1);
  }
  DéfilementH1.set_LargeChange(Image10.Width());
  DéfilementV1.set_LargeChange(Image10.Height());
  DéfilementH1.set_Value(1);
  DéfilementV1.set_Value(1);
}

// Without a text link the document is empty. Only the text is replaced here, so appliquer_defauts
// has to follow to rebuild the cells for it; the opening and the reload both do this.
void rtf::copier_texte_principal() {
  doc_.texte = liens_rtf().texte ? liens_rtf().texte() : std::string();
  ecrire_textes(doc_.texte);
}

void rtf::demander_mise_en_forme() {
  if (platform::msgbox(kQuestion, platform::vbYesNo, "Mise en forme") == platform::vbYes) mise_en_forme_extraction();
}

// Lays the text out from the extraction table. The paper and the text area are first reduced to a
// width of 1 and page_a_ajuster is raised, so that the next page layout sizes the page to the
// text. If the engine returns false nothing is drawn here, and the flag is still up for the next
// disposer_page.
void rtf::mise_en_forme_extraction() {
  platform::Hourglass sablier;
  etat_.page_a_ajuster = 1;
  Image10.set_Width(1);
  Image3.Move(0, 0, 1, Image3.Height());
  // An empty table stands in when no link supplies one. It is static so that the reference below
  // never outlives it.
  static const table_car_t aucune;
  const table_car_t& table = liens_rtf().table ? liens_rtf().table() : aucune;
  const int32_t encre = liens_rtf().couleur_encre ? liens_rtf().couleur_encre() : 0;
  if (::mise_en_forme_extraction(doc_, table, cache_, encre)) {
    // The text written back is laid out at once, which fits the page.
    ecrire_textes(doc_.texte);
    disposer_page();
    dessiner_curseur();
  }
}

// Takes the main window's text again and drops the formatting. Unlike the opening it leaves the
// font list and the zoom as they are. The inner block ends the hourglass before the question is
// put, and the guard is lowered only after the defaults are applied. The last layout is needed
// when the answer is no, since nothing else redraws the page then.
void rtf::recharger_rtf() {
  {
    platform::Hourglass sablier;
    etat_.maj_controles_en_cours = 1;
    remettre_defilements();
    copier_texte_principal();
    montrer_boutons_leves();
    // The show-text button shows the window as shown again: so is the window.
    if (!Image9.Visible()) montrer_fenetre_texte();
    choisir_police_par_defaut(true);
    appliquer_defauts();
  }
  etat_.maj_controles_en_cours = 0;
  etat_.page_a_ajuster = 0;
  demander_mise_en_forme();
  disposer_page();
}

// Runs at each activation, so page settings changed in a dialog show up when the editor becomes
// active again.
void rtf::Form_Activate() {
  disposer_page();
  dessiner_curseur();
}

void rtf::rendre_principale() {
  if (platform::Form* p = liens_rtf().principale) {
    p->set_Enabled(true);
    p->Refresh();
  }
}

// The main window is enabled before this one goes, so that it can take input at once. Unload
// called from code does not carry the control menu's mode, so Form_QueryUnload returns at its
// first test and does not repeat this.
void rtf::Quitter_Click() {
  rendre_principale();
  Unload();
}

void rtf::Form_QueryUnload(int& cancel, int unload_mode) {
  if (unload_mode != platform::vbFormControlMenu) return;
  // Disabled while its page set-up or find window is open, the editor takes
  // no input, its close box included: that window stays over an editor.
  if (!Enabled()) {
    cancel = 1;
    return;
  }
  // The window manager's close (Alt+F4 exists without a close box) leaves as
  // "&Quitter" does, or the main window would stay disabled.
  rendre_principale();
}

// Stops the timer for a window that is no longer loaded; ouvrir_editeur_rtf starts it again at the
// next load.
void rtf::Form_Unload(int&) { Minuterie1.set_Enabled(false); }

void rtf::apropos_Click() {
  if (liens_rtf().propos) liens_rtf().propos().Show();
}

// A click on the grey view counts only while the floating window or the page follows the mouse
// (mode 1 or 2).
void rtf::Image1_Click() {
  if (etat_.mode_deplacement == 0) return;
  disposer_page();
  dessiner_curseur();
}

// One set of links for the whole program, created at the first call. Its entries may be empty,
// which is why they are tested here before being used.
Liens_rtf& liens_rtf() {
  static Liens_rtf l;
  return l;
}

namespace forms {
namespace {
// The class is written ::rtf because inside this namespace the plain name is the function rtf().
platform::FormSlot<::rtf>& slot_rtf() {
  static platform::FormSlot<::rtf> s;
  return s;
}
}  // namespace
::rtf& rtf() { return slot_rtf()(); }
::rtf* rtf_existant() { return slot_rtf().peek(); }
// The dialogs go before the editor they belong to. The links are cleared last, as the editor's
// code reads them while it exists; this also drops the pointer to the main window, which must not
// be kept beyond that window's life.
void detruire_rtf() {
  detruire_rem_che();
  detruire_meprtf();
  detruire_p_info();
  slot_rtf().destroy();
  liens_rtf() = Liens_rtf{};
}
}  // namespace forms
