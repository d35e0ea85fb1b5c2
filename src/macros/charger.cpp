#include "macros/charger.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/fenetre_macros.h"
#include "common/filtres_fichiers.h"
#include "common/nombres.h"
#include "common/systeme_fichiers.h"
#include "macros/commandes_macro.h"
#include "page/filtre1.h"
#include "page/reglages_extraction.h"

namespace macros {

const std::string kModeExecuter = cp1252::from_utf8("Exécuter la macro");
const std::string kModeEnregistrer = "Enregistrer la macro";
const std::string kModeSupprimer = "Supprimer la macro";

Liens_macros& liens_macros() {
  static Liens_macros l;
  return l;
}

Execution_macro& lien_execution_macro() {
  static Execution_macro e;
  return e;
}

}  // namespace macros

namespace {

using namespace macros;

// The design, in twips.
constexpr int kLargeurClient = 2085;
constexpr int kGauche = 2655;
constexpr int kHaut = 1725;
constexpr int kHauteurLigne = 285;  // the design's height of a drop-down list
constexpr int kHautEditeur = 270;   // the editor and the value list
constexpr int kHautBoutons = 285;   // "X", "/" and "..."
constexpr int kHauteurBoutons = 255;
constexpr int kHautLignes = 540;        // row 0
constexpr int kRecouvrement = 1;        // neighbouring rows overlap by one twip
constexpr int kLargeurCommande = 1600;  // a row's command list
constexpr int kGaucheParametre = 1605;  // a row's parameter label
constexpr int kLargeurParametre = 480;
constexpr int kHautBoutonPrincipal = 4335;
constexpr int kHauteurBoutonPrincipal = 240;

const char* const kPoliceBoutons = "MS Sans Serif";
constexpr double kTailleBoutons = 8.25;
const char* const kPoliceListes = "MS Serif";
constexpr double kTailleListes = 6.75;

void police(platform::Control& c, const char* nom, double taille, bool gras) {
  c.set_FontName(nom);
  c.set_FontSize(taille);
  c.set_FontBold(gras);
}

// Behind the common door: the program's window, as the options window, the
// memory-set window and the dictionary's removal close it.
class Fenetre_programme : public Fenetre_macros {
 public:
  bool ouverte() const override {
    const ::Charger* c = forms::Charger_existant();
    return c != nullptr && c->loaded();
  }
  bool lignes_non_enregistrees() const override {
    return ouverte() && forms::Charger_existant()->lignes_non_enregistrees();
  }
  void fermer() override {
    if (ouverte()) forms::Charger_existant()->Unload();
  }
};

Fenetre_programme& fenetre_programme() {
  static Fenetre_programme f;
  return f;
}

}  // namespace

Charger::Charger() {
  set_Caption("Macro...");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&ListeModifiable1, &Texte2, &Texte1, &ListeModifiable3})
    police(*c, kPoliceListes, kTailleListes, false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Commande14, &Commande15, &Commande16,
                                                                        &Commande12, &Commande13, &Etiquette2})
    police(*c, kPoliceBoutons, kTailleBoutons, true);
  ListeModifiable1.set_Visible(false);
  Texte2.set_Visible(false);
  ListeModifiable3.set_Visible(false);
  Etiquette2.Move(4395, 1785, 1200, 240);
  Liste1.Move(2505, 765, 2445, 1590);
  Liste2.Move(4620, 30, 2445, 1590);
  // Row 0 is designed; rows 1 to 13 come at load.
  ListeModifiable2.emplace(0, *this, false, platform::ComboBox::DropDownList);
  Etiquette1.emplace(0, *this);
  creer_lignes(1);
  disposer();

  ListeModifiable1.Click = [this] { ListeModifiable1_Click(); };
  ListeModifiable3.Click = [this] { ListeModifiable3_Click(); };
  Texte1.KeyDown = [this](int& code, int shift) { Texte1_KeyDown(code, shift); };
  Commande12.Click = [this] { Commande12_Click(); };
  Commande13.Click = [this] { Commande13_Click(); };
  Commande14.Click = [this] { Commande14_Click(); };
  Commande15.Click = [this] { Commande15_Click(); };
  Commande16.Click = [this] { Commande16_Click(); };
}

