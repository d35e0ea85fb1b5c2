// The character editor's window over a small exact-character file: the record
// view, the text box, save and delete with their picture test, the searches,
// the number arrows and activation, and closing.
#include "memory_editors/editer_fenetre.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "editeurs_session.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_fenetre.h"
#include "platform/events.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;
using editeurs_test::enregistrement;
using editeurs_test::Principale;

class Editer : public editeurs_test::Editeurs {
 protected:
  // The editor shown and activated, as the main window's menu opens it.
  editer& ouvrir() {
    editer& e = forms::editer();
    e.set_principale(&principale);
    e.Show();
    script::activate(e);
    return e;
  }
  // The black pixels of the record picture.
  static int noirs(const editer& e) {
    const platform::Picture& p = e.Image1.picture();
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y) == 0;
    return n;
  }
  static bool pixel_de(const editer& e, int i) { return e.Image1.picture().pixel(i % 80, 0) == 0; }
};

TEST_F(Editer, RecordViewShowsValidNumbersOnly) {
  fixtures::write_precise_file(precis(), {enregistrement(1, "a"), enregistrement(2, ""), enregistrement(3, "\xC9")});
  // A fourth record cut short by the end of the file is no record.
  fixtures::write_file(precis(), fixtures::read_file(precis()) + std::string(400, '\xFF'));
  const std::string avant = fixtures::read_file(precis());
  editer& e = ouvrir();
  ASSERT_EQ(e.Texte1.Text(), "1") << "the activation shows record 1";
  EXPECT_EQ(e.Texte2.Text(), "a");
  EXPECT_TRUE(pixel_de(e, 1));
  EXPECT_EQ(noirs(e), 1);
  EXPECT_FALSE(e.Commande1.Enabled());
  EXPECT_TRUE(e.Commande3.Enabled());

  for (const char* invalide : {"0", "-3", "2.5", "", "4", "abc", "100000000000000000000"}) {
    e.Texte1.set_Text(invalide);
    EXPECT_EQ(e.Texte2.Text(), "a") << '"' << invalide << '"';
    EXPECT_TRUE(pixel_de(e, 1)) << '"' << invalide << '"';
    EXPECT_FALSE(e.Commande1.Enabled()) << '"' << invalide << '"';
    EXPECT_TRUE(e.Commande3.Enabled()) << '"' << invalide << '"';
  }

  struct Cas {
    bool supprimer_avant;
  };
  for (const Cas c : {Cas{true}, Cas{false}}) {
    e.Texte1.set_Text("1");
    e.Commande3.set_Enabled(c.supprimer_avant);
    e.Texte1.set_Text("2");
    EXPECT_EQ(e.Texte2.Text(), "") << "a free record has no text";
    EXPECT_EQ(noirs(e), 0) << "and a blank picture";
    EXPECT_FALSE(e.Commande1.Enabled());
    EXPECT_EQ(e.Commande3.Enabled(), c.supprimer_avant) << "\"&Supprimer\" keeps its state";
    EXPECT_EQ(e.img_lignes()[0][2], '!') << "the picture is still the one save and delete compare";
  }

  e.Texte1.set_Text("3");
  EXPECT_EQ(e.Texte2.Text(), "E") << "accented capitals are shown folded";
  EXPECT_EQ(fixtures::read_file(precis()), avant) << "showing writes nothing";
}

TEST_F(Editer, AnEmptyFileOpensOnRecordOneShowingNothing) {
  editer& e = ouvrir();
  EXPECT_EQ(e.Texte1.Text(), "1");
  EXPECT_EQ(e.Texte2.Text(), "");
  EXPECT_EQ(noirs(e), 0);
  script::Dialogs d;
  d.expect_message(
      cp1252::from_utf8("Désirez-vous atteindre le dernier enregistrement (fin du fichier de caractères précis)?"),
      platform::vbYes, "Atteindre");
  d.expect_message(cp1252::from_utf8("Il n'existe plus de correspondance au texte recherché"), platform::vbOK,
                   "Chercher suivant");
  script::double_click(e.Etiquette1);
  EXPECT_EQ(e.Texte1.Text(), "0");
  EXPECT_EQ(d.shown()[0].buttons, platform::vbYesNo + platform::vbInformation);
  script::click(e.Commande9);
}

