#pragma once
// What the spelling window's "&Ajouter" and "&Supprimer" decide once the
// user has given the pair: which word file it belongs to, how the texts are
// trimmed, whether the files hold it already, and the change itself, made
// through the word files' rewrite.
#include <string>

#include "translator/fichiers_trad.h"
#include "translator/mots_trad.h"

// The file of a pair (F the French text, A the English one): 2 when both
// are the same text (exactly when adding, in capitals when removing), 3 when
// one of them holds a character that is not a letter, otherwise 1.
int fichier_de_paire(const std::string& francais, const std::string& anglais, bool retrait);

// The characters that are not letters dropped from both ends.
std::string rogner_trad(const std::string& texte);

// Whether the files hold the pair already (capital forms): a record of
// english1.zub or english3.zub with both lines equal, or a line of
// english2.zub equal to both texts.
bool paire_presente(const Mots_trad& m, const std::string& francais, const std::string& anglais);

struct Bilan_ajout_trad {
  enum class Issue { rien, ecrite, echec };
  Issue issue = Issue::rien;
  std::string message;  // echec: what to tell the user (Windows-1252)
};

// Steps 6 to 9 of an addition, for two non-empty texts: trimmed, tested
// against the files, appended to the file of the pair (english1.zub is then
// copied over english1.zu1). Nothing is written when trimming empties a text
// or the pair is there already.
Bilan_ajout_trad ajouter_paire_trad(const std::string& dossier, const Noms_fichiers_trad& noms,
                                    const std::string& francais, const std::string& anglais,
                                    const Ecrivain_fichier& ecrire = {});

// A removal: the file of the pair rewritten without the records (or lines)
// equal to it, exactly. A pair that is not there leaves the file as it was.
Bilan_reecriture retirer_paire_trad(const std::string& dossier, const Noms_fichiers_trad& noms,
                                    const std::string& francais, const std::string& anglais,
                                    const Ecrivain_fichier& ecrire = {});

// The writer of the tool windows' rewrites of the word files: empty for the
// normal rewrite (tests put a failing one here).
Ecrivain_fichier& ecrivain_outils_trad();
