#pragma once
// A user's session with the real windows, as the end-to-end tests and the
// page benchmark both drive it: the program started as it starts itself, a
// font taught wholesale through "&Police" and "&Extraire", a page picture
// opened through "Ouvrir un fichier" and confirmed in the options window
// with the settings a user would change there, and "&Extraire" run on it
// with the time of each stage noted from what the main window shows.
//
// Dialogs are answered through platform::testing::Dialogs, one script per
// step; a dialog nobody scripted is reported through the layer's failure
// reporter and cancelled. Call from the user-interface thread, with the
// application object alive and the program folder current.
//
// Header only: the end-to-end tests and the page benchmark share it, and the
// benchmark is built without the test tree.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "common/records.h"
#include "page/apercu.h"
#include "page/filtre1.h"
#include "pages.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "program/demarrage_programme.h"
#include "recognition/panneau_pas.h"
#include "recognition/separation.h"
#include "shell/main_window/OCR.h"

namespace e2e {

using Horloge = std::chrono::steady_clock;

// How long a step may wait for a window or for the memory, milliseconds.
inline constexpr int kAttenteMaxi = 60000;
// Event-loop pass while waiting, milliseconds.
inline constexpr int kPasAttente = 10;

// Runs the event loop until `pret` holds or the wait runs out; whether it holds.
inline bool attendre(const std::function<bool()>& pret, int ms = kAttenteMaxi) {
  const auto fin = Horloge::now() + std::chrono::milliseconds(ms);
  while (!pret()) {
    if (Horloge::now() > fin) return false;
    platform::testing::process_events(kPasAttente);
  }
  return true;
}

// The program started as main() starts it, without waiting for the splash:
// the main window is loaded, every command installed, the memory loaded.
// Null when the memory never came.
inline OCR* demarrer_fenetres() {
  forms::detruire_tout();
  drapeau_extraction().arreter();
  forms::OCR_sans_charger().terminer = [] {};
  shell::demarrer_programme({});
  OCR& f = forms::OCR();
  if (!attendre([&f] { return f.memoire_prete(); })) return nullptr;
  return &f;
}

struct Police {
  std::string nom;     // family, Windows-1252
  double taille = 12;  // points
  bool gras = false;
  bool italique = false;
};

// The font as the pages are drawn in it: without smoothing.
inline platform::FontSpec police_dessin(const Police& p) {
  platform::FontSpec f;
  f.name = p.nom;
  f.size = p.taille;
  f.bold = p.gras;
  f.italic = p.italique;
  f.antialias = false;
  return f;
}

// Whether the font differs from the one the font label holds: "&Police"
// only starts font learning when the dialog's answer changes the font.
inline bool police_differente(const OCR& f, const Police& p) {
  const platform::Label& e = f.Etiquette2;
  return e.FontName() != p.nom || e.FontSize() != p.taille || e.FontBold() != p.gras || e.FontItalic() != p.italique;
}

// The font learnt wholesale: "&Police" answered with the font, then
// "&Extraire" with its three questions answered: no adapted shapes,
// unknown characters recorded, into the exact memory. Returns the result
// text, which lists the characters learnt. When the font is the one the
// label already holds, another size is chosen first, as a user would do to
// make the font dialog count.
inline std::string apprendre_police(OCR& f, const Police& p) {
  if (!police_differente(f, p)) {
    platform::testing::Dialogs d;
    d.answer_font(platform::testing::FontAnswer{p.nom, p.taille + 1, p.gras, p.italique});
    platform::testing::pick(f.Menu_police);
  }
  {
    platform::testing::Dialogs d;
    d.answer_font(platform::testing::FontAnswer{p.nom, p.taille, p.gras, p.italique});
    platform::testing::pick(f.Menu_police);
  }
  {
    platform::testing::Dialogs d;
    d.expect_message(cp1252::from_utf8("Faut-il inclure dans la recherche les formes adaptées?"), platform::vbNo);
    d.expect_message(cp1252::from_utf8("Désirez-vous faire un enregistrement systématique des caractères inconnus?"),
                     platform::vbYes);
    d.expect_message(
        cp1252::from_utf8("Désirez-vous faire l'enregistrement dans les emplacements libres du module de forme?"),
        platform::vbNo);
    platform::testing::pick(f.menu_extraire);
  }
  return f.Texte1.Text();
}

// What a user sets in the options window before confirming a page, and the
// ink tolerance of the main window. A value below 0 leaves the setting as it is.
struct Reglages_page {
  int taille_image = -1;     // percent, "Taille de l'image"
  int orthographe = -1;      // spelling level, 0..100
  int tolerance_ocr = -1;    // percent, "Tolérance OCR"
  int tolerance_maxi = -1;   // percent, "Tolérance maxi", set after the one above
  int tolerance_encre = -1;  // percent, the main window's ink-colour tolerance
  // Column zones in page pixels, drawn in place of those of the preview; an
  // empty list takes the column count to 0; nothing leaves the zones as they are.
  std::optional<std::vector<Rectangle_page>> colonnes;
};

// The settings that read a scan, as the README gives them: the image size
// back to 100 % (the options window cuts a page wider than 2200 pixels when
// it opens it), "Tolérance OCR" 97 and "Tolérance maxi" 40 (a letter of a
// scan is never quite the learnt image: the nearest record must be taken,
// not the first one in file order within a tight tolerance), and no
// spelling pass.
inline Reglages_page reglages_lecture_scan() {
  return {.taille_image = 100, .orthographe = 0, .tolerance_ocr = 97, .tolerance_maxi = 40};
}
// A scan on grey paper: the ink tolerance that cuts at about half-way
// between the paper and the ink, percent.
inline constexpr int kToleranceEncrePapierGris = 50;
// What a page is taught with: the default tolerances, so that the panel
// stops on each character no record lies within 3 % of.
inline Reglages_page reglages_enseignement() {
  return {.tolerance_ocr = Options_extraction{}.tolerance_ocr, .tolerance_maxi = Options_extraction{}.tolerance_maxi};
}

namespace detail {

// The column zones drawn on the preview as the pointer draws them: the
// counter's arrow, a click on one corner, a move to the opposite one, a
// click there. The page is at actual size in the preview once it is shown;
// the preview takes points beyond its visible part, so the page is not
// zoomed out first (a zoom would also scale the empty slots).
inline void tracer_colonnes(filtre1& f1, const std::vector<Rectangle_page>& colonnes) {
  Apercu& a = f1.apercu();
  a.changer_compteur(Genre_zone::Colonne, 0);
  for (const Rectangle_page& c : colonnes) {
    a.monter_compteur(Genre_zone::Colonne);
    const double x = a.page().gauche;
    const double y = a.page().haut;
    a.appui(x + c.gauche, y + c.haut);
    a.relache(x + c.gauche, y + c.haut);
    a.deplacement(x + c.gauche + c.largeur, y + c.haut + c.hauteur);
    a.appui(x + c.gauche + c.largeur, y + c.haut + c.hauteur);
    a.relache(x + c.gauche + c.largeur, y + c.haut + c.hauteur);
  }
  f1.afficher_zones();
}

inline void regler_options(filtre1& f1, const Reglages_page& r) {
  if (r.taille_image >= 0) f1.jauge1.set_Value(r.taille_image);
  if (r.tolerance_ocr >= 0) f1.jauge2.set_Value(r.tolerance_ocr);
  if (r.tolerance_maxi >= 0) f1.jauge3.set_Value(r.tolerance_maxi);
  if (r.orthographe >= 0) f1.jauge8.set_Value(r.orthographe);
  if (r.colonnes) tracer_colonnes(f1, *r.colonnes);
}

// The wait for the options window during one load, shared by the polls
// that the event loop runs.
struct Guet_options {
  bool actif = true;
  bool vu = false;
  Reglages_page reglages;
  Horloge::time_point fin;
};

inline void guetter_options(const std::shared_ptr<Guet_options>& g) {
  if (!g->actif) return;
  filtre1* f1 = forms::emplacement_filtre1().peek();
  if (f1 && f1->Visible()) {
    g->actif = false;
    g->vu = true;
    // Offscreen, a window shown is not made the active one by itself: the
    // user's first click on it does that, and its preview takes the page then.
    platform::testing::activate(*f1);
    detail::regler_options(*f1, g->reglages);
    platform::testing::click(f1->Commande1);
    return;
  }
  if (Horloge::now() < g->fin) platform::testing::after(kPasAttente, [g] { guetter_options(g); });
}

}  // namespace detail

// The page picture opened through "Ouvrir un fichier"; the options window
// that the load shows gets the settings and its "&OK". False when the
// options window never showed (the picture could not be read).
inline bool charger_page(OCR& f, const std::string& chemin, const Reglages_page& r) {
  auto guet = std::make_shared<detail::Guet_options>();
  guet->reglages = r;
  guet->fin = Horloge::now() + std::chrono::milliseconds(kAttenteMaxi);
  {
    platform::testing::Dialogs d;
    d.answer_open(chemin);
    platform::testing::after(kPasAttente, [guet] { detail::guetter_options(guet); });
    platform::testing::pick(f.charger_fichier);
  }
  guet->actif = false;
  if (r.tolerance_encre >= 0) f.jauge1.set_Value(r.tolerance_encre);
  return guet->vu;
}

// Seconds of each stage of one extraction, told apart by the stage captions
// the main window shows and by the first corrected text it receives.
struct Chronologie {
  double binarisation = 0;  // from the command to separation: start, filter, binarisation
  double separation = 0;
  double reconnaissance = 0;
  double assemblage = 0;  // text assembly, up to the first text of the correction chain
  double correction = 0;  // the correction chain, to the end of the command
  double total = 0;
};

enum class Etape { binarisation, separation, reconnaissance, assemblage, correction };

// The stage each caption belongs to; nothing for the captions that end a run.
inline std::optional<Etape> etape_de_legende(const std::string& legende) {
  struct Legende {
    const char* texte;  // UTF-8
    Etape etape;
  };
  static const Legende legendes[] = {
      {"Utilisation du filtre", Etape::binarisation},
      {"Analyse de l'image", Etape::binarisation},
      {"Séparation des caractères", Etape::separation},
      {"Séparation car. + filtre", Etape::separation},
      {"Sortie des caractères", Etape::reconnaissance},
      {"Mise en colonne", Etape::assemblage},
      {"Caractères hors alignement", Etape::assemblage},
      {"Tri des caractères", Etape::assemblage},
      {"tri des lignes", Etape::assemblage},
      {"Caractères composés", Etape::assemblage},
      {"Caractères équivoques", Etape::assemblage},
      {"Correction du texte", Etape::correction},
      {"Mise en forme", Etape::correction},
  };
  for (const Legende& l : legendes) {
    if (cp1252::from_utf8(l.texte) == legende) return l.etape;
  }
  return std::nullopt;
}

namespace detail {

// Notes when each stage first shows, then passes everything on to the main
// window's own sink.
class Chronometre : public Avancement {
 public:
  explicit Chronometre(Avancement& suite) : suite_(suite), debut_(Horloge::now()) {}
  void etape(const std::string& texte) override {
    if (const std::optional<Etape> e = etape_de_legende(texte)) noter(*e);
    suite_.etape(texte);
  }
  void pourcentage(int valeur) override { suite_.pourcentage(valeur); }
  int valeur_pourcentage() const override { return suite_.valeur_pourcentage(); }
  bool fenetre_reduite() const override { return suite_.fenetre_reduite(); }
  void titre_fenetre(const std::string& texte) override { suite_.titre_fenetre(texte); }

