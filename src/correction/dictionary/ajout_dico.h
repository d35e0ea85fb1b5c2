#pragma once
// The progress window of "send the whole text to the dictionary": the number
// of new entries found, the share of candidates looked up, and "&Quitter",
// which stops the lookup (a hidden window is the stop request).
#include "correction/dictionary/envoi_dico.h"
#include "platform/controls.h"
#include "platform/form.h"

class ajout_dico : public platform::Form, public Suivi_envoi {
 public:
  ajout_dico();

  // The window enabled again by "&Quitter" and at the end (not owned).
  void set_principale(platform::Form* principale) { principale_ = principale; }

  platform::Label Label2{*this};
  platform::Label Label3{*this, "0"};
  platform::Label Label1{*this};
  platform::ProgressBar ProgressBar1{*this};
  platform::CommandButton Command1{*this, "&Quitter"};

  // What the lookup sees of it.
  void ouvrir() override;
  void nouveaux(long nombre) override;
  void progression(int pourcent) override;
  bool arret_demande() override;
  void fermer() override;

 protected:
  void Form_Load() override;

 private:
  void Label3_Change();
  void Command1_Click();
  void activer_principale(bool actif);

  platform::Form* principale_ = nullptr;
};

// "mot ajouté dans le dictionnaire." while the counter reads "0" or "1",
// the plural otherwise.
std::string libelle_mots_ajoutes(const std::string& compteur);
