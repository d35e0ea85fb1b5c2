#pragma once
// What a metafile would cost libwmf, told from its records before libwmf is
// given it. libwmf keeps every block it allocates in one list, which each of
// its frees and reallocations searches from the start: the records that leave
// blocks behind (a saved state, a clip rectangle, a drawn text, a bitmap) make
// it slower at every record that follows, so that 100,000 SaveDC records, a
// 600 KB file, kept the window frozen for half a minute. A bitmap record whose
// bitmap header does not lie within the record sends its reader past the
// record, seconds for a single record of 30 bytes.
#include <cstdint>
#include <optional>
#include <string_view>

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
// metafile takes about one second.
inline constexpr int64_t kMaxMetafileCost = 2'000'000'000;

}  // namespace platform::detail
