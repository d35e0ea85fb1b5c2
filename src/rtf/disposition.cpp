/*
 * Lays out the text in one pass: a base walk moves a pen through the characters, wraps lines,
 * jumps to tab stops and opens paragraphs, calling virtual hooks along the way. Three subclasses
 * reuse it: one collects glyphs, one stops at the caret to size its bar, one stops at the first
 * place that matches a click. The hooks read the walk's public pen state, so that state has to be
 * up to date before they are called. Widths are measured with the styled font and heights with the
 * plain one, both through the caller's measuring cache.
 */
#include "rtf/disposition.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

constexpr uint8_t kCR = 13;
constexpr uint8_t kLF = 10;
constexpr uint8_t kTab = 9;
// Characters are shown a tenth larger than their size.
constexpr double kAgrandissement = 1.1;
// The indent's spaces are drawn at 10 points (before the zoom).
constexpr double kPointsRetrait = 10;
// Spaces per indent level.
constexpr int kEspacesParNiveau = 4;
// largeur_texte_max runs this far past the widest pen position.
constexpr int kMargeLargeur = 10;

// NaN and negative values fail the test and give black; larger values are held at 0xFFFFFF, so the
// cast cannot overflow.
int32_t couleur_de(float c) {
  const double v = std::nearbyint(static_cast<double>(c));
  if (!(v >= 0)) return 0;
  return static_cast<int32_t>(std::min(v, static_cast<double>(0xFFFFFF)));
}

}  // namespace

// At z = 2 the indent's spaces are 10 x 1.1 x 2 = 22 points, and a tab stop at 100 stands at pixel
// 200.
Cadre_marche cadre_ecran(double z, double largeur_zone, bool page_a_ajuster) {
  Cadre_marche c;
  c.echelle = z;
  c.points_retrait = kPointsRetrait * kAgrandissement * z;
  c.echelle_tabs = z;
  c.origine_x = 0;
  c.haut = 0;
  c.largeur_zone = largeur_zone;
  c.sans_coupure = page_a_ajuster;
  return c;
}

Police_mesure Stylo::mesure() const { return {police, static_cast<int16_t>(pixels_police(points)), gras, italique}; }
Police_mesure Stylo::mesure_plate() const {
  return {police, static_cast<int16_t>(pixels_police(points)), false, false};
}

Marche_rtf::Marche_rtf(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m) : d_(d), cadre_(c), cache_(m) {}

Stylo Marche_rtf::stylo_de(int k) const {
  const Cellule_rtf& cel = d_.cellule(k);
  Stylo s;
  s.police = cel.police;
  s.points = static_cast<double>(cel.taille) * cadre_.echelle * kAgrandissement;
  s.gras = cel.gras == 1;
  s.souligne = cel.souligne == 1;
  s.barre = cel.barre == 1;
  s.italique = cel.italique == 1;
  s.couleur = couleur_de(cel.couleur);
  return s;
}

namespace {
// A collision costs a refill, not a wrong font, because the callers compare the real fields after
// finding the slot.
size_t hache(int16_t police, float taille, int styles) {
  uint32_t bits = 0;
  std::memcpy(&bits, &taille, sizeof bits);
  return (static_cast<size_t>(static_cast<uint16_t>(police)) * 31 + bits * 7 + (bits >> 16) +
          static_cast<size_t>(styles));
}
}  // namespace

// Looks first at the memo used last, then at the slot the hash picks, and rebuilds that slot if it
// holds another look. The stored font pointers need the cache to keep its fonts in place for the
// whole walk.
void Marche_rtf::prendre_stylo(int k) {
  const Cellule_rtf& cel = d_.cellule(k);
  if (!memo_ || !cel.meme_aspect(memo_->aspect)) {
    const int styles = cel.gras + 2 * cel.italique + 4 * cel.souligne + 8 * cel.barre;
    Memo_stylo& m = memos_[(hache(cel.police, cel.taille, styles) + static_cast<size_t>(cel.couleur)) % kMemos];
    if (!m.valide || !cel.meme_aspect(m.aspect)) {
      m.valide = true;
      m.aspect = cel;
      m.stylo = stylo_de(k);
      m.avec_styles = &cache_.police(m.stylo.mesure());
      m.plate = &cache_.police(m.stylo.mesure_plate());
      // Without this the test below would see the same slot address and keep the overwritten
      // look's pen.
      if (stylo_de_memo_ == &m) stylo_de_memo_ = nullptr;  // that pen is gone
    }
    memo_ = &m;
  }
  if (stylo_de_memo_ == memo_) return;
  stylo = memo_->stylo;
  police_stylo_ = memo_->avec_styles;
  police_plate_ = memo_->plate;
  stylo_de_memo_ = memo_;
}

