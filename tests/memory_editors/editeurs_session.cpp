#include "editeurs_session.h"

#include "common/binary_file.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/multific.h"
#include "page/reglages_extraction.h"
#include "platform/testing.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"

namespace editeurs_test {

Principale::Principale() {
  set_Caption("OCR");
  Image1.Paint = [this] { ++repeints; };
}

void Editeurs::SetUp() {
  etat_memoire() = Etat_memoire{};
  reglages_extraction() = Reglages_extraction();
  etat_extraction().formes_adaptees = 0;
  memoire_formes().invalider();
  memoire_precise().vider_tout();
  fichiers_ouverts().close_all();
  definir_avancement(&barre);
  principale.Show();
}

void Editeurs::TearDown() {
  // First, because the editors hold a pointer to principale, a member of this fixture.
  forms::detruire_fenetres_memoire();
  reglages_extraction() = Reglages_extraction();
  definir_avancement(nullptr);
  fichiers_ouverts().close_all();
}

std::vector<std::string> art_numero(int i) { return {std::string(static_cast<size_t>(i % 80), ' ') + "!"}; }

fixtures::Precise_entry enregistrement(int i, const std::string& code) { return {art_numero(i), code}; }

void ecrire_formes(const std::string& chemin, const std::vector<std::string>& codes) {
  std::vector<fixtures::Shape_entry> entrees;
  for (size_t s = 1; s <= codes.size(); ++s) {
    // Slot s's grid: a full cell at s mod 128 on an empty grid.
    std::vector<std::string> art(8, std::string(16, ' '));
    // Slot 21 inks row 1, column 5; slot 128 wraps to row 0, column 0.
    art[(s % 128) / 16][s % 16] = '!';
    entrees.push_back({art, codes[s - 1]});
  }
  fixtures::write_shape_file(chemin, entrees);
}

std::string emplacement(const std::string& chemin, int s) {
  const std::string octets = fixtures::read_file(chemin);
  const size_t debut = static_cast<size_t>(s - 1) * Enr_forme::kTaille;
  if (debut >= octets.size()) return {};
  return octets.substr(debut, Enr_forme::kTaille);
}

}  // namespace editeurs_test
