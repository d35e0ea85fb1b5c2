/*
 * Pauses extraction on a character so that the user can accept, correct, record or delete its
 * reading. attendre_caractere() puts the image and row number in etat_panneau(), sets the buttons
 * and loops on patienter() until a handler switches all three buttons off, step mode ends or
 * extraction stops. The handlers rely on en_attente and on which buttons are active, so the button
 * states are part of the logic as well as the display. panneau_memoire() picks a memory from the
 * text's length, forme_trouvee() and the user's answers, then hands over to one of the route_
 * functions.
 */
#include "recognition/panneau_pas.h"

#include <cerrno>
#include <cmath>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "page/reglages_extraction.h"
#include "platform/msgbox_codes.h"
#include "recognition/analyse_forme.h"
#include "recognition/apprentissage_forme.h"
#include "recognition/enregistrement_memoires.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/separation.h"

namespace {

using Bouton = Poste_panneau::Bouton;

constexpr int kCodesMax = 10;    // car_codes 1..10
constexpr int kCodesPrecis = 5;  // codes the step switch writes, and the longest exact or shape code
constexpr int kTaillesBloc = 5;  // pixels a side of a schematic block
// Ink cells of a 5 x 5 block above which it is drawn full (black).
constexpr int kSeuilBlocPlein = 10;
constexpr platform::Colour kNoir = platform::rgb(0, 0, 0);
constexpr platform::Colour kBlanc = platform::rgb(255, 255, 255);
constexpr platform::Colour kRouge = platform::rgb(255, 0, 0);
constexpr platform::Colour kBleu = platform::rgb(0, 0, 255);
// Key codes of the step text box.
constexpr int kToucheEntree = 13;
constexpr int kToucheHaut = 38;
constexpr int kToucheBas = 40;

// Rows and columns missing at the end read as background, so short images can be drawn; r and c
// must not be negative.
bool encre(const std::vector<std::string>& lignes, int r, int c) {
  return r < static_cast<int>(lignes.size()) && c < static_cast<int>(lignes[r].size()) && lignes[r][c] == '!';
}

// Grows the table when the shown row is not there yet, and takes a negative number as row 0. The
// reference holds only until the table grows again, so fetch it anew after a wait.
Caractere& ligne_affichee() {
  table_car_t& t = table_car();
  const size_t n = static_cast<size_t>(std::max<int16_t>(etat_panneau().car_affiche, 0));
  if (t.size() <= n) t.resize(n + 1);
  return t[n];
}

// The text box into the first `n` codes of the shown row (0 beyond its length).
void texte_vers_codes(const std::string& texte, Caractere& car, int n) {
  // With n = 5, "abc" writes a, b, c, 0, 0 and leaves the later codes as they were; a longer text
  // is cut at n.
  for (int k = 0; k < n; ++k)
    car.car_codes[k] = k < static_cast<int>(texte.size()) ? static_cast<uint8_t>(texte[k]) : 0;
}

// Besides greying the panel, this is the signal that ends the loop in attendre_caractere().
void desactiver_boutons(Poste_panneau& v) {
  v.activer_bouton(Bouton::Ok, false);
  v.activer_bouton(Bouton::Memoire, false);
  v.activer_bouton(Bouton::Supprimer, false);
}

std::string codes_en_texte(const Caractere& car) {
  std::string s;
  for (int k = 0; k < kCodesMax && car.car_codes[k] != 0; ++k) s += static_cast<char>(car.car_codes[k]);
  return s;
}

void route_precise(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v, const std::string& texte) {
  Open_files& fichiers = fichiers_ouverts();
  if (!fichiers.is_open(1)) return;
  // The same check as the learning of unknown characters, made before the
  // old record loses its code, so that a refused write loses nothing.
  if (!debut_enregistrement(premier_libre_precis(fichiers.file(1).length()))) {
    v.msgbox(message_fichier_precis_incomplet(), platform::vbOKOnly | platform::vbExclamation,
             titre_question_enregistrer());
    return;
  }
  // Also tested before the deletion below, for the same reason as the check above.
  if (!fichiers.file(1).writable()) {
    v.msgbox(message_memoire_non_ecrite(EACCES), platform::vbOKOnly | platform::vbExclamation,
             titre_question_enregistrer());
    return;
  }
  // Clears the old records of this image, and leaves Memoire on and Supprimer off. If the write
  // below fails, the buttons stay that way and the user can try again.
  panneau_supprimer(e, r, v);
  if (!ecrire_precis(etat_panneau().img_chaine, texte)) {
    if (const int erreur = erreur_derniere_ecriture())
      v.msgbox(message_memoire_non_ecrite(erreur), platform::vbOKOnly | platform::vbExclamation,
               titre_question_enregistrer());
    return;
  }
  // Ok stays as it was, so recording does not end the wait: the user can still delete the record
  // or accept the character.
  v.activer_bouton(Bouton::Memoire, false);
  v.activer_bouton(Bouton::Supprimer, true);
}

void route_script(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v, const std::string& texte) {
  // Asked before anything is deleted; an answer other than Yes leaves the records and buttons
  // untouched.
  if (v.msgbox(question_script(), platform::vbYesNo | platform::vbCritical, titre_question_enregistrer()) !=
      platform::vbYes)
    return;
  panneau_supprimer(e, r, v);
  if (!ecrire_script(etat_panneau().img_chaine, texte)) {
    if (const int erreur = erreur_derniere_ecriture())
      v.msgbox(message_script_non_ecrit(erreur), platform::vbOKOnly | platform::vbExclamation,
               titre_question_enregistrer());
    return;
  }
  v.activer_bouton(Bouton::Memoire, false);
  v.activer_bouton(Bouton::Supprimer, true);
}

void route_forme(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v, const std::string& texte) {
  // Only the 8 x 16 grid of the standard reading is stored, not the pixels. Existing exact records
  // are left in place, unlike in the other two routes.
  if (!ecrire_forme(lire_grille(etat_panneau().img_lignes), texte)) {
    route_precise(e, r, v, texte);  // shape memory full: the exact memory, without a further question
    return;
  }
  v.activer_bouton(Bouton::Memoire, false);
}

}  // namespace

