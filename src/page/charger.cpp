#include "page/charger.h"

Charger::Charger() {
  set_Caption("Macro...");
  set_BorderStyle(platform::BorderStyle::Fixed);
  Move(0, 0, 6000, 4500);
}

namespace forms {
platform::FormSlot<::Charger>& emplacement_Charger() {
  // Never destroyed: its window must not outlive the application object at exit.
  static auto* slot = new platform::FormSlot<::Charger>;
  return *slot;
}
}  // namespace forms
