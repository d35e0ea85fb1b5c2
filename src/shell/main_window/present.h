#pragma once
// The splash window: frameless, above every window, taking no input. It shows
// a copy of the screen under itself (where the display gives one), so that
// only its names and pictures seem to stand on the desktop, loads the main
// window hidden and, 5 s after it appeared, gives way to it.
#include "platform/controls.h"
#include "platform/form.h"

class present : public platform::Form {
 public:
  present();

  platform::PictureBox Picture1{*this};
  platform::ControlArray<platform::Label> Label1;  // 0, 1 version; 2, 3 name
  platform::Image Dessin1{Picture1};
  platform::Image Image1{Picture1};
  platform::Timer Minuterie1{*this, 5000};

  // The activation's work, run once: topmost, disabled, timer started, the
  // main window loaded hidden (its start-up runs inside this call).
  void activer();

 protected:
  void Form_Load() override;
  void Form_Activate() override { activer(); }

 private:
  void Minuterie1_Timer();
  bool active_ = false;
};
