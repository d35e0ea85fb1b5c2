#include "shell/main_window/chargement_ocr.h"

#include "common/cp1252.h"
#include "common/program.h"
#include "page/chargement.h"
#include "page/etat_extraction.h"
#include "page/etat_page.h"
#include "page/feuil_ole.h"
#include "page/fichier_options.h"
#include "page/filtre1.h"
#include "page/filtre4.h"
#include "page/reglages_extraction.h"
#include "page/transformations.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/scanner.h"
#include "recognition/extraction.h"
#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"

namespace shell {

namespace {

// The learning font at start-up.
const char* const kPoliceDepart = "MS Sans Serif";
constexpr double kTaillePoliceDepart = 12;  // points
// The font learning starts from the code after this one.
constexpr int16_t kCodePoliceEchantillon = 32;

// The styles the font dialog's effects part would show; the label itself
// has no underline or strike-through.
struct Effets_police {
  bool souligne = false;
  bool barre = false;
};
Effets_police& effets_police() {
  static Effets_police e;
  return e;
}

// What the clipboard and scanner commands say when they have nothing to
// load, instead of doing nothing without a word.
const char* const kPressePapierSansImage =
    "Le presse-papiers ne contient pas d'image : copiez-y une image, puis recommencez.";
const char* const kAucunScanner =
    "Aucun scanner n'a été trouvé : vérifiez qu'il est branché, allumé et reconnu par le système, puis recommencez.";
const char* const kTitrePressePapier = "Depuis presse papier";
const char* const kTitreScanner = "Scanner";

void signaler(const char* message, const char* titre) {
  platform::msgbox(cp1252::from_utf8(message), platform::vbOKOnly + platform::vbExclamation, titre);
}

// The clipboard's picture, or the empty picture after saying there is none.
platform::Picture image_presse_papier() {
  platform::Picture p = platform::clipboard().picture();
  if (p.empty()) signaler(kPressePapierSansImage, kTitrePressePapier);
  return p;
}

// A scan or a choice that found nothing to work with says so when no device
// is there at all; a scan cancelled or failed on a device says nothing more.
void signaler_si_aucun_scanner() {
  if (platform::scanner().sources().empty()) signaler(kAucunScanner, kTitreScanner);
}

filtre1* options_montrees() {
  filtre1* f1 = forms::emplacement_filtre1().peek();
  return f1 && f1->Visible() ? f1 : nullptr;
}

// Step 2 of both roads: the picture becomes the full-size page.
bool prendre_page(OCR& f, const platform::Picture& p) {
  if (p.empty()) return false;
  f.Image4.set_Picture(p);
  etat_extraction().page_chargee = p;
  return true;
}

// A page turned or mirrored in the simple-mode window replaces the loaded
// one everywhere the loaders put it.
void remplacer_page_simple(OCR& f, const platform::Picture& p, Transformation t) {
  f.Image5.set_Picture(p);
  f.Image4.set_Picture(p);
  etat_extraction().page_chargee = p;
  platform::Image& vue = f.Dessin1;
  vue.set_Picture(p);
  const Cadre_page c =
      placer_vue_principale_simple(t, p.width(), p.height(), f.Image1.ScaleWidth(), f.Image1.ScaleHeight(),
                                   {vue.Left(), vue.Top(), vue.Width(), vue.Height()});
  vue.Move(c.gauche, c.haut, c.largeur, c.hauteur);
}

// The options window prepared once, at the first load of the run.
void preparer_options() {
  if (etat_shell().options_pretes != 0) return;
  forms::filtre1();
  charger_options();
  etat_shell().options_pretes = 1;
}

// The new page is neither separated nor a font sample, and is read with the
// user's ink tolerance, not the 0 of a re-recognition of the page before.
void nouvelle_page() {
  Etat_extraction& e = etat_extraction();
  e.code_police = 0;
  etat_page().page_separee = 0;
  rendre_tolerance_encre(e, reglages_extraction());
}

void montrer_options(OCR& f) {
  auto& f1 = forms::filtre1();
  f1.fenetre_principale = &f;
  f.set_Enabled(false);
  f1.Show();
  f1.Refresh();
}

void montrer_page(OCR& f, const platform::Picture& p) {
  f.Dessin1.set_Picture(p);
  f.Dessin1.Refresh();
}

void attendre_options() {
  while (filtre1* f1 = options_montrees()) f1->wait_while_visible();
}

void finir_chargement(OCR& f) {
  ajuster_page(f);
  f.set_Enabled(true);
  f.Refresh();
}

// The manual road for a picture already obtained.
void route_manuelle(OCR& f, const platform::Picture& p) {
  if (!prendre_page(f, p)) return;
  preparer_options();
  nouvelle_page();
  montrer_options(f);
  montrer_page(f, p);
  attendre_options();
  finir_chargement(f);
}

void remettre_barre_etat(OCR& f) {
  drapeau_extraction().arreter();
  f.Jauge2.set_Value(0);
  f.Etiquette3.set_Caption("Attente");
}

// The simple road from step 2, for a picture already obtained.
void route_simple(OCR& f, const platform::Picture& p) {
  if (!prendre_page(f, p)) return;
  preparer_options();
  nouvelle_page();
  montrer_page(f, p);
  auto& f4 = forms::filtre4();
  f4.Show();
  f.set_Enabled(false);
  for (;;) {
    if (f4.Visible()) f4.wait_while_visible();
    else if (filtre1* f1 = options_montrees()) f1->wait_while_visible();
    else break;
  }
  f4.Unload();
  if (etat_shell().options_pretes == 0) return;
  finir_chargement(f);
  if (f.menu_extraire.Click) f.menu_extraire.Click();
}

// The open-file dialog of both file commands: the name chosen, empty when cancelled.
std::string choisir_fichier(OCR& f) {
  f.Dialogue1.Filter = kFiltreImages;
  f.Dialogue1.FilterIndex = 1;
  f.Dialogue1.FileName.clear();
  if (!f.Dialogue1.ShowOpen()) return {};
  return f.Dialogue1.FileName;
}

platform::FontSpec police_etiquette(const OCR& f) {
  platform::FontSpec p;
  p.name = f.Etiquette2.FontName();
  p.size = f.Etiquette2.FontSize();
  p.bold = f.Etiquette2.FontBold();
  p.italic = f.Etiquette2.FontItalic();
  p.underline = effets_police().souligne;
  p.strikeout = effets_police().barre;
  return p;
}

std::optional<size_t> choisir_source(const std::vector<std::string>& sources) {
  return forms::emplacement_choix_scanner()().choisir(sources);
}

}  // namespace

void ajuster_page(OCR& f) {
  platform::Image& d = f.Dessin1;
  d.set_Stretch(false);
  drapeau_extraction().arreter();
  const Cadre_page c = ::ajuster_page(d.picture().width(), d.picture().height(), f.Image1.ScaleWidth(),
                                      f.Image1.ScaleHeight(), {d.Left(), d.Top(), d.Width(), d.Height()});
  d.Move(c.gauche, c.haut, c.largeur, c.hauteur);
  d.set_Stretch(true);
  // What the preparing window left (a turned page) is the page to extract.
  if (!f.Image4.picture().empty()) etat_extraction().page_chargee = f.Image4.picture();
}

platform::FontSpec police_apprentissage(const OCR& f) { return police_etiquette(f); }

void charger_fichier_Click(OCR& f) {
  if (!f.menu_extraire.Enabled()) return;
  const std::string nom = choisir_fichier(f);
  if (nom.empty() || motif_nu_manuel(nom)) return;
  platform::Picture p;
  if (!p.load(nom)) {
    signaler_image_illisible(nom, p.load_error());
    return;
  }
  route_manuelle(f, p);
}

void charger_presse_Click(OCR& f) {
  if (!f.menu_extraire.Enabled()) return;
  route_manuelle(f, image_presse_papier());
}

feuil_ole& preparer_ole(OCR& f) {
  auto& o = forms::feuil_ole();
  o.prendre_page = [&f](const platform::Picture& p) { return prendre_page(f, p); };
  o.poursuivre = [&f] {
    preparer_options();
    nouvelle_page();
    montrer_options(f);
    montrer_page(f, f.Image4.picture());
    attendre_options();
    etat_page().page_separee = 0;
    finir_chargement(f);
  };
  return o;
}

void Charger_ole_Click(OCR& f) {
  if (!f.menu_extraire.Enabled()) return;
  auto& o = preparer_ole(f);
  o.Show();
  o.Refresh();
  f.set_Enabled(false);
}

bool poser_page(OCR& f, const platform::Picture& p) {
  if (!prendre_page(f, p)) return false;
  preparer_options();
  nouvelle_page();
  montrer_page(f, p);
  ajuster_page(f);
  return true;
}

void menu_scanner_Click(OCR& f) {
  // A failed or cancelled scan loads nothing: the clipboard may hold an
  // older picture that is not this page.
  if (!platform::scanner().acquire_to_clipboard(platform::clipboard())) {
    signaler_si_aucun_scanner();
    return;
  }
  charger_presse_Click(f);
}

void menu_scanner_choix_Click(OCR&) {
  if (!platform::choose_scan_source(platform::scanner(), choisir_source)) signaler_si_aucun_scanner();
}

void menu_scanner_2_Click(OCR& f) {
  if (!f.memoire_prete()) return;
  remettre_barre_etat(f);
  if (platform::scanner().acquire_to_clipboard(platform::clipboard())) charger_presse_2_Click(f);
  else signaler_si_aucun_scanner();
}

void charger_fichier_2_Click(OCR& f) {
  // The extraction that ends this road needs file 1, which the memory load holds.
  if (!f.memoire_prete()) return;
  remettre_barre_etat(f);
  const std::string nom = choisir_fichier(f);
  if (nom.empty() || motif_nu_simple(nom)) return;
  platform::Picture p;
  if (!p.load(nom)) {
    signaler_image_illisible(nom, p.load_error());
    return;
  }
  route_simple(f, p);
}

void charger_presse_2_Click(OCR& f) {
  if (!f.memoire_prete()) return;
  remettre_barre_etat(f);
  route_simple(f, image_presse_papier());
}

void Menu_police_Click(OCR& f) {
  const platform::FontSpec avant = police_etiquette(f);
  platform::CommonDialog& d = f.Dialogue1;
  d.set_font(avant);
  d.ShowFont();
  if (d.same_face(avant) && d.FontSize == avant.size) return;
  appliquer_police_dialogue(f);
}

void appliquer_police_dialogue(OCR& f) {
  const platform::CommonDialog& d = f.Dialogue1;
  drapeau_extraction().arreter();
  etat_page().page_separee = 0;
  ceder();
  for (platform::Control* c :
       {static_cast<platform::Control*>(&f.Etiquette2), static_cast<platform::Control*>(&f.Image4)}) {
    c->set_FontName(d.FontName);
    c->set_FontSize(d.FontSize);
    c->set_FontBold(d.FontBold);
    c->set_FontItalic(d.FontItalic);
  }
  effets_police() = {d.FontUnderline, d.FontStrikethru};
  const Echantillon_police e = dessiner_echantillon_police(police_etiquette(f));
  f.Etiquette2.set_Caption(e.derniere_legende);
  f.Image4.set_Picture(e.page);
  Etat_extraction& etat = etat_extraction();
  etat.page_chargee = e.page;
  montrer_page(f, e.page);
  ajuster_page(f);
  etat.code_police = kCodePoliceEchantillon;
  auto& f1 = forms::filtre1();
  f1.zones.compteurs[static_cast<int>(Genre_zone::Extraction)] = 0;
  f1.Etiquette18.set_Caption("0");
  f1.afficher_zones();
}

void installer_chargement(OCR& f) {
  f.Etiquette2.set_AutoSize(true);
  if (f.Etiquette2.FontName().empty()) {
    f.Etiquette2.set_FontName(kPoliceDepart);
    f.Etiquette2.set_FontSize(kTaillePoliceDepart);
    f.Etiquette2.set_FontBold(true);
  }
  effets_police() = {};
  OCR* o = &f;
  f.commande(f.charger_fichier, [o] { charger_fichier_Click(*o); });
  f.commande(f.charger_presse, [o] { charger_presse_Click(*o); });
  f.commande(f.Charger_ole, [o] { Charger_ole_Click(*o); });
  f.commande(f.menu_scanner, [o] { menu_scanner_Click(*o); });
  f.commande(f.menu_scanner_choix, [o] { menu_scanner_choix_Click(*o); });
  f.commande(f.menu_scanner_2, [o] { menu_scanner_2_Click(*o); });
  f.commande(f.menu_scanner_choix_2, [o] { menu_scanner_choix_Click(*o); });
  f.commande(f.charger_fichier_2, [o] { charger_fichier_2_Click(*o); });
  f.commande(f.charger_presse_2, [o] { charger_presse_2_Click(*o); });
  f.commande(f.Menu_police, [o] { Menu_police_Click(*o); });

  // The simple-mode window reads the main window's page and tolerance.
  auto& liens = liens_filtre4();
  liens.fenetre_principale = o;
  liens.page_principale = [o] { return o->Image4.picture(); };
  liens.remplacer_page = [o](const platform::Picture& p, Transformation t) { remplacer_page_simple(*o, p, t); };
  liens.abandon = [] { etat_shell().options_pretes = 0; };
  liens.reglages_avances = [o] { montrer_options(*o); };
  struct Gardien {
    explicit Gardien(OCR* f) : fenetre(f) {}
    Gardien(const Gardien&) = delete;
    Gardien& operator=(const Gardien&) = delete;
    ~Gardien() {
      if (liens_filtre4().fenetre_principale == fenetre) liens_filtre4() = Liens_filtre4{};
    }
    OCR* fenetre;
  };
  f.a_la_destruction(std::make_shared<Gardien>(o));
}

}  // namespace shell

