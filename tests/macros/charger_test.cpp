// The macro window driven as a user drives it: rows chosen, keys typed,
// labels clicked, "..." and the main button pressed, every dialog answered
// through the layer's script, macro.ini read back byte for byte.
#include "macros/charger.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/fenetre_macros.h"
#include "common/text_file.h"
#include "macros/commandes_macro.h"
#include "macros/fichier_macros.h"
#include "macros/fichier_macros_internal.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;
using namespace macros;

// A macro as macro.ini holds it: 29 lines.
std::string macro_ini(const std::string& nom, const std::vector<Etape_macro>& etapes) {
  // Rows that `etapes` does not fill keep command 0 and an empty parameter. The 29 lines are the
  // name, then a command line and a parameter line for each of the 14 rows, so `etapes` must hold
  // no more than 14.
  Macro m{nom, {}};
  for (size_t r = 0; r < etapes.size(); ++r) m.etapes[r] = etapes[r];
  return join_lines(avec_macro({}, m));
}

// Three macros whose first rows tell them apart.
const std::string kA = macro_ini("A", {{5, "a.bmp"}, {19, ""}});
// The level "10%" is deliberately not one the value list offers (0, 25, 50, 75, 100%), which shows
// whether a stored parameter is displayed as it stands.
const std::string kB = macro_ini("B", {{20, "12"}, {10, "10%"}, {15, "b.txt"}});
// `\xb0` is the degree sign in Windows-1252, the encoding macro.ini is kept in.
const std::string kC = macro_ini("C", {{46, "180\xb0"}});

// Gives each test its own program folder, main window, colour dialog and learning font, and
// connects them to the macro window through the global links. The macro window and those links
// outlive a single test, so they are reset both before and after it.
class FenetreMacros : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::detruire_Charger();
    Liens_macros& l = liens_macros();
    // Clears every link before setting three of them, so that nothing an earlier test installed
    // stays behind.
    l = Liens_macros{};
    l.fenetre_principale = &principale;
    l.dialogue_principal = &dialogue;
    // The font is read through the fixture at each call, so a later change of `police` would be
    // seen; the lambda must not outlive the fixture.
    l.police_apprentissage = [this] { return police; };
    police = {"MS Sans Serif", 12, true, false, false, false};
    principale.load();
    principale.Show();
  }
  // The links point at members of this fixture and may hold lambdas over a test's locals, so they
  // are cleared before those members are destroyed. The window goes first, while the links still
  // lead to live objects. The last call removes the failing file replacement that one test
  // installs.
  void TearDown() override {
    forms::detruire_Charger();
    liens_macros() = Liens_macros{};
    lien_execution_macro() = nullptr;
    definir_fenetre_macros(nullptr);
    fichier_macros_internal::definir_remplacement({});
  }
  // Each call works on the same window object. A reference obtained earlier therefore stays usable
  // after the window is closed and opened again; only `detruire_Charger` ends it.
  Charger& ouvrir(const std::string& mode = kModeExecuter) {
    Charger& w = forms::Charger();
    w.ouvrir(mode);
    return w;
  }
  void ecrire_macros(const std::string& contenu) { fixtures::write_file(dossier.file("macro.ini"), contenu); }
  std::string macros_ini() const { return fixtures::read_file(dossier.file("macro.ini")); }
  // The row's command label and parameter.
  static std::pair<int, std::string> ligne(Charger& w, int i) {
    // The combo's index is the command number itself, and the label beside it holds the row's
    // parameter. The text being typed in the editor is not part of it until it is committed.
    return {w.ListeModifiable2[i].ListIndex(), w.Etiquette1[i].Caption()};
  }

  // Declared first, so the folder is created before the other members and removed after them.
  fixtures::Program_folder dossier;
  platform::Form principale;
  platform::CommonDialog dialogue;
  platform::FontSpec police;
};

// --- the rows and the editor -----------------------------------------------------

