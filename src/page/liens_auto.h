#pragma once
// The door through which the options window's "&Auto." reaches the
// auto-configuration window, which lives in a later subsystem. The program's
// start-up installs it; until then (and in tests of the options window
// alone) the second click of the sample shows nothing.
#include <functional>

struct Liens_auto_configuration {
  // Shows the auto-configuration window, not modal.
  std::function<void()> afficher;
};

Liens_auto_configuration& liens_auto_configuration();
