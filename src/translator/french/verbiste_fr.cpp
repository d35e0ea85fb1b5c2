/*
 * Turns verbiste's two XML files into the conjugation lines of english4.zub and into extra word
 * pairs for english1.zub. A small tokenizer cuts a document into tags and texts, and two readers
 * walk those pieces to collect the verbs with their template names and the templates with their
 * endings. The generator picks the wanted verbs, joins stem and ending in UTF-8 and converts the
 * result to Windows-1252. The command does the file reading and writing around it. A document that
 * cannot be cut into pieces gives an empty optional, which the command turns into exit code 1.
 */
#include "translator/french/verbiste_fr.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "translator/french/tables_fr.h"
#include "translator/listes_trad.h"

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kPersonnes = 6;
// The imperative of verbiste has the persons tu, nous and vous.
constexpr std::array<size_t, 3> kPersonnesImperatif = {1, 3, 4};

// ---------------------------------------------------------------- a reader for verbiste's regular XML

// One piece of the document: an element's opening or closing tag, or text.
struct Morceau {
  enum class Genre { ouverture, fermeture, texte } genre;
  // The views point into the document given to morceaux, so that text must outlive the pieces.
  std::string_view nom;  // the tag's name; the text for texte
  std::string_view attributs;
  // Such an element yields this one opening piece and no closing piece.
  bool vide = false;  // <p/>
};

// The tags and texts of the document in order; comments, declarations and
// the DOCTYPE with its inner subset are passed over. False when a tag is not
// closed.
bool morceaux(std::string_view xml, std::vector<Morceau>& sortie) {
  size_t i = 0;
  while (i < xml.size()) {
    if (xml[i] != '<') {
      // The min turns npos into the document's size, so a text after the last tag runs to the end.
      const size_t j = std::min(xml.find('<', i), xml.size());
      sortie.push_back({Morceau::Genre::texte, xml.substr(i, j - i), {}});
      i = j;
      continue;
    }
    size_t fin = npos;
    // Whatever is skipped, fin must end on its closing '>', since reading resumes at fin + 1; find
    // gives the first character of "-->", hence the 2 added. This test comes before the "<!" one
    // because a comment also begins that way and may hold a '>' of its own.
    if (xml.compare(i, 4, "<!--") == 0) {
      fin = xml.find("-->", i);
      if (fin != npos) fin += 2;
    } else if (xml.compare(i, 2, "<?") == 0) {
      fin = xml.find("?>", i);
      if (fin != npos) fin += 1;
    } else if (xml.compare(i, 2, "<!") == 0) {
      // A '[' before the first '>' opens an inner subset whose declarations have their own '>', so
      // the end to look for is then "]>".
      const size_t crochet = xml.find('[', i);
      fin = xml.find('>', i);
      if (crochet != npos && crochet < fin) {
        fin = xml.find("]>", crochet);
        if (fin != npos) fin += 1;
      }
    } else {
      fin = xml.find('>', i);
      if (fin == npos) return false;
      std::string_view tag = xml.substr(i + 1, fin - i - 1);
      Morceau m{Morceau::Genre::ouverture, {}, {}};
      if (!tag.empty() && tag[0] == '/') {
        m.genre = Morceau::Genre::fermeture;
        tag.remove_prefix(1);
      } else if (!tag.empty() && tag.back() == '/') {
        m.vide = true;
        tag.remove_suffix(1);
      }
      // The slash of an empty element is already gone, so "<p />" leaves "p " here and still gives
      // the name "p".
      const size_t blanc = tag.find_first_of(" \t\r\n");
      m.nom = tag.substr(0, blanc);
      if (blanc != npos) m.attributs = tag.substr(blanc);
      sortie.push_back(m);
    }
    if (fin == npos) return false;
    i = fin + 1;
  }
  return true;
}

// Replaces the five predefined XML entities in a single pass, so "&amp;lt;" becomes "&lt;" and is
// not decoded again. Any other '&' stays as it stands, with the characters after it.
std::string texte_xml(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      r += s[i];
      continue;
    }
    static const std::pair<std::string_view, char> kEntites[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    bool lu = false;
    for (const auto& [entite, c] : kEntites)
      if (s.compare(i, entite.size(), entite) == 0) {
        r += c;
        i += entite.size() - 1;
        lu = true;
        break;
      }
    if (!lu) r += '&';
  }
  return r;
}

// The value of attribute `nom` in a tag's attributes.
std::string attribut(std::string_view attributs, std::string_view nom) {
  // The key takes in the equals sign and the opening quote, so a value in single quotes is not
  // found. A missing attribute or closing quote gives an empty string.
  const std::string cle = std::string(nom) + "=\"";
  const size_t debut = attributs.find(cle);
  if (debut == npos) return {};
  const size_t fin = attributs.find('"', debut + cle.size());
  if (fin == npos) return {};
  return texte_xml(attributs.substr(debut + cle.size(), fin - debut - cle.size()));
}

