/*
 * Builds the writing aid's window, connects its controls to the methods that do the work, and
 * handles its life from loading to leaving. The constructor creates the advice labels, lays
 * everything out and connects the events with both timers stopped. Form_Load puts the start values
 * back, lists the words and then starts the timers, which Form_Unload stops. Further work is
 * started by writing to controls whose Change event is connected, so the order of writes matters.
 * The main window and its text are reached through liens_, whose pointers may be null.
 */
#include "writing_aid/ortho.h"

#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "platform/dialogs.h"
#include "writing_aid/animation.h"
#include "writing_aid/bande_animation.h"
#include "writing_aid/bibliotheque_images.h"
#include "writing_aid/fenetres_aide.h"
#include "writing_aid/liste_mots.h"

namespace {

// The window's outer size.
constexpr int kLargeur = 8955;  // twips
constexpr int kHauteur = 5895;  // twips
// Where the hidden workers stand: right of the visible area.
constexpr int kHorsVue = 9200;  // twips
// The definition label and the ten lines it shows.
constexpr int kLargeurDefinition = 4305;  // twips
constexpr int kHauteurDefinition = 2010;  // twips
constexpr double kTaillePolice = 8.25;    // points
constexpr double kTailleTitre = 9.75;     // points
constexpr platform::Colour kBleu = platform::rgb(0, 0, 255);

}  // namespace

ortho::ortho() {
  set_Caption(cp1252::from_utf8("Aide à la mise en forme de texte."));
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur);
  // The nine slots must exist before disposer, which places them through for_each.
  for (int k = 1; k <= 9; ++k) Etiquette7.emplace(k, *this);
  disposer();

  ListeModifiable1.KeyDown = [this](int& code, int) { chercher_mot(code); };
  // Choosing an item or editing the text is handled as if Return had been pressed; KeyDown above
  // passes the real key.
  ListeModifiable1.Click = [this] { chercher_mot(platform::vbKeyReturn); };
  ListeModifiable1.Change = [this] { chercher_mot(platform::vbKeyReturn); };
  Etiquette11.Change = [this] { afficher_emploi(); };
  Etiquette13.Change = [this] { extraire_phrase(); };
  Etiquette8.Change = [this] { verifier_phrase(); };
  Etiquette6.Change = [this] { titre_change(); };
  Texte1.Change = [this] { paginer_definition(); };
  Etiquette19.Change = [this] { montrer_lignes(); };
  Etiquette14.MouseUp = [this](int, int, double x, double y) { mot_clique(x, y); };
  // Up is earlier, down is later, for the text, the base and the definition.
  Spin1.SpinUp = [this] { parcourir_occurrences(false); };
  Spin1.SpinDown = [this] { parcourir_occurrences(true); };
  // The flag has the opposite sense from the one above: parcourir_occurrences takes true for the
  // next one, while parcourir_base, defiler_definition and parcourir_conseils take true for going
  // back.
  Spin2.SpinUp = [this] { parcourir_base(true); };
  Spin2.SpinDown = [this] { parcourir_base(false); };
  Spin4.SpinUp = [this] { defiler_definition(true); };
  Spin4.SpinDown = [this] { defiler_definition(false); };
  // Up is the next slot.
  Spin3.SpinUp = [this] { parcourir_conseils(false); };
  Spin3.SpinDown = [this] { parcourir_conseils(true); };
  Liste1.Click = [this] { armer_remplacement(Liste1, "Remplacer (S)"); };
  Liste2.Click = [this] { armer_remplacement(Liste2, "Remplacer (H)"); };
  Commande2.Click = [this] { remplacer_mot(); };
  Etiquette4.Click = [this] { chercher_homonyme_choisi(); };
  Commande5.Click = [this] { chercher_homonyme_choisi(); };
  Commande3.Click = [this] { corriger_phrase(); };
  Commande6.Click = [this] { ouvrir_editeur(); };
  Etiquette10.Click = [this] { ouvrir_editeur(); };
  Commande4.Click = [this] { platform::PopupMenu(Nouveau_mot_im); };
  menu_nouveau_mot.Click = [this] { forms::Ortho_enr(*this).Show(); };
  menu_nouvelle_image.Click = [this] { forms::img_enr(*this).Show(); };
  Dessin1.Click = [this] {
    // Once a picture was found and the animation has moved past its first cell.
    if (cellule_animation_ > kCelluleImageTrouvee) {
      fenetre_image& f = forms::F_image();
      f.set_hote(this, &Dessin1);
      f.ouvrir();
    }
  };
  Commande1.Click = [this] { quitter_aide_texte(); };
  set_way_out(Commande1);
  Minuterie1.Tick = [this] { chercher_homonymes(); };
  Minuterie2.Tick = [this] { animer(); };
  // Both timers stay stopped until Form_Load has reset the state their ticks work on.
  Minuterie1.set_Enabled(false);
  Minuterie2.set_Enabled(false);
}

