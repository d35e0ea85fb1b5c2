#pragma once
// The translator's files in the program folder: the word files english1.zub
// to english5.zub, the final correction list corect.zub, the copy
// english1.zu1 and the window settings prin.sys. Every file is Windows-1252,
// one item a line, lines ended by CR LF (a lone LF is taken on reading).
//
// Readers never fail loudly: a missing or unreadable file gives nothing
// (std::nullopt where the caller must tell the two apart, an empty result
// otherwise). Writers go through a temporary file renamed over the target,
// so that a failure leaves the old file whole.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names of the five word files, set by the translator window's Load
// (module-level strings of the original).
struct Noms_fichiers_trad {
  std::string fic_trad_mots = "english1.zub";         // single-word pairs
  std::string fic_trad_identiques = "english2.zub";   // words spelled alike in both languages
  std::string fic_trad_expressions = "english3.zub";  // expression pairs
  std::string fic_conjug_fr = "english4.zub";         // French conjugation table
  std::string fic_conjug_ang = "english5.zub";        // English conjugation table
  bool operator==(const Noms_fichiers_trad&) const = default;
};

// The display name of the foreign language, set by the same Load.
inline constexpr const char* kLangueEtrangere = "Anglais";
inline constexpr const char* kCopieMots = "english1.zu1";
inline constexpr const char* kFichierCorrections = "corect.zub";
inline constexpr const char* kReglagesTraducteur = "prin.sys";

// The largest translator file read, bytes: fifty times the largest shipped
// one (english4.zub, 0.6 MB). Read into lines and lists, a file takes about
// thirteen times its size in memory.
inline constexpr uintmax_t kTailleMaxFichierTrad = uintmax_t{32} << 20;
// The lines of a translator file (read_lines), or nothing when it cannot be
// read or is larger than kTailleMaxFichierTrad. Every reader below uses it.
std::optional<std::vector<std::string>> lire_lignes_trad(const std::string& chemin);
// What the user is told of each file among `noms` (in `dossier`, with its
// trailing "/") too large to be read (Windows-1252), one message a file,
// naming it; empty when every file can be read.
std::vector<std::string> fichiers_trop_grands(const std::string& dossier, const std::vector<std::string>& noms);

// A pair of english1.zub or english3.zub: two lines, French first.
struct Trad_enr {
  std::string francais;
  std::string anglais;
  bool operator==(const Trad_enr&) const = default;
};

// The records of a pair file in file order. A last line without its partner
// (an odd number of lines) is dropped. Nothing when the file cannot be read.
std::optional<std::vector<Trad_enr>> lire_paires(const std::string& chemin);
std::vector<Trad_enr> paires_de_lignes(const std::vector<std::string>& lignes);

// The lines of english2.zub; empty when the file cannot be read.
std::vector<std::string> lire_identiques(const std::string& chemin);

// A record of english4.zub or english5.zub: "[" infinitive "]", the tense
// (only "imperatif", exact case, is ever tested) and the forms of persons 1
// to 6 (je tu il nous vous ils / I you he we you they).
struct Conjug_enr {
  std::string infinitif;  // line 1 without its first and last characters
  std::string temps;
  std::array<std::string, 6> formes;  // an empty form is never searched for
};

// One step of the walk that both conjugation stages make through their file:
// - a usable record (its eight lines; a record cut short by the end of the
//   file has empty rows);
// - or a line passed over: a line that does not begin with "[", or the
//   opening line of a record whose infinitive or tense line is empty, taken
//   with that tense line (the lines after them are then read one by one as
//   ordinary lines).
// The stages yield once per step.
struct Etape_conjug {
  bool enregistrement = false;
  Conjug_enr enr;                   // when `enregistrement`
  std::vector<std::string> lignes;  // the lines this step read
};

// The walk over the lines of a conjugation file, step by step.
class Lecteur_conjug {
 public:
  explicit Lecteur_conjug(std::vector<std::string> lignes) : lignes_(std::move(lignes)) {}
  // Nothing when the file cannot be read.
  static std::optional<Lecteur_conjug> ouvrir(const std::string& chemin);
  // The next step; false at the end of the file.
  bool suivante(Etape_conjug& etape);
  const std::vector<std::string>& lignes() const { return lignes_; }

 private:
  std::vector<std::string> lignes_;
  size_t position_ = 0;
};

// A record of corect.zub: the wrong word or words and the replacement.
struct Correct_enr {
  std::string faux;
  std::string remplacement;
};
// The records in file order; a last record without its second line is
// dropped. Empty when the file cannot be read.
std::vector<Correct_enr> lire_corrections(const std::string& chemin);

// ---------------------------------------------------------------- word-file rewrite

