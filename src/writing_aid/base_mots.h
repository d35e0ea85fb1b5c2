#pragma once
// The word base of the writing aid, three files of the program folder:
//   ortho1.zub  the words, one a line (CR LF); line N is word N, a deleted
//               word an empty line, so that later numbers never move;
//   ortho2.zub  one 14-byte Fiche_mot per line, record N at (N - 1) x 14 + 1;
//   ortho3.zub  the text blocks the records point at, back to back.
// Only the word-base editor and the compaction write them; every reader goes
// through the snapshot (instantane_base.h) or reads ortho3.zub by position.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kFichierMots = "ortho1.zub";
inline constexpr const char* kFichierFiches = "ortho2.zub";
inline constexpr const char* kFichierBlocs = "ortho3.zub";
inline constexpr const char* kFichierMotsTmp = "ortho1.tmp";

// The longest word list the base reads: the shipped one is 4.4 MB (366,000
// entries), and a list grown by hand stays near it. A longer file is taken for
// something else than a word list: it is refused (errno EFBIG), never cut, so
// that no writer rewrites it shorter. Every reader holds the whole list, its
// records and its indexes in memory: some 140 MB for a list of this length.
inline constexpr int64_t kTailleMotsMaximale = 16 << 20;
// The longest line the readers keep, far past any word or phrase (the longest
// shipped entry has 26 letters); the rest of a longer line is not looked at,
// so one long line costs no more than its bytes.
inline constexpr size_t kLigneMotMaximale = 1024;

// What a file of the base is on disk. A link to nothing is absent; a link
// loop, or a folder that cannot be searched, cannot be examined.
enum class Etat_fichier_base { absent, vide, present, inexaminable };
Etat_fichier_base etat_fichier_base(const std::string& chemin);

// The record of one word. Numbers are stored lowest byte first.
struct Fiche_mot {
  static constexpr int kTaille = 14;  // bytes on disk
  uint32_t adresse_definition = 0;    // 1-based position in ortho3.zub; 0 = none
  uint16_t longueur_definition = 0;   // bytes; 0 = none
  uint32_t adresse_synonymes = 0;     // 1-based; may point just past the end when there are none
  uint16_t longueur_synonymes = 0;    // bytes; 0 = no synonyms
  uint8_t type_mot = 0;               // word class 1..5 (0 is read as 1, above 5 names none)
  uint8_t drapeaux_mot = 0;           // bit i = flag box i + 1, captions by class

  bool operator==(const Fiche_mot&) const = default;
};

// The 14 bytes of a record, and back (missing bytes read as zeros).
std::string encoder_fiche(const Fiche_mot& f);
Fiche_mot decoder_fiche(std::string_view octets);

// The word classes.
inline constexpr uint8_t kVerbe = 1;
inline constexpr uint8_t kMotInvariable = 2;
inline constexpr uint8_t kMotCommun = 3;
inline constexpr uint8_t kAdjectif = 4;
inline constexpr uint8_t kMotIndefini = 5;

// The class a reader shows: 0 is taken as "Verbe"; 6 and above stay as they
// are and name no class.
uint8_t classe_lue(uint8_t type_mot);
// The class label of the aid window ("Verbe" ... "Mot indéfini"), "" for a
// value that names no class.
std::string libelle_classe(uint8_t classe);
// The captions of the eight flag boxes for a class, "" where the class shows
// no box (every box for invariable and undefined words, and for 6 and above).
const std::array<std::string, 8>& legendes_drapeaux(uint8_t classe);

// A definition block: the title, CR LF, then the text.
struct Definition {
  std::string titre;  // everything before the first CR (the whole block without one)
  std::string texte;  // everything after the first LF (the whole block without one)
};
Definition decouper_definition(std::string_view bloc);
std::string bloc_definition(std::string_view titre, std::string_view texte);
// The synonyms of a block: a CR LF pair ends an entry, any other LF is
// dropped, a lone CR belongs to the entry; the entry under way at the end is
// kept even when empty. An empty block has no entries.
std::vector<std::string> decouper_synonymes(std::string_view bloc);

// The block a record points at in ortho3.zub: read only when both address and
// length are non-zero, "" otherwise. A block past the end of the file (or a
// missing file) gives the bytes the file holds, so such an entry shows no
// title, no text and no synonyms.
std::string lire_bloc(const std::string& chemin_blocs, uint32_t adresse, uint16_t longueur);

// What the editor records for a new word.
struct Nouveau_mot {
  std::string mot;
  std::string titre;
  std::string texte;      // lines separated by CR LF
  std::string synonymes;  // as typed: one a line, CR LF between them
  uint8_t type_mot = kMotIndefini;
  uint8_t drapeaux_mot = 0;
};

// The longest block a 16-bit length can name.
inline constexpr size_t kBlocMaximal = 65535;
// The last position of ortho3.zub a 32-bit address can name.
inline constexpr int64_t kPositionBlocMaximale = UINT32_MAX;

enum class Ecriture_base {
  faite,
  bloc_trop_long,     // the definition or the synonyms exceed kBlocMaximal: nothing written
  illisible,          // ortho1.zub exists and cannot be read: nothing written
  liste_trop_longue,  // ortho1.zub holds, or would hold, more than kTailleMotsMaximale: nothing written
  liste_absente,      // ortho1.zub is absent while ortho2.zub holds records: nothing written
  base_pleine,        // the new blocks would end past what a 32-bit address names: nothing written
  echec,              // a write failed; every existing word keeps its own record
};

struct Ajout_mot {
  Ecriture_base etat = Ecriture_base::echec;
  int numero = 0;   // the new word's number N (the former count of lines + 1) when written
  Fiche_mot fiche;  // its record when written
};

// Adds a word in `dossier` (with its trailing "/"): its definition block then
// its synonyms block at the end of ortho3.zub, its record at (N - 1) x 14 + 1
// of ortho2.zub, its line at the end of ortho1.zub (through ortho1.tmp). The
// line comes last, so that a failure at any step leaves every word with its
// own record; what was written before it (blocks at the end of ortho3.zub, a
// record past the last line) is read by no one and dropped by the compaction.
Ajout_mot ajouter_mot(const std::string& dossier, const Nouveau_mot& mot);

// Deletes word N: line N becomes empty (through ortho1.tmp), then record N
// 14 zero bytes; ortho3.zub is not touched. False when N names no line, when
// ortho1.zub cannot be read or a write fails.
bool supprimer_mot(const std::string& dossier, int numero);
