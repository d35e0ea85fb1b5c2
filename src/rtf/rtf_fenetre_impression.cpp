// Printing the editor's page, and choosing the printer.
#include "platform/printer.h"
#include "rtf/impression_imprimante.h"
#include "rtf/rtf.h"

void rtf::imprimer_rtf() {
  platform::Printer& p = platform::printer();
  if (!imprimer_document(p, doc_, polices_, etat_.page_a_ajuster == 1, cache_))
    platform::msgbox(raison_echec(p), platform::vbExclamation, "Imprimer");
}

// The printer set-up, not the print form: it chooses the printer the next
// "Imprimer" prints on, for the rest of this run.
void rtf::imprim_config_Click() { Dialogue1.ShowPrinter(); }
