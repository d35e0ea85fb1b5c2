/*
 * Replaces several files as one commit, with a marker file as the point of no return.
 * valider_ensemble() measures the temporaries, writes the marker, renames, then removes the
 * marker; a failure before the marker stands drops the temporaries, a failed rename after it
 * leaves the rest for reprendre_ensemble() to finish. Both share renommer(), which can be run
 * again on a half-renamed set. The temporaries must already be complete on the disk, as
 * ecrire_fichier_durable() leaves them when it returns true.
 */
#include "common/ensemble_fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <functional>
#include <optional>

#include "common/ensemble_fichiers_internal.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"

namespace {

std::function<bool(int)>& arret_injecte() {
  static std::function<bool(int)> a;
  return a;
}

// The function is tested before it is called because calling an empty std::function throws.
bool arret(int etape) { return arret_injecte() && arret_injecte()(etape); }

bool existe(const std::string& chemin) { return systeme::accessible(chemin, F_OK); }

// The size of a regular file; nothing for anything else or nothing there.
std::optional<int64_t> taille(const std::string& chemin) {
  const auto st = systeme::etat_lien(chemin);
  if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
  return static_cast<int64_t>(st->st_size);
}

// One line of the marker: the temporary, the file it replaces and the
// temporary's size, separated by tabs.
std::string ligne_marqueur(const Remplacement_fichier& r, int64_t octets) {
  return r.temporaire + "\t" + r.fichier + "\t" + std::to_string(octets);
}

// What the marker commits, when it names files of this set only, each once,
// and each still stands as that commit left it: the temporary there with the
// size the marker gives, or already renamed (the file there with that size).
// A marker of another commit, or one planted beside other temporaries,
// commits nothing.
std::optional<std::vector<Remplacement_fichier>> engagement(const std::string& marqueur,
                                                            const std::vector<Remplacement_fichier>& ensemble) {
  const auto lignes = read_lines(marqueur);
  if (!lignes || lignes->empty()) return std::nullopt;
  std::vector<Remplacement_fichier> engages;
  std::vector<bool> vus(ensemble.size(), false);
  for (const std::string& l : *lignes) {
    // The size stands after the last tab; all that comes before it must equal the temporary, a tab
    // and the file of one pair of the set.
    const size_t tab = l.rfind('\t');
    if (tab == std::string::npos) return std::nullopt;
    size_t i = 0;
    while (i < ensemble.size() && l.compare(0, tab, ensemble[i].temporaire + "\t" + ensemble[i].fichier) != 0) ++i;
    if (i == ensemble.size() || vus[i]) return std::nullopt;
    vus[i] = true;
    int64_t octets = -1;
    const char* fin = l.data() + l.size();
    if (const auto [p, e] = std::from_chars(l.data() + tab + 1, fin, octets);
        e != std::errc{} || p != fin || octets < 0)
      return std::nullopt;
    const Remplacement_fichier& r = ensemble[i];
    // A missing or non-regular file has no size, and an empty optional differs from every number,
    // so it refuses the marker. With 120 recorded, a temporary of 80 bytes refuses it even when
    // the file itself has 120.
    if ((existe(r.temporaire) ? taille(r.temporaire) : taille(r.fichier)) != octets) return std::nullopt;
    engages.push_back(r);
  }
  return engages;
}

void retirer_temporaires(const std::string& marqueur, const std::vector<Remplacement_fichier>& ensemble) {
  for (const auto& r : ensemble)
    if (existe(r.temporaire)) systeme::retirer(r.temporaire);
  if (existe(marqueur + ".tmp")) systeme::retirer(marqueur + ".tmp");
}

// Goes on to the next file after a failed rename but still returns false, which makes both callers
// keep the marker.
bool renommer(const std::vector<Remplacement_fichier>& ensemble) {
  bool ok = true;
  for (size_t i = 0; i < ensemble.size(); ++i) {
    if (arret(static_cast<int>(i) + 1)) return false;
    // A temporary already gone was renamed by an earlier attempt.
    if (existe(ensemble[i].temporaire)) ok = systeme::renommer(ensemble[i].temporaire, ensemble[i].fichier) && ok;
  }
  return ok;
}

}  // namespace

void injecter_arret_ensemble(std::function<bool(int etape)> a) { arret_injecte() = std::move(a); }

bool ecrire_entier(int fd, std::string_view octets) {
  for (size_t fait = 0; fait < octets.size();) {
    // write() may take only part of the bytes, so each turn resumes at the first one not yet
    // written.
    const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as a failure too: no progress was made, and trying again could loop forever.
    if (n <= 0) return false;
    fait += static_cast<size_t>(n);
  }
  return true;
}

bool ecrire_fichier_durable(const std::string& chemin, std::string_view contenu) {
  const int fd = systeme::ouvrir(chemin, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = ecrire_entier(fd, contenu);
  // The calls stand to the left of "&& ok" so that the flush and the close run even after a failed
  // write; otherwise the descriptor would stay open.
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

std::optional<Ouverture_remplacement> ouvrir_remplacement(const std::string& source, const std::string& temporaire) {
  Ouverture_remplacement o;
  o.entree = systeme::ouvrir(source, O_RDONLY);
  if (o.entree < 0) return std::nullopt;
  struct stat st {};
  // Asked of the open descriptor, not of the path, so that the type, size and permission bits are
  // those of the very file that will be read.
  if (::fstat(o.entree, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(o.entree);
    return std::nullopt;
  }
  o.taille = static_cast<int64_t>(st.st_size);
  o.droits = static_cast<unsigned>(st.st_mode & 07777);
  systeme::delier(temporaire);
  // The result of delier() is not read, since there may be nothing to remove; O_EXCL makes this
  // open fail if something still stands at that name.
  o.sortie = systeme::ouvrir(temporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
  if (o.sortie < 0) {
    ::close(o.entree);
    return std::nullopt;
  }
  return o;
}

bool valider_ensemble(const std::string& marqueur, const std::vector<Remplacement_fichier>& ensemble) {
  std::vector<std::string> noms;
  bool complet = true;
  for (const auto& r : ensemble) {
    const auto t = taille(r.temporaire);
    complet = complet && t;
    // The 0 for a missing temporary never reaches the marker, because complet is then false and
    // nothing is written.
    noms.push_back(ligne_marqueur(r, t.value_or(0)));
  }
  if (arret(0)) return false;
  if (!complet || !write_lines_atomically(marqueur, marqueur + ".tmp", noms)) {
    for (const auto& r : ensemble) systeme::retirer(r.temporaire);
    return false;
  }
  if (!renommer(ensemble)) return false;
  if (arret(static_cast<int>(ensemble.size()) + 1)) return false;
  systeme::retirer(marqueur);
  return true;
}

bool reprendre_ensemble(const std::string& marqueur, const std::vector<Remplacement_fichier>& ensemble) {
  if (existe(marqueur)) {
    if (const auto engages = engagement(marqueur, ensemble)) {
      if (!renommer(*engages)) return false;
      systeme::retirer(marqueur);
    } else {
      systeme::retirer(marqueur);
    }
  }
  // Reached only when no commit is left to finish; done earlier, it would delete new contents that
  // the marker still promises.
  retirer_temporaires(marqueur, ensemble);
  return true;
}