// Bold and italic are not part of the key, since heights come from the plain font.
double Marche_rtf::hauteur_caractere(int k) {
  const Cellule_rtf& cel = d_.cellule(k);
  if (!memo_hauteur_ || cel.police != memo_hauteur_->police || cel.taille != memo_hauteur_->taille) {
    Memo_hauteur& m = memos_hauteur_[hache(cel.police, cel.taille, 0) % kMemos];
    if (!m.valide || cel.police != m.police || cel.taille != m.taille) {
      m.valide = true;
      m.police = cel.police;
      m.taille = cel.taille;
      m.plate = &cache_.police(stylo_de(k).mesure_plate());
    }
    memo_hauteur_ = &m;
  }
  const uint8_t c = d_.car(k);
  return memo_hauteur_->plate->caractere(c == kCR || c == kLF ? ' ' : c).hauteur;
}

// Heights 12, 20, 15 up to the CR are stored as 20, 20, 15, filled from the right. A tall
// character late in a paragraph therefore also raises the wrapped lines before it. Keeping the
// suffixes avoids rescanning the run at every wrap.
double Marche_rtf::hauteur_depuis(int k) {
  const int n = d_.longueur();
  if (k > n) return hauteur_caractere(k);
  if (k < seg_debut_ || k > seg_fin_) {
    // The run from k to the first CR at or after it, measured once: every
    // later visual line of that run starts inside it.
    const void* cr = std::memchr(d_.texte.data() + (k - 1), kCR, static_cast<size_t>(n - k + 1));
    seg_debut_ = k;
    seg_fin_ = cr ? static_cast<int>(static_cast<const char*>(cr) - d_.texte.data()) + 1 : n;
    suffixes_.resize(static_cast<size_t>(seg_fin_ - seg_debut_ + 1));
    double plus_haut = 0;
    for (int p = seg_fin_; p >= seg_debut_; --p) {
      plus_haut = std::max(plus_haut, hauteur_caractere(p));
      suffixes_[static_cast<size_t>(p - seg_debut_)] = plus_haut;
    }
  }
  return suffixes_[static_cast<size_t>(k - seg_debut_)];
}

void Marche_rtf::noter_largeur() {
  if (x + kMargeLargeur > largeur_texte_max)
    largeur_texte_max = std::max(largeur_texte_max, static_cast<int>(std::nearbyint(x + kMargeLargeur)));
}

void Marche_rtf::nouvelle_ligne_visuelle() {
  // The old height must be added before it is replaced. On the first line it is 0, so y stays at
  // the top of the frame.
  y += h;
  h = hauteur_depuis(i);
  precedent = ' ';
  trace_fait_ = false;
}

// Needs i already on the paragraph's first character, because the line height and the empty test
// read from there. The indent takes its face from the CR that ended the previous paragraph, or
// from cell 0 for the first one.
bool Marche_rtf::debut_paragraphe(bool premier) {
  x = cadre_.origine_x;
  nouvelle_ligne_visuelle();
  // The indent keeps the pen's face and styles, at its own size.
  stylo.points = cadre_.points_retrait;
  // The pen no longer matches its memo; forgetting it makes the next prendre_stylo restore the
  // character's own size.
  stylo_de_memo_ = nullptr;
  const int niveau = d_.decalage_de(ligne);
  // Level 2 gives 8 spaces; a level outside 1 to 3 gives no indent.
  const bool avec_retrait = niveau >= 1 && niveau <= kDecalageMax;
  if (avec_retrait) {
    const int espaces = kEspacesParNiveau * niveau;
    const double largeur = cache_.largeur_espaces(stylo.mesure(), espaces);
    avant_premier_trace();
    trace_fait_ = true;
    x += tracer_retrait(espaces, largeur, stylo);
  }
  noter_largeur();
  const bool vide = i > d_.longueur() || (d_.car(i) == kCR && d_.car(i + 1) == kLF);
  return apres_retrait(premier, vide, avec_retrait);
}

