// Which pass runs at which level of niveau_orthographe.
#include "correction/spelling/orthographe.h"

#include <algorithm>

#include "common/langue.h"
#include "correction/spelling/orthographe_internal.h"

// Routes a text to one of two dictionary walks according to its level: 2 to 30 go to
// parcours_texte, 35 to 100 to parcours_positions. passe_orthographe filters the level and fetches
// the dictionary, then corriger_orthographe picks the level's function, which passes its number on
// as a constant. The text is moved down through these calls and comes back as the return value.
std::string orthographe_2(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_texte(2, std::move(t), d, h);
}
std::string orthographe_5(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_texte(5, std::move(t), d, h);
}
std::string orthographe_10(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_texte(10, std::move(t), d, h);
}
std::string orthographe_15(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_texte(15, std::move(t), d, h);
}
std::string orthographe_20(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_texte(20, std::move(t), d, h);
}
std::string orthographe_25(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_texte(25, std::move(t), d, h);
}
std::string orthographe_30(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_texte(30, std::move(t), d, h);
}
// From here up the number must be one that regles_positions knows, because the walk takes its
// rules from it when it is built.
std::string orthographe_35(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_positions(35, std::move(t), d, h);
}
std::string orthographe_50(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_positions(50, std::move(t), d, h);
}
std::string orthographe_75(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_positions(75, std::move(t), d, h);
}
std::string orthographe_100(std::string t, const Dico_orthographe& d, Poste_orthographe& h) {
  return parcours_positions(100, std::move(t), d, h);
}

namespace {
// True only for levels that need the dictionary: 30 gives true, while 0, though listed in the
// table, and 40, which is not, give false. Keep the table and the switch below in step, or a
// listed level without a case would load the dictionary and then run no pass.
bool passe_existe(int niveau) {
  return niveau != 0 && std::find(std::begin(kNiveauxOrthographe), std::end(kNiveauxOrthographe), niveau) !=
                            std::end(kNiveauxOrthographe);
}
}  // namespace

std::string corriger_orthographe(int niveau, std::string texte, const Dico_orthographe& dico,
                                 Poste_orthographe& poste) {
  switch (niveau) {
    case 100: return orthographe_100(std::move(texte), dico, poste);
    case 75: return orthographe_75(std::move(texte), dico, poste);
    case 50: return orthographe_50(std::move(texte), dico, poste);
    case 35: return orthographe_35(std::move(texte), dico, poste);
    case 30: return orthographe_30(std::move(texte), dico, poste);
    case 25: return orthographe_25(std::move(texte), dico, poste);
    case 20: return orthographe_20(std::move(texte), dico, poste);
    case 15: return orthographe_15(std::move(texte), dico, poste);
    case 10: return orthographe_10(std::move(texte), dico, poste);
    case 5: return orthographe_5(std::move(texte), dico, poste);
    case 2: return orthographe_2(std::move(texte), dico, poste);
    // Levels match exactly, so 40 lands here rather than at 35. The replacement is one for one:
    // "a¤ b" keeps two spaces, where ecarts_en_espaces would leave one.
    default:
      // No pass: the gaps that text assembly left still must not reach the
      // result text.
      std::replace(texte.begin(), texte.end(), kEspaceDouteux, ' ');
      return texte;
  }
}

std::string passe_orthographe(int niveau, std::string texte, Poste_orthographe& poste) {
  // Returns before any dictionary is read; the empty one only fills the parameter.
  if (!passe_existe(niveau)) return corriger_orthographe(0, std::move(texte), Dico_orthographe(), poste);
  // Held in a local until the pass returns, since the walk works on a reference to the dictionary.
  const auto dico = dico_orthographe(chemin_dico());
  return corriger_orthographe(niveau, std::move(texte), *dico, poste);
}
