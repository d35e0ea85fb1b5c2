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

#include "support/fixtures.h"

namespace {

namespace fs = std::filesystem;

// The lines of src/, tests/ and bench/ under `root`, outside the platform's
// folders, that include a Qt header, in either form.
std::vector<std::string> inclusions_de_qt(const fs::path& root) {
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
  return offenders;
}

TEST(Layering, NoFileOutsideThePlatformFolderIncludesQt) {
  const auto offenders = inclusions_de_qt(SCRIVOK_SOURCE_DIR);
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// A library of the build: its name (without scrivok_), the folder of its
// CMakeLists.txt, the libraries of ours it names in DEPS, and its files, paths
// relative to the repository (src/...). A source foo.cpp brings its header
// foo.h with it.
struct Bibliotheque {
  std::string nom;
  std::string dossier;
  std::set<std::string> dependances;
  std::set<std::string> fichiers;
};

std::string lire(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The libraries as the CMake files under src/ declare them with
// scrivok_library(NAME SOURCES ... DEPS ...), each source named.
std::vector<Bibliotheque> bibliotheques(const fs::path& root) {
  std::vector<Bibliotheque> libs;
  const std::regex appel(R"(scrivok_library\(\s*(\w+)([^)]*)\))");
  const std::regex commentaire("#[^\n]*");
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (entry.path().filename() != "CMakeLists.txt") continue;
    const fs::path dossier = entry.path().parent_path();
    const std::string texte = std::regex_replace(lire(entry.path()), commentaire, "");
    for (std::sregex_iterator m(texte.begin(), texte.end(), appel), fin; m != fin; ++m) {
      Bibliotheque b{(*m)[1].str(), fs::relative(dossier, root).generic_string(), {}, {}};
      std::string corps = (*m)[2].str();
      const auto deps = corps.find("DEPS");
      if (deps != std::string::npos) {
        std::istringstream noms(corps.substr(deps + 4));
        for (std::string nom; noms >> nom;)
          if (nom.rfind("scrivok_", 0) == 0) b.dependances.insert(nom.substr(8));
        corps = corps.substr(0, deps);
      }
      std::istringstream mots(corps);
      std::vector<fs::path> sources;
      for (std::string mot; mots >> mot;) {
        if (mot.size() > 4 && mot.substr(mot.size() - 4) == ".cpp") sources.push_back(dossier / mot);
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

// An include of one of our headers: its path as written (no src/), and the
// line that includes it.
struct Inclusion {
  std::string chemin;
  std::string ligne;
};

// The includes of a file under `root` that name our headers: every quoted
// one, and those in angle brackets that name a file of src/ (the build finds
// <recognition/separation.h> there as it finds "recognition/separation.h");
// <vector>, <gtest/gtest.h> and the other system and library headers are
// not ours.
std::vector<Inclusion> inclusions(const fs::path& root, const fs::path& fichier) {
  static const std::regex inclusion(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
  std::vector<Inclusion> incs;
  std::ifstream in(fichier);
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_search(line, m, inclusion)) continue;
    if (m[1].matched) {
      incs.push_back({m[1].str(), line});
    } else if (fs::is_regular_file(root / "src" / m[2].str())) {
      incs.push_back({m[2].str(), line});
    }
  }
  return incs;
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

// The includes of engine files under `root` that reach a window header or a
// platform header other than the doors.
std::vector<std::string> inclusions_de_fenetres_au_moteur(const fs::path& root, const std::vector<Bibliotheque>& libs) {
  std::set<std::string> entetes_fenetres;
  for (const auto& b : libs)
    if (fenetres(b.nom))
      for (const auto& f : b.fichiers)
        if (fs::path(f).extension() == ".h") entetes_fenetres.insert(f.substr(4));  // as included: no src/
  std::vector<std::string> offenders;
  for (const auto& rel : fichiers_moteur(root, libs)) {
    for (const Inclusion& inc : inclusions(root, root / rel)) {
      const bool plateforme = inc.chemin.rfind("platform/", 0) == 0 && !kPortesPermises.count(inc.chemin);
      if (plateforme || entetes_fenetres.count(inc.chemin)) offenders.push_back(rel + ": " + inc.ligne);
    }
  }
  return offenders;
}

TEST(Layering, NoEngineFileIncludesAWindowOrADialog) {
  const fs::path root = SCRIVOK_SOURCE_DIR;
  const auto libs = bibliotheques(root);
  ASSERT_GT(libs.size(), 20u) << "the libraries were not found in src/**/CMakeLists.txt";
  for (const auto& b : libs) EXPECT_FALSE(b.fichiers.empty()) << b.nom << ": its sources are not named one by one";
  const auto moteur = fichiers_moteur(root, libs);
  ASSERT_TRUE(moteur.count("src/correction/chaine_correction_etapes.cpp"));
  ASSERT_TRUE(moteur.count("src/recognition/extraction_poste.h"));
  const auto offenders = inclusions_de_fenetres_au_moteur(root, libs);
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// The floors of the README's map, from the ground up, by folder of src/. A
// library depends only on libraries of lower floors or of its own folder (a
// subsystem's windows on its engine, the correction chain on its rule tables).
// clang-format off
const std::map<std::string, int> kEtages = {
    {"common", 0},
    {"platform", 1}, {"settings", 1}, {"memory", 1},
    {"page", 2}, {"correction", 2}, {"help", 2}, {"writing_aid", 2}, {"rtf", 2}, {"translator", 2},
    {"recognition", 3},
    {"autoconfig", 4}, {"memory_editors", 4},
    {"shell", 5},
    {"macros", 6},
    {"program", 7},
};
// clang-format on

// src/correction/spelling -> correction
std::string sous_systeme(const std::string& dossier) {
  const std::string sous_src = dossier.substr(4);
  return sous_src.substr(0, sous_src.find('/'));
}

TEST(Layering, EveryLibraryDependsOnlyOnLowerFloors) {
  const auto libs = bibliotheques(SCRIVOK_SOURCE_DIR);
  std::map<std::string, std::string> sous_systeme_de;
  for (const auto& b : libs) sous_systeme_de[b.nom] = sous_systeme(b.dossier);
  std::vector<std::string> offenders;
  for (const auto& b : libs) {
    const std::string haut = sous_systeme_de[b.nom];
    if (!kEtages.count(haut)) {
      offenders.push_back(b.dossier + ": a folder the floors do not place");
      continue;
    }
    for (const auto& d : b.dependances) {
      const std::string bas = sous_systeme_de.count(d) ? sous_systeme_de[d] : "";
      if (bas == haut) continue;
      if (!kEtages.count(bas) || kEtages.at(bas) >= kEtages.at(haut))
        offenders.push_back(b.nom + " (" + haut + ") -> " + d + " (" + bas + ")");
    }
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// Every library that may hold a file: its own library, or for a header with
// no source of its own, the libraries of its folder whose files include it
// (the engine libraries of its folder when none does).
std::map<std::string, std::set<std::string>> proprietaires(const fs::path& root,
                                                           const std::vector<Bibliotheque>& libs) {
  std::map<std::string, std::set<std::string>> de;
  std::map<std::string, std::set<std::string>> libs_du_dossier;
  for (const auto& b : libs)
    for (const auto& f : b.fichiers) {
      de[f].insert(b.nom);
      libs_du_dossier[fs::path(f).parent_path().generic_string()].insert(b.nom);
    }
  for (const auto& [dossier, noms] : libs_du_dossier) {
    std::map<std::string, std::vector<std::string>> incs;  // the folder's files: their includes
    std::vector<std::string> orphelins;
    for (const auto& f : fs::directory_iterator(root / dossier)) {
      const auto ext = f.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string rel = fs::relative(f.path(), root).generic_string();
      for (const Inclusion& inc : inclusions(root, f.path())) incs[rel].push_back(inc.chemin);
      if (ext == ".h" && !de.count(rel)) orphelins.push_back(rel);
    }
    // An orphan included only by another orphan takes that one's owners:
    // walk until no owner is added.
    for (bool ajoute = true; ajoute;) {
      ajoute = false;
      for (const auto& h : orphelins)
        for (const auto& [f, incs_f] : incs) {
          if (f == h || !de.count(f)) continue;
          if (std::find(incs_f.begin(), incs_f.end(), h.substr(4)) == incs_f.end()) continue;
          for (const auto& lib : std::set<std::string>(de[f])) ajoute |= de[h].insert(lib).second;
        }
    }
    for (const auto& h : orphelins) {
      if (!de[h].empty()) continue;
      for (const auto& nom : noms)
        if (!fenetres(nom)) de[h].insert(nom);
      if (de[h].empty()) de[h] = noms;
    }
  }
  return de;
}

std::set<std::string> dependances_transitives(const std::string& nom, const std::vector<Bibliotheque>& libs) {
  std::map<std::string, const Bibliotheque*> par_nom;
  for (const auto& b : libs) par_nom[b.nom] = &b;
  std::set<std::string> vues = {nom};
  std::vector<std::string> a_voir = {nom};
  while (!a_voir.empty()) {
    const std::string n = a_voir.back();
    a_voir.pop_back();
    if (!par_nom.count(n)) continue;
    for (const auto& d : par_nom[n]->dependances)
      if (vues.insert(d).second) a_voir.push_back(d);
  }
  return vues;
}

// A file includes only what its library depends on, so that the floors of
// the libraries are the floors of the code: a header cannot reach up where its
// library's DEPS do not.
std::vector<std::string> inclusions_hors_dependances(const fs::path& root, const std::vector<Bibliotheque>& libs) {
  const auto de = proprietaires(root, libs);
  std::map<std::string, std::set<std::string>> atteintes;
  for (const auto& b : libs) atteintes[b.nom] = dependances_transitives(b.nom, libs);

  std::vector<std::string> offenders;
  for (const auto& [rel, libs_f] : de) {
    for (const Inclusion& inc : inclusions(root, root / rel)) {
      const auto cible = de.find("src/" + inc.chemin);
      if (cible == de.end()) continue;
      for (const auto& lib : libs_f) {
        const auto& permis = atteintes[lib];
        if (std::none_of(cible->second.begin(), cible->second.end(),
                         [&](const std::string& c) { return permis.count(c) > 0; }))
          offenders.push_back(rel + " (" + lib + "): " + inc.ligne);
      }
    }
  }
  return offenders;
}

TEST(Layering, EveryIncludeStaysWithinItsLibrarysDependencies) {
  const fs::path root = SCRIVOK_SOURCE_DIR;
  const auto libs = bibliotheques(root);
  const auto de = proprietaires(root, libs);
  ASSERT_TRUE(de.count("src/page/liens_auto.h"));
  ASSERT_TRUE(de.at("src/page/liens_auto.h").count("page"));
  const auto offenders = inclusions_hors_dependances(root, libs);
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// A tree of three floors beside the platform, whose engine file
// src/page/zones.cpp takes one planted line: what each check makes of it.
TEST(Layering, TheChecksReadOurHeadersInEitherFormOfInclude) {
  fixtures::Program_folder dossier;
  const fs::path root = dossier.path();
  const auto ecrire = [&](const std::string& rel, const std::string& texte) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << texte;
  };
  ecrire("src/common/CMakeLists.txt", "scrivok_library(common SOURCES texte.cpp)\n");
  ecrire("src/platform/CMakeLists.txt", "scrivok_library(platform SOURCES clock.cpp form.cpp DEPS scrivok_common)\n");
  ecrire("src/page/CMakeLists.txt",
         "scrivok_library(page SOURCES zones.cpp DEPS scrivok_platform scrivok_common)\n"
         "scrivok_library(page_windows SOURCES filtre1.cpp DEPS scrivok_page scrivok_platform scrivok_common)\n");
  ecrire("src/recognition/CMakeLists.txt",
         "scrivok_library(recognition SOURCES separation.cpp DEPS scrivok_page scrivok_common)\n");
  for (const char* f : {"common/texte", "platform/clock", "platform/form", "page/filtre1", "recognition/separation"}) {
    ecrire(std::string("src/") + f + ".h", "#pragma once\n");
    ecrire(std::string("src/") + f + ".cpp", std::string("#include \"") + f + ".h\"\n");
  }
  ecrire("src/page/zones.h", "#pragma once\n");

  struct Cas {
    const char* ligne;
    bool hors_dependances;   // EveryIncludeStaysWithinItsLibrarysDependencies
    bool fenetre_au_moteur;  // NoEngineFileIncludesAWindowOrADialog
    bool qt;                 // NoFileOutsideThePlatformFolderIncludesQt
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"#include \"recognition/separation.h\"", true,  false, false, "a higher floor"},
      {"#include <recognition/separation.h>",   true,  false, false, "a higher floor in angle brackets"},
      {"#include <common/texte.h>",             false, false, false, "a lower floor in angle brackets"},
      {"#include <page/filtre1.h>",             true,  true,  false, "the windows of its own folder"},
      {"#include <platform/form.h>",            false, true,  false, "a platform header that is no door"},
      {"#include <platform/clock.h>",           false, false, false, "a door"},
      {"#include <recognition/absent.h>",       false, false, false, "no file of src/"},
      {"#include <vector>",                     false, false, false, "a system header"},
      {"#include <gtest/gtest.h>",              false, false, false, "a library's header"},
      {"#include <QString>",                    false, false, true,  "Qt, which only the platform includes"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    ecrire("src/page/zones.cpp", std::string("#include \"page/zones.h\"\n") + c.ligne + "\n");
    const auto libs = bibliotheques(root);
    const auto une_ligne = [&](bool attendue, const std::string& debut) {
      return attendue ? std::vector<std::string>{debut + c.ligne} : std::vector<std::string>{};
    };
    EXPECT_EQ(inclusions_hors_dependances(root, libs), une_ligne(c.hors_dependances, "src/page/zones.cpp (page): "));
    EXPECT_EQ(inclusions_de_fenetres_au_moteur(root, libs), une_ligne(c.fenetre_au_moteur, "src/page/zones.cpp: "));
    EXPECT_EQ(inclusions_de_qt(root), une_ligne(c.qt, "src/page/zones.cpp: "));
  }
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
