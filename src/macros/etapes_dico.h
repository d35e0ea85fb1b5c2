#pragma once
// The macro steps over the correction dictionary of the current language
// (langue_correction()): none asks anything; a dictionary that cannot be read
// or written is told, as the dictionary's own commands tell it.
#include <string>

namespace platform {
class Form;
}

namespace macros {

// "Envoyer dico": the groups of the whole text that the dictionary lacks
// written in front of it, with the status texts and the progress, without
// the count. A running extraction is asked to stop first.
void macro_envoyer_dico(const std::string& texte);

// "Exécuter comp. dico." and, with `nettoyer`, "Supp. inc. dico": the
// dictionary editor `tri_dico` (the window its door gives) shown and loaded,
// cleaned for the second, its lists written back as the dictionary under the
// saving progress window (the macro's entry rule, no question), the editor
// closed. Lists that a load cut short are never written.
void ecrire_dico_macro(platform::Form& tri_dico, bool nettoyer);

// "Supp. du dico": every line of the text taken out of the dictionary, in
// one rewrite; nothing for an empty text. A running extraction is asked to
// stop first.
void supprimer_du_dico(const std::string& texte);

}  // namespace macros
