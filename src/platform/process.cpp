#include "platform/process.h"

#include <QProcess>
#include <QStringList>

#include "common/systeme_fichiers.h"
#include "platform/text.h"

namespace platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

class SystemPrograms : public Programs {
 public:
  bool start(std::string_view command_line) override {
    // The line is engine text; the program and its arguments go to the
    // system as the names and words that text stands for. Its blanks, quotes
    // and backslashes are the same bytes in both, so it splits the same.
    return start_in(split_command_line(systeme::nom_du_texte(command_line)), "");
  }
  bool start_in(const CommandLine& c, std::string_view folder) override {
    if (c.program.empty()) return false;
    // Qt hands a program its words as Unicode: bytes that are not UTF-8
    // would reach it as another name, so such a start is not made.
    bool utf8 = systeme::nom_utf8(c.program) && systeme::nom_utf8(folder);
    for (const std::string& a : c.arguments) utf8 = utf8 && systeme::nom_utf8(a);
    if (!utf8) return false;
    QStringList args;
    for (const std::string& a : c.arguments) args << qstring_du_nom(a);
    if (folder.empty()) return QProcess::startDetached(qstring_du_nom(c.program), args);
    return QProcess::startDetached(qstring_du_nom(c.program), args, qstring_du_nom(folder));
  }
};

Programs* g_programs = nullptr;

}  // namespace

CommandLine split_command_line(std::string_view line) {
  CommandLine out;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n && is_blank(line[i])) ++i;
  if (i == n) return out;
  if (line[i] == '"') {
    ++i;
    while (i < n && line[i] != '"') out.program += line[i++];
    if (i < n) ++i;  // the closing quote
  } else {
    while (i < n && !is_blank(line[i])) out.program += line[i++];
  }
  for (;;) {
    while (i < n && is_blank(line[i])) ++i;
    if (i == n) break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || !is_blank(line[i]))) {
      if (line[i] == '\\') {
        size_t slashes = 0;
        while (i < n && line[i] == '\\') {
          ++slashes;
          ++i;
        }
        if (i < n && line[i] == '"') {
          arg.append(slashes / 2, '\\');
          if (slashes % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(slashes, '\\');
        }
      } else if (line[i] == '"') {
        if (quoted && i + 1 < n && line[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += line[i++];
      }
    }
    out.arguments.push_back(std::move(arg));
  }
  return out;
}

std::unique_ptr<Programs> make_system_programs() { return std::make_unique<SystemPrograms>(); }

bool RecordingPrograms::start(std::string_view command_line) {
  lines.emplace_back(command_line);
  CommandLine c = split_command_line(command_line);
  if (c.program.empty()) return false;
  started.push_back(std::move(c));
  folders.emplace_back();
  return result;
}

bool RecordingPrograms::start_in(const CommandLine& command, std::string_view folder) {
  if (command.program.empty()) return false;
  started.push_back(command);
  folders.emplace_back(folder);
  return result;
}

Programs& programs() {
  static const std::unique_ptr<Programs> system = make_system_programs();
  return g_programs ? *g_programs : *system;
}

Programs* use_programs(Programs* p) {
  Programs* previous = &programs();
  g_programs = p;
  return previous;
}

}  // namespace platform
