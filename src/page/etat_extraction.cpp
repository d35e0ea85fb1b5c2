/*
 * Builds the shared instance on the first call, then returns it.
 */
#include "page/etat_extraction.h"

Etat_extraction& etat_extraction() {
  static Etat_extraction e;
  return e;
}
