#include "recognition/analyse_forme.h"

#include <algorithm>
#include <array>

#include "common/program.h"
#include "memory/memoire_precise.h"
#include "recognition/analyse_forme_internal.h"

namespace {

// Score of a near match: this much per differing cell, on top of the base.
constexpr float kPointsParDifference = 5.0f;
// Thin marks, easily taken for one another, score worse as near matches.
constexpr int kPenaliteTraitTresFin = 3;
constexpr int kPenaliteTraitFin = 2;
constexpr std::array<uint8_t, 10> kTraitsTresFins = {'\'', '.', ',', '|', '!', '`', 'I', 'i', '-', '_'};
constexpr std::array<uint8_t, 5> kTraitsFins = {'r', 'f', 't', 'l', '+'};

// Results refused after each adapted pass, by first code. Wide readings make
// wide characters of narrow ones; narrow readings make strokes of anything.
constexpr std::array<int16_t, 17> kRefusesElargie = {95,  45,  109, 119, 77,  87,  35, 61, 75,
                                                     107, 120, 88,  64,  163, 164, 34, 37};
constexpr std::array<int16_t, 24> kRefusesRetrecie = {49, 108, 92,  47, 39, 40, 41, 96, 124, 44,  123, 125,
                                                      93, 91,  105, 73, 33, 34, 35, 58, 59,  106, 102, 37};
constexpr std::array<int16_t, 6> kRefusesTolerante = {44, 39, 96, 46, 59, 58};

// forme_trouvee offsets of the adapted passes.
constexpr float kDecalageElargie = 20000.0f;
constexpr float kDecalageRetrecie = 40000.0f;
constexpr float kDecalageTolerante1 = 60000.0f;
constexpr float kDecalageTolerante2 = 80000.0f;

// Image columns (from 0) that the widened reading cannot hold.
constexpr int kPremiereColonneHorsElargie = 64;
// Grid columns (from 0) of the narrowed reading that must hold ink for the pass to run.
constexpr int kPremiereColonneRetrecie = 6;
constexpr int kDerniereColonneRetrecie = 13;

// The low bit of every two-bit cell.
constexpr uint64_t kBasses = 0x5555555555555555ull;

uint64_t cellules_a(uint64_t m, uint8_t valeur) {
  const uint64_t haut = (valeur & 2) ? (m >> 1) : ~(m >> 1);
  const uint64_t bas = (valeur & 1) ? m : ~m;
  return haut & bas & kBasses;
}

// Cells marked in a mask of low bits, without relying on a popcount
// instruction that the target may lack: every two-bit field already holds 0 or 1.
int compter_cellules(uint64_t m) {
  m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((m * 0x0101010101010101ull) >> 56);
}

uint64_t cellules_differentes(uint64_t a, uint64_t b) {
  const uint64_t x = a ^ b;
  return (x | (x >> 1)) & kBasses;
}

// Differing cells of 32, an indifferent cell on either side never counting.
int distance_mot(uint64_t a, uint64_t b) {
  const uint64_t indifferentes = cellules_a(a, kCaseIndifferente) | cellules_a(b, kCaseIndifferente);
  return compter_cellules(cellules_differentes(a, b) & ~indifferentes);
}

template <size_t N>
bool parmi(int16_t code, const std::array<int16_t, N>& liste) {
  return std::find(liste.begin(), liste.end(), code) != liste.end();
}

struct Analyse {
  Caractere& car;
  float base;
  int seuil;
  const Memoire_formes& memoire;
  int nb_formes;

  void poser_code(const std::array<uint8_t, 5>& code) {
    for (int i = 0; i < 5; ++i) car.car_codes[i] = code[i];
  }

  // Added after each near result, never after an exact one.
  void penalite_trait_fin() {
    if (car.car_codes[1] || car.car_codes[2] || car.car_codes[3] || car.car_codes[4]) return;
    const auto c = static_cast<uint8_t>(car.car_codes[0]);
    if (std::find(kTraitsTresFins.begin(), kTraitsTresFins.end(), c) != kTraitsTresFins.end())
      car.car_score += kPenaliteTraitTresFin;
    else if (std::find(kTraitsFins.begin(), kTraitsFins.end(), c) != kTraitsFins.end())
      car.car_score += kPenaliteTraitFin;
  }

  void refuser() {
    car.car_score = Caractere::kRienTrouve;
    for (int i = 0; i < 5; ++i) car.car_codes[i] = 0;
    forme_trouvee() = 0;
  }

