/*
 * Fills the in-memory exact-character records from the active set's file, refreshes or empties
 * them, and settles a compression that was cut short. A load closes the shared files, drops the
 * copy of the records past the banks and runs the recovery before it opens the file as number 1,
 * fills the slots in order and clears those left over. The set's file names and the records live
 * in two function-local statics that all callers share. A single-record refresh relies on file 1
 * being open already.
 */
#include "memory/memoire_precise.h"

#include <algorithm>
#include <string>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "common/systeme_fichiers.h"
#include "memory/memoire_internal.h"

namespace {
// Bytes of the file that the memory can hold: 15000 records.
constexpr int64_t kOctetsMemoire = static_cast<int64_t>(kEnregistrementsEnMemoire) * Enr_precis::kTaille;
// The bar value that the loader never overwrites.
constexpr int kBarrePleine = 100;
// Image bytes of a record.
constexpr int kOctetsImage = Image_car::kTaille;
}  // namespace

jeu_fichiers jeu_fichiers::du_jeu(int k) {
  jeu_fichiers j;
  // A number outside 1..9 returns the default-constructed names. Set 3 gives ocr.zu3, forme.zu3,
  // forme.cm3 and script.zu3.
  if (k < 1 || k > 9) return j;
  const char c = static_cast<char>('0' + k);
  j.fichier_precis = std::string("ocr.zu") + c;
  j.fichier_forme = std::string("forme.zu") + c;
  j.fichier_compresse = std::string("forme.cm") + c;
  j.fichier_script = std::string("script.zu") + c;
  return j;
}

std::vector<Remplacement_fichier> remplacements_jeu(const jeu_fichiers& j) {
  std::vector<Remplacement_fichier> r;
  for (const std::string* nom : {&j.fichier_precis, &j.fichier_forme, &j.fichier_compresse, &j.fichier_script})
    r.push_back({chemin_programme(*nom + ".tmp"), chemin_programme(*nom)});
  // The shape editor's extraction rewrites the compressed file through this one.
  r.push_back({chemin_programme("forme.cmt"), chemin_programme(j.fichier_compresse)});
  return r;
}

std::string marqueur_jeu(const jeu_fichiers& j) { return chemin_programme(j.fichier_precis + ".jeu"); }

std::string journal_compression(const jeu_fichiers& j) { return chemin_programme(j.fichier_compresse + ".ajout"); }

namespace {

// The compressed file's length before the append (8 bytes), the slot number (4 bytes), then the
// compressed record itself.
constexpr int64_t kOctetsJournal = 8 + 4 + Enr_compresse::kTaille;

// A compression cut short between its append and the freeing of its slot.
void reprendre_compression(const jeu_fichiers& j) {
  const std::string journal = journal_compression(j);
  std::string octets;
  {
    Binary_file f;
    if (!f.open(journal, Binary_file::Mode::Lecture)) return;
    // One byte more than a whole journal is asked for, so that a longer file fails the size test
    // too.
    octets = f.read_available(1, kOctetsJournal + 1);
  }
  // A journal not whole was being written: nothing was appended yet.
  if (static_cast<int64_t>(octets.size()) == kOctetsJournal) {
    int64_t avant = 0;
    int32_t slot = 0;
    // Both numbers are stored low byte first, so the loops run from the highest byte down: bytes
    // 44, 1, 0, 0 give 1 * 256 + 44 = 300.
    for (int i = 7; i >= 0; --i) avant = (avant << 8) | static_cast<uint8_t>(octets[static_cast<size_t>(i)]);
    for (int i = 11; i >= 8; --i) slot = (slot << 8) | static_cast<uint8_t>(octets[static_cast<size_t>(i)]);
    const std::string_view enr = std::string_view(octets).substr(12);
    Binary_file compresse;
    if (avant >= 0 && slot >= 1 && slot <= Enr_forme::kDernierEmplacement &&
        compresse.open(chemin_programme(j.fichier_compresse))) {
      const int64_t longueur = compresse.length();
      // File positions count from 1, so the appended record starts at avant + 1. Its bytes are
      // compared as well, since the length alone does not prove that this record was written.
      const bool ajoute =
          longueur >= avant + Enr_compresse::kTaille && compresse.read(avant + 1, Enr_compresse::kTaille) == enr;
      compresse.close();
      if (ajoute) {
        // The record is there: its slot goes, unless it holds another shape by now.
        Binary_file formes;
        if (formes.open(chemin_programme(j.fichier_forme))) {
          const int64_t position = Binary_file::record_position(slot, Enr_forme::kTaille);
          const std::string code = formes.read(position + sizeof(grille_forme), 5);
          // The slot is blanked only while its code is still the journal's, or already five NULs;
          // blanking an empty slot again changes nothing.
          if (code == enr.substr(sizeof(signature_forme)) || code == std::string(5, '\0')) {
            Enr_forme vide;
            vide.grille.cases.fill(kCaseVide);
            // A failed write returns before the journal is removed, so the next recovery tries
            // again.
            if (!formes.write(position, std::string_view(reinterpret_cast<const char*>(&vide), sizeof vide))) return;
          }
        }
      } else if (longueur > avant && longueur < avant + Enr_compresse::kTaille) {
        // A torn append: the shape is still in its slot.
        std::error_code erreur;
        // Only a tail shorter than one record is cut, back to the length noted before the append.
        systeme::retailler(chemin_programme(j.fichier_compresse), static_cast<uintmax_t>(avant), erreur);
      }
    }
  }
  systeme::retirer(journal);
}

}  // namespace

