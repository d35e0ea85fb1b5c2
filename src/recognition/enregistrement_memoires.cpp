/*
 * Finds, fills and blanks fixed-size records in three files, treating a record as free when the
 * bytes after its image are all NUL. A write scans for the lowest free record, lays the image and
 * code over it and hands back where they went; an erase looks for the image and zeroes only what
 * follows it, so the image bytes stay. The exact file is reached through the shared file number 1,
 * with its read window and in-memory copy brought up to date after each change, while the script
 * and shape files are opened afresh in each call. Positions given to the files count from 1,
 * offsets into the bytes read count from 0.
 */
#include "recognition/enregistrement_memoires.h"

#include <algorithm>
#include <cerrno>

#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "recognition/forme.h"

namespace {

// Records of the exact file read at once while looking for a free one or an image.
constexpr int64_t kEnregistrementsParLecture = 20;
// A whole number of records, so each block read starts on a record boundary: 1, 8101, 16201.
constexpr int64_t kOctetsLecture = kEnregistrementsParLecture * Enr_precis::kTaille;  // 8100
constexpr int kOctetsImage = Image_car::kTaille;
// Byte offset of the code inside a shape slot.
constexpr int64_t kDebutCodeForme = sizeof(grille_forme);

// Shared by the exact and script writers and reset by each, so it has to be read before the next
// write.
int g_erreur_ecriture = 0;

// One nonzero byte is enough to make the record used. A record written with an empty code
// therefore still counts as free, and a later write may take it.
bool code_libre(const char* octets, size_t n) {
  return std::all_of(octets, octets + n, [](char c) { return c == 0; });
}

// The object's memory is the file format: changing the members of Enr_precis changes what is read
// and written. The explicit size keeps the NUL bytes in the string.
std::string octets_precis(const Image_car& image, const std::string& code) {
  Enr_precis r;
  r.image = image;
  r.code.poser(code);
  return {reinterpret_cast<const char*>(&r), sizeof r};
}

}  // namespace

// With 405-byte records and a length of 810, the starts tested are 1 and 406, and 811 comes back
// if both are used. With a length of 500 only the first is whole; if it is used the result is 501,
// which debut_enregistrement refuses since 500 is not a multiple of 405.
int64_t premier_libre_precis(int64_t longueur) {
  Open_files& fichiers = fichiers_ouverts();
  if (!fichiers.is_open(1)) return longueur + 1;
  const Binary_file& f = fichiers.file(1);
  for (int64_t debut = 1; debut <= longueur; debut += kOctetsLecture) {
    const int64_t voulu = std::min(kOctetsLecture, longueur - debut + 1);
    const std::string bloc = f.read_available(debut, voulu);
    for (int64_t k = 0; (k + 1) * Enr_precis::kTaille <= static_cast<int64_t>(bloc.size()); ++k) {
      const char* code = bloc.data() + k * Enr_precis::kTaille + kOctetsImage;
      if (code_libre(code, Enr_precis::kTaille - kOctetsImage)) return debut + k * Enr_precis::kTaille;
    }
    // A short read means the file ends before `longueur`, so later blocks would bring nothing.
    if (static_cast<int64_t>(bloc.size()) < voulu) break;
  }
  return longueur + 1;
}

int erreur_derniere_ecriture() { return g_erreur_ecriture; }

std::optional<int64_t> ecrire_precis(const Image_car& image, const std::string& code, int64_t longueur) {
  Open_files& fichiers = fichiers_ouverts();
  g_erreur_ecriture = 0;
  if (!fichiers.is_open(1)) {
    g_erreur_ecriture = EBADF;
    return std::nullopt;
  }
  const int64_t p = premier_libre_precis(longueur);
  // The error stays 0 here, which lets a caller tell a file of partial records from a failed
  // write.
  if (!debut_enregistrement(p)) return std::nullopt;
  if (!fichiers.file(1).write(p, octets_precis(image, code))) {
    g_erreur_ecriture = fichiers.file(1).error();
    return std::nullopt;
  }
  // Only after a successful write: the window and the in-memory copy could otherwise go on serving
  // the record's old bytes.
  raz_tampon1();
  maj_memoire_precise(p);
  return p;
}

std::optional<int64_t> ecrire_precis(const Image_car& image, const std::string& code) {
  Open_files& fichiers = fichiers_ouverts();
  if (!fichiers.is_open(1)) return std::nullopt;
  return ecrire_precis(image, code, fichiers.file(1).length());
}

std::optional<int64_t> effacer_precis(const Image_car& image) {
  Open_files& fichiers = fichiers_ouverts();
  if (!fichiers.is_open(1)) return std::nullopt;
  Binary_file& f = fichiers.file(1);
  const int64_t longueur = f.length();
  const std::string_view cherche = image.chaine();
  for (int64_t debut = 1; debut <= longueur; debut += kOctetsLecture) {
    const std::string bloc = f.read_available(debut, kOctetsLecture);
    // Only the image has to be complete here, unlike the search for a free record, which wants
    // whole ones.
    for (int64_t k = 0; k * Enr_precis::kTaille + kOctetsImage <= static_cast<int64_t>(bloc.size()); ++k) {
      if (std::string_view(bloc).substr(k * Enr_precis::kTaille, kOctetsImage) != cherche) continue;
      const int64_t p = debut + k * Enr_precis::kTaille;
      f.write(p + kOctetsImage, std::string(Enr_precis::kTaille - kOctetsImage, '\0'));
      raz_tampon1();
      maj_memoire_precise(p);
      return p;
    }
  }
  return std::nullopt;
}

