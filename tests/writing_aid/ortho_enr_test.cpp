/*
 * Drives the word editor through its controls and checks both its labels and the three files of
 * the word base on disk. A word's number is its line in ortho1.zub and also the place of its
 * 14-byte record in ortho2.zub; the record points into ortho3.zub, where the definition and
 * synonym blocks lie. A test that needs a base writes it into the fixture's folder first, then
 * opens the editor, which counts the words at that moment, then types, clicks and reads the files
 * back. Expected message boxes are registered in a Dialogs object before the action that shows
 * them.
 */
#include "writing_aid/ortho_enr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "aide_fixture.h"
#include "common/cp1252.h"
#include "platform/testing.h"
#include "writing_aid/base_mots_internal.h"

namespace {

namespace script = platform::testing;
using fixtures::Aide;

// Owns the aid window's fixture and reaches the editor through plain pointers, which stay null
// until ouvrir is called; chercher and direct use of e need that call first. Files for a test go
// into a.dossier before ouvrir, because the editor examines the base as it opens.
struct Editeur {
  Aide a;
  ortho* aide = nullptr;
  Ortho_enr* e = nullptr;
  Ortho_enr& ouvrir() {
    aide = &a.ouvrir("");
    e = &forms::Ortho_enr(*aide);
    e->Show();
    return *e;
  }
  // The word typed, then Enter.
  void chercher(const std::string& mot) {
    e->Texte3.set_Text(mot);
    script::press_key(e->Texte3, platform::vbKeyReturn);
  }
  std::string fichier(const char* nom) const { return fixtures::read_file(a.dossier.file(nom)); }
  // A click answered by the editor's message.
  static void cliquer_avec_message(platform::CommandButton& bouton, const std::string& message) {
    script::Dialogs d;
    d.expect_message(message, platform::vbOK, "Base de mots");
    script::click(bouton);
  }
};

std::vector<std::string> montrees(Ortho_enr& e) {
  std::vector<std::string> out;
  for (auto* c : e.coches())
    if (c->Visible()) out.push_back(c->Caption());
  return out;
}

TEST(OrthoEnr, RecordingWritesTheBaseByteForByte) {
  Editeur t;
  Ortho_enr& e = t.ouvrir();
  EXPECT_EQ(e.Caption(), "Enregistrement de nouveau mots vers l'aide de mise en forme");
  EXPECT_NE(e.Option5.Value(), 0) << "Mot indéfini at the opening";
  EXPECT_FALSE(e.Commande1.Enabled());
  EXPECT_FALSE(e.Commande2.Enabled());
  e.Texte3.set_Text("chat");
  EXPECT_TRUE(e.Commande1.Enabled());
  e.Option3.set_Value(true);
  e.Coche1.set_Value(1);  // Féminin
  e.Coche5.set_Value(1);  // Pluriel en X
  script::click(e.Commande1);
  EXPECT_EQ(t.fichier("ortho1.zub"), "chat\r\n");
  // Fourteen little-endian bytes: definition address 1 on four bytes, its length 2 on two, synonym
  // address 3 on four, length 0 on two, then type 3 and flags 0x11 = 1 + 16, from Coche1 and
  // Coche5. Addresses count from 1. The length given to std::string is needed because the literal
  // holds zero bytes, where it would otherwise stop.
  EXPECT_EQ(t.fichier("ortho2.zub"), std::string("\x01\0\0\0\x02\0\x03\0\0\0\0\0\x03\x11", 14));
  // The block is the title, a CR LF, then the definition; with both empty only the CR LF remains,
  // hence the length 2 in the record.
  EXPECT_EQ(t.fichier("ortho3.zub"), "\r\n");
  EXPECT_EQ(e.Etiquette5.Caption(), "1");
  EXPECT_EQ(e.Etiquette7.Caption(), "2");
  EXPECT_EQ(e.Etiquette9.Caption(), "3");
  EXPECT_EQ(e.Etiquette11.Caption(), "0");
  EXPECT_EQ(e.Etiquette26.Caption(), "1");
  EXPECT_EQ(e.Etiquette28.Caption(), "chat");
  EXPECT_EQ(e.Etiquette23.Caption(), "1");
  EXPECT_EQ(e.Etiquette21.Caption(), "2");
  EXPECT_FALSE(e.Commande1.Enabled());
  EXPECT_TRUE(e.Commande2.Enabled());
}

TEST(OrthoEnr, TheArrowsStepThroughTheEntriesOfASpelling) {
  Editeur t;
  Ortho_enr& e = t.ouvrir();
  // The same spelling recorded twice makes two entries, numbers 1 and 2, told apart by their
  // titles; the second does not overwrite the first.
  for (const char* titre : {"premier", "second"}) {
    e.Texte3.set_Text("mot");
    e.Texte5.set_Text(titre);
    script::click(e.Commande1);
  }
  e.Texte3.set_Text("motif");
  e.Texte5.set_Text("plus long");
  script::click(e.Commande1);
  EXPECT_EQ(e.Etiquette23.Caption(), "3");
  t.chercher("mot");
  EXPECT_EQ(e.Etiquette26.Caption(), "1");
  EXPECT_EQ(e.Texte5.Text(), "premier");
  e.Spin1.press_down();
  EXPECT_EQ(e.Etiquette26.Caption(), "2");
  EXPECT_EQ(e.Texte5.Text(), "second");
  e.Spin1.press_up();
  EXPECT_EQ(e.Etiquette26.Caption(), "1");
  // From entry 1, the first press reaches entry 2 and the second leaves the exact spellings for
  // ‹motif›, shown only as a model.
  e.Spin1.press_down();
  e.Spin1.press_down();
  EXPECT_EQ(e.Etiquette28.Caption(), "motif") << "after the last: the first later word beginning with it";
  EXPECT_EQ(e.Etiquette26.Caption(), "[Aucun]") << "without a number";
  EXPECT_EQ(e.Texte5.Text(), "plus long");
  e.Spin1.press_up();
  EXPECT_EQ(e.Etiquette28.Caption(), "[Aucun]") << "from [Aucun] nothing lies before";
  EXPECT_EQ(e.Texte5.Text(), "");
}

TEST(OrthoEnr, ABeginningShowsAModelForANewEntry) {
  Editeur t;
  // No entry is exactly ‹port›, so the first word of the base that begins with it is shown. That
  // is ‹porte›, by its place in the base: alphabetically ‹portail› would come first.
  fixtures::ecrire_base(t.a.dossier.path(),
                        {{"porte", kVerbe, 1 | 2, "Porte", "Ouverture", "huis"}, {"portail", kMotCommun}});
  Ortho_enr& e = t.ouvrir();
  t.chercher("port");
  EXPECT_EQ(e.Etiquette28.Caption(), "porte");
  EXPECT_EQ(e.Etiquette26.Caption(), "[Aucun]");
  EXPECT_FALSE(e.Commande2.Enabled());
  EXPECT_TRUE(e.Commande1.Enabled());
  EXPECT_NE(e.Option1.Value(), 0);
  EXPECT_EQ(montrees(e),
            (std::vector<std::string>{"Conjugu\xE9", "1\xB0 groupe", "2\xB0 groupe", "3\xB0 groupe", "transitif"}));
  EXPECT_EQ(e.Coche1.Value(), 1);
  EXPECT_EQ(e.Coche2.Value(), 1);
  // The model's type, flags and texts are in the fields, so recording makes a full entry of
  // ‹port›. It goes after the two existing ones and takes number 3.
  script::click(e.Commande1);
  EXPECT_EQ(e.Etiquette26.Caption(), "3");
  const auto base = instantane_base(t.a.dossier.path());
  EXPECT_EQ(base->ligne(3), "port");
  EXPECT_EQ(base->fiche(3).type_mot, kVerbe);
  EXPECT_EQ(base->fiche(3).drapeaux_mot, 3);
  // The synonyms are read through the new record's own address and length, so this checks the
  // pointers as well as the text.
  EXPECT_EQ(
      lire_bloc(t.a.dossier.file("ortho3.zub"), base->fiche(3).adresse_synonymes, base->fiche(3).longueur_synonymes),
      "huis");
  // Any key in the word box: a new word starts undefined, without flags.
  script::press_key(e.Texte3, platform::vbKeyEnd);
  EXPECT_NE(e.Option5.Value(), 0);
  EXPECT_TRUE(montrees(e).empty());
  EXPECT_EQ(e.Coche1.Value(), 0);
}

TEST(OrthoEnr, DeletingEmptiesTheLineAndTheRecordOnly) {
  Editeur t;
  fixtures::ecrire_base(
      t.a.dossier.path(),
      {{"un", kMotCommun, 0, "U"}, {"deux", kMotCommun, 1, "D", "", "s"}, {"trois", kMotCommun, 0, "T"}});
  const std::string blocs = t.fichier("ortho3.zub");
  const std::string fiches = t.fichier("ortho2.zub");
  Ortho_enr& e = t.ouvrir();
  EXPECT_EQ(e.Etiquette23.Caption(), "3");
  t.chercher("deux");
  ASSERT_EQ(e.Etiquette26.Caption(), "2");
  script::click(e.Commande2);
  EXPECT_EQ(t.fichier("ortho1.zub"), "un\r\n\r\ntrois\r\n");
  EXPECT_EQ(t.fichier("ortho2.zub"), fiches.substr(0, 14) + std::string(14, '\0') + fiches.substr(28));
  EXPECT_EQ(t.fichier("ortho3.zub"), blocs);
  EXPECT_EQ(e.Etiquette23.Caption(), "2");
  EXPECT_EQ(e.Etiquette26.Caption(), "[Aucun]");
  EXPECT_EQ(e.Etiquette5.Caption(), "[Aucune]");
  EXPECT_EQ(e.Texte5.Text(), "D") << "the fields stay, ready to be recorded again";
  EXPECT_EQ(e.Texte2.Text(), "s");
  EXPECT_TRUE(e.Commande1.Enabled());
  t.chercher("trois");
  EXPECT_EQ(e.Etiquette26.Caption(), "3") << "the other numbers stay";
}

TEST(OrthoEnr, OpeningWithoutAWordListOrWithAnUnreadableOne) {
  {
    Editeur t;
    Ortho_enr& e = t.ouvrir();
    EXPECT_EQ(e.Etiquette23.Caption(), "0") << "a new base: no file, no message";
    EXPECT_FALSE(fixtures::file_exists(t.a.dossier.file("ortho3.zub"))) << "the empty store made by the measure goes";
  }
  const std::string introuvable = cp1252::from_utf8(
      "Le fichier \"ortho1.zub\" est introuvable: les fichiers \"ortho2.zub\" et "
      "\"ortho3.zub\" de la base de mots sont laissés tels qu'ils sont.");
  const std::string inexaminable = cp1252::from_utf8(
      "Le fichier \"ortho1.zub\" ne peut pas être examiné: la base de mots est laissée telle qu'elle est.");
  struct Cas {
    const char* liste;  // what stands at ortho1.zub
    std::string message;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"absente", introuvable, "the records and blocks are kept without their word list"},
      {"lien mort", introuvable, "a link to nothing is a missing list"},
      {"boucle", inexaminable, "a link loop cannot be told from a missing list"},
  };
  for (const Cas& c : cas) {
    Editeur t;
    fixtures::write_file(t.a.dossier.file("ortho2.zub"), std::string(28, '\1'));
    fixtures::write_file(t.a.dossier.file("ortho3.zub"), "12345");
    const std::string liste = t.a.dossier.file("ortho1.zub");
    // ‹absente› creates nothing. The dead link points at a name that does not exist, and the loop
    // points at itself, so following it fails with an error other than not found.
    if (std::string_view(c.liste) == "lien mort")
      std::filesystem::create_symlink(t.a.dossier.file("nulle part"), liste);
    if (std::string_view(c.liste) == "boucle") std::filesystem::create_symlink(liste, liste);
    {
      script::Dialogs d;
      d.expect_message(c.message, platform::vbOK, "Base de mots");
      t.ouvrir();
    }
    EXPECT_EQ(t.e->Etiquette23.Caption(), "0") << c.pourquoi;
    EXPECT_EQ(t.e->Etiquette21.Caption(), "5") << c.pourquoi;
    EXPECT_EQ(t.fichier("ortho2.zub"), std::string(28, '\1')) << c.pourquoi;
    EXPECT_EQ(t.fichier("ortho3.zub"), "12345") << c.pourquoi;
  }
  {
    // Recording would make the word number 1, over the first kept record.
    Editeur t;
    fixtures::write_file(t.a.dossier.file("ortho2.zub"), std::string(28, '\1'));
    {
      script::Dialogs d;
      d.expect_message(introuvable, platform::vbOK, "Base de mots");
      t.ouvrir();
    }
    t.e->Texte3.set_Text("deux");
    Editeur::cliquer_avec_message(
        t.e->Commande1, cp1252::from_utf8("Le fichier \"ortho1.zub\" est introuvable alors que \"ortho2.zub\" contient "
                                          "des fiches: le mot n'est pas enregistré."));
    EXPECT_EQ(t.fichier("ortho2.zub"), std::string(28, '\1'));
    EXPECT_FALSE(fixtures::file_exists(t.a.dossier.file("ortho1.zub")));
  }
  Editeur t;
  fixtures::ecrire_base(t.a.dossier.path(), {{"un", kMotCommun, 0, "U"}});
  const std::string fiches = t.fichier("ortho2.zub");
  std::filesystem::remove(t.a.dossier.file("ortho1.zub"));
  // A directory under the list's name exists but cannot be read as a file, whatever the rights of
  // the user who runs the test. It gives the third outcome, unreadable, besides missing and not
  // examinable.
  std::filesystem::create_directory(t.a.dossier.file("ortho1.zub"));
  {
    script::Dialogs d;
    d.expect_message(
        "Le fichier \"ortho1.zub\" ne peut pas \xEAtre lu: la base de mots est laiss\xE9"
        "e telle qu'elle est.",
        platform::vbOK, "Base de mots");
    t.ouvrir();
  }
  EXPECT_EQ(t.fichier("ortho2.zub"), fiches) << "nothing deleted";
  Ortho_enr& e = *t.e;
  e.Texte3.set_Text("deux");
  {
    // Written out because cliquer_avec_message passes a title and this expectation gives none.
    script::Dialogs d;
    d.expect_message("Le fichier \"ortho1.zub\" ne peut pas \xEAtre lu: le mot n'est pas enregistr\xE9.",
                     platform::vbOK);
    script::click(e.Commande1);
  }
  EXPECT_EQ(t.fichier("ortho2.zub"), fiches);
}

