/*
 * Gives slow but direct versions of five text stages, which tests run beside the real ones to
 * compare the results. Each stage takes the text from the French box, looks for a place to change,
 * asks the expression list or english4.zub about it, writes the whole text back and searches
 * again. The box is the state they share, so offsets are valid only until the next write. A false
 * answer from ceder() means stop: the stage returns at once and what it has written so far stays.
 * The conjugation ends by running the elision.
 */
#pragma once
// The French stages as the translator first did them, step by step: every
// determiner occurrence, word pair and repetition looked up by walking the
// whole expression list with a substring search per probe and item, and a
// yield after each item; english4.zub read line by line for every candidate
// "de le " and again, from its start, for every modal test; every form of
// every record searched through the whole text. The stages must give the
// same texts.
//
// Kept with the program's mends: one class of word characters for every
// test, the searches of the contractions "de les ", "de des ", "à le " and
// "à les " passing over an occurrence inside a word, a pronoun after a
// verb form taken only when a character outside the words follows it, no
// empty form written or tested as a modal form, and the joining marks of a
// form kept for the occurrence that decided them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "translator/contexte_trad.h"
#include "translator/fichiers_trad.h"
#include "translator/french/personnes_fr.h"
#include "translator/french/politesse_fr.h"
#include "translator/french/tables_fr.h"
#include "translator/listes_trad.h"

