/*
 * Runs the translator's main window: two text boxes, French and English, each with buttons to
 * print, check, translate and look up words. Loading resets the shared state, applies the saved
 * settings and reads the word lists; unloading removes the working copy and writes the settings. A
 * translation works on boites_, kept equal to the boxes, and Liaison carries its progress and its
 * text back to the screen. The other tools get their text, position and job through the shared
 * state and the caption, so these are set before their window is shown.
 */
#include "translator/english.h"

#include <cstdint>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "translator/fichiers_trad.h"
#include "translator/impression_trad.h"
#include "translator/outils_trad.h"
#include "translator/traduction.h"
#include "translator/travail.h"

namespace {

// Layout, twips.
constexpr int kLargeurMinimum = 5000;
constexpr int kHauteurMinimum = 5895;
constexpr int kHauteurBarreOutils = 420;
constexpr int kHauteurBarreAide = 825;
constexpr int kHauteurBarreEtat = 300;
constexpr int kHautTexte = 240;   // the box's top inside its frame
constexpr int kPasBoutons = 285;  // between the frame's buttons
constexpr int kHauteurBouton = 285;
// How long a hint stays, ms.
constexpr int kDureeIndice = 5000;
constexpr int64_t kJourMs = 86'400'000;
// Size of the toolbar's pictures, pixels.
constexpr int kTailleIcone = 22;

int64_t ms_du_jour(const platform::LocalTime& t) {
  // From 0 at midnight to 86399999 just before the next one. The factor is 64 bits wide, so the
  // product does not depend on the size of int.
  return ((t.hour * 60 + t.minute) * 60 + t.second) * int64_t{1000} + t.millisecond;
}

platform::Picture icone(const char* nom, int numero) {
  // An empty picture means the theme lacks the icon. The number then tells the drawn buttons
  // apart.
  platform::Picture p = platform::theme_icon(nom, kTailleIcone);
  if (!p.empty()) return p;
  // Our own drawing when the theme lacks the icon: a framed square with a number.
  platform::Picture d(kTailleIcone, kTailleIcone, 0xFFFFFF);
  d.box(1, 1, kTailleIcone - 2, kTailleIcone - 2, 0x804000, false);
  platform::FontSpec f;
  f.size = 8;
  d.print_text(5, 4, std::to_string(numero), f, 0x804000);
  return d;
}

}  // namespace

// What the engine sees of this window and of travail.
class english::Liaison : public Fenetre_trad {
 public:
  explicit Liaison(english& e) : e_(e) {}
  // Numbers 1 and 2 name their boxes, and another number reads the third.
  int coche(int n) const override { return (n == 1 ? e_.Coche1 : n == 2 ? e_.Coche2 : e_.Coche3).Value(); }
  // Events are handled in the middle of a run, so handlers of this window, typing and closing
  // included, can execute before the engine gets control back.
  void ceder() override { platform::do_events(); }
  bool travail_visible() const override {
    // Looks up the window without creating it: a question about a run must not bring the window
    // into being.
    const ::travail* t = forms::travail_existant();
    return t && t->loaded() && t->Visible();
  }
  void montrer_travail() override {
    ::travail& t = forms::travail();
    t.Show();
    t.Etiquette2.set_Caption("Traductions...");
    t.Refresh();
  }
  void decharger_travail() override {
    if (::travail* t = forms::travail_existant(); t && t->loaded()) t->Unload();
  }
  void etape(const std::string& libelle) override {
    ::travail& t = forms::travail();
    t.Etiquette2.set_Caption(libelle);
    t.Etiquette2.Refresh();
  }
  int jauge() const override {
    const ::travail* t = forms::travail_existant();
    return t ? t->Jauge.Value() : 0;
  }
  void set_jauge(int v) override { forms::travail().Jauge.set_Value(v); }
  void montrer_jauge(bool v) override { forms::travail().Jauge.set_Visible(v); }
  void pousser(bool francaise, const Boite_trad& b) override {
    platform::TextBox& t = francaise ? e_.Texte1 : e_.Texte2;
    // Marks the change as the program's own. Otherwise Texte_Change would take the text for typing
    // and feed it back into the box model in the middle of the push.
    e_.poussee_ = true;
    // Only the tail is added when nothing earlier was rewritten and the box still has the length
    // last pushed: with 100 characters pushed and 130 now, the last 30 are appended. In other
    // cases the whole text is set again.
    if (!b.reecrite() && t.Text().size() == b.longueur_poussee() && b.texte().size() > b.longueur_poussee())
      t.AppendText(b.texte().substr(b.longueur_poussee()));
    else t.set_Text(b.texte());
    e_.poussee_ = false;
  }