TEST(OrthoEnr, AWriteThatFailsIsSaidAndLeavesTheBaseAsItWas) {
  Editeur t;
  fixtures::ecrire_base(t.a.dossier.path(), {{"un", kMotCommun, 0, "U"}});
  const std::string mots = t.fichier("ortho1.zub");
  const std::string fiches = t.fichier("ortho2.zub");
  Ortho_enr& e = t.ouvrir();
  // The function is asked about a step of the write and makes it fail by returning true; here that
  // is the writing of the word's line.
  injecter_panne_base([](Etape_ecriture_base etape) { return etape == Etape_ecriture_base::ligne; });
  e.Texte3.set_Text("deux");
  Editeur::cliquer_avec_message(
      e.Commande1, cp1252::from_utf8("L'enregistrement du mot a échoué: vérifiez si le disque n'est pas plein ou "
                                     "protégé en écriture. La base de mots est laissée telle qu'elle était."));
  EXPECT_EQ(t.fichier("ortho1.zub"), mots);
  EXPECT_EQ(e.Etiquette23.Caption(), "1") << "the count is unchanged";
  EXPECT_EQ(e.Etiquette26.Caption(), "[Aucun]");
  t.chercher("un");
  ASSERT_EQ(e.Etiquette26.Caption(), "1");
  // The failure is still installed, so the deletion breaks at the same step as the recording did.
  Editeur::cliquer_avec_message(
      e.Commande2, cp1252::from_utf8("La suppression du mot a échoué: vérifiez si le disque n'est pas plein ou "
                                     "protégé en écriture. La base de mots est laissée telle qu'elle était."));
  injecter_panne_base({});
  EXPECT_EQ(t.fichier("ortho1.zub"), mots);
  // Compares the record of ‹un› alone; the length of the record file after a failed recording is
  // not pinned here.
  EXPECT_EQ(t.fichier("ortho2.zub").substr(0, 14), fiches.substr(0, 14));
  EXPECT_EQ(e.Etiquette23.Caption(), "1");
  EXPECT_EQ(e.Etiquette26.Caption(), "1") << "the entry is still shown";
}

