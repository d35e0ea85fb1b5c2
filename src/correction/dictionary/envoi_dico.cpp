/*
 * Adds the words and word groups of a text to the head of the dictionary file, leaving out those
 * it already holds. Both commands read the dictionary first, cut the text into groups, normalise
 * and filter them, sort them without regard to case, look them up in one pass and rewrite the file
 * with the new ones in front. The contents read at the start serve both the lookup and the
 * rewrite. The outcome travels in a Bilan_envoi, and questions and notices go through the
 * Poste_dico.
 */
#include "correction/dictionary/envoi_dico.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "common/cp1252.h"
#include "common/langue.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "common/systeme_fichiers.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/entree_dico.h"
#include "correction/dictionary/ligne_dico.h"

namespace {

// No group longer than this passes the whole-text size test (test 2) or the
// selection's entry rule (test 8), in characters; longer groups from the same
// start are not even cut.
constexpr size_t kGroupeMaxiTexte = 50;
constexpr size_t kGroupeMaxiSelection = 35;

// Writes into the caller's buffer, so a pass over a whole dictionary can reuse one string instead
// of building one per line.
void en_minuscules(std::string_view s, std::string& out) {
  out.resize(s.size());
  for (size_t i = 0; i < s.size(); ++i) out[i] = static_cast<char>(cp1252::lower(static_cast<uint8_t>(s[i])));
}

// A candidate with the place it was met, so that the sort is the same
// whichever way the list was built.
struct Candidat {
  std::string cle;  // small letters
  std::string texte;
  // Order of arrival, unique within a list; it settles the order of equal keys.
  uint32_t rang;
};

// Candidates with their sort keys. Removing duplicates compares neighbours only, so it relies on
// equal keys standing side by side. Ranks go on growing after a clean-up, so a later arrival still
// ranks after the ones kept.
class Liste_triee {
 public:
  void ajouter(std::string texte) {
    // Braced initialisers run from left to right, so the key is computed before `texte` is moved
    // away.
    Candidat c{cp1252::lower(texte), std::move(texte), rang_++};
    liste_.push_back(std::move(c));
  }
  size_t size() const { return liste_.size(); }
  void trier() {
    std::sort(liste_.begin(), liste_.end(), [](const Candidat& a, const Candidat& b) {
      if (a.cle != b.cle) return a.cle < b.cle;
      // With "Maison" at rank 0 and "maison" at rank 4, the order is "maison", "Maison"; the
      // clean-up keeps the last of the run, so the spelling met first survives.
      return a.rang > b.rang;  // met first, stands last
    });
  }
  void nettoyer() {
    trier();
    retirer_doublons_et_formes();
  }
  // Over the list in its sorted order: of a run equal but for case the last
  // stays, then the form tests.
  void retirer_doublons_et_formes() {
    std::vector<Candidat> gardes;
    gardes.reserve(liste_.size());
    for (size_t i = 0; i < liste_.size(); ++i) {
      if (i + 1 < liste_.size() && liste_[i].cle == liste_[i + 1].cle) continue;
      // These tests look at spaces, tabs, punctuation and brackets, which case does not change, so
      // a twin dropped above would have had the same result.
      if (echoue_tests_forme(liste_[i].texte)) continue;
      gardes.push_back(std::move(liste_[i]));
    }
    liste_ = std::move(gardes);
  }
  // Callable only on an expiring list, because the texts are moved out of it.
  std::vector<std::string> textes() && {
    std::vector<std::string> out;
    out.reserve(liste_.size());
    for (auto& c : liste_) out.push_back(std::move(c.texte));
    return out;
  }

 private:
  std::vector<Candidat> liste_;
  uint32_t rang_ = 0;
};

// The count written, or why nothing could be.
void message_final(Poste_dico& dialogue, bool ecrit, long nombre) {
  if (ecrit) dialogue.informer(message_enregistres(nombre), titre_enregistrer(), Poste_dico::Icone::aucune);
  else
    dialogue.informer(message_echec_ecriture(langue_correction().nom_dico()), titre_enregistrer(),
                      Poste_dico::Icone::exclamation);
}

}  // namespace

std::string question_envoi_dico() {
  return cp1252::from_utf8(
      " Avant d'envoyer le texte vers le dictionnaire vous devez être sur qu'il ne contienne aucune erreur. "
      "Attention, l'enregistrement dans le dictionnaire n'est qu'une solution de facilité accordée et peut "
      "demander un certain temps d'analyse. Faut-il l'envoyer?");
}
std::string question_texte_trop_long() {
  return cp1252::from_utf8(
      " Le texte est trop long pour entrer (ou tester) tous les mots dans le dictionnaire. Faut-il continuer?");
}
std::string titre_envoi_dico() { return "Envoyer vers dictionnaire"; }
std::string titre_enregistrer() { return "Enregistrer"; }

