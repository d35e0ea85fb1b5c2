#pragma once
// Filters of file dialogs that several subsystems show alike: pairs of
// description and pattern separated by "|", the first pair selected.

// The programs a user may start: the main window's "Exécuter un prog" and
// the macro window's picker of "Exécuter prog".
inline constexpr const char* kFiltreProgrammes = "Fichiers *.EXE|*.EXE|Fichiers *.Com|*.Com|Tous fichiers *.*|*.*";
