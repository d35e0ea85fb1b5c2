/*
 * Runs the word base editor: the constructor lays out the window and ties each control to a
 * method. Searching and stepping take a snapshot of the base, pick an entry number and let
 * montrer_entree fill the controls, while recording and deleting go through the base functions and
 * then bring the labels up to date. The labels also serve as storage, since the current entry
 * number and the word count are read back from their captions. Text boxes have to be filled or
 * emptied before the entry number is written, because their Change handlers reset it.
 */
#include "writing_aid/ortho_enr.h"

#include <cerrno>
#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "writing_aid/base_mots.h"
#include "writing_aid/compactage_base.h"
#include "writing_aid/fenetres_aide.h"
#include "writing_aid/recherche_base.h"

namespace {

constexpr const char* kAucun = "[Aucun]";
constexpr const char* kAucune = "[Aucune]";
constexpr int kLargeur = 9420;  // twips
constexpr int kHauteur = 6300;  // twips
constexpr const char* kTitreMessages = "Base de mots";

// Gives 0 both for an empty file and for one that cannot be opened.
int64_t longueur_blocs() {
  Binary_file f;
  // Opened for writing as the original did, which creates a missing file.
  return f.open(chemin_programme(kFichierBlocs)) ? f.length() : 0;
}

// Reads a number back from a caption. A text without leading digits, such as "[Aucun]" or an empty
// one, makes stoll throw and gives 0, which the callers treat as no entry.
long long valeur(const platform::Label& l) {
  try {
    return std::stoll(l.Caption());
  } catch (...) {
    return 0;
  }
}

// Why a word was not recorded (UTF-8).
const char* refus_enregistrement(Ecriture_base etat) {
  // The cases that only break share the general text after the switch. enregistrer_mot asks for a
  // text only when the state is not faite.
  switch (etat) {
    case Ecriture_base::illisible: return "Le fichier \"ortho1.zub\" ne peut pas être lu: le mot n'est pas enregistré.";
    case Ecriture_base::bloc_trop_long:
      return "La définition ou la liste des synonymes dépasse 65535 caractères: le mot n'est pas enregistré.";
    case Ecriture_base::liste_absente:
      return "Le fichier \"ortho1.zub\" est introuvable alors que \"ortho2.zub\" contient des fiches: le mot n'est "
             "pas enregistré.";
    case Ecriture_base::liste_trop_longue:
      // 16 << 20 is 16,777,216 bytes, the 16 Mo written in the text. Changing the bound stops the
      // build until the message is changed with it.
      static_assert(kTailleMotsMaximale == 16 << 20, "the message names the bound");
      return "Le fichier \"ortho1.zub\" a atteint la plus grande taille que la base de mots sait lire (16 Mo): le "
             "mot n'est pas enregistré.";
    case Ecriture_base::base_pleine:
      return "Le fichier \"ortho3.zub\" a atteint la plus grande taille que la base de mots sait adresser (4 Go): le "
             "mot n'est pas enregistré. Un compactage peut regagner de la place.";
    case Ecriture_base::faite:
    case Ecriture_base::echec: break;
  }
  return "L'enregistrement du mot a échoué: vérifiez si le disque n'est pas plein ou protégé en écriture. La base de "
         "mots est laissée telle qu'elle était.";
}

}  // namespace

