// The French conjugation stage: every record of english4.zub looked for in
// the French box, its infinitive and each of its six forms; each whole-word
// occurrence is given the person its context calls for (0: the infinitive)
// and that person's form is written in its place with the occurrence's case.
//
// The text is searched only for the forms it may hold: where a form stands
// as a whole word, each run of letters in it is a word of the text (the
// occurrence's ends and the form's own non-letters bound it), so the set of
// the text's words (in capitals, grown with the words of every form written)
// tells which forms need a search at all.
#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "translator/french/conjugaisons_fr.h"
#include "translator/french/etapes_fr.h"
#include "translator/french/personnes_fr.h"
#include "translator/french/politesse_fr.h"
#include "translator/french/tables_fr.h"
#include "translator/french/texte_fr.h"

namespace {

constexpr size_t npos = std::string::npos;
// The person of an occurrence not yet decided.
constexpr int kOuverte = -1;
constexpr int kInfinitif = 0;

// Calls f with each run of letters of t.
template <class F>
void pour_chaque_mot(std::string_view t, F&& f) {
  for (size_t i = 0; i < t.size();) {
    if (!lettre_trad(t[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < t.size() && lettre_trad(t[j])) ++j;
    f(t.substr(i, j - i));
    i = j;
  }
}

// The words of t in capitals, added to `mots`.
void ajouter_mots(std::string_view t, std::unordered_set<std::string>& mots) {
  pour_chaque_mot(t, [&](std::string_view m) { mots.insert(texte_fr::majuscules(m)); });
}

// Whether every run of letters of `forme_maj` is among `mots`.
bool mots_presents(std::string_view forme_maj, const std::unordered_set<std::string>& mots) {
  bool tous = true;
  pour_chaque_mot(forme_maj, [&](std::string_view m) { tous = tous && mots.count(std::string(m)); });
  return tous;
}

// The text, in small letters, ends with `litteral` right before p (0-based).
bool juste_avant(std::string_view t, size_t p, std::string_view litteral) {
  return p >= litteral.size() && texte_fr::egal_min(t, p - litteral.size(), litteral);
}
// The text holds `litteral` at `fin` and goes on for at least one character after it.
bool juste_apres(std::string_view t, size_t fin, std::string_view litteral) {
  return fin + litteral.size() < t.size() && texte_fr::egal_min(t, fin, litteral);
}

bool marque_fin_de_phrase(char c) {
  return std::string_view(",:;?!.").find(c) != std::string_view::npos || static_cast<uint8_t>(c) < 13;
}

bool finit_par_voyelle(std::string_view forme) {
  return !forme.empty() && std::string_view("aeiou").find(texte_fr::min(forme.back())) != std::string_view::npos;
}

struct Decision {
  int personne = kOuverte;
  // The joining marks ("-" or "-t-") between the form and a pronoun after
  // it, for the person the pronoun gave.
  std::string marques;
  int personne_marquee = kOuverte;
};

class Appel_conjugaison {
 public:
  Appel_conjugaison(Contexte_trad& c, const Conjugaisons_fr& conjugaisons, const Compte_pronoms& n)
      : c_(c), boite_(c.francais()), conjugaisons_(conjugaisons), compteurs_(compteurs(n)) {
    ajouter_mots(boite_.texte(), mots_);
  }

  // False when the stage was stopped.
  bool conjuguer(const Conjug_enr& enr) {
    formes_[0] = enr.infinitif;
    std::copy(enr.formes.begin(), enr.formes.end(), formes_.begin() + 1);
    imperatif_ = enr.temps == "imperatif";
    for (k_ = 0; k_ < 7; ++k_) {
      const std::string s = formes_[static_cast<size_t>(k_)];
      if (s.empty()) continue;
      const std::string s_maj = texte_fr::majuscules(s);
      if (!mots_presents(s_maj, mots_)) continue;
      size_t depuis = 0;
      for (;;) {
        const std::string& t = boite_.texte();
        const size_t pos = texte_fr::chercher(t, s_maj, depuis);
        if (pos == npos) break;
        if (!texte_fr::debut_de_mot(t, pos) || !texte_fr::hors_mot(t, pos + s.size())) {
          depuis = pos + 1;
          continue;
        }
        const Decision d = decider(pos, s.size());
        if (arrete_) return false;
        // An empty form is no form: the occurrence stays as it is.
        if (d.personne == kOuverte || formes_[static_cast<size_t>(d.personne)].empty()) {
          depuis = pos + 1;
          continue;
        }
        depuis = pos + remplacer(pos, s.size(), d);
      }
    }
    return true;
  }

 private:
  // The six counters of subject pronouns, persons 1 to 6 at 0 to 5.
  static std::array<int, 6> compteurs(const Compte_pronoms& n) {
    return {n.nb_je, n.nb_tu, n.nb_il, n.nb_nous, n.nb_vous, n.nb_ils};
  }
  bool tous_nuls() const {
    return std::all_of(compteurs_.begin(), compteurs_.end(), [](int v) { return v == 0; });
  }
  // Whether the counter of person `personne` is the only one that is not 0.
  bool seul_non_nul(int personne) const {
    for (int i = 0; i < 6; ++i)
      if ((compteurs_[static_cast<size_t>(i)] != 0) != (i == personne - 1)) return false;
    return true;
  }
  // Whether it is greater than each of the other five.
  bool plus_que_chaque_autre(int personne) const {
    const int v = compteurs_[static_cast<size_t>(personne - 1)];
    for (int i = 0; i < 6; ++i)
      if (i != personne - 1 && compteurs_[static_cast<size_t>(i)] >= v) return false;
    return true;
  }

  Decision decider(size_t pos, size_t longueur) {
    const std::string& t = boite_.texte();
    const size_t fin = pos + longueur;
    Decision d;
    int& p = d.personne;
    // 1. The start of the text.
    if (pos == 0) {
      if (tous_nuls()) p = kInfinitif;
      if (imperatif_) {
        if (seul_non_nul(2)) p = 2;
        if (seul_non_nul(4) || plus_que_chaque_autre(4)) p = 4;
        if (seul_non_nul(5) || plus_que_chaque_autre(5)) p = 5;
      }
    }
    // 2. A pronoun joined by a hyphen.
    for (const auto& [texte, personne] : tables_fr::kPronomsTrait)
      if (juste_apres(t, fin, texte)) p = personne;
    // 3 and 4.
    if (juste_avant(t, pos, "quoi ")) p = kInfinitif;
    if (juste_avant(t, pos, "ne pas ")) p = kInfinitif;
    bool apres_modal = false;
    if (p == kOuverte) {
      // 5. A form of a modal verb one character before.
      if (!c_.ceder()) {
        arrete_ = true;
        return d;
      }
      if (conjugaisons_.apres_forme_modale(t, pos)) {
        p = kInfinitif;
        apres_modal = true;
      }
    }
    if (!apres_modal) {
      // 6. The subject group before.
      if (p == kOuverte) {
        const auto position = static_cast<int64_t>(pos) + 1;
        int g = personne_debut_texte(t, position);
        if (g == 0) g = personne_apres_separateur(t, position);
        if (g != 0) p = g;
      }
      // 7 and 8.
      if (p == kOuverte && k_ == 0) p = kInfinitif;
      if (p == kOuverte && k_ == 3) p = 3;
      // 9. A plural subject.
      if (p == kOuverte)
        for (std::string_view fin_pluriel : tables_fr::kFinsPluriel) {
          const size_t minimum = fin_pluriel.size() == 2 ? 3 : fin_pluriel.size();
          if (pos >= minimum && juste_avant(t, pos, fin_pluriel)) p = 6;
        }
      // 10. A subject pronoun after the form, which it is then joined to.
      if (p == kOuverte) {
        bool joint = false;
        for (const tables_fr::Pronom_inverse& pr : tables_fr::kPronomsInverses)
          if (juste_apres(t, fin, pr.texte) && texte_fr::hors_mot(t, fin + pr.texte.size())) {
            p = pr.personne;
            joint = pr.joint;
          }
        if (p != kOuverte) {
          d.marques = joint && finit_par_voyelle(formes_[static_cast<size_t>(p)]) ? "-t-" : "-";
          d.personne_marquee = p;
        }
      }
      // 11. After "que ", the words after the form decide.
      if (juste_avant(t, pos, "que "))
        for (const auto& [texte, personne] : tables_fr::kMotsApresQue)
          if (juste_apres(t, fin, texte)) p = personne;
      // 12. Nothing else to go by.
      if (p == kOuverte) {
        if (pos < 2 || marque_fin_de_phrase(t[pos - 1]) || marque_fin_de_phrase(t[pos - 2])) p = kInfinitif;
        else if (k_ != 6) p = 3;
      }
    }
    // 13. "puis" and "alors" end in "s" but are no plural subject.
    if (p == 6 &&
        ((pos == 5 && texte_fr::egal_min(t, 0, "puis ")) || (pos == 6 && texte_fr::egal_min(t, 0, "alors ")) ||
         juste_avant(t, pos, " puis ") || juste_avant(t, pos, " alors ")))
      p = kOuverte;
    return d;
  }

  // Writes the form of the decided person over the occurrence; the length
  // of the form written, without its marks.
  size_t remplacer(size_t pos, size_t longueur, const Decision& d) {
    const std::string& t = boite_.texte();
    std::string& forme = formes_[static_cast<size_t>(d.personne)];
    // The case of the occurrence, kept by the record's form for the later
    // occurrences of this record.
    const std::string_view trouve = std::string_view(t).substr(pos, longueur);
    if (cp1252::upper(trouve) == trouve) forme = cp1252::upper(forme);
    if (cp1252::lower(trouve) == trouve) forme = cp1252::lower(forme);
    if (texte_fr::maj(trouve[0]) == trouve[0] || pos == 0) forme[0] = texte_fr::maj(forme[0]);
    const bool joint = d.personne_marquee == d.personne && !d.marques.empty();
    // Joined to the pronoun: the space before it goes.
    const size_t reprise = pos + longueur + (joint ? 1 : 0);
    std::string nouveau = t.substr(0, pos) + forme;
    if (joint) nouveau += d.marques;
    nouveau.append(t, std::min(reprise, t.size()));
    boite_.ecrire(std::move(nouveau));
    ajouter_mots(forme, mots_);
    if (joint && d.marques.size() > 1) mots_.insert("T");
    return forme.size();
  }

  Contexte_trad& c_;
  Boite_trad& boite_;
  const Conjugaisons_fr& conjugaisons_;
  const std::array<int, 6> compteurs_;
  std::unordered_set<std::string> mots_;
  std::array<std::string, 7> formes_;  // 0 the infinitive, 1 to 6 the persons
  bool imperatif_ = false;
  int k_ = 0;  // the index in formes_ being searched
  bool arrete_ = false;
};

}  // namespace

void conjugaison_fr(Contexte_trad& c) {
  const auto conjugaisons = Conjugaisons_fr::lire(c.chemin(c.noms().fic_conjug_fr));
  if (!conjugaisons) {
    elision_fr(c);
    return;
  }
  Boite_trad& boite = c.francais();
  const Compte_pronoms n = compter_pronoms(boite.texte());
  if (reecriture_polie(n)) vouvoyer(boite);
  if (reecriture_familiere(n)) tutoyer(boite);
  Appel_conjugaison appel(c, *conjugaisons, n);
  for (const Etape_conjug& etape : conjugaisons->etapes()) {
    if (etape.enregistrement && !appel.conjuguer(etape.enr)) return;
    if (!c.ceder()) return;
  }
  elision_fr(c);
}
