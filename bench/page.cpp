// The page benchmark: page pictures recognised headlessly through the main
// window's own commands (the file road, the options window, "&Extraire"),
// in a program folder whose memory files and settings are used as they are,
// measured against ground-truth texts, beside Tesseract and Ocrad run on the
// same pages when Debian's packages are installed.
//
//   bench_page [--folder DIR] [--font NAME --size PT [--style S] [--no-pieces]]
//              [--scan|--smooth [--dpi N]] [--others|--no-others] [--repeat N] [--show-text]
//              [--image-size N] [--ocr-tolerance N] [--maxi-tolerance N] [--ink-tolerance N]
//              [--spelling N] [--text FILE] [--causes|--show-causes] [[--boxes FILE] --teach PAGE ...]
//              [--fill-memory N [--fill-share K/M]] [[--truth FILE] [--boxes FILE] PAGE ...]
//   bench_page --make-pages DIR [--scan|--smooth [--dpi N]] [--font NAME --size PT [--style S]] [--text FILE]
//
// --repeat N reads each page N times with each program and shows the fastest
// run, for figures that the machine's other work disturbs less.
//
// Settings apply to the pages named after them, so that one run can give each
// page its own; --truth and --boxes apply to the next page only, otherwise
// PAGE's ground truth is the file beside it with the extension .txt (UTF-8 or
// Windows-1252) and its box file the one with the extension .boxes.tsv. A
// file beside it with the extension .reglages holds the page's own settings,
// one a line: "image-size N", "ocr-tolerance N", "maxi-tolerance N",
// "spelling N", "ink-tolerance N", or "column L T W H" for each column zone
// in page pixels.
//
// --teach PAGE teaches the page from its box file in step mode before any
// page is read (in the order given, after the font and its pieces), with the
// settings given before it, and prints what the teaching did. With
// --causes, a page read with its box file gets its errors counted by cause
// (--show-causes also lists each group of ink the cascade misread).
//
// --fill-memory N, after the font, its pieces and the pages taught, teaches
// pages in other fonts than the page's in step mode (the text of --text as a
// 300 dpi scan in every family of the screen, in its four styles, size after
// size) until the exact memory holds N records, and cuts it to N: a memory
// that knows the page's font first and other fonts' records after, as a
// user's grows who teaches page after page in several fonts. With
// --fill-share K/M it takes only every M-th of those fonts from the K-th, so
// that M programs, each in a folder of its own, make the other fonts'
// records of a large memory at once, to be put end to end after the page's.
//
// With no PAGE, the four page kinds of the end-to-end tests are made in a
// scratch folder and recognised with their settings; with --scan, the
// scanner-like kinds instead (clean, and grey paper with blur and noise) at
// --dpi (300 unless given), in the font as printed: --size is then the
// printed size, and the font is learnt at the size its letters have on the
// scan. --smooth makes one page of the text drawn as a drawing program or a
// word processor's export renders it, the way the first-steps test draws its
// pages: white paper, the edges left grey as smoothing drew them, no
// threshold, at --dpi (96 unless given, where the printed size is the size
// learnt). --make-pages writes the pages, with their files, into DIR instead.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/e2e/pages.h"
#include "../tests/e2e/seance.h"
#include "../tests/e2e/taux_erreur.h"
#include "../tests/support/boites.h"
#include "causes_erreurs.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/records.h"
#include "memory/memoire_precise.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/testing.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// The French text of the end-to-end tests, in the source tree (whatever the
// current folder: the compiler may name this file relative to the build).
const fs::path kTexteParDefaut = fs::path(SCRIVOK_SOURCE_DIR) / "tests/e2e/data/texte_fr.txt";
// The image size that brings a 300 dpi page back to 96 dpi, percent.
constexpr int kTailleImage300 = 32;
// The recognition tolerance for that page: its characters are resampled,
// never quite the learnt images.
constexpr int kToleranceOcr300 = 90;

// The scanner-like pages' font as printed when none is given.
platform::FontSpec police_imprimee_par_defaut() {
  platform::FontSpec p;
  p.name = "DejaVu Serif";
  p.size = 12;
  return p;
}
// Passes of blur over the grey scanner-like page.
constexpr int kFlouGrise = 1;

struct Page_demandee {
  std::string chemin;
  std::optional<std::string> verite;  // a --truth given just before the page
  std::optional<std::string> boites;  // a --boxes given just before the page
  e2e::Reglages_page reglages;
};