TEST_F(FenetreMacros, ChoosingACommandPreparesItsRow) {
  // What choosing `commande` must leave behind: the value list with its entries and choice, the
  // parameter shown both in the row's label and in the editor, and whether "X" (`x`), "/"
  // (`barre`), "..." (`points`) and the editor itself are enabled.
  struct Cas {
    int commande;
    bool liste;
    std::vector<std::string> valeurs;
    std::string choisie, texte;
    bool x, barre, points, editeur;
  };
  std::vector<std::string> configurations;
  // Builds "1° Configuration" to "10° Configuration"; the space after `\xb0` ends the hexadecimal
  // escape, which would otherwise take in following hex digits.
  for (int n = 1; n <= 10; ++n) configurations.push_back(std::to_string(n) + "\xb0 Configuration");
  // clang-format off
  const Cas cas[] = {
      {19, false, {}, "", "", false, false, false, false},
      {17, false, {}, "", "", false, false, false, false},
      {5, false, {}, "", "", true, true, true, true},
      {11, false, {}, "", "0", true, true, true, true},
      {4, true, {"Oui", "Non"}, "Oui", "Oui", true, true, true, false},
      {9, true, configurations, "1\xb0 Configuration", "1\xb0 Configuration", true, true, true, false},
      {10, true, {"0%", "25%", "50%", "75%", "100%"}, "50%", "50%", true, true, true, false},
      {46, true, {"-90\xb0", "+90\xb0", "180\xb0", "Horizontale", "Verticale", "Inversion de couleurs"}, "-90\xb0",
       "-90\xb0", true, true, true, false},
      {20, false, {}, "", "6", true, true, false, true},
      {38, false, {}, "", "", true, true, true, false},
  };
  // clang-format on
  Charger& w = ouvrir();
  for (const Cas& c : cas) {
    // From a row holding a value list and a stored parameter, so that every state changes.
    w.ListeModifiable2[2].set_ListIndex(10);
    w.Etiquette1[2].set_Caption("stored");
    // Setting the index acts like a user's choice: it moves the selection from row 2 to row 4 and
    // fills in the command's default.
    w.ListeModifiable2[4].set_ListIndex(c.commande);
    const std::string pourquoi = commandes_macro()[static_cast<size_t>(c.commande)];
    EXPECT_EQ(w.ligne_choisie(), 4) << pourquoi;
    EXPECT_EQ(w.ListeModifiable3.Visible(), c.liste) << pourquoi;
    // The whole list is compared, so entries left over from the "0%" to "100%" list of row 2 would
    // show up here.
    std::vector<std::string> valeurs;
    for (int k = 0; k < w.ListeModifiable3.ListCount(); ++k) valeurs.push_back(w.ListeModifiable3.List(k));
    EXPECT_EQ(valeurs, c.valeurs) << pourquoi;
    EXPECT_EQ(w.ListeModifiable3.Text(), c.choisie) << pourquoi;
    EXPECT_EQ(w.Etiquette1[4].Caption(), c.texte) << pourquoi;
    EXPECT_EQ(w.Texte1.Text(), c.texte) << pourquoi;
    EXPECT_EQ(w.Commande14.Enabled(), c.x) << pourquoi;
    EXPECT_EQ(w.Commande15.Enabled(), c.barre) << pourquoi;
    EXPECT_EQ(w.Commande16.Enabled(), c.points) << pourquoi;
    EXPECT_EQ(w.Texte1.Enabled(), c.editeur) << pourquoi;
    EXPECT_EQ(w.Etiquette1[2].Caption(), "stored") << pourquoi << ": other rows keep theirs";
  }
}

