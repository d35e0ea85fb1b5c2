/*
 * Drives the word lookup window through its controls and checks what it shows for a text, a word
 * base and an image library. Each test makes its own Aide, writes the files it needs to the
 * fixture's folder and opens the window with ouvrir; most then look words up with Aide::chercher
 * and read the captions, lists and boxes back. The picture animation is stepped by calling the
 * timer's Tick by hand, so the cells can be compared without waiting. The order of lookups within
 * a test matters, because the window is kept from one to the next.
 */
#include "writing_aid/ortho.h"

#include <gtest/gtest.h>

#include "aide_fixture.h"
#include "common/program.h"
#include "platform/events.h"
#include "platform/testing.h"
#include "writing_aid/animation.h"

namespace {

namespace script = platform::testing;
using fixtures::Aide;
using fixtures::Mot;

// The one-byte character between the words of an image index line. The lines below hold six of
// them before the space and the size, however many words are filled in, so a new line must keep
// that count.
constexpr const char* kSep = "\xA4";

// Line 3 ‹maison›, line 9 ‹mais›.
std::vector<Mot> maisons() {
  std::vector<Mot> m = fixtures::lignes({"porte", "toit", "maison", "mur", "x", "y", "z", "w", "mais"});
  // Flags 5 are 1 + 4, which a common noun shows as two ticked boxes. The synonyms are stored in
  // reverse order, so that the sorted list in the window differs from the record.
  m[2] = {"maison", kMotCommun, 5, "Maison", "Un b\xE2timent.", "logis\r\ndemeure"};
  m[8] = {"mais", 0, 0, "Mais", "Pourtant."};
  return m;
}

// The flags shown: the caption of every visible box, ticked or not.
std::vector<std::string> drapeaux(ortho& w, bool coches) {
  std::vector<std::string> out;
  const auto boites = w.coches();
  const auto textes = w.legendes();
  // Box and caption are separate controls paired by index: the box gives the visibility and the
  // tick, the label the text. A hidden box is left out even when its value is 1.
  for (int k = 0; k < 8; ++k)
    if (boites[k]->Visible() && (!coches || boites[k]->Value() == 1)) out.push_back(textes[k]->Caption());
  return out;
}

TEST(Ortho, OpensCentredOverTheWordsOfTheText) {
  Aide a;
  ortho& w = a.ouvrir("Le chat, le chat.\r\ngar\xE7on");
  EXPECT_EQ(w.Caption(), "Aide \xE0 la mise en forme de texte.");
  // The size asked for, and more by the frame a window manager adds.
  EXPECT_GE(w.Width(), 8955);
  EXPECT_GE(w.Height(), 5895);
  EXPECT_NEAR(w.Left() + w.Width() / 2, platform::Screen::Width() / 2, 60) << "centred";
  EXPECT_NEAR(w.Top() + w.Height() / 2, platform::Screen::Height() / 2, 60);
  // A spelling is listed once, in text order and without its punctuation. The second ‹chat› is
  // dropped, while ‹Le› and ‹le› stay apart because case counts here.
  EXPECT_EQ(Aide::liste(w.ListeModifiable1), (std::vector<std::string>{"Le", "chat", "le", "gar\xE7on"}));
  EXPECT_EQ(w.ListeModifiable1.Text(), "") << "no lookup at the opening";
  EXPECT_EQ(w.Etiquette13.Caption(), "0");
  EXPECT_EQ(w.Etiquette11.Caption(), "[Aucun]");
  EXPECT_EQ(w.Etiquette18.Caption(), "Emploi");
  EXPECT_TRUE(w.Minuterie1.Enabled());
  EXPECT_TRUE(w.Minuterie2.Enabled());
  w.Unload();
  EXPECT_FALSE(w.Minuterie1.Enabled()) << "the timers stop with the window";
  EXPECT_FALSE(w.Minuterie2.Enabled());
}

TEST(Ortho, TheLookupShowsTheEntryFound) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), maisons());
  ortho& w = a.ouvrir("Une maison, mais un MAISON.");
  struct Cas {
    std::string mot, numero, emploi, titre;
  };
  // The cases run in one window, so each must also replace what the one before it showed. The last
  // finds nothing and has to clear the entry word and the title left by ‹MAISON›.
  const Cas cas[] = {
      {"mais", "9", "mais", "Mais"},
      {"mai", "3", "maison", "Maison"},
      {"MAISON", "3", "maison", "Maison"},
      {"\xE9l\xE8ve", "[Aucun]", "", ""},
  };
  for (const Cas& c : cas) {
    Aide::chercher(w, c.mot);
    EXPECT_EQ(w.Etiquette11.Caption(), c.numero) << c.mot;
    EXPECT_EQ(w.Etiquette18.Caption(), c.emploi) << c.mot;
    EXPECT_EQ(w.Etiquette6.Caption(), c.titre) << c.mot;
  }
  Aide::chercher(w, "maison");
  EXPECT_EQ(w.Etiquette13.Caption(), "5");
  // The position 5 counts from 1, after ‹Une› and its space. The twelve characters after the word
  // are ‹, mais un MA›, comma and spaces included, so the second MAISON is cut after two letters.
  EXPECT_EQ(w.Etiquette10.Caption(), "...Une maison, mais un MA...") << "4 characters before, 12 after";
  EXPECT_EQ(Aide::liste(w.Liste1), (std::vector<std::string>{"demeure", "logis"})) << "sorted";
  EXPECT_EQ(w.Texte1.Text(), "Un b\xE2timent.");
  EXPECT_EQ(w.Etiquette14.Caption(), "Un b\xE2timent.");
  EXPECT_EQ(w.Etiquette17.Caption(), "Mot commun");
  EXPECT_EQ(drapeaux(w, true), (std::vector<std::string>{"F\xE9minin", "Pluriel en S"}));
  EXPECT_EQ(drapeaux(w, false).size(), 7u);
  EXPECT_TRUE(w.Ligne2.Visible());
  // A word absent from the text: no position, no context, still looked up.
  Aide::chercher(w, "mur");
  EXPECT_EQ(w.Etiquette13.Caption(), "0");
  EXPECT_EQ(w.Etiquette10.Caption(), "");
  EXPECT_EQ(w.Etiquette11.Caption(), "4");
  EXPECT_TRUE(w.Liste1.ListCount() == 0);
  Aide::chercher(w, "mais");
  EXPECT_EQ(w.Etiquette17.Caption(), "Verbe") << "class 0";
  EXPECT_EQ(drapeaux(w, false),
            (std::vector<std::string>{"Conjugu\xE9", "1\xB0 groupe", "2\xB0 groupe", "3\xB0 groupe", "transitif"}));
  EXPECT_TRUE(drapeaux(w, true).empty());
}

