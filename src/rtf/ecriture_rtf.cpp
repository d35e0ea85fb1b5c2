#include "rtf/ecriture_rtf.h"

#include <cmath>
#include <map>

#include "common/cp1252.h"

namespace {

// Quarter millimetres to twips.
constexpr double kTwipsParQuart = 14.17;
// The font and colour tables are written in pieces of about this many characters.
constexpr size_t kLongueurMorceau = 200;

std::string nombre(double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }
std::string twips(int quarts) { return nombre(quarts * kTwipsParQuart); }
std::string demi_points(float taille) { return nombre(static_cast<double>(taille * 2.0f)); }

bool finit_par(const std::string& nom, const char* fin) { return cp1252::lower(nom).ends_with(fin); }

// Face names go into the table as text does, and ";" would end the entry.
std::string nom_de_police(const std::string& nom) {
  std::string out;
  for (const char c : nom) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == ';') {
      out += "\\'3b";
    } else {
      out += c;
    }
  }
  return out;
}

class Ecrivain {
 public:
  void ligne() {
    sortie_ += tampon_;
    sortie_ += "\r\n";
    tampon_.clear();
  }
  void ligne(const std::string& s) {
    tampon_ = s;
    ligne();
  }
  // Writes the buffer as a line once it is longer than a piece.
  void morceau() {
    if (tampon_.size() > kLongueurMorceau) ligne();
  }
  std::string& tampon() { return tampon_; }
  std::string fin() { return std::move(sortie_); }

 private:
  std::string sortie_;
  std::string tampon_;
};

// The colour table: colours numbered from 1 in order of first use.
class Couleurs {
 public:
  // True when `c` is new (and now numbered).
  bool ajouter(float c) { return numeros_.try_emplace(c, static_cast<int>(numeros_.size()) + 1).second; }
  int numero(float c) const {
    const auto it = numeros_.find(c);
    return it == numeros_.end() ? 0 : it->second;
  }

 private:
  std::map<float, int> numeros_;
};

std::string entree_couleur(float couleur) {
  const long long c = std::llrint(static_cast<double>(couleur));
  const long long b = c / 65536;
  const long long g = (c - b * 65536) / 256;
  const long long r = c - (c / 256) * 256;
  return "\\blue" + std::to_string(b) + "\\green" + std::to_string(g) + "\\red" + std::to_string(r) + ";";
}

std::string styles(const Cellule_rtf& c) {
  std::string s;
  if (c.gras == 1) s += "\\b ";
  if (c.souligne == 1) s += "\\ul ";
  if (c.barre == 1) s += "\\strike ";
  if (c.italique == 1) s += "\\i ";
  return s;
}

// A run header without its leading "\plain ".
std::string entete_run(const Cellule_rtf& c, const Couleurs& couleurs) {
  return "\\f" + std::to_string(c.police) + " \\fs" + demi_points(c.taille) + " " + styles(c) + "\\cf" +
         std::to_string(couleurs.numero(c.couleur)) + " ";
}

std::string arrets(const Tabulations_ligne& t, bool espace) {
  std::string s;
  for (const int16_t stop : t) {
    if (stop == 0) continue;
    s += "\\tx" + twips(stop);
    if (espace) s += ' ';
  }
  return s;
}

const char* const kExtrasEntete =
    "{\\stylesheet{\\f4\\fs20\\lang1036 \\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph Font;}}"
    "{\\info{\\author SCRIVOK exportation RTF.}";
const char* const kExtrasVersion = "}{\\version1}{\\edmins1}{\\nofpages0}{\\nofwords0}{\\nofchars0}{\\vern49213}}";
const char* const kExtrasSection =
    "\\deftab708\\widowctrl\\ftnbj\\aenddoc\\hyphhotz425\\hyphcaps0\\formshade \\fet0\\sectd\\linex0\\headery709"
    "\\footery709\\colsx709\\endnhere {\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang";
// The nine list-numbering levels, fixed text: the editor has no lists.
const char* const kExtrasListes1 =
    "{\\pntxta .}}{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec"
    "\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}"
    "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl6\\pnlcltr"
    "\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm\\pnstart1\\pnindent720"
    "\\pnhang{\\pntxtb (}";
const char* const kExtrasListes2 =
    "{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
    "{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}} ";

