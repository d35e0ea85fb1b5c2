// Consolidation of the exact-character file: which records stay, the file
// written, the memory reloaded over the old length, the progress shown, and a
// failure that leaves the file as it was.
#include "memory_editors/editer_consolidation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "editeurs_session.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;
using editeurs_test::enregistrement;

class Consolidation : public editeurs_test::Editeurs {};

std::string octets_de(const Enr_precis& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

TEST_F(Consolidation, RecordsWithoutTextGoAndTheOthersKeepTheirOrder) {
  const auto r = [](int i, const std::string& code) {
    return octets_de(fixtures::precise_record(enregistrement(i, code)));
  };
  struct Cas {
    std::string fichier;
    std::string attendu;
    const char* pourquoi;
  } cas[] = {
      {r(1, "a") + r(2, "") + r(3, "b") + r(4, ""), r(1, "a") + r(3, "b"), "free records go with their pictures"},
      {r(1, "     ") + r(2, " "), r(1, "     ") + r(2, " "), "spaces are a text"},
      {r(1, std::string("\0\0a", 3)), r(1, std::string("\0\0a", 3)), "a code not all NUL stays"},
      {r(1, "a") + r(2, "b") + std::string(100, 'x'), r(1, "a") + r(2, "b"), "a trailing partial record goes"},
      {r(1, ""), "", "nothing left: an empty file"},
      {"", "", "an empty file stays empty"},
  };
  for (const Cas& c : cas) {
    fixtures::write_file(precis(), c.fichier);
    EXPECT_TRUE(consolider_fichier_precis()) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(precis()), c.attendu) << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(dossier.file("OCR.tmp"))) << c.pourquoi;
  }
}

TEST_F(Consolidation, TheMemoryIsReloadedOverTheOldLength) {
  fixtures::write_precise_file(
      precis(), {enregistrement(1, "a"), enregistrement(2, ""), enregistrement(3, "b"), enregistrement(4, "")});
  charger_memoire_precise();
  ASSERT_EQ(memoire_precise().enregistrement(3).code.texte(), "b");
  fixtures::write_file(dossier.file("OCR.tmp"), "ancien");
  ASSERT_TRUE(consolider_fichier_precis());
  EXPECT_EQ(fixtures::read_file(precis()).size(), 810u);
  EXPECT_EQ(memoire_precise().enregistrement(1), fixtures::precise_record(enregistrement(1, "a")));
  EXPECT_EQ(memoire_precise().enregistrement(2), fixtures::precise_record(enregistrement(3, "b")));
  EXPECT_EQ(memoire_precise().enregistrement(3), Enr_precis{}) << "read past the new end: zeros";
  EXPECT_EQ(memoire_precise().enregistrement(4), Enr_precis{});
  EXPECT_FALSE(fixtures::file_exists(dossier.file("OCR.tmp"))) << "whatever OCR.tmp held is gone";
}

TEST_F(Consolidation, TwentyThousandRecordsStayAndTheMemoryHoldsFifteenThousand) {
  std::string octets;
  for (int i = 1; i <= 20000; ++i) {
    Enr_precis r;
    r.image.octets[0] = static_cast<uint8_t>(i);
    r.image.octets[1] = static_cast<uint8_t>(i >> 8);
    r.code.poser("k");
    octets += octets_de(r);
  }
  fixtures::write_file(precis(), octets);
  ASSERT_TRUE(consolider_fichier_precis());
  EXPECT_EQ(fixtures::read_file(precis()), octets);
  const Enr_precis dernier = memoire_precise().enregistrement(15000);
  EXPECT_EQ(dernier.image.octets[0] | dernier.image.octets[1] << 8, 15000) << "the 15000th record is held";
  EXPECT_EQ(dernier.code.texte(), "k");
}

TEST_F(Consolidation, TheBarMeasuresTheShareOfFifteenThousandRecords) {
  std::vector<fixtures::Precise_entry> entrees(1500, enregistrement(1, "a"));
  fixtures::write_precise_file(precis(), entrees);
  barre.valeur = 40;  // what an earlier stage left
  ASSERT_TRUE(consolider_fichier_precis());
  ASSERT_FALSE(barre.valeurs.empty());
  EXPECT_EQ(barre.valeurs.front(), 0) << "set to 0 before the reload";
  int plus_haut = 0;
  for (int v : barre.valeurs) plus_haut = std::max(plus_haut, v);
  EXPECT_EQ(plus_haut, 9) << "1500 records are 9 % of the memory";
  EXPECT_EQ(barre.valeurs.back(), 0);
  const std::vector<std::string> etapes = {cp1252::from_utf8("Chargement de la mémoire"), "Attente"};
  EXPECT_EQ(barre.etapes, etapes);
}

TEST_F(Consolidation, AFailureLeavesTheFileAsItWasAndSaysSo) {
  fixtures::write_precise_file(precis(), {enregistrement(1, "a"), enregistrement(2, "")});
  const std::string avant = fixtures::read_file(precis());
  // A folder where the temporary copy goes: it cannot be written.
  std::filesystem::create_directory(dossier.file("OCR.tmp"));
  fixtures::write_file(dossier.file("OCR.tmp/dedans"), "x");
  editer& e = forms::editer();
  e.set_principale(&principale);
  e.Show();
  script::activate(e);
  memoire_precise().vider_tout();
  script::Dialogs d;
  d.expect_message(cp1252::from_utf8(
                       "La consolidation n'a pas pu être faite : le fichier de caractères précis n'a pas été modifié."),
                   platform::vbOK);
  script::click(e.Commande8);
  EXPECT_EQ(fixtures::read_file(precis()), avant);
  EXPECT_EQ(memoire_precise().enregistrement(1).code.texte(), "a") << "the memory is reloaded all the same";
  EXPECT_TRUE(std::filesystem::is_directory(dossier.file("OCR.tmp"))) << "what stood there is left alone";
}

TEST_F(Consolidation, ThePicturesDoubleClickAsksFirst) {
  fixtures::write_precise_file(precis(), {enregistrement(1, "a"), enregistrement(2, "")});
  editer& e = forms::editer();
  e.set_principale(&principale);
  e.Show();
  script::activate(e);
  const std::string question =
      cp1252::from_utf8("Faut-il consolider (supprimer les caractères vides) le fichier de caractères précis?");
  script::Dialogs d;
  d.expect_message(question, platform::vbNo, "Consolider");
  script::double_click(e.Image1);
  EXPECT_EQ(fixtures::read_file(precis()).size(), 810u) << "No: nothing done";
  d.expect_message(question, platform::vbYes, "Consolider");
  script::double_click(e.Image1);
  EXPECT_EQ(fixtures::read_file(precis()).size(), 405u);
  EXPECT_EQ(e.Texte1.Text(), "1") << "the editor keeps its number";
}

}  // namespace
