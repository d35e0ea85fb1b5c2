#pragma once
// The eight searches of the shape editor's menu "&Position" over slots 1 to
// 20000 of the shape file of the active set. They only read the file (one
// pass over the code bytes); every open file is closed first and at the end,
// and a missing file is created empty.
#include <optional>
#include <string>
#include <string_view>

enum class Recherche_forme {
  premiere_occupee,     // "&Première forme": 1, 2, ... 20000
  derniere_occupee,     // "&Dernière forme en mémoire": 20000 down to 1
  libre_precedente,     // "Forme libre p&récédente": N - 1 down to 1
  libre_suivante,       // "Forme libre &suivante": N + 1 up to 20000
  premier_identique,    // "Premier &caractère identique": 1 up to N - 1
  identique_precedent,  // "Caractère &identique précédent": N - 1 down to 1
  identique_suivant,    // "Caractère id&entique suivant": N + 1 up to 20000
  dernier_identique,    // "Der&nier caractère identique": 20000 down to N + 1
};

// The slot found, or nothing. `texte_numero` is the number box (N: the whole
// part of its number, 0 for none, below 0 counted as 1, above 20000 as 20000);
// `texte` the text box, the key of the identical searches: compared with a
// slot's five code bytes once padded with NUL, case counting; the empty text
// finds free slots, a text over 5 characters none.
std::optional<int> chercher_emplacement(Recherche_forme r, std::string_view texte_numero, std::string_view texte);

// What the editor says when a search finds nothing. Windows-1252.
struct Message_recherche {
  std::string texte;
  std::string titre;
};
Message_recherche message_recherche(Recherche_forme r);