TEST(Ortho, ClassesAndFlagsAsTheRecordSays) {
  Aide a;
  // The flags set bits for which a class may have no box, and those must not turn up as ticks. A
  // common noun shows seven boxes, so 0x80 ticks nothing, while an adjective shows eight and 0x84
  // ticks two. ‹sans› is written without a record, so its class 3 and flags 3 do not reach the
  // window.
  fixtures::ecrire_base(a.dossier.path(), {{"sept", 7, 0xFF, "S"},
                                           {"nom", kMotCommun, 0x80, "N"},
                                           {"adj", kAdjectif, 0x84, "A"},
                                           {"inv", kMotInvariable, 0xFF, "I"},
                                           {"sans", 3, 3, "", "", "", false}});
  ortho& w = a.ouvrir("");
  struct Cas {
    std::string mot, classe;
    std::vector<std::string> coches;
    size_t montrees;
  };
  // clang-format off
  const Cas cas[] = {
      {"nom", "Mot commun", {}, 7},
      {"adj", "Adjectif/participe", {"Participe", "F\xE9minin en EUSE"}, 8},
      {"inv", "Mot invariable", {}, 0},
      {"sans", "Verbe", {}, 5},
      {"sept", "Verbe", {}, 0},  // names no class: the label keeps its text
  };
  // clang-format on
  for (const Cas& c : cas) {
    // The order of the cases counts: ‹sept› follows ‹sans›, whose label reads Verbe, and that text
    // is what remains. Placed after ‹inv›, it would be expected to keep Mot invariable.
    Aide::chercher(w, c.mot);
    EXPECT_TRUE(w.Etiquette17.Visible()) << c.mot;
    EXPECT_EQ(w.Etiquette17.Caption(), c.classe) << c.mot;
    EXPECT_EQ(drapeaux(w, true), c.coches) << c.mot;
    EXPECT_EQ(drapeaux(w, false).size(), c.montrees) << c.mot;
  }
  Aide::chercher(w, "rien");
  EXPECT_FALSE(w.Etiquette17.Visible()) << "[Aucun] hides the class";
  EXPECT_TRUE(drapeaux(w, false).empty());
}

