// The English stages and the translator's tool windows at the sizes the
// translator is made for (60,000 word pairs, 20,000 expressions, texts up to
// 32 KB), each beside its literal reference:
//
// - ordre_mots_ang and conjugaison_ang over 32,000 characters of English,
//   the French-to-English output of the end-to-end tests' French text, with
//   20,000 expressions (the shipped ones and pairs of the text's words) and
//   the shipped english5.zub;
// - the four stages of lister_approches for a ten-letter word over 60,000
//   pairs and 2,000 identical words (the literal search reads both files for
//   each of its 67,600 candidates: it is timed over its first candidates and
//   the rest counted at that pace);
// - a spelling walk over 3,000 characters of known words;
// - the word-list editor's load and "&Enregistrer" of 60,000 pairs.
//
// Run in the program folder, where the shipped word files stand:
//   tools/bench.sh translator_english
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "../tests/translator/reference_ang.h"
#include "../tests/translator/reference_editeur.h"
#include "../tests/translator/reference_outils.h"
#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "fenetre_banc_trad.h"
#include "translator/approches_trad.h"
#include "translator/chaine_editeur.h"
#include "translator/contexte_trad.h"
#include "translator/grammaire_ang.h"
#include "translator/grammaire_ang_internal.h"
#include "translator/mots_trad.h"
#include "translator/traduction_internal.h"

