#pragma once
// The object window "Objet ole". Linux has no embedded objects: the object
// is a picture file of the program folder that the desktop's image editor
// opens. "Créer nouveau" makes it empty and opens it, "Activer" opens it
// again, a watcher of the file plays the container's update notice (the
// picture is taken again whenever the editor saves), "Valider image" and
// "Valider Presse P." capture a picture, "Copier Presse P." puts the object's
// picture on the clipboard, "Supprimer l'objet" deletes the file, and "OK"
// hands the captured picture over as the page.
//
// The editor is started as a program, never through a shell.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class feuil_ole : public platform::Form {
 public:
  feuil_ole();

  // The object's file, in the program folder.
  static std::string chemin_objet();
  // The editor's command line (Windows-1252 text), the object's file added as
  // its last argument.
  std::string editeur = "xdg-open";

  // Set by the command that shows the window. prendre_page puts the captured
  // picture into the main window's page (false when it could not: the window
  // stays open and the object is kept); poursuivre then carries the loading
  // road on (options window, fit) until the page is ready.
  std::function<bool(const platform::Picture&)> prendre_page;
  std::function<void()> poursuivre;

  platform::PictureBox OLE1{*this};
  platform::CommandButton Commande8{*this};
  platform::CommandButton Commande7{*this, "Activer"};
  platform::CommandButton Commande3{*this, "Copier Presse P."};
  platform::CommandButton Commande15{*this, "Valider image"};
  platform::CommandButton Commande11{*this};
  platform::CommandButton Commande2{*this, "Valider Presse P."};
  platform::Image Dessin{*this};
  platform::CommandButton Commande1{*this, "OK"};
  platform::PictureBox Image1{*this};
  // Polls the object's file: a new modification is the update notice.
  platform::Timer Minuterie_objet{*this, 300};

  // The container's notice that its object was updated.
  void OLE1_Updated(int code);
  // Checks the object's file now (what the timer does).
  void surveiller();

 protected:
  void Form_Load() override;

 private:
  bool activer();
  void capturer(const platform::Picture& p);
  // The object's picture; empty when there is none. A choice of the user
  // (signaler) says when an object file is there but cannot be opened.
  platform::Picture image_objet(bool signaler = false) const;
  void supprimer_objet();
  void Commande8_Click();
  void Commande3_Click();
  void Commande15_Click();
  void Commande11_Click();
  void Commande2_Click();
  void Commande1_Click();

  static std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> etat_fichier();
  // What the watcher saw last: no file, or its time and size.
  std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> vu_;
};

namespace forms {
platform::FormSlot<::feuil_ole>& emplacement_feuil_ole();
inline ::feuil_ole& feuil_ole() { return emplacement_feuil_ole()(); }
}  // namespace forms
