// Compression of slots into the compressed shape file and extraction back
// into free slots, as the shape editor's menu runs them.
#include "memory_editors/forme_compression.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>

#include "common/cp1252.h"
#include "common/ensemble_fichiers_internal.h"
#include "editeurs_session.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_compression_internal.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/forme_fichier.h"
#include "memory_editors/forme_maintenance_internal.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;
using editeurs_test::ecrire_formes;
using editeurs_test::emplacement;

// The expected texts are converted to Windows-1252 because the dialogs are compared with the
// messages as the editor shows them, accents included.
const std::string kQuestion = cp1252::from_utf8(
    "Cette fonction envoie votre caractère(s) dans un fichier compressé. Ensuite, il ne pourra être supprimé ou "
    "modifié qu'aprés décompression. Vérifiez que ce dernier ne puisse porter à confusion (ou a un équivalent). "
    "Faut-il poursuivre?");
const std::string kTout = cp1252::from_utf8(
    "Faut-il tout compresser (l'ensemble des formes présentes) à partir du numéro de caractère en cours?");
const std::string kTitre = cp1252::from_utf8("Caractère compressé");
const std::string kRemplacementImpossible = cp1252::from_utf8(
    "Le fichier compressé n'a pas pu être remplacé : aucune forme n'a été extraite, aucune n'est perdue.");

// The 133 bytes a slot must hold once its shape has left it: compared whole, so a freed slot that
// kept its grid would be noticed.
std::string vide() {
  const Enr_forme v = enr_forme_vide();
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// A compressed record: slot s's grid of ecrire_formes() and `code`.
std::string compresse(int s, const std::string& code) {
  std::vector<std::string> art(8, std::string(16, ' '));
  // Must stay the same formula as in ecrire_formes(), since the tests compare records made here
  // with those the editor packs from that file.
  art[(s % 128) / 16][s % 16] = '!';
  const Enr_compresse e = enregistrement_compresse(fixtures::grid_from_art(art), code);
  return std::string(reinterpret_cast<const char*>(&e), sizeof e);
}

// Opens the shape editor on a given slot. The number is typed after the activation, as text, so
// that the tests can also give values that name no slot.
class Compression : public editeurs_test::Editeurs {
 protected:
  ::forme& ouvrir(const char* numero) {
    ::forme& f = forms::forme();
    f.set_principale(&principale);
    f.Show();
    script::activate(f);
    f.Texte1.set_Text(numero);
    return f;
  }
  std::string cmp() const { return dossier.file("forme.cmp"); }
  // The extraction's replacement file. It must be gone after a successful run, and a test makes
  // the replacement fail by occupying its name.
  std::string cmt() const { return dossier.file("forme.cmt"); }
};

// A cell takes two bits, the first one lowest: full 0, partial 1, indifferent 2, empty 3. An empty
// grid therefore packs to 0xFF bytes and a full one to 0. The 128 cells fill 32 bytes and the code
// follows in five, padded with zeros: 37 bytes in a record.
TEST_F(Compression, ASlotPacksFourCellsAByteAfterItsText) {
  struct Cas {
    std::vector<std::string> art;
    uint8_t premier, autres;
  } cas[] = {{{}, 0xFF, 0xFF}, {std::vector<std::string>(8, std::string(16, '!')), 0, 0}, {{"!.? "}, 228, 0xFF}};
  for (const Cas& c : cas) {
    const Enr_compresse e = enregistrement_compresse(fixtures::grid_from_art(c.art), "ab");
    EXPECT_EQ(e.signature.octets[0], c.premier);
    for (int j = 1; j < 32; ++j) EXPECT_EQ(e.signature.octets[j], c.autres) << j;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e.code.octets.data()), 5), std::string("ab\0\0\0", 5));
  }
}

