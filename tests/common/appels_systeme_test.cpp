// Every name of a file reaches the system through one door,
// src/common/systeme_fichiers.h, and Qt takes and gives names only through
// the layer's one conversion (qstring_du_nom, nom_du_qstring of
// platform/text.h). A raw call elsewhere hands the system a name that nobody
// checked was the system's bytes: the engine's Windows-1252 text of a
// "café" names another file than the one the desktop shows. This check reads
// the code of src/ (comments and string literals left out) and names each
// call that takes a name outside the door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The door itself, and the one file where Qt's own conversion of names lives.
constexpr const char* kPorte = "src/common/systeme_fichiers.cpp";
constexpr const char* kConversionQt = "src/platform/text.cpp";

bool car_identifiant(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifier or number that ends just before `i` (empty when none).
std::string mot_avant(const std::string& t, size_t i) {
  size_t d = i;
  while (d > 0 && car_identifiant(t[d - 1])) --d;
  return t.substr(d, i - d);
}

// The text with every comment, string and character literal (raw strings
// too) and every #include line turned into spaces, line ends kept, so that
// offsets and line numbers stay those of the file. The quotes stay, so that
// no two words run together.
std::string code_seul(const std::string& t) {
  std::string out = t;
  const auto effacer = [&out](size_t de, size_t a) {
    for (size_t k = de; k < a && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  size_t i = 0;
  bool debut_ligne = true;
  while (i < t.size()) {
    const char c = t[i];
    if (debut_ligne) {
      size_t k = i;
      while (k < t.size() && (t[k] == ' ' || t[k] == '\t')) ++k;
      if (t.compare(k, 1, "#") == 0) {
        size_t m = k + 1;
        while (m < t.size() && (t[m] == ' ' || t[m] == '\t')) ++m;
        if (t.compare(m, 7, "include") == 0) {
          const size_t fin = t.find('\n', m);
          effacer(i, fin == std::string::npos ? t.size() : fin);
          i = fin == std::string::npos ? t.size() : fin;
          continue;
        }
      }
    }
    debut_ligne = c == '\n';
    if (t.compare(i, 2, "//") == 0) {
      const size_t fin = t.find('\n', i);
      effacer(i, fin == std::string::npos ? t.size() : fin);
      i = fin == std::string::npos ? t.size() : fin;
      continue;
    }
    if (t.compare(i, 2, "/*") == 0) {
      const size_t fin = t.find("*/", i + 2);
      const size_t a = fin == std::string::npos ? t.size() : fin + 2;
      effacer(i, a);
      i = a;
      continue;
    }
    if (c == '"') {
      const std::string prefixe = mot_avant(t, i);
      if (prefixe == "R" || prefixe == "u8R" || prefixe == "uR" || prefixe == "UR" || prefixe == "LR") {
        const size_t parenthese = t.find('(', i);
        if (parenthese == std::string::npos) break;
        const std::string fin = ")" + t.substr(i + 1, parenthese - i - 1) + "\"";
        const size_t f = t.find(fin, parenthese);
        const size_t a = f == std::string::npos ? t.size() : f + fin.size() - 1;
        effacer(i + 1, a);
        i = a + 1;
        continue;
      }
    }
    if (c == '"' || c == '\'') {
      // A quote after a number (1'000, 0x1'F) separates its digits.
      const std::string avant = mot_avant(t, i);
      if (c == '\'' && !avant.empty() && std::isdigit(static_cast<unsigned char>(avant[0]))) {
        ++i;
        continue;
      }
      size_t k = i + 1;
      while (k < t.size() && t[k] != c && t[k] != '\n') k += t[k] == '\\' ? 2 : 1;
      effacer(i + 1, k);
      i = k + 1;
      continue;
    }
    ++i;
  }
  return out;
}

// The arguments of the call whose "(" is at `ouvrante`, split at the commas
// outside any bracket; nothing when the parenthesis is never closed.
std::vector<std::string> arguments(const std::string& code, size_t ouvrante) {
  std::vector<std::string> args;
  std::string courant;
  int profondeur = 0;
  for (size_t k = ouvrante + 1; k < code.size(); ++k) {
    const char c = code[k];
    if (c == '(' || c == '[' || c == '{') ++profondeur;
    if (c == ')' || c == ']' || c == '}') {
      if (profondeur == 0) {
        args.push_back(courant);
        return args;
      }
      --profondeur;
    }
    if (c == ',' && profondeur == 0) {
      args.push_back(courant);
      courant.clear();
      continue;
    }
    courant += c;
  }
  return {};
}

std::string sans_blancs(const std::string& s) {
  size_t d = s.find_first_not_of(" \t\n");
  if (d == std::string::npos) return "";
  return s.substr(d, s.find_last_not_of(" \t\n") - d + 1);
}

// A name handed to Qt as it must be: the layer's conversion of a system name,
// the whole argument; or no name at all.
bool nom_pour_qt(const std::string& argument) {
  std::string a = sans_blancs(argument);
  if (a == "QString()" || a == "QString{}") return true;
  for (const char* f : {"platform::qstring_du_nom(", "qstring_du_nom("}) {
    const std::string debut = f;
    if (a.compare(0, debut.size(), debut) != 0) continue;
    const std::vector<std::string> dedans = arguments(a, debut.size() - 1);
    if (dedans.empty()) return false;
    // The conversion's closing parenthesis ends the argument.
    size_t longueur = debut.size();
    for (const std::string& d : dedans) longueur += d.size() + 1;
    return longueur == a.size();
  }
  return false;
}

struct Faute {
  int ligne;
  std::string appel;
};

// clang-format off
// The system's calls that take a name, called with "::" (and std::).
const std::set<std::string> kAppelsPosix = {
    "open", "openat", "creat", "stat", "lstat", "access", "rename", "unlink", "mkdir", "rmdir", "opendir",
    "realpath", "readlink", "symlink", "link", "truncate", "chmod", "chdir", "getcwd", "mkfifo", "statx",
    "mkstemp", "mkostemp", "fopen"};
// The same, called bare: names that no member of ours has, so that a bare
// call can only be the system's. open is a member (Binary_file, Addresses):
// a bare open is the system's only with an O_ flag among its arguments.
const std::set<std::string> kAppelsNus = {
    "openat", "creat", "stat", "lstat", "access", "rename", "unlink", "mkdir", "rmdir", "opendir", "realpath",
    "readlink", "symlink", "link", "truncate", "chmod", "chdir", "getcwd", "mkfifo", "statx", "mkstemp",
    "mkostemp", "fopen"};
// What std::filesystem does with the system (path arithmetic stays allowed).
const std::set<std::string> kAppelsFilesystem = {
    "exists", "status", "symlink_status", "is_regular_file", "is_directory", "is_symlink", "is_empty",
    "is_fifo", "is_socket", "is_other", "is_block_file", "is_character_file", "file_size", "hard_link_count",
    "last_write_time", "resize_file", "remove", "remove_all", "rename", "copy", "copy_file", "copy_symlink",
    "create_directory", "create_directories", "create_symlink", "create_directory_symlink", "create_hard_link",
    "equivalent", "weakly_canonical", "canonical", "absolute", "relative", "proximate", "read_symlink",
    "current_path", "permissions", "space", "temp_directory_path", "directory_iterator",
    "recursive_directory_iterator", "directory_entry"};
// Qt's classes that take a name.
const std::set<std::string> kClassesQt = {
    "QFile", "QFileInfo", "QDir", "QDirIterator", "QSaveFile", "QTemporaryFile", "QTemporaryDir", "QLockFile",
    "QFileSystemWatcher", "QStorageInfo"};
// Qt's calls whose argument is a name (the argument numbers, from 0).
const std::vector<std::pair<std::string, std::vector<size_t>>> kNomsQt = {
    {"setOutputFileName", {0}}, {"startDetached", {0, 2}}, {"fromLocalFile", {0}}, {"setDirectory", {0}},
    {"selectFile", {0}},        {"setWorkingDirectory", {0}}, {"setProgram", {0}}};
// clang-format on

int ligne_de(const std::string& code, size_t position) {
  return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

// The calls of `texte` (the file `fichier`, relative to the repository) that
// hand a name to the system outside the door.
std::vector<Faute> appels_hors_porte(const std::string& fichier, const std::string& texte) {
  std::vector<Faute> fautes;
  if (fichier == kPorte) return fautes;
  const std::string code = code_seul(texte);
  const auto faute = [&](size_t position, std::string appel) { fautes.push_back({ligne_de(code, position), appel}); };

  // Every name followed by "(" (or, for a type, anywhere), with what stands before it.
  std::set<std::string> alias = {"fs"};
  const std::regex alias_fs(R"(namespace\s+(\w+)\s*=\s*(::)?std::filesystem\s*;)");
  for (std::sregex_iterator m(code.begin(), code.end(), alias_fs), fin; m != fin; ++m) alias.insert((*m)[1].str());
  const std::regex using_fs(R"(using\s+namespace\s+(::)?std::filesystem\s*;)");
  for (std::sregex_iterator m(code.begin(), code.end(), using_fs), fin; m != fin; ++m)
    faute(static_cast<size_t>(m->position()), "using namespace std::filesystem");

  for (size_t i = 0; i < code.size();) {
    if (!car_identifiant(code[i]) || (i > 0 && car_identifiant(code[i - 1]))) {
      ++i;
      continue;
    }
    size_t f = i;
    while (f < code.size() && car_identifiant(code[f])) ++f;
    const std::string nom = code.substr(i, f - i);
    size_t apres = f;
    while (apres < code.size() && (code[apres] == ' ' || code[apres] == '\t')) ++apres;
    const bool appel = apres < code.size() && code[apres] == '(';
    // What qualifies the name: "::" alone, "std::", "fs::"..., "." or "->".
    size_t a = i;
    while (a > 0 && (code[a - 1] == ' ' || code[a - 1] == '\t')) --a;
    std::string qualifie;
    if (a >= 2 && code.compare(a - 2, 2, "::") == 0) {
      // A qualifier stands right against its "::": in "return ::stat(" the
      // word before is no qualifier.
      const size_t q = a - 2;
      const std::string avant = mot_avant(code, q);

      qualifie = avant.empty() ? "::" : avant + "::";
      if (avant == "filesystem" && q >= avant.size() + 5 && code.compare(q - avant.size() - 5, 5, "std::") == 0)
        qualifie = "std::filesystem::";
    } else if (a >= 1 && (code[a - 1] == '.' || (a >= 2 && code.compare(a - 2, 2, "->") == 0))) {
      qualifie = ".";
    } else if (a >= 1 && code[a - 1] == ':') {
      qualifie = ":";  // a label or a base class
    }
    const bool filesystem = qualifie == "std::filesystem::" ||
                            (qualifie.size() > 2 && alias.count(qualifie.substr(0, qualifie.size() - 2)));

    if (appel && (qualifie == "::" || qualifie == "std::") && kAppelsPosix.count(nom)) {
      faute(i, qualifie + nom);
    } else if (appel && qualifie.empty() && kAppelsNus.count(nom)) {
      faute(i, nom);
    } else if (appel && qualifie.empty() && nom == "open") {
      for (const std::string& arg : arguments(code, apres))
        if (std::regex_search(arg, std::regex(R"(\bO_[A-Z]+\b)"))) {
          faute(i, "open with O_ flags");
          break;
        }
    } else if (appel && qualifie == "std::" && nom == "remove" && arguments(code, apres).size() == 1) {
      // remove(3); std::remove of <algorithm> takes a range and a value.
      faute(i, "std::remove");
    } else if (filesystem && kAppelsFilesystem.count(nom)) {
      faute(i, qualifie + nom);
    } else if (nom == "ifstream" || nom == "ofstream" || nom == "fstream" || nom == "filebuf" ||
               nom == "basic_ifstream" || nom == "basic_ofstream" || nom == "basic_fstream" || nom == "basic_filebuf") {
      faute(i, nom);
    } else if (kClassesQt.count(nom) && qualifie != ".") {
      const bool conversion = nom == "QFile" && fichier == kConversionQt &&
                              std::regex_search(code.substr(f, 40), std::regex(R"(^\s*::\s*(encode|decode)Name\b)"));
      if (!conversion) faute(i, nom);
    } else if (appel) {
      for (const auto& [appel_qt, places] : kNomsQt) {
        if (nom != appel_qt) continue;
        const std::vector<std::string> args = arguments(code, apres);
        // A declaration of ours names its parameters' types, not a name.
        for (size_t p : places)
          if (p < args.size() && !nom_pour_qt(args[p])) faute(i, nom + " without qstring_du_nom");
      }
    }
    i = f;
  }
  return fautes;
}

std::string en_texte(const std::vector<Faute>& fautes) {
  std::string s;
  for (const Faute& f : fautes) s += std::to_string(f.ligne) + ": " + f.appel + "\n";
  return s;
}

TEST(AppelsSysteme, RawCallsThatTakeANameAreFoundAndTheDoorsCallsAreNot) {
  struct Cas {
    const char* fichier;
    const char* texte;
    size_t fautes;
    const char* pourquoi;
  };
  const char* const ici = "src/shell/main_window/sauvegarde.cpp";
  // clang-format off
  const Cas cas[] = {
      {ici, "const int fd = ::open(d.FileName.c_str(), O_RDONLY);", 1, "open(2) du chemin d'un dialogue"},
      {ici, "if (std::filesystem::exists(p, ec)) return;", 1, "std::filesystem interroge le système"},
      {ici, "std::ifstream in(chemin);", 1, "un flux de fichier ouvre un nom"},
      {ici, "printer.setOutputFileName(to_qstring(nom));", 1, "un nom donné à Qt en Windows-1252"},
      {ici, "namespace fs = std::filesystem;\nfor (auto& e : fs::directory_iterator(d)) {}", 1, "l'alias fs"},
      {ici, "namespace stdfs = std::filesystem;\nif (stdfs::is_directory(d, ec)) {}", 1, "un autre alias"},
      {ici, "using namespace std::filesystem;", 1, "les appels n'auraient plus de préfixe"},
      {ici, "std::remove(tmp.c_str());", 1, "remove(3)"},
      {ici, "std::rename(a.c_str(), b.c_str());", 1, "rename(3)"},
      {ici, "v.erase(std::remove(v.begin(), v.end(), 0), v.end());", 0, "l'algorithme std::remove"},
      {ici, "FILE* f = fopen(nom.c_str(), \"rb\");", 1, "fopen sans préfixe"},
      {ici, "if (lstat(nom.c_str(), &st) == 0) {}", 1, "lstat sans préfixe"},
      {ici, "return ::lstat(nom.c_str(), &st) == 0;", 1, "le mot avant « :: » n'est pas toujours un préfixe"},

      {ici, "int fd = open(nom.c_str(), O_RDONLY | O_CLOEXEC);", 1, "open(2) sans préfixe"},
      {ici, "if (!f.open(chemin, Binary_file::Mode::Lecture)) return;", 0, "le membre open d'un Binary_file"},
      {ici, "bool open(const std::string& path, Mode mode);", 0, "la déclaration d'un membre open"},
      {ici, "const int fd = systeme::ouvrir(d.FileName, O_RDONLY);", 0, "la porte"},
      {ici, "if (systeme::existe(p, ec) && systeme::est_dossier(p, ec)) {}", 0, "la porte"},
      {ici, "::fstat(fd, &st); ::close(fd);", 0, "un descripteur ne porte pas de nom"},
      {ici, "const auto n = std::filesystem::path(p).parent_path().string();", 0, "du calcul sur un chemin"},
      {ici, "if (s.type() == std::filesystem::file_type::regular) {}", 0, "un type de std::filesystem"},
      {ici, "// ::open(d.FileName.c_str(), O_RDONLY)\n/* std::ifstream in(chemin); */", 0, "des commentaires"},
      {ici, "msg(\"std::filesystem::exists(p, ec) ::unlink(p.c_str())\");", 0, "une chaîne"},
      {ici, "f(R\"x(::unlink(p.c_str()) \" std::ifstream)x\");", 0, "une chaîne brute"},
      {ici, "f(R\"(\n::unlink(p.c_str())\n)\"); ::unlink(q.c_str());", 1, "une chaîne brute sur trois lignes, puis un appel"},
      {ici, "char c = '\"'; ::unlink(p.c_str());", 1, "un guillemet entre apostrophes n'ouvre pas de chaîne"},
      {ici, "int n = 1'000; ::unlink(p.c_str()); char q = 'x';", 1, "l'apostrophe d'un nombre sépare ses chiffres"},
      {ici, "QFileInfo info(qstring_du_nom(nom));", 1, "les classes de fichiers de Qt"},
      {ici, "QFileDialog dlg(parent);", 0, "un dialogue n'est pas QFile"},
      {"src/platform/dialogs.cpp", "const QByteArray b = QFile::encodeName(q);", 1, "la conversion de Qt hors de text.cpp"},
      {"src/platform/text.cpp", "return QFile::decodeName(b);", 0, "la conversion de Qt à sa place"},
      {"src/platform/text.cpp", "QFile f(nom);", 1, "text.cpp n'ouvre pas de fichier"},
      {"src/common/systeme_fichiers.cpp", "return ::open(nom.c_str(), drapeaux | O_CLOEXEC, droits);", 0, "la porte elle-même"},
      {ici, "QProcess::startDetached(qstring_du_nom(p), args, to_qstring(d));", 1, "le dossier de travail"},
      {ici, "QProcess::startDetached(qstring_du_nom(p), args, qstring_du_nom(d));", 0, "programme et dossier convertis"},
      {ici, "QProcess::startDetached(to_qstring(p), args);", 1, "le programme"},
      {ici, "QUrl::fromLocalFile(qstring_du_nom(a) + s);", 1, "la conversion ne couvre pas tout le nom"},
      {ici, "dlg.setDirectory(qstring_du_nom(d.InitDir));", 0, "un nom converti"},
      {ici, "printer_.setOutputFileName(QString());", 0, "pas de nom du tout"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const auto fautes = appels_hors_porte(c.fichier, c.texte);
    EXPECT_EQ(fautes.size(), c.fautes) << c.fichier << " : " << c.texte << " : " << c.pourquoi << "\n"
                                       << en_texte(fautes);
  }
  const auto fautes = appels_hors_porte(ici, "f(R\"(\n::unlink(p.c_str())\n)\");\n/*\n*/ ::unlink(q.c_str());");
  ASSERT_EQ(fautes.size(), 1u);
  EXPECT_EQ(fautes[0].ligne, 5) << "the line of the call, counted through the raw string and the comment";
}

TEST(AppelsSysteme, NoFileOfTheProgramHandsANameToTheSystemOutsideTheDoor) {
  namespace fs = std::filesystem;
  const fs::path racine = SCRIVOK_SOURCE_DIR;
  std::string fautes;
  size_t lus = 0;
  for (const auto& entree : fs::recursive_directory_iterator(racine / "src")) {
    if (!entree.is_regular_file()) continue;
    const auto ext = entree.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entree.path(), std::ios::binary);
    const std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string nom = fs::relative(entree.path(), racine).generic_string();
    ++lus;
    for (const Faute& f : appels_hors_porte(nom, texte))
      fautes += nom + ":" + std::to_string(f.ligne) + ": " + f.appel + "\n";
  }
  ASSERT_GT(lus, 100u) << "the sources were not found under " << racine;
  EXPECT_EQ(fautes, "");
}

}  // namespace
