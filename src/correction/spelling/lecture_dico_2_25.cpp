// The scan of the dictionary for one word start at levels 2 to 25: every
// entry compared with the rest of the line character against character, the
// level's table deciding the pairs that differ.
#include <algorithm>
#include <cstring>

#include "common/cp1252.h"
#include "correction/spelling/orthographe_internal.h"

namespace {

// A best match ends at the end of its entry; the scan ends once the best
// reaches past this end position.
constexpr int kFinSuffisante = 10;

// The characters before which a match may end.
bool separateur_fin(char c) { return c != 0 && std::strchr(" \xA4,.:;?!/=", c) != nullptr; }

struct Meilleur {
  std::string_view mot;
  int suite = 0;  // end position + 1; 0 while there is none
  int cout = 0;
  char separateur = 0;
};

// Outcome of comparing one entry: a match (with its end position) or a
// rejection that sets the skipped beginning, or neither.
struct Comparaison {
  bool correspond = false;
  int fin = 0;
  int cout = 0;
  char separateur = 0;
  size_t prefixe = 0;  // characters of the entry that become prefixe_rejete; 0: unchanged
  bool rejete = false;
};

Comparaison comparer_mot_dico(std::string_view mot, std::string_view reste, const Table_confusions& table) {
  Comparaison c;
  const size_t longueur = reste.size();
  const double limite = static_cast<double>(longueur) / 2;
  size_t pos_mot = 0;
  int nb_differences = 0;
  for (size_t pos_texte = 1; pos_texte <= longueur; ++pos_texte) {
    const auto t = static_cast<uint8_t>(reste[pos_texte - 1]);
    const int8_t cout = pos_mot < mot.size() ? table.cout(static_cast<uint8_t>(mot[pos_mot]), t) : -1;
    if (cout < 0) {
      c.rejete = true;
      c.prefixe = std::min(pos_mot + 2, mot.size());
      return c;
    }
    nb_differences += cout;
    ++pos_mot;
    if (pos_mot == mot.size()) {
      if (pos_texte == longueur) {
        c.correspond = true;
        c.fin = static_cast<int>(pos_texte);
      } else if (separateur_fin(reste[pos_texte])) {
        c.correspond = true;
        c.fin = static_cast<int>(pos_texte + 1);
        c.separateur = reste[pos_texte];
      }
      if (c.correspond) {
        c.cout = nb_differences;
        return c;
      }
    }
    if (nb_differences > limite) {
      c.rejete = true;
      c.prefixe = std::min(pos_mot + 1, mot.size());
      return c;
    }
  }
  return c;  // the text ran out before the entry: dropped
}

}  // namespace

Resultat_lecture lire_dico_2_25(std::string_view reste, const Dico_orthographe& dico, const Table_confusions& table,
                                Veille& veille) {
  const int longueur = static_cast<int>(reste.size());
  const std::string reste_maj = cp1252::upper(reste);
  Meilleur meilleur;
  std::string prefixe_rejete;
  const size_t n = dico.taille();
  size_t i = 0;
  while (i < n) {
    const std::string_view maj = dico.majuscules(i);
    const Tete_lecture tete = passer_prefixe_rejete(dico, i, maj, prefixe_rejete, veille);
    if (tete == Tete_lecture::arret) return Resultat_lecture::arrete();
    if (tete == Tete_lecture::passee) continue;
    const std::string_view mot = dico.entree(i);
    if (maj == reste_maj) return {Resultat_lecture::Issue::egalite, std::string(mot)};

    const int l = static_cast<int>(mot.size());
    const bool deja_complet = meilleur.suite - 1 == longueur && meilleur.cout == 0;
    if (!deja_complet && longueur >= l && l >= static_cast<int>(meilleur.mot.size()) - meilleur.cout) {
      const Comparaison c = comparer_mot_dico(mot, reste, table);
      if (c.rejete) {
        prefixe_rejete.assign(maj.substr(0, c.prefixe));
      } else if (c.correspond && c.fin >= meilleur.suite) {
        // A longer match takes over as soon as it ends beyond the best's end;
        // on a tie the entry read first stays.
        meilleur = {mot, c.fin + 1, c.cout, c.separateur};
      }
    }
    if (meilleur.suite > kFinSuffisante || meilleur.suite >= longueur) break;
    if (veille.apres_lignes(1)) return Resultat_lecture::arrete();
    ++i;
  }
  if (meilleur.suite == 0) return {};
  return {Resultat_lecture::Issue::meilleur, std::string(meilleur.mot), meilleur.suite, meilleur.separateur};
}