Ortho_enr::Ortho_enr() {
  set_Caption("Enregistrement de nouveau mots vers l'aide de mise en forme");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur);

  Legende_mot.set_Caption(cp1252::from_utf8("Mot à enregistrer:"));
  Legende_mot.Move(120, 120, 1860, 255);
  Texte3.Move(2040, 90, 2400, 315);
  Legende_definition.set_Caption(cp1252::from_utf8("Définition:"));
  Legende_definition.Move(120, 480, 1860, 255);
  Texte5.Move(120, 750, 4320, 315);
  Texte1.set_ScrollBars(2);
  Texte1.Move(120, 1110, 4320, 1500);
  Legende_synonymes.set_Caption("Synonymes:");
  Legende_synonymes.Move(120, 2700, 1860, 255);
  Texte2.set_ScrollBars(2);
  Texte2.Move(120, 2970, 4320, 2250);

  Cadre_type.set_Caption("Type de mot:");
  Cadre_type.Move(4680, 60, 2520, 1860);
  Option5.set_Caption(cp1252::from_utf8("Mot indéfini"));
  const auto choix = options();
  for (int k = 0; k < 5; ++k) {
    choix[k]->Move(120, 300 + k * 300, 2340, 255);
    // Classes count from 1 and the array from 0, so the button at index 0 selects class 1 and
    // Option5 selects class 5.
    choix[k]->Click = [this, k] { options_type_mot(k + 1); };
  }
  const auto boites = coches();
  for (int k = 0; k < 8; ++k) {
    boites[k]->Move(7260, 120 + k * 240, 2040, 240);
    // The boxes stay hidden until options_type_mot gives them captions for a class.
    boites[k]->set_Visible(false);
  }
  Legende_affiche.set_Caption(cp1252::from_utf8("Mot affiché:"));
  Legende_affiche.Move(4680, 2160, 1300, 255);
  Etiquette28.Move(6000, 2160, 2400, 255);
  Spin1.Move(8460, 2070, 255, 375);
  Legende_numero.set_Caption(cp1252::from_utf8("N° du mot en cours:"));
  Legende_numero.Move(4680, 2520, 1860, 255);
  Etiquette26.Move(6600, 2520, 1500, 255);

  Cadre_info.set_Caption(cp1252::from_utf8("Information base de données"));
  Cadre_info.Move(4680, 2880, 4200, 2340);
  Legende_def_info.set_Caption(cp1252::from_utf8("Définition"));
  Legende_def_info.Move(120, 270, 1800, 255);
  Legende_syn_info.Move(2160, 270, 1800, 255);
  const std::array<std::pair<platform::Label*, platform::Label*>, 6> lignes = {{{&Legende_def_adresse, &Etiquette5},
                                                                                {&Legende_def_longueur, &Etiquette7},
                                                                                {&Legende_def_nouvelle, &Etiquette15},
                                                                                {&Legende_syn_adresse, &Etiquette9},
                                                                                {&Legende_syn_longueur, &Etiquette11},
                                                                                {&Legende_syn_nouvelle, &Etiquette17}}};
  for (size_t k = 0; k < lignes.size(); ++k) {
    // The first three pairs form the left column and the rest the right one. For k = 4, x is 2160
    // and y is 540 + 1 * 270 = 810, with the value label at x = 3320.
    const int x = k < 3 ? 120 : 2160;
    const int y = 540 + static_cast<int>(k % 3) * 270;
    lignes[k].first->Move(x, y, 1140, 255);
    lignes[k].second->Move(x + 1160, y, 840, 255);
  }
  Legende_base.Move(120, 1440, 3000, 255);
  Legende_nombre.Move(120, 1710, 1740, 255);
  Etiquette23.Move(1920, 1710, 1200, 255);
  Legende_longueur_base.Move(120, 1980, 1740, 255);
  Etiquette21.Move(1920, 1980, 1200, 255);

  Commande1.Move(120, 5400, 1500, 375);
  Commande2.Move(1740, 5400, 1500, 375);
  Commande4.Move(3360, 5400, 1500, 375);
  Commande3.Move(7800, 5400, 1500, 375);
  Commande1.set_Enabled(false);
  Commande2.set_Enabled(false);

  Texte3.Change = [this] {
    // Worked out again on every change of the word, also when no entry was shown.
    if (Etiquette26.Caption() == kAucun) Etiquette26.set_Caption("");
    // numero skips a text already shown, so the blanking above is what makes this write count as a
    // change. disponibilite then runs again and sees whether the word has become empty.
    numero(kAucun);
  };
  auto definition = [this] {
    numero(kAucun);
    // The length counts both boxes plus two bytes: a title of 5 and a text of 20 show 27. Two
    // empty boxes would show 2, which is why vider_infos is called after the boxes are emptied.
    Etiquette15.set_Caption(std::to_string(Texte5.Text().size() + Texte1.Text().size() + 2));
  };
  Texte5.Change = definition;
  Texte1.Change = definition;
  Texte2.Change = [this] {
    numero(kAucun);
    Etiquette17.set_Caption(std::to_string(Texte2.Text().size()));
  };
  Etiquette26.Change = [this] { disponibilite(); };
  Texte3.KeyDown = [this](int& code, int) {
    // Any key in the word box puts the class back to undefined before a search starts, so an entry
    // found with Enter whose class is out of range is shown with Option5.
    Option5.set_Value(true);
    if (code == platform::vbKeyReturn) rechercher_mot_base();
  };
  // Up goes to the previous entry of the spelling and down to the next one.
  Spin1.SpinUp = [this] { parcourir_homonymes(true); };
  Spin1.SpinDown = [this] { parcourir_homonymes(false); };
  Commande1.Click = [this] { enregistrer_mot(); };
  Commande2.Click = [this] { supprimer_mot(); };
  Commande4.Click = [this] { compacter(); };
  Commande3.Click = [this] { quitter(); };
  set_way_out(Commande3);
}

