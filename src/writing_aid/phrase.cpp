/*
 * Cuts the sentence around a position out of a text, counts its words by class and turns the
 * counts into advice. conseils_phrase runs compter_phrase, which splits the sentence and hands
 * each finished word to classer; classer looks it up in the base and fills the counters. The
 * resulting codes index the table of message_conseil. Texts are Windows-1252, one byte per
 * character, and positions given to or returned by the public functions are 1-based with 0 for
 * none. Nothing is remembered between calls.
 */
#include "writing_aid/phrase.h"

#include <array>

#include "common/cp1252.h"
#include "writing_aid/liste_mots.h"

namespace {

// Words of this many letters or fewer never count as repeated.
constexpr size_t kLongueurRepetition = 2;
// The counters' thresholds of advice 9 to 16.
constexpr int kVirgulesMaximales = 5;
// The limits are compared with a strict "greater than": one colon passes, the second brings advice
// 10.
constexpr int kDeuxPointsMaximaux = 1;
constexpr int kInfinitifsMaximaux = 5;
constexpr int kMotsMaximaux = 30;
constexpr int kMotsDoublesMaximaux = 2;
constexpr int kVerbesDoublesMaximaux = 1;
constexpr int kRepetitionsMaximales = 3;
constexpr int kInconnusMaximaux = 9;

bool fin_phrase(char c) { return c == '.' || c == '?' || c == '!'; }

// 0-based i: a sentence ends at i (". ", or the mark before a CR).
bool fin_de_phrase_a(std::string_view t, size_t i) {
  // A mark on the very last byte is not reported; extraire_phrase runs to the end of the text by
  // default, so it needs no end there.
  return i + 1 < t.size() && fin_phrase(t[i]) && (t[i + 1] == ' ' || t[i + 1] == '\r');
}

// i must not exceed the text's length, or substr throws; with fewer than four bytes left the
// comparison is simply false.
bool ligne_vide_a(std::string_view t, size_t i) { return t.substr(i, 4) == "\r\n\r\n"; }

// Counts one finished word, first by class and flags, then as a repeat of what follows. A word
// absent from the base adds to nb_mots and nb_inconnus and goes no further.
void classer(std::string_view phrase, const std::string& mot, size_t k, const Base_mots& base, Compteurs_phrase& c) {
  ++c.nb_mots;
  const uint32_t n = base.premiere_egale(cp1252::upper(mot));
  if (n == 0) {
    ++c.nb_inconnus;
    return;
  }
  const Fiche_mot f = base.fiche(n);
  // Bit 0 is "Conjugué" for a verb, "Féminin" for nouns and adjectives;
  // bit 1 "Pluriel" for both.
  const bool premier_drapeau = f.drapeaux_mot & 1;
  const bool second_drapeau = f.drapeaux_mot & 2;
  switch (f.type_mot) {
    case kVerbe:
      ++c.nb_verbes;
      if (premier_drapeau) ++c.nb_verbes_conjugues;
      break;
    case kMotInvariable: ++c.nb_invariables; break;
    case kMotCommun:
    case kAdjectif:
      if (f.type_mot == kMotCommun) ++c.nb_mots_communs;
      // The conditional picks the counter itself, so exactly one of each pair grows: flags of 3
      // count as feminine and plural, flags of 0 as masculine and singular.
      ++(premier_drapeau ? c.nb_feminins : c.nb_masculins);
      ++(second_drapeau ? c.nb_pluriels : c.nb_singuliers);
      break;
    case kMotIndefini: ++c.nb_inconnus; break;
    default: break;
  }
  // Short words such as "de" recur in normal prose and stop here, already counted by class.
  if (mot.size() <= kLongueurRepetition) return;
  // k is the 1-based position of what ended the word: the text after it.
  const std::string_view apres = phrase.substr(std::min(k, phrase.size()));
  // In "bien bien." the first word ends at the space, k is 5 and the rest is "bien.": same bytes,
  // then a full stop, so it is a double. The size test comes first because the byte after the
  // match is read. Capitals matter: "Bien bien." is no double.
  const bool repete = apres.size() > mot.size() && apres.substr(0, mot.size()) == mot &&
                      std::string_view(" ,:;.").find(apres[mot.size()]) != std::string_view::npos;
  // Adjectives take the default branch and count neither as doubles nor as repetitions.
  switch (f.type_mot) {
    case kMotInvariable:
    case kMotCommun:
    case kMotIndefini:
      if (repete) ++c.nb_mots_doubles;
      // The search skips the first byte of what follows, so an immediate double is not found here
      // again: for "bien bien." it starts at "ien.". A repeat further on is found.
      if (k + 1 < phrase.size() && phrase.find(mot, k + 1) != std::string_view::npos) ++c.nb_repetitions;
      break;
    case kVerbe:
      if (repete) ++c.nb_verbes_doubles;
      break;
    default: break;
  }
}

}  // namespace

