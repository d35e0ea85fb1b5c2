#pragma once
// The files the RTF editor writes: a .TXT name gets the plain text, an .RTF
// name the document in RTF with its font and colour tables, its tab stops and
// one header per run of like characters; any other name (a .DOC normally) the
// same RTF with a stylesheet, the document information, the paper size and
// the margins. Windows-1252 bytes, lines ended by CR LF.
#include <string>
#include <vector>

#include "rtf/document_rtf.h"

enum class Forme_fichier { texte, rtf, document };

// By the name's ending, in any case: ".txt", ".rtf", anything else.
Forme_fichier forme_de(const std::string& nom);

// The creation time written into a document.
struct Horodatage {
  int annee = 2000;
  int mois = 1;
  int jour = 1;
  int heure = 0;
  int minute = 0;
};

// The whole file for `nom`. `polices` is the editor's font list, which every
// cell's `police` indexes; every entry goes into the font table.
std::string contenu_fichier(const Document_rtf& d, const std::vector<std::string>& polices, const std::string& nom,
                            const Horodatage& creation);