void Marche_rtf::parcourir() {
  const int n = d_.longueur();
  i = 1;
  ligne = 0;
  y = cadre_.haut;
  h = 0;
  y_stylo = cadre_.haut;
  largeur_texte_max = 0;
  // At the start of the text the pen holds the attributes in force before it.
  stylo = stylo_de(0);
  stylo_de_memo_ = nullptr;
  if (!debut_paragraphe(true)) return;
  while (i <= n) {
    prendre_stylo(i);
    if (!avant_caractere()) return;
    const uint8_t c = d_.car(i);
    // car gives 0 past the end, so looking at i + 1 needs no bounds test. A CR without an LF does
    // not start a paragraph.
    if (c == kCR && d_.car(i + 1) == kLF) {
      ++ligne;
      i += 2;
      if (!debut_paragraphe(false)) return;
      continue;
    }
    if (c == kTab) {
      // The tab goes to the smallest stop right of the pen.
      std::optional<int16_t> arret;
      // Unused stops are 0 and fail the first test. The stops may be in any order: with the pen at
      // 50 and stops 120, 40, 80 at scale 1, the result is 80.
      for (const int16_t s : d_.tabulations_de(ligne))
        if (s >= 1 && (!arret || s < *arret) && cadre_.origine_x + s * cadre_.echelle_tabs > x) arret = s;
      // With no stop further right, the tab goes on below and is placed like an ordinary
      // character, with its measured width.
      if (arret) {
        x = cadre_.origine_x + *arret * cadre_.echelle_tabs;
        precedent = -1;
        if (!apres_caractere(true)) return;
        ++i;
        continue;
      }
    } else if (c == 0 || c == kLF || c == kCR) {
      // The pen stays put and apres_caractere is not called for these characters.
      ++i;
      continue;
    }
    const double largeur = police_stylo_->caractere(c).largeur;
    const double hauteur = police_plate_->caractere(c).hauteur;
    // In a zone 100 wide, a character 8 wide at x = 95 wraps (103), while one at 92 just fits. The
    // test on the line's start keeps a character wider than the zone from wrapping again and
    // leaving an empty line.
    if ((x - cadre_.origine_x) + largeur > cadre_.largeur_zone && x != cadre_.origine_x && !cadre_.sans_coupure) {
      x = cadre_.origine_x;
      nouvelle_ligne_visuelle();
      if (!apres_coupure()) return;
    }
    if (!trace_fait_) {
      // Must come before y_stylo is computed, since this hook may move y.
      avant_premier_trace();
      trace_fait_ = true;
    }
    y_stylo = place_verticale(hauteur);
    x += tracer(c, largeur, hauteur);
    noter_largeur();
    precedent = c;
    if (!apres_caractere(false)) return;
    ++i;
  }
  // Reached only when no hook has stopped the walk.
  fin();
}

// ---------------------------------------------------------------- the preview

namespace {

class Marche_dessin : public Marche_rtf {
 public:
  Marche_dessin(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, double hauteur_visible)
      : Marche_rtf(d, c, m), hauteur_visible_(hauteur_visible) {}
  Disposition resultat;

 protected:
  double tracer(uint8_t c, double largeur, double hauteur) override {
    // A character below the visible height is not stored, but its width is still returned so that
    // the pen advances and later wraps stay the same.
    if (y_stylo < hauteur_visible_) {
      Glyphe g;
      g.x = static_cast<float>(x);
      g.y = static_cast<float>(y_stylo);
      g.largeur = static_cast<int16_t>(std::clamp(largeur, 0.0, 32767.0));
      g.hauteur = static_cast<int16_t>(std::clamp(hauteur, 0.0, 32767.0));
      g.c = c;
      g.police = police_de(stylo);
      g.couleur = stylo.couleur;
      resultat.glyphes.push_back(g);
    }
    return largeur;
  }

 private:
  uint16_t police_de(const Stylo& s) {
    const Police_trace p{s.police, static_cast<int16_t>(pixels_police(s.points)), s.gras, s.italique, s.souligne,
                         s.barre};
    // Neighbouring glyphs often share a font, so the last index is tried before the key is built.
    if (!resultat.polices.empty() && resultat.polices[derniere_] == p) return derniere_;
    const uint64_t cle = cle_police(p.police, p.pixels, p.gras, p.italique, p.souligne, p.barre);
    // The index is the list's size before the push, so it equals the new font's position. Sizes
    // that give the same whole-pixel size share one entry.
    auto [it, nouveau] = index_.try_emplace(cle, static_cast<uint16_t>(resultat.polices.size()));
    if (nouveau) resultat.polices.push_back(p);
    derniere_ = it->second;
    return derniere_;
  }
  double hauteur_visible_;
  std::unordered_map<uint64_t, uint16_t> index_;
  uint16_t derniere_ = 0;
};

}  // namespace

Disposition disposer(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, double hauteur_visible) {
  Marche_dessin marche(d, c, m, hauteur_visible);
  marche.parcourir();
  marche.resultat.largeur_texte_max = marche.largeur_texte_max;
  marche.resultat.y_stylo = marche.y_stylo;
  marche.resultat.h = marche.h;
  // The explicit move is needed: a member of a local object would otherwise be copied.
  return std::move(marche.resultat);
}

// ---------------------------------------------------------------- the caret bar

namespace {

// Walks the characters up to the caret, then places the bar at the next one. With the caret at 3,
// characters 1 to 3 move the pen and the bar is placed when character 4 comes up, with that
// character's font.
class Marche_barre : public Marche_rtf {
 public:
  Marche_barre(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, int curseur)
      : Marche_rtf(d, c, m), curseur_(std::clamp(curseur, 0, d.longueur())) {}
  Barre_curseur barre;
  bool placee = false;

