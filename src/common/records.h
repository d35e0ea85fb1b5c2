#pragma once
// The records shared by several subsystems, with their exact byte layouts.
// Every record type is a plain array of bytes so that sizeof equals the size
// on disk and a record is read or written as one block.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Character image: 80 columns x 40 rows of one-bit cells, packed row by row,
// 10 bytes a row, bit 7 of each byte the leftmost cell, 1 = ink.
struct Image_car {
  static constexpr int kColonnes = 80;
  static constexpr int kLignes = 40;
  static constexpr int kOctetsLigne = 10;
  static constexpr int kTaille = 400;
  std::array<uint8_t, kTaille> octets{};

  // x in 0..79, y in 0..39.
  bool encre(int x, int y) const { return (octets[y * kOctetsLigne + x / 8] >> (7 - x % 8)) & 1; }
  void poser(int x, int y, bool encre);
  // 40 strings of 80 characters, "!" = ink, " " = background.
  std::vector<std::string> lignes() const;
  // The same rows written into `out`, in place when it holds them already.
  void lignes_dans(std::vector<std::string>& out) const;
  // lignes() == l, without making the rows.
  bool a_pour_lignes(const std::vector<std::string>& l) const;
  static Image_car depuis_lignes(const std::vector<std::string>& lignes);
  std::string_view chaine() const { return {reinterpret_cast<const char*>(octets.data()), octets.size()}; }
  bool operator==(const Image_car&) const = default;
};
static_assert(sizeof(Image_car) == 400);

// A code of up to N ANSI characters padded with NUL; all NUL = free record.
template <size_t N>
struct Code_enr {
  std::array<uint8_t, N> octets{};
  bool libre() const {
    for (auto b : octets)
      if (b) return false;
    return true;
  }
  // The characters before the first NUL.
  std::string texte() const {
    std::string s;
    for (auto b : octets) {
      if (!b) break;
      s += static_cast<char>(b);
    }
    return s;
  }
  // Truncated to N bytes, padded with NUL.
  void poser(std::string_view s) {
    octets.fill(0);
    for (size_t i = 0; i < N && i < s.size(); ++i) octets[i] = static_cast<uint8_t>(s[i]);
  }
  bool operator==(const Code_enr&) const = default;
};

// Record of the exact-character file (ocr.zub, ocr.zu1..9): 405 bytes, numbered
// from 1, record n at byte (n - 1) x 405 + 1.
struct Enr_precis {
  static constexpr int kTaille = 405;
  Image_car image;
  Code_enr<5> code;
  bool operator==(const Enr_precis&) const = default;
};
static_assert(sizeof(Enr_precis) == 405);

// Record of the script file (script.zub, script.zu1..9): 410 bytes, a text of
// up to 10 characters.
struct Enr_script {
  static constexpr int kTaille = 410;
  Image_car image;
  Code_enr<10> texte;
  bool operator==(const Enr_script&) const = default;
};
static_assert(sizeof(Enr_script) == 410);

// etat_case values of a shape cell (a 5 x 5 block of the character image).
enum Etat_case : uint8_t {
  kCasePleine = 0,        // more than 10 ink cells
  kCasePartielle = 1,     // 1 to 10 ink cells
  kCaseIndifferente = 2,  // matches anything; set only in the shape editor
  kCaseVide = 3,          // no ink
};

// A character summarised as 8 rows of 16 cells, row by row.
struct grille_forme {
  static constexpr int kColonnes = 16;
  static constexpr int kLignes = 8;
  std::array<uint8_t, 128> cases{};
  uint8_t etat(int colonne, int ligne) const { return cases[ligne * kColonnes + colonne]; }
  bool operator==(const grille_forme&) const = default;
};
static_assert(sizeof(grille_forme) == 128);

// Slot of a shape file (forme.zub, forme.zu1..9): 133 bytes, slots 1..19999.
struct Enr_forme {
  static constexpr int kTaille = 133;
  static constexpr int kDernierEmplacement = 19999;
  grille_forme grille;
  Code_enr<5> code;
  bool operator==(const Enr_forme&) const = default;
};
static_assert(sizeof(Enr_forme) == 133);

