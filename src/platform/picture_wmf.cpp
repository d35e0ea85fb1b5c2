#include "platform/picture_wmf.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace platform::detail {

namespace {

// Bytes of the placeable header, and of the standard header that follows it.
constexpr size_t kPlaceableBytes = 22;
constexpr size_t kHeaderBytes = 18;
// Bytes of a record's own header: its size in words (32 bits), its function (16).
constexpr size_t kRecordHeadBytes = 6;

constexpr uint16_t kEndOfFile = 0x0000;
constexpr uint16_t kSaveDC = 0x001E;
constexpr uint16_t kRestoreDC = 0x0127;
constexpr uint16_t kExcludeClipRect = 0x0415;
constexpr uint16_t kIntersectClipRect = 0x0416;
constexpr uint16_t kTextOut = 0x0521;
constexpr uint16_t kExtTextOut = 0x0A32;
constexpr uint16_t kDibBitBlt = 0x0940;
constexpr uint16_t kDibStretchBlt = 0x0B41;
constexpr uint16_t kStretchDib = 0x0F43;
constexpr uint16_t kSetDibToDevice = 0x0D33;

// Blocks libwmf keeps, in each pass, for a saved state (the copy of the
// device context and its clip region), until the RestoreDC that ends it.
constexpr int64_t kBlocksPerSavedState = 2;
// For each clip rectangle, until the RestoreDC of its state.
constexpr int64_t kBlocksPerClip = 1;
// Kept to the end of the play, whatever is restored: a text drawn, a bitmap.
constexpr int64_t kBlocksPerText = 1;
constexpr int64_t kBlocksPerBitmap = 2;
// The two passes, scan and play, both keep the saved states and clips.
constexpr int64_t kPasses = 2;
// Time of one step of a search of the list, nanoseconds (measured: 0.3 to 2).
constexpr int64_t kNanosecondsPerListStep = 2;
// Time of one character of a text, nanoseconds (measured: 30 to 290
// microseconds, more for longer texts and larger letters).
constexpr int64_t kNanosecondsPerCharacter = 200'000;

// Bitmap headers: the old core header, and the information header and its
// later, longer versions.
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kLongestInfoHeaderBytes = 124;

uint16_t u16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}
uint32_t u32(std::string_view b, size_t at) { return u16(b, at) | (static_cast<uint32_t>(u16(b, at + 2)) << 16); }

// Words of parameters before the bitmap of a bitmap record; 0 for the other records.
size_t words_before_bitmap(uint16_t function) {
  switch (function) {
    case kDibBitBlt: return 8;
    case kSetDibToDevice: return 9;
    case kDibStretchBlt: return 10;
    case kStretchDib: return 11;
    default: return 0;
  }
}

// DibBitBlt and DibStretchBlt may carry no bitmap: their record is then
// exactly as long as the high byte of their function plus three words.
bool without_bitmap(uint16_t function, uint64_t record_words) {
  return (function == kDibBitBlt || function == kDibStretchBlt) && record_words == (function >> 8) + 3u;
}

// The bitmap that fills `bitmap` has its whole header there, a size of at
// least one pixel and at most max_pixels.
bool bitmap_header_fits(std::string_view bitmap, int64_t max_pixels) {
  if (bitmap.size() < 4) return false;
  const uint32_t header = u32(bitmap, 0);
  int64_t width = 0;
  int64_t height = 0;
  if (header == kCoreHeaderBytes && bitmap.size() >= kCoreHeaderBytes) {
    width = u16(bitmap, 4);
    height = u16(bitmap, 6);
  } else if (header >= kInfoHeaderBytes && header <= kLongestInfoHeaderBytes && bitmap.size() >= header) {
    width = static_cast<int32_t>(u32(bitmap, 4));
    height = static_cast<int32_t>(u32(bitmap, 8));
  } else {
    return false;
  }
  width = std::llabs(width);
  height = std::llabs(height);
  return width > 0 && height > 0 && width <= max_pixels / height;
}

