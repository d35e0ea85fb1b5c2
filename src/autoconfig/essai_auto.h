#pragma once
// The program's own trial: the trial binarisation, separation and
// recognition of the sample zone, and the trial text stages of the best text.
#include "autoconfig/recherche_auto.h"
#include "page/reglages_extraction.h"

class EssaiProgramme : public EtapesAuto {
 public:
  explicit EssaiProgramme(ReglagesExtraction& reglages) : reglages_(reglages) {}
  ResultatEssai essai(PosteAuto& poste) override;

 private:
  ReglagesExtraction& reglages_;
};
