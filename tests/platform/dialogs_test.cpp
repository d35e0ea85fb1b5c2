/*
 * Drives message boxes, input boxes and the common dialogs without a user: a script::Dialogs
 * object queues answers, the call under test opens a dialog, and the queued answer comes back as
 * if picked. The same object records what was shown, in order, for checks on text, title, buttons
 * and kind. A missing, unused or mismatched answer is reported as a non-fatal test failure, which
 * some tests catch and match by its text. The last two tests need no script: they read labels off
 * Qt's own dialogs and follow the hourglass flag.
 */
#include "platform/dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <chrono>
#include <optional>

#include "common/cp1252.h"
#include "platform/testing.h"

namespace {

using namespace platform;
namespace script = platform::testing;

TEST(Msgbox, ScriptedAnswersComeBackInOrder) {
  script::Dialogs dialogs;
  const std::string question = cp1252::from_utf8("Faut-il enregistrer le texte ?");
  // expect_message names the text it waits for, and another text is a failure; answer_message
  // takes the next message box whatever it says.
  dialogs.expect_message(question, vbYes, "Exportation possible").answer_message(vbNo).answer_message(vbCancel);
  EXPECT_EQ(msgbox(question, vbYesNoCancel + vbQuestion, "Exportation possible"), vbYes);
  EXPECT_EQ(msgbox("deux", vbYesNo), vbNo);
  EXPECT_EQ(msgbox("trois", vbOKCancel + vbDefaultButton2, "T"), vbCancel);
  ASSERT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(dialogs.shown()[0].buttons, vbYesNoCancel + vbQuestion);
  EXPECT_EQ(dialogs.shown()[1].title, application_title()) << "a box without a title shows the program's name";
  EXPECT_EQ(dialogs.shown()[2].text, "trois");
}

TEST(Msgbox, UnansweredBoxFailsAtOnceWithTheCancelAnswer) {
  struct Case {
    // The value may carry an icon flag too: vbYesNo + vbCritical must still be read as a Yes/No
    // box and give vbNo. Button sets without a Cancel fall back on OK, Abort or No.
    int buttons;
    int answer;
    // clang-format off
  } cases[] = {
      {vbOKOnly, vbOK}, {vbOKCancel, vbCancel},       {vbAbortRetryIgnore, vbAbort},
      {vbYesNoCancel, vbCancel}, {vbYesNo + vbCritical, vbNo}, {vbRetryCancel, vbCancel},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Zero is no button's value, so the check on got fails if msgbox never returned an answer.
    int got = 0;
    const auto start = std::chrono::steady_clock::now();
    // The macro passes only on exactly one non-fatal failure that contains the given text.
    EXPECT_NONFATAL_FAILURE(got = msgbox("Personne ne repond", c.buttons, "Titre"), "no scripted answer");
    EXPECT_EQ(got, c.answer) << c.buttons;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
}

TEST(Msgbox, ScriptFaultsAreReported) {
  // Two answers are queued for one box. The leftover is reported when dialogs goes out of scope,
  // so the object has to live inside the statement that the macro watches.
  EXPECT_NONFATAL_FAILURE(
      {
        script::Dialogs dialogs;
        dialogs.answer_message(vbOK);
        dialogs.answer_message(vbOK);
        msgbox("une");
      },
      "never used");
  // Only one failure may occur here, so the answer scripted for "attendu" must not be reported a
  // second time as never used.
  EXPECT_NONFATAL_FAILURE(
      {
        script::Dialogs dialogs;
        dialogs.expect_message("attendu", vbOK);
        msgbox("autre");
      },
      "was scripted");
  // The message box does not use up the input answer: it returns its fallback vbOK, and the
  // inputbox after it takes "x". A second failure from either call would break the macro's count
  // of one.
  EXPECT_NONFATAL_FAILURE(
      {
        script::Dialogs dialogs;
        dialogs.answer_input("x");
        const int got = msgbox("une");
        EXPECT_EQ(got, vbOK);
        inputbox("?");
      },
      "where a input box was scripted");
}

TEST(Inputbox, ScriptedTextOrCancel) {
  script::Dialogs dialogs;
  // std::nullopt plays a cancel and comes back as it is, so that a caller can tell it from an
  // empty text.
  dialogs.answer_input(cp1252::from_utf8("déjà"), "Nom :").answer_input(std::nullopt);
  EXPECT_EQ(inputbox("Nom :", "Titre", "x"), cp1252::from_utf8("déjà"));
  EXPECT_EQ(inputbox("Autre", "Titre"), std::nullopt);
  EXPECT_EQ(dialogs.shown()[0].kind, script::DialogKind::Input);
}

TEST(CommonDialog, FileDialogsTakeScriptedPathsOrCancel) {
  script::Dialogs dialogs;
  dialogs.answer_open("/tmp/page/essai.bmp", 2).answer_save(std::nullopt);
  CommonDialog d;
  d.Filter = "Texte (*.txt)|*.txt|Images (*.bmp;*.jpg)|*.bmp;*.jpg";
  d.FileName = "ancien.txt";
  EXPECT_TRUE(d.ShowOpen());
  EXPECT_FALSE(d.Cancelled());
  EXPECT_EQ(d.FileName, "/tmp/page/essai.bmp");
  EXPECT_EQ(d.FileTitle, "essai.bmp");
  EXPECT_EQ(d.FilterIndex, 2);
  EXPECT_FALSE(d.ShowSave());
  EXPECT_TRUE(d.Cancelled());
  EXPECT_EQ(d.FileName, "/tmp/page/essai.bmp") << "a cancel keeps the name";
  EXPECT_EQ(dialogs.shown()[0].text, d.Filter);
}

// A name typed without an extension is saved with the default one, as the
// real dialog's typed name is; a name with one, an open and a cancel keep theirs.
TEST(CommonDialog, SavedNameWithoutExtensionTakesTheDefaultOne) {
  struct Case {
    bool save;
    std::optional<std::string> typed;
    // ext goes into DefaultExt without a dot, and the dialog adds one: "resultat1" with "TXT"
    // becomes "resultat1.TXT", in the case given. name and title are what FileName and FileTitle
    // must hold after the call.
    std::string ext, name, title;
    const char* pourquoi;
    // clang-format off
  } cases[] = {
      {true, "/tmp/x/resultat1", "TXT", "/tmp/x/resultat1.TXT", "resultat1.TXT", "no extension typed"},
      {true, "/tmp/x/notes.v2", "TXT", "/tmp/x/notes.v2", "notes.v2", "an extension of its own is kept"},
      {true, "/tmp/a.b/resultat1", "TXT", "/tmp/a.b/resultat1.TXT", "resultat1.TXT", "a dot in the folder is no extension"},
      {true, "/tmp/x/essai", "", "/tmp/x/essai", "essai", "without a default extension the name stays as typed"},
      {false, "/tmp/x/page", "BMP", "/tmp/x/page", "page", "an open dialog names an existing file"},
      {true, std::nullopt, "TXT", "avant", "", "a cancel keeps the name"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new script for each row, so an answer left unused is reported within the row that queued
    // it.
    script::Dialogs dialogs;
    if (c.save) dialogs.answer_save(c.typed);
    else dialogs.answer_open(c.typed);
    CommonDialog d;
    // Gives the cancel row a name to keep; its FileTitle stays empty because this new dialog has
    // had no file chosen.
    d.FileName = "avant";
    d.DefaultExt = c.ext;
    const bool ok = c.save ? d.ShowSave() : d.ShowOpen();
    EXPECT_EQ(ok, c.typed.has_value()) << c.pourquoi;
    EXPECT_EQ(d.FileName, c.name) << c.pourquoi;
    EXPECT_EQ(d.FileTitle, c.title) << c.pourquoi;
  }
}

TEST(CommonDialog, ColourFontAndPrinter) {
  script::Dialogs dialogs;
  dialogs.answer_color(rgb(1, 2, 3)).answer_color(std::nullopt);
  // All the answers are queued before the first dialog and used in the order of the calls below;
  // the false plays a cancelled printer dialog.
  dialogs.answer_font(script::FontAnswer{"Courier", 14, true, false}).answer_printer(false);
  CommonDialog d;
  EXPECT_TRUE(d.ShowColor());
  EXPECT_EQ(d.Color, rgb(1, 2, 3));
  EXPECT_FALSE(d.ShowColor());
  EXPECT_EQ(d.Color, rgb(1, 2, 3));
  EXPECT_TRUE(d.ShowFont());
  EXPECT_EQ(d.FontName, "Courier");
  EXPECT_EQ(d.FontSize, 14);
  EXPECT_TRUE(d.FontBold);
  EXPECT_FALSE(d.ShowPrinter());
}

TEST(CommonDialog, ScriptedFontCarriesUnderlineAndStrikeout) {
  script::Dialogs dialogs;
  // Bold is the first of the flags, so this font has it off and the other three on.
  dialogs.answer_font(script::FontAnswer{"Courier", 9, false, true, true, true});
  dialogs.answer_font(std::nullopt);
  CommonDialog d;
  EXPECT_TRUE(d.ShowFont());
  EXPECT_TRUE(d.FontItalic);
  EXPECT_TRUE(d.FontUnderline);
  EXPECT_TRUE(d.FontStrikethru);
  EXPECT_FALSE(d.ShowFont());
  EXPECT_TRUE(d.FontUnderline) << "a cancel keeps the last choice";
}

TEST(CommonDialog, UnscriptedFileDialogFailsAndCancels) {
  CommonDialog d;
  // Starts as true, so that the false checked below can only come from ShowOpen.
  bool ok = true;
  EXPECT_NONFATAL_FAILURE(ok = d.ShowOpen(), "open dialog appeared with no scripted answer");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(d.Cancelled());
}

// The standard dialogs are Qt's own: their buttons and labels must read French.
TEST(CommonDialog, QtsOwnDialogsSpeakFrench) {
  struct Case {
    QDialogButtonBox::StandardButton button;
    const char* shown;
  } cases[] = {
      {QDialogButtonBox::Cancel, "Annuler"},
      {QDialogButtonBox::Open, "Ouvrir"},
      {QDialogButtonBox::Save, "Enregistrer"},
  };
  for (const Case& c : cases) {
    // No text is set on the button, so its label comes from Qt's translation as loaded in the test
    // application.
    QDialogButtonBox box(c.button);
    EXPECT_EQ(box.button(c.button)->text().toStdString(), c.shown);
  }
  QColorDialog colour;
  EXPECT_EQ(colour.windowTitle().toStdString(), "Sélectionner une couleur") << "a dialog's own label";
}

// The flag outlives each scope, so it is first set to a known off. The outer guard finds false,
// turns it on and puts false back; the inner one finds true and must leave true, where a guard
// that just switched the flag off would fail.
TEST(Hourglass, IsAStateRestoredByTheGuard) {
  set_hourglass(false);
  {
    Hourglass busy;
    EXPECT_TRUE(hourglass());
    set_hourglass(true);
    { Hourglass again; }
    EXPECT_TRUE(hourglass()) << "the inner guard puts back what it found";
  }
  EXPECT_FALSE(hourglass());
  set_hourglass(true);
  set_hourglass(true);
  set_hourglass(false);
  EXPECT_FALSE(hourglass()) << "one off undoes any number of ons";
}

}  // namespace
