#include "page/fenetre_principale.h"

LiensFenetrePrincipale& liens_fenetre_principale() {
  static LiensFenetrePrincipale l;
  return l;
}
