#pragma once
// Text files of CR LF lines in Windows-1252, and the rewrite through a named
// temporary file that replaces the original atomically: the original is never
// deleted first, so a failure or a kill at any moment leaves either the old or
// the new file whole.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines without their ends; CR LF, a lone LF and a lone CR each end a line.
// A last line without an end counts; an empty file has no lines. Nothing
// when the file cannot be opened (errno then holds why: read_whole_file).
std::optional<std::vector<std::string>> read_lines(const std::string& path);
std::vector<std::string> split_lines(std::string_view text);
// Where the line that starts at `start` ends, by the same rule: `stop` is
// its last byte + 1, `next` the next line's first byte; nothing when it runs
// to the end of `text`. For readers that walk a text without copying lines.
struct Line_end {
  size_t stop;
  size_t next;
};
std::optional<Line_end> line_end(std::string_view text, size_t start);
// The same for a file that may hold no more than `limit` bytes: a longer one
// gives nothing, with errno EFBIG, and is not read past its limit.
std::optional<std::vector<std::string>> read_lines(const std::string& path, int64_t limit);
// The first `count` lines (fewer when the file ends first), each cut to its
// first `line_limit` bytes; the file is read no further than they go. For a
// file of which a reader uses a fixed number of lines.
std::optional<std::vector<std::string>> read_first_lines(const std::string& path, size_t count,
                                                         size_t line_limit = std::string::npos);

// Each line followed by CR LF.
std::string join_lines(const std::vector<std::string>& lines);

// Writes `content` into `tmp_path`, flushes it to the disk and renames it over
// `path`. The temporary is made anew: whatever held its name before (a stale
// file, a symbolic link) is removed first and never written through. On any
// failure the temporary file is removed, `path` is untouched and errno holds
// the cause (ECANCELED when the producer gave up). The new file keeps the
// permissions of the one it replaces (0644 for a new one).
bool rewrite_atomically(const std::string& path, const std::string& tmp_path, std::string_view content);

// The same, with the content produced piece by piece by `produce`, which
// returns false to abandon the rewrite (the original file stays as it was).
using Content_sink = std::function<bool(std::string_view)>;
bool rewrite_atomically(const std::string& path, const std::string& tmp_path,
                        const std::function<bool(const Content_sink&)>& produce);

// A user's document written whole under a new name beside it, flushed and
// renamed over it, so that a failure or a kill leaves the old or the new
// document. The document keeps its permissions; through a symbolic link, the
// file linked to is the one replaced (the link stays); the temporary name
// is one that nothing held (no neighbour is ever removed or written). On a
// failure the document is untouched and errno holds the cause.
bool save_document(const std::string& path, std::string_view content);
// What save_document writes for `path`: the name its symbolic links lead to
// (a link to a name that does not exist yet leads to that name), `path`
// itself when it is no link.
std::string resolve_links(const std::string& path);
bool save_document(const std::string& path, const std::function<bool(const Content_sink&)>& produce);

// Replaces whatever holds the name `path` (a file, a symbolic link: never what
// it points to) by a new file holding `content`. Not atomic: for files that
// nothing reads back. errno holds the cause of a failure.
bool replace_file(const std::string& path, std::string_view content);

bool write_lines_atomically(const std::string& path, const std::string& tmp_path,
                            const std::vector<std::string>& lines);
