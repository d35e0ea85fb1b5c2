/*
 * Runs a font-learning session, turning one code after another into a page, handing it to
 * extraction() and yielding until the recognition flag falls. apprentissage_police walks the
 * codes; etape handles one and tells it through Fin_etape whether to go on. They share e (the
 * current code, its page, the recognition flag) and etat_apprentissage(), which holds where
 * unknown characters go and whether a write was refused. Each step overwrites the user's settings,
 * so they are read before the first step and given back on every exit after that.
 */
#include "recognition/police_apprentissage.h"

#include <algorithm>

#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "page/reglages_extraction.h"
#include "platform/msgbox_codes.h"
#include "recognition/apprentissage_forme.h"
#include "recognition/enregistrement_inconnus.h"
#include "recognition/enregistrement_memoires.h"
#include "recognition/extraction.h"

namespace {

// The unsigned parameters matter for accented letters: '\xE9' must count as 233, giving 233 x 128
// + 101 = 29925 with 'e'. The second character has to stay below 128, or it would run into the
// first one's part and could overflow int16_t.
constexpr int16_t paire(unsigned char premier, unsigned char second) {
  return static_cast<int16_t>(premier * 128 + second);
}

// The settings a step forces so that the drawn character comes out as one
// clean page: black ink, only pure black is ink, no glue, full size.
constexpr int kToleranceNulle = 0;
constexpr int kTaillePleine = 100;
constexpr int kEncres = 3;  // OCR.Texte3(0..2)
constexpr int16_t kVersFormesLibres = 2;
constexpr int16_t kVersMemoirePrecise = 1;
constexpr int16_t kNullePart = 0;
constexpr int kFiltres[] = {valeur::kFiltreAucun, valeur::kFiltreEt, valeur::kFiltreOu, valeur::kFiltreColler};

// The settings as they were before the run forced its own.
struct Reglages_avant {
  std::array<std::string, kEncres> encre;
  int tolerance = 0;
  int filtre = valeur::kFiltreAucun;
  int taille = kTaillePleine;

  static Reglages_avant lire(const Reglages_extraction& r) {
    Reglages_avant a;
    for (int i = 0; i < kEncres; ++i) a.encre[i] = r.texte_encre(i);
    a.tolerance = r.valeur(valeur::kToleranceCouleur);
    // The filter is held as four separate flags, so the key of the one that is set is remembered.
    // With several set the last in kFiltres wins; with none set kFiltreAucun stays.
    for (int f : kFiltres)
      if (r.valeur(f) != 0) a.filtre = f;
    a.taille = r.valeur(valeur::kTailleImage);
    return a;
  }
  void rendre(Reglages_extraction& r) const {
    for (int i = 0; i < kEncres; ++i) r.definir_texte_encre(i, encre[i]);
    r.definir(valeur::kToleranceCouleur, tolerance);
    // filtre is the key of a flag, not a value: -1 switches that flag back on.
    r.definir(filtre, -1);
    r.definir(valeur::kTailleImage, taille);
  }
};

// Applied again at every step, so a setting changed during a yield does not carry over to the next
// character.
void forcer_reglages(Reglages_extraction& r) {
  for (int i = 0; i < kEncres; ++i) r.definir_texte_encre(i, "0");
  r.definir(valeur::kToleranceCouleur, kToleranceNulle);
  r.definir(valeur::kFiltreAucun, -1);
  r.definir(valeur::kTailleImage, kTaillePleine);
}

// The questions; false when one was cancelled.
bool questions(Etat_extraction& e, Poste_police& poste_police) {
  // Answers are stored as they come, so a later Cancel leaves formes_adaptees as just answered. A
  // No to the second question skips the third, which only chooses between the two destinations.
  Etat_apprentissage& a = etat_apprentissage();
  int r = poste_police.msgbox(question_formes_adaptees(), platform::vbYesNoCancel, "Police");
  if (r == platform::vbCancel) return false;
  e.formes_adaptees = r == platform::vbYes ? 1 : 0;
  r = poste_police.msgbox(question_enregistrement(), platform::vbYesNoCancel, "Enregistrer");
  if (r == platform::vbCancel) return false;
  if (r == platform::vbNo) {
    a.enregistrement_inconnus = kNullePart;
    return true;
  }
  r = poste_police.msgbox(question_formes_libres(), platform::vbYesNoCancel, "Enregistrer");
  if (r == platform::vbCancel) return false;
  a.enregistrement_inconnus = r == platform::vbYes ? kVersFormesLibres : kVersMemoirePrecise;
  return true;
}

// Suivante goes on to the next code; Arret and Refus both end the run, but only Refus still has a
// message to show, which is left to the caller.
enum class Fin_etape { Suivante, Arret, Refus };

// One step for code c. `apres_ascii`: an accented letter or a pair, whose stop
// also empties the character view.
Fin_etape etape(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste, Poste_police& poste_police,
                int16_t c, bool apres_ascii) {
  poste_police.vider_caractere();
  e.image4.clear();
  forcer_reglages(r);
  e.page_chargee = dessiner_etape(c, poste_police.police(), poste_police.largeur_page(), poste_police.hauteur_page());
  poste_police.montrer_etape(e.page_chargee);
  // This state outlives the step: a refusal left from an earlier run would end this one at its
  // first character.
  etat_apprentissage().ecriture_refusee = false;
  etat_apprentissage().erreur_ecriture = 0;
  // Must be 1 before extraction() starts, since the loop below takes any other value as the end of
  // the step. Separation sets it to 0 when the page does not give exactly one group, so such a
  // character is passed over.
  e.reconnaissance_active = 1;
  extraction(e, r, poste);
  for (;;) {
    if (!extraction_en_cours()) break;
    ceder();
    // A stop can arrive during the yield, so it is tested again before the flag: a stopped step
    // must not count as finished, or its code would be skipped on resuming.
    if (!extraction_en_cours()) break;
    if (e.reconnaissance_active != 1) {
      if (etat_apprentissage().ecriture_refusee) return Fin_etape::Refus;
      // The separated characters could not be written (separation said so):
      // the next character would not be written either.
      if (ecriture2().erreur() == 0) return Fin_etape::Suivante;
      // Leaves the loop instead of returning, so that the files are closed as on a user's stop and
      // no second message appears.
      arreter_police_fichiers_travail();
      break;
    }
  }
  fichiers_ouverts().close_all();
  if (apres_ascii) poste_police.vider_caractere();
  return Fin_etape::Arret;
}

}  // namespace