// ---------------------------------------------------------------- the two files

struct Verbe {
  std::string infinitif;  // UTF-8
  std::string modele;     // the template's name
};

// Collects a verb between its <v> tags and keeps it at </v> when both the infinitive and the
// template name were filled. Texts are appended because a comment inside an element splits its
// text into several pieces.
std::optional<std::vector<Verbe>> lire_verbes(std::string_view xml) {
  std::vector<Morceau> m;
  if (!morceaux(xml, m)) return std::nullopt;
  std::vector<Verbe> verbes;
  Verbe v;
  std::string_view dans;  // the element whose text is being read
  for (const Morceau& x : m) {
    if (x.genre == Morceau::Genre::ouverture) {
      if (x.nom == "v") v = {};
      dans = x.nom;
    } else if (x.genre == Morceau::Genre::texte) {
      if (dans == "i") v.infinitif += texte_xml(x.nom);
      if (dans == "t") v.modele += texte_xml(x.nom);
    } else {
      if (x.nom == "v" && !v.infinitif.empty() && !v.modele.empty()) verbes.push_back(v);
      // After any closing tag no element is being read, so the blanks between elements are
      // ignored.
      dans = {};
    }
  }
  return verbes;
}

// A template's endings: for each tense line of english4.zub, six persons
// (empty: none).
using Terminaisons = std::array<std::array<std::string, kPersonnes>, std::size(kTempsConjug)>;

// Which tense line a tense element of a mood fills; -1 for those not kept.
int temps_de(std::string_view mode, std::string_view temps) {
  if (mode == "indicative" && temps == "present") return 0;
  if (mode == "indicative" && temps == "imperfect") return 1;
  if (mode == "indicative" && temps == "future") return 2;
  if (mode == "conditional" && temps == "present") return 3;
  if (mode == "imperative" && temps == "imperative-present") return 4;
  return -1;
}

// Walks the pieces with a small state: template, mood, tense, person and alternative. A text is
// stored when it lies in the first <i> of a <p> of a kept tense; a person without such a text
// keeps its empty string.
std::optional<std::map<std::string, Terminaisons>> lire_modeles(std::string_view xml) {
  std::vector<Morceau> m;
  if (!morceaux(xml, m)) return std::nullopt;
  std::map<std::string, Terminaisons> modeles;
  Terminaisons* courant = nullptr;
  std::string_view mode;
  int temps = -1;
  size_t personne = 0;        // the <p> being read, counted from 0 in its tense
  bool alternative = false;   // inside an <i> of that <p>
  bool premiere_lue = false;  // its first alternative already read
  for (const Morceau& x : m) {
    if (x.genre == Morceau::Genre::ouverture) {
      if (x.nom == "template") {
        // Elements of a std::map do not move when others are added, so this pointer stays valid
        // while later templates are read.
        courant = &modeles[attribut(x.attributs, "name")];
      } else if (x.nom == "indicative" || x.nom == "conditional" || x.nom == "imperative" || x.nom == "subjunctive" ||
                 x.nom == "infinitive" || x.nom == "participle") {
        mode = x.nom;
      } else if (x.nom == "p") {
        premiere_lue = false;
        // No closing piece will come to advance the count, and without this step the persons after
        // it would shift by one.
        if (x.vide) ++personne;
      } else if (x.nom == "i") {
        alternative = true;
      } else {
        // Any other opening tag is taken as a tense. An unknown one gives -1, which drops the
        // texts that follow until the next kept tense.
        temps = temps_de(mode, x.nom);
        personne = 0;
      }
      continue;
    }
    if (x.genre == Morceau::Genre::texte) {
      if (!alternative || premiere_lue || !courant || temps < 0) continue;
      // The three imperative persons are spread over the six slots: the second <p>, personne 1,
      // goes to slot 3, nous. Persons beyond the table get npos and are dropped.
      const size_t rang =
          temps == 4 ? (personne < kPersonnesImperatif.size() ? kPersonnesImperatif[personne] : npos) : personne;
      if (rang < kPersonnes) (*courant)[static_cast<size_t>(temps)][rang] += texte_xml(x.nom);
      continue;
    }
    if (x.nom == "i") {
      alternative = false;
      premiere_lue = true;
    } else if (x.nom == "p") {
      ++personne;
    }
  }
  return modeles;
}

// ---------------------------------------------------------------- english4.zub

