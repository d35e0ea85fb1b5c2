#pragma once
// The layout walk of the RTF editor: every character placed on its visual
// line, with wrapping at the right edge of the text area, line heights, tab
// stops and paragraph indents. One walk serves the preview (drawing), the
// caret bar, the click on the page and printing; each reads the walk through
// its hooks.
//
// Units: the pen and the lines are in the units of the surface (screen pixels
// for the preview, page units for paper). A character of size t points is
// measured and drawn at t x echelle x 1.1 points.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rtf/document_rtf.h"
#include "rtf/mesure_rtf.h"

// What differs between the preview and the paper.
struct Cadre_marche {
  double echelle = 1;          // characters at taille x echelle x 1.1 points
  double points_retrait = 11;  // size of the spaces of an indent, points
  double echelle_tabs = 1;     // stop s stands at origine_x + s x echelle_tabs
  double origine_x = 0;        // pen x at the start of every visual line
  double haut = 0;             // top of the first visual line
  double largeur_zone = 0;     // a line ends when (pen x - origine_x) + W > largeur_zone
  bool sans_coupure = false;   // the page is to be fitted: no line ends by width
};

// The preview at zoom z (1 = 100 %) in a text area `largeur_zone` pixels wide.
Cadre_marche cadre_ecran(double z, double largeur_zone, bool page_a_ajuster);

// The pen: face, size and styles of one character.
struct Stylo {
  int16_t police = 0;
  double points = 0;
  bool gras = false;
  bool souligne = false;
  bool barre = false;
  bool italique = false;
  int32_t couleur = 0;                 // R + 256 G + 65536 B
  Police_mesure mesure() const;        // with its bold and italic
  Police_mesure mesure_plate() const;  // face and size only (line heights)
};

// The walk. Hooks return false to stop it.
class Marche_rtf {
 public:
  Marche_rtf(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m);
  virtual ~Marche_rtf() = default;
  Marche_rtf(const Marche_rtf&) = delete;
  Marche_rtf& operator=(const Marche_rtf&) = delete;

  // Walks from the first character to the end, or until a hook stops it.
  void parcourir();

  // The state the hooks read.
  int i = 1;                  // character being handled (1-based)
  int ligne = 0;              // paragraph
  double y = 0;               // top of the current visual line
  double h = 0;               // its height
  double x = 0;               // pen x
  double y_stylo = 0;         // the pen's y: the vertical place last given to a character
  int largeur_texte_max = 0;  // greatest pen x after a character, + 10, rounded
  Stylo stylo;
  // The text before the pen on this line, for the caret's line-end test: a
  // character, ' ' at the start of a visual line, -1 right after a tab stop.
  int precedent = ' ';

 protected:
  // Before character i is handled, once the pen is set from its cell.
  virtual bool avant_caractere() { return true; }
  // Before the first thing of a visual line is drawn (its indent or its first
  // character), once its height is known; may move y (a new sheet).
  virtual void avant_premier_trace() {}
  // The indent of `espaces` spaces whose measured width is `largeur`, at the
  // pen; returns how far the pen moves.
  virtual double tracer_retrait(int espaces, double largeur, const Stylo& s) { return largeur; }
  // After the indent of a paragraph (also when it has none).
  virtual bool apres_retrait(bool premier_paragraphe, bool paragraphe_vide, bool avec_retrait) { return true; }
  // Character i did not fit and starts the next visual line, where the pen
  // now stands; nothing of it is drawn yet.
  virtual bool apres_coupure() { return true; }
  // Character c at (x, y_stylo), W wide and H high; returns how far the pen moves.
  virtual double tracer(uint8_t c, double largeur, double hauteur) { return largeur; }
  // After the pen has moved past character i; `saut` when it was a tab that
  // jumped to a stop.
  virtual bool apres_caractere(bool saut) { return true; }
  // The end of the text was reached.
  virtual void fin() {}

  // The vertical place of a character H high on the current visual line: its
  // bottom (h - H) / 5 above the line's bottom.
  double place_verticale(double hauteur) const { return y + h - hauteur - h / 5 + hauteur / 5; }
  // The height of a space in the pen's face and size.
  double hauteur_espace() { return cache_.caractere(stylo.mesure_plate(), ' ').hauteur; }
  // Height of the line that starts at character k: the tallest character from
  // k to the first CR at or after it (a CR or an LF measured as a space); past
  // the end, the cell after the last character.
  double hauteur_depuis(int k);
  Stylo stylo_de(int k) const;
  // The pen from cell k, with the fonts that measure it; neighbouring cells
  // alike share one look-up.
  void prendre_stylo(int k);
  // Starts a new visual line at character i.
  void nouvelle_ligne_visuelle();

  const Document_rtf& d_;
  Cadre_marche cadre_;
  Cache_mesure& cache_;

 private:
  double hauteur_caractere(int k);
  bool debut_paragraphe(bool premier);
  void noter_largeur();
  bool trace_fait_ = false;  // something of this visual line was drawn
  // The pen's fonts: with its styles, and face and size only.
  Cache_mesure::Police* police_stylo_ = nullptr;
  Cache_mesure::Police* police_plate_ = nullptr;
  // The pens of the looks met lately, by a hash of the look: a document
  // holds few looks, and a change of look at every word must stay cheap.
  struct Memo_stylo {
    bool valide = false;
    Cellule_rtf aspect;
    Stylo stylo;
    Cache_mesure::Police* avec_styles = nullptr;
    Cache_mesure::Police* plate = nullptr;
  };
  static constexpr size_t kMemos = 64;
  std::array<Memo_stylo, kMemos> memos_{};
  const Memo_stylo* memo_ = nullptr;
  // The memo whose pen `stylo` holds (none once the pen was changed apart).
  const Memo_stylo* stylo_de_memo_ = nullptr;
  struct Memo_hauteur {
    bool valide = false;
    int16_t police = 0;
    float taille = 0;
    Cache_mesure::Police* plate = nullptr;
  };
  std::array<Memo_hauteur, kMemos> memos_hauteur_{};
  const Memo_hauteur* memo_hauteur_ = nullptr;
  // Suffix maxima of the line heights over one run ending at a CR.
  int seg_debut_ = 0;
  int seg_fin_ = -1;
  std::vector<double> suffixes_;
};

// A character drawn by the preview.
struct Glyphe {
  float x = 0;
  float y = 0;
  int16_t largeur = 0;
  int16_t hauteur = 0;
  uint8_t c = 0;
  uint16_t police = 0;  // index in Disposition::polices
  int32_t couleur = 0;
};

// A font of the drawn characters: face, whole-pixel size and styles.
struct Police_trace {
  int16_t police = 0;
  int16_t pixels = 1;
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool barre = false;
  bool operator==(const Police_trace&) const = default;
};

struct Disposition {
  std::vector<Glyphe> glyphes;  // the characters that begin above hauteur_visible
  std::vector<Police_trace> polices;
  int largeur_texte_max = 0;
  double y_stylo = 0;  // the pen's y at the end
  double h = 0;        // the last line's height
};

// The whole layout, keeping the characters whose top lies above
// `hauteur_visible` (nothing when it is 0 or less); the walk still measures
// the rest for the widths and the bottom.
Disposition disposer(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, double hauteur_visible);

// The caret bar before character `sel_start` + 1.
struct Barre_curseur {
  double gauche = 0;
  double haut = 0;
  double hauteur = 0;
  int largeur_texte_max = 0;
};
Barre_curseur placer_barre(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, int sel_start);

// The caret position (0-based) of a release at (x, y) in the text area's
// units; nothing when the caret stays where it was.
std::optional<int> position_clic(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, double x, double y);
