#include "memory_editors/forme_compression.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/ensemble_fichiers.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_compression_internal.h"
#include "memory_editors/forme_fichier.h"
#include "memory_editors/numeros.h"
#include "recognition/forme.h"

namespace {

constexpr const char* kTemporaire = "forme.cmt";
constexpr int64_t kTaille = Enr_compresse::kTaille;
constexpr int64_t kDebutCodeForme = sizeof(grille_forme);

std::function<bool(int)>& arret_compression_injecte() {
  static std::function<bool(int)> a;
  return a;
}

bool arret_compression(int etape) { return arret_compression_injecte() && arret_compression_injecte()(etape); }

std::string chemin_compresse() { return chemin_programme(etat_memoire().fichiers.fichier_compresse); }

std::string_view octets_de(const Enr_compresse& e) { return {reinterpret_cast<const char*>(&e), sizeof e}; }

bool code_libre(std::string_view enr) {
  return enr.substr(sizeof(signature_forme)).find_first_not_of('\0') == std::string_view::npos;
}

// The free slots of 1..19999 of the shape file, found in turn from the last
// one filled, and filled in memory: the file is replaced whole at the end.
class Emplacements_libres {
 public:
  explicit Emplacements_libres(Binary_file& f)
      : octets_(f.read_available(1, static_cast<int64_t>(Enr_forme::kDernierEmplacement) * Enr_forme::kTaille)) {}
  // The next free slot from the last one filled (that one included), or nothing.
  std::optional<int> suivant() {
    for (; s_ <= Enr_forme::kDernierEmplacement; ++s_) {
      const size_t code = static_cast<size_t>(s_ - 1) * Enr_forme::kTaille + kDebutCodeForme;
      bool libre = true;
      for (size_t i = code; i < code + 5 && i < octets_.size(); ++i) libre = libre && octets_[i] == 0;
      if (libre) return s_;
    }
    return std::nullopt;
  }
  void poser(int s, const Enr_compresse& e) {
    Enr_forme slot;
    slot.grille = e.signature.grille();
    slot.code = e.code;
    const std::string_view octets(reinterpret_cast<const char*>(&slot), sizeof slot);
    const size_t debut = static_cast<size_t>(s - 1) * Enr_forme::kTaille;
    if (octets_.size() < debut + octets.size()) octets_.resize(debut + octets.size(), '\0');
    octets_.replace(debut, octets.size(), octets);
  }
  // The slots 1..19999 as they now stand (as far as the file or the last slot filled goes).
  const std::string& octets() const { return octets_; }

 private:
  std::string octets_;
  int s_ = 1;
};

// The records kept, written to the temporary a piece at a time.
class Sortie_compresses {
 public:
  explicit Sortie_compresses(int fd) : fd_(fd) {}
  void ajouter(std::string_view enr) {
    tampon_.append(enr);
    if (tampon_.size() >= kOctetsMorceau) vider();
  }
  // Records first..last of `entree` copied as they are, by the kernel.
  void copier(int entree, int64_t premier, int64_t dernier) {
    vider();
    off_t de = static_cast<off_t>((premier - 1) * kTaille);
    size_t reste = dernier >= premier ? static_cast<size_t>((dernier - premier + 1) * kTaille) : 0;
    while (ok_ && reste > 0) {
      const ssize_t n = ::copy_file_range(entree, &de, fd_, nullptr, reste, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A file system that cannot copy in the kernel: by pieces.
        for (std::string morceau(kOctetsMorceau, '\0'); ok_ && reste > 0;) {
          const ssize_t lus = ::pread(entree, morceau.data(), std::min(reste, morceau.size()), de);
          if (lus < 0 && errno == EINTR) continue;
          ok_ = lus > 0 && ecrire_entier(fd_, std::string_view(morceau.data(), static_cast<size_t>(lus)));
          de += std::max<ssize_t>(lus, 0);
          reste -= static_cast<size_t>(std::max<ssize_t>(lus, 0));
        }
        return;
      }
      reste -= static_cast<size_t>(n);
    }
  }
  bool terminer() {
    vider();
    return ok_;
  }

