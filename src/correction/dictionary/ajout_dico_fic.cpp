/*
 * Lets the user pick a word list and runs its import inside the click handler of "&Ouvrir", which
 * returns only when the work is over. Suivi_fenetre passes the progress to the labels and reads a
 * hidden window as the stop request. Command2's visibility tells an idle window from a busy one,
 * and "&Quitter" relies on it to choose between unloading and merely hiding.
 */
#include "correction/dictionary/ajout_dico_fic.h"

#include "common/cp1252.h"
#include "common/program.h"
#include "correction/dictionary/ajout_dico.h"
#include "correction/dictionary/poste_dico_fenetres.h"

namespace {
constexpr platform::Colour kGrisFonce = 0x404040;

// The window as the work sees it.
class Suivi_fenetre : public Suivi_ajout_fichier {
 public:
  explicit Suivi_fenetre(ajout_dico_fic& f) : f_(f) {}
  void debut() override { f_.Command2.set_Visible(false); }
  void ligne_en_cours(const std::string& ligne) override {
    f_.Label5.set_Caption(ligne);
    f_.Label5.Refresh();
  }
  // The yield lets "&Quitter" be handled between two lines; the window is tested only after it.
  bool apres_ligne(long ajoutes, long lus) override {
    f_.Label3.set_Caption(compteur_ajout_fichier(ajoutes, lus));
    ceder();
    return !f_.Visible();
  }

 private:
  ajout_dico_fic& f_;
};
}  // namespace

ajout_dico_fic::ajout_dico_fic() {
  set_Caption(cp1252::from_utf8("Ajout dans le dictionnaire à partir d'un fichier..."));
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ShowInTaskbar(false);
  Move(0, 0, 6000, 2700);
  Label2.set_Caption("Ajout de mots dans le dictionnaire en cours....");
  Label2.set_FontBold(true);
  Label2.set_ForeColor(kGrisFonce);
  Label2.Move(240, 120, 5400, 255);
  Label3.set_FontBold(true);
  Label3.set_Alignment(platform::Alignment::Right);
  Label3.Move(240, 480, 1500, 255);
  Label1.Move(1860, 480, 3800, 255);
  Label4.Move(240, 900, 1200, 255);
  Label5.Move(1500, 900, 4200, 255);
  Command2.Move(1400, 1500, 1400, 375);
  Command1.Move(3100, 1500, 1400, 375);
  Label3.Change = [this] { Label3_Change(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void ajout_dico_fic::Form_Load() {
  centre_on_screen();
  // Each opening starts afresh; the singular shows until the first line is read.
  Label3.set_Caption("0 / 0");
  // Set directly because "0 / 0" is neither "0" nor "1", so Label3_Change would choose the plural.
  Label1.set_Caption(libelle_mots_ajoutes("0"));
  Label5.set_Caption("...");
  Command2.set_Visible(true);
  bilan_ = {};
}

void ajout_dico_fic::Label3_Change() { Label1.set_Caption(libelle_mots_ajoutes(Label3.Caption())); }

void ajout_dico_fic::activer_principale() {
  if (principale_ != nullptr) principale_->set_Enabled(true);
}

// While work runs, Command2_Click is still on the stack and uses this window, so it is only hidden
// here and Command2_Click unloads it once the work returns.
void ajout_dico_fic::Command1_Click() {
  activer_principale();
  const bool au_repos = Command2.Visible();
  Hide();
  if (au_repos) Unload();
}

void ajout_dico_fic::Command2_Click() {
  CommonDialog1.Filter = "Fichiers *.TXT|*.TXT|Tous fichiers *.*|*.*";
  CommonDialog1.FilterIndex = 1;
  if (!CommonDialog1.ShowOpen()) return;
  const std::string fichier = CommonDialog1.FileName;
  // An empty name or a bare pattern such as "*.TXT" counts as no choice.
  if (fichier.empty() || fichier.rfind("*.", 0) == 0) return;

  Poste_dico_fenetres dialogue;
  Suivi_fenetre suivi(*this);
  bilan_ = ajouter_fichier_dico(fichier, dialogue, suivi);
  // In both cases nothing was imported, so the window stays open for another try. The other
  // outcomes, a stop or a failed write included, close it.
  if (bilan_.issue == Bilan_ajout_fichier::Issue::refuse ||
      bilan_.issue == Bilan_ajout_fichier::Issue::dico_illisible) {
    Command2.set_Visible(true);
    return;  // idle again
  }
  activer_principale();
  Unload();
}
