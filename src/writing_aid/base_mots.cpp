/*
 * Reads and writes the word base as three files tied together by line number and byte position. A
 * record is found from the number of its word's line, and its blocks from the addresses and
 * lengths in the record; the functions in between turn records and blocks into fields and text and
 * back. Adding goes from the blocks to the record to the line, since the record must name where
 * the blocks landed, while deleting empties the line first. Before each write the writers also ask
 * a process-wide failure hook, empty by default.
 */
#include "writing_aid/base_mots.h"

#include <cerrno>
#include <filesystem>
#include <functional>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "writing_aid/base_mots_internal.h"

namespace {

std::function<bool(Etape_ecriture_base)>& panne_injectee() {
  static std::function<bool(Etape_ecriture_base)> p;
  return p;
}

bool en_panne(Etape_ecriture_base etape) { return panne_injectee() && panne_injectee()(etape); }

// Lowest byte first whatever the machine's own order: valeur 0x0102 over 2 octets stores 02 then
// 01. Higher bytes that do not fit in octets are dropped, so callers check ranges first.
void poser(std::string& s, size_t debut, uint64_t valeur, int octets) {
  for (int i = 0; i < octets; ++i) s[debut + i] = static_cast<char>((valeur >> (8 * i)) & 0xFF);
}

uint32_t lire(std::string_view s, size_t debut, int octets) {
  uint32_t v = 0;
  // The cast through uint8_t keeps a byte of 0x80 or more from being sign-extended and filling the
  // higher bits.
  for (int i = 0; i < octets; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[debut + i])) << (8 * i);
  return v;
}

// The lines of ortho1.zub: none when it is absent, nothing when it exists and
// cannot be read or is longer than a word list (errno EFBIG).
std::optional<std::vector<std::string>> lignes_mots(const std::string& chemin) {
  std::error_code ec;
  // ec must be clear as well: a path that could not be examined goes on to read_lines instead of
  // passing for an empty list, which a writer would then save over the words.
  if (!systeme::existe(chemin, ec) && !ec) return std::vector<std::string>{};
  return read_lines(chemin, kTailleMotsMaximale);
}

}  // namespace

Etat_fichier_base etat_fichier_base(const std::string& chemin) {
  std::error_code ec;
  const auto etat = systeme::statut(chemin, ec);
  // The missing type is tested before ec, so a file that is not there counts as absent even when
  // an error code comes with it.
  if (etat.type() == std::filesystem::file_type::not_found) return Etat_fichier_base::absent;
  if (ec) return Etat_fichier_base::inexaminable;
  // A folder or device counts as present, and its size is not asked for.
  if (etat.type() != std::filesystem::file_type::regular) return Etat_fichier_base::present;
  const auto taille = systeme::taille(chemin, ec);
  if (ec) return Etat_fichier_base::inexaminable;
  return taille == 0 ? Etat_fichier_base::vide : Etat_fichier_base::present;
}

void injecter_panne_base(std::function<bool(Etape_ecriture_base)> panne) { panne_injectee() = std::move(panne); }

std::string encoder_fiche(const Fiche_mot& f) {
  std::string s(Fiche_mot::kTaille, '\0');
  poser(s, 0, f.adresse_definition, 4);
  poser(s, 4, f.longueur_definition, 2);
  poser(s, 6, f.adresse_synonymes, 4);
  poser(s, 10, f.longueur_synonymes, 2);
  s[12] = static_cast<char>(f.type_mot);
  s[13] = static_cast<char>(f.drapeaux_mot);
  return s;
}

Fiche_mot decoder_fiche(std::string_view octets) {
  // Cut or padded to 14 bytes first, so the fixed offsets below stay inside the string even for a
  // record cut short by the end of the file.
  std::string s(octets.substr(0, Fiche_mot::kTaille));
  s.resize(Fiche_mot::kTaille, '\0');
  Fiche_mot f;
  f.adresse_definition = lire(s, 0, 4);
  f.longueur_definition = static_cast<uint16_t>(lire(s, 4, 2));
  f.adresse_synonymes = lire(s, 6, 4);
  f.longueur_synonymes = static_cast<uint16_t>(lire(s, 10, 2));
  f.type_mot = static_cast<uint8_t>(s[12]);
  f.drapeaux_mot = static_cast<uint8_t>(s[13]);
  return f;
}

