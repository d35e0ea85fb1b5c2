/*
 * Runs the window that picks the active memory set, and keeps the choice, the captions and the
 * language in one file through `ecrire`. Form_Load fills the controls from that file; clicks then
 * only change controls until Valider_Click, which takes the rename path when the rename box is
 * visible and the choice path otherwise. The choice path replaces the active file set in
 * etat_memoire() and calls recharger when the set differs or fichiers_jeu_modifies is raised.
 * Commands on a set's files go through commande_fichiers, which raises that flag, and
 * quitter_Click applies pending choices before it unloads.
 */
#include "memory_editors/multific.h"

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/fenetre_macros.h"
#include "common/langue.h"
#include "common/program.h"
#include "common/text_file.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/filtre3_fenetre.h"
#include "memory_editors/forme_fenetre.h"
#include "platform/dialogs.h"

namespace {
// Places and sizes, twips.
constexpr int kGaucheOptions = 180;
constexpr int kLargeurOption = 4080;
constexpr int kHauteurOption = 300;
// These tops must stay distinct: jeu_du_texte finds the set being renamed by comparing the rename
// box's top with them.
constexpr std::array<int, jeux::kJeux> kHautsOptions = {45, 405, 750, 1110, 1470, 1830, 2175, 2550, 2895, 3255};
constexpr int kLargeur = 4440;
// The window's height holds its controls (the language frame ends at 4185)
// only without the menu bar, which takes about this much of it here.
constexpr int kHauteur = 4275;
constexpr int kHauteurMenu = 345;
}  // namespace

// The reload panel as the reload sees it: its label and its bar, repainted
// at once since nothing yields meanwhile.
class multific::Panneau : public Avancement {
 public:
  explicit Panneau(multific& f) : f_(f) {}
  void etape(const std::string& texte) override {
    f_.Etiquette1.set_Caption(texte);
    f_.Etiquette1.Refresh();
  }
  void pourcentage(int valeur) override { f_.Jauge2.set_Value(valeur); }
  int valeur_pourcentage() const override { return f_.Jauge2.Value(); }

 private:
  // Not owned. recharger keeps the Panneau on its stack, so the reference does not outlast the
  // window's call.
  multific& f_;
};

multific::multific()
    : options_{&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8, &Option9, &Option10} {
  set_Caption("Fichiers directeurs");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur + kHauteurMenu);
  // Set before the Click handlers are attached below, so Option_Click cannot run from it;
  // Form_Load makes the real selection.
  Option1.set_Value(true);
  for (int k = 0; k < jeux::kJeux; ++k) {
    option(k).Move(kGaucheOptions, kHautsOptions[static_cast<size_t>(k)], kLargeurOption, kHauteurOption);
    option(k).Click = [this, k] { Option_Click(k); };
    option(k).DblClick = [this, k] { Option_DblClick(k); };
  }
  // The language options are children of this frame, apart from the ten set options, so one of
  // each group can be selected at the same time.
  Cadre1.Move(120, 3615, 4245, 570);
  Option11.Move(240, 225, 1800, 255);
  Option12.Move(2280, 225, 1800, 255);
  Option11.set_Value(true);
  Texte.Move(405, 735, 3900, 300);
  Texte.set_Text("Texte");
  Texte.set_Visible(false);
  // Taller than the original's panel, with the bar below the label: the
  // waiting message and its step take four lines in the layer's font.
  Image1.Move(75, 1575, 4290, 1275);
  Image1.set_BackColor(0xC0C0C0);
  Image1.set_BorderStyle(1);
  Image1.set_Visible(false);
  // The label ends at 45 + 780 = 825, which leaves 75 twips before the bar at 900.
  Etiquette1.Move(60, 45, 4140, 780);
  Etiquette1.set_Alignment(platform::Alignment::Center);
  Etiquette1.set_WordWrap(true);
  Jauge2.Move(150, 900, 3930, 285);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8, &Option9, &Option10, &Cadre1,
           &Option11, &Option12, &Texte, &Etiquette1}) {
    c->set_FontName("MS Sans Serif");
    c->set_FontBold(true);
  }
  dbl_c.set_Visible(false);

  Texte.Change = [this] { Texte_Change(); };
  annuler.Click = [this] { annuler_Click(); };
  Valider.Click = [this] { Valider_Click(); };
  quitter.Click = [this] { quitter_Click(); };
  renommer.Click = [this] { renommer_Click(); };
  renommer2.Click = [this] { renommer_Click(); };
  Fichier_de_precis.Click = [this] { commande_fichiers(jeux::Commande_jeu::supprimer_precis); };
  Fichier_de_forme.Click = [this] { commande_fichiers(jeux::Commande_jeu::supprimer_forme); };
  Fichier_de_comp.Click = [this] { commande_fichiers(jeux::Commande_jeu::supprimer_compresse); };
  Fichier_de_script.Click = [this] { commande_fichiers(jeux::Commande_jeu::supprimer_script); };
  Fichier_tout.Click = [this] { commande_fichiers(jeux::Commande_jeu::supprimer_tout); };
  creer_copie.Click = [this] { commande_fichiers(jeux::Commande_jeu::copier_standard); };
  creer_global.Click = [this] { commande_fichiers(jeux::Commande_jeu::copier_globaux); };
  creer_base.Click = [this] { commande_fichiers(jeux::Commande_jeu::copier_base); };
}