std::optional<std::string> en_1252(const std::string& utf8) {
  // Converting back and comparing detects any character that Windows-1252 cannot hold.
  std::string s = cp1252::from_utf8(utf8);
  if (cp1252::to_utf8(s) != utf8) return std::nullopt;
  return s;
}

// An empty string gives false, which also keeps the empty forms of defective verbs out of the word
// list.
bool que_des_lettres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return lettre_trad(c); });
}

// The words of a French side, split at the characters outside lettre_trad.
void mots_de(std::string_view cote, std::unordered_set<std::string>& mots) {
  for (size_t i = 0; i < cote.size();) {
    size_t j = i;
    while (j < cote.size() && lettre_trad(cote[j])) ++j;
    if (j > i) mots.emplace(cote.substr(i, j - i));
    i = j + 1;
  }
}

// The word files' order: letter case ignored, a prefix first.
bool avant(const Trad_enr& a, const Trad_enr& b) { return cp1252::upper(a.francais) < cp1252::upper(b.francais); }

}  // namespace

std::optional<Conjugaison_generee> generer_conjugaison_fr(std::string_view verbes_xml, std::string_view modeles_xml,
                                                          const std::vector<Trad_enr>& mots,
                                                          const std::vector<Trad_enr>& expressions) {
  auto verbes = lire_verbes(verbes_xml);
  const auto modeles = lire_modeles(modeles_xml);
  if (!verbes || !modeles) return std::nullopt;
  // refaire is faire with re- before every form: faire's template, whose
  // ending "aire" leaves refaire the stem "ref".
  const auto faire =
      std::find_if(verbes->begin(), verbes->end(), [](const Verbe& v) { return v.infinitif == "faire"; });
  const bool refaire_connu =
      std::any_of(verbes->begin(), verbes->end(), [](const Verbe& v) { return v.infinitif == "refaire"; });
  // The new element, with its copy of the template name, is built before push_back can reallocate
  // and invalidate the iterator.
  if (faire != verbes->end() && !refaire_connu) verbes->push_back({"refaire", faire->modele});

  std::unordered_set<std::string> voulus;
  for (std::string_view m : tables_fr::kInfinitifsModaux) voulus.emplace(m);
  std::unordered_map<std::string, std::string> anglais;  // French side of english1.zub -> its English side
  for (const Trad_enr& p : mots) {
    voulus.insert(p.francais);
    // When a French side occurs several times, its first English side is kept.
    anglais.try_emplace(p.francais, p.anglais);
  }
  for (const Trad_enr& p : expressions) mots_de(p.francais, voulus);

  std::set<std::string> cotes_maj;  // French sides of english1.zub in capitals, grown as forms are added
  for (const Trad_enr& p : mots) cotes_maj.insert(cp1252::upper(p.francais));

  // Verbs in the order of the word files, each once.
  std::vector<std::pair<std::string, const Verbe*>> choisis;
  std::unordered_set<std::string> vus;
  for (const Verbe& v : *verbes) {
    const auto inf = en_1252(v.infinitif);
    // The test against the wanted words is exact, letter case included. The insertion into vus
    // comes last, so only wanted verbs are recorded, and a repeated infinitive keeps its first
    // entry.
    if (!inf || !voulus.count(*inf) || !vus.insert(*inf).second) continue;
    // The pointer refers into verbes, which must not grow from here on.
    choisis.emplace_back(*inf, &v);
  }
  std::stable_sort(choisis.begin(), choisis.end(),
                   [](const auto& a, const auto& b) { return cp1252::upper(a.first) < cp1252::upper(b.first); });

  Conjugaison_generee g;
  for (const auto& [infinitif, verbe] : choisis) {
    const std::string& nom = verbe->modele;
    const size_t deux_points = nom.find(':');
    const auto modele = modeles->find(nom);
    if (deux_points == npos || modele == modeles->end()) continue;
    const std::string fin = nom.substr(deux_points + 1);
    // The length is tested first because the subtraction would wrap around for an infinitive
    // shorter than the ending. With "man:ger", "ranger" ends in "ger" and keeps the stem "ran"; a
    // verb that does not end so is skipped.
    if (verbe->infinitif.size() < fin.size() ||
        verbe->infinitif.compare(verbe->infinitif.size() - fin.size(), fin.size(), fin) != 0)
      continue;
    const std::string radical = verbe->infinitif.substr(0, verbe->infinitif.size() - fin.size());
    // The verb's lines are gathered apart, so that one form outside Windows-1252 drops the whole
    // verb and leaves no partial record.
    std::vector<std::string> lignes;
    bool representable = true;
    for (size_t t = 0; t < std::size(kTempsConjug); ++t) {
      // Each tense takes eight lines: the infinitive in brackets, the tense name and six persons,
      // thus 40 lines for a verb's five tenses.
      lignes.push_back("[" + infinitif + "]");
      lignes.emplace_back(kTempsConjug[t]);
      for (const std::string& terminaison : modele->second[t]) {
        const auto forme = terminaison.empty() ? std::optional<std::string>("") : en_1252(radical + terminaison);
        representable = representable && forme.has_value();
        lignes.push_back(forme.value_or(""));
      }
    }
    if (!representable) continue;
    g.lignes.insert(g.lignes.end(), lignes.begin(), lignes.end());
    ++g.verbes;
    const auto a = anglais.find(infinitif);
    // Verbs wanted only as modals or through an expression have no English side to give to their
    // forms.
    if (a == anglais.end()) continue;
    for (size_t k = 2; k < 2 + kPersonnes; ++k) {
      const std::string& forme = lignes[k];
      const std::string maj = cp1252::upper(forme);
      // Insertion into cotes_maj stands last so that only accepted forms are recorded. If je and
      // il share a form, the second is refused, and a word already in the list keeps its own
      // translation.
      if (!que_des_lettres(forme) || maj == cp1252::upper(a->second) || !cotes_maj.insert(maj).second) continue;
      g.mots_ajoutes.push_back({forme, a->second});
    }
  }
  return g;
}