 private:
  english& e_;
};

english::english() {
  set_Caption(cp1252::from_utf8("Traducteur Français<>Anglais"));
  set_BorderStyle(platform::BorderStyle::Sizable);
  Move(0, 0, Reglages_traducteur::kLargeurDessin, Reglages_traducteur::kHauteurDessin);

  Image2.set_Align(platform::AlignTo::Top);
  Image2.set_Height(kHauteurBarreOutils);
  Commande1.Move(30, 30, 465, 360);
  Commande16.Move(525, 30, 435, 360);
  Commande2.Move(990, 30, 435, 360);
  Commande1.set_Picture(icone("application-exit", 1));
  Commande16.set_Picture(icone("document-new", 2));
  Commande2.set_Picture(icone("accessories-dictionary", 3));
  // The status bar is aligned first, so that it stands below the aid bar.
  Image1.set_Align(platform::AlignTo::Bottom);
  Image1.set_Height(kHauteurBarreEtat);
  Etiquette1.Move(60, 30, 9000, 240);
  Image4.set_Align(platform::AlignTo::Bottom);
  Image4.set_Height(kHauteurBarreAide);
  Coche1.set_Caption("En traduction, utiliser le correcteur de grammaire ");
  Coche2.set_Caption("En traduction, utiliser le correcteur de conjugaison");
  Coche3.set_Caption(cp1252::from_utf8("Décomposer les mots en traduction"));
  Coche1.Move(120, 30, 6000, 255);
  Coche2.Move(120, 285, 6000, 255);
  Coche3.Move(120, 540, 6000, 255);

  Cadre1.set_Caption(cp1252::from_utf8("Français"));
  Cadre2.set_Caption("Anglais");
  Texte1.set_ScrollBars(2);
  Texte2.set_ScrollBars(2);
  // Both rows of captions and both rows of buttons follow one order, and Form_Resize lays them out
  // by the same index. A button added to one must be added to the other.
  const char* const kBoutonsFr[] = {"&Imprimer", "&Orthographe", "&Traduire", "Approché", "&Synonyme"};
  const char* const kBoutonsAng[] = {"I&mprimer", "Ort&hographe", "Tr&aduire", "Approché", "S&ynonyme"};
  platform::CommandButton* fr[] = {&Commande3, &Commande4, &Commande5, &Commande6, &Commande7};
  platform::CommandButton* ang[] = {&Commande8, &Commande9, &Commande10, &Commande11, &Commande12};
  for (int i = 0; i < 5; ++i) {
    fr[i]->set_Caption(cp1252::from_utf8(kBoutonsFr[i]));
    ang[i]->set_Caption(cp1252::from_utf8(kBoutonsAng[i]));
  }

  menu_nouveau.set_Shortcut("Ctrl+R");
  menu_quitter.set_Shortcut("F4");
  menu_état.set_Caption(cp1252::from_utf8("Barre d'&état"));
  menu_barre_aide.set_Caption(cp1252::from_utf8("&Outils d'aide à la traduction"));
  menu_francais.set_Caption(cp1252::from_utf8("Traduire en &Français"));
  menu_anglais.set_Shortcut("F6");
  menu_francais.set_Shortcut("F5");

  // The design font, bold 8.25 points in the layer's own face.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Etiquette1, &Coche1, &Coche2, &Coche3, &Cadre1, &Texte1, &Commande3, &Commande4, &Commande5, &Commande6,
           &Commande7, &Cadre2, &Texte2, &Commande8, &Commande9, &Commande10, &Commande11, &Commande12}) {
    c->set_FontSize(8.25);
    c->set_FontBold(true);
  }

  // Wiring.
  Commande1.Click = [this] { Quitter_Click(); };
  menu_quitter.Click = [this] { Quitter_Click(); };
  Commande16.Click = [this] { Nouveau_Click(); };
  menu_nouveau.Click = [this] { Nouveau_Click(); };
  Commande2.Click = [this] { Editeur_Click(); };
  // Hints are only written here; the change of the label starts the timer that clears them.
  Commande1.MouseMove = [this](int, int, double, double) { Etiquette1.set_Caption("Quitter le traducteur..."); };
  Commande16.MouseMove = [this](int, int, double, double) { Etiquette1.set_Caption("Nouveau document..."); };
  Commande2.MouseMove = [this](int, int, double, double) {
    Etiquette1.set_Caption(cp1252::from_utf8("Lancer l'éditeur..."));
  };
  Etiquette1.Change = [this] { Etiquette1_Change(); };
  Minuterie1.Tick = [this] { Minuterie1_Timer(); };
  menu_barre.Click = [this] { basculer_barre(menu_barre, Image2); };
  menu_état.Click = [this] { basculer_barre(menu_état, Image1); };
  menu_barre_aide.Click = [this] { basculer_barre(menu_barre_aide, Image4); };
  // "Traduire en &Anglais" and "Traduire en &Français" (F6, F5) do nothing.
  menu_anglais.Click = [] {};
  menu_francais.Click = [] {};
  Commande3.Click = [this] { Imprimer(Texte1); };
  Commande8.Click = [this] { Imprimer(Texte2); };
  Commande4.Click = [this] { Orthographe(true); };
  Commande9.Click = [this] { Orthographe(false); };
  Commande5.Click = [this] { Traduire(true); };
  Commande10.Click = [this] { Traduire(false); };
  Commande6.Click = [this] { Outil(true, cp1252::from_utf8("Mots approchés")); };
  Commande11.Click = [this] { Outil(false, cp1252::from_utf8("Mots approchés")); };
  Commande7.Click = [this] { Outil(true, "Synonymes"); };
  Commande12.Click = [this] { Outil(false, "Synonymes"); };
  Texte1.Change = [this] { Texte_Change(true); };
  Texte2.Change = [this] { Texte_Change(false); };
}

