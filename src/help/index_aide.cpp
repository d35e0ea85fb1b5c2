/*
 * Turns a fixed UTF-8 table of help entries into topic lists, lists of page titles and page
 * numbers. index_aide() converts the table to Windows-1252 once, and the other functions read that
 * one shared copy. remplir_sujets and lister_pages_sujet both count depth in keyword slots, empty
 * ones included, so a topic listed at a depth finds its pages at that same depth. A title from the
 * second list can then go to page_du_titre for its page number. Topics and titles are compared as
 * Windows-1252 bytes, so callers must pass them in that encoding.
 */
#include "help/index_aide.h"

#include <algorithm>
#include <set>

#include "common/cp1252.h"
#include "common/nombres.h"

namespace {

struct Ligne_index {
  const char* titre_numerote;
  const char* mots_cles;
};

// UTF-8 here; the index is converted once, at first use. Three keyword
// lists lack their final ";": the index receives it when it is built.
const Ligne_index kIndex[] = {
    {"01Avant propos", "Avant propos;"},
    {"02Généralités", "Généralités;OCR;"},
    {"03Fenêtre principale", "Fenêtre principale;"},
    {"04Coche Pas à pas", "Coche Pas à pas;Pas à pas;coche"},
    {"05Edition", "Edition;"},
    {"06Aide au texte", ";Aide au texte;"},
    {"07Filtres", "Filtres;AND;OR;COLLE;zones;Automatique;"},
    {"08Macros", "Macros;"},
    {"09Zones de texte", "Zones de texte;texte;zones;"},
    {"10Zones d'image", "Charger;Zones d'image;Images;zones;"},
    {"10Charger", "Charger;presse papier;objet Ole"},
    {"10Charger", "Ouvrir;fichier"},
    {"11Zones d'extraction", "Zones d'extraction;extraction;zones;exclusion;filtre;"},
    {"12Commande dictionnaire", ";Commande dictionnaire;dictionnaire;commande;"},
    {"13Fenêtre de texte", "Fenêtre de texte;Fenêtre;Texte;"},
    {"14Police", "Police;Caractères;Ecran;Boîte de dialogue;Dialogue police;"},
    {"15Extraire", "Extraire;Commande;Zones;extraction;"},
    {"16Enregistrer / Exporter", "Enregistrer / Exporter;Enregistrer;Velk;Kestrun;programmes;"},
    {"17Module de formes", "Module de formes;formes;trier;supprimer;double;décompresser;"},
    {"18Commande quitter", ";Module de formes: Quitter;Quitter;"},
    {"19Commande trier", ";Module de formes: Trier;trier;"},
    {"20Supprimer doubles", ";Supprimer doubles;Supprimer;Doubles;"},
    {"21Commandes < >", ";Module de formes: < >;< >;"},
    {"22Commande police", ";Module de formes: police;police;"},
    {"23Fenêtre de formes", ";fenêtre de formes: formes;formes;fenêtre formes;"},
    {"24Commandes diverses", ";fenêtre de formes: divers;divers;texte;zone;caractère;compressé;décompresser;"},
    {"25Editeur", "Editeur;précis;caractères;mémoire;"},
    {"26Démonstration", "Démonstration;Exemples;"},
    {"26Exemples", "Exemples;Démonstration;"},
    {"27Démonstration 1", ";Exemple 1;Démonstration;Exemples;"},
    {"27Exemple 1", ";Démonstration 1;Exemples;Démonstration;"},
    {"28Démonstration 2", ";Exemple 2;Démonstration;Exemples;"},
    {"28Exemple 2", ";Démonstration 2;Exemples;Démonstration;"},
    {"29Démonstration 3", ";Exemple 3;Démonstration;Exemples;"},
    {"29Exemple 3", ";Démonstration 3;Exemples;Démonstration;"},
    {"30Démonstration 4", ";Exemple 4;Démonstration;Exemples;"},
    {"30Exemple 4", ";Démonstration 4;Exemples;Démonstration;"},
    {"31Conseils et astuces", "Conseils et astuces;Conseils;Astuces;"},
    {"32Installation, dépannage", "Installation, dépannage;Virus;désinstallation;dépannage;"},
    {"33Droits/distribution", "Droits / distribution;distribution;Adresse;droits;"},
    {"34Traducteur", "Traducteur;Englais;français;dictionnaire;"},
    {"35Fenêtre principale", ";Fenêtre principale;Englais;français;dictionnaire;"},
    {"36Fenêtre hortographe", ";Fenêtre hortographe;hortographe;Englais;français;dictionnaire;"},
    {"37Fenêtre synonyme", ";Fenêtre synonyme;synonyme;Englais;français;dictionnaire;"},
    {"38A noter", ";Fenêtre synonyme;notes;Englais;français;dictionnaire;"},
    {"39Exemple", ";Exemple;traduction;Englais;français;dictionnaire;"},
    {"40Executer", "Programme;Executer;menu actif;menu dynamique;"},
};

// The keyword list cut just after its n-th ";" (whole when it has fewer).
std::string coupee(const std::string& mots, int n) {
  // p stands just past the last ";" taken. With n = 1, ";Aide au texte;" is cut to ";" alone,
  // which is how a sub-page entry stays out of depth 0; n = 0 gives an empty string.
  size_t p = 0;
  for (int k = 0; k < n; ++k) {
    const size_t q = mots.find(';', p);
    if (q == std::string::npos) return mots;
    p = q + 1;
  }
  return mots.substr(0, p);
}

// The set answers whether a text was met before, the vector keeps the order of first appearance;
// both must be passed together from call to call.
bool ajouter_une_fois(std::vector<std::string>& liste, std::set<std::string>& vus, const std::string& texte) {
  if (!vus.insert(texte).second) return false;
  liste.push_back(texte);
  return true;
}

// An entry's keywords cut at one depth, as they stand and in small letters.
struct Mots_coupes {
  std::string mots;
  std::string minuscules;
};

// Whether the keywords hold the topic: they begin with `en_tete` (the topic
// and ";") or hold `au_milieu` (";", the topic in small letters, ";").
bool tient_sujet(const Mots_coupes& m, const std::string& en_tete, const std::string& au_milieu) {
  // The first keyword has no ";" before it, so it needs this test of its own, and here case
  // counts. Later keywords are compared in small letters: "Extraction" finds ";extraction;" in
  // "Zones d'extraction;extraction;zones;".
  if (m.mots.compare(0, en_tete.size(), en_tete) == 0) return true;
  return m.minuscules.find(au_milieu) != std::string::npos;
}

}  // namespace

