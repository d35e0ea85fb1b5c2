/*
 * Shows one picture at its own size over the control it was opened from, and closes at the first
 * sign of input. Loading the form picks the picture and places the window once without a frame;
 * ouvrir then shows it and places it again with the measured frame. The input handlers all end in
 * fermer.
 */
#include "writing_aid/fenetre_image.h"

#include "common/program.h"
#include "platform/desktop.h"
#include "writing_aid/bibliotheque_images.h"
#include "writing_aid/place_image.h"

namespace {

constexpr const char* kImageParDefaut = "present.zub";
// What the window shows when neither picture loads.
constexpr int kTailleIconeManquante = 64;  // pixels
constexpr int kTailleVide = 32;            // pixels
constexpr platform::Colour kRouge = platform::rgb(255, 0, 0);

}  // namespace

fenetre_image::fenetre_image(const std::string& titre) {
  set_Caption(titre);
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  dessin1.set_BorderStyle(0);
  dessin1.set_AutoSize(true);
  dessin1.set_AutoRedraw(true);
  dessin1.set_BackColor(kRouge);
  for (auto* evenement : {&dessin1.Click, &dessin1.DblClick}) *evenement = [this] { fermer(); };
  for (auto* evenement : {&dessin1.MouseDown, &dessin1.MouseUp})
    *evenement = [this](int, int, double, double) { fermer(); };
  dessin1.KeyDown = [this](int&, int) { fermer(); };
  dessin1.KeyUp = [this](int&, int) { fermer(); };
  dessin1.KeyPress = [this](int&) { fermer(); };
  dessin1.LostFocus = [this] { fermer(); };
}

void fenetre_image::Form_Load() { afficher_image(); }

void fenetre_image::Form_LostFocus() { fermer(); }

// One click can raise several of the events wired above; the test lets the first one unload the
// window and makes the others harmless.
void fenetre_image::fermer() {
  if (loaded()) Unload();
}

void fenetre_image::ouvrir() {
  load();
  Show();
  // Must follow Show: placer counts the frame as 0 while the window is not visible.
  placer();
  dessin1.SetFocus();
}

void fenetre_image::afficher_image() {
  platform::Picture p;
  // The second load is tried only when the first fails, so the current picture wins over the
  // default one.
  if (!p.load(chemin_programme(kFichierImageCourante)) && !p.load(chemin_programme(kImageParDefaut))) {
    p = platform::theme_icon("image-missing", kTailleIconeManquante);
    if (p.empty()) p = platform::Picture(kTailleVide, kTailleVide, kRouge);
  }
  dessin1.set_Picture(p);
  dessin1.Refresh();
  dessin1.Move(0, 0);
  placer();
}

void fenetre_image::placer() {
  // Stays as constructed unless both host pointers are set. The control's position is relative to
  // its window, hence the sums below.
  Rect_twips hote;
  if (hote_fenetre_ && hote_image_) {
    hote = {hote_fenetre_->Left() + hote_image_->Left(), hote_fenetre_->Top() + hote_image_->Top(),
            hote_image_->Width(), hote_image_->Height()};
  }
  // The frame as this window manager draws it; none is known before the
  // window first shows.
  const int cadre_l = Visible() ? Width() - ScaleWidth() : 0;
  const int cadre_h = Visible() ? Height() - ScaleHeight() : 0;
  const Rect_twips r = placer_fenetre_image(dessin1.Width(), dessin1.Height(), cadre_l, cadre_h, hote,
                                            platform::Screen::Width(), platform::Screen::Height());
  Move(r.left, r.top, r.width, r.height);
}
