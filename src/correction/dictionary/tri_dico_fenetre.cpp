/*
 * Runs the dictionary editor window over one in-memory Listes_dico, with two small windows that
 * show load and save progress. The first activation after a load of the window fills the lists
 * from the file; button handlers then call the free list functions and refill the single list box.
 * The view is driven by two captions: a change of Label1 (number of lists) or Etiquette2 (list on
 * view) runs handlers that set the buttons, bound the number and redraw. An operation that alters
 * the lists must therefore end with montrer_liste, preceded by montrer_nb if lists may have been
 * added. Three flags keep these handlers and the automatic load from running at the wrong moment.
 */
#include "correction/dictionary/tri_dico_fenetre.h"

#include "common/cp1252.h"
#include "common/langue.h"
#include "common/systeme_fichiers.h"
#include "correction/dictionary/ecriture_dico.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

// The caption at rest: trier_dico and corriger_dico replace it while they work and put it back at
// the end.
const char* const kTitre = "Range dictionnaire";

// clang-format off
const char* const kCaptionsCoches[24] = {
    "+ s",   "+ e",   "+ .",   "+ ;",   "+ :",      "+ ,",      "+ !",     "+ ?",
    "+ z",   "+ nt",  "un + ", "une +", "des +",    "les +",    "le +",    "la +",
    "des + es", "les + es", "les + s", "des + s", "avec +", "par + ", "en +", "+ es",
};
// clang-format on

// The caption of a list number; "maxi" and anything else not a number read as 0.
int nombre(const std::string& caption) {
  // An empty caption gives 0 as well. The bound is tested at each digit, so n can't overflow
  // however long the caption: "12" goes through 1 then 12, while "1000001" ends as 0.
  int n = 0;
  for (const char c : caption) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
    if (n > 1000000) return 0;
  }
  return n;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long jours_depuis_1970(int annee, int mois, int jour) {
  // January and February count as months 10 and 11 of the year before, so the leap day falls at
  // the end of the counted year. For 1970-01-01: year 1969, era 4, year 369 of the era, day 306 of
  // the year, day 135080 of the era; 4 * 146097 + 135080 - 719468 = 0.
  annee -= mois <= 2;
  const long ere = (annee >= 0 ? annee : annee - 399) / 400;
  const long annee_ere = annee - ere * 400;
  const long jour_annee = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
  const long jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
  return ere * 146097 + jour_ere - 719468;
}

// The program's clock in seconds, across midnight.
double secondes_horloge() {
  // The day number is part of the sum because trier_listes compares two readings: from 23:58 to
  // 00:02 the difference is 240 seconds. With the time of day alone the second reading would fall
  // near 0 and the time limit would stay out of reach for almost a day.
  const platform::LocalTime t = platform::clock().now();
  return static_cast<double>(jours_depuis_1970(t.year, t.month, t.day)) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 +
         t.second + t.millisecond / 1000.0;
}

// A lone CR or a lone LF counts too, though lignes_saisie starts a new line only at a CR LF pair.
bool a_un_saut_de_ligne(const std::string& t) { return t.find_first_of("\r\n") != std::string::npos; }

}  // namespace

// ---------------------------------------------------------------- progress windows

charge_dico::charge_dico() {
  set_Caption("Chargement");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_ShowInTaskbar(false);
  set_no_activate(true);
  Move(0, 0, 5400, 2100);
  Label1.set_Caption(cp1252::from_utf8(
      "   Veuillez patienter pendant le chargement du dictionnaire. Suivant sa taille cela peut durer plusieurs "
      "minutes. "));
  Label1.set_WordWrap(true);
  Label1.Move(120, 120, 5000, 600);
  Label2.set_Caption(
      cp1252::from_utf8("    Si vous ne disposez pas d'assez de mémoire, le chargement sera interrompu."));
  Label2.set_WordWrap(true);
  Label2.Move(120, 780, 5000, 450);
  Jauge1.Move(120, 1320, 5000, 300);
}

