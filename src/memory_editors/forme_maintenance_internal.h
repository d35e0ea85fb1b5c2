#pragma once
// For tests only: a write of the shape file's result that fails, as a full
// disk or a kill there leaves it.
#include <functional>

// `echec` is asked before each write (1, 2 ...) of the temporary that
// replaces the shape file, of at most 256 slots each; true makes that write
// fail. An empty function lets every write run.
void injecter_echec_ecriture_formes(std::function<bool(int ecriture)> echec);
