/*
 * Checks list storage by itself, then the list and combo boxes built on it. The ListData tests
 * need no window: they add texts, then read back order, positions and the results of bad indexes.
 * The control tests build a form, change its lists through setters or scripted keys, and compare
 * the selection, the text and the number of Click and Change runs. The counts matter as much as
 * the values, since they tell a choice from a mere change of text or focus.
 */
#include "platform/lists.h"

#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdio>

#include "common/cp1252.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

using namespace platform;
namespace script = platform::testing;

// The processor time this thread has used: a bound on work done here, which
// the other loads of a busy machine do not stretch as they stretch the clock.
std::chrono::nanoseconds thread_cpu_time() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Liste1 is built sorted and Liste2 is not, so one form shows both ways of inserting. Choix takes
// no free text, unlike ListeModifiable1.
class Window : public Form {
 public:
  ListBox Liste1{*this, true};
  ListBox Liste2{*this};
  ComboBox ListeModifiable1{*this};
  ComboBox Choix{*this, false, ComboBox::DropDownList};
};

std::vector<std::string> items(const ListControl& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
  return out;
}

TEST(ListData, SortedOrderIsCaseInsensitiveAndStable) {
  // Folding to capitals decides the third case: 'a' counts as 0x41, before 'Z' (0x5A) and '['
  // (0x5B); folded to small letters, 'Z' would be 0x7A and fall after '['. In the fourth, both
  // accented words start with 0xC9 once folded, so they come after "f" and keep their order of
  // addition.
  struct Case {
    std::vector<std::string> added;
    std::vector<std::string> sorted;
    const char* pourquoi;
  } cases[] = {
      {{"b", "A", "a", "B"}, {"A", "a", "b", "B"}, "case is ignored; equals keep their order of addition"},
      {{"abc", "ab", "a"}, {"a", "ab", "abc"}, "a prefix comes first"},
      {{"Z", "[", "a"}, {"a", "Z", "["}, "small letters compare as capitals, before '['"},
      {{cp1252::from_utf8("été"), cp1252::from_utf8("Été"), "ete", "f"},
       {"ete", "f", cp1252::from_utf8("été"), cp1252::from_utf8("Été")},
       "accented letters fold to their capital and sort by byte value, after Z"},
      {{"", "a", ""}, {"", "", "a"}, "empty entries first"},
  };
  for (const Case& c : cases) {
    ListData d(true);
    for (const auto& t : c.added) d.add(t);
    std::vector<std::string> got;
    for (int i = 0; i < d.count(); ++i) got.push_back(d.text(i));
    EXPECT_EQ(got, c.sorted) << c.pourquoi;
  }
}

TEST(ListData, BadIndexesAreHarmless) {
  ListData d;
  d.add("x");
  EXPECT_EQ(d.text(-1), "");
  // With one item, 1 equals the count, the first index out of range.
  EXPECT_EQ(d.text(1), "");
  EXPECT_EQ(d.data(5), 0);
  EXPECT_FALSE(d.set_data(5, 1));
  EXPECT_FALSE(d.remove(1));
  EXPECT_EQ(d.add("y", 99), 1) << "an index past the end appends";
  // Inserting at 0 moves "x" to 1 and "y" to 2, which is where the search for "Y" finds it,
  // whatever its case.
  EXPECT_EQ(d.add("w", 0), 0);
  EXPECT_EQ(d.find("Y"), 2);
  EXPECT_EQ(d.find("z"), -1);
}

TEST(ListBox, AddRemoveSelectAndItemData) {
  Window w;
  w.Show();
  int clicks = 0;
  w.Liste1.Click = [&] { ++clicks; };
  for (const char* t : {"pomme", "Banane", "cerise"}) w.Liste1.AddItem(t);
  EXPECT_EQ(items(w.Liste1), (std::vector<std::string>{"Banane", "cerise", "pomme"}));
  w.Liste1.AddItem("abricot");
  EXPECT_EQ(w.Liste1.NewIndex(), 0);
  // NewIndex gives the place sorting chose, so the data lands on "abricot" and not on the last
  // item.
  w.Liste1.set_ItemData(w.Liste1.NewIndex(), 42);
  w.Liste1.set_ListIndex(2);
  EXPECT_EQ(w.Liste1.Text(), "cerise");
  w.Liste1.set_ListIndex(2);
  EXPECT_EQ(clicks, 2) << "setting ListIndex from code runs Click each time";
  // The list becomes a, abricot, Banane, cerise, pomme: the selected "cerise" moves from 2 to 3,
  // and the 42 moves with "abricot" from 0 to 1.
  w.Liste1.AddItem("a");
  EXPECT_EQ(w.Liste1.ListIndex(), 3) << "the selection follows its item";
  EXPECT_EQ(w.Liste1.ItemData(1), 42);
  // Removing the selected item leaves no selection; it does not pass to the next item.
  w.Liste1.RemoveItem(3);
  EXPECT_EQ(w.Liste1.ListIndex(), -1);
  w.Liste1.set_ListIndex(99);
  EXPECT_EQ(w.Liste1.ListIndex(), -1);
  w.Liste1.Clear();
  EXPECT_EQ(w.Liste1.ListCount(), 0);

  w.Liste2.AddItem("un");
  w.Liste2.AddItem("deux", 0);
  EXPECT_EQ(items(w.Liste2), (std::vector<std::string>{"deux", "un"})) << "unsorted lists insert where told";
}

