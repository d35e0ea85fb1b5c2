/*
 * Works the picture library window through its own controls and checks the two files it keeps:
 * imgini.zub, the index of keywords and sizes, and imgbmp.zub, the pictures end to end. A test
 * opens the window, goes to a folder, fills the keyword boxes and chooses a file, which is copied
 * to temp.bmp, before it clicks a button. The buttons' enabled state and the animation cell show
 * what the window currently holds.
 */
#include "writing_aid/img_enr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "aide_fixture.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "platform/testing.h"
#include "writing_aid/animation.h"

namespace {

namespace script = platform::testing;
using fixtures::Aide;
namespace fs = std::filesystem;

constexpr const char* kSep = "\xA4";

// The library window over the aid, and a folder of pictures outside the
// program folder.
struct Bibliotheque {
  Aide a;
  // Both pointers stay null until ouvrir() has run; aller(), choisir() and mots() go through w and
  // need it first.
  ortho* aide = nullptr;
  img_enr* w = nullptr;
  std::string images;
  std::string bmp_a, bmp_photo;
  Bibliotheque() {
    // The pictures need a folder outside the program folder, because the window lists no file from
    // inside it.
    images = (fs::path(a.dossier.path()).parent_path().parent_path() /
              ("images-" + fs::path(a.dossier.path()).parent_path().filename().string()))
                 .string();
    fs::create_directories(images);
    platform::Picture p(10, 8, platform::rgb(0, 0, 255));
    p.save_bmp(images + "/a.bmp");
    platform::Picture q(6, 4, platform::rgb(255, 0, 0));
    q.save_bmp(images + "/PHOTO.BMP");
    // Kept to compare with temp.bmp and imgbmp.zub, which must hold the very same bytes.
    bmp_a = fixtures::read_file(images + "/a.bmp");
    bmp_photo = fixtures::read_file(images + "/PHOTO.BMP");
    // Two files that are no pictures: one fails the *.bmp filter by its name, the other passes it
    // and must be caught when it is read.
    fixtures::write_file(images + "/b.png", "x");
    fixtures::write_file(images + "/texte.bmp", "ceci n'est pas une image");
    fixtures::write_file(images + "/.cache.bmp", bmp_a);
    ::mkfifo((images + "/tube.bmp").c_str(), 0644);
  }
  ~Bibliotheque() {
    // With an error_code a failed removal is ignored; an exception leaving a destructor would end
    // the test program.
    std::error_code ec;
    fs::remove_all(images, ec);
  }
  img_enr& ouvrir() {
    aide = &a.ouvrir("");
    script::pick(aide->menu_nouvelle_image);
    w = forms::img_enr_existant();
    return *w;
  }
  void aller(const std::string& dossier) { w->Repertoire1.set_Path(dossier); }
  // Chooses by exact name, capitals included. A failed ASSERT leaves only this helper, and the
  // test calling it goes on.
  void choisir(const std::string& nom) {
    const auto& noms = w->Fichier1.noms();
    const auto it = std::find(noms.begin(), noms.end(), nom);
    ASSERT_NE(it, noms.end()) << nom;
    w->Fichier1.set_ListIndex(static_cast<int>(it - noms.begin()));
  }
  // Fills the boxes from the first and empties the rest, so nothing remains from an earlier call.
  // At most six words may be given.
  void mots(std::initializer_list<const char*> m) {
    int k = 0;
    for (const char* x : m) w->Texte1[k++].set_Text(x);
    for (; k < 6; ++k) w->Texte1[k].set_Text("");
  }
  // An index that cannot be read counts as one without lines.
  std::vector<std::string> index() const {
    return read_lines(a.dossier.file("imgini.zub")).value_or(std::vector<std::string>{});
  }
};

TEST(ImgEnr, OpensFromTheAidAndListsNoFileAtFirst) {
  Bibliotheque b;
  img_enr& w = b.ouvrir();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), cp1252::from_utf8("Bibliothèque d'images"));
  script::activate(w);
  EXPECT_FALSE(b.aide->Enabled()) << "the aid is disabled while the library is active";
  EXPECT_EQ(w.Fichier1.ListCount(), 0) << "the first folder shown lists no file";
  EXPECT_FALSE(w.Commande1.Enabled());
  EXPECT_FALSE(w.Commande2.Enabled());
  EXPECT_FALSE(w.Commande3.Enabled());
  EXPECT_TRUE(w.Commande6.Enabled());
  EXPECT_FALSE(w.Dessin1.Visible()) << "preview hidden";
  EXPECT_EQ(w.ListeModifiable1.List(0), "Images *.bmp");
  // Placed by hand, since no picture was chosen here; closing the window has to remove it.
  fixtures::write_file(b.a.dossier.file("temp.bmp"), "x");
  script::click(w.Commande5);
  EXPECT_TRUE(b.aide->Enabled());
  EXPECT_FALSE(fixtures::file_exists(b.a.dossier.file("temp.bmp")));
  EXPECT_FALSE(w.loaded());
}

