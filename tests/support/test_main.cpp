#include <gtest/gtest.h>

#include "platform/application.h"

// Every test program runs with the window layer up (offscreen under CTest),
// so that window tests and engine tests share one main.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