TEST(Ortho, TheEntryArrowsStepThroughTheMatchingEntries) {
  Aide a;
  std::vector<Mot> mots = fixtures::lignes(std::vector<std::string>(15, "x"));
  mots[2] = {"mais", kMotInvariable, 0, "trois", "", "s3"};
  mots[8] = {"mais", kMotInvariable, 0, "neuf"};
  mots[11] = {"maisonnette", kMotCommun, 1, "douze"};
  mots[14] = {"mais", kMotInvariable, 0, "quinze"};
  fixtures::ecrire_base(a.dossier.path(), mots);
  ortho& w = a.ouvrir("mais");
  Aide::chercher(w, "mais");
  ASSERT_EQ(w.Etiquette11.Caption(), "3");
  w.Spin2.press_down();
  EXPECT_EQ(w.Etiquette11.Caption(), "9");
  EXPECT_EQ(w.Etiquette6.Caption(), "neuf");
  w.Spin2.press_down();
  EXPECT_EQ(w.Etiquette11.Caption(), "15") << "exact lines before ‹maisonnette›";
  w.Spin2.press_up();
  EXPECT_EQ(w.Etiquette11.Caption(), "9");
  w.Spin2.press_up();
  EXPECT_EQ(w.Etiquette11.Caption(), "3");
  EXPECT_EQ(Aide::liste(w.Liste1), std::vector<std::string>{"s3"});
  EXPECT_EQ(w.Etiquette13.Caption(), "1") << "the arrows leave the position alone";
  w.Spin2.press_up();
  EXPECT_EQ(w.Etiquette11.Caption(), "[Aucun]") << "past the first";
  EXPECT_EQ(w.Etiquette6.Caption(), "");
  EXPECT_EQ(w.Texte1.Text(), "");
  EXPECT_EQ(w.Liste1.ListCount(), 0);
  EXPECT_EQ(w.Etiquette18.Caption(), "");
  // With no entry shown the search starts from 0, before the first line, so a step down gives 3
  // again.
  w.Spin2.press_down();
  EXPECT_EQ(w.Etiquette11.Caption(), "3") << "from [Aucun] forward: the first";
}

TEST(Ortho, WithoutAWordListTheArrowsChangeNothing) {
  Aide a;
  // No base is written here, unlike in the tests above: the window must open and answer without
  // one.
  ortho& w = a.ouvrir("mot");
  Aide::chercher(w, "mot");
  EXPECT_EQ(w.Etiquette11.Caption(), "[Aucun]");
  EXPECT_EQ(w.Etiquette13.Caption(), "1") << "the text is still searched";
  w.Spin2.press_down();
  EXPECT_EQ(w.Etiquette11.Caption(), "[Aucun]");
}

