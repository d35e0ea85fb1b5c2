#include "macros/fichiers_programme.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"

namespace macros {

namespace {

namespace fs = std::filesystem;

// The extensions of the files the program names, all of them in its folder.
constexpr std::string_view kExtensions[] = {"zub", "ini", "tmp", "qvx", "com", "sys", "bas", "jeu"};
// The numbered families: ocr.zu1, forme.cmp and forme.cm1, forme.ba1 …
constexpr std::string_view kFamillesChiffrees[] = {"zu", "ba"};
constexpr std::string_view kFamilleCompressee = "cm";
// Scratch pictures of fixed names.
constexpr std::string_view kNomsFixes[] = {"temp.bmp", "objet.bmp"};

std::string en_minuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool nom_du_programme(const std::string& nom) {
  const std::string n = en_minuscules(nom);
  for (std::string_view f : kNomsFixes)
    if (n == f) return true;
  const size_t point = n.rfind('.');
  if (point == std::string::npos) return false;
  const std::string_view ext = std::string_view(n).substr(point + 1);
  for (std::string_view e : kExtensions)
    if (ext == e) return true;
  for (std::string_view f : kFamillesChiffrees)
    if (ext.size() == 3 && ext.substr(0, 2) == f && std::isdigit(static_cast<unsigned char>(ext[2]))) return true;
  return ext.size() == 3 && ext.substr(0, 2) == kFamilleCompressee;
}

fs::path chemin_reel(const fs::path& p) {
  std::error_code ec;
  const fs::path r = systeme::chemin_reel(p.string(), ec);
  return ec ? p : r;
}

}  // namespace

bool fichier_du_programme(const std::string& chemin) {
  // The file a save would write, its links followed even to a name not made yet.
  const fs::path cible = chemin_reel(resolve_links(chemin));
  std::error_code ec;
  if (systeme::meme_fichier(cible.string(), "/proc/self/exe", ec)) return true;
  fs::path dossier = chemin_reel(dossier_programme());
  if (!dossier.has_filename()) dossier = dossier.parent_path();  // its trailing "/"
  return cible.parent_path() == dossier && nom_du_programme(cible.filename().string());
}

std::string message_fichier_du_programme(const std::string& chemin) {
  return cp1252::from_utf8("Le texte n'a pas été enregistré : ") + systeme::nom_affiche(chemin) +
         cp1252::from_utf8(" est un fichier du programme, qu'il remplacerait.");
}

}  // namespace macros
