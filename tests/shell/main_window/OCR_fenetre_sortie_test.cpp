// Quitting: the settings file, the saved text, rep.tmp and the scratch files.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/cp1252.h"
#include "common/program.h"
#include "page/fichier_options.h"

#include "platform/testing.h"
#include "session.h"
#include "settings/etat_shell.h"

namespace {

using fixtures::file_exists;
using fixtures::read_file;
using fixtures::write_file;
using testing_shell::Session;

std::vector<std::string> tete(const std::string& ligne1) {
  return {ligne1, "1",        "  ligne 3, \"gardée\"",
          "0",    "Vrai",     "Vrai",
          "0",    "16777215", "Vrai",
          "600",  "450",      "11000",
          "8000", "10",       "37",
          "Faux", "Faux"};
}

// Only the first seventeen lines belong to the window. The other 318 of the 335 must come out
// unchanged to the byte, since no options were loaded in this run that could replace them.
TEST(SortieOCR, QuitRewritesTheWindowLinesAndKeepsTheRestByteForByte) {
  Session s;
  const std::string complet = testing_shell::fichier_reglages_complet(tete("0"));
  write_file(s.dossier().file("scrivok.ini"), complet);
  // Scratch files planted before the start; the quit has to remove all four.
  for (const char* n : {"OCR.tmp", "OCR1.tmp", "dico.tmp", "dico_ang.tmp"}) write_file(s.dossier().file(n), "x");
  OCR& f = s.demarrer();
  f.Texte1.set_ForeColor(0x123456);
  platform::testing::pick(f.menu_état);  // the status bar hidden: line 6
  platform::testing::pick(f.Menu_quitter);
  EXPECT_EQ(s.fins(), 1);
  const std::string ecrit = read_file(s.dossier().file("scrivok.ini"));
  const auto l = testing_shell::lignes(s.dossier().file("scrivok.ini"));
  ASSERT_EQ(l.size(), 335u);
  EXPECT_EQ(l[2], "  ligne 3, \"gardée\"");
  EXPECT_EQ(l[5], "Faux");
  EXPECT_EQ(l[6], std::to_string(0x123456));
  EXPECT_EQ(l[9], std::to_string(f.Left()));
  // Lines 18 onward: no page was loaded in this run, so the saved options
  // and configurations stay exactly as they were.
  const auto fin17 = [](const std::string& t) {
    size_t p = 0;
    for (int i = 0; i < 17; ++i) p = t.find('\n', p) + 1;
    return t.substr(p);
  };
  EXPECT_EQ(fin17(ecrit), fin17(complet));
  for (const char* n : {"OCR.tmp", "OCR1.tmp", "dico.tmp", "dico_ang.tmp"})
    EXPECT_FALSE(file_exists(s.dossier().file(n))) << n;
  EXPECT_FALSE(file_exists(s.dossier().file("rep.tmp"))) << "only the close box writes rep.tmp";
  EXPECT_FALSE(file_exists(s.dossier().file("scrivok_text.ini"))) << "\"Sauver le texte\" off";
  EXPECT_FALSE(file_exists(s.dossier().file("scrivok.tmp")));
}

// The close box does what the quit command does and also writes rep.tmp. Started without a
// settings file, the run still ends with a complete one of seventeen lines.
TEST(SortieOCR, CloseBoxWritesTheCurrentFolderThenQuits) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  platform::testing::close_box(f);
  EXPECT_EQ(s.fins(), 1);
  std::string dossier = s.dossier().path();
  // The path of the test folder ends with a separator, which rep.tmp does not keep.
  dossier.pop_back();
  EXPECT_EQ(read_file(s.dossier().file("rep.tmp")), dossier + "\r\n");
  EXPECT_EQ(testing_shell::lignes(s.dossier().file("scrivok.ini")).size(), 17u);
}

// The save adds one line end to the text and the next start takes exactly one away. "a\r\nb\r\n"
// is therefore stored with two line ends at its close and returns with one, while "une ligne"
// returns with none.
TEST(SortieOCR, SavedTextComesBackAtTheNextStart) {
  // The last text is split in two literals because a hexadecimal escape takes in every hexadecimal
  // digit that follows: the b of "but" would become part of it.
  const char* textes[] = {"a\r\nb\r\n", "une ligne",
                          "d\xE9"
                          "but\r\n\r\nfin"};
  for (const char* t : textes) {
    Session s;
    write_file(s.dossier().file("scrivok.ini"), testing_shell::fichier_reglages_complet(tete("1")));
    OCR& f = s.demarrer();
    f.Texte1.set_Text(t);
    platform::testing::pick(f.Menu_quitter);
    EXPECT_EQ(read_file(s.dossier().file("scrivok_text.ini")), std::string(t) + "\r\n");
    // The first run has to be over before the second start, which then gets the text from the file
    // in the same folder.
    s.finir();
    EXPECT_EQ(s.demarrer().Texte1.Text(), t);
  }
}

