// english4.zub and the present forms for english1.zub, made from small files
// shaped like verbiste's.
#include "translator/french/verbiste_fr.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "support/fixtures.h"

namespace {

// Runs generer_conjugaison_fr on small XML texts held in memory, then commande_conjugaison_fr on a
// temporary program folder. Each verb here names a template that modeles defines, so the two texts
// must keep the same names, such as "aim:er". What comes out is a flat list of lines: a record is
// the bracketed infinitive, the tense and six forms, and five tenses make 40 lines a verb, which
// is why the checks index by multiples of 40. The comment holding a <v> and the DOCTYPE are there
// to be passed over without being read as verbs.
const char* const kVerbes = R"(<?xml version="1.0"?>
<!-- a comment with <v> inside -->
<!DOCTYPE verbs-fr [
	<!ELEMENT verbs-fr (v+)>
	<!ELEMENT v (i, t, aspirate-h?)>
]>
<verbs-fr>
<v><i>jouer</i>		<t>aim:er</t></v>
<v><i>chanter</i>		<t>aim:er</t></v>
<v><i>aimer</i>		<t>aim:er</t></v>
<v><i>faire</i>			<t>f:aire</t></v>
<v><i>falloir</i>		<t>fa:lloir</t><aspirate-h/></v>
</verbs-fr>
)";

// Six persons of one tense.
std::string six(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  std::string s;
  // An empty argument still writes <p></p>, so every later person keeps its place: falloir's "ut"
  // must stay third to come out as "faut" on the third form line.
  for (const char* x : {a, b, c, d, e, f}) s += std::string("<p>") + x + "</p>\n";
  return s;
}

// The infinitive, simple past, subjunctive and participle carry marks (x, PS, SUBJ, ant) that no
// expected record contains, so reading a wrong section shows up as a wrong form. Three sections
// hold an element named present, so the name alone does not tell which tense it is. Unlike the
// other tenses, imperatif comes as three persons, not six.
std::string modele(const char* nom, const std::string& present, const std::string& imparfait, const std::string& futur,
                   const std::string& conditionnel, const std::string& imperatif) {
  return std::string("<template name=\"") + nom + "\">\n<infinitive><infinitive-present><p><i>x</i></p>" +
         "</infinitive-present></infinitive>\n<indicative>\n<present>\n" + present + "</present>\n<imperfect>\n" +
         imparfait + "</imperfect>\n<future>\n" + futur + "</future>\n<simple-past>\n" +
         six("<i>PS</i>", "", "", "", "", "") + "</simple-past>\n</indicative>\n<conditional><present>\n" +
         conditionnel + "</present></conditional>\n<subjunctive><present>\n" + six("<i>SUBJ</i>", "", "", "", "", "") +
         "</present></subjunctive>\n<imperative><imperative-present>\n" + imperatif +
         "</imperative-present></imperative>\n<participle><present-participle><p><i>ant</i></p>" +
         "</present-participle></participle>\n</template>\n";
}

std::string modeles() {
  // Each call returns a temporary string, and the c_str() pointers taken from it below last until
  // the end of the full expression; six copies them before that.
  const auto i = [](const char* t) { return std::string("<i>") + t + "</i>"; };
  std::string x = "<?xml version=\"1.0\"?>\n<conjugation-fr>\n";
  // Person four of the present has two endings, "ons" then "XX". The first test expects only
  // "aimons", so the first ending is the one kept.
  x += modele("aim:er",
              six(i("e").c_str(), i("es").c_str(), i("e").c_str(), (i("ons") + i("XX")).c_str(), i("ez").c_str(),
                  i("ent").c_str()),
              six(i("ais").c_str(), i("ais").c_str(), i("ait").c_str(), i("ions").c_str(), i("iez").c_str(),
                  i("aient").c_str()),
              six(i("erai").c_str(), i("eras").c_str(), i("era").c_str(), i("erons").c_str(), i("erez").c_str(),
                  i("eront").c_str()),
              six(i("erais").c_str(), i("erais").c_str(), i("erait").c_str(), i("erions").c_str(), i("eriez").c_str(),
                  i("eraient").c_str()),
              "<p>" + i("e") + "</p><p>" + i("ons") + "</p><p>" + i("ez") + "</p>");
  // These endings serve faire and also refaire, which kVerbes does not list: "f" + "ais" gives
  // "fais", and the first test expects "refais" in the records of refaire.
  x += modele("f:aire",
              six(i("ais").c_str(), i("ais").c_str(), i("ait").c_str(), i("aisons").c_str(), i("aites").c_str(),
                  i("ont").c_str()),
              six("", "", "", "", "", ""), six("", "", "", "", "", ""), six("", "", "", "", "", ""),
              "<p>" + i("ais") + "</p><p>" + i("aisons") + "</p><p>" + i("aites") + "</p>");
  // The imperative mixes <p></p> with the self-closed <p/>; both stand for a person without a
  // form.
  x += modele("fa:lloir", six("", "", i("ut").c_str(), "", "", ""), six("", "", "", "", "", ""),
              six("", "", "", "", "", ""), six("", "", "", "", "", ""), "<p></p><p/><p></p>");
  return x + "</conjugation-fr>\n";
}

