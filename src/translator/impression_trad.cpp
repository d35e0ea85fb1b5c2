#include "translator/impression_trad.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

void imprimer_boite_trad(const std::string& texte) {
  const platform::FontSpec police{"DejaVu Sans", 10};
  // A file chosen for another print (the editor's) is the user's: the box
  // goes into a file only once it is chosen for this print, in the printer
  // dialog, which asks before it writes over a file that exists.
  if (!platform::printer().pdf_file().empty()) {
    platform::CommonDialog choix;
    if (!choix.ShowPrinter()) return;
  }
  platform::print_plain_text(platform::printer(), texte, police);
}