// clang-format off
const std::array<int16_t, 87> kPairesPolice = {
    paire('a', 'b'), paire('A', 'b'), paire('A', 'B'), paire('A', 'F'), paire('A', 'l'), paire('A', 'm'),
    paire('A', 'n'), paire('b', 'a'), paire('B', 'c'), paire('b', 'c'), paire('C', 'B'), paire('C', 'C'),
    paire('c', 'c'), paire('C', 'D'), paire('C', 'h'), paire('C', 'o'), paire('C', 'O'), paire('c', 'R'),
    paire('c', 'r'), paire('C', 'R'), paire('E', 'C'), paire('e', 'e'), paire('\xE9', 'e'), paire('E', 'f'),
    paire('E', 'm'), paire('e', 'l'), paire('\xE9', 'l'), paire('e', 'm'), paire('\xE9', 'm'), paire('e', 'n'),
    paire('e', 'o'), paire('f', 'e'), paire('f', 'f'), paire('F', 'f'), paire('f', 'i'), paire('f', 'l'),
    paire('f', 'o'), paire('f', 'r'), paire('f', 't'), paire('g', 'a'), paire('g', 'e'), paire('g', 'i'),
    paire('g', 'o'), paire('g', 'u'), paire('g', 't'), paire('i', 'n'), paire('l', 'l'), paire('l', 'n'),
    paire('M', 'F'), paire('M', 'M'), paire('M', 'O'), paire('M', 'W'), paire('N', 'C'), paire('N', 'M'),
    paire('O', 'C'), paire('O', 'e'), paire('o', 'e'), paire('o', 'm'), paire('O', 'm'), paire('o', 'M'),
    paire('O', 'M'), paire('o', 'u'), paire('P', 'A'), paire('P', 'a'), paire('P', 'i'), paire('P', 'I'),
    paire('P', 'o'), paire('P', 'r'), paire('P', 's'), paire('r', 't'), paire('r', 'f'), paire('s', 'a'),
    paire('S', 'a'), paire('s', 'e'), paire('S', 'e'), paire('s', 'i'), paire('S', 'i'), paire('s', 'o'),
    paire('S', 'o'), paire('s', 'u'), paire('S', 'u'), paire('s', 's'), paire('S', 's'), paire('t', 'f'),
    paire('t', 'h'), paire('t', 'H'), paire('t', 't'),
};
// clang-format on