TEST_F(FenetreMacros, TheNumberCheckRunsBeforeEachKey) {
  // Answers are queued before the action that opens the dialog. At the end, `pending` tells
  // whether one was left unused and `shown` how many dialogs appeared.
  script::Dialogs dialogs;
  const std::string m80 = cp1252::from_utf8("La valeur doit être entière et comprise entre 1 et 80.");
  Charger& w = ouvrir();
  w.ListeModifiable2[0].set_ListIndex(20);
  ASSERT_EQ(w.Texte1.Text(), "6");
  // Selects the "6" so that the first key replaces it. The key 8 is checked against 6, the key 9
  // against 8, and both pass; nothing has looked at 89 yet.
  w.Texte1.set_SelStart(0);
  w.Texte1.set_SelLength(1);
  script::type(w.Texte1, "89");
  EXPECT_EQ(w.Texte1.Text(), "89");
  EXPECT_TRUE(dialogs.shown().empty()) << "the keys found 6 and 8";
  dialogs.expect_message(m80, platform::vbOK, "Valeur invalide");
  // Enter is a key like the others: the check now finds 89, beyond 80, shows the message and puts
  // 6 back, and only then is the text committed.
  script::press_key(w.Texte1, platform::vbKeyReturn);
  EXPECT_EQ(w.Texte1.Text(), "6") << "the stored value back";
  EXPECT_EQ(w.Etiquette1[0].Caption(), "6") << "Enter commits the stored value";

  // Emptied with Backspace: the next digit finds the box empty.
  w.Texte1.set_SelStart(1);
  // Backspace passes the check because the box still holds 6 when the key arrives.
  script::press_key(w.Texte1, platform::vbKeyBack);
  EXPECT_EQ(w.Texte1.Text(), "");
  dialogs.expect_message(m80, platform::vbOK, "Valeur invalide");
  script::type(w.Texte1, "7");
  EXPECT_EQ(w.Etiquette1[0].Caption(), "6");

  // "X" takes any text, without a check.
  w.Texte1.set_Text("89");
  // The same 89 that Enter refused goes into the row here, and no message is queued for it.
  script::click(w.Commande14);
  EXPECT_EQ(w.Etiquette1[0].Caption(), "89");
  EXPECT_EQ(dialogs.pending(), 0);
  // Exactly the two messages expected above, so neither "X" nor the valid keys opened another.
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(FenetreMacros, EnterCommitsFreeTextWithoutACheck) {
  Charger& w = ouvrir();
  w.ListeModifiable2[1].set_ListIndex(5);
  // The final `\r` is typed as Enter, which copies the editor's text into the row's label.
  script::type(w.Texte1, "page 1.bmp\r");
  EXPECT_EQ(w.Etiquette1[1].Caption(), "page 1.bmp");
}

TEST_F(FenetreMacros, LabelsSelectStepAndRestore) {
  ecrire_macros(kB);
  Charger& w = ouvrir();
  // Macro B: row 0 "Filtre And H." 12, row 1 "Correction texte" 10%, row 2 a file name.
  ASSERT_EQ(ligne(w, 2), (std::pair<int, std::string>{15, "b.txt"}));
  // The click does two things: it selects row 2 and replaces the stored "b.txt" by the default of
  // command 15, an empty text.
  script::click(w.Etiquette1[2]);
  EXPECT_EQ(w.ligne_choisie(), 2);
  EXPECT_EQ(w.Etiquette1[2].Caption(), "") << "another row's label gives the command's default";

  // Row 1 held "10%"; selecting it through its label gives the default of command 10, "50%".
  script::click(w.Etiquette1[1]);
  ASSERT_EQ(w.Etiquette1[1].Caption(), "50%");
  script::click(w.Etiquette1[1]);
  EXPECT_EQ(w.Etiquette1[1].Caption(), "50%") << "the selected row's label changes nothing";
  // Choosing "0%" first makes the next click tell: had it applied the default again, the editor
  // would show "50%".
  w.ListeModifiable3.set_ListIndex(0);
  script::click(w.Etiquette1[1]);
  EXPECT_EQ(w.Texte1.Text(), "0%") << "still selected: the value list keeps its choice";
  // Back to "50%", the starting point for the steps below.
  w.ListeModifiable3.set_ListIndex(2);
  // Each double click moves one entry on and wraps from "100%" to "0%", writing the value to the
  // label and the editor alike. Five steps go once round the five entries.
  for (const char* attendu : {"75%", "100%", "0%", "25%", "50%"}) {
    script::double_click(w.Etiquette1[1]);
    EXPECT_EQ(w.Etiquette1[1].Caption(), attendu);
    EXPECT_EQ(w.Texte1.Text(), attendu);
  }

  // A double click on a row without a value list only selects it.
  script::double_click(w.Etiquette1[0]);
  EXPECT_EQ(w.ligne_choisie(), 0);
  EXPECT_EQ(w.Etiquette1[0].Caption(), "6");

  // "/" puts the row's parameter back.
  w.Texte1.set_Text("31");
  script::click(w.Commande15);
  EXPECT_EQ(w.Texte1.Text(), "6");
}

// --- "..." -----------------------------------------------------------------------

// The names the dialog gives are the system's; macro.ini keeps them as
// Windows-1252 text, so the editor shows a name that such text gives back
// and refuses, touching nothing, one that it would turn into another.
TEST_F(FenetreMacros, EllipsisNamesAreKeptOnlyAsTheSameName) {
  script::Dialogs dialogs;
  Charger& w = ouvrir();
  // `garde` is empty when the name must be refused; the editor then keeps what it held before the
  // dialog.
  struct Cas {
    int commande;
    std::string choisi;                // the system's name
    std::optional<std::string> garde;  // the editor's text, Windows-1252; nothing: refused
    const char* pourquoi;
  };
  const Cas cas[] = {
      {5, "/home/u/Téléchargements/été à Noël.bmp", cp1252::from_utf8("/home/u/Téléchargements/été à Noël.bmp"),
       "the letters of a French desktop"},
      {5, "/home/u/Ωmega.bmp", std::nullopt, "a letter Windows-1252 lacks, never ?mega"},
      {15, std::string("/home/u/caf") + '\xe9' + ".txt", std::nullopt, "bytes that are not UTF-8, never café"},
      {18, "/opt/mes outils/prog", "\"/opt/mes outils/prog\"", "a program named with a blank, quoted whole"},
  };
  for (const Cas& c : cas) {
    // The command comes before the text, because choosing a command overwrites the editor with its
    // default.
    w.ListeModifiable2[0].set_ListIndex(c.commande);
    w.Texte1.set_Text("ancien");
    // Command 15 names a file to write and opens the save dialog; the other commands of this table
    // open the open dialog.
    if (c.commande == 15) dialogs.answer_save(c.choisi);
    else dialogs.answer_open(c.choisi);
    // The refusal has to be queued before the click, and its text is built from the name as the
    // system gave it.
    if (!c.garde) dialogs.expect_message(message_nom_non_gardable(c.choisi, "macro.ini"), platform::vbOK, w.Caption());
    script::click(w.Commande16);
    EXPECT_EQ(w.Texte1.Text(), c.garde.value_or("ancien")) << c.pourquoi;
  }
  EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(FenetreMacros, EllipsisFileDialogs) {
  script::Dialogs dialogs;
  Charger& w = ouvrir();
  w.ListeModifiable2[0].set_ListIndex(5);
  w.Texte1.set_Text("ancien.bmp");
  // `std::nullopt` stands for a cancelled dialog.
  dialogs.answer_open(std::nullopt);
  script::click(w.Commande16);
  EXPECT_EQ(w.Texte1.Text(), "ancien.bmp") << "a cancel keeps the editor's text";
  dialogs.answer_open("/tmp/page.bmp");
  // A name left in the dialog from earlier must give way to the one just chosen.
  w.dialogue1.FileName = "stale";
  script::click(w.Commande16);
  EXPECT_EQ(w.Texte1.Text(), "/tmp/page.bmp");
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].kind, script::DialogKind::Open);
  // The filter is a chain of pairs, description then pattern, and entry 1 is the one preselected.
  EXPECT_EQ(dialogs.shown()[0].text,
            "Fichiers *.BMP|*.BMP|Fichiers *.DIB|*.DIB|Fichiers *.ICO|*.ICO|Fichiers *.WMF|*.WMF|Tous fichiers "
            "*.*|*.*");
  EXPECT_EQ(w.dialogue1.FilterIndex, 1);

  struct Cas {
    int commande;
    script::DialogKind genre;
    const char* filtre;
  };
  const Cas cas[] = {
      {15, script::DialogKind::Save, "Fichiers *.TXT|*.TXT|Tous fichiers *.*|*.*"},
      {18, script::DialogKind::Open, "Fichiers *.EXE|*.EXE|Fichiers *.Com|*.Com|Tous fichiers *.*|*.*"},
  };
  // Cancelling differs by command: 5 kept the editor's text above, while 15 and 18 leave the
  // editor empty.
  for (const Cas& c : cas) {
    w.ListeModifiable2[1].set_ListIndex(c.commande);
    w.Texte1.set_Text("ancien");
    if (c.genre == script::DialogKind::Save) dialogs.answer_save(std::nullopt);
    else dialogs.answer_open(std::nullopt);
    script::click(w.Commande16);
    EXPECT_EQ(w.Texte1.Text(), "") << c.commande << ": a cancel empties the editor";
    EXPECT_EQ(dialogs.shown().back().kind, c.genre);
    EXPECT_EQ(dialogs.shown().back().text, c.filtre);
    EXPECT_EQ(w.Etiquette1[1].Caption(), "") << "the row's label is not written";
  }
  // Even the accepted "/tmp/page.bmp" stayed in the editor: "..." fills the editor, and the row
  // changes only on a commit.
  EXPECT_EQ(w.Etiquette1[0].Caption(), "");
}

