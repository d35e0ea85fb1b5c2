// Builds the word base the program ships from Debian's free French data: the
// word forms of wfrench, their analyses by Hunspell with the French
// dictionary of hunspell-fr (word class, verb group and use, mood and
// person, gender and number) and the senses of the mythes-fr thesaurus.
//
//   scrivok_generer_base_mots [--si-absent] <word list> <fr.aff> <fr.dic> <thesaurus or -> <program folder>
//
// One entry per distinct reading (class and flags) of each word that
// Windows-1252 can hold, the readings of a spelling in the order finite
// verb, invariable word, noun, adjective or participle, other verb form,
// undefined. The definition's title is the lemma and, for a verb form, its
// text the moods and persons; the entry that is its own lemma takes the
// thesaurus's synonyms of its part of speech. The entries go through the
// base's encoders, then through the compaction, so the base is sorted and
// shares its blocks as a compaction leaves it.
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "writing_aid/base_mots.h"
#include "writing_aid/compactage_base.h"

namespace {

// Analysis threads, each with a dictionary of its own.
constexpr unsigned kFilsMaximaux = 8;

// The flag bits of each class.
constexpr uint8_t kConjugue = 1;
constexpr uint8_t kFeminin = 1;
constexpr uint8_t kPluriel = 2;
constexpr uint8_t kParticipe = 4;
constexpr uint8_t kTransitif = 16;
uint8_t bit_groupe(char groupe) {
  switch (groupe) {
    case '1': return 2;
    case '2': return 4;
    case '3': return 8;
    default: return 0;  // the auxiliaries
  }
}

// The order of a spelling's readings.
enum Rang { verbe_conjugue, invariable, nom, adjectif, autre_forme_verbale, indefini };

struct Lecture {
  Rang rang = indefini;
  uint8_t classe = kMotIndefini;
  uint8_t drapeaux = 0;
  std::string lemme;                // UTF-8
  std::vector<std::string> formes;  // moods and persons, UTF-8
};

const std::map<std::string, std::string>& modes() {
  // clang-format off
  static const std::map<std::string, std::string> m = {
      {"ipre", "indicatif présent"},    {"iimp", "indicatif imparfait"}, {"ipsi", "indicatif passé simple"},
      {"ifut", "indicatif futur"},      {"cond", "conditionnel présent"}, {"spre", "subjonctif présent"},
      {"simp", "subjonctif imparfait"}, {"impe", "impératif présent"}};
  // clang-format on
  return m;
}

std::string personne(const std::string& p) {
  // clang-format off
  static const std::map<std::string, std::string> m = {
      {"1sg", "1re personne du singulier"}, {"1jsg", "1re personne du singulier"}, {"2sg", "2e personne du singulier"},
      {"3sg", "3e personne du singulier"},  {"1pl", "1re personne du pluriel"},   {"2pl", "2e personne du pluriel"},
      {"3pl", "3e personne du pluriel"},    {"3pl!", "3e personne du pluriel"}};
  // clang-format on
  const auto it = m.find(p);
  return it == m.end() ? std::string() : it->second;
}

bool grammatical(const std::string& po) {
  static const std::set<std::string> mots = {"mg",    "adv", "advint", "cjco",    "cjsub",     "det",      "prep",
                                             "prepv", "nb",  "interj", "preverb", "properobj", "propersuj"};
  return mots.count(po) != 0 || po.rfind("det", 0) == 0 || po.rfind("pro", 0) == 0 ||
         (po.rfind("loc.", 0) == 0 && po != "loc.adj");
}

// One analysis line ("st:dormir po:v3_i_____a po:ipre po:3sg") as its
// readings: one, or a noun and an adjective for a word that is both.
std::vector<Lecture> lire_analyse(const std::string& analyse) {
  std::istringstream s(analyse);
  std::string champ, code;
  std::vector<std::string> po;
  bool feminin = false, pluriel = false;
  Lecture l;
  while (s >> champ) {
    if (champ.rfind("st:", 0) == 0) l.lemme = champ.substr(3);
    else if (champ.rfind("po:", 0) == 0) po.push_back(champ.substr(3));
    else if (champ == "is:fem") feminin = true;
    else if (champ == "is:pl") pluriel = true;
  }
  bool fini = false, participe_passe = false, autre = false, est_nom = false, est_adj = false, mot_gram = false;
  std::vector<std::string> personnes, modes_vus;
  for (const std::string& p : po) {
    if (p.size() >= 2 && p[0] == 'v' && p[1] >= '0' && p[1] <= '3') code = p;
    else if (modes().count(p)) {
      fini = true;
      modes_vus.push_back(p);
    } else if (p == "ppas") participe_passe = true;
    else if (p == "infi" || p == "ppre") {
      autre = true;
      modes_vus.push_back(p);
    } else if (p == "nom" || p == "npr" || p == "prn" || p == "titr") est_nom = true;
    else if (p == "adj" || p == "loc.adj") est_adj = true;
    else if (!personne(p).empty()) personnes.push_back(p);
    else if (grammatical(p)) mot_gram = true;
  }
  const uint8_t genre_nombre = static_cast<uint8_t>((feminin ? kFeminin : 0) | (pluriel ? kPluriel : 0));
  if (!code.empty() && fini) {
    l.rang = verbe_conjugue;
    l.classe = kVerbe;
    l.drapeaux =
        static_cast<uint8_t>(kConjugue | bit_groupe(code[1]) | (code.size() > 4 && code[4] == 't' ? kTransitif : 0));
    for (const std::string& m : modes_vus) {
      if (personnes.empty()) l.formes.push_back(modes().at(m));
      for (const std::string& p : personnes) l.formes.push_back(modes().at(m) + ", " + personne(p));
    }
  } else if (!code.empty() && participe_passe) {
    l.rang = adjectif;
    l.classe = kAdjectif;
    l.drapeaux = static_cast<uint8_t>(kParticipe | genre_nombre);
    l.formes.push_back("participe passé");
  } else if (!code.empty() && autre) {
    l.rang = autre_forme_verbale;
    l.classe = kVerbe;
    l.drapeaux = static_cast<uint8_t>(bit_groupe(code[1]) | (code.size() > 4 && code[4] == 't' ? kTransitif : 0));
    for (const std::string& m : modes_vus) l.formes.push_back(m == "infi" ? "infinitif" : "participe présent");
  } else if (est_nom || est_adj) {
    std::vector<Lecture> out;
    if (est_nom) out.push_back({nom, kMotCommun, genre_nombre, l.lemme, {}});
    if (est_adj) out.push_back({adjectif, kAdjectif, genre_nombre, l.lemme, {}});
    return out;
  } else if (mot_gram) {
    l.rang = invariable;
    l.classe = kMotInvariable;
  }
  return {l};
}

// The distinct readings of a word, in their order.
std::vector<Lecture> lectures(Hunspell& h, const std::string& mot) {
  std::vector<Lecture> out;
  for (const std::string& a : h.analyze(mot)) {
    for (Lecture& l : lire_analyse(a)) {
      if (l.lemme.empty()) l.lemme = mot;
      auto meme = std::find_if(out.begin(), out.end(),
                               [&l](const Lecture& o) { return o.classe == l.classe && o.drapeaux == l.drapeaux; });
      if (meme == out.end()) {
        out.push_back(std::move(l));
        continue;
      }
      for (auto& f : l.formes)
        if (std::find(meme->formes.begin(), meme->formes.end(), f) == meme->formes.end()) meme->formes.push_back(f);
    }
  }
  if (out.empty()) out.push_back({indefini, kMotIndefini, 0, mot, {}});
  std::stable_sort(out.begin(), out.end(), [](const Lecture& a, const Lecture& b) { return a.rang < b.rang; });
  return out;
}

// The thesaurus: for each word its senses, each with its parts of speech.
struct Sens {
  std::vector<std::string> natures;
  std::vector<std::string> synonymes;
};
std::unordered_map<std::string, std::vector<Sens>> lire_thesaurus(const std::string& chemin) {
  std::unordered_map<std::string, std::vector<Sens>> t;
  std::string contenu;
  if (chemin == "-" || !read_whole_file(chemin, contenu)) return t;
  std::vector<Sens>* courant = nullptr;
  for (const std::string& ligne : split_lines(contenu)) {
    if (ligne.empty()) continue;
    if (ligne[0] != '(') {
      courant = &t[ligne.substr(0, ligne.find('|'))];
      continue;
    }
    if (!courant) continue;
    Sens s;
    const size_t fin = ligne.find(')');
    std::istringstream n(ligne.substr(1, fin == std::string::npos ? std::string::npos : fin - 1));
    for (std::string x; n >> x;) s.natures.push_back(x);
    std::istringstream r(fin == std::string::npos ? "" : ligne.substr(fin + 1));
    for (std::string x; std::getline(r, x, '|');) {
      while (!x.empty() && x.front() == ' ') x.erase(x.begin());
      while (!x.empty() && x.back() == ' ') x.pop_back();
      if (!x.empty()) s.synonymes.push_back(x);
    }
    courant->push_back(std::move(s));
  }
  return t;
}

bool nature_de(uint8_t classe, const std::string& nature) {
  switch (classe) {
    case kVerbe: return nature == "Verbe";
    case kMotCommun: return nature == "Nom";
    case kAdjectif: return nature == "Adjectif";
    case kMotInvariable:
      return nature == "Adverbe" || nature == "Preposition" || nature == "Conjonction" || nature == "Pronom" ||
             nature == "Determinant" || nature == "Interjection";
    default: return false;
  }
}

// CR LF between the synonyms, each once, those Windows-1252 holds, while the
// block stays within its 16-bit length.
std::string synonymes(const std::vector<Sens>* sens, uint8_t classe, const std::string& mot) {
  std::string bloc;
  if (!sens) return bloc;
  std::set<std::string> vus = {mot};
  for (const Sens& s : *sens) {
    if (std::none_of(s.natures.begin(), s.natures.end(),
                     [classe](const std::string& n) { return nature_de(classe, n); }))
      continue;
    for (const std::string& x : s.synonymes) {
      const std::string c = cp1252::from_utf8(x);
      if (cp1252::to_utf8(c) != x || !vus.insert(c).second) continue;
      const size_t taille = bloc.size() + (bloc.empty() ? 0 : 2) + c.size();
      if (taille > kBlocMaximal) return bloc;
      if (!bloc.empty()) bloc += "\r\n";
      bloc += c;
    }
  }
  return bloc;
}

std::string joindre(const std::vector<std::string>& lignes) {
  std::string s;
  for (const auto& l : lignes) s += (s.empty() ? "" : "\r\n") + cp1252::from_utf8(l);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const bool si_absent = argc == 7 && std::string_view(argv[1]) == "--si-absent";
  if (argc != 6 && !si_absent) {
    std::fprintf(stderr, "usage: %s [--si-absent] <word list> <fr.aff> <fr.dic> <thesaurus or -> <folder>\n", argv[0]);
    return 2;
  }
  const int a = si_absent ? 2 : 1;
  const std::string liste = argv[a], aff = argv[a + 1], dic = argv[a + 2], thesaurus = argv[a + 3];
  std::string dossier = argv[a + 4];
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  // A base already in the program folder is the user's: never made anew.
  if (si_absent && std::filesystem::exists(dossier + kFichierMots)) return 0;
  const auto debut = std::chrono::steady_clock::now();

  std::string texte;
  if (!read_whole_file(liste, texte)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], liste.c_str());
    return 1;
  }
  std::vector<std::string> mots;
  long ecartes = 0;
  for (const std::string& m : split_lines(texte)) {
    if (m.empty()) continue;
    if (cp1252::to_utf8(cp1252::from_utf8(m)) != m) ++ecartes;
    else mots.push_back(m);
  }

  // The analyses, in slices over the threads. Hunspell 1.7 builds one
  // character table for all its UTF-8 dictionaries and counts their number
  // without a lock: dictionaries made at the same time may build it twice
  // and lose one, or count one too few and free it while another still reads
  // it. So the dictionaries are made and destroyed one at a time; the
  // analyses only read the table and run side by side.
  std::vector<std::vector<Lecture>> lues(mots.size());
  const unsigned fils = std::max(1u, std::min(kFilsMaximaux, std::thread::hardware_concurrency()));
  std::mutex table_hunspell;
  std::vector<std::thread> travail;
  for (unsigned f = 0; f < fils; ++f)
    travail.emplace_back([&, f] {
      std::unique_ptr<Hunspell> h;
      {
        const std::lock_guard<std::mutex> verrou(table_hunspell);
        h = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
      }
      for (size_t i = f; i < mots.size(); i += fils) lues[i] = lectures(*h, mots[i]);
      const std::lock_guard<std::mutex> verrou(table_hunspell);
      h.reset();
    });
  for (auto& t : travail) t.join();

  const auto thes = lire_thesaurus(thesaurus);
  if (thes.empty())
    std::fprintf(stderr, "%s: no thesaurus (%s): the base has no synonyms\n", argv[0], thesaurus.c_str());

  std::string lignes, fiches, blocs;
  long analyses = 0, plusieurs = 0, entrees = 0;
  for (size_t i = 0; i < mots.size(); ++i) {
    const auto& l = lues[i];
    analyses += l.front().rang != indefini;
    plusieurs += l.size() > 1;
    const auto it = thes.find(mots[i]);
    for (const Lecture& x : l) {
      const std::string mot = cp1252::from_utf8(mots[i]);
      const std::string def = bloc_definition(cp1252::from_utf8(x.lemme), joindre(x.formes));
      const std::string syn =
          x.lemme == mots[i] ? synonymes(it == thes.end() ? nullptr : &it->second, x.classe, mot) : "";
      if (def.size() > kBlocMaximal) continue;
      Fiche_mot f;
      f.adresse_definition = static_cast<uint32_t>(blocs.size() + 1);
      f.longueur_definition = static_cast<uint16_t>(def.size());
      blocs += def;
      f.adresse_synonymes = static_cast<uint32_t>(blocs.size() + 1);
      f.longueur_synonymes = static_cast<uint16_t>(syn.size());
      blocs += syn;
      f.type_mot = x.classe;
      f.drapeaux_mot = x.drapeaux;
      lignes += mot + "\r\n";
      fiches += encoder_fiche(f);
      ++entrees;
    }
  }
  const auto base = compacter_contenus(lignes, fiches, blocs);
  std::error_code ec;
  std::filesystem::create_directories(dossier, ec);
  std::string echec;
  if (!base || !ecrire_base_mots(dossier, *base, &echec)) {
    std::fprintf(stderr, "%s: cannot write %s%s\n", argv[0], dossier.c_str(), echec.c_str());
    return 1;
  }
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf(
      "%s: %ld entries from %zu words (%ld analysed, %ld with several readings, %ld not in Windows-1252), "
      "ortho1.zub %zu bytes, ortho2.zub %zu, ortho3.zub %zu, in %.1f s\n",
      dossier.c_str(), entrees, mots.size(), analyses, plusieurs, ecartes, base->mots.size(), base->fiches.size(),
      base->blocs.size(), secondes);
  return 0;
}
