#pragma once
// Program-wide state that every subsystem shares: the program folder, the run
// flag of extraction and the door through which long work yields.
#include <functional>
#include <string>
#include <vector>

// The program folder with a trailing "/": the current folder at start-up.
// Every data, settings and scratch file is opened as this followed by its name.
const std::string& dossier_programme();
// Set once at start-up (and by tests that work in a folder of their own).
void definir_dossier_programme(const std::string& dossier);
// dossier_programme() + name.
std::string chemin_programme(const std::string& nom);

// The run flag of extraction: the caption of the main window's menu item
// menu_extraire. Every stop test of the long stages reads it.
class Drapeau_extraction {
 public:
  static constexpr const char* kRepos = "&Extraire";
  static constexpr const char* kEnCours = "Stop. &Ext.";

  const std::string& caption() const { return caption_; }
  // Notifies the listeners (the menu item) of every change.
  void set_caption(const std::string& caption);
  bool en_cours() const { return caption_ == kEnCours; }
  void demarrer() { set_caption(kEnCours); }
  void arreter() { set_caption(kRepos); }
  // Called with the new caption; returns nothing, never throws.
  void on_change(std::function<void(const std::string&)> listener) { listeners_.push_back(std::move(listener)); }
  void clear_listeners() { listeners_.clear(); }

 private:
  std::string caption_ = kRepos;
  std::vector<std::function<void(const std::string&)>> listeners_;
};

Drapeau_extraction& drapeau_extraction();
// The stop test of the long stages.
inline bool extraction_en_cours() { return drapeau_extraction().en_cours(); }

// Yield to the event loop from inside long work. The window layer installs
// the real (throttled) yield at start-up; without it this does nothing.
void ceder();
void definir_ceder(std::function<void()> fonction);