// Yes sends the slot, No skips it and Cancel ends the command. The second question comes once,
// after the first Yes: its Yes sends the rest without asking, its No goes on slot by slot, and its
// Cancel keeps even the slot already agreed to.
TEST_F(Compression, TheAnswersDecideWhichSlotsGo) {
  enum Rep { oui = platform::vbYes, non = platform::vbNo, annuler = platform::vbCancel };
  struct Cas {
    std::vector<std::pair<std::string, Rep>> questions;  // in order
    std::vector<int> compresses;
    const char* numero_apres;
    const char* pourquoi;
    // clang-format off
  } cas[] = {
      {{{kQuestion, oui}, {kTout, oui}}, {5, 6, 7, 8, 9}, "10", "all: up to the first slot without text"},
      {{{kQuestion, oui}, {kTout, non}, {kQuestion, non}, {kQuestion, annuler}}, {5}, "7",
       "one by one: asked again for 6, which stays, then for 7"},
      {{{kQuestion, non}, {kQuestion, oui}, {kTout, oui}}, {6, 7, 8, 9}, "10", "No before any Yes skips the slot"},
      {{{kQuestion, annuler}}, {}, "5", "Cancel at the first question"},
      {{{kQuestion, oui}, {kTout, annuler}}, {}, "5", "Cancel at the second"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // Slot 10 is free and slot 11 is not: "all" must stop at the gap, so "k" stays in its place in
    // all the cases.
    ecrire_formes(formes(), {"a", "b", "c", "d", "e5", "f6", "g7", "h8", "i9", "", "k"});
    // A record is already there, so that a command that overwrote the file instead of appending
    // would show.
    fixtures::write_file(cmp(), compresse(1, "z"));
    const std::string avant = fixtures::read_file(formes());
    ::forme& f = ouvrir("5");
    script::Dialogs d;
    for (const auto& [q, r] : c.questions) d.expect_message(q, r, kTitre);
    script::pick(f.menucompress);
    // Nothing pending means that the questions listed were asked to the last one; a command that
    // stopped early would leave some.
    EXPECT_EQ(d.pending(), 0) << c.pourquoi;
    for (const auto& s : d.shown())
      EXPECT_EQ(s.buttons, platform::vbYesNoCancel + platform::vbExclamation) << c.pourquoi;
    std::string attendu = compresse(1, "z");
    // Rebuilds the code from the old file: for slot 5, byte 4 x 133 + 128 = 660 holds "e", and the
    // slot number completes "e5".
    for (int s : c.compresses) attendu += compresse(s, std::string(1, avant[(s - 1) * 133 + 128]) + std::to_string(s));
    EXPECT_EQ(fixtures::read_file(cmp()), attendu) << c.pourquoi << ": appended in order";
    for (int s = 1; s <= 11; ++s) {
      const bool parti = std::find(c.compresses.begin(), c.compresses.end(), s) != c.compresses.end();
      // Slots that stay are compared byte for byte with the old file, so that freeing one slot
      // cannot disturb its neighbours.
      EXPECT_EQ(emplacement(formes(), s), parti ? vide() : avant.substr((s - 1) * 133, 133))
          << c.pourquoi << ", slot " << s;
    }
    EXPECT_EQ(f.Texte1.Text(), c.numero_apres) << c.pourquoi;
    forms::detruire_forme();
  }
}

TEST_F(Compression, SlotTwelveGoesWholeAndTheNextIsShown) {
  std::vector<std::string> codes(13, "x");
  codes[12] = "";
  ecrire_formes(formes(), codes);
  ::forme& f = ouvrir("12");
  // The cells and the text are changed on screen only, while the file still holds "x" and another
  // grid. The record must carry what the editor shows, not what the slot held.
  f.poser_cases(fixtures::grid_from_art({"!.? "}));
  f.Texte2.set_Text("ab");
  script::Dialogs d;
  d.expect_message(kQuestion, platform::vbYes, kTitre).expect_message(kTout, platform::vbNo, kTitre);
  script::pick(f.menucompress);
  const std::string c = fixtures::read_file(cmp());
  // ASSERT, because the lines below index into the string.
  ASSERT_EQ(c.size(), 37u);
  EXPECT_EQ(static_cast<uint8_t>(c[0]), 228) << "0 + 4 x 1 + 16 x 2 + 64 x 3";
  EXPECT_EQ(c.substr(32), std::string("ab\0\0\0", 5));
  EXPECT_EQ(emplacement(formes(), 12), vide());
  EXPECT_EQ(f.Texte1.Text(), "13");
}

// Slot 2 is free, 0 and 20001 lie outside the slots 1 to 20000, and 1.5 is no whole number.
TEST_F(Compression, NothingWithoutATextOrAWholeSlotNumber) {
  ecrire_formes(formes(), {"a", ""});
  for (const char* numero : {"2", "0", "1.5", "20001"}) {
    ::forme& f = ouvrir(numero);
    script::Dialogs d;  // asks nothing
    script::pick(f.menucompress);
    // The compressed file may be absent or empty; what matters is that it holds no record.
    EXPECT_FALSE(fixtures::file_exists(cmp()) && !fixtures::read_file(cmp()).empty()) << numero;
    forms::detruire_forme();
  }
}

TEST_F(Compression, AFailedAppendLeavesTheSlot) {
  ecrire_formes(formes(), {"a", "b"});
  const std::string avant = fixtures::read_file(formes());
  // A directory under the compressed file's name makes opening it for writing fail.
  std::filesystem::create_directory(cmp());
  ::forme& f = ouvrir("1");
  script::Dialogs d;
  // "All" was accepted, yet the failure on slot 1 must end the run: slot 2 is neither sent nor
  // reported on.
  d.expect_message(kQuestion, platform::vbYes, kTitre).expect_message(kTout, platform::vbYes, kTitre);
  d.expect_message(
      cp1252::from_utf8("Le fichier compressé n'a pas pu être écrit : la forme reste dans son emplacement."),
      platform::vbOK, kTitre);
  script::pick(f.menucompress);
  EXPECT_EQ(fixtures::read_file(formes()), avant);
  EXPECT_EQ(f.Texte1.Text(), "1") << "the command ends there";
}

// --- Extraction ----------------------------------------------------------

class Decompression : public Compression {
 protected:
  // The four answers: the warning, A, B, K (nullopt: Cancel).
  void extraire(::forme& f, std::optional<std::string> a, std::optional<std::string> b = std::nullopt,
                std::optional<std::string> k = std::nullopt, int nombre_prompts = 3) {
    script::Dialogs d;
    questions(d, a, b, k, nombre_prompts);
    script::pick(f.menuextract);
    EXPECT_EQ(d.pending(), 0);
  }
  // The warning and the answers to the boxes, the first `nombre_prompts` of them.
  static void questions(script::Dialogs& d, std::optional<std::string> a, std::optional<std::string> b,
                        std::optional<std::string> k, int nombre_prompts = 3) {
    d.expect_message(cp1252::from_utf8("Cette fonction décompresse les caractères du fichier de formes compressé."),
                     platform::vbOK, "Avertissement");
    // The boxes come in the order first record, last record, key. An answer that is refused ends
    // the command, so a test that expects this lowers `nombre_prompts` to the boxes really shown.
    d.answer_input(a);
    if (nombre_prompts > 1) d.answer_input(b);
    if (nombre_prompts > 2) d.answer_input(k);
  }
};

// Every shape of the shape file and of the compressed file, each as a slot's
// 133 bytes.
std::multiset<std::string> formes_des_deux(const std::string& zub, const std::string& cmp) {
  // A multiset and not a set: a shape standing both in its slot and in the compressed file counts
  // twice and makes the comparison fail, as a lost one does.
  std::multiset<std::string> m;
  const std::string v = vide();
  // A slot whose five code bytes are zero is free and is not counted, whatever its grid.
  for (size_t p = 0; p + 133 <= zub.size(); p += 133)
    if (zub.compare(p + 128, 5, std::string(5, '\0')) != 0) m.insert(zub.substr(p, 133));
  for (size_t p = 0; p + 37 <= cmp.size(); p += 37) {
    Enr_compresse e;
    std::memcpy(&e, cmp.data() + p, 37);
    Enr_forme slot;
    // The packed cells are spread out again to one byte each, so that a shape has the same 133
    // bytes whichever file it comes from.
    slot.grille = e.signature.grille();
    slot.code = e.code;
    m.insert(std::string(reinterpret_cast<const char*>(&slot), sizeof slot));
  }
  return m;
}

// 257 one-letter codes, the compression's example.
constexpr int kFormes = 257;
// Grids repeat every 128 slots but letters every 26, so the 257 shapes all differ: slots 1, 129
// and 257 share a grid and carry "b", "z" and "x".
std::vector<std::string> codes_d_une_lettre() {
  std::vector<std::string> codes;
  for (int s = 1; s <= kFormes; ++s) codes.push_back(std::string(1, static_cast<char>('a' + s % 26)));
  return codes;
}

// A compressed file left with a torn tail (its length no multiple of 37):
// the compression of 257 shapes says so once and appends after the last
// whole record, so that the extraction brings every shape back, and only them.
TEST_F(Decompression, AfterATornTailEveryShapeCompressedComesBack) {
  ecrire_formes(formes(), codes_d_une_lettre());
  const std::string avant = fixtures::read_file(formes());
  // Three bytes, less than one record: had the append started after them, each record would be
  // read three bytes off.
  fixtures::write_file(cmp(), "xyz");
  ::forme& f = ouvrir("1");
  {
    script::Dialogs d;
    d.expect_message(kQuestion, platform::vbYes, kTitre).expect_message(kTout, platform::vbYes, kTitre);
    d.expect_message(cp1252::from_utf8("Le fichier compressé forme.cmp se terminait par un enregistrement incomplet "
                                       "de 3 octet(s), illisible : il a été retiré, et la forme ajoutée après le "
                                       "dernier enregistrement entier."),
                     platform::vbOK, kTitre);
    script::pick(f.menucompress);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(d.shown().size(), 3u) << "said once";
  }
  // 257 x 37 = 9509 bytes, so the torn tail is gone and no record is missing.
  ASSERT_EQ(fixtures::read_file(cmp()).size(), static_cast<size_t>(kFormes) * 37);
  extraire(f, "1", std::to_string(kFormes), " ");
  // Compared as multisets because the order of the slots is not the point here; both calls pass an
  // empty compressed file.
  EXPECT_EQ(formes_des_deux(fixtures::read_file(formes()), ""), formes_des_deux(avant, ""));
  EXPECT_EQ(fixtures::read_file(cmp()), "");
}

// Records 2 to 4 are asked for and slots 2, 4 and 5 are free. With the key "e", records 2 and 4 go
// to slots 2 and 4, and record 3 stays compressed because the key heeds case.
TEST_F(Decompression, TheChosenRecordsGoIntoTheFirstFreeSlots) {
  struct Cas {
    std::string cle;
    std::vector<std::string> codes;  // records 1..5
    std::vector<int> extraits;       // into slots 2, 4, 5 ... in turn
    const char* pourquoi;
  } cas[] = {
      {" ", {"a", "e", "E", "e", "q"}, {2, 3, 4}, "a space takes every record from A to B"},
      {" ", {"a", "e", "E", "e", ""}, {2, 3, 4}, "record 5 without a code is dropped"},
      {"e", {"a", "e", "E", "e", "q"}, {2, 4}, "\"e\" leaves \"E\""},
  };
  for (const Cas& c : cas) {
    ecrire_formes(formes(), {"x", "", "x", "", "", "x"});
    std::string fichier;
    // The grids are those of slots 21 to 25, unlike any the shape file holds, so a slot shows
    // which record filled it.
    for (int i = 1; i <= 5; ++i) fichier += compresse(20 + i, c.codes[static_cast<size_t>(i - 1)]);
    fixtures::write_file(cmp(), fichier);
    ::forme& f = ouvrir("3");
    extraire(f, "2", "4", c.cle);
    const int libres[] = {2, 4, 5};
    for (size_t n = 0; n < c.extraits.size(); ++n) {
      const std::string slot = emplacement(formes(), libres[n]);
      Enr_compresse e;
      // Records count from 1: record 3 starts at byte 2 x 37 = 74.
      std::memcpy(&e, fichier.data() + (c.extraits[n] - 1) * 37, 37);
      EXPECT_EQ(slot.substr(0, 128), std::string(reinterpret_cast<const char*>(e.signature.grille().cases.data()), 128))
          << c.pourquoi;
      EXPECT_EQ(slot.substr(128), std::string(reinterpret_cast<const char*>(e.code.octets.data()), 5)) << c.pourquoi;
    }
    // Record 1 lies before A and opens the rest in all the cases. Of the others, those not
    // extracted follow in their old order, except one without a code, which the rewriting drops.
    std::string reste = fichier.substr(0, 37);
    for (int i = 2; i <= 5; ++i) {
      const bool extrait = std::find(c.extraits.begin(), c.extraits.end(), i) != c.extraits.end();
      if (!extrait && !c.codes[static_cast<size_t>(i - 1)].empty()) reste += fichier.substr((i - 1) * 37, 37);
    }
    EXPECT_EQ(fixtures::read_file(cmp()), reste) << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(cmt())) << c.pourquoi;
    EXPECT_EQ(f.Texte1.Text(), "") << c.pourquoi << ": no slot shown";
    forms::detruire_forme();
  }
}

