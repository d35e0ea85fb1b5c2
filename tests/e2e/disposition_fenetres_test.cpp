// Every window of the program opened as a user opens it, offscreen, with the
// program's own fonts: no caption is cut by its control and no two controls
// cover each other, but where the window draws them so on purpose.
//
// SCRIVOK_CAPTURES=<folder> also saves a picture of each window there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoconfig/fenetre_auto.h"
#include "correction/dictionary/ajout_dico.h"
#include "correction/dictionary/ajout_dico_fic.h"
#include "correction/dictionary/rempl_s.h"
#include "correction/dictionary/tri_dico_fenetre.h"
#include "e2e/donnees.h"
#include "help/aide1.h"
#include "help/aide2.h"
#include "help/infojour.h"
#include "macros/charger.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/filtre3_fenetre.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/multific.h"
#include "page/feuil_ole.h"
#include "page/filtre1.h"
#include "page/filtre2.h"
#include "page/filtre4.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/testing.h"
#include "rtf/meprtf.h"
#include "rtf/p_info.h"
#include "rtf/rem_che.h"
#include "rtf/rtf.h"
#include "shell/external_menus/menu_act.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/chargement_ocr.h"
#include "shell/main_window/options.h"
#include "shell/main_window/present.h"
#include "shell/main_window/propos.h"
#include "translator/eng_Hrt.h"
#include "translator/eng_cher.h"
#include "translator/eng_edi.h"
#include "translator/eng_syn.h"
#include "translator/english.h"
#include "translator/saisie_trad.h"
#include "translator/travail.h"
#include "writing_aid/change_text.h"
#include "writing_aid/fenetre_image.h"
#include "writing_aid/img_enr.h"
#include "writing_aid/ortho.h"
#include "writing_aid/ortho_comp.h"
#include "writing_aid/ortho_enr.h"