TEST_F(Editer, SaveIsEnabledForOneToFiveCharactersNotAllSpaces) {
  fixtures::write_precise_file(precis(), {enregistrement(1, "a")});
  editer& e = ouvrir();
  struct Cas {
    std::string texte;
    bool actif;
  } cas[] = {{" ", false},      {"  ", false}, {"   ", false}, {"    ", false}, {"     ", false},
             {"abcdef", false}, {"a b", true}, {"", false},    {"abcde", true}, {" a", true}};
  for (const Cas& c : cas) {
    e.Texte2.set_Text(c.texte);
    EXPECT_EQ(e.Commande1.Enabled(), c.actif) << '"' << c.texte << '"';
  }
  e.Texte2.set_SelStart(2);
  script::type(e.Texte2, "\xC9");
  EXPECT_EQ(e.Texte2.Text(), " aE") << "typing folds accented capitals";
}

TEST_F(Editer, SaveWritesTheCodeOnlyWhileTheRecordHoldsThePictureShown) {
  fixtures::write_precise_file(
      precis(), {enregistrement(1, ""), enregistrement(2, "x"), enregistrement(3, "y"), enregistrement(4, "z")});
  charger_memoire_precise();
  editer& e = ouvrir();
  e.Texte1.set_Text("3");
  e.Texte2.set_Text("ab");
  script::click(e.Commande1);
  const std::string octets = fixtures::read_file(precis());
  EXPECT_EQ(octets.substr(1210, 5), std::string("ab\0\0\0", 5)) << "bytes 1211 to 1215";
  EXPECT_EQ(memoire_precise().enregistrement(3).code.texte(), "ab");
  EXPECT_EQ(e.Texte2.Text(), "ab") << "the display stays";

  // Record 1 has no text: the consolidation moves record 4 to record 3.
  script::click(e.Commande8);
  const std::string consolide = fixtures::read_file(precis());
  ASSERT_EQ(consolide.size(), 3u * 405);
  e.Texte2.set_Text("cd");
  script::click(e.Commande1);
  script::click(e.Commande3);
  EXPECT_EQ(fixtures::read_file(precis()), consolide) << "another picture stands at record 3 now";
  EXPECT_EQ(e.Texte1.Text(), "3");
}

TEST_F(Editer, DeletingTheLastRecordShowsNothingNew) {
  fixtures::write_precise_file(precis(), {enregistrement(1, "a"), enregistrement(2, "b"), enregistrement(3, "c")});
  charger_memoire_precise();
  editer& e = ouvrir();
  e.Texte1.set_Text("2");
  script::click(e.Commande3);
  EXPECT_EQ(e.Texte1.Text(), "3") << "the next record is shown";
  EXPECT_EQ(e.Texte2.Text(), "c");
  EXPECT_TRUE(memoire_precise().libre(2));

  script::click(e.Commande3);
  EXPECT_EQ(fixtures::read_file(precis()).substr(2 * 405 + 400, 5), std::string(5, '\0'));
  EXPECT_TRUE(memoire_precise().libre(3)) << "the memory follows";
  EXPECT_EQ(e.Texte1.Text(), "4");
  EXPECT_TRUE(pixel_de(e, 3)) << "the deleted record's picture is still shown";
  EXPECT_EQ(e.Texte2.Text(), "");
  EXPECT_TRUE(e.Commande3.Enabled());
  const std::string apres = fixtures::read_file(precis());
  script::click(e.Commande3);
  EXPECT_FALSE(e.Commande3.Enabled()) << "record 4 does not exist";
  EXPECT_EQ(fixtures::read_file(precis()), apres);
  EXPECT_EQ(e.Texte1.Text(), "4");
}

