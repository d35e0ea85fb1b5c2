/*
 * Drives the help viewer through a chain of control events. The scroll bar's change fills the
 * topics, the topic selected fills the page list, and a page chosen there goes into the history
 * and is selected in the hidden Liste5. Liste5 then copies its label into Etiquette1, whose change
 * draws the page. Links, the neighbour buttons and the chooser set Etiquette1 directly, so the
 * history does not record those pages. Position and history are read at opening and written when
 * the window is closed.
 */
#include "help/aide1.h"

#include <memory>

#include "common/cp1252.h"
#include "common/program.h"
#include "help/aide2.h"
#include "help/aide_ini.h"
#include "help/index_aide.h"
#include "help/pages_aide.h"

namespace {

constexpr const char* kPolice = "MS Sans Serif";
constexpr double kTaillePolice = 8.25;
constexpr double kTailleTitre = 13.5;
constexpr platform::Colour kGrisClair = 0xC0C0C0;
constexpr platform::Colour kBlanc = 0xFFFFFF;
constexpr const char* kPageAucune = "Page : XX";
constexpr const char* kCliquezIci = "Cliquez ici...";

void police(platform::Control& c, double taille = kTaillePolice) {
  c.set_FontName(kPolice);
  c.set_FontSize(taille);
  c.set_FontBold(true);
}

}  // namespace

aide1::aide1() {
  set_Caption("Aide de Scrivok");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_BackColor(kGrisClair);
  Move(kGaucheDepart, kHautDepart, 6510, 5340);
  Commande2.set_Caption(cp1252::from_utf8("&Précédent"));

  ListeModifiable1.Move(120, 120, 1815, 315);
  DefilementH1.Move(120, 495, 1815, 255);
  DefilementH1.set_Min(0);
  DefilementH1.set_Max(8);
  Liste1.Move(120, 810, 1815, 3630);
  Image1.Move(2040, 120, 4320, 4320);
  Image1.set_BackColor(kBlanc);
  Image1.set_BorderStyle(1);
  Etiquette2.Move(60, 60, 4170, 375);
  Etiquette2.set_Alignment(platform::Alignment::Center);
  Etiquette2.set_BackStyle(0);
  Texte1.Move(60, 480, 4170, 3090);
  Texte1.set_ScrollBars(2);
  Texte1.set_BorderStyle(0);
  Texte1.set_Text("Texte");
  Etiquette3.Move(60, 3690, 960, 255);
  Etiquette3.set_BackStyle(0);
  Etiquette3.set_Visible(false);
  ListeModifiable2.Move(1080, 3645, 2040, 315);
  ListeModifiable2.set_Visible(false);
  Etiquette1.Move(3180, 3990, 1050, 255);
  Etiquette1.set_Alignment(platform::Alignment::Right);
  Etiquette1.set_BackStyle(0);
  for (platform::ListBox* l : {&Liste4, &Liste5, &Liste2, &Liste3}) l->set_Visible(false);
  struct Bouton {
    platform::CommandButton& b;
    int gauche;
    int largeur;
  };
  // Each left edge is the previous one plus its width plus a gap of 60: 120 + 1095 + 60 = 1275.
  // The last button is instead set to end at 5265 + 1095 = 6360, the right edge of Image1.
  for (const Bouton& b : {Bouton{Commande2, 120, 1095}, Bouton{Commande3, 1275, 1095}, Bouton{Commande4, 2430, 975},
                          Bouton{Commande5, 3465, 495}, Bouton{Commande6, 4020, 495}, Bouton{Commande1, 5265, 1095}})
    b.b.Move(b.gauche, 4560, b.largeur, 375);

  platform::Control* controles[] = {&ListeModifiable1, &DefilementH1,     &Liste1,     &Image1,    &Texte1,
                                    &Etiquette3,       &ListeModifiable2, &Etiquette1, &Commande2, &Commande3,
                                    &Commande4,        &Commande5,        &Commande6,  &Commande1};
  for (platform::Control* c : controles) police(*c);
  // Etiquette2 is left out of the list above because it takes the larger title size.
  police(Etiquette2, kTailleTitre);

  // The handlers are attached after the settings above, so that filling in captions and bounds
  // runs none of them.
  DefilementH1.Change = [this] { remplir_sujets(); };
  ListeModifiable1.Click = [this] { lister_pages_sujet(); };
  Liste1.Click = [this] { aller_page_liste(); };
  Liste5.Click = [this] { Liste5_Click(); };
  Etiquette1.Change = [this] { afficher_page_aide(); };
  Etiquette1.Click = [this] { ouvrir_choix_page(); };
  ListeModifiable2.Click = [this] { ListeModifiable2_Click(); };
  // The history buttons only move the selection of Liste5; Liste5_Click does the rest. The bounds
  // are tested here as well as through the enabled state.
  Commande2.Click = [this] {
    if (Liste5.ListIndex() > 0) Liste5.set_ListIndex(Liste5.ListIndex() - 1);
  };
  Commande3.Click = [this] {
    if (Liste5.ListIndex() + 1 < Liste5.ListCount()) Liste5.set_ListIndex(Liste5.ListIndex() + 1);
  };
  Commande4.Click = [this] { ouvrir_choix_page(); };
  // No bound is tested here or in the next handler: afficher_page_aide disables this button on
  // page 1 and the other on kDernierePageAide.
  Commande5.Click = [this] { aller_page(numero_fin_etiquette(Etiquette1.Caption()) - 1); };
  Commande6.Click = [this] { aller_page(numero_fin_etiquette(Etiquette1.Caption()) + 1); };
  Commande1.Click = [this] { fermer_aide(); };
}

