/*
 * Turns a command number into what a macro row needs, and a row's stored text back into the value
 * a step uses. A constant table indexed by the number gives the label and the parameter kind;
 * preparation() switches on that kind to fill the editor, value list and default. The lire_
 * functions match a parameter against the same word lists that fill the window, so an offered text
 * is also a readable one. Literals are UTF-8 in the source and pass through cp1252 wherever they
 * hold accents, because texts are compared byte for byte. The only state is lists built on first
 * use and never changed, so calls may come in any order.
 */
#include "macros/commandes_macro.h"

#include <array>
#include <cmath>

#include "common/cp1252.h"
#include "common/nombres.h"
#include "page/reglages_extraction.h"

namespace macros {

namespace {

struct Commande {
  const char* libelle;  // UTF-8 here, Windows-1252 in the table
  Genre genre;
  const char* defaut;  // of the number kind; the others take their kind's
};

using enum Genre;
// The row position is the command number, so each row must stay level with its kMacro constant:
// inserting or sorting rows would change the meaning of saved macros. A surplus row fails to
// compile, but a missing one does not; it leaves a null label at the end.
constexpr std::array<Commande, kNombreCommandes> kCommandes{{
    {"[AUCUN]", aucun, ""},
    {"Aide", aucun, ""},
    {"Aide au texte", aucun, ""},
    {"Auto", texte, ""},
    {"Caractères existants", oui_non, ""},
    {"Charger fichier", texte, ""},
    {"Charger p. papier", aucun, ""},
    {"Charger OLE", aucun, ""},
    {"Commencer par forme", aucun, ""},
    {"Config. filtre", configuration, ""},
    {"Correction texte", orthographe, ""},
    {"Couleur", couleur, ""},
    {"Déroulement", oui_non, ""},
    {"Editeur", aucun, ""},
    {"Editeur Quitter", aucun, ""},
    {"Enregistrer texte", texte, ""},
    {"Envoyer dico", aucun, ""},
    {"Exécuter comp. dico.", aucun, ""},
    {"Exécuter prog", texte, ""},
    {"Extraire", aucun, ""},
    {"Filtre And H.", nombre, "6"},
    {"Filtre And V.", nombre, "6"},
    {"Filtre OR H.", nombre, "6"},
    {"Filtre OR V.", nombre, "6"},
    {"Filtre OK", aucun, ""},
    {"Filtre Sans", aucun, ""},
    {"Filtre Coller H.", nombre, "6"},
    {"Filtre Coller V.", nombre, "6"},
    {"Filtre par défaut", aucun, ""},
    {"Forme après analyse", oui_non, ""},
    {"Forme", aucun, ""},
    {"Forme adaptées", oui_non, ""},
    {"Info", aucun, ""},
    {"Largeur/hauteur maxi", nombre, "1000"},
    {"Largeur/hauteur mini", nombre, "1"},
    {"Pas par pas", oui_non, ""},
    {"Points maxi", nombre, "10000"},
    {"Points mini", nombre, "2"},
    {"Police", police, ""},
    {"Quitter Aide", aucun, ""},
    {"Quitter Aide texte", aucun, ""},
    {"Quitter SCRIVOK", aucun, ""},
    {"Quitter Auto", aucun, ""},
    {"Quitter OLE", aucun, ""},
    {"Quitter Range dico", aucun, ""},
    {"Range dico", aucun, ""},
    {"Rotation", rotation, ""},
    {"Sans espace", oui_non, ""},
    {"Supp. du dico", aucun, ""},
    {"Supp. inc. dico", aucun, ""},
    {"Supp. si forme", aucun, ""},
    {"Taille Image", nombre, "100"},
    {"Terminer par forme", aucun, ""},
    {"Tolérance OCR", nombre, "95"},
    {"Tolérance Maxi", nombre, "90"},
}};

std::vector<std::string> ansi(std::initializer_list<const char*> utf8) {
  std::vector<std::string> v;
  for (const char* t : utf8) v.push_back(cp1252::from_utf8(t));
  return v;
}

const std::vector<std::string>& valeurs_oui_non() {
  static const auto v = ansi({"Oui", "Non"});
  return v;
}
const std::vector<std::string>& valeurs_configuration() {
  static const auto v = [] {
    const std::string suffixe = cp1252::from_utf8("° Configuration");
    std::vector<std::string> c;
    // Entry n - 1 holds the text for n, an offset that lire_configuration() undoes by adding 1.
    for (int n = 1; n <= 10; ++n) c.push_back(std::to_string(n).append(suffixe));
    return c;
  }();
  return v;
}
const std::vector<std::string>& valeurs_orthographe() {
  static const auto v = ansi({"0%", "25%", "50%", "75%", "100%"});
  return v;
}
const std::vector<std::string>& valeurs_rotation() {
  // Same order as kTransformations, which lire_rotation() indexes with the position found here.
  static const auto v = ansi({"-90°", "+90°", "180°", "Horizontale", "Verticale", "Inversion de couleurs"});
  return v;
}
// The twelve steps of the spelling ladder, of which the value list offers five.
const std::vector<std::string>& niveaux_orthographe() {
  // Must contain the five texts of valeurs_orthographe(), or a level picked in the window would
  // not be read back by the step.
  static const auto v = ansi({"0%", "2%", "5%", "10%", "15%", "20%", "25%", "30%", "35%", "50%", "75%", "100%"});
  return v;
}
constexpr std::array<Transformation, 6> kTransformations{
    Transformation::QuartGauche,      Transformation::QuartDroite,    Transformation::DemiTour,
    Transformation::MiroirHorizontal, Transformation::MiroirVertical, Transformation::InversionCouleurs};

std::string message_plage(int mini, int maxi) {
  return cp1252::from_utf8("La valeur doit être entière et comprise entre ") + std::to_string(mini) + " et " +
         std::to_string(maxi) + ".";
}

// The plain decimal writing of a whole number, as the check compares it.
std::optional<std::string> ecriture_decimale(double v) {
  // Beyond this a leading number has no plain writing the check could match.
  constexpr double kGrandEntier = 1e15;
  // Both tests come before the cast, since converting a double outside the range of long long is
  // undefined. A NaN fails the first comparison and an infinity the second.
  if (v != std::floor(v) || std::fabs(v) > kGrandEntier) return std::nullopt;
  return std::to_string(static_cast<long long>(v));
}

}  // namespace

const char* const kTitreValeurInvalide = "Valeur invalide";
const char* const kFiltreImagesMacro =
    "Fichiers *.BMP|*.BMP|Fichiers *.DIB|*.DIB|Fichiers *.ICO|*.ICO|Fichiers *.WMF|*.WMF|Tous fichiers *.*|*.*";
const char* const kFiltreTexteMacro = "Fichiers *.TXT|*.TXT|Tous fichiers *.*|*.*";
const char* const kTitreFormatAuto = "Macro Auto";

const std::vector<std::string>& commandes_macro() {
  static const auto v = [] {
    std::vector<std::string> l;
    for (const Commande& c : kCommandes) l.push_back(cp1252::from_utf8(c.libelle));
    return l;
  }();
  return v;
}

Genre genre(int commande) {
  // This check guards the table index, and callers such as preparation() rely on it: a number out
  // of range simply counts as a command without parameter.
  if (commande < 0 || commande >= kNombreCommandes) return aucun;
  return kCommandes[static_cast<size_t>(commande)].genre;
}

Preparation preparation(int commande) {
  Preparation p;
  const Genre g = genre(commande);
  // Selects an entry and makes its text the row's default, so list and label start out equal.
  // choisie must be a valid index of valeurs.
  const auto liste = [&p](const std::vector<std::string>& valeurs, int choisie) {
    p.liste_visible = true;
    p.valeurs = valeurs;
    p.valeur_choisie = choisie;
    p.defaut = valeurs[static_cast<size_t>(choisie)];
  };
  switch (g) {
    // Returns before the buttons are switched on below, leaving everything hidden and the default
    // empty.
    case aucun: return p;
    case texte: p.editeur = p.choix = true; break;
    case couleur:
      p.defaut = std::string(1, '0');
      p.editeur = p.choix = true;
      break;
    case oui_non:
      liste(valeurs_oui_non(), 0);
      p.choix = true;
      break;
    case configuration:
      liste(valeurs_configuration(), 0);
      p.choix = true;
      break;
    case orthographe:
      // Index 2 is "50%", the middle of the five levels offered.
      liste(valeurs_orthographe(), 2);
      p.choix = true;
      break;
    case rotation:
      liste(valeurs_rotation(), 0);
      p.choix = true;
      break;
    case nombre:
      // The number needs no range check here, because genre() answers nombre only for a row of the
      // table.
      p.defaut = kCommandes[static_cast<size_t>(commande)].defaut;
      p.editeur = true;
      break;
    case police: p.choix = true; break;
  }
  p.boutons = true;
  return p;
}

// Every command of kind nombre in the table needs a case here; one left out would have no range,
// and verifier_nombre() would then accept any text for it.
std::optional<Plage> plage_nombre(int commande) {
  const auto plage = [](int mini, int maxi) { return Plage{mini, maxi, message_plage(mini, maxi)}; };
  switch (commande) {
    case kMacroFiltreAndH:
    case kMacroFiltreOrH:
    case kMacroFiltreCollerH: return plage(1, 80);
    case kMacroFiltreAndV:
    case kMacroFiltreOrV:
    case kMacroFiltreCollerV: return plage(1, 40);
    case kMacroLargeurHauteurMaxi:
    case kMacroLargeurHauteurMini:
    case kMacroPointsMaxi:
    case kMacroPointsMini: return plage(0, 32000);
    case kMacroTailleImage:
    case kMacroToleranceOcr:
    case kMacroToleranceMaxi: return plage(0, 100);
    default: return std::nullopt;
  }
}

std::optional<Refus_nombre> verifier_nombre(int commande, std::string_view texte, std::string_view parametre) {
  const std::optional<Plage> p = plage_nombre(commande);
  if (!p) return std::nullopt;
  const double v = nombre_en_tete(texte).value_or(0);
  const std::optional<std::string> ecrit = ecriture_decimale(v);
  // Comparing the rewritten number with the text refuses anything but plain digits. For "Filtre
  // And H." (1 to 80), "12" passes, "012" fails because it is rewritten as "12", and "81" fails on
  // the range. An empty text reads as 0 and is refused even where 0 is allowed, since "0" differs
  // from "".
  if (ecrit && *ecrit == texte && v >= p->mini && v <= p->maxi) return std::nullopt;
  return Refus_nombre{p->message, std::to_string(lire_nombre(parametre))};
}

// The kinds with a value list also get Preparation::choix, but their commands fall to the default
// here.
Choix choix(int commande) {
  switch (commande) {
    case kMacroChargerFichier: return Choix::ouvrir_image;
    case kMacroAuto: return Choix::format_auto;
    case kMacroCouleur: return Choix::couleur;
    case kMacroEnregistrerTexte: return Choix::enregistrer_texte;
    case kMacroExecuterProg: return Choix::executer_programme;
    case kMacroPolice: return Choix::police;
    default: return Choix::aucun;
  }
}

std::string message_format_auto() {
  // The step reads a left offset, a width, a top offset and a height.
  return cp1252::from_utf8(
      "Cette ligne doit être au format: \r\n\r\n"
      "\"Axe gauche (X1)\" \"Largeur\" \"Axe supérieur (Y1)\" \"Hauteur\"\r\n\r\n"
      "Avec pour chacun des paramètres un espace en séparation ou, pour une sélection complète de l'image, la "
      "ligne doit être laissée vide.");
}

bool lire_oui_non(std::string_view parametre) { return parametre == "Oui"; }

int lire_nombre(std::string_view parametre) { return nombre_au_debut(std::string(parametre)); }

std::optional<int> lire_configuration(std::string_view parametre) {
  // The whole text must match: "3° Configuration" is found at index 2 and gives 3, while a bare
  // "3" gives nothing.
  const auto& v = valeurs_configuration();
  for (size_t n = 0; n < v.size(); ++n)
    if (parametre == v[n]) return static_cast<int>(n) + 1;
  return std::nullopt;
}

std::optional<int> lire_niveau_orthographe(std::string_view parametre) {
  // The match comes first, so lire_nombre() sees only known texts: "25%" gives 25, whereas "26%"
  // gives nothing.
  for (const std::string& n : niveaux_orthographe())
    if (parametre == n) return lire_nombre(n);
  return std::nullopt;
}

std::optional<Transformation> lire_rotation(std::string_view parametre) {
  const auto& v = valeurs_rotation();
  for (size_t k = 0; k < v.size(); ++k)
    if (parametre == v[k]) return kTransformations[k];
  return std::nullopt;
}

Echantillon_auto lire_echantillon_auto(std::string_view parametre, int largeur, int hauteur) {
  // Starts as the whole page, in the order left, width, top, height. On an 800 x 600 page an empty
  // parameter therefore gives 0, 800, 0, 600, and "10 200 5 300" replaces all four.
  std::array<double, 4> v{0, static_cast<double>(largeur), 0, static_cast<double>(hauteur)};
  const auto lire = [](std::string_view piece) { return nombre_en_tete(piece).value_or(0); };
  size_t blancs = 0;
  size_t debut = 0;
  for (size_t i = 0; i < parametre.size(); ++i) {
    if (parametre[i] != ' ') continue;
    // Each blank closes a piece, so two in a row make an empty piece that reads as 0 and shifts
    // the rest: "10  200 5 300" gives 10, 0, 200, 5. The bound keeps further blanks from writing
    // past the array.
    if (blancs < v.size()) v[blancs] = lire(parametre.substr(debut, i + 1 - debut));
    ++blancs;
    debut = i + 1;
  }
  // Text after the last blank counts only as the height. With "10 200" there is one blank, so the
  // left offset becomes 10 and the width keeps the page's value; after four blanks the height is
  // already set.
  if (blancs == 3) v[3] = lire(parametre.substr(debut));
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace macros