void charge_dico::Form_Load() {
  // The gauge goes back to 0 here and not in the constructor, because the form object can outlive
  // its unloading and be shown again with the last figure still in it.
  centre_on_screen();
  set_Enabled(false);
  Jauge1.set_Value(0);
}

enr_dico::enr_dico() {
  set_Caption("Enregistrement");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_ShowInTaskbar(false);
  set_no_activate(true);
  Move(0, 0, 5400, 1600);
  Label1.set_Caption(cp1252::from_utf8(
      " Veuillez patienter pendant l'enregistrement du dictionnaire. Suivant sa taille cela peut durer plusieurs "
      "minutes. "));
  Label1.set_WordWrap(true);
  Label1.Move(120, 120, 5000, 600);
  jauge1.Move(120, 840, 5000, 300);
}

void enr_dico::Form_Load() {
  centre_on_screen();
  set_Enabled(false);
  jauge1.set_Value(0);
}

namespace forms {
namespace {
platform::FormSlot<::tri_dico> g_tri_dico;
platform::FormSlot<::charge_dico> g_charge_dico;
platform::FormSlot<::enr_dico> g_enr_dico;

// Goes through peek so that closing a progress window that was never needed doesn't create it; one
// already unloaded is left alone.
void decharger_charge_dico() {
  if (g_charge_dico.peek() != nullptr && g_charge_dico.peek()->loaded()) g_charge_dico.peek()->Unload();
}
void decharger_enr_dico() {
  if (g_enr_dico.peek() != nullptr && g_enr_dico.peek()->loaded()) g_enr_dico.peek()->Unload();
}
}  // namespace
::tri_dico& tri_dico() { return g_tri_dico(); }
::tri_dico* tri_dico_existant() { return g_tri_dico.peek(); }
::charge_dico& charge_dico() { return g_charge_dico(); }
::enr_dico& enr_dico() { return g_enr_dico(); }
// The lists are a member of the editor, so a reference taken earlier from tri_dico() or
// listes_dico() must not be used after this call.
void detruire_tri_dico() {
  g_enr_dico.destroy();
  g_charge_dico.destroy();
  g_tri_dico.destroy();
}
}  // namespace forms

// ---------------------------------------------------------------- the editor

tri_dico::tri_dico() {
  set_Caption(kTitre);
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 9600, 6900);

  Liste.Move(120, 120, 4200, 6000);
  // Label1 stays hidden: it serves as state, the number of lists in text form, whose change
  // handler adjusts the view.
  Label1.set_Visible(false);
  Label1.Move(4500, 120, 600, 255);
  Etiquette1.Move(4500, 480, 600, 255);
  Etiquette2.Move(5160, 480, 600, 255);
  Commande3.Move(5880, 420, 450, 375);
  Commande3.set_Enabled(false);
  Commande4.Move(6420, 420, 450, 375);
  Texte1.Move(4500, 960, 4900, 315);
  Texte2.Move(4500, 1320, 4900, 1200);
  Texte2.set_ScrollBars(3);
  Texte2.set_Visible(false);
  Coche25.Move(4500, 2580, 4900, 255);
  Coche25.set_Visible(false);
  // Control indexes start at 1 and the caption table at 0. The boxes fill rows of four: box 6
  // gives column 1, row 1, hence x = 4500 + 1230 = 5730 and y = 2940 + 300 = 3240.
  for (int b = 1; b <= 24; ++b) {
    platform::CheckBox& c = Coche.emplace(b, *this, kCaptionsCoches[b - 1]);
    const int colonne = (b - 1) % 4;
    const int rang = (b - 1) / 4;
    c.Move(4500 + colonne * 1230, 2940 + rang * 300, 1200, 255);
  }
  Commande7.Move(4500, 4800, 1560, 375);
  Command1.Move(6120, 4800, 1560, 375);
  Commande6.Move(7740, 4800, 1700, 375);
  Commande5.Move(4500, 5280, 2400, 375);
  Commande2.Move(7020, 5280, 2420, 375);
  Commande1.Move(7740, 5880, 1700, 375);

  // The handlers are attached after the layout, so nothing set above can reach them.
  Label1.Change = [this] { Label1_Change(); };
  Etiquette2.Change = [this] { Etiquette2_Change(); };
  Commande3.Click = [this] { Commande3_Click(); };
  Commande4.Click = [this] { Commande4_Click(); };
  Liste.Click = [this] { Liste_Click(); };
  Texte1.Change = [this] { Texte1_Change(); };
  Texte2.Change = [this] { Texte2_Change(); };
  Commande7.Click = [this] { ajouter_saisie_dico(); };
  Command1.Click = [this] { trier_dico(); };
  Commande6.Click = [this] { corriger_dico(); };
  Commande5.Click = [this] { charger_listes_dico(); };
  Commande2.Click = [this] { enregistrer_dico(); };
  Commande1.Click = [this] { Commande1_Click(); };
}

