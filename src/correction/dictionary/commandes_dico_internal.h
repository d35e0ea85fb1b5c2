#pragma once
// For tests: destroys the subsystem's windows, so that each test starts with
// fresh ones and none outlives the application object.
namespace forms {
void detruire_fenetres_dico();
}  // namespace forms