// Walks forward twice: up to p, keeping the last sentence start met, then from p to the first end.
// In "Un. Deux. Trois." with p = 6, the mark at 3 sets the start to 5 and the mark at 9 sets the
// end, which gives "Deux.".
std::string extraire_phrase(std::string_view t, long long p) {
  if (p < 1) return {};
  const size_t pos = static_cast<size_t>(p);
  size_t debut = 1;
  for (size_t f = 1; f < pos && f <= t.size(); ++f) {
    const size_t i = f - 1;
    // f is the 1-based place of the mark: f + 2 steps over the mark and a space, f + 3 over the
    // mark and CR LF, f + 4 over the two line breaks of an empty line.
    if (i + 1 < t.size() && fin_phrase(t[i]) && t[i + 1] == ' ') debut = f + 2;
    else if (i + 1 < t.size() && fin_phrase(t[i]) && t[i + 1] == '\r') debut = f + 3;
    else if (ligne_vide_a(t, i)) debut = f + 4;
  }
  size_t fin = t.size();
  for (size_t b = pos; b + 1 <= t.size() && b < t.size(); ++b) {
    if (fin_de_phrase_a(t, b - 1)) {
      fin = b;
      break;
    }
    if (ligne_vide_a(t, b - 1)) {
      fin = b - 1;
      break;
    }
  }
  // Nothing is left when the start falls past the end: in "Un. " with p = 4 the next sentence
  // would start at 5, beyond the four bytes.
  if (fin < debut || debut > t.size()) return {};
  return std::string(t.substr(debut - 1, fin - debut + 1));
}

Compteurs_phrase compter_phrase(std::string_view s, const Base_mots& base) {
  Compteurs_phrase c;
  std::string mot;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto ch = static_cast<uint8_t>(s[i]);
    bool fin = false;
    if (i + 1 < s.size() && ch == '\r' && s[i + 1] == '\n') {
      // Steps onto the LF so that the pair ends a word once, and the i + 1 given to classer lies
      // after both bytes.
      ++i;
      fin = true;
    } else if (ch == ' ' || ch == ';' || ch == '?' || ch == '!') {
      fin = true;
    } else if (ch == ':') {
      ++c.nb_deux_points;
      fin = true;
    } else if (ch == ',') {
      ++c.nb_virgules;
      fin = true;
    } else {
      if (lettre_mot(ch) || ch == '\'' || ch == '-') mot += static_cast<char>(ch);
      // The last byte closes the word too, even a dropped one such as the final full stop;
      // otherwise the last word would never be counted.
      fin = i + 1 == s.size();
    }
    // Separators in a row, such as a comma and a space, leave mot empty and count no word.
    if (fin && !mot.empty()) classer(s, mot, i + 1, base, c);
    if (fin) mot.clear();
  }
  return c;
}

std::vector<int> conseils_phrase(std::string_view s, const Base_mots& base) {
  std::vector<int> codes;
  if (s.empty()) return codes;
  auto conseil = [&codes](bool donne, int code) {
    // Codes arrive in test order, so once nine are held it is the later tests that lose their
    // place.
    if (donne && codes.size() < kEmplacementsConseils) codes.push_back(code);
  };
  const auto premier = static_cast<uint8_t>(s[0]);
  conseil(petite_lettre(premier) || (premier == ' ' && s.size() > 1 && petite_lettre(static_cast<uint8_t>(s[1]))),
          kConseilMajuscule);
  conseil(!fin_phrase(s.back()), kConseilPointFinal);
  const Compteurs_phrase c = compter_phrase(s, base);
  conseil(c.nb_mots_communs == 0 && c.nb_invariables == 0, 3);
  conseil(c.nb_verbes != 0 && c.nb_verbes_conjugues == 0, 4);
  conseil(c.nb_verbes == 0, 5);
  // Advice 6, 7 and 8 exclude one another: one plural and one singular give 6, three plurals and
  // one singular 7, one plural and three singulars 8, two of each none. Advice 17 to 19 do the
  // same with genders.
  conseil(c.nb_pluriels == 1 && c.nb_singuliers == 1, 6);
  conseil(c.nb_pluriels > 1 && c.nb_singuliers == 1, 7);
  conseil(c.nb_pluriels == 1 && c.nb_singuliers > 1, 8);
  conseil(c.nb_virgules > kVirgulesMaximales, 9);
  conseil(c.nb_deux_points > kDeuxPointsMaximaux, 10);
  // The difference is the number of verbs without the conjugated flag; the sixth one brings the
  // advice.
  conseil(c.nb_verbes - c.nb_verbes_conjugues > kInfinitifsMaximaux, 11);
  conseil(c.nb_mots > kMotsMaximaux, 12);
  conseil(c.nb_mots_doubles > kMotsDoublesMaximaux, 13);
  conseil(c.nb_verbes_doubles > kVerbesDoublesMaximaux, 14);
  conseil(c.nb_repetitions > kRepetitionsMaximales, 15);
  conseil(c.nb_inconnus > kInconnusMaximaux, 16);
  conseil(c.nb_feminins == 1 && c.nb_masculins == 1, 17);
  conseil(c.nb_feminins > 1 && c.nb_masculins == 1, 18);
  conseil(c.nb_feminins == 1 && c.nb_masculins > 1, 19);
  if (codes.empty()) codes.push_back(kConseilAucuneErreur);
  return codes;
}

