#include "page/etat_page.h"

EtatPage& etat_page() {
  static EtatPage e;
  return e;
}
