#pragma once
// Writers of the three character memories of the active set: the exact
// memory (fichier_precis, through file number 1), the shape memory
// (fichier_forme) and the script memory (fichier_script). A new record goes
// into the first free one (its code all NUL), at the end of the file only when
// none is free; records are never removed, only blanked.
//
// Calls are allowed on the user-interface thread only, never during the
// memory load. None of them yields or shows anything.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"

// ---------------------------------------------------------------------------
// Exact memory, file number 1 (the recognition run holds it open; a caller
// outside a run opens it first).

// The first byte of the first free record among the whole records of the
// first `longueur` bytes of file number 1, or longueur + 1 when none is free
// (a record appended). A partial record at the end is never free. Read 20
// records (8100 bytes) at a time.
int64_t premier_libre_precis(int64_t longueur);

// Whether a record may start at `position`: only at a whole record, so that a
// file that does not hold whole records is never written further out of step.
inline bool debut_enregistrement(int64_t position) {
  return position >= 1 && (position - 1) % Enr_precis::kTaille == 0;
}

// Writes `image` and `code` (padded with NUL to 5 bytes) at the first free
// record of file number 1 within its first `longueur` bytes (or at the end),
// empties the read window of file number 1 and refreshes the record in the
// in-memory copy. Returns the record's first byte; nothing when the place
// found is not a record start (the file does not hold whole records) or file
// number 1 is not open: then nothing is written.
std::optional<int64_t> ecrire_precis(const Image_car& image, const std::string& code, int64_t longueur);
// The same over the whole current length of file number 1.
std::optional<int64_t> ecrire_precis(const Image_car& image, const std::string& code);
// The errno of the last ecrire_precis or ecrire_script whose write failed (a
// failed write leaves the file as it was); 0 after one that wrote or that
// refused a file of partial records.
int erreur_derniere_ecriture();

// Blanks the code of the first record of file number 1, in file order, whose
// image is `image` (whatever its code), and refreshes it in memory. Returns its
// first byte, or nothing when no record holds the image.
std::optional<int64_t> effacer_precis(const Image_car& image);

// ---------------------------------------------------------------------------
// Script memory: dossier_programme() + fichier_script, opened here (created
// empty when missing).

// Writes `image` and `texte` (padded with NUL to 10 bytes) into the first free
// record, else at the end. Returns the record number (from 1), or nothing when
// the file cannot be opened.
std::optional<int64_t> ecrire_script(const Image_car& image, const std::string& texte);
// Blanks the text of the first record whose image is `image`. Returns its
// record number, or nothing when none holds it.
std::optional<int64_t> effacer_script(const Image_car& image);

// ---------------------------------------------------------------------------
// Shape memory: dossier_programme() + fichier_forme, opened here (created empty
// when missing).

// The first free slot of 1..19999 (its code all NUL; a slot past the end of
// the file is free), or nothing when all 19999 are used or the file cannot be
// opened. Only reads.
std::optional<int> premiere_forme_libre();

// Writes `grille` and `code` (padded with NUL to 5 bytes) into the first free
// slot of 1..19999 (a slot past the end of the file is free), raises nb_formes
// to it and makes shape analysis read the file again. Returns the slot, or
// nothing when all 19999 slots are used (nothing is written) or the file cannot
// be opened.
std::optional<int> ecrire_forme(const grille_forme& grille, const std::string& code);

// The message shown when the exact file does not hold whole records and so
// cannot take a new one. Windows-1252.
std::string message_fichier_precis_incomplet();
// The message shown when a character could not be written into the exact file
// of the active set (`erreur`: the errno of the failed write): the disk full,
// or the file that cannot be written. Windows-1252.
std::string message_memoire_non_ecrite(int erreur);
// The same for the script file of the active set.
std::string message_script_non_ecrit(int erreur);
