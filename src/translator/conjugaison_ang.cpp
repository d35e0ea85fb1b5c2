// conjugaison_ang: each form of each record of english5.zub, searched as a
// whole word over the English box, written in the person its context gives.
//
// Only whole-word occurrences change anything, and a form made of letters
// alone occurs as a whole word exactly where the text holds it as a word. A
// count of the text's words (in capitals), kept up to date at each
// replacement, therefore lets the walk of a row pass over every form the
// text does not hold, which is most of the file; the other rows are walked
// as the rules say.
#include <unordered_map>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "translator/grammaire_ang.h"
#include "translator/grammaire_ang_internal.h"
#include "translator/listes_trad.h"

namespace {

// Rows of a record: 0 the infinitive, 1 to 6 the persons.
constexpr int kRangs = 7;

struct Pronom {
  std::string_view texte;
  int rang;
};
// After the form: the text that follows begins with one of these.
constexpr Pronom kApres[] = {{" i", 1}, {" you", 2}, {" it", 3}, {" he", 3}, {" she", 3}, {" we", 4}, {" they", 6}};
// Before the form: the pronoun and one space end right before it.
constexpr Pronom kAvant[] = {{"i ", 1}, {"you ", 2}, {"he ", 3}, {"it ", 3}, {"she ", 3}, {"we ", 4}, {"they ", 6}};

bool commence_par(std::string_view texte, size_t p, std::string_view minuscules) {
  if (p + minuscules.size() > texte.size()) return false;
  for (size_t i = 0; i < minuscules.size(); ++i)
    if (cp1252::lower(static_cast<uint8_t>(texte[p + i])) != static_cast<uint8_t>(minuscules[i])) return false;
  return true;
}

size_t compter(std::string_view maj, std::string_view chaine) {
  size_t n = 0;
  for (size_t p = maj.find(chaine); p != std::string_view::npos; p = maj.find(chaine, p + 1)) ++n;
  return n;
}

// The words of a text in capitals, with their counts.
class Mots_du_texte {
 public:
  explicit Mots_du_texte(std::string_view maj) { compter_mots(maj, 1); }
  bool contient(const std::string& mot) const {
    const auto it = mots_.find(mot);
    return it != mots_.end() && it->second > 0;
  }
  // A whole-word occurrence replaced: its words go, those of the new string come.
  void remplacer(std::string_view ancienne, std::string_view nouvelle) {
    compter_mots(ancienne, -1);
    compter_mots(nouvelle, 1);
  }

 private:
  void compter_mots(std::string_view maj, int sens) {
    size_t p = 0;
    while (p < maj.size()) {
      if (!lettre_trad(maj[p])) {
        ++p;
        continue;
      }
      size_t fin = p;
      while (fin < maj.size() && lettre_trad(maj[fin])) ++fin;
      mots_[std::string(maj.substr(p, fin - p))] += sens;
      p = fin;
    }
  }
  std::unordered_map<std::string, int> mots_;
};

// True when it replaced something.
bool appliquer(const Conjug_enr& enr, std::string& t, std::string& maj, Mots_du_texte& mots,
               const Compteurs_personnes& compteurs) {
  bool remplace = false;
  std::array<std::string, kRangs> rangs;
  rangs[0] = enr.infinitif;
  for (int r = 1; r < kRangs; ++r) rangs[r] = enr.formes[r - 1];
  const bool imperatif = enr.temps == "imperatif";
  for (int r = 0; r < kRangs; ++r) {
    if (rangs[r].empty()) continue;
    const std::string cherche = cp1252::upper(rangs[r]);
    if (que_des_lettres_trad(cherche) && !mots.contient(cherche)) continue;
    const size_t n = cherche.size();
    size_t de = 0;
    for (size_t p = maj.find(cherche, de); p != std::string::npos; p = maj.find(cherche, de)) {
      const bool entiere = (p == 0 || !lettre_trad(t[p - 1])) && (p + n == t.size() || !lettre_trad(t[p + n]));
      const int choisi = entiere ? choisir_rang(t, p, n, r, imperatif, compteurs) : -1;
      // An empty row (a record cut short) is never written: the form stays.
      if (choisi < 0 || rangs[choisi].empty()) {
        de = p + 1;
        continue;
      }
      std::string& forme = rangs[choisi];
      reporter_casse(std::string_view(t).substr(p, n), p == 0, forme);
      const std::string forme_maj = cp1252::upper(forme);
      mots.remplacer(std::string_view(maj).substr(p, n), forme_maj);
      t.replace(p, n, forme);
      maj.replace(p, n, forme_maj);
      de = p + forme.size();
      remplace = true;
    }
  }
  return remplace;
}

}  // namespace