void tri_dico::Form_Load() {
  centre_on_screen();
  // A new life: no list exists until the load, and nothing may be written back.
  listes_.reinitialiser();
  listes_.completes = false;
  // The captions as the window is designed, without their change handling.
  initialisation_ = true;
  // Emptying the box must not pass for a click on an entry; Liste_Click returns at once while this
  // flag is up.
  remplissage_ = true;
  Liste.Clear();
  remplissage_ = false;
  // "maxi" reads as 0, so with change handling on, Label1_Change would find fewer lists than the
  // view number 1 and write "0" into Etiquette2.
  Label1.set_Caption("maxi");
  Etiquette2.set_Caption("1");
  Commande3.set_Enabled(false);
  Commande4.set_Enabled(true);
  initialisation_ = false;
  a_charger_ = true;
}

void tri_dico::Form_Activate() {
  if (!a_charger_) return;
  // Lowered before the load, not after: windows and message boxes shown by the load can activate
  // the editor again, and a second load must not start inside the first.
  a_charger_ = false;
  charger_listes_dico();
}

// Read from the caption and not from listes_, so the two differ until montrer_nb has run.
int tri_dico::nb() const { return nombre(Label1.Caption()); }
int tri_dico::liste_vue() const { return nombre(Etiquette2.Caption()); }

void tri_dico::changer(platform::Label& label, const std::string& caption) {
  if (label.Caption() != caption) label.set_Caption(caption);
}

// Needed after whatever may add a list: the "+" button and the bound on the view rely on Label1,
// so a new list would otherwise stay out of reach.
void tri_dico::montrer_nb() { changer(Label1, std::to_string(listes_.nb())); }

// "-" stops at list 1; "+" at the last list and never past list 20.
void tri_dico::regler_boutons_vue() {
  const int vue = liste_vue();
  Commande3.set_Enabled(vue > 1);
  Commande4.set_Enabled(vue < nb() && vue < kDerniereListeVisible);
}

void tri_dico::Label1_Change() {
  if (initialisation_) return;
  regler_boutons_vue();
  // A view past the last list is brought back to it: with view 5 and 3 lists, Etiquette2 becomes
  // "3", its handler calls this one again, and there 3 < 3 is false, which ends the recursion.
  if (nb() < liste_vue()) changer(Etiquette2, std::to_string(nb()));
}

void tri_dico::Etiquette2_Change() {
  if (initialisation_) return;
  // Buttons and bound come first, so that the refill below uses a number already brought back into
  // range.
  Label1_Change();
  montrer_liste();
}

void tri_dico::montrer_liste() {
  // Rows are added in list order, so a row's index is the entry's position in the list;
  // Liste_Click depends on this to remove the right entry. A view number outside the lists leaves
  // the box empty.
  remplissage_ = true;
  Liste.Clear();
  const int vue = liste_vue();
  if (vue >= 1 && vue <= listes_.nb()) listes_.liste(vue).parcourir([&](const std::string& e) { Liste.AddItem(e); });
  remplissage_ = false;
}

