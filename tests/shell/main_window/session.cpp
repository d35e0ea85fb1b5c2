/*
 * Gives the tests a main window started from a known state, with helpers that run the correction
 * chain and read or build settings files. A start destroys the old windows, resets the global
 * state, binds the settings to the new window and only then loads it. These globals are shared by
 * the whole process, so the end of a session also destroys the windows and resets the correction
 * language.
 */
#include "session.h"

#include "common/langue.h"
#include "common/program.h"
#include "common/text_file.h"
#include "correction/chaine_correction.h"
#include "correction/dictionary/poste_dico_fenetres.h"
#include "platform/dialogs.h"
#include "program/liaison_reglages.h"
#include "settings/etat_shell.h"
#include "settings/reglages.h"

namespace testing_shell {

Session::Session() { forms::detruire_tout(); }

Session::~Session() {
  finir();
  langue_correction() = Langue_correction{};
}

OCR& Session::demarrer(const std::vector<std::string>& arguments, const std::function<void(OCR&)>& avant) {
  forms::detruire_tout();
  etat_shell() = Etat_shell{};
  langue_correction() = Langue_correction{};
  etat_shell().arguments = arguments;
  drapeau_extraction().arreter();
  OCR& f = forms::OCR_sans_charger();
  // Set before the load, so that a quit during start-up is counted too.
  f.terminer = [this] { ++fins_; };
  ini::etat_reglages() = ini::Etat_reglages{};
  shell::lier_reglages_extraction(f);
  // Runs after the settings are bound but before the load, so what it installs is present at
  // start-up.
  if (avant) avant(f);
  f.load();
  return f;
}

void Session::finir() {
  forms::detruire_tout();
  platform::set_hourglass(false);
}

std::string corriger(const std::string& texte, int niveau) {
  std::string travail = texte;
  Texte_resultat resultat;
  drapeau_extraction().demarrer();
  Poste_dico_fenetres dialogue;
  chaine_correction(travail, resultat, niveau, etapes_correction_programme(dialogue));
  drapeau_extraction().arreter();
  return resultat.texte;
}

std::vector<std::string> lignes(const std::string& path) {
  // When the read yields no value the result is an empty list, so callers should check the size
  // before indexing.
  return read_lines(path).value_or(std::vector<std::string>{});
}

std::string fichier_reglages_complet(const std::vector<std::string>& tete17) {
  std::string s;
  for (const auto& l : tete17) s += l + "\r\n";
  for (int n = 18; n <= 335; ++n) {
    // Values, and names with commas, quotes and leading spaces.
    if (n >= 46 && (n - 46) % 29 == 0) s += "  Config, \"" + std::to_string((n - 46) / 29 + 1) + "\"\r\n";
    else s += std::to_string(n % 7 - 1) + "\r\n";
  }
  return s;
}

}  // namespace testing_shell