bool reprendre_jeu(const jeu_fichiers& j) {
  // The compression is settled first; the returned result is that of the second step alone.
  reprendre_compression(j);
  return reprendre_ensemble(marqueur_jeu(j), remplacements_jeu(j));
}

Etat_memoire& etat_memoire() {
  static Etat_memoire etat;
  return etat;
}

// After the first, each threshold is the file length at which the preceding banks are full: 30
// arrays * 75 records * 405 bytes = 911250 for the second.
const std::array<Banque, kBanques> kBanquesMemoire = {{
    {1, 30, 405},
    {31, 60, 911250},
    {61, 80, 1822500},
    {81, 100, 2430000},
    {101, 130, 3037500},
    {131, 160, 3948750},
    {161, 180, 4860000},
    {181, 200, 5467500},
}};

bool banque_cherchable(int b, int64_t long_memoire) {
  if (b < 1 || b > kBanques) return false;
  // Banks count from 1. Reaching the threshold is enough: a file of exactly 911250 bytes already
  // makes bank 2 searchable.
  return long_memoire >= kBanquesMemoire[b - 1].seuil_octets;
}

Enr_precis Enregistrements_precis::enregistrement(int64_t k) const {
  Enr_precis r;
  std::memcpy(r.image.octets.data(), tete(k), kMotsTete * 8);
  std::memcpy(r.image.octets.data() + kMotsTete * 8, reste(k), kMotsReste * 8);
  const uint64_t c = code(k);
  std::memcpy(r.code.octets.data(), &c, r.code.octets.size());
  return r;
}

void Enregistrements_precis::poser(int64_t k, const uint8_t* octets405) {
  const auto i = static_cast<size_t>(k - 1);
  std::memcpy(&tetes_[i * kMotsTete], octets405, kMotsTete * 8);
  std::memcpy(&restes_[i * kMotsReste], octets405 + kMotsTete * 8, kMotsReste * 8);
  // Only five of the eight bytes are copied below; the others must be zero because libre()
  // compares the whole word with 0.
  uint64_t c = 0;
  std::memcpy(&c, octets405 + kOctetsImage, Enr_precis::kTaille - kOctetsImage);
  codes_[i] = c;
}

void Enregistrements_precis::vider(int64_t k) {
  const auto i = static_cast<size_t>(k - 1);
  std::fill_n(&tetes_[i * kMotsTete], kMotsTete, 0);
  std::fill_n(&restes_[i * kMotsReste], kMotsReste, 0);
  codes_[i] = 0;
}

void Enregistrements_precis::vider_tout() {
  std::fill(tetes_.begin(), tetes_.end(), 0);
  std::fill(restes_.begin(), restes_.end(), 0);
  std::fill(codes_.begin(), codes_.end(), 0);
}

void Enregistrements_precis::redimensionner(int64_t n) {
  // The three arrays must keep the same record count, as nombre() looks at the codes alone. Added
  // words are zero, which makes the new records free.
  tetes_.resize(static_cast<size_t>(n) * kMotsTete);
  restes_.resize(static_cast<size_t>(n) * kMotsReste);
  codes_.resize(static_cast<size_t>(n));
}

Memoire_precise& memoire_precise() {
  static Memoire_precise memoire;
  return memoire;
}

namespace {
// The loader's rule for its bar: a new whole percentage only, and never over
// a bar already full.
bool montrer_pourcentage(Avancement& barre, int q) {
  // The bar's own value is the only state kept: at 37 it refuses another 37, and at 100 it refuses
  // everything.
  const int valeur = barre.valeur_pourcentage();
  if (valeur == q || valeur == kBarrePleine) return false;
  barre.pourcentage(q);
  return true;
}
}  // namespace

