#pragma once
// The macro editor window "Macro...". Only what the options window needs of
// it is here so far: it can be open, and the options window's "&OK" closes
// it (it keeps nothing when closed).
#include "platform/form.h"

class Charger : public platform::Form {
 public:
  Charger();
};

namespace forms {
platform::FormSlot<::Charger>& emplacement_Charger();
inline ::Charger& Charger() { return emplacement_Charger()(); }
}  // namespace forms
