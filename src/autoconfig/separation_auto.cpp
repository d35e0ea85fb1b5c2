#include "autoconfig/separation_auto.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "common/binary_file.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "page/reglages_extraction.h"
#include "recognition/forme.h"
#include "recognition/groupe_encre.h"
#include "recognition/separation.h"

namespace {

// Background is skipped this many bytes at a time; also the guard written past the map.
constexpr int64_t kOctetsBloc = 80;
// Only a patch whose list went past this place is tested against the size limits.
constexpr int kPlaceFiltre = 25000;

}  // namespace

Resultat_separation_auto separer_auto(const std::string& carte, const Entree_separation_auto& e, table_car_t& table) {
  if (table.size() < static_cast<size_t>(kCaracteresMax)) table.resize(kCaracteresMax);
  Resultat_separation_auto r;
  const int64_t w = e.largeur_page;
  const auto l = static_cast<int64_t>(carte.size());
  if (w <= 0 || l <= 0) return r;
  // 80 zeros from the map's last byte on, then W more from the new last byte.
  const int64_t n = l + kOctetsBloc - 1;
  const int64_t longueur = n + w - 1;
  // 1-based, with room for the reads that reach past the end.
  std::vector<uint8_t> b(static_cast<size_t>(longueur + w + 2 * kOctetsBloc + 2), 0);
  std::memcpy(b.data() + 1, carte.data(), static_cast<size_t>(l - 1));
  // No ink in the first or the last column of a row: no patch runs round the edge.
  for (int64_t p = 1; p <= n; p += w) {
    b[static_cast<size_t>(p)] = 0;
    b[static_cast<size_t>(p + w - 1)] = 0;
  }
  const Options_extraction& o = e.options;
  Groupe_encre groupe(b, n, w);
  int64_t p = 1;
  while (p <= n && r.caracteres < kCaracteresMax) {
    const uint8_t* debut = b.data() + p;
    const void* trouve = std::memchr(debut, 1, kOctetsBloc);
    if (!trouve) {
      p += kOctetsBloc;
      continue;
    }
    const int64_t q = p + (static_cast<const uint8_t*>(trouve) - debut);
    p = q + 1;
    groupe.construire(q, o.filtre_coller != 0, o.largeur_filtre, o.hauteur_filtre);
    forme_trouvee() = static_cast<float>(groupe.fragments());
    const Caractere boite = groupe.boite(e.largeur_page, e.hauteur_page);
    Caractere& rangee = table[static_cast<size_t>(r.caracteres)];
    rangee.car_x1 = boite.car_x1;
    rangee.car_y1 = boite.car_y1;
    rangee.car_x2 = boite.car_x2;
    rangee.car_y2 = boite.car_y2;
    const int bw = boite.car_x2 - boite.car_x1;
    const int bh = boite.car_y2 - boite.car_y1;
    const int queue = groupe.queue();
    const bool hors_limites = bw < o.rapport_mini - 1 || bh < o.rapport_mini - 1 || bw > o.rapport_maxi ||
                              bh > o.rapport_maxi || queue > o.points_maxi || queue < o.points_mini;
    if (queue > kPlaceFiltre && hors_limites) continue;
    r.enregistrements.append(groupe.image(boite).chaine());
    ++r.caracteres;
  }
  forme_trouvee() = 0;
  return r;
}

Resultat_separation_auto separation_caracteres_auto(const std::string& carte, const Reglages_extraction& r,
                                                    int largeur_page, int hauteur_page) {
  Entree_separation_auto e;
  e.options = r.options();
  e.largeur_page = largeur_page;
  e.hauteur_page = hauteur_page;
  Resultat_separation_auto s = separer_auto(carte, e, table_car());
  Open_files& f = fichiers_ouverts();
  f.close_all();
  const std::string chemin = chemin_programme("OCR1.tmp");
  std::error_code ec;
  systeme::supprimer(chemin, ec);
  if (f.open(2, chemin)) f.file(2).write(1, s.enregistrements);
  f.close_all();
  return s;
}
