// The translator's runs, both directions, over the French text of the
// end-to-end tests repeated to 3,000 and 32,000 characters (English input is
// the French-to-English output), with both options ticked: with the shipped
// word files and with a synthetic set of 60,000 word pairs and 20,000
// expressions, each beside the literal lookups that scan the initial's index
// range and read english2.zub from the disk at every word.
//
//   tools/bench.sh translator [--no-literal]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../tests/translator/reference_trad.h"
#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "fenetre_banc_trad.h"
#include "translator/contexte_trad.h"
#include "translator/traduction.h"
#include "translator/traduction_internal.h"

namespace {

namespace fs = std::filesystem;

// Built from `__FILE__`, so it resolves only from the folder the compiler ran in when that path is
// relative; `main` has a second path for the other case.
const fs::path kTexte = fs::path(__FILE__).parent_path().parent_path() / "tests/e2e/data/texte_fr.txt";

std::vector<std::string> mots_de(const char* liste) {
  std::string t;
  if (!read_whole_file(liste, t)) return {};
  std::vector<std::string> mots;
  for (const std::string& l : split_lines(t)) {
    const std::string m = cp1252::from_utf8(l);
    // The round trip through cp1252 drops a word that the code page cannot hold, since it would
    // come back changed. Words with an apostrophe are left out too.
    if (!m.empty() && cp1252::to_utf8(m) == l && m.find('\'') == std::string::npos) mots.push_back(m);
  }
  return mots;
}

// The synthetic word files in `dossier`: 60,000 pairs and 20,000 expressions,
// sorted by their French sides as the editor saves them, 2,000 identical words.
void ecrire_synthetique(const std::string& dossier) {
  auto fr = mots_de("/usr/share/dict/french");
  auto en = mots_de("/usr/share/dict/american-english");
  // The fixed seed gives the same shuffle at each run with a given library and dictionaries, so
  // timings can be compared.
  std::mt19937 hasard(60000);
  std::shuffle(fr.begin(), fr.end(), hasard);
  std::shuffle(en.begin(), en.end(), hasard);
  const size_t n = std::min<size_t>(60000, std::min(fr.size(), en.size()));
  std::vector<Trad_enr> mots;
  for (size_t i = 0; i < n; ++i) mots.push_back({fr[i], en[i]});
  std::vector<Trad_enr> expressions;
  // The indices wrap at n, so a short dictionary still gives 20,000 expressions. With n = 60,000
  // nothing wraps: the last one, i = 19,999, takes French words 39,998 and 39,999 and English
  // words 59,997 and 59,998.
  for (size_t i = 0; i < 20000; ++i)
    expressions.push_back({fr[(2 * i) % n] + " " + fr[(2 * i + 1) % n], en[(3 * i) % n] + " " + en[(3 * i + 1) % n]});
  // Compares in capitals, so case does not affect the order; the stable sorts leave equal French
  // sides in their shuffled order.
  const auto par_francais = [](const Trad_enr& a, const Trad_enr& b) {
    return cp1252::upper(a.francais) < cp1252::upper(b.francais);
  };
  std::stable_sort(mots.begin(), mots.end(), par_francais);
  std::stable_sort(expressions.begin(), expressions.end(), par_francais);
  // Two lines per pair, the French side first.
  const auto lignes = [](const std::vector<Trad_enr>& v) {
    std::vector<std::string> l;
    for (const auto& p : v) {
      l.push_back(p.francais);
      l.push_back(p.anglais);
    }
    return l;
  };
  // Taken from the English words after the n already paired; fewer than 2,000, or none, when the
  // dictionary ends sooner.
  std::vector<std::string> identiques(en.begin() + static_cast<long>(n),
                                      en.begin() + static_cast<long>(std::min(en.size(), n + 2000)));
  write_lines_atomically(dossier + "english1.zub", dossier + "t.tmp", lignes(mots));
  write_lines_atomically(dossier + "english3.zub", dossier + "t.tmp", lignes(expressions));
  write_lines_atomically(dossier + "english2.zub", dossier + "t.tmp", identiques);
}

// `secondes` stays 0 and `sortie` empty for a measure that was not run.
struct Mesure {
  double secondes = 0;
  std::string sortie;
};

// One run; the fastest of `fois`.
Mesure mesurer(const std::string& dossier, const std::shared_ptr<const Listes_trad>& listes, bool vers_anglais,
               const std::string& source, bool litterale, int fois) {
  Mesure m;
  // Above any real run, so the first run replaces it.
  m.secondes = 1e9;
  for (int i = 0; i < fois; ++i) {
    // The window, boxes and state are new for each run, so none starts from the text or state left
    // by the one before.
    Fenetre_banc fenetre;
    Boites_trad boites;
    Etat_traducteur etat;
    Contexte_trad c(fenetre, boites, listes, dossier, etat);
    (vers_anglais ? boites.francais : boites.anglais).ecrire(source);
    // Both lookups are built before the clock starts, whichever is used: their construction is not
    // in the time, while what they do at each word is.
    reference_trad::Recherche_litterale lente(dossier + "english2.zub");
    const auto rapide = recherche_rapide(dossier + "english2.zub");
    Recherche_trad& r = litterale ? static_cast<Recherche_trad&>(lente) : *rapide;
    const auto debut = std::chrono::steady_clock::now();
    if (vers_anglais) traduire_en_anglais(c, source, r);
    else traduire_en_francais(c, source, r);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    m.secondes = std::min(m.secondes, s);
    m.sortie = (vers_anglais ? boites.anglais : boites.francais).texte();
  }
  return m;
}

// Exactly `taille` bytes, perhaps cut inside a word. A text of 1,000 bytes takes three copies of
// 1,001 to reach 3,003, then loses 3. The added space also ends the loop for an empty text.
std::string repete(const std::string& t, size_t taille) {
  std::string r;
  while (r.size() < taille) r += t + " ";
  return r.substr(0, taille);
}

}  // namespace

