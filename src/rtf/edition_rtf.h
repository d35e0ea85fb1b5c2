#pragma once
// The editor's text commands that need no window: the tab stops moved with
// the paragraphs, the date and the time as the editor inserts them, a text
// file made into text to insert, and the space/tab conversion.
#include <cstdint>
#include <string>
#include <string_view>

#include "rtf/document_rtf.h"

// Moves the tab stops by n paragraphs from paragraph `ligne` on: down when n
// is positive, up when it is negative. A paragraph whose source lies outside
// paragraphs 0 to 1000 keeps its stops; the indents never move.
void decaler_tabulations(Document_rtf& d, int ligne, int n);

// "MM-DD-YYYY" and "HH:MM:SS", whatever the system's settings.
std::string texte_date(int jour, int mois, int annee);
std::string texte_heure(int heure, int minute, int seconde);

// The text a file's bytes insert: its lines, ended in the file by CR LF, CR or
// LF, joined by CR LF with nothing after the last. A file in valid UTF-8 that
// holds anything beyond ASCII is converted to Windows-1252; any other is
// taken as Windows-1252 bytes.
std::string texte_importe(std::string_view octets);
// At most this many characters in the editor once a file is inserted.
inline constexpr int kLimiteImportation = 20000;
// The bytes of a file that can still give kLimiteImportation characters: a
// character of Windows-1252 takes up to 3 bytes in UTF-8.
inline constexpr int64_t kOctetsImportationMax = 3 * int64_t{kLimiteImportation};

// Every space made a tab (`vers_tabulations`), or every tab a space.
std::string convertir_espaces(std::string_view texte, bool vers_tabulations);
