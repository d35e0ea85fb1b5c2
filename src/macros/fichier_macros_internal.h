#pragma once
// Test seam: the rewrite of macro.ini.
#include <functional>
#include <string>
#include <string_view>

namespace fichier_macros_internal {
using Remplacement_fichier =
    std::function<bool(const std::string& chemin, const std::string& chemin_tmp, std::string_view contenu)>;
// Installs `f` in place of the atomic rewrite; an empty function puts it back.
void definir_remplacement(Remplacement_fichier f);
}  // namespace fichier_macros_internal
