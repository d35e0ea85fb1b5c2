/*
 * Reads and rewrites the translator's line-based files: word pairs, single words, conjugation
 * records, corrections and the window settings. Loading goes through one capped line reader, whose
 * result is then grouped in twos, kept as single lines or stepped through as records. A change to
 * a word list reads the whole file, refuses contents it could not give back intact, and writes the
 * full result through a temporary file; list 1 is then copied to a second file. Settings are
 * tolerant instead: a missing or unusable line leaves a default.
 */
#include "translator/fichiers_trad.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"

namespace {

// Screen margin of the position tests of prin.sys, twips.
constexpr int kMargePosition = 100;

// The bounds are tested before the cast because converting an out-of-range double or a NaN to int
// is undefined behaviour.
int entier_borne(double v) {
  if (!(v == v)) return 0;  // NaN
  if (v > 2e9) return 2000000000;
  if (v < -2e9) return -2000000000;
  return static_cast<int>(std::nearbyint(v));
}

// Case does not matter, and a non-zero number counts as true: "vrai" and "-1" are true, while
// "Faux" and an empty line read as 0 and are false.
bool vrai(const std::string& ligne) { return cp1252::upper(ligne) == "VRAI" || valeur_numerique(ligne) != 0; }

}  // namespace

std::string message_echec_trad(const std::string& nom) {
  return cp1252::from_utf8("Le fichier ") + nom +
         cp1252::from_utf8(" n'a pas pu être enregistré ; il est resté tel qu'il était.");
}

std::optional<std::vector<std::string>> lire_lignes_trad(const std::string& chemin) {
  return read_lines(chemin, static_cast<int64_t>(kTailleMaxFichierTrad));
}

std::vector<std::string> fichiers_trop_grands(const std::string& dossier, const std::vector<std::string>& noms) {
  constexpr uintmax_t kMo = uintmax_t{1} << 20;
  std::vector<std::string> messages;
  for (const std::string& nom : noms) {
    std::error_code erreur;
    const uintmax_t taille = systeme::taille(dossier + nom, erreur);
    // A file whose size cannot be had gives no message here; only a known size over the cap does.
    if (erreur || taille <= kTailleMaxFichierTrad) continue;
    // The size is rounded up: 20971521 bytes, one more than 20 Mo, shows as 21. Rounded down, a
    // file just over the cap could show the cap's own figure.
    messages.push_back(cp1252::from_utf8("Le fichier ") + nom +
                       cp1252::from_utf8(" est trop grand (" + std::to_string((taille + kMo - 1) / kMo) +
                                         " Mo) : le traducteur ne lit aucun fichier de plus de " +
                                         std::to_string(kTailleMaxFichierTrad / kMo) + " Mo, et travaille sans lui."));
  }
  return messages;
}

std::optional<std::string> refus_reecriture(const std::string& nom, const std::vector<std::string>& lignes, bool paires,
                                            uintmax_t taille) {
  const std::string debut = cp1252::from_utf8("Le fichier ") + nom + cp1252::from_utf8(" ne sera pas réécrit : ");
  // Rewriting from an empty list of lines would wipe out contents that were there but could not be
  // read.
  if (lignes.empty() && taille > 0)
    return debut + cp1252::from_utf8("il n'est pas vide, mais aucune ligne n'a pu en être lue.");
  // A '\r' still inside a line means that the line ends were not split as expected. This test
  // applies to the single-word list too; the even count is asked only of pairs, where a rewrite in
  // twos would drop the last line.
  const bool cr =
      std::any_of(lignes.begin(), lignes.end(), [](const std::string& l) { return l.find('\r') != std::string::npos; });
  if (cr || (paires && lignes.size() % 2 != 0))
    return debut + cp1252::from_utf8(
                       "ses lignes ne vont pas par paires (une ligne sans sa traduction, ou des fins de ligne que "
                       "le programme ne reconnaît pas). Corrigez-le d'abord dans un éditeur de texte.");
  return std::nullopt;
}

