/*
 * Keeps a library of pictures as one stock file of images laid end to end and an index with one
 * line of keywords and size per image. No position is stored: an image starts where the sizes of
 * the lines before it add up to, so line order and sizes must match the stock. Searches walk the
 * index and add up sizes. The operations that add, delete or compact first call
 * reprendre_bibliotheque, then read the index; adding and compacting also check it against the
 * stock's length. Keyword helpers beside them prepare the window's boxes and choose its commands.
 */
#include "writing_aid/bibliotheque_images.h"

#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/ensemble_fichiers.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"

namespace {

bool debute_par(std::string_view s, std::string_view debut) {
  if (s.size() < debut.size()) return false;
  for (size_t i = 0; i < debut.size(); ++i)
    if (cp1252::upper(static_cast<uint8_t>(s[i])) != cp1252::upper(static_cast<uint8_t>(debut[i]))) return false;
  return true;
}

// The keywords part of a line: everything before its sixth separator.
std::string_view partie_mots_cles(std::string_view ligne) {
  // The sixth separator stays in the result, since correspondance_mot_cle needs one after each
  // keyword. A line with fewer is cut at its first space, which keeps the size out of the search.
  size_t fin = 0;
  for (int k = 0; k < kNbMotsCles; ++k) {
    const size_t s = ligne.find(kSeparateurMotsCles, fin);
    if (s == std::string_view::npos) return ligne.substr(0, ligne.find(' '));
    fin = s + 1;
  }
  return ligne.substr(0, fin);
}

bool copier(const Binary_file& de, int64_t depuis, Binary_file& vers, int64_t a, int64_t taille) {
  return vers.copy_from(de, depuis, a, taille);
}

}  // namespace

int64_t taille_ligne_image(std::string_view ligne) {
  const size_t espace = ligne.find(' ');
  if (espace == std::string_view::npos) return 0;
  int64_t t = 0;
  // Reading stops at the first character that is not a digit: "120x" after the space gives 120,
  // and no digit gives 0.
  for (size_t i = espace + 1; i < ligne.size() && ligne[i] >= '0' && ligne[i] <= '9'; ++i) {
    // A size too long for 64 bits saturates instead of overflowing; image_dans_stock then refuses
    // it against the stock's length.
    if (t > (INT64_MAX - 9) / 10) return INT64_MAX;
    t = t * 10 + (ligne[i] - '0');
  }
  return t;
}

Ligne_image lire_ligne_image(std::string_view ligne) {
  Ligne_image l;
  const std::string_view mots = ligne.substr(0, std::min(ligne.find(' '), ligne.size()));
  size_t debut = 0;
  for (int k = 0; k < kNbMotsCles && debut <= mots.size(); ++k) {
    const size_t s = mots.find(kSeparateurMotsCles, debut);
    l.mots_cles[k] = std::string(mots.substr(debut, s == std::string_view::npos ? std::string_view::npos : s - debut));
    if (s == std::string_view::npos) break;
    debut = s + 1;
  }
  l.taille = taille_ligne_image(ligne);
  return l;
}

std::string cle_image(const Mots_cles& boites) {
  std::string cle;
  for (const auto& b : boites) {
    cle += b;
    cle += kSeparateurMotsCles;
  }
  return cle;
}

std::string ecrire_ligne_image(const Mots_cles& mots_cles, int64_t taille) {
  return cle_image(mots_cles) + " " + std::to_string(taille);
}

// The key closes each of its boxes with a separator, so a matching start means whole keywords
// agree, in order, case aside: "chat" does not match "chaton".
bool correspondance_exacte(std::string_view ligne, std::string_view cle) { return debute_par(ligne, cle); }

bool correspondance_mot_cle(std::string_view ligne, std::string_view mot) {
  if (mot.empty()) return false;
  const std::string_view mots = partie_mots_cles(ligne);
  size_t debut = 0;
  while (debut < mots.size()) {
    size_t fin = mots.find(kSeparateurMotsCles, debut);
    if (fin == std::string_view::npos) break;
    if (fin - debut == mot.size() && debute_par(mots.substr(debut), mot)) return true;
    debut = fin + 1;
  }
  return false;
}

bool correspondance_mots_cles(std::string_view ligne, const Mots_cles& boites) {
  for (const auto& b : boites)
    if (correspondance_mot_cle(ligne, b)) return true;
  return false;
}

