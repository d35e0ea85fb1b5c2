/*
 * Ends the recognition of one learnt character by turning its row of table_car into a log line
 * and, when nothing matched, into a stored record. apprendre_inconnu first settles the score,
 * because the log, the wait and the storing all read it. The destination and the write errors sit
 * in one shared Etat_apprentissage that outlives the call. Most roads leave through finir, which
 * closes the files, so whatever needs file 1 has to come before it.
 */
#include "recognition/enregistrement_inconnus.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "recognition/apprentissage_forme.h"
#include "recognition/enregistrement_memoires.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/separation.h"

namespace {

constexpr int kCodesReconnus = 5;
// Codes above this stand for a pair of characters.
constexpr int kDernierCodeSimple = 255;
// Where unknown characters go.
constexpr int16_t kNullePart = 0;
constexpr int16_t kMemoirePrecise = 1;
constexpr int16_t kFormesLibres = 2;
// forme_trouvee of a compressed record, and the ranges of the adapted passes
// (slot number + offset), exclusive bounds.
constexpr float kFormeCompressee = -1;
struct Passe_adaptee {
  float bas, haut;
  const char* nom;
};
constexpr Passe_adaptee kPassesAdaptees[] = {
    {20000, 40000, "gras "},
    {40000, 60000, "fin "},
    {80000, 100000, "+ "},
};

const std::string kFinLigne = "\r\n";

// Whole values print without a decimal point; the 1e9 bound keeps the cast in range, and anything
// else gets six significant digits.
std::string nombre(float v) {
  if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%g", static_cast<double>(v));
  return tampon;
}

// 20125 lies in the first range and gives "  (# Forme gras 125)", while 125 lies in none and
// prints as it is. The bounds are strict, so exactly 40000 also prints whole.
std::string suffixe_forme(float ft) {
  if (ft == kFormeCompressee) return cp1252::from_utf8("  (# Forme compressé)");
  std::string s = "  (# Forme ";
  for (const Passe_adaptee& p : kPassesAdaptees)
    if (ft > p.bas && ft < p.haut) {
      s += p.nom;
      ft -= p.bas;
      break;
    }
  return s + nombre(ft) + ")";
}

bool a_de_l_encre(const std::vector<std::string>& img_lignes) {
  for (const std::string& r : img_lignes)
    if (r.find('!') != std::string::npos) return true;
  return false;
}

Issue_apprentissage finir(Etat_extraction& e, Issue_apprentissage issue) {
  fichiers_ouverts().close_all();
  e.reconnaissance_active = 0;
  return issue;
}

}  // namespace

Etat_apprentissage& etat_apprentissage() {
  static Etat_apprentissage e;
  return e;
}

std::string texte_reconnu(const Caractere& car) {
  std::string s;
  // A zero code is skipped and does not end the text: 65, 0, 66 reads "AB".
  for (int k = 0; k < kCodesReconnus; ++k)
    if (car.car_codes[k] != 0) s += static_cast<char>(car.car_codes[k]);
  return s;
}

std::optional<std::string> ligne_connue(const Caractere& car, int code_police, float forme_trouvee) {
  if (car.car_score == Caractere::kRienTrouve) return std::nullopt;
  const std::string reconnu = texte_reconnu(car);
  std::string ligne = reconnu;
  if (car.car_score != 0) {
    ligne += "  (" + nombre(car.car_score) + ")";
  } else if (reconnu != texte_appris(code_police)) {
    if (code_police > kDernierCodeSimple || forme_trouvee == 0) ligne += "  (#)";
    else ligne += suffixe_forme(forme_trouvee);
  }
  return ligne + kFinLigne;
}

Issue_apprentissage apprendre_inconnu(Etat_extraction& e, const Reglages_extraction& r, const Caractere_a_apprendre& c,
                                      Poste_panneau& v) {
  Etat_apprentissage& a = etat_apprentissage();
  table_car_t& table = table_car();
  // The table grows before the reference to the row is taken, since a resize may move the rows.
  if (static_cast<int>(table.size()) <= c.car_courant) table.resize(c.car_courant + 1);
  Caractere& car = table[c.car_courant];
  const std::string appris = texte_appris(e.code_police);

  // A near result under another code is no evidence for the learnt one, so it becomes unknown
  // before the log and the storing look at it. A score of 0 is exempt: an exact match under
  // another code stays known and is only marked in the log.
  if (car.car_score != 0 && car.car_score != Caractere::kRienTrouve && texte_reconnu(car) != appris)
    car.car_score = Caractere::kRienTrouve;
  if (auto ligne = ligne_connue(car, e.code_police, forme_trouvee())) v.ajouter_journal(*ligne);

  if (!a_de_l_encre(*c.img_lignes)) return finir(e, Issue_apprentissage::SansEncre);

  if (doit_attendre(v, car.car_score)) {
    if (!attendre_caractere(e, r, v, c.car_courant, *c.img_lignes, *c.img_chaine)) return Issue_apprentissage::PasAPas;
    v.definir_texte_pas("");
    v.montrer_caractere(platform::Picture());
    return finir(e, Issue_apprentissage::PasAPas);
  }
  if (car.car_score != Caractere::kRienTrouve) return finir(e, Issue_apprentissage::Connu);

  v.montrer_caractere(dessin_caractere(*c.img_lignes, false));
  v.definir_texte_pas(appris);
  // The next test is a separate `if`, not an `else`: when the shape memory is full the choice
  // drops to 1, and this same character then goes to the exact memory.
  if (a.enregistrement_inconnus == kFormesLibres) {
    if (apprendre_forme(*c.img_lignes, e.code_police, a.enregistrement_inconnus))
      return finir(e, Issue_apprentissage::Forme);
  }
  if (a.enregistrement_inconnus == kMemoirePrecise) {
    Open_files& fichiers = fichiers_ouverts();
    const int64_t p = premier_libre_precis(*c.long_memoire);
    const bool entier = debut_enregistrement(p);
    const bool permis = entier && extraction_en_cours();
    // The order matters: ecrire_precis runs only when the file holds whole records, the run is
    // still active and file 1 is open. A mere stop returns Refuse without setting
    // ecriture_refusee.
    if (!permis || !fichiers.is_open(1) || !ecrire_precis(*c.img_chaine, appris, *c.long_memoire)) {
      if (!entier) a.ecriture_refusee = true;
      // A write that failed (the disk full, a read-only memory) stops the run
      // too, and is named, rather than failing again for every character.
      if (permis) {
        a.ecriture_refusee = true;
        a.erreur_ecriture = fichiers.is_open(1) ? fichiers.file(1).error() : EACCES;
      }
      // Closed only after the error was read from file 1. The active flag stays set, which is why
      // finir is not used here.
      fichiers.close_all();
      return Issue_apprentissage::Refuse;
    }
    *c.long_memoire = fichiers.file(1).length();
    // The length is taken again before finir closes file 1, so that the next search covers the new
    // record.
    return finir(e, Issue_apprentissage::Precis);
  }
  // Only the report-only choice logs the miss; a character that the shape memory did not take
  // while the choice stayed 2 ends here unlogged.
  if (a.enregistrement_inconnus == kNullePart) v.ajouter_journal(appris + "  NON TROUVE" + kFinLigne);
  return finir(e, Issue_apprentissage::NonTrouve);
}
