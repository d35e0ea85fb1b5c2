// The names a French desktop gives files, followed from the real file
// dialogs on an X display to the file each command opens or writes: a page
// in the download folder, a text saved there, "été à Noël", "Ωmega", and
// "café" beside a file whose name holds the byte \xe9 where "café" has the
// two bytes of é. The chosen file is the one opened or written, and its
// neighbour stays byte for byte as it was. Qt's dialog does not list a name
// that is not UTF-8; typed as it shows elsewhere ("caf�"), it is the file
// whose bytes those are.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "e2e/donnees.h"
#include "e2e/seance.h"
#include "page/filtre4.h"
#include "platform/testing.h"
#include "rtf/rtf.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;

// The byte-named neighbour of café: "caf" then the Windows-1252 byte of é.
const std::string kCafeOctet = std::string("caf") + '\xe9';

class NomsFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!script::on_x_display()) GTEST_SKIP() << "no X display";
    f = e2e::demarrer_fenetres();
    ASSERT_NE(f, nullptr);
    f->Show();
    std::filesystem::create_directories(telechargements);
    std::filesystem::create_directories(paire);
  }
  void TearDown() override { forms::detruire_tout(); }

  e2e::Dossier_programme dossier;
  const std::string maison = dossier.dossier().file("maison/");
  const std::string telechargements = maison + "Téléchargements/";
  const std::string paire = maison + "paire/";
  OCR* f = nullptr;
};

// A page of `largeur` pixels, so that the width read back tells the files apart.
void page_de_largeur(const std::string& chemin, int largeur) {
  platform::Picture p(largeur, 40, 0xFFFFFF);
  for (int x = 2; x < largeur - 2; ++x) p.set_pixel(x, 20, 0x000000);
  ASSERT_TRUE(p.save_bmp(chemin)) << chemin;
}

struct Page_choisie {
  std::string dossier;
  std::string nom;  // clicked in the list, or typed when `taper`
  bool taper;
  int largeur;  // of the page the command should open
  const char* pourquoi;
};

// The pages of both open commands, each of its own width, and which to choose.
std::vector<Page_choisie> pages_a_choisir(const std::string& telechargements, const std::string& paire) {
  page_de_largeur(telechargements + "été à Noël.bmp", 31);
  page_de_largeur(paire + "café.bmp", 33);
  page_de_largeur(paire + kCafeOctet + ".bmp", 35);
  page_de_largeur(paire + "Ωmega.bmp", 37);
  page_de_largeur(paire + "?mega.bmp", 39);
  return {
      {telechargements, "été à Noël.bmp", false, 31, "a page in the download folder"},
      {paire, "café.bmp", false, 33, "café, not its byte-named neighbour"},
      {paire, kCafeOctet + ".bmp", true, 35, "the byte-named file, typed as Qt would show it"},
      {paire, "Ωmega.bmp", false, 37, "a letter Windows-1252 lacks, not ?mega.bmp"},
  };
}

TEST_F(NomsFichiers, F4OpensThePageTheDialogChose) {
  const std::vector<Page_choisie> cas = pages_a_choisir(telechargements, paire);
  for (const Page_choisie& c : cas) {
    auto guet = std::make_shared<e2e::detail::Guet_options>();
    guet->fin = e2e::Horloge::now() + std::chrono::milliseconds(e2e::kAttenteMaxi);
    {
      script::Dialogs d;
      d.show_real_file_dialog(script::DialogKind::Open);
      const script::Watch choix = script::choose_in_file_dialog({c.dossier, c.nom, c.taper});
      script::after(e2e::kPasAttente, [guet] { e2e::detail::guetter_options(guet); });
      script::pick(f->charger_fichier);
      EXPECT_TRUE(choix.done()) << c.pourquoi;
    }
    guet->actif = false;
    EXPECT_TRUE(guet->vu) << c.pourquoi << ": the options window shows the page";
    EXPECT_EQ(f->Image4.picture().width(), c.largeur) << c.pourquoi;
  }
}

TEST_F(NomsFichiers, OuvrirUnFichierOpensThePageTheDialogChose) {
  const std::vector<Page_choisie> cas = pages_a_choisir(telechargements, paire);
  for (const Page_choisie& c : cas) {
    int largeur_vue = -1;
    {
      script::Dialogs d;
      d.show_real_file_dialog(script::DialogKind::Open);
      const script::Watch choix = script::choose_in_file_dialog({c.dossier, c.nom, c.taper});
      // The simple road's window shows the page; "Annuler" ends the road there.
      const script::Watch simple = script::when(
          [] {
            filtre4* f4 = forms::emplacement_filtre4().peek();
            return f4 && f4->Visible();
          },
          [this, &largeur_vue] {
            largeur_vue = f->Image4.picture().width();
            script::click(forms::filtre4().Command4);
          });
      script::pick(f->charger_fichier_2);
      EXPECT_TRUE(choix.done()) << c.pourquoi;
      EXPECT_TRUE(simple.done()) << c.pourquoi << ": the simple window shows the page";
    }
    EXPECT_EQ(largeur_vue, c.largeur) << c.pourquoi;
  }
}

