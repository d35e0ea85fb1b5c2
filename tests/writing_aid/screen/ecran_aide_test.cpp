// The aid window after a lookup, drawn under a virtual X server: every
// control inside the window, none over another, every caption within its
// control. The picture goes to the test artefacts.
#include <gtest/gtest.h>

#include <filesystem>

#include "aide_fixture.h"
#include "platform/controls.h"
#include "platform/testing.h"

namespace {

using fixtures::Aide;

std::string artefact(const std::string& nom) {
  std::filesystem::create_directories(SCRIVOK_ARTEFACTS);
  return std::string(SCRIVOK_ARTEFACTS) + "/" + nom;
}

struct Rect {
  int x1, y1, x2, y2;
  bool croise(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

std::string sans_acces(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '&') out += c;
  return out;
}

TEST(EcranAide, AfterALookupEveryControlIsReadableAndNoneOverlaps) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(),
                        {{"maison", kMotCommun, 1, "Maison",
                          "B\xE2timent servant d'habitation, de logis ; demeure o\xF9 l'on vit avec sa famille, "
                          "ses proches et ses biens.",
                          "demeure\r\nhabitation\r\nlogis\r\nfoyer"},
                         {"maisons", kMotCommun, 3}, {"raison", kMotCommun}, {"la", kMotInvariable}});
  ortho& w = a.ouvrir("la maison est grande. Nous aimons la maison.");
  Aide::chercher(w, "maison");
  Aide::ticks_homonymes(w, 11);
  w.Spin3.press_up();
  platform::testing::process_events(200);

  struct Vu {
    const char* nom;
    platform::Control* c;
    std::string legende;  // "" when the control shows none of its own
  };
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
  const auto boites = w.coches();
  const auto textes = w.legendes();
  static const char* const noms_boites[] = {"Coche1", "Coche2", "Coche3", "Coche4", "Coche5", "Coche6", "Coche7", "Coche8"};
  for (int k = 0; k < 8; ++k) {
    vus.push_back({noms_boites[k], boites[k], ""});
    vus.push_back({"legende", textes[k], textes[k]->Caption()});
  }
  w.Etiquette7.for_each([&](int k, platform::Label& l) {
    if (k == 2) vus.push_back({"Etiquette7(2)", &l, ""});
  });

  // The client area of the Windows original: its outer size less its frame.
  const int largeur = w.ScaleWidth();
  const int hauteur = w.ScaleHeight();
  std::vector<std::pair<const char*, Rect>> rects;
  for (const Vu& v : vus) {
    const Rect r{v.c->Left(), v.c->Top(), v.c->Left() + v.c->Width(), v.c->Top() + v.c->Height()};
    EXPECT_LE(r.x2, largeur) << v.nom << " inside the window";
    EXPECT_LE(r.y2, hauteur) << v.nom;
    for (const auto& [nom, autre] : rects) EXPECT_FALSE(r.croise(autre)) << v.nom << " over " << nom;
    rects.push_back({v.nom, r});
    if (auto* l = dynamic_cast<platform::Label*>(v.c); l && !v.legende.empty()) {
      EXPECT_LE(l->TextWidth(sans_acces(v.legende)), l->Width()) << v.nom << ": " << v.legende;
    }
  }
  EXPECT_TRUE(w.Etiquette7[2].Visible());
  EXPECT_LE(w.Etiquette14.TextHeight(w.Etiquette14.Caption()), w.Etiquette14.Height());
  EXPECT_LE(w.Etiquette7[2].TextHeight("a\r\nb\r\nc"), w.Etiquette7[2].Height()) << "three lines of advice";
  EXPECT_LE(w.Etiquette8.TextHeight("a\r\nb"), w.Etiquette8.Height()) << "two lines of sentence";
  ASSERT_TRUE(platform::grab_png(w, artefact("aide_texte.png")));
}

}  // namespace
