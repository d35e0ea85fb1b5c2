#pragma once
// The sentence checker of the aid window: the sentence around a position of
// the result text, its words looked up in the base, fifteen counters and the
// advice they give.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "writing_aid/instantane_base.h"

// The sentence around the 1-based position p: from just after the last
// ". ", "? ", "! ", ".", "?" or "!" before a line end, or empty line before p,
// to the first such end at or after p (the mark belongs to the sentence; an
// empty line does not). Line breaks inside stay. "" when p < 1.
std::string extraire_phrase(std::string_view texte, long long p);

struct Compteurs_phrase {
  int nb_mots = 0;
  int nb_inconnus = 0;  // no line of the base, or "Mot indéfini"
  int nb_verbes = 0;
  int nb_verbes_conjugues = 0;
  int nb_invariables = 0;
  int nb_mots_communs = 0;
  int nb_feminins = 0;  // nouns and adjectives, by their first flag
  int nb_masculins = 0;
  int nb_pluriels = 0;  // by their second flag
  int nb_singuliers = 0;
  int nb_virgules = 0;
  int nb_deux_points = 0;
  int nb_mots_doubles = 0;  // a word of three letters or more written twice in a row
  int nb_verbes_doubles = 0;
  int nb_repetitions = 0;  // a word found again further on, also inside a longer word
  bool operator==(const Compteurs_phrase&) const = default;
};

// The word scan: words end at spaces, ";", "?", "!", ":", "," and CR LF;
// letters, "'" and "-" make them, every other character (full stop, digits,
// quotes …) is dropped without ending a word. Each word is looked up in
// small letters (the first equal line wins).
Compteurs_phrase compter_phrase(std::string_view phrase, const Base_mots& base);

inline constexpr int kEmplacementsConseils = 9;
inline constexpr int kConseilAucuneErreur = 0;
inline constexpr int kConseilMajuscule = 1;
inline constexpr int kConseilPointFinal = 2;

// The advice for a sentence, in test order, at most nine (the rest dropped):
// 1 a small letter at the start (or after one space), 2 no final ".", "?" or
// "!", 3 to 19 from the counters, 0 when none holds. None for the empty
// sentence.
std::vector<int> conseils_phrase(std::string_view phrase, const Base_mots& base);
// The message of each code, 0 to 19.
const std::string& message_conseil(int code);

// Where "&Corriger" finds the sentence in the text: its first exact
// occurrence b with b <= p <= b + its length; 0 when no occurrence holds p.
size_t occurrence_phrase(std::string_view texte, std::string_view phrase, size_t p);
