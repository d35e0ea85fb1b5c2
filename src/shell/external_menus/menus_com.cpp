/*
 * Turns the lines of menus.com into a list of fixed positions, derives from that list which
 * submenus and items show, and writes it back. A blank is kVide in the list but an empty line in
 * the file, so it is converted at both ends: liste_depuis_lignes on reading, ecrire_menus on
 * writing. Separately, lancement splits one command line into program, arguments and folder,
 * probing the disk to find where an unquoted path ends.
 */
#include "shell/external_menus/menus_com.h"

#include <system_error>

#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/process.h"

namespace menus_ext {

namespace {

bool blanc(char c) { return c == ' ' || c == '\t'; }

// A file (not a folder) of that name.
bool fichier_existant(const std::string& chemin) {
  std::error_code e;
  // Whatever is reported in e is not examined; the two answers decide. Without the folder test,
  // lancement could take the folder "C:\Outils" as the program of "C:\Outils b\a.exe".
  return systeme::existe(chemin, e) && !systeme::est_dossier(chemin, e);
}

std::string dossier_de(const std::string& programme) {
  const size_t n = programme.find_last_of("/\\");
  if (n == std::string::npos) return "";
  // A separator at index 0 is the root itself; cutting before it would give "", which means no
  // folder.
  if (n == 0) return programme.substr(0, 1);
  return programme.substr(0, n);
}

}  // namespace

Liste_menus liste_vide() { return Liste_menus(kLignes, kVide); }

Liste_menus liste_depuis_lignes(const std::vector<std::string>& lignes) {
  Liste_menus l = liste_vide();
  for (int i = 0; i < kLignes && i < static_cast<int>(lignes.size()); ++i) l[i] = lignes[i].empty() ? kVide : lignes[i];
  return l;
}

Liste_menus lire_menus() {
  const auto lignes = read_lines(chemin_programme(kFichierMenus));
  return lignes ? liste_depuis_lignes(*lignes) : liste_vide();
}

bool ecrire_menus(const Liste_menus& liste) {
  std::vector<std::string> lignes;
  for (int i = 0; i < kLignes; ++i) {
    // A list shorter than kLignes is padded with blanks and a longer one is cut, so the file gets
    // 82 lines.
    const std::string& p = i < static_cast<int>(liste.size()) ? liste[i] : kVide;
    lignes.push_back(p == kVide ? "" : p);
  }
  return write_lines_atomically(chemin_programme(kFichierMenus), chemin_programme(kFichierMenusTmp), lignes);
}

Menus_construits construire(const Liste_menus& liste) {
  Menus_construits c;
  for (int m = 0; m < 2; ++m) {
    Sous_menu& s = c.menus[m];
    // at() throws std::out_of_range on a list that is too short, so pass one from liste_vide,
    // liste_depuis_lignes or lire_menus.
    s.titre = liste.at(position_titre(m));
    bool une = false;
    for (int j = 0; j < kEntrees; ++j) {
      s.legendes[j] = liste.at(position_legende(m, j));
      // Items stay marked visible while their submenu is hidden; blank captions are filtered out
      // only once the submenu shows.
      s.visibles[j] = true;
      une = une || s.legendes[j] != kVide;
    }
    s.visible = une && s.titre != kVide;
    if (s.visible) {
      c.separateur = true;
      for (int j = 0; j < kEntrees; ++j) s.visibles[j] = s.legendes[j] != kVide;
    }
  }
  return c;
}

std::string texte_de_liste(std::string_view saisie) {
  size_t debut = 0;
  size_t fin = saisie.size();
  while (debut < fin && saisie[debut] == ' ') ++debut;
  while (fin > debut && saisie[fin - 1] == ' ') --fin;
  // Only spaces are trimmed: "  a b " becomes "a b", and a tab at either end is kept.
  return debut == fin ? std::string(kVide) : std::string(saisie.substr(debut, fin - debut));
}

std::string texte_de_boite(const std::string& position) { return position == kVide ? "" : position; }

Lancement lancement(std::string_view commande) {
  Lancement l;
  // The line read as the system's names: its blanks, quotes and backslashes
  // are the same bytes in both, so it splits the same.
  const std::string noms = systeme::nom_du_texte(commande);
  size_t i = 0;
  while (i < noms.size() && blanc(noms[i])) ++i;
  const std::string_view ligne = std::string_view(noms).substr(i);
  if (ligne.empty()) return l;
  std::string_view reste;
  if (ligne.front() == '"') {
    const platform::CommandLine c = platform::split_command_line(ligne);
    l.programme = c.program;
    l.arguments = c.arguments;
  } else {
    // The longest prefix ending at a space (or the whole line) that is a file.
    size_t fin = std::string_view::npos;
    // For "C:\Mes outils\a.exe b.txt" the whole line is tried first, then "C:\Mes outils\a.exe";
    // if that file exists the search stops and " b.txt" is left for the arguments.
    for (size_t n = ligne.size();;) {
      if (fichier_existant(std::string(ligne.substr(0, n)))) {
        fin = n;
        break;
      }
      const size_t espace = ligne.find_last_of(" \t", n - 1);
      if (espace == std::string_view::npos || espace == 0) break;
      n = espace;
      while (n > 0 && blanc(ligne[n - 1])) --n;
      if (n == 0) break;
    }
    if (fin == std::string_view::npos) {
      fin = 0;
      while (fin < ligne.size() && !blanc(ligne[fin])) ++fin;
    }
    l.programme = std::string(ligne.substr(0, fin));
    reste = ligne.substr(fin);
    // The rest split by the same rules, after a stand-in program word.
    l.arguments = platform::split_command_line(std::string("x ") + std::string(reste)).arguments;
  }
  l.dossier = dossier_de(l.programme);
  return l;
}

}  // namespace menus_ext
