#pragma once
// Character separation: cuts the binarised page (OCR.tmp) into characters.
// Each 8-connected group of ink pixels, glued to nearby fragments when the
// "Coller" filter is chosen, is measured, filtered by the point and size
// limits, scaled into an 80 x 40 Image_car appended to OCR1.tmp, and boxed in
// table_car. Every group taken is painted red on the work picture, every
// rejected one boxed in green.
//
// Calls are allowed on the user-interface thread only: separation yields to the
// event loop (ceder()) after each group and when its progress changes, and then
// returns when the run flag reads "&Extraire".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/pixel_view.h"
#include "common/records.h"

class Poste_extraction;
class Reglages_extraction;
struct Etat_extraction;

// The rows of table_car; separation never writes past them. A page that holds
// more characters keeps the first ones and says so.
constexpr int32_t kCaracteresMax = 32001;

// The character table of the run: kCaracteresMax rows, row t for record t of
// OCR1.tmp until text assembly moves rows.
table_car_t& table_car();

// What one separation reads and writes besides the scratch files.
struct Entree_separation {
  // Filter choice (filtre_coller), glue window (largeur_filtre x
  // hauteur_filtre), points mini/maxi and size mini/maxi.
  Options_extraction options;
  // Code of the character being learnt during font learning, 0 otherwise.
  int16_t code_police = 0;
  // The work picture OCR.Image5: its width is the row width of OCR.tmp.
  // A view without pixels separates without painting.
  Mutable_pixel_view image;
  // Grown to kCaracteresMax rows when shorter.
  table_car_t* table_car = nullptr;
  // Set to 1 when characters were kept (font learning: to 0 unless exactly one).
  int16_t* reconnaissance_active = nullptr;
};

struct Resultat_separation {
  int32_t caracteres = 0;  // records written to OCR1.tmp, rows 0.. of table_car
  // The run flag was lowered: the scan stopped at once, the records still
  // pending in the writer are lost and reconnaissance_active is unchanged.
  bool arretee = false;
  // More than kCaracteresMax characters: the scan ended at the last row that
  // fits; `avertissement` holds the message to show, once.
  bool table_pleine = false;
  std::string avertissement;  // Windows-1252, empty when there is nothing to say
};

// The message of a page with more characters than table_car holds.
std::string message_table_pleine();

// The whole separation of one page: closes files 1 and 2, opens
// dossier_programme() + "OCR.tmp" as number 1 and + "OCR1.tmp" as number 2
// (both created when missing), writes the records through ecrire_tampon2 and,
// unless stopped, flushes it. OCR.tmp is left guarded and consumed (its ink
// zeroed as it is taken). Every file is closed at the end, also after a stop.
// `en_memoire`, when given, holds what OCR.tmp holds (binarisation keeps it):
// it is separated instead of reading the file, and left consumed as the file is.
// After a run that was not stopped the caller shows the work picture again.
Resultat_separation separation_caracteres(const Entree_separation& entree, std::string* en_memoire = nullptr);

// The same over OCR.tmp's bytes in memory (`ocr_tmp`, its whole content; on
// return the content the file would then hold). `ecrire` receives each kept
// record with its 1-based position in OCR1.tmp (t x 400 + 1).
Resultat_separation separer_caracteres(std::string& ocr_tmp, const Entree_separation& entree,
                                       const std::function<void(const Image_car&, int64_t)>& ecrire);

// The stage as the extraction driver's door runs it: the options of
// `reglages`, code_police, reconnaissance_active and the work picture image5
// of `etat`, table_car(), and the binarised page kept by binarisation
// (ocr_tmp()). Unless stopped, shows image5 through poste.montrer_page. The
// caller shows `avertissement`, when not empty, in a message box.
Resultat_separation separation_caracteres(Etat_extraction& etat, const Reglages_extraction& reglages,
                                          Poste_extraction& poste);