namespace reference_fr {

constexpr size_t npos = std::string::npos;

inline std::string maj(std::string_view s) { return cp1252::upper(s); }
inline std::string min(std::string_view s) { return cp1252::lower(s); }
// A place past the end is no letter, so the end of the text closes a word like a space does.
inline bool lettre(std::string_view t, size_t i) { return i < t.size() && lettre_trad(t[i]); }

// InStr with letter case ignored, 0-based; npos when none.
inline size_t instr(std::string_view t, std::string_view motif, size_t depuis = 0) {
  // The start is checked first because the subtraction is unsigned and would wrap if depuis lay
  // beyond the text.
  if (depuis > t.size() || t.size() - depuis < motif.size()) return npos;
  for (size_t i = depuis; i + motif.size() <= t.size(); ++i) {
    size_t j = 0;
    while (j < motif.size() &&
           cp1252::upper(static_cast<uint8_t>(t[i + j])) == cp1252::upper(static_cast<uint8_t>(motif[j])))
      ++j;
    if (j == motif.size()) return i;
  }
  return npos;
}

// The French side of an item: the text before its first character 31.
inline std::optional<std::string> cote_francais(const Entree_trad& e) {
  const std::string item = e.item();
  const size_t s = item.find('\x1f');
  // An item without the separator has no French side; callers treat it as matching nothing.
  if (s == npos) return std::nullopt;
  return item.substr(0, s);
}

// Every item of english.Lt1, elements 0 to derniere_liste_expr, in order.
template <class F>
bool pour_chaque_item(Contexte_trad& c, F&& f) {
  // The last element is included. A false result has two meanings, a stop or a callback that has
  // seen enough, so callers must look at their own flags to tell them apart.
  for (int k = 0; k <= c.listes().derniere_liste_expr; ++k)
    for (const Entree_trad& e : c.listes().Lt1.element(k))
      if (!f(e)) return false;
  return true;
}

// ---------------------------------------------------------------- determiner agreement

inline bool present_debut(const std::string& cote, const std::string& sonde) {
  const size_t p = instr(cote, sonde);
  // Just the first occurrence is judged: "un ami" in "aucun ami ni un ami" is first met inside
  // "aucun", so the side does not count. Nothing is asked of what follows, so "un chat" is also
  // found in "un chaton".
  return p != npos && (p == 0 || !lettre(cote, p - 1));
}

inline void accord_determinant(Contexte_trad& c) {
  for (const auto& phase : tables_fr::kPhasesAccord) {
    size_t s = 0;
    for (;;) {
      // Read again on each turn, since the turn before may have written to the box.
      const std::string t = c.francais().texte();
      size_t p = npos;
      size_t l = 0;
      // The order of the table decides, not the order in the text: the first determiner found
      // anywhere from s on is taken, even if a later one stands nearer. An empty entry closes the
      // list.
      for (std::string_view d : phase.cherches) {
        if (d.empty()) break;
        p = instr(t, d, s);
        l = d.size();
        if (p != npos) break;
      }
      if (p == npos) break;
      if (p > 0 && lettre(t, p - 1)) {
        // One character further is enough to leave this occurrence, and the search starts again
        // with the first determiner.
        s = p + 1;
        continue;
      }
      size_t e = p + l;
      while (e < t.size() && lettre(t, e)) ++e;
      const std::string mot = t.substr(p + l, e - p - l);
      // The probes that speak for leaving the text alone: the determiner and word as they stand,
      // and the same word after the phase's other accepted determiners.
      std::vector<std::string> propres = {t.substr(p, e - p)};
      for (std::string_view d : phase.autres) propres.push_back(std::string(d) + mot);
      std::vector<std::string> autres;
      for (std::string_view d : phase.alternatives) autres.push_back(std::string(d) + mot);
      bool propre = false;
      bool autre = false;
      const bool suite = pour_chaque_item(c, [&](const Entree_trad& item) {
        const auto cote = cote_francais(item);
        bool ici = false;
        // The test stands before the "or", so each probe is looked up in each item even once one
        // has matched; the answer is the same, the work is that of the original steps.
        for (const auto& sonde : propres) ici = (cote && present_debut(*cote, sonde)) || ici;
        for (const auto& sonde : autres) autre = (cote && present_debut(*cote, sonde)) || autre;
        // One side that supports the present determiner settles the matter, whatever the
        // alternatives have found, and ends the walk without a yield.
        if (ici) {
          propre = true;
          return false;
        }
        return c.ceder();
      });
      // A walk cut short without such a side can only be a stop.
      if (!suite && !propre) return;
      // Any alternative may have given the evidence, but the first one is written.
      if (!propre && autre)
        c.francais().ecrire(t.substr(0, p) + std::string(phase.alternatives[0]) + mot + t.substr(e));
      // e was measured before the write. When "un pomme" becomes "une pomme" it is still 8, which
      // is now the last letter of the word, and the phase ends there.
      if (e + 1 < c.francais().texte().size()) s = e;
      else break;
    }
  }
}

// ---------------------------------------------------------------- article gender

inline void genre_article(Contexte_trad& c) {
  for (const auto& bloc : tables_fr::kBlocsGenre) {
    const size_t l = bloc.cherche.size();
    // The index is kept by capital letter. Only sides with the same initial as the searched
    // determiner are read, so the forms compared must share it.
    const auto initiale = static_cast<uint8_t>(maj(bloc.cherche)[0]);
    size_t s = 0;
    for (;;) {
      const std::string t = c.francais().texte();
      const size_t p = instr(t, bloc.cherche, s);
      if (p == npos) break;
      if (p > 0 && lettre(t, p - 1)) {
        s = p + 1;
        continue;
      }
      size_t k = p + l;
      bool examine = true;
      // The first word has to end at a space or at the end of the text. A digit, hyphen or comma
      // turns the occurrence away, and the search resumes at that character.
      for (; k < t.size(); ++k) {
        if (t[k] == ' ') break;
        if (!lettre(t, k)) {
          examine = false;
          break;
        }
      }
      if (!examine) {
        s = k;
        if (s + 1 < t.size()) continue;
        break;
      }
      const size_t e1 = k;
      const std::string premier = t.substr(p + l, e1 - p - l);
      std::string second;
      // When the first word closes the text, second stays empty and M2 and F2 compare the bare
      // determiner, space included, with whole sides.
      if (e1 + 1 <= t.size()) {
        size_t e2 = e1 + 1;
        while (e2 < t.size() && lettre(t, e2)) ++e2;
        // One character more than the word is taken: "lettre et" gives "lettre " with its space,
        // "lettre." keeps its full stop, and at the end of the text the cut gives the bare word.
        second = t.substr(std::min(e1 + 1, t.size()), e2 + 1 - (e1 + 1));
      }
      bool m1 = false, f1 = false, m2 = false, f2 = false;
      const std::string masc = maj(bloc.masculin), fem = maj(bloc.feminin);
      const auto examiner = [&](const Entree_trad& item) {
        const auto cote = cote_francais(item);
        if (!cote) return;
        const std::string h = maj(*cote);
        // The first word may be followed by more words in the side, as in "le poste de radio"; the
        // second word below needs a side that is equal to it in full.
        if (h == masc + maj(premier) || h.rfind(masc + maj(premier) + " ", 0) == 0) m1 = true;
        if (h == fem + maj(premier) || h.rfind(fem + maj(premier) + " ", 0) == 0) f1 = true;
        if (h == masc + maj(second)) m2 = true;
        if (h == fem + maj(second)) f2 = true;
      };
      // The items from the letter's first to its last, element by element,
      // a yield after each element (and one when the letter has none).
      const Index_initiales& ix = c.listes().Lt1.index();
      const Chaine_trad& lt1 = c.listes().Lt1;
      // Zero in both positions marks a letter without items. It still costs one yield, which the
      // stop counts of the tests depend on.
      if (ix.rangee[1][initiale] == 0 && ix.rangee[3][initiale] == 0) {
        if (!c.ceder()) return;
      } else {
        for (int el = ix.rangee[0][initiale]; el <= ix.rangee[2][initiale]; ++el) {
          const auto element = lt1.element(el);
          // The positions in the index count from 1. The first becomes a 0-based start by taking 1
          // away; the last, being included, serves unchanged as an exclusive end.
          const size_t de = el == ix.rangee[0][initiale] ? static_cast<size_t>(ix.rangee[1][initiale] - 1) : 0;
          const size_t a = el == ix.rangee[2][initiale] ? static_cast<size_t>(ix.rangee[3][initiale]) : element.size();
          for (size_t i = de; i < a && i < element.size(); ++i) examiner(element[i]);
          if (!c.ceder()) return;
        }
      }
      // A change needs exactly three of the four flags, and the gender with both of its flags
      // wins: M1, F1 and M2 without F2 give the masculine. With all four, or with two or fewer,
      // the text stays.
      std::string_view forme;
      if (m1 && f1 && m2 && !f2) forme = bloc.masculin;
      if (m1 && f1 && !m2 && f2) forme = bloc.feminin;
      if (m1 && !f1 && m2 && f2) forme = bloc.masculin;
      if (!m1 && f1 && m2 && f2) forme = bloc.feminin;
      // The form comes from the table in small letters, so a capital is lost even when the gender
      // was already right: "Le jour garde" becomes "le jour garde".
      if (!forme.empty()) c.francais().ecrire(t.substr(0, p) + std::string(forme) + t.substr(p + l));
      s = e1;
      if (s + 1 >= c.francais().texte().size()) break;
    }
  }
}

// ---------------------------------------------------------------- contractions, word order, repeated words

inline bool present_mots_entiers(const std::string& cote, const std::string& sonde) {
  // Like the determiner probe it judges the first occurrence alone, but a letter after it also
  // rules it out: "chat noir" is not found in "le chat noire".
  const size_t p = instr(cote, sonde);
  return p != npos && (p == 0 || !lettre(cote, p - 1)) && !lettre(cote, p + sonde.size());
}

// The first occurrence of `motif` at a word start, from the start of the text.
inline size_t en_debut_de_mot(const std::string& t, std::string_view motif) {
  // Searches from the start of the text and passes over occurrences inside a word, so "mode les
  // amis de les enfants" still yields its second "de les ".
  for (size_t p = instr(t, motif); p != npos; p = instr(t, motif, p + 1))
    if (p == 0 || !lettre(t, p - 1)) return p;
  return npos;
}

inline void contractions_fr(Contexte_trad& c) {
  const std::string chemin = c.chemin(c.noms().fic_conjug_fr);
  // Phase 1.
  size_t s = 0;
  for (;;) {
    // One test per turn, and a turn writes one contraction at most. Each write shortens the text,
    // so the loop comes to an end.
    if (!c.ceder()) return;
    const std::string t = c.francais().texte();
    // s moves only past a "de le " inside a word. A protected one leaves it in place and is found
    // again on the next turns, which is why later "de le " are not reached while the rows below
    // still work.
    size_t p = instr(t, "de le ", s);
    if (p != npos && p > 0 && lettre(t, p - 1)) {
      s = p + 1;
      continue;
    }
    if (p != npos) {
      bool protege = false;
      // Without the file there are no lines and nothing is protected.
      if (const auto lignes = read_lines(chemin))
        for (const std::string& l : *lignes)
          if (!l.empty() && maj(t.substr(p)).rfind(maj("de le " + l), 0) == 0) protege = true;
      if (!protege) {
        // Keeps the text's own first letter and drops four characters: "De le pain" gives "D", "u"
        // and " pain".
        c.francais().ecrire(t.substr(0, p + 1) + "u" + t.substr(p + 5));
        continue;
      }
    }
    p = en_debut_de_mot(t, "de les ");
    if (p == npos) p = en_debut_de_mot(t, "de des ");
    if (p != npos) {
      c.francais().ecrire(t.substr(0, p + 1) + "es" + t.substr(p + 6));
      continue;
    }
    p = en_debut_de_mot(t, "\xE0 le ");
    if (p != npos) {
      // The accented letter itself is replaced, so its case is not carried over, unlike the "d" of
      // the two contractions above.
      c.francais().ecrire(t.substr(0, p) + "au" + t.substr(p + 4));
      continue;
    }
    p = en_debut_de_mot(t, "\xE0 les ");
    if (p != npos) {
      c.francais().ecrire(t.substr(0, p) + "aux" + t.substr(p + 5));
      continue;
    }
    break;
  }
  // Phase 2.
  s = 0;
  for (;;) {
    if (!c.ceder()) return;
    const std::string t = c.francais().texte();
    size_t k = s;
    bool paire = true;
    for (; k < t.size(); ++k) {
      if (t[k] == ' ') break;
      if (!lettre(t, k)) {
        paire = false;
        break;
      }
    }
    // A pair is two runs of letters with one space between. A comma after the first word or a
    // second space leaves no pair.
    if (paire && k < t.size()) {
      size_t m = k + 1;
      while (m < t.size() && lettre(t, m)) ++m;
      const std::string w1 = t.substr(s, k - s);
      const std::string w2 = t.substr(k + 1, m - k - 1);
      if (!w1.empty() && !w2.empty()) {
        const std::string pp = t.substr(s, m - s);
        const std::string q = w2 + " " + w1;
        bool trouve_p = false, trouve_q = false;
        const bool suite = pour_chaque_item(c, [&](const Entree_trad& item) {
          const auto cote = cote_francais(item);
          if (cote && !cote->empty()) {
            if (!trouve_p) trouve_p = present_mots_entiers(*cote, pp);
            if (!trouve_q) trouve_q = present_mots_entiers(*cote, q);
            // With both orders known nothing can change any more, so the rest of the list is not
            // read.
            if (trouve_p && trouve_q) return false;
          }
          return c.ceder();
        });
        if (!suite && !(trouve_p && trouve_q)) return;
        // Swapped only when the list knows the other order and not this one. The text keeps its
        // length, so k is still a valid place in it.
        if (trouve_q && !trouve_p) c.francais().ecrire(t.substr(0, s) + q + t.substr(m));
      }
    }
    // k is the length of the old first word and may now lie inside the new one. After "rouge
    // ballon" becomes "ballon rouge" it points at the last letter of "ballon", and the next pair
    // starts there.
    if (!lettre(c.francais().texte(), k)) ++k;
    if (k + 1 < c.francais().texte().size()) s = k;
    else break;
  }
  // Phase 3.
  size_t k = 0;
  // u holds the word just read and v the one before it. Both are emptied wherever a repetition
  // must not be recognised across a place.
  std::string v, u;
  for (;;) {
    const std::string t = c.francais().texte();
    const size_t b = k;
    while (k < t.size() && lettre(t, k)) ++k;
    // The phase ends as soon as a word touches the end of the text, so the last word is not
    // compared: "le chat chat" stays.
    if (k >= t.size()) return;
    v = u;
    u = t.substr(b, k - b);
    if (!u.empty() && u == v) {
      bool present = false;
      const bool suite = pour_chaque_item(c, [&](const Entree_trad& item) {
        const auto cote = cote_francais(item);
        if (cote && present_mots_entiers(*cote, u + " " + u)) present = true;
        // The walk goes on after a match, so the number of yields is that of the whole list.
        return c.ceder();
      });
      if (!suite) return;
      // The list knows this repetition, as in "nous nous levons", so both copies stay and are
      // forgotten.
      if (present) {
        u.clear();
        v.clear();
        continue;
      }
      // The second copy goes together with the character after it, be it a space or a full stop. k
      // is not moved back, so in "le le le chat" the scan already stands behind the remaining copy
      // and one repetition is left.
      c.francais().ecrire(t.substr(0, b) + t.substr(k + 1));
      const std::string& n = c.francais().texte();
      // In the shortened text k usually lands inside the next word, and the part read from there
      // must not be compared with the word before.
      if (k >= n.size() || n[k] != ' ') {
        u.clear();
        v.clear();
      }
      continue;
    }
    // Anything but a space breaks the sequence, so "le, le" is no repetition.
    if (t[k] != ' ') {
      u.clear();
      v.clear();
    }
    ++k;
  }
}

// ---------------------------------------------------------------- elision

inline void elision_fr(Contexte_trad& c) {
  if (!c.coche1()) return;
  // A sweep applies the first rule that fits and the next sweep begins again with the first rule.
  // Each elision makes the text one character shorter, so the sweeps end.
  for (;;) {
    if (!c.ceder()) return;
    const std::string t = c.francais().texte();
    bool applique = false;
    for (const auto& regle : tables_fr::kReglesElision) {
      size_t p = instr(t, regle.litteral);
      // The first occurrence decides for the whole rule. In "elle aime le avion" the letters "le
      // a" are first met inside "elle aime", and the rule is set aside although a real one
      // follows.
      if (p != npos && p > 0 && lettre(t, p - 1)) p = npos;
      if (p == npos) continue;
      // Keeps the first letters of the word and puts the apostrophe in place of its vowel and the
      // space: with one letter kept "le avion" gives "l'avion", with two "que il" gives "qu'il".
      c.francais().ecrire(t.substr(0, p + regle.gardees) + "'" + t.substr(p + regle.gardees + 2));
      applique = true;
      break;
    }
    if (!applique) return;
  }
}

// ---------------------------------------------------------------- conjugation

struct Conjugaison_litterale {
  Contexte_trad& c;
  std::vector<std::string> lignes;  // english4.zub, read again for each modal test
  // Counted before the politeness rewrites and not brought up to date afterwards.
  Compte_pronoms n;
  // Place 0 is the infinitive and 1 to 6 are the persons. A change of case made for one occurrence
  // stays in here for the later ones of the same record.
  std::array<std::string, 7> formes;
  bool imperatif = false;
  // The form being searched for; some rules of the person depend on it.
  int k = 0;
  // Tells a stop inside the modal pass from a -1 that means no person was found.
  bool arrete = false;