// Drops the two digits; a text shorter than two characters gives an empty title, since substr(2)
// would throw on it.
std::string Entree_index_aide::titre() const { return titre_numerote.size() < 2 ? "" : titre_numerote.substr(2); }

int Entree_index_aide::page() const {
  return static_cast<int>(nombre_en_tete(titre_numerote.substr(0, 2)).value_or(0));
}

const std::vector<Entree_index_aide>& index_aide() {
  static const std::vector<Entree_index_aide> index = [] {
    std::vector<Entree_index_aide> v;
    for (const Ligne_index& l : kIndex) {
      // Entree_index_aide puts the keywords first and the title second, the reverse of
      // Ligne_index.
      Entree_index_aide e{cp1252::from_utf8(l.mots_cles), cp1252::from_utf8(l.titre_numerote)};
      // remplir_sujets takes a keyword only when it finds the ";" that ends it: without this,
      // "coche" in "Coche Pas à pas;Pas à pas;coche" would be lost at depth 2.
      if (e.mots_cles.empty() || e.mots_cles.back() != ';') e.mots_cles += ';';
      v.push_back(std::move(e));
    }
    return v;
  }();
  return index;
}

std::vector<std::string> remplir_sujets(int profondeur) {
  std::vector<std::string> sujets;
  std::set<std::string> vus;
  for (const Entree_index_aide& e : index_aide()) {
    size_t p = 0;
    // Depth d makes d + 1 passes, one slot each, so a negative depth lists nothing.
    for (int passe = 0; passe <= profondeur; ++passe) {
      // Past the end, or only the final ";" left: nothing more to take.
      if (p + 1 >= e.mots_cles.size()) break;
      const size_t q = e.mots_cles.find(';', p);
      if (q == std::string::npos) break;
      const std::string mot = e.mots_cles.substr(p, q - p);
      // An empty slot adds no topic but still uses up its pass: ";Aide au texte;" gives nothing at
      // depth 0 and "Aide au texte" at depth 1.
      if (!mot.empty()) ajouter_une_fois(sujets, vus, mot);
      p = q + 1;
    }
  }
  return sujets;
}

std::vector<std::string> lister_pages_sujet(const std::string& sujet, int profondeur) {
  const std::vector<std::string> sujets =
      sujet == kTousSujets ? remplir_sujets(profondeur) : std::vector<std::string>{sujet};
  const std::vector<Entree_index_aide>& index = index_aide();
  // Cutting and lowering depend on the entry and the depth, not on the topic, so they are done
  // once here rather than for each topic of "[Tous]". coupes[k] must stay in step with index[k].
  std::vector<Mots_coupes> coupes;
  coupes.reserve(index.size());
  for (const Entree_index_aide& e : index) {
    // The same d + 1 slots as in remplir_sujets. For "texte", "Zones de texte;texte;zones;" is cut
    // to "Zones de texte;texte;" at depth 1 and matches; at depth 0 only "Zones de texte;" is left
    // and it does not.
    std::string mots = coupee(e.mots_cles, profondeur + 1);
    std::string minuscules = cp1252::lower(mots);
    coupes.push_back({std::move(mots), std::move(minuscules)});
  }
  std::vector<std::string> titres;
  std::set<std::string> vus;
  for (const std::string& t : sujets) {
    const std::string en_tete = t + ";";
    std::string au_milieu = ";";
    au_milieu += cp1252::lower(t);
    au_milieu += ';';
    // Topics are the outer loop, so for "[Tous]" the titles follow the order of the topics first,
    // then that of the index. Entries with the same title, such as the two "10Charger", give one
    // line.
    for (size_t k = 0; k < index.size(); ++k)
      if (tient_sujet(coupes[k], en_tete, au_milieu)) ajouter_une_fois(titres, vus, index[k].titre());
  }
  return titres;
}

// A title may stand at several pages: "Fenêtre principale" is at 03 and 35, and the answer is 3.
std::optional<int> page_du_titre(const std::string& titre) {
  for (const Entree_index_aide& e : index_aide())
    if (e.titre() == titre) return e.page();
  return std::nullopt;
}