struct Demande {
  std::string dossier;
  std::optional<e2e::Police> police;
  bool autres = true;
  bool montrer_texte = false;
  bool causes = false;          // --causes: the errors of each page with a box file, by cause
  bool montrer_causes = false;  // --show-causes: and each misrecognised group
  bool pieces = true;           // after --font: the characters in several pieces taught in step mode
  bool scan = false;            // the scanner-like page kinds; --size is the printed size
  bool lisse = false;           // --smooth: one scanner-like page, its edges left grey on white paper
  int dpi = static_cast<int>(e2e::kDpiScanner);
  int repetitions = 1;      // runs of each program on each page; the fastest is shown
  int remplir = 0;          // --fill-memory: records of the exact memory after other fonts, 0 = none
  int part = 1, parts = 1;  // --fill-share K/M
  std::string faire_pages;
  std::string texte = kTexteParDefaut.string();
  std::vector<Page_demandee> pages;
  std::vector<Page_demandee> enseignees;  // --teach
};

void usage() {
  std::fprintf(stderr,
               "usage: bench_page [--folder DIR] [--font NAME --size PT [--style regular|bold|italic|bold-italic]]\n"
               "                  [--no-pieces] [--scan|--smooth [--dpi N]] [--no-others] [--repeat N] [--show-text]\n"
               "                  [--image-size N] [--ocr-tolerance N] [--maxi-tolerance N] [--ink-tolerance N]\n"
               "                  [--spelling N] [--text FILE] [--causes|--show-causes]\n"
               "                  [[--boxes FILE] --teach PAGE ...] [--fill-memory N [--fill-share K/M]]\n"
               "                  [[--truth FILE] [--boxes FILE] PAGE ...]\n"
               "       bench_page --make-pages DIR [--scan|--smooth [--dpi N]] [--font NAME --size PT [--style S]]\n"
               "                  [--text FILE]\n");
}

std::optional<int> entier(const std::string& s, int bas, int haut) {
  try {
    size_t fin = 0;
    const int v = std::stoi(s, &fin);
    if (fin != s.size() || v < bas || v > haut) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<Demande> lire_arguments(int argc, char** argv) {
  Demande d;
  e2e::Reglages_page courant;
  std::optional<std::string> verite;
  std::optional<std::string> boites;
  e2e::Police police;
  bool police_donnee = false;
  bool dpi_donne = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto valeur = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    const auto nombre = [&](int bas, int haut, int& cible) {
      const std::optional<std::string> v = valeur();
      const std::optional<int> n = v ? entier(*v, bas, haut) : std::nullopt;
      if (!n) {
        std::fprintf(stderr, "%s takes a whole number from %d to %d\n", a.c_str(), bas, haut);
        return false;
      }
      cible = *n;
      return true;
    };
    if (a == "--folder" || a == "--make-pages" || a == "--text" || a == "--truth" || a == "--font" || a == "--style" ||
        a == "--size" || a == "--boxes" || a == "--teach") {
      const std::optional<std::string> v = valeur();
      if (!v) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        return std::nullopt;
      }
      if (a == "--folder") d.dossier = *v;
      if (a == "--make-pages") d.faire_pages = *v;
      if (a == "--text") d.texte = *v;
      if (a == "--truth") verite = *v;
      if (a == "--boxes") boites = *v;
      if (a == "--teach") {
        d.enseignees.push_back({*v, std::nullopt, boites, courant});
        boites.reset();
      }
      if (a == "--font") {
        police.nom = cp1252::from_utf8(*v);
        police_donnee = true;
      }
      if (a == "--size") {
        try {
          police.taille = std::stod(*v);
        } catch (...) {
          std::fprintf(stderr, "--size takes a number of points\n");
          return std::nullopt;
        }
      }
      if (a == "--style") {
        if (*v != "regular" && *v != "bold" && *v != "italic" && *v != "bold-italic") {
          std::fprintf(stderr, "--style is regular, bold, italic or bold-italic\n");
          return std::nullopt;
        }
        police.gras = *v == "bold" || *v == "bold-italic";
        police.italique = *v == "italic" || *v == "bold-italic";
      }
    } else if (a == "--image-size") {
      if (!nombre(1, 100, courant.taille_image)) return std::nullopt;
    } else if (a == "--ocr-tolerance") {
      if (!nombre(0, 100, courant.tolerance_ocr)) return std::nullopt;
    } else if (a == "--maxi-tolerance") {
      if (!nombre(0, 100, courant.tolerance_maxi)) return std::nullopt;
    } else if (a == "--ink-tolerance") {
      if (!nombre(0, 100, courant.tolerance_encre)) return std::nullopt;
    } else if (a == "--spelling") {
      if (!nombre(0, 100, courant.orthographe)) return std::nullopt;
    } else if (a == "--dpi") {
      if (!nombre(72, 1200, d.dpi)) return std::nullopt;
      dpi_donne = true;
    } else if (a == "--scan") {
      d.scan = true;
    } else if (a == "--smooth") {
      d.scan = d.lisse = true;
    } else if (a == "--repeat") {
      if (!nombre(1, 100, d.repetitions)) return std::nullopt;
    } else if (a == "--fill-memory") {
      if (!nombre(1, 1000000, d.remplir)) return std::nullopt;
    } else if (a == "--fill-share") {
      const std::optional<std::string> v = valeur();
      const size_t barre = v ? v->find('/') : std::string::npos;
      const std::optional<int> m = barre != std::string::npos ? entier(v->substr(barre + 1), 1, 100) : std::nullopt;
      const std::optional<int> k = m ? entier(v->substr(0, barre), 1, *m) : std::nullopt;
      if (!k) {
        std::fprintf(stderr, "--fill-share takes K/M, 1 <= K <= M <= 100\n");
        return std::nullopt;
      }
      d.part = *k;
      d.parts = *m;
    } else if (a == "--show-text") {
      d.montrer_texte = true;
    } else if (a == "--causes") {
      d.causes = true;
    } else if (a == "--show-causes") {
      d.causes = d.montrer_causes = true;
    } else if (a == "--no-pieces") {
      d.pieces = false;
    } else if (a == "--no-others") {
      d.autres = false;
    } else if (a == "--others") {
      d.autres = true;
    } else if (a == "--help" || a == "-h") {
      usage();
      std::exit(0);
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return std::nullopt;
    } else {
      d.pages.push_back({a, verite, boites, courant});
      verite.reset();
      boites.reset();
    }
  }
  if (police_donnee) d.police = police;
  if (d.lisse && !dpi_donne) d.dpi = static_cast<int>(e2e::kDpiEcran);
  return d;
}

