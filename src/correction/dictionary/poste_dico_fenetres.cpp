/*
 * Shows the dictionary commands' questions and messages as message boxes by adding an icon flag to
 * the button flags, and hands the hourglass to the platform.
 */
#include "correction/dictionary/poste_dico_fenetres.h"

#include "platform/dialogs.h"

namespace {
int bouton_icone(Poste_dico::Icone icone) {
  switch (icone) {
    case Poste_dico::Icone::information: return platform::vbInformation;
    case Poste_dico::Icone::question: return platform::vbQuestion;
    case Poste_dico::Icone::exclamation: return platform::vbExclamation;
    // Leaves the switch and adds 0, so the box has no icon.
    case Poste_dico::Icone::aucune: break;
  }
  return 0;
}
}  // namespace

bool Poste_dico_fenetres::demander(const std::string& texte, const std::string& titre, Icone icone) {
  // An answer other than Yes counts as a No.
  return platform::msgbox(texte, platform::vbYesNo + bouton_icone(icone), titre) == platform::vbYes;
}

void Poste_dico_fenetres::informer(const std::string& texte, const std::string& titre, Icone icone) {
  platform::msgbox(texte, platform::vbOKOnly + bouton_icone(icone), titre);
}

void Poste_dico_fenetres::sablier(bool actif) { platform::set_hourglass(actif); }