Charger::~Charger() = default;

void Charger::creer_lignes(int nombre) {
  for (int i = 0; i < nombre; ++i) {
    if (!ListeModifiable2.contains(i)) ListeModifiable2.emplace(i, *this, false, platform::ComboBox::DropDownList);
    if (!Etiquette1.contains(i)) Etiquette1.emplace(i, *this);
    platform::ComboBox& l = ListeModifiable2[i];
    platform::Label& e = Etiquette1[i];
    police(l, kPoliceListes, kTailleListes, false);
    police(e, kPoliceBoutons, kTailleBoutons, true);
    e.set_BorderStyle(1);
    e.set_BackStyle(0);
    l.set_Visible(true);
    e.set_Visible(true);
    l.Click = [this, i] { ListeModifiable2_Click(i); };
    e.Click = [this, i] { Etiquette1_Click(i); };
    e.DblClick = [this, i] { Etiquette1_DblClick(i); };
  }
}

// The design's places, except that a drop-down list takes the height its
// font needs: the rows are stacked by that height, and the two buttons and
// the window's bottom follow the last row, so that no row hides under them.
void Charger::disposer() {
  const int h = std::max(kHauteurLigne, ListeModifiable3.natural_height());
  const int ecart = h - kHauteurLigne;
  ListeModifiable1.Move(0, 0, kLargeurClient, h);
  Texte2.Move(0, 0, kLargeurClient, h);
  Commande14.Move(0, kHautBoutons + ecart, 240, kHauteurBoutons);
  Commande15.Move(240, kHautBoutons + ecart, 225, kHauteurBoutons);
  Texte1.Move(465, kHautEditeur + ecart, 1380, h);
  Commande16.Move(1845, kHautBoutons + ecart, 240, kHauteurBoutons);
  ListeModifiable3.Move(465, kHautEditeur + ecart, 1620, h);
  int haut = kHautLignes + 2 * ecart;
  for (int i = 0; i < ListeModifiable2.count(); ++i) {
    ListeModifiable2[i].Move(0, haut, kLargeurCommande, h);
    Etiquette1[i].Move(kGaucheParametre, haut, kLargeurParametre, h);
    haut += h - kRecouvrement;
  }
  const int bas_lignes = haut + kRecouvrement;
  const int haut_bouton = std::max(kHautBoutonPrincipal, bas_lignes);
  Commande12.Move(0, haut_bouton, kLargeurClient, kHauteurBoutonPrincipal);
  Commande13.Move(0, haut_bouton + kHauteurBoutonPrincipal, kLargeurClient, kHauteurBoutonPrincipal);
  set_client_size(kLargeurClient, haut_bouton + 2 * kHauteurBoutonPrincipal);
}

void Charger::Form_Load() {
  ListeModifiable1.Clear();
  const auto lignes = lire_fichier_macros();
  // A file too long to be the window's, or a pipe or a device under its
  // name, is said once; an unreadable file leaves the list empty.
  if (!lignes && (errno == EFBIG || errno == kErreurPasOrdinaire))
    platform::msgbox(message_echec_lecture("macro.ini", errno), platform::vbExclamation, Caption());
  for (const std::string& nom : noms_macros(lignes.value_or(Lignes{}))) ListeModifiable1.AddItem(nom);
  // The rows exist before the first macro is selected, so that they show it.
  creer_lignes(kEtapes);
  for (int i = 0; i < kEtapes; ++i) {
    platform::ComboBox& l = ListeModifiable2[i];
    l.Clear();
    for (const std::string& libelle : commandes_macro()) l.AddItem(libelle);
    l.set_ListIndex(kMacroAucun);
    Etiquette1[i].set_Caption("");
  }
  disposer();
  Move(kGauche, kHaut, Width(), Height());
  Texte1.set_Text("");
  Texte2.set_Text("");
  // The name a step's dialog chose stays while the window is open, no longer.
  dialogue1.FileName.clear();
  reference_ = etapes();
  if (ListeModifiable1.ListCount() > 0) ListeModifiable1.set_ListIndex(0);
}