// The order is part of the stored format: the box at index k stands for bit k of drapeaux_mot, and
// options() likewise holds class k + 1 at index k. Both reading and recording go through these
// arrays, so reordering them would change the meaning of existing entries.
std::array<platform::CheckBox*, 8> Ortho_enr::coches() {
  return {&Coche1, &Coche2, &Coche3, &Coche4, &Coche5, &Coche6, &Coche7, &Coche8};
}

std::array<platform::OptionButton*, 5> Ortho_enr::options() {
  return {&Option1, &Option2, &Option3, &Option4, &Option5};
}

void Ortho_enr::Form_Load() {
  for (platform::TextBox* t : {&Texte3, &Texte5, &Texte1, &Texte2}) t->set_Text("");
  Option5.set_Value(true);
  // Follows the emptying of the boxes, whose Change handlers write a length of their own.
  vider_infos();
  // compter_mots leaves this count alone when the word list cannot be examined or read, so it
  // needs a starting value here.
  Etiquette23.set_Caption("0");
  compter_mots();
}

void Ortho_enr::Form_Activate() {
  // The writing aid is disabled each time the editor becomes active; quitter enables it again.
  if (aide_) aide_->set_Enabled(false);
}

// Brings the length and the word count up to date, at loading and after a compaction. Each problem
// with the word list ends the method early with a message. base_lisible_ becomes false when the
// list cannot be examined or read, but stays true when it is merely absent.
void Ortho_enr::compter_mots() {
  centre_on_screen();
  reprendre_base_mots(dossier_programme());
  Etiquette21.set_Caption(std::to_string(longueur_blocs()));
  base_lisible_ = true;
  const Etat_fichier_base mots = etat_fichier_base(chemin_programme(kFichierMots));
  if (mots == Etat_fichier_base::inexaminable) {
    base_lisible_ = false;
    platform::msgbox(
        cp1252::from_utf8("Le fichier \"ortho1.zub\" ne peut pas être examiné: la base de mots est laissée telle "
                          "qu'elle est."),
        platform::vbOKOnly, kTitreMessages);
    return;
  }
  if (mots == Etat_fichier_base::absent) {
    Etiquette23.set_Caption("0");
    // The records and blocks are the user's data even without their word
    // list: all stay. Only when neither holds anything does the base start
    // afresh without them.
    bool gardes = false;
    for (const char* f : {kFichierFiches, kFichierBlocs}) {
      const Etat_fichier_base e = etat_fichier_base(chemin_programme(f));
      // A file that cannot be examined counts as one to keep, since it may hold data.
      gardes = gardes || e == Etat_fichier_base::present || e == Etat_fichier_base::inexaminable;
    }
    if (gardes) {
      platform::msgbox(cp1252::from_utf8("Le fichier \"ortho1.zub\" est introuvable: les fichiers \"ortho2.zub\" et "
                                         "\"ortho3.zub\" de la base de mots sont laissés tels qu'ils sont."),
                       platform::vbOKOnly, kTitreMessages);
      return;
    }
    for (const char* f : {kFichierFiches, kFichierBlocs}) systeme::retirer(chemin_programme(f));
    return;
  }
  const auto lignes = read_lines(chemin_programme(kFichierMots), kTailleMotsMaximale);
  // errno must still hold the cause of the failed read when the message is chosen, so no call that
  // could change it belongs between the two.
  if (!lignes) {
    base_lisible_ = false;
    // Far longer than a word list: it is some other file, left as it is.
    platform::msgbox(errno == EFBIG
                         ? message_echec_lecture(kFichierMots, EFBIG) +
                               cp1252::from_utf8(" La base de mots est laissée telle qu'elle est.")
                         : cp1252::from_utf8("Le fichier \"ortho1.zub\" ne peut pas être lu: la base de mots est "
                                             "laissée telle qu'elle est."),
                     platform::vbOKOnly, kTitreMessages);
    return;
  }
  long n = 0;
  // Empty lines are not words: a list of "a", "" and "b" counts 2.
  for (const auto& l : *lignes) n += !l.empty();
  Etiquette23.set_Caption(std::to_string(n));
}

// Gives the boxes the captions of a class and hides those without one. Hidden boxes are unticked
// too, because drapeaux_choisis reads all eight whether they are visible or not.
void Ortho_enr::options_type_mot(int classe) {
  const auto& captions = legendes_drapeaux(static_cast<uint8_t>(classe));
  const auto boites = coches();
  for (int k = 0; k < 8; ++k) {
    boites[k]->set_Caption(captions[k]);
    boites[k]->set_Visible(!captions[k].empty());
  }
  for (auto* b : boites) b->set_Value(0);
}

