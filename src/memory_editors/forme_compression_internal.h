#pragma once
// For tests only: the compression of a shape stopped at one of its steps, as
// a kill there leaves it.
#include <functional>

// `arret` is asked at each step: 1 = the journal written, before the append;
// 2 = asked by the caller between the append and the freeing of the slot;
// 3 = the slot freed, before the journal goes. True stops the compression
// there (the append reports a failure at 1). An empty function lets every
// step run.
void injecter_arret_compression(std::function<bool(int etape)> arret);