void Poste_panneau::patienter() { ceder(); }

// The one state shared by the waiting loop, which fills it, and the handlers, which act on the
// character it describes.
Etat_panneau& etat_panneau() {
  static Etat_panneau e;
  return e;
}

platform::Picture dessin_caractere(const std::vector<std::string>& img_lignes, bool schema) {
  platform::Picture p(Image_car::kColonnes, Image_car::kLignes, kBlanc);
  if (!schema) {
    for (int r = 0; r < Image_car::kLignes; ++r)
      for (int c = 0; c < Image_car::kColonnes; ++c)
        if (encre(img_lignes, r, c)) p.set_pixel(c, r, kNoir);
    return p;
  }
  for (int r = 0; r < Image_car::kLignes; r += kTaillesBloc)
    for (int c = 0; c < Image_car::kColonnes; c += kTaillesBloc) {
      int n = 0;
      for (int i = r; i < r + kTaillesBloc; ++i)
        for (int j = c; j < c + kTaillesBloc; ++j) n += encre(img_lignes, i, j);
      // Blocks match the cells of the standard reading: 10 ink pixels are still blue (partial) and
      // 11 turn black (full), so the drawing shows what route_forme() would store.
      const platform::Colour couleur = n == 0 ? kRouge : n <= kSeuilBlocPlein ? kBleu : kNoir;
      p.box(c, r, c + kTaillesBloc - 1, r + kTaillesBloc - 1, couleur, true);
    }
  return p;
}

bool doit_attendre(const Poste_panneau& v, float car_score) {
  // The exact comparison works because kRienTrouve is a marker value, not a computed score.
  return v.pas_a_pas() && (!v.uniquement_inconnus() || car_score == Caractere::kRienTrouve);
}

