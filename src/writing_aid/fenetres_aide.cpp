/*
 * Owns the windows of the writing aid, one instance of each, built at the first request and kept
 * until detruire_fenetres_aide. The opening functions link and load their window at every call,
 * while the _existant ones only look and may return null.
 */
#include "writing_aid/fenetres_aide.h"

#include <memory>

namespace forms {

namespace {

// Each type F gets its own static slot, empty until ouvrir fills it.
template <class F>
std::unique_ptr<F>& fenetre() {
  static std::unique_ptr<F> w;
  return w;
}

// The link is renewed even on an existing window, and before load, so that Form_Load can already
// rely on it.
template <class F, class Lien>
F& ouvrir(Lien lier) {
  auto& w = fenetre<F>();
  if (!w) w = std::make_unique<F>();
  lier(*w);
  w->load();
  return *w;
}

// E_image and F_image share one class, so fenetre<F> would give both the same slot; each has its
// own instead.
std::unique_ptr<fenetre_image>& g_e_image() {
  static std::unique_ptr<fenetre_image> w;
  return w;
}
std::unique_ptr<fenetre_image>& g_f_image() {
  static std::unique_ptr<fenetre_image> w;
  return w;
}

}  // namespace

::ortho& ortho(const Liens_aide& liens) {
  return ouvrir<::ortho>([&liens](::ortho& w) { w.set_liens(liens); });
}
::ortho* ortho_existant() { return fenetre<::ortho>().get(); }

::change_text& change_text(::ortho& aide) {
  return ouvrir<::change_text>([&aide](::change_text& w) { w.set_aide(&aide); });
}
::change_text* change_text_existant() { return fenetre<::change_text>().get(); }

::Ortho_enr& Ortho_enr(::ortho& aide) {
  return ouvrir<::Ortho_enr>([&aide](::Ortho_enr& w) { w.set_aide(&aide); });
}
::Ortho_enr* Ortho_enr_existant() { return fenetre<::Ortho_enr>().get(); }

::img_enr& img_enr(::ortho& aide) {
  return ouvrir<::img_enr>([&aide](::img_enr& w) { w.set_aide(&aide); });
}
::img_enr* img_enr_existant() { return fenetre<::img_enr>().get(); }

::ortho_comp& ortho_comp(::Ortho_enr& editeur) {
  return ouvrir<::ortho_comp>([&editeur](::ortho_comp& w) { w.set_editeur(&editeur); });
}

fenetre_image& E_image() {
  if (!g_e_image()) g_e_image() = std::make_unique<fenetre_image>("Image");
  return *g_e_image();
}
fenetre_image* E_image_existant() { return g_e_image().get(); }

fenetre_image& F_image() {
  if (!g_f_image()) g_f_image() = std::make_unique<fenetre_image>("Image du dictionnaire");
  return *g_f_image();
}
fenetre_image* F_image_existant() { return g_f_image().get(); }

// Windows go before those they were given pointers to, so the aid itself is last.
void detruire_fenetres_aide() {
  g_e_image().reset();
  g_f_image().reset();
  fenetre<::ortho_comp>().reset();
  fenetre<::img_enr>().reset();
  fenetre<::Ortho_enr>().reset();
  fenetre<::change_text>().reset();
  fenetre<::ortho>().reset();
}

}  // namespace forms