// A failed save of the settings must not cost the user the text: the two files are written
// independently. With the options loaded there are two reasons to write scrivok.ini, yet one
// message is expected.
TEST(SortieOCR, SettingsThatCannotBeSavedAreNamedAndTheTextIsStillSaved) {
  struct Cas {
    bool disque_plein;        // otherwise a folder stands in the way of scrivok.tmp
    bool options_appliquees;  // the options are saved too, into the same file: still one message
    const char* raison;
  };
  // clang-format off
  const Cas cas[] = {
      {false, false, "le fichier ne peut pas être écrit"},
      {true,  false, "le disque est plein"},
      {false, true,  "le fichier ne peut pas être écrit"},
      {true,  true,  "le disque est plein"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Session s;
    const std::string reglages = testing_shell::fichier_reglages_complet(tete("1"));
    write_file(s.dossier().file("scrivok.ini"), reglages);
    OCR& f = s.demarrer();
    // Loading the options makes the quit save them as well, which it does not do otherwise.
    if (c.options_appliquees) charger_options();
    f.Texte1.set_Text("garde-moi");
    // Not empty: the quit removes a scratch scrivok.tmp, an empty folder too.
    if (!c.disque_plein) std::filesystem::create_directories(s.dossier().file("scrivok.tmp/x"));
    const fixtures::Folder_contents avant = fixtures::folder_contents(s.dossier().path());
    {
      platform::testing::Dialogs d;
      d.expect_message(cp1252::from_utf8(std::string("Impossible d'écrire scrivok.ini : ") + c.raison +
                                         ". Les réglages n'ont pas été enregistrés."),
                       platform::vbOK, "Quitter");
      // Room for the saved text, not for the settings.
      std::optional<fixtures::Full_disk> plein;
      // Room for 100 bytes: the text needs 11, "garde-moi" and its line end, while 335 lines of
      // settings need far more. The limit ends with this block, before the folder is compared.
      if (c.disque_plein) plein.emplace(100);
      platform::testing::pick(f.Menu_quitter);
      EXPECT_EQ(d.pending(), 0) << c.raison;
    }
    // The old scrivok.ini is intact and no partial file remains beside it.
    EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(s.dossier().path())),
              std::vector<std::string>{"scrivok_text.ini"})
        << c.raison << ": the saved text only";
    EXPECT_EQ(read_file(s.dossier().file("scrivok_text.ini")), "garde-moi\r\n") << c.raison;
  }
}

// The reverse case: the settings can be written, the text cannot. The new text goes to
// scrivok_text.tmp first, so a failure leaves the earlier scrivok_text.ini as it was, and the
// program still ends.
TEST(SortieOCR, FailedTextSaveIsReportedWithItsCause) {
  // Room for the settings file, not for the text.
  constexpr int64_t kPlace = 20000;
  struct Cas {
    bool disque_plein;  // otherwise a folder stands in the way of the text's temporary file
    const char* raison;
  };
  for (const Cas& c : {Cas{false, "le fichier ne peut pas être écrit"}, Cas{true, "le disque est plein"}}) {
    Session s;
    write_file(s.dossier().file("scrivok.ini"), testing_shell::fichier_reglages_complet(tete("1")));
    write_file(s.dossier().file("scrivok_text.ini"), "ancien\r\n");
    OCR& f = s.demarrer();
    // 40000 characters against room for 20000, so the disk is full partway through the text.
    f.Texte1.set_Text(std::string(2 * kPlace, 'n'));
    if (!c.disque_plein) std::filesystem::create_directory(s.dossier().file("scrivok_text.tmp"));
    platform::testing::Dialogs d;
    d.expect_message(
        cp1252::from_utf8(std::string("Le texte n'a pas pu être enregistré dans scrivok_text.ini : ") + c.raison + "."),
        platform::vbOK, "Sauver le texte");
    {
      std::optional<fixtures::Full_disk> plein;
      if (c.disque_plein) plein.emplace(kPlace);
      platform::testing::pick(f.Menu_quitter);
    }
    EXPECT_EQ(d.pending(), 0) << c.raison;
    EXPECT_EQ(read_file(s.dossier().file("scrivok_text.ini")), "ancien\r\n") << c.raison;
    EXPECT_EQ(s.fins(), 1) << "the program still ends";
  }
}

// The flag is raised by hand, without a real extraction. It is shared by the whole program, so a
// quit that left it up would make a later start in the same process believe an extraction is
// running.
TEST(SortieOCR, QuitSetsTheRunFlagBackToIdle) {
  Session s;
  OCR& f = s.demarrer();
  drapeau_extraction().demarrer();
  platform::testing::pick(f.Menu_quitter);
  EXPECT_FALSE(extraction_en_cours());
}

}  // namespace
