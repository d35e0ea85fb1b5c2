#pragma once
// Consolidation of the exact-character file of the active set: every record
// whose code is all NUL goes, with its picture; the others keep their order.
// The result is written whole into OCR.tmp in the program folder, which then
// replaces the file atomically, so that a failure at any point leaves the file
// as it was. The memory is reloaded afterwards in every case.
#include <string>

// Consolidates, then reloads memoire_precise over the file's length before
// the consolidation (at most 15000 records): records past the new end arrive
// as zeros and become free. The reload reads 40 records at a time, does not
// yield, and shows "Chargement de la mémoire" and its percentage on
// avancement(), then "Attente" and 0. Every open file is closed at the start
// and at the end. False when the file could not be read or OCR.tmp could not
// be written or put in its place: the file is then unchanged.
bool consolider_fichier_precis();

// What the window says when consolider_fichier_precis() fails. Windows-1252.
std::string message_consolidation_impossible();
