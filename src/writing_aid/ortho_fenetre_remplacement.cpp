// The occurrences of the word in the result text, their replacement by a
// synonym or a near word, and the near-word search on the window's timer.
#include "common/cp1252.h"
#include "common/program.h"
#include "writing_aid/occurrences.h"
#include "writing_aid/ortho.h"

namespace {

// The caption is also state: remplacer_mot reads it to choose between Liste2 and Liste1, and
// vider_homonymes to know whether to disarm the button.
constexpr const char* kRemplacerHomonyme = "Remplacer (H)";
constexpr const char* kRemplacerDesarme = "Remplacer";
// The search is finished at this step: ticks do nothing until a restart.
constexpr int kEtapeFinie = 11;

}  // namespace

void ortho::montrer_contexte(long long p, size_t longueur) {
  Etiquette10.set_Caption("..." + contexte_mot(texte_principal(), static_cast<size_t>(p), longueur) + "...");
}

void ortho::parcourir_occurrences(bool suivante) {
  const std::string mot = ListeModifiable1.Text();
  const std::string texte = texte_principal();
  // 0 stands for "no occurrence yet"; a negative position is brought up to it before the unsigned
  // cast.
  const long long p = std::max(0LL, position());
  const size_t q = suivante ? occurrence_suivante(texte, mot, static_cast<size_t>(p))
                            : occurrence_precedente(texte, mot, static_cast<size_t>(p));
  // With no further occurrence, the context, the position and the stored length all stay as they
  // were.
  if (q == 0) return;
  montrer_contexte(static_cast<long long>(q), mot.size());
  longueur_occurrence_ = mot.size();
  changer(Etiquette13, std::to_string(q));
  relancer_homonymes();
}

// Arms the button only when an occurrence is shown and a row is chosen; the caption records which
// list armed it.
void ortho::armer_remplacement(platform::ListBox& liste, const char* legende) {
  if (position() == 0 || liste.Text().empty()) return;
  Commande2.set_Caption(legende);
  Commande2.set_Enabled(true);
}

void ortho::remplacer_mot() {
  platform::ListBox& liste = Commande2.Caption() == kRemplacerHomonyme ? Liste2 : Liste1;
  // The list may have been emptied since it armed the button.
  if (liste.ListIndex() < 0) return;
  const std::string r = liste.Text();
  const long long p = position();
  if (p > 0) {
    std::string texte = texte_principal();
    // From 1-based to 0-based, so position 5 gives index 4. Held to the text's length because
    // replace throws when the start lies past the end.
    const size_t debut = std::min(texte.size(), static_cast<size_t>(p) - 1);
    texte.replace(debut, longueur_occurrence_, r);
    ecrire_texte_principal(texte);
  }
  const int choisi = ListeModifiable1.ListIndex();
  // The row is rewritten only while it still equals the word box; a word typed over the selection
  // leaves the list alone.
  if (choisi >= 0 && ListeModifiable1.List(choisi) == ListeModifiable1.Text()) ListeModifiable1.set_List(choisi, r);
  ListeModifiable1.set_Text(r);
  Commande2.set_Enabled(false);
  Commande2.set_Caption(kRemplacerDesarme);
  if (position() != 0) montrer_contexte(position(), ListeModifiable1.Text().size());
  extraire_phrase();
  relancer_homonymes();
}

// Takes the selected row, else the first non-empty one of the first two rows; otherwise the word
// box is unchanged.
void ortho::chercher_homonyme_choisi() {
  if (Liste2.ListIndex() >= 0) {
    ListeModifiable1.set_Text(Liste2.Text());
  } else if (Liste2.ListCount() > 0 && !Liste2.List(0).empty()) {
    ListeModifiable1.set_Text(Liste2.List(0));
  } else if (Liste2.ListCount() > 1 && !Liste2.List(1).empty()) {
    ListeModifiable1.set_Text(Liste2.List(1));
  }
}

void ortho::vider_homonymes() {
  Liste2.Clear();
  // Emptied together with Liste2, because homonymes_ decides which lines may be added to it.
  homonymes_.vider();
  // An armed "Remplacer (H)" has nothing left to take.
  if (Commande2.Caption() == kRemplacerHomonyme) {
    Commande2.set_Caption(kRemplacerDesarme);
    Commande2.set_Enabled(false);
  }
}

// Does one step per call. A new word, a new position or an empty box sends it back to step 0,
// which only clears the list; steps 1 to 10 search, and step 11 rests. An empty box therefore
// never gets as far as a search.
void ortho::chercher_homonymes() {
  const std::string texte = ListeModifiable1.Text();
  const std::string mot = cp1252::lower(texte);
  const std::string p = Etiquette13.Caption();
  if (p != position_cherchee_ || mot != mot_cherche_ || texte.empty()) {
    position_cherchee_ = p;
    mot_cherche_ = mot;
    etape_homonymes_ = 0;
  }
  if (etape_homonymes_ == 0) {
    etape_homonymes_ = 1;
    vider_homonymes();
    return;
  }
  if (etape_homonymes_ >= kEtapeFinie) return;
  const int etape = etape_homonymes_++;
  // Held for the whole step: the views returned by ligne point into this snapshot.
  const auto base = instantane_base(dossier_programme());
  for (uint32_t n : lignes_etape_homonymes(*base, mot, etape)) {
    const std::string_view ligne = base->ligne(n);
    if (homonymes_.ajouter(ligne, mot_cherche_)) Liste2.AddItem(std::string(ligne));
  }
}