// What one save leaves in the folder: every file's bytes by name.
std::map<std::string, std::string> contenu(const std::string& dossier) {
  std::map<std::string, std::string> m;
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    m[e.path().filename().string()] = fixtures::read_file(e.path().string());
  return m;
}

struct Texte_enregistre {
  std::string dossier;
  std::string nom;  // clicked, or typed when `taper`
  bool taper;
  std::string ecrit;                    // the name of the file written
  std::optional<std::string> question;  // our own question before replacing, Windows-1252
  const char* pourquoi;
};

TEST_F(NomsFichiers, CtrlEWritesTheFileTheDialogChoseAndNoOther) {
  const std::string texte = cp1252::from_utf8("Le texte lu, été comme hiver.");
  f->Texte1.set_Text(texte);
  const Texte_enregistre cas[] = {
      {telechargements, "texte été", true, "texte été.TXT", std::nullopt, "a new name typed in the download folder"},
      {paire, "café.txt", false, "café.txt", std::nullopt, "café replaced, its byte-named neighbour kept"},
      {paire, kCafeOctet + ".txt", true, kCafeOctet + ".txt",
       cp1252::from_utf8("Le fichier caf?.txt existe déjà. Voulez-vous le remplacer ?"),
       "the byte-named file replaced, café kept"},
      {paire, "Ωmega.txt", true, "Ωmega.txt", std::nullopt, "a letter Windows-1252 lacks, not ?mega.txt"},
  };
  for (const Texte_enregistre& c : cas) {
    fixtures::write_file(paire + "café.txt", "ancien café\r\n");
    fixtures::write_file(paire + kCafeOctet + ".txt", "ancien voisin\r\n");
    fixtures::write_file(paire + "?mega.txt", "ancien ?mega\r\n");
    auto avant = contenu(c.dossier);
    {
      script::Dialogs d;
      d.show_real_file_dialog(script::DialogKind::Save);
      if (c.question) d.expect_message(*c.question, platform::vbYes);
      const script::Watch choix = script::choose_in_file_dialog({c.dossier, c.nom, c.taper, true});
      script::pick(f->menu_enregistrer);
      EXPECT_TRUE(choix.done()) << c.pourquoi;
    }
    avant[c.ecrit] = texte + "\r\n";
    EXPECT_EQ(contenu(c.dossier), avant) << c.pourquoi << ": the chosen file written, every other byte for byte";
  }
}

TEST_F(NomsFichiers, TheRtfEditorSavesAndInsertsUnderTheNamesChosen) {
  f->Texte1.set_Text(cp1252::from_utf8("Noël au balcon."));
  {
    script::Dialogs d;
    d.answer_message(platform::vbNo);
    script::pick(f->menu_rtf);
  }
  rtf& w = forms::rtf();
  ASSERT_TRUE(w.Visible());
  {
    script::Dialogs d;
    d.show_real_file_dialog(script::DialogKind::Save);
    const script::Watch choix = script::choose_in_file_dialog({telechargements, "été à Noël", true, true});
    script::pick(w.enregistrer_sous);
    EXPECT_TRUE(choix.done());
  }
  ASSERT_TRUE(fixtures::file_exists(telechargements + "été à Noël"))
      << "the name kept as typed, as the desktop spells it";
  EXPECT_NE(fixtures::read_file(telechargements + "été à Noël").find("balcon"), std::string::npos)
      << fixtures::read_file(telechargements + "été à Noël");

  // "Insertion > Texte" reads the file chosen, not its neighbour.
  fixtures::write_file(paire + "café.txt", "CAFE");
  fixtures::write_file(paire + kCafeOctet + ".txt", "VOISIN");
  struct Cas {
    std::string nom;
    bool taper;
    const char* lu;
  };
  const Cas cas[] = {{"café.txt", false, "CAFE"}, {kCafeOctet + ".txt", true, "VOISIN"}};
  for (const Cas& c : cas) {
    w.Texte2.set_Text("");
    script::Dialogs d;
    d.show_real_file_dialog(script::DialogKind::Open);
    const script::Watch choix = script::choose_in_file_dialog({paire, c.nom, c.taper});
    script::pick(w.inserrer_texte);
    EXPECT_TRUE(choix.done()) << c.lu;
    EXPECT_NE(w.Texte2.Text().find(c.lu), std::string::npos) << c.lu << " in " << w.Texte2.Text();
  }
  script::pick(w.Quitter);
}

}  // namespace
