#pragma once
// The ten memory sets as the set chooser sees them: its reading of
// multific.zub, the two rewrites of the file, the test of the active set, the
// commands that delete or copy a set's files, and the reload of the memory
// after a switch. No window here: the chooser gathers its controls' values
// and calls these.
//
// Sets are numbered 0..9; set 0 is the standard set (ocr.zub ...), set K the
// files ending in K (jeu_fichiers::du_jeu). Texts are Windows-1252.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/progress.h"
#include "memory/memoire_precise.h"

namespace jeux {

constexpr int kJeux = 10;
constexpr const char* kFichierJeux = "multific.zub";
constexpr const char* kFichierJeuxTmp = "multific.tmp";

// The caption set 0 always shows, whatever line 2 holds.
extern const char* const kLegendeStandard;  // "Fichiers standard"
// The captions of the ten options before anything is read.
extern const std::array<std::string, kJeux> kLegendesDessin;

// What the chooser's Load takes from the lines of multific.zub.
struct Lecture_jeux {
  // Line 1, the integer it starts with; nothing when the file has no line 1
  // or it holds no number (the language then stays as it is).
  std::optional<int16_t> francais;
  // False when the file has no line 2: no option is selected and the
  // captions stay those of the design.
  bool jeux_lus = false;
  // The set whose option ends up selected: the last line whose first
  // character is a digit 1..9; -1 for none.
  int choisi = -1;
  // Captions of sets 0..9: "Fichiers standard" for set 0, the rest of its
  // line for the others. A line the file lacks repeats the last line read.
  std::array<std::string, kJeux> legendes = kLegendesDessin;
};
Lecture_jeux lire_jeux_fenetre(const std::vector<std::string>& lignes);
// The same from the file of the program folder; a file that cannot be read
// is a file without lines.
Lecture_jeux lire_fichier_jeux();

// The set whose character file is `fichier_precis` (ocr.zub: 0, ocr.zuK: K),
// 0 for any other name.
int jeu_de(const std::string& fichier_precis);

// The language as the chooser writes it on line 1: -1 French, 0 English.
inline int16_t valeur_francais(bool francais) { return francais ? -1 : 0; }

// A rename box's text as a caption: every CR or LF becomes a space, so that
// the set lines of the file never shift.
std::string legende_une_ligne(const std::string& texte);

// The lines of a rename: line 1 the language, then each set line's first
// character followed by its caption (`legendes`, whose entry for the renamed
// set is the new caption). A set line that `anciennes` lacks (or that is
// empty) gets "1" for `jeu_actif` and "0" for the others.
std::vector<std::string> lignes_renommage(const std::vector<std::string>& anciennes, int16_t francais,
                                          const std::array<std::string, kJeux>& legendes, int jeu_actif);
// The lines of a switch: "1" before the caption of `choisi` (-1: none), "0"
// before every other.
std::vector<std::string> lignes_choix(int16_t francais, const std::array<std::string, kJeux>& legendes, int choisi);
// multific.zub replaced whole through multific.tmp; false (the old file
// whole) when it could not be written.
bool ecrire_fichier_jeux(const std::vector<std::string>& lignes);

// The reload after a switch, into the chooser's panel: `panneau.etape` gets
// the label's text, `panneau.pourcentage` the panel's bar. The memory is
// emptied first, then filled from the active character file as at start-up
// but without a yield and without the main window's bar or caption; then
// nb_formes is counted again from the active shape file. The load's issue
// is returned for the chooser to say, as start-up does, when the character
// file could not be opened or cannot be written.
Chargement_memoire recharger_memoire(Avancement& panneau);
// The label's waiting message.
extern const std::string kAttenteRechargement;

// --- The commands of the "Edition" menu ------------------------------------

enum class Commande_jeu {
  supprimer_precis,     // "Fichier &précis"
  supprimer_forme,      // "Fichier &forme"
  supprimer_compresse,  // "Fichier &compressé"
  supprimer_script,     // "Fichier &script"
  supprimer_tout,       // "&Tout"
  copier_standard,      // "Créer une &copie"
  copier_globaux,       // "Copier les fichiers &globaux"
  copier_base,          // "Copier les fichiers de &base"
};

// The question asked first (Yes/No with the stop icon).
struct Question {
  std::string texte;
  std::string titre;
};

// What a command decides from the selected set K (-1 none, 0..9) and the
// active character file, before it touches anything.
struct Decision {
  // K is the active set as this command tests it: the last character of
  // fichier_precis is K's digit, for sets 1..9 (2..9 for the global copy);
  // never for the commands that do not test it.
  bool actif = false;
  Question question;
  // On Yes: the chooser's flag fichiers_jeu_modifies goes to 1.
  bool leve_drapeau = false;
  // On Yes: the "Edition" menu is disabled.
  bool desactive_edition = false;
};
Decision decider(Commande_jeu c, int k, const std::string& fichier_precis);

// What the files went through.
struct Bilan_fichiers {
  // A copy towards a set that takes none (0, 1 or none selected): nothing done.
  bool sans_destination = false;
  // A copy that failed on reading or writing: no file of the set replaced.
  bool copie_echouee = false;
  // Sources that do not exist: their destinations kept their files.
  std::vector<std::string> absents;
  // Files that exist and could not be deleted.
  std::vector<std::string> non_supprimes;
};
// Deletes or copies the files of set K in the table's order, every file in
// the program folder. Copies go first to a temporary file beside each
// destination (its name followed by ".tmp"); the destinations are replaced
// only once every existing source is copied, all of them together through
// the set's marker (reprendre_jeu finishes renames a kill cut short). Closes
// every open file first;
// tells shape analysis that the shape files may have changed.
Bilan_fichiers executer(Commande_jeu c, int k);

// The message after the work, when there is one: the global and base copies'
// own messages after a whole copy, else what was not done (titled as the
// question, or as the copy's own message).
struct Message {
  std::string texte;
  std::string titre;
  bool exclamation = false;  // a failure; otherwise OK alone, no icon
};
std::optional<Message> message_apres(Commande_jeu c, const Decision& decision, const Bilan_fichiers& bilan);

// The files of set k, in the commands' order: character, shape, compressed
// shape, script.
std::array<std::string, 4> fichiers_du_jeu(int k);
// The factory copies, in the same order.
extern const std::array<const char*, 4> kFichiersBase;

}  // namespace jeux
