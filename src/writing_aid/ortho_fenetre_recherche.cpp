// The lookup of the current word, the entry shown with its class and flags,
// its picture, and the entry arrows.
#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "writing_aid/animation.h"
#include "writing_aid/bibliotheque_images.h"
#include "writing_aid/liste_mots.h"
#include "writing_aid/occurrences.h"
#include "writing_aid/ortho.h"
#include "writing_aid/recherche_base.h"

namespace {

// Stands in Etiquette11 where an entry number would be; afficher_emploi and parcourir_base read
// that label back as a number.
constexpr const char* kAucun = "[Aucun]";

// The caller shares ownership, so a snapshot stays valid for as long as the returned pointer is
// held.
std::shared_ptr<const Base_mots> base() { return instantane_base(dossier_programme()); }

}  // namespace

void ortho::liste_mots_texte() {
  Etiquette15.set_FontName(Etiquette14.FontName());
  Etiquette15.set_FontSize(Etiquette14.FontSize());
  Etiquette15.set_FontBold(Etiquette14.FontBold());
  centre_on_screen();
  {
    platform::Hourglass sablier;
    // The leading :: is needed: without it the name would find this method instead of the free
    // function.
    for (const std::string& mot : ::liste_mots_texte(texte_principal())) ListeModifiable1.AddItem(mot);
  }
  // Positions are 1-based, so "0" means that no occurrence is shown.
  changer(Etiquette13, "0");
}

// Starts a lookup on Return only, but any key first takes an animation that is past its resting
// cells back to cell 1. The flag recherche_en_cours_ keeps a key handled during the picture step
// from starting a second lookup inside the first.
void ortho::chercher_mot(int touche) {
  if (initialisation_) return;
  if (cellule_animation_ > kDerniereCelluleRepos) {
    cellule_animation_ = 1;
    pas_animation_ = 1;
  }
  if (recherche_en_cours_) {
    // Asked for while the picture step yields: looked up once it ends, with
    // the word box's text as it will be then.
    if (touche == platform::vbKeyReturn) recherche_demandee_ = true;
    return;
  }
  if (touche != platform::vbKeyReturn) return;
  recherche_en_cours_ = true;
  do {
    recherche_demandee_ = false;
    // loaded() is tested after each pass because the window may have been closed while the picture
    // step yielded.
    une_recherche();
  } while (recherche_demandee_ && loaded());
  recherche_en_cours_ = false;
  relancer_homonymes();
}

// One full pass: empties the lists and labels, shows the word's first occurrence, then its entry,
// then looks for a picture. The hourglass covers all but the picture step, which yields to the
// user.
void ortho::une_recherche() {
  const std::string mot = ListeModifiable1.Text();
  {
    platform::Hourglass sablier;
    Liste1.Clear();
    vider_homonymes();
    Commande2.set_Enabled(false);
    Commande3.set_Enabled(false);
    changer(Etiquette11, kAucun);
    changer(Texte1, "");
    changer(Etiquette6, "");
    Etiquette10.set_Caption("");
    Etiquette18.set_Caption("");
    const std::string texte = texte_principal();
    const size_t p = premiere_occurrence(texte, mot);
    if (p != 0) montrer_contexte(static_cast<long long>(p), mot.size());
    // Kept because remplacer_mot cuts this many characters, whatever the word box holds by then.
    longueur_occurrence_ = mot.size();
    changer(Etiquette13, std::to_string(p));
    const auto b = base();
    if (b->lisible()) {
      const uint32_t n = chercher_entree(*b, mot);
      if (n != 0) {
        afficher_entree(n);
      } else {
        Etiquette18.set_Caption("");
        changer(Etiquette11, kAucun);
        changer(Texte1, "");
        changer(Etiquette6, "");
      }
    }
  }
  // The title set by afficher_fiche_mot is preferred as the picture key; the typed word serves
  // when there is no entry or its title is empty.
  chercher_image_mot(Etiquette6.Caption().empty() ? mot : Etiquette6.Caption());
}

void ortho::afficher_entree(uint32_t n) {
  // The line is copied into a string while the temporary pointer from base() still holds the
  // snapshot.
  Etiquette18.set_Caption(std::string(base()->ligne(n)));
  changer(Etiquette11, std::to_string(n));
  afficher_fiche_mot(n);
}

// Adds the synonyms to Liste1 without emptying it, so callers clear the list first, as
// une_recherche and parcourir_base do.
void ortho::afficher_fiche_mot(uint32_t n) {
  const Fiche_mot f = base()->fiche(n);
  const std::string blocs = chemin_programme(kFichierBlocs);
  if (f.adresse_synonymes != 0 && f.longueur_synonymes != 0)
    for (const std::string& s : decouper_synonymes(lire_bloc(blocs, f.adresse_synonymes, f.longueur_synonymes)))
      Liste1.AddItem(s);
  const Definition d = decouper_definition(lire_bloc(blocs, f.adresse_definition, f.longueur_definition));
  changer(Etiquette6, d.titre);
  changer(Texte1, d.texte);
}