  // True on an exact hit, which ends the analysis.
  bool passe_compressee(const Grille_paquet& gp) {
    int meilleur = seuil + 1;
    const Forme_compressee* trouve = nullptr;
    for (const Forme_compressee& f : memoire.compressees()) {
      int d = 0;
      for (int k = 0; k < 4 && d < meilleur; ++k) d += distance_mot(f.signature.mots[k], gp.mots[k]);
      if (d >= meilleur) continue;
      if (d == 0) {
        car.car_score = 0;
        poser_code(f.code);
        forme_trouvee() = -1;
        return true;
      }
      meilleur = d;
      trouve = &f;
    }
    if (trouve) {
      seuil = meilleur;
      car.car_score = static_cast<float>(meilleur) * kPointsParDifference + base;
      poser_code(trouve->code);
      forme_trouvee() = 0;
      penalite_trait_fin();
    }
    return false;
  }

  void balayage_formes(const grille_forme& g) {
    const Grille_paquet gp = Grille_paquet::depuis(g);
    // Cells of G that must be matched: its full and empty ones.
    std::array<uint64_t, 4> fermes{};
    for (int k = 0; k < 4; ++k) fermes[k] = kBasses & ~cellules_a(gp.mots[k], kCasePartielle);
    const Grille_paquet* paquets = memoire.paquets();
    const uint8_t* drapeaux = memoire.drapeaux();
    int meilleur = seuil + 1;
    int meilleur_emplacement = 0;
    const int dernier = std::min(nb_formes, memoire.nombre_emplacements());
    for (int s = 1; s <= dernier; ++s) {
      int differences = 0;
      if (drapeaux[s - 1] == 0) {
        const Grille_paquet& p = paquets[s - 1];
        std::array<uint64_t, 4> d{};
        bool hors = false;
        for (int k = 0; k < 4 && !hors; ++k) {
          d[k] = cellules_differentes(p.mots[k], gp.mots[k]) & ~cellules_a(p.mots[k], kCaseIndifferente);
          hors = (d[k] & fermes[k]) != 0;
        }
        if (hors) continue;
        for (const uint64_t m : d) differences += compter_cellules(m);
      } else {
        if (memoire.libre(s)) continue;
        const Ecart_emplacement ecart = ecart_emplacement(memoire, s, g, gp);
        if (ecart.hors_cases_faibles) continue;
        differences = ecart.differences;
      }
      // Only weak cells of the character may differ, and fewer than the best so far.
      if (differences > seuil || differences >= meilleur) continue;
      if (differences == 0) {
        car.car_score = 0;
        poser_code(memoire.code(s));
        forme_trouvee() = static_cast<float>(s);
        return;
      }
      meilleur = differences;
      meilleur_emplacement = s;
    }
    if (meilleur_emplacement) {
      car.car_score = static_cast<float>(meilleur) * kPointsParDifference + base;
      poser_code(memoire.code(meilleur_emplacement));
      forme_trouvee() = static_cast<float>(meilleur_emplacement);
      penalite_trait_fin();
    }
  }

  // The first slot accepted by a tolerant scan, or 0.
  int premier_accord(const grille_forme& g, const Grille_paquet& gp, uint8_t tolere) const {
    const int dernier = std::min(nb_formes, memoire.nombre_emplacements());
    for (int s = 1; s <= dernier; ++s) {
      if (!memoire.libre(s) && accord_tolerant(memoire, s, g, gp, tolere)) return s;
    }
    return 0;
  }

  void balayage_tolerant(const grille_forme& g) {
    const Grille_paquet gp = Grille_paquet::depuis(g);
    float decalage = kDecalageTolerante1;
    int s = premier_accord(g, gp, kCaseVide);
    if (!s) {
      decalage = kDecalageTolerante2;
      s = premier_accord(g, gp, kCasePleine);
    }
    if (!s) return;
    car.car_score = 0;
    poser_code(memoire.code(s));
    forme_trouvee() = static_cast<float>(s) + decalage;
  }

  // An exact match of an adapted reading stands unless its code is refused.
  template <size_t N>
  bool exact_accepte(const std::array<int16_t, N>& refuses, float decalage) {
    if (car.car_score != 0) return false;
    if (parmi(car.car_codes[0], refuses)) refuser();
    if (car.car_score != 0) return false;
    forme_trouvee() += decalage;
    return true;
  }

