#pragma once
// The grammatical person of a verb form told by the subject group just
// before it: a subject pronoun, optionally "ne" and object pronouns, ending
// with a space or an apostrophe right before the form ("je ", "j'",
// "il ne le ", "elles ne nous ").
//
// Persons: 1 je, 2 tu, 3 il/elle/on, 4 nous, 5 vous, 6 ils/elles, the order
// of the forms of a Conjug_enr record; 0 when no group is recognised.
#include <cstdint>
#include <span>
#include <string_view>

struct Groupe_sujet {
  std::string_view texte;  // small letters, with its final space or apostrophe
  int personne;
};

// The 161 groups. Groups are compared with the text in small letters;
// accents and the apostrophe must be exact.
std::span<const Groupe_sujet> groupes_sujet();

// `position` is the 1-based position of the first character of a verb form
// in `texte`.
// The person of the group that is exactly the text before the form.
int personne_debut_texte(std::string_view texte, int64_t position);
// The person of the longest group that ends right before the form and
// follows a character outside lettre_trad (a group at the very start of the
// text has nothing before it and is not seen here).
int personne_apres_separateur(std::string_view texte, int64_t position);