std::optional<Image_trouvee> parcourir_index(const std::vector<std::string>& lignes, const Mots_cles& boites) {
  const std::string cle = cle_image(boites);
  int64_t position = 1;
  // position is 1-based: after sizes 100 and 50 the third image starts at 151. Deleted lines count
  // too, because their bytes are still in the stock. The first line that matches in either way
  // ends the walk.
  for (size_t i = 0; i < lignes.size(); ++i) {
    const int64_t taille = taille_ligne_image(lignes[i]);
    const bool exacte = correspondance_exacte(lignes[i], cle);
    if (exacte || correspondance_mots_cles(lignes[i], boites)) return Image_trouvee{i, position, taille, exacte};
    if (taille > INT64_MAX - position) return std::nullopt;
    position += taille;
  }
  return std::nullopt;
}

bool image_dans_stock(int64_t position, int64_t taille, int64_t longueur) {
  // Compared by subtraction, so a huge taille cannot overflow a sum. For a stock of 100 bytes,
  // position 101 passes with size 0 and fails with size 1.
  return position >= 1 && taille >= 0 && position - 1 <= longueur && taille <= longueur - (position - 1);
}

size_t ligne_hors_stock(const std::vector<std::string>& lignes, int64_t longueur_stock) {
  int64_t position = 1;
  for (size_t i = 0; i < lignes.size(); ++i) {
    const int64_t taille = taille_ligne_image(lignes[i]);
    if (!image_dans_stock(position, taille, longueur_stock)) return i + 1;
    position += taille;
  }
  return 0;
}

std::optional<int64_t> longueur_stock_images(const std::string& dossier) {
  const std::string chemin = dossier + kFichierStockImages;
  std::error_code ec;
  if (!systeme::existe(chemin, ec) && !ec) return 0;
  Binary_file f;
  if (!f.open(chemin, Binary_file::Mode::Lecture)) return std::nullopt;
  return f.length();
}

std::string message_index_endommage(size_t ligne) {
  return cp1252::from_utf8("Le fichier \"imgini.zub\" est endommagé: sa ligne ") + std::to_string(ligne) +
         cp1252::from_utf8(
             " annonce une image qui dépasse la fin du fichier \"imgbmp.zub\". La bibliothèque "
             "d'images est laissée telle qu'elle est.");
}

bool extraire_image(const std::string& stock, int64_t position, int64_t taille, const std::string& destination) {
  // Opening for writing keeps the bytes already there, so a longer old file would leave its tail
  // after the new image.
  systeme::retirer(destination);
  Binary_file vers;
  if (!vers.open(destination)) return false;
  Binary_file de;
  if (!de.open(stock, Binary_file::Mode::Lecture)) return true;
  return copier(de, position, vers, 1, taille);
}

bool stocker_image(const std::string& source, const std::string& stock, int64_t position) {
  Binary_file de;
  Binary_file vers;
  if (!de.open(source, Binary_file::Mode::Lecture) || !vers.open(stock)) return false;
  return copier(de, 1, vers, position, de.length());
}

// ---- What the library window does with the files.

namespace {

constexpr const char* kMarqueurBibliotheque = "imgini.jeu";

// The order is relied on: compacter_images takes [0] as the index and [1] as the stock.
std::vector<Remplacement_fichier> ensemble_bibliotheque(const std::string& dossier) {
  return {{dossier + kFichierIndexImagesTmp, dossier + kFichierIndexImages},
          {dossier + kFichierStockImagesTmp, dossier + kFichierStockImages}};
}

// A missing index reads as an empty one; one that cannot be examined (a link
// loop) is not taken for missing.
std::optional<std::vector<std::string>> lignes_index(const std::string& dossier) {
  std::error_code ec;
  if (!systeme::existe(dossier + kFichierIndexImages, ec) && !ec) return std::vector<std::string>{};
  return read_lines(dossier + kFichierIndexImages);
}

}  // namespace

bool ligne_image_supprimee(std::string_view ligne) {
  return ligne.substr(0, kNbMotsCles + 1) == std::string(kNbMotsCles, kSeparateurMotsCles) + " ";
}

Mots_cles tasser_mots_cles(Mots_cles b) {
  bool vide = true;
  for (const auto& m : b) vide = vide && m.empty();
  // With every box empty, the loop below would turn for ever.
  if (vide) return b;
  // Only leading gaps close: "", "", "mer", "", "bleu", "" becomes "mer", "", "bleu" and three
  // empty boxes.
  while (b[0].empty()) {
    for (int k = 1; k < kNbMotsCles; ++k) b[k - 1] = std::move(b[k]);
    b[kNbMotsCles - 1].clear();
  }
  return b;
}

