#pragma once
// The main window's share of the extraction options: the step-mode check mark
// (value 22), the ink-colour tolerance gauge (23) and the three ink-colour
// boxes (24..26) mirror the settings object of the page input, and the quit
// stores the options into scrivok.ini once they have been applied in the run.
class OCR;

namespace shell {

// Binds `f` (before or after its start-up) to reglages_extraction().
void lier_reglages_extraction(OCR& f);

}  // namespace shell
