#pragma once
// What a metafile would cost libwmf, told from its records before libwmf is
// given it. libwmf keeps every block it allocates in one list, which each of
// its frees and reallocations searches from the start: the records that leave
// blocks behind (a saved state, a clip rectangle, a drawn text, a bitmap) make
// it slower at every record that follows, so that 100,000 SaveDC records, a
// 600 KB file, kept the window frozen for half a minute. A bitmap record whose
// bitmap header does not lie within the record sends its reader past the
// record, seconds for a single record of 30 bytes.
//
// Whatever the records say, a single one can keep libwmf busy for minutes (a
// text in a font thousands of pixels high, a line drawn with a pen as wide as
// the page, a fill repeated over a large frame), and libwmf cannot be stopped
// inside a record: it draws in a process of its own, forked for that, which
// sends its pixels back and is ended once it has had the processor for
// kMaxMetafileCost.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/picture.h"

class QImage;

namespace platform::detail {

// About how long libwmf would take over the metafile `bytes` (placeable
// header or not), nanoseconds, from its records: the searches of its list
// over both of its passes (scan and play), which the records that leave
// blocks behind make longer at every record that follows, and the characters
// of its texts, which it draws one by one at a fraction of a millisecond each.
// Nothing when a bitmap record's header does not lie within its record or
// names more than `max_pixels` pixels. The walk stops where libwmf stops: at
// the end record, at a record shorter than its own header or one that runs
// past the file's end.
std::optional<int64_t> metafile_cost(std::string_view bytes, int64_t max_pixels);

// The most a metafile may cost, nanoseconds: a page of text drawn as a
// metafile takes about one second. Also the processor time its drawing is
// given.
inline constexpr int64_t kMaxMetafileCost = 2'000'000'000;

// Draws the metafile `bytes` (placeable header or not) at `dpi` dots per inch
// on white: none with the picture in `out` (32-bit pixels); otherwise why
// not, `out` then null: too_large when its frame holds more than `max_pixels`
// pixels (told before anything is drawn), metafile_without_fonts,
// out_of_memory when no process could be made for the drawing, and
// not_a_picture when libwmf refuses or fails on it, or when metafile_cost
// puts it past kMaxMetafileCost, or its drawing did not end within that
// processor time. On a machine whose processors are busy with other work it
// waits at most three times as long.
LoadError draw_metafile(std::string_view bytes, double dpi, int64_t max_pixels, QImage& out);

}  // namespace platform::detail
