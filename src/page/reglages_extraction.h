#pragma once
// The 28 extraction options as the controls of the options window (and the
// five places of the main window) hold them: one plain object, no window.
//
// Every stage reads the options from here at the moment it needs them; the
// windows mirror it. Setting a value from code runs exactly the handling that a
// user's change of the control runs: labels, the pair rules, the repeat delays
// and the closing of the panels.
//
// Binding: a window registers a listener with on_change(); it is called with
// the number (1..28) of each value once that value's handling is complete (its
// labels are up to date then), and with 0 when the shown panel changed. A
// window that hears a user's change calls definir() / definir_texte_encre() /
// fleche(); it must not call back into the model from the listener.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/records.h"

// Numbers of the values, in saved order (the index of Options_extraction::valeur).
namespace valeur {
constexpr int kFiltreAucun = 1;           // filtre1.Option1, group 1
constexpr int kFiltreEt = 2;              // Option2
constexpr int kFiltreOu = 3;              // Option3
constexpr int kFiltreColler = 4;          // Option4
constexpr int kFormeCommencer = 5;        // Option5, group 2
constexpr int kFormeTerminer = 6;         // Option6
constexpr int kFormeApres = 7;            // Option7
constexpr int kLargeurFiltre = 8;         // DéfilementH1
constexpr int kHauteurFiltre = 9;         // DéfilementV1
constexpr int kTailleImage = 10;          // jauge1
constexpr int kToleranceOcr = 11;         // jauge2
constexpr int kToleranceMaxi = 12;        // jauge3
constexpr int kPointsMini = 13;           // jauge4
constexpr int kPointsMaxi = 14;           // jauge5
constexpr int kRapportMini = 15;          // jauge6
constexpr int kRapportMaxi = 16;          // jauge7
constexpr int kRechercheMinimale = 17;    // Coche1
constexpr int kFormesAdaptees = 18;       // Coche2
constexpr int kOrthographe = 19;          // jauge8
constexpr int kRechercherExistants = 20;  // Coche4
constexpr int kAfficherDeroulement = 21;  // Coche5
constexpr int kPasAPas = 22;              // OCR.menus_pas_pas
constexpr int kToleranceCouleur = 23;     // OCR.jauge1
constexpr int kEncreRouge = 24;           // OCR.Texte3(0)
constexpr int kEncreVert = 25;            // OCR.Texte3(1)
constexpr int kEncreBleu = 26;            // OCR.Texte3(2)
constexpr int kSansEspaces = 27;          // Coche3
constexpr int kToleranceForme0 = 28;      // Coche6
}  // namespace valeur

// The kind of control that holds a value, which decides how it takes one.
enum class Controle {
  Option,      // -1 set / 0; setting one member clears the others of its group
  Defilement,  // scroll bar, whole number in its range
  Jauge,       // gauge, whole number in its range
  Coche,       // check box, 1 / 0
  Menu,        // check mark of a menu item, -1 / 0
  TexteEncre,  // text box holding a whole number 0..255 as text
};

struct Plage {
  int mini;
  int maxi;
};

Controle controle_de(int n);
// The values a control accepts when code sets it.
Plage plage_de(int n);

// The three panels shown one at a time over the lower left of the window.
enum class Panneau { Aucun, Defaut, OcrIni, Rotation };

// The spelling levels the arrows of "Correction d'orthographe" step along.
inline constexpr std::array<int, 12> kEchelleOrthographe = {0, 2, 5, 10, 15, 20, 25, 30, 35, 50, 75, 100};

// Repeat delay of the arrows of a gauge holding v: 500 - 100 ln v ms, 500 at
// 1 and below, never under kDelaiRepetitionMini.
int delai_repetition_pour(int v);
// ms: the floor of the large gauges' delay (the formula reaches 0 at 149).
constexpr int kDelaiRepetitionMini = 20;
// ms: delay of every arrow pair until its gauge first changes.
constexpr int kDelaiRepetitionInitial = 250;

class Reglages_extraction {
 public:
  // The values of the loaded window before any saved options are applied:
  // the defaults, except points 4 and 5000 and "Rechercher les caractères
  // existants" checked.
  static Options_extraction valeurs_chargement();

  Reglages_extraction();

  // Value n (1..28) as it would be saved; the ink colours are the number their
  // text starts with (0 when it starts with none).
  int valeur(int n) const;
  Options_extraction options() const;

  // Sets value n as code sets its control and runs the change handling. An
  // option button or the step mode takes any nonzero as set. A value outside
  // the control's range is refused: false, nothing changes, nothing runs.
  bool definir(int n, int v);
  // Applies a whole block in saved order, one definir() per value; with
  // avec_tolerance_couleur false value 23 is left as it is. Refused values
  // keep the control's value.
  void appliquer(const Options_extraction& o, bool avec_tolerance_couleur = true);

  // The ink-colour boxes OCR.Texte3(0..2) hold text as typed.
  const std::string& texte_encre(int i) const { return texte_encre_.at(i); }
  void definir_texte_encre(int i, const std::string& texte);
  // Writes colour R + 256 G + 65536 B into the three boxes: blue first, then
  // green, then red.
  void definir_couleur_encre(int32_t couleur);

  // The arrow pairs Spin1..Spin8: spin 1..7 step jauge1..jauge7 by one within
  // 1..their bound, spin 8 steps jauge8 along the spelling ladder. Each closes
  // the panels first.
  void baisser(int spin);
  void monter(int spin);
  // ms between repeated steps while an arrow of Spin1..Spin8 is held.
  int delai_repetition(int spin) const { return delais_.at(spin - 1); }

  // Label1..Label8 (the gauges' labels), Etiquette1 ("HxV"), Etiquette2 (the
  // scaled page size, empty until the image size first changes).
  const std::string& libelle(int k) const { return libelles_.at(k - 1); }
  const std::string& etiquette1() const { return etiquette1_; }
  const std::string& etiquette2() const { return etiquette2_; }
  // Size in pixels of the full-size page picture, read by Etiquette2.
  void definir_page(int largeur, int hauteur);
  int largeur_page() const { return largeur_page_; }
  int hauteur_page() const { return hauteur_page_; }
  // Runs the change handling of the image size without setting it (the
  // presets and the window's activation refresh the labels so).
  void rafraichir_taille_image();

  Panneau panneau() const { return panneau_; }
  void afficher_panneau(Panneau p);
  void masquer_panneaux() { afficher_panneau(Panneau::Aucun); }

  // -1 once the ink-colour tolerance (value 23) has changed; nothing resets it.
  int16_t tolerance_modifiee() const { return tolerance_modifiee_; }

  void on_change(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void changement(int n);
  void notifier(int n);
  void ecrire(int n, int v);
  int lire(int n) const;

  Options_extraction v_;
  std::array<std::string, 3> texte_encre_{"0", "0", "0"};
  std::array<std::string, 8> libelles_;
  std::string etiquette1_;
  std::string etiquette2_;
  std::array<int, 8> delais_;
  int largeur_page_ = 0;
  int hauteur_page_ = 0;
  Panneau panneau_ = Panneau::Aucun;
  int16_t tolerance_modifiee_ = 0;
  std::vector<std::function<void(int)>> listeners_;
};

// The program's one instance: the values of the options window for the run.
Reglages_extraction& reglages_extraction();

// The number a text box's text starts with (as a settings line is read),
// rounded half to even; 0 when the text starts with no number.
int nombre_au_debut(const std::string& texte);