 private:
  static constexpr size_t kOctetsMorceau = 1 << 20;
  void vider() {
    ok_ = ok_ && ecrire_entier(fd_, tampon_);
    tampon_.clear();
  }
  int fd_;
  std::string tampon_;
  bool ok_ = true;
};

}  // namespace

Enr_compresse enregistrement_compresse(const grille_forme& cases, std::string_view texte) {
  Enr_compresse e;
  e.signature = signature_forme::depuis(cases);
  e.code.poser(texte);
  return e;
}

Ajout_compresse ajouter_compresse(const Enr_compresse& e, int emplacement) {
  fichiers_ouverts().close_all();
  const jeu_fichiers jeu = etat_memoire().fichiers;
  // A compression that a kill cut short is finished first.
  reprendre_jeu(jeu);
  Ajout_compresse ajout;
  Binary_file f;
  if (!f.open(chemin_compresse())) return ajout;
  const int64_t longueur = f.length();
  const int64_t entiers = longueur - longueur % kTaille;
  if (emplacement > 0) {
    std::string journal;
    for (int i = 0; i < 8; ++i) journal += static_cast<char>((static_cast<uint64_t>(entiers) >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i) journal += static_cast<char>((static_cast<uint32_t>(emplacement) >> (8 * i)) & 0xFF);
    journal.append(octets_de(e));
    if (!ecrire_fichier_durable(journal_compression(jeu), journal)) {
      systeme::retirer(journal_compression(jeu));
      return ajout;
    }
  }
  if (arret_compression(1)) return ajout;
  // The record goes over the torn tail, which is shorter than a record.
  ajout.ecrit = f.write(entiers + 1, octets_de(e));
  f.close();
  if (ajout.ecrit) {
    ajout.queue_retiree = longueur - entiers;
  } else {
    std::error_code erreur;
    systeme::retailler(chemin_compresse(), static_cast<uintmax_t>(longueur), erreur);
    systeme::retirer(journal_compression(jeu));
  }
  formes_modifiees();
  return ajout;
}

void terminer_compression() {
  if (arret_compression(3)) return;
  systeme::retirer(journal_compression(etat_memoire().fichiers));
}

void injecter_arret_compression(std::function<bool(int etape)> a) { arret_compression_injecte() = std::move(a); }

std::string message_queue_retiree(const std::string& nom, int64_t octets) {
  return cp1252::from_utf8("Le fichier compressé ") + nom +
         cp1252::from_utf8(" se terminait par un enregistrement incomplet de ") + std::to_string(octets) +
         cp1252::from_utf8(
             " octet(s), illisible : il a été retiré, et la forme ajoutée après le dernier "
             "enregistrement entier.");
}

double nombre_compresses() {
  fichiers_ouverts().close_all();
  Binary_file f;
  if (!f.open(chemin_compresse())) return 0;
  return static_cast<double>(f.length()) / kTaille;
}

std::optional<int64_t> numero_compresse(std::string_view texte) {
  const double n = numero_de(texte);
  if (n < 1 || std::trunc(n) != n || n > 1e15) return std::nullopt;
  return static_cast<int64_t>(n);
}

Bilan_extraction extraire_compresses(int64_t a, int64_t b, std::string_view cle) {
  fichiers_ouverts().close_all();
  Bilan_extraction bilan;
  const jeu_fichiers jeu = etat_memoire().fichiers;
  // An extraction that a kill cut short is finished or undone first.
  reprendre_jeu(jeu);
  const std::string temporaire = chemin_programme(kTemporaire);
  const std::string chemin_formes = chemin_programme(jeu.fichier_forme);
  std::error_code erreur;
  Binary_file formes;
  {
    // Opening creates a missing compressed file empty.
    Binary_file c;
    if (!c.open(chemin_compresse()) || !formes.open(chemin_formes)) {
      bilan.remplace = false;
      return bilan;
    }
  }
  // Files that cannot be written are not replaced behind their backs.
  if (!systeme::accessible(chemin_compresse(), W_OK) || !systeme::accessible(chemin_formes, W_OK)) {
    bilan.remplace = false;
    return bilan;
  }
  const auto o = ouvrir_remplacement(chemin_compresse(), temporaire);
  if (!o || ::fchmod(o->sortie, o->droits) != 0) {
    if (o) {
      ::close(o->entree);
      ::close(o->sortie);
      systeme::retirer(temporaire);
    }
    bilan.remplace = false;
    return bilan;
  }
  const int entree = o->entree;
  const int fd = o->sortie;
  const int64_t nombre = o->taille / kTaille;
  b = std::min(b, nombre);
  Code_enr<5> cherche;
  cherche.poser(cle);
  const bool tout = cle == " ";
  Emplacements_libres libres(formes);
  formes.close();
  Sortie_compresses sortie(fd);
  // A torn last record is no record: the rewrite drops it.
  bool change = o->taille % kTaille != 0;
  bool plein = false;  // no free slot left: every record from then on stays as it is
  // Records 1 .. a - 1 stay as they are; the others are read a piece at a time.
  sortie.copier(entree, 1, std::min(a - 1, nombre));
  constexpr int64_t kParMorceau = 1 << 15;
  std::string morceau;
  bool lu = true;
  for (int64_t debut = std::max<int64_t>(a, 1); lu && debut <= nombre; debut += kParMorceau) {
    const int64_t n = std::min(kParMorceau, nombre - debut + 1);
    morceau.resize(static_cast<size_t>(n * kTaille));
    size_t fait = 0;
    while (fait < morceau.size()) {
      const off_t position = static_cast<off_t>((debut - 1) * kTaille + static_cast<int64_t>(fait));
      const ssize_t r = ::pread(entree, morceau.data() + fait, morceau.size() - fait, position);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      fait += static_cast<size_t>(r);
    }
    lu = fait == morceau.size();
    for (int64_t k = 0; lu && k < n; ++k) {
      const int64_t i = debut + k;
      const std::string_view enr = std::string_view(morceau).substr(static_cast<size_t>(k * kTaille), kTaille);
      Enr_compresse e;
      std::memcpy(&e, enr.data(), sizeof e);
      if (plein) {
        sortie.ajouter(enr);
      } else if (i <= b && (tout || e.code == cherche)) {
        const std::optional<int> s = libres.suivant();
        if (s) {
          libres.poser(*s, e);
          ++bilan.extraits;
        } else {
          plein = true;
          sortie.ajouter(enr);
        }
      } else if (code_libre(enr)) {
        change = true;
      } else {
        sortie.ajouter(enr);
      }
    }
  }
  ::close(entree);
  bool ok = lu && sortie.terminer();
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok && !change && bilan.extraits == 0) {
    // Nothing leaves the compressed file: it stays as it is.
    systeme::supprimer(temporaire, erreur);
    return bilan;
  }
  // The two files are replaced together, so that a kill leaves each shape in
  // one of them, never in both nor in neither.
  std::vector<Remplacement_fichier> ensemble{{temporaire, chemin_compresse()}};
  if (ok && bilan.extraits > 0) {
    ensemble.push_back({chemin_formes + ".tmp", chemin_formes});
    ok = ecrire_remplacant_formes(chemin_formes, libres.octets(), ensemble.back().temporaire);
  }
  ok = ok && valider_ensemble(marqueur_jeu(jeu), ensemble);
  if (!ok) {
    for (const Remplacement_fichier& r : ensemble) systeme::retirer(r.temporaire);
    bilan.remplace = false;
    bilan.extraits = 0;
  }
  formes_modifiees();
  return bilan;
}
