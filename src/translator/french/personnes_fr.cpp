/*
 * Finds the grammatical person for a verb form by cutting out the text just before it and looking
 * it up, in small letters, in a fixed table of subject groups. personne_debut_texte tries one cut,
 * everything from the start of the text; personne_apres_separateur tries each allowed length and
 * needs a non-letter before the group. Both turn the 1-based position into offsets and check them
 * before calling groupe, and both give 0 when nothing matches.
 */
#include "translator/french/personnes_fr.h"

#include <array>
#include <string>
#include <unordered_map>

#include "common/cp1252.h"
#include "translator/listes_trad.h"

namespace {

// Group lengths, the final space or apostrophe included.
constexpr int64_t kLongueurMinimum = 2;
// The length of "elles ne vous "; a longer group added to the table would not be found unless this
// grows too.
constexpr int64_t kLongueurMaximum = 14;

// By length, then by person.
// clang-format off
constexpr std::array<Groupe_sujet, 161> kGroupes = {{
    {"j'", 1},
    {"je ", 1}, {"tu ", 2}, {"il ", 3}, {"on ", 3},
    {"ils ", 6},
    {"je n'", 1}, {"tu n'", 2}, {"il n'", 3}, {"on n'", 3}, {"elle ", 3}, {"nous ", 4}, {"vous ", 5}, {"etc. ", 6},
    {"je te ", 1}, {"je me ", 1}, {"je le ", 1},
    {"tu te ", 2}, {"tu me ", 2}, {"tu le ", 2},
    {"il te ", 3}, {"il me ", 3}, {"il le ", 3}, {"il se ", 3}, {"on te ", 3}, {"on me ", 3}, {"on le ", 3},
    {"on se ", 3},
    {"ils m'", 6}, {"ils t'", 6}, {"ils s'", 6}, {"ils n'", 6}, {"elles ", 6},
    {"je les ", 1},
    {"tu les ", 2},
    {"il les ", 3}, {"elle m'", 3}, {"elle t'", 3}, {"elle s'", 3}, {"elle n'", 3}, {"on les ", 3}, {"on lui ", 3},
    {"nous t'", 4}, {"nous l'", 4},
    {"ils te ", 6}, {"ils me ", 6}, {"ils le ", 6}, {"ils se ", 6},
    {"je vous ", 1}, {"je nous ", 1}, {"je ne t'", 1}, {"je ne m'", 1}, {"je ne l'", 1},
    {"tu nous ", 2}, {"tu ne t'", 2}, {"tu ne m'", 2}, {"tu ne l'", 2},
    {"il ne t'", 3}, {"il ne m'", 3}, {"il ne l'", 3}, {"il ne s'", 3}, {"on ne t'", 3}, {"on ne m'", 3},
    {"on ne l'", 3}, {"on ne s'", 3}, {"il vous ", 3}, {"il nous ", 3}, {"elle te ", 3}, {"elle me ", 3},
    {"elle le ", 3}, {"elle se ", 3}, {"elle ne ", 3}, {"on vous ", 3}, {"on nous ", 3},
    {"nous te ", 4}, {"nous le ", 4},
    {"vous le ", 5},
    {"elles m'", 6}, {"elles t'", 6}, {"elles s'", 6}, {"elles n'", 6}, {"ils les ", 6}, {"ils lui ", 6},
    {"je ne te ", 1}, {"je ne me ", 1}, {"je ne le ", 1},
    {"tu ne te ", 2}, {"tu ne me ", 2}, {"tu ne le ", 2},
    {"il ne te ", 3}, {"il ne me ", 3}, {"il ne le ", 3}, {"il ne se ", 3}, {"on ne te ", 3}, {"on ne me ", 3},
    {"on ne le ", 3}, {"on ne se ", 3}, {"elle les ", 3}, {"elle lui ", 3},
    {"nous les ", 4}, {"nous lui ", 4},
    {"vous les ", 5}, {"vous lui ", 5},
    {"ils vous ", 6}, {"ils nous ", 6}, {"elles te ", 6}, {"elles me ", 6}, {"elles le ", 6}, {"elles se ", 6},
    {"elles ne ", 6},
    {"tu ne les ", 2}, {"tu ne lui ", 2}, {"tu le lui ", 2}, {"tu la lui ", 2},
    {"il ne les ", 3}, {"il ne lui ", 3}, {"il le lui ", 3}, {"il la lui ", 3}, {"on le lui ", 3},
    {"on la lui ", 3}, {"on ne les ", 3}, {"on ne lui ", 3}, {"elle vous ", 3}, {"elle nous ", 3},
    {"nous vous ", 4}, {"nous nous ", 4},
    {"vous vous ", 5}, {"vous nous ", 5},
    {"ils ne te ", 6}, {"ils ne me ", 6}, {"ils ne le ", 6}, {"ils ne se ", 6}, {"elles les ", 6},
    {"elles lui ", 6},
    {"tu ne nous ", 2},
    {"nous ne te ", 4}, {"nous ne le ", 4},
    {"vous ne le ", 5},
    {"ils ne lui ", 6}, {"ils le lui ", 6}, {"ils la lui ", 6}, {"elles vous ", 6}, {"elles nous ", 6},
    {"nous ne les ", 4}, {"nous ne lui ", 4},
    {"vous ne les ", 5}, {"vous ne lui ", 5},
    {"ils ne nous ", 6}, {"ils ne vous ", 6}, {"elles ne me ", 6}, {"elles ne te ", 6}, {"elles ne le ", 6},
    {"elles ne se ", 6},
    {"nous ne vous ", 4}, {"nous ne nous ", 4},
    {"vous ne vous ", 5}, {"vous ne nous ", 5},
    {"elles ne les ", 6}, {"elles ne lui ", 6},
    {"elles ne vous ", 6}, {"elles ne nous ", 6},
}};
// clang-format on

// The person of the group equal to t[debut, debut + n) in small letters; 0 when none.
int groupe(std::string_view t, size_t debut, size_t n) {
  // Built at the first call and kept until the program ends. Its keys are views of the literals in
  // kGroupes, which last as long.
  static const auto* const par_texte = [] {
    auto* m = new std::unordered_map<std::string_view, int>;
    for (const Groupe_sujet& g : kGroupes) m->emplace(g.texte, g.personne);
    return m;
  }();
  // substr throws when debut is past the end and shortens a cut that runs over it, so callers
  // check the range first.
  const std::string s = cp1252::lower(t.substr(debut, n));
  const auto it = par_texte->find(s);
  return it == par_texte->end() ? 0 : it->second;
}

}  // namespace

