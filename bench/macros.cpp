// The macro steps that work over whole files, offscreen, in a temporary
// program folder, each beside the baseline its goal is measured against:
// - "Envoyer dico" on a 60-line page against a dictionary of the size shipped,
//   beside the selection command's same work and the floor (one decoding of
//   the dictionary and one rewrite of it);
// - "Supp. du dico" with a 60-line text, beside one rewrite per line (the
//   same bytes are checked);
// - "Exécuter comp. dico." and "Supp. inc. dico" over 700,000 entries, beside
//   the dictionary editor's own load and save;
// - "Supp. si forme" over 15,000 records with a full shape file, beside a
//   plain loop of the shape analysis over the same pictures;
// - "Rotation" on a full page through the options window's transform, beside
//   the plain pixel pass.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/langue.h"
#include "common/program.h"
#include "common/records.h"
#include "common/text_file.h"
#include "correction/dictionary/envoi_dico.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/dictionary/tri_dico_fenetre.h"
#include "dictionnaires.h"
#include "dossier_temporaire.h"
#include "formes_hasard.h"
#include "macros/etapes_dico.h"
#include "macros/executer_macro.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/multific.h"
#include "page/filtre1.h"
#include "page/reglages_extraction.h"
#include "page/transformations.h"
#include "page_pleine.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "recognition/analyse_forme.h"
#include "recognition/forme.h"

namespace {

namespace script = platform::testing;

using dictionnaires::Dico_livre;
using dictionnaires::Oui;

// ---------------------------------------------------------------- the shipped dictionary

Dico_livre& dico_livre() {
  static Dico_livre d("macros-dico");
  definir_dossier_programme(d.fichier(""));
  return d;
}

constexpr long kLignesPage = 60;

void BM_MacroEnvoyerDico(benchmark::State& state) {
  Dico_livre& d = dico_livre();
  const std::string t = dictionnaires::texte(kLignesPage);
  for (auto _ : state) {
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    macros::macro_envoyer_dico(t);
  }
  state.counters["dico"] = static_cast<double>(d.entrees());
}
BENCHMARK(BM_MacroEnvoyerDico)->Unit(benchmark::kMillisecond);

void BM_EnvoiSelectionMemeTexte(benchmark::State& state) {
  Dico_livre& d = dico_livre();
  const std::string t = dictionnaires::texte(kLignesPage);
  for (auto _ : state) {
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    Oui oui;
    benchmark::DoNotOptimize(envoyer_selection_dico(t, oui).enregistres);
  }
}
BENCHMARK(BM_EnvoiSelectionMemeTexte)->Unit(benchmark::kMillisecond);

// One plain decoding of the dictionary read from its file, and one rewrite.
void BM_PlancherDecodageEtReecriture(benchmark::State& state) {
  Dico_livre& d = dico_livre();
  for (auto _ : state) {
    const std::string c = d.lire();
    benchmark::DoNotOptimize(entrees_dico(c).size());
    rewrite_atomically(chemin_dico(), chemin_dico_tmp(), c);
  }
}
BENCHMARK(BM_PlancherDecodageEtReecriture)->Unit(benchmark::kMillisecond);

// 60 lines, each an entry of the dictionary (every 5000th), some in capitals,
// and some that it does not hold.
std::vector<std::string> lignes_a_supprimer(const std::string& contenu) {
  const std::vector<std::string> e = entrees_dico(contenu);
  std::vector<std::string> l;
  for (long i = 0; i < kLignesPage; ++i) {
    std::string ligne = i % 6 == 5 ? "absent" + std::to_string(i) : e[static_cast<size_t>(i * 5000) % e.size()];
    if (i % 2 == 0) ligne[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(ligne[0])));
    l.push_back(ligne);
  }
  return l;
}

std::string joindre(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\r\n";
  return t;
}