std::string lire_fichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool utf8_valide(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int suite = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (suite < 0 || i + static_cast<size_t>(suite) >= s.size()) return false;
    for (int k = 1; k <= suite; ++k) {
      if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
    }
    i += static_cast<size_t>(suite) + 1;
  }
  return true;
}

// A ground-truth file as Windows-1252: UTF-8 when it reads as UTF-8.
std::string lire_verite(const std::string& chemin) {
  const std::string octets = lire_fichier(chemin);
  return utf8_valide(octets) ? cp1252::from_utf8(octets) : octets;
}

// The whole-number keys of a page's settings file, each with its least value
// (the greatest is 100).
struct Cle {
  const char* nom;
  int e2e::Reglages_page::*valeur;
  int bas;
};
constexpr Cle kCles[] = {
    {"image-size", &e2e::Reglages_page::taille_image, 1},
    {"ocr-tolerance", &e2e::Reglages_page::tolerance_ocr, 0},
    {"maxi-tolerance", &e2e::Reglages_page::tolerance_maxi, 0},
    {"spelling", &e2e::Reglages_page::orthographe, 0},
    {"ink-tolerance", &e2e::Reglages_page::tolerance_encre, 0},
};

// The page's own settings file; nothing changes when it is missing.
void lire_reglages_page(const std::string& chemin, e2e::Reglages_page& r) {
  std::ifstream f(chemin);
  std::string ligne;
  bool colonnes_lues = false;
  while (std::getline(f, ligne)) {
    std::istringstream s(ligne);
    std::string cle;
    s >> cle;
    const Cle* c = std::find_if(std::begin(kCles), std::end(kCles), [&cle](const Cle& k) { return cle == k.nom; });
    if (c != std::end(kCles)) {
      int v = 0;
      if (s >> v && v >= c->bas && v <= 100) r.*(c->valeur) = v;
    } else if (cle == "column") {
      e2e::Rectangle_page z;
      if (s >> z.gauche >> z.haut >> z.largeur >> z.hauteur) {
        if (!colonnes_lues) r.colonnes.emplace();
        colonnes_lues = true;
        r.colonnes->push_back(z);
      }
    }
  }
}

// The page as a binary PPM, which both other programs read.
bool ecrire_ppm(const platform::Picture& p, const std::string& chemin) {
  std::ofstream f(chemin, std::ios::binary);
  f << "P6\n" << p.width() << " " << p.height() << "\n255\n";
  std::string ligne(static_cast<size_t>(p.width()) * 3, '\0');
  for (int y = 0; y < p.height(); ++y) {
    const uint32_t* r = p.row(y);
    for (int x = 0; x < p.width(); ++x) {
      ligne[3 * x] = static_cast<char>((r[x] >> 16) & 0xFF);
      ligne[3 * x + 1] = static_cast<char>((r[x] >> 8) & 0xFF);
      ligne[3 * x + 2] = static_cast<char>(r[x] & 0xFF);
    }
    f.write(ligne.data(), static_cast<std::streamsize>(ligne.size()));
  }
  return static_cast<bool>(f);
}

