#pragma once
// The writing aid's windows, created on first use.
#include "writing_aid/change_text.h"
#include "writing_aid/ortho.h"

namespace forms {
// The aid: the host is set at every call, before the window's first load.
::ortho& ortho(const Hote_aide& hote);
::ortho* ortho_existant();
// The text editor over the aid that opens it.
::change_text& change_text(::ortho& aide);
::change_text* change_text_existant();
// Both windows destroyed (tests start afresh).
void detruire_fenetres_aide();
}  // namespace forms