void BM_MacroSuppDuDico(benchmark::State& state) {
  Dico_livre& d = dico_livre();
  const std::vector<std::string> lignes = lignes_a_supprimer(d.contenu());
  // Both roads must give the same file.
  d.remettre();
  for (const std::string& l : lignes) macros::supprimer_du_dico(l);
  const std::string une_par_ligne = d.lire();
  d.remettre();
  macros::supprimer_du_dico(joindre(lignes));
  if (d.lire() != une_par_ligne) state.SkipWithError("one pass and one rewrite per line differ");
  if (une_par_ligne == d.contenu()) state.SkipWithError("nothing was removed");
  const std::string t = joindre(lignes);
  for (auto _ : state) {
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    macros::supprimer_du_dico(t);
  }
}
BENCHMARK(BM_MacroSuppDuDico)->Unit(benchmark::kMillisecond);

void BM_SuppDuDicoUneReecritureParLigne(benchmark::State& state) {
  Dico_livre& d = dico_livre();
  const std::vector<std::string> lignes = lignes_a_supprimer(d.contenu());
  for (auto _ : state) {
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    for (const std::string& l : lignes) macros::supprimer_du_dico(l);
  }
}
BENCHMARK(BM_SuppDuDicoUneReecritureParLigne)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---------------------------------------------------------------- the editor's dictionary

class Dico_editeur : public Dossier_temporaire {
 public:
  Dico_editeur() : Dossier_temporaire("macros-tri") {
    langue_correction() = Langue_correction{};
    langue_correction().francais = 1;
    contenu_ = dictionnaires::fichier_range(dictionnaires::entrees_melangees());
  }
  void remettre() const { rewrite_atomically(chemin_dico(), chemin_dico_tmp(), contenu_); }

 private:
  std::string contenu_;
};

Dico_editeur& dico_editeur() {
  static Dico_editeur d;
  definir_dossier_programme(d.fichier(""));
  return d;
}

void ecriture_macro(benchmark::State& state, bool nettoyer) {
  Dico_editeur& d = dico_editeur();
  for (auto _ : state) {
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    macros::ecrire_dico_macro(forms::tri_dico(), nettoyer);
  }
  state.SetItemsProcessed(state.iterations() * dictionnaires::kEntreesEditeur);
}
void BM_MacroExecuterCompDico(benchmark::State& state) { ecriture_macro(state, false); }
void BM_MacroSuppIncDico(benchmark::State& state) { ecriture_macro(state, true); }
BENCHMARK(BM_MacroExecuterCompDico)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MacroSuppIncDico)->Unit(benchmark::kMillisecond);

// The editor's own load and save, through the same window.
void BM_EditeurChargementEtEnregistrement(benchmark::State& state) {
  Dico_editeur& d = dico_editeur();
  for (auto _ : state) {
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    ::tri_dico& t = forms::tri_dico();
    t.Show();
    t.Refresh();
    t.charger_listes_dico();
    t.enregistrer_dico();
    t.Unload();
  }
  state.SetItemsProcessed(state.iterations() * dictionnaires::kEntreesEditeur);
}
BENCHMARK(BM_EditeurChargementEtEnregistrement)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- removal by shape

constexpr int kEnregistrements = 15000;
constexpr int kEmplacements = Enr_forme::kDernierEmplacement;

// A full shape file and 15000 records; every other record has the picture
// and the text of a slot, and is blanked by the step.
struct Fichiers_forme {
  std::string precis, formes;
  std::vector<std::vector<std::string>> lignes;
};

const Fichiers_forme& fichiers_forme() {
  static const Fichiers_forme f = [] {
    using namespace formes_hasard;
    std::mt19937 h(31);
    Fichiers_forme r;
    std::vector<Enr_forme> slots(kEmplacements);
    for (Enr_forme& e : slots) {
      e.grille = grille_hasard(h);
      e.code.poser(code_hasard(h));
      r.formes += octets_de(e);
    }
    for (int k = 0; k < kEnregistrements; ++k) {
      Enr_precis p;
      if (k % 2 == 0) {
        const Enr_forme& e = slots[static_cast<size_t>(k)];
        p.image = image_de(e.grille, k);
        p.code = e.code;
      } else {
        p.image = image_de(grille_hasard(h), k);
        p.code.poser(code_hasard(h));
      }
      r.lignes.push_back(p.image.lignes());
      r.precis += octets_de(p);
    }
    return r;
  }();
  return f;
}

