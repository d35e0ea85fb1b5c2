#pragma once
// Adding the entries of a word-list text file to the dictionary: each line is
// one candidate; those that pass the size and form tests and that the
// dictionary does not hold (compared exactly, case included) wait in a pending
// list and are written, as full lines in front of the file, in batches.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "correction/dictionary/poste_dico.h"

// The pending list is written out once it holds more than this many entries,
// so that one rewrite carries at most kLotMaxi + 1 new entries.
constexpr size_t kLotMaxi = 15000;

// One run over one dictionary: the entries it holds, the pending list and the
// batches written so far. Not copyable; the dictionary is rewritten through
// its temporary copy at every batch.
class Ajout_dico {
 public:
  // `contenu` is the whole dictionary file as read (empty for a missing one).
  Ajout_dico(std::string chemin, std::string chemin_tmp, std::string contenu);
  Ajout_dico(const Ajout_dico&) = delete;
  Ajout_dico& operator=(const Ajout_dico&) = delete;

  // One line of the file. False when a batch could not be written: the
  // dictionary then holds the batches before it and the run must stop.
  bool traiter_ligne(std::string_view ligne);
  // Writes what is pending; false when that failed.
  bool vider();

  long lignes_lues() const { return lus_; }
  long ajoutes() const { return ajoutes_; }                // entries found new, written or pending
  long ecrits() const { return ecrits_; }                  // entries written to the file
  int lots() const { return lots_; }                       // batches written
  const std::string& contenu() const { return contenu_; }  // the dictionary as written last

 private:
  std::string chemin_;
  std::string chemin_tmp_;
  std::string contenu_;
  std::unordered_set<std::string> connues_;  // exact entries of the dictionary
  std::vector<std::string> en_attente_;
  std::unordered_set<std::string> cles_en_attente_;  // small letters
  long lus_ = 0;
  long ajoutes_ = 0;
  long ecrits_ = 0;
  int lots_ = 0;
};

// The window of the command, as the work sees it.
class Suivi_ajout_fichier {
 public:
  virtual ~Suivi_ajout_fichier() = default;
  // "&Ouvrir" hidden: the window is busy.
  virtual void debut() {}
  // Label5: the file line being handled, as read.
  virtual void ligne_en_cours(const std::string& ligne) {}
  // Label3: "ajoutes/lus"; then yields. True when the user asked to stop.
  virtual bool apres_ligne(long ajoutes, long lus) { return false; }
};

struct Bilan_ajout_fichier {
  enum class Issue { refuse, termine, dico_illisible, echec_ecriture };
  Issue issue = Issue::refuse;
  long lus = 0;
  long ajoutes = 0;
  long ecrits = 0;
  int lots = 0;
};

// The text of Label3 while working: "ajoutes/lus", no spaces.
std::string compteur_ajout_fichier(long ajoutes, long lus);

// The work after the file was chosen: the question, the lines of the file at
// `chemin_fichier` (a file that cannot be opened gives no line), the batches,
// the final message, the status bar set to "Attente". Over the dictionary of
// `langue_correction()`.
Bilan_ajout_fichier ajouter_fichier_dico(const std::string& chemin_fichier, Poste_dico& dialogue,
                                         Suivi_ajout_fichier& suivi);
