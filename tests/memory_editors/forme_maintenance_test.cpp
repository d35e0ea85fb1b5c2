// The purge and the removal of doubles over small shape files, with a check
// step that never stops them, one that stops them, and a file that cannot be
// written.
#include "memory_editors/forme_maintenance.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>

#include "editeurs_session.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_fichier.h"
#include "memory_editors/forme_maintenance_internal.h"

namespace {

using editeurs_test::emplacement;

// Yields nothing; stops the run after `passes` passes when that is not -1.
class Controle : public Controle_execution {
 public:
  explicit Controle(int arret_apres = -1) : reste_(arret_apres) {}
  bool ceder() override {
    ++passes;
    if (passes == tuer_a) ::raise(SIGKILL);
    return reste_ < 0 || --reste_ >= 0;
  }
  void progression(int s) override { dernier_emplacement = s; }
  void clignoter() override { ++clignotements; }
  int passes = 0;
  int tuer_a = -1;  // the pass at which the process is killed
  int dernier_emplacement = -1;
  int clignotements = 0;

 private:
  int reste_;
};

class Maintenance : public editeurs_test::Editeurs {
 protected:
  // A run over the shape file as it stands, every check step a pass.
  Bilan_execution purge(int16_t& nb) {
    Image_formes image;
    EXPECT_TRUE(image.ouvrir(formes()));
    Pas_controle pas(image, controle, std::chrono::milliseconds(0));
    return purger(image, pas, nb);
  }
  Bilan_execution doubles(int premier) {
    Image_formes image;
    EXPECT_TRUE(image.ouvrir(formes()));
    Pas_controle pas(image, controle, std::chrono::milliseconds(0));
    return supprimer_doubles(image, premier, pas);
  }
  // Slot s as a grid in art and its code.
  struct Slot {
    std::vector<std::string> art;
    std::string code;
  };
  void ecrire(const std::vector<Slot>& slots) {
    std::vector<fixtures::Shape_entry> e;
    for (const Slot& s : slots) e.push_back({s.art, s.code});
    fixtures::write_shape_file(formes(), e);
  }
  std::string code(int s) const { return emplacement(formes(), s).substr(128); }
  static std::string vide() {
    const Enr_forme v = enr_forme_vide();
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
  }
  static std::string octets(const Slot& s) {
    Enr_forme e;
    e.grille = fixtures::grid_from_art(s.art);
    e.code.poser(s.code);
    return std::string(reinterpret_cast<const char*>(&e), sizeof e);
  }
  Controle controle;
};

TEST_F(Maintenance, PurgeFreesCompactsAndSortsByCodeWithoutCase) {
  const Slot b{{"!"}, "b"}, a3{{"!!"}, "a"}, grand{{"!!!"}, "B"}, a5{{"!!!!"}, "a"};
  ecrire({b, {{"."}, ""}, a3, grand, a5});
  int16_t nb = 0;
  const Bilan_execution bilan = purge(nb);
  EXPECT_FALSE(bilan.arrete);
  EXPECT_FALSE(bilan.echec);
  EXPECT_EQ(nb, 5) << "the last slot holding a code character";
  EXPECT_EQ(emplacement(formes(), 1), octets(a3)) << "the first \"a\" comes first";
  EXPECT_EQ(emplacement(formes(), 2), octets(a5));
  EXPECT_EQ(emplacement(formes(), 3), octets(grand)) << "\"B\" and \"b\" are equal: the one met first";
  EXPECT_EQ(emplacement(formes(), 4), octets(b));
  const std::string fichier = fixtures::read_file(formes());
  ASSERT_EQ(fichier.size(), 19999u * 133) << "the freeing writes every free slot";
  for (int s = 5; s <= 19999; s += 997) EXPECT_EQ(emplacement(formes(), s), vide()) << s;
  EXPECT_EQ(emplacement(formes(), 19999), vide());
  EXPECT_GT(controle.clignotements, 0);
}

TEST_F(Maintenance, PurgeFreesCodesWithoutAVisibleCharacter) {
  struct Cas {
    std::string code;
    bool libere;
  } cas[] = {{"   ", true}, {std::string("\x01\x1f", 2), true}, {" \x01 ", true}, {"!", false}, {" x", false}};
  for (const Cas& c : cas) {
    ecrire({{{"!"}, c.code}});
    int16_t nb = 77;
    purge(nb);
    EXPECT_EQ(emplacement(formes(), 1) == vide(), c.libere) << '"' << c.code << '"';
    EXPECT_EQ(nb, c.libere ? 77 : 1) << "nb_formes unchanged when nothing stays";
  }
}

TEST_F(Maintenance, PurgeMovesTheLastShapesToTheFront) {
  std::vector<Slot> slots(12, Slot{{}, ""});
  slots[6] = {{"!"}, "z"};
  slots[11] = {{"."}, "y"};
  ecrire(slots);
  int16_t nb = 0;
  purge(nb);
  EXPECT_EQ(nb, 12) << "set before the shapes move";
  EXPECT_EQ(emplacement(formes(), 1), octets(slots[11]));
  EXPECT_EQ(emplacement(formes(), 2), octets(slots[6]));
  EXPECT_EQ(emplacement(formes(), 3), vide());
  EXPECT_EQ(emplacement(formes(), 12), vide());
}

TEST_F(Maintenance, PurgeOfAMissingFileMakesNineteenThousandEmptySlots) {
  int16_t nb = 3;
  purge(nb);
  EXPECT_EQ(fixtures::read_file(formes()).size(), 2659867u);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(emplacement(formes(), 19999), vide());
}

TEST_F(Maintenance, DoublesEraseEveryCoveredSlot) {
  // Fillers: one full cell each, at a place of its own, so that none covers another.
  const auto f = [](int i) { return Slot{{std::string(static_cast<size_t>(i), ' ') + "!"}, "x"}; };
  const Slot e{{"!.!", "  ."}, "e"};
  const Slot c{{"!!!.!"}, "c"};
  const Slot o{{"!!?.!"}, "o"};  // as c but for a 2 where c has 0
  struct Cas {
    std::vector<Slot> slots;
    int premier;
    std::vector<int> effaces;
    int autres;
    const char* pourquoi;
  } cas[] = {
      {{f(0), f(1), f(2), e, f(3), f(4), f(5), f(6), e}, 1, {4}, 0, "of two equal slots the first is erased"},
      {{f(5), c, f(6), f(7), f(8), f(9), o}, 1, {2}, 1, "a 2 covers anything; another code counts apart"},
      {{o, c}, 2, {2}, 1, "a slot before the first examined covers"},
      {{c, o}, 2, {}, 0, "slots before the first examined are never erased"},
      {{f(0), Slot{f(0).art, ""}, f(1)}, 1, {}, 0, "a free slot covers nothing"},
      {{Slot{o.art, "a"}, Slot{c.art, "b"}, Slot{{"!!!!!"}, "c"}, Slot{{"!!..!"}, "d"}}, 1, {2, 4}, 2, "plural"},
  };
  for (const Cas& essai : cas) {
    ecrire(essai.slots);
    controle = Controle();
    const Bilan_execution b = doubles(essai.premier);
    EXPECT_EQ(b.effaces, static_cast<int>(essai.effaces.size())) << essai.pourquoi;
    EXPECT_EQ(b.autres_codes, essai.autres) << essai.pourquoi;
    for (size_t s = 1; s <= essai.slots.size(); ++s) {
      const bool efface =
          std::find(essai.effaces.begin(), essai.effaces.end(), static_cast<int>(s)) != essai.effaces.end();
      EXPECT_EQ(emplacement(formes(), static_cast<int>(s)), efface ? vide() : octets(essai.slots[s - 1]))
          << essai.pourquoi << ", slot " << s;
    }
    EXPECT_EQ(fixtures::read_file(formes()).size(), essai.slots.size() * 133)
        << essai.pourquoi << ": the file keeps its length";
  }
}

TEST_F(Maintenance, DoublesMessageCountsInWords) {
  struct Cas {
    int effaces, autres;
    const char* attendu;
    // clang-format off
  } cas[] = {
      {0, 0, " La suppression de double n'a pas permis de gagner des emplacements."},
      {1, 0, " La suppression de double a permis de gagner 1 emplacement."},
      {3, 0, " La suppression de double a permis de gagner 3 emplacements."},
      {1, 1, " La suppression de double a permis de gagner 1 emplacement. Avec une suppression de 1 double n'ayant pas "
             "la m\xeame signification."},
      {12, 2, " La suppression de double a permis de gagner 12 emplacements. Avec une suppression de 2 doubles "
              "n'ayant pas la m\xeame signification."},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Bilan_execution b;
    b.effaces = c.effaces;
    b.autres_codes = c.autres;
    EXPECT_EQ(message_doubles(b), c.attendu);
  }
}

TEST_F(Maintenance, AStopAtAPassWritesNothingMoreAndSplitsNoSwap) {
  // 300 slots coded in reverse order: the sort has much to do.
  std::vector<Slot> slots;
  for (int i = 0; i < 300; ++i)
    slots.push_back({{std::string(static_cast<size_t>(i % 16), ' ') + "!"},
                     std::string(1, static_cast<char>('z' - i % 26)) + std::to_string(i % 10)});
  ecrire(slots);
  std::multiset<std::string> avant;
  for (int s = 1; s <= 300; ++s) avant.insert(emplacement(formes(), s));
  for (int passes : {0, 1, 5, 40, 400, 4000}) {
    controle = Controle(passes);
    int16_t nb = 0;
    const Bilan_execution b = purge(nb);
    std::multiset<std::string> apres;
    const std::string fichier = fixtures::read_file(formes());
    for (size_t p = 0; p < fichier.size(); p += 133)
      if (fichier.substr(p, 133) != vide()) apres.insert(fichier.substr(p, 133));
    EXPECT_EQ(apres, avant) << "stopped after " << passes << " passes: every record in one slot";
    EXPECT_EQ(b.arrete, controle.passes == passes + 1) << passes;
  }
}

TEST_F(Maintenance, AFailedWriteLeavesTheFileAsItWas) {
  // The file may not grow past 10 slots: the freeing of a missing file
  // cannot reach it whole.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit avant{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
  rlimit limite = avant;
  limite.rlim_cur = 10 * 133;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  int16_t nb = 0;
  const Bilan_execution b = purge(nb);
  setrlimit(RLIMIT_FSIZE, &avant);
  EXPECT_TRUE(b.echec);
  EXPECT_FALSE(b.arrete);
  EXPECT_EQ(fixtures::read_file(formes()), "") << "the file is as it was";
  EXPECT_FALSE(fixtures::file_exists(formes() + ".trav"));
}

// 19,999 slots of random cells and one-letter codes, one slot in seven free;
// for the doubles, the cells drawn from 40 grids, so that most slots go.
std::string fichier_hasard(bool doubles) {
  std::mt19937 hasard(4321);
  std::vector<grille_forme> grilles(40);
  for (auto& g : grilles)
    for (auto& c : g.cases) c = static_cast<uint8_t>(hasard() % 4);
  std::string octets;
  for (int s = 1; s <= Enr_forme::kDernierEmplacement; ++s) {
    Enr_forme e = enr_forme_vide();
    if (hasard() % 7 != 0) {
      if (doubles) e.grille = grilles[hasard() % grilles.size()];
      else
        for (auto& c : e.grille.cases) c = static_cast<uint8_t>(hasard() % 4);
      e.code.poser(std::string(1, static_cast<char>((hasard() % 2 ? 'a' : 'A') + hasard() % 26)));
    }
    octets.append(reinterpret_cast<const char*>(&e), sizeof e);
  }
  return octets;
}

std::multiset<std::string> emplacements_occupes(const std::string& fichier) {
  static const Enr_forme v = enr_forme_vide();
  const std::string vide(reinterpret_cast<const char*>(&v), sizeof v);
  std::multiset<std::string> m;
  for (size_t p = 0; p + 133 <= fichier.size(); p += 133)
    if (fichier.compare(p, 133, vide) != 0) m.insert(fichier.substr(p, 133));
  return m;
}

// A purge or a removal of doubles over the whole file whose process is killed
// at its n-th pass, or whose n-th write of the result fails or is killed:
// the file is the old one, byte for byte. The run then done whole leaves the same slots (the purge)
// or fewer (the doubles), and nothing of the failed one.
TEST_F(Maintenance, AKilledOrFailedWriteOfALongRunLeavesTheOldFile) {
  struct Cas {
    bool purge;
    int passe;     // the pass at which the process is killed, -1 none
    int ecriture;  // the write that fails (or is killed), of 79 = 19,999 x 133 / 34,048; -1 none
    bool tuer;
  };
  // clang-format off
  const Cas cas[] = {
      {true, 2, -1, true},    {true, 100, -1, true},   {true, 1000, -1, true},
      {true, -1, 1, true},    {true, -1, 2, true},     {true, -1, 40, true},  {true, -1, 79, true},
      {true, -1, 2, false},   {true, -1, 79, false},
      {false, 2, -1, true},   {false, 300, -1, true},  {false, -1, 1, true}, {false, -1, 79, true},
      {false, -1, 40, false},
  };
  // clang-format on
  for (const bool purge : {true, false}) {
    const std::string avant = fichier_hasard(!purge);
    for (const Cas& c : cas) {
      if (c.purge != purge) continue;
      SCOPED_TRACE(std::string(purge ? "purge" : "doubles") + ", pass " + std::to_string(c.passe) + ", write " +
                   std::to_string(c.ecriture) + (c.tuer ? " killed" : " failed"));
      fixtures::write_file(formes(), avant);
      controle = Controle();
      const auto lancer = [&] {
        int16_t nb = 0;
        return purge ? this->purge(nb) : doubles(1);
      };
      const auto injecter = [&c] {
        injecter_echec_ecriture_formes([&c](int n) {
          if (n == c.ecriture && c.tuer) ::raise(SIGKILL);
          return n == c.ecriture;
        });
      };
      if (c.tuer) {
        const pid_t fils = ::fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
          injecter();
          controle.tuer_a = c.passe;
          lancer();
          ::_exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "killed there";
      } else {
        injecter();
        const Bilan_execution b = lancer();
        injecter_echec_ecriture_formes({});
        EXPECT_TRUE(b.echec);
      }
      EXPECT_TRUE(fixtures::read_file(formes()) == avant) << "the old file, byte for byte";
      const Bilan_execution b = lancer();
      EXPECT_FALSE(b.echec);
      const std::string apres = fixtures::read_file(formes());
      if (purge) {
        EXPECT_EQ(emplacements_occupes(apres), emplacements_occupes(avant)) << "every shape once";
      } else {
        EXPECT_GT(b.effaces, 0);
        EXPECT_EQ(emplacements_occupes(apres).size() + static_cast<size_t>(b.effaces),
                  emplacements_occupes(avant).size());
      }
      EXPECT_FALSE(fixtures::file_exists(formes() + ".trav"));
    }
  }
}

}  // namespace
