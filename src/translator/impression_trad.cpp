#include "translator/impression_trad.h"

#include "platform/printer.h"

void imprimer_boite_trad(const std::string& texte) {
  const platform::FontSpec police{"DejaVu Sans", 10};
  platform::print_plain_text(platform::printer(), texte, police);
}
