#pragma once
// english4.zub as the French stages use it, read whole once per call of a
// stage (nothing can change it during a call): its walk of records and
// passed-over lines for the conjugation pass, its lines in capitals for the
// protection of "de le ", and the forms of the modal verbs, each made at its
// first use.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "translator/fichiers_trad.h"

class Conjugaisons_fr {
 public:
  explicit Conjugaisons_fr(std::vector<std::string> lignes);
  // Nothing when the file cannot be read.
  static std::optional<Conjugaisons_fr> lire(const std::string& chemin);

  // The steps of the walk through the file, in file order (a usable record,
  // or a line passed over).
  const std::vector<Etape_conjug>& etapes() const;

  // Whether some non-empty line of the file begins `suite`, letter case
  // ignored (headers, tense lines and forms alike).
  bool commence_par_une_ligne(std::string_view suite) const;

  // Whether the text holds a form of a modal verb ending one character
  // before position p (0-based), at the start of the text or after a
  // character outside lettre_trad. Forms are compared in small letters.
  bool apres_forme_modale(std::string_view texte, size_t p) const;

 private:
  void preparer_lignes() const;
  void preparer_modales() const;

  std::vector<std::string> lignes_;
  mutable bool etapes_pretes_ = false;
  mutable std::vector<Etape_conjug> etapes_;
  mutable bool lignes_pretes_ = false;
  mutable std::vector<std::string> lignes_maj_;   // sorted, each once
  mutable std::vector<size_t> longueurs_lignes_;  // the lengths among them
  mutable bool modales_pretes_ = false;
  mutable std::unordered_set<std::string> formes_modales_;  // small letters
  mutable std::vector<size_t> longueurs_modales_;
};
