// The commands that open a tool window: whether a running extraction is
// stopped first and when the main window is disabled, against the stand-in
// windows, which record what they found when they loaded, and against the
// real windows that have replaced them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/program.h"
#include "correction/dictionary/tri_dico_fenetre.h"
#include "memory_editors/multific.h"
#include "page/filtre1.h"
#include "platform/testing.h"
#include "rtf/rtf.h"
#include "session.h"
#include "shell/external_menus/menu_act.h"
#include "shell/main_window/commandes_fenetres.h"
#include "translator/eng_Hrt.h"
#include "translator/eng_edi.h"
#include "translator/eng_syn.h"
#include "translator/english.h"
#include "translator/outils_trad.h"
#include "writing_aid/fenetres_aide.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

enum class Principale { reste_active, desactivee_avant, desactivee_apres, par_la_fenetre };

void lancer_extraction(OCR& f) {
  drapeau_extraction().demarrer();
  f.menu_extraire.set_Caption("Stop. &Ext.");
}

TEST(CommandesFenetres, EachToolWindowFollowsItsRowOfTheTable) {
  struct Cas {
    platform::MenuItem OCR::*commande;
    const char* fenetre;
    bool arret;
    Principale principale;
  };
  const Cas cas[] = {
      {&OCR::menu_rtf, "rtf", true, Principale::desactivee_apres},
      {&OCR::conv_rtf, "rtf", true, Principale::desactivee_avant},
  };
  for (const Cas& c : cas) {
    Session s;
    OCR& f = s.demarrer();
    f.Texte1.set_Text("du texte");  // "&Dictionnaire" needs a text
    f.Show();
    lancer_extraction(f);
    const bool editeur = std::string(c.fenetre) == "rtf";
    // The real editor loads inside its door: what the main window is then is
    // what the editor finds when it loads.
    bool active_au_chargement = true;
    bool extraction_au_chargement = false;
    script::Dialogs dialogues;
    if (editeur) {
      auto porte = commandes::liens_outils().rtf;
      commandes::liens_outils().rtf = [&, porte]() -> platform::Form& {
        active_au_chargement = f.Enabled();
        extraction_au_chargement = extraction_en_cours();
        return porte();
      };
      dialogues.expect_message("Faut-il effectuer la mise en forme suivant la derni\xE8re extraction?", platform::vbNo,
                               "Mise en forme");
    }
    script::pick(f.*c.commande);
    fenetre_outil* minimale = commandes::fenetre_minimale(c.fenetre);
    platform::Form* w = editeur ? static_cast<platform::Form*>(forms::rtf_existant()) : minimale;
    ASSERT_NE(w, nullptr) << c.fenetre;
    if (editeur) {
      EXPECT_EQ(minimale, nullptr) << "the menu reaches the real editor";
    } else {
      active_au_chargement = minimale->principale_active_au_chargement;
      extraction_au_chargement = minimale->extraction_au_chargement;
    }
    EXPECT_TRUE(w->Visible()) << c.fenetre;
    EXPECT_EQ(extraction_au_chargement, !c.arret) << c.fenetre << ": the run is stopped before the window shows";
    EXPECT_EQ(f.menu_extraire.Caption(), c.arret ? "&Extraire" : "Stop. &Ext.") << c.fenetre;
    EXPECT_EQ(extraction_en_cours(), !c.arret) << c.fenetre;
    EXPECT_EQ(active_au_chargement, c.principale != Principale::desactivee_avant) << c.fenetre;
    EXPECT_EQ(f.Enabled(), c.principale == Principale::reste_active || c.principale == Principale::par_la_fenetre)
        << c.fenetre;
    if (c.principale == Principale::par_la_fenetre) {
      script::activate(*w);
      EXPECT_FALSE(f.Enabled()) << c.fenetre << " disables the main window when active";
    }
    if (editeur) script::pick(forms::rtf().Quitter);
    else script::click(minimale->Commande_quitter);
    EXPECT_TRUE(f.Enabled()) << c.fenetre << ": closing gives the main window back";
    EXPECT_FALSE(w->loaded()) << c.fenetre;
    drapeau_extraction().arreter();
  }
}

// The stand-ins that menu items still reach, because their windows are not
// built yet. A door switched to its real window comes off this list.
const std::set<std::string> kEncoreMinimales = {};

// The stand-ins by name, as commandes_fenetres makes them.
const char* const kMinimales[] = {"multific", "tri_dico", "english", "rempl_s",
                                  "forme",    "editer",   "rtf",     "ajout_dico_fic"};