bool ecrire_fichier_trad(const Ecrivain_fichier& ecrire, const std::string& chemin, const std::string& temporaire,
                         std::string_view contenu) {
  // An empty function object selects the normal writer; a caller can pass its own to take over the
  // writing.
  return ecrire ? ecrire(chemin, temporaire, contenu) : rewrite_atomically(chemin, temporaire, contenu);
}

std::vector<Trad_enr> paires_de_lignes(const std::vector<std::string>& lignes) {
  std::vector<Trad_enr> paires;
  paires.reserve(lignes.size() / 2);
  // A last line without a partner is left out: five lines give two pairs.
  for (size_t i = 0; i + 1 < lignes.size(); i += 2) paires.push_back({lignes[i], lignes[i + 1]});
  return paires;
}

std::optional<std::vector<Trad_enr>> lire_paires(const std::string& chemin) {
  auto lignes = lire_lignes_trad(chemin);
  if (!lignes) return std::nullopt;
  return paires_de_lignes(*lignes);
}

std::vector<std::string> lire_identiques(const std::string& chemin) {
  auto lignes = lire_lignes_trad(chemin);
  // A failed read becomes an empty list, so callers that must tell failure from emptiness use
  // lire_lignes_trad itself.
  return lignes ? std::move(*lignes) : std::vector<std::string>{};
}

std::optional<Lecteur_conjug> Lecteur_conjug::ouvrir(const std::string& chemin) {
  // The lines are held in memory, so changes to the file after this do not reach the reader.
  auto lignes = lire_lignes_trad(chemin);
  if (!lignes) return std::nullopt;
  return Lecteur_conjug(std::move(*lignes));
}

// Gives one step per call and false only at the end of the lines. Each line consumed is also put
// in etape.lignes, so the steps put end to end give back all the lines, including those that form
// no record.
bool Lecteur_conjug::suivante(Etape_conjug& etape) {
  if (position_ >= lignes_.size()) return false;
  etape = Etape_conjug{};
  const std::string& premiere = lignes_[position_++];
  etape.lignes.push_back(premiere);
  // A line that does not open with '[' is a step of its own, with enregistrement left unset.
  if (premiere.empty() || premiere[0] != '[') return true;
  // Line 1 without its first and last characters.
  const std::string infinitif = premiere.size() >= 2 ? premiere.substr(1, premiere.size() - 2) : std::string();
  std::string temps;
  if (position_ < lignes_.size()) {
    temps = lignes_[position_++];
    etape.lignes.push_back(temps);
  }
  // With "[]" or a blank tense only these two lines are consumed. The lines after them are not
  // taken as forms but come out in later steps.
  if (infinitif.empty() || temps.empty()) return true;
  etape.enregistrement = true;
  etape.enr.infinitif = infinitif;
  etape.enr.temps = temps;
  for (auto& forme : etape.enr.formes) {
    if (position_ >= lignes_.size()) break;  // cut short: the rows stay empty
    forme = lignes_[position_++];
    etape.lignes.push_back(forme);
  }
  return true;
}

std::vector<Correct_enr> lire_corrections(const std::string& chemin) {
  std::vector<Correct_enr> enrs;
  // The pair reader serves here for its grouping alone: the two fields carry the first and second
  // line of a correction, whatever their names say. A missing file gives no corrections.
  for (const Trad_enr& p : paires_de_lignes(lire_identiques(chemin))) enrs.push_back({p.francais, p.anglais});
  return enrs;
}

// ---------------------------------------------------------------- word-file rewrite

