#pragma once
// The writing aid's windows, created on first use.
#include "writing_aid/change_text.h"
#include "writing_aid/fenetre_image.h"
#include "writing_aid/img_enr.h"
#include "writing_aid/ortho.h"
#include "writing_aid/ortho_comp.h"
#include "writing_aid/ortho_enr.h"

namespace forms {
// The aid: the host is set at every call, before the window's first load.
::ortho& ortho(const Liens_aide& liens);
::ortho* ortho_existant();
// The windows opened from the aid, each over the aid that opens it.
::change_text& change_text(::ortho& aide);
::change_text* change_text_existant();
::Ortho_enr& Ortho_enr(::ortho& aide);
::Ortho_enr* Ortho_enr_existant();
::img_enr& img_enr(::ortho& aide);
::img_enr* img_enr_existant();
// The compaction window over the editor that opens it.
::ortho_comp& ortho_comp(::Ortho_enr& editeur);
// The picture windows of the image library (E_image) and of the aid (F_image);
// not loaded: their opener loads them.
fenetre_image& E_image();
fenetre_image* E_image_existant();
fenetre_image& F_image();
fenetre_image* F_image_existant();
// Every window of the aid destroyed (tests start afresh).
void detruire_fenetres_aide();
}  // namespace forms
