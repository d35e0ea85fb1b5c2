/*
 * Keeps a borrowed pointer to the registered macro editor; closing does nothing when none is
 * registered or open.
 */
#include "common/fenetre_macros.h"

namespace {
Fenetre_macros* g_fenetre = nullptr;
}  // namespace

Fenetre_macros* fenetre_macros() { return g_fenetre; }
void definir_fenetre_macros(Fenetre_macros* f) { g_fenetre = f; }

void fermer_fenetre_macros() {
  if (g_fenetre != nullptr && g_fenetre->ouverte()) g_fenetre->fermer();
}