TEST(CommandesFenetres, NoMenuItemOfABuiltWindowReachesAStandIn) {
  std::map<std::string, std::vector<std::string>> atteintes;  // stand-in -> items
  size_t n = 0;
  for (size_t k = 0;; ++k) {
    Session s;
    OCR& f = s.demarrer();
    const std::vector<platform::MenuItem*> items = script::menu_items(f);
    n = items.size();
    if (k >= n) break;
    platform::MenuItem& item = *items[k];
    if (item.separator()) continue;
    f.Texte1.set_Text("du texte");
    f.Texte1.set_SelStart(0);
    f.Texte1.set_SelLength(3);
    f.Show();
    // Whatever the item asks (a file, a question) is answered by cancelling:
    // only the windows it reaches matter here.
    script::set_failure_reporter([](const std::string&) {});
    script::pick(item);
    script::process_events(0);
    script::set_failure_reporter([](const std::string& message) { ADD_FAILURE() << message; });
    for (const char* nom : kMinimales)
      if (commandes::fenetre_minimale(nom) != nullptr) atteintes[nom].push_back(item.Caption());
    drapeau_extraction().arreter();
  }
  EXPECT_GT(n, 50u) << "every item of the main window was walked";
  for (const auto& [nom, items] : atteintes)
    EXPECT_TRUE(kEncoreMinimales.count(nom))
        << "\"" << items.front() << "\" reaches the stand-in of " << nom << ", whose window is built: switch its door";
  for (const std::string& nom : kEncoreMinimales)
    EXPECT_TRUE(atteintes.count(nom)) << "no item reaches the stand-in of " << nom
                                      << " any more: take it off kEncoreMinimales";
}

// A tool window keeps the main window it disables and gives back: once the
// main window is gone, the tool window must be closed too, or its next
// activation enables a window that no longer exists, and the next session
// finds it open on the folder of the last one.
TEST(CommandesFenetres, NoToolWindowOutlivesTheMainWindow) {
  struct Cas {
    platform::MenuItem OCR::*commande;
    platform::Form* (*existante)();
    const char* fenetre;
  };
  const Cas cas[] = {
      {&OCR::menu_rage_dico, [] { return static_cast<platform::Form*>(forms::tri_dico_existant()); }, "tri_dico"},
      {&OCR::menu_multifichier, [] { return static_cast<platform::Form*>(forms::multific_existant()); }, "multific"},
      {&OCR::menu_traducteur, [] { return static_cast<platform::Form*>(forms::english_existant()); }, "english"},
  };
  for (const Cas& c : cas) {
    Session s;
    OCR& f = s.demarrer();
    f.Show();
    script::pick(f.*c.commande);
    ASSERT_NE(c.existante(), nullptr) << c.fenetre;
    ASSERT_TRUE(c.existante()->loaded()) << c.fenetre;
    s.finir();
    EXPECT_FALSE(c.existante() != nullptr && c.existante()->loaded())
        << c.fenetre << " outlives the main window it disabled";
  }
}

TEST(CommandesFenetres, TheMenuEditorShowsAndLeavesARunAlone) {
  Session s;
  OCR& f = s.demarrer();
  lancer_extraction(f);
  script::pick(f.menu_menus_c);
  ASSERT_NE(forms::menu_act_existant(), nullptr);
  EXPECT_TRUE(forms::menu_act_existant()->Visible());
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(f.menu_extraire.Caption(), "Stop. &Ext.") << "the menu editor leaves a run alone";
  script::click(forms::menu_act_existant()->Commande4);
  EXPECT_TRUE(f.Enabled());
  drapeau_extraction().arreter();
}

TEST(CommandesFenetres, TheTranslatorMenuAndButtonOpenTheTranslatorWindow) {
  struct Cas {
    int francais;
    bool boite_francaise;
  };
  const Cas cas[] = {{-1, true}, {1, true}, {0, false}};
  for (const Cas& c : cas) {
    Session s;
    fixtures::write_file(s.dossier().file("multific.zub"), std::to_string(c.francais) + "\r\n1Fichier standard\r\n");
    OCR& f = s.demarrer();
    f.Texte1.set_Text("Bonjour\r\nmonde");
    f.Commande[4].Click();
    EXPECT_EQ(commandes::fenetre_minimale("english"), nullptr) << "no stand-in";
    english* e = forms::english_existant();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Visible());
    EXPECT_FALSE(f.Enabled());
    EXPECT_EQ(e->Texte1.Text(), c.boite_francaise ? "Bonjour\r\nmonde" : "") << "francais " << c.francais;
    EXPECT_EQ(e->Texte2.Text(), c.boite_francaise ? "" : "Bonjour\r\nmonde") << "francais " << c.francais;
    script::click(e->Commande1);
    EXPECT_TRUE(f.Enabled()) << "\"Quitter\" gives the main window back";
    EXPECT_FALSE(e->loaded());
  }
  // The menu (F3) opens it empty and copies nothing; F4 and the close box close it.
  for (int fermeture = 0; fermeture < 2; ++fermeture) {
    Session s;
    OCR& f = s.demarrer();
    f.Texte1.set_Text("x");
    script::pick(f.menu_traducteur);
    EXPECT_EQ(f.menu_traducteur.Shortcut(), "F3");
    english& e = forms::english();
    EXPECT_TRUE(e.Visible());
    EXPECT_FALSE(f.Enabled());
    EXPECT_EQ(e.Texte1.Text() + e.Texte2.Text(), "") << "the menu copies nothing";
    if (fermeture == 0) script::pick(e.menu_quitter);
    else script::close_box(e);
    EXPECT_TRUE(f.Enabled());
    EXPECT_FALSE(e.loaded());
  }
}

