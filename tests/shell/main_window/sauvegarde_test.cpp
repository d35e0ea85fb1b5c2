// The save command: the text file, the export by keystrokes and the order of
// its questions, and "Nouveau" that relies on it.
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "platform/keystrokes.h"
#include "platform/testing.h"
#include "session.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/export_touches.h"

namespace {

namespace script = platform::testing;
using commandes::Issue_enregistrement;
using testing_shell::Session;
using Kind = platform::TypedKey::Kind;

// Titles of the two paste windows. The save command looks for them among the open windows, so the
// recorder is given these exact strings.
const std::string kVelk = "Coller depuis fichier (Modification de VELK)";
const std::string kKestrun = "Coller depuis fichier (Kestrun)";
// Compared in full with the question asked. The source is UTF-8 while the program's texts are
// Windows-1252, hence the conversion.
const std::string kQuestionKestrun =
    cp1252::from_utf8("La fenêtre de collage depuis fichier de Kestrun est active. Faut-il exporter vers celle-ci?");
const std::string kQuestionVelk = cp1252::from_utf8(
    "La fenêtre de collage depuis fichier du module de modification de VELK est active. Faut exporter vers celle-ci");

// Registers a recorder for the keystrokes while it lives, so tests type into no real window. Tests
// can list the windows to be found open in `k.windows`.
struct Clavier {
  platform::RecordingKeystrokes k;
  Clavier() { platform::use_keystrokes(&k); }
  ~Clavier() { platform::use_keystrokes(nullptr); }
  // The keys as text: Enter as "\n".
  std::string tape() const {
    // Keys other than Enter are narrowed to one char, which suits the single-byte texts typed
    // here.
    std::string s;
    for (const auto& t : k.keys) s += t.kind == Kind::Enter ? '\n' : static_cast<char>(t.character);
    return s;
  }
};

TEST(Sauvegarde, TheTextIsWrittenWithAFinalLineEnd) {
  Session s;
  OCR& f = s.demarrer();
  Clavier c;
  struct Cas {
    std::string texte, fichier;
  };
  // The final line end is added whatever the text ends with: "ab\r\n" gets a second one, and an
  // empty text gives a file of two bytes.
  const Cas cas[] = {{"ab\r\nc", "ab\r\nc\r\n"}, {"ab\r\n", "ab\r\n\r\n"}, {"", "\r\n"}};
  for (const Cas& x : cas) {
    f.Texte1.set_Text(x.texte);
    script::Dialogs d;
    d.answer_save(s.dossier().file("sortie.txt"));
    EXPECT_EQ(commandes::enregistrer(f), Issue_enregistrement::enregistre);
    EXPECT_EQ(fixtures::read_file(s.dossier().file("sortie.txt")), x.fichier);
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].text, "Fichiers *.TXT|*.TXT|Tous fichiers *.*|*.*");
    // The chosen path stays in the shared dialog after the save.
    EXPECT_EQ(commandes::Dialogue1().FileName, s.dossier().file("sortie.txt"));
  }
  // With no paste window open, saving must not type a single key.
  EXPECT_TRUE(c.k.keys.empty());
}

TEST(Sauvegarde, ANameTypedWithoutExtensionIsSavedAsATxtFile) {
  Session s;
  OCR& f = s.demarrer();
  f.Texte1.set_Text("ab");
  script::Dialogs d;
  // The extension is appended in upper case, so "resultat1" becomes "resultat1.TXT", both on disk
  // and in the dialog's FileName.
  d.answer_save(s.dossier().file("resultat1"));
  EXPECT_EQ(commandes::enregistrer(f), Issue_enregistrement::enregistre);
  EXPECT_EQ(fixtures::read_file(s.dossier().file("resultat1.TXT")), "ab\r\n");
  EXPECT_EQ(commandes::Dialogue1().FileName, s.dossier().file("resultat1.TXT")) << "what \"Nouveau\" reads";
}

