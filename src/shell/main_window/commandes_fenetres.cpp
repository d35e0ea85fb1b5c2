// The commands that open a tool window: which window, whether a running
// extraction is stopped first, and whether the main window is disabled
// before or after the window shows.
#include "shell/main_window/commandes_fenetres.h"

#include <map>
#include <memory>

#include "common/cp1252.h"
#include "common/program.h"
#include "rtf/rtf.h"
#include "shell/external_menus/menu_act.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_internal.h"
#include "writing_aid/fenetres_aide.h"

fenetre_outil::fenetre_outil(std::string nom, const std::string& titre, bool desactive_active)
    : nom_(std::move(nom)), desactive_active_(desactive_active) {
  set_Caption(titre);
  Move(0, 0, 6000, 4200);
  Texte1.Move(120, 120, 5600, 1200);
  Texte2.Move(120, 1440, 5600, 1200);
  Commande_quitter.Move(4400, 3240, 1320, 420);
  const bool traducteur = nom_ == "english";
  Texte1.set_Visible(traducteur);
  Texte2.set_Visible(traducteur);
  Commande_quitter.Click = [this] {
    if (principale_) {
      principale_->set_Enabled(true);
      principale_->Refresh();
    }
    Unload();
  };
}

void fenetre_outil::Form_Load() {
  centre_on_screen();
  principale_active_au_chargement = principale_ == nullptr || principale_->Enabled();
  extraction_au_chargement = extraction_en_cours();
}

void fenetre_outil::Form_Activate() {
  if (desactive_active_ && principale_) principale_->set_Enabled(false);
}

namespace commandes {

namespace {

std::map<std::string, std::unique_ptr<fenetre_outil>>& minimales() {
  static std::map<std::string, std::unique_ptr<fenetre_outil>> m;
  return m;
}

// The doors as the command files set them, so that no door reaches a
// stand-in, even before the main window has installed its commands.
Liens_outils liens_par_defaut() {
  Liens_outils o;
  liens_outils_dictionnaire(o);
  liens_outils_traducteur(o);
  liens_outils_memoire(o);
  liens_outils_rtf(o);
  liens_outils_aide(o);
  return o;
}

// The selection without its leading and trailing spaces (spaces only).
std::string sans_espaces(const std::string& s) {
  size_t debut = 0;
  size_t fin = s.size();
  while (debut < fin && s[debut] == ' ') ++debut;
  while (fin > debut && s[fin - 1] == ' ') --fin;
  return s.substr(debut, fin - debut);
}

}  // namespace

Liens_outils& liens_outils() {
  static Liens_outils o = liens_par_defaut();
  return o;
}

void reinitialiser_liens_outils() {
  liens_outils() = liens_par_defaut();
  minimales().clear();
  forms::detruire_fenetres_aide();
  forms::detruire_rtf();
}

fenetre_outil* fenetre_minimale(const std::string& nom) {
  auto it = minimales().find(nom);
  return it == minimales().end() ? nullptr : it->second.get();
}

void installer_fenetres(OCR& f) {
  auto& o = liens_outils();
  // Shown with the main window left enabled.
  f.commande(f.menu_aide, [&o] { o.aide1().Show(); });
  // Shown, then the main window disabled.
  f.commande(f.menu_aide_texte, [&f, &o] {
    o.ortho().Show();
    f.set_Enabled(false);
  });
  f.commande(f.menu_multifichier, [&f, &o] {
    f.set_Enabled(false);
    o.multific().Show();
  });
  f.commande(f.menu_rage_dico, [&f, &o] {
    platform::Form& w = o.tri_dico();
    w.Show();
    w.Refresh();
    f.set_Enabled(false);
  });
  f.commande(f.menu_traducteur, [&f, &o] {
    platform::Form& w = o.english();
    w.Show();
    w.Refresh();
    f.set_Enabled(false);
  });
  f.commande(f.menu_remplacement, [&f, &o] {
    platform::Form& w = o.rempl_s();
    w.Show();
    w.Refresh();
    f.set_Enabled(false);
  });
  // The memory editors: the extraction stops first; they disable the main
  // window themselves.
  f.commande(f.menu_forme, [&f, &o] {
    arreter_extraction(f);
    o.forme().Show();
  });
  f.commande(f.menu_editer, [&f, &o] {
    arreter_extraction(f);
    o.editer().Show();
  });
  f.commande(f.menu_rtf, [&f, &o] {
    arreter_extraction(f);
    platform::Form& w = o.rtf();
    w.Show();
    w.Refresh();
    f.set_Enabled(false);
  });
  f.commande(f.conv_rtf, [&f, &o] {
    arreter_extraction(f);
    f.set_Enabled(false);
    o.rtf().Show();
  });
  f.commande(f.menu_fic_dico, [&f, &o] {
    arreter_extraction(f);
    f.Etiquette3.set_Caption("Enregistrement dico.");
    f.Jauge2.set_Value(0);
    platform::Form& w = o.ajout_dico_fic();
    w.Show();
    w.Refresh();
    f.set_Enabled(false);
    f.Refresh();
  });
  f.commande(f.menu_menus_c, [&f] {
    auto& m = forms::menu_act();
    m.set_Visible(true);
    m.Show();
    m.Refresh();
    f.set_Enabled(false);
  });
  f.commande(f.menu_texte6, [&f, &o] {
    platform::Form& w = o.ortho();
    w.Show();
    w.Refresh();
    f.set_Enabled(false);
    o.mot_aide(sans_espaces(f.Texte1.SelText()));
  });
}

}  // namespace commandes