std::string extras(const Geometrie_page& g, const Horodatage& t) {
  std::string s = kExtrasEntete;
  s += "{\\creatim\\yr" + std::to_string(t.annee) + "\\mo" + std::to_string(t.mois) + "\\dy" + std::to_string(t.jour) +
       "\\hr" + std::to_string(t.heure) + "\\min" + std::to_string(t.minute);
  s += kExtrasVersion;
  s += "\\paperw" + twips(g.largeur) + "\\paperh" + twips(g.hauteur) + "\\margl" + twips(g.marge_gauche) + "\\margr" +
       twips(g.marge_droite) + "\\margt" + twips(g.marge_haut) + "\\margb" + twips(g.marge_bas);
  s += kExtrasSection;
  s += kExtrasListes1;
  s += kExtrasListes2;
  return s;
}

// A byte as a hex escape: outside readers drop raw control bytes and raw
// 8-bit bytes, and a raw NUL ends the file for some of them.
void hexa(std::string& tampon, uint8_t c) {
  constexpr char kChiffres[] = "0123456789abcdef";
  tampon += "\\'";
  tampon += kChiffres[c >> 4];
  tampon += kChiffres[c & 0xF];
}

void caractere(std::string& tampon, uint8_t c) {
  switch (c) {
    case 0: break;  // stands for nothing: the editor shows nothing there either
    case 9: tampon += "\\tab "; break;
    // A lone LF (the pair's LF is skipped with its CR) keeps its line break
    // without starting a paragraph of the editor's, whose stops go on.
    case 10: tampon += "\\par "; break;
    case '\\': tampon += "\\\\"; break;
    case '{': tampon += "\\{"; break;
    case '}': tampon += "\\}"; break;
    default:
      if (c < 0x20 || c >= 0x7F) hexa(tampon, c);
      else tampon += static_cast<char>(c);
      break;
  }
}

std::string rtf(const Document_rtf& d, const std::vector<std::string>& polices, bool avec_extras,
                const Horodatage& creation) {
  Ecrivain e;
  const int n = d.longueur();
  e.tampon() = "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl";
  for (size_t k = 0; k < polices.size(); ++k) {
    e.tampon() += "{\\f" + std::to_string(k) + "\\froman\\fcharset0\\fprq2 " + nom_de_police(polices[k]) + ";}";
    e.morceau();
  }
  e.tampon() += "}{\\colortbl;";
  e.morceau();
  Couleurs couleurs;
  for (int i = 0; i <= n; ++i) {
    const float c = d.cellule(i).couleur;
    if (!couleurs.ajouter(c)) continue;
    e.tampon() += entree_couleur(c);
    e.morceau();
  }
  e.tampon() += "}";
  e.ligne();
  if (avec_extras) e.ligne(extras(d.page, creation));

  const Cellule_rtf& c0 = d.cellule(0);
  e.tampon() = "\\pard \\plain" + arrets(d.tabulations_de(0), false) + "\\f" + std::to_string(c0.police) + "\\fs" +
               demi_points(c0.taille) + " " + styles(c0) + "\\cf" + std::to_string(couleurs.numero(c0.couleur)) + " ";
  int paragraphe = 0;
  for (int i = 1; i <= n; ++i) {
    const Cellule_rtf& c = d.cellule(i);
    if (!c.meme_aspect(d.cellule(i - 1))) {
      e.ligne();
      e.tampon() = "\\plain " + entete_run(c, couleurs);
    }
    const uint8_t code = d.car(i);
    if (code == 13) {
      ++paragraphe;
      e.ligne();
      e.ligne("\\par \\pard " + arrets(d.tabulations_de(paragraphe), true) + "\\plain ");
      // The LF of the pair is not written; its cell's header opens the paragraph.
      if (d.car(i + 1) == 10) ++i;
      e.tampon() = entete_run(d.cellule(i), couleurs);
      continue;
    }
    caractere(e.tampon(), code);
  }
  e.ligne();
  e.ligne("\\par }");
  return e.fin();
}

}  // namespace

Forme_fichier forme_de(const std::string& nom) {
  if (finit_par(nom, ".txt")) return Forme_fichier::texte;
  if (finit_par(nom, ".rtf")) return Forme_fichier::rtf;
  return Forme_fichier::document;
}

std::string contenu_fichier(const Document_rtf& d, const std::vector<std::string>& polices, const std::string& nom,
                            const Horodatage& creation) {
  switch (forme_de(nom)) {
    case Forme_fichier::texte: return d.texte + "\r\n";
    case Forme_fichier::rtf: return rtf(d, polices, false, creation);
    case Forme_fichier::document: return rtf(d, polices, true, creation);
  }
  return {};
}
