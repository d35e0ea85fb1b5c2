#include "common/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
  // A stale temporary, or a link planted under its name, is unlinked (the link
  // itself, never what it points to; a folder stays and fails the rewrite) and
  // the name made anew, exclusively: the content never goes through a name
  // that someone else chose.
  ::unlink(tmp_path.c_str());
  const int fd = ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  int error = 0;
  auto failed = [&error](bool ok) {
    if (!ok && error == 0) error = errno != 0 ? errno : EIO;
    return ok;
  };
  bool ok = true;
  const ContentSink sink = [&](std::string_view piece) {
    size_t done = 0;
    while (ok && done < piece.size()) {
      const auto n = ::write(fd, piece.data() + done, piece.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok = failed(false);
      else done += static_cast<size_t>(n);
    }
    return ok;
  };
  try {
    errno = 0;
    ok = produce(sink) && ok;
    if (!ok && error == 0) error = ECANCELED;
  } catch (...) {
    ok = false;
    error = ECANCELED;
  }
  ok = failed(::fsync(fd) == 0) && ok;
  ok = failed(::close(fd) == 0) && ok;
  if (ok) ok = failed(std::rename(tmp_path.c_str(), path.c_str()) == 0);
  if (!ok) {
    std::remove(tmp_path.c_str());
    errno = error;
  }
  return ok;
}

bool replace_file(const std::string& path, std::string_view content) {
  ::unlink(path.c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < content.size()) {
    const auto n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const int error = done == content.size() ? 0 : (errno != 0 ? errno : EIO);
  const bool closed = ::close(fd) == 0;
  if (error != 0) errno = error;
  return error == 0 && closed;
}

bool rewrite_atomically(const std::string& path, const std::string& tmp_path, std::string_view content) {
  return rewrite_atomically(path, tmp_path, [content](const ContentSink& sink) { return sink(content); });
}

bool write_lines_atomically(const std::string& path, const std::string& tmp_path,
                            const std::vector<std::string>& lines) {
  return rewrite_atomically(path, tmp_path, join_lines(lines));
}