TEST(Sauvegarde, ACancelledDialogWritesNothingAndAFailedWriteSaysSo) {
  Session s;
  OCR& f = s.demarrer();
  Clavier c;
  f.Texte1.set_Text("abc");
  script::Dialogs d;
  d.answer_save(std::nullopt);
  EXPECT_EQ(commandes::enregistrer(f), Issue_enregistrement::annule);
  // A cancel leaves FileName empty, which tells it apart from a chosen file.
  EXPECT_EQ(commandes::Dialogue1().FileName, "");
  // The folder "absent" is not created, so the file cannot be opened for writing.
  const std::string impossible = s.dossier().file("absent/sortie.txt");
  d.answer_save(impossible).answer_message(platform::vbOK);
  EXPECT_EQ(commandes::enregistrer(f), Issue_enregistrement::echec);
  EXPECT_FALSE(fixtures::file_exists(impossible));
  // The three dialogs are the cancelled save dialog, the second save dialog and then the error
  // message, at index 2.
  ASSERT_EQ(d.shown().size(), 3u);
  EXPECT_EQ(d.shown()[2].kind, script::DialogKind::Message);
  EXPECT_NE(d.shown()[2].text.find(impossible), std::string::npos) << "the message names the file";
}

TEST(Sauvegarde, AFailedWriteSaysWhyAndKeepsTheOldFile) {
  Session s;
  OCR& f = s.demarrer();
  Clavier c;
  f.Texte1.set_Text("nouveau");
  struct Cas {
    bool disque_plein;  // otherwise the folder is read-only
    const char* raison;
  };
  // One pass for each cause, as the message must give the matching reason.
  for (const Cas& x : {Cas{true, "le disque est plein"}, Cas{false, "le fichier ne peut pas être écrit"}}) {
    const std::string chemin = s.dossier().file("lettre.txt");
    // The old content is written before failures are switched on, since this write has to succeed.
    fixtures::write_file(chemin, "ancien");
    fixtures::Failing_writes echec(x.disque_plein, s.dossier().path());
    // Where the failure cannot be produced on this machine, the case is skipped rather than
    // reported as an error.
    if (!echec.possible()) continue;
    script::Dialogs d;
    d.answer_save(chemin).expect_message(
        cp1252::from_utf8(std::string("Le texte n'a pas pu être enregistré dans ") + chemin + " : " + x.raison + "."),
        platform::vbOK, "Enregistrer");
    EXPECT_EQ(commandes::enregistrer(f), Issue_enregistrement::echec) << x.raison;
    // The simulated failure ends before the old file is read back.
    echec.end();
    // No scripted answer may be left over: this proves that the error message did come up, with
    // the expected text.
    EXPECT_EQ(d.pending(), 0) << x.raison;
    EXPECT_EQ(fixtures::read_file(chemin), "ancien") << x.raison;
  }
}

TEST(Sauvegarde, AnOldDocumentKeepsItsModeItsLinkAndItsNeighbours) {
  Session s;
  OCR& f = s.demarrer();
  Clavier c;
  f.Texte1.set_Text("nouveau");
  // The fixture calls the lambda with the document to save over and returns the faults it found as
  // texts. An empty list means that mode, link and neighbours were kept.
  const auto fautes = fixtures::document_save_faults(s.dossier().path(), "lettre.txt", [&](const std::string& doc) {
    script::Dialogs d;
    d.answer_save(doc);
    EXPECT_EQ(commandes::enregistrer(f), Issue_enregistrement::enregistre);
  });
  EXPECT_EQ(fautes, std::vector<std::string>{});
}

