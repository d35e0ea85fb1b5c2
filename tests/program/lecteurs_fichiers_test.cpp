// The readers of the program folder's line and record files, over the two
// kinds of file that used to defeat them: lines ended by a lone CR, and a
// named pipe in place of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autoconfig/sortie_auto.h"
#include "common/text_file.h"
#include "correction/dictionary/ligne_dico.h"
#include "help/aide_ini.h"
#include "macros/fichier_macros.h"
#include "memory_editors/jeux.h"
#include "settings/fichier_reglages.h"
#include "settings/reglages.h"
#include "shell/startup/fichiers_demarrage.h"
#include "support/fixtures.h"
#include "translator/fichiers_trad.h"

namespace {

// Drops each LF that follows a CR, so "a\r\nb" becomes "a\rb"; an LF without a CR before it is
// kept. The test on i keeps s[i - 1] inside the string.
std::string cr_seulement(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\n' && i > 0 && s[i - 1] == '\r')) out += s[i];
  return out;
}

// Each reader's findings, written out to compare.
struct Lecteur {
  // The name inside the program folder; the tests write the file or make the pipe there before
  // calling lire.
  const char* fichier;
  std::string contenu;  // with CR LF ends
  // Reads the file afresh on each call, so one Lecteur can be compared over two contents.
  std::function<std::string()> lire;
};

// Ends each item with a bar, so {"a", "b"} gives "a|b|" and differs from {"ab"}, which gives
// "ab|". An empty list gives an empty string, which the line-end test refuses as a finding.
std::string joindre(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += e + "|";
  return s;
}

// Some of the functions hold a reference to dossier, so the list must not outlive the folder.
// Those that take no path find their file through the program folder, which dossier has to be at
// that time.
std::vector<Lecteur> lecteurs(const fixtures::Program_folder& dossier) {
  const std::string jeux_zub = "-1\r\n0Fichier standard\r\n1Lettres\r\n0Chiffres\r\n";
  return {
      {"multific.zub", jeux_zub,
       [] {
         const auto c = shell::charger_jeux();
         return std::to_string(c.francais) + " " + std::to_string(c.jeu);
       }},
      {"multific.zub", jeux_zub,
       [] {
         const auto l = jeux::lire_fichier_jeux();
         return std::to_string(l.choisi) + " " + l.legendes[1] + " " + l.legendes[2];
       }},
      {"aide.ini", "[Aide pour SCRIVOK]\r\n120\r\n340\r\n2\r\nPage : 05\r\nPage : 12\r\n",
       [&dossier] {
         // A file that cannot be read gives an empty string, which the line-end test tells apart
         // from real findings.
         const auto f = lire_aide_ini(dossier.file("aide.ini"));
         return f ? std::to_string(f->gauche) + " " + std::to_string(f->haut) + " " + joindre(f->historique) : "";
       }},
      {"scrivok.ini", "Vrai\r\nFaux\r\n\r\n0\r\n",
       [] {
         // The number of lines is part of the finding: a reader blind to a lone CR would count
         // differently.
         const auto l = ini::lire_fichier();
         return l ? std::to_string(l->size()) + " " + ini::texte_ligne(*l, 2) : "";
       }},
      {"macro.ini", "Essai\r\n1\r\nparam\r\n",
       [] { return joindre(macros::noms_macros(macros::lire_fichier_macros().value_or(macros::Lignes{}))); }},
      {"english1.zub", "chat\r\ncat\r\nchien\r\ndog\r\n",
       [&dossier] {
         std::string s;
         // value_or returns the vector by value, so it lives until the loop ends.
         for (const Trad_enr& p : lire_paires(dossier.file("english1.zub")).value_or(std::vector<Trad_enr>{}))
           s += p.francais + "=" + p.anglais + "|";
         return s;
       }},
  };
}

TEST(LecteursFichiers, AFileOfCrOnlyLineEndsReadsAsItsCrLfTwin) {
  fixtures::Program_folder dossier;
  for (const Lecteur& l : lecteurs(dossier)) {
    fixtures::write_file(dossier.file(l.fichier), l.contenu);
    const std::string attendu = l.lire();
    // Without this, a reader that failed on both versions would compare two empty strings and
    // pass.
    ASSERT_FALSE(attendu.empty()) << l.fichier;
    fixtures::write_file(dossier.file(l.fichier), cr_seulement(l.contenu));
    EXPECT_EQ(l.lire(), attendu) << l.fichier << " with CR-only line ends";
  }
}

TEST(LecteursFichiers, ANamedPipeInPlaceOfAFileIsRefusedAtOnce) {
  fixtures::Program_folder dossier;
  std::vector<Lecteur> tous = lecteurs(dossier);
  // These two are added here only: they come with no contents, so they have no place in the
  // line-end comparison.
  tous.push_back(
      {"ocr.zub", "", [&dossier] { return std::to_string(Memoire_essai::lire(dossier.file("ocr.zub")).longueur); }});
  tous.push_back({"dico.zub", "", [&dossier] {
                    return std::to_string(static_cast<int>(lire_fichier_dico(dossier.file("dico.zub")).etat));
                  }});
  for (const Lecteur& l : tous) {
    const std::string chemin = dossier.file(l.fichier);
    fixtures::make_fifo(chemin);
    // Opening a pipe for reading normally blocks until someone writes to it. The findings are
    // ignored: only the time taken counts, against a limit stretched by kTimeFactor.
    const double secondes = fixtures::seconds_on_fifo(chemin, 2 * fixtures::kTimeFactor, [&] { l.lire(); });
    EXPECT_LT(secondes, 2 * fixtures::kTimeFactor) << l.fichier;
    EXPECT_EQ(std::filesystem::status(chemin).type(), std::filesystem::file_type::fifo)
        << l.fichier << ": the pipe is left where it is, not replaced by a file of defaults";
  }
}

}  // namespace
