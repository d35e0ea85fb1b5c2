// The copy of the records past the 15000th: what it holds of the file open as
// number 1, that it follows every change of that file before the next search,
// and the two searches over it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "support/fixtures.h"

namespace {

constexpr int64_t kOctetsBanques = static_cast<int64_t>(kEnregistrementsEnMemoire) * Enr_precis::kTaille;

// Record bytes: an image made of `graine` and a code.
std::string enregistrement(int graine, const std::string& code) {
  Enr_precis r;
  uint32_t x = static_cast<uint32_t>(graine) * 2654435761u + 7u;
  for (auto& o : r.image.octets) {
    x = x * 1103515245u + 12345u;
    o = static_cast<uint8_t>(x >> 24);
  }
  r.code.poser(code);
  return {reinterpret_cast<const char*>(&r), sizeof r};
}

// The banks' 15000 records, free, then the records given.
std::string fichier(const std::vector<std::string>& apres) {
  std::string s(static_cast<size_t>(kOctetsBanques), '\0');
  for (const std::string& e : apres) s += e;
  return s;
}

// Record i past the banks as the copy holds it.
std::string tenu(int64_t i) {
  const Enr_precis r = enregistrements_hors_banques().enregistrement(i);
  return {reinterpret_cast<const char*>(&r), sizeof r};
}

class HorsBanques : public ::testing::Test {
 protected:
  void SetUp() override { construire_tables_differences(); }
  void TearDown() override { fichiers_ouverts().close_all(); }
  std::string chemin() const { return dossier.file("ocr.zub"); }
  // File number 1 opened on the test file, as a recognition run opens it.
  void ouvrir() { fichiers_ouverts().open(1, chemin()); }