// The index of the image library: `lignes` over a store of pictures of these sizes.
void bibliotheque(const Aide& a, const std::vector<std::pair<std::string, int>>& lignes) {
  std::string index, stock;
  for (const auto& [mots, taille] : lignes) {
    index += mots + " " + std::to_string(taille) + "\r\n";
    // A picture is filled with one letter taken from its offset in the store, before it is
    // appended. Pictures at 0, 10 and 30 hold a, k and e, so a read from a wrong offset shows in
    // the bytes.
    stock += std::string(static_cast<size_t>(taille), static_cast<char>('a' + stock.size() % 26));
  }
  fixtures::write_file(a.dossier.file("imgini.zub"), index);
  fixtures::write_file(a.dossier.file("imgbmp.zub"), stock);
}

std::vector<int> ticks(ortho& w, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    // The cell is read after the step, so the cell shown before the first tick is not in the
    // result.
    w.Minuterie2.Tick();
    out.push_back(w.cellule_animation());
  }
  return out;
}

std::vector<int> de_a(int premiere, int derniere) {
  std::vector<int> v;
  const int pas = premiere <= derniere ? 1 : -1;
  // The end value is included in both directions, since the loop stops one step beyond it: de_a(1,
  // 3) gives 1, 2, 3 and de_a(3, 1) gives 3, 2, 1.
  for (int c = premiere; c != derniere + pas; c += pas) v.push_back(c);
  return v;
}

TEST(Ortho, ThePictureOfTheWordIsExtractedAndAnimated) {
  Aide a;
  // The second line has separators and no words: a deleted picture whose 20 bytes still lie in the
  // store. ‹Chat› is the second word of its line and has a capital, so the lookup must go past the
  // first word and fold case.
  bibliotheque(a, {{std::string("chien") + kSep + kSep + kSep + kSep + kSep + kSep, 10},
                   {std::string(kSep) + kSep + kSep + kSep + kSep + kSep, 20},
                   {std::string("animal") + kSep + "Chat" + kSep + kSep + kSep + kSep + kSep, 30}});
  fixtures::ecrire_base(a.dossier.path(), {{"matou", kMotCommun, 0, "chat"}});
  ortho& w = a.ouvrir("un chat");
  // The sequence is 1 to 31, 30 down to 0, then 1: it covers the turn at both ends, where no cell
  // is repeated.
  std::vector<int> repos = de_a(1, 31);
  for (int c : de_a(30, 0)) repos.push_back(c);
  repos.push_back(1);
  EXPECT_EQ(ticks(w, static_cast<int>(repos.size())), repos) << "no picture yet: back and forth";

  // The base holds ‹matou› alone, so no entry is found and the word looked up serves as the key
  // itself.
  Aide::chercher(w, "chat");
  EXPECT_EQ(w.cellule_animation(), kCelluleImageTrouvee);
  // The offset 30 gives the letter e, as 30 % 26 is 4. Skipping the deleted line's bytes would
  // read from 10 and begin with k.
  EXPECT_EQ(fixtures::read_file(a.dossier.file("temp.bmp")), std::string(30, 'e'))
      << "the picture after 10 + 20 bytes, the deleted one counted";
  // The cells of a found picture run once, 24 steps from 33 to 56, and the two further ticks must
  // stay on 56.
  std::vector<int> trouvee = de_a(33, 56);
  trouvee.insert(trouvee.end(), {56, 56});
  EXPECT_EQ(ticks(w, static_cast<int>(trouvee.size())), trouvee);

  // The title of an entry is the key: ‹matou› finds the picture of ‹chat›.
  Aide::chercher(w, "matou");
  EXPECT_EQ(w.cellule_animation(), kCelluleImageTrouvee);
  ticks(w, 3);
  // A title change forgets the picture.
  Aide::chercher(w, "x");
  EXPECT_EQ(w.cellule_animation(), 1) << "the lookup brings a found picture's cell back to 1";
  EXPECT_TRUE(fixtures::file_exists(a.dossier.file("temp.bmp"))) << "the title was already empty at the change";
  Aide::chercher(w, "matou");
  ticks(w, 2);
  ASSERT_GT(w.cellule_animation(), kCelluleImageTrouvee);
  // The caption is set directly while a picture is shown, so the title's change alone has to reset
  // the cell and delete the extracted file.
  w.Etiquette6.set_Caption("autre");
  EXPECT_EQ(w.cellule_animation(), 0);
  EXPECT_FALSE(fixtures::file_exists(a.dossier.file("temp.bmp")));

  Aide::chercher(w, "chat");
  ticks(w, 30);
  EXPECT_EQ(w.cellule_animation(), 56);
  script::click(w.Commande1);
  // The same object comes back after Commande1, so the animation state of the earlier showing is
  // still in it.
  ortho& encore = a.ouvrir("chat");
  EXPECT_EQ(&encore, &w);
  EXPECT_EQ(ticks(w, 2), (std::vector<int>{56, 56})) << "opened again: the found picture's last cell, held";
  EXPECT_EQ(w.pas_animation(), 0);
}

