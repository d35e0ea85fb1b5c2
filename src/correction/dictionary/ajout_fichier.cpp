/*
 * Imports a word list into the dictionary, which is held whole in memory for the run. Each line is
 * normalised, tested and compared with the known and pending entries; new ones wait until a batch
 * is large enough, then vider rewrites the file with them in front. ajouter_fichier_dico asks for
 * consent, loads the dictionary, feeds the lines, writes the last batch and reports the outcome.
 */
#include "correction/dictionary/ajout_fichier.h"

#include <algorithm>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/langue.h"
#include "common/progress.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/entree_dico.h"
#include "correction/dictionary/envoi_dico.h"
#include "correction/dictionary/ligne_dico.h"

Ajout_dico::Ajout_dico(std::string chemin, std::string chemin_tmp, std::string contenu)
    : chemin_(std::move(chemin)), chemin_tmp_(std::move(chemin_tmp)), contenu_(std::move(contenu)) {
  // The set keeps its own copies of the entries, so contenu_ can be replaced after each batch.
  parcourir_dico(contenu_, [&](std::string_view, std::string_view entree) {
    connues_.emplace(entree);
    return true;
  });
}

// Every line counts as read, even one that is then rejected. Pending entries are compared without
// case but dictionary entries exactly: with "Paris" pending, "paris" is dropped, whereas with
// "Paris" already in the dictionary it can still be added.
bool Ajout_dico::traiter_ligne(std::string_view ligne) {
  ++lus_;
  std::string candidat = normaliser_entree(ligne);
  if (controler_candidat(candidat) != 0) return true;
  if (cles_en_attente_.count(cp1252::lower(candidat)) != 0) return true;
  if (echoue_tests_forme(candidat, true)) return true;
  if (connues_.count(candidat) != 0) return true;
  cles_en_attente_.insert(cp1252::lower(candidat));
  en_attente_.push_back(std::move(candidat));
  ++ajoutes_;
  // The test is strict, so the 15001st pending entry triggers the write.
  if (en_attente_.size() > kLotMaxi) return vider();
  return true;
}

bool Ajout_dico::vider() {
  if (en_attente_.empty()) return true;
  // The pending list is sorted with letter case ignored and written from its
  // last entry to its first; its keys are all different.
  std::vector<std::string> lot = trier_sans_casse(std::move(en_attente_));
  std::reverse(lot.begin(), lot.end());
  en_attente_.clear();
  cles_en_attente_.clear();
  std::string nouveau = bloc_lignes_pleines(lot);
  nouveau.append(lignes_crlf(contenu_));
  // Known entries, contents and written counts change only after the file has been replaced. If
  // the second full batch fails, ajoutes_ is 30002 but ecrits_ stays at 15001, and the failed
  // batch is no longer pending.
  if (!remplacer_fichier(chemin_, chemin_tmp_, nouveau)) return false;
  contenu_ = std::move(nouveau);
  for (auto& e : lot) connues_.insert(std::move(e));
  ecrits_ += static_cast<long>(lot.size());
  ++lots_;
  return true;
}

std::string compteur_ajout_fichier(long ajoutes, long lus) {
  return std::to_string(ajoutes) + "/" + std::to_string(lus);
}

Bilan_ajout_fichier ajouter_fichier_dico(const std::string& chemin_fichier, Poste_dico& dialogue,
                                         Suivi_ajout_fichier& suivi) {
  Bilan_ajout_fichier bilan;
  // A refusal returns the default result, whose issue is refuse, before anything is read.
  if (!dialogue.demander(question_envoi_dico(), titre_envoi_dico(), Poste_dico::Icone::information)) return bilan;
  Fichier_dico dico = lire_fichier_dico(chemin_dico());
  if (!dico.utilisable()) {
    bilan.issue = Bilan_ajout_fichier::Issue::dico_illisible;
    dialogue.informer(message_dico_illisible(langue_correction().nom_dico()), titre_envoi_dico(),
                      Poste_dico::Icone::exclamation);
    avancement().etape("Attente");
    return bilan;
  }
  suivi.debut();
  Ajout_dico ajout(chemin_dico(), chemin_dico_tmp(), std::move(dico.contenu));

  std::string source;
  bool ecrit = true;
  if (read_whole_file(chemin_fichier, source)) {
    parcourir_lignes_fichier(source, [&](std::string_view ligne) {
      suivi.ligne_en_cours(std::string(ligne));
      ecrit = ajout.traiter_ligne(ligne);
      const bool arret = suivi.apres_ligne(ajout.ajoutes(), ajout.lignes_lues());
      // A stop request ends the loop but leaves ecrit true, so the entries found so far are still
      // written below.
      return ecrit && !arret;
    });
  }
  // Skipped after a failed batch; otherwise it writes the remainder, which may be empty.
  if (ecrit) ecrit = ajout.vider();

  bilan.lus = ajout.lignes_lues();
  bilan.ajoutes = ajout.ajoutes();
  bilan.ecrits = ajout.ecrits();
  bilan.lots = ajout.lots();
  if (!ecrit) {
    bilan.issue = Bilan_ajout_fichier::Issue::echec_ecriture;
    dialogue.informer(message_echec_ecriture(langue_correction().nom_dico()), titre_enregistrer(),
                      Poste_dico::Icone::exclamation);
  } else {
    // Also the outcome of a stopped run and of a source file that could not be read.
    bilan.issue = Bilan_ajout_fichier::Issue::termine;
  }
  // On a failed batch only the entries of the batches before it are in the file.
  dialogue.informer(message_enregistres(ecrit ? bilan.ajoutes : bilan.ecrits), titre_enregistrer(),
                    Poste_dico::Icone::aucune);
  avancement().etape("Attente");
  return bilan;
}
