// The RTF editor's hot paths over the screen's real fonts.
// (a) One keystroke in the middle of a 20000-character document of 400
//     paragraphs in mixed faces and sizes at 50 %: the tracking, the layout
//     that draws and the caret bar, in the engine and through the window; the
//     same for one 5000-character paragraph that wraps about 60 times, beside
//     the walk that measures every visual line to its paragraph's end.
// (b) The walk alone, beside a plain pass that looks each character's width
//     up once in the same cache.
// (c) The layout from the last extraction over a full table with a
//     30000-character text, and its box selection beside the rank-by-rank
//     scan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../tests/rtf/mesure_fixe.h"
#include "application_banc.h"
#include "platform/fonts.h"
#include "platform/testing.h"
#include "recognition/separation.h"
#include "rtf/disposition.h"
#include "rtf/ecran_rtf.h"
#include "rtf/fenetre_mesure_ecran.h"
#include "rtf/liens_rtf.h"
#include "rtf/mise_en_forme_extraction.h"
#include "rtf/mise_en_forme_extraction_internal.h"
#include "rtf/rtf.h"
#include "rtf/suivi.h"

namespace {

constexpr double kZoom = 0.5;

// Three faces of the screen, the first ones that draw.
const std::vector<std::string>& polices() {
  static const std::vector<std::string> p = [] {
    application_banc("bench_rtf_editeur");
    std::vector<std::string> f;
    for (const char* nom : {"Liberation Serif", "Liberation Sans", "DejaVu Sans Mono"}) f.push_back(nom);
    return f;
  }();
  return p;
}

// Paragraphs of words, every third word in another face and size, some bold.
Document_rtf document(int paragraphes, int longueur) {
  std::mt19937 hasard(3);
  const char* mots[] = {"le",   "texte", "reconnu",       "dans", "la", "page",
                        "avec", "ses",   "caract\xE8res", "mis",  "en", "forme"};
  std::string t;
  for (int p = 0; p < paragraphes; ++p) {
    const size_t debut = t.size();
    while (t.size() - debut < static_cast<size_t>(longueur)) {
      t += mots[hasard() % 12];
      t += ' ';
    }
    t.resize(debut + static_cast<size_t>(longueur));
    if (p + 1 < paragraphes) t += "\r\n";
  }
  Document_rtf d = essai_rtf::document(t, 9.75f);
  const float tailles[] = {9.75f, 12, 18};
  int mot = 0;
  for (int i = 1; i <= d.longueur(); ++i) {
    if (d.car(i) == ' ') ++mot;
    Cellule_rtf& c = d.cellules[static_cast<size_t>(i)];
    c.police = static_cast<int16_t>(mot % 3);
    c.taille = tailles[(mot / 3) % 3];
    c.gras = mot % 7 == 0;
  }
  return d;
}

struct Editeur {
  Editeur(int paragraphes, int longueur) : d(document(paragraphes, longueur)), mesure(polices()), cache(mesure) {
    page = page_ecran(d.page, kZoom);
  }
  Document_rtf d;
  Mesure_ecran mesure;
  Cache_mesure cache;
  Page_ecran page;
};

// A character typed in the middle, then removed: the document stays as it was.
void frappe(benchmark::State& state, int paragraphes, int longueur) {
  Editeur e(paragraphes, longueur);
  const Cadre_marche cadre = cadre_ecran(kZoom, e.page.zone.largeur, false);
  const size_t milieu = e.d.texte.size() / 2;
  disposer(e.d, cadre, e.cache, e.page.zone.hauteur);  // fonts measured once, as after the opening
  bool ajout = true;
  for (auto _ : state) {
    std::string nouveau = e.d.texte;
    if (ajout) nouveau.insert(milieu, 1, 'x');
    else nouveau.erase(milieu, 1);
    suivre_modification(e.d.texte, nouveau, e.d.cellules, e.d.defaut);
    e.d.texte = std::move(nouveau);
    benchmark::DoNotOptimize(disposer(e.d, cadre, e.cache, e.page.zone.hauteur));
    benchmark::DoNotOptimize(placer_barre(e.d, cadre, e.cache, static_cast<int>(milieu) + 1));
    ajout = !ajout;
  }
}
void BM_frappe_400_paragraphes(benchmark::State& s) { frappe(s, 400, 48); }
void BM_frappe_un_paragraphe_de_5000(benchmark::State& s) { frappe(s, 1, 5000); }
BENCHMARK(BM_frappe_400_paragraphes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_frappe_un_paragraphe_de_5000)->Unit(benchmark::kMillisecond);

// The walk that measures from each visual line's start to its paragraph's
// end, through the same cache: quadratic in a paragraph that wraps often.
double marche_remesuree(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m) {
  const int n = d.longueur();
  double x = 0;
  double y = 0;
  double h = 0;
  auto police = [&](int k, bool styles) {
    const Cellule_rtf& cel = d.cellule(k);
    return Police_mesure{cel.police, static_cast<int16_t>(pixels_police(cel.taille * c.echelle * 1.1)),
                         styles && cel.gras == 1, false};
  };
  auto hauteur = [&](int i) {
    double plus = 0;
    for (int k = i; k <= n; ++k) {
      plus = std::max(plus, static_cast<double>(m.caractere(police(k, false), d.car(k)).hauteur));
      if (d.car(k) == 13) break;
    }
    return plus;
  };
  h = hauteur(1);
  for (int i = 1; i <= n; ++i) {
    const double w = m.caractere(police(i, true), d.car(i)).largeur;
    if (x + w > c.largeur_zone && x != 0) {
      x = 0;
      y += h;
      h = hauteur(i);
    }
    x += w;
  }
  return y;
}
void BM_frappe_un_paragraphe_de_5000_remesure(benchmark::State& state) {
  Editeur e(1, 5000);
  const Cadre_marche cadre = cadre_ecran(kZoom, e.page.zone.largeur, false);
  disposer(e.d, cadre, e.cache, e.page.zone.hauteur);
  for (auto _ : state) benchmark::DoNotOptimize(marche_remesuree(e.d, cadre, e.cache));
}
BENCHMARK(BM_frappe_un_paragraphe_de_5000_remesure)->Unit(benchmark::kMillisecond);

// The same keystroke through the window: the edit box written, the tracking,
// the hidden copy written, the page laid out and handed to the text area, the caret.
void BM_frappe_fenetre(benchmark::State& state) {
  application_banc("bench_rtf_editeur");
  platform::testing::set_failure_reporter([](const std::string&) {});
  const Document_rtf modele = document(400, 48);
  liens_rtf().texte = [&modele] { return modele.texte; };
  platform::testing::Dialogs dialogues;
  dialogues.answer_message(platform::vbNo);
  rtf& w = forms::rtf();
  w.Show();
  w.disposer_page();
  const int milieu = static_cast<int>(modele.texte.size() / 2);
  bool ajout = true;
  for (auto _ : state) {
    w.Texte2.set_SelStart(milieu);
    w.Texte2.set_SelLength(ajout ? 0 : 1);
    w.Texte2.set_SelText(ajout ? "x" : "");
    ajout = !ajout;
  }
  forms::detruire_rtf();
}
BENCHMARK(BM_frappe_fenetre)->Unit(benchmark::kMillisecond);

// (b)
void BM_marche_seule(benchmark::State& state) {
  Editeur e(400, 48);
  const Cadre_marche cadre = cadre_ecran(kZoom, e.page.zone.largeur, false);
  disposer(e.d, cadre, e.cache, 0);
  for (auto _ : state) benchmark::DoNotOptimize(disposer(e.d, cadre, e.cache, 0));
}
void BM_passe_simple_des_largeurs(benchmark::State& state) {
  Editeur e(400, 48);
  const Cadre_marche cadre = cadre_ecran(kZoom, e.page.zone.largeur, false);
  disposer(e.d, cadre, e.cache, 0);
  for (auto _ : state) {
    double x = 0;
    for (int i = 1; i <= e.d.longueur(); ++i) {
      const Cellule_rtf& c = e.d.cellule(i);
      const Police_mesure p{c.police, static_cast<int16_t>(pixels_police(c.taille * kZoom * 1.1)), c.gras == 1,
                            c.italique == 1};
      x += e.cache.caractere(p, e.d.car(i)).largeur;
    }
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_marche_seule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_passe_simple_des_largeurs)->Unit(benchmark::kMillisecond);

// (c) A page of 30000 characters read in lines of 60, each box where its
// character stands.
struct Page_lue {
  std::string texte;
  table_car_t table;
};
const Page_lue& page_lue() {
  static const Page_lue p = [] {
    Page_lue r;
    std::mt19937 hasard(5);
    const std::string lettres = "abcdeghkmnopqsuvwxyzABCDEGHKMNOPQ";
    r.table.assign(kCaracteresMax, Caractere{});
    int rang = 0;
    for (int ligne = 0; r.texte.size() < 30000; ++ligne) {
      for (int k = 0; k < 60; ++k) {
        const char c = k % 7 == 6 ? ' ' : lettres[hasard() % lettres.size()];
        r.texte += c;
        if (c == ' ' || rang >= kCaracteresMax) continue;
        Caractere& b = r.table[static_cast<size_t>(rang)];
        b.car_x1 = 20 + 14 * k;
        b.car_x2 = b.car_x1 + 10;
        b.car_y1 = 30 + 40 * ligne;
        b.car_y2 = b.car_y1 + 20;
        b.car_codes[0] = static_cast<uint8_t>(c);
        b.car_ordre = rang;
        b.car_ligne = k == 0;
        ++rang;
      }
      r.texte += "\r\n";
    }
    r.texte.resize(30000);
    return r;
  }();
  return p;
}

void BM_mise_en_forme_extraction(benchmark::State& state) {
  const Page_lue& p = page_lue();
  Mesure_ecran mesure(polices());
  Cache_mesure cache(mesure);
  for (auto _ : state) {
    state.PauseTiming();
    Document_rtf d = essai_rtf::document(p.texte, 9.75f);
    state.ResumeTiming();
    benchmark::DoNotOptimize(mise_en_forme_extraction(d, p.table, cache, 0));
  }
}
BENCHMARK(BM_mise_en_forme_extraction)->Unit(benchmark::kMillisecond);

void BM_selection_des_boites(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(boites_gardees(page_lue().table));
}
void BM_selection_rang_par_rang(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(boites_gardees_rang_par_rang(page_lue().table));
}
BENCHMARK(BM_selection_des_boites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_selection_rang_par_rang)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