const std::array<int16_t, 7> kAccentsPolice = {0xE0, 0xE7, 0xE9, 0xE8, 0xEA, 0xEF, 0xF9};

// apprentissage_police builds the same order itself without calling this, so a change to the order
// has to be made in both.
std::vector<int16_t> liste_police() {
  std::vector<int16_t> l;
  for (int16_t c = kPremierCodePolice; c <= kDernierCodeAscii; ++c) l.push_back(c);
  l.insert(l.end(), kAccentsPolice.begin(), kAccentsPolice.end());
  l.insert(l.end(), kPairesPolice.begin(), kPairesPolice.end());
  return l;
}

std::string texte_etape(int code_police) { return "  " + texte_appris(code_police) + "  \r\n"; }

platform::Picture dessiner_etape(int code_police, const platform::FontSpec& police, int largeur, int hauteur) {
  platform::Picture p(std::max(largeur, 1), std::max(hauteur, 1), platform::rgb(255, 255, 255));
  platform::FontSpec f = police;
  // Smoothed edges would be grey, and with ink 0 and tolerance 0 grey does not count as ink.
  f.antialias = false;
  p.print_text(0, 0, texte_etape(code_police), f, platform::rgb(0, 0, 0));
  return p;
}

std::string question_formes_adaptees() {
  return cp1252::from_utf8("Faut-il inclure dans la recherche les formes adaptées?");
}
std::string question_enregistrement() {
  return cp1252::from_utf8("Désirez-vous faire un enregistrement systématique des caractères inconnus?");
}
std::string question_formes_libres() {
  return cp1252::from_utf8("Désirez-vous faire l'enregistrement dans les emplacements libres du module de forme?");
}
void arreter_police_fichiers_travail() {
  drapeau_extraction().arreter();
  avancement().pourcentage(0);
  avancement().etape("Attente");
}

std::string entete_journal_police() { return cp1252::from_utf8("Caractères connus:\r\n\r\n"); }

void apprentissage_police(Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste,
                          Poste_police& poste_police) {
  // In step mode the questions are skipped and whatever formes_adaptees and
  // enregistrement_inconnus already hold stays in force.
  if (!poste_police.pas_a_pas() && !questions(e, poste_police)) return;
  poste_police.ecrire_resultat(entete_journal_police());
  const Reglages_avant avant = Reglages_avant::lire(r);

  auto fin = [&](Fin_etape f) {
    avant.rendre(r);
    if (f == Fin_etape::Refus) {
      // A refused step returns with the run flag still up, unlike a stop, so it is lowered here.
      drapeau_extraction().arreter();
      const int erreur = etat_apprentissage().erreur_ecriture;
      poste_police.msgbox(erreur != 0 ? message_memoire_non_ecrite(erreur) : message_fichier_precis_incomplet(),
                          platform::vbOKOnly | platform::vbExclamation, "Enregistrer");
    }
  };

  if (e.code_police < kPremierCodePolice) e.code_police = kPremierCodePolice;
  // A run stopped at 65 resumes at 65. One stopped at an accented letter or a pair, say 233, is
  // already past 126: this loop is skipped and the list below starts again from 224.
  while (e.code_police <= kDernierCodeAscii) {
    const Fin_etape f = etape(e, r, poste, poste_police, e.code_police, false);
    if (f != Fin_etape::Suivante) return fin(f);
    ++e.code_police;
  }
  std::vector<int16_t> suite(kAccentsPolice.begin(), kAccentsPolice.end());
  suite.insert(suite.end(), kPairesPolice.begin(), kPairesPolice.end());
  for (int16_t c : suite) {
    // Set before the step because separation reads it to choose its limits, and because a stop
    // must leave the interrupted code here.
    e.code_police = c;
    const Fin_etape f = etape(e, r, poste, poste_police, c, true);
    if (f != Fin_etape::Suivante) return fin(f);
  }
  // Zero means that no font is being learnt, so the next extraction treats its page normally.
  e.code_police = 0;
  drapeau_extraction().arreter();
  avant.rendre(r);
}
