#pragma once
// Why a file could not be written or read, in the words the messages use.
#include <string>

// The disk (or the room allowed to the file) is full: ENOSPC, EDQUOT, EFBIG.
bool disque_plein(int erreur);

// "le disque est plein" or "le fichier ne peut pas être écrit", from the errno
// of the failure. Windows-1252.
std::string raison_echec_ecriture(int erreur);

// "Impossible d'écrire <nom> : <raison>. <suite>", Windows-1252; `nom` is
// the system's name of the file (common/systeme_fichiers.h), shown as it
// reads; `suite` says what was lost (Windows-1252, may be empty).
std::string message_echec_ecriture(const std::string& nom, int erreur, const std::string& suite);

// Why a file could not be read: "ce n'est pas un fichier ordinaire" (a
// folder, a named pipe, a device), "le fichier est trop long" (EFBIG) or "le
// fichier ne peut pas être lu", from the errno of the failure. Windows-1252.
std::string raison_echec_lecture(int erreur);

// "Impossible de lire <nom> : <raison>.", Windows-1252, `nom` as above.
std::string message_echec_lecture(const std::string& nom, int erreur);

// What a window says, touching nothing, when the file `nom` that a dialog
// chose cannot be kept in `fichier` (macro.ini, menus.com: files of
// Windows-1252 text) because no text of it gives the same name back.
std::string message_nom_non_gardable(const std::string& nom, const std::string& fichier);
