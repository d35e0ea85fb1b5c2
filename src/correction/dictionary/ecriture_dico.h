#pragma once
// Rewriting a dictionary or a list: the whole new file goes into the
// temporary copy of the current language, which then replaces the file in one
// rename. The old file is never deleted or copied over first, so a failure at
// any point leaves it byte for byte as it was.
#include <string>
#include <string_view>
#include <vector>

// Writes `entrees` as full lines in this order, then every line of `ancien`
// (a whole dictionary file) as it stands, each ended by CR LF. False when the
// rewrite failed; the dictionary is then unchanged and no copy is left.
bool ecrire_dico_en_tete(const std::string& chemin, const std::string& chemin_tmp,
                         const std::vector<std::string>& entrees, std::string_view ancien);

// The lines of `contenu` each ended by CR LF (a lone LF, or a missing last
// line end, becomes CR LF): what a line-by-line copy of the file writes.
std::string lignes_crlf(std::string_view contenu);

// Full lines (a space, then the entry) of `entrees` in order, each with CR LF.
std::string bloc_lignes_pleines(const std::vector<std::string>& entrees);

// Replaces the file with `contenu` through `chemin_tmp`; false on failure,
// the file then unchanged.
bool remplacer_fichier(const std::string& chemin, const std::string& chemin_tmp, std::string_view contenu);

// The message shown when a rewrite failed (title "Enregistrer").
std::string message_echec_ecriture(const std::string& nom_fichier);
// The message shown when a dictionary exists but cannot be read.
std::string message_dico_illisible(const std::string& nom_fichier);
