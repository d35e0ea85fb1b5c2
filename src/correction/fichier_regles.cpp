#include "correction/fichier_regles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/text_file.h"
#include "correction/fichier_regles_internal.h"

namespace {

// The doubtful word gap the recogniser writes where it is unsure of a space.
constexpr char kEspaceDouteux = '\xA4';

// Separators that open and close a word for modes 2, 3 and 4, in the order
// their patterns are worked through; the order decides which rewrite a later
// pattern sees.
constexpr std::array<char, 10> kSeparateurs = {' ', kEspaceDouteux, '.', ':', ',', ';', '!', '?', '\n', '\r'};
// Mode 4 tries the left separators with the comma moved after "?".
constexpr std::array<char, 10> kSeparateursGauche = {' ', kEspaceDouteux, '.', ':', ';', '!', '?', ',', '\n', '\r'};
// Mode 5 opens a word only after a blank.
constexpr std::array<char, 3> kSeparateursBlancs = {' ', '\n', '\r'};

// Lines of a record: find text, replacement, mode.
constexpr std::size_t kLignesParRecord = 3;

const std::array<uint8_t, 256>& table_minuscules() {
  static const std::array<uint8_t, 256> table = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = cp1252::lower(static_cast<uint8_t>(c));
    return t;
  }();
  return table;
}

// Compares the text from `debut` with the pattern, the pattern already in
// small letters when the comparison ignores case.
class Comparateur {
 public:
  Comparateur(std::string_view motif, bool sans_casse) : sans_casse_(sans_casse) {
    motif_.assign(motif);
    if (sans_casse_)
      for (char& c : motif_) c = static_cast<char>(table_minuscules()[static_cast<uint8_t>(c)]);
  }
  std::size_t taille() const { return motif_.size(); }
  bool correspond(std::string_view texte, std::size_t debut) const {
    if (debut + motif_.size() > texte.size()) return false;
    if (!sans_casse_) return texte.compare(debut, motif_.size(), motif_) == 0;
    const auto& minuscules = table_minuscules();
    for (std::size_t k = 0; k < motif_.size(); ++k)
      if (static_cast<char>(minuscules[static_cast<uint8_t>(texte[debut + k])]) != motif_[k]) return false;
    return true;
  }
  // The first occurrence at or after `debut`, or npos.
  std::size_t chercher(std::string_view texte, std::size_t debut) const {
    const std::size_t m = motif_.size();
    if (m == 0 || texte.size() < m) return std::string_view::npos;
    const std::size_t dernier = texte.size() - m;
    const auto premier = static_cast<uint8_t>(motif_[0]);
    // A first character without case (a separator, a digit) or compared
    // exactly is found with memchr; a letter ignoring case is looked up byte
    // by byte.
    const bool un_seul_octet = !sans_casse_ || cp1252::upper(premier) == premier;
    const auto& minuscules = table_minuscules();
    for (std::size_t i = debut; i <= dernier; ++i) {
      if (un_seul_octet) {
        const void* p = std::memchr(texte.data() + i, premier, dernier + 1 - i);
        if (p == nullptr) return std::string_view::npos;
        i = static_cast<std::size_t>(static_cast<const char*>(p) - texte.data());
      } else if (minuscules[static_cast<uint8_t>(texte[i])] != premier) {
        continue;
      }
      if (correspond(texte, i)) return i;
    }
    return std::string_view::npos;
  }
  bool present(std::string_view texte) const { return chercher(texte, 0) != std::string_view::npos; }

 private:
  std::string motif_;
  bool sans_casse_;
};

// Replaces every occurrence of motif by remplacement in one scan: after an
// occurrence the scan resumes `saut` characters into the replacement as the
// text then stands, so the characters of the replacement beyond `saut` (a
// kept separator, or the last letter written) are searched again. The caller
// keeps remplacement.size() - saut <= motif.size() and saut <= remplacement.size().
void remplacer_occurrences(std::string& texte, std::string_view motif, std::string_view remplacement, std::size_t saut,
                           bool sans_casse) {
  const Comparateur comparateur(motif, sans_casse);
  std::size_t i = comparateur.chercher(texte, 0);
  if (i == std::string::npos) return;
  // `entree` is the text still to scan from i; `sortie` what is settled.
  std::string entree = std::move(texte);
  std::string sortie(entree, 0, i);
  sortie.reserve(entree.size() + entree.size() / 4);
  const std::size_t relu = remplacement.size() - saut;
  for (;;) {
    sortie.append(remplacement.substr(0, saut));
    // The part to search again takes the place of the end of the occurrence.
    i += comparateur.taille() - relu;
    std::copy(remplacement.begin() + static_cast<std::ptrdiff_t>(saut), remplacement.end(),
              entree.begin() + static_cast<std::ptrdiff_t>(i));
    const std::size_t suivante = comparateur.chercher(entree, i);
    if (suivante == std::string::npos) break;
    sortie.append(entree, i, suivante - i);
    i = suivante;
  }
  sortie.append(entree, i, std::string::npos);
  texte = std::move(sortie);
}

void remplacer_debut_texte(std::string& texte, std::string_view cherche, std::string_view remplace) {
  if (Comparateur(cherche, true).correspond(texte, 0)) texte.replace(0, cherche.size(), remplace);
}