void Charger::Form_QueryUnload(int& cancel, int unload_mode) {
  // The window has no close box; the window manager's close (Alt+F4) does
  // what "Annuler" does.
  if (unload_mode != platform::vbFormControlMenu) return;
  if (platform::Form* p = liens_macros().fenetre_principale) {
    p->set_Enabled(true);
    p->Refresh();
  }
}

void Charger::ouvrir(const std::string& mode) {
  load();
  Commande12.set_Caption(mode);
  const bool liste = mode != kModeEnregistrer;
  ListeModifiable1.set_Visible(liste);
  Texte2.set_Visible(!liste);
  Show();
}

macros::Etapes_macro Charger::etapes() const {
  Etapes_macro e;
  for (int i = 0; i < kEtapes; ++i) {
    e[static_cast<size_t>(i)].commande = commande(i);
    e[static_cast<size_t>(i)].parametre = Etiquette1[i].Caption();
  }
  return e;
}

bool Charger::lignes_non_enregistrees() const { return etapes() != reference_; }

int Charger::ligne_choisie() const { return std::clamp(nombre_au_debut(Etiquette2.Caption()), 0, kEtapes - 1); }

int Charger::commande(int ligne) const { return std::max(kMacroAucun, ListeModifiable2[ligne].ListIndex()); }

// --- the rows and the editor ---------------------------------------------------

void Charger::ListeModifiable1_Click() {
  for (int i = 0; i < kEtapes; ++i) {
    ListeModifiable2[i].set_ListIndex(kMacroAucun);
    Etiquette1[i].set_Caption("");
  }
  const auto m = lire_macro(lire_fichier_macros().value_or(Lignes{}), ListeModifiable1.ListIndex());
  if (m) {
    for (int i = 0; i < kEtapes; ++i) {
      // The command first: it writes its default, which the stored parameter replaces.
      ListeModifiable2[i].set_ListIndex(m->etapes[static_cast<size_t>(i)].commande);
      Etiquette1[i].set_Caption(m->etapes[static_cast<size_t>(i)].parametre);
      ListeModifiable2[i].Refresh();
      Etiquette1[i].Refresh();
    }
  }
  reference_ = etapes();
}

void Charger::ListeModifiable2_Click(int ligne) {
  ListeModifiable3.Clear();
  Etiquette2.set_Caption(std::to_string(ligne));
  const Preparation p = preparation(commande(ligne));
  for (const std::string& v : p.valeurs) ListeModifiable3.AddItem(v);
  if (p.valeur_choisie >= 0) ListeModifiable3.set_ListIndex(p.valeur_choisie);
  ListeModifiable3.set_Visible(p.liste_visible);
  Etiquette1[ligne].set_Caption(p.defaut);
  Texte1.set_Text(p.defaut);
  Commande14.set_Enabled(p.boutons);
  Commande15.set_Enabled(p.boutons);
  Commande16.set_Enabled(p.choix);
  Texte1.set_Enabled(p.editeur);
}

void Charger::ListeModifiable3_Click() {
  Texte1.set_Text(ListeModifiable3.Text());
  if (Texte1.Enabled() && Texte1.Visible()) Texte1.SetFocus();
}

void Charger::Etiquette1_Click(int ligne) {
  if (ligne == ligne_choisie()) return;
  ListeModifiable2_Click(ligne);
}

void Charger::Etiquette1_DblClick(int ligne) {
  if (!ListeModifiable3.Visible() || ligne != ligne_choisie()) return;
  int suivante = ListeModifiable3.ListIndex() + 1;
  if (suivante >= ListeModifiable3.ListCount()) suivante = 0;
  ListeModifiable3.set_ListIndex(suivante);
  Etiquette1[ligne].set_Caption(ListeModifiable3.Text());
  Texte1.set_Text(Etiquette1[ligne].Caption());
}

void Charger::Texte1_KeyDown(int& code, int) {
  const int ligne = ligne_choisie();
  if (const auto refus = verifier_nombre(commande(ligne), Texte1.Text(), Etiquette1[ligne].Caption())) {
    Texte1.set_Text(refus->texte_remis);
    platform::msgbox(refus->message, platform::vbOKOnly, kTitreValeurInvalide);
  }
  if (code == platform::vbKeyReturn) Etiquette1[ligne].set_Caption(Texte1.Text());
}

