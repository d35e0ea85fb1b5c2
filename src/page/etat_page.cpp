/*
 * Holds two function-local statics, each built on its first call.
 */
#include "page/etat_page.h"

#include "page/liens_auto.h"

Etat_page& etat_page() {
  static Etat_page e;
  return e;
}

Liens_auto_configuration& liens_auto_configuration() {
  static Liens_auto_configuration p;
  return p;
}
