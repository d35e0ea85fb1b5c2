#include "autoconfig/remplacements_auto.h"

const TableRegles& table_confusions_auto() {
  static const TableRegles table;
  return table;
}
const TableRegles& table_casse_auto() {
  static const TableRegles table;
  return table;
}
std::string confusions_auto(std::string texte) { return texte; }
std::string casse_auto(std::string texte) { return texte; }
