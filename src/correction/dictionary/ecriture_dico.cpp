/*
 * Builds the complete new contents of a dictionary in memory, then hands them to a single
 * replacement call. New entries become full lines, the old contents are brought to CR LF and
 * appended, and nothing is written before remplacer_fichier runs. The messages for a failed read
 * or rewrite are also built here, in code page 1252.
 */
#include "correction/dictionary/ecriture_dico.h"

#include "common/cp1252.h"
#include "common/text_file.h"
#include "correction/dictionary/ecriture_dico_internal.h"
#include "correction/dictionary/ligne_dico.h"

namespace {
ecriture_dico_internal::Remplacement_fichier& remplacement_installe() {
  // While this is empty, remplacer_fichier uses rewrite_atomically; once definir_remplacement has
  // filled it, the installed function takes over every rewrite.
  static ecriture_dico_internal::Remplacement_fichier f;
  return f;
}
}  // namespace

void ecriture_dico_internal::definir_remplacement(Remplacement_fichier f) { remplacement_installe() = std::move(f); }

bool remplacer_fichier(const std::string& chemin, const std::string& chemin_tmp, std::string_view contenu) {
  if (remplacement_installe()) return remplacement_installe()(chemin, chemin_tmp, contenu);
  return rewrite_atomically(chemin, chemin_tmp, contenu);
}

std::string lignes_crlf(std::string_view contenu) {
  const bool deja_crlf = [&] {
    if (contenu.empty()) return true;
    if (contenu.size() < 2 || contenu.substr(contenu.size() - 2) != "\r\n") return false;
    // A correct ending is not enough: "a\nb\r\n" ends well, but its first LF follows "a", so the
    // text is rebuilt.
    for (size_t p = contenu.find('\n'); p != std::string_view::npos; p = contenu.find('\n', p + 1))
      if (p == 0 || contenu[p - 1] != '\r') return false;
    return true;
  }();
  if (deja_crlf) return std::string(contenu);
  std::string out;
  // Each lone LF grows by one byte; an eighth more is enough when lines average eight bytes or
  // longer, and the 2 covers a missing last line end.
  out.reserve(contenu.size() + contenu.size() / 8 + 2);
  parcourir_lignes_fichier(contenu, [&](std::string_view ligne) {
    out.append(ligne);
    out.append("\r\n");
    return true;
  });
  return out;
}

std::string bloc_lignes_pleines(const std::vector<std::string>& entrees) {
  std::string out;
  size_t taille = 0;
  // Three bytes more per entry: the leading space, CR and LF.
  for (const auto& e : entrees) taille += e.size() + 3;
  out.reserve(taille);
  for (const auto& e : entrees) {
    out.append(ligne_dico_pleine(e));
    out.append("\r\n");
  }
  return out;
}

bool ecrire_dico_en_tete(const std::string& chemin, const std::string& chemin_tmp,
                         const std::vector<std::string>& entrees, std::string_view ancien) {
  std::string contenu = bloc_lignes_pleines(entrees);
  contenu.append(lignes_crlf(ancien));
  return remplacer_fichier(chemin, chemin_tmp, contenu);
}

std::string message_echec_ecriture(const std::string& nom_fichier) {
  return cp1252::from_utf8(" Le fichier ") + nom_fichier +
         cp1252::from_utf8(" n'a pas pu être réécrit : il est resté tel qu'il était.");
}

std::string message_dico_illisible(const std::string& nom_fichier) {
  return cp1252::from_utf8(" Le dictionnaire ") + nom_fichier +
         cp1252::from_utf8(" ne peut pas être lu : la commande est abandonnée et il n'a pas été modifié.");
}
