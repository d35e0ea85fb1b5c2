#pragma once
// The tip of the day without its window: the tips' texts, the draw that
// shows every tip once before any comes again, and the blinking of the
// seven letters down the window's edge.
#include <array>
#include <functional>
#include <string>

// Numbers are drawn from 1 to 1000; tips 1 to 187 have a text.
inline constexpr int kNumerosInfos = 1000;
inline constexpr int kInfosEcrites = 187;

// The text of tip n (Windows-1252, CR LF inside), "" when n has none.
const std::string& texte_info(int n);

// "Information du jour (N° n)", Windows-1252.
std::string titre_info(int n);

// One flag per number 0 to 1000, set once the number has been drawn; they
// last for the run and are all cleared together once every number 1 to 1000
// is flagged.
struct Infos_vues {
  std::array<bool, kNumerosInfos + 1> vue{};
  bool toutes_vues() const;  // numbers 1 to 1000
  void effacer() { vue.fill(false); }
};

// One request of "Information suivante": the number of the tip to show,
// never one already flagged, flagging every number it meets. `tirage` gives
// the generator's next number in [0, 1) after seeding it from the time of
// day; after 200 draws that meet flagged numbers the request walks upward
// from the last number drawn instead. 0 only when no tip has a text.
int info_suivante(Infos_vues& vues, const std::function<double()>& tirage);

// The letter animation, advanced every 200 ms: a step 0 to 5 within a
// pattern 0 to 4; a whole cycle is 30 ticks.
struct Animation_info {
  int pas_animation = 0;
  int motif_animation = 0;
};
inline constexpr int kLettresInfo = 7;
// Advances the step and tells which of the seven letters are visible.
std::array<bool, kLettresInfo> animer_titre_info(Animation_info& a);
