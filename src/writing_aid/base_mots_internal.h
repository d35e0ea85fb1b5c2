#pragma once
// For tests only: a failure injected at one write of the word base's writer.
#include <functional>

enum class Etape_ecriture_base { blocs, fiche, ligne };

// `panne` is asked before each write; true makes that write fail. An empty
// function (the default) lets every write through.
void injecter_panne_base(std::function<bool(Etape_ecriture_base)> panne);
