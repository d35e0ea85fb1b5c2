// The page benchmark: page pictures recognised headlessly through the main
// window's own commands (the file road, the options window, "&Extraire"),
// in a program folder whose memory files and settings are used as they are,
// measured against ground-truth texts, beside Tesseract and Ocrad run on the
// same pages when Debian's packages are installed.
//
//   bench_page [--folder DIR] [--font NAME --size PT [--style S] [--no-pieces]]
//              [--others|--no-others] [--repeat N] [--show-text] [--image-size N]
//              [--ocr-tolerance N] [--maxi-tolerance N] [--ink-tolerance N] [--spelling N]
//              [--text FILE] [[--truth FILE] PAGE ...]
//   bench_page --make-pages DIR [--font NAME --size PT [--style S]] [--text FILE]
//
// --repeat N reads each page N times with each program and shows the fastest
// run, for figures that the machine's other work disturbs less.
//
// Settings apply to the pages named after them, so that one run can give each
// page its own; --truth applies to the next page only, otherwise PAGE's
// ground truth is the file beside it with the extension .txt (UTF-8 or
// Windows-1252). A file beside it with the extension .reglages holds the
// page's own settings, one a line: "image-size N", "ocr-tolerance N",
// "maxi-tolerance N", or "column L T W H" for each column zone in page
// pixels. With no PAGE, the four page kinds of the end-to-end tests are made
// in a scratch folder and recognised with their settings; --make-pages writes
// them, with those files, into DIR instead.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/e2e/pages.h"
#include "../tests/e2e/seance.h"
#include "../tests/e2e/taux_erreur.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/records.h"
#include "memory/memoire_precise.h"
#include "platform/application.h"
#include "platform/testing.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// The French text of the end-to-end tests, beside this file's folder.
const fs::path kTexteParDefaut = fs::path(__FILE__).parent_path().parent_path() / "tests/e2e/data/texte_fr.txt";
// The image size that brings a 300 dpi page back to 96 dpi, percent.
constexpr int kTailleImage300 = 32;
// The recognition tolerance for that page: its characters are resampled,
// never quite the learnt images.
constexpr int kToleranceOcr300 = 90;

struct PageDemandee {
  std::string chemin;
  std::optional<std::string> verite;  // a --truth given just before the page
  e2e::ReglagesPage reglages;
};

struct Demande {
  std::string dossier;
  std::optional<e2e::Police> police;
  bool autres = true;
  bool montrer_texte = false;
  bool pieces = true;  // after --font: the characters in several pieces taught in step mode
  int repetitions = 1;  // runs of each program on each page; the fastest is shown
  std::string faire_pages;
  std::string texte = kTexteParDefaut.string();
  std::vector<PageDemandee> pages;
};

void usage() {
  std::fprintf(stderr,
               "usage: bench_page [--folder DIR] [--font NAME --size PT [--style regular|bold|italic|bold-italic]]\n"
               "                  [--no-pieces] [--no-others] [--repeat N] [--show-text] [--image-size N]\n"
               "                  [--ocr-tolerance N] [--maxi-tolerance N] [--ink-tolerance N] [--spelling N]\n"
               "                  [--text FILE] [[--truth FILE] PAGE ...]\n"
               "       bench_page --make-pages DIR [--font NAME --size PT [--style S]] [--text FILE]\n");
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
  e2e::ReglagesPage courant;
  std::optional<std::string> verite;
  e2e::Police police;
  bool police_donnee = false;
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
    if (a == "--folder" || a == "--make-pages" || a == "--text" || a == "--truth" || a == "--font" ||
        a == "--style" || a == "--size") {
      const std::optional<std::string> v = valeur();
      if (!v) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        return std::nullopt;
      }
      if (a == "--folder") d.dossier = *v;
      if (a == "--make-pages") d.faire_pages = *v;
      if (a == "--text") d.texte = *v;
      if (a == "--truth") verite = *v;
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
    } else if (a == "--repeat") {
      if (!nombre(1, 100, d.repetitions)) return std::nullopt;
    } else if (a == "--show-text") {
      d.montrer_texte = true;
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
      d.pages.push_back({a, verite, courant});
      verite.reset();
    }
  }
  if (police_donnee) d.police = police;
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