// --- the list of scanners --------------------------------------------------------

choix_scanner::choix_scanner() {
  set_Caption(cp1252::from_utf8("Sélectionner la source"));
  set_BorderStyle(platform::BorderStyle::Fixed);
  Move(0, 0, 4200, 3000);
  Liste1.Move(120, 120, 3840, 1980);
  Commande1.Move(1560, 2220, 1140, 360);
  Commande1.set_Default(true);
  Commande2.Move(2820, 2220, 1140, 360);
  Commande2.set_Cancel(true);
  Commande1.Click = [this] {
    if (Liste1.ListIndex() >= 0) choix_ = static_cast<size_t>(Liste1.ListIndex());
    Hide();
  };
  Commande2.Click = [this] {
    choix_.reset();
    Hide();
  };
  Liste1.DblClick = Commande1.Click;
}

std::optional<size_t> choix_scanner::choisir(const std::vector<std::string>& sources) {
  choix_.reset();
  Liste1.Clear();
  for (const auto& s : sources) Liste1.AddItem(s);
  if (!sources.empty()) Liste1.set_ListIndex(0);
  centre_on_screen();
  Show(true);
  return choix_;
}

namespace forms {
platform::FormSlot<::choix_scanner>& emplacement_choix_scanner() {
  static auto* slot = new platform::FormSlot<::choix_scanner>;
  return *slot;
}
}  // namespace forms
