// The aid window after a lookup, drawn under a virtual X server: every
// control inside the window, none over another, every caption within its
// control. The picture goes to the test artefacts.
#include <gtest/gtest.h>

#include <filesystem>

#include "aide_fixture.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "writing_aid/animation.h"

namespace {

using fixtures::Aide;

// Gives the path of a file among the test artefacts and makes the directory when it is missing;
// one that already exists is left as it is.
std::string artefact(const std::string& nom) {
  std::filesystem::create_directories(SCRIVOK_ARTEFACTS);
  return std::string(SCRIVOK_ARTEFACTS) + "/" + nom;
}

struct Rect {
  int x1, y1, x2, y2;
  // The comparisons are strict, so controls that share an edge do not overlap: 0 to 100 and 100 to
  // 200 may stand side by side.
  bool croise(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

std::string sans_acces(const std::string& s) {
  std::string out;
  // An ampersand marks the access key in a caption and is not drawn as a character, so it is
  // removed before the text is measured: ‹&Mot› is measured as ‹Mot›.
  for (char c : s)
    if (c != '&') out += c;
  return out;
}

// The width of a check box's or option button's indicator and its gap.
constexpr int kIndicateur = 450;  // twips

// One control to check, with the name that failure messages show. The control is borrowed, so its
// form must live as long as the list. legende is measured for labels; check boxes and option
// buttons have their caption read from the control itself, so their entries can leave it empty.
struct Vu {
  const char* nom;
  platform::Control* c;
  std::string legende;  // "" when the control shows none of its own
};

// Every control inside the client area, none over another, every caption
// within its control.
void verifier_disposition(const platform::Form& f, const std::vector<Vu>& vus) {
  std::vector<std::pair<const char*, Rect>> rects;
  for (const Vu& v : vus) {
    const Rect r{v.c->Left(), v.c->Top(), v.c->Left() + v.c->Width(), v.c->Top() + v.c->Height()};
    EXPECT_LE(r.x2, f.ScaleWidth()) << v.nom << " inside the window";
    EXPECT_LE(r.y2, f.ScaleHeight()) << v.nom;
    // rects holds the controls already passed, so each pair is compared once. The new rectangle is
    // added after this loop, as it would otherwise be found to overlap itself.
    for (const auto& [nom, autre] : rects) EXPECT_FALSE(r.croise(autre)) << v.nom << " over " << nom;
    rects.push_back({v.nom, r});
    // A label whose legende is empty is not measured here. The callers leave it empty for texts
    // that run over several lines, where the width of a single line says nothing, and check the
    // height of those labels separately.
    if (auto* l = dynamic_cast<platform::Label*>(v.c); l && !v.legende.empty()) {
      EXPECT_LE(l->TextWidth(sans_acces(v.legende)), l->Width()) << v.nom << ": " << v.legende;
    }
    // Boxes and option buttons: the caption beside its indicator.
    std::string legende;
    if (auto* c = dynamic_cast<platform::CheckBox*>(v.c)) legende = c->Caption();
    if (auto* o = dynamic_cast<platform::OptionButton*>(v.c)) legende = o->Caption();
    if (!legende.empty()) {
      // The caption is measured through a temporary label in the same container. It needs the
      // control's font size and weight, or the width would belong to another font.
      platform::Label mesure(v.c->container());
      mesure.set_FontSize(v.c->FontSize());
      mesure.set_FontBold(v.c->FontBold());
      EXPECT_LE(mesure.TextWidth(sans_acces(legende)) + kIndicateur, v.c->Width()) << v.nom << ": " << legende;
    }
  }
}

TEST(EcranAide, AfterALookupEveryControlIsReadableAndNoneOverlaps) {
  Aide a;
  // The main entry is filled well, with a long definition and four synonyms, so that the layout is
  // judged with text in it. ‹maisons›, ‹raison› and ‹la› give the window more words to work with
  // than the one looked up.
  fixtures::ecrire_base(a.dossier.path(),
                        {{"maison", kMotCommun, 1, "Maison",
                          "B\xE2timent servant d'habitation, de logis ; demeure o\xF9 l'on vit avec sa famille, "
                          "ses proches et ses biens.",
                          "demeure\r\nhabitation\r\nlogis\r\nfoyer"},
                         {"maisons", kMotCommun, 3},
                         {"raison", kMotCommun},
                         {"la", kMotInvariable}});
  ortho& w = a.ouvrir("la maison est grande. Nous aimons la maison.");
  Aide::chercher(w, "maison");
  Aide::ticks_homonymes(w, 11);
  w.Spin3.press_up();
  // Pending events are run first, so that the window has had time to draw before it is measured
  // and its picture taken.
  platform::testing::process_events(200);

  // clang-format off
  std::vector<Vu> vus = {
      {"Etiquette9", &w.Etiquette9, w.Etiquette9.Caption()},   {"ListeModifiable1", &w.ListeModifiable1, ""},
      {"Etiquette12", &w.Etiquette12, w.Etiquette12.Caption()}, {"Etiquette11", &w.Etiquette11, w.Etiquette11.Caption()},
      {"Spin2", &w.Spin2, ""},                                  {"Etiquette10", &w.Etiquette10, w.Etiquette10.Caption()},
      {"Commande6", &w.Commande6, w.Commande6.Caption()},       {"Spin1", &w.Spin1, ""},
      {"Etiquette1", &w.Etiquette1, w.Etiquette1.Caption()},    {"Dessin1", &w.Dessin1, ""},
      {"Etiquette6", &w.Etiquette6, w.Etiquette6.Caption()},    {"Etiquette14", &w.Etiquette14, ""},
      {"Spin4", &w.Spin4, ""},                                  {"Etiquette2", &w.Etiquette2, w.Etiquette2.Caption()},
      {"Liste1", &w.Liste1, ""},                                {"Etiquette4", &w.Etiquette4, w.Etiquette4.Caption()},
      {"Commande5", &w.Commande5, w.Commande5.Caption()},       {"Liste2", &w.Liste2, ""},
      {"Commande2", &w.Commande2, "Remplacer (H)"},             {"Commande4", &w.Commande4, w.Commande4.Caption()},
      {"Etiquette18", &w.Etiquette18, w.Etiquette18.Caption()}, {"Etiquette3", &w.Etiquette3, w.Etiquette3.Caption()},
      {"Etiquette17", &w.Etiquette17, w.Etiquette17.Caption()}, {"Etiquette8", &w.Etiquette8, ""},
      {"Etiquette16", &w.Etiquette16, w.Etiquette16.Caption()}, {"Spin3", &w.Spin3, ""},
      {"Commande3", &w.Commande3, w.Commande3.Caption()},       {"Commande1", &w.Commande1, w.Commande1.Caption()},
  };
  // clang-format on
  const auto boites = w.coches();
  const auto textes = w.legendes();
  static const char* const noms_boites[] = {"Coche1", "Coche2", "Coche3", "Coche4",
                                            "Coche5", "Coche6", "Coche7", "Coche8"};
  // The eight boxes and their labels are added whether visible or not, so a place must be free
  // even for a box that the class of ‹maison› does not show.
  for (int k = 0; k < 8; ++k) {
    vus.push_back({noms_boites[k], boites[k], ""});
    vus.push_back({"legende", textes[k], textes[k]->Caption()});
  }
  // Element 2 alone of this control array joins the check. Its visibility is tested after the
  // layout, because a hidden label would pass the layout check just as well.
  w.Etiquette7.for_each([&](int k, platform::Label& l) {
    if (k == 2) vus.push_back({"Etiquette7(2)", &l, ""});
  });

  verifier_disposition(w, vus);
  EXPECT_TRUE(w.Etiquette7[2].Visible());
  // The definition wraps inside its label, so the height of the text is what must fit. Its legende
  // is empty in the list above for this reason.
  EXPECT_LE(w.Etiquette14.TextHeight(w.Etiquette14.Caption()), w.Etiquette14.Height());
  EXPECT_LE(w.Etiquette7[2].TextHeight("a\r\nb\r\nc"), w.Etiquette7[2].Height()) << "three lines of advice";
  // An equality, not an upper limit: a label slightly too high would show the top of a third line.
  EXPECT_EQ(w.Etiquette8.TextHeight("a\r\nb"), w.Etiquette8.Height())
      << "two whole lines of sentence, no part of a third";
  ASSERT_TRUE(platform::grab_png(w, artefact("aide_texte.png")));
}

TEST(EcranAide, TheImageLibraryWithAPictureShown) {
  Aide a;
  ortho& aide = a.ouvrir("");
  img_enr& w = forms::img_enr(aide);
  w.Show();
  // The directory belongs to this test, which makes it here and removes it in its last line.
  const std::string images = a.dossier.path() + "../images-ecran";
  std::filesystem::create_directories(images);
  // A plain ground with a filled box in another colour makes the preview easy to recognise in the
  // saved picture.
  platform::Picture p(60, 40, platform::rgb(40, 120, 220));
  p.box(10, 10, 50, 30, platform::rgb(250, 220, 40), true);
  p.save_bmp(images + "/soleil.bmp");
  // The path is set first, since it decides which files the list holds; index 0 then selects the
  // picture saved above.
  w.Repertoire1.set_Path(images);
  w.Fichier1.set_ListIndex(0);
  w.Texte1[0].set_Text("soleil");
  w.Texte1[1].set_Text("ciel");
  w.Coche3.set_Value(1);
  // The ticks are given by hand to bring the animation to its last cell, which the assertion below
  // confirms before anything is measured or saved.
  for (int i = 0; i < 30; ++i) w.Minuterie1.Tick();
  platform::testing::process_events(200);
  ASSERT_EQ(w.cellule_animation(), kDerniereCellule);
  std::vector<Vu> vus = {{"Lecteur1", &w.Lecteur1, ""},
                         {"Repertoire1", &w.Repertoire1, ""},
                         {"Fichier1", &w.Fichier1, ""},
                         {"ListeModifiable1", &w.ListeModifiable1, ""},
                         {"Coche1", &w.Coche1, ""},
                         {"Coche2", &w.Coche2, ""},
                         {"Coche3", &w.Coche3, ""},
                         {"Dessin1", &w.Dessin1, ""},
                         {"Etiquette1", &w.Etiquette1, w.Etiquette1.Caption()}};
  // The buttons enter the layout check for their place alone, as verifier_disposition measures no
  // captions of command buttons.
  for (platform::CommandButton* b :
       {&w.Commande1, &w.Commande2, &w.Commande3, &w.Commande4, &w.Commande6, &w.Commande7, &w.Commande5})
    vus.push_back({"bouton", b, ""});
  for (int k = 0; k < 6; ++k) vus.push_back({"Texte1", &w.Texte1[k], ""});
  verifier_disposition(w, vus);
  // Three button captions are measured here instead, with 150 twips to spare beside the text. The
  // ampersand is removed first, as for the labels.
  for (platform::CommandButton* b : {&w.Commande1, &w.Commande7, &w.Commande3}) {
    platform::Label mesure(w);
    mesure.set_FontSize(b->FontSize());
    EXPECT_LE(mesure.TextWidth(sans_acces(b->Caption())) + 150, b->Width()) << b->Caption();
  }
  ASSERT_TRUE(platform::grab_png(w, artefact("bibliotheque_images.png")));
  // The picture itself, in its window over the preview.
  platform::testing::click(w.Dessin1);
  // The pointer is null while no such window exists, so this must stop the test before the next
  // lines dereference it.
  ASSERT_NE(forms::E_image_existant(), nullptr);
  ASSERT_TRUE(forms::E_image_existant()->Visible());
  platform::testing::process_events(100);
  ASSERT_TRUE(platform::grab_png(*forms::E_image_existant(), artefact("bibliotheque_image_ouverte.png")));
  std::filesystem::remove_all(images);
}

TEST(EcranAide, TheWordBaseEditorWithAnEntry) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), {{"maison", kMotCommun, 1, "Maison", "B\xE2timent servant d'habitation.",
                                            "demeure\r\nlogis\r\nfoyer"}});
  ortho& aide = a.ouvrir("");
  Ortho_enr& e = forms::Ortho_enr(aide);
  e.Show();
  e.Texte3.set_Text("maison");
  // The return key starts the lookup of the word typed. Entry number 1 in Etiquette26 proves that
  // the entry was loaded; without it the checks would run on an empty editor.
  platform::testing::press_key(e.Texte3, platform::vbKeyReturn);
  platform::testing::process_events(200);
  ASSERT_EQ(e.Etiquette26.Caption(), "1");
  std::vector<Vu> vus = {{"Legende_mot", &e.Legende_mot, e.Legende_mot.Caption()},
                         {"Texte3", &e.Texte3, ""},
                         {"Legende_definition", &e.Legende_definition, e.Legende_definition.Caption()},
                         {"Texte5", &e.Texte5, ""},
                         {"Texte1", &e.Texte1, ""},
                         {"Legende_synonymes", &e.Legende_synonymes, e.Legende_synonymes.Caption()},
                         {"Texte2", &e.Texte2, ""},
                         {"Cadre_type", &e.Cadre_type, ""},
                         {"Legende_affiche", &e.Legende_affiche, e.Legende_affiche.Caption()},
                         {"Etiquette28", &e.Etiquette28, e.Etiquette28.Caption()},
                         {"Spin1", &e.Spin1, ""},
                         {"Legende_numero", &e.Legende_numero, e.Legende_numero.Caption()},
                         {"Etiquette26", &e.Etiquette26, e.Etiquette26.Caption()},
                         {"Cadre_info", &e.Cadre_info, ""},
                         {"Commande1", &e.Commande1, ""},
                         {"Commande2", &e.Commande2, ""},
                         {"Commande4", &e.Commande4, ""},
                         {"Commande3", &e.Commande3, ""}};
  // Unlike in the lookup window, a hidden box is left out here, so it may share its place with a
  // visible control.
  for (auto* c : e.coches())
    if (c->Visible()) vus.push_back({"Coche", c, ""});
  // Each option button is checked in a list of its own: its edges and caption are tested, but not
  // any overlap with other controls.
  for (auto* o : e.options()) verifier_disposition(e, {{"Option", o, ""}});
  verifier_disposition(e, vus);
  // These labels are not in the list above, so their width alone is tested, with the caption taken
  // as it stands.
  for (platform::Label* l : {&e.Legende_def_adresse, &e.Etiquette5, &e.Legende_def_nouvelle, &e.Etiquette15,
                             &e.Legende_syn_nouvelle, &e.Legende_nombre, &e.Etiquette23, &e.Legende_def_info})
    EXPECT_LE(l->TextWidth(l->Caption()), l->Width()) << l->Caption();
  ASSERT_TRUE(platform::grab_png(e, artefact("editeur_base_mots.png")));
}

}  // namespace
