#include "autoconfig/mise_en_texte_auto.h"

std::string mise_en_texte_auto(table_car_t& table, int count, bool sans_espaces, int niveau) { return {}; }