void english::remettre_dessin() {
  Texte1.set_Text("");
  Texte2.set_Text("");
  // Replaced after the two boxes are emptied, because their change events write into boites_.
  boites_ = Boites_trad{};
  for (platform::CheckBox* c : {&Coche1, &Coche2, &Coche3}) c->set_Value(0);
  for (platform::MenuItem* m : {&menu_barre, &menu_état, &menu_barre_aide}) m->set_Checked(true);
  for (platform::PictureBox* b : {&Image2, &Image1, &Image4}) b->set_Visible(true);
  Etiquette1.set_Caption("");
}

void english::Form_Load() {
  // The same object may be loaded again with its old contents, so everything returns to the design
  // state before the settings are applied.
  remettre_dessin();
  Move(0, 0, Reglages_traducteur::kLargeurDessin, Reglages_traducteur::kHauteurDessin);
  centre_on_screen();
  Etat_traducteur& etat = etat_traducteur();
  etat.langue_etrangere = kLangueEtrangere;
  // The names return to their defaults before the copy and the loading of the lists, which both
  // read them.
  etat.noms = Noms_fichiers_trad{};
  fichiers_ouverts().close_all();
  copier_mots_vers_zu1(dossier_programme(), etat.noms);
  // Comes after the design size and the centring, which the saved position and size then replace.
  appliquer_reglages();
  charger_listes();
}

