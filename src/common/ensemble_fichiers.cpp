#include "common/ensemble_fichiers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "common/ensemble_fichiers_internal.h"
#include "common/text_file.h"

namespace {

std::function<bool(int)>& arret_injecte() {
  static std::function<bool(int)> a;
  return a;
}

bool arret(int etape) { return arret_injecte() && arret_injecte()(etape); }

bool existe(const std::string& chemin) { return ::access(chemin.c_str(), F_OK) == 0; }

bool renommer(const std::vector<Remplacement>& ensemble) {
  bool ok = true;
  for (size_t i = 0; i < ensemble.size(); ++i) {
    if (arret(static_cast<int>(i) + 1)) return false;
    // A temporary already gone was renamed by an earlier attempt.
    if (existe(ensemble[i].temporaire))
      ok = std::rename(ensemble[i].temporaire.c_str(), ensemble[i].fichier.c_str()) == 0 && ok;
  }
  return ok;
}

}  // namespace

void injecter_arret_ensemble(std::function<bool(int etape)> a) { arret_injecte() = std::move(a); }

bool ecrire_fichier_durable(const std::string& chemin, std::string_view contenu) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t fait = 0; ok && fait < contenu.size();) {
    const auto n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
    if (n <= 0) ok = false;
    else fait += static_cast<size_t>(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

bool valider_ensemble(const std::string& marqueur, const std::vector<Remplacement>& ensemble) {
  std::vector<std::string> noms;
  for (const auto& r : ensemble) noms.push_back(r.temporaire + "\t" + r.fichier);
  if (arret(0)) return false;
  if (!write_lines_atomically(marqueur, marqueur + ".tmp", noms)) {
    for (const auto& r : ensemble) std::remove(r.temporaire.c_str());
    return false;
  }
  if (!renommer(ensemble)) return false;
  if (arret(static_cast<int>(ensemble.size()) + 1)) return false;
  std::remove(marqueur.c_str());
  return true;
}

bool reprendre_ensemble(const std::string& marqueur, const std::vector<Remplacement>& ensemble) {
  if (existe(marqueur)) {
    if (!renommer(ensemble)) return false;
    std::remove(marqueur.c_str());
    return true;
  }
  for (const auto& r : ensemble)
    if (existe(r.temporaire)) std::remove(r.temporaire.c_str());
  if (existe(marqueur + ".tmp")) std::remove((marqueur + ".tmp").c_str());
  return true;
}