TEST(OrthoEnr, ADefinitionOverSixteenBitsIsRefused) {
  Editeur t;
  Ortho_enr& e = t.ouvrir();
  e.Texte3.set_Text("long");
  // The title is empty, so the block is CR LF plus 65534 characters, 65536 in all. The record
  // keeps the length on two bytes, whose largest value is 65535.
  e.Texte1.set_Text(std::string(65534, 'x'));
  EXPECT_EQ(e.Etiquette15.Caption(), "65536");
  {
    script::Dialogs d;
    d.expect_message(
        "La d\xE9"
        "finition ou la liste des synonymes d\xE9passe 65535 caract\xE8res: le mot n'est pas "
        "enregistr\xE9.",
        platform::vbOK);
    script::click(e.Commande1);
  }
  EXPECT_FALSE(fixtures::file_exists(t.a.dossier.file("ortho1.zub")));
  EXPECT_FALSE(fixtures::file_exists(t.a.dossier.file("ortho2.zub")));
}

TEST(OrthoEnr, AStoreOfFourGigabytesRefusesTheWordWithAMessage) {
  Editeur t;
  fixtures::ecrire_base(t.a.dossier.path(), {{"un", kMotCommun, 0, "U"}});
  // The next block would start at 1-based byte 2^32 + 11, which cut to the record's four-byte
  // address becomes 11 and would point to the wrong place. uintmax_t is needed because shifting a
  // 32-bit 1 by 32 is undefined.
  std::filesystem::resize_file(t.a.dossier.file("ortho3.zub"), (uintmax_t{1} << 32) + 10);  // sparse
  const std::string fiches = t.fichier("ortho2.zub");
  Ortho_enr& e = t.ouvrir();
  e.Texte3.set_Text("deux");
  Editeur::cliquer_avec_message(
      e.Commande1, cp1252::from_utf8("Le fichier \"ortho3.zub\" a atteint la plus grande taille que la base de mots "
                                     "sait adresser (4 Go): le mot n'est pas enregistré. Un compactage peut regagner "
                                     "de la place."));
  EXPECT_EQ(t.fichier("ortho2.zub"), fiches) << "no record pointing at byte 11";
  EXPECT_EQ(e.Etiquette23.Caption(), "1");
}