// The characters a text record draws: the count that leads TextOut's
// parameters, or the third of ExtTextOut's, at most as many as it holds.
int64_t characters_of(uint16_t function, std::string_view record) {
  const size_t at = kRecordHeadBytes + (function == kTextOut ? 0 : 4);
  if (record.size() < at + 2) return 0;
  return std::min<int64_t>(u16(record, at), static_cast<int64_t>(record.size() - at - 2));
}

// Points per inch: the device unit of a placeable file's frame.
constexpr double kPointsPerInch = 72.0;
// The memory a drawing may take beyond what the program held when it began,
// bytes: the largest frame's pixels and room for libwmf's pens, brushes and
// letters. A pen as wide as the page would otherwise take gigabytes.
constexpr rlim_t kDrawingMemoryBytes = static_cast<rlim_t>(kMaxPicturePixels) * 4 + (rlim_t{1} << 30);
// The pipe's buffer, bytes: the pixels of a large frame come through it.
constexpr int kPipeBytes = 1 << 20;
// How long the program waits for a drawing, in times the processor time it
// is given: on a busy machine a drawing gets the processor a part of the time.
constexpr int64_t kWaitPerDrawingTime = 3;

using Clock = std::chrono::steady_clock;

// libwmf's error reports, gathered in memory rather than printed: the one
// failure that matters to the user (no fonts) is told apart by them.
class ErrorLog {
 public:
  ErrorLog() : file_(open_memstream(&text_, &size_)) {}
  ~ErrorLog() {
    if (file_) std::fclose(file_);
    std::free(text_);
  }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  FILE* file() const { return file_; }
  bool mentions(const char* word) {
    if (!file_) return false;
    std::fflush(file_);
    return text_ && std::string_view(text_, size_).find(word) != std::string_view::npos;
  }

 private:
  char* text_ = nullptr;
  size_t size_ = 0;
  FILE* file_ = nullptr;
};

// What the drawing process sends before its pixels, if any: w x h words of
// libwmf's own (7 bits of transparency, then red, green and blue), row by row.
struct Reply {
  LoadError error = LoadError::not_a_picture;
  uint32_t width = 0;
  uint32_t height = 0;
};

// The drawing itself, in the drawing process: libwmf's gd device draws into
// pixels of its own, kept after the play, which `pixels` then points to.
Reply draw_with_libwmf(std::string_view bytes, double dpi, int64_t max_pixels, const int*& pixels) {
  Reply reply;
  ErrorLog log;
  wmfAPI* api = nullptr;
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  options.error_out = log.file();
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_DEBUG |
                              (log.file() ? WMF_OPT_LOG_ERROR : WMF_OPT_NO_ERROR);
  auto failed = [&] {
    reply.error = log.mentions("font") ? LoadError::metafile_without_fonts : LoadError::not_a_picture;
    return reply;
  };
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) return failed();
  std::string copy(bytes);  // the library wants a writable buffer
  wmfD_Rect bbox{};
  unsigned int w = 0;
  unsigned int h = 0;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), static_cast<long>(copy.size())) != wmf_E_None ||
      wmf_scan(api, 0, &bbox) != wmf_E_None || wmf_display_size(api, &w, &h, dpi, dpi) != wmf_E_None || w == 0 ||
      h == 0)
    return failed();
  // The frame comes from the file: a few bytes can name gigabytes of pixels.
  if (int64_t{w} * h > max_pixels) {
    reply.error = LoadError::too_large;
    return reply;
  }
  // A placeable file names its frame: the whole picture, background
  // included, not only the part that something is drawn on (libwmf's own
  // measure). Its device unit is the point.
  if (static_cast<uint8_t>(bytes[0]) == 0xD7 && bytes.size() >= 22) {
    auto i16 = [&](size_t at) {
      return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
    };
    const int units_per_inch = static_cast<uint16_t>(i16(14));
    if (units_per_inch > 0) {
      const float scale = static_cast<float>(kPointsPerInch / units_per_inch);
      bbox.TL.x = 0;
      bbox.TL.y = 0;
      bbox.BR.x = static_cast<float>(std::abs(i16(10) - i16(6))) * scale;
      bbox.BR.y = static_cast<float>(std::abs(i16(12) - i16(8))) * scale;
    }
  }
  wmf_gd_t* gd = WMF_GD_GetData(api);
  gd->type = wmf_gd_image;
  gd->bbox = bbox;
  gd->width = w;
  gd->height = h;
  if (wmf_play(api, 0, &bbox) != wmf_E_None || !gd->gd_image) return failed();
  pixels = wmf_gd_image_pixels(gd->gd_image);
  if (!pixels) return failed();
  reply.error = LoadError::none;
  reply.width = w;
  reply.height = h;
  return reply;  // the process ends without freeing anything
}

