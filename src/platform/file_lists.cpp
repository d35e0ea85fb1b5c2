/*
 * Fills three list boxes from the file system: mounted places, a folder with its parents and
 * subfolders, and the files of a folder that match patterns. Each box keeps the native names or
 * paths in a vector parallel to its rows, because the text shown can lose characters and can't be
 * used to open anything. Rows and vector must therefore be cleared and filled together, in the
 * same order. The boxes don't call each other; the program links them through Change and the
 * setters.
 */
#include "platform/file_lists.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/form_internal.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Trees of the system itself, never a place of the user's.
bool arbre_systeme(const std::string& point) {
  // The added slash keeps the match to whole path components: "/dev/shm" is under "/dev", but
  // "/devices" is not.
  for (const char* a : {"/proc", "/sys", "/dev", "/run", "/boot/efi", "/snap"})
    if (point == a || point.rfind(std::string(a) + "/", 0) == 0) return true;
  return false;
}

// File systems that hold files of the user's: block devices and network shares.
bool volume_reel(const std::string& source, const std::string& type) {
  static const std::set<std::string> reseau = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p"};
  return source.rfind("/dev/", 0) == 0 || reseau.count(type) != 0;
}

// /proc/self/mounts writes spaces in paths as \040.
std::string sans_echappements(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // An escape is decoded only when all its digits fit in the string: "\040" is octal 40, or 32,
    // a space. Any other backslash is copied as it is.
    if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string affiche(const std::string& natif) { return systeme::nom_affiche(natif); }

// True when one pattern of the list matches. Blanks around a pattern are dropped and empty
// patterns skipped, so "*.bmp; *.dib;" holds two patterns. Without FNM_PERIOD, "*" also matches a
// leading dot; hiding dot files is left to the caller.
bool correspond(const std::string& nom, const std::string& motifs) {
  std::stringstream s(motifs);
  std::string m;
  while (std::getline(s, m, ';')) {
    while (!m.empty() && m.front() == ' ') m.erase(m.begin());
    while (!m.empty() && m.back() == ' ') m.pop_back();
    if (!m.empty() && ::fnmatch(m.c_str(), nom.c_str(), FNM_CASEFOLD) == 0) return true;
  }
  return false;
}

// Two different names can look the same once shown, so the native bytes break the tie and the sort
// stays deterministic.
bool avant(const std::string& a, const std::string& b) {
  const int c = cp1252::comparer_ordre_liste(affiche(a), affiche(b));
  return c != 0 ? c < 0 : a < b;
}

}  // namespace

std::vector<Lieu> lieux(std::string_view montages, const std::string& maison) {
  std::vector<Lieu> out;
  if (!maison.empty()) out.push_back({"Dossier personnel (" + affiche(maison) + ")", maison});
  out.push_back({"/", "/"});
  std::set<std::string> vus = {"/", maison};
  for (const std::string& ligne : split_lines(montages)) {
    std::istringstream l(ligne);
    std::string source, point, type;
    if (!(l >> source >> point >> type)) continue;
    // Decoded only after the line is split, as a decoded space would cut the path in two.
    point = sans_echappements(point);
    // The insertion comes last so that only accepted points are recorded. "/" and the home folder
    // are already in the set and are not listed twice.
    if (!volume_reel(source, type) || arbre_systeme(point) || !vus.insert(point).second) continue;
    out.push_back({affiche(point), point});
  }
  return out;
}

DriveListBox::DriveListBox(Container& c) : ComboBox(c, false, ComboBox::DropDownList) {
  std::string montages;
  read_whole_file("/proc/self/mounts", montages);
  const char* maison = std::getenv("HOME");
  lieux_ = lieux(montages, maison ? maison : "");
  for (const Lieu& l : lieux_) AddItem(l.libelle);
  set_ListIndex(0);
  Click = [this] {
    if (Change) run_handler("DriveListBox.Change", Change);
  };
}

std::string DriveListBox::Drive() const {
  const int i = ListIndex();
  return i >= 0 && i < static_cast<int>(lieux_.size()) ? lieux_[static_cast<size_t>(i)].dossier : std::string();
}