void Charger::Commande14_Click() { Etiquette1[ligne_choisie()].set_Caption(Texte1.Text()); }

void Charger::Commande15_Click() { Texte1.set_Text(Etiquette1[ligne_choisie()].Caption()); }

// --- "..." ------------------------------------------------------------------------

platform::CommonDialog& Charger::dialogue_principal() {
  if (platform::CommonDialog* d = liens_macros().dialogue_principal) return *d;
  // Without a main window (tests of the window alone) one of our own keeps its settings.
  static platform::CommonDialog d;
  return d;
}

std::optional<std::string> Charger::demander_fichier(const char* filtre, bool enregistrer) {
  dialogue1.FileName.clear();
  dialogue1.Filter = filtre;
  dialogue1.FilterIndex = 1;
  // The one file it saves is a text: a name typed bare becomes a .TXT file.
  dialogue1.DefaultExt = enregistrer ? "TXT" : "";
  if (enregistrer) dialogue1.ShowSave();
  else dialogue1.ShowOpen();
  // macro.ini keeps the name as Windows-1252 text, read back into the
  // system's name when the step runs: a name that no such text gives back
  // is refused rather than kept as another one.
  const std::optional<std::string> texte = systeme::nom_en_texte(dialogue1.FileName);
  if (!texte) {
    platform::msgbox(message_nom_non_gardable(dialogue1.FileName, "macro.ini"), platform::vbExclamation, Caption());
    dialogue1.FileName.clear();
  }
  return texte;
}

void Charger::choisir_couleur() {
  platform::CommonDialog& d = dialogue_principal();
  const double depart = nombre_en_tete(Texte1.Text()).value_or(0);
  // A number that does not fit the colour leaves the dialog at its last colour.
  if (std::fabs(depart) <= INT32_MAX) d.Color = static_cast<platform::Colour>(std::nearbyint(depart));
  d.ShowColor();
  Texte1.set_Text(std::to_string(d.Color));
}

void Charger::choisir_police() {
  platform::CommonDialog& d = dialogue_principal();
  const platform::FontSpec l =
      liens_macros().police_apprentissage ? liens_macros().police_apprentissage() : platform::FontSpec{};
  d.set_font(l);
  d.ShowFont();
  // The size plays no part: only the face is stored.
  if (d.same_face(l)) return;
  Texte1.set_Text(d.FontName);
}

void Charger::Commande16_Click() {
  switch (choix(commande(ligne_choisie()))) {
    case Choix::aucun: return;
    case Choix::ouvrir_image: {
      const std::optional<std::string> nom = demander_fichier(kFiltreImagesMacro, false);
      if (nom && !nom->empty()) Texte1.set_Text(*nom);
      Texte1.SetFocus();
      return;
    }
    case Choix::format_auto: platform::msgbox(message_format_auto(), platform::vbOKOnly, kTitreFormatAuto); return;
    case Choix::couleur: choisir_couleur(); return;
    case Choix::enregistrer_texte:
      if (const std::optional<std::string> nom = demander_fichier(kFiltreTexteMacro, true)) Texte1.set_Text(*nom);
      Texte1.SetFocus();
      return;
    case Choix::executer_programme:
      // The step's parameter is a command line: a program whose name holds a
      // blank is quoted, so that the whole name is the program started.
      if (const std::optional<std::string> nom = demander_fichier(kFiltreProgrammes, false))
        Texte1.set_Text(nom->find_first_of(" \t") == std::string::npos ? *nom : "\"" + *nom + "\"");
      Texte1.SetFocus();
      return;
    case Choix::police: choisir_police(); return;
  }
}

// --- the main button -------------------------------------------------------------

namespace {

std::string message_illisible() {
  return cp1252::from_utf8("Le fichier macro.ini ne peut pas être lu ; il n'a pas été modifié.");
}

std::string message_non_ecrit(int erreur) {
  return message_echec_ecriture("macro.ini", erreur, cp1252::from_utf8("Le fichier macro.ini n'a pas été modifié."));
}

}  // namespace

