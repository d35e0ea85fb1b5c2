/*
 * Reads and saves one slot of the shape file, and builds a replacement for the whole file. The
 * slot functions first close fichiers_ouverts(), then go through Binary_file's numbered records; a
 * save also raises nb_formes if needed and calls formes_modifiees(). The replacement works on raw
 * descriptors instead: it writes a new head, copies the rest of the old file, flushes, and leaves
 * the renaming to its caller.
 */
#include "memory_editors/forme_fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>

#include "common/binary_file.h"
#include "common/ensemble_fichiers.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_maintenance_internal.h"
#include "memory_editors/numeros.h"
#include "recognition/forme.h"

namespace {
// Cell bytes above this mark a damaged slot.
constexpr uint8_t kDerniereValeurCase = kCaseVide;
// Code bytes below this are not shown.
constexpr uint8_t kPremierCaractereVisible = 32;
constexpr int kOctetsCode = 5;

std::string chemin_forme() { return chemin_programme(etat_memoire().fichiers.fichier_forme); }
}  // namespace

// est_vide() in forme_maintenance.cpp compares whole records with this one byte for byte, so a
// change here changes which slots count as empty.
Enr_forme enr_forme_vide() {
  Enr_forme e;
  e.grille.cases.fill(kCaseVide);
  return e;
}

bool emplacement_montrable(double n) { return n >= 1 && n <= kDernierEmplacementVu && std::trunc(n) == n; }

std::string texte_emplacement(const Code_enr<5>& code) {
  std::string s;
  for (uint8_t b : code.octets)
    if (b >= kPremierCaractereVisible) s += static_cast<char>(b);
  return s;
}

std::optional<Vue_emplacement> lire_emplacement(double n) {
  fichiers_ouverts().close_all();
  if (!emplacement_montrable(n)) return std::nullopt;
  Vue_emplacement vue;
  Binary_file f;
  // A file that cannot be opened shows as a slot past its end.
  std::string octets(Enr_forme::kTaille, '\0');
  if (f.open(chemin_forme())) octets = f.read_record(static_cast<int64_t>(n), Enr_forme::kTaille);
  for (int k = 0; k < 128; ++k) {
    const auto b = static_cast<uint8_t>(octets[k]);
    if (b > kDerniereValeurCase) vue.abime = true;
    // A cell byte of 7 is shown as 3 and marks the slot damaged; the loop goes on so that the
    // other cells keep their values.
    vue.cases.cases[k] = b > kDerniereValeurCase ? static_cast<uint8_t>(kCaseVide) : b;
  }
  if (!vue.abime) {
    Code_enr<5> code;
    for (int i = 0; i < kOctetsCode; ++i) code.octets[i] = static_cast<uint8_t>(octets[128 + i]);
    vue.texte = texte_emplacement(code);
  }
  return vue;
}

Issue_forme enregistrer_emplacement(std::string_view texte_numero, const grille_forme& cases, std::string_view texte) {
  fichiers_ouverts().close_all();
  if (texte_numero.empty() && !texte.empty()) return Issue_forme::sans_numero;
  const double n = numero_de(texte_numero);
  // The range is checked before the cast to int. A NaN passes both range tests and is refused by
  // the last one, being unequal to itself.
  if (texte.size() > kOctetsCode || n < 1 || n > Enr_forme::kDernierEmplacement || std::trunc(n) != n)
    return Issue_forme::refuse;
  const int s = static_cast<int>(n);
  if (s > etat_memoire().nb_formes) etat_memoire().nb_formes = static_cast<int16_t>(s);
  Enr_forme e;
  e.grille = cases;
  // Three spaces leave the code free as built, while a space followed by "A" is stored.
  if (texte.find_first_not_of(' ') != std::string_view::npos) e.code.poser(texte);
  Binary_file f;
  const bool ecrit =
      f.open(chemin_forme()) && f.write_record(s, std::string_view(reinterpret_cast<const char*>(&e), sizeof e));
  // Closed before formes_modifiees(), so that a new reading finds the write finished.
  f.close();
  formes_modifiees();
  return ecrit ? Issue_forme::ecrit : Issue_forme::echec;
}

namespace {

// Slots written at a time into the replacement: 34,048 bytes.
constexpr size_t kOctetsEcriture = 256 * Enr_forme::kTaille;

std::function<bool(int)>& echec_injecte() {
  static std::function<bool(int)> e;
  return e;
}

// Writes `octets` by pieces of kOctetsEcriture, `n` counting the pieces of the
// whole replacement. False on the first write that fails.
bool ecrire_morceaux(int fd, std::string_view octets, int& n) {
  for (size_t fait = 0; fait < octets.size();) {
    const size_t morceau = std::min(octets.size() - fait, kOctetsEcriture);
    // The counter advances only while a hook is set. A head of 20000 slots takes 79 pieces, the
    // last of 32 slots.
    if (echec_injecte() && echec_injecte()(++n)) return false;
    if (!ecrire_entier(fd, octets.substr(fait, morceau))) return false;
    fait += morceau;
  }
  return true;
}

}  // namespace

void injecter_echec_ecriture_formes(std::function<bool(int ecriture)> echec) { echec_injecte() = std::move(echec); }

bool ecrire_remplacant_formes(const std::string& chemin, std::string_view tete, const std::string& temporaire) {
  const auto o = ouvrir_remplacement(chemin, temporaire);
  if (!o) return false;
  int n = 0;
  bool ok = ::fchmod(o->sortie, o->droits) == 0 && ecrire_morceaux(o->sortie, tete, n);
  std::string morceau(kOctetsEcriture, '\0');
  for (off_t p = static_cast<off_t>(tete.size()); ok && p < o->taille;) {
    const ssize_t lus = ::pread(o->entree, morceau.data(), morceau.size(), p);
    if (lus < 0 && errno == EINTR) continue;
    // Zero bytes before o->taille means the file has shrunk meanwhile: that is a failure, not a
    // shorter copy.
    ok = lus > 0 && ecrire_morceaux(o->sortie, std::string_view(morceau.data(), static_cast<size_t>(lus)), n);
    p += std::max<ssize_t>(lus, 0);
  }
  ::close(o->entree);
  // The flush and the close stand before ok in their tests so that they run even after a failure:
  // the descriptor is closed either way, and a write error reported only here still counts.
  ok = ::fsync(o->sortie) == 0 && ok;
  ok = ::close(o->sortie) == 0 && ok;
  if (!ok) systeme::delier(temporaire);
  return ok;
}