// The translator's door installs the French stages: "Tr&aduire" of the
// English frame agrees the determiner and conjugates the verb.
TEST(CommandesFenetres, TheTranslatorsEnglishToFrenchRunsTheFrenchStages) {
  Session s;
  fixtures::write_file(s.dossier().file("english1.zub"),
                       "nous\r\nwe\r\nmanger\r\neat\r\nun\r\na\r\npomme\r\napple\r\n");
  fixtures::write_file(s.dossier().file("english3.zub"), "la pomme\r\nthe apple\r\n");
  fixtures::write_file(s.dossier().file("english4.zub"),
                       "[manger]\r\npresent\r\nmange\r\nmanges\r\nmange\r\nmangeons\r\nmangez\r\nmangent\r\n");
  OCR& f = s.demarrer();
  script::pick(f.menu_traducteur);
  english& e = forms::english();
  e.Coche1.set_Value(1);
  e.Coche2.set_Value(1);
  e.Texte2.set_Text("We eat a apple.");
  script::click(e.Commande10);
  EXPECT_EQ(e.Texte1.Text(), "Nous mangeons une pomme.");
  script::pick(e.menu_quitter);
}

// From the main window's menu, each tool button of the translator reaches
// its real tool window with the caption that tells its job and side, and
// closing that window gives the translator back.
TEST(CommandesFenetres, TheTranslatorsToolButtonsReachTheRealToolWindows) {
  Session s;
  fixtures::write_file(s.dossier().file("english1.zub"), "chat\r\ncat\r\n");
  OCR& f = s.demarrer();
  script::pick(f.menu_traducteur);
  english& e = forms::english();
  // Unknown words: the spelling walk stops on them without a message.
  e.Texte1.set_Text("zzz");
  e.Texte2.set_Text("zzz");
  enum class Fenetre { orthographe, mots, editeur };
  struct Cas {
    platform::Control* bouton;
    Fenetre fenetre;
    std::string legende;
  };
  const std::string fr =
      "(fran\xE7"
      "ais)";
  // clang-format off
  const Cas cas[] = {
      {&e.Commande4, Fenetre::orthographe, "Orthographe " + fr},
      {&e.Commande9, Fenetre::orthographe, "Orthographe (Anglais)"},
      {&e.Commande6, Fenetre::mots, "Mots approch\xE9s " + fr},
      {&e.Commande11, Fenetre::mots, "Mots approch\xE9s (Anglais)"},
      {&e.Commande7, Fenetre::mots, "Synonymes " + fr},
      {&e.Commande12, Fenetre::mots, "Synonymes (Anglais)"},
      {&e.Commande2, Fenetre::editeur, "Editeur de dictionnaire Fran\xE7" "ais/Anglais"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    script::click(*c.bouton);
    platform::Form* w = c.fenetre == Fenetre::orthographe ? static_cast<platform::Form*>(forms::eng_Hrt_existant())
                        : c.fenetre == Fenetre::mots      ? static_cast<platform::Form*>(forms::eng_syn_existant())
                                                          : static_cast<platform::Form*>(forms::eng_edi_existant());
    ASSERT_NE(w, nullptr) << c.legende;
    EXPECT_TRUE(w->loaded() && w->Visible()) << c.legende;
    EXPECT_EQ(w->Caption(), c.legende);
    for (const char* nom : {"eng_Hrt", "eng_syn", "eng_edi"})
      EXPECT_EQ(outil_minimal(nom), nullptr) << c.legende << " reached the stand-in of " << nom;
    script::activate(*w);
    EXPECT_FALSE(e.Enabled()) << c.legende;
    if (c.fenetre == Fenetre::orthographe) script::click(forms::eng_Hrt_existant()->Commande2);
    else if (c.fenetre == Fenetre::mots) script::click(forms::eng_syn_existant()->Commande2);
    else script::click(forms::eng_edi_existant()->Commande1);
    EXPECT_FALSE(w->loaded()) << c.legende;
    EXPECT_TRUE(e.Enabled()) << c.legende << ": the translator is given back";
  }
  script::pick(e.menu_quitter);
}

// Alt+F4 or the window menu on a tool window: either the window refuses, or
// it goes and every window its opening disabled is enabled again, so that the
// program is never left with no window to work in.
TEST(CommandesFenetres, EveryToolWindowClosedFromOutsideGivesItsOwnerBack) {
  // The aid opened from the main window, for the windows it opens in turn.
  const auto aide = [](OCR& f) -> platform::Form& {
    script::pick(f.menu_aide_texte);
    return *forms::ortho_existant();
  };
  // The translator, for its tool windows; unknown words stop its spelling walk without a message.
  const auto traducteur = [](OCR& f) {
    script::pick(f.menu_traducteur);
    forms::english().Texte1.set_Text("zzz");
    forms::english().Texte2.set_Text("zzz");
  };
  struct Cas {
    const char* fenetre;
    std::function<void(OCR&)> avant;  // opens the window it comes from
    std::function<void(OCR&)> ouvrir;
  };
  const Cas cas[] = {
      {"ortho (Affichage)", nullptr, [](OCR& f) { script::pick(f.menu_aide_texte); }},
      {"ortho (Texte, Ctrl+T)", nullptr,
       [](OCR& f) {
         f.menu_texte6.set_Enabled(true);
         script::pick(f.menu_texte6);
       }},
      {"tri_dico", nullptr, [](OCR& f) { script::pick(f.menu_rage_dico); }},
      {"rempl_s", nullptr, [](OCR& f) { script::pick(f.menu_remplacement); }},
      {"english", nullptr, [](OCR& f) { script::pick(f.menu_traducteur); }},
      {"forme", nullptr, [](OCR& f) { script::pick(f.menu_forme); }},
      {"editer", nullptr, [](OCR& f) { script::pick(f.menu_editer); }},
      {"multific", nullptr, [](OCR& f) { script::pick(f.menu_multifichier); }},
      {"ajout_dico_fic", nullptr, [](OCR& f) { script::pick(f.menu_fic_dico); }},
      {"menu_act", nullptr, [](OCR& f) { script::pick(f.menu_menus_c); }},
      {"options", nullptr, [](OCR& f) { script::pick(f.menu_options); }},
      {"aide1", nullptr, [](OCR& f) { script::pick(f.menu_aide); }},
      {"infojour", nullptr, [](OCR& f) { script::pick(f.menu_info_j); }},
      {"propos", nullptr, [](OCR& f) { script::pick(f.menu_propos); }},
      {"filtre1", nullptr,
       [](OCR& f) {
         forms::filtre1().fenetre_principale = &f;
         forms::filtre1().Show();
         forms::filtre1().preparer_apercu();
       }},
      {"img_enr", aide, [](OCR&) { script::pick(forms::ortho_existant()->menu_nouvelle_image); }},
      {"Ortho_enr", aide, [](OCR&) { script::pick(forms::ortho_existant()->menu_nouveau_mot); }},
      {"change_text", aide, [](OCR&) { forms::change_text(*forms::ortho_existant()).Show(); }},
      {"eng_Hrt", traducteur, [](OCR&) { script::click(forms::english().Commande4); }},
      {"eng_syn", traducteur, [](OCR&) { script::click(forms::english().Commande6); }},
      {"eng_edi", traducteur, [](OCR&) { script::click(forms::english().Commande2); }},
  };
  for (const Cas& c : cas) {
    Session s;
    fixtures::write_file(s.dossier().file("dico.zub"), " chat\r\n");  // the word list to sort
    fixtures::write_file(s.dossier().file("english1.zub"), "chat\r\ncat\r\n");
    OCR& f = s.demarrer();
    f.Texte1.set_Text("du texte");
    f.Show();
    if (c.avant) c.avant(f);
    const std::vector<platform::Form*> avant = script::shown_forms();
    std::set<platform::Form*> actives;
    for (platform::Form* w : avant)
      if (w->Enabled()) actives.insert(w);
    c.ouvrir(f);
    platform::Form* w = nullptr;
    for (platform::Form* v : script::shown_forms())
      if (std::find(avant.begin(), avant.end(), v) == avant.end()) w = v;
    ASSERT_NE(w, nullptr) << c.fenetre << " is shown";
    script::activate(*w);  // some windows disable their owner when activated
    std::vector<platform::Form*> proprietaires;
    for (platform::Form* v : actives)
      if (v != w && !v->Enabled()) proprietaires.push_back(v);
    script::close_box(*w);
    if (w->loaded() && w->Visible()) {
      drapeau_extraction().arreter();
      continue;  // refused: its own way out stays the way
    }
    for (platform::Form* v : proprietaires)
      EXPECT_TRUE(v->Enabled()) << c.fenetre << " closed from outside left " << v->Caption() << " disabled";
    drapeau_extraction().arreter();
    forms::detruire_fenetres_aide();
    if (filtre1* o = forms::emplacement_filtre1().peek()) o->fenetre_principale = nullptr;
  }
}

}  // namespace