std::string message_enregistres(long nombre) {
  if (nombre <= 0) return cp1252::from_utf8(" Aucun mot n'a été enregistré.");
  if (nombre == 1) return cp1252::from_utf8(" 1 mot a été enregistré.");
  std::string m(1, ' ');
  m.append(std::to_string(nombre));
  m.append(cp1252::from_utf8(" mots ont été enregistrés."));
  return m;
}

bool egal_sans_casse(std::string_view a, std::string_view b) {
  // One byte is one character in this code page, so texts of different sizes cannot be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (cp1252::lower(static_cast<uint8_t>(a[i])) != cp1252::lower(static_cast<uint8_t>(b[i]))) return false;
  return true;
}

std::vector<std::string> trier_sans_casse(std::vector<std::string> entrees) {
  Liste_triee l;
  for (auto& e : entrees) l.ajouter(std::move(e));
  l.trier();
  return std::move(l).textes();
}

// Does not sort: the caller must pass a list already in case-blind order, or duplicates standing
// apart would both stay.
void nettoyer_candidats(std::vector<std::string>& liste_triee) {
  Liste_triee l;
  for (auto& e : liste_triee) l.ajouter(std::move(e));
  l.retirer_doublons_et_formes();
  liste_triee = std::move(l).textes();
}

// The result is sorted but may still hold duplicates and badly formed groups; nettoyer_candidats
// removes them afterwards.
std::vector<std::string> candidats_texte_entier(std::string_view texte_entier) {
  Liste_triee liste;
  bool nettoyee = false;
  parcourir_lignes_source(texte_entier, [&](std::string_view ligne) {
    decouper_en_groupes(ligne, [&](std::string_view groupe, bool) {
      std::string c = normaliser_entree(groupe);
      if (c.size() > kGroupeMaxiTexte) return false;
      // A refused group does not end the cutting, since a longer one may pass: "le" is too short,
      // but "le cheval", with 9 characters and one space, is kept.
      if (controler_candidat(c) != 0) return true;
      liste.ajouter(std::move(c));
      if (liste.size() > kCandidatsNettoyage && !nettoyee) {
        // The early clean-up runs once; without this flag, a list still above the limit would be
        // sorted again at each new candidate.
        nettoyee = true;
        liste.nettoyer();
      }
      return true;
    });
  });
  liste.trier();
  return std::move(liste).textes();
}

std::vector<std::string> candidats_selection(std::string_view selection) {
  Liste_triee liste;
  parcourir_lignes_source(selection, [&](std::string_view ligne) {
    decouper_en_groupes(ligne, [&](std::string_view groupe, bool debut_de_ligne) {
      std::string c = normaliser_entree(groupe);
      if (c.size() > kGroupeMaxiSelection) return false;
      if (regle_entree::tests_selection(c, debut_de_ligne) == 0) liste.ajouter(std::move(c));
      return true;
    });
  });
  liste.nettoyer();
  return std::move(liste).textes();
}

// Indexes the candidates by small-letter key and reads the dictionary once, rather than searching
// it for each candidate. The result is parallel to `candidats`.
std::vector<bool> candidats_connus(const std::vector<std::string>& candidats, std::string_view contenu_dico,
                                   const std::function<void(int)>& progression) {
  std::vector<bool> connus(candidats.size(), false);
  // A key leads to several indices, so candidates equal but for case are all marked by one
  // matching line.
  std::unordered_map<std::string, std::vector<size_t>> restants;
  restants.reserve(candidats.size());
  for (size_t i = 0; i < candidats.size(); ++i) restants[cp1252::lower(candidats[i])].push_back(i);
  if (restants.empty()) return connus;

  Decodeur_dico decodeur;
  std::string cle;
  int montre = 0;
  size_t lus = 0;  // bytes, each line counted with a CR LF end
  const size_t total = contenu_dico.size();
  parcourir_lignes_fichier(contenu_dico, [&](std::string_view ligne) {
    en_minuscules(decodeur.decoder(ligne), cle);
    if (const auto it = restants.find(cle); it != restants.end()) {
      for (const size_t i : it->second) connus[i] = true;
      restants.erase(it);
    }
    lus += ligne.size() + 2;
    if (progression) {
      // Each line counted with a CR LF, the last may take the count past the total.
      if (jauge_monte(montre, std::min(100, pourcentage(lus, total, Arrondi_pourcentage::entier)))) progression(montre);
    }
    // Reading stops once each candidate has been found, so the progress shown may end below 100.
    return !restants.empty();
  });
  return connus;
}