namespace {

namespace fs = std::filesystem;

// The sizes of help page 39.
constexpr size_t kTexte = 32000;  // characters
constexpr size_t kExpressions = 20000;
constexpr size_t kPaires = 60000;
constexpr size_t kIdentiques = 2000;
constexpr size_t kTexteOrthographe = 3000;  // characters
// Candidates of the literal near-word search that are timed; the others are
// counted at their pace.
constexpr int kCandidatsLitteraux = 40;

using Horloge = std::chrono::steady_clock;

// The fastest of `fois` runs, in seconds.
double chrono(int fois, const std::function<void()>& f) {
  double meilleur = 1e9;
  for (int i = 0; i < fois; ++i) {
    const auto debut = Horloge::now();
    f();
    meilleur = std::min(meilleur, std::chrono::duration<double>(Horloge::now() - debut).count());
  }
  return meilleur;
}

std::vector<std::string> mots_du_texte(const std::string& t) {
  std::vector<std::string> mots;
  for (size_t i = 0; i < t.size();) {
    size_t j = i;
    while (j < t.size() && lettre_trad(t[j]) && t[j] != '\'') ++j;
    if (j > i) mots.push_back(t.substr(i, j - i));
    i = j + 1;
  }
  return mots;
}

// The French text of the end-to-end tests translated into English with the
// shipped lists, repeated and cut to `taille` characters after a word.
std::string texte_anglais(const std::string& francais, size_t taille) {
  const auto listes = charger_listes_trad("./", Noms_fichiers_trad{});
  std::string source;
  while (source.size() < taille + taille / 4) source += francais + " ";
  Fenetre_banc fenetre;
  Boites_trad boites;
  Etat_traducteur etat;
  Contexte_trad c(fenetre, boites, listes, "./", etat);
  boites.francais.ecrire(source);
  const auto recherche = recherche_rapide("./english2.zub");
  traduire_en_anglais(c, source, *recherche);
  std::string t = boites.anglais.texte();
  while (t.size() < taille) t += " " + t;
  t.resize(taille);
  const size_t fin = t.rfind(' ');
  if (fin != std::string::npos) t.resize(fin);
  return t;
}

// The shipped expressions, then pairs of adjacent words of the text (half of
// them swapped, some doubled) and of made-up words, to 20,000.
std::shared_ptr<const Listes_trad> listes_expressions(const std::string& anglais) {
  std::vector<Trad_enr> expressions = lire_paires("./english3.zub").value_or(std::vector<Trad_enr>{});
  const std::vector<std::string> mots = mots_du_texte(anglais);
  std::mt19937 hasard(20000);
  const auto invente = [&] {
    std::string m;
    for (int k = 0, n = 3 + static_cast<int>(hasard() % 7); k < n; ++k) m += static_cast<char>('a' + hasard() % 26);
    return m;
  };
  while (expressions.size() < kExpressions) {
    std::string a;
    if (!mots.empty() && hasard() % 3 != 0) {
      // Each pair of the text stands in one order only, chosen by the pair,
      // so that about half of them are swapped.
      const size_t i = hasard() % (mots.size() - 1);
      const std::string paire = mots[i] + " " + mots[i + 1];
      const size_t genre = std::hash<std::string>{}(cp1252::upper(paire)) % 8;
      if (genre == 0) a = mots[i] + " " + mots[i];
      else if (genre < 4) a = mots[i + 1] + " " + mots[i];
      else a = paire;
      if (hasard() % 2) a = invente() + " " + a;
    } else {
      a = invente() + " " + invente();
    }
    expressions.push_back({"x", a});
  }
  return construire_listes(expressions, {});
}

std::vector<std::string> mots_de(const char* liste) {
  std::string t;
  if (!read_whole_file(liste, t)) return {};
  std::vector<std::string> mots;
  for (const std::string& l : split_lines(t)) {
    const std::string m = cp1252::from_utf8(l);
    bool lettres = !m.empty() && cp1252::to_utf8(m) == l;
    for (char c : m) lettres = lettres && lettre_trad(c) && c != '\'';
    if (lettres) mots.push_back(m);
  }
  return mots;
}

// 60,000 pairs sorted by their French sides, 2,000 identical words, 20,000
// expressions, in `dossier`. Every ten-letter French word stands among them.
struct Synthetique {
  std::vector<Trad_enr> mots;
  std::string mot_de_dix;
};
Synthetique ecrire_synthetique(const std::string& dossier) {
  auto fr = mots_de("/usr/share/dict/french");
  auto en = mots_de("/usr/share/dict/american-english");
  std::mt19937 hasard(60000);
  std::shuffle(fr.begin(), fr.end(), hasard);
  std::shuffle(en.begin(), en.end(), hasard);
  Synthetique s;
  const size_t n = std::min(kPaires, std::min(fr.size(), en.size()));
  for (size_t i = 0; i < n; ++i) s.mots.push_back({fr[i], en[i]});
  std::stable_sort(s.mots.begin(), s.mots.end(), [](const Trad_enr& a, const Trad_enr& b) {
    return cp1252::upper(a.francais) < cp1252::upper(b.francais);
  });
  for (const Trad_enr& r : s.mots)
    if (r.francais.size() == 10) {
      s.mot_de_dix = cp1252::lower(r.francais);
      s.mot_de_dix[4] = s.mot_de_dix[4] == 'e' ? 'a' : 'e';  // not itself a word
      break;
    }
  std::vector<std::string> lignes;
  for (const Trad_enr& r : s.mots) {
    lignes.push_back(r.francais);
    lignes.push_back(r.anglais);
  }
  write_lines_atomically(dossier + "english1.zub", dossier + "t.tmp", lignes);
  std::vector<std::string> identiques(en.begin() + static_cast<long>(n),
                                      en.begin() + static_cast<long>(std::min(en.size(), n + kIdentiques)));
  write_lines_atomically(dossier + "english2.zub", dossier + "t.tmp", identiques);
  lignes.clear();
  for (size_t i = 0; i < kExpressions; ++i) {
    lignes.push_back(fr[(2 * i) % n] + " " + fr[(2 * i + 1) % n]);
    lignes.push_back(en[(3 * i) % n] + " " + en[(3 * i + 1) % n]);
  }
  write_lines_atomically(dossier + "english3.zub", dossier + "t.tmp", lignes);
  return s;
}

// ------------------------------------------------------------ the table

struct Ligne {
  std::string cas;
  std::string donnees;
  double secondes;
  double litteral;  // < 0: not run
  std::string note_litteral;
  double but;
  double rapport_minimal;  // 0: none
  bool memes_resultats;
};

void imprimer(const std::vector<Ligne>& lignes) {
  std::printf("| case | data | this program (s) | literal (s) | ratio | goal | met |\n|---|---|---|---|---|---|---|\n");
  for (const Ligne& l : lignes) {
    const double ratio = l.litteral > 0 ? l.litteral / l.secondes : 0;
    const bool tenu = l.secondes < l.but && (l.rapport_minimal == 0 || ratio >= l.rapport_minimal) && l.memes_resultats;
    char but[64];
    if (l.rapport_minimal > 0) std::snprintf(but, sizeof but, "< %.1f s, >= %.0fx", l.but, l.rapport_minimal);
    else std::snprintf(but, sizeof but, "< %.1f s", l.but);
    std::printf("| %s | %s | %.4f | %.3f%s | %.0f | %s | %s%s |\n", l.cas.c_str(), l.donnees.c_str(), l.secondes,
                l.litteral, l.note_litteral.c_str(), ratio, but, tenu ? "yes" : "NO",
                l.memes_resultats ? "" : " (results differ)");
  }
}

}  // namespace

