#pragma once
// Addresses handed to the desktop, which opens each with the application the
// user chose for its kind (a web page in the browser, a text file in its
// reader), and the look of a label that a click opens that way.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace platform {

class Addresses {
 public:
  virtual ~Addresses() = default;
  // Opens `address`: a URL (https:, mailto:, file: …, Windows-1252), or the
  // absolute path of a file as the file system spells it. False when the
  // desktop could not open it; nothing waits for what it starts.
  virtual bool open(std::string_view address) = 0;
};

// The desktop's own opening (its default application for each kind).
std::unique_ptr<Addresses> make_desktop_addresses();

// Records each address, opens nothing; answers `result`.
class RecordingAddresses : public Addresses {
 public:
  bool open(std::string_view address) override;
  std::vector<std::string> opened;
  bool result = true;
};

// The program's door: the desktop's unless a test put another in place.
Addresses& addresses();
Addresses* use_addresses(Addresses* a);

// The label drawn as an address that a click opens: underlined, in blue,
// and the pointer over it a pointing hand.
void show_as_link(Label& label);
// Whether the label is drawn so (underlined, under a pointing hand).
bool shown_as_link(const Label& label);

}  // namespace platform
