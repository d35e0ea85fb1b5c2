/*
 * Turns an errno into a French sentence for the user, in Windows-1252. Each message_echec_
 * function wraps the reason given by its raison_ counterpart around the file's name, which goes
 * through systeme::nom_affiche first. Literals with accents pass through cp1252::from_utf8; the
 * purely ASCII ones are the same bytes in both encodings and are used as they are.
 */
#include "common/echec_ecriture.h"

#include <cerrno>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/systeme_fichiers.h"

bool disque_plein(int erreur) { return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG; }

std::string raison_echec_ecriture(int erreur) {
  return cp1252::from_utf8(disque_plein(erreur) ? "le disque est plein" : "le fichier ne peut pas être écrit");
}

std::string message_echec_ecriture(const std::string& nom, int erreur, const std::string& suite) {
  std::string m = cp1252::from_utf8("Impossible d'écrire ") + systeme::nom_affiche(nom) + " : " +
                  raison_echec_ecriture(erreur) + ".";
  if (!suite.empty()) m += " " + suite;
  return m;
}

// EFBIG means a file too long here, where disque_plein() takes it for a full disk, so the two
// tests stay separate.
std::string raison_echec_lecture(int erreur) {
  if (erreur == EISDIR || erreur == kErreurPasOrdinaire) return "ce n'est pas un fichier ordinaire";
  if (erreur == EFBIG) return "le fichier est trop long";
  return cp1252::from_utf8("le fichier ne peut pas être lu");
}

std::string message_echec_lecture(const std::string& nom, int erreur) {
  return "Impossible de lire " + systeme::nom_affiche(nom) + " : " + raison_echec_lecture(erreur) + ".";
}

std::string message_nom_non_gardable(const std::string& nom, const std::string& fichier) {
  return cp1252::from_utf8("Le fichier ") + systeme::nom_affiche(nom) +
         cp1252::from_utf8(" ne peut pas être gardé dans ") + fichier +
         cp1252::from_utf8(
             " : son nom a des caractères que ce fichier ne sait pas écrire. Renommez-le, ou "
             "choisissez-en un autre.");
}
