/*
 * Reads, searches and rewrites the records of the exact-character file, each a picture followed by
 * a five-byte code. A Fichier_precis object opens the file for the length of one operation, and
 * its end closes everything. Writes go through ecrire_code, which checks the record and its
 * picture before touching the code. A file that cannot be opened behaves like an empty one: no
 * record is valid and the searches find nothing.
 */
#include "memory_editors/editer_fichier.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/binary_file.h"
#include "common/program.h"
#include "memory/memoire_precise.h"

namespace {

constexpr int64_t kTaille = Enr_precis::kTaille;
// Offset of the code within a record, and its length.
constexpr int64_t kDebutCode = Image_car::kTaille;
// 405 - 400 = 5: the code fills the rest of the record after the picture.
constexpr int64_t kOctetsCode = kTaille - kDebutCode;
// Records read at once by the searches.
constexpr int64_t kEnregistrementsBloc = 1000;

int64_t position(int64_t n) { return Binary_file::record_position(n, kTaille); }

// The exact-character file open as number 1, every open file closed first,
// closed again when the object goes.
class Fichier_precis {
 public:
  // Two of these objects must not overlap: the second would close the first one's file, and the
  // end of either closes both. Files opened elsewhere are closed as well, so callers cannot keep
  // one open across these functions.
  Fichier_precis() {
    Open_files& f = fichiers_ouverts();
    f.close_all();
    ouvert_ = f.open(1, chemin_programme(etat_memoire().fichiers.fichier_precis));
  }
  ~Fichier_precis() { fichiers_ouverts().close_all(); }
  Fichier_precis(const Fichier_precis&) = delete;
  Fichier_precis& operator=(const Fichier_precis&) = delete;

  bool ouvert() const { return ouvert_; }
  Binary_file& fichier() { return fichiers_ouverts().file(1); }
  int64_t longueur() { return ouvert_ ? fichier().length() : 0; }
  // The bytes of record n, when n names a whole record of the file: the read
  // itself tells, with no look at the file's length.
  std::optional<std::string> enregistrement(double n) {
    // With the largest 64-bit length the limit is about 2.28e16, which keeps both the conversion
    // and the product with 405 from overflowing.
    if (!ouvert_ || !numero_valide(n, std::numeric_limits<int64_t>::max())) return std::nullopt;
    std::string octets = fichier().read_available(position(static_cast<int64_t>(n)), kTaille);
    // A short read means that the record is cut off or past the end. In a file of 4100 bytes,
    // record 11 has only 4100 - 4050 = 50 bytes and is turned down.
    if (static_cast<int64_t>(octets.size()) != kTaille) return std::nullopt;
    return octets;
  }

 private:
  bool ouvert_;
};

Code_enr<5> code_de(std::string_view octets) {
  Code_enr<5> c;
  std::memcpy(c.octets.data(), octets.data(), std::min<size_t>(octets.size(), c.octets.size()));
  return c;
}

// The text of the code bytes at `octets` (five bytes).
bool meme_texte(const char* octets, std::string_view texte) {
  // i counts the characters matched so far. The bytes a, NUL, b, NUL, NUL match "ab"; against
  // "abc" i ends at 2 and the final test fails. Five NULs match only the empty text.
  size_t i = 0;
  for (int b = 0; b < kOctetsCode; ++b) {
    if (octets[b] == 0) continue;
    if (i >= texte.size() || texte[i] != octets[b]) return false;
    ++i;
  }
  return i == texte.size();
}

Issue_ecriture ecrire_code(double n, const Code_enr<5>& code, const std::vector<std::string>& lignes) {
  Fichier_precis f;
  const auto octets = f.enregistrement(n);
  if (!octets) return Issue_ecriture::refuse;
  const auto k = static_cast<int64_t>(n);
  Image_car image;
  std::memcpy(image.octets.data(), octets->data(), image.octets.size());
  // The number alone does not identify a record, since consolidation renumbers them. Comparing the
  // picture just read keeps a code from landing on another character.
  if (!image.a_pour_lignes(lignes)) return Issue_ecriture::image_changee;
  const std::string_view bytes(reinterpret_cast<const char*>(code.octets.data()), code.octets.size());
  if (!f.fichier().write(position(k) + kDebutCode, bytes)) return Issue_ecriture::echec;
  maj_memoire_precise(position(k));
  return Issue_ecriture::ecrit;
}

}  // namespace