int multific::jeu_choisi() const {
  for (int k = 0; k < jeux::kJeux; ++k)
    if (options_[static_cast<size_t>(k)]->Value()) return k;
  return -1;
}

// The box's top is the only record of which set is being renamed. With the box at 750 this gives
// 2, even if another option has been selected since renommer_Click placed it.
int multific::jeu_du_texte() const {
  for (int k = 0; k < jeux::kJeux; ++k)
    if (options_[static_cast<size_t>(k)]->Top() == Texte.Top()) return k;
  return -1;
}

void multific::regler_edition(int k) { Edition.set_Enabled(k >= 2); }

void multific::Form_Load() {
  fichiers_jeu_modifies = 0;
  Valider.set_Enabled(false);
  Image1.set_Visible(false);
  centre_on_screen();
  // A copy over a set that a kill cut short is finished or undone before
  // any command looks at the sets' files.
  for (int k = 0; k < jeux::kJeux; ++k) reprendre_jeu(jeu_fichiers::du_jeu(k));
  const jeux::Lecture_jeux l = jeux::lire_fichier_jeux();
  Langue_correction& langue = langue_correction();
  // When the file gives no language, the one already in use stays, and the option selected next
  // shows that one.
  if (l.francais) langue.francais = *l.francais;
  (langue.en_francais() ? Option11 : Option12).set_Value(true);
  // While this is set Option_Click returns at once; otherwise selecting the stored set would
  // enable Valider although nothing has been changed.
  chargement_ = true;
  for (int k = 0; k < jeux::kJeux; ++k) {
    option(k).set_Caption(l.legendes[static_cast<size_t>(k)]);
    // If l.choisi matches no index, every option ends up off and jeu_choisi returns -1.
    option(k).set_Value(l.choisi == k);
  }
  chargement_ = false;
  // Called directly because Option_Click, which normally does it, was held off during the loop.
  regler_edition(l.choisi);
  Texte.set_Visible(false);
  fichiers_ouverts().close_all();
}

// Each activation closes the macro editor: its rows are lost.
void multific::Form_Activate() { fermer_fenetre_macros(); }

void multific::Form_QueryUnload(int& cancel, int unload_mode) {
  // No close box: the window manager's close would leave the main window
  // disabled. Only "&Quitter" closes the window.
  if (unload_mode == platform::vbFormControlMenu) cancel = 1;
}

// Choosing an option only arms Valider and adjusts the menu; the active set changes in
// chemin_choix.
void multific::Option_Click(int k) {
  if (chargement_) return;
  Valider.set_Enabled(true);
  regler_edition(k);
}