void DriveListBox::set_Drive(const std::string& dossier) {
  // The place whose folder is the longest beginning of the one given.
  int meilleur = -1;
  size_t longueur = 0;
  for (size_t i = 0; i < lieux_.size(); ++i) {
    const std::string& d = lieux_[i].dossier;
    // The character after the prefix must be a slash, so "/home" does not hold "/homework". "/"
    // already ends with one. For "/media/usb/photos", "/" matches with length 1, then "/media/usb"
    // with length 10 wins.
    const bool dedans = dossier == d || (dossier.rfind(d, 0) == 0 && (d.back() == '/' || dossier[d.size()] == '/'));
    if (dedans && d.size() >= longueur) {
      meilleur = static_cast<int>(i);
      longueur = d.size();
    }
  }
  // With no place found, the choice stays as it was.
  if (meilleur >= 0) set_ListIndex(meilleur);
}

DirListBox::DirListBox(Container& c) : ListBox(c) {
  DblClick = [this] {
    if (ListIndex() >= 0) set_Path(dossier(ListIndex()));
  };
  std::error_code ec;
  set_Path(systeme::dossier_courant(ec));
}

void DirListBox::set_Path(const std::string& dossier) {
  std::error_code ec;
  fs::path p = fs::path(systeme::chemin_absolu(dossier, ec)).lexically_normal();
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  // Tested before any member changes, so a refused folder leaves the path and the rows intact.
  if (!systeme::est_dossier(s, ec)) return;
  const bool change = s != path_;
  path_ = s;
  // Runs even for an unchanged path, which rereads the subfolders; Change runs only after the rows
  // are up to date.
  remplir();
  if (change && Change) run_handler("DirListBox.Change", Change);
}

std::string DirListBox::dossier(int i) const {
  return i >= 0 && i < static_cast<int>(dossiers_.size()) ? dossiers_[static_cast<size_t>(i)] : std::string();
}

void DirListBox::remplir() {
  Clear();
  dossiers_.clear();
  // The parents, from "/" down to the folder itself.
  std::vector<std::string> parents;
  for (fs::path p = path_;; p = p.parent_path()) {
    parents.push_back(p.string());
    // The root is its own parent, which ends the climb.
    if (p == p.parent_path()) break;
  }
  std::reverse(parents.begin(), parents.end());
  size_t profondeur = 0;
  for (const std::string& p : parents) {
    const std::string nom = p == "/" ? "/" : fs::path(p).filename().string();
    // Two spaces a level: "/home/ana" gives "/", then "home" after 2 spaces and "ana" after 4. The
    // depth ends at 3, so subfolders get 6.
    AddItem(std::string(2 * profondeur++, ' ') + affiche(nom));
    dossiers_.push_back(p);
  }
  std::vector<std::string> sous;
  std::error_code ec;
  for (const systeme::Entree& e : systeme::entrees(path_, ec)) {
    if (e.nom.empty() || e.nom[0] == '.' || e.sorte != fs::file_type::directory) continue;
    sous.push_back(e.nom);
  }
  std::sort(sous.begin(), sous.end(), avant);
  for (const std::string& nom : sous) {
    AddItem(std::string(2 * profondeur, ' ') + affiche(nom));
    dossiers_.push_back((fs::path(path_) / nom).string());
  }
}

FileListBox::FileListBox(Container& c) : ListBox(c) {
  std::error_code ec;
  path_ = systeme::dossier_courant(ec);
}

void FileListBox::set_Path(const std::string& dossier) {
  path_ = dossier;
  Refresh();
}

void FileListBox::set_Pattern(std::optional<std::string> motifs) {
  pattern_ = std::move(motifs);
  Refresh();
}

void FileListBox::set_Hidden(bool on) {
  hidden_ = on;
  Refresh();
}

void FileListBox::Refresh() {
  Clear();
  noms_.clear();
  // No pattern leaves the list empty without reading the folder.
  if (pattern_) {
    std::error_code ec;
    for (const systeme::Entree& e : systeme::entrees(path_, ec)) {
      // Only regular files: a pipe or a device would hang whoever reads it.
      if (e.nom.empty() || (e.nom[0] == '.' && !hidden_) || e.sorte != fs::file_type::regular) continue;
      if (correspond(e.nom, *pattern_)) noms_.push_back(e.nom);
    }
    std::sort(noms_.begin(), noms_.end(), avant);
  }
  // Added after the sort, so that row i is noms_[i], as FileName() expects.
  for (const std::string& nom : noms_) AddItem(affiche(nom));
  Control::Refresh();
}

std::string FileListBox::FileName() const {
  const int i = ListIndex();
  return i >= 0 && i < static_cast<int>(noms_.size()) ? noms_[static_cast<size_t>(i)] : std::string();
}

}  // namespace platform
