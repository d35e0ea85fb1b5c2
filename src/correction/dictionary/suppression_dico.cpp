/*
 * Removes from the current dictionary the entries equal, letter case ignored, to a whole line of
 * the given text. The source is cut into lines, the dictionary is read and filtered in one pass,
 * and the result replaces the file through the temporary copy. The public commands differ in what
 * surrounds that work: a question, the hourglass, stopping the extraction, closing the macro
 * editor. Errors are told after the work is over.
 */
#include "correction/dictionary/suppression_dico.h"

#include <cstdint>
#include <unordered_set>

#include "common/cp1252.h"
#include "common/langue.h"
#include "common/program.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/envoi_dico.h"
#include "correction/dictionary/ligne_dico.h"

std::string question_suppression_dico() {
  return cp1252::from_utf8(
      " Avant de supprimer le texte du dictionnaire vous devez être sur qu'il ne risque de supprimer aucun texte "
      "important. Cette commande demandra BEAUCOUP DE TEMPS si votre texte est important. Faut-il le supprimer "
      "malgrè cela?");
}
std::string titre_suppression_dico() { return "Supprimer du dictionnaire"; }
std::string question_fermer_macros() {
  return cp1252::from_utf8(
      " L'éditeur de macros contient des lignes qui ne sont pas enregistrées. Faut-il le fermer sans les "
      "enregistrer?");
}

std::vector<std::string> lignes_a_retirer(std::string_view texte) {
  std::vector<std::string> lignes;
  parcourir_lignes_source(texte, [&](std::string_view ligne) {
    // Blank lines are skipped, so a text made only of them asks for no removal. The other lines
    // stay whole, not cut into groups of words as when sending.
    if (!ligne.empty()) lignes.emplace_back(ligne);
  });
  return lignes;
}

// With the lines " maison", "&nette" and "&s", removing "maison" leaves " maisonnette" and "&s":
// the second line becomes full, and the third still takes its 6 characters from the entry before
// it.
std::string retirer_entrees(std::string_view contenu, const std::vector<std::string>& lignes) {
  // Removing the lines one rewrite after another, as the command is described
  // to the user, leaves the same file as one pass that removes them all: a
  // kept line becomes full exactly when the line before it in the original
  // file was removed by any of them.
  std::unordered_set<std::string> cles;
  for (const auto& l : lignes) cles.insert(cp1252::lower(l));
  std::string out;
  // The 2 extra bytes are for the line end given to a last line that had none.
  out.reserve(contenu.size() + 2);
  std::string cle;
  bool precedente_retiree = false;
  parcourir_dico(contenu, [&](std::string_view ligne, std::string_view entree) {
    // The key buffer is reused from entry to entry, and lowered like the set's keys so that
    // "Paris" also removes "PARIS".
    cle.resize(entree.size());
    for (size_t i = 0; i < entree.size(); ++i)
      cle[i] = static_cast<char>(cp1252::lower(static_cast<uint8_t>(entree[i])));
    // Empty entries go too, whatever the text holds. A removed entry sets the flag, and a run of
    // them keeps it set until the next kept line.
    if (entree.empty() || cles.count(cle) != 0) {
      precedente_retiree = true;
      return true;
    }
    // The shared characters of this line came from an entry that is gone, so it must carry its
    // whole text. After a kept entry the original line is still right and is copied as it is.
    if (precedente_retiree) out.append(ligne_dico_pleine(entree));
    else out.append(ligne);
    out.append("\r\n");
    precedente_retiree = false;
    return true;
  });
  return out;
}

namespace {

Bilan_suppression retirer(std::string_view source, Poste_dico& dialogue) {
  Bilan_suppression bilan;
  bilan.issue = Bilan_suppression::Issue::termine;
  const std::vector<std::string> lignes = lignes_a_retirer(source);
  // Nothing to remove: the dictionary is not even read, and the outcome is a normal end, as for an
  // absent dictionary.
  if (lignes.empty()) return bilan;
  const Fichier_dico dico = lire_fichier_dico(chemin_dico());
  if (dico.etat == Fichier_dico::Etat::absent) return bilan;
  if (dico.etat == Fichier_dico::Etat::illisible) {
    bilan.issue = Bilan_suppression::Issue::dico_illisible;
    return bilan;
  }
  if (!remplacer_fichier(chemin_dico(), chemin_dico_tmp(), retirer_entrees(dico.contenu, lignes))) {
    bilan.issue = Bilan_suppression::Issue::echec_ecriture;
    return bilan;
  }
  // Set once the file is replaced, even when no entry matched, so it does not prove that something
  // was removed.
  bilan.reecrit = true;
  return bilan;
}

// Once the pointer is back: what went wrong, if anything.
void signaler(const Bilan_suppression& bilan, Poste_dico& dialogue) {
  const std::string nom = langue_correction().nom_dico();
  if (bilan.issue == Bilan_suppression::Issue::dico_illisible)
    dialogue.informer(message_dico_illisible(nom), titre_suppression_dico(), Poste_dico::Icone::exclamation);
  else if (bilan.issue == Bilan_suppression::Issue::echec_ecriture)
    dialogue.informer(message_echec_ecriture(nom), titre_suppression_dico(), Poste_dico::Icone::exclamation);
}

}  // namespace

// Asks nothing and leaves the pointer alone, but still reports an unreadable dictionary or a
// failed write.
Bilan_suppression supprimer_lignes_dico(std::string_view texte, Poste_dico& dialogue) {
  Bilan_suppression bilan = retirer(texte, dialogue);
  signaler(bilan, dialogue);
  return bilan;
}

Bilan_suppression supprimer_selection_dico(std::string_view selection, Poste_dico& dialogue) {
  if (!dialogue.demander(question_suppression_dico(), titre_suppression_dico(), Poste_dico::Icone::aucune)) return {};
  dialogue.sablier(true);
  Bilan_suppression bilan = retirer(selection, dialogue);
  dialogue.sablier(false);
  signaler(bilan, dialogue);
  return bilan;
}

Bilan_suppression supprimer_texte_dico(std::string_view texte, Poste_dico& dialogue, Fenetre_macros* macros) {
  if (!dialogue.demander(question_suppression_dico(), titre_suppression_dico(), Poste_dico::Icone::aucune)) return {};
  // Comes after the Yes, so a refusal leaves a running extraction alone.
  drapeau_extraction().arreter();
  dialogue.sablier(true);
  Bilan_suppression bilan = retirer(texte, dialogue);
  dialogue.sablier(false);
  signaler(bilan, dialogue);
  if (macros != nullptr && macros->ouverte()) {
    // The question is asked only when lines would be lost; a No keeps the macro editor open but
    // does not undo the removal. This step runs even when the removal failed.
    if (!macros->lignes_non_enregistrees() ||
        dialogue.demander(question_fermer_macros(), titre_suppression_dico(), Poste_dico::Icone::question))
      macros->fermer();
  }
  return bilan;
}