uint8_t classe_lue(uint8_t type_mot) { return type_mot == 0 ? kVerbe : type_mot; }

std::string libelle_classe(uint8_t classe) {
  switch (classe) {
    case kVerbe: return "Verbe";
    case kMotInvariable: return "Mot invariable";
    case kMotCommun: return "Mot commun";
    case kAdjectif: return "Adjectif/participe";
    case kMotIndefini: return cp1252::from_utf8("Mot indéfini");
    default: return "";
  }
}

// The same bit means different things by class: bit 2 (value 4) is "2° groupe" for a verb,
// "Pluriel en S" for a common word and "Participe" for an adjective. The reference is to a static
// array and stays valid after the call.
const std::array<std::string, 8>& legendes_drapeaux(uint8_t classe) {
  // clang-format off
  static const std::array<std::string, 8> verbe = {
      cp1252::from_utf8("Conjugué"), cp1252::from_utf8("1° groupe"), cp1252::from_utf8("2° groupe"),
      cp1252::from_utf8("3° groupe"), "transitif", "", "", ""};
  // clang-format on
  // clang-format off
  static const std::array<std::string, 8> commun = {
      cp1252::from_utf8("Féminin"), "Pluriel", "Pluriel en S", cp1252::from_utf8("Féminin en SE"),
      "Pluriel en X", "Pluriel en AUX", cp1252::from_utf8("Féminin en EUSE"), ""};
  // clang-format on
  // clang-format off
  static const std::array<std::string, 8> adjectif = {
      cp1252::from_utf8("Féminin"), "Pluriel", "Participe", "Pluriel en S", cp1252::from_utf8("Féminin en SE"),
      "Pluriel en X", "Pluriel en AUX", cp1252::from_utf8("Féminin en EUSE")};
  // clang-format on
  static const std::array<std::string, 8> aucune{};
  switch (classe) {
    case kVerbe: return verbe;
    case kMotCommun: return commun;
    case kAdjectif: return adjectif;
    default: return aucune;
  }
}

Definition decouper_definition(std::string_view bloc) {
  const size_t cr = bloc.find('\r');
  const size_t lf = bloc.find('\n');
  return {std::string(cr == std::string_view::npos ? bloc : bloc.substr(0, cr)),
          std::string(lf == std::string_view::npos ? bloc : bloc.substr(lf + 1))};
}

std::string bloc_definition(std::string_view titre, std::string_view texte) {
  std::string b(titre);
  b += "\r\n";
  b += texte;
  return b;
}

std::vector<std::string> decouper_synonymes(std::string_view bloc) {
  std::vector<std::string> out;
  if (bloc.empty()) return out;
  std::string entree;
  for (size_t i = 0; i < bloc.size(); ++i) {
    if (bloc[i] == '\r' && i + 1 < bloc.size() && bloc[i + 1] == '\n') {
      out.push_back(std::move(entree));
      entree.clear();
      ++i;
    } else if (bloc[i] != '\n') {
      entree += bloc[i];
    }
  }
  // "grand\r\nhaut" gives two entries; "grand\r\n" gives "grand" and an empty one, pushed here.
  out.push_back(std::move(entree));
  return out;
}

std::string lire_bloc(const std::string& chemin_blocs, uint32_t adresse, uint16_t longueur) {
  if (adresse == 0 || longueur == 0) return {};
  Binary_file f;
  if (!f.open(chemin_blocs, Binary_file::Mode::Lecture)) return {};
  return f.read_available(adresse, longueur);
}