// The page's own settings file; nothing changes when it is missing.
void lire_reglages_page(const std::string& chemin, e2e::ReglagesPage& r) {
  std::ifstream f(chemin);
  std::string ligne;
  bool colonnes_lues = false;
  while (std::getline(f, ligne)) {
    std::istringstream s(ligne);
    std::string cle;
    s >> cle;
    if (cle == "image-size") {
      int v = 0;
      if (s >> v && v >= 1 && v <= 100) r.taille_image = v;
    } else if (cle == "ocr-tolerance") {
      int v = 0;
      if (s >> v && v >= 0 && v <= 100) r.tolerance_ocr = v;
    } else if (cle == "maxi-tolerance") {
      int v = 0;
      if (s >> v && v >= 0 && v <= 100) r.tolerance_maxi = v;
    } else if (cle == "column") {
      e2e::RectanglePage z;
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

struct RunExterne {
  bool lance = false;
  int statut = -1;
  std::string sortie;  // standard output
  double secondes = 0;
};

// Runs the program with its arguments, no shell between, standard output
// read into memory, standard error dropped; waits for its end.
RunExterne lancer(const std::string& programme, const std::vector<std::string>& arguments) {
  RunExterne r;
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
  std::optional<e2e::MesureErreur> erreur;
  size_t caracteres = 0;
  std::optional<e2e::Chronologie> etapes;  // this program only
  double total = 0;
  long crete_ko = 0;  // this program only
  std::string note;
};

void entete() {
  std::printf("%-14s %-10s %6s %7s %6s %6s %6s %6s %6s %7s %8s %7s\n", "page", "program", "chars", "CER%", "bin",
              "sep", "recog", "text", "corr", "total", "chars/s", "peakMB");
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

// The four page kinds written into `dossier` from the text, each with its
// ground truth and its settings file; the pages as the run takes them.
std::optional<std::vector<PageDemandee>> faire_pages(const Demande& d, const fs::path& dossier) {
  const std::string texte = e2e::lire_texte_utf8(d.texte);
  if (texte.empty()) {
    std::fprintf(stderr, "cannot read the text %s\n", d.texte.c_str());
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories(dossier, ec);
  const platform::FontSpec police = d.police ? e2e::police_dessin(*d.police) : platform::FontSpec{};
  std::vector<PageDemandee> pages;
  for (const e2e::GenrePage g : e2e::kGenresPage) {
    const e2e::PageFaite page = e2e::faire_page(g, texte, police);
    const std::string base = (dossier / e2e::nom_page(g)).string();
    if (!page.image.save_bmp(base + ".bmp")) {
      std::fprintf(stderr, "cannot write %s.bmp\n", base.c_str());
      return std::nullopt;
    }
    std::ofstream(base + ".txt", std::ios::binary) << cp1252::to_utf8(page.verite);
    PageDemandee p;
    p.chemin = base + ".bmp";
    std::ofstream reglages(base + ".reglages");
    // Settings stay from one page to the next: each kind names both
    // tolerances (lowering the first one may lower the second).
    if (g == e2e::GenrePage::dpi300) {
      reglages << "image-size " << kTailleImage300 << "\n" << "ocr-tolerance " << kToleranceOcr300 << "\n";
    } else {
      reglages << "ocr-tolerance " << Options_extraction{}.tolerance_ocr << "\n"
               << "maxi-tolerance " << Options_extraction{}.tolerance_maxi << "\n";
    }
    for (const e2e::RectanglePage& r : page.colonnes)
      reglages << "column " << r.gauche << " " << r.haut << " " << r.largeur << " " << r.hauteur << "\n";
    pages.push_back(p);
    std::printf("%s.bmp  %dx%d  %zu characters\n", base.c_str(), page.image.width(), page.image.height(),
                e2e::replier_blancs(page.verite).size());
  }
  return pages;
}

std::string stem(const std::string& chemin) { return fs::path(chemin).stem().string(); }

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
  std::vector<PageDemandee> pages = demande->pages;
  if (pages.empty()) {
    const std::optional<std::vector<PageDemandee>> faites = faire_pages(*demande, scratch / "pages");
    if (!faites) return 1;
    pages = *faites;
  }
  // Every page is opened by its absolute path: the program folder becomes
  // the current folder.
  for (PageDemandee& p : pages) {
    p.chemin = fs::absolute(p.chemin).string();
    if (p.verite) p.verite = fs::absolute(*p.verite).string();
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

  if (demande->police) {
    const auto enregistrements = [] {
      std::error_code e;
      const auto taille = fs::file_size(chemin_programme(etat_memoire().fichiers.fichier_precis), e);
      return e ? 0 : static_cast<long>(taille / Enr_precis::kTaille);
    };
    const long avant = enregistrements();
    const auto debut = Horloge::now();
    const std::string appris = e2e::apprendre_police(*f, *demande->police);
    const double s = std::chrono::duration<double>(Horloge::now() - debut).count();
    std::printf("font learnt: %s %.1f pt%s%s in %.2f s, exact memory %ld -> %ld records\n",
                cp1252::to_utf8(demande->police->nom).c_str(), demande->police->taille,
                demande->police->gras ? " bold" : "", demande->police->italique ? " italic" : "", s, avant,
                enregistrements());
    if (demande->montrer_texte) std::printf("%s\n", cp1252::to_utf8(appris).c_str());
    if (demande->pieces) {
      const auto debut_pieces = Horloge::now();
      const int pieces = e2e::enseigner_pieces(*f, e2e::police_dessin(*demande->police), scratch.string());
      std::printf("pieces of i, j and the accented letters taught in step mode: %d stored in %.2f s, exact memory -> %ld records\n",
                  pieces, std::chrono::duration<double>(Horloge::now() - debut_pieces).count(), enregistrements());
    }
  }

  const std::optional<std::string> tesseract = demande->autres ? trouver_programme("tesseract") : std::nullopt;
  const std::optional<std::string> ocrad = demande->autres ? trouver_programme("ocrad") : std::nullopt;
  if (demande->autres && !tesseract) std::printf("tesseract: not installed (Debian packages tesseract-ocr, tesseract-ocr-fra), skipped\n");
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
    const PageDemandee& p = pages[k];
    const fs::path beside = fs::path(p.chemin).replace_extension();
    if (p.verite) verites[k] = lire_verite(*p.verite);
    else if (fs::exists(beside.string() + ".txt")) verites[k] = lire_verite(beside.string() + ".txt");
    e2e::ReglagesPage r = p.reglages;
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
        const RunExterne x = lancer(programme == "tesseract" ? *tesseract : *ocrad, arguments);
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
  std::printf("(seconds; CER against the ground truth with white space folded; peakMB: this program's "
              "peak resident memory while it opens and extracts the page)\n");
  forms::detruire_tout();
  return 0;
}
