// The window layer is the only code that includes Qt: everything else must
// build and be tested without it. And engine code (plain functions over plain
// data) sees no window: it is given its dialogues and doors by its callers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(Layering, NoFileOutsideThePlatformFolderIncludesQt) {
  namespace fs = std::filesystem;
  const fs::path root = SCRIVOK_SOURCE_DIR;
  const std::regex qt_include(R"(^\s*#\s*include\s*[<"]Q[A-Za-z]*[>/"])");
  std::vector<std::string> offenders;
  for (const char* top : {"src", "tests", "bench"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
      const auto rel = fs::relative(entry.path(), root).generic_string();
      if (rel.rfind("src/platform/", 0) == 0 || rel.rfind("tests/platform/", 0) == 0) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line))
        if (std::regex_search(line, qt_include)) offenders.push_back(rel + ": " + line);
    }
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

namespace fs = std::filesystem;

// A library of the build: its name (without scrivok_) and its files, paths
// relative to the repository (src/...). A source foo.cpp brings its header
// foo.h with it.
struct Bibliotheque {
  std::string nom;
  std::set<std::string> fichiers;
};

std::string lire(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The libraries as the CMake files under src/ declare them with
// scrivok_library(NAME SOURCES ... DEPS ...); a folder's own glob of sources
// (${_..._sources}) stands for every .cpp of that folder.
std::vector<Bibliotheque> bibliotheques(const fs::path& root) {
  std::vector<Bibliotheque> libs;
  const std::regex appel(R"(scrivok_library\(\s*(\w+)([^)]*)\))");
  const std::regex commentaire("#[^\n]*");
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (entry.path().filename() != "CMakeLists.txt") continue;
    const fs::path dossier = entry.path().parent_path();
    const std::string texte = std::regex_replace(lire(entry.path()), commentaire, "");
    for (std::sregex_iterator m(texte.begin(), texte.end(), appel), fin; m != fin; ++m) {
      Bibliotheque b{(*m)[1].str(), {}};
      std::string corps = (*m)[2].str();
      corps = corps.substr(0, corps.find("DEPS"));
      std::istringstream mots(corps);
      std::vector<fs::path> sources;
      for (std::string mot; mots >> mot;) {
        if (mot.size() > 4 && mot.substr(mot.size() - 4) == ".cpp") sources.push_back(dossier / mot);
        else if (mot.rfind("${_", 0) == 0 && mot.find("sources}") != std::string::npos)
          for (const auto& f : fs::directory_iterator(dossier))
            if (f.path().extension() == ".cpp") sources.push_back(f.path());
      }
      for (const fs::path& source : sources) {
        for (const fs::path& f : {source, fs::path(source).replace_extension(".h")})
          if (fs::exists(f)) b.fichiers.insert(fs::relative(f, root).generic_string());
      }
      libs.push_back(std::move(b));
    }
  }
  return libs;
}

// Window libraries: the *_windows halves, the shell, the start-up wiring and
// the macro interpreter (which drives the main window's commands).
bool fenetres(const std::string& nom) {
  return (nom.size() > 8 && nom.substr(nom.size() - 8) == "_windows") || nom.rfind("shell_", 0) == 0 ||
         nom == "program" || nom == "macros_interpreter";
}

// The platform headers that engine steps may use: the device doors and plain
// types, never a window or a dialog.
// clang-format off
const std::set<std::string> kPortesPermises = {
    "platform/clock.h",        // time and the yield of long steps
    "platform/process.h",      // starting another program
    "platform/picture.h",      // the picture type
    "platform/msgbox_codes.h", // the numbers a door's message box takes and gives
};
// clang-format on

// The engine files: those of engine libraries, and the headers without a
// source of their own in a folder whose every library is an engine one.
std::set<std::string> fichiers_moteur(const fs::path& root, const std::vector<Bibliotheque>& libs) {
  std::set<std::string> moteur, attribues;
  std::map<std::string, std::set<std::string>> libs_du_dossier;
  for (const auto& b : libs) {
    for (const auto& f : b.fichiers) {
      attribues.insert(f);
      libs_du_dossier[fs::path(f).parent_path().generic_string()].insert(b.nom);
      if (!fenetres(b.nom) && b.nom != "platform") moteur.insert(f);
    }
  }
  for (const auto& [dossier, noms] : libs_du_dossier) {
    if (!std::all_of(noms.begin(), noms.end(), [](const std::string& n) { return !fenetres(n) && n != "platform"; }))
      continue;
    for (const auto& f : fs::directory_iterator(root / dossier)) {
      const std::string rel = fs::relative(f.path(), root).generic_string();
      if (f.path().extension() == ".h" && !attribues.count(rel)) moteur.insert(rel);
    }
  }
  return moteur;
}

TEST(Layering, NoEngineFileIncludesAWindowOrADialog) {
  const fs::path root = SCRIVOK_SOURCE_DIR;
  const auto libs = bibliotheques(root);
  ASSERT_GT(libs.size(), 20u) << "the libraries were not found in src/**/CMakeLists.txt";
  std::set<std::string> entetes_fenetres;
  for (const auto& b : libs)
    if (fenetres(b.nom))
      for (const auto& f : b.fichiers)
        if (fs::path(f).extension() == ".h") entetes_fenetres.insert(f.substr(4));  // as included: no src/
  const auto moteur = fichiers_moteur(root, libs);
  ASSERT_TRUE(moteur.count("src/correction/chaine_correction_etapes.cpp"));
  ASSERT_TRUE(moteur.count("src/recognition/extraction_poste.h"));

  const std::regex inclusion(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> offenders;
  for (const auto& rel : moteur) {
    std::ifstream in(root / rel);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, m, inclusion)) continue;
      const std::string inc = m[1].str();
      const bool plateforme = inc.rfind("platform/", 0) == 0 && !kPortesPermises.count(inc);
      if (plateforme || entetes_fenetres.count(inc)) offenders.push_back(rel + ": " + line);
    }
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// A window file is named after its window (OCR.cpp, rtf.cpp, ortho.cpp) or
// carries the word fenetre (rtf_fenetre_edition.cpp, the editor's part
// beside the engine's edition_rtf.cpp): two files of one folder whose names
// hold the same words in another order would say nothing of which is which.
TEST(Layering, NoTwoFilesOfAFolderDifferOnlyByTheOrderOfTheirWords) {
  std::map<std::pair<std::string, std::string>, std::set<std::string>> par_mots;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SCRIVOK_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string nom = entry.path().stem().string();
    std::vector<std::string> mots;
    std::stringstream flux(nom);
    for (std::string mot; std::getline(flux, mot, '_');) mots.push_back(mot);
    std::sort(mots.begin(), mots.end());
    std::string cle;
    for (const std::string& mot : mots) cle += mot + " ";
    par_mots[{fs::relative(entry.path().parent_path(), SCRIVOK_SOURCE_DIR).generic_string(), cle}].insert(nom);
  }
  std::vector<std::string> paires;
  for (const auto& [cle, noms] : par_mots)
    if (noms.size() > 1) {
      std::string p = cle.first + ":";
      for (const std::string& n : noms) p += " " + n;
      paires.push_back(p);
    }
  EXPECT_TRUE(paires.empty()) << ::testing::PrintToString(paires);
}

}  // namespace
