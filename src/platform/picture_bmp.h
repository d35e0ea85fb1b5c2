#pragma once
// The plain BMP files that scanners and this program write (a 40-byte header,
// no compression, 1, 4, 8, 24 or 32 bits a pixel, rows bottom-up or top-down),
// decoded straight into 32-bit pixels, several times faster than the general
// image reader and without holding the whole file in memory. The pixels are
// exactly those the general reader gives; any other file, or one that is
// damaged, truncated or otherwise doubtful, is left to the general reader, so
// that what it refuses, and the reason given, stay its own.
#include <cstddef>
#include <cstdint>
#include <functional>

class QImage;

namespace platform::detail {

// Bytes of the file's start that the decoder needs: both headers and the
// largest palette.
inline constexpr std::size_t kBmpHeadBytes = 14 + 40 + 256 * 4;

// Fills `out` with n bytes from the file's byte `offset`; false when they
// could not all be read.
using ReadAt = std::function<bool(int64_t offset, std::size_t n, unsigned char* out)>;

// `head` holds the file's first min(kBmpHeadBytes, file_size) bytes. True with
// the picture in `out` (32-bit pixels, no transparency) when the file is a
// plain BMP read whole; false, with `out` untouched, otherwise.
bool decode_plain_bmp(const unsigned char* head, std::size_t head_size, int64_t file_size, int64_t max_pixels,
                      const ReadAt& read_at, QImage& out);

}  // namespace platform::detail