// Sets 0 and 1 get the small pop-up that holds only the rename command; the others get the whole
// Edition menu.
void multific::Option_DblClick(int k) { (k < 2 ? dbl_c : Edition).popup(); }

// Opens the rename box over the selected option, with its caption as the starting text. With no
// option selected the box is neither moved nor shown.
void multific::renommer_Click() {
  const int k = jeu_choisi();
  if (k >= 0) {
    Texte.set_Text(option(k).Caption());
    Texte.set_Top(option(k).Top());
    Texte.set_Visible(true);
  }
  // Taken after set_Text, so a Change that repeats the starting text is ignored by Texte_Change.
  texte_vu_ = Texte.Text();
  // Must follow set_Text: if the box was already visible, the Change from that write may have
  // enabled Valider before the user typed anything.
  Valider.set_Enabled(false);
  Edition.set_Enabled(true);
}

void multific::Texte_Change() {
  // The layer runs Change on every write, the same text included.
  if (Texte.Text() == texte_vu_) return;
  texte_vu_ = Texte.Text();
  if (Texte.Visible()) Valider.set_Enabled(true);
}

// One press does either a rename or a switch, never both: while the rename box is visible, a newly
// selected option is not made active.
void multific::Valider_Click() {
  fichiers_ouverts().close_all();
  if (fichiers_jeu_modifies == 1) Valider.set_Enabled(false);
  // Recorded before the branch because both paths write the language to the file.
  langue_correction().francais = jeux::valeur_francais(Option11.Value() != 0);
  if (Texte.Visible()) chemin_renommage();
  else chemin_choix();
}

// A failed write is only reported. The callers carry on, so the captions and the active set in
// memory apply for this session.
void multific::ecrire(const std::vector<std::string>& lignes) {
  if (!jeux::ecrire_fichier_jeux(lignes))
    platform::msgbox(cp1252::from_utf8("Le fichier multific.zub n'a pas pu être écrit."), platform::vbExclamation,
                     "Fichiers directeurs");
}

void multific::chemin_renommage() {
  const int k = jeu_du_texte();
  const std::string legende = jeux::legende_une_ligne(Texte.Text());
  std::array<std::string, jeux::kJeux> legendes;
  // Only the renamed set takes the new text; the others are written back with the captions on
  // screen. With k = -1 no caption is replaced.
  for (int j = 0; j < jeux::kJeux; ++j) legendes[static_cast<size_t>(j)] = j == k ? legende : option(j).Caption();
  fichiers_ouverts().close_all();
  // A file that cannot be read counts as having no lines, so the rename still writes one.
  const auto anciennes = read_lines(chemin_programme(jeux::kFichierJeux)).value_or(std::vector<std::string>{});
  // The set passed is derived from the active fichier_precis path, not from the selected option:
  // renaming does not switch sets.
  ecrire(jeux::lignes_renommage(anciennes, langue_correction().francais, legendes,
                                jeux::jeu_de(etat_memoire().fichiers.fichier_precis)));
  Texte.set_Visible(false);
  if (k >= 0) option(k).set_Caption(legende);
  Image1.set_Visible(false);
}

void multific::chemin_choix() {
  const int choisi = jeu_choisi();
  jeu_fichiers& actif = etat_memoire().fichiers;
  // Stays true when no option is selected, so that case reloads the memory with the file set
  // already active.
  bool change = true;
  if (choisi >= 0) {
    const jeu_fichiers nouveau = jeu_fichiers::du_jeu(choisi);
    // Compared before `actif` is overwritten; after the assignment the two paths would always be
    // equal.
    change = nouveau.fichier_precis != actif.fichier_precis;
    actif = nouveau;
  }
  std::array<std::string, jeux::kJeux> legendes;
  for (int j = 0; j < jeux::kJeux; ++j) legendes[static_cast<size_t>(j)] = option(j).Caption();
  ecrire(jeux::lignes_choix(langue_correction().francais, legendes, choisi));
  fichiers_ouverts().close_all();
  Etiquette1.set_Caption(jeux::kAttenteRechargement);
  Image1.set_Visible(true);
  // Painted by hand because the reload that follows runs without returning to the event loop.
  Etiquette1.Refresh();
  Image1.Refresh();
  // With set 3 active and selected again, `change` is false and the reload is skipped, unless the
  // flag is raised. The flag is not cleared here; Form_Load does that.
  if (fichiers_jeu_modifies != 0 || change) {
    recharger();
  } else {
    platform::set_hourglass(false);
    Image1.set_Visible(false);
  }
}