class Dossier_formes : public Dossier_temporaire {
 public:
  Dossier_formes() : Dossier_temporaire("macros-formes") {
    const Fichiers_forme& f = fichiers_forme();
    etat_memoire() = Etat_memoire{};
    reglages_extraction() = Reglages_extraction();  // "Tolérance forme 0%" ticked
    formes_hasard::ecrire(fichier("ocr.zub"), f.precis);
    formes_hasard::ecrire(fichier("forme.zub"), f.formes);
    formes_hasard::ecrire(fichier("forme.cmp"), "");
    derniere_forme();
    memoire_formes().invalider();
    charger_memoire_precise();
  }
};

void BM_MacroSuppSiForme(benchmark::State& state) {
  long blancs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Dossier_formes dossier;
    ::editer& e = forms::editer();
    state.ResumeTiming();
    macros::parcourir_supp_si_forme(e);
    state.PauseTiming();
    const std::string apres = formes_hasard::lire(dossier.fichier("ocr.zub"));
    blancs = 0;
    for (size_t p = 400; p + 5 <= apres.size(); p += Enr_precis::kTaille)
      if (apres.compare(p, 5, std::string(5, '\0')) == 0) ++blancs;
    if (blancs != kEnregistrements / 2) state.SkipWithError("the records blanked are not those expected");
    forms::detruire_fenetres_memoire();
    memoire_precise().vider_tout();
    state.ResumeTiming();
  }
  state.counters["effaces"] = static_cast<double>(blancs);
  state.SetItemsProcessed(state.iterations() * kEnregistrements);
}
BENCHMARK(BM_MacroSuppSiForme)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AnalyseFormeSeule(benchmark::State& state) {
  Dossier_formes dossier;
  const Fichiers_forme& f = fichiers_forme();
  const Options_extraction options;  // "Tolérance forme 0%" ticked
  for (auto _ : state) {
    for (const auto& l : f.lignes) {
      Caractere car;
      car.car_score = 1;
      forme_trouvee() = 21000;
      analyse_forme(l, car, 0, options, false);
      benchmark::DoNotOptimize(car.car_score);
    }
  }
  state.SetItemsProcessed(state.iterations() * kEnregistrements);
  memoire_precise().vider_tout();
}
BENCHMARK(BM_AnalyseFormeSeule)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---------------------------------------------------------------- rotation

// A quarter turn as the step makes it: the options window's own transform,
// its copies of the page, its preview laid out again and the zones carried.
void BM_RotationFenetreOptions(benchmark::State& state) {
  filtre1& o = forms::filtre1();
  o.Show();
  for (auto _ : state) {
    state.PauseTiming();
    o.montrer_page(page_pleine());
    o.preparer_apercu();
    o.montrer_page(page_pleine());
    state.ResumeTiming();
    o.transformer(Transformation::QuartDroite);
  }
  state.SetItemsProcessed(state.iterations() * page_pleine().width() * page_pleine().height());
  o.Unload();
}
BENCHMARK(BM_RotationFenetreOptions)->Unit(benchmark::kMillisecond);

void BM_RotationPassePixels(benchmark::State& state) {
  for (auto _ : state) {
    Progression barre{0, [](int v) { benchmark::DoNotOptimize(v); }};
    platform::Picture r = transformer_page(page_pleine(), Transformation::QuartDroite, 18, &barre);
    benchmark::DoNotOptimize(r.row(0));
  }
  state.SetItemsProcessed(state.iterations() * page_pleine().width() * page_pleine().height());
}
BENCHMARK(BM_RotationPassePixels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application app(argc, argv);
  // A dialog nobody scripted is said, and cancelled.
  script::set_failure_reporter([](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
