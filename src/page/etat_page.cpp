#include "page/etat_page.h"

#include "page/porte_auto.h"

EtatPage& etat_page() {
  static EtatPage e;
  return e;
}

PorteAutoConfiguration& porte_auto_configuration() {
  static PorteAutoConfiguration p;
  return p;
}