void tri_dico::Commande3_Click() {
  if (liste_vue() <= 1) return;
  changer(Etiquette2, std::to_string(liste_vue() - 1));
}

void tri_dico::Commande4_Click() {
  // The same limits as in regler_boutons_vue; the two places must change together.
  if (liste_vue() >= nb() || liste_vue() >= kDerniereListeVisible) return;
  changer(Etiquette2, std::to_string(liste_vue() + 1));
}

void tri_dico::Liste_Click() {
  if (remplissage_) return;
  const int position = Liste.ListIndex();
  const int vue = liste_vue();
  if (position < 0 || vue < 1 || vue > listes_.nb()) return;
  // The entry goes to the typing box before the question, so its text is still there after a
  // removal and can be altered and added again.
  Texte1.set_Text(listes_.liste(vue).entree(position));
  if (platform::msgbox("Faut-il supprimer cette ligne?", platform::vbYesNo, "Supprimer") != platform::vbYes) return;
  // The list is now one entry short; the free function called next draws the first entry of the
  // following list into it, which is why the view is rebuilt and not just relieved of one row.
  listes_.liste(vue).retirer(position);
  ::reequilibrer_listes(listes_);
  montrer_liste();
}

void tri_dico::Texte1_Change() {
  // The two boxes mirror each other, each writing to the other only on a difference. Without that
  // test the two change handlers would call each other endlessly.
  if (Texte2.Text() != Texte1.Text()) Texte2.set_Text(Texte1.Text());
  if (a_un_saut_de_ligne(Texte1.Text())) {
    // Done only when the multi-line box appears, so the focus isn't moved again at each later
    // keystroke. Its visibility is more than display: ajouter_saisie_dico reads it to choose
    // between one entry and several lines.
    if (!Texte2.Visible()) {
      Texte2.set_Visible(true);
      Coche25.set_Visible(true);
      Texte2.SetFocus();
    }
  } else {
    Texte2.set_Visible(false);
    Coche25.set_Visible(false);
  }
}

void tri_dico::Texte2_Change() {
  if (Texte1.Text() != Texte2.Text()) Texte1.set_Text(Texte2.Text());
}

void tri_dico::fermer() {
  // The main window is enabled before this one goes, so that it can take the activation.
  if (principale_ != nullptr) {
    principale_->set_Enabled(true);
    principale_->Refresh();
  }
  Unload();
}

void tri_dico::Form_Unload(int& cancel) {
  // The lists end with the editor, however it is closed.
  listes_.reinitialiser();
  // reinitialiser leaves this flag as it was, so it is lowered separately; with it down,
  // remplacer_dico refuses to write the emptied lists over the dictionary.
  listes_.completes = false;
  remplissage_ = true;
  Liste.Clear();
  remplissage_ = false;
}

void tri_dico::Commande1_Click() { fermer(); }

// ---------------------------------------------------------------- load

void tri_dico::echec_chargement(const Bilan_chargement& b) {
  // The hourglass and the progress window go before the message, which waits for an answer. The
  // editor is closed afterwards, so the caller must return without touching the window further.
  platform::set_hourglass(false);
  forms::decharger_charge_dico();
  const int icone = b.issue == Bilan_chargement::Issue::memoire ? 0 : platform::vbExclamation;
  platform::msgbox(message_echec_chargement(b, langue_correction().nom_dico()), platform::vbOKOnly + icone,
                   titre_echec_chargement(b));
  fermer();
}