Chargement_memoire charger_memoire_precise(const Cadre_chargement& cadre) {
  Open_files& fichiers = fichiers_ouverts();
  fichiers.close_all();
  oublier_hors_banques();
  // The recovery opens and may rewrite files of the set, so it runs while the shared files are
  // closed.
  reprendre_jeu(etat_memoire().fichiers);
  if (!fichiers.open(1, chemin_programme(etat_memoire().fichiers.fichier_precis))) {
    fichiers.close_all();
    return Chargement_memoire::impossible;
  }
  Avancement& barre = cadre.barre ? *cadre.barre : avancement();
  const Binary_file& fichier = fichiers.file(1);
  const Chargement_memoire issue =
      fichier.writable() ? Chargement_memoire::ecrivable : Chargement_memoire::lecture_seule;
  // A negative length in the frame stands for the whole file. Either way the load stops at 15000
  // records, 6075000 bytes.
  const int64_t n = std::min(cadre.longueur < 0 ? fichier.length() : cadre.longueur, kOctetsMemoire);
  // At least one record a block, or the remainder below would divide by zero.
  const int par_bloc = std::max(1, cadre.enregistrements_bloc);
  Memoire_precise& memoire = memoire_precise();
  std::string bloc;
  int k = 1;
  // p and k advance together, p being 405 * (k - 1) + 1. A partial last record still gets a pass:
  // 406 bytes fill slots 1 and 2.
  for (int64_t p = 1; p <= n; p += Enr_precis::kTaille, ++k) {
    if (cadre.ceder) ceder();
    const int dans_bloc = (k - 1) % par_bloc;
    // The file is read only at the first record of a block. With 100 a block, record 101 starts a
    // new read and record 150 lies 49 * 405 = 19845 bytes into it.
    if (dans_bloc == 0) bloc = fichier.read(p, static_cast<int64_t>(par_bloc) * Enr_precis::kTaille);
    memoire.poser(k, reinterpret_cast<const uint8_t*>(bloc.data()) + dans_bloc * Enr_precis::kTaille);
    // The percentage is of the full memory, not of this file: 7500 records leave the bar near 50.
    const int q = pourcentage(p - 1, kOctetsMemoire, Arrondi_pourcentage::entier);
    if (montrer_pourcentage(barre, q) && cadre.titre_reduit && barre.fenetre_reduite())
      barre.titre_fenetre("SCRIVOK " + std::to_string(q) + "%");
  }
  // A shorter file than the one loaded before (a set switch) must not leave
  // that file's records to be found.
  for (; k <= kEnregistrementsEnMemoire; ++k) memoire.vider(k);
  fichiers.close_all();
  return issue;
}

const std::string kTitreChargementMemoire = cp1252::from_utf8("Mémoire de caractères");

std::string message_chargement_memoire(Chargement_memoire issue, const std::string& fichier) {
  // Any other outcome gets the second text, ecrivable included, so the caller must ask only after
  // a load that was not fully successful.
  if (issue == Chargement_memoire::lecture_seule)
    return message_echec_ecriture(fichier, EACCES,
                                  cp1252::from_utf8("La mémoire est lue, mais aucun caractère appris n'y sera "
                                                    "enregistré."));
  return cp1252::from_utf8("Impossible d'ouvrir ou de créer ") + fichier +
         cp1252::from_utf8(" : la mémoire de caractères reste vide.");
}

void vider_memoire_precise(Avancement& barre) {
  memoire_precise().vider_tout();
  // Nothing can look at the memory in between, so it is emptied at once and
  // the bar then climbs as the clearing of one value position after another does.
  for (int p = 1; p <= Enr_precis::kTaille; ++p)
    montrer_pourcentage(barre, pourcentage(p, Enr_precis::kTaille, Arrondi_pourcentage::entier));
}

void maj_memoire_precise(int64_t position) {
  Open_files& fichiers = fichiers_ouverts();
  if (!fichiers.is_open(1)) return;
  // Only the first byte of a record is accepted: 406 refreshes record 2, 407 does nothing.
  if (position == 0 || (position - 1) % Enr_precis::kTaille != 0) return;
  const int64_t k = (position - 1) / Enr_precis::kTaille + 1;
  // Records from 15001 on have no slot here; hors_banques_a_jour takes their copy again when the
  // file's write generation changes. This test also stops negative positions that pass the
  // remainder test, such as -404, which gives k = 0.
  if (k < 1 || k > kEnregistrementsEnMemoire) return;
  const std::string octets = fichiers.file(1).read(position, Enr_precis::kTaille);
  memoire_precise().poser(static_cast<int>(k), reinterpret_cast<const uint8_t*>(octets.data()));
}