TEST(ListBox, ThirtyThousandSortedAdditionsStayFast) {
  Window w;  // hidden, as the dictionary lists are
  std::vector<std::string> words;
  unsigned seed = 12345;
  // The fixed seed gives the same words in each run. Unsigned arithmetic wraps, and the remainder
  // keeps eight digits, so "m", the digits and the final zero take 10 of the 16 bytes.
  for (int i = 0; i < 30000; ++i) {
    seed = seed * 1103515245u + 12345u;
    char buf[16];
    std::snprintf(buf, sizeof buf, "m%08u", seed % 100000000u);
    words.push_back(buf);
  }
  // Only the additions are timed, not the making of the words or the check of the order.
  const auto start = thread_cpu_time();
  for (const auto& t : words) w.Liste1.AddItem(t);
  const auto spent = thread_cpu_time() - start;
  EXPECT_LT(spent, std::chrono::seconds(1) * fixtures::kTimeFactor);
  ASSERT_EQ(w.Liste1.ListCount(), 30000);
  for (int i = 1; i < w.Liste1.ListCount(); ++i)
    ASSERT_LE(ListData::compare(w.Liste1.List(i - 1), w.Liste1.List(i)), 0) << i;
}

TEST(ComboBox, EditTextAndListChoice) {
  Window w;
  w.Show();
  int changes = 0, clicks = 0;
  w.ListeModifiable1.Change = [&] { ++changes; };
  w.ListeModifiable1.Click = [&] { ++clicks; };
  w.ListeModifiable1.AddItem("Config 1");
  w.ListeModifiable1.AddItem("Config 2");
  w.ListeModifiable1.set_Text("libre");
  w.ListeModifiable1.set_Text("libre");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(w.ListeModifiable1.Text(), "libre");
  // Choosing by index runs Click but not Change: the typed "x" below brings changes from 2 to just
  // 3.
  w.ListeModifiable1.set_ListIndex(1);
  EXPECT_EQ(w.ListeModifiable1.Text(), "Config 2");
  EXPECT_EQ(clicks, 1);
  w.ListeModifiable1.SetFocus();
  script::type(w.ListeModifiable1, "x");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(w.ListeModifiable1.Text(), "Config 2x");

  // Leaving the box, or Enter, while its text is an item's is no choice.
  w.ListeModifiable1.set_Text("Config 1");
  clicks = 0;
  w.ListeModifiable1.SetFocus();
  script::press_key(w.ListeModifiable1, vbKeyReturn);
  w.Liste2.SetFocus();
  script::process_events();
  EXPECT_EQ(clicks, 0);
  // The text is now that of item 0, yet the index is still the 1 set earlier, so matching text
  // does not move the choice.
  EXPECT_EQ(w.ListeModifiable1.ListIndex(), 1) << "the list's choice stays";

  w.Choix.AddItem("a");
  w.Choix.AddItem("b");
  // Here, unlike in the editable box, setting the text selects the matching item, and a text not
  // in the list clears the selection.
  w.Choix.set_Text("b");
  EXPECT_EQ(w.Choix.ListIndex(), 1);
  w.Choix.set_Text("absent");
  EXPECT_EQ(w.Choix.ListIndex(), -1);
  EXPECT_EQ(w.Choix.Text(), "");
}

TEST(ComboBox, NaturalHeightFollowsTheFontNotTheHeightSet) {
  Window w;
  w.Choix.set_Height(90);
  w.Choix.set_FontSize(6.75);
  const int petite = w.Choix.natural_height();
  // The font is small, yet the result is above 90, so it cannot be the height just set.
  EXPECT_GT(petite, 90);
  EXPECT_EQ(w.Choix.Height(), 90) << "the height set stays";
  w.Choix.set_FontSize(24);
  EXPECT_GT(w.Choix.natural_height(), petite);
}

}  // namespace

namespace {

TEST(ListBox, FocusAloneIsNoClickButAKeyThatSelectsIs) {
  Window w;
  w.Show();
  script::activate(w);
  int clicks = 0;
  w.Liste2.Click = [&] { ++clicks; };
  for (const char* t : {"un", "deux", "trois"}) w.Liste2.AddItem(t);
  w.Liste2.SetFocus();
  script::process_events(20);
  EXPECT_EQ(clicks, 0) << "getting the focus selects nothing";
  EXPECT_EQ(w.Liste2.ListIndex(), -1);
  script::press_key(w.Liste2, vbKeyDown);
  script::process_events(20);
  EXPECT_EQ(clicks, 1);
  EXPECT_GE(w.Liste2.ListIndex(), 0);
}

}  // namespace
