#include "autoconfig/etat_auto.h"

EtatAuto& etat_auto() {
  static EtatAuto e;
  return e;
}
