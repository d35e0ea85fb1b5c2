/*
 * Holds the program-wide state behind accessor functions: the folder, the extraction flag, the
 * yield function and the progress sink. The first three are created at their first use.
 */
#include "common/program.h"

#include "common/systeme_fichiers.h"

namespace {
std::string& dossier() {
  static std::string d = [] {
    std::error_code ec;
    auto p = systeme::dossier_courant(ec);
    if (p.empty() || p.back() != '/') p += '/';
    return p;
  }();
  return d;
}

std::function<void()>& fonction_ceder() {
  static std::function<void()> f;
  return f;
}
}  // namespace

const std::string& dossier_programme() { return dossier(); }

void definir_dossier_programme(const std::string& d) {
  dossier() = d;
  if (dossier().empty() || dossier().back() != '/') dossier() += '/';
}

std::string chemin_programme(const std::string& nom) { return dossier() + nom; }

void Drapeau_extraction::set_caption(const std::string& caption) {
  caption_ = caption;
  // Listeners run in the order they were added, even when the new caption equals the old one.
  for (const auto& l : listeners_) l(caption_);
}

Drapeau_extraction& drapeau_extraction() {
  static Drapeau_extraction d;
  return d;
}

void ceder() {
  if (fonction_ceder()) fonction_ceder()();
}

void definir_ceder(std::function<void()> f) { fonction_ceder() = std::move(f); }

#include "common/progress.h"

namespace {
Avancement g_silencieux;
Avancement* g_avancement = &g_silencieux;
}  // namespace

Avancement& avancement() { return *g_avancement; }
// Null brings back the silent sink, so avancement() always has an object to return. The sink is
// not owned and must live as long as it is registered.
void definir_avancement(Avancement* sink) { g_avancement = sink ? sink : &g_silencieux; }