// An executable of that name on the PATH, or nothing.
std::optional<std::string> trouver_programme(const std::string& nom) {
  const char* chemin = std::getenv("PATH");
  std::stringstream s(chemin ? chemin : "/usr/bin:/bin");
  std::string dossier;
  while (std::getline(s, dossier, ':')) {
    const std::string p = dossier + "/" + nom;
    if (!dossier.empty() && access(p.c_str(), X_OK) == 0) return p;
  }
  return std::nullopt;
}

struct Run_externe {
  bool lance = false;
  int statut = -1;
  std::string sortie;  // standard output
  double secondes = 0;
};

// Runs the program with its arguments, no shell between, standard output
// read into memory, standard error dropped; waits for its end.
Run_externe lancer(const std::string& programme, const std::vector<std::string>& arguments) {
  Run_externe r;
  int tube[2];
  if (pipe(tube) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_addclose(&actions, tube[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programme.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto debut = Horloge::now();
  pid_t pid = 0;
  const int erreur = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  if (erreur != 0) {
    close(tube[0]);
    return r;
  }
  r.lance = true;
  char tampon[65536];
  ssize_t n = 0;
  while ((n = read(tube[0], tampon, sizeof tampon)) > 0) r.sortie.append(tampon, static_cast<size_t>(n));
  close(tube[0]);
  int statut = 0;
  waitpid(pid, &statut, 0);
  r.secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
  r.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  return r;
}

// The peak resident memory of this process is started again from what is
// resident now (Linux 4.0 and later), so that each page's peak is its own.
void remettre_crete() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The peak resident memory since the last remettre_crete(), kilobytes.
long crete_processus_ko() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.rfind("VmHWM:", 0) == 0) return std::atol(ligne.c_str() + 6);
  }
  return 0;
}

struct Ligne {
  std::string page;
  std::string programme;
  std::optional<e2e::Mesure_erreur> erreur;
  size_t caracteres = 0;
  std::optional<e2e::Chronologie> etapes;  // this program only
  double total = 0;
  long crete_ko = 0;  // this program only
  std::string note;
};

void entete() {
  std::printf("%-14s %-10s %6s %7s %6s %6s %6s %6s %6s %7s %8s %7s\n", "page", "program", "chars", "CER%", "bin", "sep",
              "recog", "text", "corr", "total", "chars/s", "peakMB");
}

void imprimer(const Ligne& l) {
  if (!l.note.empty()) {
    std::printf("%-14s %-10s %s\n", l.page.c_str(), l.programme.c_str(), l.note.c_str());
    return;
  }
  char cer[16] = "-";
  if (l.erreur) std::snprintf(cer, sizeof cer, "%.2f", 100.0 * l.erreur->taux);
  const auto s = [](std::optional<double> v) {
    char b[16] = "-";
    if (v) std::snprintf(b, sizeof b, "%.3f", *v);
    return std::string(b);
  };
  const e2e::Chronologie* c = l.etapes ? &*l.etapes : nullptr;
  char crete[16] = "-";
  if (l.crete_ko > 0) std::snprintf(crete, sizeof crete, "%.1f", l.crete_ko / 1024.0);
  std::printf("%-14s %-10s %6zu %7s %6s %6s %6s %6s %6s %7.3f %8.0f %7s\n", l.page.c_str(), l.programme.c_str(),
              l.caracteres, cer, s(c ? std::optional(c->binarisation) : std::nullopt).c_str(),
              s(c ? std::optional(c->separation) : std::nullopt).c_str(),
              s(c ? std::optional(c->reconnaissance) : std::nullopt).c_str(),
              s(c ? std::optional(c->assemblage) : std::nullopt).c_str(),
              s(c ? std::optional(c->correction) : std::nullopt).c_str(), l.total,
              l.total > 0 ? static_cast<double>(l.caracteres) / l.total : 0.0, crete);
  std::fflush(stdout);
}

