#pragma once
// The picture buttons of the editor's tool row. Each shows one of its two
// pictures (element 1 or element 2); which one is its state, kept beside it.
#include "platform/controls.h"

class Bouton_image : public platform::PictureBox {
 public:
  explicit Bouton_image(platform::Container& c);
  // The pictures of elements 1 and 2.
  void set_images(const platform::Picture& element1, const platform::Picture& element2);
  // The button shows the picture of element 1 or 2.
  void montrer(int element);
  int element() const { return element_; }

 private:
  platform::Picture images_[2];
  int element_ = 1;
};

// Side of the buttons' pictures, pixels.
inline constexpr int kTailleBouton = 22;

// The two pictures of each button: raised, then pressed on a sunken frame.
// Style buttons from the desktop's theme icons, else a letter of our own.
struct Images_bouton {
  platform::Picture leve;
  platform::Picture enfonce;
};
Images_bouton images_style(const char* icone, const char* lettre);
// The colour button: an "A" over a coloured bar.
Images_bouton images_couleur();
// The show-text button: the text editor's icon, greyed while the window is hidden.
Images_bouton images_texte();
