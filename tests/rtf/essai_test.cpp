/*
 * Opens the editor on thirty generated lines, answers its message with No, and lets events run
 * briefly. It then prints the load time, fonts and glyph counts and saves a picture of the window.
 * No expectation checks these results.
 */
#include <gtest/gtest.h>
#include "platform/testing.h"
#include "rtf/liens_rtf.h"
#include "rtf/rtf.h"
#include "support/fixtures.h"
#include <chrono>
#include <iostream>
namespace script = platform::testing;
TEST(Essai, Capture) {
  std::string t;
  for (int i = 0; i < 30; ++i) t += "Le texte de la ligne " + std::to_string(i) + " avec des mots.\r\n";
  // The text is captured by copy, so the link does not depend on the local variable.
  liens_rtf().texte = [t] { return t; };
  script::Dialogs d;
  d.answer_message(platform::vbNo);
  auto t0 = std::chrono::steady_clock::now();
  rtf& w = forms::rtf();
  auto t1 = std::chrono::steady_clock::now();
  std::cerr << "load ms " << std::chrono::duration<double, std::milli>(t1 - t0).count() << "\n";
  w.Show();
  script::process_events(50);
  std::cerr << w.polices().size() << " fonts, default " << w.ListeModifiable1.Text() << " size " << w.ListeModifiable2.Text() << "\n";
  std::cerr << "glyphs " << w.Image3.glyphs()->glyphs.size() << " painted " << w.Image3.glyphs_painted() << "\n";
  platform::grab_png(w, "/tmp/rtf.png");
  forms::detruire_rtf();
}
