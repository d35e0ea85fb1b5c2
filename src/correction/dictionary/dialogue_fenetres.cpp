/*
 * Shows the dictionary commands' questions and notices as platform message boxes. The icon becomes
 * a flag that is added to the button flag, so one integer carries both choices.
 */
#include "correction/dictionary/dialogue_fenetres.h"

#include "platform/dialogs.h"

namespace {
int bouton_icone(Dialogue_dico::Icone icone) {
  switch (icone) {
    case Dialogue_dico::Icone::information: return platform::vbInformation;
    case Dialogue_dico::Icone::question: return platform::vbQuestion;
    case Dialogue_dico::Icone::exclamation: return platform::vbExclamation;
    case Dialogue_dico::Icone::aucune: break;
  }
  // Zero adds nothing to the sum, so `aucune` leaves the button flag as it is.
  return 0;
}
}  // namespace

bool Dialogue_fenetres::demander(const std::string& texte, const std::string& titre, Icone icone) {
  return platform::msgbox(texte, platform::vbYesNo + bouton_icone(icone), titre) == platform::vbYes;
}

void Dialogue_fenetres::informer(const std::string& texte, const std::string& titre, Icone icone) {
  platform::msgbox(texte, platform::vbOKOnly + bouton_icone(icone), titre);
}

void Dialogue_fenetres::sablier(bool actif) { platform::set_hourglass(actif); }
