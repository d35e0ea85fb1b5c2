// The commands that delete or copy the four files of one set.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "memory_editors/jeux.h"
#include "recognition/forme.h"

namespace jeux {

const std::array<const char*, 4> kFichiersBase = {"ocr.bas", "forme.bas", "forme.ba1", "script.bas"};

std::array<std::string, 4> fichiers_du_jeu(int k) {
  const jeu_fichiers j = jeu_fichiers::du_jeu(k);
  return {j.fichier_precis, j.fichier_forme, j.fichier_compresse, j.fichier_script};
}

namespace {

// The sets the deletions name, and those a copy goes to.
constexpr int kPremierSupprime = 1;
constexpr int kPremierCopie = 2;
constexpr int kDernierJeu = 9;
// Bytes copied at a time.
constexpr size_t kMorceau = 1 << 16;

const std::string kSuiteActif =
    cp1252::from_utf8(" La mémoire sera réinitialisée lorsque vous quitterez la fenêtre de fichiers directeurs.");
const std::string kQuestionFichier = cp1252::from_utf8(
    "Etes-vous sur de vouloir supprimer ce fichier? Il sera définitivement détruit et ne pourra en aucun "
    "être récupéré.");
const std::string kQuestionFichiers = cp1252::from_utf8(
    "Etes-vous sur de vouloir supprimer ces fichiers? Ils seront définitivement détruits et ne pourront en "
    "aucun être récupérés.");
const std::string kFinQuestionCopie =
    cp1252::from_utf8("? Les fichiers actuels seront définitivement détruits et ne pourront en aucun être récupérés.");
const std::string kTitreCopie = cp1252::from_utf8("Créer une copie");

// One row of the commands' table.
struct Regle {
  Commande_jeu commande;
  const char* titre;        // of the question
  const char* titre_autre;  // of the question when K is not active, when it differs
  const char* question;     // the short question; the active set's adds kSuiteActif
  int premier_actif;        // first set the active test looks at; 0: no test
  bool drapeau_toujours;    // the flag rises on every Yes, active or not
};

std::string question_copie(const char* quoi) {
  return cp1252::from_utf8("Etes-vous sur de vouloir créer une copie des fichiers ") + quoi + kFinQuestionCopie;
}

const Regle& regle(Commande_jeu c) {
  static const std::string copie_standard = question_copie("standards");
  static const std::string copie_globaux = question_copie("globaux");
  static const std::string copie_base = question_copie("de base");
  static const std::string titre_precis = cp1252::from_utf8("Supprimer le fichier précis");
  static const std::string titre_compresse = cp1252::from_utf8("Supprimer le fichier compressé");
  static const Regle regles[] = {
      {Commande_jeu::supprimer_precis, titre_precis.c_str(), nullptr, kQuestionFichier.c_str(), kPremierSupprime,
       false},
      {Commande_jeu::supprimer_forme, "Supprimer le fichier de formes", nullptr, kQuestionFichier.c_str(), 0, false},
      {Commande_jeu::supprimer_compresse, titre_compresse.c_str(), nullptr, kQuestionFichier.c_str(), 0, false},
      {Commande_jeu::supprimer_script, "Supprimer le fichier de script", nullptr, kQuestionFichier.c_str(), 0, false},
      {Commande_jeu::supprimer_tout, "Supprimer les fichiers", "Supprimer des fichier", kQuestionFichiers.c_str(),
       kPremierSupprime, false},
      {Commande_jeu::copier_standard, kTitreCopie.c_str(), nullptr, copie_standard.c_str(), kPremierSupprime, false},
      // Set 1 is this copy's source: it is never found active.
      {Commande_jeu::copier_globaux, kTitreCopie.c_str(), nullptr, copie_globaux.c_str(), kPremierCopie, true},
      {Commande_jeu::copier_base, kTitreCopie.c_str(), nullptr, copie_base.c_str(), kPremierSupprime, true},
  };
  for (const Regle& r : regles)
    if (r.commande == c) return r;
  return regles[0];
}

bool est_copie(Commande_jeu c) {
  return c == Commande_jeu::copier_standard || c == Commande_jeu::copier_globaux || c == Commande_jeu::copier_base;
}

// The files a deletion takes, in order.
std::vector<std::string> a_supprimer(Commande_jeu c, int k) {
  const auto f = fichiers_du_jeu(k);
  switch (c) {
    case Commande_jeu::supprimer_precis: return {f[0]};
    case Commande_jeu::supprimer_forme: return {f[1]};
    case Commande_jeu::supprimer_compresse: return {f[2]};
    case Commande_jeu::supprimer_script: return {f[3]};
    default: return {f.begin(), f.end()};
  }
}

std::array<std::string, 4> sources(Commande_jeu c) {
  switch (c) {
    case Commande_jeu::copier_globaux: return fichiers_du_jeu(1);
    case Commande_jeu::copier_base: return {kFichiersBase[0], kFichiersBase[1], kFichiersBase[2], kFichiersBase[3]};
    default: return fichiers_du_jeu(0);
  }
}

bool existe(const std::string& chemin) { return systeme::etat_lien(chemin).has_value(); }

// `source` copied whole into the new file `temporaire`. A stale temporary
// (a file or a link, never followed) is removed first; anything else in its
// place makes the copy fail. The copy is on the disk when this returns true.
bool copier_vers(const std::string& source, const std::string& temporaire) {
  const auto o = ouvrir_remplacement(source, temporaire);
  if (!o) return false;
  std::string morceau(kMorceau, '\0');
  bool ok = true;
  while (ok) {
    const ssize_t lus = ::read(o->entree, morceau.data(), morceau.size());
    if (lus < 0 && errno == EINTR) continue;
    if (lus <= 0) {
      ok = lus == 0;
      break;
    }
    ok = ecrire_entier(o->sortie, std::string_view(morceau.data(), static_cast<size_t>(lus)));
  }
  ok = ::fsync(o->sortie) == 0 && ok;
  ok = ::close(o->sortie) == 0 && ok;
  ::close(o->entree);
  if (!ok) systeme::delier(temporaire);
  return ok;
}

void copier(Commande_jeu c, int k, Bilan_fichiers& b) {
  if (k < kPremierCopie || k > kDernierJeu) {
    b.sans_destination = true;
    return;
  }
  const auto de = sources(c);
  const jeu_fichiers jeu = jeu_fichiers::du_jeu(k);
  // A copy over this set that a kill cut short is finished or undone first.
  reprendre_jeu(jeu);
  const std::vector<Remplacement_fichier> tous = remplacements_jeu(jeu);
  std::vector<Remplacement_fichier> faites;
  bool ok = true;
  for (size_t i = 0; ok && i < de.size(); ++i) {
    const std::string source = chemin_programme(de[i]);
    if (!existe(source)) {
      b.absents.push_back(de[i]);
      continue;
    }
    // A folder in the destination's place cannot be replaced by a file.
    const auto destination = systeme::etat(tous[i].fichier);
    ok = !(destination && S_ISDIR(destination->st_mode)) && copier_vers(source, tous[i].temporaire);
    if (ok) faites.push_back(tous[i]);
  }
  // Only once every copy is whole does any destination change, and then all
  // of them together: renames a kill cuts short are finished at the next
  // opening of the set, and a commit that fails has removed its temporaries
  // or left its marker for that opening.
  if (ok && !faites.empty() && !valider_ensemble(marqueur_jeu(jeu), faites)) {
    b.copie_echouee = true;
    b.absents.clear();
    return;
  }
  if (!ok) {
    for (const Remplacement_fichier& r : faites) systeme::delier(r.temporaire);
    b.copie_echouee = true;
    b.absents.clear();
  }
}

void supprimer(Commande_jeu c, int k, Bilan_fichiers& b) {
  if (k < kPremierSupprime || k > kDernierJeu) return;
  for (const std::string& nom : a_supprimer(c, k)) {
    const std::string chemin = chemin_programme(nom);
    // A file that was never made is no failure; a folder is never removed.
    if (!systeme::delier(chemin) && errno != ENOENT) b.non_supprimes.push_back(nom);
  }
}

std::string liste(const std::vector<std::string>& noms) {
  std::string s;
  for (size_t i = 0; i < noms.size(); ++i) s += (i ? ", " : "") + noms[i];
  return s + ".";
}

}  // namespace

Decision decider(Commande_jeu c, int k, const std::string& fichier_precis) {
  const Regle& r = regle(c);
  Decision d;
  d.actif = r.premier_actif > 0 && k >= r.premier_actif && k <= kDernierJeu && !fichier_precis.empty() &&
            fichier_precis.back() == static_cast<char>('0' + k);
  d.question.texte = std::string(r.question) + (d.actif ? kSuiteActif : "");
  d.question.titre = !d.actif && r.titre_autre ? r.titre_autre : r.titre;
  d.leve_drapeau = d.actif || r.drapeau_toujours;
  d.desactive_edition = d.actif;
  return d;
}

Bilan_fichiers executer(Commande_jeu c, int k) {
  fichiers_ouverts().close_all();
  Bilan_fichiers b;
  if (est_copie(c)) copier(c, k, b);
  else supprimer(c, k, b);
  formes_modifiees();
  return b;
}

std::optional<Message> message_apres(Commande_jeu c, const Decision& d, const Bilan_fichiers& b) {
  std::string titre = d.question.titre;
  if (c == Commande_jeu::copier_globaux) titre = "Copie des fichiers globaux";
  if (c == Commande_jeu::copier_base) titre = "Copie des fichiers de base";
  if (b.sans_destination)
    return Message{cp1252::from_utf8("Aucun fichier n'a été copié : ce jeu de fichiers ne peut pas recevoir de copie."),
                   titre, true};
  if (b.copie_echouee)
    return Message{cp1252::from_utf8("La copie n'a pas pu être faite : aucun fichier de ce jeu n'a été remplacé."),
                   titre, true};
  if (!b.absents.empty())
    return Message{cp1252::from_utf8("Ces fichiers n'existent pas et n'ont pas été copiés : ") + liste(b.absents),
                   titre, true};
  if (!b.non_supprimes.empty())
    return Message{cp1252::from_utf8("Ces fichiers n'ont pas pu être supprimés : ") + liste(b.non_supprimes), titre,
                   true};
  if (c == Commande_jeu::copier_globaux)
    return Message{
        cp1252::from_utf8(
            "Les fichiers globaux ont été copiés dans dans ce dossier. Ces fichiers sont suffisants "
            "pour extraire presque tous les documents possibles. Suivant votre choix et vos documents, il ne "
            "vous reste qu'à les complèter ou supprimer le superflu."),
        titre, false};
  if (c == Commande_jeu::copier_base)
    return Message{cp1252::from_utf8(
                       "Les fichiers de base ont été copiés dans dans ce dossier. En Général, ces fichiers "
                       "sont suffisants pour extraire les documents de base. Suivant votre choix, vos documents, il ne "
                       "vous reste qu'à les complèter."),
                   titre, false};
  return std::nullopt;
}

}  // namespace jeux
