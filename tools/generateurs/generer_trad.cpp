// Builds the translator's shipped word files from Debian's FreeDict
// dictionaries (packages dict-freedict-fra-eng and dict-freedict-eng-fra)
// and a short hand-written table of the commonest words:
//
//   scrivok_generer_trad [--si-absent] <mots_courants.txt> <fra-eng> <eng-fra> <folder>
//   scrivok_generer_trad --conjugaison [--si-absent] <verbs-fr.xml> <conjugation-fr.xml> <folder>
//
// <fra-eng> and <eng-fra> are the dictd files without their extensions
// (/usr/share/dictd/freedict-fra-eng gives .index and .dict.dz). Writes
// english1.zub (single words), english2.zub (words spelled alike),
// english3.zub (expressions) and english5.zub (English verbs) into <folder>;
// with --si-absent a file that is already there is kept (the user may have
// changed it). The second form writes english4.zub from Debian's verbiste
// (translator/french/verbiste_fr.h).
//
// Each headword takes its first translation: the first sense, the text before
// its first "," or ";", notes in brackets dropped. A French word keeps one
// English side, the table's before fra-eng's; an English word that is on no
// English side yet brings its eng-fra pair. Masculine and feminine nouns that
// begin with a consonant other than h also give "le NOUN" / "the ENGLISH" or
// "la NOUN" / "the ENGLISH", the evidence of gender the French stages use.
//
// english5.zub, the English conjugation table, holds one "present" record for
// each one-word English side of english1.zub whose French side fra-eng tags
// as a verb: base, base, third person, base, base, base. "be" (present and
// past), "have" and "do" are written as they go; the modal verbs are left out.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "translator/fichiers_trad.h"
#include "translator/french/verbiste_fr.h"
#include "translator/listes_trad.h"

