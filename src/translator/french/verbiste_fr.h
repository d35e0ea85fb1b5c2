#pragma once
// The French conjugation file english4.zub made from Debian's verbiste
// (verbs-fr.xml names each verb's template, conjugation-fr.xml holds the
// templates), and the conjugated verbs' present forms for english1.zub.
//
// A template's name is a stem and an ending around a ":" ("man:ger"); a
// verb's stem is its infinitive less that ending, and each form is the stem
// followed by the template's ending for that person (its first alternative;
// a person the template leaves empty gives an empty line).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "translator/fichiers_trad.h"

// The tense lines of english4.zub, in the order each verb's records follow.
inline constexpr std::string_view kTempsConjug[] = {"present", "imparfait", "futur", "conditionnel", "imperatif"};

struct Conjugaison_generee {
  std::vector<std::string> lignes;  // english4.zub, Windows-1252
  // Present forms to add to english1.zub, each with its infinitive's English side.
  std::vector<Trad_enr> mots_ajoutes;
  size_t verbes = 0;
};

// The verbs conjugated: every French verb (an infinitive verbiste knows)
// that is a French side of `mots` or a word of a French side of
// `expressions`, and the modal infinitives; refaire, which verbiste lacks,
// from faire's template. `verbes_xml` and `modeles_xml` are the two files'
// text (UTF-8). Nothing when either file cannot be understood.
std::optional<Conjugaison_generee> generer_conjugaison_fr(std::string_view verbes_xml, std::string_view modeles_xml,
                                                          const std::vector<Trad_enr>& mots,
                                                          const std::vector<Trad_enr>& expressions);

// The generator's command: --conjugaison [--si-absent] <verbs-fr.xml>
// <conjugation-fr.xml> <folder>. Writes english4.zub and adds the present
// forms to english1.zub in <folder>; with --si-absent nothing is done when
// english4.zub is already there. `argv[0]` is the command's name.
int commande_conjugaison_fr(int argc, char** argv);
