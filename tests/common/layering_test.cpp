// The window layer is the only code that includes Qt: everything else must
// build and be tested without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

TEST(Layering, NoFileOutsideThePlatformFolderIncludesQt) {
  namespace fs = std::filesystem;
  const fs::path root = SCRIVOK_SOURCE_DIR;
  const std::regex qt_include(R"(^\s*#\s*include\s*[<"]Q[A-Za-z]*[>/"])");
  std::vector<std::string> offenders;
  for (const char* top : {"src", "tests", "bench"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
      const auto rel = fs::relative(entry.path(), root).generic_string();
      if (rel.rfind("src/platform/", 0) == 0 || rel.rfind("tests/platform/", 0) == 0) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line))
        if (std::regex_search(line, qt_include)) offenders.push_back(rel + ": " + line);
    }
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
