#pragma once
// The RTF editor's document: its text, one attribute cell per character, the
// page geometry, and the tab stops and indent of each paragraph. Plain data
// with guarded access; the editor window owns one and every engine step of the
// editor reads or writes it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One cell of Attributs_car: the character and its look.
struct Cellule_rtf {
  int16_t code = 0;      // Windows-1252 code of the character; 0 in cell 0 and past the end
  int16_t police = 0;    // index in the editor's font list (never -1)
  float taille = 10;     // points
  int16_t gras = 0;      // 1 = bold
  int16_t souligne = 0;  // 1 = underlined
  int16_t barre = 0;     // 1 = struck out
  int16_t italique = 0;  // 1 = italic
  float couleur = 0;     // R + 256 G + 65536 B, 0 = black

  // The seven attributes (every field but the code) equal.
  bool meme_aspect(const Cellule_rtf& o) const {
    return police == o.police && taille == o.taille && gras == o.gras && souligne == o.souligne && barre == o.barre &&
           italique == o.italique && couleur == o.couleur;
  }
  // Takes the seven attributes of `o`, keeping its own code.
  void prendre_aspect(const Cellule_rtf& o) {
    const int16_t c = code;
    *this = o;
    code = c;
  }
};

// The page, in quarter millimetres (40 to the centimetre).
struct Geometrie_page {
  int16_t largeur = 840;   // 21 cm
  int16_t hauteur = 1188;  // 29.7 cm
  int16_t marge_gauche = 40;
  int16_t marge_droite = 40;
  int16_t marge_haut = 80;
  int16_t marge_bas = 160;
  bool operator==(const Geometrie_page&) const = default;
};

// Cells 0 to 32000 at least; the vector grows with the text and never shrinks,
// so the cell after the last character always exists.
inline constexpr int kCellulesMin = 32001;
// Paragraphs 0 to 1000 carry tab stops and an indent; later ones read as
// having none, and writes to them are ignored.
inline constexpr int kParagraphes = 1001;
inline constexpr int kTabulations = 8;
// Indent levels: 0 none, 1 to 3 give 4, 8 or 12 spaces.
inline constexpr int kDecalageMax = 3;

using Tabulations_ligne = std::array<int16_t, kTabulations>;  // quarter millimetres from the left margin, 0 = unused

struct Document_rtf {
  // The text, Windows-1252, lines ended by CR LF; character i (from 1) is texte[i - 1].
  std::string texte;
  // Cell i describes character i; cell 0 the attributes before the first one.
  std::vector<Cellule_rtf> cellules = std::vector<Cellule_rtf>(kCellulesMin);
  Geometrie_page page;
  std::vector<Tabulations_ligne> tabulations = std::vector<Tabulations_ligne>(kParagraphes);
  std::vector<int16_t> decalage = std::vector<int16_t>(kParagraphes);
  // The attributes new cells get when the vector grows (set by the opening).
  Cellule_rtf defaut;

  int longueur() const { return static_cast<int>(texte.size()); }
  // Character i (1-based), 0 outside the text.
  uint8_t car(int i) const { return i >= 1 && i <= longueur() ? static_cast<uint8_t>(texte[i - 1]) : 0; }
  // Cell i; an index outside the vector reads as the default cell.
  const Cellule_rtf& cellule(int i) const;
  // Grows the cells so that cell `n` exists.
  void assurer_cellules(int n);
  // Stop k (1..8) of paragraph `ligne`; 0 outside the table.
  int16_t tabulation(int ligne, int k) const;
  void set_tabulation(int ligne, int k, int16_t valeur);  // ignored outside the table
  const Tabulations_ligne& tabulations_de(int ligne) const;
  int16_t decalage_de(int ligne) const;
  void set_decalage(int ligne, int16_t niveau);
};

// The state just after an opening: the text, every cell (1..n with the codes,
// the others 0) with `defaut`'s attributes, the default page, no stop, no indent.
void reinitialiser_document(Document_rtf& d, std::string texte, const Cellule_rtf& defaut);

// The CR LF pairs of a text.
int nombre_sauts(std::string_view texte);

// The paragraph of the caret: the CR LF pairs that begin at positions 1 to
// sel_start - 1 (a pair ending right at the caret counts).
int paragraphe_du_curseur(std::string_view texte, int sel_start);

// Every paragraph's stops in ascending order, unused stops (0) first.
void trier_tabulations(Document_rtf& d);