TEST_F(Editer, SearchesFindTheNextAndTheLastRecordOfTheSameText) {
  std::vector<fixtures::Precise_entry> entrees;
  for (int i = 1; i <= 10; ++i)
    entrees.push_back(enregistrement(i, i == 2 || i == 5 || i == 9 ? "a" : i == 7 ? "" : "b"));
  fixtures::write_precise_file(precis(), entrees);
  const std::string aucune = cp1252::from_utf8("Il n'existe plus de correspondance au texte recherché");
  const std::string question_derniere = cp1252::from_utf8("Faut-il rechercher le dernier caractère identique?");
  const std::string question_suivante = cp1252::from_utf8("Faut-il rechercher le prochain caractère identique?");
  editer& e = ouvrir();
  struct Cas {
    const char* numero;
    const char* texte;
    enum { suivant, dernier, double_clic_texte, double_clic_etiquette } commande;
    const char* attendu;  // the number box afterwards
    const char* titre;    // of the no-match message, if any
    const char* pourquoi;
  } cas[] = {
      {"1", "a", Cas::suivant, "2", nullptr, "the next identical record"},
      {"1", "a", Cas::dernier, "9", nullptr, "the last identical record, not the nearest"},
      {"9", "a", Cas::suivant, "9", "Chercher suivant", "none after 9"},
      {"9", "a", Cas::dernier, "9", "Chercher dernier", "none after 9"},
      {"3", "", Cas::suivant, "7", nullptr, "an empty text finds the next free record"},
      {"2.5", "a", Cas::suivant, "5", nullptr, "a fraction is cut first: from 2"},
      {"-4", "a", Cas::suivant, "2", nullptr, "below 0 counts as 0"},
      {"1", "a", Cas::double_clic_texte, "2", nullptr, "the double-click on the text asks, then searches"},
      {"1", "a", Cas::double_clic_etiquette, "9", nullptr, "the double-click on \"Texte:\" is the last identical"},
      {"1", "A", Cas::suivant, "1", "Chercher suivant", "case counts"},
  };
  for (const Cas& c : cas) {
    e.Texte1.set_Text(c.numero);
    e.Texte2.set_Text(c.texte);
    script::Dialogs d;
    if (c.commande == Cas::double_clic_texte)
      d.expect_message(question_suivante, platform::vbYes, "Rechercher suivant");
    if (c.commande == Cas::dernier || c.commande == Cas::double_clic_etiquette)
      d.expect_message(question_derniere, platform::vbYes, "Rechercher dernier");
    if (c.titre) d.expect_message(aucune, platform::vbOK, std::string(c.titre));
    switch (c.commande) {
      case Cas::suivant: script::click(e.Commande9); break;
      case Cas::dernier: script::click(e.Commande10); break;
      case Cas::double_clic_texte: script::double_click(e.Texte2); break;
      case Cas::double_clic_etiquette: script::double_click(e.Etiquette2); break;
    }
    EXPECT_EQ(e.Texte1.Text(), c.attendu) << c.pourquoi;
    EXPECT_EQ(d.pending(), 0) << c.pourquoi;
    if (c.titre == nullptr && c.commande == Cas::suivant) {
      EXPECT_EQ(d.shown().size(), 0u) << c.pourquoi;
    }
  }

  e.Texte1.set_Text("1");
  script::Dialogs d;
  d.expect_message(question_derniere, platform::vbNo);
  d.expect_message(question_suivante, platform::vbNo);
  script::click(e.Commande10);
  script::double_click(e.Texte2);
  EXPECT_EQ(e.Texte1.Text(), "1") << "No searches nothing";
  d.expect_message(
      cp1252::from_utf8("Désirez-vous atteindre le dernier enregistrement (fin du fichier de caractères précis)?"),
      platform::vbYes, "Atteindre");
  script::click(e.Commande11);
  EXPECT_EQ(e.Texte1.Text(), "10");
}

TEST_F(Editer, ArrowsAndActivationSetTheNumber) {
  std::vector<fixtures::Precise_entry> entrees;
  for (int i = 1; i <= 4; ++i) entrees.push_back(enregistrement(i, "a"));
  fixtures::write_precise_file(precis(), entrees);
  editer& e = ouvrir();
  e.Spin1.press_down();
  EXPECT_EQ(e.Texte1.Text(), "1") << "the down arrow stops at 1";
  e.Spin1.press_up();
  e.Spin1.press_up();
  EXPECT_EQ(e.Texte1.Text(), "3");
  EXPECT_TRUE(pixel_de(e, 3));
  e.Texte1.set_Text("4");
  e.Spin1.press_up();
  EXPECT_EQ(e.Texte1.Text(), "5") << "no upper bound";
  EXPECT_TRUE(pixel_de(e, 4)) << "past the last record nothing new is shown";

  struct Cas {
    int16_t garder;
    const char* attendu;
  } cas[] = {{0, "1"}, {1, "3"}, {0, "1"}};
  for (const Cas& c : cas) {
    e.Texte1.set_Text("3");
    e.garder_numero = c.garder;
    principale.set_Enabled(true);
    script::activate(principale);
    script::activate(e);
    EXPECT_EQ(e.Texte1.Text(), c.attendu) << "garder_numero " << c.garder;
    EXPECT_EQ(e.garder_numero, 0) << "kept once";
    EXPECT_FALSE(principale.Enabled()) << "each activation disables the main window";
  }
}

