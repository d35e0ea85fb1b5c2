#pragma once
// The editor window driven as a user drives it, with the main window stood in
// for by a plain window and every dialog scripted.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/testing.h"
#include "rtf/liens_rtf.h"
#include "rtf/rtf.h"
#include "support/fixtures.h"

namespace essai_rtf {

inline const std::string kQuestion = "Faut-il effectuer la mise en forme suivant la derni\xE8re extraction?";
inline constexpr int32_t kEncre = 0x203040;

class EditeurRtf : public ::testing::Test {
 protected:
  EditeurRtf() {
    liens_rtf().principale = &principale_;
    liens_rtf().texte = [this] { return texte_; };
    liens_rtf().couleur_encre = [] { return kEncre; };
    liens_rtf().table = [this]() -> const table_car_t& { return table_; };
    liens_rtf().propos = [this]() -> platform::Form& { return propos_; };
    principale_.set_Enabled(false);
  }
  ~EditeurRtf() override { forms::detruire_rtf(); }

  // The editor opened on `texte`, the layout question answered, the window active.
  rtf& ouvrir(const std::string& texte, int reponse = platform::vbNo) {
    texte_ = texte;
    dialogues_.expect_message(kQuestion, reponse, "Mise en forme");
    rtf& w = forms::rtf();
    w.Show();
    platform::testing::activate(w);
    return w;
  }

  // Selects `longueur` bytes from `debut` in `boite`, as the mouse would.
  static void choisir(platform::TextBox& boite, int debut, int longueur) {
    boite.set_SelStart(debut);
    boite.set_SelLength(longueur);
  }

  // From here on the font box's Click, which the caret display raises while
  // the editor sets its own controls, is counted in `clics_police_` and, after
  // the editor's own handler, runs `pendant_police_` when it is set.
  void espionner_police(rtf& w) {
    w.ListeModifiable1.Click = [this, police = w.ListeModifiable1.Click] {
      police();
      ++clics_police_;
      if (pendant_police_) pendant_police_();
    };
  }

  fixtures::Program_folder dossier_;
  platform::testing::Dialogs dialogues_;
  platform::Form principale_;
  platform::Form propos_;
  std::string texte_;
  table_car_t table_;
  std::function<void()> pendant_police_;
  int clics_police_ = 0;
};

}  // namespace essai_rtf