TEST(ImgEnr, TheFileListFollowsTheFolderTheTypeAndHidden) {
  Bibliotheque b;
  img_enr& w = b.ouvrir();
  fs::create_directories(b.a.dossier.file("sous"));
  fixtures::write_file(b.a.dossier.file("sous/x.bmp"), "x");
  fixtures::write_file(b.a.dossier.file("y.bmp"), "x");
  // The link leads back into the program folder under a path that does not show it, so comparing
  // path texts would not be enough to keep its files out.
  fs::create_directory_symlink(b.a.dossier.path(), b.images + "/lien");
  // Each of these folders does hold a .bmp file, so an empty list comes from the rule and not from
  // a lack of files.
  for (const std::string& d : {b.a.dossier.path(), b.a.dossier.file("sous"), b.images + "/lien"}) {
    b.aller(d);
    for (int type : {0, 1}) {
      w.ListeModifiable1.set_ListIndex(type);
      EXPECT_EQ(w.Fichier1.ListCount(), 0) << d << " " << type << ": the program's own files are never listed";
    }
  }
  b.aller(b.images);
  w.ListeModifiable1.set_ListIndex(0);
  // The filter ignores capitals, as PHOTO.BMP shows, and so does the order. tube.bmp is a named
  // pipe: opening it to read would wait for a writer that never comes.
  EXPECT_EQ(w.Fichier1.noms(), (std::vector<std::string>{"a.bmp", "PHOTO.BMP", "texte.bmp"})) << "not the pipe";
  w.ListeModifiable1.set_ListIndex(1);
  EXPECT_EQ(w.Fichier1.noms(), (std::vector<std::string>{"a.bmp", "b.png", "PHOTO.BMP", "texte.bmp"}));
  w.Coche1.set_Value(1);
  EXPECT_EQ(w.Fichier1.noms().front(), ".cache.bmp") << "Caché";
}

TEST(ImgEnr, AChosenFileMustBeAPicture) {
  Bibliotheque b;
  img_enr& w = b.ouvrir();
  b.aller(b.images);
  // Keywords are set beforehand, so that from here on the chosen file alone decides whether
  // Commande1 is enabled.
  b.mots({"chat"});
  {
    script::Dialogs d;
    d.expect_message(
        cp1252::from_utf8("Format d'image incorrect. Afin de maintenir un niveau de compression du fichier de "
                          "données, seules les images au format BMP sont acceptées."),
        platform::vbOK, "Scrivok");
    b.choisir("texte.bmp");
  }
  EXPECT_FALSE(w.Commande1.Enabled());
  b.choisir("a.bmp");
  EXPECT_EQ(w.cellule_animation(), kCelluleImageTrouvee);
  EXPECT_TRUE(w.Commande1.Enabled()) << "a picture and clean keywords";
  EXPECT_EQ(fixtures::read_file(b.a.dossier.file("temp.bmp")), b.bmp_a);
  // Choosing this link means copying temp.bmp onto itself, which could empty it before it is read.
  fs::create_symlink(b.a.dossier.file("temp.bmp"), b.images + "/lien.bmp");
  // The link was made after the folder was listed; without this choisir() would not find its name.
  w.Fichier1.Refresh();
  {
    script::Dialogs d;
    d.expect_message(
        cp1252::from_utf8("Impossible de lire le fichier. Vérifiez si le disque n'est pas plein, protégé en écriture "
                          "ou si le fichier n'est pas utilisé par un autre logiciel."),
        platform::vbOK, "Lecture d'image");
    b.choisir("lien.bmp");
  }
  EXPECT_EQ(fixtures::read_file(b.a.dossier.file("temp.bmp")), b.bmp_a) << "never copied over itself";
  EXPECT_FALSE(w.Commande1.Enabled());
}

