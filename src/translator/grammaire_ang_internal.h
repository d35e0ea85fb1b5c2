#pragma once
// The lookups of ordre_mots_ang and the row choice of conjugaison_ang, apart
// so that the tests' literal implementations run through the same walks.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "translator/contexte_trad.h"
#include "translator/listes_trad.h"

// Whether some English side of english.Lt3 holds a probe ("word word") as
// whole words. Only the first occurrence of the probe in each side counts
// (without regard to case); it must start the side or follow a non-letter,
// and end the side or come before a non-letter.
class Porteurs_expressions {
 public:
  virtual ~Porteurs_expressions() = default;
  // The position in Lt3 (all elements in order) of the first item that
  // holds the probe; -1 when none. The probe is given in capitals.
  virtual int64_t premier(std::string_view sonde_maj) = 0;
};

// Over an index of the pairs of adjacent words of the English sides, made
// once per list set.
std::shared_ptr<Porteurs_expressions> porteurs_rapides(const std::shared_ptr<const Listes_trad>& listes);

// The first-occurrence rule over one side, both in capitals.
bool cote_porte(std::string_view cote_maj, std::string_view sonde_maj);

// The stage with the lookups given.
void ordre_mots_ang(Contexte_trad& c, Porteurs_expressions& porteurs);

// The counts taken once when conjugaison_ang starts: persons 1, 3, 4, 5 and
// 6 (index 0 unused, index 2 always 0).
using Compteurs_personnes = std::array<int, 7>;
Compteurs_personnes compter_personnes(std::string_view texte);

// rang_choisi for the whole-word occurrence at `p` (0-based) of `n`
// characters, found while searching row `rang` (0 infinitive, 1 to 6
// persons) of a record whose tense line is "imperatif" when `imperatif`;
// -1 when no row is chosen.
int choisir_rang(std::string_view texte, size_t p, size_t n, int rang, bool imperatif, const Compteurs_personnes& c);

// The case of the occurrence carried over to the row's stored string.
void reporter_casse(std::string_view occurrence, bool debut_du_texte, std::string& forme);

// The English box as a stage works on it: its own copy, written back into
// the box before each yield that runs a pass of the event loop (so that what
// runs in the pass sees the box as it stands) and at the end.
class Copie_anglaise {
 public:
  explicit Copie_anglaise(Contexte_trad& c) : texte(c.anglais().texte()), c_(c) {}
  std::string texte;
  void changee() { modifiee_ = true; }
  // The yield and the stop test: true while the run may go on.
  bool ceder() {
    if (modifiee_ && c_.passe_due()) rendre();
    return c_.ceder();
  }
  void rendre() {
    if (!modifiee_) return;
    c_.anglais().ecrire(texte);
    modifiee_ = false;
  }

 private:
  Contexte_trad& c_;
  bool modifiee_ = false;
};