bool Charger::enregistrer_macro() {
  if (Texte2.Text().empty()) {
    platform::msgbox(" Votre macro n'a pas de nom.", platform::vbOKOnly, kModeEnregistrer);
    return false;
  }
  const auto lignes = lire_fichier_macros();
  if (!lignes) {
    platform::msgbox(message_illisible(), platform::vbOKOnly, Commande12.Caption());
    return false;
  }
  const Lignes nouvelles = avec_macro(*lignes, Macro{Texte2.Text(), etapes()});
  if (!ecrire_fichier_macros(nouvelles)) {
    platform::msgbox(message_non_ecrit(errno), platform::vbOKOnly, Commande12.Caption());
    return false;
  }
  ListeModifiable1.AddItem(noms_macros(nouvelles).back());
  reference_ = etapes();
  return true;
}

void Charger::supprimer_macro() {
  const int k = ListeModifiable1.ListIndex();
  if (k < 0) {
    platform::msgbox(cp1252::from_utf8(" il n'y a pas de macro à supprimer."), platform::vbOKOnly, kModeSupprimer);
    return;
  }
  const auto lignes = lire_fichier_macros();
  if (!lignes) {
    platform::msgbox(message_illisible(), platform::vbOKOnly, Commande12.Caption());
    return;
  }
  if (!ecrire_fichier_macros(sans_macro(*lignes, k))) {
    platform::msgbox(message_non_ecrit(errno), platform::vbOKOnly, Commande12.Caption());
    return;
  }
  ListeModifiable1.RemoveItem(k);
  ListeModifiable1.set_ListIndex(0);
}

// After a run, the last row whose command shows or hides a window decides
// what the user sees next; the rows are those just run.
void Charger::regarder_apres_execution(const macros::Etapes_macro& etapes) {
  for (auto e = etapes.rbegin(); e != etapes.rend(); ++e) {
    switch (e->commande) {
      case kMacroChargerFichier:
      case kMacroChargerPapier:
      case kMacroChargerOle: {
        filtre1& f1 = forms::filtre1();
        f1.Show();
        f1.Refresh();
        while (f1.Visible()) f1.wait_while_visible();
        if (liens_macros().ajuster_page) liens_macros().ajuster_page();
        if (platform::Form* p = liens_macros().fenetre_principale) {
          p->set_Enabled(true);
          p->Refresh();
        }
        return;
      }
      case kMacroRotation:
        if (filtre1* f1 = forms::emplacement_filtre1().peek()) f1->Hide();
        return;
      case kMacroAideAuTexte:
      case kMacroExtraire:
      case kMacroFiltreOk:
      case kMacroPolice: return;
      default: break;
    }
  }
}

void Charger::Commande12_Click() {
  if (execution_en_cours_) return;
  const std::string mode = Commande12.Caption();
  if (mode == kModeExecuter) {
    const Etapes_macro e = etapes();
    execution_en_cours_ = true;
    const bool quitte = lien_execution_macro() && lien_execution_macro()(*this, e);
    execution_en_cours_ = false;
    if (quitte) return;
    regarder_apres_execution(e);
  } else if (mode == kModeEnregistrer) {
    if (!enregistrer_macro()) return;
  } else if (mode == kModeSupprimer) {
    supprimer_macro();
  } else {
    return;
  }
  Commande13_Click();
}

void Charger::Commande13_Click() {
  if (platform::Form* p = liens_macros().fenetre_principale) {
    p->set_Enabled(true);
    p->Refresh();
  }
  Unload();
}

namespace forms {
namespace {
platform::FormSlot<::Charger>& emplacement() {
  // Never destroyed at exit: its window must not outlive the application object.
  static auto* slot = new platform::FormSlot<::Charger>;
  return *slot;
}
}  // namespace

::Charger& Charger() {
  definir_fenetre_macros(&fenetre_programme());
  return emplacement()();
}
::Charger* Charger_existant() { return emplacement().peek(); }
void detruire_Charger() { emplacement().destroy(); }
}  // namespace forms