TEST(OrthoEnr, AListPastTheBoundIsSaidAndLeftAsItIs) {
  Editeur t;
  fixtures::ecrire_base(t.a.dossier.path(), {{"un", kMotCommun, 0, "U"}});
  // Four bytes, the bound, then two more: six over the limit. The short first line is readable in
  // itself, but the count of 0 below shows that the list is refused whole.
  const std::string mots = "un\r\n" + std::string(kTailleMotsMaximale, 'x') + "\r\n";
  fixtures::write_file(t.a.dossier.file("ortho1.zub"), mots);
  const std::string fiches = t.fichier("ortho2.zub");
  {
    script::Dialogs d;
    d.expect_message(
        cp1252::from_utf8("Impossible de lire ortho1.zub : le fichier est trop long. La base de mots est laissée "
                          "telle qu'elle est."),
        platform::vbOK, "Base de mots");
    t.ouvrir();
  }
  Ortho_enr& e = *t.e;
  EXPECT_EQ(e.Etiquette23.Caption(), "0");
  e.Texte3.set_Text("deux");
  Editeur::cliquer_avec_message(
      e.Commande1, cp1252::from_utf8("Le fichier \"ortho1.zub\" a atteint la plus grande taille que la base de mots "
                                     "sait lire (16 Mo): le mot n'est pas enregistré."));
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of this size.
  EXPECT_TRUE(t.fichier("ortho1.zub") == mots);
  EXPECT_EQ(t.fichier("ortho2.zub"), fiches);
}

