#pragma once
// A run's context for one French stage: a program folder whose english3.zub
// holds the French sides given (each with an English side of its own), and
// english4.zub the lines given (no file when none are given); both options
// ticked and travail shown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../fenetre_essai.h"
#include "support/fixtures.h"

namespace essai_fr {

using Etape = std::function<void(Contexte_trad&)>;

// The test window, counting its stop tests; travail hides itself when the
// driver shows the stage label `arret_a_l_etape`.
struct Fenetre_comptee : essai_trad::Fenetre_essai {
  mutable long tests = 0;
  std::string arret_a_l_etape;
  bool travail_visible() const override {
    ++tests;
    return Fenetre_essai::travail_visible();
  }
  void etape(const std::string& libelle) override {
    Fenetre_essai::etape(libelle);
    if (libelle == arret_a_l_etape) visible = false;
  }
};

// The lines of english1.zub, english3.zub and english4.zub (no file when
// empty, or when no conjugation lines are given).
struct Fichiers_fr {
  std::vector<std::string> mots;
  std::vector<std::string> expressions;
  std::optional<std::vector<std::string>> conjugaisons;
};

struct Seance_fr {
  essai_trad::Seance s;
  Fenetre_comptee fenetre;

  explicit Seance_fr(const Fichiers_fr& f) : s(f.mots, f.expressions) {
    if (f.conjugaisons) {
      std::string t;
      for (const auto& l : *f.conjugaisons) t += l + "\r\n";
      fixtures::write_file(s.dossier.file("english4.zub"), t);
    }
    fenetre.coches = {1, 1, 0};
    fenetre.visible = fenetre.charge = true;
    s.contexte = std::make_unique<Contexte_trad>(fenetre, s.boites, s.listes, s.dossier.path(), s.etat);
  }
  // The French sides given, each with an English side of its own.
  explicit Seance_fr(const std::vector<std::string>& cotes_francais,
                     const std::optional<std::vector<std::string>>& conjugaisons = std::nullopt)
      : Seance_fr(fichiers(cotes_francais, conjugaisons)) {}
  // No expression and no english4.zub.
  Seance_fr() : Seance_fr(std::vector<std::string>{}) {}

  // The stage run on `texte` in the French box; the box's text after it.
  std::string passer(const Etape& etape, const std::string& texte) {
    s.boites.francais.ecrire(texte);
    etape(s.c());
    return s.boites.francais.texte();
  }

  static Fichiers_fr fichiers(const std::vector<std::string>& cotes_francais,
                              const std::optional<std::vector<std::string>>& conjugaisons = std::nullopt) {
    return {{}, paires(cotes_francais), conjugaisons};
  }
  static std::vector<std::string> paires(const std::vector<std::string>& cotes) {
    std::vector<std::string> lignes;
    for (size_t i = 0; i < cotes.size(); ++i) {
      lignes.push_back(cotes[i]);
      lignes.push_back(std::string("e").append(std::to_string(i)));
    }
    return lignes;
  }
};

// A stage beside its literal reference: each runs on `avant` in a session of
// its own over the same files, travail hiding itself after `arret` stop tests
// (`arret_litteral` for the reference; -1: never); both must give `apres`.
inline void verifier(const Etape& etape, const Etape& reference, const Fichiers_fr& fichiers, const std::string& avant,
                     const std::string& apres, const std::string& pourquoi, long arret = -1, long arret_litteral = -1) {
  for (bool litteral : {false, true}) {
    Seance_fr s(fichiers);
    s.fenetre.arret_apres_tests = litteral ? arret_litteral : arret;
    EXPECT_EQ(s.passer(litteral ? reference : etape, avant), apres) << (litteral ? "literal: " : "") << pourquoi;
  }
}

// A record of english4.zub: "[infinitive]", the tense, six forms.
inline std::vector<std::string> enregistrement(const std::string& infinitif, const std::string& temps,
                                               const std::vector<std::string>& formes) {
  std::vector<std::string> l = {"[" + infinitif + "]", temps};
  l.insert(l.end(), formes.begin(), formes.end());
  return l;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace essai_fr