TEST(Sauvegarde, ExportQuestionsCaptionsAndTargetsFollowTheWindowsOpen) {
  // One row is a complete run: the caption and open windows on entry, then the questions, dialog,
  // target, caption and result expected. The caption is an input because it carries the mode:
  // "E&xporter" exports without asking.
  struct Cas {
    const char* pourquoi;
    std::string legende;                                 // before
    std::vector<std::string> fenetres;                   // open paste windows
    std::vector<std::pair<std::string, int>> questions;  // asked in order, with the answer
    bool dialogue;                                       // the save dialog comes (cancelled)
    std::string cible;                                   // the window typed into, "" none
    std::string legende_apres;
    Issue_enregistrement issue;
  };
  // Short names for the answers, to keep the table readable.
  const int oui = platform::vbYes, non = platform::vbNo, annuler = platform::vbCancel;
  // clang-format off
  const Cas cas[] = {
      {"no window: the dialog without a question", "&Enregistrer", {}, {}, true, "", "&Enregistrer",
       Issue_enregistrement::annule},
      {"Kestrun, yes", "&Enregistrer", {kKestrun}, {{kQuestionKestrun, oui}}, false, kKestrun, "E&xporter",
       Issue_enregistrement::exporte},
      {"VELK, yes", "&Enregistrer", {kVelk}, {{kQuestionVelk, oui}}, false, kVelk, "E&xporter",
       Issue_enregistrement::exporte},
      {"both: Kestrun first, then VELK, then the dialog", "&Enregistrer", {kVelk, kKestrun},
       {{kQuestionKestrun, non}, {kQuestionVelk, non}}, true, "", "&Enregistrer", Issue_enregistrement::annule},
      {"cancel on the first question ends", "&Enregistrer", {kVelk, kKestrun}, {{kQuestionKestrun, annuler}}, false,
       "", "&Enregistrer", Issue_enregistrement::annule},
      {"cancel on the VELK question ends", "E&nregistrer", {kVelk}, {{kQuestionVelk, annuler}}, false, "",
       "E&nregistrer", Issue_enregistrement::annule},
      {"export mode, both open: VELK without a question", "E&xporter", {kVelk, kKestrun}, {}, false, kVelk,
       "E&xporter", Issue_enregistrement::exporte},
      {"export mode, Kestrun only", "E&xporter", {kKestrun}, {}, false, kKestrun, "E&xporter",
       Issue_enregistrement::exporte},
      {"export mode without a window falls back to saving", "E&xporter", {}, {}, true, "", "E&nregistrer",
       Issue_enregistrement::annule},
  };
  // clang-format on
  for (const Cas& x : cas) {
    // A new session for each row, since a run can change the menu caption and so the mode of the
    // next one.
    Session s;
    OCR& f = s.demarrer();
    Clavier c;
    c.k.windows = x.fenetres;
    f.menu_enregistrer.set_Caption(x.legende);
    f.Texte1.set_Text("ab\r\nc");
    script::Dialogs d;
    // Expectations are queued in the order of the row, so a question asked too early or with
    // another wording fails the case.
    for (const auto& [q, r] : x.questions) d.expect_message(q, r, "Exportation possible");
    if (x.dialogue) d.answer_save(std::nullopt);
    EXPECT_EQ(commandes::enregistrer(f), x.issue) << x.pourquoi;
    for (const auto& m : d.shown())
      if (m.kind == script::DialogKind::Message) {
        EXPECT_EQ(m.buttons, platform::vbYesNoCancel) << x.pourquoi;
      }
    // A Yes turns the caption into "E&xporter", so the next save goes straight to the window.
    // Falling back from export gives "E&nregistrer", whose access key differs from that of
    // "&Enregistrer"; a plain cancel leaves either spelling as it was.
    EXPECT_EQ(f.menu_enregistrer.Caption(), x.legende_apres) << x.pourquoi;
    if (x.cible.empty()) {
      EXPECT_TRUE(c.k.keys.empty()) << x.pourquoi;
    } else {
      EXPECT_EQ(c.k.active, x.cible) << x.pourquoi;
      // The text "ab\r\nc" has five characters but gives four keys, because CR LF is typed as a
      // single Enter.
      EXPECT_EQ(c.tape(), "ab\nc") << x.pourquoi << ": a, b, Enter, c";
    }
  }
}

TEST(Sauvegarde, TypingStopsWhenThePasteWindowLosesTheFront) {
  Session s;
  OCR& f = s.demarrer();
  Clavier c;
  c.k.windows = {kKestrun};
  // The recorder takes the window from the front after two keys, so of "abcdef" only "ab" arrives
  // and the rest must not be typed.
  c.k.front_lost_after = 2;
  f.menu_enregistrer.set_Caption("E&xporter");
  f.Texte1.set_Text("abcdef");
  script::Dialogs d;
  d.answer_message(platform::vbOK);
  EXPECT_EQ(commandes::enregistrer(f), Issue_enregistrement::echec);
  EXPECT_EQ(c.tape(), "ab");
  ASSERT_EQ(d.shown().size(), 1u) << "the user is told";
}