void aide1::Form_Load() { ouvrir_aide(); }

void aide1::ouvrir_aide() {
  // Nothing of an earlier opening stays but aide.ini.
  set_Enabled(true);
  // This must come before the history is restored: the caption still reading kPageAucune further
  // down is the sign that no saved page was shown.
  Etiquette1.set_Caption(kPageAucune);
  historique_ = historique_aide();
  Move(kGaucheDepart, kHautDepart, Width(), Height());
  if (const auto f = lire_aide_ini(chemin_programme(kFichierAide))) {
    Move(f->gauche, f->haut, Width(), Height());
    historique_.lire(f->historique);
  }
  montrer_historique();
  // The selection runs Liste5_Click, which shows the saved page. A file with a single entry leaves
  // the position at -1, so nothing is selected here.
  if (historique_.position() >= 0) Liste5.set_ListIndex(historique_.position());

  // Done after the saved position is applied, since that may come from a larger screen.
  const Position_fenetre p =
      garder_sur_ecran({Left(), Top()}, Width(), Height(), platform::Screen::Width(), platform::Screen::Height());
  Move(p.gauche, p.haut, Width(), Height());

  Liste2.Clear();
  Liste3.Clear();
  for (const Entree_index_aide& e : index_aide()) {
    Liste2.AddItem(e.mots_cles);
    Liste3.AddItem(e.titre_numerote);
  }
  DefilementH1.set_Max(8);
  DefilementH1.set_Value(0);  // fills the topics, then the page list

  // Has to follow the filling of Liste1 above. Selecting its first page adds that page to the
  // history, which also discards a lone entry read from the file, as none was current.
  if (Etiquette1.Caption() == kPageAucune && Liste1.ListCount() > 0) Liste1.set_ListIndex(0);
  // Liste5_Click sets these too, but it does not run when nothing could be selected.
  Commande2.set_Enabled(historique_.peut_reculer());
  Commande3.set_Enabled(historique_.peut_avancer());
}

void aide1::remplir_sujets() {
  ListeModifiable1.Clear();
  ListeModifiable1.AddItem(kTousSujets);
  for (const std::string& s : ::remplir_sujets(DefilementH1.Value())) ListeModifiable1.AddItem(s);
  // Selects "[Tous]", whose click refills the page list for the new depth.
  ListeModifiable1.set_ListIndex(ListeModifiable1.ListCount() - 1);
}

void aide1::lister_pages_sujet() {
  Liste1.Clear();
  const int i = ListeModifiable1.ListIndex();
  if (i < 0) return;
  // "[Tous]" is the last topic, whatever its text sorts as.
  const std::string sujet = i == ListeModifiable1.ListCount() - 1 ? kTousSujets : ListeModifiable1.List(i);
  for (const std::string& t : ::lister_pages_sujet(sujet, DefilementH1.Value())) Liste1.AddItem(t);
}