Ajout_mot ajouter_mot(const std::string& dossier, const Nouveau_mot& mot) {
  const std::string definition = bloc_definition(mot.titre, mot.texte);
  // Tested before anything is opened, since the casts to uint16_t below would cut a longer length:
  // 65536 would be stored as 0.
  if (definition.size() > kBlocMaximal || mot.synonymes.size() > kBlocMaximal) return {Ecriture_base::bloc_trop_long};
  if (etat_fichier_base(dossier + kFichierMots) == Etat_fichier_base::absent) {
    // The new word would become word 1 and write its record over record 1.
    const Etat_fichier_base fiches = etat_fichier_base(dossier + kFichierFiches);
    if (fiches == Etat_fichier_base::present || fiches == Etat_fichier_base::inexaminable)
      return {Ecriture_base::liste_absente};
  }
  const auto lignes = lignes_mots(dossier + kFichierMots);
  // errno still comes from read_lines here; a call placed between the two could change it.
  if (!lignes) return {errno == EFBIG ? Ecriture_base::liste_trop_longue : Ecriture_base::illisible};
  // The list is rewritten with CR LF after every line: past the bound, no
  // reader would take it again.
  int64_t taille = static_cast<int64_t>(mot.mot.size()) + 2;
  for (const std::string& l : *lignes) taille += static_cast<int64_t>(l.size()) + 2;
  if (taille > kTailleMotsMaximale) return {Ecriture_base::liste_trop_longue};
  const int numero = static_cast<int>(lignes->size()) + 1;

  Fiche_mot fiche;
  fiche.longueur_definition = static_cast<uint16_t>(definition.size());
  fiche.longueur_synonymes = static_cast<uint16_t>(mot.synonymes.size());
  fiche.type_mot = mot.type_mot;
  fiche.drapeaux_mot = mot.drapeaux_mot;
  {
    Binary_file blocs;
    if (en_panne(Etape_ecriture_base::blocs) || !blocs.open(dossier + kFichierBlocs)) return {};
    // With fin = 100, a 30-byte definition and 12 bytes of synonyms, the definition starts at 101,
    // the synonyms at 131, and the sum tested is 143, one past the last byte.
    const int64_t fin = blocs.length();
    // The synonyms' address, even of an empty block, must be named by the record.
    if (fin + 1 + static_cast<int64_t>(definition.size() + mot.synonymes.size()) > kPositionBlocMaximale)
      return {Ecriture_base::base_pleine};
    fiche.adresse_definition = static_cast<uint32_t>(fin + 1);
    fiche.adresse_synonymes = static_cast<uint32_t>(fin + 1 + static_cast<int64_t>(definition.size()));
    if (!blocs.write(fin + 1, definition + mot.synonymes)) return {};
  }
  {
    // numero comes from the line count, so a new attempt after a failure here or below gets the
    // same number and writes over this record.
    Binary_file fiches;
    if (en_panne(Etape_ecriture_base::fiche) || !fiches.open(dossier + kFichierFiches) ||
        !fiches.write_record(numero, encoder_fiche(fiche)))
      return {};
  }
  std::vector<std::string> nouvelles = *lignes;
  nouvelles.push_back(mot.mot);
  if (en_panne(Etape_ecriture_base::ligne) ||
      !write_lines_atomically(dossier + kFichierMots, dossier + kFichierMotsTmp, nouvelles))
    return {};
  return {Ecriture_base::faite, numero, fiche};
}

bool supprimer_mot(const std::string& dossier, int numero) {
  // An absent list comes back empty, so every number then fails the range check.
  auto lignes = lignes_mots(dossier + kFichierMots);
  if (!lignes || numero < 1 || numero > static_cast<int>(lignes->size())) return false;
  (*lignes)[numero - 1].clear();
  if (en_panne(Etape_ecriture_base::ligne) ||
      !write_lines_atomically(dossier + kFichierMots, dossier + kFichierMotsTmp, *lignes))
    return false;
  Binary_file fiches;
  // Reached once the line is already empty: if this write fails the result is false, yet the word
  // is gone from the list.
  return !en_panne(Etape_ecriture_base::fiche) && fiches.open(dossier + kFichierFiches) &&
         fiches.write_record(numero, std::string(Fiche_mot::kTaille, '\0'));
}