TEST_F(FenetreMacros, EllipsisColour) {
  script::Dialogs dialogs;
  Charger& w = ouvrir();
  w.ListeModifiable2[0].set_ListIndex(11);
  // `avant` is the colour the shared dialog holds before the click. It differs from the expected
  // result wherever the starting colour must come from the editor, so the two sources cannot be
  // confused.
  struct Cas {
    const char* texte;
    platform::Colour avant;
    std::optional<platform::Colour> choisie;
    const char* editeur;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"abc", 255, std::nullopt, "0", "no number starts at 0"},
      {"65280", 0, std::nullopt, "65280", "a cancel gives the starting colour"},
      {"12.6", 0, std::nullopt, "13", "a fraction is rounded"},
      {"99999999999", 255, std::nullopt, "255", "beyond 32 bits: the dialog's own colour"},
      {"0", 0, 16711680, "16711680", "a choice in decimal"},
  };
  // "abc" must start at 0 although the dialog holds 255, and "12.6" at 13 although it holds 0.
  // Only 99999999999, too large for 32 bits, leaves the dialog's 255 in place. After a cancel the
  // editor shows that starting colour.
  for (const Cas& c : cas) {
    dialogue.Color = c.avant;
    w.Texte1.set_Text(c.texte);
    dialogs.answer_color(c.choisie);
    script::click(w.Commande16);
    EXPECT_EQ(w.Texte1.Text(), c.editeur) << c.pourquoi;
    EXPECT_EQ(dialogs.shown().back().kind, script::DialogKind::Color) << c.pourquoi;
  }
  // None of the five results reached the row, because nothing was committed.
  EXPECT_EQ(w.Etiquette1[0].Caption(), "0") << "the row keeps its default";
}

TEST_F(FenetreMacros, EllipsisFont) {
  script::Dialogs dialogs;
  Charger& w = ouvrir();
  w.ListeModifiable2[0].set_ListIndex(38);
  w.Texte1.set_Text("Courier");
  // The answers are measured against the fixture's font, "MS Sans Serif" at 12 with its third
  // value true. A change of size alone does not count; a change of style or face writes the face's
  // name, without size or style.
  struct Cas {
    std::optional<script::FontAnswer> choisie;
    const char* editeur;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {std::nullopt, "Courier", "cancelled"},
      {script::FontAnswer{"MS Sans Serif", 12, true}, "Courier", "the label's own font"},
      {script::FontAnswer{"MS Sans Serif", 20, true}, "Courier", "another size only"},
      {script::FontAnswer{"MS Sans Serif", 12, false}, "MS Sans Serif", "another style: the name"},
      {script::FontAnswer{"DejaVu Serif", 30, false, true}, "DejaVu Serif", "another face: its name only"},
  };
  for (const Cas& c : cas) {
    dialogs.answer_font(c.choisie);
    script::click(w.Commande16);
    EXPECT_EQ(w.Texte1.Text(), c.editeur) << c.pourquoi;
    EXPECT_EQ(dialogs.shown().back().text, "MS Sans Serif") << c.pourquoi << ": preset to the label's font";
    // Puts "Courier" back, so that an untouched editor can be told from one that was given a name.
    w.Texte1.set_Text("Courier");
  }
  EXPECT_EQ(w.Etiquette1[0].Caption(), "");
  EXPECT_EQ(police.name, "MS Sans Serif") << "the learning font is only read";
}

