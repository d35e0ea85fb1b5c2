#pragma once
// The errors of a page read by the program, counted by cause, from the
// page's box file: the page is binarised and separated again as the run did
// it, each group of ink recognised again by the cascade with the memory as
// it stands, and what the group holds (from the boxes) compared with what the
// cascade gave, with what the text assembly left in the character table and
// with the text. Each edit of the alignment of the text with its ground
// truth is then put down to one cause.
//
// Call after an extraction of the page, from the user-interface thread, with
// the settings of that extraction still in force.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../tests/e2e/seance.h"
#include "../tests/e2e/taux_erreur.h"
#include "../tests/support/boites.h"
#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/program.h"
#include "common/records.h"
#include "memory/memoire_precise.h"
#include "page/reglages_extraction.h"
#include "recognition/binarisation.h"
#include "recognition/cascade.h"
#include "recognition/encre.h"
#include "recognition/separation.h"

namespace causes {

enum class Cause {
  absent,             // no record of the memory holds the character's code
  loin,               // records of it exist, none within "Tolérance maxi": "?"
  ordre_fichier,      // a wrong record came first in file order; a right one was as near or nearer
  autre_plus_proche,  // the nearest record is another character's
  separation,         // no group of ink holds the character: separation dropped it
  espace,             // a word gap lost or added by the layout
  casse_assemblage,   // the case changed by the text assembly (look-alike characters)
  casse_correction,   // the case changed by the correction chain
  marque,             // a mark not joined to its letter (or joined to the wrong one)
  assemblage,         // another change by the text assembly
  correction,         // another change by the correction chain
  bruit,              // a speck read as a character
};

inline const char* nom(Cause c) {
  switch (c) {
    case Cause::absent: return "character not in memory";
    case Cause::loin: return "no record within the maxi tolerance";
    case Cause::ordre_fichier: return "a wrong record first in file order";
    case Cause::autre_plus_proche: return "the nearest record is another character";
    case Cause::separation: return "dropped by separation";
    case Cause::espace: return "space lost or added by the layout";
    case Cause::casse_assemblage: return "case changed by the look-alike step";
    case Cause::casse_correction: return "case changed by the correction chain";
    case Cause::marque: return "mark not joined";
    case Cause::assemblage: return "other change by the text assembly";
    case Cause::correction: return "other change by the correction chain";
    case Cause::bruit: return "speck read as a character";
  }
  return "";
}

struct Groupe {
  fixtures::Boite_caractere boite;  // page pixels
  Image_car image;
  std::string reconnu;  // the cascade's codes, "?" when nothing was found
  float score = 0;
  float tol_ocr = 0;
  std::optional<std::string> attendu;  // what the boxes say it holds
  std::string final_;                  // its codes in the table after the text assembly
  std::optional<Cause> cause;          // why `reconnu` is not `attendu`
  int distance_attendu = -1;           // the nearest record of the expected text, -1 for none
  int distance_reconnu = -1;           // the nearest record of the text given
};

struct Bilan {
  std::vector<Groupe> groupes;
  std::map<Cause, int> erreurs;       // edits of the text by cause
  std::map<Cause, int> groupes_faux;  // misrecognised groups by cause
  std::size_t editions = 0;
  // Each edit with its cause and the expected text around it.
  struct Detail {
    e2e::Edition edition;
    Cause cause;
    std::string contexte;
    const Groupe* groupe = nullptr;  // the group the edit was put down to, if any
  };
  std::vector<Detail> details;
};

// Characters of the expected text shown on each side of an edit.
inline constexpr std::size_t kContexte = 12;

namespace detail {

struct Enregistrement {
  Image_car image;
  std::string texte;
};

inline std::vector<Enregistrement> lire_enregistrements(const std::string& chemin, std::size_t taille,
                                                        std::size_t longueur_code) {
  std::string octets;
  std::vector<Enregistrement> r;
  if (!read_whole_file(chemin, octets)) return r;
  for (std::size_t p = 0; p + taille <= octets.size(); p += taille) {
    Enregistrement e;
    std::memcpy(e.image.octets.data(), octets.data() + p, Image_car::kTaille);
    for (std::size_t k = 0; k < longueur_code && octets[p + Image_car::kTaille + k] != 0; ++k)
      e.texte.push_back(octets[p + Image_car::kTaille + k]);
    if (!e.texte.empty()) r.push_back(e);
  }
  return r;
}

inline std::string codes(const Caractere& c) {
  std::string s;
  for (const int16_t k : c.car_codes) {
    if (k == 0) break;
    s.push_back(static_cast<char>(k & 0xFF));
  }
  return s;
}

inline bool dans(const fixtures::Boite_caractere& b, int x2, int y2) {  // twice the point
  return 2 * b.x0 <= x2 && x2 < 2 * b.x1 && 2 * b.y0 <= y2 && y2 < 2 * b.y1;
}

inline bool en_pieces(char c) {
  for (const e2e::Caractere_en_pieces& p : e2e::kCaracteresEnPieces) {
    if (cp1252::from_utf8(p.caractere) == std::string(1, c)) return true;
  }
  return false;
}

inline bool est_marque(char c) { return c == '.' || c == '\'' || c == '`' || c == '^' || c == ',' || c == '\xA8'; }

}  // namespace detail

// `table` is the character table as the extraction left it, its first
// `lignes` rows the page's groups.
inline Bilan analyser(const platform::Picture& page, const std::vector<fixtures::Boite_caractere>& boites,
                      const std::string& verite, const std::string& texte, const table_car_t& table,
                      std::size_t lignes) {
  Bilan bilan;
  const Reglages_extraction& reglages = reglages_extraction();
  Parametres_binarisation p;
  p.taille_image = 100;
  p.encre = encre_courante(reglages);
  Avancement muet;
  Page_binarisee binarisee = binariser(view_of(page), p, muet);

  // Separation and recognition test the run flag: it is raised meanwhile.
  drapeau_extraction().demarrer();
  table_car_t locale(kCaracteresMax);
  Entree_separation e;
  e.options = reglages.options();
  e.image.width = binarisee.largeur_travail;
  e.image.height = binarisee.hauteur_travail;
  e.table_car = &locale;
  int16_t active = 0;
  e.reconnaissance_active = &active;
  std::vector<Image_car> images;
  const Resultat_separation sep =
      separer_caracteres(binarisee.octets, e, [&images](const Image_car& im, int64_t) { images.push_back(im); });

  // The recognition as the run made it, with the memory files open as it opens them.
  Open_files& f = fichiers_ouverts();
  f.close_all();
  const jeu_fichiers& jeu = etat_memoire().fichiers;
  f.open(1, chemin_programme(jeu.fichier_precis));
  f.open(3, chemin_programme(jeu.fichier_script));
  raz_tampon1();
  Etat_sortie& s = etat_sortie();
  const Etat_sortie sauve = s;
  s.long_memoire = f.is_open(1) ? f.file(1).length() : 0;
  relire_script(s);
  Reglages_cascade rc;
  rc.options = reglages.options();
  std::vector<detail::Enregistrement> memoire =
      detail::lire_enregistrements(chemin_programme(jeu.fichier_precis), Enr_precis::kTaille, 5);
  const std::vector<detail::Enregistrement> script =
      detail::lire_enregistrements(chemin_programme(jeu.fichier_script), Enr_script::kTaille, 10);
  memoire.insert(memoire.end(), script.begin(), script.end());

  std::map<std::array<int32_t, 4>, std::string> finals;
  for (std::size_t k = 0; k < lignes && k < table.size(); ++k) {
    const Caractere& c = table[k];
    finals[{c.car_x1, c.car_y1, c.car_x2, c.car_y2}] = detail::codes(c);
  }

  for (int32_t k = 0; k < sep.caracteres && k < static_cast<int32_t>(images.size()); ++k) {
    Caractere car = locale[static_cast<std::size_t>(k)];
    Groupe g;
    g.boite.x0 = car.car_x1 - 1;
    g.boite.y0 = car.car_y1;
    g.boite.x1 = car.car_x2;
    g.boite.y1 = car.car_y2 + 1;
    g.image = images[static_cast<std::size_t>(k)];
    s.car_courant = k;
    s.img_lignes = g.image.lignes();
    s.img_variante = s.img_lignes;
    car.car_score = Caractere::kRienTrouve;
    car.car_codes.fill(0);
    const Tolerances_caractere t =
        tolerances_caractere(car, rc.options.tolerance_ocr, rc.options.tolerance_maxi, 0, s.echelle_car);
    s.echelle_car = t.echelle_car;
    s.surface_car = t.surface_car;
    s.tol_ocr = t.tol_ocr;
    s.tol_maxi = t.tol_maxi;
    reconnaitre_caractere(s, car, rc);
    g.score = car.car_score;
    g.tol_ocr = t.tol_ocr;
    g.reconnu = car.car_score == Caractere::kRienTrouve ? "?" : detail::codes(car);
    if (g.reconnu.empty()) g.reconnu = "?";
    const auto fin = finals.find({car.car_x1, car.car_y1, car.car_x2, car.car_y2});
    if (fin != finals.end()) g.final_ = fin->second;
    g.attendu = e2e::reponse_du_groupe(boites, g.boite, fixtures::Glyphes::kCalage);
    if (g.attendu && *g.attendu != g.reconnu) {
      for (const detail::Enregistrement& r : memoire) {
        const int d = distance_cellules(r.image.octets.data(), g.image.octets.data());
        if (r.texte == *g.attendu && (g.distance_attendu < 0 || d < g.distance_attendu)) g.distance_attendu = d;
        if (r.texte == g.reconnu && (g.distance_reconnu < 0 || d < g.distance_reconnu)) g.distance_reconnu = d;
      }
      if (g.distance_attendu < 0) g.cause = Cause::absent;
      else if (g.reconnu == "?") g.cause = Cause::loin;
      else if (g.distance_attendu <= g.distance_reconnu) g.cause = Cause::ordre_fichier;
      else g.cause = Cause::autre_plus_proche;
      ++bilan.groupes_faux[*g.cause];
    }
    bilan.groupes.push_back(std::move(g));
  }
  f.close_all();
  s = sauve;
  drapeau_extraction().arreter();

  // The group that holds box k's centre.
  const auto groupe_de = [&](std::size_t k) -> const Groupe* {
    if (k >= boites.size()) return nullptr;
    const fixtures::Boite_caractere& b = boites[k];
    for (const Groupe& g : bilan.groupes) {
      if (detail::dans(g.boite, b.x0 + b.x1, b.y0 + b.y1)) return &g;
    }
    return nullptr;
  };
  const std::string a = e2e::replier_blancs(verite);
  // Box index of each position of the folded truth: its non-space characters in order.
  std::vector<std::size_t> rang(a.size() + 1, 0);
  for (std::size_t i = 0, k = 0; i <= a.size(); ++i) {
    rang[i] = k;
    if (i < a.size() && a[i] != ' ') ++k;
  }
  const std::vector<e2e::Edition> editions = e2e::aligner(verite, texte);
  bilan.editions = editions.size();
  for (const e2e::Edition& ed : editions) {
    Cause c = Cause::autre_plus_proche;
    const Groupe* en_cause = nullptr;
    const bool espace = ed.attendu == ' ' || ed.obtenu == ' ';
    if (espace) {
      c = Cause::espace;
    } else if (ed.genre == e2e::Edition::Genre::insertion) {
      const std::size_t k = rang[ed.position];
      const Groupe* avant = k > 0 ? groupe_de(k - 1) : nullptr;
      const Groupe* apres = groupe_de(k);
      const bool pres_pieces = (k > 0 && detail::en_pieces(boites[k - 1].caractere)) ||
                               (k < boites.size() && detail::en_pieces(boites[k].caractere));
      // A mark left over, or a second piece of a character read as the whole.
      const bool piece_en_trop =
          (k > 0 && boites[k - 1].caractere == ed.obtenu) || (k < boites.size() && boites[k].caractere == ed.obtenu);
      if ((detail::est_marque(ed.obtenu) && pres_pieces) || piece_en_trop) c = Cause::marque;
      else if (avant && avant->cause) c = *avant->cause, en_cause = avant;
      else if (apres && apres->cause) c = *apres->cause, en_cause = apres;
      else c = Cause::bruit;
    } else {
      const std::size_t k = rang[ed.position];
      const Groupe* g = groupe_de(k);
      en_cause = g;
      const char voulu = ed.attendu;
      const bool casse =
          ed.genre == e2e::Edition::Genre::substitution &&
          cp1252::lower(static_cast<uint8_t>(ed.attendu)) == cp1252::lower(static_cast<uint8_t>(ed.obtenu));
      if (!g) {
        // A character in pieces whose centre falls between them (a colon).
        c = detail::en_pieces(voulu) ? Cause::marque : Cause::separation;
      } else if (g->cause) {
        c = *g->cause;
      } else if (g->final_.find(voulu) != std::string::npos) {
        // The layout left the right character: the correction chain changed it.
        c = casse ? Cause::casse_correction : Cause::correction;
      } else if (detail::en_pieces(voulu)) {
        c = Cause::marque;
      } else {
        c = casse ? Cause::casse_assemblage : Cause::assemblage;
      }
    }
    ++bilan.erreurs[c];
    const std::size_t debut = ed.position >= kContexte ? ed.position - kContexte : 0;
    bilan.details.push_back({ed, c, a.substr(debut, 2 * kContexte), en_cause});
  }
  return bilan;
}

}  // namespace causes
