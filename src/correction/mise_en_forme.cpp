#include "correction/mise_en_forme.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/dictionary/ligne_dico.h"

namespace {

// Dictionary lines read between two yields while the dictionary is indexed.
constexpr std::size_t kLignesEntreCessions = 1000;
// Shortest time between two showings of the text in the box.
constexpr auto kIntervalleAffichage = std::chrono::milliseconds(200);

// The words of the dictionary's word groups. The case of a word is informed
// only by the groups that hold it: an entry that is the word alone says
// nothing, and a word of a group counts whether it opens, closes or stands
// inside the group (the entry begins with it and a space, holds a space, it
// and a space, or ends with a space and it).
class Mots_des_groupes {
 public:
  void ajouter_entree(std::string_view entree) {
    if (entree.find(' ') == std::string_view::npos) return;
    std::size_t debut = 0;
    while (debut <= entree.size()) {
      std::size_t fin = entree.find(' ', debut);
      if (fin == std::string_view::npos) fin = entree.size();
      if (fin > debut) mots_.emplace(entree.substr(debut, fin - debut));
      debut = fin + 1;
    }
  }
  bool contient(const std::string& forme) const { return mots_.count(forme) != 0; }

 private:
  std::unordered_set<std::string> mots_;
};

// Whether some entry of the dictionary may hold a space. Every byte of an
// entry comes from the file after the first byte of a line (that byte counts
// the characters shared with the line before, a space for none), so a file
// whose every space opens a line holds no word group.
bool espace_dans_une_entree(const std::string& contenu) {
  for (std::size_t p = contenu.find(' '); p != std::string::npos; p = contenu.find(' ', p + 1))
    if (p != 0 && contenu[p - 1] != '\n') return true;
  return false;
}

// The last index made and the dictionary it was made from, kept for the
// next passes: comparing the file with it costs far less than indexing it
// again at every page.
struct Index_garde {
  std::string contenu;
  std::shared_ptr<const Mots_des_groupes> mots;
};

Index_garde& index_garde() {
  static Index_garde g;
  return g;
}

enum class Contexte { majuscule_initiale, minuscules, inchange };

// A sentence ends before the word.
bool fin_de_phrase(uint8_t c) { return c == '.' || c == ':' || c == '?' || c == '!'; }

// The sentence goes on: a comma, a semicolon, one of the accented small
// letters that end French words, or a code from "A" to "z" (the letters and
// the six signs between the two alphabets).
bool suite_de_phrase(uint8_t c) {
  return c == ',' || c == ';' || c == 0xE0 /* à */ || c == 0xE9 /* é */ || c == 0xE8 /* è */ || c == 0xF9 /* ù */ ||
         c == 0xF4 /* ô */ || (c >= 'A' && c <= 'z');
}

std::optional<Contexte> selon(uint8_t c, bool tiret_ouvre) {
  if (fin_de_phrase(c) || (tiret_ouvre && c == '-')) return Contexte::majuscule_initiale;
  if (suite_de_phrase(c)) return Contexte::minuscules;
  return std::nullopt;
}

// What the text before a word (starting at index s) says of a word going to
// small letters. avant(k) is the character k places before the word.
Contexte contexte(std::string_view texte, std::size_t s) {
  if (s == 0) return Contexte::majuscule_initiale;
  auto avant = [&](std::size_t k) { return static_cast<uint8_t>(texte[s - k]); };
  const bool debut_ligne = s >= 2 && avant(2) == '\r' && avant(1) == '\n';
  // The line before ends with a space.
  if (s >= 4 && debut_ligne && avant(3) == ' ')
    if (auto c = selon(avant(4), false)) return *c;
  if (s >= 3 && debut_ligne)
    if (auto c = selon(avant(3), false)) return *c;
  if (s >= 2)
    if (auto c = selon(avant(2), true)) return *c;
  return Contexte::inchange;
}

class Passe {
 public:
  Passe(std::string& texte, const std::string& chemin_dictionnaire, Avancement& avancement,
        const Affichage_mise_en_forme& affichage)
      : texte_(texte), chemin_(chemin_dictionnaire), avancement_(avancement), affichage_(affichage) {}

  bool executer() {
    avancement_.etape("Mise en forme");
    avancement_.pourcentage(0);
    const std::size_t n = texte_.size();
    std::size_t debut_course = 0;
    for (std::size_t i = 0; i <= n; ++i) {
      if (i == n || texte_[i] == ' ' || texte_[i] == '\r') {
        std::size_t s = debut_course;
        if (s < i && s > 0 && texte_[s] == '\n' && texte_[s - 1] == '\r') ++s;
        if (s < i) {
          dernier_debut_ = s + 1;
          if (!decider(s, i - s)) return arret();
        }
        debut_course = i + 1;
      }
      ceder();
      if (!extraction_en_cours()) return arret();
      montrer_si_temps();
      if (n == 0) continue;
      const int valeur = pourcentage(dernier_debut_, n, Arrondi_pourcentage::entier);
      if (jauge_change(barre_, valeur)) avancement_.pourcentage(valeur);
    }
    montrer();
    return true;
  }

