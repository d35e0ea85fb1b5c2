#pragma once
// Where long stages show their progress: the main window's stage caption
// (OCR.Etiquette3), its progress bar (OCR.Jauge2) and, for the memory load
// while the window is minimised, its caption. The main window installs the
// real sink; engine code and tests see only this interface.
#include <string>

class Avancement {
 public:
  virtual ~Avancement() = default;
  virtual void etape(const std::string& texte) {}  // OCR.Etiquette3, Windows-1252
  virtual void pourcentage(int valeur) {}          // OCR.Jauge2, 0..100
  // What OCR.Jauge2 shows now; the memory load leaves a bar at 100 alone.
  virtual int valeur_pourcentage() const { return 0; }
  virtual bool fenetre_reduite() const { return false; }
  virtual void titre_fenetre(const std::string& texte) {}
};

// The installed sink; a silent one until something is installed.
Avancement& avancement();
// Installs `sink` (not owned; nullptr puts the silent one back).
void definir_avancement(Avancement* sink);
