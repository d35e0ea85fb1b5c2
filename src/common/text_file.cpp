#include "common/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "common/binary_file.h"

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> read_lines(const std::string& path) {
  std::string content;
  if (!read_whole_file(path, content)) return std::nullopt;
  return split_lines(content);
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string out;
  size_t size = 0;
  for (const auto& l : lines) size += l.size() + 2;
  out.reserve(size);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

bool rewrite_atomically(const std::string& path, const std::string& tmp_path,
                        const std::function<bool(const ContentSink&)>& produce) {
  const int fd = ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  const ContentSink sink = [&](std::string_view piece) {
    size_t done = 0;
    while (ok && done < piece.size()) {
      const auto n = ::write(fd, piece.data() + done, piece.size() - done);
      if (n <= 0) ok = false;
      else done += static_cast<size_t>(n);
    }
    return ok;
  };
  try {
    ok = produce(sink) && ok;
  } catch (...) {
    ok = false;
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(tmp_path.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(tmp_path.c_str());
  return ok;
}

bool rewrite_atomically(const std::string& path, const std::string& tmp_path, std::string_view content) {
  return rewrite_atomically(path, tmp_path, [content](const ContentSink& sink) { return sink(content); });
}

bool write_lines_atomically(const std::string& path, const std::string& tmp_path,
                            const std::vector<std::string>& lines) {
  return rewrite_atomically(path, tmp_path, join_lines(lines));
}