TEST(Ortho, NoPictureForAnEmptyKeyOrWithoutAnIndex) {
  Aide a;
  ortho& w = a.ouvrir("chat");
  Aide::chercher(w, "chat");
  EXPECT_LT(w.cellule_animation(), kCelluleImageTrouvee);
  // The index appears while the window is already open, so the lookup has to read the files again
  // instead of remembering that there were none.
  bibliotheque(a, {{std::string("chat") + kSep + kSep + kSep + kSep + kSep + kSep, 3}});
  Aide::chercher(w, "chat ");
  EXPECT_EQ(w.cellule_animation(), kCelluleImageTrouvee) << "one trailing space is dropped from the key";
}

TEST(Ortho, APictureBeyondTheStoreEndsTheLookupWithOneMessageAnOpening) {
  Aide a;
  // This call is needed for the store of 10 + 20 bytes; the index it writes is replaced just
  // below.
  bibliotheque(a, {{std::string("chien") + kSep + kSep + kSep + kSep + kSep + kSep, 10},
                   {std::string("chat") + kSep + kSep + kSep + kSep + kSep + kSep, 20}});
  // The first line claims more than the store holds.
  fixtures::write_file(a.dossier.file("imgini.zub"), std::string("chien") + kSep + kSep + kSep + kSep + kSep + kSep +
                                                         " 9223372036854775807\r\n" + "chat" + kSep + kSep + kSep +
                                                         kSep + kSep + kSep + " 20\r\n");
  ortho& w = a.ouvrir("chat");
  {
    script::Dialogs d;
    // The literal is split after \xE9 because the e that follows would otherwise be read as
    // another hex digit of the escape.
    d.expect_message(
        "Le fichier \"imgini.zub\" est endommag\xE9: sa ligne 1 annonce une image qui d\xE9passe la fin "
        "du fichier \"imgbmp.zub\". La biblioth\xE8que d'images est laiss\xE9"
        "e telle qu'elle est.",
        platform::vbOK, "Biblioth\xE8que d'images");
    Aide::chercher(w, "chat");
  }
  EXPECT_LT(w.cellule_animation(), kCelluleImageTrouvee) << "no picture from a wrapped position";
  Aide::chercher(w, "chats");
  Aide::chercher(w, "chat");
  EXPECT_LT(w.cellule_animation(), kCelluleImageTrouvee) << "told once: no further message";
}

TEST(Ortho, NouveauPopsUpItsMenu) {
  Aide a;
  ortho& w = a.ouvrir("");
  // Popups recorded earlier are dropped, so the list compared below comes from this click alone.
  script::clear_popups();
  script::click(w.Commande4);
  EXPECT_EQ(script::popups(), std::vector<std::string>{"Nouveau"});
  EXPECT_EQ(w.menu_nouveau_mot.Caption(), "&Mot");
  EXPECT_EQ(w.menu_nouvelle_image.Caption(), "&Image");
}

}  // namespace