TEST(VerbisteFr, RecordsOfTheListsVerbsAndTheModals) {
  // "aimer" brings in its verb, while "jouet" only begins like "jouer" and must not. "aime" is
  // already a French side, so it must keep "like" and not be added again with "love".
  const std::vector<Trad_enr> mots = {{"aimer", "love"}, {"aime", "like"}, {"jouet", "toy"}};
  const std::vector<Trad_enr> expressions = {{"chanter une chanson", "sing a song"}};
  const auto g = generer_conjugaison_fr(kVerbes, modeles(), mots, expressions);
  // The result is dereferenced from here on, so a failed generation has to end the test now.
  ASSERT_TRUE(g);
  // clang-format off
  const std::vector<std::string> aimer = {
      "[aimer]",  "present",      "aime",      "aimes",     "aime",       "aimons",     "aimez",      "aiment",
      "[aimer]",  "imparfait",    "aimais",    "aimais",    "aimait",     "aimions",    "aimiez",     "aimaient",
      "[aimer]",  "futur",        "aimerai",   "aimeras",   "aimera",     "aimerons",   "aimerez",    "aimeront",
      "[aimer]",  "conditionnel", "aimerais",  "aimerais",  "aimerait",   "aimerions",  "aimeriez",   "aimeraient",
      "[aimer]",  "imperatif",    "",          "aime",      "",           "aimons",     "aimez",      ""};
  // clang-format on
  ASSERT_EQ(g->lignes.size(), 5u * 40u) << "aimer, chanter, faire, falloir, refaire; not jouer";
  // The last of the five records shows where three imperative persons land: forms 2, 4 and 5, with
  // empty lines at 1, 3 and 6.
  EXPECT_EQ(std::vector<std::string>(g->lignes.begin(), g->lignes.begin() + 40), aimer);
  EXPECT_EQ(g->lignes[40], "[chanter]") << "a word of an expression";
  EXPECT_EQ(g->lignes[80], "[faire]");
  EXPECT_EQ(std::vector<std::string>(g->lignes.begin() + 120, g->lignes.begin() + 128),
            (std::vector<std::string>{"[falloir]", "present", "", "", "faut", "", "", ""}));
  EXPECT_EQ(std::vector<std::string>(g->lignes.begin() + 160, g->lignes.begin() + 168),
            (std::vector<std::string>{"[refaire]", "present", "refais", "refais", "refait", "refaisons", "refaites",
                                      "refont"}));
  // 160 + 4 * 8 + 7 = 199, the last form of refaire's fifth record.
  EXPECT_EQ(g->lignes[199], "") << "refaire's imperative has no person 6";
  // Only present forms are added, in order of person, each with the infinitive's English side. The
  // repeated "aime" of persons one and three adds nothing either.
  EXPECT_EQ(g->mots_ajoutes,
            (std::vector<Trad_enr>{{"aimes", "love"}, {"aimons", "love"}, {"aimez", "love"}, {"aiment", "love"}}))
      << "aime is a French side already; chanter has no English side in the word file";
}

TEST(VerbisteFr, FilesItCannotUnderstand) {
  // The verb text breaks off inside a closing tag; on the next line a good verb text is paired
  // with templates cut inside an opening tag. Either one alone must give no result, not a partial
  // one.
  EXPECT_FALSE(generer_conjugaison_fr("<verbs-fr><v><i>aimer</i", modeles(), {}, {}));
  EXPECT_FALSE(generer_conjugaison_fr(kVerbes, "<conjugation-fr><template name=\"x\"", {}, {}));
}

TEST(VerbisteFr, TheCommandWritesBothFilesOnlyWhenTheConjugationFileIsMissing) {
  fixtures::Program_folder dossier;
  fixtures::write_file(dossier.file("verbs-fr.xml"), kVerbes);
  fixtures::write_file(dossier.file("conjugation-fr.xml"), modeles());
  // The records are deliberately out of order, with "abri" last, so the check on the rewritten
  // file sees the ordering as well as the added forms.
  fixtures::write_file(dossier.file("english1.zub"), "aimer\r\nlove\r\nzoo\r\nzoo park\r\nabri\r\nshelter\r\n");
  std::vector<std::string> arguments = {"generer", "--si-absent", dossier.file("verbs-fr.xml"),
                                        dossier.file("conjugation-fr.xml"), dossier.path()};
  std::vector<char*> argv;
  // argv points into the strings of arguments, so that vector must not grow or change once the
  // pointers are taken.
  for (auto& a : arguments) argv.push_back(a.data());
  ASSERT_EQ(commande_conjugaison_fr(static_cast<int>(argv.size()), argv.data()), 0);
  EXPECT_EQ(split_lines(fixtures::read_file(dossier.file("english4.zub"))).size(), 4u * 40u)
      << "aimer and the three modals";
  EXPECT_EQ(fixtures::read_file(dossier.file("english1.zub")),
            "abri\r\nshelter\r\naime\r\nlove\r\naiment\r\nlove\r\naimer\r\nlove\r\naimes\r\nlove\r\naimez\r\nlove\r\n"
            "aimons\r\nlove\r\nzoo\r\nzoo park\r\n")
      << "the forms added in the word files' order";
  // This content is no full record, so any regeneration would replace it visibly. The command must
  // still return 0 when it leaves the file alone.
  fixtures::write_file(dossier.file("english4.zub"), "[x]\r\n");
  ASSERT_EQ(commande_conjugaison_fr(static_cast<int>(argv.size()), argv.data()), 0);
  EXPECT_EQ(fixtures::read_file(dossier.file("english4.zub")), "[x]\r\n") << "kept";
}

}  // namespace