  // Text in small letters against a literal in small letters.
  bool a(const std::string& t, size_t p, std::string_view lit) const {
    return p <= t.size() && t.size() - p >= lit.size() && min(t.substr(p, lit.size())) == lit;
  }
  bool avant(const std::string& t, size_t pos, std::string_view lit) const {
    return pos >= lit.size() && a(t, pos - lit.size(), lit);
  }
  bool apres(const std::string& t, size_t fin, std::string_view lit) const {
    // Strictly less: at least one character must follow the literal, so a pronoun that ends the
    // text is not seen.
    return fin + lit.size() < t.size() && a(t, fin, lit);
  }

  // The modal pass: false when stopped.
  bool modal(const std::string& t, size_t pos, bool& trouve) {
    trouve = false;
    // Walks the file by records: a header, a tense and six forms make eight lines, and a line that
    // opens no record is passed alone.
    for (size_t i = 0; i < lignes.size();) {
      const std::string& l = lignes[i];
      if (!l.empty() && l[0] == '[') {
        const std::string inf = min(l.size() >= 2 ? l.substr(1, l.size() - 2) : "");
        bool est_modal = false;
        for (std::string_view m : tables_fr::kInfinitifsModaux) est_modal = est_modal || inf == m;
        // Skips the header and the tense and stops at the end of the file if the record is cut
        // short.
        for (size_t j = i + 2; est_modal && j < i + 8 && j < lignes.size(); ++j) {
          const std::string f = min(lignes[j]);
          const size_t taille = f.size();
          // An empty form would fit at any place and turn every verb into an infinitive.
          if (taille == 0) continue;
          // The form stands at the start of the text with one character before the verb: in "peux
          // manger" the verb is at 4 + 1 = 5.
          if (pos + 1 == taille + 2 && a(t, 0, f)) trouve = true;
          // Further into the text the character before the form must be no letter: in "je peux
          // manger" the verb is at 8, the form starts at 3 and the space at 2 is checked.
          if (pos + 1 > taille + 2 && !lettre(t, pos - taille - 2) && a(t, pos - taille - 1, f)) trouve = true;
          if (trouve) return true;
        }
        i += 8;
      } else {
        ++i;
      }
      if (i >= lignes.size()) return true;
      if (!c.ceder()) return false;
    }
    return true;
  }

