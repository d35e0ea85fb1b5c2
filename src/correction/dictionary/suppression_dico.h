#pragma once
// Removing text from the correction dictionary: every line of the text (or of
// the selection), exactly as it stands, is taken out of the dictionary as a
// whole entry, letter case ignored. Empty entries go at every rewrite.
#include <string>
#include <string_view>
#include <vector>

#include "common/fenetre_macros.h"
#include "correction/dictionary/poste_dico.h"

// The dictionary file `contenu` without the entries equal, letter case
// ignored, to one of `lignes`, nor the empty entries. A kept line stays as it
// was, except after a removed one: it is then written as a full line, since
// the entry it was coded against is gone. Every line ends with CR LF.
std::string retirer_entrees(std::string_view contenu, const std::vector<std::string>& lignes);

// The non-empty lines of a text box's text (CR LF ends a line, any other CR or
// LF is left out), in order.
std::vector<std::string> lignes_a_retirer(std::string_view texte);

struct Bilan_suppression {
  enum class Issue { refuse, termine, dico_illisible, echec_ecriture };
  Issue issue = Issue::refuse;
  bool reecrit = false;  // the dictionary was rewritten
};

// The two commands over the dictionary of `langue_correction()`. The
// whole-text one also stops an extraction under way and then closes the macro
// editor (`macros` may be null when there is none).
Bilan_suppression supprimer_selection_dico(std::string_view selection, Poste_dico& dialogue);
Bilan_suppression supprimer_texte_dico(std::string_view texte, Poste_dico& dialogue, Fenetre_macros* macros);
// The rewrite both commands run, without their question nor what follows it:
// the lines of `texte` removed; only a failure is told.
Bilan_suppression supprimer_lignes_dico(std::string_view texte, Poste_dico& dialogue);

std::string question_suppression_dico();
std::string titre_suppression_dico();
std::string question_fermer_macros();
