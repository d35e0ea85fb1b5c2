/*
 * Hands names byte for byte to the POSIX calls and std::filesystem, and converts them to and from
 * Windows-1252 for text. The checks and conversions of names walk them with one strict UTF-8
 * decoder. Failures are reported in two ways: the POSIX wrappers leave errno, to be read before
 * another call changes it, while the std::filesystem ones fill `erreur`.
 */
#include "common/systeme_fichiers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "common/cp1252.h"

namespace fs = std::filesystem;

namespace systeme {

namespace {

// The code point of the well-formed UTF-8 sequence at `i` and its length;
// nothing for a byte that starts no such sequence (a stray continuation, an
// overlong form, a surrogate, past U+10FFFF, cut short).
struct Point_code {
  char32_t cp;
  size_t longueur;
};
// `i` must lie inside `s`, since the first byte is read unchecked; the length returned is 1 to 4,
// so a caller's loop always advances.
std::optional<Point_code> point_utf8(std::string_view s, size_t i) {
  const auto b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) return Point_code{b0, 1};
  size_t n = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  // 0x80..0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
  // two-byte leads begin at 0xC2.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    cp = b0 & 0x1F;
    minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    cp = b0 & 0x0F;
    minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    cp = b0 & 0x07;
    minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (i + n > s.size()) return std::nullopt;
  for (size_t k = 1; k < n; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    // Each continuation adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9, "é".
    cp = (cp << 6) | (b & 0x3F);
  }
  // The lead byte alone can't rule these out: E0 80 80 decodes to 0, below 0x800, ED A0 80 to the
  // surrogate 0xD800, and F4 90 80 80 to 0x110000.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Point_code{cp, n};
}

}  // namespace

bool nom_utf8(std::string_view nom) {
  for (size_t i = 0; i < nom.size();) {
    const auto p = point_utf8(nom, i);
    if (!p) return false;
    i += p->longueur;
  }
  return true;
}

namespace {
// The Windows-1252 text of the name, `manque` in place of each character
// that Windows-1252 lacks and of each byte that is not UTF-8; with no
// `manque`, nothing at the first such place.
std::optional<std::string> en_cp1252(std::string_view nom, std::optional<char> manque) {
  std::string out;
  // Enough for the whole result, as each step consumes at least one byte and adds just one.
  out.reserve(nom.size());
  for (size_t i = 0; i < nom.size();) {
    const auto p = point_utf8(nom, i);
    const auto octet = p ? cp1252::from_unicode(p->cp) : std::nullopt;
    if (!octet && !manque) return std::nullopt;
    out += octet ? static_cast<char>(*octet) : *manque;
    i += p ? p->longueur : 1;
  }
  return out;
}
}  // namespace

// The dereference holds because en_cp1252 gives nothing only when it has no replacement character.
std::string nom_affiche(std::string_view nom) { return *en_cp1252(nom, '?'); }

std::optional<std::string> nom_en_texte(std::string_view nom) { return en_cp1252(nom, std::nullopt); }

std::string nom_du_texte(std::string_view texte) { return cp1252::to_utf8(texte); }

int ouvrir(const std::string& nom, int drapeaux, mode_t droits) {
  // `droits` counts only when the flags create a file, and the process's umask then reduces it.
  return ::open(nom.c_str(), drapeaux | O_CLOEXEC, droits);
}

// The name is written into the string's own buffer. The new file is private to its owner, so
// save_document sets the final permissions itself.
int ouvrir_unique(std::string& modele) { return ::mkostemp(modele.data(), O_CLOEXEC); }

std::optional<struct stat> etat(const std::string& nom) {
  struct stat st {};
  if (::stat(nom.c_str(), &st) != 0) return std::nullopt;
  return st;
}

std::optional<struct stat> etat_lien(const std::string& nom) {
  struct stat st {};
  // Describes a link itself, where etat describes what it leads to.
  if (::lstat(nom.c_str(), &st) != 0) return std::nullopt;
  return st;
}

bool accessible(const std::string& nom, int mode) { return ::access(nom.c_str(), mode) == 0; }

// Replaces an existing `vers` in one step, but can't cross file systems, so a temporary must sit
// on the target's disk.
bool renommer(const std::string& de, const std::string& vers) { return ::rename(de.c_str(), vers.c_str()) == 0; }

bool delier(const std::string& nom) { return ::unlink(nom.c_str()) == 0; }

bool retirer(const std::string& nom) { return std::remove(nom.c_str()) == 0; }

bool creer_dossier(const std::string& nom, mode_t droits) { return ::mkdir(nom.c_str(), droits) == 0; }

fs::file_status statut(const std::string& nom, std::error_code& erreur) { return fs::status(nom, erreur); }

fs::file_status statut_lien(const std::string& nom, std::error_code& erreur) { return fs::symlink_status(nom, erreur); }

// A missing name gives false with `erreur` clear; an error means that the question could not be
// answered.
bool existe(const std::string& nom, std::error_code& erreur) { return fs::exists(nom, erreur); }

bool est_fichier(const std::string& nom, std::error_code& erreur) { return fs::is_regular_file(nom, erreur); }

bool est_dossier(const std::string& nom, std::error_code& erreur) { return fs::is_directory(nom, erreur); }

// On failure the result is the largest uintmax_t, so `erreur` must be checked before the size is
// used.
std::uintmax_t taille(const std::string& nom, std::error_code& erreur) { return fs::file_size(nom, erreur); }

fs::file_time_type date(const std::string& nom, std::error_code& erreur) { return fs::last_write_time(nom, erreur); }

void retailler(const std::string& nom, std::uintmax_t longueur, std::error_code& erreur) {
  // Cuts the end off a longer file, and extends a shorter one with zero bytes.
  fs::resize_file(nom, longueur, erreur);
}

bool supprimer(const std::string& nom, std::error_code& erreur) { return fs::remove(nom, erreur); }

bool meme_fichier(const std::string& a, const std::string& b, std::error_code& erreur) {
  return fs::equivalent(a, b, erreur);
}

std::string chemin_reel(const std::string& nom, std::error_code& erreur) {
  // Made absolute first, because weakly_canonical can leave a name relative when its first
  // component doesn't exist.
  const fs::path absolu = fs::absolute(nom, erreur);
  // Checked now, since the next call would overwrite the error.
  if (erreur) return {};
  return fs::weakly_canonical(absolu, erreur).string();
}

std::string chemin_absolu(const std::string& nom, std::error_code& erreur) {
  return fs::absolute(nom, erreur).string();
}

std::string lire_lien(const std::string& nom, std::error_code& erreur) {
  return fs::read_symlink(nom, erreur).string();
}

std::string dossier_courant(std::error_code& erreur) { return fs::current_path(erreur).string(); }

std::vector<Entree> entrees(const std::string& dossier, std::error_code& erreur) {
  std::vector<Entree> out;
  // A folder that can't be opened sets `erreur` and gives no entries. increment reports through
  // `erreur`, where ++ would throw.
  for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
    Entree e;
    e.nom = it->path().filename().string();
    // The kind the listing already gave, where it is no link: a folder of
    // many files is listed without a look at each one.
    std::error_code e2;
    // Errors on one entry go to e2, so they don't end the walk, which watches `erreur` alone.
    if (it->is_directory(e2)) e.sorte = fs::file_type::directory;
    else if (it->is_regular_file(e2)) e.sorte = fs::file_type::regular;
    else e.sorte = it->status(e2).type();
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace systeme
