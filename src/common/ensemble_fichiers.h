#pragma once
// Files that must be replaced together (a word list with its records and
// blocks, an image index with its store). A rename replaces one file
// atomically, not several: each new file is written whole under its
// temporary name and flushed, then a small marker naming the set is written
// (each temporary, its file and the temporary's size), each temporary is
// renamed over its file, and the marker is removed. Whoever opens the files
// first calls reprendre_ensemble(): a marker that is still there, naming files
// of this set (all of them, or those a commit of part of the set took), each
// temporary at its size or already renamed, means the renames
// were under way, and they are finished; any other marker (stale, planted,
// or of another set) commits nothing and goes with the temporaries. Without
// a marker, temporaries left over belong to a commit that never began, and go.
// A kill at any moment thus leaves the old set or the new one, whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Remplacement_fichier {
  std::string temporaire;  // written whole and flushed before the commit
  std::string fichier;     // replaced by it
};

// Writes `contenu` into `chemin` (truncated first) and flushes it to the disk.
bool ecrire_fichier_durable(const std::string& chemin, std::string_view contenu);

// Writes every byte of `octets` to the descriptor; false on the first failure.
bool ecrire_entier(int fd, std::string_view octets);

// A file about to be copied or rewritten through a temporary: `source` open
// for reading (a regular file only), the temporary made anew and open for
// writing (a stale one, file or link, removed first and never followed;
// anything else in its place is a failure). The caller closes both.
struct Ouverture_remplacement {
  int entree = -1;
  int sortie = -1;
  int64_t taille = 0;   // the source's length, bytes
  unsigned droits = 0;  // the source's permission bits
};
std::optional<Ouverture_remplacement> ouvrir_remplacement(const std::string& source, const std::string& temporaire);

// Replaces every file of the set by its temporary, through the marker
// `marqueur`. False when a temporary is not a regular file or the marker
// cannot be written (the temporaries are then removed and the old files stay) or a rename fails (the marker stays,
// so that the next reprendre_ensemble() finishes the commit).
bool valider_ensemble(const std::string& marqueur, const std::vector<Remplacement_fichier>& ensemble);

// Finishes a commit whose marker is there and matches the temporaries, then
// removes the set's stray temporaries (and a marker that does not match).
// `ensemble` may hold more files than the commit took: those the marker
// does not name are not renamed. False when a marker is there and a rename
// still fails.
bool reprendre_ensemble(const std::string& marqueur, const std::vector<Remplacement_fichier>& ensemble);