  // The result text changed: the first text after assembly began is the
  // correction chain's start.
  void texte_change(const std::string& texte) {
    if (!texte.empty() && atteinte_[static_cast<int>(Etape::assemblage)]) noter(Etape::correction);
  }

  Chronologie terminer() const {
    const auto fin = Horloge::now();
    double bornes[6];
    bornes[0] = 0;
    bornes[5] = secondes(fin);
    // A stage never shown lasts nothing: it starts where the next one does.
    for (int e = 4; e >= 1; --e) bornes[e] = atteinte_[e] ? secondes(instants_[e]) : bornes[e + 1];
    Chronologie c;
    c.binarisation = bornes[1] - bornes[0];
    c.separation = bornes[2] - bornes[1];
    c.reconnaissance = bornes[3] - bornes[2];
    c.assemblage = bornes[4] - bornes[3];
    c.correction = bornes[5] - bornes[4];
    c.total = bornes[5];
    return c;
  }

 private:
  void noter(Etape e) {
    const int i = static_cast<int>(e);
    if (atteinte_[i]) return;
    atteinte_[i] = true;
    instants_[i] = Horloge::now();
  }
  double secondes(Horloge::time_point t) const { return std::chrono::duration<double>(t - debut_).count(); }

  Avancement& suite_;
  Horloge::time_point debut_;
  bool atteinte_[5] = {};
  Horloge::time_point instants_[5];
};

}  // namespace detail

struct Extraction {
  std::string texte;  // OCR.Texte1 at the end, Windows-1252
  Chronologie temps;
};

// "&Extraire" on the loaded page, timed; the result text as it ends.
inline Extraction extraire(OCR& f) {
  Avancement& fenetre = avancement();
  detail::Chronometre chrono(fenetre);
  definir_avancement(&chrono);
  const std::function<void()> change_avant = f.Texte1.Change;
  f.Texte1.Change = [&f, &chrono, change_avant] {
    chrono.texte_change(f.Texte1.Text());
    if (change_avant) change_avant();
  };
  platform::testing::pick(f.menu_extraire);
  Extraction r;
  r.temps = chrono.terminer();
  f.Texte1.Change = change_avant;
  definir_avancement(&fenetre);
  r.texte = f.Texte1.Text();
  return r;
}

// What a user types for the pieces of a character drawn in several groups
// of ink, so that the layout joins them again: the piece that holds the
// character's centre is its body, every other piece a mark, typed as the
// small character that the composed-characters step joins to the body (a
// dot makes i, j, ! or ?, a quote é, a grave accent à è ù, a circumflex â ê
// î ô û, a diaeresis ä ë ö ü; two dots make a colon). The join always makes
// a small letter: a capital's body is its letter without the accent, and
// the case restoration puts the capital back where a sentence starts. UTF-8.
struct Caractere_en_pieces {
  const char* caractere;
  const char* corps;
  const char* marque;
};
// clang-format off
inline constexpr Caractere_en_pieces kCaracteresEnPieces[] = {
    {"i", "i", "."},  {"j", "j", "."},  {"à", "a", "`"},  {"â", "a", "^"},  {"ä", "a", "¨"},  {"é", "e", "'"},
    {"è", "e", "`"},  {"ê", "e", "^"},  {"ë", "e", "¨"},  {"î", "i", "^"},  {"ï", "i", "¨"},  {"ô", "o", "^"},
    {"ö", "o", "¨"},  {"ù", "u", "`"},  {"û", "u", "^"},  {"ü", "u", "¨"},  {"ÿ", "y", "¨"},  {"À", "A", "`"},
    {"Â", "A", "^"},  {"Ä", "A", "¨"},  {"É", "E", "'"},  {"È", "E", "`"},  {"Ê", "E", "^"},  {"Ë", "E", "¨"},
    {"Î", "I", "^"},  {"Ï", "I", "¨"},  {"Ô", "O", "^"},  {"Ö", "O", "¨"},  {"Ù", "U", "`"},  {"Û", "U", "^"},
    {"Ü", "U", "¨"},  {"!", "l", "."},  {"?", "?", "."},  {":", ".", "."},  {";", ".", "."},
};
// clang-format on

// The texts a font run leaves out because they are drawn in pieces, taught
// after it from pages that hold them alone: the letters with a dot or an
// accent apart, and the learning list's pairs with an i, whose letters may
// touch. UTF-8.
inline constexpr const char* kTextesEnPieces[] = {"i", "j", "à",  "â",  "é",  "è",  "ê",  "î", "ô",
                                                  "ù", "û", "fi", "gi", "Pi", "si", "Si", "in"};

// The characters the step text box takes, one code each.
inline constexpr std::size_t kTextePasMax = std::tuple_size_v<decltype(Caractere::car_codes)>;

// A group of ink that stopped at the panel, against the boxes of the page's
// characters (both in page pixels, x1 and y1 exclusive). The characters whose
// box centre lies in the group are its text, in the boxes' order; a character
// the group does not cover whole (within `marge` pixels) gives its body. A
// group that holds no centre but whose centre lies in a character's box is a
// piece of it: its mark, or, for a character no join makes whole, the
// character itself on its first piece (the one at its left edge) and nothing
// on the others. Nothing for noise, and for a text longer than the step text
// box takes.
inline std::optional<std::string> reponse_du_groupe(const std::vector<fixtures::Boite_caractere>& boites,
                                                    const fixtures::Boite_caractere& groupe, int marge) {
  const auto en_pieces = [](char c) -> const Caractere_en_pieces* {
    for (const Caractere_en_pieces& p : kCaracteresEnPieces) {
      if (cp1252::from_utf8(p.caractere) == std::string(1, c)) return &p;
    }
    return nullptr;
  };
  std::string texte;
  for (const fixtures::Boite_caractere& b : boites) {
    if (b.vide()) continue;
    const int cx2 = b.x0 + b.x1;  // twice the centre
    const int cy2 = b.y0 + b.y1;
    if (cx2 < 2 * groupe.x0 || cx2 >= 2 * groupe.x1 || cy2 < 2 * groupe.y0 || cy2 >= 2 * groupe.y1) continue;
    const bool entier = groupe.x0 <= b.x0 + marge && groupe.x1 >= b.x1 - marge && groupe.y0 <= b.y0 + marge &&
                        groupe.y1 >= b.y1 - marge;
    const Caractere_en_pieces* p = en_pieces(b.caractere);
    texte += entier || !p ? std::string(1, b.caractere) : cp1252::from_utf8(p->corps);
  }
  if (texte.empty()) {
    const int gx2 = groupe.x0 + groupe.x1;
    const int gy2 = groupe.y0 + groupe.y1;
    for (const fixtures::Boite_caractere& b : boites) {
      if (b.vide() || gx2 < 2 * b.x0 || gx2 >= 2 * b.x1 || gy2 < 2 * b.y0 || gy2 >= 2 * b.y1) continue;
      if (const Caractere_en_pieces* p = en_pieces(b.caractere)) {
        texte = cp1252::from_utf8(p->marque);
      } else if (groupe.x0 <= b.x0 + marge) {
        texte = std::string(1, b.caractere);
      }
      break;
    }
  }
  if (texte.empty() || texte.size() > kTextePasMax) return std::nullopt;
  return texte;
}

// What one teaching did.
struct Bilan_enseignement {
  int arrets = 0;       // characters the panel stopped on
  int repondus = 0;     // of them, those the box file answered
  int enregistres = 0;  // records "&Mémoire" stored
  double secondes = 0;  // from the page's opening to the extraction's end
  std::string texte;    // the result text of the teaching run
  // Each stop: the group's box in page pixels and the answer typed, if any.
  struct Reponse {
    fixtures::Boite_caractere groupe;
    std::optional<std::string> texte;
  };
  std::vector<Reponse> reponses;
  double part_repondue() const { return arrets == 0 ? 1.0 : static_cast<double>(repondus) / arrets; }
};

namespace detail {

// The user at the character panel during a teaching run: each character it
// stops on is answered from the page's boxes; "&Mémoire" stores the answer
// (in the exact memory, or the script memory for 6 to 10 characters: Yes to
// its question), then "&Ok" goes on.
struct Guet_enseignement {
  bool actif = true;
  std::vector<fixtures::Boite_caractere> boites;
  Bilan_enseignement bilan;
};

inline void repondre_depuis_boites(OCR& f, const std::shared_ptr<Guet_enseignement>& g) {
  if (!g->actif) return;
  // The panel waits once it has shown the character and set its buttons; its
  // "&Ok" lights up a little before that, and a real display may run this in
  // between.
  if (etat_panneau().en_attente && f.Commande5.Enabled()) {
    ++g->bilan.arrets;
    const Caractere& c = table_car()[static_cast<std::size_t>(etat_panneau().car_affiche)];
    // The group's box in page pixels: the work picture is the page at 100 %.
    fixtures::Boite_caractere groupe;
    groupe.x0 = c.car_x1 - 1;
    groupe.y0 = c.car_y1;
    groupe.x1 = c.car_x2;
    groupe.y1 = c.car_y2 + 1;
    const std::optional<std::string> texte = reponse_du_groupe(g->boites, groupe, fixtures::Glyphes::kCalage);
    g->bilan.reponses.push_back({groupe, texte});
    if (texte) {
      ++g->bilan.repondus;
      f.Texte2.set_Text(*texte);
      if (f.Commande6.Enabled()) {
        platform::testing::Dialogs d;
        d.answer_message(platform::vbYes);
        platform::testing::click(f.Commande6);
        if (!f.Commande6.Enabled()) ++g->bilan.enregistres;
      }
    }
    platform::testing::click(f.Commande5);
  }
  // At the next pass of the event loop, so that a stop is answered as soon
  // as the panel's wait yields.
  platform::testing::after(0, [&f, g] { repondre_depuis_boites(f, g); });
}

}  // namespace detail

// A page taught as a user teaches it from what it holds: opened at its full
// size ("Taille de l'image" 100, whatever `r` says) with the other settings
// of `r`, extracted in step mode with "Uniquement ?" ticked, so that the
// panel stops on each character nothing in memory comes near, and each one
// answered from `boites` (reponse_du_groupe). Step mode is off again at the
// end. An unreadable page teaches nothing and takes no time.
inline Bilan_enseignement enseigner_page(OCR& f, const std::string& chemin,
                                         const std::vector<fixtures::Boite_caractere>& boites, Reglages_page r = {}) {
  const auto debut = Horloge::now();
  r.taille_image = 100;
  if (!f.menus_pas_pas.Checked()) platform::testing::pick(f.menus_pas_pas);
  f.Coche2.set_Value(1);
  Bilan_enseignement bilan;
  if (charger_page(f, chemin, r)) {
    auto guet = std::make_shared<detail::Guet_enseignement>();
    guet->boites = boites;
    platform::testing::after(0, [&f, guet] { detail::repondre_depuis_boites(f, guet); });
    const Extraction x = extraire(f);
    guet->actif = false;
    bilan = guet->bilan;
    bilan.texte = x.texte;
    bilan.secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
  }
  if (f.menus_pas_pas.Checked()) platform::testing::pick(f.menus_pas_pas);
  return bilan;
}

// After a font run, the pieces of the characters it skipped are taught as a
// user does it: each text of kTextesEnPieces drawn alone on a page in the
// font, as font learning draws (written into `dossier` with its box file and
// removed again), and taught with enseigner_page. Returns the number of
// records stored.
inline int enseigner_pieces(OCR& f, const platform::FontSpec& police, const std::string& dossier) {
  platform::FontSpec nette = police;
  nette.antialias = false;
  const int hauteur = platform::font_metrics(nette).height;
  fixtures::Glyphes glyphes(nette);
  int appris = 0;
  for (const char* t : kTextesEnPieces) {
    const std::string texte = "  " + cp1252::from_utf8(t) + "  ";
    Page_faite page;
    page.image =
        platform::Picture(platform::text_width(texte, nette) + 2 * hauteur, 3 * hauteur, platform::rgb(255, 255, 255));
    page.image.print_text(hauteur, hauteur, texte, nette, 0);
    glyphes.boites_ligne_dessinee(page.image, texte, hauteur, hauteur, 1, page.boites);
    const std::string chemin = (std::filesystem::path(dossier) / "caractere_en_pieces.bmp").string();
    if (!enregistrer_page(page, chemin)) continue;
    appris += enseigner_page(f, chemin, page.boites).enregistres;
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
    std::filesystem::remove(fixtures::chemin_boites(chemin), ec);
  }
  return appris;
}

}  // namespace e2e
