// The editor's clipboard and insertion commands: the text they write, the
// tab stops they move, the cells the tracking gives the new characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editeur_essai.h"
#include "platform/clipboard.h"
#include "platform/clock.h"

namespace {

namespace script = platform::testing;

class CommandesTexteRtf : public essai_rtf::EditeurRtf {
 protected:
  CommandesTexteRtf() { ancien_ = platform::use_clipboard(&presse_papiers_); }
  ~CommandesTexteRtf() override { platform::use_clipboard(ancien_); }

  // Ten paragraphs "p0" .. "p9", each paragraph's last stop (the sort of the stops keeps it last) its own number + 100.
  rtf& dix_paragraphes() {
    std::string t;
    for (int k = 0; k < 10; ++k) t += (k ? "\r\np" : "p") + std::to_string(k);
    rtf& w = ouvrir(t);
    numeroter_stops(w);
    return w;
  }
  // Each paragraph's last stop set to its own number + 100.
  static void numeroter_stops(rtf& w) {
    for (int k = 0; k < kParagraphes; ++k) w.document().set_tabulation(k, kTabulations, static_cast<int16_t>(100 + k));
  }
  // The caret at the start of paragraph k of dix_paragraphes.
  static int debut_de(int k) { return k * 4; }
  static int16_t stop(rtf& w, int k) { return w.document().tabulation(k, kTabulations); }