void english::appliquer_reglages() {
  // The screen's size goes along with the lines read, so the settings are worked out for the
  // present screen.
  const Reglages_traducteur r = lire_reglages_traducteur(read_lines(chemin_programme(kReglagesTraducteur)),
                                                         platform::Screen::Width(), platform::Screen::Height());
  Move(r.gauche, r.haut, r.largeur, r.hauteur);
  menu_barre.set_Checked(r.barre_outils);
  Image2.set_Visible(r.barre_outils);
  menu_état.set_Checked(r.barre_etat);
  Image1.set_Visible(r.barre_etat);
  menu_barre_aide.set_Checked(r.barre_aide);
  Image4.set_Visible(r.barre_aide);
  Coche1.set_Value(r.coche1);
  Coche2.set_Value(r.coche2);
  Coche3.set_Value(r.coche3);
  // Showing or hiding a bar does not lay out the frames, so this is done once, after the bars are
  // settled.
  Form_Resize();
}

void english::ecrire_reglages() {
  // Takes the same fields that appliquer_reglages puts back; a setting added to one needs its line
  // in the other.
  Reglages_traducteur r;
  r.largeur = Width();
  r.hauteur = Height();
  r.barre_outils = menu_barre.Checked();
  r.barre_etat = menu_état.Checked();
  r.barre_aide = menu_barre_aide.Checked();
  r.gauche = Left();
  r.haut = Top();
  r.coche1 = Coche1.Value();
  r.coche2 = Coche2.Value();
  r.coche3 = Coche3.Value();
  // A failure (a read-only folder) is passed over: the window closes all the same.
  write_lines_atomically(chemin_programme(kReglagesTraducteur), chemin_programme("prin.tmp"),
                         lignes_reglages_traducteur(r));
}

void english::charger_listes() {
  // During a run the notice is left out: a window coming and going would take
  // the focus from travail, which would stop the run. The run keeps its own
  // list set either way.
  const ::travail* t = forms::travail_existant();
  ::at_list* avis = t && t->Visible() ? nullptr : &forms::at_list();
  // A null avis means that a run is on, and the rest of the method relies on it to stay silent.
  if (avis) {
    avis->Show();
    avis->Refresh();
  }
  {
    // The hourglass lasts for the reading only and is gone before a message box can open.
    platform::Hourglass sablier;
    listes_ = charger_listes_trad(dossier_programme(), etat_traducteur().noms);
  }
  if (avis) avis->Unload();
  // Not during a run: a message box would take the focus and stop it.
  if (!avis) return;
  // The list of files also covers the conjugations and the corrections, so each file found too
  // large is named in a message of its own.
  const Noms_fichiers_trad& n = etat_traducteur().noms;
  for (const std::string& m :
       fichiers_trop_grands(dossier_programme(), {n.fic_trad_mots, n.fic_trad_identiques, n.fic_trad_expressions,
                                                  n.fic_conjug_fr, n.fic_conjug_ang, kFichierCorrections}))
    platform::msgbox(m, platform::vbOKOnly | platform::vbExclamation, "Traducteur");
}