// A grille_forme packed four cells a byte, the first cell in the low two bits.
struct signature_forme {
  std::array<uint8_t, 32> octets{};
  static signature_forme depuis(const grille_forme& g);
  // The grid packed: cell 4j + i is bits 2i and 2i + 1 of byte j.
  grille_forme grille() const;
  bool operator==(const signature_forme&) const = default;
};
static_assert(sizeof(signature_forme) == 32);

// Record of a compressed shape file (forme.cmp, forme.cm1..9): 37 bytes.
struct Enr_compresse {
  static constexpr int kTaille = 37;
  signature_forme signature;
  Code_enr<5> code;
  bool operator==(const Enr_compresse&) const = default;
};
static_assert(sizeof(Enr_compresse) == 37);

// One separated character. Boxes are in pixels of the work picture, 32-bit:
// a tall page at full size passes 32767 pixels.
struct Caractere {
  static constexpr float kRienTrouve = 3201.0f;
  int32_t car_x1 = 0, car_y1 = 0, car_x2 = 0, car_y2 = 0;
  // Best distance: 3201 = nothing found, 0 = exact match.
  float car_score = kRienTrouve;
  // Up to ten single-byte ANSI codes, 0 = none.
  std::array<int16_t, 10> car_codes{};
  int32_t car_ordre = 0;  // reading-order rank
  int16_t car_ligne = 0;  // nonzero: the character starts a line
};

// Indexed by the character's record number in OCR1.tmp, from 0.
using table_car_t = std::vector<Caractere>;

// The 28 extraction options in their saved order. Option buttons hold -1 (set)
// or 0, check boxes 1 or 0, gauges whole numbers.
struct Options_extraction {
  static constexpr int kNombre = 28;
  int filtre_aucun = -1;
  int filtre_et = 0;
  int filtre_ou = 0;
  int filtre_coller = 0;
  int forme_commencer = -1;
  int forme_terminer = 0;
  int forme_apres = 0;
  int largeur_filtre = 6;   // 1..80
  int hauteur_filtre = 6;   // 1..40
  int taille_image = 100;   // %
  int tolerance_ocr = 99;   // %
  int tolerance_maxi = 98;  // %
  int points_mini = 2;
  int points_maxi = 10000;
  int rapport_mini = 1;  // height/width
  int rapport_maxi = 1000;
  int recherche_minimale = 1;
  int formes_adaptees = 0;
  int niveau_orthographe = 0;
  int rechercher_existants = 0;
  int afficher_deroulement = 1;
  int pas_a_pas = 0;
  int tolerance_couleur = 40;  // %
  int encre_rouge = 0;
  int encre_vert = 0;
  int encre_bleu = 0;
  int sans_espaces = 0;
  int tolerance_forme_0 = 1;

  // Value number n (1..28) in saved order.
  int& valeur(int n);
  int valeur(int n) const;
  std::array<int, kNombre> valeurs() const;
  static Options_extraction depuis(const std::array<int, kNombre>& v);
  bool operator==(const Options_extraction&) const = default;
};

struct Configuration_nommee {
  std::string nom;  // Windows-1252, as typed
  Options_extraction options;
};

// The 17 head lines of scrivok.ini.
struct Reglages_fenetre {
  int16_t sauver_texte = 0;
  int16_t afficher_info_jour = 1;
  std::string reserve;  // line 3, copied as read
  int16_t texte_proportionnel = 0;
  bool barre_outils = true;
  bool barre_etat = true;
  int32_t couleur_texte = 0;  // R + 256 G + 65536 B
  int32_t couleur_fond = 0xFFFFFF;
  bool volet_image = true;
  int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;  // twips
  int32_t panneau_gauche = 0, panneau_haut = 0;            // pixels
  bool pas_a_pas = false;
  bool vue_schematique = false;
};
