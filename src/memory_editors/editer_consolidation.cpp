#include "memory_editors/editer_consolidation.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "common/records.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "memory/memoire_precise.h"

namespace {

constexpr const char* kTemporaire = "OCR.tmp";
// Records the reload reads at once.
constexpr int kEnregistrementsBloc = 40;
constexpr int64_t kDebutCode = Image_car::kTaille;

// The records that keep a text, in order. False when the file cannot be read.
bool contenu_consolide(const std::string& chemin, int64_t& longueur, std::string& contenu) {
  Binary_file f;
  // Opening for writing creates a missing file, which then consolidates to nothing.
  if (!f.open(chemin)) return false;
  f.close();
  std::string octets;
  if (!read_whole_file(chemin, octets)) return false;
  longueur = static_cast<int64_t>(octets.size());
  contenu.clear();
  contenu.reserve(octets.size());
  // A trailing partial record has a code past the end of the file: NUL, so it goes.
  for (size_t p = 0; p + Enr_precis::kTaille <= octets.size(); p += Enr_precis::kTaille) {
    const std::string_view enr(octets.data() + p, Enr_precis::kTaille);
    if (enr.substr(kDebutCode).find_first_not_of('\0') != std::string_view::npos) contenu.append(enr);
  }
  return true;
}

}  // namespace

bool consolider_fichier_precis() {
  fichiers_ouverts().close_all();
  const std::string chemin = chemin_programme(etat_memoire().fichiers.fichier_precis);
  const std::string temporaire = chemin_programme(kTemporaire);
  // Whatever OCR.tmp held goes first; only a file, never what stands in its place.
  std::error_code erreur;
  if (!systeme::est_dossier(temporaire, erreur)) systeme::supprimer(temporaire, erreur);

  int64_t longueur = -1;
  std::string contenu;
  const bool faite = contenu_consolide(chemin, longueur, contenu) && rewrite_atomically(chemin, temporaire, contenu);
  // A file left as it was is reloaded as it stands.
  if (!faite) longueur = -1;

  Avancement& barre = avancement();
  barre.etape(cp1252::from_utf8("Chargement de la mémoire"));
  barre.pourcentage(0);
  Cadre_chargement cadre;
  cadre.enregistrements_bloc = kEnregistrementsBloc;
  cadre.ceder = false;
  cadre.titre_reduit = false;
  cadre.longueur = longueur;
  charger_memoire_precise(cadre);
  barre.etape("Attente");
  barre.pourcentage(0);
  fichiers_ouverts().close_all();
  return faite;
}

std::string message_consolidation_impossible() {
  return cp1252::from_utf8(
      "La consolidation n'a pas pu être faite : le fichier de caractères précis n'a pas été modifié.");
}
