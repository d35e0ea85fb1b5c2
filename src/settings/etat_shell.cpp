/*
 * Holds one shared settings object, built on the first call.
 */
#include "settings/etat_shell.h"

Etat_shell& etat_shell() {
  static Etat_shell e;
  return e;
}
