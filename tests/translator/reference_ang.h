#pragma once
// The English stages' searches as the translator first did them: every item
// of Lt3, element after element, put in capitals at each test; every row of
// every record of english5.zub walked over the whole text, the text put in
// capitals anew at each search. The stages must give the same texts.
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "translator/fichiers_trad.h"
#include "translator/grammaire_ang_internal.h"
#include "translator/listes_trad.h"

namespace reference_ang {

class Porteurs_litteraux : public Porteurs_expressions {
 public:
  explicit Porteurs_litteraux(const Listes_trad& listes) : listes_(listes) {}
  int64_t premier(std::string_view sonde) override {
    int64_t position = 0;
    for (int e = 0; e <= listes_.derniere_liste_expr; ++e) {
      for (const Entree_trad& entree : listes_.Lt3.element(e)) {
        const std::string item = entree.item();
        const size_t c31 = item.find('\x1f');
        if (c31 != std::string::npos) {
          const std::string cote = cp1252::upper(item.substr(0, c31));
          const size_t p = cote.find(sonde);
          const size_t fin = p + sonde.size();
          if (p != std::string::npos && (p == 0 || !lettre_trad(cote[p - 1])) &&
              (fin == cote.size() || !lettre_trad(cote[fin])))
            return position;
        }
        ++position;
      }
    }
    return -1;
  }

 private:
  const Listes_trad& listes_;
};

// conjugaison_ang over a string and the lines of english5.zub.
inline std::string conjugaison_litterale(std::string t, const std::vector<std::string>& lignes) {
  const Compteurs_personnes compteurs = compter_personnes(t);
  Lecteur_conjug lecteur(lignes);
  Etape_conjug etape;
  while (lecteur.suivante(etape)) {
    if (!etape.enregistrement) continue;
    std::vector<std::string> rangs = {etape.enr.infinitif};
    rangs.insert(rangs.end(), etape.enr.formes.begin(), etape.enr.formes.end());
    for (int r = 0; r < 7; ++r) {
      if (rangs[r].empty()) continue;
      size_t de = 0;
      for (;;) {
        const std::string cherche = cp1252::upper(rangs[r]);
        const size_t p = cp1252::upper(t).find(cherche, de);
        if (p == std::string::npos) break;
        const size_t n = cherche.size();
        const bool entiere = (p == 0 || !lettre_trad(t[p - 1])) && (p + n == t.size() || !lettre_trad(t[p + n]));
        const int choisi = entiere ? choisir_rang(t, p, n, r, etape.enr.temps == "imperatif", compteurs) : -1;
        if (choisi < 0 || rangs[choisi].empty()) {
          de = p + 1;
          continue;
        }
        reporter_casse(t.substr(p, n), p == 0, rangs[choisi]);
        t = t.substr(0, p) + rangs[choisi] + t.substr(p + n);
        de = p + rangs[choisi].size();
      }
    }
  }
  return t;
}

}  // namespace reference_ang
