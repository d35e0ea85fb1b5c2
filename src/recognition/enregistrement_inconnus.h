#pragma once
// The learning of unknown characters, the last step of recognising a
// character drawn by the font-learning run: it decides whether the memories
// know the character under the code being learnt, writes a line of the
// learning log, and stores the character when it is unknown, in the shape
// memory, the exact memory or nowhere, as chosen for the run. In step mode it
// lets the user decide through the character panel instead.
//
// Runs on the user-interface thread at the end of a recognition run that holds
// the exact file open as number 1 (the cascade's files). It ends that run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"
#include "recognition/panneau_pas.h"

struct Etat_apprentissage {
  // Where unknown characters go: 0 nowhere (only reported), 1 the exact
  // memory, 2 free slots of the shape memory (falls to 1 for the rest of the
  // run when the shape memory is full). Set by the questions of font learning.
  int16_t enregistrement_inconnus = 0;
  // Set when a step could not store a character because the exact file does
  // not hold whole records or could not be written; the font-learning run
  // stops on it.
  bool ecriture_refusee = false;
  // The errno of the write that failed; 0 when the file was refused for not
  // holding whole records.
  int erreur_ecriture = 0;
};
Etat_apprentissage& etat_apprentissage();

// The characters of the non-zero car_codes 1..5, in order.
std::string texte_reconnu(const Caractere& car);

// The log line (ending in CR LF) of a character the memories know in some way
// (car_score not 3201), nothing otherwise: the recognised text; then the score
// "  (37)" for a near result, or "  (#)" / "  (# Forme 125)" / "  (# Forme gras
// 125)" / "  (# Forme compressé)" for an exact match under another code.
std::optional<std::string> ligne_connue(const Caractere& car, int code_police, float forme_trouvee);

// What one step did.
enum class Issue_apprentissage {
  SansEncre,  // nothing drawn: nothing learnt
  Connu,      // known under the learnt code, or near enough: nothing stored
  PasAPas,    // step mode: the panel's wait ran (or ended in a stop)
  Forme,      // stored in a free shape slot
  Precis,     // stored in the exact memory
  NonTrouve,  // unknown and reported only
  Refuse,     // unknown, and the exact file would not take it (or a stop)
};

// The character being finished, as the cascade leaves it.
struct Caractere_a_apprendre {
  int car_courant = 0;                         // its row of table_car()
  const std::vector<std::string>* img_lignes;  // as read, 40 strings of 80
  const Image_car* img_chaine;                 // the same, packed
  int64_t* long_memoire;                       // the run's length of file number 1
};

// The step. Reads code_police of `e`, forme_trouvee() and the row; may set
// car_score to 3201 (a candidate under another code counts as nothing); writes
// the log, the character view and the step text box through `v`; the
// step-mode wait reads `r`. Every road closes the open files and clears
// e.reconnaissance_active, except Refuse, which closes the files and leaves
// the flag set (and, for a file that does not hold whole records, sets
// ecriture_refusee).
Issue_apprentissage apprendre_inconnu(Etat_extraction& e, const Reglages_extraction& r, const Caractere_a_apprendre& c,
                                      Poste_panneau& v);