  void passes_adaptees(const std::vector<std::string>& img_lignes) {
    bool trop_large = false;
    for (const std::string& ligne : img_lignes) {
      for (size_t x = kPremiereColonneHorsElargie; x < ligne.size() && x < Image_car::kColonnes; ++x)
        if (ligne[x] == '!') trop_large = true;
    }
    if (!trop_large) {
      balayage_formes(lire_grille(img_lignes, kLectureElargie));
      if (exact_accepte(kRefusesElargie, kDecalageElargie)) return;
    }

    const grille_forme retrecie = lire_grille(img_lignes, kLectureRetrecie);
    bool encre_a_droite = false;
    for (int r = 0; r < grille_forme::kLignes; ++r)
      for (int c = kPremiereColonneRetrecie; c <= kDerniereColonneRetrecie; ++c)
        if (retrecie.etat(c, r) != kCaseVide) encre_a_droite = true;
    if (encre_a_droite) {
      balayage_formes(retrecie);
      if (exact_accepte(kRefusesRetrecie, kDecalageRetrecie)) return;
    }

    const grille_forme standard = lire_grille(img_lignes, kLectureStandard);
    if (std::none_of(standard.cases.begin(), standard.cases.end(), [](uint8_t c) { return c == kCasePartielle; }))
      return;
    balayage_tolerant(standard);
    if (parmi(car.car_codes[0], kRefusesTolerante)) refuser();
  }
};

}  // namespace

int distance_compressee(const Grille_paquet& enregistrement, const Grille_paquet& grille) {
  int d = 0;
  for (int k = 0; k < 4; ++k) d += distance_mot(enregistrement.mots[k], grille.mots[k]);
  return d;
}

Ecart_emplacement ecart_emplacement(const Memoire_formes& m, int s, const grille_forme& g, const Grille_paquet& gp) {
  Ecart_emplacement r;
  if (!m.reguliere(s)) {
    const grille_forme& cases = m.cases(s);
    for (int i = 0; i < 128; ++i) {
      const uint8_t c = cases.cases[i];
      if (c == g.cases[i] || c == kCaseIndifferente) continue;
      ++r.differences;
      if (g.cases[i] != kCasePartielle) {
        r.hors_cases_faibles = true;
        return r;
      }
    }
    return r;
  }
  const Grille_paquet& p = m.paquet(s);
  std::array<uint64_t, 4> differentes{};
  for (int k = 0; k < 4; ++k) {
    const uint64_t a = p.mots[k];
    const uint64_t b = gp.mots[k];
    differentes[k] = cellules_differentes(a, b) & ~cellules_a(a, kCaseIndifferente);
    // Most slots fall here, before any counting.
    if (differentes[k] & ~cellules_a(b, kCasePartielle)) {
      r.hors_cases_faibles = true;
      return r;
    }
  }
  for (const uint64_t d : differentes) r.differences += compter_cellules(d);
  return r;
}

bool accord_tolerant(const Memoire_formes& m, int s, const grille_forme& g, const Grille_paquet& gp, uint8_t tolere) {
  if (!m.reguliere(s)) {
    const grille_forme& cases = m.cases(s);
    for (int i = 0; i < 128; ++i) {
      const uint8_t c = cases.cases[i];
      if (c == g.cases[i] || c == kCaseIndifferente) continue;
      if (c == tolere && g.cases[i] == kCasePartielle) continue;
      return false;
    }
    return true;
  }
  const Grille_paquet& p = m.paquet(s);
  for (int k = 0; k < 4; ++k) {
    const uint64_t a = p.mots[k];
    const uint64_t b = gp.mots[k];
    const uint64_t differentes = cellules_differentes(a, b) & ~cellules_a(a, kCaseIndifferente);
    const uint64_t toleres = cellules_a(b, kCasePartielle) & cellules_a(a, tolere);
    if (differentes & ~toleres) return false;
  }
  return true;
}

void analyse_forme(const std::vector<std::string>& img_lignes, Caractere& car, float base,
                   const Options_extraction& options, bool formes_adaptees) {
  const Etat_memoire& etat = etat_memoire();
  Memoire_formes& memoire = memoire_formes();
  memoire.actualiser(chemin_programme(etat.fichiers.fichier_forme), chemin_programme(etat.fichiers.fichier_compresse));
  // A memory without a shape to compare finds nothing, and only the adapted
  // passes may still change the character (they refuse some codes).
  const bool sans_forme =
      memoire.compressees().empty() && (memoire.premier_occupe() == 0 || memoire.premier_occupe() > etat.nb_formes);
  if (sans_forme && !formes_adaptees) return;
  Analyse a{car, base, seuil_forme(options), memoire, etat.nb_formes};

  const grille_forme g = lire_grille(img_lignes, kLectureStandard);
  if (a.passe_compressee(Grille_paquet::depuis(g))) return;
  a.balayage_formes(g);
  if (!formes_adaptees || car.car_score == 0) return;
  a.passes_adaptees(img_lignes);
}
