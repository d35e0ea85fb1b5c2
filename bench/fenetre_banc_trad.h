#pragma once
// The translator window as the translator's benchmarks see it: the grammar
// and conjugation options ticked, words not split, no yield, never stopped,
// nothing shown.
#include "translator/contexte_trad.h"

class Fenetre_banc : public Fenetre_trad {
 public:
  int coche(int n) const override { return n == 3 ? 0 : 1; }
  void ceder() override {}
  bool travail_visible() const override { return true; }
  void montrer_travail() override {}
  void decharger_travail() override {}
  void etape(const std::string&) override {}
  int jauge() const override { return jauge_; }
  void set_jauge(int v) override { jauge_ = v; }
  void montrer_jauge(bool) override {}
  void pousser(bool, const Boite_trad&) override {}

 private:
  int jauge_ = 0;
};
