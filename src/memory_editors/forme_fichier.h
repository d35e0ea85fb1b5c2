#pragma once
// The shape editor's slots in the shape file of the active set
// (dossier_programme() + fichier_forme, Enr_forme slots numbered from 1).
//
// The editor shows slots 1 to 20000 and saves slots 1 to 19999: slot 20000
// can be looked at but never changed. A slot number with a fraction is no
// slot. Each function closes every open file of fichiers_ouverts() first and
// holds the shape file only while it runs; opening it creates it empty when
// it is missing. None of them yields or shows anything.
#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"

// The last slot the editor shows and searches.
constexpr int kDernierEmplacementVu = 20000;

// The empty slot: 128 cells of 3 (red) and a free code.
Enr_forme enr_forme_vide();

// Whether `n` names a slot that the editor shows: whole, 1 to 20000.
bool emplacement_montrable(double n);

// The text of a slot as the editor shows it: its code bytes of 32 or more,
// in their order (the NUL padding and control characters left out).
std::string texte_emplacement(const Code_enr<5>& code);

// A slot as the editor shows it. A slot past the end of the file reads as
// zeros: black cells, no text.
struct Vue_emplacement {
  grille_forme cases;  // every cell 0..3; a cell byte of 4 or more shown red (3)
  std::string texte;   // empty for a damaged slot
  bool abime = false;  // a cell byte of 4 or more
};
// Slot n, read from the file; nothing (and the file not opened) when n is not
// a slot the editor shows. Never writes.
std::optional<Vue_emplacement> lire_emplacement(double n);

// How a save of the slot shown ended.
enum class Issue_forme {
  sans_numero,  // no slot number but a text: the editor asks for a number; nothing written
  refuse,       // no slot it may write (not whole, outside 1..19999) or a text over 5 characters
  ecrit,
  echec,  // the file could not be opened or written
};

// enregistrer_forme: writes `cases` and the code of `texte` into the slot that
// `texte_numero` (the number box) names, in one write of the whole slot. A
// text of one to five spaces, or the empty text, writes a free code and keeps
// the cells. Raises nb_formes to the slot when it is higher (before writing)
// and makes shape analysis read the file again.
Issue_forme enregistrer_emplacement(std::string_view texte_numero, const grille_forme& cases, std::string_view texte);

// The shape file's replacement written whole before it is renamed over the
// file: `temporaire` made anew with the permissions of `chemin`, holding
// `tete` followed by the bytes of `chemin` past tete.size(), written by
// pieces of at most 256 slots and flushed. False on any failure, the
// temporary then removed.
bool ecrire_remplacant_formes(const std::string& chemin, std::string_view tete, const std::string& temporaire);