void tri_dico::charger_listes_dico() {
  // A direct call, from a macro for instance, thus takes the place of the load awaited at the
  // first activation.
  a_charger_ = false;
  changer(Etiquette2, "1");
  // Saving, reloading and correcting stay off until the lists are whole; they come back on only
  // after a successful load.
  Commande2.set_Enabled(false);
  Commande5.set_Enabled(false);
  Commande6.set_Enabled(false);
  listes_.reinitialiser();
  listes_.completes = false;
  remplissage_ = true;
  Liste.Clear();
  remplissage_ = false;
  Liste.set_Visible(false);
  montrer_nb();
  platform::set_hourglass(true);

  ::charge_dico& progres = forms::charge_dico();
  progres.Show();
  progres.Refresh();
  // The load runs in one go without returning to the message loop, so the gauge has to be
  // repainted by hand at each step.
  const Bilan_chargement b = charger_fichier_dico(listes_, chemin_dico(), [&](int pourcent) {
    progres.Jauge1.set_Value(pourcent);
    progres.Jauge1.Refresh();
  });
  if (!b.reussi()) {
    echec_chargement(b);
    return;
  }
  // The count goes first: it sets the bounds of the view that montrer_liste then fills.
  montrer_nb();
  montrer_liste();
  Liste.set_Visible(true);
  platform::set_hourglass(false);
  Commande7.set_Enabled(true);
  Commande2.set_Enabled(true);
  Commande5.set_Enabled(true);
  Commande6.set_Enabled(true);
  // The entry box takes the focus: a list box that gets the focus from the
  // keyboard or the window's activation marks its first entry current, and
  // that reads as a click on it, which offers to delete it.
  Texte1.SetFocus();
  forms::decharger_charge_dico();
}

// Entries only move between lists, and their number stays the same, so Label1 needs no update.
void tri_dico::reequilibrer_listes() {
  ::reequilibrer_listes(listes_);
  montrer_liste();
}

// ---------------------------------------------------------------- sort

void tri_dico::trier_dico() {
  platform::msgbox(cp1252::from_utf8("Cette commande va trier le dictionnaire de correction. Le temps de tri est "
                                     "relatif aux nouveaux mots qui lui ont été intégrés. Au plus, Scrivok "
                                     "s'arrêtera après 5 minutes et vous indiquera l'état d'avancement du tri."),
                   platform::vbOKOnly, "Trier");
  platform::set_hourglass(true);
  set_Caption("Range dictionnaire (tri en cours)");
  Refresh();
  // A stop on the time limit loses nothing: the entries are all still in the lists, only less well
  // ordered from one list to the next, and the sort can be run again.
  const Bilan_tri b = trier_listes(listes_, secondes_horloge);
  if (b.delai_depasse)
    platform::msgbox(cp1252::from_utf8("Afin de limiter le temps de traitement Scrivok s'est arrété. Mais il il reste "
                                       "encore des éléments à trier."),
                     platform::vbOKOnly, "Tri du dictionnaire");
  platform::set_hourglass(false);
  set_Caption(kTitre);
  montrer_liste();
}

// ---------------------------------------------------------------- corrections

void tri_dico::corriger_dico() {
  // This method disables Commande1 while it works, so a disabled Commande1 means a call that
  // arrives during a correction; it must not start a second one over the same lists.
  if (!Commande1.Enabled()) {
    Commande6.set_Enabled(false);
    return;
  }
  if (platform::msgbox(cp1252::from_utf8("Désirez-vous corriger la totalité du dictionnaire?"), platform::vbYesNo,
                       "Corriger") != platform::vbYes)
    return;
  platform::set_hourglass(true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Command1, &Commande1, &Commande2, &Commande3,
                                                                        &Commande4, &Commande5, &Commande7, &Liste})
    c->set_Enabled(false);
  Commande6.set_Caption(cp1252::from_utf8("&Arrêter les corrections"));
  set_Caption("Range dictionnaire (tri en cours)");
  // Repeats are looked for between neighbours of one list only. The two passes bring close entries
  // from different lists together first, so more repeats are found.
  passe_avant(listes_);
  passe_arriere(listes_);
  set_Caption("Range dictionnaire (Correction en cours)");
  long corrections = 0;
  for (int i = 1; i <= listes_.nb(); ++i) corrections += corriger_liste_dico(listes_, i);

  // Commande3 and Commande4 are left out on purpose: whether they are enabled depends on the view,
  // which regler_boutons_vue works out just after.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Command1, &Commande1, &Commande2, &Commande5,
                                                                        &Commande7, &Liste, &Commande6})
    c->set_Enabled(true);
  regler_boutons_vue();
  Commande6.set_Caption("&Supprimer incorrects");
  set_Caption("Range dictionnaire (fin des corrections)");
  ::reequilibrer_listes(listes_);
  montrer_liste();
  platform::set_hourglass(false);
  set_Caption(kTitre);
  platform::msgbox(message_corrections(corrections), platform::vbOKOnly, "Corriger");
}

