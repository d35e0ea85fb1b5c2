#pragma once
// Captions of the recognition settings that the options window and the
// recognition-options window both show, UTF-8 (convert with cp1252::from_utf8).

// Option5 to Option7: when shape analysis runs.
inline constexpr const char* kLibellesAnalyseForme[3] = {
    "Commencer par l'analyse de forme",
    "Terminer par l'analyse de forme",
    "Faire l'analyse de forme après la 1° reconnaisance.",
};

// Coche1 to Coche6.
// clang-format off
inline constexpr const char* kLibellesCoches[6] = {
    "Rercherche minimale",
    "Formes adaptées",
    "Sans espaces",
    "Rechercher les caractères existants",
    "Afficher le déroulement",
    "Tolérance forme 0%",
};
// clang-format on
