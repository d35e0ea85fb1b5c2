#include "platform/picture_bmp.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "common/grande_memoire.h"

namespace platform::detail {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
// File rows read at once: large enough that the reads cost little, small
// enough to stay in the processor's caches while they are converted.
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;
// Widths beyond this are left to the general reader (its row arithmetic is
// in int).
constexpr int32_t kMaxWidth = 1 << 24;
// What the general reader's conversion gives an index past the palette.
constexpr uint32_t kBeyondPalette = 0xFF000000u;

uint16_t u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const unsigned char* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
int32_t i32(const unsigned char* p) { return static_cast<int32_t>(u32(p)); }

struct Layout {
  int32_t width = 0;
  int32_t height = 0;  // rows, positive
  bool top_down = false;
  int bits = 0;
  int32_t x_dots_per_metre = 0;
  int32_t y_dots_per_metre = 0;
  std::array<uint32_t, 256> palette{};
  int64_t data_start = 0;
  int64_t stride = 0;  // bytes of one file row, padded to four
};

// The layout of a plain BMP; false for anything the general reader is left with.
bool plain_layout(const unsigned char* head, std::size_t head_size, int64_t file_size, int64_t max_pixels, Layout& l) {
  if (head_size < kFileHeaderBytes + kInfoHeaderBytes || head[0] != 'B' || head[1] != 'M') return false;
  const unsigned char* info = head + kFileHeaderBytes;
  if (u32(info) != kInfoHeaderBytes || u16(info + 12) != 1 || u32(info + 16) != 0) return false;
  l.bits = u16(info + 14);
  if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 24 && l.bits != 32) return false;
  l.width = i32(info + 4);
  const int32_t h = i32(info + 8);
  if (l.width <= 0 || l.width > kMaxWidth || h == 0 || h == INT32_MIN) return false;
  l.top_down = h < 0;
  l.height = l.top_down ? -h : h;
  if (int64_t{l.width} * l.height > max_pixels) return false;
  l.x_dots_per_metre = i32(info + 24);
  l.y_dots_per_metre = i32(info + 28);

  int64_t palette_end = kFileHeaderBytes + kInfoHeaderBytes;
  if (l.bits <= 8) {
    const uint32_t used = u32(info + 32);
    const uint32_t most = uint32_t{1} << l.bits;
    const uint32_t colours = used != 0 ? used : most;
    // A 1-bit file has its two colours; a shorter palette is left to the general reader.
    if (colours > most || (l.bits == 1 && colours != 2)) return false;
    palette_end += int64_t{colours} * 4;
    if (static_cast<int64_t>(head_size) < palette_end) return false;
    l.palette.fill(kBeyondPalette);
    const unsigned char* entry = head + kFileHeaderBytes + kInfoHeaderBytes;
    for (uint32_t i = 0; i < colours; ++i, entry += 4)
      l.palette[i] = 0xFF000000u | (uint32_t{entry[2]} << 16) | (uint32_t{entry[1]} << 8) | entry[0];
  }
  // Pixels that start inside the palette are a doubtful file.
  const int64_t offset = u32(head + 10);
  if (offset < palette_end) return false;
  l.data_start = offset;
  l.stride = (int64_t{l.width} * l.bits + 31) / 32 * 4;
  // Every row must be there: what a reader does with a short file is its own.
  return file_size >= l.data_start + l.stride * l.height;
}

void convert_row(const Layout& l, const unsigned char* in, uint32_t* out) {
  const int32_t w = l.width;
  switch (l.bits) {
    case 24:
      for (int32_t x = 0; x < w; ++x, in += 3)
        out[x] = 0xFF000000u | (uint32_t{in[2]} << 16) | (uint32_t{in[1]} << 8) | in[0];
      break;
    case 32:
      for (int32_t x = 0; x < w; ++x, in += 4)
        out[x] = 0xFF000000u | (uint32_t{in[2]} << 16) | (uint32_t{in[1]} << 8) | in[0];
      break;
    case 8:
      for (int32_t x = 0; x < w; ++x) out[x] = l.palette[in[x]];
      break;
    case 4:
      for (int32_t x = 0; x < w; ++x) out[x] = l.palette[(in[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0F];
      break;
    default: {
      int32_t x = 0;
      // Runs of eight pixels of one colour, the usual case of a page, one byte at a time.
      for (; x + 8 <= w; x += 8) {
        const unsigned char b = in[x / 8];
        if (b == 0x00 || b == 0xFF) {
          std::fill(out + x, out + x + 8, l.palette[b & 1]);
          continue;
        }
        for (int k = 0; k < 8; ++k) out[x + k] = l.palette[(b >> (7 - k)) & 1];
      }
      for (; x < w; ++x) out[x] = l.palette[(in[x / 8] >> (7 - (x % 8))) & 1];
    }
  }
}

}  // namespace

bool decode_plain_bmp(const unsigned char* head, std::size_t head_size, int64_t file_size, int64_t max_pixels,
                      const ReadAt& read_at, QImage& out) {
  Layout l;
  if (!plain_layout(head, head_size, file_size, max_pixels, l)) return false;
  QImage image(l.width, l.height, QImage::Format_RGB32);
  if (image.isNull()) return false;
  conseiller_grandes_pages(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
  // The reader sets a header's resolution only when it is not 0.
  if (l.x_dots_per_metre != 0) image.setDotsPerMeterX(l.x_dots_per_metre);
  if (l.y_dots_per_metre != 0) image.setDotsPerMeterY(l.y_dots_per_metre);

  const int64_t rows_per_chunk = std::max<int64_t>(1, static_cast<int64_t>(kChunkBytes) / l.stride);
  std::vector<unsigned char> chunk(static_cast<std::size_t>(std::min<int64_t>(rows_per_chunk, l.height) * l.stride));
  for (int64_t first = 0; first < l.height; first += rows_per_chunk) {
    const int64_t rows = std::min<int64_t>(rows_per_chunk, l.height - first);
    if (!read_at(l.data_start + first * l.stride, static_cast<std::size_t>(rows * l.stride), chunk.data()))
      return false;
    for (int64_t k = 0; k < rows; ++k) {
      const int64_t file_row = first + k;
      const int y = static_cast<int>(l.top_down ? file_row : l.height - 1 - file_row);
      convert_row(l, chunk.data() + k * l.stride, reinterpret_cast<uint32_t*>(image.scanLine(y)));
    }
  }
  out = std::move(image);
  return true;
}

}  // namespace platform::detail
