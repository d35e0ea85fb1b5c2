/*
 * Carries one image at a time from a scanner to the clipboard. acquire_to_clipboard steps the
 * state machine through advance and calls the backend's scan, which must call opened() between
 * opening the device and returning a picture, or the Image event is refused. The SANE backend
 * lists and scans inside a short session, collects the raw bytes of each frame and paints them
 * into one 32-bit image. The scripted backend takes the same steps with prepared pictures.
 * scanner() hands out the one put in place by use_scanner, or else a SANE scanner built on first
 * use.
 */
#include "platform/scanner.h"

#include <sane/sane.h>
#include <QImage>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Not owned: an object given to use_scanner must outlive its time here. Null means the SANE
// scanner.
Scanner* g_scanner = nullptr;

// One SANE session per call: sane_init and sane_exit around each use, so
// that devices plugged in meanwhile are seen and nothing stays open.
class SaneSession {
 public:
  SaneSession() { ok_ = sane_init(nullptr, nullptr) == SANE_STATUS_GOOD; }
  ~SaneSession() {
    if (ok_) sane_exit();
  }
  // A copy would call sane_exit a second time for a single sane_init.
  SaneSession(const SaneSession&) = delete;
  SaneSession& operator=(const SaneSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

std::vector<ScanSource> list_devices() {
  std::vector<ScanSource> out;
  const SANE_Device** list = nullptr;
  if (sane_get_devices(&list, SANE_TRUE) != SANE_STATUS_GOOD || !list) return out;
  for (int i = 0; list[i]; ++i) {
    // The list belongs to SANE and lasts only until the next sane_get_devices or sane_exit, so the
    // strings are copied out.
    const SANE_Device* d = list[i];
    std::string label = d->vendor ? d->vendor : "";
    const std::string model = d->model ? d->model : "";
    if (!label.empty() && !model.empty()) label += ' ';
    out.push_back({d->name ? d->name : "", label + model});
  }
  return out;
}

// Largest side read, pixels: a device must not make us allocate without end.
constexpr int kMaxSide = 30000;

// The samples of one channel at (x, y) of a frame, scaled to 0..255.
int sample(const std::vector<uint8_t>& data, const SANE_Parameters& p, int x, int y, int channel, int channels) {
  // Lines are found by bytes_per_line, not by the width, because a device may pad them.
  const size_t line = static_cast<size_t>(p.bytes_per_line) * static_cast<size_t>(y);
  if (p.depth == 1) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 with mask 0x20.
    const uint8_t byte = data[line + static_cast<size_t>(x / 8)];
    return (byte & (0x80 >> (x % 8))) ? 0 : 255;  // SANE's 1 bit is black
  }
  if (p.depth == 16) {
    // Two bytes a sample: in an RGB frame, x = 2 and channel 1 give offset (2 * 3 + 1) * 2 = 14
    // within the line.
    const size_t at = line + static_cast<size_t>((x * channels + channel) * 2);
    const uint16_t v = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));  // host order, little-endian here
    return v >> 8;
  }
  return data[line + static_cast<size_t>(x * channels + channel)];
}

// Reads frames until the last one; three-pass devices send red, green and
// blue as separate frames.
QImage read_image(SANE_Handle h) {
  QImage image;
  for (;;) {
    if (sane_start(h) != SANE_STATUS_GOOD) return QImage();
    SANE_Parameters p{};
    // Asked after sane_start, since SANE guarantees exact parameters only once the frame has
    // started.
    if (sane_get_parameters(h, &p) != SANE_STATUS_GOOD) return QImage();
    if (p.bytes_per_line <= 0 || p.pixels_per_line <= 0 || p.pixels_per_line > kMaxSide ||
        (p.depth != 1 && p.depth != 8 && p.depth != 16)) {
      return QImage();
    }
    std::vector<uint8_t> data;
    SANE_Byte buffer[32768];
    for (;;) {
      SANE_Int n = 0;
      const SANE_Status s = sane_read(h, buffer, sizeof buffer, &n);
      if (s == SANE_STATUS_EOF) break;
      if (s != SANE_STATUS_GOOD) return QImage();
      data.insert(data.end(), buffer, buffer + n);
      // The height announced by the device is not used, so the bytes received are capped instead:
      // at 2550 bytes a line, reading gives up beyond 76,500,000.
      if (data.size() > static_cast<size_t>(p.bytes_per_line) * kMaxSide) return QImage();
    }
    // An incomplete last line is dropped: 2500 bytes at 1000 a line make 2 lines.
    const int lines = static_cast<int>(data.size() / static_cast<size_t>(p.bytes_per_line));
    if (lines <= 0) return QImage();
    // The first frame fixes the size; later frames are painted into the same image and clipped to
    // it.
    if (image.isNull()) {
      image = QImage(p.pixels_per_line, lines, QImage::Format_RGB32);
      if (image.isNull()) return QImage();
      image.fill(Qt::white);
    }
    const int w = std::min(image.width(), p.pixels_per_line);
    const int hgt = std::min(image.height(), lines);
    for (int y = 0; y < hgt; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
      for (int x = 0; x < w; ++x) {
        uint32_t px = row[x];
        switch (p.format) {
          case SANE_FRAME_GRAY: {
            const uint32_t v = static_cast<uint32_t>(sample(data, p, x, y, 0, 1));
            px = 0xFF000000u | (v << 16) | (v << 8) | v;
            break;
          }
          case SANE_FRAME_RGB:
            px = 0xFF000000u | (static_cast<uint32_t>(sample(data, p, x, y, 0, 3)) << 16) |
                 (static_cast<uint32_t>(sample(data, p, x, y, 1, 3)) << 8) |
                 static_cast<uint32_t>(sample(data, p, x, y, 2, 3));
            break;
          // A single-colour frame replaces its own channel and keeps the others: white with red
          // 0x40 becomes 0xFF40FFFF, then green 0x80 makes it 0xFF4080FF.
          case SANE_FRAME_RED:
            px = (px & 0xFF00FFFFu) | (static_cast<uint32_t>(sample(data, p, x, y, 0, 1)) << 16);
            break;
          case SANE_FRAME_GREEN:
            px = (px & 0xFFFF00FFu) | (static_cast<uint32_t>(sample(data, p, x, y, 0, 1)) << 8);
            break;
          case SANE_FRAME_BLUE: px = (px & 0xFFFFFF00u) | static_cast<uint32_t>(sample(data, p, x, y, 0, 1)); break;
        }
        row[x] = px;
      }
    }
    if (p.last_frame) return image;
  }
}