 private:
  bool arret() {
    montrer();
    return false;
  }

  // Decides the word at [s, s + longueur) and writes it in place; false when
  // a stop came while the dictionary was read.
  bool decider(std::size_t s, std::size_t longueur) {
    const std::string_view mot(texte_.data() + s, longueur);
    std::size_t egaux_capitale = 0, egaux_minuscule = 0;
    for (char ch : mot) {
      const auto c = static_cast<uint8_t>(ch);
      egaux_capitale += cp1252::upper(c) == c;
      egaux_minuscule += cp1252::lower(c) == c;
    }
    bool marque_minuscules = egaux_minuscule == longueur;
    bool marque_capitales = egaux_capitale == longueur;
    const std::string minuscules = cp1252::lower(mot);
    const std::string capitales = cp1252::upper(mot);
    // For a word in one case, or without letters, every path gives the same
    // outcome: only a word that mixes both asks the dictionary.
    if (!marque_minuscules && !marque_capitales) {
      if (!mots_groupes_ && !indexer_dictionnaire()) return false;
      marque_minuscules = mots_groupes_->contient(minuscules);
      marque_capitales = mots_groupes_->contient(capitales);
    }
    const bool en_minuscules =
        marque_minuscules != marque_capitales ? marque_minuscules : egaux_minuscule >= egaux_capitale;
    std::string decide;
    if (!en_minuscules) {
      decide = capitales;
    } else {
      switch (contexte(texte_, s)) {
        case Contexte::majuscule_initiale:
          decide = minuscules;
          decide[0] = static_cast<char>(cp1252::upper(static_cast<uint8_t>(decide[0])));
          break;
        case Contexte::minuscules: decide = minuscules; break;
        case Contexte::inchange: return true;
      }
    }
    if (texte_.compare(s, longueur, decide) != 0) {
      std::copy(decide.begin(), decide.end(), texte_.begin() + static_cast<std::ptrdiff_t>(s));
      a_montrer_ = true;
    }
    return true;
  }

  // Reads the dictionary once for the pass, yielding every so many lines;
  // false when a stop came meanwhile.
  bool indexer_dictionnaire() {
    Fichier_dico fichier = lire_fichier_dico(chemin_);
    Index_garde& garde = index_garde();
    if (fichier.etat == Fichier_dico::Etat::lu && garde.mots && garde.contenu == fichier.contenu) {
      mots_groupes_ = garde.mots;
      return true;
    }
    auto mots = std::make_shared<Mots_des_groupes>();
    bool arrete = false;
    std::size_t lignes = 0;
    const bool groupes_possibles = espace_dans_une_entree(fichier.contenu);
    if (fichier.etat == Fichier_dico::Etat::lu && groupes_possibles) {
      parcourir_dico(fichier.contenu, [&](std::string_view, std::string_view entree) {
        mots->ajouter_entree(entree);
        if (++lignes % kLignesEntreCessions == 0) {
          ceder();
          if (!extraction_en_cours()) {
            arrete = true;
            return false;
          }
        }
        return true;
      });
    }
    if (arrete) return false;
    mots_groupes_ = mots;
    if (fichier.etat == Fichier_dico::Etat::lu) {
      garde.contenu = std::move(fichier.contenu);
      garde.mots = std::move(mots);
    }
    return true;
  }

  void montrer_si_temps() {
    if (!a_montrer_) return;
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant - dernier_affichage_ < kIntervalleAffichage) return;
    dernier_affichage_ = maintenant;
    montrer();
  }

  void montrer() {
    if (!a_montrer_) return;
    a_montrer_ = false;
    if (affichage_.montrer) affichage_.montrer(texte_);
  }

  std::string& texte_;
  const std::string& chemin_;
  Avancement& avancement_;
  const Affichage_mise_en_forme& affichage_;
  std::shared_ptr<const Mots_des_groupes> mots_groupes_;
  // 1-based start of the last word found; the first word starts at 1.
  std::size_t dernier_debut_ = 1;
  int barre_ = 0;
  bool a_montrer_ = false;
  std::chrono::steady_clock::time_point dernier_affichage_ = std::chrono::steady_clock::now();
};

// The box is read-only for the pass's whole life, whichever way it ends.
class Protection {
 public:
  explicit Protection(const Affichage_mise_en_forme& a) : a_(a) {
    if (a_.proteger) a_.proteger(true);
  }
  ~Protection() {
    if (a_.proteger) a_.proteger(false);
  }
  Protection(const Protection&) = delete;
  Protection& operator=(const Protection&) = delete;

 private:
  const Affichage_mise_en_forme& a_;
};

}  // namespace

bool mise_en_forme(std::string& texte, const std::string& chemin_dictionnaire, Avancement& avancement,
                   const Affichage_mise_en_forme& affichage) {
  const Protection protection(affichage);
  return Passe(texte, chemin_dictionnaire, avancement, affichage).executer();
}