bool write_all(int fd, const void* from, size_t n) {
  const auto* p = static_cast<const char*>(from);
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<size_t>(k);
  }
  return true;
}

// n bytes read before `deadline`; false when the time ran out first, or the
// pipe ended or failed.
bool read_before(int fd, void* to, size_t n, Clock::time_point deadline) {
  auto* p = static_cast<char*>(to);
  while (n > 0) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{fd, POLLIN, 0};
    const int r = ::poll(&ready, 1, static_cast<int>(left));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    const ssize_t k = ::read(fd, p, n);
    if (k < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<size_t>(k);
  }
  return true;
}

// The memory the drawing process may hold: what the program holds now (its
// copy starts with all of it) and kDrawingMemoryBytes. Nothing when it cannot
// be told.
std::optional<rlim_t> drawing_memory_limit() {
  std::string status;
  if (!read_whole_file("/proc/self/status", status)) return std::nullopt;
  for (const std::string& line : split_lines(status)) {
    if (line.compare(0, 7, "VmData:") != 0) continue;
    const unsigned long long kilobytes = std::strtoull(line.c_str() + 7, nullptr, 10);
    if (kilobytes == 0) return std::nullopt;
    return static_cast<rlim_t>(kilobytes) * 1024 + kDrawingMemoryBytes;
  }
  return std::nullopt;
}

