// The word-list editor driven offscreen from the translator's toolbar: its
// pages, adding (one entry, the capitals question, the bulk table),
// deleting, both saves byte for byte with the save prompt, failures, the
// reload question when it closes, and its search window.
#include "translator/eng_edi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "common/text_file.h"
#include "outils_essai.h"
#include "translator/eng_cher.h"

namespace {

using outils_essai::Fichiers;
using outils_essai::Outils;
namespace script = platform::testing;
using Liste = std::vector<std::string>;

// Stands between the French and the English side of an item in the list, so an expected item is
// written "chat" + kS + "cat".
const std::string kS = " \x1f ";
// The parentheses matter: with braces the two values would be taken as a list of characters,
// giving a string of two instead of 38 underscores.
const std::string kTrait(38, '_');
const std::string kQuestionEnregistrer =
    "Etes-vous sur de vouloir enregistrer l'ensemble des mots contenus dans cette (ces) liste(s)?";
const std::string kInvite =
    "La liste affich\xE9"
    "e a \xE9t\xE9 modifi\xE9"
    "e. Faut-il enregistrer les changements?";
const std::string kRecharger = "Faut-il remettre \xE0 jour les listes de traduction?";
const std::string kPasTrouve =
    "Le mot cherch\xE9 n'a pas \xE9t\xE9 trouv\xE9 dans la (les) liste(s) affich\xE9"
    "e(s).";
// The second message is the first with its final full stop taken off and an ending added, so the
// two cannot drift apart here.
const std::string kPasApres = kPasTrouve.substr(0, kPasTrouve.size() - 1) + " apr\xE8s la position actuelle.";

// Reads only what the list box shows, which is one page. Tests that need another page go through
// `chaine()` instead.
Liste items(const platform::ListBox& l) {
  Liste r;
  for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
  return r;
}

// Gives n different words in a scrambled order, so that a list has real sorting to do. 7919 is
// prime, so the remainders cover 0 to n - 1 once each as long as n is not a multiple of it, which
// holds for the sizes used here. For n = 30002 the list starts m000000, m007919, m015838.
std::string mots(int n) {
  std::string t;
  char m[16];
  for (int i = 0; i < n; ++i) {
    std::snprintf(m, sizeof m, "m%06d\r\n", (i * 7919) % n);
    t += m;
  }
  return t;
}

// Fills both boxes and clicks the add button. The English side stays empty for the identical-word
// list. If the addition raises a question, its answer must be scripted before the call.
void ajouter(eng_edi& w, const std::string& f, const std::string& a = "") {
  w.Texte1.set_Text(f);
  w.Texte2.set_Text(a);
  script::click(w.Commande3);
}

TEST(EngEdi, OpensOnTheIdenticalWordsAndPagesThroughTheChain) {
  // 30002 words are just enough for three pages: 15000 on the first, 15001 on the second and the
  // last one on the third. Page 1 holding one item fewer than page 2 is expected, not a slip in
  // the numbers.
  Outils o({{"english2.zub", mots(30002)}, {"english1.zub", join_lines({"chat", "cat"})}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  EXPECT_FALSE(e.Enabled());
  EXPECT_EQ(w.Caption(),
            "Editeur de dictionnaire Fran\xE7"
            "ais/Anglais");
  EXPECT_EQ(w.Option3.Caption(),
            "Mots multiples fran\xE7"
            "ais ou Anglais");
  EXPECT_NE(w.Option1.Value(), 0);
  EXPECT_FALSE(w.Texte2.Visible());
  // Sized before it is shown: its frame, known once shown, may add a few pixels.
  EXPECT_NEAR(w.Height(), 3810, 90) << "the bulk table hidden";
  struct Pas {
    bool suivant;
    std::string page;
    int items;
  };
  EXPECT_EQ(w.Liste.ListCount(), 15000);
  EXPECT_TRUE(w.Etiquette1.Visible() && w.Spin1.Visible());
  EXPECT_TRUE(w.Etiquette2.Visible()) << "\"Liste en cours:\" below the shortened list";
  EXPECT_EQ(w.Liste.Height(), 2760);
  // Up to page 3, once more against the end, then back down to page 1 and once more against the
  // start. The third and sixth presses must change neither the page number nor the items.
  for (const Pas& p : {Pas{true, "2", 15001}, Pas{true, "3", 1}, Pas{true, "3", 1}, Pas{false, "2", 15001},
                       Pas{false, "1", 15000}, Pas{false, "1", 15000}}) {
    if (p.suivant) w.Spin1.press_up();
    else w.Spin1.press_down();
    EXPECT_EQ(w.Etiquette1.Caption(), p.page);
    EXPECT_EQ(w.Liste.ListCount(), p.items) << "page " << p.page;
    EXPECT_EQ(w.Liste.Height(), 2760);
  }
  // The pair list has one item and so one page: the page controls go away and the list grows from
  // 2760 to 3150 to take up their room.
  script::click(w.Option2);
  EXPECT_EQ(items(w.Liste), Liste{"chat" + kS + "cat"});
  EXPECT_FALSE(w.Etiquette1.Visible() || w.Spin1.Visible()) << "one page";
  EXPECT_EQ(w.Liste.Height(), 3150);
  EXPECT_FALSE(w.Etiquette2.Visible()) << "the full-height list covers its label";
  EXPECT_TRUE(w.Texte2.Visible());
  script::click(w.Commande1);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(e.Enabled()) << "the translator is given back";
}

TEST(EngEdi, AddingTheCapitalsQuestionDuplicatesAndDeleting) {
  Outils o({{"english1.zub", join_lines({"maison", "house"})}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  script::click(w.Option2);
  // "Paris" on both sides cannot be added to the pair list. "Paris" with "paris" can, because the
  // sides are compared as typed; the question then lowers the first one, so the stored pair has
  // equal sides after all.
  w.Texte1.set_Text("Paris");
  w.Texte2.set_Text("Paris");
  EXPECT_FALSE(w.Commande3.Enabled()) << "equal sides";
  {
    script::Dialogs d;
    d.expect_message("Supprimer les Majuscules\r\n" + kTrait + "\r\nParis\r\n" + kTrait + "\r\nparis", platform::vbYes,
                     "Majuscules");
    ajouter(w, "Paris", "paris");
  }
  EXPECT_EQ(items(w.Liste), (Liste{"maison" + kS + "house", "paris" + kS + "paris"}));
  // Holds the number of the changed list, 2 for the pairs of english1.zub and 1 for the identical
  // words, and goes back to 0 once the changes are saved.
  EXPECT_EQ(etat_traducteur().liste_trad_modifiee, 2);
  EXPECT_TRUE(w.Commande5.Enabled()) << "Recharger";

  w.Liste.set_ListIndex(0);
  EXPECT_EQ(w.Texte1.Text() + "/" + w.Texte2.Text(), "maison/house");
  EXPECT_TRUE(w.Commande4.Enabled());
  script::click(w.Commande3);
  EXPECT_EQ(w.Liste.ListCount(), 2) << "the selected entry itself is not added again";
  // With the entry still selected, changing one box adds a new entry and leaves the selected one
  // alone. "home" sorts before "house", so it takes the first place.
  w.Texte2.set_Text("home");
  script::click(w.Commande3);
  EXPECT_EQ(items(w.Liste), (Liste{"maison" + kS + "home", "maison" + kS + "house", "paris" + kS + "paris"}));
  // Taking the selection away separates two rules: the add above was refused for the selected
  // entry, and this one must be refused because the entry exists elsewhere in the list.
  w.Liste.set_ListIndex(-1);
  ajouter(w, "paris", "paris");
  EXPECT_EQ(w.Liste.ListCount(), 3) << "an entry is never added twice";
  EXPECT_FALSE(w.Commande3.Enabled());

  script::Dialogs d;
  d.expect_message(
      "Etes-vous sur de vouloir supprimer la ligne s\xE9lectionn\xE9"
      "e?",
      platform::vbYes, "Supprimer");
  w.Liste.set_ListIndex(0);
  // A double click deletes the selected line through the same confirmation, so its answer is
  // scripted before the click.
  w.Liste.DblClick();
  EXPECT_EQ(items(w.Liste), (Liste{"maison" + kS + "house", "paris" + kS + "paris"}));
  EXPECT_EQ(w.Texte1.Text() + "/" + w.Texte2.Text(), "maison/home") << "the boxes still hold it";
  EXPECT_TRUE(w.Commande3.Enabled()) << "it can be added back at once";
  EXPECT_FALSE(w.Commande4.Enabled());
}

TEST(EngEdi, TheAddThatMakesASecondPageIsReachedThroughTheSearch) {
  // 15000 words fill page 1 exactly, so one more is what opens page 2. "zzz" sorts after every
  // word starting with "m", so the item that moves to the new page is the added one itself.
  Outils o({{"english2.zub", mots(15000)}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  ajouter(w, "zzz");
  EXPECT_EQ(w.chaine().pages(), 2);
  EXPECT_EQ(w.chaine().page(2).text(0), "zzz") << "the item that sorts last";
  EXPECT_EQ(w.Liste.ListCount(), 15000);
  EXPECT_FALSE(w.Etiquette1.Visible() || w.Spin1.Visible()) << "hidden until the next loading";
  script::click(w.Commande8);
  eng_cher& c = *forms::eng_cher_existant();
  // The window's activation is driven by hand here, before its boxes are read and its search is
  // used.
  script::activate(c);
  EXPECT_NE(c.check3D1.Value(), 0);
  EXPECT_NE(c.Check3D2.Value(), 0);
  EXPECT_FALSE(c.check3D1.Enabled() || c.Check3D2.Enabled()) << "the identical-word list: both sides, fixed";
  c.Texte1.set_Text("zzz");
  script::click(c.Commande1);
  EXPECT_EQ(w.Etiquette1.Caption(), "2");
  EXPECT_EQ(items(w.Liste), Liste{"zzz"});
  EXPECT_EQ(w.Liste.ListIndex(), 0);
  EXPECT_EQ(w.Texte1.Text(), "zzz") << "selected as a click would";
  EXPECT_TRUE(w.Commande4.Enabled());
  // The search moves to page 2 without resizing the list. Page 1 was loaded when it was the only
  // page, at full height, and that height stays.
  EXPECT_EQ(w.Liste.Height(), 3150) << "page 1's height";
}

TEST(EngEdi, TheBulkTableSendsItsPairs) {
  Outils o({});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  script::click(w.Option3);
  // The button shows and hides the bulk table in turn. An odd number of clicks leaves it shown for
  // the steps below.
  for (int h : {8340, 3810, 8340}) {
    script::click(w.Commande10);
    EXPECT_EQ(w.Height(), h);
  }
  // Line n of one box goes with line n of the other. The first pair loses "et" and "and" and
  // becomes la maison / the house, the second has a number, the third a bracket, and the fourth is
  // sent as it stands.
  w.Texte3.set_Text("et la maison\r\n12\r\n[chien] noir\r\nle chat");
  w.Texte4.set_Text("and the house\r\ntwelve\r\nblack dog\r\nthe cat");
  script::click(w.Commande6);
  EXPECT_EQ(items(w.Liste), (Liste{"la maison" + kS + "the house", "le chat" + kS + "the cat"}))
      << "et/and cut; a number and a bracket are not sent";
  // With this box ticked each pair is confirmed before it is sent, which the untouched count after
  // answering No shows.
  w.Coche1.set_Value(1);
  script::click(w.Commande7);
  EXPECT_EQ(w.Texte3.Text() + w.Texte4.Text(), "");
  w.Texte3.set_Text("un chien");
  w.Texte4.set_Text("a dog");
  script::Dialogs d;
  d.expect_message("Envoyer dans le dictionnaire:\r\n" + kTrait + "\r\nun chien\r\n" + kTrait + "\r\na dog",
                   platform::vbNo, "Envoyer");
  script::click(w.Commande6);
  EXPECT_EQ(w.Liste.ListCount(), 2) << "No passes the pair over";
}

TEST(EngEdi, BothSavesByteForByte) {
  // The two ways to save: the button, and the prompt that appears when a changed list is about to
  // be replaced. They do not write the same bytes in all cases, so both are driven over the same
  // starting files.
  enum class Voie { bouton, invite };
  struct Cas {
    // Number of the list, 1 to 3, turned into an index with `code - 1` to pick its option button.
    // The file name in the case has to belong to the same list.
    int code;
    std::string fichier, contenu;
    std::string f, a;
    Voie voie;
    std::string ecrit;
    int reste;  // items in the chain after the save
    const char* pourquoi;
  };
  // Two equal pairs, so the list shows two items and three after the addition. Both ways write
  // chat/cat once. Only the prompt also reloads, which is why 2 items remain there and 3 after the
  // button.
  const std::string doubles = join_lines({"chat", "cat", "chat", "cat"});
  // The first pair has no English side and the second has a TAB inside. Both count among the 3
  // items left in the list, yet the file ends up with chien/dog alone, so saving drops these lines
  // from disk.
  const std::string incomplets = join_lines({"chat", "", "lune\tx", "moon"});
  // clang-format off
  const Cas cas[] = {
      {3, "english3.zub", "", "l'  homme", "the  man", Voie::bouton, "l'homme\r\nthe man\r\n", 1,
       "an empty file, one pair added; double spaces and the space after an apostrophe go"},
      {3, "english3.zub", "", "l'  homme", "the  man", Voie::invite, "l'homme\r\nthe man\r\n", 1, "the same, by the prompt"},
      {2, "english1.zub", doubles, "chien", "dog", Voie::invite, join_lines({"chat", "cat", "chien", "dog"}), 2,
       "equal neighbours written once; the prompt's save drops the second from the chain"},
      {2, "english1.zub", doubles, "chien", "dog", Voie::bouton, join_lines({"chat", "cat", "chien", "dog"}), 3,
       "the button leaves both in the chain"},
      {2, "english1.zub", incomplets, "chien", "dog", Voie::bouton, join_lines({"chien", "dog"}), 3,
       "an empty side and a TAB: shown, never written"},
      {1, "english2.zub", "Paris\r\n", "paris", "", Voie::bouton, "paris\r\n", 2, "the button writes only paris"},
      {1, "english2.zub", "Paris\r\n", "paris", "", Voie::invite, "Paris\r\nparis\r\n", 2, "the prompt writes both"},
  };
  // clang-format on
  for (const Cas& k : cas) {
    Outils o(Fichiers{{k.fichier, k.contenu}});
    english& e = o.ouvrir();
    eng_edi& w = o.editeur(e);
    platform::OptionButton* options[] = {&w.Option1, &w.Option2, &w.Option3};
    script::click(*options[k.code - 1]);
    ajouter(w, k.f, k.a);
    script::Dialogs d;
    if (k.voie == Voie::bouton) {
      d.expect_message(kQuestionEnregistrer, platform::vbYes, "Enregistrer");
      script::click(w.Commande2);
    } else {
      d.expect_message(kInvite, platform::vbYes, "Enregistrer");
      // Reloading a changed list raises the prompt; Yes writes the list first and then loads the
      // file again.
      script::click(w.Commande5);
    }
    EXPECT_EQ(o.fichier(k.fichier), k.ecrit) << k.pourquoi;
    EXPECT_EQ(w.Liste.ListCount(), k.reste) << k.pourquoi;
    EXPECT_EQ(etat_traducteur().liste_trad_modifiee, 0) << k.pourquoi;
    EXPECT_FALSE(w.Commande5.Enabled()) << k.pourquoi;
    // Only the button's save raises this counter, which is what later makes the closing editor
    // offer to reload the translator's lists.
    EXPECT_EQ(eng_edi::listes_enregistrees, k.voie == Voie::bouton ? 1 : 0) << k.pourquoi;
    // The rewrite goes through a temporary file, and none may stay behind in the folder after a
    // save.
    EXPECT_FALSE(fixtures::file_exists(o.dossier.file("english1.tmp")) ||
                 fixtures::file_exists(o.dossier.file("english2.tmp")) ||
                 fixtures::file_exists(o.dossier.file("english3.tmp")));
  }
}

TEST(EngEdi, TheSavePromptsThreeAnswersAndReloading) {
  Outils o({{"english2.zub", "taxi\r\n"}, {"english1.zub", join_lines({"chat", "cat"})}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  ajouter(w, "radio");
  // One script of answers serves the whole test. Each answer is added just before the click that
  // needs it, and the check at the end shows that none was left over.
  script::Dialogs d;
  d.expect_message(kInvite, platform::vbCancel, "Enregistrer");
  script::click(w.Option2);
  // The click has already moved the option when the question comes, so Cancel has to put the old
  // option back as well as keep the list.
  EXPECT_NE(w.Option1.Value(), 0) << "Cancel keeps the changed list and its option";
  EXPECT_EQ(w.Option2.Value(), 0);
  EXPECT_EQ(items(w.Liste), (Liste{"radio", "taxi"}));
  d.expect_message(kInvite, platform::vbNo, "Enregistrer");
  script::click(w.Option2);
  EXPECT_EQ(items(w.Liste), Liste{"chat" + kS + "cat"}) << "No loads the new list";
  EXPECT_EQ(o.fichier("english2.zub"), "taxi\r\n") << "and the changes are lost";
  script::click(w.Option1);
  ajouter(w, "radio");
  d.expect_message(kInvite, platform::vbYes, "Enregistrer");
  script::click(w.Option2);
  EXPECT_EQ(o.fichier("english2.zub"), "radio\r\ntaxi\r\n") << "Yes writes the changed list first";
  EXPECT_EQ(items(w.Liste), Liste{"chat" + kS + "cat"});
  ajouter(w, "chien", "dog");
  // The list in question is now english1.zub, with chien/dog added. No reads the file again, and
  // the addition is gone with it.
  d.expect_message(kInvite, platform::vbNo, "Enregistrer");
  script::click(w.Commande5);
  EXPECT_EQ(items(w.Liste), Liste{"chat" + kS + "cat"}) << "Recharger answered No reads the file again";
  EXPECT_FALSE(w.Commande5.Enabled());
  EXPECT_EQ(d.pending(), 0);
}

TEST(EngEdi, ACloseFromOutsideGoesTheWayOfQuitter) {
  Outils o(Fichiers{{"english2.zub", "taxi\r\n"}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  ajouter(w, "radio");
  script::Dialogs d;
  // Closing a changed list asks the same question as leaving it for another one. Cancel must stop
  // the closing altogether, and the translator stays disabled because the editor is still open.
  d.expect_message(kInvite, platform::vbCancel, "Enregistrer");
  script::close_box(w);
  EXPECT_TRUE(w.loaded()) << "Cancel keeps the editor open, as for \"&Quitter\"";
  EXPECT_FALSE(e.Enabled());
  d.expect_message(kInvite, platform::vbNo, "Enregistrer");
  script::close_box(w);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(e.Enabled()) << "the translator is given back";
  EXPECT_EQ(o.fichier("english2.zub"), "taxi\r\n");
  EXPECT_EQ(d.pending(), 0);
}

TEST(EngEdi, AFailedSaveSaysSoKeepsTheChangesAndQuittingAsksAgain) {
  // Two causes for the same failure: a writer that reports it, and a folder that really refuses
  // the write. The second goes through the real writer, so it also covers what that one does on an
  // error.
  enum class Panne { ecriture, dossier };
  for (Panne panne : {Panne::ecriture, Panne::dossier}) {
    Outils o(Fichiers{{"english2.zub", "taxi\r\n"}});
    english& e = o.ouvrir();
    eng_edi& w = o.editeur(e);
    ajouter(w, "radio");
    // An optional lets the read-only state start only in the case that needs it and end early
    // through `reset`, before the save that must succeed. It also ends with the loop's body.
    std::optional<fixtures::Unwritable> lecture_seule;
    if (panne == Panne::ecriture) {
      ecrivain_outils_trad() = [](const std::string&, const std::string&, std::string_view) { return false; };
    } else {
      lecture_seule.emplace(o.dossier.path());
      if (!lecture_seule->works()) continue;  // nothing stops this user writing here
    }
    const std::string echec =
        "Le fichier english2.zub n'a pas pu \xEAtre enregistr\xE9 ; il est rest\xE9 tel qu'il \xE9tait.";
    script::Dialogs d;
    // The answers are scripted in the order they appear: the question first, then the notice of
    // failure once Yes has been answered.
    d.expect_message(kQuestionEnregistrer, platform::vbYes, "Enregistrer");
    d.expect_message(echec, platform::vbOK, "Enregistrer");
    script::click(w.Commande2);
    EXPECT_EQ(o.fichier("english2.zub"), "taxi\r\n");
    // The mark of change must survive a failed save. If it were cleared, quitting would ask
    // nothing and the added "radio" would be lost.
    EXPECT_EQ(etat_traducteur().liste_trad_modifiee, 1) << "still unsaved";
    EXPECT_TRUE(w.Commande5.Enabled());
    EXPECT_EQ(eng_edi::listes_enregistrees, 0);
    d.expect_message(kInvite, platform::vbYes, "Enregistrer");
    d.expect_message(echec, platform::vbOK, "Enregistrer");
    script::click(w.Commande1);
    EXPECT_TRUE(w.loaded()) << "the prompt's failed save keeps the editor open";
    EXPECT_EQ(items(w.Liste), (Liste{"radio", "taxi"}));
    // Both causes are lifted here, though only one is in force in each round; lifting the other
    // does nothing. An empty function brings back the normal writing, as the successful save below
    // shows.
    lecture_seule.reset();
    ecrivain_outils_trad() = {};
    d.expect_message(kInvite, platform::vbYes, "Enregistrer");
    script::click(w.Commande1);
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(o.fichier("english2.zub"), "radio\r\ntaxi\r\n");
    EXPECT_EQ(d.pending(), 0);
  }
}

TEST(EngEdi, AnUnreadableWordFileIsNeverWrittenOver) {
  struct Cas {
    const char* pourquoi;
    // Puts something at the word file's path that exists but cannot be read as a file. The link's
    // target is relative, so it resolves in its own folder, back to the link itself.
    std::function<void(const std::string& chemin)> faire;  // what stands as english1.zub
    std::function<bool(const std::string& chemin)> reste;  // it is still there
  };
  const Cas cas[] = {
      {"a folder", [](const std::string& c) { std::filesystem::create_directory(c); },
       [](const std::string& c) { return std::filesystem::is_directory(c); }},
      {"a link to itself, which cannot be looked at",
       [](const std::string& c) { std::filesystem::create_symlink("english1.zub", c); },
       [](const std::string& c) { return std::filesystem::is_symlink(std::filesystem::symlink_status(c)); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Outils o({});
    // The obstacle is in place before the translator opens, so every read of english1.zub in the
    // test meets it.
    c.faire(o.dossier.file("english1.zub"));
    std::vector<std::string> ecrits;
    // This writer notes each path and then does the real rewrite. An empty list at the end proves
    // that the editor refused before writing, rather than trying and failing.
    ecrivain_outils_trad() = [&](const std::string& chemin, const std::string& tmp, std::string_view contenu) {
      ecrits.push_back(chemin);
      return rewrite_atomically(chemin, tmp, contenu);
    };
    english& e = o.ouvrir();
    eng_edi& w = o.editeur(e);
    script::Dialogs d;
    // An unreadable file and a missing one both give an empty list, but only the first has a
    // message. Without that difference, saving the empty list would replace a file whose content
    // was never seen.
    d.expect_message(
        "Le fichier english1.zub n'a pas pu \xEAtre lu : la liste est vide, et l'\xE9"
        "diteur ne "
        "l'enregistrera pas \xE0 sa place.",
        platform::vbOK, "Chargement");
    script::click(w.Option2);
    EXPECT_EQ(w.Liste.ListCount(), 0);
    ajouter(w, "chat", "cat");
    d.expect_message(kQuestionEnregistrer, platform::vbYes, "Enregistrer");
    d.expect_message("Le fichier english1.zub n'a pas pu \xEAtre enregistr\xE9 ; il est rest\xE9 tel qu'il \xE9tait.",
                     platform::vbOK, "Enregistrer");
    script::click(w.Commande2);
    EXPECT_TRUE(c.reste(o.dossier.file("english1.zub")));
    EXPECT_TRUE(ecrits.empty()) << "nothing was even tried";
    // The list was changed and could not be saved, so leaving it raises the prompt. No gives the
    // change up and lets the next list load.
    d.expect_message(kInvite, platform::vbNo, "Enregistrer");
    script::click(w.Option3);
    EXPECT_EQ(w.Liste.ListCount(), 0) << "a missing english3.zub: empty, with no message";
    EXPECT_EQ(d.pending(), 0);
  }
}

TEST(EngEdi, AWordFileWhoseLinesDoNotPairUpIsNeverWrittenOver) {
  // Three lines make one full pair and one word left over. Writing the list back would lose
  // "orphelin", which the list does not show, so the file has to stay byte for byte as it is.
  const std::string avant = "chat\r\ncat\r\norphelin\r\n";
  Outils o({{"english1.zub", avant}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  const std::string refus =
      "Le fichier english1.zub ne sera pas r\xE9\xE9"
      "crit : ses lignes ne vont pas par paires (une ligne sans sa "
      "traduction, ou des fins de ligne que le programme ne reconna\xEEt pas). Corrigez-le d'abord dans un \xE9"
      "diteur "
      "de texte.";
  script::Dialogs d;
  // The same refusal comes three times: on loading, on the button's save and on the prompt's save.
  // The list can still be shown and edited; only writing is barred.
  d.expect_message(refus, platform::vbOK, "Chargement");
  script::click(w.Option2);
  EXPECT_EQ(items(w.Liste), Liste{"chat" + kS + "cat"});
  ajouter(w, "chien", "dog");
  d.expect_message(kQuestionEnregistrer, platform::vbYes, "Enregistrer");
  d.expect_message(refus, platform::vbOK, "Enregistrer");
  script::click(w.Commande2);
  d.expect_message(kInvite, platform::vbYes, "Enregistrer");
  d.expect_message(refus, platform::vbOK, "Enregistrer");
  script::click(w.Option1);
  EXPECT_TRUE(w.Option2.Value()) << "the prompt's save failed: the changed list stays shown";
  EXPECT_EQ(o.fichier("english1.zub"), avant);
  EXPECT_EQ(d.pending(), 0);
}

TEST(EngEdi, QuittingAfterASaveOffersToReloadTheListsAndTheNextRunUsesThem) {
  Outils o({{"english1.zub", join_lines({"chat", "cat"})}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  // The editor is opened and closed without a save to show that opening alone brings no reload
  // question.
  script::click(w.Commande1);  // no save yet: no question
  EXPECT_TRUE(e.Enabled());
  eng_edi& v = o.editeur(e);
  script::click(v.Option2);
  ajouter(v, "chien", "dog");
  script::Dialogs d;
  d.expect_message(kQuestionEnregistrer, platform::vbYes, "Enregistrer");
  script::click(v.Commande2);
  d.expect_message(kRecharger, platform::vbYes, "Mettre \xE0 jour");
  script::click(v.Commande1);
  EXPECT_TRUE(e.Enabled());
  e.Texte1.set_Text("chien");
  // Translating after the reload shows that the new pair reached the translator's lists in memory,
  // not just the file.
  script::click(e.Commande5);
  EXPECT_EQ(e.Texte2.Text(), "dog") << "the pair just saved";
  eng_edi& u = o.editeur(e);
  // Nothing is saved in this third opening, yet the question comes back: the counter belongs to
  // the class and not to one window, and closing does not clear it.
  d.expect_message(kRecharger, platform::vbNo, "Mettre \xE0 jour");
  script::click(u.Commande1);
  EXPECT_EQ(d.pending(), 0) << "asked again at every closing once the button was used";
}

TEST(EngCher, TheSearchsCasesAndItsTwoMessages) {
  // Once sorted, the list reads chat/cat, maison/house, maison/housewife, maison/the house. The
  // expected first, next and last matches follow that order, not the order of the file.
  Outils o(
      {{"english1.zub", join_lines({"maison", "house", "maison", "the house", "maison", "housewife", "chat", "cat"})}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  script::click(w.Option2);
  script::click(w.Commande8);
  eng_cher& c = *forms::eng_cher_existant();
  script::activate(c);
  enum Bouton { premier, suivant, dernier };
  struct Cas {
    // The ticks as 0 or 1: the side or sides searched, whole field, beginning of the field, case
    // respected. They are set again for each case, so none carries over.
    int anglais, francais, entier, debut, casse;
    std::string texte;
    Bouton bouton;
    std::string trouve;  // empty: the message
    const char* pourquoi;
  };
  // The order of the cases counts, since the next-match search starts from the selection left by
  // the case before. With "house" at the beginning of the field, the first match is house, the
  // next is housewife, and then nothing, as "the house" only contains it.
  const Cas cas[] = {
      {0, 0, 0, 0, 0, "house", premier, "", "no side ticked: nothing is ever found"},
      {1, 0, 1, 0, 0, "house", premier, "maison" + kS + "house", "whole field"},
      {1, 0, 0, 1, 0, "house", premier, "maison" + kS + "house", "beginning of the field"},
      {1, 0, 0, 1, 0, "house", suivant, "maison" + kS + "housewife", "the next one"},
      {1, 0, 0, 1, 0, "house", suivant, "", "no more after the position: the selection stays"},
      {1, 0, 0, 0, 0, "house", dernier, "maison" + kS + "the house", "anywhere, the last one"},
      {0, 1, 0, 0, 0, "MAISON", premier, "maison" + kS + "house", "case ignored"},
      {0, 1, 0, 0, 1, "MAISON", premier, "", "case respected"},
      {1, 0, 0, 0, 0, "", premier, "chat" + kS + "cat", "an empty text finds the first item"},
      {1, 0, 1, 0, 0, "", premier, "", "unless whole field"},
  };
  script::Dialogs d;
  for (const Cas& k : cas) {
    c.check3D1.set_Value(k.anglais);
    c.Check3D2.set_Value(k.francais);
    if (!k.anglais && !k.francais) {
      // The state the window first opens in: the click rules keep one side ticked.
      c.Unload();
      script::click(w.Commande8);
      script::activate(c);
    }
    c.Check3D3.set_Value(k.entier);
    c.Check3D4.set_Value(k.debut);
    c.Check3D5.set_Value(k.casse);
    c.Texte1.set_Text(k.texte);
    // When nothing is found the selection must not move, so the selected line is noted before the
    // click and compared after it.
    const std::string avant = w.Liste.Text();
    if (k.trouve.empty()) d.expect_message(k.bouton == premier ? kPasTrouve : kPasApres, platform::vbOK, "Chercher");
    script::click(k.bouton == premier ? c.Commande1 : k.bouton == suivant ? c.Commande3 : c.Commande2);
    EXPECT_EQ(w.Liste.Text(), k.trouve.empty() ? avant : k.trouve) << k.pourquoi;
    EXPECT_TRUE(c.Visible()) << k.pourquoi;
  }
  EXPECT_EQ(d.pending(), 0);
  c.check3D1.set_Value(0);
  EXPECT_NE(c.Check3D2.Value(), 0) << "unticking one side ticks the other";
  c.Check3D2.set_Value(0);
  EXPECT_NE(c.check3D1.Value(), 0);
  script::click(c.Commande4);
  EXPECT_FALSE(c.Visible());
  script::click(w.Commande8);
  EXPECT_EQ(c.Texte1.Text(), "") << "the text of the last case, kept while hidden";
}

TEST(EngCher, AcrossPagesFromThePageShown) {
  // 45003 words make pages of 15000, 15001, 15001 and 1 items, so page 4 holds a single word that
  // only a search through the whole chain can reach.
  Outils o({{"english2.zub", mots(45003)}});
  english& e = o.ouvrir();
  eng_edi& w = o.editeur(e);
  ASSERT_EQ(w.chaine().pages(), 4);
  script::click(w.Commande8);
  eng_cher& c = *forms::eng_cher_existant();
  script::activate(c);
  // Whole-field matching, together with words that are all different, leaves exactly one item that
  // can match each search.
  c.Check3D3.set_Value(1);
  c.Texte1.set_Text(w.chaine().page(2).text(7));
  script::click(c.Commande1);
  EXPECT_EQ(w.Etiquette1.Caption(), "2") << "a match in page 2 while page 1 is shown";
  EXPECT_EQ(w.Liste.ListIndex(), 7);
  EXPECT_EQ(w.Liste.Height(), 2760) << "page 1's height";
  w.Spin1.press_up();
  ASSERT_EQ(w.Etiquette1.Caption(), "3");
  // The word exists, but on page 1 while page 3 is shown. The last-match search looks from the
  // shown page onward, so it reports nothing after the position and leaves the page alone.
  c.Texte1.set_Text(w.chaine().page(1).text(0));
  script::Dialogs d;
  d.expect_message(kPasApres, platform::vbOK, "Chercher");
  script::click(c.Commande2);
  EXPECT_EQ(w.Etiquette1.Caption(), "3") << "Dernier from page 3 finds nothing in pages 1 and 2";
  c.Texte1.set_Text(w.chaine().page(4).text(0));
  script::click(c.Commande2);
  EXPECT_EQ(w.Etiquette1.Caption(), "4");
}

}  // namespace