  fixtures::Program_folder dossier;
};

TEST_F(HorsBanques, WhatTheCopyHolds) {
  const std::string a = enregistrement(1, "a");
  const std::string b = enregistrement(2, "bcdef");
  struct Cas {
    const char* pourquoi;
    std::string contenu;
    std::vector<std::string> attendus;
  };
  // clang-format off
  const Cas cas[] = {
      {"no record past the banks", fichier({}), {}},
      {"a shorter file", std::string(4050, '\x07'), {}},
      {"the records past the banks in file order", fichier({a, b}), {a, b}},
      {"a record cut by the end of the file: NUL bytes past it", fichier({a, b.substr(0, 402)}),
       {a, b.substr(0, 402) + std::string(3, '\0')}},
      {"one byte of record 15001 is a record", fichier({}) + "\x09", {"\x09" + std::string(404, '\0')}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    fixtures::write_file(chemin(), c.contenu);
    ouvrir();
    ASSERT_EQ(hors_banques_a_jour(), static_cast<int64_t>(c.attendus.size()));
    for (size_t i = 0; i < c.attendus.size(); ++i) EXPECT_EQ(tenu(static_cast<int64_t>(i) + 1), c.attendus[i]);
  }
  fichiers_ouverts().close_all();
  EXPECT_EQ(hors_banques_a_jour(), 0) << "no file open as number 1";
}

// However long the file, the copy holds every record past the banks, and
// both searches find the last ones as they find the first: here records
// 150,001 and 150,002 of the file, after free ones (a hole in the file).
TEST_F(HorsBanques, EveryRecordPastTheBanksIsHeldHoweverLongTheFile) {
  constexpr int64_t kLibres = 135000;
  const std::string a = enregistrement(1, "a");
  const std::string b = enregistrement(2, "bcdef");
  const int64_t position_a = kOctetsBanques + kLibres * Enr_precis::kTaille + 1;
  {
    Binary_file f;
    ASSERT_TRUE(f.open(chemin()));
    ASSERT_TRUE(f.write(position_a, a + b));
  }
  ouvrir();
  ASSERT_EQ(hors_banques_a_jour(), kLibres + 2);
  EXPECT_EQ(tenu(kLibres + 1), a);
  EXPECT_EQ(tenu(kLibres + 2), b);

  Image_car image;
  std::copy_n(b.data(), Image_car::kTaille, image.octets.begin());
  Caractere exacte;
  EXPECT_TRUE(recherche_exacte_hors_banques(image, 1, kLibres + 2, exacte));
  EXPECT_EQ(exacte.car_score, 0);
  EXPECT_EQ(exacte.car_codes[4], 'f');
  // One cell off b's image, which a, another random image, lies far from.
  image.octets[399] ^= 1;
  Caractere proche;
  EXPECT_TRUE(recherche_proche_hors_banques(image, 1, kLibres + 2, proche, 2, 48));
  EXPECT_EQ(proche.car_score, 1);
  EXPECT_EQ(proche.car_codes[0], 'b');

  // b's code blanked through file number 1: the next look no longer finds it.
  ASSERT_TRUE(fichiers_ouverts().file(1).write(position_a + Enr_precis::kTaille + 400, std::string(5, '\0')));
  ASSERT_EQ(hors_banques_a_jour(), kLibres + 2);
  Caractere apres;
  EXPECT_FALSE(recherche_proche_hors_banques(image, 1, kLibres + 2, apres, 2, 48));
  EXPECT_EQ(apres.car_score, Caractere::kRienTrouve);
}

// Each way the program changes the file, made after a first copy; the next
// look must see the file as it stands.
TEST_F(HorsBanques, EveryChangeOfTheFileIsSeenByTheNextLook) {
  const std::string a = enregistrement(1, "a");
  const std::string b = enregistrement(2, "b");
  const std::string c_ = enregistrement(3, "c");
  const auto position = [](int64_t i) { return kOctetsBanques + (i - 1) * Enr_precis::kTaille + 1; };
  struct Cas {
    const char* pourquoi;
    std::function<void(const std::string& chemin)> changer;
    std::vector<std::string> attendus;
    bool relu;
    bool recharger = false;  // the memory loaded again after the change, as a set switch does
  };
  const Cas cas[] = {
      {"nothing written: the copy is not read again", [](const std::string&) {}, {a, b}, false},
      {"a code blanked through file number 1 (the step panel's \"&Supprimer\")",
       [&](const std::string&) { fichiers_ouverts().file(1).write(position(2) + 400, std::string(5, '\0')); },
       {a, b.substr(0, 400) + std::string(5, '\0')},
       true},
      {"a record appended through file number 1 (learning, \"&Mémoire\")",
       [&](const std::string&) { fichiers_ouverts().file(1).write(position(3), c_); },
       {a, b, c_},
       true},
      {"a code written by another opening of the file (the character editor, \"Supp. si forme\")",
       [&](const std::string& chemin) {
         Binary_file f;
         f.open(chemin);
         f.write(position(1) + 400, std::string("z\0\0\0\0", 5));
       },
       {a.substr(0, 400) + std::string("z\0\0\0\0", 5), b},
       true},
      {"the file replaced under its name and opened again (a set copy, a consolidation, a set switch)",
       [&](const std::string& chemin) {
         fixtures::write_file(chemin + ".tmp", fichier({c_}));
         std::rename((chemin + ".tmp").c_str(), chemin.c_str());
         fichiers_ouverts().open(1, chemin);
       },
       {c_},
       true},
      {"another file opened as number 1 (another memory set)",
       [&](const std::string& chemin) {
         fixtures::write_file(chemin + "1", fichier({b, a, c_}));
         fichiers_ouverts().open(1, chemin + "1");
       },
       {b, a, c_},
       true},
      {"the file replaced under its name and the memory loaded again (a consolidation, a set switch)",
       [&](const std::string& chemin) {
         fixtures::write_file(chemin + ".tmp", fichier({c_, a}));
         std::rename((chemin + ".tmp").c_str(), chemin.c_str());
       },
       {c_, a},
       true,
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    fixtures::write_file(chemin(), fichier({a, b}));
    ouvrir();
    ASSERT_EQ(hors_banques_a_jour(), 2);
    const int64_t lectures = lectures_hors_banques();
    c.changer(chemin());
    if (c.recharger) {
      charger_memoire_precise();
      ouvrir();
    }
    ASSERT_EQ(hors_banques_a_jour(), static_cast<int64_t>(c.attendus.size()));
    for (size_t i = 0; i < c.attendus.size(); ++i) EXPECT_EQ(tenu(static_cast<int64_t>(i) + 1), c.attendus[i]);
    EXPECT_EQ(lectures_hors_banques() > lectures, c.relu);
  }
}

TEST_F(HorsBanques, SearchesOverTheRecordsHeld) {
  const std::string a = enregistrement(1, "a");
  std::string libre = a;
  libre.replace(400, 5, std::string(5, '\0'));
  const std::string b = enregistrement(1, "b");
  Image_car image;
  std::copy_n(a.data(), Image_car::kTaille, image.octets.begin());
  // The image with n cells flipped in its last byte(s).
  const auto ecart = [&](int n, const std::string& code) {
    std::string r = a;
    for (int k = 0; k < n; ++k) r[static_cast<size_t>(399 - k / 8)] ^= static_cast<char>(1 << (k % 8));
    r.replace(400, 5, std::string(5, '\0'));
    r.replace(400, code.size(), code);
    return r;
  };
  struct Cas {
    const char* pourquoi;
    std::vector<std::string> apres;
    int64_t premier, dernier;
    bool exacte;
    float tol_ocr, tol_maxi;
    bool retour;
    float score;
    std::string codes;
  };
  const float rien = Caractere::kRienTrouve;
  // clang-format off
  const Cas cas[] = {
      {"exact: a free twin is passed over, the first with a code found", {libre, b, a}, 1, 3, true, 0, 0, true, 0, "b"},
      {"exact: only the records asked for", {b, libre, a}, 2, 3, true, 0, 0, true, 0, "a"},
      {"exact: past the records held, nothing", {libre, b}, 3, 9, true, 0, 0, false, rien, ""},
      {"exact: a range past its end is cut to the records held", {libre, b}, 1, 9, true, 0, 0, true, 0, "b"},
      {"nearest: a tie keeps the earlier record", {ecart(5, "p"), ecart(5, "q")}, 1, 2, false, 2, 48, false, 5, "p"},
      {"nearest: a nearer later record replaces", {ecart(9, "p"), ecart(4, "q")}, 1, 2, false, 2, 48, false, 4, "q"},
      {"nearest: the first within tol_ocr returns at once", {ecart(20, "p"), ecart(0, "q")}, 1, 2, false, 24, 48, true, 20, "p"},
      {"nearest: past tol_maxi, nothing", {ecart(49, "p")}, 1, 1, false, 24, 48, false, rien, ""},
      {"nearest: at tol_maxi, taken", {ecart(48, "p")}, 1, 1, false, 24, 48, false, 48, "p"},
      {"nearest: a free record is never the best", {ecart(0, ""), ecart(3, "q")}, 1, 2, false, 2, 48, false, 3, "q"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    fixtures::write_file(chemin(), fichier(c.apres));
    ouvrir();
    hors_banques_a_jour();
    Caractere car;
    const bool r = c.exacte ? recherche_exacte_hors_banques(image, c.premier, c.dernier, car)
                            : recherche_proche_hors_banques(image, c.premier, c.dernier, car, c.tol_ocr, c.tol_maxi);
    EXPECT_EQ(r, c.retour);
    EXPECT_EQ(car.car_score, c.score);
    std::string codes;
    for (int i = 0; i < 5 && car.car_codes[static_cast<size_t>(i)]; ++i)
      codes += static_cast<char>(car.car_codes[static_cast<size_t>(i)]);
    EXPECT_EQ(codes, c.codes);
  }
}

}  // namespace
