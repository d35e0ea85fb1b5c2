#pragma once
// The picture windows E_image (the image library's) and F_image (the writing
// aid's): temp.bmp at its own size, centred on the small picture they were
// opened from, closed by the first click, key or loss of focus.
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class fenetre_image : public platform::Form {
 public:
  explicit fenetre_image(const std::string& titre);
  // The small picture it centres on and the window holding it (not owned).
  void set_hote(platform::Form* fenetre, platform::Control* image) {
    hote_fenetre_ = fenetre;
    hote_image_ = image;
  }
  // Loads, shows and places the window (the frame is known once it shows).
  void ouvrir();

  platform::PictureBox dessin1{*this};

 protected:
  void Form_Load() override;
  void Form_LostFocus() override;

 private:
  void afficher_image();
  void placer();
  void fermer();

  platform::Form* hote_fenetre_ = nullptr;
  platform::Control* hote_image_ = nullptr;
};