// The table's order is the numbering used by conseils_phrase, so a message inserted in the middle
// would shift all those after it.
const std::string& message_conseil(int code) {
  // clang-format off
  static const std::array<std::string, 20> messages = {
      cp1252::from_utf8("Scrivok n'a décelé aucune erreur dans votre phrase."),
      cp1252::from_utf8("Placez une majuscule en début de votre phrase."),
      cp1252::from_utf8("En principe, votre phrase devrait se terminer par un point, un point d'interrogation,..."),
      cp1252::from_utf8("Vérifiez si votre phrase contient un sujet, verbe,..."),
      cp1252::from_utf8("Scrivok n'a pas trouvé de verbe conjugué dans votre phrase."),
      cp1252::from_utf8("Scrivok n'a pas trouvé de verbe (à l'infinitif ou conjugué) dans votre phrase."),
      cp1252::from_utf8("Vérifiez les occords entre mots/adjectifs..."),
      cp1252::from_utf8("Un seul mot au singulier pour plusieurs au pluriel a été trouvé. Vérifiez si tous les mots sont "
           "correctement accordés."),
      cp1252::from_utf8("Un seul mot au pluriel pour plusieurs au singulier a été trouvé. Vérifiez si tous les mots sont "
           "correctement accordés."),
      cp1252::from_utf8("Essayez de réduire votre phrase, restructurez-la correctement ou séparez-là en plusieur."),
      cp1252::from_utf8("Votre phrase contient plusieur définitions. Restructurez-la correctement ou séparez-là en plusieur."),
      cp1252::from_utf8("Evitez un style lourd en employant de nombreux verbes à l'infinitif."),
      cp1252::from_utf8("Votre phrase est trop longue. Evitez un style lourd en la fractionnant."),
      cp1252::from_utf8("Votre phrase contient des mots doubles. Sauf pour insister, évitez un style lourd en la fractionnant."),
      cp1252::from_utf8("Votre phrase contient des verbes doubles. Sauf pour insister sur un fait, évitez un style lourd en la "
           "fractionnant."),
      cp1252::from_utf8("Votre phrase contient beaucoup de répétitions ou consonnances. Evitez un style lourd en la fractionnant."),
      cp1252::from_utf8("Votre phrase contient beaucoup inconnus pour SCRIVOK. Vérifiez en le contenu, utilisez éventuellement un "
           "langage simple."),
      cp1252::from_utf8("Vérifiez les occords (féminin/masculin) entre mots/adjectifs..."),
      cp1252::from_utf8("Un seul mot au masculin pour plusieurs au féminin a été trouvé. Vérifiez si tous les mots sont "
           "correctement accordés."),
      cp1252::from_utf8("Un seul mot au féminin pour plusieurs au masculin a été trouvé. Vérifiez si tous les mots sont "
           "correctement accordés."),
  };
  // clang-format on
  static const std::string aucun;
  // Both results are static strings, so the returned reference stays valid; a code outside the
  // table gives the empty one.
  return code >= 0 && code < static_cast<int>(messages.size()) ? messages[code] : aucun;
}

size_t occurrence_phrase(std::string_view texte, std::string_view phrase, size_t p) {
  if (phrase.empty()) return 0;
  // With "Oui. Oui. Non.", the sentence "Oui." and p = 7, the first match covers 1 to 5 and is
  // refused; the next starts at 6 and is returned.
  for (size_t a = 0;;) {
    const size_t i = texte.find(phrase, a);
    if (i == std::string_view::npos) return 0;
    const size_t b = i + 1;
    if (b <= p && p <= b + phrase.size()) return b;
    a = i + 1;
  }
}
