#include "memory_editors/forme_compression.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/text_file.h"
#include "memory/memoire_precise.h"
#include "memory_editors/numeros.h"
#include "recognition/forme.h"

namespace {

constexpr const char* kTemporaire = "forme.cmt";
constexpr int64_t kTaille = Enr_compresse::kTaille;
constexpr int64_t kDebutCodeForme = sizeof(grille_forme);

std::string chemin_compresse() { return chemin_programme(etat_memoire().fichiers.fichier_compresse); }

std::string_view octets_de(const Enr_compresse& e) { return {reinterpret_cast<const char*>(&e), sizeof e}; }

bool code_libre(std::string_view enr) { return enr.substr(sizeof(signature_forme)).find_first_not_of('\0') == std::string_view::npos; }

// The free slots of 1..19999 of the shape file, found in turn from the last one filled.
class Emplacements_libres {
 public:
  explicit Emplacements_libres(BinaryFile& f)
      : f_(f), octets_(f.read_available(1, static_cast<int64_t>(Enr_forme::kDernierEmplacement) * Enr_forme::kTaille)) {}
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
  bool ecrire(int s, const Enr_compresse& e) {
    Enr_forme slot;
    slot.grille = e.signature.grille();
    slot.code = e.code;
    const std::string_view octets(reinterpret_cast<const char*>(&slot), sizeof slot);
    if (!f_.write(BinaryFile::record_position(s, Enr_forme::kTaille), octets)) return false;
    const size_t debut = static_cast<size_t>(s - 1) * Enr_forme::kTaille;
    if (octets_.size() < debut + octets.size()) octets_.resize(debut + octets.size(), '\0');
    octets_.replace(debut, octets.size(), octets);
    return true;
  }

 private:
  BinaryFile& f_;
  std::string octets_;
  int s_ = 1;
};

}  // namespace

Enr_compresse enregistrement_compresse(const grille_forme& cases, std::string_view texte) {
  Enr_compresse e;
  e.signature = signature_forme::depuis(cases);
  e.code.poser(texte);
  return e;
}

Ajout_compresse ajouter_compresse(const Enr_compresse& e) {
  fichiers_ouverts().close_all();
  Ajout_compresse ajout;
  BinaryFile f;
  if (!f.open(chemin_compresse())) return ajout;
  const int64_t longueur = f.length();
  const int64_t entiers = longueur - longueur % kTaille;
  // The record goes over the torn tail, which is shorter than a record.
  ajout.ecrit = f.write(entiers + 1, octets_de(e));
  f.close();
  if (ajout.ecrit) {
    ajout.queue_retiree = longueur - entiers;
  } else {
    std::error_code erreur;
    std::filesystem::resize_file(chemin_compresse(), static_cast<uintmax_t>(longueur), erreur);
  }
  formes_modifiees();
  return ajout;
}

std::string message_queue_retiree(const std::string& nom, int64_t octets) {
  return cp1252::from_utf8("Le fichier compressé ") + nom +
         cp1252::from_utf8(" se terminait par un enregistrement incomplet de ") + std::to_string(octets) +
         cp1252::from_utf8(" octet(s), illisible : il a été retiré, et la forme ajoutée après le dernier "
                           "enregistrement entier.");
}

double nombre_compresses() {
  fichiers_ouverts().close_all();
  BinaryFile f;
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
  const std::string temporaire = chemin_programme(kTemporaire);
  std::error_code erreur;
  if (!std::filesystem::is_directory(temporaire, erreur)) std::filesystem::remove(temporaire, erreur);
  std::string compresse;
  BinaryFile formes;
  if (!read_whole_file(chemin_compresse(), compresse) || !formes.open(chemin_programme(etat_memoire().fichiers.fichier_forme))) {
    bilan.remplace = false;
    return bilan;
  }
  const int64_t nombre = static_cast<int64_t>(compresse.size()) / kTaille;
  b = std::min(b, nombre);
  Code_enr<5> cherche;
  cherche.poser(cle);
  const bool tout = cle == " ";
  const auto enregistrement = [&](int64_t i) { return std::string_view(compresse).substr(static_cast<size_t>((i - 1) * kTaille), kTaille); };

  std::string reste;
  for (int64_t i = 1; i < a && i <= nombre; ++i) reste.append(enregistrement(i));
  Emplacements_libres libres(formes);
  int64_t i = a;
  for (; i <= b; ++i) {
    Enr_compresse e;
    std::memcpy(&e, enregistrement(i).data(), sizeof e);
    if (!tout && e.code != cherche) {
      if (!code_libre(enregistrement(i))) reste.append(enregistrement(i));
      continue;
    }
    const std::optional<int> s = libres.suivant();
    if (!s) break;
    if (libres.ecrire(*s, e)) ++bilan.extraits;
    else reste.append(enregistrement(i));
  }
  if (i <= b) {
    // No free slot left: this record and every one after it stay, as they are.
    for (; i <= nombre; ++i) reste.append(enregistrement(i));
  } else {
    for (i = b + 1; i <= nombre; ++i)
      if (!code_libre(enregistrement(i))) reste.append(enregistrement(i));
  }
  formes.close();
  bilan.remplace = rewrite_atomically(chemin_compresse(), temporaire, reste);
  formes_modifiees();
  return bilan;
}
