#pragma once
// JPEG files, decoded by libjpeg straight into 32-bit pixels. libjpeg decodes
// a file cut short to its full size, the missing part grey (Huffman coding)
// or noise (arithmetic coding, which even takes the end of its data for
// zeros by design), and says so at most in a warning: whether the data
// reached the last pixel is told here from the decoder's own state, through
// its error manager and its input, not from what gets logged.
#include <cstdint>
#include <string_view>

#include "platform/picture.h"

class QImage;

namespace platform::detail {

// The file starts as a JPEG does (its start-of-image marker).
bool is_jpeg(std::string_view bytes);

// Decodes the JPEG `bytes`: none with the picture in `out` (32-bit pixels,
// every one opaque); otherwise why not, with `out` null: too_large when the
// header names more than `max_pixels` pixels (before any is decoded),
// incomplete when the data ends before the last pixel, not_a_picture when it
// is damaged or of a kind libjpeg does not decode, out_of_memory when the
// pixels could not be allocated. A file whose last marker only is missing,
// every pixel there, opens; so does an arithmetic-coded one cut within its
// last row of blocks (8 or 16 rows of pixels), which cannot be told from it,
// and a sequential file of several scans cut between two of them.
LoadError decode_jpeg(std::string_view bytes, int64_t max_pixels, QImage& out);

}  // namespace platform::detail