// The last number of a row is how many boxes appear before the command gives up: 1 for a bad A, 2
// for a bad B, or for a B below A, 3 for a bad key. "abcdef" is longer than the five bytes of a
// code. In the last row A is 6 with five records, and a B of 99 does not rescue it.
TEST_F(Decompression, AnswersThatNameNoRecordsChangeNothing) {
  ecrire_formes(formes(), {"x", ""});
  std::string fichier;
  for (int i = 1; i <= 5; ++i) fichier += compresse(20 + i, "c");
  fixtures::write_file(cmp(), fichier);
  const std::string avant = fixtures::read_file(formes());
  struct Cas {
    std::optional<std::string> a, b, k;
    int prompts;
    // clang-format off
  } cas[] = {
      {std::nullopt, {}, {}, 1}, {"0", {}, {}, 1}, {"", {}, {}, 1}, {"-1", {}, {}, 1}, {"2.5", {}, {}, 1},
      {"2", "0", {}, 2},          {"2", std::nullopt, {}, 2},        {"4", "2", {}, 2},   {"2", "3", "", 3},
      {"2", "3", "abcdef", 3},    {"2", "3", std::nullopt, 3},       {"6", "99", {}, 2},
  };
  // clang-format on
  for (const Cas& c : cas) {
    ::forme& f = ouvrir("1");
    extraire(f, c.a, c.b, c.k, c.prompts);
    EXPECT_EQ(fixtures::read_file(cmp()), fichier) << c.a.value_or("(cancel)") << " " << c.b.value_or("");
    EXPECT_EQ(fixtures::read_file(formes()), avant);
    forms::detruire_forme();
  }
  ::forme& f = ouvrir("1");
  // Here A is valid, so B is brought down to the last record: record 5 leaves and the first four
  // stay.
  extraire(f, "5", "99", " ");
  EXPECT_EQ(fixtures::read_file(cmp()), fichier.substr(0, 4 * 37)) << "B = 99 is record 5";
}