namespace {

// A window to open, by its name, how to make one, and how many questions its
// opening asks (each answered No).
struct Fenetre {
  // It begins each fault line and names the saved picture, so it must match the prefix of this
  // window's entries in voulus() to the letter.
  std::string nom;
  // Held as a function so that a form exists only once the test calls it, after the answers to its
  // opening questions are queued.
  std::function<std::unique_ptr<platform::Form>()> creer;
  int questions = 0;
};

// Constructor arguments are taken by value and copied into the lambda, because the factory runs
// long after this call has returned. A reference captured here would dangle by then.
template <class F, class... Args>
Fenetre fenetre(std::string nom, Args... args) {
  // The lambda names its return type so that the pointer to F becomes a pointer to the base form,
  // whatever F is. The question count is left out and stays 0.
  return {std::move(nom), [=] { return std::unique_ptr<platform::Form>(std::make_unique<F>(args...)); }};
}
// For a form built without arguments whose opening asks something: rem_che and rtf each ask once.
// The count must be exact, since the test queues that many answers before the form is made.
template <class F>
Fenetre questionneuse(std::string nom, int questions) {
  Fenetre f = fenetre<F>(std::move(nom));
  f.questions = questions;
  return f;
}

// A window is checked only if it is entered here. Entries hold factories, not forms, so building
// the list opens nothing.
std::vector<Fenetre> fenetres() {
  return {
      fenetre<OCR>("OCR"),
      fenetre<filtre1>("filtre1"),
      fenetre<filtre2>("filtre2"),
      fenetre<filtre4>("filtre4"),
      fenetre<feuil_ole>("feuil_ole"),
      fenetre<Charger>("Charger"),
      fenetre<propos>("propos"),
      fenetre<present>("present"),
      fenetre<options>("options"),
      fenetre<choix_scanner>("choix_scanner"),
      fenetre<menu_act>("menu_act"),
      fenetre<ortho>("ortho"),
      fenetre<fenetre_image>("fenetre_image", std::string("Image")),
      fenetre<change_text>("change_text"),
      fenetre<ortho_comp>("ortho_comp"),
      fenetre<img_enr>("img_enr"),
      fenetre<Ortho_enr>("Ortho_enr"),
      fenetre<fenetre_auto>("fenetre_auto"),
      fenetre<travail>("travail"),
      fenetre<at_list>("at_list"),
      fenetre<eng_syn>("eng_syn"),
      fenetre<eng_Hrt>("eng_Hrt"),
      fenetre<eng_inp>("eng_inp"),
      fenetre<eng_out>("eng_out"),
      fenetre<eng_cher>("eng_cher"),
      fenetre<english>("english"),
      fenetre<eng_edi>("eng_edi"),
      fenetre<editer>("editer"),
      fenetre<Filtre3>("Filtre3"),
      fenetre<forme>("forme"),
      fenetre<multific>("multific"),
      questionneuse<rem_che>("rem_che", 1),
      fenetre<p_info>("p_info"),
      questionneuse<rtf>("rtf", 1),
      fenetre<meprtf>("meprtf"),
      fenetre<ajout_dico>("ajout_dico"),
      fenetre<ajout_dico_fic>("ajout_dico_fic"),
      fenetre<rempl_s>("rempl_s"),
      fenetre<charge_dico>("charge_dico"),
      fenetre<enr_dico>("enr_dico"),
      fenetre<tri_dico>("tri_dico"),
      fenetre<aide1>("aide1"),
      fenetre<aide2>("aide2"),
      fenetre<infojour>("infojour"),
  };
}

// What the windows draw so on purpose: "window: fault text".
struct Voulu {
  // Compared whole with the window name, ": " and the fault's text, positions and sizes included.
  // Moving a listed control by one unit therefore fails the test twice: the new text is an
  // unlisted fault, and the old entry is no longer seen.
  std::string defaut;
  // For the reader alone; the test compares and prints only the fault text.
  std::string pourquoi;
};
// Built at the first call and then shared, as the test walks it again for each fault. Numbers read
// left,top then width x height: the check box of english at 120, 6000 wide, ends at 6120, past its
// bar's 5310, hence "depasse". "recouvre" marks two controls that overlap.
const std::vector<Voulu>& voulus() {
  // clang-format off
  static const std::vector<Voulu> v = {
      {"OCR: recouvre: PictureBox 15,37 364x515 / PictureBox 10,37 200x156",
       "the step panel floats over the page pane, at its top-left corner"},
      {"filtre4: recouvre: Gauge 3060,3270 1800x300 / Label \"40%\" 3060,3300 1800x240",
       "the tolerance label stands on its gauge and gives its value"},
      {"present: recouvre: Label \"Scrivok\" 945,660 3480x1080 / Label \"Scrivok\" 900,600 3480x1080",
       "the title's shadow: the same caption drawn again a little lower and to the right"},
      {"present: recouvre: Label \"V.6.0\" 2430,2130 810x405 / Label \"V.6.0\" 2400,2100 810x405",
       "the version's shadow"},
      {"img_enr: depasse: ListBox 4245,60 2700x5340 / la fenetre",
       "the list of stored pictures shows when the window widens to it"},
      {"english: depasse: Label 60,30 9000x240 / PictureBox 0,5325 5310x300",
       "the status line is wider than its bar; its text ends inside the bar"},
      {"english: depasse: CheckBox \"En traduction, utiliser le correcteur de...\" 120,30 6000x255 / PictureBox 0,4500 5310x825",
       "wider than its bar; its caption ends inside the bar"},
      {"english: depasse: CheckBox \"En traduction, utiliser le correcteur de...\" 120,285 6000x255 / PictureBox 0,4500 5310x825",
       "wider than its bar; its caption ends inside the bar"},
      {"english: depasse: CheckBox \"D\u00e9composer les mots en traduction\" 120,540 6000x255 / PictureBox 0,4500 5310x825",
       "wider than its bar; its caption ends inside the bar"},
      {"eng_edi: depasse: Label \"Pour vos grosses traductions, utlisez ce...\" 120,3500 6700x720 / la fenetre",
       "the bulk table lies below the window's bottom until \"Tableau\" makes the window taller"},
      {"rem_che: recouvre: CommandButton \"&Remplacer\" 990,1140 1320x255 / TextBox 120,975 3000x705",
       "the replacement box covers the button that shows it"},
      {"rtf: recouvre: PictureBox 10,10 840x1188 / PictureBox 298,10 166x178",
       "the floating text window stands over the page"},
      {"infojour: recouvre: Label \"S\" 60,0 450x570 / Label \"C\" 60,420 450x570",
       "the name runs down the side letter under letter, each box reaching into the next"},
      {"infojour: recouvre: Label \"C\" 60,420 450x570 / Label \"R\" 60,855 450x570",
       "the name runs down the side letter under letter, each box reaching into the next"},
      {"infojour: recouvre: Label \"R\" 60,855 450x570 / Label \"I\" 60,1350 450x570",
       "the name runs down the side letter under letter, each box reaching into the next"},
      {"infojour: recouvre: Label \"I\" 60,1350 450x570 / Label \"V\" 60,1770 450x570",
       "the name runs down the side letter under letter, each box reaching into the next"},
      {"infojour: recouvre: Label \"V\" 60,1770 450x570 / Label \"O\" 60,2160 450x570",
       "the name runs down the side letter under letter, each box reaching into the next"},
      {"infojour: recouvre: Label \"O\" 60,2160 450x570 / Label \"K\" 60,2580 450x570",
       "the name runs down the side letter under letter, each box reaching into the next"},
  };
  // clang-format on
  return v;
}

// The folder is a member, so it is in place before SetUp and outlasts TearDown: windows open and
// close with the program's files in the current folder.
class DispositionFenetres : public ::testing::Test {
 protected:
  // Settings, page state and zones belong to the process, so what an earlier test left there could
  // otherwise change how a window opens.
  void SetUp() override { e2e::etat_de_depart(); }
  void TearDown() override { e2e::fermer_programme(); }
  // Also receives the pictures when SCRIVOK_CAPTURES is not set.
  e2e::Dossier_programme dossier_;
};

// Checks both ways: a fault without an allowance fails, and so does an allowance without its
// fault.
TEST_F(DispositionFenetres, AucuneLegendeCoupeeNiControleRecouvert) {
  const char* captures = std::getenv("SCRIVOK_CAPTURES");
  if (captures) std::filesystem::create_directories(captures);
  // Allowances met over all the windows, judged only after the last one, since each entry belongs
  // to a single window.
  std::set<std::string> voulus_vus;
  for (const Fenetre& f : fenetres()) {
    SCOPED_TRACE(f.nom);
    // Declared before the form, so it is destroyed after it: the scripted dialogs still stand
    // while the window is torn down.
    platform::testing::Dialogs questions;
    // Queued before the form is made, so the answers are ready whether the constructor or load()
    // asks.
    for (int i = 0; i < f.questions; ++i) questions.answer_message(platform::vbNo);
    std::unique_ptr<platform::Form> w = f.creer();
    w->load();
    // Lets queued events run first, so that the drawing and the measuring see the window settled.
    platform::testing::process_events();
    // Drawn, which lays out what a window places at its first resize.
    const std::string image = (captures ? std::string(captures) + "/" : dossier_.dossier().path()) + f.nom + ".png";
    // Needed even when nobody wants the pictures, and it must come before the faults are measured.
    // A failure here ends the whole test, leaving the later windows unchecked.
    ASSERT_TRUE(platform::grab_png(*w, image));
    for (const platform::testing::LayoutFault& d : platform::testing::layout_faults(*w)) {
      // Must be put together exactly as the entries of voulus() are written, for instance "rtf:
      // recouvre: ...".
      const std::string ligne = f.nom + ": " + d.text();
      bool voulu = false;
      for (const Voulu& v : voulus()) voulu = voulu || v.defaut == ligne;
      // An unlisted fault is reported without stopping, so one run lists the faults of every
      // window it reaches.
      if (voulu) voulus_vus.insert(ligne);
      else ADD_FAILURE() << ligne;
    }
  }
  // An allowance that no window needs any more is one to take away.
  for (const Voulu& v : voulus()) EXPECT_TRUE(voulus_vus.count(v.defaut)) << "plus vu : " << v.defaut;
}

}  // namespace
