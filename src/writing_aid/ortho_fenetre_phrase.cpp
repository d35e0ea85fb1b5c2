// The sentence checker: the sentence around the current occurrence, its
// advice in nine slots, and "&Corriger".
#include <algorithm>

#include "common/cp1252.h"
#include "common/program.h"
#include "writing_aid/change_text.h"
#include "writing_aid/fenetres_aide.h"
#include "writing_aid/ortho.h"
#include "writing_aid/phrase.h"

namespace {

// Works on its own copy from a zero-based start, and stops at the end of the text when the range
// runs past it. The cast to uint8_t keeps accented letters, whose codes exceed 127, from turning
// negative.
std::string en_capitales(std::string s, size_t debut, size_t nombre) {
  for (size_t i = debut; i < debut + nombre && i < s.size(); ++i)
    s[i] = static_cast<char>(cp1252::upper(static_cast<uint8_t>(s[i])));
  return s;
}

}  // namespace

void ortho::extraire_phrase() {
  if (initialisation_) return;
  // Emptied first, so a position below 1 leaves no sentence.
  changer(Etiquette8, "");
  const long long p = position();
  if (p >= 1) changer(Etiquette8, ::extraire_phrase(texte_principal(), p));
  relancer_homonymes();
}

void ortho::verifier_phrase() {
  if (initialisation_) return;
  Etiquette7.for_each([](int k, platform::Label& l) {
    l.set_Caption("");
    l.set_Visible(k == 1);
  });
  Etiquette16.set_Caption("1");
  codes_conseils_.fill(0);
  const std::string phrase = Etiquette8.Caption();
  if (phrase.empty()) {
    // Nothing to correct in an empty sentence.
    Commande3.set_Enabled(false);
    relancer_homonymes();
    return;
  }
  const std::vector<int> codes = conseils_phrase(phrase, *instantane_base(dossier_programme()));
  for (size_t k = 0; k < codes.size(); ++k) {
    // Slots count from 1: codes[0] goes to slot 1.
    const int emplacement = static_cast<int>(k) + 1;
    Etiquette7[emplacement].set_Caption(message_conseil(codes[k]));
    codes_conseils_[emplacement] = codes[k];
  }
  // Slot 1 is current, so going back moves nowhere; the call shows that slot and sets the button
  // from its code.
  parcourir_conseils(true);
  relancer_homonymes();
}

// Stops at both ends instead of wrapping round.
void ortho::parcourir_conseils(bool arriere) {
  int n = static_cast<int>(std::clamp<long long>(valeur(Etiquette16), 1, kEmplacementsConseils));
  Etiquette7[n].set_Visible(false);
  if (arriere && n > 1) --n;
  if (!arriere && n < kEmplacementsConseils) ++n;
  Etiquette16.set_Caption(std::to_string(n));
  Etiquette16.Refresh();
  Etiquette7[n].set_Visible(true);
  Commande3.set_Enabled(false);
  Commande3.set_Enabled(codes_conseils_[n] > 0);
}

void ortho::corriger_phrase() {
  const long long p = position();
  // b counts from 1, and 0 means the sentence was not found; then only the sentence box is
  // corrected.
  const size_t b = occurrence_phrase(texte_principal(), Etiquette8.Caption(), p > 0 ? static_cast<size_t>(p) : 0);
  // Read afresh at each test, so a code changed by the writes in between is taken into account.
  auto code = [this] { return codes_conseils_[std::clamp<long long>(valeur(Etiquette16), 1, kEmplacementsConseils)]; };
  if (code() == kConseilMajuscule) {
    const std::string phrase = Etiquette8.Caption();
    // A leading space is included in the range: " le chat" becomes " Le chat".
    const size_t nombre = !phrase.empty() && phrase[0] == ' ' ? 2 : 1;
    if (b != 0) ecrire_texte_principal(en_capitales(texte_principal(), b - 1, nombre));
    changer(Etiquette8, en_capitales(phrase, 0, nombre));
  }
  if (code() == kConseilPointFinal) {
    const std::string phrase = Etiquette8.Caption();
    if (b != 0) {
      const std::string texte = texte_principal();
      // With b = 5 and a sentence of 10 bytes, the full stop goes in after byte 14. The minimum
      // keeps substr within the text.
      const size_t fin = std::min(texte.size(), b - 1 + phrase.size());
      ecrire_texte_principal(texte.substr(0, fin) + "." + texte.substr(fin));
    }
    changer(Etiquette8, phrase + ".");
  }
  // Other advice has no automatic correction and opens the editor, leaving the current advice in
  // place.
  if (code() > kConseilPointFinal) {
    ouvrir_editeur();
    return;
  }
  Commande3.set_Enabled(false);
  // Checks the corrected sentence again, which replaces the old advice.
  verifier_phrase();
  relancer_homonymes();
}

void ortho::ouvrir_editeur() {
  ::change_text& editeur = forms::change_text(*this);
  editeur.Show();
}
