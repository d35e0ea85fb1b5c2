#include "correction/mise_en_texte.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "mise_en_texte_cas.h"
#include "support/fixtures.h"

namespace {

// Boxes of a page printed in a plain font: letters 8 pixels wide (i, l and
// marks narrower), 1 pixel apart, words 8 pixels apart, lines 30 pixels
// apart; in the order separation finds them (by their top row, then left).
table_car_t page(const std::vector<std::string>& lignes) {
  table_car_t t;
  for (size_t k = 0; k < lignes.size(); ++k) {
    const int haut = static_cast<int>(k) * 30;
    int x = 1;
    for (char c : lignes[k]) {
      if (c == ' ') {
        x += 7;
        continue;
      }
      const std::string_view grands = "bdfhklt";
      int y1 = haut + 5, y2 = haut + 15, largeur = 8;
      if (grands.find(c) != std::string_view::npos || (c >= 'A' && c <= 'Z')) y1 = haut;
      if (c == 'i' || c == 'l') largeur = 3;
      if (c == 'i') y1 = haut + 1;
      if (c == '\'') y1 = haut, y2 = haut + 4, largeur = 2;
      if (c == '.') y1 = haut + 13, largeur = 3;
      t.push_back(boite(x, y1, x + largeur - 1, y2, std::string(1, c)));
      x += largeur + 1;
    }
  }
  std::stable_sort(t.begin(), t.end(), [](const Caractere& a, const Caractere& b) {
    return a.car_y1 != b.car_y1 ? a.car_y1 < b.car_y1 : a.car_x1 < b.car_x1;
  });
  return t;
}

// The layout alone: no mark joined, no look-alike relabelled, no correction
// (the page's i is drawn as one tall box, which the look-alike rules would
// take for an l).
Etapes_assemblage assemblage_neutre() {
  Etapes_assemblage e;
  e.caracteres_composes = nullptr;
  e.caracteres_equivoques = nullptr;
  e.correction = etapes_neutres();
  return e;
}

TEST(MiseEnTexte, PageDeDeuxLignes) {
  Extraction_en_cours run;
  struct Cas_page {
    int niveau;
    const char* attendu;
  };
  for (const Cas_page& c : {Cas_page{0, "l'eau est\r\nclaire."}, Cas_page{35,
                                                                          "l'eau\xA4"
                                                                          "est\r\nclaire."}}) {
    table_car_t t = page({"l'eau est", "claire."});
    t.resize(32001);
    const int n = 15;
    Texte_resultat resultat;
    Reglages_assemblage r;
    r.niveau_orthographe = c.niveau;
    ASSERT_TRUE(mise_en_texte(t, n, r, resultat, assemblage_neutre()));
    EXPECT_EQ(resultat.texte, c.attendu) << c.niveau;
    EXPECT_EQ(t[n].car_ordre, n) << "rows past the page keep rank = index";
  }
}

// Two columns side by side, read through two column zones: the left column's
// lines, then the right one's. Separation meets their boxes line across line;
// left in that order, the stacked left column's lines lie far from the rows
// beside them and the out-of-alignment moves mix them.
TEST(MiseEnTexte, ColonnesCoteACoteLuesUneApresLAutre) {
  Extraction_en_cours run;
  const std::vector<std::string> gauche = {"un chat", "le vent", "une mer", "des bois"};
  const std::vector<std::string> droite = {"sous nos", "grands", "arbres", "verts"};
  table_car_t t = page(gauche);
  for (Caractere c : page(droite)) {
    c.car_x1 = static_cast<int16_t>(c.car_x1 + 200);
    c.car_x2 = static_cast<int16_t>(c.car_x2 + 200);
    t.push_back(c);
  }
  std::stable_sort(t.begin(), t.end(), [](const Caractere& a, const Caractere& b) {
    return a.car_y1 != b.car_y1 ? a.car_y1 < b.car_y1 : a.car_x1 < b.car_x1;
  });
  const int n = static_cast<int>(t.size());
  Reglages_assemblage r;
  r.colonnes.nombre = 2;
  r.colonnes.zones[0] = {0, 0, 150, 130};    // zone 1, the left column
  r.colonnes.zones[1] = {190, 0, 150, 130};  // zone 2, the right column
  Texte_resultat resultat;
  ASSERT_TRUE(mise_en_texte(t, n, r, resultat, assemblage_neutre()));
  EXPECT_EQ(resultat.texte, "un chat\r\nle vent\r\nune mer\r\ndes bois\r\nsous nos\r\ngrands\r\narbres\r\nverts");
}

TEST(MiseEnTexte, PageVide) {
  // No box: every step still shows its caption, and the chain, the spelling
  // pass and the case restoration run over the empty text.
  for (int colonnes : {0, 3}) {
    Avancement_enregistre suivi;
    Extraction_en_cours run;
    std::vector<std::string> journal;
    Etapes_assemblage e = assemblage_neutre();
    e.correction.orthographe = [&](int niveau, Texte_resultat&) { journal.push_back("orthographe"); };
    e.correction.mise_en_forme = [&](Texte_resultat&) { journal.push_back("mise_en_forme"); };
    e.caracteres_composes = [&](table_car_t&, int n) { journal.push_back("composes " + std::to_string(n)); };
    e.caracteres_equivoques = [&](table_car_t&, int n) { journal.push_back("equivoques " + std::to_string(n)); };
    table_car_t t(32001);
    Reglages_assemblage r;
    r.colonnes.nombre = colonnes;
    r.niveau_orthographe = 50;
    Texte_resultat resultat;
    resultat.texte = "trace";
    ASSERT_TRUE(mise_en_texte(t, 0, r, resultat, e));
    EXPECT_EQ(resultat.texte, "");
    EXPECT_EQ(journal, (std::vector<std::string>{"composes 0", "equivoques 0", "orthographe", "mise_en_forme"}));
    std::vector<std::string> etapes = {"Caractères hors alignement", "Tri des caractères", "tri des lignes", "Terminé"};
    if (colonnes) etapes.insert(etapes.begin(), "Mise en colonne");
    EXPECT_EQ(suivi.etapes, etapes);
    EXPECT_EQ(suivi.pourcentages.back(), 100);
  }
}

TEST(MiseEnTexte, ArretPendantLaMiseEnPage) {
  // The page's 15 boxes are all printable: the out-of-alignment step yields
  // 15 times, the sort once per row when nothing is left to move, the line
  // detection once per rank from 1.
  struct Cas_arret {
    long arret_a;
    const char* derniere_etape;
    const char* pourquoi;
  };
  const std::vector<Cas_arret> cas = {
      {5, "Caractères hors alignement", "a stop while rows out of alignment are moved"},
      {16, "Tri des caractères", "a stop at the first yield of the sort"},
  };
  for (const Cas_arret& c : cas) {
    Avancement_enregistre suivi;
    Extraction_en_cours run(c.arret_a);
    bool chaine = false;
    Etapes_assemblage e = assemblage_neutre();
    e.correction.mise_en_forme = [&](Texte_resultat&) { chaine = true; };
    e.caracteres_equivoques = [&](table_car_t&, int) { chaine = true; };
    table_car_t t = page({"l'eau est", "claire."});
    Texte_resultat resultat;
    resultat.texte = "trace of recognition";
    EXPECT_FALSE(mise_en_texte(t, 15, {}, resultat, e)) << c.pourquoi;
    EXPECT_EQ(resultat.texte, "") << c.pourquoi;
    EXPECT_FALSE(chaine) << c.pourquoi;
    EXPECT_EQ(suivi.etapes.back(), c.derniere_etape) << c.pourquoi;
    EXPECT_EQ(std::count(suivi.etapes.begin(), suivi.etapes.end(), "Terminé"), 0) << c.pourquoi;
  }
}

TEST(MiseEnTexte, ArretPendantLaDetectionDesLignes) {
  Avancement_enregistre suivi;
  table_car_t t = {boite(0, 0, 9, 9, "a"), boite(0, 20, 9, 29, "b"), boite(0, 40, 9, 49, "c")};
  // 3 yields moving rows, 3 in the sort, then the first of the line detection.
  Extraction_en_cours run(7);
  Texte_resultat resultat;
  EXPECT_FALSE(mise_en_texte(t, 3, {}, resultat, assemblage_neutre()));
  EXPECT_EQ(suivi.etapes.back(), "tri des lignes");
  EXPECT_EQ(t[1].car_ligne, 1) << "the line flags set before the stop stay";
  EXPECT_EQ(t[2].car_ligne, 0);
  EXPECT_EQ(resultat.texte, "");
}

TEST(MiseEnTexte, LesMarquesEtLesCaracteresEquivoquesDuProgramme) {
  // The program's own steps: the dot joins its stem before the layout, so
  // that it is not read as a character of its own, and the O after the
  // taller h is read as an o just before the text is built.
  Avancement_enregistre suivi;
  Extraction_en_cours run;
  table_car_t t = {boite(2, 0, 3, 1, "."), boite(1, 5, 3, 15, "l"), boite(6, 0, 13, 15, "h"),
                   boite(16, 5, 23, 15, "O")};
  Etapes_assemblage e;
  e.correction = etapes_neutres();
  Reglages_assemblage r;
  r.sans_espaces = true;
  Texte_resultat resultat;
  ASSERT_TRUE(mise_en_texte(t, 4, r, resultat, e));
  EXPECT_EQ(resultat.texte, "iho");
  const std::vector<std::string> attendues = {"Caractères composés", "Caractères hors alignement", "Tri des caractères",
                                              "tri des lignes",      "Caractères équivoques",      "Terminé"};
  EXPECT_EQ(suivi.etapes, attendues);
}

TEST(MiseEnTexte, NombreDeBoitesDuFichierDesImages) {
  struct Cas_fichier {
    int octets;  // -1: no file
    int attendu;
  };
  for (const Cas_fichier& c :
       {Cas_fichier{-1, 0}, Cas_fichier{0, 0}, Cas_fichier{400, 1}, Cas_fichier{1200, 3}, Cas_fichier{1000, 2}}) {
    fixtures::Program_folder dossier;
    if (c.octets >= 0) fixtures::write_file(dossier.file("OCR1.tmp"), std::string(c.octets, '\0'));
    EXPECT_EQ(nombre_boites_ocr1(), c.attendu) << c.octets;
    EXPECT_TRUE(fixtures::file_exists(dossier.file("OCR1.tmp"))) << "a missing file is created empty";
  }
}

}  // namespace