std::string texte_enregistrement(const Code_enr<5>& code) {
  std::string s;
  for (uint8_t b : code.octets)
    if (b != 0) s += static_cast<char>(b);
  return s;
}

bool texte_enregistrable(std::string_view texte) {
  return !texte.empty() && texte.size() <= static_cast<size_t>(kOctetsCode) &&
         texte.find_first_not_of(' ') != std::string_view::npos;
}

bool numero_valide(double n, int64_t longueur) {
  // NaN fails the first test. For 4100 bytes the division gives 10, so 10 is accepted while 11 and
  // 2.5 are not.
  return n >= 1 && std::trunc(n) == n && n <= static_cast<double>(longueur / kTaille);
}

int64_t longueur_fichier_precis() {
  Fichier_precis f;
  return f.longueur();
}

int64_t dernier_enregistrement() { return longueur_fichier_precis() / kTaille; }

std::optional<Vue_enregistrement> lire_enregistrement(double n) {
  Vue_enregistrement vue;
  if (!lire_enregistrement(n, vue)) return std::nullopt;
  return vue;
}

bool lire_enregistrement(double n, Vue_enregistrement& vue) {
  Fichier_precis f;
  const auto octets = f.enregistrement(n);
  if (!octets) return false;
  Image_car image;
  std::memcpy(image.octets.data(), octets->data(), image.octets.size());
  image.lignes_dans(vue.lignes);
  vue.texte = texte_enregistrement(code_de(std::string_view(*octets).substr(kDebutCode)));
  return true;
}

Issue_ecriture enregistrer_texte(double n, std::string_view texte, const std::vector<std::string>& lignes) {
  if (!texte_enregistrable(texte)) {
    // No Fichier_precis exists on this path, so the files are closed by hand to leave the same
    // state as the other outcomes.
    fichiers_ouverts().close_all();
    return Issue_ecriture::refuse;
  }
  Code_enr<5> code;
  code.poser(texte);
  return ecrire_code(n, code, lignes);
}

Issue_ecriture effacer_texte(double n, const std::vector<std::string>& lignes) {
  return ecrire_code(n, Code_enr<5>{}, lignes);
}

std::optional<int64_t> identique_suivant(int64_t n, std::string_view texte) {
  Fichier_precis f;
  const int64_t longueur = f.longueur();
  // Records whose first byte lies within the file: a partial last one too.
  const int64_t derniers = (longueur + kTaille - 1) / kTaille;
  // From n = 0 the blocks are 1 to 1000, then 1001 to 2000. With 4100 bytes the count rounds up to
  // 11, so the cut-off record is tried too; the loop indexes whole records and relies on read()
  // returning the full length asked for.
  for (int64_t debut = std::max<int64_t>(n, 0) + 1; debut <= derniers; debut += kEnregistrementsBloc) {
    const int64_t fin = std::min(derniers, debut + kEnregistrementsBloc - 1);
    const std::string bloc = f.fichier().read(position(debut), (fin - debut + 1) * kTaille);
    for (int64_t k = debut; k <= fin; ++k)
      if (meme_texte(bloc.data() + (k - debut) * kTaille + kDebutCode, texte)) return k;
  }
  return std::nullopt;
}

std::optional<int64_t> identique_dernier(int64_t n, std::string_view texte) {
  Fichier_precis f;
  const int64_t premier = std::max<int64_t>(n, 0) + 1;
  // Blocks are taken from the end and scanned backwards, so the first match is the highest. With
  // 2500 records and n = 0 they are 1501 to 2500, 501 to 1500, then 1 to 500.
  for (int64_t fin = f.longueur() / kTaille; fin >= premier; fin -= kEnregistrementsBloc) {
    const int64_t debut = std::max(premier, fin - kEnregistrementsBloc + 1);
    const std::string bloc = f.fichier().read(position(debut), (fin - debut + 1) * kTaille);
    for (int64_t k = fin; k >= debut; --k)
      if (meme_texte(bloc.data() + (k - debut) * kTaille + kDebutCode, texte)) return k;
  }
  return std::nullopt;
}
