#include "page/etat_page.h"

#include "page/fenetre_principale.h"
#include "page/porte_auto.h"

EtatPage& etat_page() {
  static EtatPage e;
  return e;
}

LiensFenetrePrincipale& liens_fenetre_principale() {
  static LiensFenetrePrincipale l;
  return l;
}

PorteAutoConfiguration& porte_auto_configuration() {
  static PorteAutoConfiguration p;
  return p;
}