// What the user sees after an arrow or a one-key number: the record's picture
// on the screen, not only in the box's drawing, also when the text box was
// repainted at once (no event pass just before, as between two keys).
TEST_F(Editer, TheRecordReachedIsOnTheScreen) {
  // Record i: one ink cell in the middle row, at column 10 i.
  std::vector<fixtures::Precise_entry> entrees;
  for (int i = 1; i <= 4; ++i) {
    std::vector<std::string> art(21);
    art[20] = std::string(static_cast<size_t>(10 * i), ' ') + "!";
    entrees.push_back({art, "a"});
  }
  fixtures::write_precise_file(precis(), entrees);
  editer& e = ouvrir();
  const auto encre_vue = [&e](int i) {
    const platform::Picture vue = script::on_screen(e.Image1);
    return vue.width() > 10 * i && vue.height() > 20 && vue.pixel(10 * i, 20) == 0;
  };
  const auto sans_passe_recente = [] {
    script::process_events();
    std::this_thread::sleep_for(std::chrono::milliseconds(4 * platform::kYieldIntervalMs));
  };
  struct Cas {
    std::function<void()> geste;
    int enregistrement;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {[] {}, 1, "the record the activation shows"},
      {[&e] { e.Spin1.press_up(); }, 2, "the up arrow"},
      {[&e] { e.Spin1.press_up(); }, 3, "the up arrow again"},
      {[&e] { e.Spin1.press_down(); }, 2, "the down arrow"},
      {[&e] { e.Texte1.set_Text("4"); }, 4, "a one-digit number"},
  };
  for (const Cas& c : cas) {
    sans_passe_recente();
    c.geste();
    script::process_events();
    EXPECT_TRUE(encre_vue(c.enregistrement)) << c.pourquoi;
    EXPECT_FALSE(encre_vue(c.enregistrement == 2 ? 3 : 2)) << c.pourquoi << ": no other record's ink";
  }
}

TEST_F(Editer, QuitGivesTheMainWindowBackAndClosesBothEditors) {
  editeurs_test::ecrire_formes(formes(), {"a", "", "b"});
  editer& e = ouvrir();
  ::forme& f = forms::forme();
  f.Show();
  script::activate(e);
  ASSERT_FALSE(principale.Enabled());

  script::close_box(e);
  EXPECT_TRUE(e.loaded()) << "no close box: the window manager's request is refused";
  EXPECT_TRUE(e.Visible());

  const int repeints = principale.repeints;
  etat_memoire().nb_formes = 0;
  script::click(e.Commande2);
  EXPECT_TRUE(principale.Enabled());
  EXPECT_GT(principale.repeints, repeints) << "repainted at once";
  EXPECT_EQ(etat_memoire().nb_formes, 3) << "the shape slots counted again";
  EXPECT_FALSE(e.loaded());
  EXPECT_FALSE(f.loaded()) << "the shape editor closes too";
}

// Record 4's picture: 11 ink pixels in the top-left block, 3 in the next one.
std::vector<std::string> onze_et_trois() { return {"!!!!! !!", "!!!!!  !", "!"}; }