// Slot 7 takes record 1, and record 2 finds no place. The copy then runs on to the end as it is,
// so record 4, which has no code, stays too.
TEST_F(Decompression, WhenTheFreeSlotsRunOutTheRestStays) {
  std::vector<std::string> codes(20000, "x");
  codes[6] = "";      // slot 7
  codes[19999] = "";  // slot 20000: never filled
  ecrire_formes(formes(), codes);
  std::string fichier;
  for (int i = 1; i <= 4; ++i) fichier += compresse(20 + i, i == 4 ? "" : "e");
  fixtures::write_file(cmp(), fichier);
  ::forme& f = ouvrir("1");
  extraire(f, "1", "2", "e");
  EXPECT_EQ(emplacement(formes(), 7).substr(128), std::string("e\0\0\0\0", 5));
  EXPECT_EQ(emplacement(formes(), 20000).substr(128), std::string(5, '\0')) << "slot 20000 is never filled";
  EXPECT_EQ(fixtures::read_file(cmp()), fichier.substr(37)) << "record 2 and every one after it, once each";
}

TEST_F(Decompression, AFailedReplacementKeepsTheCompressedFile) {
  ecrire_formes(formes(), {"x", ""});
  const std::string fichier = compresse(21, "e") + compresse(22, "f");
  fixtures::write_file(cmp(), fichier);
  std::filesystem::create_directory(cmt());
  // With a file inside, the directory cannot be removed as an empty one would be, and the name
  // stays blocked.
  fixtures::write_file(dossier.file("forme.cmt/dedans"), "x");
  ::forme& f = ouvrir("1");
  script::Dialogs d;
  questions(d, "1", "2", " ");
  d.expect_message(kRemplacementImpossible, platform::vbOK, "Avertissement");
  script::pick(f.menuextract);
  EXPECT_EQ(fixtures::read_file(cmp()), fichier);
  // The shape file must not have changed either: a shape written there while the compressed file
  // keeps it would exist twice.
  EXPECT_EQ(emplacement(formes(), 2).substr(128), std::string(5, '\0')) << "nor in the shape file: in one file, once";
}