ortho::~ortho() = default;

std::array<platform::CheckBox*, 8> ortho::coches() {
  return {&Coche1, &Coche2, &Coche3, &Coche4, &Coche5, &Coche6, &Coche7, &Coche8};
}

// Parallel to coches(): the same index gives a box and its caption, as Coche2 and Etiquette21 at
// index 1. Changing the order of one array requires the same change in the other.
std::array<platform::Label*, 8> ortho::legendes() {
  return {&Etiquette5,  &Etiquette21, &Etiquette22, &Etiquette23,
          &Etiquette24, &Etiquette25, &Etiquette26, &Etiquette27};
}

// Sets fonts, places and fixed properties once, from the constructor. Values that change in use
// are put back by etat_de_depart, at each load.
void ortho::disposer() {
  // The window's font is bold; the definition, the sentence and the advice are not.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Etiquette9,  &ListeModifiable1, &Etiquette12, &Etiquette11, &Etiquette10, &Commande6, &Etiquette1,
           &Etiquette2,  &Liste1,           &Etiquette4,  &Commande5,   &Liste2,      &Commande2, &Commande4,
           &Etiquette18, &Etiquette3,       &Etiquette17, &Etiquette16, &Commande3,   &Commande1}) {
    c->set_FontSize(kTaillePolice);
    c->set_FontBold(true);
  }
  Etiquette9.set_Caption(cp1252::from_utf8("Texte disponible à la correction:"));
  Etiquette9.Move(120, 60, 3000, 255);
  ListeModifiable1.Move(120, 330, 2900, 315);
  Etiquette12.Move(3120, 345, 300, 255);
  Etiquette11.Move(3420, 345, 900, 255);
  Spin2.Move(4380, 270, 255, 375);
  Etiquette10.set_Alignment(platform::Alignment::Center);
  Etiquette10.set_BackStyle(0);
  Etiquette10.Move(120, 720, 3720, 255);
  Commande6.Move(3900, 690, 375, 300);
  Spin1.Move(4380, 660, 255, 375);

  Etiquette1.set_Caption(cp1252::from_utf8("Définitions:"));
  Etiquette1.Move(120, 1110, 1500, 255);
  Dessin1.set_Stretch(true);
  Dessin1.Move(4140, 1080, 495, 510);
  Etiquette6.set_FontSize(kTailleTitre);
  Etiquette6.set_FontBold(true);
  Etiquette6.set_ForeColor(kBleu);
  Etiquette6.Move(120, 1380, 3900, 315);
  Ligne2.set_points(120, 1710, 4020, 1710);
  Ligne2.set_Visible(false);
  // The font is set before TextHeight measures with it; the other way round, the height would be
  // that of another font.
  Etiquette14.set_FontSize(kTaillePolice);
  Etiquette14.set_FontBold(false);
  // Ten lines of its own font, at least the original's height.
  const int dix_lignes = Etiquette14.TextHeight("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10");
  // Takes the larger height: ten lines measuring 2100 twips give 2100, while 1950 would give 2010.
  Etiquette14.Move(120, 1770, kLargeurDefinition, std::max(kHauteurDefinition, dix_lignes));
  Spin4.Move(4440, 1770, 255, 600);

  Etiquette2.Move(4800, 60, 1800, 255);
  Liste1.Move(4800, 330, 1900, 1290);
  Etiquette4.Move(6780, 60, 1400, 255);
  Commande5.Move(8340, 30, 360, 270);
  Liste2.Move(6780, 330, 1920, 1290);
  Commande2.set_Enabled(false);
  Commande2.Move(4800, 1680, 1900, 360);
  Commande4.Move(6780, 1680, 1920, 360);
  Etiquette18.Move(4800, 2130, 3900, 255);
  Etiquette3.Move(4800, 2430, 1200, 255);
  Etiquette17.Move(6030, 2430, 2670, 255);
  const auto boites = coches();
  const auto textes = legendes();
  // Two columns of four, filled downwards: k = 5 falls in the second column, second row, at x =
  // 6780 and y = 2730 + 240 = 2970.
  for (int k = 0; k < 8; ++k) {
    const int x = k < 4 ? 4800 : 6780;
    const int y = 2730 + (k % 4) * 240;
    boites[k]->Move(x, y, 255, 240);
    boites[k]->set_Enabled(false);
    boites[k]->set_Visible(false);
    textes[k]->set_FontSize(kTaillePolice);
    textes[k]->set_FontBold(true);
    textes[k]->Move(x + 285, y, 1650, 240);
    textes[k]->set_Visible(false);
  }

  Cadre_phrase.Move(120, 3840, 7380, 1560);
  Etiquette8.set_WordWrap(true);
  // Two whole lines of its own font: the original's 465 twips would show the
  // top of a third line of a long sentence, cut through.
  Etiquette8.Move(240, 3900, 7140, Etiquette8.TextHeight("1\r\n2"));
  Ligne1.set_points(240, 4410, 7380, 4410);
  // All nine labels share one place, so no more than one should be visible at a time;
  // etat_de_depart shows slot 1.
  Etiquette7.for_each([](int k, platform::Label& l) {
    l.set_WordWrap(true);
    l.Move(240, 4470, 7080, 765);
    l.set_Visible(false);
  });
  Etiquette16.set_BorderStyle(1);
  Etiquette16.set_Alignment(platform::Alignment::Center);
  Etiquette16.Move(7620, 3870, 450, 300);
  Spin3.Move(8160, 3840, 255, 375);
  Commande3.set_Enabled(false);
  Commande3.Move(7620, 4290, 1080, 375);
  Commande1.Move(7620, 5010, 1080, 375);

  Texte1.set_Visible(false);
  // kHorsVue (9200) exceeds the window's width (8955), so these controls lie outside it even if
  // made visible.
  Texte1.Move(kHorsVue, 0, 1200, 600);
  for (platform::Label* l : {&Etiquette13, &Etiquette15, &Etiquette19, &Etiquette20}) {
    l->set_Visible(false);
    l->Move(kHorsVue, 700, 1200, 255);
  }
  Etiquette15.set_AutoSize(true);
  Nouveau_mot_im.set_Visible(false);
}

