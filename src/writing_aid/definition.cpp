#include "writing_aid/definition.h"

#include <cmath>

#include "writing_aid/liste_mots.h"

namespace {

bool coupure_apres(char c) {
  switch (c) {
    case ')':
    case ']':
    case '}':
    case ' ':
    case ',':
    case '?':
    case ';':
    case '.':
    case ':':
    case '!':
    case '-': return true;
    default: return false;
  }
}

bool coupure_avant(char c) { return c == '(' || c == '[' || c == '{'; }

bool separateur_clic(char c) {
  switch (c) {
    case '\r':
    case '\n':
    case ' ':
    case '?':
    case '!':
    case ':':
    case ';':
    case '"':
    case '(':
    case ')':
    case '{':
    case '}':
    case '[':
    case ']':
    case '=': return true;
    default: return false;
  }
}

// The position just after the k-th CR (and its LF), k >= 1; npos when the
// text has fewer.
size_t apres_retour(std::string_view texte, int k) {
  size_t pos = 0;
  for (int i = 0; i < k; ++i) {
    const size_t cr = texte.find('\r', pos);
    if (cr == std::string_view::npos) return std::string_view::npos;
    pos = cr + 1;
    if (pos < texte.size() && texte[pos] == '\n') ++pos;
  }
  return pos;
}

}  // namespace

Definition_decoupee paginer_definition(std::string_view source, const Mesure_texte& largeur, int largeur_etiquette) {
  Definition_decoupee d;
  std::string& t = d.texte;
  t = source;
  std::string mesure;
  size_t debut_ligne = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r') {
        mesure.clear();
        ++d.lignes;
      }
      debut_ligne = i + 1;
      continue;
    }
    mesure += c;
    if (largeur(mesure) + kMargeDecoupage < largeur_etiquette) continue;
    // An overflowing space stays at the end of its line, where it shows
    // nothing; any other character goes down with the rest of the line from
    // the last break before it. The search never goes back into an earlier
    // line, where it would find the same break again and again.
    size_t b = i;
    if (c == ' ') {
      b = i + 1;
    } else {
      for (size_t k = i; k-- > debut_ligne;) {
        if (coupure_apres(t[k]) || coupure_avant(t[k + 1])) {
          b = k + 1;
          break;
        }
      }
    }
    if (b <= debut_ligne) continue;  // one character alone wider than the label
    t.insert(b, "\r\n");
    ++d.lignes;
    mesure.clear();
    debut_ligne = b + 2;
    i = b + 1;
  }
  return d;
}

std::string lignes_montrees(std::string_view texte, int premiere) {
  const size_t debut = premiere <= 1 ? 0 : apres_retour(texte, premiere - 1);
  if (debut == std::string_view::npos) return {};
  const size_t fin = apres_retour(texte, premiere + kLignesMontrees - 1);
  return std::string(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
}

std::optional<std::string> mot_clique(std::string_view lignes, int x, int y, int hauteur_ligne,
                                      const Mesure_texte& largeur) {
  const int r = hauteur_ligne > 0 ? static_cast<int>(std::floor(static_cast<double>(y) / hauteur_ligne)) + 1 : 1;
  size_t debut = r <= 1 ? 0 : apres_retour(lignes, r - 1);
  if (debut == std::string_view::npos) debut = 0;
  std::string mesure;
  std::string mot;
  bool trouve = false;
  for (size_t i = debut; i < lignes.size(); ++i) {
    const char ch = lignes[i];
    if (separateur_clic(ch)) {
      if (trouve) return mot;
      mot.clear();
      if (ch == '\r') return std::nullopt;
    } else if (lettre_mot(static_cast<uint8_t>(ch)) || ch == '-' || ch == '\'') {
      mot += ch;
    }
    mesure += ch;
    if (largeur(mesure) > x) trouve = true;
  }
  if (trouve) return mot;
  return std::nullopt;
}