namespace {

// Writes the new entries, from the last of the sorted list to the first, in
// front of the old file; false when the rewrite failed.
bool ecrire_nouveaux(const std::vector<std::string>& a_ecrire_trie, const Fichier_dico& dico, Bilan_envoi& bilan) {
  // Reversed: "abri", "bateau", "chaise" go to the head of the file as "chaise", "bateau", "abri".
  bilan.nouveaux.assign(a_ecrire_trie.rbegin(), a_ecrire_trie.rend());
  // Nothing new counts as success: the file is not rewritten and the count keeps its initial
  // value.
  if (bilan.nouveaux.empty()) return true;
  if (!ecrire_dico_en_tete(chemin_dico(), chemin_dico_tmp(), bilan.nouveaux, dico.contenu)) {
    // Replaces the `termine` the callers set beforehand, so they must set it before this call, not
    // after.
    bilan.issue = Bilan_envoi::Issue::echec_ecriture;
    bilan.nouveaux.clear();
    return false;
  }
  bilan.enregistres = static_cast<long>(bilan.nouveaux.size());
  return true;
}

// Stops a command before it changes anything: the rewrite puts the old contents back behind the
// new entries, so it needs them to have been read.
bool dico_lisible(const Fichier_dico& dico, Poste_dico& dialogue, Bilan_envoi& bilan) {
  if (dico.utilisable()) return true;
  bilan.issue = Bilan_envoi::Issue::dico_illisible;
  dialogue.informer(message_dico_illisible(langue_correction().nom_dico()), titre_envoi_dico(),
                    Poste_dico::Icone::exclamation);
  return false;
}

}  // namespace

Bilan_envoi envoyer_texte_dico(std::string_view texte_entier, Poste_dico& dialogue, Suivi_envoi& suivi) {
  Bilan_envoi bilan;
  if (!dialogue.demander(question_envoi_dico(), titre_envoi_dico(), Poste_dico::Icone::information)) return bilan;
  const Fichier_dico dico = lire_fichier_dico(chemin_dico());
  if (!dico_lisible(dico, dialogue, bilan)) return bilan;

  drapeau_extraction().arreter();
  avancement().etape("Enregistrement dico.");
  avancement().pourcentage(0);
  suivi.ouvrir();

  std::vector<std::string> candidats = candidats_texte_entier(texte_entier);
  // Counted before nettoyer_candidats, so remaining duplicates weigh in the decision to ask.
  if (candidats.size() > kCandidatsMaxi &&
      !dialogue.demander(question_texte_trop_long(), titre_envoi_dico(), Poste_dico::Icone::question)) {
    suivi.fermer();
    bilan.issue = Bilan_envoi::Issue::abandonne;
    return bilan;
  }
  nettoyer_candidats(candidats);

  const std::vector<bool> connus = candidats_connus(candidats, dico.contenu);
  std::vector<std::string> a_ecrire;
  for (size_t i = 0; i < candidats.size(); ++i) {
    if (!connus[i]) {
      a_ecrire.push_back(candidats[i]);
      suivi.nouveaux(static_cast<long>(a_ecrire.size()));
    }
    // Uses the index before it advances, so four candidates show 0, 25, 50 and 75, not 100.
    suivi.progression(pourcentage(i, candidats.size(), Arrondi_pourcentage::entier));
    // A stop keeps what was gathered so far: those entries are still written below.
    if (suivi.arret_demande()) break;
  }
  suivi.fermer();

  bilan.issue = Bilan_envoi::Issue::termine;
  const bool ecrit = ecrire_nouveaux(a_ecrire, dico, bilan);
  message_final(dialogue, ecrit, bilan.enregistres);
  avancement().etape("Attente");
  return bilan;
}

Bilan_envoi envoyer_selection_dico(std::string_view selection, Poste_dico& dialogue) {
  if (!dialogue.demander(question_envoi_dico(), titre_envoi_dico(), Poste_dico::Icone::aucune)) return {};
  return envoyer_groupes_dico(selection, dialogue, true);
}

// Asks no question first. With `compter` false a successful run shows no message, but an
// unreadable dictionary or a failed rewrite is still reported.
Bilan_envoi envoyer_groupes_dico(std::string_view selection, Poste_dico& dialogue, bool compter) {
  Bilan_envoi bilan;
  const Fichier_dico dico = lire_fichier_dico(chemin_dico());
  if (!dico_lisible(dico, dialogue, bilan)) return bilan;

  // Set after the readability check, so the early return above has no hourglass to take down.
  dialogue.sablier(true);
  avancement().etape("Enregistrement dico.");
  avancement().pourcentage(0);

  const std::vector<std::string> candidats = candidats_selection(selection);
  std::vector<std::string> a_ecrire;
  if (!candidats.empty()) {
    const std::vector<bool> connus =
        candidats_connus(candidats, dico.contenu, [](int p) { avancement().pourcentage(p); });
    for (size_t i = 0; i < candidats.size(); ++i)
      if (!connus[i]) a_ecrire.push_back(candidats[i]);
    // Some remain only when the whole file was read.
    if (!a_ecrire.empty()) avancement().pourcentage(100);
  }
  bilan.issue = Bilan_envoi::Issue::termine;
  const bool ecrit = ecrire_nouveaux(a_ecrire, dico, bilan);
  systeme::retirer(chemin_dico_tmp());
  // Taken down before message_final, so the message box does not appear under an hourglass.
  dialogue.sablier(false);
  if (compter || !ecrit) message_final(dialogue, ecrit, bilan.enregistres);
  avancement().etape("Attente");
  avancement().pourcentage(0);
  return bilan;
}
