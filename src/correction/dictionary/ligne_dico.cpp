/*
 * Turns dictionary lines into entries and back, and loads a dictionary file whole. Decoding
 * depends on order: a line dropped or moved changes what the lines after it mean, up to the next
 * one with a shared count of 0.
 */
#include "correction/dictionary/ligne_dico.h"

#include <algorithm>
#include <cerrno>

#include "common/binary_file.h"

namespace {
// The shared count is one character of code 32 + n.
constexpr int kCodeSansPartage = 32;
// The highest count one byte can carry (character 255).
constexpr size_t kPartageMaxi = 255 - kCodeSansPartage;
}  // namespace

const std::string& Decodeur_dico::decoder(std::string_view ligne) {
  if (ligne.empty()) {
    entree_.clear();
    return entree_;
  }
  const int code = static_cast<uint8_t>(ligne[0]);
  const size_t partages = code < kCodeSansPartage ? 0 : static_cast<size_t>(code - kCodeSansPartage);
  // After "maison", the line "&nette" has code 38, so 6 characters are kept and the entry becomes
  // "maisonnette". Without the min, a count beyond the old entry would pad it with null
  // characters.
  entree_.resize(std::min(partages, entree_.size()));
  entree_.append(ligne.substr(1));
  return entree_;
}

std::string decoder_ligne_dico(std::string_view precedente, std::string_view ligne) {
  if (ligne.empty()) return {};
  const int code = static_cast<uint8_t>(ligne[0]);
  const size_t partages = code < kCodeSansPartage ? 0 : static_cast<size_t>(code - kCodeSansPartage);
  std::string entree(precedente.substr(0, std::min(partages, precedente.size())));
  entree.append(ligne.substr(1));
  return entree;
}

std::string encoder_ligne_dico(std::string_view dernier_ecrit, std::string_view entree) {
  // A shared start longer than 223 characters is cut there so that the code fits one byte; the
  // rest is written out in full.
  const size_t borne = std::min({dernier_ecrit.size(), entree.size(), kPartageMaxi});
  size_t n = 0;
  while (n < borne && dernier_ecrit[n] == entree[n]) ++n;
  std::string ligne(1, static_cast<char>(kCodeSansPartage + n));
  ligne.append(entree.substr(n));
  return ligne;
}

std::string ligne_dico_pleine(std::string_view entree) {
  std::string ligne(1, ' ');
  ligne.append(entree);
  return ligne;
}

std::vector<std::string> entrees_dico(std::string_view contenu) {
  std::vector<std::string> entrees;
  entrees.reserve(static_cast<size_t>(std::count(contenu.begin(), contenu.end(), '\n')) + 1);
  parcourir_dico(contenu, [&](std::string_view, std::string_view entree) {
    entrees.emplace_back(entree);
    return true;
  });
  return entrees;
}

Fichier_dico lire_fichier_dico(const std::string& chemin) {
  Fichier_dico f;
  if (!read_whole_file(chemin, f.contenu)) {
    f.contenu.clear();
    // errno must still be the one the failed read left, so no call that may change it can go
    // before this test.
    f.etat = errno == ENOENT ? Fichier_dico::Etat::absent : Fichier_dico::Etat::illisible;
    return f;
  }
  f.etat = Fichier_dico::Etat::lu;
  return f;
}