  platform::MemoryClipboard presse_papiers_;
  platform::Clipboard* ancien_ = nullptr;
};

TEST_F(CommandesTexteRtf, CutAndPasteMoveTheStopsWithTheirParagraphs) {
  rtf& w = dix_paragraphes();
  // Two breaks cut from paragraph 5: "p5\r\np6\r\n".
  choisir(w.Texte2, debut_de(5), 8);
  script::pick(w.couper);
  EXPECT_EQ(presse_papiers_.text(), "p5\r\np6\r\n");
  EXPECT_EQ(w.document().texte.substr(static_cast<size_t>(debut_de(5)), 2), "p7");
  EXPECT_EQ(stop(w, 4), 104);
  EXPECT_EQ(stop(w, 5), 107);
  EXPECT_EQ(stop(w, 6), 108);
  EXPECT_EQ(stop(w, 999), 1099);
  EXPECT_EQ(stop(w, 1000), 1100);

  // Three breaks pasted over one: the stops move down by two from the caret's paragraph.
  numeroter_stops(w);
  presse_papiers_.set_text("a\r\nb\r\nc\r\nd");
  choisir(w.Texte2, debut_de(2), 4);
  script::pick(w.coller);
  EXPECT_EQ(w.document().texte.substr(static_cast<size_t>(debut_de(2)), 8), "a\r\nb\r\nc\r");
  EXPECT_EQ(stop(w, 1), 101);
  EXPECT_EQ(stop(w, 2), 100);
  EXPECT_EQ(stop(w, 4), 102);
  EXPECT_EQ(stop(w, 1000), 1098);

  // An empty clipboard changes nothing, whatever the menu last showed.
  const std::string avant = w.document().texte;
  presse_papiers_.set_text("");
  choisir(w.Texte2, 1, 3);
  script::pick(w.coller);
  EXPECT_EQ(w.document().texte, avant);
  EXPECT_EQ(w.Texte2.SelLength(), 3);
  script::pick(w.copier);
  EXPECT_EQ(presse_papiers_.text(), avant.substr(1, 3));

  script::pick(w.edition);
  EXPECT_TRUE(w.copier.Enabled());
  EXPECT_TRUE(w.coller.Enabled());
  presse_papiers_.clear();
  w.Texte2.set_SelLength(0);
  script::pick(w.edition);
  EXPECT_FALSE(w.copier.Enabled());
  EXPECT_FALSE(w.couper.Enabled());
  EXPECT_FALSE(w.coller.Enabled());
  script::pick(w.selectionner_tout);
  EXPECT_EQ(w.Texte2.SelStart(), 0);
  EXPECT_EQ(w.Texte2.SelLength(), w.document().longueur());
}

// The keys typed in the edit box are the menu's: its commands move the stops,
// which the box's own keys would not, and their enabled state is the one the
// menu would show when the key comes.
TEST_F(CommandesTexteRtf, KeysTypedInTheEditBoxRunTheEditMenu) {
  rtf& w = dix_paragraphes();
  w.Texte2.SetFocus();
  // The menu last opened with nothing selected and an empty clipboard.
  presse_papiers_.clear();
  script::pick(w.edition);
  ASSERT_FALSE(w.couper.Enabled());
  ASSERT_FALSE(w.coller.Enabled());
  choisir(w.Texte2, debut_de(5), 8);
  script::press_key(w.Texte2, 'X', platform::vbCtrlMask);
  EXPECT_EQ(presse_papiers_.text(), "p5\r\np6\r\n");
  EXPECT_EQ(stop(w, 5), 107);
  EXPECT_EQ(stop(w, 6), 108);
  // Pasted back where it was: the stops move down again.
  script::press_key(w.Texte2, 'V', platform::vbCtrlMask);
  EXPECT_EQ(w.document().texte.substr(static_cast<size_t>(debut_de(5)), 8), "p5\r\np6\r\n");
  EXPECT_EQ(stop(w, 7), 107);
  // An empty system clipboard, which the box's own keys would read too:
  // Ctrl+V keeps the selection.
  const std::unique_ptr<platform::Clipboard> systeme = platform::make_system_clipboard();
  systeme->clear();
  platform::use_clipboard(systeme.get());
  const std::string avant = w.document().texte;
  choisir(w.Texte2, 1, 3);
  script::press_key(w.Texte2, 'V', platform::vbCtrlMask);
  platform::use_clipboard(&presse_papiers_);
  EXPECT_EQ(w.document().texte, avant);
  EXPECT_EQ(w.Texte2.SelStart(), 1);
  EXPECT_EQ(w.Texte2.SelLength(), 3);
}

// A paste picked from the menu leaves the caret after the pasted text: the
// caret bar, the ruler and, while the floating window is hidden, the copy
// where the typing goes on all stand there.
TEST_F(CommandesTexteRtf, APasteLeavesTheCaretBarTheRulerAndTheTypingAfterItsText) {
  rtf& w = dix_paragraphes();
  const std::string texte = w.document().texte;
  for (bool cachee : {false, true}) {
    if (cachee) {
      w.Texte2.set_Text(texte);
      script::click(w.Image8);
    }
    for (int k = 0; k < 10; ++k) w.document().set_tabulation(k, kTabulations, static_cast<int16_t>(40 * k));
    w.Texte2.set_SelStart(debut_de(2));
    w.Texte1.set_SelStart(debut_de(2));
    presse_papiers_.set_text("a\r\nb");
    script::pick(w.edition);
    script::pick(w.coller);
    ASSERT_EQ(w.Texte2.SelStart(), debut_de(2) + 4) << cachee;
    const int barre_x = w.Image11.Left();
    const int barre_y = w.Image11.Top();
    w.dessiner_curseur();
    EXPECT_EQ(w.Image11.Left(), barre_x) << cachee;
    EXPECT_EQ(w.Image11.Top(), barre_y) << cachee;
    // The caret is in paragraph 3, which took paragraph 2's stops.
    EXPECT_EQ(w.Forme12.Left(), w.Image10.Left() + w.Image3.Left() + 40 - w.Forme12.Width() / 2) << cachee;
    if (cachee) {
      script::type(w.Texte1, "X");
      EXPECT_EQ(w.document().texte.substr(static_cast<size_t>(debut_de(2)), 6), "a\r\nbXp") << "typed at the caret";
    }
  }
}

TEST_F(CommandesTexteRtf, ALineBreakMovesTheStopsAndGoesBeforeTheSelection) {
  rtf& w = dix_paragraphes();
  w.Texte2.set_SelStart(debut_de(3) + 1);
  script::pick(w.Inserrer_ligne);
  EXPECT_EQ(w.document().texte.substr(static_cast<size_t>(debut_de(3)), 6), "p\r\n3\r\n");
  EXPECT_EQ(stop(w, 2), 102);
  EXPECT_EQ(stop(w, 3), 102) << "paragraph 3 takes paragraph 2's stops";
  EXPECT_EQ(stop(w, 4), 103);

  numeroter_stops(w);
  choisir(w.Texte2, 0, 2);
  script::pick(w.Inserrer_ligne);
  EXPECT_EQ(w.document().texte.substr(0, 4), "\r\np0") << "the selection is kept, the break before it";
  EXPECT_EQ(stop(w, 0), 100);
  EXPECT_EQ(stop(w, 1), 100);
  EXPECT_EQ(stop(w, 2), 101);

  // Breaks typed move no stops.
  numeroter_stops(w);
  choisir(w.Texte2, 0, 0);
  w.Texte2.set_SelText("\r\n");
  EXPECT_EQ(stop(w, 1), 101);
}

TEST_F(CommandesTexteRtf, DateTimeAndTabTakeTheirNeighboursLook) {
  platform::FixedClock horloge({1998, 3, 5, 9, 7, 5});
  platform::Clock* avant = platform::use_clock(&horloge);
  rtf& w = ouvrir("ab");
  // b bold: what follows the caret dresses a date, what precedes it a tab.
  choisir(w.Texte2, 1, 1);
  script::click(w.Image5);
  w.Texte2.set_SelLength(0);
  script::pick(w.inserrer_date);
  EXPECT_EQ(w.document().texte, "a03-05-1998b");
  for (int p = 2; p <= 11; ++p) EXPECT_EQ(w.document().cellule(p).gras, 1) << p;
  EXPECT_EQ(w.document().cellule(1).gras, 0);
  w.Texte2.set_SelStart(1);
  script::pick(w.Inserrer_tab);
  EXPECT_EQ(w.document().texte, "a\t03-05-1998b");
  EXPECT_EQ(w.document().cellule(2).gras, 0) << "a tab is dressed like the character before it";
  choisir(w.Texte2, 0, 2);
  script::pick(w.inserrer_heure);
  EXPECT_EQ(w.document().texte, "09:07:0503-05-1998b");
  platform::use_clock(avant);
}

TEST_F(CommandesTexteRtf, TheSpaceTabConversionKeepsEachCharactersLook) {
  rtf& w = ouvrir("a b c");
  choisir(w.Texte2, 2, 1);
  script::click(w.Image5);
  choisir(w.Texte2, 0, 5);
  script::pick(w.style[0]);
  EXPECT_EQ(w.document().texte, "a\tb\tc");
  EXPECT_EQ(w.Texte2.Text(), "a\tb\tc");
  EXPECT_EQ(w.document().cellule(3).gras, 1);
  EXPECT_EQ(w.document().cellule(2).gras, 0);
  EXPECT_EQ(w.document().cellule(4).gras, 0);
  EXPECT_EQ(w.document().cellule(2).code, 9);
  choisir(w.Texte2, 0, 5);
  script::pick(w.style[1]);
  EXPECT_EQ(w.document().texte, "a b c");
}

TEST_F(CommandesTexteRtf, ATextFileIsInsertedAtTheCaret) {
  rtf& w = ouvrir("xy");
  struct Cas {
    const char* pourquoi;
    std::string octets, insere;
  };
  const Cas cas[] = {
      {"CR LF", "un\r\ndeux\r\ntrois\r\n", "un\r\ndeux\r\ntrois"},
      {"CR", "un\rdeux\rtrois", "un\r\ndeux\r\ntrois"},
      {"LF", "un\ndeux\ntrois\n", "un\r\ndeux\r\ntrois"},
      {"UTF-8", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},  // bytes: a file in UTF-8 against Windows-1252
  };
  const std::string nom = dossier_.file("texte.txt");
  for (const Cas& c : cas) {
    w.Texte2.set_Text("xy");
    numeroter_stops(w);
    w.Texte2.set_SelStart(1);
    fixtures::write_file(nom, c.octets);
    dialogues_.answer_open(nom);
    script::pick(w.inserrer_texte);
    EXPECT_EQ(w.document().texte, "x" + c.insere + "y") << c.pourquoi;
    EXPECT_EQ(stop(w, 1), 101) << c.pourquoi << ": an inserted file moves no stops";
  }
  EXPECT_EQ(w.Dialogue1.FileName, "") << "the document keeps its name";
  EXPECT_EQ(dialogues_.shown().back().text, "Fichiers *.TXT|*.TXT;*.txt|Tous *.*|*.*")
      << "Linux names are case-sensitive: the text files' filter takes .txt too";
  dialogues_.answer_save(std::nullopt);
  script::pick(w.enregistrer);
  // bytes: the file as it was written, in UTF-8
  EXPECT_EQ(fixtures::read_file(nom), "\xC3\xA9t\xC3\xA9") << "Ctrl+S asked for a name and wrote nothing over it";

  // A cancel, or a file that cannot be read, does nothing.
  const std::string avant = w.document().texte;
  dialogues_.answer_open(std::nullopt);
  script::pick(w.inserrer_texte);
  dialogues_.answer_open(dossier_.file("absent.txt"));
  script::pick(w.inserrer_texte);
  EXPECT_EQ(w.document().texte, avant);
}

TEST_F(CommandesTexteRtf, AFileThatWouldPassTwentyThousandCharactersIsRefused) {
  rtf& w = ouvrir(std::string(19990, 'a'));
  const std::string nom = dossier_.file("ajout.txt");
  fixtures::write_file(nom, std::string(11, 'b'));
  dialogues_.answer_open(nom);
  dialogues_.expect_message(" Il n'est pas possible d'importer le texte complet.", platform::vbOK,
                            "Importation interrompue");
  choisir(w.Texte2, 5, 5);
  script::pick(w.inserrer_texte);
  EXPECT_EQ(w.document().longueur(), 19990) << "the selection counts toward the limit";
  fixtures::write_file(nom, std::string(10, 'b'));
  dialogues_.answer_open(nom);
  script::pick(w.inserrer_texte);
  EXPECT_EQ(w.document().longueur(), 19995);
  EXPECT_EQ(w.document().texte.substr(5, 10), std::string(10, 'b'));
}

TEST_F(CommandesTexteRtf, WhatIsNoRegularFileIsRefusedAtOnceAndALongFileReadOnlyToItsLimit) {
  rtf& w = ouvrir("xy");
  const std::string tuyau = dossier_.file("tuyau.txt");
  fixtures::make_fifo(tuyau);
  const std::string long_fichier = dossier_.file("long.txt");
  {
    // Sparse: a gigabyte that takes no room, which a whole reading would hold in memory.
    fixtures::write_file(long_fichier, "");
    std::filesystem::resize_file(long_fichier, int64_t{1} << 30);
  }
  const std::string pas_ordinaire = "ce n'est pas un fichier ordinaire.";
  struct Cas {
    std::string nom;
    std::string message;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {tuyau, "Impossible de lire " + tuyau + " : " + pas_ordinaire, "a named pipe with no writer"},
      {"/dev/zero", "Impossible de lire /dev/zero : " + pas_ordinaire, "a device without end"},
      {dossier_.path(), "Impossible de lire " + dossier_.path() + " : " + pas_ordinaire, "a folder"},
      {long_fichier, " Il n'est pas possible d'importer le texte complet.", "a file far past the limit"},
  };
  for (const Cas& c : cas) {
    dialogues_.answer_open(c.nom);
    dialogues_.expect_message(c.message, platform::vbOK, "Importation interrompue");
    const double secondes =
        fixtures::seconds_on_fifo(tuyau, 2 * fixtures::kTimeFactor, [&] { script::pick(w.inserrer_texte); });
    EXPECT_LT(secondes, 2 * fixtures::kTimeFactor) << c.pourquoi;
    EXPECT_EQ(w.document().texte, "xy") << c.pourquoi;
  }
  EXPECT_EQ(dialogues_.pending(), 0);
}

}  // namespace
