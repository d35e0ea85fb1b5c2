// The walk of the spelling passes of levels 2 to 30 over the text: line
// breaks, noise lines, word starts looked up in the dictionary, the
// replacement of the longest match, then the tidying of empty lines.
#include <cstring>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "correction/spelling/orthographe_internal.h"

namespace {

// The rest of a line is looked up from this many characters on.
constexpr size_t kLongueurMinimale = 4;
// A match that ends before its end position + 1 reaches this is no match.
constexpr int kSuiteMinimale = 3;

// Lines of recognition noise, compared exactly.
// clang-format off
constexpr const char* kLignesParasites[] = {
    "`", "\xA8", "|", "_", "\"", "\xBB", "\xAB", "^", ".", "'", "-", "?", "r",
    "''", "_'", "_-", "-.", "-_", "-'", "--", "..", "._", ".'", ".-", "'_", "'-", "'.", "_.", "__",
    "--.", "-.-", "-..", "---", ".--", ".-.", "..-", "...", "''-", "'-'", "'--", "'''"};
// clang-format on

// The fifteen letters whose small and capital shapes look alike.
constexpr const char* kLettresAmbigues = "CFIJKMOPSUVWXYZ";

bool ambigue(uint8_t c) {
  const uint8_t m = cp1252::upper(c);
  return m != 0 && std::strchr(kLettresAmbigues, m) != nullptr;
}

bool predecesseur_de_mot(char c) { return c == ',' || c == '.' || c == ' ' || c == kEspaceDouteux || c == '\n'; }

class Parcours {
 public:
  Parcours(int niveau, std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste)
      : niveau_(niveau), t_(std::move(texte)), dico_(dico), poste_(poste), veille_(poste, t_) {}

  // Returns false when the user stopped the walk.
  bool parcourir();
  std::string& texte() { return t_; }

 private:
  void remplacer_reste_ligne(std::string r);
  void etendue_remplacement(const Resultat_lecture& l);
  Resultat_lecture lecture_dico();

  int niveau_;
  std::string t_;
  const Dico_orthographe& dico_;
  Poste_orthographe& poste_;
  Veille veille_;
  long debut_ = 0;
  long fin_ = -2;
  std::string reste_;
};

Resultat_lecture Parcours::lecture_dico() {
  if (niveau_ == 30) return lire_dico_30(reste_, dico_, veille_);
  return lire_dico_2_25(reste_, dico_, table_niveau(niveau_), veille_);
}

bool Parcours::parcourir() {
  poste_.etape(cp1252::from_utf8("Correction du texte"));
  poste_.pourcentage(0);
  int jauge = 0;
  fin_ = -2;
  for (;;) {
    ligne_suivante(t_, debut_, fin_);
    if (debut_ > static_cast<long>(t_.size()) || fin_ < debut_) break;
    reste_ = t_.substr(debut_ - 1, fin_ - debut_ + 1);

    if (reste_[0] == '\r' || reste_[0] == '\n') {
      fin_ = debut_ - 2;
    } else if (debut_de_ligne(t_, debut_) && ligne_parasite(reste_)) {
      // The noise line goes with the line break before it.
      if (debut_ > 1) debut_ -= 2;
      remplacer_reste_ligne("");
      fin_ = debut_ - 2;
    } else if (reste_.size() >= kLongueurMinimale && (debut_ == 1 || predecesseur_de_mot(car(t_, debut_ - 1)))) {
      const Resultat_lecture l = lecture_dico();
      if (l.issue == Resultat_lecture::Issue::arret) return false;
      if (l.issue == Resultat_lecture::Issue::egalite) {
        remplacer_reste_ligne(l.mot);
        fin_ = debut_ - 2;
      } else if (l.issue == Resultat_lecture::Issue::meilleur && l.suite >= kSuiteMinimale) {
        etendue_remplacement(l);
      } else {
        fin_ = debut_ - 2;
      }
    } else {
      fin_ = debut_ - 2;
    }

    montrer_avancement(poste_, jauge, fin_, t_.size());
    if (veille_.apres_iteration()) return false;
    if (fin_ >= static_cast<long>(t_.size())) break;
  }
  return true;
}

void Parcours::etendue_remplacement(const Resultat_lecture& l) {
  const bool garde_separateur = niveau_ != 30;
  std::string r = l.mot;
  int s = l.suite;
  if (garde_separateur && l.separateur != 0 && l.separateur != ' ' && l.separateur != kEspaceDouteux) {
    // A mark that ends the match stays where it is: only the matched
    // characters are replaced.
    fin_ = debut_ - 2 + (s - 1);
    remplacer_reste_ligne(std::move(r));
    return;
  }
  if (car(reste_, s) == kEspaceDouteux || car(reste_, s) == ' ') {
    ++s;
    r += ' ';
  }
  fin_ = debut_ - 2 + s;
  // A gap "¤" that ends the match becomes the space after the entry, so that
  // the entry is not joined to the next word.
  const bool ecart_separateur = garde_separateur && l.separateur == kEspaceDouteux && s == l.suite;
  if (car(reste_, s) != ' ' && (car(reste_, s - 1) != kEspaceDouteux || ecart_separateur)) r += ' ';
  remplacer_reste_ligne(std::move(r));
}

void Parcours::remplacer_reste_ligne(std::string r) {
  ::remplacer_reste_ligne(t_, debut_, fin_, reste_, std::move(r));
  veille_.texte_modifie();
}

}  // namespace