TEST(OrthoEnr, CompactingThroughItsWindowThenCountingAgain) {
  Editeur t;
  fixtures::ecrire_base(t.a.dossier.path(), {{"b", kMotCommun, 0, "B"}, {"a", kMotCommun, 0, "A"}, {"", 0, 0}});
  Ortho_enr& e = t.ouvrir();
  std::vector<std::string> legendes;
  // The window is fetched before the click so that its label can be watched from the first
  // caption; Commande4 then runs this same window.
  ortho_comp& c = forms::ortho_comp(e);
  c.Etiquette1.Change = [&] { legendes.push_back(c.Etiquette1.Caption()); };
  script::click(e.Commande4);
  EXPECT_FALSE(c.loaded()) << "it closes itself";
  EXPECT_EQ(legendes, (std::vector<std::string>{"V\xE9rification des mots", "Mise en ordre Alphab\xE8tique",
                                                "Mont\xE9"
                                                "e des d\xE9"
                                                "finitions",
                                                "Mont\xE9"
                                                "e des synonymes"}));
  // Sorted, and the empty third line is gone, so the words get new numbers.
  EXPECT_EQ(t.fichier("ortho1.zub"), "a\r\nb\r\n");
  EXPECT_EQ(e.Etiquette23.Caption(), "2");
  EXPECT_EQ(e.Etiquette26.Caption(), "[Aucun]");

  // A click on the label while the words are put in order.
  legendes.clear();
  c.Etiquette1.Change = [&] {
    // The caption is noted before the click, so whatever the click sets on the label comes after
    // it in the list. The caption test also keeps the handler from clicking again when it is
    // called for those later changes.
    legendes.push_back(c.Etiquette1.Caption());
    if (c.Etiquette1.Caption() == "Mise en ordre Alphab\xE8tique") c.Etiquette1.Click();
  };
  script::click(e.Commande4);
  EXPECT_EQ(legendes, (std::vector<std::string>{"", "V\xE9rification des mots", "Mise en ordre Alphab\xE8tique",
                                                "Fermeture du tri", "Fin du compactage...", "Fin du compactage..."}));
  // Deleting does not renumber, so 1 and then 2 reach both remaining words. This goes to the files
  // directly, behind the open editor, whose count is checked after the compacting.
  supprimer_mot(t.a.dossier.path(), 1);
  supprimer_mot(t.a.dossier.path(), 2);
  c.Etiquette1.Change = nullptr;
  {
    script::Dialogs d;
    d.expect_message("Il n'y a plus aucun mot en m\xE9moire.", platform::vbOK, "R\xE9sultat du compactage");
    script::click(e.Commande4);
  }
  EXPECT_FALSE(fixtures::file_exists(t.a.dossier.file("ortho1.zub")));
  EXPECT_EQ(e.Etiquette23.Caption(), "0");
}

