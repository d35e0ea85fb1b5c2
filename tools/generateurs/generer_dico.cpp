// Builds a shipped dictionary from a UTF-8 word list (Debian's wfrench or
// wamerican): each word converted to Windows-1252 and passed through the same
// tests and batches as the command that adds a text file to the dictionary.
//
//   scrivok_generer_dico <word list> <dictionary to write>
//
// Words with a character that Windows-1252 cannot hold are left out.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "correction/dictionary/ajout_fichier.h"
#include "correction/dictionary/ligne_dico.h"

int main(int argc, char** argv) {
  // --si-absent: keep a dictionary that is already there (the user may have
  // added words to it); the build passes it so that it never loses them.
  const bool si_absent = argc == 4 && std::string_view(argv[1]) == "--si-absent";
  if (argc != 3 && !si_absent) {
    std::fprintf(stderr, "usage: %s [--si-absent] <word list> <dictionary>\n", argv[0]);
    return 2;
  }
  const std::string source = argv[argc - 2];
  const std::string cible = argv[argc - 1];
  if (si_absent && std::filesystem::exists(cible)) return 0;
  std::string texte;
  if (!read_whole_file(source, texte)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], source.c_str());
    return 1;
  }
  // Start from an empty dictionary: the shipped file is made anew each time.
  Ajout_dico ajout(cible, cible + ".tmp", "");
  long ecartes = 0;
  bool ok = true;
  parcourir_lignes_fichier(texte, [&](std::string_view ligne) {
    const std::string mot = cp1252::from_utf8(ligne);
    if (cp1252::to_utf8(mot) != ligne) {
      ++ecartes;
      return true;
    }
    ok = ajout.traiter_ligne(mot);
    return ok;
  });
  ok = ok && ajout.vider();
  // An empty result still leaves a file, so that the build finds its output.
  if (ok && ajout.ecrits() == 0) ok = rewrite_atomically(cible, cible + ".tmp", std::string_view());
  if (!ok) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], cible.c_str());
    return 1;
  }
  std::printf("%s: %ld entries from %ld lines (%ld not in Windows-1252)\n", cible.c_str(), ajout.ecrits(),
              ajout.lignes_lues(), ecartes);
  return 0;
}
