#pragma once
// What an outside program prints, for the tests that read the editor's files
// back with another program's eyes.
#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace essai_rtf {

// The standard output of a shell command; empty when it cannot start.
inline std::string sortie_de(const std::string& commande) {
  std::string sortie;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(commande.c_str(), "r"), pclose);
  if (!p) return sortie;
  std::array<char, 4096> tampon;
  size_t n = 0;
  while ((n = fread(tampon.data(), 1, tampon.size(), p.get())) > 0) sortie.append(tampon.data(), n);
  return sortie;
}

}  // namespace essai_rtf