// Runs the reload to its end within this call, with `panneau` passing its steps to the label and
// bar. The caller must already have made Image1 visible.
void multific::recharger() {
  platform::set_hourglass(true);
  Panneau panneau(*this);
  const Chargement_memoire issue = jeux::recharger_memoire(panneau);
  // The panel and the hourglass go before the message box, so they do not stay up while it waits
  // for an answer.
  Image1.set_Visible(false);
  platform::set_hourglass(false);
  if (issue != Chargement_memoire::ecrivable)
    platform::msgbox(message_chargement_memoire(issue, etat_memoire().fichiers.fichier_precis),
                     platform::vbOKOnly + platform::vbExclamation, kTitreChargementMemoire);
}

// Works in two stages: with the rename box open it only closes the box and drops the typed text.
// Otherwise it does something only when files were modified.
void multific::annuler_Click() {
  if (Texte.Visible()) {
    Texte.set_Visible(false);
    return;
  }
  if (fichiers_jeu_modifies != 1) return;
  platform::msgbox(cp1252::from_utf8("La mémoire doit être réinitialisée suite aux modifications des fichiers."),
                   platform::vbOKOnly, "Annuler");
  // The rename box is hidden at this point, so this takes chemin_choix, and the raised flag forces
  // the reload. The selected option and language are applied too.
  Valider_Click();
}

// Leaving also validates: the selected set, or the open rename, is applied and written even if
// Valider was never pressed.
void multific::quitter_Click() {
  // Read first, because chemin_renommage hides the box and the test below would then always fail.
  const bool renommage = Texte.Visible();
  Valider_Click();
  // A rename does not reload; after files of the active set were deleted or
  // replaced the memory must not keep their records, so it is reloaded here.
  if (renommage && fichiers_jeu_modifies == 1) {
    Image1.set_Visible(true);
    recharger();
  }
  if (principale_) {
    principale_->set_Enabled(true);
    principale_->Refresh();
  }
  Unload();
}

// `decider` works out the question and the consequences from the command, the selected set and the
// active path; no file is touched until the user answers yes.
void multific::commande_fichiers(jeux::Commande_jeu c) {
  const int k = jeu_choisi();
  const jeux::Decision d = jeux::decider(c, k, etat_memoire().fichiers.fichier_precis);
  if (platform::msgbox(d.question.texte, platform::vbYesNo + platform::vbCritical, d.question.titre) != platform::vbYes)
    return;
  // Raised before `executer` runs, so the reload still follows when the command fails partway.
  if (d.leve_drapeau) fichiers_jeu_modifies = 1;
  if (d.desactive_edition) Edition.set_Enabled(false);
  const jeux::Bilan_fichiers b = jeux::executer(c, k);
  if (const auto m = jeux::message_apres(c, d, b))
    platform::msgbox(m->texte, m->exclamation ? platform::vbExclamation : platform::vbOKOnly, m->titre);
}

namespace forms {
namespace {
platform::FormSlot<::multific> g_multific;
}  // namespace
::multific& multific() { return g_multific(); }
::multific* multific_existant() { return g_multific.peek(); }
void detruire_fenetres_memoire() {
  g_multific.destroy();
  detruire_editer();
  detruire_forme();
  detruire_Filtre3();
}
}  // namespace forms
