#include "rtf/meprtf.h"

#include <cmath>
#include <string>

#include "common/cp1252.h"
#include "rtf/mise_en_page_rtf.h"
#include "rtf/nombres_rtf.h"
#include "rtf/rtf.h"

namespace {
// The window opens where it was built, not centred (twips).
constexpr int kGauche = 1500;
constexpr int kHaut = 3555;
constexpr int kLargeur = 4395;
constexpr int kHauteur = 2655;
// The two panels lie at the same place.
constexpr int kPanneauGauche = 60;
constexpr int kPanneauHaut = 330;
constexpr int kPanneauLargeur = 4155;
constexpr int kPanneauHauteur = 1500;
constexpr platform::Colour kGris = 0xC0C0C0;
// A labelled field: its label, the field, then "cm".
constexpr int kLargeurEtiquette = 870;
constexpr int kLargeurChamp = 570;
constexpr int kLargeurUnite = 300;
constexpr int kHauteurChamp = 270;
constexpr int kPasLignes = 270;
// The scope box and the line number, under the stops.
constexpr int kHautPortee = 1140;
constexpr int kSecondeColonne = 2040;

const char* const kEntreesPortee[kPortees] = {"Pour tout",           "Pour cette ligne",     "A partir de cette ligne",
                                              "Jusqu'à cette ligne", "Cette ligne+suivante", "Cette ligne+précédente"};
}  // namespace

