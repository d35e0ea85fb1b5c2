/*
 * Runs a trial as a chain: the binarised zone's bytes and working size go to separation, and the
 * separated records go to recognition. Text assembly and spelling are separate calls made on what
 * a trial left. The settings are held by reference, so each call works with their values at that
 * moment.
 */
#include "autoconfig/essai_auto.h"

#include "autoconfig/binarisation_auto.h"
#include "autoconfig/mise_en_texte_auto.h"
#include "autoconfig/orthographe_auto.h"
#include "autoconfig/separation_auto.h"
#include "autoconfig/sortie_auto.h"
#include "common/langue.h"
#include "correction/spelling/dico_orthographe.h"
#include "recognition/separation.h"

namespace {

// The window's side of a trial spelling pass.
class Poste_essai_fenetre : public Poste_essai {
 public:
  Poste_essai_fenetre(Poste_auto& poste, const Etat_auto& etat) : poste_(poste), etat_(etat) {}
  void ceder() override { poste_.ceder(); }
  // The state is held by reference, so a "&Quitter" handled during a yield shows at the next poll.
  bool arret_demande() override { return etat_.auto_en_cours == 0; }
  void montrer_texte(const std::string& texte) override { poste_.montrer_etiquette(texte); }

 private:
  Poste_auto& poste_;
  const Etat_auto& etat_;
};

}  // namespace

Resultat_essai Essai_programme::essai(Poste_auto& poste) {
  const Page_binarisee carte = analyse_image_auto(poste, reglages_);
  const Resultat_separation_auto s =
      separation_caracteres_auto(carte.octets, reglages_, carte.largeur_travail, carte.hauteur_travail);
  if (!memoire_) memoire_ = memoire_essai_active();
  return {sortie_caracteres_auto(s.enregistrements, reglages_, *memoire_), s.caracteres};
}

// Assembly rewrites the shared table in place, clearing the codes of joined marks and resetting
// ranks and line starts, so it must run before another trial replaces the rows that the count
// describes.
std::string Essai_programme::mise_en_texte(const Resultat_essai& essai) {
  return mise_en_texte_auto(table_car(), essai.caracteres, reglages_.valeur(valeur::kSansEspaces) != 0,
                            reglages_.valeur(valeur::kOrthographe));
}

std::optional<std::string> Essai_programme::orthographe(int niveau, const std::string& texte, Poste_auto& poste) {
  if (!dico_) dico_ = dico_orthographe(chemin_dico());
  Poste_essai_fenetre poste_essai(poste, etat_);
  switch (niveau) {
    case 25: return orthographe_25_auto(texte, *dico_, poste_essai);
    case 50: return orthographe_50_auto(texte, *dico_, poste_essai);
    case 75: return orthographe_75_auto(texte, *dico_, poste_essai);
    // Any level other than 25, 50 or 75 takes the 100 % pass.
    default: return orthographe_100_auto(texte, *dico_, poste_essai);
  }
}
