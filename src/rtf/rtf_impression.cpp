// Printing the editor's page, and choosing the printer.
#include "platform/printer.h"
#include "rtf/impression_imprimante.h"
#include "rtf/rtf.h"

namespace {
const char* const kPasImprime =
    "L'impression n'a pas pu se faire : aucune imprimante n'est pr\xEAte. Choisissez-en une par "
    "\xAB Configuration de l'imprimante \xBB.";
}  // namespace

void rtf::imprimer_rtf() {
  if (!imprimer_document(platform::printer(), doc_, polices_, etat_.page_a_ajuster == 1, cache_))
    platform::msgbox(kPasImprime, platform::vbExclamation, "Imprimer");
}

// The printer set-up, not the print form: it chooses the printer the next
// "Imprimer" prints on, for the rest of this run.
void rtf::imprim_config_Click() { Dialogue1.ShowPrinter(); }