// Returns false when extraction was stopped during the wait, with the files closed; true when the
// row holds the text the user left in the box. Buttons are only switched on here, which counts on
// the previous wait having left them off.
bool attendre_caractere(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v, int car_courant,
                        const std::vector<std::string>& img_lignes, const Image_car& img_chaine) {
  Etat_panneau& p = etat_panneau();
  p.car_affiche = static_cast<int16_t>(car_courant);
  p.img_lignes = img_lignes;
  p.img_chaine = img_chaine;
  v.montrer_caractere(dessin_caractere(img_lignes, v.vue_schema()));
  v.activer_bouton(Bouton::Ok, true);
  if (!v.fenetre_reduite()) v.focus_texte_pas();

  const Caractere& car = ligne_affichee();
  const int16_t code_police = e.code_police;
  if (car.car_score == Caractere::kRienTrouve) {
    // With a non-zero code_police the learned text is proposed; otherwise a selected "?" is
    // replaced by the first key typed.
    if (code_police != 0) {
      v.definir_texte_pas(texte_appris(code_police));
    } else {
      v.definir_texte_pas("?");
      v.selectionner_texte_pas(0, 1);
    }
    v.activer_bouton(Bouton::Memoire, true);
  } else {
    v.definir_texte_pas(codes_en_texte(car));
    // A non-zero score allows recording. At score 0, a non-zero shape result allows it only if
    // kRechercherExistants is set, and a shape result of 0 offers deletion instead.
    if (car.car_score != 0) v.activer_bouton(Bouton::Memoire, true);
    else if (forme_trouvee() != 0) v.activer_bouton(Bouton::Memoire, r.valeur(valeur::kRechercherExistants) != 0);
    else v.activer_bouton(Bouton::Supprimer, true);
  }

  // Set before the loop because panneau_memoire() and panneau_supprimer() do nothing without it,
  // and panneau_ok() would not store the text.
  p.en_attente = true;
  for (;;) {
    v.patienter();
    // Tested before the buttons, so that a stop wins over an acceptance and the text box is not
    // copied into the row.
    if (!extraction_en_cours()) {
      p.en_attente = false;
      fichiers_ouverts().close_all();
      desactiver_boutons(v);
      v.definir_texte_pas("");
      return false;
    }
    const bool boutons_eteints =
        !v.bouton_actif(Bouton::Ok) && !v.bouton_actif(Bouton::Memoire) && !v.bouton_actif(Bouton::Supprimer);
    // Leaving step mode ends the wait even if a button is still on.
    if (boutons_eteints || !v.pas_a_pas()) break;
  }
  p.en_attente = false;
  desactiver_boutons(v);
  // The row is fetched again, as the table may have moved during the wait. All ten codes are
  // written, so text left unrecorded still reaches the row; the score is left to the handlers.
  texte_vers_codes(v.texte_pas(), ligne_affichee(), kCodesMax);
  return true;
}

void panneau_ok(Poste_panneau& v) {
  if (etat_panneau().en_attente) {
    Caractere& car = ligne_affichee();
    texte_vers_codes(v.texte_pas(), car, kCodesMax);
    // An accepted text scores 1 and an emptied box 0, judged by the first code alone.
    car.car_score = car.car_codes[0] != 0 ? 1.0f : 0.0f;
  }
  desactiver_boutons(v);
}

void panneau_pas_a_pas(const Etat_extraction& e, Poste_panneau& v) {
  // With a non-zero code_police, switching step mode in either direction also stops the
  // extraction.
  if (e.code_police != 0) drapeau_extraction().arreter();
  v.charger_options();
  const bool actif = !v.pas_a_pas();
  v.cocher_pas_a_pas(actif);
  // Releases a wait in progress whichever way the mode is switched.
  desactiver_boutons(v);
  v.cocher_uniquement_inconnus(true);
  // Leaving step mode on a waiting character keeps the text as panneau_ok() does, but writes only
  // the first five codes here.
  if (!actif && etat_panneau().en_attente) {
    Caractere& car = ligne_affichee();
    texte_vers_codes(v.texte_pas(), car, kCodesPrecis);
    car.car_score = car.car_codes[0] != 0 ? 1.0f : 0.0f;
  }
  v.montrer_controles_pas(actif);
}

void panneau_touche(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v, int key_code) {
  if (key_code == kToucheEntree) {
    // Enter does nothing on a character the shape module recognised; recording or accepting it
    // takes a button. Otherwise Enter records while Memoire is on, and accepts once a successful
    // record has switched it off.
    if (forme_trouvee() != 0) return;
    if (v.bouton_actif(Bouton::Memoire)) panneau_memoire(e, r, v);
    else panneau_ok(v);
  } else if (key_code == kToucheHaut || key_code == kToucheBas) {
    // There are only two views, so both arrows toggle between them.
    panneau_changer_vue(v);
  }
}

void panneau_changer_vue(Poste_panneau& v) {
  const bool schema = !v.vue_schema();
  v.cocher_vue_schema(schema);
  // The choice is kept in any case for the next character; redrawing needs one on display, which
  // an active Ok button in step mode shows.
  if (!v.bouton_actif(Bouton::Ok) || !v.pas_a_pas()) return;
  v.montrer_caractere(dessin_caractere(etat_panneau().img_lignes, schema));
  v.focus_texte_pas();
}

void panneau_souris_bas(Poste_panneau& v, double x, double y) {
  Etat_panneau& p = etat_panneau();
  // A drag starts only from the title bar; a press lower down also cancels one left over.
  p.glisse = y <= v.hauteur_titre();
  if (p.glisse) {
    p.x0 = x;
    p.y0 = y;
  }
}