void remplacer_fin_texte(std::string& texte, std::string_view cherche, std::string_view remplace) {
  if (texte.size() < cherche.size()) return;
  const std::size_t debut = texte.size() - cherche.size();
  if (Comparateur(cherche, true).correspond(texte, debut)) texte.replace(debut, cherche.size(), remplace);
}

template <std::size_t N>
void remplacer_apres_separateurs(std::string& texte, std::string_view cherche, std::string_view remplace,
                                 const std::array<char, N>& separateurs) {
  remplacer_debut_texte(texte, cherche, remplace);
  for (char l : separateurs) {
    const std::string motif = l + std::string(cherche);
    const std::string remplacement = l + std::string(remplace);
    remplacer_occurrences(texte, motif, remplacement, remplace.size(), true);
  }
}

void remplacer_avant_separateurs(std::string& texte, std::string_view cherche, std::string_view remplace) {
  remplacer_fin_texte(texte, cherche, remplace);
  for (char l : kSeparateurs) {
    const std::string motif = std::string(cherche) + l;
    const std::string remplacement = std::string(remplace) + l;
    remplacer_occurrences(texte, motif, remplacement, remplace.size(), true);
  }
}

void remplacer_mots_entiers(std::string& texte, std::string_view cherche, std::string_view remplace) {
  for (char l : kSeparateursGauche) {
    for (char m : kSeparateurs) {
      const std::string motif = l + std::string(cherche) + m;
      const std::string remplacement = l + std::string(remplace) + m;
      remplacer_occurrences(texte, motif, remplacement, 1 + remplace.size(), true);
    }
  }
}

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Complete records only: a last record that the end of the file cuts short
// is left out.
void appliquer_records(std::string& texte, const std::vector<std::string>& lignes) {
  for (std::size_t r = 0; r + kLignesParRecord <= lignes.size(); r += kLignesParRecord) {
    if (const auto mode = lire_mode_regle(lignes[r + 2]))
      appliquer_regle_fichier(texte, lignes[r], lignes[r + 1], *mode);
  }
}

}  // namespace

std::optional<Mode_regle> lire_mode_regle(std::string_view ligne) {
  // The number as written, blanks taken out wherever they stand.
  std::string s;
  for (char c : ligne)
    if (!blanc(c)) s.push_back(c);
  std::size_t n = 0;
  std::string nombre;
  if (n < s.size() && (s[n] == '+' || s[n] == '-')) nombre.push_back(s[n++]);
  bool chiffres = false;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9') {
    nombre.push_back(s[n++]);
    chiffres = true;
  }
  if (n < s.size() && s[n] == '.') {
    nombre.push_back(s[n++]);
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') {
      nombre.push_back(s[n++]);
      chiffres = true;
    }
  }
  double valeur = 0;
  if (chiffres) {
    // An exponent counts only when digits follow it.
    if (n < s.size() && (s[n] == 'e' || s[n] == 'E' || s[n] == 'd' || s[n] == 'D')) {
      std::size_t e = n + 1;
      std::string exposant = "e";
      if (e < s.size() && (s[e] == '+' || s[e] == '-')) exposant.push_back(s[e++]);
      if (e < s.size() && s[e] >= '0' && s[e] <= '9') {
        while (e < s.size() && s[e] >= '0' && s[e] <= '9') exposant.push_back(s[e++]);
        nombre += exposant;
      }
    }
    const char* debut = nombre.data();
    if (*debut == '+') ++debut;
    if (std::from_chars(debut, nombre.data() + nombre.size(), valeur).ec != std::errc()) return std::nullopt;
  }
  for (int mode = 0; mode <= 5; ++mode)
    if (valeur == mode) return static_cast<Mode_regle>(mode);
  return std::nullopt;
}

void appliquer_regle_fichier(std::string& texte, std::string_view cherche, std::string_view remplace, Mode_regle mode) {
  if (cherche.empty()) return;
  // Every pattern of every mode holds the find text, and only a match
  // rewrites the text: a find text absent from the text changes nothing.
  if (!Comparateur(cherche, mode != Mode_regle::partout_exact).present(texte)) return;
  switch (mode) {
    case Mode_regle::partout_sans_casse: remplacer_occurrences(texte, cherche, remplace, remplace.size(), true); break;
    case Mode_regle::partout_exact: remplacer_occurrences(texte, cherche, remplace, remplace.size(), false); break;
    case Mode_regle::debut_mot: remplacer_apres_separateurs(texte, cherche, remplace, kSeparateurs); break;
    case Mode_regle::fin_mot: remplacer_avant_separateurs(texte, cherche, remplace); break;
    case Mode_regle::mot_entier: remplacer_mots_entiers(texte, cherche, remplace); break;
    case Mode_regle::debut_mot_blanc: remplacer_apres_separateurs(texte, cherche, remplace, kSeparateursBlancs); break;
  }
}

void appliquer_contenu_regles(std::string& texte, std::string_view contenu) {
  appliquer_records(texte, split_lines(contenu));
}

const char* nom_fichier_regles(int francais) { return francais != 0 ? "corect_f.qvx" : "corect_e.qvx"; }

void appliquer_fichier_regles(std::string& texte, int francais) {
  if (const auto lignes = read_lines(chemin_programme(nom_fichier_regles(francais)))) appliquer_records(texte, *lignes);
}
