#pragma once
// The character editor's work on the exact-character file of the active set
// (dossier_programme() + fichier_precis, Enr_precis records numbered from 1),
// as plain functions for the window to call.
//
// Every function that reads or writes the file closes every open file of
// fichiers_ouverts() first, opens the file as number 1 for reading and writing
// (a missing file is created empty) and closes every open file at its end.
// None of them yields or shows anything. A record number is the number that
// the editor's number box begins with (0 when it begins with none).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

// The text of a record as the editor shows, compares and searches it: the
// five code bytes in order, every NUL byte left out wherever it stands.
std::string texte_enregistrement(const Code_enr<5>& code);

// A text the editor writes: 1 to 5 characters, not made of spaces only.
bool texte_enregistrable(std::string_view texte);

// Whether `n` names a record of a file of `longueur` bytes: whole, at least 1
// and at most longueur / 405.
bool numero_valide(double n, int64_t longueur);

// The file's length in bytes.
int64_t longueur_fichier_precis();
// The number of whole records of the file, its length / 405 cut to a whole number.
int64_t dernier_enregistrement();

// What the editor shows of record n: its picture as 40 rows of 80 characters
// ("!" = ink, the editor's img_lignes) and its text. Nothing when n is not a
// valid record number.
struct Vue_enregistrement {
  std::vector<std::string> lignes;
  std::string texte;
};
std::optional<Vue_enregistrement> lire_enregistrement(double n);
// The same into `vue`, its rows written in place; false (and `vue` as it
// was) when n is not a valid record number.
bool lire_enregistrement(double n, Vue_enregistrement& vue);

// How a save or a delete ended.
enum class Issue_ecriture {
  refuse,         // n is no record, or a save's text is not one to write: nothing written
  image_changee,  // the record no longer holds `lignes`, the picture shown: nothing written
  ecrit,          // the five code bytes written and the record refreshed in memoire_precise
  echec,          // the write failed: the code bytes may be as before
};

// Writes `texte` (1 to 5 characters, padded with NUL) as the code of record n
// in one write of 5 bytes, when the record still holds the picture `lignes`;
// then refreshes the record in memoire_precise while the file is open as number 1.
Issue_ecriture enregistrer_texte(double n, std::string_view texte, const std::vector<std::string>& lignes);
// The same with five NUL bytes: the record becomes free; its picture stays.
Issue_ecriture effacer_texte(double n, const std::vector<std::string>& lignes);

// The searches compare `texte` exactly (case counts; the empty text matches
// free records) with the text of each record tried, reading only its five code
// bytes, and never try record n itself. n is a whole number, 0 or more.
//
// The first record k > n, while k's first byte lies within the file, whose text is `texte`.
std::optional<int64_t> identique_suivant(int64_t n, std::string_view texte);
// The highest-numbered whole record k > n whose text is `texte`.
std::optional<int64_t> identique_dernier(int64_t n, std::string_view texte);
