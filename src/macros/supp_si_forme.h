#pragma once
// "Supp. si forme" for one record of the exact-character file of the active
// set: the record is blanked (its five code bytes set to NUL, its picture
// kept) when the shape memory recognises its picture exactly and gives it the
// same text. Shows nothing and never yields.
#include <optional>
#include <string>
#include <vector>

#include "memory_editors/editer_fichier.h"

class Reglages_extraction;
struct Etat_extraction;

namespace macros {

// `numero` is the record's number as the editor's number box reads, `texte`
// the editor's text of it, `img_lignes` its picture as the editor decoded it
// (40 rows of 80 characters, "!" = ink). The analysis runs on a scratch row
// with the options of `r` and the "Formes adaptées" of the last run in `e`;
// the last extraction's character table is left alone. Nothing when the shape memory does not give that text with a
// score of 0; otherwise how the blanking ended: refused for a number that
// names no record, image_changee when the file no longer holds that picture
// (both leave the file as it was), or ecrit, the record then refreshed in
// memoire_precise.
std::optional<Issue_ecriture> macro_supp_si_forme(const Etat_extraction& e, const Reglages_extraction& r, double numero,
                                                  const std::string& texte, const std::vector<std::string>& img_lignes);

}  // namespace macros