TEST(ImgEnr, AddingSearchingListingAndDeleting) {
  Bibliotheque b;
  img_enr& w = b.ouvrir();
  b.aller(b.images);
  b.mots({"chat", "animal"});
  b.choisir("a.bmp");
  script::click(w.Commande1);
  // Six separators follow whatever number of boxes is filled: here two keywords and four empty
  // fields.
  EXPECT_EQ(b.index(), std::vector<std::string>{std::string("chat") + kSep + "animal" + kSep + kSep + kSep + kSep +
                                                kSep + " " + std::to_string(b.bmp_a.size())});
  EXPECT_EQ(fixtures::read_file(b.a.dossier.file("imgbmp.zub")), b.bmp_a);
  EXPECT_FALSE(w.Commande1.Enabled());
  EXPECT_TRUE(w.Commande3.Enabled());

  // The same keyword in other capitals stops the addition.
  b.mots({"Chat"});
  b.choisir("PHOTO.BMP");
  {
    script::Dialogs d;
    d.expect_message(
        cp1252::from_utf8("La définition de mot donnée correspond à l'une des définitions correspondant à une image. "
                          "Désirez-vous voir l'image correspondante?"),
        platform::vbNo, "Ajouter une image");
    script::click(w.Commande1);
  }
  // The No leaves the index as it was, without a second entry.
  EXPECT_EQ(b.index().size(), 1u);

  // Boxes a, nothing, b: listed as "a b ", found again by a keyword, asked first.
  b.mots({"a", "", "b"});
  b.choisir("PHOTO.BMP");
  script::click(w.Commande1);
  ASSERT_EQ(b.index().size(), 2u);
  // The index keeps the empty second box in its place, although the list drops it.
  EXPECT_EQ(b.index()[1], std::string("a") + kSep + kSep + "b" + kSep + kSep + kSep + kSep + " " +
                              std::to_string(b.bmp_photo.size()));
  script::click(w.Commande7);
  // The entry stored last comes first in the list, so a row number here is no line number of the
  // index.
  EXPECT_EQ(Aide::liste(w.Liste1), (std::vector<std::string>{"a b ", "chat animal "}));
  EXPECT_EQ(w.Width(), 7065) << "widened with the list";
  {
    script::Dialogs d;
    d.expect_message(
        cp1252::from_utf8("Une des définitions de mot données correspond à l'une des définitions correspondant à une "
                          "image. Désirez-vous voir l'image correspondante?"),
        platform::vbNo, "Chercher une image");
    w.Liste1.set_ListIndex(0);
  }
  // The keywords move up into the first boxes: a, b is no longer the stored a, nothing, b. The
  // entry therefore matches by a keyword but not exactly, which is why the window asks.
  EXPECT_EQ(w.boites(), (Mots_cles{"a", "b", "", "", "", ""}));
  // A second click, boxes unchanged: deletion is offered; a No keeps the entry.
  {
    script::Dialogs d;
    // Two questions in this order: the Yes agrees to delete, then the inexact match asks again and
    // the No stops it.
    d.expect_message("Faut-il supprimer l'image?", platform::vbYes, "Supprimer");
    d.expect_message(
        cp1252::from_utf8("Une des définitions de mot données correspond à l'une des définitions correspondant à une "
                          "image. Désirez-vous voir l'image correspondante?"),
        platform::vbNo, "Supprimer une image");
    w.Liste1.set_ListIndex(0);
  }
  EXPECT_EQ(w.Liste1.ListCount(), 2) << "no line deleted: the entry stays";

  // An exact match is deleted at once.
  b.mots({"chat", "animal"});
  script::click(w.Commande3);
  // Deleting blanks the six keywords but keeps the line and its size. The index holds sizes and no
  // positions, so the pictures behind this one are still found by adding up the sizes before them.
  EXPECT_EQ(b.index()[0], std::string(6, kSep[0]) + " " + std::to_string(b.bmp_a.size()));
  EXPECT_TRUE(w.Commande1.Enabled()) << "the picture can be stored again";
  EXPECT_FALSE(w.Commande3.Enabled());
  // Compacting is what drops the blanked line together with its bytes, leaving the second picture
  // alone at the start of imgbmp.zub.
  script::click(w.Commande4);
  EXPECT_EQ(b.index().size(), 1u);
  EXPECT_EQ(fixtures::read_file(b.a.dossier.file("imgbmp.zub")), b.bmp_photo);
  {
    script::Dialogs d;
    d.expect_message(cp1252::from_utf8("Aucune correspondance de mot n'a été trouvée."), platform::vbOK,
                     "Supprimer une image");
    b.mots({"loup"});
    script::click(w.Commande3);
  }
}