void remplacer_reste_ligne(std::string& t, long debut, long& fin, std::string_view reste, std::string r) {
  if (cp1252::upper(r) == cp1252::upper(reste)) r = casse_majoritaire(r, reste);
  if (debut > 1 && car(t, debut - 1) != ' ' && !(car(t, debut - 2) == '\r' && car(t, debut - 1) == '\n'))
    r.insert(r.begin(), ' ');
  const long longueur = static_cast<long>(t.size());
  std::string nouveau = t.substr(0, debut - 1);
  nouveau += r;
  if (fin < longueur) nouveau.append(t, fin, std::string::npos);
  t = std::move(nouveau);
  fin = debut + static_cast<long>(r.size()) - 3;
}

void etendue_remplacement(std::string& t, long debut, long& fin, std::string_view reste, const std::string& mot,
                          int suite) {
  std::string r = mot;
  int s = suite;
  if (car(reste, s) == kEspaceDouteux || car(reste, s) == ' ') {
    ++s;
    r += ' ';
  }
  fin = debut - 2 + s;
  if (car(reste, s) != ' ' && car(reste, s - 1) != kEspaceDouteux) r += ' ';
  remplacer_reste_ligne(t, debut, fin, reste, std::move(r));
}

void montrer_avancement(Poste_orthographe& poste, int& jauge, long fin, size_t longueur) {
  if (longueur == 0) return;
  const int v = pourcentage(fin, static_cast<int64_t>(longueur), Arrondi_pourcentage::plancher);
  if (v >= 0 && v <= 100 && jauge_change(jauge, v)) poste.pourcentage(jauge);
}

bool ligne_parasite(std::string_view ligne) {
  for (const char* p : kLignesParasites)
    if (ligne == p) return true;
  return false;
}

std::string casse_majoritaire(std::string_view entree, std::string_view reste) {
  int capitales = 0, petites = 0;
  for (char ch : reste) {
    const auto c = static_cast<uint8_t>(ch);
    if (ambigue(c)) continue;
    if (c == cp1252::upper(c)) ++capitales;
    if (c == cp1252::lower(c)) ++petites;
  }
  std::string r(entree);
  if (capitales > petites) r = cp1252::upper(r);
  if (petites > capitales) r = cp1252::lower(r);
  if (!reste.empty() && !r.empty()) {
    const auto premier = static_cast<uint8_t>(reste[0]);
    if (!ambigue(premier) && premier == cp1252::upper(premier))
      r[0] = static_cast<char>(cp1252::upper(static_cast<uint8_t>(r[0])));
  }
  return r;
}

std::string nettoyage_lignes(std::string t) {
  if (t.size() <= 3) return t;
  if (t.starts_with("\r\n")) t.erase(0, 2);
  if (t.starts_with(" \r\n")) t.erase(0, 3);
  auto en = [&t](long p, std::string_view s) {
    return static_cast<size_t>(p - 1) + s.size() <= t.size() && t.compare(p - 1, s.size(), s) == 0;
  };
  const long l0 = static_cast<long>(t.size());
  for (long p = 1; p <= l0 - 4; ++p) {
    if (en(p, "\r\n\r\n")) t.erase(p - 1, 2);
    for (const char x : {' ', '.', '-', '_'}) {
      const char ligne[] = {'\r', '\n', x, '\r', '\n'};
      if (en(p, std::string_view(ligne, 5))) t.erase(p - 1, 3);
    }
  }
  return t;
}

std::string parcours_texte(int niveau, std::string texte, const Dico_orthographe& dico, Poste_orthographe& poste) {
  Parcours parcours(niveau, std::move(texte), dico, poste);
  const bool complet = parcours.parcourir();
  std::string t = std::move(parcours.texte());
  if (complet) t = nettoyage_lignes(std::move(t));
  return nettoyage_ecarts(std::move(t), poste);
}