TEST_F(FenetreMacros, EllipsisAutoAndTheOthers) {
  script::Dialogs dialogs;
  Charger& w = ouvrir();
  w.ListeModifiable2[0].set_ListIndex(3);
  w.Texte1.set_Text("1 2 3 4");
  // For command 3 the button explains the expected format instead of opening a chooser, and the
  // typed text must survive it.
  dialogs.expect_message(message_format_auto(), platform::vbOK, "Macro Auto");
  script::click(w.Commande16);
  EXPECT_EQ(w.Texte1.Text(), "1 2 3 4");
  // A list kind: "..." is enabled and does nothing.
  for (int c : {4, 9, 10, 46}) {
    // Choosing a list command puts the same default in the label and the editor, so one saved text
    // serves to check both after the click.
    w.ListeModifiable2[0].set_ListIndex(c);
    const std::string avant = w.Texte1.Text();
    script::click(w.Commande16);
    EXPECT_EQ(w.Texte1.Text(), avant) << c;
    EXPECT_EQ(w.Etiquette1[0].Caption(), avant) << c;
  }
  // The count still stands at the one format message: the four list commands opened no dialog.
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

// --- opening -----------------------------------------------------------------------

TEST_F(FenetreMacros, OpeningShowsTheFirstMacroUnderItsName) {
  ecrire_macros(kA + kB + kC);
  Charger& w = ouvrir();
  EXPECT_EQ(w.Caption(), "Macro...");
  ASSERT_EQ(w.ListeModifiable1.ListCount(), 3);
  EXPECT_EQ(w.ListeModifiable1.List(0), "A");
  EXPECT_EQ(w.ListeModifiable1.List(1), "B");
  EXPECT_EQ(w.ListeModifiable1.List(2), "C");
  EXPECT_EQ(w.ListeModifiable1.Text(), "A");
  EXPECT_TRUE(w.ListeModifiable1.Visible());
  EXPECT_FALSE(w.Texte2.Visible());
  EXPECT_EQ(ligne(w, 0), (std::pair<int, std::string>{5, "a.bmp"}));
  EXPECT_EQ(ligne(w, 1), (std::pair<int, std::string>{19, ""}));
  // Row 13, the last, is one that macro A leaves empty.
  EXPECT_EQ(ligne(w, 13), (std::pair<int, std::string>{0, ""}));
  EXPECT_FALSE(w.lignes_non_enregistrees());
  EXPECT_TRUE(principale.Enabled()) << "the window leaves the main window enabled";

  // Choosing B loads lines 31 to 58.
  w.ListeModifiable1.set_ListIndex(1);
  EXPECT_EQ(ligne(w, 0), (std::pair<int, std::string>{20, "12"}));
  EXPECT_EQ(ligne(w, 1), (std::pair<int, std::string>{10, "10%"})) << "a stored level the list does not offer";
  EXPECT_EQ(ligne(w, 2), (std::pair<int, std::string>{15, "b.txt"}));
  EXPECT_EQ(ligne(w, 3), (std::pair<int, std::string>{0, ""}));
  // Loading another macro is not an edit, but changing a single label afterwards is.
  EXPECT_FALSE(w.lignes_non_enregistrees());
  w.Etiquette1[0].set_Caption("13");
  EXPECT_TRUE(w.lignes_non_enregistrees());
}

TEST_F(FenetreMacros, OpeningWithoutMacroIni) {
  Charger& w = ouvrir();
  EXPECT_EQ(w.ListeModifiable1.ListCount(), 0);
  // With no file there is nothing to select, and -1 is the index of an empty choice.
  EXPECT_EQ(w.ListeModifiable1.ListIndex(), -1);
  for (int i = 0; i < kEtapes; ++i) {
    EXPECT_EQ(ligne(w, i), (std::pair<int, std::string>{0, ""})) << i;
    EXPECT_EQ(w.ListeModifiable2[i].ListCount(), 55);
  }
  // Opening leaves the last row selected. Its command 0 takes no parameter, which is why the
  // editor, the three buttons and the value list are all off.
  EXPECT_EQ(w.ligne_choisie(), 13);
  EXPECT_FALSE(w.Texte1.Enabled());
  EXPECT_FALSE(w.Commande14.Enabled());
  EXPECT_FALSE(w.Commande15.Enabled());
  EXPECT_FALSE(w.Commande16.Enabled());
  EXPECT_FALSE(w.ListeModifiable3.Visible());
  EXPECT_EQ(w.Texte1.Text(), "");
}

TEST_F(FenetreMacros, GeometryKeepsEveryRowAboveTheButtons) {
  Charger& w = ouvrir();
  // At its design place, not centred (the window manager's frame may shift it by a pixel or two).
  EXPECT_NEAR(w.Left(), 2655, 45);
  EXPECT_NEAR(w.Top(), 1725, 45);
  EXPECT_EQ(w.ScaleWidth(), 2085);
  // The first row moves down by twice what a combo needs beyond its design height of 285: at 285
  // it sits at 540, at 315 it sits at 600.
  EXPECT_EQ(w.ListeModifiable2[0].Top(), 540 + 2 * (w.ListeModifiable2[0].Height() - 285));
  for (int i = 1; i < kEtapes; ++i) {
    // Each row overlaps the one above by one unit, so taller combos push every later row down.
    EXPECT_EQ(w.ListeModifiable2[i].Top(), w.ListeModifiable2[i - 1].Top() + w.ListeModifiable2[i - 1].Height() - 1);
    EXPECT_EQ(w.Etiquette1[i].Top(), w.ListeModifiable2[i].Top()) << "label and combo stay on one row";
    // A combo lower than its natural height would cut its text.
    EXPECT_GE(w.ListeModifiable2[i].Height(), w.ListeModifiable2[i].natural_height());
  }
  const int bas = w.ListeModifiable2[13].Top() + w.ListeModifiable2[13].Height();
  EXPECT_GE(w.Commande12.Top(), bas) << "no row under the main button";
  EXPECT_EQ(w.Commande13.Top(), w.Commande12.Top() + w.Commande12.Height());
  // The window must end just under the last button, give or take 15 units, however far the rows
  // pushed it.
  EXPECT_NEAR(w.ScaleHeight(), w.Commande13.Top() + w.Commande13.Height(), 15);
  EXPECT_EQ(w.Commande12.FontName(), "MS Sans Serif");
  EXPECT_EQ(w.Texte1.FontName(), "MS Serif");
  // 6.75 has an exact binary form, so a plain equality is enough.
  EXPECT_EQ(w.Texte1.FontSize(), 6.75);
  EXPECT_EQ(w.ListeModifiable2[7].FontName(), "MS Serif");
  EXPECT_TRUE(w.Etiquette1[7].FontBold());
}

// Calling `ouvrir` on a window already open changes its mode but does not reload the rows: both
// the row edited here and macro A's first row remain. In saving mode the name is typed in
// `Texte2`, which takes the place of the list.
TEST_F(FenetreMacros, ANewModeKeepsTheRowsOfAnOpenWindow) {
  ecrire_macros(kA);
  Charger& w = ouvrir(kModeExecuter);
  w.ListeModifiable2[5].set_ListIndex(19);
  w.ouvrir(kModeEnregistrer);
  EXPECT_EQ(w.Commande12.Caption(), "Enregistrer la macro");
  EXPECT_TRUE(w.Texte2.Visible());
  EXPECT_FALSE(w.ListeModifiable1.Visible());
  EXPECT_EQ(ligne(w, 5).first, 19);
  EXPECT_EQ(ligne(w, 0), (std::pair<int, std::string>{5, "a.bmp"}));
}

TEST_F(FenetreMacros, OtherWindowsCloseItThroughTheCommonDoor) {
  Charger& w = ouvrir();
  // The pointer is used again after the closing below: closing unloads the window without removing
  // this way in.
  Fenetre_macros* porte = fenetre_macros();
  ASSERT_NE(porte, nullptr);
  EXPECT_TRUE(porte->ouverte());
  EXPECT_FALSE(porte->lignes_non_enregistrees());
  w.ListeModifiable2[0].set_ListIndex(19);
  EXPECT_TRUE(porte->lignes_non_enregistrees());
  fermer_fenetre_macros();
  EXPECT_FALSE(w.loaded());
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(porte->ouverte());
  EXPECT_FALSE(porte->lignes_non_enregistrees());
  fermer_fenetre_macros();  // closing a closed window does nothing

  // Opened again: loaded afresh.
  ouvrir();
  // Row 0 had command 19 before the closing; with no macro.ini to load, it is back to command 0.
  EXPECT_EQ(ligne(w, 0).first, 0);
}

TEST_F(FenetreMacros, TheCloseKeyActsAsCancel) {
  Charger& w = ouvrir();
  // Opening leaves the main window enabled, so it is disabled by hand; otherwise its state after
  // the closing would prove nothing.
  principale.set_Enabled(false);
  script::close_box(w);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(principale.Enabled());
}

// --- the main button ----------------------------------------------------------------

TEST_F(FenetreMacros, DeletingByPosition) {
  ecrire_macros(kA + kB + kC);
  Charger& w = ouvrir(kModeSupprimer);
  // Entry 1 stands for the second block of 29 lines, macro B.
  w.ListeModifiable1.set_ListIndex(1);
  principale.set_Enabled(false);
  script::click(w.Commande12);
  EXPECT_EQ(macros_ini(), kA + kC) << "byte for byte";
  EXPECT_FALSE(w.loaded()) << "then the window closes";
  EXPECT_TRUE(principale.Enabled());
  // No temporary file may remain once macro.ini has been replaced.
  EXPECT_FALSE(fixtures::file_exists(dossier.file("macro.tmp")));

  // Entry 0, the first macro ever saved, is deleted too.
  ouvrir(kModeSupprimer);
  EXPECT_EQ(w.ListeModifiable1.ListCount(), 2) << "the list read afresh";
  // Nothing is chosen this time: opening selects entry 0, so the click removes A and leaves C
  // alone.
  script::click(w.Commande12);
  EXPECT_EQ(macros_ini(), kC);
}

TEST_F(FenetreMacros, DeletingLeavesTheFirstMacroSelectedAndLoaded) {
  // Two macros of the same name: only their position tells them apart, and deleting by name could
  // take the wrong one.
  const std::string double1 = macro_ini("D", {{5, "un"}});
  const std::string double2 = macro_ini("D", {{5, "deux"}});
  ecrire_macros(kA + double1 + double2);
  Charger& w = ouvrir(kModeSupprimer);
  ASSERT_EQ(w.ListeModifiable1.ListCount(), 3);
  w.ListeModifiable1.set_ListIndex(2);
  EXPECT_EQ(ligne(w, 0).second, "deux");
  w.ListeModifiable1.set_ListIndex(1);
  EXPECT_EQ(ligne(w, 0).second, "un");
  // What the button does before the window closes.
  bool vu = false;
  // The handler is replaced by one that calls the original and then looks at the window, since the
  // state between the deletion and the closing cannot be seen afterwards.
  w.ListeModifiable1.Click = [&] {
    w.ListeModifiable1_Click();
    vu = true;
    EXPECT_EQ(w.ListeModifiable1.ListIndex(), 0);
    EXPECT_EQ(ligne(w, 0), (std::pair<int, std::string>{5, "a.bmp"})) << "A selected and loaded";
  };
  script::click(w.Commande12);
  // Without this, a handler that never ran would let its checks pass unnoticed.
  EXPECT_TRUE(vu);
  EXPECT_EQ(macros_ini(), kA + double2) << "the second D stays";
}

TEST_F(FenetreMacros, DeletingWithAnEmptyList) {
  script::Dialogs dialogs;
  Charger& w = ouvrir(kModeSupprimer);
  // The leading blank belongs to the message, which is compared whole.
  dialogs.expect_message(cp1252::from_utf8(" il n'y a pas de macro à supprimer."), platform::vbOK,
                         "Supprimer la macro");
  script::click(w.Commande12);
  EXPECT_FALSE(w.loaded());
  // A deletion with nothing to delete must not create the file.
  EXPECT_FALSE(fixtures::file_exists(dossier.file("macro.ini")));
}

TEST_F(FenetreMacros, SavingWritesTwentyNineLines) {
  ecrire_macros(kA);
  Charger& w = ouvrir(kModeEnregistrer);
  w.ListeModifiable2[0].set_ListIndex(20);
  // Set after the command, whose choice would overwrite it with 6. The blanks on both sides are
  // there to show that they are not trimmed.
  w.Etiquette1[0].set_Caption(" 12 ");
  w.ListeModifiable2[1].set_ListIndex(46);
  w.Texte2.set_Text("  nouvelle ");
  script::click(w.Commande12);
  EXPECT_FALSE(w.loaded());
  const auto l = split_lines(macros_ini());
  // Macro A's 29 lines, then as many for the new one. Its name is at index 29, and row r has its
  // command at 30 + 2r and its parameter at 31 + 2r.
  ASSERT_EQ(l.size(), 58u);
  EXPECT_EQ(macros_ini().substr(0, kA.size()), kA);
  EXPECT_EQ(l[29], "  nouvelle ");
  EXPECT_EQ(l[30], "20");
  EXPECT_EQ(l[31], " 12 ");
  EXPECT_EQ(l[32], "46");
  EXPECT_EQ(l[33], "-90\xb0");
  // Rows 2 to 13, from index 34 to 57, were never filled and are still written, each as a "0" and
  // an empty line. A shorter block would shift every macro saved after it.
  for (size_t n = 34; n < 58; n += 2) {
    EXPECT_EQ(l[n], "0");
    EXPECT_EQ(l[n + 1], "");
  }
  // Read back: the blanks stay.
  Charger& relue = ouvrir();
  // A saved macro goes to the end of the file, so it is the second entry here.
  relue.ListeModifiable1.set_ListIndex(1);
  EXPECT_EQ(relue.ListeModifiable1.Text(), "  nouvelle ");
  EXPECT_EQ(ligne(relue, 0), (std::pair<int, std::string>{20, " 12 "}));
}

TEST_F(FenetreMacros, SavingWithoutANameKeepsTheWindow) {
  script::Dialogs dialogs;
  Charger& w = ouvrir(kModeEnregistrer);
  w.ListeModifiable2[0].set_ListIndex(19);
  principale.set_Enabled(false);
  // The refused save must leave everything in place: the window open, the rows unsaved and no file
  // created.
  dialogs.expect_message(" Votre macro n'a pas de nom.", platform::vbOK, "Enregistrer la macro");
  script::click(w.Commande12);
  EXPECT_TRUE(w.loaded());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(ligne(w, 0).first, 19);
  EXPECT_FALSE(fixtures::file_exists(dossier.file("macro.ini")));
  EXPECT_TRUE(w.lignes_non_enregistrees());

  // The same window is used again once it has a name, so the rows survive the first attempt.
  w.Texte2.set_Text("sans fichier");
  script::click(w.Commande12);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(principale.Enabled());
  EXPECT_EQ(split_lines(macros_ini()).size(), 29u) << "created with the one macro";
}

TEST_F(FenetreMacros, APastedLineEndInANameKeepsTheFileInStep) {
  Charger& w = ouvrir(kModeEnregistrer);
  // A line end written as it is would give this macro a thirtieth line and shift the reading of
  // the next one. CR and LF each become a blank, hence the two blanks in "deux  lignes".
  w.Texte2.set_Text("deux\r\nlignes");
  script::click(w.Commande12);
  w.Texte2.set_Text("");
  ouvrir(kModeEnregistrer);
  w.Texte2.set_Text("suivante");
  script::click(w.Commande12);
  // Two macros of 29 lines: the second starts exactly where it should.
  EXPECT_EQ(split_lines(macros_ini()).size(), 58u);
  ouvrir();
  ASSERT_EQ(w.ListeModifiable1.ListCount(), 2);
  EXPECT_EQ(w.ListeModifiable1.List(0), "deux  lignes");
  EXPECT_EQ(w.ListeModifiable1.List(1), "suivante");
}

TEST_F(FenetreMacros, AFileCutShortIsCopiedWithEmptyLines) {
  auto l = split_lines(kA + kB);
  // Cuts the file 11 lines into macro B, whose block starts at index 29.
  l.resize(40);
  ecrire_macros(join_lines(l));
  Charger& w = ouvrir(kModeEnregistrer);
  w.Texte2.set_Text("C");
  script::click(w.Commande12);
  auto attendu = l;
  // `resize` fills up with empty strings, which is just what the copy must contain: 40 lines
  // padded to 58. The new macro then starts at index 58 and ends the file at 87 lines.
  attendu.resize(58);
  const auto ecrit = split_lines(macros_ini());
  ASSERT_EQ(ecrit.size(), 87u);
  EXPECT_EQ(std::vector<std::string>(ecrit.begin(), ecrit.begin() + 58), attendu);
  EXPECT_EQ(ecrit[58], "C");
}

TEST_F(FenetreMacros, AFarTooLongFileOrAPipeIsSaidAtOnceAndLeftAsItIs) {
  struct Cas {
    std::function<void()> preparer;
    std::string raison;
  };
  const std::string chemin = dossier.file("macro.ini");
  const Cas cas[] = {
      {[&] {
         ecrire_macros("Essai\r\n");
         // Extends the small file to one byte past the limit, the smallest size that must be
         // refused.
         std::filesystem::resize_file(chemin, macros::kOctetsMaxMacros + 1);
       },
       "le fichier est trop long"},
      {[&] { fixtures::make_fifo(chemin); }, "ce n'est pas un fichier ordinaire"},
  };
  for (const Cas& c : cas) {
    script::Dialogs dialogs;
    c.preparer();
    // Taken after the preparation, to check at the end that a pipe is still a pipe and a file
    // still a file.
    const auto avant = std::filesystem::status(chemin);
    dialogs.answer_message(platform::vbOK);
    // Opening a pipe for reading normally waits until someone writes to it, so the opening is
    // timed: a window that waited would exceed the limit checked below.
    const double secondes = fixtures::seconds_on_fifo(chemin, 2 * fixtures::kTimeFactor, [&] {
      Charger& w = ouvrir(kModeExecuter);
      EXPECT_EQ(w.ListeModifiable1.ListCount(), 0) << c.raison;
    });
    EXPECT_LT(secondes, 2 * fixtures::kTimeFactor) << c.raison;
    ASSERT_EQ(dialogs.shown().size(), 1u) << c.raison;
    EXPECT_EQ(dialogs.shown()[0].text, "Impossible de lire macro.ini : " + c.raison + ".");
    EXPECT_EQ(std::filesystem::status(chemin).type(), avant.type()) << c.raison;
    // The second case needs a window that reads macro.ini anew; no reference to the old one is
    // left, as `w` belongs to the lambda.
    forms::detruire_Charger();
  }
}

TEST_F(FenetreMacros, AFileThatCannotBeReadOrReplacedStaysAsItWas) {
  script::Dialogs dialogs;
  const std::string illisible = cp1252::from_utf8("Le fichier macro.ini ne peut pas être lu ; il n'a pas été modifié.");
  // A directory under the file's name exists but cannot be read as a file, which is not the same
  // as a missing macro.ini.
  std::filesystem::create_directory(dossier.file("macro.ini"));
  Charger& w = ouvrir(kModeEnregistrer);
  w.Texte2.set_Text("X");
  dialogs.expect_message(illisible, platform::vbOK, "Enregistrer la macro");
  script::click(w.Commande12);
  EXPECT_TRUE(w.loaded()) << "the rows are not lost";
  w.ouvrir(kModeSupprimer);
  // The list is empty here, and deleting would stop at the "no macro" message; an entry added by
  // hand takes the click as far as reading the file.
  w.ListeModifiable1.AddItem("fantome");
  w.ListeModifiable1.set_ListIndex(0);
  dialogs.expect_message(illisible, platform::vbOK, "Supprimer la macro");
  script::click(w.Commande12);
  EXPECT_TRUE(std::filesystem::is_directory(dossier.file("macro.ini")));
  EXPECT_FALSE(fixtures::file_exists(dossier.file("macro.tmp")));
  // This only removes an empty directory, and the name must be free for the real file written
  // next.
  std::filesystem::remove(dossier.file("macro.ini"));

  // A rename that fails.
  ecrire_macros(kA + kB);
  // Stands in for the step that puts the new file in place and fails with an input/output error,
  // so everything before it still runs normally.
  fichier_macros_internal::definir_remplacement([](const std::string&, const std::string&, std::string_view) {
    errno = EIO;
    return false;
  });
  Charger& v = ouvrir(kModeSupprimer);
  dialogs.answer_message(platform::vbOK);
  script::click(v.Commande12);
  EXPECT_EQ(dialogs.shown().back().title, "Supprimer la macro");
  // Only the file's name is looked for in the text, while the title must match whole.
  EXPECT_NE(dialogs.shown().back().text.find("macro.ini"), std::string::npos);
  // A failed replacement must leave the two macros byte for byte.
  EXPECT_EQ(macros_ini(), kA + kB);
  v.ouvrir(kModeEnregistrer);
  v.Texte2.set_Text("C");
  dialogs.answer_message(platform::vbOK);
  script::click(v.Commande12);
  EXPECT_EQ(dialogs.shown().back().title, "Enregistrer la macro");
  EXPECT_EQ(macros_ini(), kA + kB);
  EXPECT_TRUE(v.loaded()) << "unsaved rows stay";
  EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(FenetreMacros, RunningHandsTheRowsToTheInterpreterOnce) {
  ecrire_macros(kA);
  int executions = 0;
  Etapes_macro recues{};
  Charger& w = ouvrir(kModeExecuter);
  // The lambda holds references to this test's locals, so the link is emptied again further down.
  lien_execution_macro() = [&](Charger& f, const Etapes_macro& e) {
    ++executions;
    // Copied, so that the rows can be checked after the run and after the window has closed.
    recues = e;
    EXPECT_TRUE(f.execution_en_cours());
    // A click during the run, and the window closed by another window meanwhile.
    script::click(f.Commande12);
    fermer_fenetre_macros();
    return false;
  };
  principale.set_Enabled(false);
  script::click(w.Commande12);
  EXPECT_EQ(executions, 1) << "a click during the run does nothing";
  EXPECT_EQ(recues[0], (Etape_macro{5, "a.bmp"})) << "the macro shown under its name runs";
  EXPECT_EQ(recues[1], (Etape_macro{19, ""}));
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(principale.Enabled());
  // The running state must be cleared even though the window was closed in the middle of the run;
  // otherwise later clicks would be ignored.
  EXPECT_FALSE(w.execution_en_cours());

  // Fourteen empty rows: closed, main window enabled; the list read afresh on reopening.
  ecrire_macros(kA + kB);
  lien_execution_macro() = nullptr;
  ouvrir(kModeExecuter);
  EXPECT_EQ(w.ListeModifiable1.ListCount(), 2);
  // No macro selected and no interpreter linked: the button must still close the window and enable
  // the main one.
  w.ListeModifiable1.set_ListIndex(-1);
  principale.set_Enabled(false);
  script::click(w.Commande12);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(principale.Enabled());
}

}  // namespace