void Ortho_enr::numero(const std::string& texte) {
  if (Etiquette26.Caption() != texte) Etiquette26.set_Caption(texte);
}

// With "[Aucun]" shown and a word typed, only recording is possible; with a number such as "12",
// only deleting. An empty word rules out recording in either case.
void Ortho_enr::disponibilite() {
  const bool aucun = Etiquette26.Caption() == kAucun;
  Commande1.set_Enabled(aucun);
  Commande2.set_Enabled(!aucun);
  if (Texte3.Text().empty()) Commande1.set_Enabled(false);
}

// Leaves the text boxes to the caller, which has to empty them first: their handlers would
// otherwise overwrite the zero lengths set here.
void Ortho_enr::vider_infos() {
  for (platform::Label* l : {&Etiquette5, &Etiquette7, &Etiquette9, &Etiquette11}) l->set_Caption(kAucune);
  Etiquette15.set_Caption("0");
  Etiquette17.set_Caption("0");
  Etiquette28.set_Caption(kAucun);
  numero(kAucun);
}

// An address of 0 means the entry has no such block, so its length is shown as "[Aucune]" as well,
// whatever the record holds.
void Ortho_enr::montrer_adresses(const Fiche_mot& f) {
  const bool d = f.adresse_definition != 0;
  Etiquette5.set_Caption(d ? std::to_string(f.adresse_definition) : kAucune);
  Etiquette7.set_Caption(d ? std::to_string(f.longueur_definition) : kAucune);
  const bool s = f.adresse_synonymes != 0;
  Etiquette9.set_Caption(s ? std::to_string(f.adresse_synonymes) : kAucune);
  Etiquette11.set_Caption(s ? std::to_string(f.longueur_synonymes) : kAucune);
}

// Expects n to be an existing entry and the three text boxes to be empty already, since a missing
// block leaves its box untouched. When exacte is false the entry is displayed but its number is
// withheld, so it cannot be deleted.
void Ortho_enr::montrer_entree(uint32_t n, bool exacte) {
  const auto base = instantane_base(dossier_programme());
  const Fiche_mot f = base->fiche(n);
  // A class that names none leaves the option selected before.
  const uint8_t classe = classe_lue(f.type_mot);
  // The class comes before the flags because options_type_mot unticks every box; in the other
  // order it could wipe the ticks set below.
  if (classe >= kVerbe && classe <= kMotIndefini) options()[classe - 1]->set_Value(true);
  const auto boites = coches();
  // Only ticks boxes and never clears one. Flags of 5, binary 101, tick Coche1 and Coche3.
  for (int k = 0; k < 8; ++k)
    if ((f.drapeaux_mot >> k) & 1) boites[k]->set_Value(1);
  const std::string blocs = chemin_programme(kFichierBlocs);
  if (f.adresse_synonymes != 0 && f.longueur_synonymes != 0)
    Texte2.set_Text(lire_bloc(blocs, f.adresse_synonymes, f.longueur_synonymes));
  if (f.adresse_definition != 0 && f.longueur_definition != 0) {
    const Definition d = decouper_definition(lire_bloc(blocs, f.adresse_definition, f.longueur_definition));
    Texte5.set_Text(d.titre);
    Texte1.set_Text(d.texte);
  }
  // Has to follow the filling of the boxes, whose Change handlers put "[Aucun]" back.
  numero(exacte ? std::to_string(n) : kAucun);
  montrer_adresses(f);
}

// Looks up the typed word and shows the entry found. The old texts are removed first, so they are
// gone even when the base turns out to be unreadable.
void Ortho_enr::rechercher_mot_base() {
  for (platform::TextBox* t : {&Texte5, &Texte1, &Texte2}) t->set_Text("");
  const auto base = instantane_base(dossier_programme());
  if (!base->lisible()) return;
  const std::string mot = Texte3.Text();
  const uint32_t n = chercher_entree(*base, mot);
  Etiquette28.set_Caption(n ? std::string(base->ligne(n)) : kAucun);
  // An empty word shows nothing even if the search returned an entry; vider_infos then also
  // replaces the word displayed just above.
  if (n == 0 || mot.empty()) {
    vider_infos();
    return;
  }
  montrer_entree(n, ligne_exacte(*base, n, mot));
}

