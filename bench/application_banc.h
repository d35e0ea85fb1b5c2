#pragma once
// The window layer's application object for a benchmark that measures or
// draws text: made at the first call, off-screen when there is no display.
#include <cstdlib>
#include <string>

#include "platform/application.h"

inline void application_banc(const char* nom) {
  static int argc = 1;
  static std::string programme = nom;
  static char* argv[] = {programme.data(), nullptr};
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: torn down among the exit handlers, after the window
  // benchmarks' forms, Qt's clean-up routines crash the process at its end.
  static platform::Application* const app = new platform::Application(argc, argv);
  (void)app;
}