class SaneScanner : public Scanner {
 public:
  std::vector<ScanSource> sources() override {
    SaneSession session;
    return session.ok() ? list_devices() : std::vector<ScanSource>{};
  }

 protected:
  Picture scan(const std::string& name) override {
    SaneSession session;
    if (!session.ok()) return Picture();
    std::string device = name;
    if (device.empty()) {
      // Calls list_devices rather than sources(), whose own session would call sane_exit while
      // this one is still in use.
      const std::vector<ScanSource> all = list_devices();
      if (all.empty()) return Picture();
      device = all.front().name;
    }
    SANE_Handle h = nullptr;
    if (sane_open(device.c_str(), &h) != SANE_STATUS_GOOD || !h) return Picture();
    opened();
    const QImage image = read_image(h);
    // SANE wants the cancel after the last read even when the scan succeeded, and the handle
    // closed before the session ends.
    sane_cancel(h);
    sane_close(h);
    return image.isNull() ? Picture() : Picture(image);
  }
};

}  // namespace

std::optional<ScanState> next_scan_state(ScanState s, ScanEvent e) {
  if (e == ScanEvent::Failed) {
    return s == ScanState::Idle ? std::nullopt : std::optional<ScanState>(ScanState::Idle);
  }
  switch (s) {
    case ScanState::Idle:
      if (e == ScanEvent::Acquire) return ScanState::Opening;
      break;
    case ScanState::Opening:
      if (e == ScanEvent::Opened) return ScanState::Scanning;
      break;
    case ScanState::Scanning:
      if (e == ScanEvent::Image) return ScanState::Delivering;
      break;
    case ScanState::Delivering:
      if (e == ScanEvent::Delivered) return ScanState::Idle;
      break;
  }
  return std::nullopt;
}

bool Scanner::advance(ScanEvent e) {
  const std::optional<ScanState> next = next_scan_state(state_, e);
  if (!next) return false;
  state_ = *next;
  return true;
}

bool Scanner::acquire_to_clipboard(Clipboard& board) {
  if (!advance(ScanEvent::Acquire)) return false;
  const Picture picture = scan(selected_);
  // A picture from a backend that never called opened() is turned down too: the state is still
  // Opening, where Image is not allowed. Failed then returns to Idle, ready for another try.
  if (picture.empty() || !advance(ScanEvent::Image)) {
    advance(ScanEvent::Failed);
    return false;
  }
  board.set_picture(picture);
  advance(ScanEvent::Delivered);
  return true;
}

bool choose_scan_source(Scanner& scanner,
                        const std::function<std::optional<size_t>(const std::vector<std::string>&)>& pick) {
  const std::vector<ScanSource> all = scanner.sources();
  if (all.empty()) return false;
  std::vector<std::string> labels;
  // One label for each source, in the same order, so that the index picked also fits `all`.
  for (const ScanSource& s : all) labels.push_back(s.label.empty() ? s.name : s.label);
  const std::optional<size_t> chosen = pick(labels);
  if (!chosen || *chosen >= all.size()) return false;
  scanner.select(all[*chosen].name);
  return true;
}

std::unique_ptr<Scanner> make_sane_scanner() { return std::make_unique<SaneScanner>(); }

Picture ScriptedScanner::scan(const std::string& name) {
  // Recorded before the failure checks, so a scan that cannot open still leaves its device name.
  scanned.push_back(name);
  if (fail_to_open) return Picture();
  opened();
  if (images.empty()) return Picture();
  Picture p = images.front();
  images.erase(images.begin());
  return p;
}

Scanner& scanner() {
  static const std::unique_ptr<Scanner> system = make_sane_scanner();
  return g_scanner ? *g_scanner : *system;
}

Scanner* use_scanner(Scanner* s) {
  // The scanner in effect, so never null; passing it back to use_scanner restores it.
  Scanner* previous = &scanner();
  g_scanner = s;
  return previous;
}

}  // namespace platform