TEST_F(Decompression, ARecordWhoseSlotCannotBeWrittenStaysCompressed) {
  // The shape file may not grow: its only free slots lie past its end.
  ecrire_formes(formes(), {"x", "x"});
  const std::string avant = fixtures::read_file(formes());
  const std::string fichier = compresse(21, "e") + compresse(22, "f");
  fixtures::write_file(cmp(), fichier);
  // Writing past the size limit raises SIGXFSZ, which kills the process by default; ignored, it
  // lets the write fail with an error the extraction can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
  const rlimit ancienne = limite;
  // Only the soft limit is lowered, to the 266 bytes of two slots, because the hard limit could
  // not be raised again without privileges.
  limite.rlim_cur = avant.size();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  ::forme& f = ouvrir("1");
  script::Dialogs d;
  questions(d, "1", "2", " ");
  d.expect_message(kRemplacementImpossible, platform::vbOK, "Avertissement");
  script::pick(f.menuextract);
  // Put back before anything else, since the limit holds for the whole process and later tests
  // write larger files.
  setrlimit(RLIMIT_FSIZE, &ancienne);
  EXPECT_EQ(fixtures::read_file(formes()), avant);
  EXPECT_EQ(fixtures::read_file(cmp()), fichier) << "both records stay";
}

// An extraction killed at each of its writes (the shape file's replacement,
// by pieces of 256 slots) and at each step of its commit, then the set opened
// again: every shape stands once, in the shape file or the compressed one,
// and both files are the old ones or the new ones.
TEST_F(Decompression, AnExtractionKilledAnywhereLeavesEveryShapeOnce) {
  std::vector<std::string> codes(600, "x");
  // Frees slots 1, 4, 7 up to 598, 200 in all. The extraction below covers records 50 to 250, that
  // is 201, so it also needs a slot past the end: 601 slots make three pieces of at most 256.
  for (int s = 1; s <= 600; s += 3) codes[static_cast<size_t>(s - 1)] = "";
  ecrire_formes(formes(), codes);
  std::string fichier;
  for (int i = 1; i <= 300; ++i) fichier += compresse(i, std::string(1, static_cast<char>('a' + i % 26)));
  const std::string zub_avant = fixtures::read_file(formes());
  const auto avant = formes_des_deux(zub_avant, fichier);
  struct Cas {
    int ecriture;  // the piece of the shape file's replacement, -1 none
    int etape;     // the commit's step (0 the marker, 1..2 the renames, 3 the marker's removal), -1 none
  };
  const Cas cas[] = {{1, -1}, {2, -1}, {3, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}};
  for (const Cas& c : cas) {
    SCOPED_TRACE("write " + std::to_string(c.ecriture) + ", step " + std::to_string(c.etape));
    // Both files are rewritten for each case, since the run before may have left the new pair.
    fixtures::write_file(formes(), zub_avant);
    fixtures::write_file(cmp(), fichier);
    // The kill has to strike a child process: SIGKILL runs no destructor and flushes no buffer, as
    // in a real interruption, and the parent lives on to do the recovery.
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
      injecter_echec_ecriture_formes([&c](int n) {
        if (n == c.ecriture) ::raise(SIGKILL);
        // False lets the write go on, so that the pieces before the chosen one are really written.
        return false;
      });
      injecter_arret_ensemble([&c](int e) {
        if (e == c.etape) ::raise(SIGKILL);
        return false;
      });
      // Called without the editor, so no dialog has to be answered in the child. If no hook fires,
      // the child exits normally and the check on its signal fails.
      extraire_compresses(50, 250, " ");
      ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "killed there";
    // The recovery runs in the parent, which knows nothing of the child's progress except what the
    // files on disk tell it.
    ASSERT_TRUE(reprendre_jeu(etat_memoire().fichiers));
    const std::string zub = fixtures::read_file(formes());
    const std::string compresses = fixtures::read_file(cmp());
    EXPECT_EQ(formes_des_deux(zub, compresses), avant) << "every shape once";
    const bool nouveau = compresses.size() != fichier.size();
    EXPECT_EQ(nouveau, zub != zub_avant) << "both files old or both new";
    // Killed during the writes or at step 0, the set must come back as it was; from step 1 on the
    // marker is down and the recovery must finish the renames.
    EXPECT_EQ(nouveau, c.etape >= 1) << "the marker is the commit";
    EXPECT_FALSE(fixtures::file_exists(cmt()));
    EXPECT_FALSE(fixtures::file_exists(formes() + ".tmp"));
  }
}

