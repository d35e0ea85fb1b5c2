/*
 * Keeps the state in a function-local static, built at first call.
 */
#include "autoconfig/etat_auto.h"

Etat_auto& etat_auto() {
  static Etat_auto e;
  return e;
}
