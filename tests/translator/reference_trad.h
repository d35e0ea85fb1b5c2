#pragma once
// The word step's lookups as the translator first did them: every entry of
// the initial's index range examined in order, both sides put in capitals at
// each comparison, english2.zub read from the disk for every word step that
// the lists do not settle. The fast lookups must give the same results.
#include <string>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "translator/traduction_internal.h"

namespace reference_trad {

class Recherche_litterale : public Recherche_trad {
 public:
  explicit Recherche_litterale(std::string chemin_identiques) : chemin_(std::move(chemin_identiques)) {}

  std::optional<Correspondance> entree(const Chaine_trad& chaine, const Texte_source& t, size_t p, Sens_trad sens,
                                       bool coche3) override {
    const uint8_t c = cp1252::upper(static_cast<uint8_t>(t.texte[p]));
    const Index_initiales& ix = chaine.index();
    if (ix.rangee[0][c] == 0 && ix.rangee[1][c] == 0 && ix.rangee[2][c] == 0 && ix.rangee[3][c] == 0)
      return std::nullopt;
    std::optional<Correspondance> gardee;
    for (size_t i = ix.premiere(c); i <= ix.derniere(c) && i < chaine.taille(); ++i) {
      const std::string item = chaine[i].item();
      const std::string s = item.substr(0, item.find('\x1f'));
      const std::string morceau(t.texte.substr(p, s.size()));
      if (cp1252::upper(morceau) != cp1252::upper(s)) continue;
      if (!fin_entree_acceptee(t.texte, p + s.size(), sens, coche3)) continue;
      if (gardee ? s.size() <= gardee->longueur : s.empty()) continue;
      gardee = Correspondance{s.size(), item.substr(item.find('\x1f') + 1)};
    }
    return gardee;
  }

  std::optional<Correspondance> identique(const Texte_source& t, size_t p, size_t n, bool coche3) override {
    const auto lignes = read_lines(chemin_);
    if (!lignes) return std::nullopt;
    std::optional<Correspondance> gardee;
    for (const std::string& w : *lignes) {
      if (w.size() > n) continue;
      if (cp1252::upper(std::string(t.texte.substr(p, w.size()))) != cp1252::upper(w)) continue;
      if (!fin_libre(t.texte, p + w.size(), coche3)) continue;
      if (gardee ? w.size() <= gardee->longueur : w.empty()) continue;
      gardee = Correspondance{w.size(), std::string(t.texte.substr(p, w.size()))};
    }
    return gardee;
  }

 private:
  std::string chemin_;
};

}  // namespace reference_trad
