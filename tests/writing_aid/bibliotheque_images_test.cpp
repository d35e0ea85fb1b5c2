/*
 * Checks a picture library kept in two files: imgini.zub, an index with one line per picture (six
 * keywords, a separator after each, then a space and a byte count), and imgbmp.zub, the picture
 * bytes laid end to end. No line says where its picture begins: the place is 1 plus the sizes of
 * the lines before it, so the two files must change together. The first tests work on strings and
 * single copies; the later ones add, delete, compact and resume in a folder of their own, then
 * read both files back. temp.bmp carries the picture in both directions.
 */
#include "writing_aid/bibliotheque_images.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/ensemble_fichiers_internal.h"
#include "common/text_file.h"

namespace {

// A single byte, which is not valid UTF-8 by itself; the accented letters in these tests are
// single bytes too.
constexpr const char* kSep = "\xA4";

// `n` bytes that differ from one position to the next.
std::string octets(size_t n, int graine) {
  std::string s(n, '\0');
  // 251 is prime, so the sequence runs through 251 values before it repeats: with graine 1 it
  // starts 1, 8, 15. A block copied from a wrong offset therefore shows, unless the error is a
  // multiple of 251, which no power of two is.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + graine) % 251);
  return s;
}

// Builds an index line by hand, to be compared with what the library reads and writes. The size is
// passed as text so that a test can give one that is empty or malformed.
std::string ligne(std::initializer_list<const char*> mots, const std::string& taille) {
  std::string l;
  size_t k = 0;
  for (const char* m : mots) {
    l += m;
    l += kSep;
    ++k;
  }
  // k goes on from the number of words given, so a line has six separators in total as long as
  // mots holds at most six.
  for (; k < 6; ++k) l += kSep;
  return l + " " + taille;
}

TEST(BibliothequeImages, IndexLinesAreReadAsTheirKeywordsAndSize) {
  const Ligne_image l = lire_ligne_image(ligne({"chat", "animal"}, "958"));
  EXPECT_EQ(l.mots_cles, (Mots_cles{"chat", "animal", "", "", "", ""}));
  EXPECT_EQ(l.taille, 958);
  EXPECT_EQ(taille_ligne_image(ligne({}, "12")), 12) << "a deleted line keeps its size";
  EXPECT_EQ(taille_ligne_image("chat"), 0) << "no space";
  EXPECT_EQ(taille_ligne_image(ligne({"a"}, "x12")), 0) << "no digits after the space";
  EXPECT_EQ(taille_ligne_image(ligne({"a"}, "1000000000000")), 1000000000000) << "64-bit sizes";
  // The key is the six keywords with their separators, without the space and the size. The empty
  // second box keeps its separator, which is what holds b in third position.
  EXPECT_EQ(cle_image({"a", "", "b", "", "", ""}), std::string("a") + kSep + kSep + "b" + kSep + kSep + kSep + kSep);
  EXPECT_EQ(ecrire_ligne_image({"chat", "animal", "", "", "", ""}, 958), ligne({"chat", "animal"}, "958"));
}

TEST(BibliothequeImages, AKeyMatchesAnyOfTheSixKeywordsCaseIgnored) {
  struct Cas {
    std::string ligne;
    bool chat;
  };
  // The first, second and last positions are tried. chaton and achat contain chat at one end, so
  // they rule out a match on part of a keyword.
  const Cas cas[] = {
      {ligne({"Chat", "f\xE9lin"}, "1234"), true},
      {ligne({"animal", "chat"}, "99"), true},
      {ligne({"a", "b", "c", "d", "e", "CHAT"}, "5"), true},
      {ligne({"chaton"}, "10"), false},
      {ligne({"achat"}, "10"), false},
      {ligne({}, "10"), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(correspondance_mot_cle(c.ligne, "chat"), c.chat) << c.ligne;
  // By plain equality an empty key would match the six empty keywords of a deleted line; the
  // answer must be false all the same.
  EXPECT_FALSE(correspondance_mot_cle(ligne({}, "10"), "")) << "a deleted line never matches";
  const std::string l = ligne({"chat", "animal"}, "9");
  EXPECT_TRUE(correspondance_exacte(l, cle_image({"CHAT", "Animal", "", "", "", ""})));
  EXPECT_FALSE(correspondance_exacte(l, cle_image({"animal", "chat", "", "", "", ""}))) << "position by position";
  // One box found at any position is enough here: ANIMAL is in the fourth box but second on the
  // line, and chien, which the line lacks, does not prevent the match.
  EXPECT_TRUE(correspondance_mots_cles(l, {"", "", "chien", "ANIMAL", "", ""}));
}

TEST(BibliothequeImages, TheWalkFindsThePictureAfterTheSizesBeforeIt) {
  const std::vector<std::string> index = {ligne({"chien"}, "100"), ligne({}, "50"), ligne({"animal", "chat"}, "99"),
                                          ligne({"chat"}, "7")};
  const auto t = parcourir_index(index, {"chat", "", "", "", "", ""});
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->ligne, 2u);
  EXPECT_EQ(t->position, 151) << "1 + 100 + the deleted picture's 50";
  EXPECT_EQ(t->taille, 99);
  EXPECT_FALSE(parcourir_index(index, {"loup", "", "", "", "", ""}).has_value());
}

TEST(BibliothequeImages, PicturesComeOutByteForByte) {
  fixtures::Program_folder dossier;
  const std::string stock = dossier.file("imgbmp.zub");
  const std::string temp = dossier.file("temp.bmp");
  const std::string a = octets(1000, 1), b = octets(1001, 2), c = octets(2000, 3);
  fixtures::write_file(stock, a + b + c);
  // image is a reference, so the strings a, b and c must outlive the cases.
  struct Cas {
    int64_t position;
    const std::string& image;
  };
  // a fills bytes 1 to 1000 and b bytes 1001 to 2001, so c starts at 2002.
  for (const Cas& k : {Cas{1, a}, Cas{1001, b}, Cas{2002, c}}) {
    // If the copy did not cut the file to the new length, the end of the 5000 bytes would remain
    // behind the picture.
    fixtures::write_file(temp, std::string(5000, 'z'));  // an older, longer picture
    ASSERT_TRUE(extraire_image(stock, k.position, static_cast<int64_t>(k.image.size()), temp));
    EXPECT_EQ(fixtures::read_file(temp), k.image) << k.image.size();
  }
  // Storing writes the picture at the position asked, after what is there.
  const std::string d = octets(3000, 4);
  fixtures::write_file(temp, d);
  // 4002 = 1 + 1000 + 1001 + 2000, the first place after c.
  ASSERT_TRUE(stocker_image(temp, stock, 4002));
  EXPECT_EQ(fixtures::read_file(stock), a + b + c + d);
  ASSERT_TRUE(stocker_image(temp, dossier.file("nouveau.zub"), 1)) << "a missing store is created";
  EXPECT_EQ(fixtures::read_file(dossier.file("nouveau.zub")), d);
}

TEST(BibliothequeImages, ACorruptSizeCopiesOnlyWhatTheStoreHolds) {
  fixtures::Program_folder dossier;
  const std::string stock = dossier.file("imgbmp.zub");
  const std::string temp = dossier.file("temp.bmp");
  const std::string contenu = octets(5000, 9);
  fixtures::write_file(stock, contenu);
  // From place 4001 a store of 5000 bytes has only 1000 left: the copy stops there and still
  // reports success.
  ASSERT_TRUE(extraire_image(stock, 4001, 1000000000000, temp));
  EXPECT_EQ(fixtures::read_file(temp), contenu.substr(4000));
  // A place past the end is no failure either: the result is true, and temp.bmp loses the 1000
  // bytes copied just before. A missing store gives the same result.
  ASSERT_TRUE(extraire_image(stock, 6000, 100, temp));
  EXPECT_EQ(fixtures::read_file(temp), "") << "past the end of the store";
  ASSERT_TRUE(extraire_image(dossier.file("absent.zub"), 1, 100, temp));
  EXPECT_EQ(fixtures::read_file(temp), "");
}

// ---- The library window's operations on the files.

std::vector<std::string> index_de(const fixtures::Program_folder& d) {
  // When read_lines gives no value, the index counts as one without lines.
  return read_lines(d.file("imgini.zub")).value_or(std::vector<std::string>{});
}

// Adds `octets` as a picture under the boxes, through temp.bmp.
Ajout_image ajouter(const fixtures::Program_folder& d, const Mots_cles& boites, const std::string& octets) {
  // Inside this function octets is the parameter, which hides the function of the same name.
  fixtures::write_file(d.file("temp.bmp"), octets);
  return ajouter_image(d.path(), tasser_mots_cles(boites), d.file("temp.bmp"));
}

// Finds a picture by walking the index, then copies it from the place and with the size found. The
// bytes come out right only if the index and the store agree, so one comparison checks both files.
// temp.bmp is overwritten on the way.
std::string extraite(const fixtures::Program_folder& d, const Mots_cles& boites) {
  const auto t = parcourir_index(index_de(d), boites);
  if (!t) return "absente";
  extraire_image(d.file("imgbmp.zub"), t->position, t->taille, d.file("temp.bmp"));
  return fixtures::read_file(d.file("temp.bmp"));
}

TEST(BibliothequeImages, AddingAppendsTheLineAfterThePictureBytes) {
  fixtures::Program_folder d;
  const std::string a = octets(700, 1), b = octets(1500, 2), c = octets(30, 3);
  ASSERT_EQ(ajouter(d, {"chat", "animal", "", "", "", ""}, a), Ajout_image::fait);
  ASSERT_EQ(ajouter(d, {"a", "", "b", "", "", ""}, b), Ajout_image::fait);
  ASSERT_EQ(ajouter(d, {"", "", "loup", "", "", ""}, c), Ajout_image::fait);
  EXPECT_EQ(index_de(d), (std::vector<std::string>{ligne({"chat", "animal"}, "700"), ligne({"a", "", "b"}, "1500"),
                                                   ligne({"loup"}, "30")}))
      << "six separators each; leading empty boxes packed";
  // The three places are 1, 701 and 2201, the last being 1 + 700 + 1500.
  EXPECT_EQ(fixtures::read_file(d.file("imgbmp.zub")), a + b + c) << "each at 1 + the sizes before it";
  EXPECT_EQ(extraite(d, {"b", "", "", "", "", ""}), b);
  EXPECT_EQ(entree_liste_images(index_de(d)[1]), "a b ");
  EXPECT_EQ(entree_liste_images(index_de(d)[0]), "chat animal ");
  EXPECT_EQ(entree_liste_images(ligne({}, "9")), "") << "a deleted line has no entry";
  EXPECT_EQ(mots_cles_de_ligne(index_de(d)[1]), (Mots_cles{"a", "", "b", "", "", ""}));
  // Packing shifts the boxes left by the number of leading empty ones, here one; the gap between x
  // and y is kept.
  EXPECT_EQ(tasser_mots_cles({"", "x", "", "y", "", ""}), (Mots_cles{"x", "", "y", "", "", ""}));
}

TEST(BibliothequeImages, APictureThatCannotBeWrittenLeavesNoIndexLine) {
  fixtures::Program_folder d;
  ASSERT_EQ(ajouter(d, {"un", "", "", "", "", ""}, "12345"), Ajout_image::fait);
  std::filesystem::rename(d.file("imgbmp.zub"), d.file("garde"));
  // A directory takes the store's name, so the picture cannot be written there. An index line left
  // without its bytes would push every later place too far: after 5 and 3 the next picture would
  // be sought at 9, while the store ends at 5.
  std::filesystem::create_directory(d.file("imgbmp.zub"));
  EXPECT_EQ(ajouter(d, {"deux", "", "", "", "", ""}, "678"), Ajout_image::image_non_ecrite);
  EXPECT_EQ(index_de(d), std::vector<std::string>{ligne({"un"}, "5")});
}

TEST(BibliothequeImages, EveryPictureMustLieWithinTheStore) {
  const std::string max = std::to_string(INT64_MAX);
  struct Cas {
    std::vector<std::string> lignes;
    int64_t stock;  // bytes
    // Number, counted from 1, of the first line whose picture passes the end of the store; 0 when
    // they all fit.
    size_t attendue;
    const char* pourquoi;
  };
  // A deleted line counts in the sum although it has no keywords: 100 + 200 + 11 = 311 passes 310
  // at the third line. In the case of 10 and max the sum does not fit in an int64_t, and signed
  // overflow is undefined; comparing max with the room left, INT64_MAX - 10, needs no such sum.
  const Cas cas[] = {
      {{ligne({"a"}, "100"), ligne({}, "200"), ligne({"b"}, "10")}, 310, 0, "310 = 100 + 200 + 10"},
      {{ligne({"a"}, "100"), ligne({"b"}, "10")}, 500, 0, "a store longer than its pictures after a compaction"},
      {{ligne({"a"}, "100"), ligne({}, "200"), ligne({"b"}, "11")}, 310, 3, "one byte past the end"},
      {{ligne({"a"}, "5000000000"), ligne({"b"}, "10")}, 310, 1, "a size written by hand"},
      {{ligne({"a"}, max), ligne({"b"}, max)}, 310, 1, "2^63 - 1"},
      {{ligne({"a"}, "10"), ligne({"b"}, max)}, INT64_MAX, 2, "the sum would pass 2^63 - 1"},
      {{ligne({"a"}, "10")}, 0, 1, "no store at all"},
      {{ligne({"a"}, "")}, 0, 0, "a line without digits is of size 0"},
      {{}, 0, 0, "an empty index"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ligne_hors_stock(c.lignes, c.stock), c.attendue) << c.pourquoi;
  // The walk itself never sums past 64 bits: what lies after such a line is not found at a wrapped place.
  EXPECT_FALSE(
      parcourir_index({ligne({"a"}, max), ligne({"b"}, max), ligne({"chat"}, "3")}, {"chat", "", "", "", "", ""}));
}

TEST(BibliothequeImages, ADamagedIndexIsNeitherAddedToNorCompacted) {
  fixtures::Program_folder d;
  // Taken at its word, this index would put the next picture at 1 + 5000000000 + 10 = 5000000011
  // and stretch a store of 310 bytes to about 5 GB.
  const std::vector<std::string> index = {ligne({"chat"}, "5000000000"), ligne({}, "10")};
  write_lines_atomically(d.file("imgini.zub"), d.file("imgini.tmp"), index);
  fixtures::write_file(d.file("imgbmp.zub"), octets(310, 4));
  EXPECT_EQ(ajouter(d, {"loup", "", "", "", "", ""}, octets(300, 5)), Ajout_image::index_endommage);
  EXPECT_EQ(compacter_images(d.path()), Compactage_images::index_endommage);
  EXPECT_EQ(index_de(d), index);
  EXPECT_EQ(fixtures::read_file(d.file("imgbmp.zub")), octets(310, 4)) << "no store of 5 GB";
  for (const char* f : {"imgini.tmp", "imgbmp.tmp", "imgini.jeu"}) EXPECT_FALSE(fixtures::file_exists(d.file(f))) << f;
  // The literal is cut after the last \xE9 because a hexadecimal escape takes every hex digit that
  // follows it: with the e joined on, it would be read as \xE9e, too large for a char. The other
  // escapes are followed by letters or signs that are not hex digits.
  EXPECT_EQ(message_index_endommage(1),
            "Le fichier \"imgini.zub\" est endommag\xE9: sa ligne 1 annonce une image qui d\xE9passe la fin du fichier "
            "\"imgbmp.zub\". La biblioth\xE8que d'images est laiss\xE9"
            "e telle qu'elle est.");
}

TEST(BibliothequeImages, DeletionKeepsThePlacesCompactionRemovesTheBytes) {
  fixtures::Program_folder d;
  const std::string p1 = octets(1200, 1), p2 = octets(800, 2), p3 = octets(2500, 3), p4 = octets(90, 4);
  ajouter(d, {"un", "", "", "", "", ""}, p1);
  ajouter(d, {"deux", "", "", "", "", ""}, p2);
  ajouter(d, {"trois", "", "", "", "", ""}, p3);
  ajouter(d, {"quatre", "", "", "", "", ""}, p4);
  EXPECT_EQ(supprimer_ligne_image(d.path(), ligne({"deux"}, "800"), 800), 1);
  EXPECT_EQ(supprimer_ligne_image(d.path(), ligne({"trois"}, "9"), 9), 0) << "no line of that size: nothing";
  // Deletion empties the keywords and keeps the line with its size, since that size still places
  // the pictures after it: trois stays at 1 + 1200 + 800 = 2001.
  EXPECT_EQ(index_de(d)[1], ligne({}, "800"));
  EXPECT_EQ(extraite(d, {"trois", "", "", "", "", ""}), p3) << "later pictures stay in their places";
  EXPECT_EQ(extraite(d, {"quatre", "", "", "", "", ""}), p4);
  EXPECT_EQ(supprimer_ligne_image(d.path(), ligne({"trois"}, "2500"), 2500), 1);
  // Compaction moves quatre from place 4501 to 1201. The old index with the new store of 1290
  // bytes would look for it past the end, which is why both files have to be replaced as a set.
  ASSERT_EQ(compacter_images(d.path()), Compactage_images::fait);
  EXPECT_EQ(index_de(d), (std::vector<std::string>{ligne({"un"}, "1200"), ligne({"quatre"}, "90")}))
      << "two deleted pictures in a row both go";
  EXPECT_EQ(fixtures::read_file(d.file("imgbmp.zub")), p1 + p4) << "the store ends after its last picture";
  EXPECT_EQ(extraite(d, {"quatre", "", "", "", "", ""}), p4);
  const std::string index = fixtures::read_file(d.file("imgini.zub"));
  // Four stray bytes follow the last picture. Without a deleted line the compaction reports
  // success and leaves even these in place.
  const std::string stock = fixtures::read_file(d.file("imgbmp.zub")) + "dead";
  fixtures::write_file(d.file("imgbmp.zub"), stock);
  ASSERT_EQ(compacter_images(d.path()), Compactage_images::fait);
  EXPECT_EQ(fixtures::read_file(d.file("imgini.zub")), index) << "nothing deleted: left as it was";
  EXPECT_EQ(fixtures::read_file(d.file("imgbmp.zub")), stock);
}

TEST(BibliothequeImages, AStopAtEachStepOfTheCompactionLeavesOneLibraryWhole) {
  for (int etape = 0; etape <= 3; ++etape) {
    fixtures::Program_folder d;
    const std::string p1 = octets(300, 1), p2 = octets(400, 2), p3 = octets(500, 3);
    ajouter(d, {"un", "", "", "", "", ""}, p1);
    ajouter(d, {"deux", "", "", "", "", ""}, p2);
    ajouter(d, {"trois", "", "", "", "", ""}, p3);
    supprimer_ligne_image(d.path(), ligne({"deux"}, "400"), 400);
    // The function given here is asked at each step of the replacement, and true stops it there,
    // as if the program had ended.
    injecter_arret_ensemble([etape](int e) { return e == etape; });
    EXPECT_EQ(compacter_images(d.path()), Compactage_images::echec) << etape;
    // An empty function removes the stop, so that the resume can run to its end.
    injecter_arret_ensemble({});
    reprendre_bibliotheque(d.path());
    // Stopped at step 0, the replacement is forgotten and the three old lines remain, the deleted
    // one included. From step 1 on the resume completes it, and two lines remain.
    EXPECT_EQ(index_de(d).size(), etape == 0 ? 3u : 2u) << etape;
    EXPECT_EQ(extraite(d, {"trois", "", "", "", "", ""}), p3) << "the index and the store agree, step " << etape;
    EXPECT_EQ(extraite(d, {"un", "", "", "", "", ""}), p1) << etape;
    for (const char* f : {"imgini.tmp", "imgbmp.tmp", "imgini.jeu"})
      EXPECT_FALSE(fixtures::file_exists(d.file(f))) << etape << " " << f;
  }
}

TEST(BibliothequeImages, TheKeywordBoxesDecideTheCommands) {
  struct Cas {
    Mots_cles boites;
    bool image;
    // When raz_change is false, the R.A.Z. command keeps the state it had; when it is true, raz is
    // the state to give it.
    Commandes_mots_cles attendu;
    const char* pourquoi;
  };
  // A space or a separator inside a keyword would make the index line ambiguous, since the one
  // comes before the size and the other ends a keyword. Equal keywords are compared with their
  // case, so a and A may stand together, although matching against the index ignores case.
  const Cas cas[] = {
      {{"a b", "", "", "", "", ""}, true, {false, false, false, false, false}, "a space: R.A.Z. left as it is"},
      {{"a", "", std::string("x") + kSep, "", "", ""}, true, {false, false, false, false, false}, "a separator"},
      {{"", "", "", "", "", ""}, true, {false, false, false, false, true}, "all empty: R.A.Z. too"},
      {{"a", "", "a", "", "", ""}, true, {false, false, false, true, true}, "two equal keywords"},
      {{"a", "A", "", "", "", ""}, true, {true, true, true, true, true}, "a and A differ"},
      {{"a", "", "", "", "", ""}, false, {false, true, true, true, true}, "no picture: no add"},
  };
  for (const Cas& c : cas) {
    const Commandes_mots_cles r = controler_mot_cle(c.boites, c.image);
    EXPECT_EQ(r.ajouter, c.attendu.ajouter) << c.pourquoi;
    EXPECT_EQ(r.chercher, c.attendu.chercher) << c.pourquoi;
    EXPECT_EQ(r.supprimer, c.attendu.supprimer) << c.pourquoi;
    EXPECT_EQ(r.raz, c.attendu.raz) << c.pourquoi;
    EXPECT_EQ(r.raz_change, c.attendu.raz_change) << c.pourquoi;
  }
}

TEST(BibliothequeImages, TheProgramFolderAndBelowListNoFile) {
  fixtures::Program_folder d;
  const std::string prog = d.file("prog/");
  std::filesystem::create_directories(prog + "sous");
  // prog2 begins with the same letters as prog but lies beside it: a bare prefix comparison would
  // wrongly close it.
  std::filesystem::create_directories(d.file("prog2"));
  std::filesystem::create_directories(d.file("ailleurs"));
  // Through this link the program folder has a second path, so lien and lien/sous can only be
  // recognised once links are resolved.
  std::filesystem::create_directory_symlink(prog, d.file("lien"));
  struct Cas {
    std::string dossier;
    int type;
    // The mask to list with, or nullopt when no file is to be listed. In the folders that are
    // open, type 0 gives *.bmp and type 1 gives *.*.
    std::optional<std::string> motif;
  };
  // clang-format off
  const Cas cas[] = {
      {prog, 0, std::nullopt},
      {d.file("prog"), 1, std::nullopt},
      {prog + "sous", 0, std::nullopt},
      {d.file("lien"), 1, std::nullopt},
      {d.file("lien/sous"), 1, std::nullopt},
      {d.file("prog2"), 0, "*.bmp"},
      {d.file("ailleurs"), 0, "*.bmp"},
      {d.file("ailleurs"), 1, "*.*"},
      {d.path(), 1, "*.*"},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(filtre_fichiers_image(c.dossier, prog, c.type), c.motif) << c.dossier;
}

TEST(BibliothequeImages, OnlyARegularFileOtherThanTheCurrentPictureIsCopied) {
  fixtures::Program_folder d;
  fixtures::write_file(d.file("a.bmp"), "BMa");
  EXPECT_EQ(copier_image_choisie(d.file("a.bmp"), d.file("temp.bmp"), 1000), Copie_image::faite);
  EXPECT_EQ(fixtures::read_file(d.file("temp.bmp")), "BMa");
  // Opening a pipe for reading normally waits for a writer, and none comes here: a plain open
  // would hang the test.
  ASSERT_EQ(::mkfifo(d.file("tube").c_str(), 0644), 0);
  EXPECT_EQ(copier_image_choisie(d.file("tube"), d.file("temp.bmp"), 1000), Copie_image::illisible) << "never a pipe";
  // The link leads to the current picture itself. Opening temp.bmp for writing would empty the
  // source before it was read, so the copy is refused and BMa stays.
  std::filesystem::create_symlink(d.file("temp.bmp"), d.file("lien.bmp"));
  EXPECT_EQ(copier_image_choisie(d.file("lien.bmp"), d.file("temp.bmp"), 1000), Copie_image::illisible);
  EXPECT_EQ(fixtures::read_file(d.file("temp.bmp")), "BMa");
  EXPECT_EQ(copier_image_choisie(d.file("absent.bmp"), d.file("temp.bmp"), 1000), Copie_image::illisible);
}

TEST(BibliothequeImages, AChosenFileIsMeasuredAndItsHeaderReadBeforeItIsCopied) {
  using namespace std::string_literals;
  struct Cas {
    std::string debut;
    int64_t taille;  // of the file, sparse past its first bytes
    Copie_image attendu;
    const char* pourquoi;
  };
  // Formats are told by their first bytes, the rest of the file being zeros. The s suffix keeps
  // the zero bytes inside a literal: without it, the icon's header would become an empty string.
  // The bound passed below is 1000 bytes.
  const Cas cas[] = {
      {"BM", 54, Copie_image::faite, "BMP or DIB"},
      {"\x89PNG\r\n\x1A\n", 60, Copie_image::faite, "PNG"},
      {"\xFF\xD8\xFF\xE0", 60, Copie_image::faite, "JPEG"},
      {"GIF89a", 60, Copie_image::faite, "GIF"},
      {"\0\0\1\0"s, 60, Copie_image::faite, "icon"},
      {"\xD7\xCD\xC6\x9A", 60, Copie_image::faite, "placeable metafile"},
      {"\1\0\x09\0"s, 60, Copie_image::faite, "metafile without its placeable header"},
      {"ceci n'est pas une image", 24, Copie_image::format_incorrect, "text"},
      {"", 0, Copie_image::format_incorrect, "an empty file"},
      {"BM", 1001, Copie_image::format_incorrect, "one byte over the bound, whatever its header"},
      {"\0"s, int64_t{1} << 30, Copie_image::format_incorrect, "1 GB of zeros"},
  };
  for (const Cas& c : cas) {
    fixtures::Program_folder d;
    fixtures::write_file(d.file("choisie"), c.debut);
    // Growing a file this way fills it with zeros that need not be written, so the 1 GB case costs
    // little where the file system keeps sparse files.
    std::filesystem::resize_file(d.file("choisie"), static_cast<uintmax_t>(c.taille));
    fixtures::write_file(d.file("temp.bmp"), "avant");
    EXPECT_EQ(copier_image_choisie(d.file("choisie"), d.file("temp.bmp"), 1000), c.attendu) << c.pourquoi;
    // A refusal has to come before temp.bmp is touched, so that the current picture survives it.
    if (c.attendu != Copie_image::faite) {
      EXPECT_EQ(fixtures::read_file(d.file("temp.bmp")), "avant") << c.pourquoi;
    }
  }
}

}  // namespace
