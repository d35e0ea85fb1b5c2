#include "writing_aid/bibliotheque_images.h"

#include <cstdio>

#include "common/binary_file.h"
#include "common/cp1252.h"

namespace {

// Bytes copied at once between the store and a picture file.
constexpr int64_t kMorceau = 1 << 20;

bool debute_par(std::string_view s, std::string_view debut) {
  if (s.size() < debut.size()) return false;
  for (size_t i = 0; i < debut.size(); ++i)
    if (cp1252::upper(static_cast<uint8_t>(s[i])) != cp1252::upper(static_cast<uint8_t>(debut[i]))) return false;
  return true;
}

// The keywords part of a line: everything before its sixth separator.
std::string_view partie_mots_cles(std::string_view ligne) {
  size_t fin = 0;
  for (int k = 0; k < kNbMotsCles; ++k) {
    const size_t s = ligne.find(kSeparateurMotsCles, fin);
    if (s == std::string_view::npos) return ligne.substr(0, ligne.find(' '));
    fin = s + 1;
  }
  return ligne.substr(0, fin);
}

bool copier(const BinaryFile& de, int64_t depuis, BinaryFile& vers, int64_t a, int64_t taille) {
  for (int64_t fait = 0; fait < taille;) {
    const std::string morceau = de.read_available(depuis + fait, std::min(kMorceau, taille - fait));
    if (morceau.empty()) return true;
    if (!vers.write(a + fait, morceau)) return false;
    fait += static_cast<int64_t>(morceau.size());
  }
  return true;
}

}  // namespace

int64_t taille_ligne_image(std::string_view ligne) {
  const size_t espace = ligne.find(' ');
  if (espace == std::string_view::npos) return 0;
  int64_t t = 0;
  for (size_t i = espace + 1; i < ligne.size() && ligne[i] >= '0' && ligne[i] <= '9'; ++i) {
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
  for (size_t i = 0; i < lignes.size(); ++i) {
    const int64_t taille = taille_ligne_image(lignes[i]);
    if (correspondance_exacte(lignes[i], cle) || correspondance_mots_cles(lignes[i], boites))
      return Image_trouvee{i, position, taille};
    position += taille;
  }
  return std::nullopt;
}

bool extraire_image(const std::string& stock, int64_t position, int64_t taille, const std::string& destination) {
  std::remove(destination.c_str());
  BinaryFile vers;
  if (!vers.open(destination)) return false;
  BinaryFile de;
  if (!de.open(stock, BinaryFile::Mode::Lecture)) return true;
  return copier(de, position, vers, 1, taille);
}

bool stocker_image(const std::string& source, const std::string& stock, int64_t position) {
  BinaryFile de;
  BinaryFile vers;
  if (!de.open(source, BinaryFile::Mode::Lecture) || !vers.open(stock)) return false;
  return copier(de, 1, vers, position, de.length());
}