Compteurs_personnes compter_personnes(std::string_view texte) {
  const std::string maj = cp1252::upper(texte);
  Compteurs_personnes c{};
  c[1] = static_cast<int>(compter(maj, "I "));
  c[3] = static_cast<int>(compter(maj, "IT ") + compter(maj, "HE ") + compter(maj, "SHE "));
  c[4] = static_cast<int>(compter(maj, "WE "));
  c[5] = static_cast<int>(compter(maj, "YOU "));
  c[6] = static_cast<int>(compter(maj, "THEY"));
  return c;
}

int choisir_rang(std::string_view t, size_t p, size_t n, int rang, bool imperatif, const Compteurs_personnes& c) {
  int choisi = -1;
  const size_t P = p + 1;  // 1-based, as the rules count
  if (P == 1) {
    if (c[1] == 0 && c[3] == 0 && c[4] == 0 && c[5] == 0 && c[6] == 0) choisi = 0;
    if (imperatif && c[4] > c[1] && c[4] > c[3] && c[4] > c[5] && c[4] > c[6]) choisi = 4;
    if (imperatif && c[5] > c[1] && c[5] > c[3] && c[5] > c[4] && c[5] > c[6]) choisi = 5;
  }
  // A pronoun right after the form, with at least one more character after it.
  for (const Pronom& a : kApres)
    if (p + n + a.texte.size() < t.size() && commence_par(t, p + n, a.texte)) choisi = a.rang;
  // A pronoun and one space right before the form: starting the text, or
  // after a non-letter.
  for (const Pronom& a : kAvant)
    if (P == a.texte.size() + 1 && commence_par(t, 0, a.texte)) choisi = a.rang;
  for (const Pronom& a : kAvant) {
    const size_t l = a.texte.size();
    if (p >= l + 1 && commence_par(t, p - l, a.texte) && !lettre_trad(t[p - l - 1])) choisi = a.rang;
  }
  if (choisi >= 0) return choisi;
  // An infinitive that no pronoun governs stays the infinitive.
  if (rang == 0) return 0;
  // A word ending in s or x before it: a plural subject.
  if (P > 3) {
    const uint8_t avant = cp1252::lower(static_cast<uint8_t>(t[p - 2]));
    if ((avant == 's' || avant == 'x') && t[p - 1] == ' ') return 6;
  }
  if (P < 3) return 0;
  // After punctuation or at a line start the verb takes its base form.
  for (size_t i : {p - 2, p - 1}) {
    const uint8_t ch = static_cast<uint8_t>(t[i]);
    if (ch < 13 || std::string_view(",:;?!.").find(static_cast<char>(ch)) != std::string_view::npos) return 0;
  }
  return rang == 6 ? -1 : 3;
}

void reporter_casse(std::string_view o, bool debut_du_texte, std::string& forme) {
  if (cp1252::upper(o) == o) forme = cp1252::upper(forme);
  if (cp1252::lower(o) == o) forme = cp1252::lower(forme);
  if (forme.empty()) return;
  const auto capitale = [&forme] { forme[0] = static_cast<char>(cp1252::upper(static_cast<uint8_t>(forme[0]))); };
  if (!o.empty() && cp1252::upper(static_cast<uint8_t>(o[0])) == static_cast<uint8_t>(o[0])) capitale();
  if (debut_du_texte) capitale();
}

void conjugaison_ang(Contexte_trad& c) {
  fichiers_ouverts().close_all();
  auto lecteur = Lecteur_conjug::ouvrir(c.chemin(c.noms().fic_conjug_ang));
  if (!lecteur) return;
  Copie_anglaise b(c);
  std::string& t = b.texte;
  const Compteurs_personnes compteurs = compter_personnes(t);
  std::string maj = cp1252::upper(t);
  Mots_du_texte mots(maj);
  Etape_conjug etape;
  while (lecteur->suivante(etape)) {
    if (etape.enregistrement && appliquer(etape.enr, t, maj, mots, compteurs)) b.changee();
    if (!b.ceder()) break;
  }
  b.rendre();
  fichiers_ouverts().close_all();
}