namespace {

enum class Genre { aucun, masculin, feminin };

struct Article {
  std::string mot;         // UTF-8
  std::string traduction;  // UTF-8, first sense
  Genre genre = Genre::aucun;
  bool verbe = false;  // tagged <v>, <vt> or <vi>
};

// The whole of a gzip (dictzip) file; nothing when it cannot be read.
std::optional<std::string> lire_gzip(const std::string& chemin) {
  gzFile f = gzopen(chemin.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string texte;
  char tampon[1 << 16];
  int n = 0;
  while ((n = gzread(f, tampon, sizeof tampon)) > 0) texte.append(tampon, static_cast<size_t>(n));
  const bool ok = n == 0;
  gzclose(f);
  if (!ok) return std::nullopt;
  return texte;
}

// dictd's base 64 numbers.
std::optional<size_t> base64(std::string_view s) {
  static const std::string_view kChiffres = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  size_t n = 0;
  for (char c : s) {
    const size_t v = kChiffres.find(c);
    if (v == std::string_view::npos) return std::nullopt;
    n = n * 64 + v;
  }
  return n;
}

std::string sans_blancs(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
    r += c;
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// The first translation of a sense line: before the first "," or ";", notes
// in brackets (square or round) dropped.
std::string premiere_traduction(std::string_view sens) {
  std::string r;
  int profondeur = 0;
  for (char c : sens) {
    if (c == '[' || c == '(') {
      ++profondeur;
      continue;
    }
    if ((c == ']' || c == ')') && profondeur > 0) {
      --profondeur;
      continue;
    }
    if (profondeur > 0) continue;
    if (c == ',' || c == ';') break;
    r += c == '\t' ? ' ' : c;
  }
  return sans_blancs(r);
}

// One entry of the dictionary: "headword /phonetics/ <pos, gender>" then the
// senses, numbered "1. ..." when there are several.
std::optional<Article> article(std::string_view texte) {
  const size_t fin_tete = texte.find('\n');
  if (fin_tete == std::string_view::npos) return std::nullopt;
  const std::string_view tete = texte.substr(0, fin_tete);
  size_t fin_mot = tete.find(" /");
  if (fin_mot == std::string_view::npos) fin_mot = tete.find(" <");
  Article a;
  a.mot = sans_blancs(tete.substr(0, fin_mot));
  const size_t balise = tete.find('<');
  if (balise != std::string_view::npos) {
    const std::string_view b = tete.substr(balise);
    if (b.rfind("<n", 0) == 0 && b.find("masc") != std::string_view::npos) a.genre = Genre::masculin;
    if (b.rfind("<n", 0) == 0 && b.find("fem") != std::string_view::npos) a.genre = Genre::feminin;
    a.verbe = b.rfind("<v>", 0) == 0 || b.rfind("<vt>", 0) == 0 || b.rfind("<vi>", 0) == 0;
  }
  std::string_view reste = texte.substr(fin_tete + 1);
  const size_t fin_sens = reste.find('\n');
  std::string_view sens = reste.substr(0, fin_sens);
  if (sens.size() > 3 && sens[0] == '1' && sens[1] == '.' && sens[2] == ' ') sens.remove_prefix(3);
  a.traduction = premiere_traduction(sens);
  if (a.mot.empty() || a.traduction.empty()) return std::nullopt;
  return a;
}

// The articles of a dictd dictionary in the order of its index.
std::optional<std::vector<Article>> lire_dictionnaire(const std::string& base) {
  std::string index;
  if (!read_whole_file(base + ".index", index)) return std::nullopt;
  const auto dict = lire_gzip(base + ".dict.dz");
  if (!dict) return std::nullopt;
  std::vector<Article> articles;
  for (const std::string& ligne : split_lines(index)) {
    if (ligne.rfind("00database", 0) == 0) continue;
    const size_t t1 = ligne.find('\t');
    const size_t t2 = t1 == std::string::npos ? t1 : ligne.find('\t', t1 + 1);
    if (t2 == std::string::npos) continue;
    const auto debut = base64(std::string_view(ligne).substr(t1 + 1, t2 - t1 - 1));
    const auto longueur = base64(std::string_view(ligne).substr(t2 + 1));
    if (!debut || !longueur || *debut + *longueur > dict->size()) continue;
    if (auto a = article(std::string_view(*dict).substr(*debut, *longueur))) articles.push_back(std::move(*a));
  }
  return articles;
}

// A side in Windows-1252, or nothing when it holds a character the code page
// lacks or one that the files cannot hold (TAB, CR, LF, 31).
std::optional<std::string> cote_1252(const std::string& utf8) {
  const std::string s = cp1252::from_utf8(utf8);
  if (cp1252::to_utf8(s) != utf8) return std::nullopt;
  if (s.find_first_of("\t\r\n\x1f") != std::string::npos) return std::nullopt;
  return s;
}

// The editor's order: without regard to case, a prefix first.
bool avant(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const uint8_t x = cp1252::upper(static_cast<uint8_t>(a[i]));
    const uint8_t y = cp1252::upper(static_cast<uint8_t>(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

class Vocabulaire {
 public:
  // Adds a pair unless its French side (or, for `si_anglais_nouveau`, its
  // English side) already has one.
  void ajouter(const std::string& francais_utf8, const std::string& anglais_utf8, bool si_anglais_nouveau) {
    const auto f = cote_1252(francais_utf8);
    const auto a = cote_1252(anglais_utf8);
    if (!f || !a || f->empty() || a->empty()) return;
    const std::string fm = cp1252::upper(*f);
    const std::string am = cp1252::upper(*a);
    if (francais_.count(fm) || (si_anglais_nouveau && anglais_.count(am))) return;
    francais_.insert(fm);
    anglais_.insert(am);
    // Where the spelling window would send the pair.
    if (*f == *a) identiques_.push_back(*f);
    else if (!que_des_lettres_trad(*f) || !que_des_lettres_trad(*a)) expressions_.push_back({*f, *a});
    else mots_.push_back({*f, *a});
  }
  void ajouter_expression(const std::string& francais_utf8, const std::string& anglais_1252) {
    const auto f = cote_1252(francais_utf8);
    if (!f || anglais_1252.empty() || francais_.count(cp1252::upper(*f))) return;
    francais_.insert(cp1252::upper(*f));
    expressions_.push_back({*f, anglais_1252});
  }
  // The English side given to a French word, Windows-1252; empty when none.
  std::string anglais_de(const std::string& francais_utf8) const {
    const auto f = cote_1252(francais_utf8);
    if (!f) return {};
    for (const auto* liste : {&mots_, &expressions_})
      for (const Trad_enr& p : *liste)
        if (p.francais == *f) return p.anglais;
    return {};
  }

  std::vector<Trad_enr> mots_;
  std::vector<Trad_enr> expressions_;
  std::vector<std::string> identiques_;

 private:
  std::unordered_set<std::string> francais_;
  std::unordered_set<std::string> anglais_;
};

std::vector<std::string> lignes_paires(std::vector<Trad_enr> paires) {
  std::stable_sort(paires.begin(), paires.end(),
                   [](const Trad_enr& a, const Trad_enr& b) { return avant(a.francais, b.francais); });
  std::vector<std::string> lignes;
  lignes.reserve(paires.size() * 2);
  for (auto& p : paires) {
    lignes.push_back(std::move(p.francais));
    lignes.push_back(std::move(p.anglais));
  }
  return lignes;
}

bool ecrire(const std::string& chemin, const std::vector<std::string>& lignes, bool si_absent) {
  if (si_absent && std::filesystem::exists(chemin)) return true;
  if (!write_lines_atomically(chemin, chemin + ".tmp", lignes)) {
    std::fprintf(stderr, "scrivok_generer_trad: cannot write %s\n", chemin.c_str());
    return false;
  }
  std::printf("%s: %zu lines\n", chemin.c_str(), lignes.size());
  return true;
}

bool consonne_sans_h(const std::string& mot) {
  return !mot.empty() && std::string_view("bcdfgjklmnpqrstvwxz").find(mot[0]) != std::string_view::npos;
}

// The third person singular of an English verb.
std::string troisieme_personne(const std::string& base) {
  const auto finit = [&base](std::string_view f) {
    return base.size() >= f.size() && base.compare(base.size() - f.size(), f.size(), f) == 0;
  };
  if (finit("s") || finit("x") || finit("z") || finit("ch") || finit("sh") || finit("o")) return base + "es";
  if (base.size() >= 2 && base.back() == 'y' &&
      std::string_view("aeiou").find(base[base.size() - 2]) == std::string_view::npos)
    return base.substr(0, base.size() - 1) + "ies";
  return base + "s";
}

void ajouter_conjugaison(std::vector<std::string>& lignes, const std::string& infinitif, const std::string& temps,
                         const std::array<std::string, 6>& formes) {
  lignes.push_back("[" + infinitif + "]");
  lignes.push_back(temps);
  lignes.insert(lignes.end(), formes.begin(), formes.end());
}

// english5.zub from the single-word pairs and the French verbs of fra-eng.
std::vector<std::string> conjugaisons_anglaises(const std::vector<Trad_enr>& mots,
                                                const std::unordered_set<std::string>& verbes_francais) {
  static const std::unordered_set<std::string> kAparte = {"be", "have", "do", "can", "may", "must", "shall", "will"};
  std::vector<std::string> verbes;
  std::unordered_set<std::string> vus;
  for (const Trad_enr& p : mots) {
    if (!verbes_francais.count(p.francais)) continue;
    const std::string& v = p.anglais;
    const bool un_mot = !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!un_mot || kAparte.count(v) || !vus.insert(v).second) continue;
    verbes.push_back(v);
  }
  std::sort(verbes.begin(), verbes.end());
  std::vector<std::string> lignes;
  ajouter_conjugaison(lignes, "be", "present", {"am", "are", "is", "are", "are", "are"});
  ajouter_conjugaison(lignes, "be", "past", {"was", "were", "was", "were", "were", "were"});
  ajouter_conjugaison(lignes, "have", "present", {"have", "have", "has", "have", "have", "have"});
  ajouter_conjugaison(lignes, "do", "present", {"do", "do", "does", "do", "do", "do"});
  for (const std::string& v : verbes) ajouter_conjugaison(lignes, v, "present", {v, v, troisieme_personne(v), v, v, v});
  return lignes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--conjugaison") {
    argv[1] = argv[0];
    return commande_conjugaison_fr(argc - 1, argv + 1);
  }
  const bool si_absent = argc == 6 && std::string_view(argv[1]) == "--si-absent";
  if (argc != 5 && !si_absent) {
    std::fprintf(stderr, "usage: %s [--si-absent] <mots_courants.txt> <fra-eng> <eng-fra> <folder>\n", argv[0]);
    return 2;
  }
  const std::string table = argv[argc - 4];
  const std::string fra_eng = argv[argc - 3];
  const std::string eng_fra = argv[argc - 2];
  std::string dossier = argv[argc - 1];
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';

  std::string courants;
  const auto francais = lire_dictionnaire(fra_eng);
  const auto anglais = lire_dictionnaire(eng_fra);
  if (!read_whole_file(table, courants) || !francais || !anglais) {
    std::fprintf(stderr, "%s: cannot read %s, %s or %s\n", argv[0], table.c_str(), fra_eng.c_str(), eng_fra.c_str());
    return 1;
  }

  Vocabulaire v;
  for (const std::string& ligne : split_lines(courants)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    const size_t tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    v.ajouter(ligne.substr(0, tab), ligne.substr(tab + 1), false);
  }
  for (const Article& a : *francais) v.ajouter(a.mot, a.traduction, false);
  for (const Article& a : *anglais) v.ajouter(a.traduction, a.mot, true);
  for (const Article& a : *francais) {
    if (a.genre == Genre::aucun || !consonne_sans_h(a.mot)) continue;
    const std::string traduction = v.anglais_de(a.mot);
    if (traduction.empty()) continue;
    v.ajouter_expression((a.genre == Genre::masculin ? "le " : "la ") + a.mot, "the " + traduction);
  }

  std::unordered_set<std::string> verbes_francais;
  for (const Article& a : *francais)
    if (const auto f = cote_1252(a.mot); a.verbe && f) verbes_francais.insert(*f);
  const std::vector<std::string> conjugaisons = conjugaisons_anglaises(v.mots_, verbes_francais);

  std::vector<std::string> identiques = v.identiques_;
  std::stable_sort(identiques.begin(), identiques.end(), avant);
  const Noms_fichiers_trad noms;
  const bool ok = ecrire(dossier + noms.fic_trad_mots, lignes_paires(v.mots_), si_absent) &&
                  ecrire(dossier + noms.fic_trad_identiques, identiques, si_absent) &&
                  ecrire(dossier + noms.fic_trad_expressions, lignes_paires(v.expressions_), si_absent) &&
                  ecrire(dossier + noms.fic_conjug_ang, conjugaisons, si_absent);
  return ok ? 0 : 1;
}