  // The person of the occurrence at pos, with the joining marks rule 10 gave it.
  int personne(const std::string& t, size_t pos, size_t longueur, std::string& marques, int& marquee) {
    const size_t fin = pos + longueur;
    // In the order of the persons, with vous before ils, so that index i stands for person i + 1.
    const std::array<int, 6> cpt = {n.nb_je, n.nb_tu, n.nb_il, n.nb_nous, n.nb_vous, n.nb_ils};
    const auto seul = [&](int i) {
      for (int j = 0; j < 6; ++j)
        if ((cpt[j] != 0) != (j == i)) return false;
      return true;
    };
    // Strictly more than each other count; a tie decides nothing.
    const auto plus = [&](int i) {
      for (int j = 0; j < 6; ++j)
        if (j != i && !(cpt[i] > cpt[j])) return false;
      return true;
    };
    // -1 means undecided, 0 the infinitive and 1 to 6 a person. Later rules either fill in an
    // undecided value or overrule an earlier one, so their order matters.
    int p = -1;
    // At the start of the text no subject can stand before the verb, so the pronoun counts decide:
    // none gives the infinitive, and an imperative takes the person whose pronoun is alone or, for
    // nous and vous, the most frequent.
    if (pos == 0) {
      if (cpt == std::array<int, 6>{}) p = 0;
      if (imperatif) {
        if (seul(1)) p = 2;
        if (seul(3)) p = 4;
        if (plus(3)) p = 4;
        if (seul(4)) p = 5;
        if (plus(4)) p = 5;
      }
    }
    for (const auto& [lit, per] : tables_fr::kPronomsTrait)
      if (apres(t, fin, lit)) p = per;
    // These two overrule the counts and a pronoun joined by a hyphen.
    if (avant(t, pos, "quoi ")) p = 0;
    if (avant(t, pos, "ne pas ")) p = 0;
    bool par_modal = false;
    // The costly pass over the file is made only for a verb that is still undecided.
    if (p == -1) {
      if (!modal(t, pos, par_modal)) {
        arrete = true;
        return -1;
      }
      if (par_modal) p = 0;
    }
    if (!par_modal) {
      if (p == -1) {
        // The finders count positions from 1, hence the added one. A group at the start of the
        // text goes before one after a separator.
        int g = personne_debut_texte(t, static_cast<int64_t>(pos) + 1);
        if (g == 0) g = personne_apres_separateur(t, static_cast<int64_t>(pos) + 1);
        if (g != 0) p = g;
      }
      // A form found without a subject keeps itself in two cases: the infinitive and the third
      // person singular.
      if (p == -1 && k == 0) p = 0;
      if (p == -1 && k == 3) p = 3;
      if (p == -1)
        for (std::string_view f : tables_fr::kFinsPluriel)
          if (pos >= (f.size() == 2 ? 3 : f.size()) && avant(t, pos, f)) p = 6;
      if (p == -1) {
        bool joint = false;
        for (const auto& pr : tables_fr::kPronomsInverses)
          if (apres(t, fin, pr.texte) && !lettre(t, fin + pr.texte.size())) {
            p = pr.personne;
            joint = pr.joint;
          }
        if (p != -1) {
          const std::string& f = formes[static_cast<size_t>(p)];
          // The last letter of the form to be written decides the joining marks: a vowel before a
          // pronoun that allows it takes "-t-", as in "mange-t-il", anything else a plain hyphen.
          const bool voyelle = !f.empty() && std::string_view("aeiou").find(min(f.substr(f.size() - 1))[0]) != npos;
          marques = joint && voyelle ? "-t-" : "-";
          marquee = p;
        }
      }
      // Stands outside the undecided tests on purpose: after "que " the word behind the verb
      // overrules the person found so far.
      if (avant(t, pos, "que "))
        for (const auto& [lit, per] : tables_fr::kMotsApresQue)
          if (apres(t, fin, lit)) p = per;
      if (p == -1) {
        const auto marque = [&](size_t i) {
          return std::string_view(",:;?!.").find(t[i]) != npos || static_cast<uint8_t>(t[i]) < 13;
        };
        // A verb in the first two places, or with punctuation or a line feed one or two characters
        // before it, is taken as an infinitive. Elsewhere it becomes third person singular, except
        // for the plural form, which stays undecided and unchanged.
        if (pos < 2) p = 0;
        else if (marque(pos - 1) || marque(pos - 2)) p = 0;
        else if (k != 6) p = 3;
      }
    }
    // After "puis" or "alors" a third person plural is withdrawn, and -1 leaves the verb as it is.
    if (p == 6 && ((pos == 5 && a(t, 0, "puis ")) || (pos == 6 && a(t, 0, "alors ")) || avant(t, pos, " puis ") ||
                   avant(t, pos, " alors ")))
      p = -1;
    return p;
  }