// The drawing process: draws, sends its reply and its pixels, and ends at
// once (nothing of the program's is run or flushed on its way out).
[[noreturn]] void draw_and_send(int fd, std::string_view bytes, double dpi, int64_t max_pixels,
                                std::optional<rlim_t> memory) {
  if (memory) {
    const rlimit limit{*memory, *memory};
    ::setrlimit(RLIMIT_DATA, &limit);
  }
  // The drawing ends once it has had kMaxMetafileCost of the processor.
  ::signal(SIGPROF, SIG_DFL);
  sigset_t profiling;
  sigemptyset(&profiling);
  sigaddset(&profiling, SIGPROF);
  ::sigprocmask(SIG_UNBLOCK, &profiling, nullptr);
  itimerval allowed{};
  allowed.it_value.tv_sec = static_cast<time_t>(kMaxMetafileCost / 1'000'000'000);
  allowed.it_value.tv_usec = static_cast<suseconds_t>(kMaxMetafileCost % 1'000'000'000 / 1000);
  ::setitimer(ITIMER_PROF, &allowed, nullptr);
  // libwmf's drawing library writes its warnings on the standard error.
  const int nowhere = systeme::ouvrir("/dev/null", O_WRONLY);
  if (nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
  const int* pixels = nullptr;
  const Reply reply = draw_with_libwmf(bytes, dpi, max_pixels, pixels);
  if (write_all(fd, &reply, sizeof reply) && reply.error == LoadError::none)
    write_all(fd, pixels, size_t{reply.width} * reply.height * sizeof(int));
  ::_exit(0);
}

// The picture of the drawing process's reply, read before `deadline`.
LoadError receive(int fd, int64_t max_pixels, Clock::time_point deadline, QImage& out) {
  Reply reply;
  if (!read_before(fd, &reply, sizeof reply, deadline)) return LoadError::not_a_picture;
  if (reply.error != LoadError::none) return reply.error;
  if (reply.width == 0 || reply.height == 0 || int64_t{reply.width} * reply.height > max_pixels)
    return LoadError::not_a_picture;
  out = QImage(static_cast<int>(reply.width), static_cast<int>(reply.height), QImage::Format_RGB32);
  if (out.isNull()) return LoadError::out_of_memory;
  // 32-bit rows are never padded: the pixels come straight into the picture.
  auto* words = reinterpret_cast<uint32_t*>(out.bits());
  const size_t count = size_t{reply.width} * reply.height;
  if (!read_before(fd, words, count * sizeof(uint32_t), deadline)) return LoadError::not_a_picture;
  for (size_t i = 0; i < count; ++i) words[i] = 0xFF000000u | (words[i] & 0x00FFFFFFu);
  return LoadError::none;
}

}  // namespace

std::optional<int64_t> metafile_cost(std::string_view bytes, int64_t max_pixels) {
  const bool placeable = bytes.size() >= 4 && u32(bytes, 0) == 0x9AC6CDD7u;
  size_t at = (placeable ? kPlaceableBytes : 0) + kHeaderBytes;
  // The blocks of each saved state still open, with its clips; those of
  // every open state and of the clips made outside any (never restored), in
  // one pass; those kept to the end of the play.
  std::vector<int64_t> states;
  int64_t state_blocks = 0;
  int64_t kept_to_end = 0;
  int64_t steps = 0;
  int64_t characters = 0;
  while (at + kRecordHeadBytes <= bytes.size()) {
    const uint64_t words = u32(bytes, at);
    const uint16_t function = u16(bytes, at + 4);
    if (words * 2 < kRecordHeadBytes || words * 2 > bytes.size() - at || function == kEndOfFile) break;
    const std::string_view record = bytes.substr(at, static_cast<size_t>(words * 2));
    at += record.size();
    steps += kPasses * state_blocks + kept_to_end;
    switch (function) {
      case kSaveDC:
        states.push_back(kBlocksPerSavedState);
        state_blocks += kBlocksPerSavedState;
        break;
      case kRestoreDC:
        // libwmf goes back one state, whatever the record asks.
        if (!states.empty()) {
          state_blocks -= states.back();
          states.pop_back();
        }
        break;
      case kExcludeClipRect:
      case kIntersectClipRect:
        if (!states.empty()) states.back() += kBlocksPerClip;
        state_blocks += kBlocksPerClip;
        break;
      case kTextOut: characters += characters_of(function, record); break;
      case kExtTextOut:
        characters += characters_of(function, record);
        kept_to_end += kBlocksPerText;
        break;
      default:
        if (const size_t before = words_before_bitmap(function); before > 0 && !without_bitmap(function, words)) {
          const size_t bitmap_at = kRecordHeadBytes + before * 2;
          if (record.size() < bitmap_at || !bitmap_header_fits(record.substr(bitmap_at), max_pixels))
            return std::nullopt;
          kept_to_end += kBlocksPerBitmap;
        }
        break;
    }
  }
  return steps * kNanosecondsPerListStep + characters * kNanosecondsPerCharacter;
}

LoadError draw_metafile(std::string_view bytes, double dpi, int64_t max_pixels, QImage& out) {
  out = QImage();
  const auto deadline = Clock::now() + std::chrono::nanoseconds(kMaxMetafileCost * kWaitPerDrawingTime);
  const std::optional<int64_t> cost = metafile_cost(bytes, max_pixels);
  if (!cost || *cost > kMaxMetafileCost) return LoadError::not_a_picture;
  const std::optional<rlim_t> memory = drawing_memory_limit();
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return LoadError::out_of_memory;
  ::fcntl(ends[0], F_SETPIPE_SZ, kPipeBytes);
  const pid_t drawer = ::fork();
  if (drawer == 0) {
    ::close(ends[0]);
    draw_and_send(ends[1], bytes, dpi, max_pixels, memory);
  }
  ::close(ends[1]);
  const LoadError error = drawer < 0 ? LoadError::out_of_memory : receive(ends[0], max_pixels, deadline, out);
  ::close(ends[0]);
  if (drawer > 0) {
    // Done, given up, or drawing still: it ends now either way.
    ::kill(drawer, SIGKILL);
    while (::waitpid(drawer, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (error != LoadError::none) out = QImage();
  return error;
}

}  // namespace platform::detail