// Starts from a blank page, so that a label without a page leaves no title, text or links of the
// previous one.
void aide1::afficher_page_aide() {
  const std::string etiquette = Etiquette1.Caption();
  const int fin = numero_fin_etiquette(etiquette);
  Commande5.set_Enabled(fin != 1);
  Commande6.set_Enabled(fin != kDernierePageAide);
  ListeModifiable2.Clear();
  Liste4.Clear();
  ListeModifiable2.set_Visible(false);
  Etiquette3.set_Visible(false);
  ListeModifiable2.AddItem(kCliquezIci);
  Etiquette2.set_Caption("");
  // Index 0 pairs "Cliquez ici..." with the page's own label, which keeps both lists in step: the
  // second link is entry 2 of ListeModifiable2 and its target entry 2 of Liste4.
  Liste4.AddItem(etiquette);
  // Hidden while the text is replaced, and left hidden when no page is found.
  Texte1.set_Visible(false);

  const Page_aide* page = page_de_etiquette(etiquette);
  if (!page) return;
  Etiquette2.set_Caption(page->titre);
  Texte1.set_Text(page->texte());
  if (!page->liens.empty()) {
    for (const Lien_voir_aussi& l : page->liens) ListeModifiable2.AddItem(l.legende);
    for (const Lien_voir_aussi& l : page->liens) Liste4.AddItem(etiquette_page(l.page));
    // Selected while hidden, so that it leads nowhere.
    ListeModifiable2.set_ListIndex(0);
    ListeModifiable2.set_Visible(true);
    Etiquette3.set_Visible(true);
  }
  Texte1.set_Visible(true);
}

void aide1::aller_page_liste() {
  const std::optional<int> page = page_du_titre(Liste1.Text());
  if (!page) return;
  // The order matters: the history takes the entry, Liste5 is rebuilt from it, and only then can
  // the new position be selected there.
  historique_.ajouter(etiquette_page(*page));
  montrer_historique();
  Liste5.set_ListIndex(historique_.position());
}

void aide1::Liste5_Click() {
  const int i = Liste5.ListIndex();
  historique_.choisir(i);
  Commande2.set_Enabled(i > 0);
  Commande3.set_Enabled(i < Liste5.ListCount() - 1);
  // The comparison spares a redraw when the label already shows this entry.
  if (i >= 0 && Etiquette1.Caption() != Liste5.List(i)) Etiquette1.set_Caption(Liste5.List(i));
}

// Rebuilding the list loses its selection, so callers select the current position afterwards.
void aide1::montrer_historique() {
  Liste5.Clear();
  for (const std::string& e : historique_.entrees()) Liste5.AddItem(e);
}

// Leaves the history and its position as they are.
void aide1::aller_page(int numero) { Etiquette1.set_Caption(etiquette_page(numero)); }

void aide1::ListeModifiable2_Click() {
  // afficher_page_aide selects entry 0 while the list is hidden; without this test that selection
  // would act as a click on a link.
  if (!ListeModifiable2.Visible()) return;
  const int i = ListeModifiable2.ListIndex();
  if (i < 0 || i >= Liste4.ListCount()) return;
  Etiquette1.set_Caption(Liste4.List(i));
}

// This window stays disabled until the chooser calls rendre_aide, so every way out of the chooser
// that keeps the viewer open has to go through it.
void aide1::ouvrir_choix_page() {
  ::aide2& c = forms::aide2(*this);
  c.Show();
  c.Refresh();
  set_Enabled(false);
}

void aide1::enregistrer() {
  // A file that cannot be written is left as it was; the window closes all the same.
  ecrire_aide_ini(dossier_programme(), Fichier_aide{Left(), Top(), historique_.entrees()});
}

void aide1::fermer_aide() {
  // Saved before unloading, while the window still has its position. Form_QueryUnload saves only
  // for a close from the control menu, so this path must do it itself.
  enregistrer();
  Unload();
}

void aide1::Form_QueryUnload(int& cancel, int unload_mode) {
  // Without a close box, a close asked by the desktop (Alt+F4) is "&Quitter".
  if (unload_mode == platform::vbFormControlMenu) enregistrer();
}

// The chooser holds a pointer to this window and must not stay open after it. Asking for the
// existing one avoids creating a chooser just to close it.
void aide1::Form_Unload(int&) {
  if (::aide2* c = forms::aide2_existant(); c && c->loaded()) c->Unload();
}

namespace forms {
namespace {
platform::FormSlot<::aide1>& emplacement() {
  static platform::FormSlot<::aide1> s;
  return s;
}
}  // namespace

::aide1& aide1() { return emplacement()(); }
::aide1* aide1_existant() { return emplacement().peek(); }
void detruire_aide() {
  // The chooser goes first because it points to the viewer.
  detruire_aide2();
  emplacement().destroy();
}
}  // namespace forms