meprtf::meprtf() {
  set_Caption("Mise en page RTF");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(kGauche, kHaut, kLargeur, kHauteur);

  Option1.Move(120, 60, 1320, 255);
  Option2.Move(1560, 60, 1560, 255);
  for (platform::PictureBox* p : {&Image1, &Image2}) {
    p->Move(kPanneauGauche, kPanneauHaut, kPanneauLargeur, kPanneauHauteur);
    p->set_BackColor(kGris);
  }
  const char* const feuille[] = {"Largeur:", "Hauteur:", "Marge G:", "Marge D:", "Haut:", "Bas:"};
  // Width and height in the first column, the four margins in the second.
  const int places[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
  const auto f = champs_feuille();
  for (size_t k = 0; k < f.size(); ++k)
    etiqueter(Image1, feuille[k], 60 + places[k][0] * kSecondeColonne, 30 + places[k][1] * kPasLignes, *f[k]);
  const auto t = champs_tabulations();
  for (size_t k = 0; k < t.size(); ++k) {
    const std::string legende = "Tab. " + std::to_string(k + 1) + ":";
    etiqueter(Image2, legende.c_str(), 60 + static_cast<int>(k / 4) * kSecondeColonne,
              30 + static_cast<int>(k % 4) * kPasLignes, *t[k]);
  }
  ListeModifiable1.Move(60, kHautPortee, 2700, kHauteurChamp);
  Texte15.Move(2940, kHautPortee, 660, kHauteurChamp);
  Spin1.Move(3630, kHautPortee, 255, kHauteurChamp);
  Commande2.Move(1860, 1860, 1080, 285);
  Commande1.Move(3060, 1860, 1155, 285);

  Option1.Click = [this] { montrer_panneau(); };
  Option2.Click = [this] { montrer_panneau(); };
  Texte15.Change = [this] { Texte15_Change(); };
  Spin1.SpinUp = [this] { Spin1_SpinUp(); };
  Spin1.SpinDown = [this] { Spin1_SpinDown(); };
  Commande2.Click = [this] { appliquer_mise_en_page(); };
  Commande1.Click = [this] { Annuler_Click(); };
}

std::array<platform::TextBox*, 6> meprtf::champs_feuille() {
  return {&Texte1, &Texte2, &Texte3, &Texte4, &Texte5, &Texte6};
}

std::array<platform::TextBox*, 8> meprtf::champs_tabulations() {
  return {&Texte7, &Texte8, &Texte9, &Texte10, &Texte11, &Texte12, &Texte13, &Texte14};
}

void meprtf::etiqueter(platform::Container& panneau, const char* legende, int gauche, int haut,
                       platform::TextBox& champ) {
  auto& e = etiquettes_.emplace_back(std::make_unique<platform::Label>(panneau, legende));
  e->set_BackStyle(0);
  e->Move(gauche, haut + 15, kLargeurEtiquette, kHauteurChamp);
  champ.Move(gauche + kLargeurEtiquette, haut, kLargeurChamp, kHauteurChamp);
  auto& u = etiquettes_.emplace_back(std::make_unique<platform::Label>(panneau, "cm"));
  u->set_BackStyle(0);
  u->Move(gauche + kLargeurEtiquette + kLargeurChamp + 45, haut + 15, kLargeurUnite, kHauteurChamp);
}

void meprtf::Form_Load() {
  // Every opening starts as the window was built, from the stored values.
  Move(kGauche, kHaut, kLargeur, kHauteur);
  rempli_ = false;
  Option1.set_Value(true);
  const ::rtf& e = forms::rtf();
  Texte15.set_Text(std::to_string(ligne_du_curseur(e.Texte2.Text(), e.Texte2.SelStart())));
  if (e.Texte2.SelStart() != 0) Option2.set_Value(true);
}

void meprtf::Form_Activate() {
  ::rtf& e = forms::rtf();
  e.set_Enabled(false);
  // The window manager can give the disabled editor the focus and then this
  // window again; what the user typed stays: the fields are filled once an opening.
  if (rempli_) return;
  rempli_ = true;
  const Geometrie_page& g = e.document().page;
  const int16_t valeurs[] = {g.largeur, g.hauteur, g.marge_gauche, g.marge_droite, g.marge_haut, g.marge_bas};
  const auto f = champs_feuille();
  for (size_t k = 0; k < f.size(); ++k) f[k]->set_Text(texte_centimetres(valeurs[k]));
  montrer_panneau();
  ListeModifiable1.Clear();
  for (const char* p : kEntreesPortee) ListeModifiable1.AddItem(cp1252::from_utf8(p));
  ListeModifiable1.set_ListIndex(kPourCetteLigne);
}

void meprtf::montrer_panneau() {
  const bool feuille = Option1.Value() != 0;
  Image1.set_Visible(feuille);
  Image2.set_Visible(!feuille);
}

void meprtf::Texte15_Change() {
  const std::string t = texte_ligne(Texte15.Text());
  // Made a line number, the text runs this change again, which shows the stops.
  if (t != Texte15.Text()) {
    Texte15.set_Text(t);
    return;
  }
  const Document_rtf& d = forms::rtf().document();
  const auto champs = champs_tabulations();
  for (int k = 1; k <= kTabulations; ++k)
    champs[static_cast<size_t>(k - 1)]->set_Text(texte_centimetres(d.tabulation(ligne() - 1, k)));
}

int meprtf::ligne() const {
  return static_cast<int>(std::trunc(lire_decimal(Texte15.Text()).value_or(kLignePremiere)));
}

void meprtf::Spin1_SpinUp() {
  if (ligne() < kLigneDerniere) Texte15.set_Text(std::to_string(ligne() + 1));
}

void meprtf::Spin1_SpinDown() {
  if (ligne() > kLignePremiere) Texte15.set_Text(std::to_string(ligne() - 1));
}

void meprtf::appliquer_mise_en_page() {
  Saisie_mise_en_page s;
  const auto f = champs_feuille();
  for (size_t k = 0; k < f.size(); ++k) s.feuille[k] = f[k]->Text();
  const auto t = champs_tabulations();
  for (size_t k = 0; k < t.size(); ++k) s.tabulations[k] = t[k]->Text();
  s.ligne = Texte15.Text();
  s.portee = ListeModifiable1.ListIndex();
  ::appliquer_mise_en_page(forms::rtf().document(), s);
  // The editor's activation that follows lays the page out with the new values.
  rendre_editeur();
  Unload();
}

void meprtf::Annuler_Click() {
  rendre_editeur();
  Unload();
}

void meprtf::rendre_editeur() {
  ::rtf& e = forms::rtf();
  e.set_Enabled(true);
  e.Refresh();
}

void meprtf::Form_QueryUnload(int&, int unload_mode) {
  // The window has no close box, but the window manager can still close it:
  // that leaves as "&Annuler" does, or the editor would stay disabled.
  if (unload_mode == platform::vbFormControlMenu) rendre_editeur();
}

namespace forms {
namespace {
platform::FormSlot<::meprtf>& slot_meprtf() {
  static platform::FormSlot<::meprtf> s;
  return s;
}
}  // namespace
::meprtf& meprtf() { return slot_meprtf()(); }
::meprtf* meprtf_existant() { return slot_meprtf().peek(); }
void detruire_meprtf() { slot_meprtf().destroy(); }
}  // namespace forms
