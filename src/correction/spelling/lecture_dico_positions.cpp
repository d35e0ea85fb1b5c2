// The dictionary scans of levels 35 to 100, for one position of a line and
// for the line join: every entry in file order, none ending the scan early,
// an entry that begins with the last rejected beginning passed over with the
// whole run that shares it.
#include "common/cp1252.h"
#include "correction/spelling/orthographe_internal.h"

namespace {

// In the line join, an entry of several words is tried only when its first
// space is among its first this many characters.
constexpr uint8_t kPremierEspaceJonction = 4;

// clang-format off
const Regles_positions kRegles[] = {
    {.niveau = 35, .paires_interrogation = false, .lectures_larges = false, .lectures_completes = false,
     .lettre_fine_loin_de_la_fin = false, .fin_compte_un_de_plus = false, .jonction_minimum = 0},
    {.niveau = 50, .paires_interrogation = true, .lectures_larges = false, .lectures_completes = false,
     .lettre_fine_loin_de_la_fin = true, .fin_compte_un_de_plus = true, .jonction_minimum = 3},
    {.niveau = 75, .paires_interrogation = true, .lectures_larges = true, .lectures_completes = false,
     .lettre_fine_loin_de_la_fin = false, .fin_compte_un_de_plus = false, .jonction_minimum = 0},
    {.niveau = 100, .paires_interrogation = true, .lectures_larges = true, .lectures_completes = true,
     .lettre_fine_loin_de_la_fin = false, .fin_compte_un_de_plus = false, .jonction_minimum = 0},
};
// clang-format on

// Asked of nearly every entry; the beginnings are a few characters long.
bool commence_par(std::string_view s, std::string_view debut) {
  if (s.size() < debut.size()) return false;
  for (size_t k = 0; k < debut.size(); ++k)
    if (s[k] != debut[k]) return false;
  return true;
}

// Where a scan stands: the rejected beginning and the best so far.
struct Etat_scan {
  std::string prefixe_rejete;
  Meilleur_correspondance meilleur;
};

}  // namespace

const Regles_positions& regles_positions(int niveau) {
  for (const auto& r : kRegles)
    if (r.niveau == niveau) return r;
  return kRegles[0];
}

Tete_lecture passer_prefixe_rejete(const Dico_orthographe& dico, size_t& i, std::string_view maj,
                                   std::string_view prefixe_rejete, Veille& veille) {
  if (prefixe_rejete.empty() || !commence_par(maj, prefixe_rejete)) return Tete_lecture::comparer;
  const size_t j = dico.fin_du_bloc(i, prefixe_rejete.size());
  if (veille.apres_lignes(j - i)) return Tete_lecture::arret;
  i = j;
  return Tete_lecture::passee;
}

bool vaut_comparaison(const Meilleur_correspondance& m, size_t longueur_reste, size_t longueur_entree,
                      bool test_complet) {
  if (test_complet && m.suite - 1 == static_cast<int>(longueur_reste) && m.cout == 0) return false;
  return static_cast<long>(longueur_entree) >= static_cast<long>(m.mot.size()) - m.cout;
}

Resultat_lecture resultat_meilleur(const Meilleur_correspondance& m) {
  if (m.suite == 0) return {};
  return {Resultat_lecture::Issue::meilleur, m.mot, m.suite};
}

Resultat_lecture lire_dico_positions(std::string_view reste, const Dico_orthographe& dico,
                                     const Regles_positions& regles, Veille& veille) {
  const std::string reste_maj = cp1252::upper(reste);
  Etat_scan e;
  Comparaison_positions comparaison(reste, regles, e.meilleur);
  const size_t n = dico.taille();
  size_t i = 0;
  while (i < n) {
    const std::string_view maj = dico.majuscules(i);
    const Tete_lecture tete = passer_prefixe_rejete(dico, i, maj, e.prefixe_rejete, veille);
    if (tete == Tete_lecture::arret) return Resultat_lecture::arrete();
    if (tete == Tete_lecture::passee) continue;
    if (maj.size() == reste_maj.size() && maj == reste_maj)
      return {Resultat_lecture::Issue::egalite, std::string(dico.entree(i))};
    if (vaut_comparaison(e.meilleur, reste.size(), maj.size(), true)) {
      const size_t p = comparaison.comparer(dico.entree(i));
      if (p > 0) e.prefixe_rejete.assign(maj.substr(0, p));
    }
    if (veille.apres_lignes(1)) return Resultat_lecture::arrete();
    ++i;
  }
  return resultat_meilleur(e.meilleur);
}

Resultat_lecture lire_dico_jonction(std::string_view reste, size_t longueur_suivante, const Dico_orthographe& dico,
                                    const std::vector<uint8_t>& premiers_espaces, const Regles_positions& regles,
                                    Veille& veille) {
  Etat_scan e;
  Comparaison_positions comparaison(reste, regles, e.meilleur);
  const size_t n = dico.taille();
  size_t i = 0;
  while (i < n) {
    const size_t l = dico.longueur(i);
    const uint8_t espace = premiers_espaces[i];
    if (l <= longueur_suivante && (espace == 0 || espace <= kPremierEspaceJonction)) {
      const std::string_view maj = dico.majuscules(i);
      // The entries of the run that would not be considered are passed over
      // too; none of them is compared either way.
      const Tete_lecture tete = passer_prefixe_rejete(dico, i, maj, e.prefixe_rejete, veille);
      if (tete == Tete_lecture::arret) return Resultat_lecture::arrete();
      if (tete == Tete_lecture::passee) continue;
      if (vaut_comparaison(e.meilleur, reste.size(), l, false)) {
        const size_t p = comparaison.comparer(dico.entree(i));
        if (p > 0) e.prefixe_rejete.assign(maj.substr(0, p));
      }
    }
    if (veille.apres_lignes(1)) return Resultat_lecture::arrete();
    ++i;
  }
  return resultat_meilleur(e.meilleur);
}