  bool enregistrement(const Conjug_enr& enr) {
    formes[0] = enr.infinitif;
    for (size_t i = 0; i < 6; ++i) formes[i + 1] = enr.formes[i];
    imperatif = enr.temps == "imperatif";
    for (k = 0; k <= 6; ++k) {
      // A copy, because the case changes below may write to this same place while its occurrences
      // are still being searched.
      const std::string s = formes[static_cast<size_t>(k)];
      size_t depuis = 0;
      for (;;) {
        const std::string t = c.francais().texte();
        if (s.empty() || depuis >= t.size()) break;
        const size_t pos = instr(t, s, depuis);
        if (pos == npos) break;
        // A form counts as a whole word only, so "mange" is not taken out of "mangeons".
        if ((pos > 0 && lettre(t, pos - 1)) || lettre(t, pos + s.size())) {
          depuis = pos + 1;
          continue;
        }
        std::string marques;
        int marquee = -1;
        const int p = personne(t, pos, s.size(), marques, marquee);
        if (arrete) return false;
        // Without a person, or with one the record leaves empty as the imperative does, the verb
        // stays and the search moves on.
        if (p == -1 || formes[static_cast<size_t>(p)].empty()) {
          depuis = pos + 1;
          continue;
        }
        std::string& f = formes[static_cast<size_t>(p)];
        const std::string trouve = t.substr(pos, s.size());
        // The case follows the word found: all capitals, all small letters, or a capital first
        // letter. The verb that opens the text gets a capital in any case. The form is not empty
        // here, so its first character exists.
        if (maj(trouve) == trouve) f = maj(f);
        if (min(trouve) == trouve) f = min(f);
        if (maj(trouve.substr(0, 1)) == trouve.substr(0, 1)) f[0] = maj(f.substr(0, 1))[0];
        if (pos == 0) f[0] = maj(f.substr(0, 1))[0];
        // The marks are used only if the person they were decided for still stands; a later rule
        // may have replaced it. They take the place of the one character between verb and pronoun.
        if (marquee == p) {
          c.francais().ecrire(t.substr(0, pos) + f + marques + t.substr(std::min(t.size(), pos + s.size() + 1)));
        } else {
          c.francais().ecrire(t.substr(0, pos) + f + t.substr(pos + s.size()));
        }
        // Goes on behind the form just written, which would otherwise be found again.
        depuis = pos + f.size();
      }
    }
    return true;
  }
};

inline void conjugaison_fr(Contexte_trad& c) {
  const std::string chemin = c.chemin(c.noms().fic_conjug_fr);
  auto lecteur = Lecteur_conjug::ouvrir(chemin);
  // Without the file the politeness rewrites are left out too, and only the elision remains.
  if (!lecteur) {
    elision_fr(c);
    return;
  }
  // The counts are taken here, before either rewrite, so both decisions rest on the text as it
  // arrived.
  Conjugaison_litterale conj{c, lecteur->lignes(), compter_pronoms(c.francais().texte())};
  if (reecriture_polie(conj.n)) vouvoyer(c.francais());
  if (reecriture_familiere(conj.n)) tutoyer(c.francais());
  Etape_conjug etape;
  // The records are applied in the order of the file, each to the text the one before has left.
  while (lecteur->suivante(etape)) {
    // A stop leaves without the closing elision.
    if (etape.enregistrement && !conj.enregistrement(etape.enr)) return;
    if (!c.ceder()) return;
  }
  elision_fr(c);
}

}  // namespace reference_fr