int main() {
  char exe[PATH_MAX] = {};
  const ssize_t lu = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  const fs::path racine =
      lu > 0 ? fs::path(std::string(exe, static_cast<size_t>(lu))).parent_path() / ".." / ".." / ".." : fs::path(".");
  std::string francais;
  if (!read_whole_file((racine / "tests/e2e/data/texte_fr.txt").string(), francais) || !fs::exists("english5.zub")) {
    std::fprintf(stderr, "run in the program folder (tools/bench.sh translator_english)\n");
    return 1;
  }
  francais = cp1252::from_utf8(francais);
  std::vector<Ligne> table;

  // ordre_mots_ang and conjugaison_ang.
  const std::string anglais = texte_anglais(francais, kTexte);
  const auto listes = listes_expressions(anglais);
  const auto ordre = [&](bool litteral, std::string& sortie) {
    Fenetre_banc fenetre;
    Boites_trad boites;
    Etat_traducteur etat;
    Contexte_trad c(fenetre, boites, listes, "./", etat);
    boites.anglais.ecrire(anglais);
    if (litteral) {
      reference_ang::Porteurs_litteraux p(*listes);
      ordre_mots_ang(c, p);
    } else {
      ordre_mots_ang(c);
    }
    sortie = boites.anglais.texte();
  };
  std::string vite, lent;
  // The first call makes the index of the list set: it is timed apart.
  const double premiere = chrono(1, [&] { ordre(false, vite); });
  const double ordre_vite = chrono(5, [&] { ordre(false, vite); });
  const double ordre_lent = chrono(1, [&] { ordre(true, lent); });
  char donnees[160];
  // The text's change, so that the table shows the stage had work to do.
  const auto changes = [&](const std::string& sortie) {
    size_t n = sortie.size() > anglais.size() ? sortie.size() - anglais.size() : anglais.size() - sortie.size();
    for (size_t i = 0; i < std::min(sortie.size(), anglais.size()); ++i) n += sortie[i] != anglais[i];
    return n;
  };
  std::snprintf(donnees, sizeof donnees, "%zu characters (%zu changed), %zu expressions", anglais.size(), changes(vite),
                listes->Lt3.taille());
  table.push_back({"ordre_mots_ang", donnees, ordre_vite, ordre_lent, "", 0.5, 20, vite == lent});
  table.push_back({"ordre_mots_ang, first call (index made)", donnees, premiere, ordre_lent, "", 0.5, 20, true});

  const std::vector<std::string> conjugaisons = read_lines("english5.zub").value_or(std::vector<std::string>{});
  const double conj_vite = chrono(5, [&] {
    Fenetre_banc fenetre;
    Boites_trad boites;
    Etat_traducteur etat;
    Contexte_trad c(fenetre, boites, listes, "./", etat);
    boites.anglais.ecrire(anglais);
    conjugaison_ang(c);
    vite = boites.anglais.texte();
  });
  const double conj_lent = chrono(1, [&] { lent = reference_ang::conjugaison_litterale(anglais, conjugaisons); });
  std::snprintf(donnees, sizeof donnees, "%zu characters (%zu changed), shipped english5.zub (%zu lines)",
                anglais.size(), changes(vite), conjugaisons.size());
  table.push_back({"conjugaison_ang", donnees, conj_vite, conj_lent, "", 0.5, 0, vite == lent});

  // The tool windows over the synthetic files.
  char modele[] = "/tmp/scrivok-bench-ang-XXXXXX";
  const std::string dossier = std::string(::mkdtemp(modele)) + "/";
  const Synthetique s = ecrire_synthetique(dossier);
  oublier_mots_trad();
  const auto mots = mots_trad(dossier, Noms_fichiers_trad{});
  std::vector<std::string> trouves_vite;
  const double approches_vite = chrono(5, [&] {
    reference_outils::Fenetre_liste f(s.mot_de_dix);
    lister_approches(*mots, true, f);
    trouves_vite = f.liste;
  });
  // The literal search: stages 1 and 2, then its first candidates, read
  // from the disk; the tests it makes before each stop are counted from the
  // files (one after each record that passes the length filter, after each
  // line of english2.zub, and one at the end of each candidate).
  const size_t L = s.mot_de_dix.size();
  long filtre1 = 0, filtre3 = 0;
  for (const Trad_enr& r : mots->mots()) {
    if (r.francais.empty()) continue;
    const size_t lf = r.francais.size(), la = r.anglais.size();
    if (lf == L + 1 || la == L + 1 || L == lf + 1 || L == la + 1) ++filtre1;
    if (lf == L || la == L) ++filtre3;
  }
  const long identiques = static_cast<long>(mots->identiques().size());
  const long par_candidat = filtre3 + identiques + 1;
  const long candidats = static_cast<long>(26 * L + 676 * L * L);
  const auto litteral = [&](long tests) {
    reference_outils::Literal l(dossier, true, true);
    reference_outils::Fenetre_liste f(s.mot_de_dix, tests);
    l.approches(f);
    return f.liste;
  };
  std::vector<std::string> trouves_lents;
  const double etapes_12 = chrono(1, [&] { litteral(filtre1 + identiques); });
  const double etapes_k =
      chrono(1, [&] { trouves_lents = litteral(filtre1 + identiques + kCandidatsLitteraux * par_candidat); });
  const double approches_lent =
      etapes_12 + (etapes_k - etapes_12) / kCandidatsLitteraux * static_cast<double>(candidats);
  // What the literal search found before its stop stands first in the list.
  const bool memes = trouves_lents.size() <= trouves_vite.size() &&
                     std::equal(trouves_lents.begin(), trouves_lents.end(), trouves_vite.begin());
  std::snprintf(donnees, sizeof donnees, "\"%s\" (%zu letters), %zu pairs, %zu identical words", s.mot_de_dix.c_str(),
                L, mots->mots().size(), mots->identiques().size());
  char note[96];
  std::snprintf(note, sizeof note, " (%d of %ld candidates timed)", kCandidatsLitteraux, candidats);
  table.push_back({"lister_approches, four stages", donnees, approches_vite, approches_lent, note, 0.2, 0, memes});

  // A spelling walk: 3,000 characters of French words of english1.zub.
  std::string orthographe;
  std::mt19937 hasard(3000);
  while (orthographe.size() < kTexteOrthographe)
    orthographe += s.mots[hasard() % s.mots.size()].francais + (hasard() % 10 ? " " : ". ");
  const std::vector<std::string> ignores(Etat_traducteur::kMotsIgnores);
  const auto marche = [&](const std::function<bool(const std::string&)>& connu) {
    int64_t position = 1, fin = 1;
    long inconnus = 0;
    for (;;) {
      mot_suivant_trad(orthographe, position, fin);
      if (position > static_cast<int64_t>(orthographe.size())) break;
      if (!connu(mot_courant_trad(orthographe, position, fin))) ++inconnus;
    }
    return inconnus;
  };
  long inconnus_vite = -1, inconnus_lents = -2;
  const double marche_vite = chrono(5, [&] {
    inconnus_vite = marche([&](const std::string& m) {
      return mot_connu_ou_ignore(*mots_trad(dossier, Noms_fichiers_trad{}), m, true, ignores);
    });
  });
  const double marche_lente = chrono(1, [&] {
    inconnus_lents =
        marche([&](const std::string& m) { return reference_outils::connu_litteral(dossier, m, ignores); });
  });
  std::snprintf(donnees, sizeof donnees, "%zu characters of known words", orthographe.size());
  table.push_back({"spelling walk", donnees, marche_vite, marche_lente, "", 0.1, 0,
                   inconnus_vite == 0 && inconnus_vite == inconnus_lents});

  // The editor: the single-word list loaded and written by "&Enregistrer".
  Chaine_editeur chaine;
  const double charge_vite = chrono(3, [&] {
    chaine.charger(
        entrees_du_fichier(read_lines(dossier + "english1.zub").value_or(std::vector<std::string>{}), kListeMots));
  });
  reference_editeur::Chaine_litterale litterale;
  const double charge_lente = chrono(1, [&] {
    litterale = reference_editeur::Chaine_litterale{};
    for (const std::string& item :
         entrees_du_fichier(read_lines(dossier + "english1.zub").value_or(std::vector<std::string>{}), kListeMots))
      litterale.charger(item);
  });
  bool memes_pages = static_cast<int>(litterale.pages.size()) == chaine.pages();
  for (int n = 1; memes_pages && n <= chaine.pages(); ++n) {
    const auto& p = litterale.pages[static_cast<size_t>(n - 1)];
    memes_pages = static_cast<int>(p.size()) == chaine.page(n).count();
    for (int i = 0; memes_pages && i < chaine.page(n).count(); ++i)
      memes_pages = p[static_cast<size_t>(i)] == chaine.page(n).text(i);
  }
  std::snprintf(donnees, sizeof donnees, "%ld pairs, %d pages", chaine.total(), chaine.pages());
  table.push_back({"editor load", donnees, charge_vite, charge_lente, "", 1.0, 0, memes_pages});

  const double ecrit_vite = chrono(3, [&] {
    rewrite_atomically(dossier + "english1.zub", dossier + "english1.tmp",
                       join_lines(lignes_enregistrement(chaine, kListeMots, true)));
  });
  std::string ecrit;
  read_whole_file(dossier + "english1.zub", ecrit);
  const double ecrit_lent =
      chrono(1, [&] { reference_editeur::enregistrer_litteral(chaine, dossier + "english1.lit"); });
  std::string ecrit_litteral;
  read_whole_file(dossier + "english1.lit", ecrit_litteral);
  table.push_back(
      {"editor save (\"&Enregistrer\")", donnees, ecrit_vite, ecrit_lent, "", 0.5, 0, ecrit == ecrit_litteral});

  fs::remove_all(dossier);
  imprimer(table);
  return 0;
}
