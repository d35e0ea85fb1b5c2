#pragma once
// The correction dictionary of the spelling benchmarks and a page of
// recognised text made of its words.
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <random>
#include <string>

#include "common/binary_file.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/spelling/dico_orthographe.h"

namespace {

constexpr long kEntreesGenerees = 300000;

std::string contenu_dico() {
  char exe[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    const auto livre =
        std::filesystem::path(std::string(exe, n)).parent_path().parent_path() / "programme" / "dico.zub";
    std::string contenu;
    if (read_whole_file(livre.string(), contenu) && !contenu.empty()) return contenu;
  }
  // Words in base 26, as full lines.
  std::string contenu;
  for (long i = 0; i < kEntreesGenerees; ++i) {
    std::string m;
    for (long v = i, c = 0; c < 5; ++c, v /= 26) m.insert(m.begin(), static_cast<char>('a' + v % 26));
    contenu += ligne_dico_pleine(m) + "\r\n";
  }
  return contenu;
}

const Dico_orthographe& dico() {
  static const Dico_orthographe d = Dico_orthographe::depuis_contenu(contenu_dico());
  return d;
}

// Lines of about 70 characters made of dictionary words, one in six with a
// recognition confusion (e read as c, l as i, v as u, o as 0).
std::string page_orthographe(size_t longueur) {
  const Dico_orthographe& d = dico();
  std::mt19937 alea(12345);
  std::string texte, ligne;
  while (texte.size() < longueur) {
    std::string mot(d.entree(alea() % d.taille()));
    if (alea() % 6 == 0) {
      for (auto& c : mot) {
        if (c == 'e') c = 'c';
        else if (c == 'l') c = 'i';
        else if (c == 'v') c = 'u';
        else if (c == 'o') c = '0';
      }
    }
    if (!ligne.empty()) ligne += alea() % 8 == 0 ? "\xA4" : " ";
    ligne += mot;
    if (ligne.size() > 65) {
      texte += ligne + "\r\n";
      ligne.clear();
    }
  }
  return texte.substr(0, longueur);
}

}  // namespace
