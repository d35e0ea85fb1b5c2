#include "platform/picture_wmf.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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

}  // namespace platform::detail