TEST(OrthoEnr, CompactingWithoutTheRecordsNamesTheMissingFileAndKeepsTheOthers) {
  Editeur t;
  fixtures::ecrire_base(t.a.dossier.path(), {{"b", kMotCommun, 0, "B"}, {"a", kMotCommun, 0, "A"}});
  std::filesystem::remove(t.a.dossier.file("ortho2.zub"));
  const std::string mots = t.fichier("ortho1.zub");
  const std::string blocs = t.fichier("ortho3.zub");
  // Opened without an expected message: missing records are not announced at the opening, unlike a
  // missing list.
  Ortho_enr& e = t.ouvrir();
  {
    script::Dialogs d;
    d.expect_message(
        cp1252::from_utf8("Le fichier \"ortho2.zub\" est introuvable: la base de mots est laissée telle qu'elle "
                          "était."),
        platform::vbOK, cp1252::from_utf8("Résultat du compactage"));
    script::click(e.Commande4);
  }
  EXPECT_EQ(t.fichier("ortho1.zub"), mots);
  EXPECT_EQ(t.fichier("ortho3.zub"), blocs);
  EXPECT_EQ(e.Etiquette23.Caption(), "2") << "counted again from the list that stayed";
}

TEST(OrthoEnr, OpenedFromTheAidWhichItDisablesAndGivesBack) {
  Editeur t;
  // The aid alone is opened: the editor must come from the menu, so Editeur::ouvrir is not used
  // and t.e stays null.
  ortho& aide = t.a.ouvrir("");
  script::pick(aide.menu_nouveau_mot);
  Ortho_enr* e = forms::Ortho_enr_existant();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->Visible());
  // The script sends the activation itself, and the aid is expected to be disabled once it has
  // run.
  script::activate(*e);
  EXPECT_FALSE(aide.Enabled());
  script::click(e->Commande3);
  EXPECT_TRUE(aide.Enabled());
  EXPECT_FALSE(e->loaded());
}

}  // namespace