Mots_cles mots_cles_de_ligne(std::string_view ligne) {
  Mots_cles b;
  std::string courant;
  int k = 0;
  for (char c : ligne) {
    if (c != kSeparateurMotsCles) {
      courant += c;
      continue;
    }
    b[k++] = std::move(courant);
    courant.clear();
    // Stops before k can index past the last box. A word not closed by a separator is not stored.
    if (k == kNbMotsCles) break;
  }
  return b;
}

std::string entree_liste_images(std::string_view ligne) {
  std::string e;
  // Separators in a row give one space and leading ones none, so a deleted line gives an empty
  // entry.
  for (char c : ligne.substr(0, ligne.find(' '))) {
    if (c != kSeparateurMotsCles) e += c;
    else if (!e.empty() && e.back() != ' ') e += ' ';
  }
  return e;
}

Commandes_mots_cles controler_mot_cle(const Mots_cles& b, bool image_chargee) {
  Commandes_mots_cles c;
  // A space or a separator inside a box would shift the fields of the index line, so the checks
  // stop here with raz_change off.
  for (const auto& m : b)
    if (m.find(' ') != std::string::npos || m.find(kSeparateurMotsCles) != std::string::npos) {
      c.raz_change = false;
      return c;
    }
  bool vide = true;
  for (const auto& m : b) vide = vide && m.empty();
  // The key of empty boxes is how a deleted line starts, so this returns before chercher and
  // supprimer are set.
  if (vide) return c;
  c.raz = true;
  for (int i = 0; i < kNbMotsCles; ++i)
    for (int j = i + 1; j < kNbMotsCles; ++j)
      if (!b[i].empty() && b[i] == b[j]) return c;
  c.chercher = c.supprimer = true;
  c.ajouter = image_chargee;
  return c;
}

std::optional<std::string> filtre_fichiers_image(const std::string& dossier_liste, const std::string& dossier_prog,
                                                 int type_fichiers) {
  std::error_code ec;
  const std::filesystem::path liste = systeme::chemin_reel(dossier_liste, ec);
  const std::filesystem::path prog = systeme::chemin_reel(dossier_prog, ec);
  // Component by component: /a/bc is not below /a/b.
  auto l = liste.begin();
  auto p = prog.begin();
  for (; p != prog.end() && l != liste.end(); ++p, ++l) {
    if (p->empty()) continue;  // the trailing "/" of the program folder
    if (*p != *l) break;
  }
  while (p != prog.end() && p->empty()) ++p;
  // Every component of the program folder was matched, so the list folder is that folder or lies
  // below it.
  if (p == prog.end()) return std::nullopt;
  return type_fichiers == 0 ? "*.bmp" : "*.*";
}

bool entete_image_connue(std::string_view d) {
  auto commence = [d](std::string_view debut) { return d.substr(0, debut.size()) == debut; };
  using namespace std::string_view_literals;
  // The literals with zero bytes need sv: made from a plain char pointer, the view would be empty
  // and match any input.
  if (commence("BM") || commence("\0\0\1\0"sv) || commence("\0\0\2\0"sv) || commence("\xFF\xD8\xFF") ||
      commence("GIF87a") || commence("GIF89a") || commence("\x89PNG\r\n\x1A\n") || commence("\xD7\xCD\xC6\x9A"))
    return true;
  // A metafile without its placeable header: type 1 (memory) or 2 (disk), header of 9 words.
  return d.size() >= kOctetsEnteteImage && (d[0] == 1 || d[0] == 2) && d.substr(1, 3) == "\0\x09\0"sv;
}

Copie_image copier_image_choisie(const std::string& source, const std::string& destination, int64_t taille_maximale) {
  std::error_code ec;
  if (!systeme::est_fichier(source, ec)) return Copie_image::illisible;
  if (systeme::meme_fichier(source, destination, ec)) return Copie_image::illisible;
  {
    Binary_file f;
    if (!f.open(source, Binary_file::Mode::Lecture)) return Copie_image::illisible;
    // Length and header are tested on the open file before read_whole_file brings all of it into
    // memory.
    if (f.length() > taille_maximale || !entete_image_connue(f.read_available(1, kOctetsEnteteImage)))
      return Copie_image::format_incorrect;
  }
  std::string octets;
  if (!read_whole_file(source, octets)) return Copie_image::illisible;
  return rewrite_atomically(destination, destination + ".tmp", octets) ? Copie_image::faite : Copie_image::illisible;
}

