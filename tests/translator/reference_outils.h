#pragma once
// The near-word and synonym searches as the translator first made them:
// english1.zub and english2.zub read from the disk, line by line, for each
// stage and for every candidate of stages 3 and 4, both texts put in
// capitals at each comparison. The searches over the indexes must list the
// same words in the same order.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "translator/approches_trad.h"
#include "translator/fichiers_trad.h"

namespace reference_outils {

inline std::string maj(const std::string& s) { return cp1252::upper(s); }
// Left$(s, Len(s) - 1) and Mid$(s, 2); "" for an empty text.
inline std::string gauche(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }
inline std::string droite(const std::string& s) { return s.empty() ? s : s.substr(1); }

class Literal {
 public:
  // `relire`: both files read from the disk at each stage and candidate, as
  // the translator first did; otherwise read once, the loops unchanged.
  Literal(std::string dossier, bool francais, bool relire = false)
      : dossier_(std::move(dossier)), francais_(francais), relire_(relire) {
    if (!relire_) {
      mots_ = lire_paires(dossier_ + "english1.zub").value_or(std::vector<Trad_enr>{});
      identiques_ = lire_identiques(dossier_ + "english2.zub");
    }
  }

  void approches(Fenetre_recherche_trad& f) {
    Liste_trouvee liste(f);
    const size_t L = f.mot().size();
    for (const Trad_enr& r : mots()) {
      if (r.francais.empty()) continue;
      const size_t lf = r.francais.size();
      const size_t la = r.anglais.size();
      if (lf != L + 1 && la != L + 1 && L != lf + 1 && L != la + 1) continue;
      const std::string& s = cote(r);
      if (maj(s) == gauche(maj(f.mot()))) liste.proposer(s, f.mot());
      if (maj(s) == droite(maj(f.mot()))) liste.proposer(s, f.mot());
      if (gauche(maj(s)) == maj(f.mot())) liste.proposer(s, f.mot());
      if (droite(maj(s)) == maj(f.mot())) liste.proposer(s, f.mot());
      if (f.arreter()) return;
    }
    for (const std::string& w : identiques()) {
      if (gauche(maj(w)) == maj(f.mot())) liste.proposer(w, f.mot());
      if (droite(maj(w)) == maj(f.mot())) liste.proposer(w, f.mot());
      if (maj(w) == gauche(maj(f.mot()))) liste.proposer(w, f.mot());
      if (maj(w) == droite(maj(f.mot()))) liste.proposer(w, f.mot());
      if (f.arreter()) return;
    }
    const auto candidat = [&](const std::string& c) {
      for (const Trad_enr& r : mots()) {
        if (r.francais.empty() || (r.francais.size() != L && r.anglais.size() != L)) continue;
        if (maj(cote(r)) == maj(c)) liste.proposer(cote(r), f.mot());
        if (f.arreter()) return false;
      }
      for (const std::string& w : identiques()) {
        if (maj(w) == maj(c)) liste.proposer(w, f.mot());
        if (f.arreter()) return false;
      }
      return !f.arreter();
    };
    const auto remplace = [](std::string m, size_t i, char x) {
      if (i <= m.size()) m[i - 1] = x;
      return m;
    };
    for (size_t i = 1; i <= L; ++i)
      for (char x = 'a'; x <= 'z'; ++x)
        if (!candidat(remplace(f.mot(), i, x))) return;
    for (size_t i = 1; i <= L; ++i)
      for (char x = 'a'; x <= 'z'; ++x)
        for (size_t j = 1; j <= L; ++j)
          for (char y = 'a'; y <= 'z'; ++y)
            if (!candidat(remplace(remplace(f.mot(), i, x), j, y))) return;
  }

  void synonymes(Fenetre_recherche_trad& f) {
    Liste_trouvee liste(f);
    std::string traduction;
    bool trouvee = false;
    for (const Trad_enr& r : mots()) {
      if (r.francais.empty()) continue;
      if (maj(cote(r)) == maj(f.mot())) {
        traduction = autre(r);
        trouvee = true;
        break;
      }
      if (f.arreter()) return;
    }
    if (!trouvee) return;
    for (const Trad_enr& r : mots()) {
      if (r.francais.empty()) continue;
      if (maj(autre(r)) == maj(traduction)) liste.proposer(cote(r), f.mot());
      if (f.arreter()) return;
    }
  }

 private:
  std::vector<Trad_enr> mots() const {
    return relire_ ? lire_paires(dossier_ + "english1.zub").value_or(std::vector<Trad_enr>{}) : mots_;
  }
  std::vector<std::string> identiques() const {
    return relire_ ? lire_identiques(dossier_ + "english2.zub") : identiques_;
  }
  const std::string& cote(const Trad_enr& r) const { return francais_ ? r.francais : r.anglais; }
  const std::string& autre(const Trad_enr& r) const { return francais_ ? r.anglais : r.francais; }
  std::string dossier_;
  bool francais_;
  bool relire_;
  std::vector<Trad_enr> mots_;
  std::vector<std::string> identiques_;
};

// A window of plain values: the word, the list, a stop after that many tests.
class Fenetre_liste : public Fenetre_recherche_trad {
 public:
  explicit Fenetre_liste(std::string mot, long arret_apres = -1) : mot_(std::move(mot)), arret_apres_(arret_apres) {}
  std::vector<std::string> liste;
  long tests = 0;
  std::string mot() const override { return mot_; }
  void ajouter(const std::string& e) override { liste.push_back(e); }
  bool arreter() override { return arret_apres_ >= 0 && ++tests > arret_apres_; }

 private:
  std::string mot_;
  long arret_apres_;
};

// tester_mot_connu as the translator first made it: english1.zub, the
// ignored words, english2.zub and english3.zub read from the disk, record by
// record, both texts put in capitals at each comparison, until a hit; the
// side's line of a pair (French when `francais`), records whose French line
// is empty passed over.
inline bool connu_litteral(const std::string& dossier, const std::string& mot, const std::vector<std::string>& ignores,
                           bool francais = true) {
  const std::string m = cp1252::upper(mot);
  const auto lire = [&](const char* nom, size_t par, const std::function<bool(const std::vector<std::string>&)>& f) {
    std::FILE* fichier = std::fopen((dossier + nom).c_str(), "rb");
    if (!fichier) return false;
    std::vector<std::string> enr;
    std::string ligne;
    bool trouve = false;
    for (int c; !trouve && (c = std::fgetc(fichier)) != EOF;) {
      if (c == '\r') continue;
      if (c != '\n') {
        ligne += static_cast<char>(c);
        continue;
      }
      enr.push_back(ligne);
      ligne.clear();
      if (enr.size() == par) {
        trouve = f(enr);
        enr.clear();
      }
    }
    std::fclose(fichier);
    return trouve;
  };
  const auto paire = [&](const std::vector<std::string>& r) {
    return !r[0].empty() && cp1252::upper(r[francais ? 0 : 1]) == m;
  };
  if (lire("english1.zub", 2, paire)) return true;
  for (const std::string& i : ignores)
    if (cp1252::upper(i) == m) return true;
  if (lire("english2.zub", 1, [&](const std::vector<std::string>& r) { return cp1252::upper(r[0]) == m; })) return true;
  return lire("english3.zub", 2, paire);
}

}  // namespace reference_outils