int main(int argc, char** argv) {
  const bool sans_litterale = argc > 1 && std::string(argv[1]) == "--no-literal";
  std::string texte;
  // __FILE__ is relative to the build folder; the program folder is one below it.
  char exe[PATH_MAX] = {};
  // `readlink` writes no final zero and returns -1 on failure, hence the length passed to the
  // string and the test on `lu` below.
  const ssize_t lu = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  const fs::path racine =
      lu > 0 ? fs::path(std::string(exe, static_cast<size_t>(lu))).parent_path() / ".." / ".." / ".." : fs::path(".");
  if (!read_whole_file(kTexte.string(), texte) &&
      !read_whole_file((racine / "tests/e2e/data/texte_fr.txt").string(), texte)) {
    std::fprintf(stderr, "cannot read %s\n", kTexte.c_str());
    return 1;
  }
  // One byte per character from here on, so the sizes given to `repete` count characters.
  texte = cp1252::from_utf8(texte);
  // `mkdtemp` writes the folder's name over the X's, so this must be a writable array. The slash
  // added below matters because file names are appended directly to the folder.
  char modele[] = "/tmp/scrivok-bench-trad-XXXXXX";
  const std::string synthetique = std::string(::mkdtemp(modele)) + "/";
  ecrire_synthetique(synthetique);
  const std::string livre = fs::current_path().string() + "/";
  struct Jeu {
    const char* nom;
    std::string dossier;
  };
  const Jeu jeux[] = {{"shipped", livre}, {"synthetic", synthetique}};
  std::printf("| lists | direction | text | this program (s) | literal (s) | ratio |\n|---|---|---|---|---|---|\n");
  for (const Jeu& j : jeux) {
    // Loaded once per set and shared by its runs, so loading is in none of the times.
    const auto listes = charger_listes_trad(j.dossier, Noms_fichiers_trad{});
    for (const size_t taille : {size_t{3000}, size_t{32000}}) {
      const std::string francais = repete(texte, taille);
      const Mesure fr = mesurer(j.dossier, listes, true, francais, false, 5);
      // The English input is the output just measured, so the French-to-English run must come
      // first.
      const Mesure en = mesurer(j.dossier, listes, false, fr.sortie, false, 5);
      Mesure fr_l, en_l;
      if (!sans_litterale) {
        fr_l = mesurer(j.dossier, listes, true, francais, true, 1);
        en_l = mesurer(j.dossier, listes, false, fr.sortie, true, 1);
        // A difference is only printed: the table goes on and the exit code stays 0.
        if (fr_l.sortie != fr.sortie || en_l.sortie != en.sortie)
          std::printf("(the literal lookups gave another text)\n");
      }
      // The ratio is literal time over this program's: 3 s against 0.02 s prints 150. With
      // --no-literal, the literal time and ratio both print as 0.
      const auto ligne = [&](const char* sens, const Mesure& m, const Mesure& l, size_t n) {
        std::printf("| %s (%zu pairs, %zu expressions) | %s | %zu | %.4f | %.3f | %.0f |\n", j.nom,
                    listes->Lt2.taille(), listes->Lt1.taille(), sens, n, m.secondes, l.secondes,
                    l.secondes / m.secondes);
      };
      ligne("French to English", fr, fr_l, francais.size());
      ligne("English to French", en, en_l, fr.sortie.size());
    }
  }
  fs::remove_all(synthetique);
  return 0;
}