// Load puts back what a new window has: the window object outlives its
// unloading, its controls do not start afresh by themselves.
void ortho::etat_de_depart() {
  // Several controls written below have Change handlers connected by the constructor. The flag
  // stays up until the last write, marking those changes as resets rather than new work.
  initialisation_ = true;
  ListeModifiable1.Clear();
  ListeModifiable1.set_Text("");
  Liste1.Clear();
  Liste2.Clear();
  homonymes_.vider();
  Commande2.set_Caption("&Remplacer");
  Commande2.set_Enabled(false);
  Commande3.set_Enabled(false);
  Etiquette11.set_Caption("[Aucun]");
  Etiquette18.set_Caption("Emploi");
  for (platform::Label* l : {&Etiquette10, &Etiquette6, &Etiquette14, &Etiquette17, &Etiquette8}) l->set_Caption("");
  Ligne2.set_Visible(false);
  Texte1.set_Text("");
  Etiquette13.set_Caption("");
  // These labels hold numbers as text: the first line shown and the advice slot both start at 1.
  Etiquette19.set_Caption("1");
  Etiquette20.set_Caption("0");
  Etiquette16.set_Caption("1");
  Etiquette17.set_Visible(false);
  for (auto* c : coches()) {
    c->set_Value(0);
    c->set_Visible(false);
  }
  for (auto* l : legendes()) l->set_Visible(false);
  // Empties all nine slots and leaves only the first visible, in keeping with the "1" put in
  // Etiquette16.
  Etiquette7.for_each([](int k, platform::Label& l) {
    l.set_Caption("");
    l.set_Visible(k == 1);
  });
  codes_conseils_.fill(0);
  initialisation_ = false;
}