// Moves to the neighbouring entry of the typed word. Unlike the search, it checks the base before
// touching the boxes, so an unreadable base leaves the display as it was.
void Ortho_enr::parcourir_homonymes(bool arriere) {
  const auto base = instantane_base(dossier_programme());
  if (!base->lisible()) return;
  const std::string mot = Texte3.Text();
  // Read before the boxes are emptied, because emptying them resets the label. "[Aucun]" gives 0,
  // meaning no current entry, and the lower bound keeps a negative number from becoming a huge
  // unsigned one.
  const auto courante = static_cast<uint32_t>(std::max(0LL, valeur(Etiquette26)));
  const uint32_t n = arriere ? entree_editeur_precedente(*base, mot, courante) : entree_suivante(*base, mot, courante);
  Etiquette28.set_Caption(n ? std::string(base->ligne(n)) : kAucun);
  for (platform::TextBox* t : {&Texte5, &Texte1, &Texte2}) t->set_Text("");
  if (n == 0 || mot.empty()) {
    vider_infos();
    return;
  }
  montrer_entree(n, ligne_exacte(*base, n, mot));
}

// Takes the first selected button, counting from 1, and falls back on the undefined class when
// none is selected.
uint8_t Ortho_enr::classe_choisie() {
  const auto choix = options();
  for (int k = 0; k < 5; ++k)
    if (choix[k]->Value() != 0) return static_cast<uint8_t>(k + 1);
  return kMotIndefini;
}

uint8_t Ortho_enr::drapeaux_choisis() {
  uint8_t d = 0;
  const auto boites = coches();
  // The reverse of the loop in montrer_entree: Coche1 and Coche3 ticked give 1 | 4 = 5.
  for (int k = 0; k < 8; ++k)
    if (boites[k]->Value() == 1) d = static_cast<uint8_t>(d | (1 << k));
  return d;
}

void Ortho_enr::enregistrer_mot() {
  const std::string mot = Texte3.Text();
  const Ajout_mot a = ajouter_mot(
      dossier_programme(), {mot, Texte5.Text(), Texte1.Text(), Texte2.Text(), classe_choisie(), drapeaux_choisis()});
  // A refusal leaves every control as it is, so the user can correct the entry and try again.
  if (a.etat != Ecriture_base::faite) {
    platform::msgbox(cp1252::from_utf8(refus_enregistrement(a.etat)), platform::vbOKOnly, kTitreMessages);
    return;
  }
  // Showing the new number turns recording off and deleting on, so a second click cannot record
  // the same entry twice; editing a text makes recording available again.
  numero(std::to_string(a.numero));
  montrer_adresses(a.fiche);
  Etiquette15.set_Caption(std::to_string(a.fiche.longueur_definition));
  Etiquette17.set_Caption(std::to_string(a.fiche.longueur_synonymes));
  Etiquette21.set_Caption(std::to_string(longueur_blocs()));
  // The count is adjusted from the caption rather than by reading the list again.
  Etiquette23.set_Caption(std::to_string(valeur(Etiquette23) + 1));
  Etiquette28.set_Caption(mot);
}

void Ortho_enr::supprimer_mot() {
  const long long n = valeur(Etiquette26);
  // The leading :: selects the base function; without it the name would mean this method. The
  // number comes from the label, and the button is enabled only while that label shows something
  // other than "[Aucun]".
  if (!::supprimer_mot(dossier_programme(), static_cast<int>(n))) {
    platform::msgbox(
        cp1252::from_utf8("La suppression du mot a échoué: vérifiez si le disque n'est pas plein ou protégé en "
                          "écriture. La base de mots est laissée telle qu'elle était."),
        platform::vbOKOnly, kTitreMessages);
    return;
  }
  // The texts stay in their boxes, so a word just deleted can be recorded again at once.
  numero(kAucun);
  for (platform::Label* l : {&Etiquette5, &Etiquette7, &Etiquette9, &Etiquette11}) l->set_Caption(kAucune);
  Etiquette23.set_Caption(std::to_string(valeur(Etiquette23) - 1));
}

void Ortho_enr::compacter() {
  ortho_comp& c = forms::ortho_comp(*this);
  c.Show(true);
  platform::do_events_now();
  // Nothing tells the editor how the compaction ended, so it is emptied and the base counted again
  // in every case. An entry number shown before may no longer hold.
  for (platform::TextBox* t : {&Texte3, &Texte5, &Texte1, &Texte2}) t->set_Text("");
  vider_infos();
  Etiquette21.set_Caption(std::to_string(longueur_blocs()));
  compter_mots();
}

void Ortho_enr::quitter() {
  if (aide_) {
    // Undoes Form_Activate before the editor goes, so that the writing aid accepts input again.
    aide_->set_Enabled(true);
    aide_->Refresh();
  }
  Unload();
}
