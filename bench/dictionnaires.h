#pragma once
// Dictionaries for the benchmarks: one of the size shipped (the French word
// list when Debian's is installed, about 345,000 entries, else as many made-up
// words), and the 700,000 entries of the dictionary editor's tests, shuffled
// or as the editor's save leaves them.
#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/langue.h"
#include "common/program.h"
#include "common/text_file.h"
#include "correction/dictionary/ajout_fichier.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/dictionary/poste_dico.h"
#include "correction/dictionary/tri_dico_listes.h"
#include "dossier_temporaire.h"

namespace dictionnaires {

// Word i: letters in base 26, most significant first, after a fixed prefix.
inline std::string mot(long i, const char* prefixe) {
  std::string s;
  for (int c = 0; c < 5; ++c, i /= 26) s.insert(s.begin(), static_cast<char>('a' + i % 26));
  return prefixe + s;
}

// A dictionary of the size shipped, written as the program's own adding
// command writes it into chemin_dico() of the current program folder. Returns
// the file's bytes; `entrees` receives the number of entries.
inline std::string ecrire_dico_livre(long* entrees = nullptr) {
  std::string liste;
  if (!read_whole_file("/usr/share/dict/french", liste))
    for (long i = 0; i < 345000; ++i) liste += mot(i, "dico") + "\n";
  Ajout_dico ajout(chemin_dico(), chemin_dico_tmp(), "");
  parcourir_lignes_fichier(liste, [&](std::string_view l) { return ajout.traiter_ligne(cp1252::from_utf8(l)); });
  ajout.vider();
  if (entrees != nullptr) *entrees = ajout.ecrits();
  std::string contenu;
  read_whole_file(chemin_dico(), contenu);
  return contenu;
}

// A proofread page of text: `lignes` lines of 12 words.
inline std::string texte(long lignes) {
  std::string t;
  for (long l = 0; l < lignes; ++l) {
    for (int w = 0; w < 12; ++w) t += mot(l * 12 + w, w % 3 ? "mot" : "le") + " ";
    t += "\r\n";
  }
  return t;
}

inline constexpr long kEntreesEditeur = 700000;

// Entry i of the editor's dictionary: a prefix, then letters in base 26; every
// seventh one starts with a capital, so that case ties occur.
inline std::string mot_editeur(long i) {
  std::string s;
  for (int c = 0; c < 6; ++c, i /= 26) s.insert(s.begin(), static_cast<char>('a' + i % 26));
  std::string m = "dico" + s;
  if (i % 7 == 0) m[0] = 'D';
  return m;
}

inline std::vector<std::string> entrees_melangees() {
  std::vector<std::string> e;
  e.reserve(kEntreesEditeur);
  for (long i = 0; i < kEntreesEditeur; ++i) e.push_back(mot_editeur(i));
  std::mt19937 hasard(12345);
  std::shuffle(e.begin(), e.end(), hasard);
  return e;
}

// Every entry on a full line, in the order given.
inline std::string fichier_pleines(const std::vector<std::string>& entrees) {
  std::string f;
  for (const auto& e : entrees) f += " " + e + "\r\n";
  return f;
}

// The file as the editor's save leaves it: lists sorted against each other,
// each written from its last entry, front-coded.
inline std::string fichier_range(const std::vector<std::string>& entrees) {
  Listes_dico l;
  charger_contenu_dico(l, fichier_pleines(entrees));
  trier_listes(l, [] { return 0.0; });
  return preparer_enregistrement(l).contenu;
}

// Answers yes to every question of the dictionary commands.
class Oui : public Poste_dico {
 public:
  bool demander(const std::string&, const std::string&, Icone) override { return true; }
  void informer(const std::string&, const std::string&, Icone) override {}
};

// A program folder of its own holding a dictionary of the size shipped, with
// French the correction language; remettre() puts its first bytes back.
class Dico_livre : public Dossier_temporaire {
 public:
  explicit Dico_livre(const char* nom) : Dossier_temporaire(nom) {
    langue_correction() = Langue_correction{};
    langue_correction().francais = 1;
    contenu_ = ecrire_dico_livre(&entrees_);
  }
  void remettre() const { rewrite_atomically(chemin_dico(), chemin_dico_tmp(), contenu_); }
  std::string lire() const {
    std::string c;
    read_whole_file(chemin_dico(), c);
    return c;
  }
  const std::string& contenu() const { return contenu_; }
  long entrees() const { return entrees_; }

 private:
  std::string contenu_;
  long entrees_ = 0;
};

}  // namespace dictionnaires
