#include "writing_aid/fenetres_aide.h"

#include <memory>

namespace forms {

namespace {
std::unique_ptr<::ortho>& g_ortho() {
  static std::unique_ptr<::ortho> w;
  return w;
}
std::unique_ptr<::change_text>& g_change_text() {
  static std::unique_ptr<::change_text> w;
  return w;
}
}  // namespace

::ortho& ortho(const Hote_aide& hote) {
  auto& w = g_ortho();
  if (!w) w = std::make_unique<::ortho>();
  w->set_hote(hote);
  w->load();
  return *w;
}

::ortho* ortho_existant() { return g_ortho().get(); }

::change_text& change_text(::ortho& aide) {
  auto& w = g_change_text();
  if (!w) w = std::make_unique<::change_text>();
  w->set_aide(&aide);
  w->load();
  return *w;
}

::change_text* change_text_existant() { return g_change_text().get(); }

void detruire_fenetres_aide() {
  g_change_text().reset();
  g_ortho().reset();
}

}  // namespace forms
