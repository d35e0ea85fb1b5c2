#pragma once
// For tests only: the commit of a set of files stopped at one of its steps,
// as a kill there would leave it.
#include <functional>

// `arret` is asked before each step: 0 = writing the marker, 1 .. n = the
// n-th rename, n + 1 = removing the marker; true stops the commit there
// (valider_ensemble then returns false). An empty function lets every step run.
void injecter_arret_ensemble(std::function<bool(int etape)> arret);