void english::Form_Resize() {
  // A minimised window has no useful inner size, and applying the minimums would try to enlarge
  // it.
  if (windowState() == platform::WindowState::Minimized) return;
  Refresh();
  // The size is corrected before the inner measures are taken, so the layout works on the final
  // dimensions.
  if (Width() < kLargeurMinimum) set_Width(kLargeurMinimum);
  if (Height() < kHauteurMinimum) set_Height(kHauteurMinimum);
  // 60 twips are left on each side.
  const int largeur_cadre = ScaleWidth() - 120;
  int libre = ScaleHeight() - 30;
  if (Image2.Visible()) libre -= Image2.Height();
  if (Image4.Visible()) libre -= Image4.Height();
  if (Image1.Visible()) libre -= Image1.Height();
  // The visible bars are taken off, then the rest is halved. An inner height of 7000 with the
  // three bars gives 7000 - 30 - 420 - 825 - 300 = 5425, so each frame gets 2712; the second
  // starts at 420 + 2712 + 15 = 3147 and ends at 5859, above the lower bars at 5875.
  const int hauteur_cadre = libre / 2;
  const int haut_fr = Image2.Visible() ? Image2.Height() : 0;
  Cadre1.Move(60, haut_fr, largeur_cadre, hauteur_cadre);
  Cadre2.Move(60, haut_fr + hauteur_cadre + 15, largeur_cadre, hauteur_cadre);
  platform::CommandButton* fr[] = {&Commande3, &Commande4, &Commande5, &Commande6, &Commande7};
  platform::CommandButton* ang[] = {&Commande8, &Commande9, &Commande10, &Commande11, &Commande12};
  for (int i = 0; i < 5; ++i) {
    // Placed from the frame's right edge, so the buttons follow the width. The text box ends at
    // largeur_cadre - 1380, which leaves 130 twips between them.
    fr[i]->Move(largeur_cadre - 1250, kHautTexte + i * kPasBoutons, 1150, kHauteurBouton);
    ang[i]->Move(largeur_cadre - 1250, kHautTexte + i * kPasBoutons, 1150, kHauteurBouton);
  }
  for (platform::TextBox* t : {&Texte1, &Texte2})
    t->Move(120, kHautTexte, largeur_cadre - 1500, hauteur_cadre - 2 * kHautTexte);
}

void english::basculer_barre(platform::MenuItem& item, platform::PictureBox& barre) {
  // The menu's check mark decides and the bar follows it; the frames are then laid out again to
  // take or free the space.
  item.set_Checked(!item.Checked());
  barre.set_Visible(item.Checked());
  Form_Resize();
}

void english::Quitter_Click() {
  // The main window is enabled before this one closes. principale_ may be null when the translator
  // was opened without it.
  if (principale_) {
    principale_->set_Enabled(true);
    principale_->Refresh();
  }
  Unload();
}

void english::Form_QueryUnload(int&, int unload_mode) {
  // Closing from the window's own menu does not pass through Quitter_Click, so the main window is
  // given back here. Other kinds of unloading are left to whoever asked for them.
  if (unload_mode == platform::vbFormControlMenu && principale_) {
    principale_->set_Enabled(true);
    principale_->Refresh();
  }
}

void english::Form_Unload(int&) {
  // A run going on stops at its next test.
  if (::travail* t = forms::travail_existant(); t && t->Visible()) t->Hide();
  // Closed first, so that the copy removed next is not still held open.
  fichiers_ouverts().close_all();
  systeme::retirer(chemin_programme(kCopieMots));
  // The settings come from the controls and the window themselves, so they are read while these
  // still exist.
  ecrire_reglages();
  fichiers_ouverts().close_all();
}

void english::Nouveau_Click() {
  Texte1.set_Text("");
  Texte2.set_Text("");
  // A new document also forgets the ignored words. The entries are emptied in place and the
  // container keeps its size.
  for (std::string& m : etat_traducteur().mots_ignores) m.clear();
}

void english::Editeur_Click() {
  fichiers_ouverts().close_all();
  platform::Form& w = liens_traducteur().eng_edi();
  w.Show();
  w.Refresh();
  // Disabled until the editor gives it back on quitting, so the two windows are not used together.
  set_Enabled(false);
}

void english::Imprimer(const platform::TextBox& boite) { imprimer_boite_trad(boite.Text()); }

namespace {

// The selection of a box, or its whole text when nothing is selected.
std::string selection_ou_tout(const platform::TextBox& t) { return t.SelLength() > 0 ? t.SelText() : t.Text(); }

}  // namespace

void english::Orthographe(bool francaise) {
  const platform::TextBox& boite = francaise ? Texte1 : Texte2;
  // An empty box is refused before the shared text and position are touched, so a tool already
  // open keeps its own.
  if (boite.Text().empty()) {
    platform::msgbox(cp1252::from_utf8("Il n'y a pas de texte à vérifier."), platform::vbOKOnly, "Orthographe");
    return;
  }
  Etat_traducteur& etat = etat_traducteur();
  etat.texte_traduction = selection_ou_tout(boite);
  // Position 1 is the first character. Both marks restart together, or the walk would resume where
  // the last tool stopped.
  etat.position_trad = etat.fin_mot_trad = 1;
  platform::Form& w = liens_traducteur().eng_Hrt();
  w.set_Caption(francaise ? cp1252::from_utf8("Orthographe (français)")
                          : "Orthographe (" + etat.langue_etrangere + ")");
  w.Show();
}