// The page kinds written into `dossier` from the text, each with its ground
// truth, its box file and its settings file; the pages as the run takes them.
std::optional<std::vector<Page_demandee>> faire_pages(const Demande& d, const fs::path& dossier) {
  const std::string texte = e2e::lire_texte_utf8(d.texte);
  if (texte.empty()) {
    std::fprintf(stderr, "cannot read the text %s\n", d.texte.c_str());
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories(dossier, ec);
  struct Genre {
    std::string nom;
    e2e::Page_faite page;
    std::ostringstream reglages;
  };
  std::vector<Genre> genres;
  if (d.lisse) {
    const platform::FontSpec imprimee = d.police ? e2e::police_dessin(*d.police) : police_imprimee_par_defaut();
    genres.push_back({"lisse" + std::to_string(d.dpi),
                      e2e::faire_page_scan(texte, imprimee, {.dpi = static_cast<double>(d.dpi), .bords_lisses = true}),
                      {}});
    // Read with the README's settings for such pages; the ink tolerance
    // stays the one given on the command line.
    const e2e::Reglages_page r = e2e::reglages_lecture_scan();
    genres[0].reglages << "image-size " << r.taille_image << "\nocr-tolerance " << r.tolerance_ocr
                       << "\nmaxi-tolerance " << r.tolerance_maxi << "\nspelling " << r.orthographe << "\n";
  } else if (d.scan) {
    const platform::FontSpec imprimee = d.police ? e2e::police_dessin(*d.police) : police_imprimee_par_defaut();
    const std::string nom = "scan" + std::to_string(d.dpi);
    genres.push_back({nom, e2e::faire_page_scan(texte, imprimee, {.dpi = static_cast<double>(d.dpi)}), {}});
    genres.push_back({nom + "_grise",
                      e2e::faire_page_scan(
                          texte, imprimee,
                          {.dpi = static_cast<double>(d.dpi), .papier_gris = true, .flou = kFlouGrise, .bruit = true}),
                      {}});
    // The settings that read a scan, as the README gives them.
    const e2e::Reglages_page r = e2e::reglages_lecture_scan();
    for (Genre& g : genres) {
      g.reglages << "image-size " << r.taille_image << "\nocr-tolerance " << r.tolerance_ocr << "\nmaxi-tolerance "
                 << r.tolerance_maxi << "\nspelling " << r.orthographe << "\n";
    }
    genres[1].reglages << "ink-tolerance " << e2e::kToleranceEncrePapierGris << "\n";
  } else {
    const platform::FontSpec police = d.police ? e2e::police_dessin(*d.police) : platform::FontSpec{};
    for (const e2e::Genre_page g : e2e::kGenresPage) {
      Genre genre{e2e::nom_page(g), e2e::faire_page(g, texte, police), {}};
      // Settings stay from one page to the next: each kind names both
      // tolerances (lowering the first one may lower the second).
      if (g == e2e::Genre_page::dpi300) {
        genre.reglages << "image-size " << kTailleImage300 << "\n"
                       << "ocr-tolerance " << kToleranceOcr300 << "\n";
      } else {
        genre.reglages << "ocr-tolerance " << Options_extraction{}.tolerance_ocr << "\n"
                       << "maxi-tolerance " << Options_extraction{}.tolerance_maxi << "\n";
      }
      for (const e2e::Rectangle_page& r : genre.page.colonnes)
        genre.reglages << "column " << r.gauche << " " << r.haut << " " << r.largeur << " " << r.hauteur << "\n";
      genres.push_back(std::move(genre));
    }
  }
  std::vector<Page_demandee> pages;
  for (const Genre& g : genres) {
    const std::string base = (dossier / g.nom).string();
    if (!e2e::enregistrer_page(g.page, base + ".bmp")) {
      std::fprintf(stderr, "cannot write %s.bmp\n", base.c_str());
      return std::nullopt;
    }
    std::ofstream(base + ".txt", std::ios::binary) << cp1252::to_utf8(g.page.verite);
    std::ofstream(base + ".reglages") << g.reglages.str();
    Page_demandee p;
    p.chemin = base + ".bmp";
    pages.push_back(p);
    std::printf("%s.bmp  %dx%d  %zu characters\n", base.c_str(), g.page.image.width(), g.page.image.height(),
                e2e::replier_blancs(g.page.verite).size());
  }
  return pages;
}

std::string stem(const std::string& chemin) { return fs::path(chemin).stem().string(); }

// Printed sizes of the other fonts' pages, points, in the order they are taken.
constexpr double kTaillesAutresPolices[] = {12, 10, 14, 11, 9, 16, 13, 8};

// Pages of other fonts taught until the exact memory holds `voulus` records,
// then the file cut to that many and the memory loaded again. Returns the
// pages taught.
int remplir_memoire(OCR& f, const Demande& d, const std::string& texte, long voulus,
                    const std::function<long()>& nombre, const fs::path& scratch) {
  int enseignees = 0;
  int rang = 0;
  const std::vector<std::string> familles = platform::font_families();
  for (const double taille : kTaillesAutresPolices) {
    for (const std::string& famille : familles) {
      if (d.police && famille == d.police->nom) continue;
      for (int style = 0; style < 4; ++style) {
        if (rang++ % d.parts != d.part - 1 || nombre() >= voulus) continue;
        platform::FontSpec police;
        police.name = famille;
        police.size = taille;
        police.bold = style & 1;
        police.italic = style & 2;
        const e2e::Page_faite page = e2e::faire_page_scan(texte, police, {.dpi = e2e::kDpiScanner});
        const std::string chemin = (scratch / "autre_police.bmp").string();
        if (!e2e::enregistrer_page(page, chemin)) continue;
        e2e::enseigner_page(f, chemin, page.boites, e2e::reglages_enseignement());
        ++enseignees;
      }
    }
  }
  std::error_code e;
  const std::string fichier = chemin_programme(etat_memoire().fichiers.fichier_precis);
  if (nombre() > voulus) fs::resize_file(fichier, static_cast<uintmax_t>(voulus) * Enr_precis::kTaille, e);
  charger_memoire_precise();
  return enseignees;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Demande> demande = lire_arguments(argc, argv);
  if (!demande) {
    usage();
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application app(argc, argv);
  std::vector<std::string> echecs;
  platform::testing::set_failure_reporter([&echecs](const std::string& m) { echecs.push_back(m); });
  if (!demande->faire_pages.empty()) return faire_pages(*demande, demande->faire_pages) ? 0 : 1;

  const fs::path scratch = fs::temp_directory_path() / ("bench_page_" + std::to_string(getpid()));
  std::error_code ec;
  fs::create_directories(scratch, ec);
  std::vector<Page_demandee> pages = demande->pages;
  if (pages.empty()) {
    const std::optional<std::vector<Page_demandee>> faites = faire_pages(*demande, scratch / "pages");
    if (!faites) return 1;
    pages = *faites;
  }
  // The text of the other fonts' pages, read while a relative name still holds.
  const std::string texte_autres = demande->remplir > 0 ? e2e::lire_texte_utf8(demande->texte) : std::string();
  // Every page is opened by its absolute path: the program folder becomes
  // the current folder.
  std::vector<Page_demandee> enseignees = demande->enseignees;
  for (std::vector<Page_demandee>* liste : {&pages, &enseignees}) {
    for (Page_demandee& p : *liste) {
      p.chemin = fs::absolute(p.chemin).string();
      if (p.verite) p.verite = fs::absolute(*p.verite).string();
      p.boites = fs::absolute(p.boites ? *p.boites : fixtures::chemin_boites(p.chemin)).string();
    }
  }
  const fs::path dossier = fs::absolute(demande->dossier.empty() ? fs::current_path() : fs::path(demande->dossier));
  fs::current_path(dossier, ec);
  if (ec) {
    std::fprintf(stderr, "cannot enter the program folder %s\n", dossier.c_str());
    return 1;
  }
  std::string nom_dossier = dossier.string();
  if (nom_dossier.back() != '/') nom_dossier += '/';
  definir_dossier_programme(nom_dossier);
  OCR* f = e2e::demarrer_fenetres();
  if (!f) {
    std::fprintf(stderr, "the memory of %s never finished loading\n", nom_dossier.c_str());
    return 1;
  }
  std::printf("program folder %s\n", nom_dossier.c_str());

  const auto enregistrements = [] {
    std::error_code e;
    const auto taille = fs::file_size(chemin_programme(etat_memoire().fichiers.fichier_precis), e);
    return e ? 0 : static_cast<long>(taille / Enr_precis::kTaille);
  };
  if (demande->police) {
    // Scanner-like pages: the font is learnt at the size its letters have on the scan.
    e2e::Police apprise = *demande->police;
    if (demande->scan) apprise.taille = e2e::points_a_la_resolution(apprise.taille, demande->dpi);
    const long avant = enregistrements();
    const auto debut = Horloge::now();
    const std::string appris = e2e::apprendre_police(*f, apprise);
    const double s = std::chrono::duration<double>(Horloge::now() - debut).count();
    std::printf("font learnt: %s %.1f pt%s%s in %.2f s, exact memory %ld -> %ld records\n",
                cp1252::to_utf8(apprise.nom).c_str(), apprise.taille, apprise.gras ? " bold" : "",
                apprise.italique ? " italic" : "", s, avant, enregistrements());
    if (demande->montrer_texte) std::printf("%s\n", cp1252::to_utf8(appris).c_str());
    if (demande->pieces) {
      const auto debut_pieces = Horloge::now();
      const int pieces = e2e::enseigner_pieces(*f, e2e::police_dessin(apprise), scratch.string());
      std::printf(
          "pieces of i, j and the accented letters taught in step mode: %d stored in %.2f s, exact memory -> %ld "
          "records\n",
          pieces, std::chrono::duration<double>(Horloge::now() - debut_pieces).count(), enregistrements());
    }
  }
  for (const Page_demandee& p : enseignees) {
    const std::optional<std::vector<fixtures::Boite_caractere>> boites = fixtures::lire_boites(*p.boites);
    if (!boites) {
      std::printf("taught %s: no box file %s, skipped\n", p.chemin.c_str(), p.boites->c_str());
      continue;
    }
    // The settings given before --teach: a page's own settings file is for
    // reading it.
    const e2e::Reglages_page r = p.reglages;
    const long avant = enregistrements();
    echecs.clear();
    const e2e::Bilan_enseignement b = e2e::enseigner_page(*f, p.chemin, *boites, r);
    std::printf(
        "taught %s: %d stops, %d answered (%.1f %%), %d records stored in %.2f s, exact memory %ld -> %ld records\n",
        stem(p.chemin).c_str(), b.arrets, b.repondus, 100.0 * b.part_repondue(), b.enregistres, b.secondes, avant,
        enregistrements());
    for (const std::string& e : echecs) std::printf("  dialog: %s\n", e.c_str());
    for (const e2e::Bilan_enseignement::Reponse& rep : b.reponses) {
      if (!demande->montrer_causes) break;
      std::printf("  stop at %d,%d-%d,%d: %s\n", rep.groupe.x0, rep.groupe.y0, rep.groupe.x1, rep.groupe.y1,
                  rep.texte ? ("\"" + cp1252::to_utf8(*rep.texte) + "\"").c_str() : "left unanswered");
    }
  }

  if (demande->remplir > 0) {
    const long avant = enregistrements();
    const auto debut = Horloge::now();
    const int pages_autres = remplir_memoire(*f, *demande, texte_autres, demande->remplir, enregistrements, scratch);
    std::printf("pages of other fonts taught: %d in %.1f s, exact memory %ld -> %ld records\n", pages_autres,
                std::chrono::duration<double>(Horloge::now() - debut).count(), avant, enregistrements());
  }
  const std::optional<std::string> tesseract = demande->autres ? trouver_programme("tesseract") : std::nullopt;
  const std::optional<std::string> ocrad = demande->autres ? trouver_programme("ocrad") : std::nullopt;
  if (demande->autres && !tesseract)
    std::printf("tesseract: not installed (Debian packages tesseract-ocr, tesseract-ocr-fra), skipped\n");
  if (demande->autres && !ocrad) std::printf("ocrad: not installed (Debian package ocrad), skipped\n");
  // Each page's lines: this program's, then the others'. This program reads
  // every page first and the other programs run afterwards, so that neither
  // side's runs come between the other's and cool its caches.
  struct Resultats {
    std::vector<Ligne> lignes;
    std::vector<std::string> notes;  // printed under this program's line
    std::string texte;               // --show-text
  };
  std::vector<Resultats> resultats(pages.size());
  std::vector<std::optional<std::string>> verites(pages.size());
  const auto mesurer = [&](std::size_t k, const std::string& programme, const std::string& texte) {
    Ligne l;
    l.page = stem(pages[k].chemin);
    l.programme = programme;
    l.caracteres = e2e::replier_blancs(texte).size();
    if (verites[k]) l.erreur = e2e::mesurer_erreur(*verites[k], texte);
    return l;
  };
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const Page_demandee& p = pages[k];
    const fs::path beside = fs::path(p.chemin).replace_extension();
    if (p.verite) verites[k] = lire_verite(*p.verite);
    else if (fs::exists(beside.string() + ".txt")) verites[k] = lire_verite(beside.string() + ".txt");
    e2e::Reglages_page r = p.reglages;
    lire_reglages_page(beside.string() + ".reglages", r);

    echecs.clear();
    remettre_crete();
    std::optional<Ligne> meilleure;
    double chargement = 0;
    for (int n = 0; n < demande->repetitions; ++n) {
      const auto debut = Horloge::now();
      if (!e2e::charger_page(*f, p.chemin, r)) break;
      const double ouverture = std::chrono::duration<double>(Horloge::now() - debut).count();
      const e2e::Extraction x = e2e::extraire(*f);
      Ligne l = mesurer(k, "scrivok", x.texte);
      l.etapes = x.temps;
      l.total = x.temps.total;
      if (!meilleure || l.total < meilleure->total) {
        meilleure = l;
        chargement = ouverture;
        resultats[k].texte = x.texte;
      }
    }
    if (!meilleure) {
      Ligne l;
      l.page = stem(p.chemin);
      l.programme = "scrivok";
      l.note = "the page could not be opened";
      resultats[k].lignes.push_back(l);
      continue;
    }
    meilleure->crete_ko = crete_processus_ko();
    resultats[k].lignes.push_back(*meilleure);
    if (demande->causes && verites[k]) {
      const std::optional<std::vector<fixtures::Boite_caractere>> boites = fixtures::lire_boites(*p.boites);
      platform::Picture image;
      std::error_code e;
      const auto taille = fs::file_size(chemin_programme("OCR1.tmp"), e);
      if (boites && image.load(p.chemin)) {
        // The table and the scratch file as the last run left them.
        const table_car_t table = table_car();
        const causes::Bilan b = causes::analyser(image, *boites, *verites[k], resultats[k].texte, table,
                                                 e ? 0 : taille / Image_car::kTaille);
        std::string ligne = std::string(26, ' ') + std::to_string(b.editions) + " errors:";
        for (const auto& [c, n] : b.erreurs) ligne += std::string(" ") + causes::nom(c) + " " + std::to_string(n) + ";";
        resultats[k].notes.push_back(ligne);
        ligne = std::string(26, ' ') + "groups misread by the cascade:";
        for (const auto& [c, n] : b.groupes_faux)
          ligne += std::string(" ") + causes::nom(c) + " " + std::to_string(n) + ";";
        resultats[k].notes.push_back(ligne);
        for (const causes::Bilan::Detail& d : b.details) {
          if (!demande->montrer_causes) break;
          const char* genre = d.edition.genre == e2e::Edition::Genre::substitution  ? "read"
                              : d.edition.genre == e2e::Edition::Genre::suppression ? "lost"
                                                                                    : "added";
          char ligne_detail[256];
          std::snprintf(ligne_detail, sizeof ligne_detail, "%28s\"%s\" %s \"%s\" in \"%s\": %s", "",
                        cp1252::to_utf8(std::string(1, d.edition.attendu ? d.edition.attendu : ' ')).c_str(), genre,
                        cp1252::to_utf8(std::string(1, d.edition.obtenu ? d.edition.obtenu : ' ')).c_str(),
                        cp1252::to_utf8(d.contexte).c_str(), causes::nom(d.cause));
          std::string ligne_groupe = ligne_detail;
          if (d.groupe) {
            std::snprintf(ligne_detail, sizeof ligne_detail, " [group at %d,%d read \"%s\", left \"%s\"]",
                          d.groupe->boite.x0, d.groupe->boite.y0, cp1252::to_utf8(d.groupe->reconnu).c_str(),
                          cp1252::to_utf8(d.groupe->final_).c_str());
            ligne_groupe += ligne_detail;
          }
          resultats[k].notes.push_back(ligne_groupe);
        }
        for (const causes::Groupe& g : b.groupes) {
          if (!demande->montrer_causes || !g.cause) continue;
          char detail[256];
          std::snprintf(
              detail, sizeof detail,
              "%28s\"%s\" read \"%s\" (score %.0f, tol %.0f, nearest right %d, nearest given %d) at %d,%d: %s", "",
              cp1252::to_utf8(*g.attendu).c_str(), cp1252::to_utf8(g.reconnu).c_str(), g.score, g.tol_ocr,
              g.distance_attendu, g.distance_reconnu, g.boite.x0, g.boite.y0, causes::nom(*g.cause));
          resultats[k].notes.push_back(detail);
        }
      }
    }
    char note[96];
    std::snprintf(note, sizeof note, "%-14s %-10s page opened in %.3f s (not in the total)", "", "", chargement);
    resultats[k].notes.push_back(note);
    for (const std::string& e : echecs) resultats[k].notes.push_back(std::string(26, ' ') + "dialog: " + e);
  }

  for (std::size_t k = 0; k < pages.size() && (tesseract || ocrad); ++k) {
    const std::string nom = stem(pages[k].chemin);
    platform::Picture image;
    const std::string ppm = (scratch / (nom + ".ppm")).string();
    if (!image.load(pages[k].chemin) || !ecrire_ppm(image, ppm)) continue;
    // The fastest of the runs, or the first that failed.
    const auto externe = [&](const std::string& programme, const std::vector<std::string>& arguments,
                             const char* echec) {
      Ligne meilleure;
      for (int n = 0; n < demande->repetitions; ++n) {
        const Run_externe x = lancer(programme == "tesseract" ? *tesseract : *ocrad, arguments);
        Ligne l = mesurer(k, programme, cp1252::from_utf8(x.sortie));
        l.total = x.secondes;
        if (!x.lance || x.statut != 0) {
          l.note = echec;
          return l;
        }
        if (n == 0 || l.total < meilleure.total) meilleure = l;
      }
      return meilleure;
    };
    if (tesseract)
      resultats[k].lignes.push_back(
          externe("tesseract", {ppm, "stdout", "-l", "fra"}, "failed (is tesseract-ocr-fra installed?)"));
    if (ocrad) resultats[k].lignes.push_back(externe("ocrad", {"-F", "utf8", ppm}, "failed"));
  }

  entete();
  for (const Resultats& r : resultats) {
    for (std::size_t i = 0; i < r.lignes.size(); ++i) {
      imprimer(r.lignes[i]);
      if (i == 0) {
        for (const std::string& n : r.notes) std::printf("%s\n", n.c_str());
        if (demande->montrer_texte && !r.texte.empty()) std::printf("%s\n", cp1252::to_utf8(r.texte).c_str());
      }
    }
  }
  fs::remove_all(scratch, ec);
  std::printf(
      "(seconds; CER against the ground truth with white space folded; peakMB: this program's "
      "peak resident memory while it opens and extracts the page)\n");
  forms::detruire_tout();
  return 0;
}