int commande_conjugaison_fr(int argc, char** argv) {
  // The --conjugaison word itself is not counted here: argv[1] is already the option or the first
  // path.
  const bool si_absent = argc == 5 && std::string_view(argv[1]) == "--si-absent";
  if (argc != 4 && !si_absent) {
    std::fprintf(stderr, "usage: %s --conjugaison [--si-absent] <verbs-fr.xml> <conjugation-fr.xml> <folder>\n",
                 argv[0]);
    return 2;
  }
  // Counting from the end gives the same three paths with or without the option.
  const std::string verbes = argv[argc - 3];
  const std::string modeles = argv[argc - 2];
  std::string dossier = argv[argc - 1];
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  const Noms_fichiers_trad noms;
  const std::string conjug = dossier + noms.fic_conjug_fr;
  if (si_absent) {
    std::error_code erreur;
    if (systeme::existe(conjug, erreur)) return 0;
    // When the presence of the file cannot be determined, the command stops rather than risk
    // replacing it.
    if (erreur) {
      std::fprintf(stderr, "%s: cannot examine %s: %s\n", argv[0], conjug.c_str(), erreur.message().c_str());
      return 1;
    }
  }

  std::string verbes_xml;
  std::string modeles_xml;
  if (!read_whole_file(verbes, verbes_xml) || !read_whole_file(modeles, modeles_xml)) {
    std::fprintf(stderr, "%s: cannot read %s or %s\n", argv[0], verbes.c_str(), modeles.c_str());
    return 1;
  }
  const std::string chemin_mots = dossier + noms.fic_trad_mots;
  // An unreadable word list counts as empty. No verb then has an English side, so no form is added
  // and english1.zub is not written; the modal verbs are still conjugated.
  std::vector<Trad_enr> mots = lire_paires(chemin_mots).value_or(std::vector<Trad_enr>{});
  const std::vector<Trad_enr> expressions =
      lire_paires(dossier + noms.fic_trad_expressions).value_or(std::vector<Trad_enr>{});
  const auto g = generer_conjugaison_fr(verbes_xml, modeles_xml, mots, expressions);
  if (!g) {
    std::fprintf(stderr, "%s: %s or %s is not understood\n", argv[0], verbes.c_str(), modeles.c_str());
    return 1;
  }
  // english1.zub first: english4.zub standing is what says the step is done.
  if (!g->mots_ajoutes.empty()) {
    mots.insert(mots.end(), g->mots_ajoutes.begin(), g->mots_ajoutes.end());
    // The sort is stable and the additions stand at the end, so entries that compare equal keep
    // their order.
    std::stable_sort(mots.begin(), mots.end(), avant);
    std::vector<std::string> lignes;
    for (const Trad_enr& p : mots) {
      lignes.push_back(p.francais);
      lignes.push_back(p.anglais);
    }
    if (!write_lines_atomically(chemin_mots, chemin_mots + ".tmp", lignes)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], chemin_mots.c_str());
      return 1;
    }
  }
  // If this write fails, english1.zub already holds the new forms; a later run finds them among
  // the French sides and does not add them twice.
  if (!write_lines_atomically(conjug, conjug + ".tmp", g->lignes)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], conjug.c_str());
    return 1;
  }
  std::printf("%s: %zu verbs, %zu lines; %zu present forms added to %s\n", conjug.c_str(), g->verbes, g->lignes.size(),
              g->mots_ajoutes.size(), chemin_mots.c_str());
  return 0;
}