std::span<const Groupe_sujet> groupes_sujet() { return kGroupes; }

int personne_debut_texte(std::string_view t, int64_t position) {
  // With the form of "tu manges" at position 4, n is 3 and the group is "tu ", person 2.
  const int64_t n = position - 1;
  if (n < kLongueurMinimum || n > kLongueurMaximum || n > static_cast<int64_t>(t.size())) return 0;
  return groupe(t, 0, static_cast<size_t>(n));
}

int personne_apres_separateur(std::string_view t, int64_t position) {
  int personne = 0;
  // The bound on position keeps debut at 1 or more, so there is a character before the group to
  // test.
  for (int64_t l = kLongueurMinimum; l <= kLongueurMaximum && position > l + 1; ++l) {
    // 1-based: the group at position - l .. position - 1, the separator before it.
    const int64_t debut = position - l - 1;  // 0-based
    // debut + l equals position - 1 at every length, so a position beyond t.size() + 1 yields 0.
    if (debut - 1 >= static_cast<int64_t>(t.size()) || debut + l > static_cast<int64_t>(t.size())) continue;
    // Keeps "il " from being seen at the end of "fil ".
    if (lettre_trad(t[static_cast<size_t>(debut - 1)])) continue;
    // Lengths grow, so a longer group replaces a shorter one, and a miss leaves it: after "et nous
    // vous ", with the form at 14, "vous " gives 5, then "nous vous " gives 4.
    if (const int p = groupe(t, static_cast<size_t>(debut), static_cast<size_t>(l))) personne = p;
  }
  return personne;
}
