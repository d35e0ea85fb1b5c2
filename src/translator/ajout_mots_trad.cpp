/*
 * Adds a word pair to the translator's files or takes one out. Adding trims both sides and returns
 * a default result, writing nothing, when either is empty or the pair is already present; removal
 * passes its words on untrimmed. Both end in reecrire_fichier_mots, then call oublier_mots_trad
 * even if the rewrite failed.
 */
#include "translator/ajout_mots_trad.h"

#include <algorithm>

#include "common/cp1252.h"
#include "translator/listes_trad.h"

namespace {

Changement_mots changement(Changement_mots::Genre genre, const std::string& f, const std::string& a, bool retrait) {
  Changement_mots c;
  c.genre = genre;
  c.fichier = fichier_de_paire(f, a, retrait);
  // File 2 holds pairs whose sides are the same, so the second side is left empty.
  c.paire = {f, c.fichier == 2 ? std::string() : a};
  return c;
}

}  // namespace

// The sameness test comes first, so identical sides give 2 even when they would fail the letters
// test. Removal ignores case here, adding does not: "Chat" and "chat" give 2 only for a removal.
int fichier_de_paire(const std::string& f, const std::string& a, bool retrait) {
  if (retrait ? cp1252::upper(f) == cp1252::upper(a) : f == a) return 2;
  if (!que_des_lettres_trad(f) || !que_des_lettres_trad(a)) return 3;
  return 1;
}

// Only the ends are trimmed; a text without any letter comes back empty.
std::string rogner_trad(const std::string& t) {
  size_t debut = 0;
  size_t fin = t.size();
  while (debut < fin && !lettre_trad(t[debut])) ++debut;
  while (fin > debut && !lettre_trad(t[fin - 1])) --fin;
  return t.substr(debut, fin - debut);
}

bool paire_presente(const Mots_trad& m, const std::string& f, const std::string& a) {
  const std::string fm = cp1252::upper(f);
  const std::string am = cp1252::upper(a);
  bool present = false;
  m.index_mots(true).entiere.pour_chaque(fm, [&](uint32_t r) { present |= cp1252::upper(m.mots()[r].anglais) == am; });
  // Identical pairs have their own index, consulted only when both sides match in capitals.
  if (present || (fm == am && m.index_identiques().entiere.premier(fm) >= 0)) return true;
  for (const Trad_enr& e : m.expressions())
    if (cp1252::upper(e.francais) == fm && cp1252::upper(e.anglais) == am) return true;
  return false;
}

Bilan_ajout_trad ajouter_paire_trad(const std::string& dossier, const Noms_fichiers_trad& noms,
                                    const std::string& francais, const std::string& anglais,
                                    const Ecrivain_fichier& ecrire) {
  const std::string f = rogner_trad(francais);
  const std::string a = rogner_trad(anglais);
  if (f.empty() || a.empty()) return {};
  if (paire_presente(*mots_trad(dossier, noms), f, a)) return {};
  const Bilan_reecriture b =
      reecrire_fichier_mots(dossier, noms, changement(Changement_mots::Genre::ajout, f, a, false), ecrire);
  oublier_mots_trad();
  if (!b.ok) return {Bilan_ajout_trad::Issue::echec, b.message};
  return {Bilan_ajout_trad::Issue::ecrite, {}};
}

Bilan_reecriture retirer_paire_trad(const std::string& dossier, const Noms_fichiers_trad& noms,
                                    const std::string& francais, const std::string& anglais,
                                    const Ecrivain_fichier& ecrire) {
  const Bilan_reecriture b = reecrire_fichier_mots(
      dossier, noms, changement(Changement_mots::Genre::retrait, francais, anglais, true), ecrire);
  oublier_mots_trad();
  return b;
}

Ecrivain_fichier& ecrivain_outils_trad() {
  static Ecrivain_fichier e;
  return e;
}