void panneau_souris_deplace(Poste_panneau& v, int boutons, double x, double y) {
  const Etat_panneau& p = etat_panneau();
  // Without a button held nothing moves, even if the release was not reported and `glisse` is
  // still set.
  if (boutons == 0 || !p.glisse) return;
  // Grabbed at x = 10 with the pointer now at 25, the panel moves 15 to the right. The grab point
  // is not updated, which counts on x and y being relative to the panel. Fractions are cut towards
  // zero.
  v.deplacer_panneau(v.panneau_gauche() + static_cast<int>(std::trunc(x - p.x0)),
                     v.panneau_haut() + static_cast<int>(std::trunc(y - p.y0)));
}

void panneau_souris_haut() { etat_panneau().glisse = false; }

void panneau_memoire(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v) {
  if (!etat_panneau().en_attente) return;
  const std::string texte = v.texte_pas();
  // An empty text or one over ten characters is ignored without a message. Six to ten go to the
  // script file, one to five to the exact or shape memory.
  if (texte.empty() || static_cast<int>(texte.size()) > kCodesMax) return;
  if (static_cast<int>(texte.size()) > kCodesPrecis) {
    route_script(e, r, v, texte);
    return;
  }
  // The shape module already reads this character, so only the exact memory is offered, after a
  // confirmation.
  if (forme_trouvee() != 0) {
    if (v.msgbox(question_forme_connue(), platform::vbYesNo, titre_question_enregistrer()) == platform::vbYes)
      route_precise(e, r, v, texte);
    return;
  }
  if (v.vue_schema()) {
    // Yes records in the memory matching the current view and No in the other one, so the two
    // branches swap the routes. Cancel matches neither test and leaves everything as it was.
    const int reponse = v.msgbox(question_vue_schema(), platform::vbYesNoCancel, titre_question_enregistrer());
    if (reponse == platform::vbYes) route_forme(e, r, v, texte);
    if (reponse == platform::vbNo) route_precise(e, r, v, texte);
  } else {
    const int reponse = v.msgbox(question_vue_pixels(), platform::vbYesNoCancel, titre_question_enregistrer());
    if (reponse == platform::vbYes) route_precise(e, r, v, texte);
    if (reponse == platform::vbNo) route_forme(e, r, v, texte);
  }
}

// Removes the exact and script records of the shown image; the shape memory is not written. Also
// called by route_precise() and route_script() to clear the way for a new record.
void panneau_supprimer(const Etat_extraction& e, const Reglages_extraction& r, Poste_panneau& v) {
  const Etat_panneau& p = etat_panneau();
  if (!p.en_attente) return;
  if (v.bouton_actif(Bouton::Supprimer)) {
    // Shape analysis leaves this value alone when it finds nothing, so it must be reset for the
    // test below to mean that no shape takes over.
    forme_trouvee() = 0;
    analyse_forme(p.img_lignes, ligne_affichee(), 0, r.options(), e.formes_adaptees != 0);
    if (forme_trouvee() == 0) v.msgbox(message_plus_detecte(), platform::vbOKOnly, "");
  }
  // Both memories are cleared, whichever one gave the reading, and even when Supprimer is off.
  effacer_precis(p.img_chaine);
  effacer_script(p.img_chaine);
  v.activer_bouton(Bouton::Memoire, true);
  v.activer_bouton(Bouton::Supprimer, false);
}

// This text and the accented ones below are UTF-8 in the source and converted to Windows-1252 for
// the message box.
std::string question_forme_connue() {
  return cp1252::from_utf8(
      "Désirez-vous enregistrement réellement ce caractère en version précise? Le module de forme a pu analyser "
      "celui-ci.");
}
std::string question_vue_schema() {
  return cp1252::from_utf8(
      "Désirez-vous faire l'enregistrement dans les emplacements libres du module de forme (en cliquant sur "
      "\"Non\" l'enregistrement est effectué dans le module de caractères précis)?");
}
std::string question_vue_pixels() {
  return cp1252::from_utf8(
      "Désirez-vous faire l'enregistrement dans les emplacements libres de caractères précis (en cliquant sur "
      "\"Non\" l'enregistrement est effectué dans le module  du module de forme)?");
}
std::string question_script() {
  return cp1252::from_utf8(
      "Ce texte va être enregistré dans un fichier pour scripte. Il ne pourra être supprimé qu'avec la commande "
      "ci-dessous. Faut-il continuer?");
}
std::string message_plus_detecte() { return cp1252::from_utf8("Ce caractère ne pourra plus être détecté"); }
// Plain ASCII has the same bytes in both encodings, so no conversion is needed.
std::string titre_question_enregistrer() { return "Enregistrer"; }
