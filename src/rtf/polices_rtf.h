#pragma once
// The editor's font list and its default face.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Keeps the faces whose drawn height grows with their size: the height of a
// text at 3 points must exceed its height at 1 point. `hauteur(face, points)`
// gives a drawn height in pixels. The order is kept.
std::vector<std::string> polices_utilisables(const std::vector<std::string>& faces,
                                             const std::function<int(const std::string& face, double points)>& hauteur);

// The default face's index in `liste`, in this order of preference: Times New
// Roman (or its twin Liberation Serif), Arial (or Liberation Sans); else, when
// Courier New (or Liberation Mono) is listed, the text area's own face
// `face_zone` when listed, else Courier New. With none of the three:
// `actuelle` when it names an entry (the list was kept), else `face_zone`
// when listed, else entry 0. -1 only for an empty list.
int police_par_defaut(const std::vector<std::string>& liste, const std::string& face_zone,
                      std::optional<int> actuelle = std::nullopt);