 protected:
  bool avant_caractere() override {
    if (i <= curseur_) return true;
    placer();
    return false;
  }
  double tracer(uint8_t c, double largeur, double hauteur) override {
    // Kept because apres_caractere, which may place the bar beside this character, is not given
    // its height.
    hauteur_ = hauteur;
    return largeur;
  }
  bool apres_caractere(bool saut) override {
    // At the end of a line that holds characters the bar stands right after
    // the last one, not at the start of the next line.
    if (saut || i != curseur_ || d_.car(i + 1) != 13) return true;
    barre.gauche = x;
    barre.haut = y_stylo;
    barre.hauteur = hauteur_;
    placee = true;
    return false;
  }
  void fin() override {
    i = d_.longueur() + 1;
    // The pen may still hold the last character's look or the indent's size, so it is loaded from
    // the cell after the text.
    prendre_stylo(i);
    placer();
  }

 private:
  void placer() {
    // The line-end test is made with the text before the caret, in the
    // caret's font.
    const double avant = precedent < 0 ? 0 : cache_.caractere(stylo.mesure(), static_cast<uint8_t>(precedent)).largeur;
    // The width added is that of the character before the caret: at x = 96 in a zone of 100, a
    // preceding character 8 wide sends the bar to the next line.
    if ((x - cadre_.origine_x) + avant > cadre_.largeur_zone && x != cadre_.origine_x && !cadre_.sans_coupure) {
      x = cadre_.origine_x;
      nouvelle_ligne_visuelle();
    }
    const uint8_t c = d_.car(i);
    const double hauteur =
        cache_.caractere(stylo.mesure_plate(), (c == 13 || c == 10 || i > d_.longueur()) ? ' ' : c).hauteur;
    barre.gauche = x;
    barre.haut = place_verticale(hauteur);
    barre.hauteur = hauteur;
    placee = true;
  }
  int curseur_;
  double hauteur_ = 0;
};

}  // namespace

Barre_curseur placer_barre(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, int sel_start) {
  Marche_barre marche(d, c, m, sel_start);
  marche.parcourir();
  // The walk stops at the caret, so this width covers the text up to there, not the whole document
  // as in disposer.
  marche.barre.largeur_texte_max = marche.largeur_texte_max;
  return marche.barre;
}

// ---------------------------------------------------------------- the click

namespace {

// Lines are visited from top to bottom and the first match ends the walk, so the order of the
// hooks decides between candidates.
class Marche_clic : public Marche_rtf {
 public:
  Marche_clic(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, double x_clic, double y_clic)
      : Marche_rtf(d, c, m), x_clic_(x_clic), y_clic_(y_clic) {}
  std::optional<int> position;

 protected:
  bool avant_caractere() override {
    if (x_clic_ == 0 && touche()) return trouve(i - 1);
    // The last character before a CR takes the click whatever its x, so a release to the right of
    // the line's text lands at its end.
    if (au_dessus() && d_.car(i + 1) == 13) return trouve(i);
    return true;
  }
  bool apres_retrait(bool premier, bool vide, bool avec_retrait) override {
    // The pen still has the indent's size here, so the height tested is that of an indent space. i
    // - 1 is the position before the paragraph's first character.
    if (((avec_retrait && !premier) || vide) && touche()) return trouve(i - 1);
    return true;
  }
  // A character that wraps is tested where it lands: a release left of the
  // text area at that height goes to the start of that visual line.
  bool apres_coupure() override { return x_clic_ == 0 && touche() ? trouve(i - 1) : true; }
  // The caret goes after the first character whose right edge reaches the click: with edges at 10
  // and 18, a click at x = 12 gives position 2.
  bool apres_caractere(bool) override { return touche() ? trouve(i) : true; }
  void fin() override {
    // A release that matched nothing and is not below the top of the last placed character leaves
    // the position empty.
    if (y_clic_ > y_stylo) position = d_.longueur();
  }

 private:
  // The release lies above the bottom of a space on the current visual line.
  bool au_dessus() {
    const double hs = hauteur_espace();
    return y_clic_ < place_verticale(hs) + hs;
  }
  bool touche() { return x >= x_clic_ && au_dessus(); }
  bool trouve(int p) {
    position = p;
    return false;
  }
  double x_clic_;
  double y_clic_;
};

}  // namespace

std::optional<int> position_clic(const Document_rtf& d, const Cadre_marche& c, Cache_mesure& m, double x, double y) {
  Marche_clic marche(d, c, m, x, y);
  marche.parcourir();
  return marche.position;
}
