#include "writing_aid/bibliotheque_images.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

constexpr const char* kSep = "\xA4";

// `n` bytes that differ from one position to the next.
std::string octets(size_t n, int graine) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + graine) % 251);
  return s;
}

std::string ligne(std::initializer_list<const char*> mots, const std::string& taille) {
  std::string l;
  size_t k = 0;
  for (const char* m : mots) {
    l += m;
    l += kSep;
    ++k;
  }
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
  EXPECT_EQ(cle_image({"a", "", "b", "", "", ""}), std::string("a") + kSep + kSep + "b" + kSep + kSep + kSep + kSep);
  EXPECT_EQ(ecrire_ligne_image({"chat", "animal", "", "", "", ""}, 958), ligne({"chat", "animal"}, "958"));
}

TEST(BibliothequeImages, AKeyMatchesAnyOfTheSixKeywordsCaseIgnored) {
  struct Cas {
    std::string ligne;
    bool chat;
  };
  const Cas cas[] = {
      {ligne({"Chat", "f\xE9lin"}, "1234"), true},
      {ligne({"animal", "chat"}, "99"), true},
      {ligne({"a", "b", "c", "d", "e", "CHAT"}, "5"), true},
      {ligne({"chaton"}, "10"), false},
      {ligne({"achat"}, "10"), false},
      {ligne({}, "10"), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(correspondance_mot_cle(c.ligne, "chat"), c.chat) << c.ligne;
  EXPECT_FALSE(correspondance_mot_cle(ligne({}, "10"), "")) << "a deleted line never matches";
  const std::string l = ligne({"chat", "animal"}, "9");
  EXPECT_TRUE(correspondance_exacte(l, cle_image({"CHAT", "Animal", "", "", "", ""})));
  EXPECT_FALSE(correspondance_exacte(l, cle_image({"animal", "chat", "", "", "", ""}))) << "position by position";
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
  fixtures::ProgramFolder dossier;
  const std::string stock = dossier.file("imgbmp.zub");
  const std::string temp = dossier.file("temp.bmp");
  const std::string a = octets(1000, 1), b = octets(1001, 2), c = octets(2000, 3);
  fixtures::write_file(stock, a + b + c);
  struct Cas {
    int64_t position;
    const std::string& image;
  };
  for (const Cas& k : {Cas{1, a}, Cas{1001, b}, Cas{2002, c}}) {
    fixtures::write_file(temp, std::string(5000, 'z'));  // an older, longer picture
    ASSERT_TRUE(extraire_image(stock, k.position, static_cast<int64_t>(k.image.size()), temp));
    EXPECT_EQ(fixtures::read_file(temp), k.image) << k.image.size();
  }
  // Storing writes the picture at the position asked, after what is there.
  const std::string d = octets(3000, 4);
  fixtures::write_file(temp, d);
  ASSERT_TRUE(stocker_image(temp, stock, 4002));
  EXPECT_EQ(fixtures::read_file(stock), a + b + c + d);
  ASSERT_TRUE(stocker_image(temp, dossier.file("nouveau.zub"), 1)) << "a missing store is created";
  EXPECT_EQ(fixtures::read_file(dossier.file("nouveau.zub")), d);
}

TEST(BibliothequeImages, ACorruptSizeCopiesOnlyWhatTheStoreHolds) {
  fixtures::ProgramFolder dossier;
  const std::string stock = dossier.file("imgbmp.zub");
  const std::string temp = dossier.file("temp.bmp");
  const std::string contenu = octets(5000, 9);
  fixtures::write_file(stock, contenu);
  ASSERT_TRUE(extraire_image(stock, 4001, 1000000000000, temp));
  EXPECT_EQ(fixtures::read_file(temp), contenu.substr(4000));
  ASSERT_TRUE(extraire_image(stock, 6000, 100, temp));
  EXPECT_EQ(fixtures::read_file(temp), "") << "past the end of the store";
  ASSERT_TRUE(extraire_image(dossier.file("absent.zub"), 1, 100, temp));
  EXPECT_EQ(fixtures::read_file(temp), "");
}

}  // namespace
