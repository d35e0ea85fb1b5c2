/*
 * Filters the fonts that really scale and picks a default among them. police_par_defaut tries the
 * preferred faces in turn through preferee, which looks for the Windows name before its twin, and
 * falls back on the current choice or the text area's face.
 */
#include "rtf/polices_rtf.h"

#include "common/cp1252.h"

namespace {

// The three faces the editor prefers, each with its metric-compatible twin,
// which Linux systems have in their place.
struct Face_preferee {
  const char* windows;  // in capitals
  const char* jumelle;  // in capitals
};
constexpr Face_preferee kPreferees[] = {
    {"TIMES NEW ROMAN", "LIBERATION SERIF"},
    {"ARIAL", "LIBERATION SANS"},
    {"COURIER NEW", "LIBERATION MONO"},
};

// The lowest index whose name in capitals is `nom`, -1 when none.
int premier(const std::vector<std::string>& liste, const char* nom) {
  // Just the list's name is put in capitals here, which is why the table's names must already be.
  for (size_t k = 0; k < liste.size(); ++k)
    if (cp1252::upper(liste[k]) == nom) return static_cast<int>(k);
  return -1;
}

int preferee(const std::vector<std::string>& liste, const Face_preferee& f) {
  // The Windows face wins even when its twin stands earlier in the list.
  const int k = premier(liste, f.windows);
  return k >= 0 ? k : premier(liste, f.jumelle);
}

}  // namespace

std::vector<std::string> polices_utilisables(
    const std::vector<std::string>& faces, const std::function<int(const std::string& face, double points)>& hauteur) {
  std::vector<std::string> gardees;
  for (const std::string& f : faces)
    if (hauteur(f, 3) > hauteur(f, 1)) gardees.push_back(f);
  return gardees;
}

int police_par_defaut(const std::vector<std::string>& liste, const std::string& face_zone,
                      std::optional<int> actuelle) {
  if (liste.empty()) return -1;
  int zone = -1;
  // Unlike the preferred faces, this name must match in case as well.
  for (size_t k = 0; k < liste.size(); ++k)
    if (liste[k] == face_zone) zone = static_cast<int>(k);
  const int times = preferee(liste, kPreferees[0]);
  if (times >= 0) return times;
  const int arial = preferee(liste, kPreferees[1]);
  if (arial >= 0) return arial;
  const int courier = preferee(liste, kPreferees[2]);
  // With "Liberation Mono" at 0 and the text area's face at 1, the result is 1: Courier gives way
  // to the face in use.
  if (courier >= 0) return zone >= 0 ? zone : courier;
  if (actuelle && *actuelle >= 0 && *actuelle < static_cast<int>(liste.size())) return *actuelle;
  return zone >= 0 ? zone : 0;
}