void ortho::afficher_emploi() {
  if (initialisation_) return;
  const auto boites = coches();
  const auto textes = legendes();
  for (int k = 0; k < 8; ++k) {
    boites[k]->set_Visible(false);
    textes[k]->set_Visible(false);
  }
  Etiquette17.set_Visible(false);
  // A negative value is raised to 0 first; cast directly to unsigned it would become a huge line
  // number.
  const auto n = static_cast<uint32_t>(std::max(0LL, valeur(Etiquette11)));
  if (n != 0) {
    Etiquette17.set_Visible(true);
    const Fiche_mot f = base()->fiche(n);
    const uint8_t classe = classe_lue(f.type_mot);
    // One box per bit: flags of 5 tick boxes 0 and 2 and clear the six others.
    for (int k = 0; k < 8; ++k) boites[k]->set_Value((f.drapeaux_mot >> k) & 1);
    if (!libelle_classe(classe).empty()) {
      Etiquette17.set_Caption(libelle_classe(classe));
      const auto& captions = legendes_drapeaux(classe);
      for (int k = 0; k < 8; ++k) {
        if (captions[k].empty()) continue;
        textes[k]->set_Caption(captions[k]);
        textes[k]->set_Visible(true);
        boites[k]->set_Visible(true);
      }
    }
  }
  relancer_homonymes();
}

// Walks the picture index line by line and extracts the first picture whose line matches the key.
// Taken by value because one trailing space is cut from it.
void ortho::chercher_image_mot(std::string cle) {
  if (!cle.empty() && cle.back() == ' ') cle.pop_back();
  if (cle.empty()) return;
  reprendre_bibliotheque(dossier_programme());
  const auto lignes = read_lines(chemin_programme(kFichierIndexImages));
  if (!lignes) return;
  // A store that cannot be opened gives no picture; its pictures are not damaged.
  const int64_t longueur_stock = longueur_stock_images(dossier_programme()).value_or(INT64_MAX);
  // The index gives sizes only, so a picture's 1-based start is 1 plus the sizes before it: after
  // pictures of 300 and 200 bytes the third starts at 501.
  int64_t position = 1;
  for (size_t i = 0; i < lignes->size(); ++i) {
    const std::string& l = (*lignes)[i];
    const int64_t taille = taille_ligne_image(l);
    // Past a picture that runs beyond the store, no position can be trusted.
    if (!image_dans_stock(position, taille, longueur_stock)) {
      // The flag limits the warning to one per window, since each later lookup would meet the same
      // line again.
      if (!index_images_signale_) {
        index_images_signale_ = true;
        platform::msgbox(message_index_endommage(i + 1), platform::vbOKOnly,
                         cp1252::from_utf8("Bibliothèque d'images"));
      }
      return;
    }
    if (correspondance_mot_cle(l, cle)) {
      extraire_image(chemin_programme(kFichierStockImages), position, taille, chemin_programme(kFichierImageCourante));
      // The animation state is what signals the found picture; titre_change later compares against
      // this same cell.
      cellule_animation_ = kCelluleImageTrouvee;
      pas_animation_ = 1;
      return;
    }
    position += taille;
    ceder();
    // Yielding may let the window close; its members must not be used after that.
    if (!loaded()) return;
  }
}

void ortho::titre_change() {
  if (initialisation_) return;
  // A cell beyond this one belongs to the former title's picture, so the animation restarts and
  // the extracted file is removed.
  if (cellule_animation_ > kCelluleImageTrouvee) {
    cellule_animation_ = 0;
    systeme::retirer(chemin_programme(kFichierImageCourante));
  }
  Ligne2.set_Visible(!Etiquette6.Caption().empty());
}

void ortho::parcourir_base(bool arriere) {
  {
    platform::Hourglass sablier;
    Liste1.Clear();
    vider_homonymes();
    Commande2.set_Enabled(false);
    Commande3.set_Enabled(false);
    Etiquette18.set_Caption("");
    const auto b = base();
    if (!b->lisible()) return;
    // Etiquette11 is the starting point of the step, which is why it is not reset with the other
    // fields above.
    const auto courante = static_cast<uint32_t>(std::max(0LL, valeur(Etiquette11)));
    const std::string mot = ListeModifiable1.Text();
    const uint32_t n = arriere ? entree_precedente(*b, mot, courante) : entree_suivante(*b, mot, courante);
    if (n != 0) {
      afficher_entree(n);
    } else {
      changer(Texte1, "");
      changer(Etiquette6, "");
      changer(Etiquette11, kAucun);
    }
  }
  relancer_homonymes();
}