// A change of english1.zub (1), english2.zub (2) or english3.zub (3): one
// record appended after the last one, or every record equal to it (case
// counts) left out. In english2.zub a record is one line, `francais`.
struct Changement_mots {
  enum class Genre { ajout, retrait };
  Genre genre = Genre::ajout;
  int fichier = 1;  // 1, 2 or 3
  Trad_enr paire;   // english2.zub: the word in `francais`
};

// Writes `contenu` into the temporary file and renames it over the target;
// false on any failure with the target untouched (rewrite_atomically).
using Ecrivain_fichier =
    std::function<bool(const std::string& chemin, const std::string& temporaire, std::string_view contenu)>;

// `ecrire`, or rewrite_atomically when no writer is given.
bool ecrire_fichier_trad(const Ecrivain_fichier& ecrire, const std::string& chemin, const std::string& temporaire,
                         std::string_view contenu);
// What the user is told when the word file `nom` (Windows-1252) could not be
// written (Windows-1252).
std::string message_echec_trad(const std::string& nom);

// Why the lines read from the word file `nom` (Windows-1252) of `taille`
// bytes cannot be written back whole, as the message to tell the user
// (Windows-1252): a pair file (`paires`) whose lines do not pair up, a line
// holding a CR (line ends the reader does not know), or no line at all from
// a file that is not empty. Nothing when a rewrite keeps every line.
std::optional<std::string> refus_reecriture(const std::string& nom, const std::vector<std::string>& lignes, bool paires,
                                            uintmax_t taille);

struct Bilan_reecriture {
  bool ok = true;
  std::string message;  // what to tell the user when !ok (Windows-1252)
};

// Rewrites englishN.zub of `dossier` (with its trailing "/") through
// englishN.tmp. A missing file is created holding the appended record alone
// (a removal from a missing file writes nothing); a file that exists but
// cannot be read, a name that cannot be looked at (a loop of links), or a
// file whose lines refus_reecriture would lose, is never rewritten (the
// message says why). After a change of english1.zub,
// english1.zu1 is refreshed from it.
// `ecrire` is the writer, rewrite_atomically unless a test injects a fault.
Bilan_reecriture reecrire_fichier_mots(const std::string& dossier, const Noms_fichiers_trad& noms,
                                       const Changement_mots& changement, const Ecrivain_fichier& ecrire = {});

// english1.zu1 made a byte copy of english1.zub, through a temporary file.
// Nothing is copied from an english1.zub that cannot be read or is larger
// than kTailleMaxFichierTrad (read no further than that bound): an
// english1.zu1 there stays as it was. False on failure.
bool copier_mots_vers_zu1(const std::string& dossier, const Noms_fichiers_trad& noms,
                          const Ecrivain_fichier& ecrire = {});

// ---------------------------------------------------------------- prin.sys

// The ten lines of prin.sys, with the window's design state as defaults.
struct Reglages_traducteur {
  static constexpr int kLargeurDessin = 5310;  // twips
  static constexpr int kHauteurDessin = 5190;  // twips
  int largeur = kLargeurDessin;
  int hauteur = kHauteurDessin;
  bool barre_outils = true;  // "Bare d'&outils"
  bool barre_etat = true;    // "Barre d'&état"
  bool barre_aide = true;    // "&Outils d'aide à la traduction"
  int gauche = 0;            // twips; the design state is centred on the screen
  int haut = 0;
  int coche1 = 0;  // values of english.Coche1 to Coche3
  int coche2 = 0;
  int coche3 = 0;
  bool operator==(const Reglages_traducteur&) const = default;
};

// The design state: the design size centred on a screen of that size (twips).
Reglages_traducteur reglages_dessin(int largeur_ecran, int hauteur_ecran);

// The settings read from prin.sys's lines over the design state, with the
// screen's limits: a size beyond the screen is cut to it; a left L is taken
// only when L + W + 100 > 0 and L - W - 100 < the screen width (W the width
// now in force), a top T only when T - 100 > 0 and T + 100 < the screen
// height. Lines past the end of a short file leave their settings at the
// design values; nothing (no file) leaves the design state.
Reglages_traducteur lire_reglages_traducteur(const std::optional<std::vector<std::string>>& lignes, int largeur_ecran,
                                             int hauteur_ecran);

// The ten lines as the closing writes them: numbers in decimal, the bars as
// "Vrai" or "Faux".
std::vector<std::string> lignes_reglages_traducteur(const Reglages_traducteur& r);

// The numeric value of a line: a decimal number read from its start as far
// as the line forms one (leading blanks skipped); 0 when it begins with none.
double valeur_numerique(std::string_view ligne);
