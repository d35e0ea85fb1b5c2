#include "support/fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/binary_file.h"
#include "common/program.h"

namespace fixtures {

ProgramFolder::ProgramFolder() {
  std::string templ = (std::filesystem::temp_directory_path() / "scrivok-test-XXXXXX").string();
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp");
  path_ = templ + "/";
  previous_cwd_ = std::filesystem::current_path().string();
  previous_folder_ = dossier_programme();
  std::filesystem::current_path(templ);
  definir_dossier_programme(path_);
}

ProgramFolder::~ProgramFolder() {
  fichiers_ouverts().close_all();
  std::error_code ec;
  std::filesystem::current_path(previous_cwd_, ec);
  definir_dossier_programme(previous_folder_);
  std::filesystem::remove_all(path_, ec);
}

Image_car image_from_art(const std::vector<std::string>& art) { return Image_car::depuis_lignes(art); }

grille_forme grid_from_art(const std::vector<std::string>& art) {
  grille_forme g;
  g.cases.fill(kCaseVide);
  for (int y = 0; y < grille_forme::kLignes && y < static_cast<int>(art.size()); ++y)
    for (int x = 0; x < grille_forme::kColonnes && x < static_cast<int>(art[y].size()); ++x) {
      uint8_t v = kCaseVide;
      switch (art[y][x]) {
        case '!': v = kCasePleine; break;
        case '.': v = kCasePartielle; break;
        case '?': v = kCaseIndifferente; break;
        default: break;
      }
      g.cases[y * grille_forme::kColonnes + x] = v;
    }
  return g;
}

Enr_precis precise_record(const PreciseEntry& e) {
  Enr_precis r;
  r.image = image_from_art(e.art);
  r.code.poser(e.code);
  return r;
}

namespace {
template <typename Record>
std::string bytes_of(const Record& r) {
  return {reinterpret_cast<const char*>(&r), sizeof(Record)};
}
}  // namespace

void write_precise_file(const std::string& path, const std::vector<PreciseEntry>& entries) {
  std::string bytes;
  for (const auto& e : entries) bytes += bytes_of(precise_record(e));
  write_file(path, bytes);
}

void write_script_file(const std::string& path, const std::vector<ScriptEntry>& entries) {
  std::string bytes;
  for (const auto& e : entries) {
    Enr_script r;
    r.image = image_from_art(e.art);
    r.texte.poser(e.text);
    bytes += bytes_of(r);
  }
  write_file(path, bytes);
}

void write_shape_file(const std::string& path, const std::vector<ShapeEntry>& entries) {
  std::string bytes;
  for (const auto& e : entries) {
    Enr_forme r;
    r.grille = grid_from_art(e.art);
    r.code.poser(e.code);
    bytes += bytes_of(r);
  }
  write_file(path, bytes);
}

std::string read_file(const std::string& path) {
  std::string out;
  if (!read_whole_file(path, out)) throw std::runtime_error("cannot read " + path);
  return out;
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace fixtures
