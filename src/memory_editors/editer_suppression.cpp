/*
 * Runs the shape analysis on a picture, gathers its text, score and place into one result, and
 * turns that result into the message shown when the text differs from the record's.
 */
#include "memory_editors/editer_suppression.h"

#include <cmath>

#include "common/cp1252.h"
#include "recognition/analyse_forme.h"
#include "recognition/forme.h"

namespace {
// What the analysis leaves in forme_trouvee when it finds nothing.
constexpr float kRienTrouve = 21000;
// Codes at or below this are not part of the recognised text.
constexpr int kDernierCodeInvisible = 32;
// Slots that the messages name.
constexpr float kPremierEmplacement = 1;
constexpr float kDernierEmplacement = 20000;
}  // namespace

Reconnaissance_forme reconnaitre_forme(const std::vector<std::string>& img_lignes, const Options_extraction& options,
                                       bool formes_adaptees) {
  Caractere car;
  car.car_score = 1;
  // The analysis reports the place through this shared value, so it is reset first; otherwise an
  // earlier result could be taken for this one.
  forme_trouvee() = kRienTrouve;
  analyse_forme(img_lignes, car, 0, options, formes_adaptees);
  Reconnaissance_forme r;
  for (int i = 0; i < 5; ++i)
    if (car.car_codes[i] > kDernierCodeInvisible) r.texte += static_cast<char>(car.car_codes[i]);
  r.score = car.car_score;
  r.forme_trouvee = forme_trouvee();
  return r;
}

std::optional<std::string> message_forme_reconnue(const Reconnaissance_forme& r) {
  // Slot 37 gives "(forme 37)"; a value outside 1 to 20000, such as -1, is worded as the
  // compressed file.
  const bool emplacement = r.forme_trouvee >= kPremierEmplacement && r.forme_trouvee <= kDernierEmplacement;
  const std::string ou = emplacement ? "(forme " + std::to_string(static_cast<long>(std::lround(r.forme_trouvee))) + ")"
                                     : cp1252::from_utf8("(fichier compressé)");
  if (r.texte.size() == 1)
    return "Tapez dans la zone de texte la lettre (" + r.texte + ") reconnue par le module de forme " + ou +
           cp1252::from_utf8(" afin de supprimer ce caractère.");
  // For several letters, 0 or 20500 gives no message, whereas a single letter has already had one.
  if (emplacement || r.forme_trouvee == -1)
    return "Tapez dans la zone de texte les lettres (" + r.texte + ") reconnues par le module de forme " + ou +
           cp1252::from_utf8(" afin de supprimer ces caractères.");
  return std::nullopt;
}
