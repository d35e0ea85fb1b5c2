#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/binary_file.h"
#include "common/systeme_fichiers.h"

std::optional<Line_end> line_end(std::string_view text, size_t start) {
  const size_t end = text.find_first_of("\r\n", start);
  if (end == std::string_view::npos) return std::nullopt;
  const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  return Line_end{end, end + (crlf ? 2 : 1)};
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const auto fin = line_end(text, start);
    if (!fin) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, fin->stop - start));
    start = fin->next;
  }
  return lines;
}

std::optional<std::vector<std::string>> read_lines(const std::string& path) {
  std::string content;
  if (!read_whole_file(path, content)) return std::nullopt;
  return split_lines(content);
}

std::optional<std::vector<std::string>> read_lines(const std::string& path, int64_t limit) {
  std::string content;
  if (!read_whole_file(path, content, limit)) return std::nullopt;
  return split_lines(content);
}

std::optional<std::vector<std::string>> read_first_lines(const std::string& path, size_t count, size_t line_limit) {
  Binary_file f;
  if (!f.open(path, Binary_file::Mode::Lecture)) {
    errno = f.error();
    return std::nullopt;
  }
  constexpr int64_t kMorceau = 65536;
  std::vector<std::string> lines;
  std::string line;       // the line under way, which may go on in the next piece
  bool after_cr = false;  // the piece before ended a line on a CR: an LF that starts this one belongs to it
  int64_t position = 1;
  const auto keep = [&line, line_limit](std::string_view bytes) {
    if (line.size() < line_limit) line.append(bytes.substr(0, line_limit - line.size()));
  };
  while (lines.size() < count) {
    const std::string piece = f.read_available(position, kMorceau);
    if (piece.empty()) break;
    position += static_cast<int64_t>(piece.size());
    size_t start = after_cr && piece[0] == '\n' ? 1 : 0;
    after_cr = false;
    while (start < piece.size() && lines.size() < count) {
      const size_t end = piece.find_first_of("\r\n", start);
      if (end == std::string::npos) {
        keep(std::string_view(piece).substr(start));
        break;
      }
      keep(std::string_view(piece).substr(start, end - start));
      lines.push_back(std::move(line));
      line.clear();
      start = end + 1;
      if (piece[end] == '\r') {
        if (start == piece.size()) after_cr = true;
        else if (piece[start] == '\n') ++start;
      }
    }
  }
  if (lines.size() < count && !line.empty()) lines.push_back(std::move(line));
  return lines;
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

namespace {

// The permissions the file at `path` has (through a link), so that a rewrite
// keeps them: a private document stays private, a file shared by the users
// of the program folder stays shared. Nothing when there is no such file.
std::optional<mode_t> droits_de(const std::string& path) {
  const auto st = systeme::etat(path);
  if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
  return st->st_mode & 07777;
}

// Writes what `produce` gives into the open temporary `fd`, flushes it, and
// renames it over `path`; on any failure removes the temporary, leaves
// `path` as it was and sets errno.
bool remplir_et_renommer(int fd, const std::string& tmp_path, const std::string& path,
                         const std::function<bool(const Content_sink&)>& produce) {
  int error = 0;
  auto failed = [&error](bool ok) {
    if (!ok && error == 0) error = errno != 0 ? errno : EIO;
    return ok;
  };
  bool ok = true;
  const Content_sink sink = [&](std::string_view piece) {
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
  if (ok) ok = failed(systeme::renommer(tmp_path, path));
  if (!ok) {
    systeme::retirer(tmp_path);
    errno = error;
  }
  return ok;
}

mode_t droits_nouveau_fichier() {
  const mode_t masque = ::umask(0);
  ::umask(masque);
  return 0666 & ~masque;
}

}  // namespace

std::string resolve_links(const std::string& path) {
  // More links in a row than the system itself follows make a loop.
  constexpr int kLiensMax = 40;
  std::filesystem::path p = path;
  for (int k = 0; k < kLiensMax; ++k) {
    std::error_code ec;
    if (systeme::statut_lien(p.string(), ec).type() != std::filesystem::file_type::symlink) return p.string();
    const std::filesystem::path lien = systeme::lire_lien(p.string(), ec);
    if (ec) return p.string();
    p = lien.is_absolute() ? lien : p.parent_path() / lien;
  }
  return p.string();
}

bool rewrite_atomically(const std::string& path, const std::string& tmp_path,
                        const std::function<bool(const Content_sink&)>& produce) {
  // A stale temporary, or a link planted under its name, is unlinked (the link
  // itself, never what it points to; a folder stays and fails the rewrite) and
  // the name made anew, exclusively: the content never goes through a name
  // that someone else chose.
  systeme::delier(tmp_path);
  const auto droits = droits_de(path);
  const int fd = systeme::ouvrir(tmp_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  if (droits) ::fchmod(fd, *droits);
  return remplir_et_renommer(fd, tmp_path, path, produce);
}

bool save_document(const std::string& path, const std::function<bool(const Content_sink&)>& produce) {
  const std::string cible = resolve_links(path);
  const auto droits = droits_de(cible);
  std::filesystem::path dossier = std::filesystem::path(cible).parent_path();
  if (dossier.empty()) dossier = ".";
  // A name of its own that nothing held before, beside the document so that
  // the rename stays on its disk.
  std::string nom = ".";
  nom += std::filesystem::path(cible).filename().string();
  nom += ".XXXXXX";
  std::string tmp = (dossier / nom).string();
  const int fd = systeme::ouvrir_unique(tmp);
  if (fd < 0) return false;
  ::fchmod(fd, droits.value_or(droits_nouveau_fichier()));
  return remplir_et_renommer(fd, tmp, cible, produce);
}

bool save_document(const std::string& path, std::string_view content) {
  return save_document(path, [content](const Content_sink& sink) { return sink(content); });
}

bool replace_file(const std::string& path, std::string_view content) {
  systeme::delier(path);
  const int fd = systeme::ouvrir(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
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
  return rewrite_atomically(path, tmp_path, [content](const Content_sink& sink) { return sink(content); });
}

bool write_lines_atomically(const std::string& path, const std::string& tmp_path,
                            const std::vector<std::string>& lines) {
  return rewrite_atomically(path, tmp_path, join_lines(lines));
}
