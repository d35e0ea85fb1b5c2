#pragma once
// The scanner as the page loader uses it: choose a source among the devices,
// then acquire one image into the clipboard. The steps of an acquisition are
// an explicit state machine shared by every backend.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/picture.h"

namespace platform {

// Idle --acquire--> Opening --opened--> Scanning --image--> Delivering --> Idle
// Any step that fails goes back to Idle; acquiring while not Idle is refused.
enum class ScanState { Idle, Opening, Scanning, Delivering };
enum class ScanEvent { Acquire, Opened, Image, Delivered, Failed };

// The state after an event; nothing when the event is not allowed in that
// state (the state is then unchanged).
std::optional<ScanState> next_scan_state(ScanState s, ScanEvent e);

struct ScanSource {
  std::string name;   // the device's name, as the backend opens it
  std::string label;  // maker and model, for the list shown to the user
};

class Scanner {
 public:
  virtual ~Scanner() = default;
  // The devices present now.
  virtual std::vector<ScanSource> sources() = 0;
  // The device acquire() uses; empty until one is chosen (then the first
  // device found is used).
  const std::string& selected() const { return selected_; }
  void select(const std::string& name) { selected_ = name; }
  ScanState state() const { return state_; }
  // One image from the selected device onto the clipboard. False when no
  // device answers, the scan fails or an acquisition is already running;
  // the clipboard is then unchanged.
  bool acquire_to_clipboard(Clipboard& board);

 protected:
  // One image from the named device (empty: the first device), or the empty
  // picture when none could be read. Calls opened() once the device is open.
  virtual Picture scan(const std::string& name) = 0;
  void opened() { advance(ScanEvent::Opened); }

 private:
  bool advance(ScanEvent e);
  ScanState state_ = ScanState::Idle;
  std::string selected_;
};

// Lets the user choose among the sources through `pick`, which is shown the
// labels and answers the index chosen, or nothing when the user cancels.
// Returns whether a source was chosen; no device means no choice.
bool choose_scan_source(Scanner& scanner,
                        const std::function<std::optional<size_t>(const std::vector<std::string>&)>& pick);

// SANE: every device that the SANE configuration of the machine names.
std::unique_ptr<Scanner> make_sane_scanner();

// A double for tests: the devices it lists and the images it delivers, in
// order (an empty picture is a failed scan); it records the devices scanned.
class ScriptedScanner : public Scanner {
 public:
  std::vector<ScanSource> sources() override { return devices; }
  std::vector<ScanSource> devices;
  std::vector<Picture> images;
  std::vector<std::string> scanned;  // the device name of each scan asked for
  bool fail_to_open = false;

 protected:
  Picture scan(const std::string& name) override;
};

// The program's scanner: SANE unless a test put another in place.
Scanner& scanner();
Scanner* use_scanner(Scanner* s);

}  // namespace platform