void ortho::Form_Load() {
  // Comes first because it empties the word combo, which liste_mots_texte() fills further down.
  etat_de_depart();
  pas_animation_ = 1;
  recherche_en_cours_ = false;
  index_images_signale_ = false;
  recherche_demandee_ = false;
  decoupage_en_cours_ = false;
  etape_homonymes_ = 0;
  // An emptied mot_cherche_ is also how relancer_homonymes asks for the near words to be searched
  // again.
  mot_cherche_.clear();
  position_cherchee_.clear();
  longueur_occurrence_ = 0;
  // The strip is fetched only while it has no cells, so later openings reuse it.
  // cellule_animation_ is not reset, and the picture resumes at the cell it had reached.
  if (PicClip1.count() == 0) PicClip1 = bande_animation();
  Dessin1.set_Picture(PicClip1.GraphicCell(cellule_animation_));
  liste_mots_texte();
  // Started last, when the picture strip, the word list and the search state are ready for the
  // ticks.
  Minuterie1.set_Enabled(true);
  Minuterie2.set_Enabled(true);
}

// The window object outlives its unloading, so timers left running would go on searching and
// drawing for a closed window.
void ortho::Form_Unload(int&) {
  Minuterie1.set_Enabled(false);
  Minuterie2.set_Enabled(false);
}

void ortho::Form_Activate() {
  // F_image_existant gives null when there is no picture window, and one that exists but is not
  // loaded is left alone.
  if (fenetre_image* f = forms::F_image_existant(); f && f->loaded()) f->Unload();
}

void ortho::quitter_aide_texte() {
  // Without a linked main window this step is skipped, but the picture file is still removed and
  // the window unloaded.
  if (liens_.principale) {
    liens_.principale->set_Enabled(true);
    liens_.principale->Refresh();
  }
  systeme::retirer(chemin_programme(kFichierImageCourante));
  Unload();
}

void ortho::retour_editeur(const std::string& texte) {
  // Must come first: the word list below is rebuilt from the main text, not from the parameter.
  // With no text box linked, nothing is written and the list stays empty.
  ecrire_texte_principal(texte);
  ListeModifiable1.set_Text("");
  ListeModifiable1.Clear();
  Liste1.Clear();
  vider_homonymes();
  Commande2.set_Enabled(false);
  Commande3.set_Enabled(false);
  // changer() is used for controls with a connected Change event, so a display already at rest
  // starts no chain; the labels cleared directly below have none connected.
  changer(Etiquette11, "[Aucun]");
  changer(Texte1, "");
  changer(Etiquette6, "");
  for (platform::Label* l : {&Etiquette10, &Etiquette18, &Etiquette17}) l->set_Caption("");
  for (auto* c : coches()) c->set_Visible(false);
  set_Enabled(true);
  Refresh();
  // The leading :: is required, because the member function of the same name hides the free one
  // that takes a text.
  for (const std::string& mot : ::liste_mots_texte(texte_principal())) ListeModifiable1.AddItem(mot);
  // Done last, once the text and the list are up to date, since a real change here runs
  // extraire_phrase. If the label already holds "0", nothing runs.
  changer(Etiquette13, "0");
}

void ortho::changer(platform::Label& l, const std::string& texte) {
  // Writing the value already held has no effect, so a chain cannot be run again by repeating its
  // text.
  if (l.Caption() != texte) l.set_Caption(texte);
}

void ortho::changer(platform::TextBox& t, const std::string& texte) {
  if (t.Text() != texte) t.set_Text(texte);
}

std::string ortho::texte_principal() const { return liens_.texte ? liens_.texte->Text() : std::string(); }

void ortho::ecrire_texte_principal(const std::string& texte) {
  if (liens_.texte) liens_.texte->set_Text(texte);
}

long long ortho::valeur(const platform::Label& l) {
  try {
    // stoll accepts a leading number and ignores what follows, so "12 x" gives 12. It throws on
    // empty text, on "[Aucun]" and on a number too large for long long, all of which give 0.
    return std::stoll(l.Caption());
  } catch (...) {
    return 0;
  }
}

// Run by each tick of Minuterie2. The cell drawn is the one animer_image returns for the current
// cell and step; PicClip1 must be filled by then, which Form_Load sees to before it starts the
// timer.
void ortho::animer() {
  const int16_t k = animer_image(cellule_animation_, pas_animation_);
  Dessin1.set_Picture(PicClip1.GraphicCell(k));
}
