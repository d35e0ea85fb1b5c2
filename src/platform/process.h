#pragma once
// Starting another program from a command line, as the original's Shell did,
// but never through a shell: the line is split into the program and its
// arguments by the Windows rules and the program is started directly.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CommandLine {
  std::string program;  // empty when the line holds nothing
  std::vector<std::string> arguments;
  bool operator==(const CommandLine&) const = default;
};

// Windows rules. The program: up to the first space or tab, or between
// quotes when the line starts with one (no escapes in it). The arguments:
// separated by spaces and tabs; quotes group and are removed; "" inside quotes
// is one quote; 2n backslashes before a quote are n backslashes and the quote
// groups, 2n + 1 give n backslashes and a literal quote; other backslashes are
// kept as they are.
CommandLine split_command_line(std::string_view line);

class Programs {
 public:
  virtual ~Programs() = default;
  // Starts the program of the line (engine text, Windows-1252: a macro
  // step's parameter) without waiting for it. False when the line is empty or
  // the program could not be started.
  virtual bool start(std::string_view command_line) = 0;
  // Starts `command.program` with `command.arguments` as they are, in the
  // folder `folder` ("" = the program's own current folder, which is never
  // changed), without waiting; all of them the system's names and bytes
  // (common/systeme_fichiers.h), not engine text. False when it could not be
  // started, and, starting nothing, when one of them is not UTF-8 (the
  // program would be handed another name).
  virtual bool start_in(const CommandLine& command, std::string_view folder) = 0;
};

// Starts programs with QProcess::startDetached.
std::unique_ptr<Programs> make_system_programs();

// Records each line and its split, starts nothing; answers `result`.
class RecordingPrograms : public Programs {
 public:
  bool start(std::string_view command_line) override;
  bool start_in(const CommandLine& command, std::string_view folder) override;
  std::vector<std::string> lines;
  std::vector<CommandLine> started;
  // The folder of each start, "" for start() and for none.
  std::vector<std::string> folders;
  bool result = true;
};

// The program's starter: the system one unless a test put another in place.
Programs& programs();
Programs* use_programs(Programs* p);

}  // namespace platform