// Asks nothing and doesn't rebalance, so lists may end up short or empty; reequilibrer_listes is
// there for a caller that wants them filled again.
void tri_dico::nettoyer_dico() {
  platform::set_hourglass(true);
  nettoyer_listes(listes_);
  montrer_liste();
  platform::set_hourglass(false);
}

// ---------------------------------------------------------------- save

void tri_dico::enregistrer_dico() {
  platform::set_hourglass(true);
  ::enr_dico& progres = forms::enr_dico();
  progres.Show();
  progres.Refresh();
  // The new content is built whole in memory before the dictionary file is touched, so the
  // question below can still call the save off.
  const Contenu_enregistrement c = preparer_enregistrement(listes_, [&](int pourcent) {
    progres.jauge1.set_Value(pourcent);
    progres.jauge1.Refresh();
  });
  forms::decharger_enr_dico();
  platform::set_hourglass(false);

  bool recharger = false;
  if (c.rejetees > 0) {
    const int reponse = platform::msgbox(question_rejets(c.rejetees), platform::vbYesNoCancel, "Enregistrement");
    // Yes writes and then reloads, No writes and keeps the lists as they are, rejected entries
    // included. Any other answer leaves the dictionary as it was.
    if (reponse != platform::vbYes && reponse != platform::vbNo) {
      systeme::retirer(chemin_dico_tmp());
      return;
    }
    recharger = reponse == platform::vbYes;
  }
  if (!remplacer_dico(listes_, chemin_dico(), chemin_dico_tmp(), c.contenu)) {
    platform::msgbox(message_echec_ecriture(langue_correction().nom_dico()),
                     platform::vbOKOnly + platform::vbExclamation, "Enregistrement");
    return;
  }
  // Must follow the write: a reload before it would bring the old file back and lose the changes
  // made in the lists.
  if (recharger) charger_listes_dico();
}

// ---------------------------------------------------------------- typed entries

void tri_dico::ajouter_saisie_dico() {
  platform::set_hourglass(true);
  bool cochees[24] = {};
  // Box 1 goes to index 0, the numbering of kFormesCochees, which candidats_saisie reads side by
  // side with this array.
  for (int b = 1; b <= 24; ++b) cochees[b - 1] = Coche[b].Value() == 1;
  const bool plusieurs_lignes = Texte2.Visible();
  // Coche25 keeps its tick while hidden, so its visibility is tested too.
  const bool mots_entiers = Coche25.Visible() && Coche25.Value() == 1;
  ajouter_saisie(listes_, Texte1.Text(), plusieurs_lignes, cochees, mots_entiers);
  // An addition can open a new list when the last one runs over, hence the count before the view.
  montrer_nb();
  montrer_liste();
  platform::set_hourglass(false);
}

namespace commandes_dico {

void ranger_dico(platform::Form& principale) {
  ::tri_dico& fenetre = forms::tri_dico();
  // Recorded before Show, since fermer needs it to enable the main window again.
  fenetre.set_principale(&principale);
  fenetre.Show();
  fenetre.Refresh();
  principale.set_Enabled(false);
}

}  // namespace commandes_dico
