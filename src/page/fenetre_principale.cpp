/*
 * Returns one set of links, built empty on first use.
 */
#include "page/fenetre_principale.h"

Liens_fenetre_principale& liens_fenetre_principale() {
  static Liens_fenetre_principale l;
  return l;
}
