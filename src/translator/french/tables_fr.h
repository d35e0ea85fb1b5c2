#pragma once
// The fixed tables of the French stages: the determiner phases, the article
// blocks, the elision rules and the words the conjugation stage tests around
// a verb form. Literals are Windows-1252, in small letters unless a comment
// says otherwise.
#include <array>
#include <cstddef>
#include <string_view>

namespace tables_fr {

// One phase of the determiner agreement. The phase searches its first
// determiner; the next ones only when none of those before it occurs at or
// after the scan position. Every literal ends with one space.
struct Phase_accord {
  std::array<std::string_view, 4> cherches;  // empty slots unused
  std::array<std::string_view, 5> autres;    // the other own-form determiners
  // The first is written in place of the determiner found.
  std::array<std::string_view, 6> alternatives;
};

// Phases 1 to 8 set the gender of singular determiners, 9 to 13 the number.
// clang-format off
inline constexpr std::array<Phase_accord, 13> kPhasesAccord = {{
    {{"un "}, {"mon ", "ton ", "son ", "le ", "ce "}, {"une ", "ma ", "ta ", "sa ", "la ", "cette "}},
    {{"une "}, {"ma ", "ta ", "sa ", "la ", "cette "}, {"un ", "mon ", "ton ", "son ", "le ", "ce "}},
    {{"le "}, {"mon ", "ton ", "son ", "un ", "ce "}, {"la ", "ma ", "ta ", "sa ", "une ", "cette "}},
    {{"la "}, {"ma ", "ta ", "sa ", "une ", "cette "}, {"le ", "mon ", "ton ", "son ", "un ", "ce "}},
    {{"sa "}, {"ma ", "ta ", "la ", "une ", "cette "}, {"son ", "mon ", "ton ", "le ", "un ", "ce "}},
    {{"son "}, {"mon ", "ton ", "le ", "un ", "ce "}, {"sa ", "ma ", "ta ", "la ", "une ", "cette "}},
    {{"ce "}, {"mon ", "ton ", "le ", "un ", "son "}, {"cette ", "ma ", "ta ", "la ", "une ", "sa "}},
    {{"cette "}, {"ma ", "ta ", "la ", "une ", "sa "}, {"ce ", "mon ", "ton ", "le ", "un ", "son "}},
    {{"le ", "la "}, {"mon ", "ton ", "son ", "de ", "ce "}, {"les ", "mes ", "tes ", "ses ", "des ", "ces "}},
    {{"les "}, {"mes ", "tes ", "ses ", "des ", "ces "}, {"le ", "mon ", "ton ", "son ", "du ", "ce "}},
    {{"de ", "du ", "un ", "une "}, {"mon ", "ton ", "son ", "le ", "ce "}, {"des ", "mes ", "tes ", "ses ", "les ", "ces "}},
    {{"au "}, {"le ", "la ", "son ", "de ", "ce "}, {"aux ", "les ", "tes ", "ses ", "des ", "ces "}},
    {{"aux "}, {"les ", "tes ", "ses ", "des ", "ces "}, {"au ", "le ", "la ", "son ", "du ", "ce "}},
}};
// clang-format on

// One block of the article gender: the determiner searched (with its space)
// and the masculine and feminine forms looked up with the words after it.
struct Bloc_genre {
  std::string_view cherche;
  std::string_view masculin;
  std::string_view feminin;
};
inline constexpr std::array<Bloc_genre, 6> kBlocsGenre = {{
    {"le ", "le ", "la "},
    {"la ", "le ", "la "},
    {"ce ", "ce ", "cette "},
    {"cette ", "ce ", "cette "},
    {"un ", "un ", "une "},
    {"une ", "un ", "une "},
}};

// One elision: the word, one space and a vowel, searched with letter case
// ignored; `gardees` letters of the word stay before the apostrophe.
struct Regle_elision {
  std::string_view litteral;
  size_t gardees;
};
// Tried from top to bottom, each row from left to right. The case of the
// literals is as written and has no effect on what they find.
// clang-format off
inline constexpr std::array<Regle_elision, 42> kReglesElision = {{
    {"le A", 1},  {"le E", 1},  {"le i", 1},  {"le O", 1},  {"le U", 1},  {"le Y", 1},
    {"de A", 1},  {"de E", 1},  {"de i", 1},  {"de O", 1},  {"de U", 1},  {"de Y", 1},
    {"me A", 1},  {"me E", 1},  {"me i", 1},  {"me O", 1},  {"me U", 1},  {"me Y", 1},
    {"te A", 1},  {"te E", 1},  {"te i", 1},  {"te O", 1},  {"te U", 1},  {"te Y", 1},
    {"la A", 1},  {"la E", 1},  {"la i", 1},  {"la O", 1},  {"la U", 1},  {"la Y", 1},
    {"Ce A", 1},  {"Ce E", 1},  {"Ce i", 1},  {"Ce O", 1},  {"Ce U", 1},  {"Ce Y", 1},
    {"que A", 2}, {"que E", 2}, {"que i", 2}, {"que O", 2}, {"que u", 2}, {"que Y", 2},
}};
// clang-format on

// ---------------------------------------------------------------- conjugation

// The infinitives whose forms, one character before a verb form, make that
// form an infinitive ("je peux manger").
// clang-format off
inline constexpr std::array<std::string_view, 13> kInfinitifsModaux = {
    "devoir", "faire",  "falloir", "partir", "pouvoir", "refaire", "repartir",
    "revenir", "revoir", "savoir", "venir", "voir",    "vouloir",
};
// clang-format on

// A text and the person it gives.
struct Indice_personne {
  std::string_view texte;
  int personne;
};

// A subject pronoun joined by a hyphen right after the form; a later match
// replaces an earlier one.
// clang-format off
inline constexpr std::array<Indice_personne, 14> kPronomsTrait = {{
    {"-je", 1},    {"-tu", 2},     {"-il", 3},      {"-on", 3},    {"-t-il", 3},  {"-t-on", 3},  {"-elle", 3},
    {"-t-elle", 3}, {"-nous", 4},  {"-vous", 5},    {"-ils", 6},   {"-t-ils", 6}, {"-elles", 6}, {"-t-elles", 6},
}};
// clang-format on

// A subject pronoun after the form, past one space. `joint`: the pronoun the
// form is joined to with "-t-" after a vowel.
struct Pronom_inverse {
  std::string_view texte;
  int personne;
  bool joint;
};
// clang-format off
inline constexpr std::array<Pronom_inverse, 14> kPronomsInverses = {{
    {" je", 1, false},     {" tu", 2, false},     {" il", 3, true},     {" on", 3, true},      {" t-il", 3, false},
    {" t-on", 3, false},   {" elle", 3, false},   {" t-elle", 3, false}, {" nous", 4, false},  {" vous", 5, false},
    {" ils", 6, true},     {" t-ils", 6, false},  {" elles", 6, true},  {" t-elles", 6, false},
}};
// clang-format on

// The endings of the text before a form that make its subject plural:
// person 6. "s " and "x " need three characters before the form, the others
// their own length.
// clang-format off
inline constexpr std::array<std::string_view, 45> kFinsPluriel = {
    "s ",         "x ",         "s n'",       "x n'",       "s t'",       "s m'",       "s l'",       "s s'",
    "s ne ",      "x ne ",      "s te ",      "s me ",      "s le ",      "s la ",      "s se ",      "etc. ",
    "x te ",      "x me ",      "x le ",      "x la ",      "x se ",      "s les ",     "s qui ",     "x les ",
    "x qui ",     "s vous ",    "s nous ",    "x vous ",    "x nous ",    "s ne te ",   "s ne me ",   "s ne le ",
    "s ne la ",   "s ne se ",   "x ne te ",   "x ne me ",   "x ne le ",   "x ne la ",   "x ne se ",   "x ne les ",
    "s ne les ",  "s ne vous ", "s ne nous ", "x ne vous ", "x ne nous ",
};
// clang-format on

// After "que " before the form, the words right after it decide.
// clang-format off
inline constexpr std::array<Indice_personne, 20> kMotsApresQue = {{
    {" de ", 0},   {" du ", 0},    {" un ", 3},     {" le ", 3},    {" la ", 3},   {" ce ", 3},   {" se ", 3},
    {" sa ", 3},   {" une ", 3},   {" mon ", 3},    {" ton ", 3},   {" son ", 3},  {" celle ", 3}, {" cette ", 3},
    {" les ", 6},  {" des ", 6},   {" mes ", 6},    {" tes ", 6},   {" ses ", 6},  {" ces ", 6},
}};
// clang-format on

}  // namespace tables_fr