Bilan_reecriture reecrire_fichier_mots(const std::string& dossier, const Noms_fichiers_trad& noms,
                                       const Changement_mots& c, const Ecrivain_fichier& ecrire) {
  const std::string nom = c.fichier == 1   ? noms.fic_trad_mots
                          : c.fichier == 2 ? noms.fic_trad_identiques
                                           : noms.fic_trad_expressions;
  const std::string chemin = dossier + nom;
  // The list number is part of the temporary name, so the three lists do not share one.
  const std::string temporaire = dossier + "english" + std::to_string(c.fichier) + ".tmp";
  const bool ajout = c.genre == Changement_mots::Genre::ajout;

  std::vector<std::string> lignes;
  std::error_code erreur;
  const bool present = systeme::existe(chemin, erreur);
  // A name that cannot be looked at (a loop of links, a folder that cannot
  // be searched) may stand for the user's words: it is never replaced as if
  // it were missing.
  if (erreur) return {false, message_echec_trad(nom)};
  // An absent file is not an error: an addition starts from no lines and creates it, while a
  // removal has nothing to do and returns the same result as a success.
  if (present) {
    auto lues = lire_lignes_trad(chemin);
    if (!lues) {
      // The read failure alone does not tell why, so the size is checked again to choose the more
      // precise message.
      const auto trop_grand = fichiers_trop_grands(dossier, {nom});
      return {false, trop_grand.empty() ? message_echec_trad(nom) : trop_grand.front()};
    }
    lignes = std::move(*lues);
    const uintmax_t taille = systeme::taille(chemin, erreur);
    // If the size cannot be had, 0 turns off the "not empty" refusal, but the line checks still
    // apply.
    if (auto refus = refus_reecriture(nom, lignes, c.fichier != 2, erreur ? 0 : taille)) return {false, *refus};
  } else if (!ajout) {
    return {};
  }

  std::vector<std::string> sortie;
  sortie.reserve(lignes.size() + 2);
  if (c.fichier == 2) {
    // A removal drops each line exactly equal to the word, duplicates included. An addition keeps
    // all lines and puts the word last, without looking for an equal one.
    for (auto& l : lignes)
      if (ajout || l != c.paire.francais) sortie.push_back(std::move(l));
    if (ajout) sortie.push_back(c.paire.francais);
  } else {
    for (size_t i = 0; i + 1 < lignes.size(); i += 2) {
      // Both halves must match, so another translation of the same French word stays. The
      // comparison comes before the moves, which empty the source strings.
      if (!ajout && lignes[i] == c.paire.francais && lignes[i + 1] == c.paire.anglais) continue;
      sortie.push_back(std::move(lignes[i]));
      sortie.push_back(std::move(lignes[i + 1]));
    }
    if (ajout) {
      sortie.push_back(c.paire.francais);
      sortie.push_back(c.paire.anglais);
    }
  }
  if (!ecrire_fichier_trad(ecrire, chemin, temporaire, join_lines(sortie))) return {false, message_echec_trad(nom)};
  // List 1 is already rewritten at this point, so a failure here concerns the copy alone and the
  // message names that file.
  if (c.fichier == 1 && !copier_mots_vers_zu1(dossier, noms, ecrire)) return {false, message_echec_trad(kCopieMots)};
  return {};
}

bool copier_mots_vers_zu1(const std::string& dossier, const Noms_fichiers_trad& noms, const Ecrivain_fichier& ecrire) {
  std::string contenu;
  // What the translator does not read (too large, or unreadable) it does not
  // copy either: the copy there stays as it was.
  if (!read_whole_file(dossier + noms.fic_trad_mots, contenu, static_cast<int64_t>(kTailleMaxFichierTrad))) return true;
  return ecrire_fichier_trad(ecrire, dossier + kCopieMots, dossier + kCopieMots + ".tmp", contenu);
}

// ---------------------------------------------------------------- prin.sys