void english::Outil(bool francaise, const std::string& job) {
  Etat_traducteur& etat = etat_traducteur();
  etat.texte_traduction = selection_ou_tout(francaise ? Texte1 : Texte2);
  etat.position_trad = etat.fin_mot_trad = 1;
  platform::Form& w = liens_traducteur().eng_syn();
  // The caption is read back by the window as its orders: "Synonymes (" at the start picks the
  // synonyms, "(français)" at the end picks the side. Changing either wording changes the
  // behaviour, and it must be set before Show.
  w.set_Caption(job + " (" + (francaise ? cp1252::from_utf8("français") : etat.langue_etrangere) + ")");
  w.Show();
}

void english::Traduire(bool vers_anglais) {
  // The source is the box opposite to the target language: French text is read when translating
  // into English.
  const platform::TextBox& source = vers_anglais ? Texte1 : Texte2;
  if (source.Text().empty()) {
    platform::msgbox(kRienATraduire, platform::vbOKOnly, "Traduire");
    return;
  }
  // Both models are brought level with what the boxes show, so that the first push compares
  // lengths against the real text.
  boites_.francais.suivre_widget(Texte1.Text());
  boites_.anglais.suivre_widget(Texte2.Text());
  // Declared before the context, which refers to it, and so destroyed after it.
  Liaison liaison(*this);
  Contexte_trad c(liaison, boites_, listes_, dossier_programme(), etat_traducteur());
  if (vers_anglais) traduire_en_anglais(c, selection_ou_tout(source));
  else traduire_en_francais(c, selection_ou_tout(source));
  // A last push for text the run produced since its previous one, which would otherwise stay in
  // the models only.
  c.pousser();
}

void english::Texte_Change(bool francaise) {
  Etat_traducteur& etat = etat_traducteur();
  if (etat.traduction_en_cours == 1) etat.liste_trad_modifiee = francaise ? 1 : 2;
  // Text typed by the user goes into the model at once; text coming from the model is already
  // there and is left out.
  if (!poussee_) (francaise ? boites_.francais : boites_.anglais).suivre_widget((francaise ? Texte1 : Texte2).Text());
}

void english::Etiquette1_Change() {
  // Each new hint restarts the five seconds, even when the former one had time left. Clearing the
  // label stops the timer.
  debut_indice_ms_ = ms_du_jour(platform::clock().now());
  const bool indice = !Etiquette1.Caption().empty();
  Minuterie1.set_Interval(kDureeIndice);
  Minuterie1.set_Enabled(indice);
}

void english::Minuterie1_Timer() {
  // The program's clock decides: a tick that comes early waits for the rest.
  int64_t ecoule = ms_du_jour(platform::clock().now()) - debut_indice_ms_;
  // Midnight passed between the two readings: a hint shown at 86398000 and a tick at 1000 give
  // -86397000, which becomes 3000 once the day is added.
  if (ecoule < 0) ecoule += kJourMs;
  if (ecoule < kDureeIndice) {
    // With 3000 ms gone the next tick is set for the remaining 2000, so the hint lasts its full
    // time.
    Minuterie1.set_Interval(static_cast<int>(kDureeIndice - ecoule));
    return;
  }
  Etiquette1.set_Caption("");
  Minuterie1.set_Enabled(false);
  // The interval may have been shortened above and returns to its usual length for the next hint.
  Minuterie1.set_Interval(kDureeIndice);
}

namespace forms {
namespace {
platform::FormSlot<::english> g_english;
}  // namespace
::english& english() { return g_english(); }
::english* english_existant() { return g_english.peek(); }
}  // namespace forms
