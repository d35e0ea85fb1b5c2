#pragma once
// The image library window: a picture chosen from the disk, six keywords,
// and the stored pictures added, searched, deleted, listed and compacted.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/picture.h"
#include "writing_aid/bibliotheque_images.h"

class ortho;

class img_enr : public platform::Form {
 public:
  img_enr();
  // The writing aid it was opened from (not owned), disabled while this
  // window is active; set before it loads.
  void set_aide(ortho* aide) { aide_ = aide; }

  int16_t cellule_animation() const { return cellule_animation_; }
  Mots_cles boites() const;

  platform::DriveListBox Lecteur1{*this};
  platform::DirListBox Repertoire1{*this};
  platform::FileListBox Fichier1{*this};
  platform::ComboBox ListeModifiable1{*this, false, platform::ComboBox::DropDownList};
  platform::CheckBox Coche1{*this};
  platform::CheckBox Coche2{*this};
  platform::CheckBox Coche3{*this};
  platform::Image Dessin1{*this};
  platform::PictureBox Image_essai{*this};
  platform::Label Etiquette1{*this};
  platform::ControlArray<platform::TextBox> Texte1;  // 0 to 5
  platform::CommandButton Commande1{*this, "&Ajouter"};
  platform::CommandButton Commande2{*this, "&Chercher"};
  platform::CommandButton Commande3{*this, "&Supprimer"};
  platform::CommandButton Commande4{*this, "&Compacter"};
  platform::CommandButton Commande6{*this, "&R.A.Z."};
  platform::CommandButton Commande7{*this, "&Liste des images"};
  platform::CommandButton Commande5{*this, "&Quitter"};
  platform::ListBox Liste1{*this, true};
  platform::Timer Minuterie1{*this, 100};
  platform::PictureClip PicClip1;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  std::optional<std::vector<std::string>> preparer_parcours(const char* titre);
  void signaler_index_endommage(const char* titre);
  void ajouter_image();
  void chercher_image();
  // True when a line was deleted.
  bool supprimer_image();
  void compacter_images();
  void lister_images();
  void choisir_image_liste();
  void charger_fichier_image();
  void controler_mot_cle();
  void filtre_fichiers_image();
  void raz();
  void quitter();
  void animer();
  void oublier_image(int16_t cellule);
  void montrer_trouvee(const std::string& ligne, const Image_trouvee& t);
  void poser_boites(const Mots_cles& b);
  void fermer_apercu();
  bool image_chargee() const { return cellule_animation_ >= 32; }
  int question_correspondance(const std::string& titre);

  ortho* aide_ = nullptr;
  int16_t cellule_animation_ = 0;
  int16_t pas_animation_ = 0;
  bool pose_ = false;  // the boxes are being filled: one check at the end
};