std::optional<int64_t> ecrire_script(const Image_car& image, const std::string& texte) {
  Binary_file f;
  g_erreur_ecriture = 0;
  if (!f.open(chemin_programme(etat_memoire().fichiers.fichier_script))) {
    g_erreur_ecriture = f.error();
    return std::nullopt;
  }
  const std::string contenu = f.read_available(1, f.length());
  // Bytes past the end of the file read as NUL, as every record read does.
  auto libre = [&contenu](int64_t debut) {
    for (size_t i = debut + kOctetsImage; i < static_cast<size_t>(debut + Enr_script::kTaille) && i < contenu.size();
         ++i)
      if (contenu[i] != 0) return false;
    return true;
  };
  // Two used 410-byte records give 820 bytes: `debut` goes 0, 410, 820 and stops at the end, the
  // write starts at byte 821, and the number returned is 820 / 410 + 1 = 3. An empty file stops at
  // 0 and gives record 1.
  int64_t debut = 0;
  while (debut < static_cast<int64_t>(contenu.size()) && !libre(debut)) debut += Enr_script::kTaille;
  if (debut > static_cast<int64_t>(contenu.size())) debut = static_cast<int64_t>(contenu.size());
  ++debut;  // 1-based
  Enr_script r;
  r.image = image;
  r.texte.poser(texte);
  if (!f.write(debut, std::string_view(reinterpret_cast<const char*>(&r), sizeof r))) {
    g_erreur_ecriture = f.error();
    return std::nullopt;
  }
  return (debut - 1) / Enr_script::kTaille + 1;
}

std::optional<int64_t> effacer_script(const Image_car& image) {
  Binary_file f;
  if (!f.open(chemin_programme(etat_memoire().fichiers.fichier_script))) return std::nullopt;
  const std::string contenu = f.read_available(1, f.length());
  const std::string_view cherche = image.chaine();
  for (int64_t n = 1; (n - 1) * Enr_script::kTaille + kOctetsImage <= static_cast<int64_t>(contenu.size()); ++n) {
    const int64_t debut = (n - 1) * Enr_script::kTaille;
    if (std::string_view(contenu).substr(debut, kOctetsImage) != cherche) continue;
    // `debut` is an offset into `contenu`; the 1 added turns it into a file position.
    f.write(debut + 1 + kOctetsImage, std::string(Enr_script::kTaille - kOctetsImage, '\0'));
    return n;
  }
  return std::nullopt;
}

namespace {
// The first free slot of 1..19999 among the bytes of the shape file's first
// slots (those past the bytes read as NUL, and so are free).
std::optional<int> premier_libre_dans(std::string_view contenu) {
  auto slot_libre = [&contenu](int s) {
    const size_t c = static_cast<size_t>(s - 1) * Enr_forme::kTaille + kDebutCodeForme;
    for (size_t i = c; i < c + (Enr_forme::kTaille - kDebutCodeForme) && i < contenu.size(); ++i)
      if (contenu[i] != 0) return false;
    return true;
  };
  // Lowest slot first, so blanked slots are reused before the file grows; an empty file gives slot
  // 1.
  for (int s = 1; s <= Enr_forme::kDernierEmplacement; ++s)
    if (slot_libre(s)) return s;
  return std::nullopt;
}

std::string premiers_emplacements(const Binary_file& f) {
  return f.read_available(1, static_cast<int64_t>(Enr_forme::kDernierEmplacement) * Enr_forme::kTaille);
}
}  // namespace

// Reserves nothing: ecrire_forme searches again and may find another slot if the file has changed
// since.
std::optional<int> premiere_forme_libre() {
  Binary_file f;
  if (!f.open(chemin_programme(etat_memoire().fichiers.fichier_forme))) return std::nullopt;
  return premier_libre_dans(premiers_emplacements(f));
}

// A failed open, a full file and a failed write all return nothing, and none of them sets
// erreur_derniere_ecriture().
std::optional<int> ecrire_forme(const grille_forme& grille, const std::string& code) {
  Binary_file f;
  if (!f.open(chemin_programme(etat_memoire().fichiers.fichier_forme))) return std::nullopt;
  const std::optional<int> libre = premier_libre_dans(premiers_emplacements(f));
  if (!libre) return std::nullopt;
  const int s = *libre;
  Enr_forme r;
  r.grille = grille;
  r.code.poser(code);
  if (!f.write(Binary_file::record_position(s, Enr_forme::kTaille),
               std::string_view(reinterpret_cast<const char*>(&r), sizeof r)))
    return std::nullopt;
  f.close();
  // Filling a gap never lowers the count: slot 3 with nb_formes at 10 leaves 10. The cast holds
  // because slots stop at 19999, below the int16_t limit of 32767.
  if (s > etat_memoire().nb_formes) etat_memoire().nb_formes = static_cast<int16_t>(s);
  formes_modifiees();
  return s;
}

std::string message_memoire_non_ecrite(int erreur) {
  return message_echec_ecriture(etat_memoire().fichiers.fichier_precis, erreur,
                                cp1252::from_utf8("Le caractère n'a pas été enregistré."));
}

std::string message_script_non_ecrit(int erreur) {
  return message_echec_ecriture(etat_memoire().fichiers.fichier_script, erreur,
                                cp1252::from_utf8("Le caractère n'a pas été enregistré."));
}

std::string message_fichier_precis_incomplet() {
  return cp1252::from_utf8(
      "Le fichier de caractères précis ne contient pas un nombre entier d'enregistrements : "
      "aucun caractère n'y est enregistré.");
}
