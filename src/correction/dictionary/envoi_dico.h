#pragma once
// Sending the result text, or its selection, to the correction dictionary of
// the current language: each line is cut into groups of consecutive words,
// the groups that look like entries are kept, and those the dictionary does
// not hold yet are written as full lines in front of it.
//
// Both commands build, once per run, an index of the candidates and read the
// dictionary once; a word is known when the dictionary holds it in any letter
// case, so a word stored as "Paris" is not sent again.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "correction/dictionary/poste_dico.h"

// Calls visiter(ligne) for each line of a text box's text: lines end at CR LF
// and any other CR or LF is left out; the last line ends with the text.
template <class F>
void parcourir_lignes_source(std::string_view texte, F&& visiter) {
  size_t debut = 0;
  std::string ligne;
  for (;;) {
    const size_t fin = texte.find("\r\n", debut);
    const std::string_view brute = texte.substr(debut, fin == std::string_view::npos ? texte.npos : fin - debut);
    ligne.clear();
    for (const char c : brute)
      if (c != '\r' && c != '\n') ligne.push_back(c);
    visiter(std::string_view(ligne));
    if (fin == std::string_view::npos) break;
    debut = fin + 2;
  }
}

// Cuts a line into its candidates, in order: for every start (the first
// position and every space), the groups ending before each later space, then
// the group running to the end of the line. A line of at most 3 characters
// gives none. visiter(groupe, debut_de_ligne) gets each group raw (not yet
// normalised) and returns false when every longer group from the same start is
// refused too, which skips them.
template <class F>
void decouper_en_groupes(std::string_view ligne, F&& visiter) {
  constexpr size_t kLigneMini = 4;  // characters
  if (ligne.size() < kLigneMini) return;
  for (size_t s = 0; s < ligne.size(); ++s) {
    if (s != 0 && ligne[s] != ' ') continue;
    bool suite = true;
    for (size_t e = s + 1; suite && e < ligne.size(); ++e)
      if (ligne[e] == ' ') suite = visiter(ligne.substr(s, e - s), s == 0);
    if (suite) visiter(ligne.substr(s), s == 0);
  }
}

// The working list of a run, sorted alphabetically with letter case ignored;
// of entries equal but for case, the one met first in the text comes last.
std::vector<std::string> trier_sans_casse(std::vector<std::string> entrees);
// Letter case ignored (Windows-1252 tables).
bool egal_sans_casse(std::string_view a, std::string_view b);

// The clean-up of a sorted candidate list: of a run of entries equal but for
// case only the last stays, then entries failing the form tests go.
void nettoyer_candidats(std::vector<std::string>& liste_triee);

// The candidates of the whole-text command: every line cut, each group
// normalised and kept when it passes controler_candidat; the list is cleaned
// once as soon as it passes 30000 entries. Sorted, not cleaned at the end (the
// size question comes first).
std::vector<std::string> candidats_texte_entier(std::string_view texte);
// The candidates of the selection command: groups passing the selection's
// tests of the entry rule, sorted and cleaned.
std::vector<std::string> candidats_selection(std::string_view selection);

// For each of `candidats`, whether the dictionary `contenu_dico` (a whole
// file) holds it, compared with letter case ignored. The dictionary is read
// once, and no further than the last candidate found; `progression` gets the
// share of the file read, 0 to 100, each time it grows.
std::vector<bool> candidats_connus(const std::vector<std::string>& candidats, std::string_view contenu_dico,
                                   const std::function<void(int pourcent)>& progression = {});

// Final message of the adding commands, title "Enregistrer".
std::string message_enregistres(long nombre);

// The progress window of the whole-text command and its stop button.
class Suivi_envoi {
 public:
  virtual ~Suivi_envoi() = default;
  // Shows the progress window and disables the main window.
  virtual void ouvrir() {}
  // Label3: the number of new entries found so far.
  virtual void nouveaux(long nombre) {}
  // ProgressBar1, 0 to 100.
  virtual void progression(int pourcent) {}
  // Yields to the event loop; true when the user asked to stop.
  virtual bool arret_demande() { return false; }
  // Enables the main window and closes the progress window.
  virtual void fermer() {}
};

struct Bilan_envoi {
  enum class Issue {
    refuse,          // No to the first question
    abandonne,       // No to the size question
    termine,         // ran to its end (nothing new, or the new entries written)
    dico_illisible,  // the dictionary exists but cannot be read: untouched
    echec_ecriture,  // the rewrite failed: the dictionary is as it was
  };
  Issue issue = Issue::refuse;
  long enregistres = 0;               // entries written
  std::vector<std::string> nouveaux;  // in the order written
};

// The two commands, over the dictionary of `langue_correction()` in the
// program folder. Both set the status bar (avancement()) to
// "Enregistrement dico." and "Attente"; the whole-text one also stops an
// extraction under way.
Bilan_envoi envoyer_texte_dico(std::string_view texte, Poste_dico& dialogue, Suivi_envoi& suivi);
Bilan_envoi envoyer_selection_dico(std::string_view selection, Poste_dico& dialogue);
// The selection command's work without its question, over `texte`: the macro
// step sends the whole text so. The final count is shown only with
// `compter`; an unreadable dictionary or a failed rewrite is always told.
Bilan_envoi envoyer_groupes_dico(std::string_view texte, Poste_dico& dialogue, bool compter);

// Texts of the questions.
std::string question_envoi_dico();  // title: titre_envoi_dico()
std::string question_texte_trop_long();
std::string titre_envoi_dico();
std::string titre_enregistrer();

// Beyond this many candidates after the scan the user is asked first.
constexpr size_t kCandidatsMaxi = 32000;
// The candidate list is cleaned once during the scan when it passes this size.
constexpr size_t kCandidatsNettoyage = 30000;
