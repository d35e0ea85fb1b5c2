#pragma once
// Case restoration, the last step of every extraction: each word of the
// result text is written in small letters or in capitals, from its own letters
// and the word groups of the correction dictionary, and a word in small
// letters gets a capital first letter where a sentence begins.
#include <functional>
#include <string>

class Avancement;

// What the pass needs of the result box (OCR.Texte1) besides its text.
struct Affichage_mise_en_forme {
  // Shows the text in the box. Called, when words changed since the last
  // call, at a yield at most every few tenths of a second and once before the
  // pass returns. Empty: nothing shown.
  std::function<void(const std::string&)> montrer;
  // Called with true as the pass starts and with false as it returns: the box
  // is read-only in between, so that the user's typing cannot meet the pass's
  // rewriting. Empty: nothing done.
  std::function<void(bool lecture_seule)> proteger;
};

// Restores the case of every word of texte (lines ended by CR LF; a word is a
// run without space or CR, the LF after a CR belonging to no word, and
// punctuation belongs to the word it touches). Case changes never change the
// length. The dictionary (format of dico.zub) is read once, and only when a
// word mixes capitals and small letters; a missing or unreadable dictionary
// knows no word. Writes "Mise en forme" and the progress into `avancement`,
// yields through ceder() at every position and tests extraction_en_cours():
// on a stop it returns false at once, the words before the stop decided and
// the rest untouched. True when the whole text went through.
bool mise_en_forme(std::string& texte, const std::string& chemin_dictionnaire, Avancement& avancement,
                   const Affichage_mise_en_forme& affichage = {});
