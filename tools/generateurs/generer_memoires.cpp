// Makes the factory copies of the memory files that "Copier les fichiers de
// base" reads: ocr.bas, the character file of a memory that learnt one font
// as a user teaches it (a font run through "&Police" and "&Extraire", then
// the characters drawn in several pieces in step mode), and forme.bas,
// forme.ba1 and script.bas, files of their kinds with no record.
//
//   scrivok_generer_memoires <scratch folder> <program folder>
//
// The program's own windows run offscreen with the scratch folder as their
// program folder (emptied first). A file already in the program folder is
// never made anew. Without the font, ocr.bas is not made and a warning says so.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/records.h"
#include "common/text_file.h"
#include "e2e/seance.h"
#include "memory_editors/jeux.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/testing.h"

namespace {

namespace fs = std::filesystem;

// The one font the factory memory knows. A memory that learnt several fonts
// reads each of them worse than its own single-font memory does.
const e2e::Police kPolice{"DejaVu Sans", 20, false, false};

bool police_installee(const std::string& nom) {
  for (const std::string& f : platform::font_families())
    if (f == nom) return true;
  return false;
}

// The character file of the scratch folder after the lesson, or nothing.
std::optional<std::string> apprendre(const fs::path& scratch, std::vector<std::string>& echecs) {
  std::error_code ec;
  fs::remove_all(scratch, ec);
  fs::create_directories(scratch, ec);
  fs::current_path(scratch, ec);
  if (ec) return std::nullopt;
  definir_dossier_programme(scratch.string());
  OCR* f = e2e::demarrer_fenetres();
  if (!f) return std::nullopt;
  e2e::apprendre_police(*f, kPolice);
  const int pieces = e2e::enseigner_pieces(*f, e2e::police_dessin(kPolice), scratch.string());
  forms::detruire_tout();
  std::string octets;
  if (!echecs.empty() || !read_whole_file(chemin_programme("ocr.zub"), octets)) return std::nullopt;
  std::printf("%s %.0f pt learnt: %zu records, %d of them pieces taught in step mode\n",
              cp1252::to_utf8(kPolice.nom).c_str(), kPolice.taille, octets.size() / Enr_precis::kTaille, pieces);
  return octets;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <scratch folder> <program folder>\n", argv[0]);
    return 2;
  }
  const fs::path scratch = fs::absolute(argv[1]);
  const fs::path dossier = fs::absolute(argv[2]);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt wants a private runtime folder; builds may run as root without a session.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::string runtime = "/tmp/scrivok-runtime-" + std::to_string(getuid());
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
  }
  const auto cible = [&](const char* nom) { return (dossier / nom).string(); };
  bool ok = true;
  // forme.bas, forme.ba1 and script.bas: valid files of their kinds without a record.
  for (size_t i = 1; i < jeux::kFichiersBase.size(); ++i) {
    const std::string chemin = cible(jeux::kFichiersBase[i]);
    if (fs::exists(chemin)) continue;
    if (!rewrite_atomically(chemin, chemin + ".tmp", std::string_view())) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], chemin.c_str());
      ok = false;
    }
  }
  const std::string ocr_bas = cible(jeux::kFichiersBase[0]);
  if (fs::exists(ocr_bas)) return ok ? 0 : 1;

  platform::Application app(argc, argv);
  if (!police_installee(kPolice.nom)) {
    std::fprintf(stderr, "warning: the font %s is not installed (Debian package fonts-dejavu-core): %s is not made\n",
                 kPolice.nom.c_str(), ocr_bas.c_str());
    return ok ? 0 : 1;
  }
  // The lesson's dialogs are answered by script; anything else it meets is a failure.
  std::vector<std::string> echecs;
  platform::testing::set_failure_reporter([&echecs](const std::string& m) { echecs.push_back(m); });
  const std::string dossier_depart = fs::current_path().string();
  const std::optional<std::string> octets = apprendre(scratch, echecs);
  std::error_code ec;
  fs::current_path(dossier_depart, ec);
  for (const std::string& m : echecs) std::fprintf(stderr, "%s: %s\n", argv[0], m.c_str());
  if (!octets || octets->empty() || octets->size() % Enr_precis::kTaille != 0) {
    std::fprintf(stderr, "%s: the lesson gave no whole character file; %s is not made\n", argv[0], ocr_bas.c_str());
    return 1;
  }
  if (!rewrite_atomically(ocr_bas, ocr_bas + ".tmp", *octets)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], ocr_bas.c_str());
    return 1;
  }
  fs::remove_all(scratch, ec);
  return ok ? 0 : 1;
}