// The compression of 257 shapes after a torn tail, as the editor makes it
// (the append, then the slot freed, then the journal gone), killed at each
// step of the first, second, middle and last shape, then the set opened
// again: every shape stands once, in its slot or in the compressed file.
TEST_F(Decompression, ACompressionKilledAnywhereLeavesEveryShapeOnce) {
  const std::vector<std::string> codes = codes_d_une_lettre();
  ecrire_formes(formes(), codes);
  const std::string zub_avant = fixtures::read_file(formes());
  const auto avant = formes_des_deux(zub_avant, "");
  // The first shape meets the torn tail, the second is the first plain append, and the last leaves
  // nothing after it.
  for (const int forme : {1, 2, 128, kFormes}) {
    for (const int etape : {1, 2, 3}) {
      SCOPED_TRACE("shape " + std::to_string(forme) + ", step " + std::to_string(etape));
      fixtures::write_file(formes(), zub_avant);
      fixtures::write_file(cmp(), "xyz");
      const pid_t fils = ::fork();
      ASSERT_GE(fils, 0);
      if (fils == 0) {
        int en_cours = 0;
        // Captures en_cours by reference, so the copy given to the hook follows the loop and
        // strikes only at the chosen shape.
        const auto arret = [&](int e) {
          if (en_cours == forme && e == etape) ::raise(SIGKILL);
          return false;
        };
        injecter_arret_compression(arret);
        for (en_cours = 1; en_cours <= kFormes; ++en_cours) {
          const std::string slot = emplacement(formes(), en_cours);
          Enr_forme e;
          std::memcpy(&e, slot.data(), sizeof e);
          ajouter_compresse(enregistrement_compresse(e.grille, codes[static_cast<size_t>(en_cours - 1)]), en_cours);
          // Step 2 lies between two calls made here, so the test raises it itself. The shape is
          // then in both files, and the recovery must leave one of them.
          arret(2);
          // Freed only after the append: the other way round, a kill between the two would lose
          // the shape.
          enregistrer_emplacement(std::to_string(en_cours), enr_forme_vide().grille, "");
          terminer_compression();
        }
        ::_exit(0);
      }
      int statut = 0;
      ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
      ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "killed there";
      ASSERT_TRUE(reprendre_jeu(etat_memoire().fichiers));
      EXPECT_EQ(formes_des_deux(fixtures::read_file(formes()), fixtures::read_file(cmp())), avant)
          << "every shape once";
      // A journal left behind would be taken up again at a later opening, for a compression
      // already settled.
      EXPECT_FALSE(fixtures::file_exists(cmp() + ".ajout"));
    }
  }
}

}  // namespace
