#include "autoconfig/essai_auto.h"

ResultatEssai EssaiProgramme::essai(PosteAuto& poste) { return {}; }