double valeur_numerique(std::string_view s) {
  // Reads the longest number at the start and ignores the rest: " 12abc" gives 12, "1e" gives 1,
  // "." gives 0. Finding the extent by hand keeps out forms that strtod would accept, such as
  // "inf" or hexadecimal.
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  const size_t debut = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool chiffres = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    ++i;
    chiffres = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      ++i;
      chiffres = true;
    }
  }
  if (!chiffres) return 0;
  // An exponent only when digits follow it.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // A second index looks ahead, so an "e" without digits leaves i at the end of the mantissa.
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      i = j;
    }
  }
  // The copy supplies the terminating null that strtod needs and a string_view does not promise.
  const double v = std::strtod(std::string(s.substr(debut, i - debut)).c_str(), nullptr);
  // An overflow such as "1e999" becomes 1e300, so callers can compare and add without meeting an
  // infinity.
  return std::isfinite(v) ? v : (v > 0 ? 1e300 : -1e300);
}

Reglages_traducteur reglages_dessin(int largeur_ecran, int hauteur_ecran) {
  Reglages_traducteur r;
  // Centres the default size: a width of 9000 on a screen of 15360 gives a left edge of 3180.
  r.gauche = (largeur_ecran - r.largeur) / 2;
  r.haut = (hauteur_ecran - r.hauteur) / 2;
  return r;
}

Reglages_traducteur lire_reglages_traducteur(const std::optional<std::vector<std::string>>& lignes, int largeur_ecran,
                                             int hauteur_ecran) {
  // Starting from the centred defaults lets each line be judged alone: a file of five lines sets
  // the size and bars and keeps the default place and options.
  Reglages_traducteur r = reglages_dessin(largeur_ecran, hauteur_ecran);
  if (!lignes) return r;
  const auto& l = *lignes;
  const auto a = [&l](size_t n) { return n <= l.size(); };  // line n (from 1) is there
  const auto v = [&l](size_t n) { return valeur_numerique(l[n - 1]); };
  // The size is held between 0 and the screen. It must be read before the left edge, whose test
  // uses this width.
  if (a(1)) r.largeur = v(1) > largeur_ecran ? largeur_ecran : std::max(0, entier_borne(v(1)));
  if (a(2)) r.hauteur = v(2) > hauteur_ecran ? hauteur_ecran : std::max(0, entier_borne(v(2)));
  if (a(3)) r.barre_outils = vrai(l[2]);
  if (a(4)) r.barre_etat = vrai(l[3]);
  if (a(5)) r.barre_aide = vrai(l[4]);
  if (a(6)) {
    const double g = v(6);
    // The left edge may be negative as long as the window is not too far out: with a width of
    // 9000, -9000 is accepted, but -9200 keeps the default.
    if (g + r.largeur + kMargePosition > 0 && g - r.largeur - kMargePosition < largeur_ecran)
      r.gauche = entier_borne(g);
  }
  if (a(7)) {
    const double h = v(7);
    // The top must be more than 100 from both screen edges, whatever the window's height: on a
    // screen 11520 high, strictly between 100 and 11420. A saved top of 0 therefore falls back to
    // the default.
    if (h - kMargePosition > 0 && h + kMargePosition < hauteur_ecran) r.haut = entier_borne(h);
  }
  if (a(8)) r.coche1 = entier_borne(v(8));
  if (a(9)) r.coche2 = entier_borne(v(9));
  if (a(10)) r.coche3 = entier_borne(v(10));
  return r;
}

// The order is the file format: lire_reglages_traducteur finds each value by its line number, so a
// new setting belongs at the end. "Vrai" and "Faux" are the words that vrai tells apart.
std::vector<std::string> lignes_reglages_traducteur(const Reglages_traducteur& r) {
  const auto oui_non = [](bool b) { return std::string(b ? "Vrai" : "Faux"); };
  return {std::to_string(r.largeur), std::to_string(r.hauteur), oui_non(r.barre_outils), oui_non(r.barre_etat),
          oui_non(r.barre_aide),     std::to_string(r.gauche),  std::to_string(r.haut),  std::to_string(r.coche1),
          std::to_string(r.coche2),  std::to_string(r.coche3)};
}