TEST(Sauvegarde, KeysAreTheTextsCharactersAsThemselves) {
  // This recorder is passed directly to `typer_texte` instead of being registered, so the typing
  // is tested without the save command.
  platform::RecordingKeystrokes k;
  k.windows = {kKestrun};
  // Typing requires the target to be in front already; without this call each case would return
  // false.
  k.activate(kKestrun);
  struct Cas {
    std::string texte;
    std::vector<std::string> envois;
    const char* pourquoi;
  };
  // Enter is sent for the CR and the LF is dropped, which is why "\n\n" gives no key. Characters
  // such as "{" or "+" go out one by one, with no special meaning.
  const Cas cas[] = {
      {"ab\r\nc", {"a", "b", "\r", "c"}, "a line end is one Enter"},
      {"{ENTER}+%^~", {"{", "E", "N", "T", "E", "R", "}", "+", "%", "^", "~"}, "no key notation"},
      {"\n\n", {}, "line feeds alone type nothing"},
      {"", {}, "an empty text types nothing"},
  };
  for (const Cas& x : cas) {
    // The recorder is shared by the cases, so the keys of the previous one are removed first.
    k.sent.clear();
    EXPECT_TRUE(commandes::typer_texte(k, kKestrun, x.texte)) << x.pourquoi;
    EXPECT_EQ(k.sent, x.envois) << x.pourquoi;
  }
  // kKestrun is still the active window here, so typing to kVelk is refused.
  EXPECT_FALSE(commandes::typer_texte(k, kVelk, "a")) << "a window not in front gets nothing";
}

TEST(Nouveau, ClearsOnlyWhenTheTextIsSafe) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    // The position decides the meaning: index 0 answers the question, index 1 the save dialog,
    // index 2 the error message. {vbYes, 1, vbOK} is a Yes, a chosen file and an acknowledged
    // failure.
    std::vector<int> reponses;  // the question, then the dialog (1 chosen, 0 cancelled), then a message
    bool chemin_impossible;
    bool vide;
  };
  const Cas cas[] = {
      {"an empty text clears without a question", "", {}, false, true},
      {"No clears", "abc", {platform::vbNo}, false, true},
      {"Cancel keeps everything", "abc", {platform::vbCancel}, false, false},
      {"Yes then a cancelled dialog keeps everything", "abc", {platform::vbYes, 0}, false, false},
      {"Yes then a saved file clears", "abc", {platform::vbYes, 1}, false, true},
      {"Yes then a failing write keeps the text", "abc", {platform::vbYes, 1, platform::vbOK}, true, false},
  };
  for (const Cas& x : cas) {
    Session s;
    OCR& f = s.demarrer();
    Clavier c;
    f.Texte1.set_Text(x.texte);
    // A marker in the status label: clearing resets it to "Attente", while a refused clear must
    // leave it alone.
    f.Etiquette3.set_Caption("Extraction");
    script::Dialogs d;
    const std::string chemin = s.dossier().file(x.chemin_impossible ? "absent/t.txt" : "t.txt");
    for (size_t i = 0; i < x.reponses.size(); ++i) {
      if (i == 0)
        d.expect_message(cp1252::from_utf8("Le texte en cours a été modifié. Faut-il l'enregistrer?"), x.reponses[i],
                         "Enregsitrer");
      else if (i == 1) d.answer_save(x.reponses[i] ? std::optional<std::string>(chemin) : std::nullopt);
      else d.answer_message(x.reponses[i]);
    }
    script::pick(f.menu_nouveau);
    EXPECT_EQ(f.Texte1.Text().empty(), x.vide) << x.pourquoi;
    EXPECT_EQ(f.Etiquette3.Caption(), x.vide ? "Attente" : "Extraction") << x.pourquoi;
    // The empty text asks nothing, so `shown()` is empty and must not be indexed.
    if (!x.reponses.empty()) {
      EXPECT_EQ(d.shown()[0].buttons, platform::vbYesNoCancel + platform::vbQuestion);
    }
  }
}

TEST(Nouveau, InExportModeAsksToUpdateAndStopsARunningExtraction) {
  Session s;
  // The "kestrun" argument starts the program in export mode. The question then speaks of
  // updating, and a Yes types the text into the open window without the usual export question.
  OCR& f = s.demarrer({"kestrun"});
  Clavier c;
  c.k.windows = {kKestrun};
  f.Texte1.set_Text("abc");
  // This caption is the one shown while an extraction runs. "Nouveau" must bring back "&Extraire".
  f.menu_extraire.set_Caption("Stop. &Ext.");
  script::Dialogs d;
  d.expect_message(cp1252::from_utf8("Le texte en cours a été modifié. Faut-il mettre à jour l'enregistrement?"),
                   platform::vbYes, "Enregsitrer");
  script::pick(f.menu_nouveau);
  EXPECT_EQ(c.tape(), "abc");
  EXPECT_EQ(f.Texte1.Text(), "");
  EXPECT_EQ(f.menu_extraire.Caption(), "&Extraire");
}

}  // namespace
