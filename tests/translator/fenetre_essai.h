#pragma once
// A translator window without a display, for the engine's tests: options,
// progress and the stop signal as plain values, and a run set up over word
// files written into a program folder of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "translator/contexte_trad.h"
#include "translator/listes_trad.h"

namespace essai_trad {

class Fenetre_essai : public Fenetre_trad {
 public:
  std::array<int, 3> coches{0, 0, 0};
  mutable bool visible = false;  // travail.Visible
  bool charge = false;           // travail loaded
  int valeur_jauge = 0;
  bool jauge_visible = false;
  std::vector<int> jauges;          // every value set, in order
  std::vector<std::string> etapes;  // stage labels, in order
  int poussees = 0;
  // Read at each stop test: after that many tests travail hides itself.
  long arret_apres_tests = -1;

  int coche(int n) const override { return coches[static_cast<size_t>(n - 1)]; }
  void ceder() override {}
  bool travail_visible() const override {
    if (arret_apres_tests >= 0 && tests_++ >= arret_apres_tests) visible = false;
    return visible;
  }
  void montrer_travail() override {
    visible = charge = true;
    etape("Traductions...");
  }
  void decharger_travail() override { visible = charge = false; }
  void etape(const std::string& l) override { etapes.push_back(l); }
  int jauge() const override { return valeur_jauge; }
  void set_jauge(int v) override {
    valeur_jauge = v;
    jauges.push_back(v);
  }
  void montrer_jauge(bool v) override { jauge_visible = v; }
  void pousser(bool, const Boite_trad&) override { ++poussees; }

 private:
  mutable long tests_ = 0;
};

// A folder with the word files given (lines joined with CR LF; a file left
// empty in the table is not written), its list set and a context over them.
struct Seance {
  fixtures::Program_folder dossier;
  Fenetre_essai fenetre;
  Boites_trad boites;
  Etat_traducteur etat;
  std::shared_ptr<const Listes_trad> listes;
  std::unique_ptr<Contexte_trad> contexte;

  Seance(const std::vector<std::string>& mots, const std::vector<std::string>& expressions,
         const std::vector<std::string>& identiques = {}, const std::vector<std::string>& corrections = {}) {
    const auto ecrire = [this](const char* nom, const std::vector<std::string>& lignes) {
      std::string t;
      for (const auto& l : lignes) t += l + "\r\n";
      if (!lignes.empty()) fixtures::write_file(dossier.file(nom), t);
    };
    ecrire("english1.zub", mots);
    ecrire("english3.zub", expressions);
    ecrire("english2.zub", identiques);
    ecrire("corect.zub", corrections);
    listes = charger_listes_trad(dossier.path(), etat.noms);
    contexte = std::make_unique<Contexte_trad>(fenetre, boites, listes, dossier.path(), etat);
  }
  Contexte_trad& c() { return *contexte; }
};

}  // namespace essai_trad
