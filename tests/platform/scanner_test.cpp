/*
 * Checks the path of a scan from the choice of a device to a picture on the clipboard. The state
 * rules are tested alone, as a pure function of state and event. The scripted scanner then plays
 * good and failed scans against an in-memory clipboard and records which device each attempt asked
 * for. The last test goes through the real SANE library with its test backend, and is skipped
 * where that is not installed.
 */
#include "platform/scanner.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/fixtures.h"

namespace {

using platform::ScanEvent;
using platform::ScanState;

// An acquisition goes Idle, Opening, Scanning, Delivering and back to Idle. A failure while
// opening or scanning also returns to Idle, so a new scan can start.
TEST(Scanner, StateMachineAllowsOnlyTheStepsInOrder) {
  struct Case {
    ScanState from;
    ScanEvent event;
    // Empty when the event is refused in that state.
    std::optional<ScanState> to;
    const char* pourquoi;
  };
  const Case cases[] = {
      {ScanState::Idle, ScanEvent::Acquire, ScanState::Opening, "start"},
      {ScanState::Opening, ScanEvent::Opened, ScanState::Scanning, "device open"},
      {ScanState::Scanning, ScanEvent::Image, ScanState::Delivering, "image read"},
      {ScanState::Delivering, ScanEvent::Delivered, ScanState::Idle, "on the clipboard"},
      {ScanState::Opening, ScanEvent::Failed, ScanState::Idle, "device does not open"},
      {ScanState::Scanning, ScanEvent::Failed, ScanState::Idle, "scan fails"},
      {ScanState::Idle, ScanEvent::Failed, std::nullopt, "nothing to fail"},
      {ScanState::Opening, ScanEvent::Acquire, std::nullopt, "no second acquisition while one runs"},
      {ScanState::Scanning, ScanEvent::Acquire, std::nullopt, "no second acquisition while scanning"},
      {ScanState::Idle, ScanEvent::Image, std::nullopt, "no image without a scan"},
      {ScanState::Opening, ScanEvent::Image, std::nullopt, "no image before the device is open"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::next_scan_state(c.from, c.event), c.to) << c.pourquoi;
}

TEST(Scanner, ScriptedScansReachTheClipboardOrLeaveItAlone) {
  platform::ScriptedScanner s;
  s.devices = {{"test:0", "Noname frontend-tester"}, {"test:1", "Noname frontend-tester"}};
  // One picture is used for each scan, in order; the empty one stands for a scan that fails.
  s.images = {platform::Picture(4, 3, 0), platform::Picture()};
  platform::MemoryClipboard board;
  board.set_text("avant");

  EXPECT_TRUE(s.acquire_to_clipboard(board));
  EXPECT_EQ(s.state(), ScanState::Idle);
  ASSERT_TRUE(board.has_picture());
  EXPECT_EQ(board.picture().width(), 4);

  // Replaces the picture of the first scan, so that the next check can tell an untouched clipboard
  // from a rewritten one.
  board.set_text("avant");
  EXPECT_FALSE(s.acquire_to_clipboard(board)) << "a failed scan";
  EXPECT_EQ(board.text(), "avant") << "the clipboard is unchanged";
  EXPECT_EQ(s.state(), ScanState::Idle);

  s.fail_to_open = true;
  EXPECT_FALSE(s.acquire_to_clipboard(board)) << "a device that does not open";
  EXPECT_EQ(s.state(), ScanState::Idle);
  // An attempt is recorded even when the scan fails or the device does not open; an empty name
  // means that none was selected.
  EXPECT_EQ(s.scanned, (std::vector<std::string>{"", "", ""})) << "no source chosen: the first device";
}

TEST(Scanner, ChoosingASourceSelectsItsDevice) {
  platform::ScriptedScanner s;
  s.devices = {{"a:0", "Maker A"}, {"b:0", ""}};
  std::vector<std::string> shown;
  // The callback gets the labels in the order of the devices and answers with an index, so 1
  // selects "b:0".
  EXPECT_TRUE(platform::choose_scan_source(s, [&](const std::vector<std::string>& labels) {
    shown = labels;
    return std::optional<size_t>(1);
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"Maker A", "b:0"})) << "a device without a label shows its name";
  EXPECT_EQ(s.selected(), "b:0");
  EXPECT_FALSE(platform::choose_scan_source(s, [](const auto&) { return std::optional<size_t>(); })) << "cancelled";
  // With two devices only 0 and 1 are valid, so 7 must be refused rather than used to index the
  // list.
  EXPECT_FALSE(platform::choose_scan_source(s, [](const auto&) { return std::optional<size_t>(7); }))
      << "an index out of the list";
  EXPECT_EQ(s.selected(), "b:0") << "kept";
  s.images = {platform::Picture(1, 1)};
  platform::MemoryClipboard board;
  EXPECT_TRUE(s.acquire_to_clipboard(board));
  EXPECT_EQ(s.scanned, std::vector<std::string>{"b:0"});
  platform::ScriptedScanner none;
  bool asked = false;
  // The answer 0 would be out of range for an empty list; the callback must not be reached at all.
  EXPECT_FALSE(platform::choose_scan_source(none, [&](const auto&) {
    asked = true;
    return std::optional<size_t>(0);
  }));
  EXPECT_FALSE(asked) << "no device, no choice";
}

// SANE's own test device, named in a configuration of the test's own so
// that the machine's scanners are never touched.
TEST(Scanner, SaneTestDeviceDeliversAPicture) {
  fixtures::Program_folder folder;
  // SANE's dll.conf lists the backends to load: with "test" alone, no other one is tried.
  fixtures::write_file(folder.file("dll.conf"), "test\n");
  fixtures::write_file(folder.file("test.conf"), "number_of_devices 1\nresolution 25\n");
  // Must be set before the scanner is made, since SANE reads its configuration when it starts.
  setenv("SANE_CONFIG_DIR", folder.path().c_str(), 1);
  const std::unique_ptr<platform::Scanner> s = platform::make_sane_scanner();
  const std::vector<platform::ScanSource> sources = s->sources();
  if (sources.empty()) {
    // The variable belongs to the whole process, so it is removed on this way out too.
    unsetenv("SANE_CONFIG_DIR");
    GTEST_SKIP() << "SANE's test backend is not installed";
  }
  // tools/sanitize.sh names SANE's test backend here. LeakSanitizer looks at
  // exit, once sane_exit has unloaded the backend, and can then neither name
  // nor suppress what the backend lost; opened once more and never unloaded,
  // it keeps its name. The scan still goes through SANE as ever.
  if (const char* backend = std::getenv("SCRIVOK_SANE_BACKEND_KEPT")) {
    EXPECT_NE(dlopen(backend, RTLD_LAZY | RTLD_NODELETE), nullptr) << dlerror();
  }
  EXPECT_EQ(sources.front().name.substr(0, 5), "test:");
  s->select(sources.front().name);
  platform::MemoryClipboard board;
  // The result is kept and checked only after unsetenv: an ASSERT here would leave the variable
  // set for later tests.
  const bool ok = s->acquire_to_clipboard(board);
  unsetenv("SANE_CONFIG_DIR");
  ASSERT_TRUE(ok);
  const platform::Picture p = board.picture();
  EXPECT_GT(p.width(), 10);
  EXPECT_GT(p.height(), 10);
  EXPECT_EQ(s->state(), ScanState::Idle);
}

}  // namespace
