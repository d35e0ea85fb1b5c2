#pragma once
// The drive, folder and file lists of the original's toolkit, for Linux:
// places instead of drive letters, folders shown as the path's parents and
// its subfolders, regular files matching patterns without regard to case.
//
// Paths and file names are the system's own bytes (they open files as they
// are); the lists show them in Windows-1252, a character it lacks as "?".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lists.h"

namespace platform {

// A place the user knows: its caption and its folder.
struct Lieu {
  std::string libelle;
  std::string dossier;
};
// The home folder, "/", then each mounted volume of `montages` (the text of
// /proc/self/mounts), pseudo file systems and the system's own trees left out.
std::vector<Lieu> lieux(std::string_view montages, const std::string& maison);

// Lecteur: the places, one chosen. Change runs when the choice changes, from
// the user or from code.
class DriveListBox : public ComboBox {
 public:
  explicit DriveListBox(Container& c);
  // The chosen place's folder.
  std::string Drive() const;
  // Chooses the place given by its folder (or holding that folder).
  void set_Drive(const std::string& dossier);
  const std::vector<Lieu>& places() const { return lieux_; }

  std::function<void()> Change;

 private:
  std::vector<Lieu> lieux_;
};

// Répertoire: the folder Path, shown as its parents from "/" down to itself,
// then its subfolders (dot folders left out), sorted by name. A double click
// on an entry makes it the Path. Change runs when the Path changes.
class DirListBox : public ListBox {
 public:
  explicit DirListBox(Container& c);
  const std::string& Path() const { return path_; }
  // Absolute, links kept as given; a folder that does not exist is refused.
  void set_Path(const std::string& dossier);
  // The folder of entry i.
  std::string dossier(int i) const;

  std::function<void()> Change;

 private:
  void remplir();
  std::string path_;
  std::vector<std::string> dossiers_;
};

// Fichier: the regular files of Path whose names match Pattern (patterns
// separated by ";", compared without regard to case: PHOTO.BMP is a "*.bmp"
// file); no pattern lists nothing. Hidden adds the dot files; System is kept
// for the window and has no effect (Linux has no such attribute). Sorted by
// name. Refresh reads the folder again.
class FileListBox : public ListBox {
 public:
  explicit FileListBox(Container& c);
  const std::string& Path() const { return path_; }
  void set_Path(const std::string& dossier);
  const std::optional<std::string>& Pattern() const { return pattern_; }
  void set_Pattern(std::optional<std::string> motifs);
  bool Hidden() const { return hidden_; }
  void set_Hidden(bool on);
  bool System() const { return system_; }
  void set_System(bool on) { system_ = on; }
  void Refresh();
  // The selected file's name, "" when none.
  std::string FileName() const;
  // The names listed, in order.
  const std::vector<std::string>& noms() const { return noms_; }

 private:
  std::string path_;
  std::optional<std::string> pattern_;
  bool hidden_ = false;
  bool system_ = false;
  std::vector<std::string> noms_;
};

}  // namespace platform
