#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/testing.h"

// Every test program runs with the window layer up (offscreen under CTest),
// so that window tests and engine tests share one main. A dialog that a test
// did not script, or a modal wait that never ends, fails the running test
// instead of waiting for a user.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Windows stay offscreen unless the caller chose otherwise, also when CTest
  // lists the tests of a program.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt wants a private runtime folder; CI runs as root without a session.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::string folder = "/tmp/scrivok-runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
  }
  platform::Application app(argc, argv);
  platform::testing::set_failure_reporter([](const std::string& message) { ADD_FAILURE() << message; });
  return RUN_ALL_TESTS();
}
