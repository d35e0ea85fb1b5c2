#pragma once
// The shape editor's moves between the shape file and the compressed shape
// file of the active set (dossier_programme() + fichier_compresse,
// Enr_compresse records of 37 bytes, appended at its end).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"

// The compressed record of a slot: its cells packed, then its text padded with NUL.
Enr_compresse enregistrement_compresse(const grille_forme& cases, std::string_view texte);

// What an append did.
struct Ajout_compresse {
  bool ecrit = false;         // the record is at the end of the file, whole
  int64_t queue_retiree = 0;  // bytes of a torn last record dropped (0..36)
};
// Appends the record after the last whole record of the compressed file,
// whole or not at all (a torn write is cut back): a torn tail that a kill or
// a full disk left (the file's length no multiple of 37) is dropped first,
// since every reader reads records at multiples of 37. When `emplacement`
// (1..19999) is the slot the record comes from, which the caller frees next,
// the set's compression journal (journal_compression) is written first, so
// that a kill before terminer_compression() is finished at the next opening
// of the set; 0 for none.
Ajout_compresse ajouter_compresse(const Enr_compresse& e, int emplacement);
// The slot of the last append is free: the journal goes.
void terminer_compression();
// What the compression says, once, when the append dropped a torn tail of
// `octets` bytes from the compressed file `nom`. Windows-1252.
std::string message_queue_retiree(const std::string& nom, int64_t octets);

// The number of records, the file's length / 37 (with a fraction when the
// length is no multiple of 37); 0 for a missing file, which is created empty.
double nombre_compresses();

// A record number typed into the extraction's boxes: a whole number of 1 or
// more; nothing for anything else (empty, 0, negative, with a fraction).
std::optional<int64_t> numero_compresse(std::string_view texte);

// How an extraction ended.
struct Bilan_extraction {
  int extraits = 0;      // records written into slots (0 when nothing was replaced)
  bool remplace = true;  // the two files replaced (or nothing to change)
};

// Moves the records a..b (1 <= a <= b; b beyond the last whole record counts
// as the last) whose code is `cle` padded with NUL, or all of them for the key
// " ", into the free slots of 1..19999 of the shape file, in order, each into
// the next free slot from the last one filled. The compressed file is then
// rewritten through forme.cmt without them and without the records of a..b
// and after b whose code is all NUL (and a torn last record). When the free
// slots run out, the record that finds none and every record after it stay,
// each once. The shape file and the compressed file are replaced together
// through the set's marker (reprendre_jeu): a kill or a failure leaves both
// old or both new; a failure keeps both as they were (remplace false). The
// compressed file is read a piece at a time, its records before a copied as
// they are; when no record leaves it, neither file is written.
// Every open file is closed first; nb_formes is left as it is.
Bilan_extraction extraire_compresses(int64_t a, int64_t b, std::string_view cle);