TEST(ImgEnr, ADamagedIndexIsNamedAndLeftAsItIs) {
  Bibliotheque b;
  // The size given is far beyond the 310 bytes of the pictures file, and also beyond 4294967295,
  // the most an unsigned 32-bit number holds.
  const std::string index = std::string("chat") + kSep + kSep + kSep + kSep + kSep + kSep + " 5000000000\r\n";
  fixtures::write_file(b.a.dossier.file("imgini.zub"), index);
  fixtures::write_file(b.a.dossier.file("imgbmp.zub"), std::string(310, 'x'));
  img_enr& w = b.ouvrir();
  b.aller(b.images);
  b.mots({"loup"});
  b.choisir("a.bmp");
  const std::string message = cp1252::from_utf8(
      "Le fichier \"imgini.zub\" est endommagé: sa ligne 1 annonce une image qui dépasse "
      "la fin du fichier \"imgbmp.zub\". La bibliothèque d'images est laissée telle "
      "qu'elle est.");
  // Every operation that reads the index must stop with the same message, under its own title.
  for (auto [bouton, titre] : {std::pair{&w.Commande1, "Ajouter une image"},
                               {&w.Commande2, "Chercher une image"},
                               {&w.Commande3, "Supprimer une image"},
                               {&w.Commande4, "Compactage"}}) {
    // Enabled by force, so that each click reaches its operation whatever state the boxes and the
    // picture have left the button in.
    bouton->set_Enabled(true);
    script::Dialogs d;
    d.expect_message(message, platform::vbOK, titre);
    script::click(*bouton);
  }
  EXPECT_EQ(fixtures::read_file(b.a.dossier.file("imgini.zub")), index);
  EXPECT_EQ(fixtures::read_file(b.a.dossier.file("imgbmp.zub")), std::string(310, 'x'));
}

TEST(ImgEnr, ASearchThatFindsNothingSaysNothingAndForgetsThePicture) {
  Bibliotheque b;
  img_enr& w = b.ouvrir();
  b.aller(b.images);
  b.choisir("a.bmp");
  // Moves the animation past the cell where a found picture puts it, so that the return to cell 1
  // below can be seen.
  for (int i = 0; i < 5; ++i) w.Minuterie1.Tick();
  ASSERT_GT(w.cellule_animation(), kCelluleImageTrouvee);
  b.mots({"loup"});
  script::click(w.Commande2);
  EXPECT_EQ(w.cellule_animation(), 1);
  // New keywords would enable Commande1 if the picture were still held, as it needs both.
  b.mots({"chien"});
  EXPECT_FALSE(w.Commande1.Enabled()) << "the picture has to be chosen again";
  script::click(w.Commande6);
  EXPECT_EQ(w.boites(), Mots_cles{});
  EXPECT_FALSE(w.Commande6.Enabled()) << "all boxes empty";
}

TEST(ImgEnr, ThePreviewOpensThePictureWindowWhichClosesAtOnce) {
  Bibliotheque b;
  img_enr& w = b.ouvrir();
  b.aller(b.images);
  b.choisir("a.bmp");
  w.Coche3.set_Value(1);
  script::click(w.Dessin1);
  // Choosing the file leaves the animation exactly on kCelluleImageTrouvee, where a click on the
  // preview does nothing yet; the single tick below is enough to change that.
  EXPECT_EQ(forms::E_image_existant(), nullptr) << "not before the animation moved past cell 32";
  w.Minuterie1.Tick();
  script::click(w.Dessin1);
  fenetre_image* e = forms::E_image_existant();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->Visible());
  EXPECT_EQ(e->Caption(), "Image");
  // The picture is 10 pixels wide, at 15 twips each.
  EXPECT_EQ(e->dessin1.Width(), 150);
  EXPECT_EQ(e->dessin1.picture().pixel(0, 0), platform::rgb(0, 0, 255));
  script::press_key(e->dessin1, platform::vbKeySpace);
  EXPECT_FALSE(e->loaded()) << "a key closes it";
  // The same window object is loaded again, so e stays usable after each closing.
  script::click(w.Dessin1);
  ASSERT_TRUE(e->loaded());
  script::click(e->dessin1);
  EXPECT_FALSE(e->loaded()) << "a click closes it";
  script::click(w.Dessin1);
  ASSERT_TRUE(e->loaded());
  script::activate(w);
  EXPECT_FALSE(e->loaded()) << "so does another window's activation";
}

}  // namespace
