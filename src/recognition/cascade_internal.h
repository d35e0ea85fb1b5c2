#pragma once
// What the tests of the cascade watch: each stage as it starts.
#include <functional>

#include "recognition/cascade.h"

enum class Etape_cascade { Exacte, Forme, Proche };

// Called as each stage starts, with the variant searched (0 = the character
// itself; shape analysis always 0) and the state at that moment (img_variante
// and the tolerances the stage uses). An empty function removes the observer.
using Observateur_cascade = std::function<void(Etape_cascade, int variante, const Etat_sortie&)>;
void observer_cascade(Observateur_cascade observateur);

// The largest distance (cells) that a record may have and still become the
// best: 0 always survives; otherwise d < car_score and d <= tol_maxi.
int limite_survie(float car_score, float tol_maxi);
