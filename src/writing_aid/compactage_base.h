#pragma once
// The compaction of the word base: only the live entries are kept (the words
// without their surrounding spaces, each with a definition or synonyms), the
// words are sorted with their records in the order of the program's sorted
// lists (words equal but for case keep their order), and ortho3.zub is built
// anew from the blocks still used, each distinct definition block once, then
// each distinct synonyms block once, in the order of the first entry using
// it. Word N is then the N-th word of the sorted list.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct Contenus_base {
  std::string mots;    // ortho1.zub
  std::string fiches;  // ortho2.zub
  std::string blocs;   // ortho3.zub
};

enum class Phase_compactage { verification, tri, definitions, synonymes };
// Told at the start of each phase (the window shows its caption).
using Suivi_compactage = std::function<void(Phase_compactage)>;

// The compacted base from the three files' contents; nothing when no entry
// is kept.
std::optional<Contenus_base> compacter_contenus(std::string_view mots, std::string_view fiches, std::string_view blocs,
                                                const Suivi_compactage& suivi = {});

enum class Etat_compactage {
  fait,
  aucun_mot,   // no entry kept: the three files are deleted
  illisible,   // a file of the base exists and cannot be read or examined: nothing changed
  incomplete,  // a file of the base is absent while another holds data: nothing changed
  echec,       // the new files could not be written: nothing changed
};
struct Resultat_compactage {
  Etat_compactage etat = Etat_compactage::echec;
  std::string fichier;  // the file that is absent, or could not be read or written
  size_t mots = 0;      // entries kept
};

// Compacts the base in `dossier` (with its "/"): the new files are written
// whole as ortho1.tmp to ortho3.tmp and replace the three files as one set.
Resultat_compactage compacter_base_mots(const std::string& dossier, const Suivi_compactage& suivi = {});

// Writes the three files of a base in `dossier` as one set (through
// ortho1.tmp to ortho3.tmp). False, with the file that failed, when one
// cannot be written: the old files then stay.
bool ecrire_base_mots(const std::string& dossier, const Contenus_base& base, std::string* fichier_en_echec = nullptr);

// Finishes a replacement of the three files that a kill interrupted, or
// removes its leftovers; every reader of the base calls it first.
void reprendre_base_mots(const std::string& dossier);
