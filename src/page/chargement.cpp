/*
 * Says why a picture could not be opened, tells bare patterns from real names, and measures and
 * prints the font sample. The message's own words are written as UTF-8 and turned into
 * Windows-1252 before it is shown; the file name joins them through nom_affiche.
 */
#include "page/chargement.h"

#include <algorithm>
#include <cmath>

#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

const char* const kFiltreImages =
    "Fichiers *.JPG|*.jpg|Fichiers *.GIF|*.gif|Fichiers *.BMP|*.BMP|Fichiers *.DIB|*.DIB|Fichiers *.ICO|*.ICO|"
    "Fichiers *.WMF|*.WMF|Tous fichiers *.*|*.*";

namespace {
// The codes whose triple caption sizes the sample page.
constexpr int kPremierCodeMesure = 33;
// Included: the loop measures 96 captions.
constexpr int kDernierCodeMesure = 128;
}  // namespace

const char* const kTitreImageIllisible = "Ouverture de l'image";

std::string message_image_illisible(const std::string& nom, platform::LoadError erreur) {
  using platform::LoadError;
  std::string raison = "ce n'est pas une image lisible.";
  switch (erreur) {
    case LoadError::none:
    // These two keep the general reason set above.
    case LoadError::not_a_picture: break;
    case LoadError::cannot_read: raison = "le fichier ne peut pas être lu."; break;
    case LoadError::not_a_regular_file: raison = "ce n'est pas un fichier ordinaire."; break;
    case LoadError::too_large:
      // Whole millions: the integer division drops any remainder.
      raison = "l'image est trop grande (plus de " + std::to_string(platform::kMaxPicturePixels / 1'000'000) +
               " millions de pixels).";
      break;
    case LoadError::out_of_memory: raison = "la mémoire manque pour ses pixels."; break;
    case LoadError::metafile_without_fonts:
      raison = "les polices du dessin vectoriel manquent (paquet fonts-urw-base35).";
      break;
    case LoadError::incomplete:
      raison = "l'image est incomplète (son fichier s'arrête avant la fin de ses pixels).";
      break;
  }
  return cp1252::from_utf8("Impossible d'ouvrir l'image ") + systeme::nom_affiche(nom) + " : " +
         cp1252::from_utf8(raison);
}

void signaler_image_illisible(const std::string& nom, platform::LoadError erreur) {
  platform::msgbox(message_image_illisible(nom, erreur), platform::vbOKOnly + platform::vbExclamation,
                   kTitreImageIllisible);
}

bool motif_nu_manuel(const std::string& nom) { return nom == "*.bmp"; }
// A name shorter than two characters is compared as it is, so an empty name and "*" give false.
bool motif_nu_simple(const std::string& nom) { return nom.compare(0, 2, "*.") == 0; }

Echantillon_police dessiner_echantillon_police(const platform::FontSpec& police) {
  Echantillon_police e;
  platform::FontSpec trace = police;
  // Only ink and background: the page is there to be binarised.
  trace.antialias = false;
  for (int c = kPremierCodeMesure; c <= kDernierCodeMesure; ++c) {
    const std::string legende = "  " + std::string(3, static_cast<char>(c)) + "  ";
    const platform::TextSize t = platform::measure_text(legende, trace);
    // The width grows to the widest caption, while the height and the caption are overwritten on
    // each pass and so end as those of code 128.
    e.largeur = std::max(e.largeur, t.width);
    e.hauteur_ligne = t.height;
    e.derniere_legende = legende;
  }
  // A font that measures 0 still gets a page of 1 x 1; with a width of 40 and a line of 16 the
  // page is 40 x 32.
  e.page = platform::Picture(std::max(1, e.largeur), std::max(1, 2 * e.hauteur_ligne), kFondPage);
  e.page.print_text(0, 0, "  A  ", trace, 0x000000);
  return e;
}