TEST_F(Editer, TheTransfersSendTheRecordToTheShapeEditor) {
  const std::string sans_numero = cp1252::from_utf8(
      " Vous devez sélectionner une valeur de numéro de forme. Dans le cas contraire, toute modification est "
      "inutile.");
  grille_forme attendue = fixtures::grid_from_art({"!."});
  std::string cellules(reinterpret_cast<const char*>(attendue.cases.data()), 128);
  struct Cas {
    bool sauver;                     // "==>>>", else "&Forme ===>"
    std::vector<std::string> codes;  // of the shape file's slots, "" free
    const char* numero;              // of the shape editor afterwards
    int slot;                        // where the shape goes, 0 nowhere
    const char* pourquoi;
  } cas[] = {
      {false, {"a", "b"}, "", 0, "the cells only, no slot"},
      {true, {"a", "b", "c", "d", "e", "f", "g"}, "8", 8, "after the 7 occupied slots"},
      {true, {"a", "b", "", "d"}, "3", 3, "a freed slot first"},
      {true, std::vector<std::string>(19999, "x"), "", 0, "no free slot: the number stays empty"},
  };
  for (const Cas& c : cas) {
    editeurs_test::ecrire_formes(formes(), c.codes);
    fixtures::write_precise_file(precis(), {enregistrement(1, "a"),
                                            enregistrement(2, "b"),
                                            enregistrement(3, "c"),
                                            {onze_et_trois(), "e"},
                                            enregistrement(5, "g")});
    const std::string avant = fixtures::read_file(formes());
    editer& e = ouvrir();
    e.Texte1.set_Text("4");
    script::Dialogs d;
    if (c.sauver && c.slot == 0) d.expect_message(sans_numero, platform::vbOK, "Enregistrement de forme");
    script::click(c.sauver ? e.Commande6 : e.Commande4);
    ::forme* f = forms::forme_existant();
    ASSERT_NE(f, nullptr) << c.pourquoi;
    EXPECT_TRUE(f->Visible()) << c.pourquoi;
    EXPECT_EQ(f->cases(), attendue) << c.pourquoi << ": cell 0 black, cell 1 blue, the rest red";
    EXPECT_EQ(f->Texte1.Text(), c.numero) << c.pourquoi;
    EXPECT_EQ(f->Texte2.Text(), c.sauver ? "e" : "") << c.pourquoi;
    EXPECT_EQ(f->Texte3.Text(), "e") << c.pourquoi << ": the sample text";
    EXPECT_EQ(f->Image3.picture().pixel(6, 0), 0) << c.pourquoi << ": the record's picture in the sample";
    EXPECT_EQ(f->Image3.picture().pixel(5, 0), 0x0000FF) << c.pourquoi;
    // Beside the editor, to the pixel the window system places it.
    EXPECT_NEAR(f->Left(), e.Left() + e.Width(), 2 * platform::kTwipsPerPixel) << c.pourquoi;
    EXPECT_NEAR(f->Top(), e.Top(), 2 * platform::kTwipsPerPixel) << c.pourquoi;
    if (c.slot) {
      EXPECT_EQ(editeurs_test::emplacement(formes(), c.slot), cellules + std::string("e\0\0\0\0", 5)) << c.pourquoi;
      EXPECT_GE(etat_memoire().nb_formes, c.slot) << c.pourquoi;
    } else {
      EXPECT_EQ(fixtures::read_file(formes()), avant) << c.pourquoi << ": the shape file unchanged";
    }
    EXPECT_FALSE(principale.Enabled());
    EXPECT_EQ(e.garder_numero, 1);
    script::activate(e);
    EXPECT_EQ(e.Texte1.Text(), "4") << c.pourquoi << ": back in the editor, the same record";
    forms::detruire_forme();
  }
}

TEST_F(Editer, NothingToTransferShowsNoShapeEditor) {
  fixtures::write_precise_file(precis(), {enregistrement(1, "a"), {onze_et_trois(), ""}});
  editeurs_test::ecrire_formes(formes(), {"a"});
  const std::string avant = fixtures::read_file(formes());
  editer& e = ouvrir();
  for (const char* numero : {"3", "0", "1.5"}) {
    e.Texte1.set_Text(numero);
    script::click(e.Commande6);
    script::click(e.Commande4);
    EXPECT_EQ(forms::forme_existant(), nullptr) << '"' << numero << '"' << ": an invalid number, nothing";
  }
  e.Texte1.set_Text("2");
  for (platform::CommandButton* b : {&e.Commande4, &e.Commande6}) {
    script::click(*b);
    ASSERT_NE(forms::forme_existant(), nullptr);
    EXPECT_TRUE(forms::forme_existant()->loaded()) << "a blank record: the shape editor loaded";
    EXPECT_FALSE(forms::forme_existant()->Visible()) << "but not shown";
    EXPECT_EQ(e.garder_numero, 1);
  }
  EXPECT_EQ(fixtures::read_file(formes()), avant);
}

}  // namespace
