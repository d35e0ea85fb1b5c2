#pragma once
// A program folder of its own under /tmp for a benchmark's files: the
// program folder while the object lives, removed with everything in it after.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/program.h"

class Dossier_temporaire {
 public:
  explicit Dossier_temporaire(const char* nom) {
    std::string modele = std::string("/tmp/scrivok-bench-") + nom + "-XXXXXX";
    chemin_ = ::mkdtemp(modele.data());
    chemin_ += "/";
    definir_dossier_programme(chemin_);
  }
  ~Dossier_temporaire() { std::filesystem::remove_all(chemin_); }
  Dossier_temporaire(const Dossier_temporaire&) = delete;
  Dossier_temporaire& operator=(const Dossier_temporaire&) = delete;
  std::string fichier(const char* nom) const { return chemin_ + nom; }

 private:
  std::string chemin_;
};