Ajout_image ajouter_image(const std::string& dossier, const Mots_cles& boites, const std::string& image) {
  // Comes before the index is read, because it may replace the index and the stock, and lines read
  // earlier would then be out of date.
  reprendre_bibliotheque(dossier);
  const auto lignes = lignes_index(dossier);
  if (!lignes) return Ajout_image::index_non_ecrit;
  const auto longueur_stock = longueur_stock_images(dossier);
  if (!longueur_stock) return Ajout_image::image_non_ecrite;
  if (ligne_hors_stock(*lignes, *longueur_stock) != 0) return Ajout_image::index_endommage;
  int64_t somme = 0;
  for (const auto& l : *lignes) somme += taille_ligne_image(l);
  Binary_file f;
  if (!f.open(image, Binary_file::Mode::Lecture)) return Ajout_image::image_non_ecrite;
  const int64_t taille = f.length();
  f.close();
  // The image goes in before its line. It is placed after the last indexed image, not at the end
  // of the file, so bytes left by an addition whose line was not written are overwritten by the
  // next one.
  if (!stocker_image(image, dossier + kFichierStockImages, somme + 1)) return Ajout_image::image_non_ecrite;
  std::vector<std::string> nouvelles = *lignes;
  nouvelles.push_back(ecrire_ligne_image(boites, taille));
  return write_lines_atomically(dossier + kFichierIndexImages, dossier + kFichierIndexImagesTmp, nouvelles)
             ? Ajout_image::fait
             : Ajout_image::index_non_ecrit;
}

int supprimer_ligne_image(const std::string& dossier, const std::string& attendue, int64_t taille) {
  reprendre_bibliotheque(dossier);
  auto lignes = lignes_index(dossier);
  if (!lignes) return 0;
  // The size stays on the deleted line, and taille must be the one the line had: without it, later
  // images would be looked for too early in the stock.
  const std::string supprimee = std::string(kNbMotsCles, kSeparateurMotsCles) + " " + std::to_string(taille);
  int remplacees = 0;
  for (auto& l : *lignes)
    if (l == attendue) {
      l = supprimee;
      ++remplacees;
    }
  if (remplacees == 0) return 0;
  return write_lines_atomically(dossier + kFichierIndexImages, dossier + kFichierIndexImagesTmp, *lignes) ? remplacees
                                                                                                          : 0;
}

Compactage_images compacter_images(const std::string& dossier) {
  reprendre_bibliotheque(dossier);
  const auto lignes = lignes_index(dossier);
  if (!lignes) return Compactage_images::echec;
  const auto longueur_stock = longueur_stock_images(dossier);
  if (!longueur_stock) return Compactage_images::echec;
  if (ligne_hors_stock(*lignes, *longueur_stock) != 0) return Compactage_images::index_endommage;
  bool supprimees = false;
  for (const auto& l : *lignes) supprimees = supprimees || ligne_image_supprimee(l);
  if (!supprimees) return Compactage_images::fait;
  Binary_file ancien;
  const bool stock = ancien.open(dossier + kFichierStockImages, Binary_file::Mode::Lecture);
  const auto ensemble = ensemble_bibliotheque(dossier);
  Binary_file nouveau;
  systeme::retirer(ensemble[1].temporaire);
  if (!nouveau.open(ensemble[1].temporaire)) return Compactage_images::echec;
  std::vector<std::string> gardees;
  int64_t position = 1;
  int64_t ecrits = 0;
  bool ok = true;
  // position advances over every line, ecrits only over kept ones: with sizes 100, 50 (deleted)
  // and 30, the third image is copied from 151 to 101.
  for (const auto& l : *lignes) {
    const int64_t taille = taille_ligne_image(l);
    if (!ligne_image_supprimee(l)) {
      gardees.push_back(l);
      if (stock) ok = copier(ancien, position, nouveau, ecrits + 1, taille) && ok;
      ecrits += taille;
    }
    position += taille;
  }
  ok = ok && nouveau.flush();
  nouveau.close();
  ok = ok && ecrire_fichier_durable(ensemble[0].temporaire, join_lines(gardees));
  // Both temporary files must be complete before the exchange; until then the old pair is
  // untouched, so removing them undoes the work.
  if (!ok) {
    for (const auto& r : ensemble) systeme::retirer(r.temporaire);
    return Compactage_images::echec;
  }
  // Index and stock change as a set, because a new index over the old stock would name the wrong
  // bytes.
  return valider_ensemble(dossier + kMarqueurBibliotheque, ensemble) ? Compactage_images::fait
                                                                     : Compactage_images::echec;
}

// Uses the same marker and the same set as compacter_images; the two must stay alike for an
// interrupted replacement to be recognised.
void reprendre_bibliotheque(const std::string& dossier) {
  reprendre_ensemble(dossier + kMarqueurBibliotheque, ensemble_bibliotheque(dossier));
}
