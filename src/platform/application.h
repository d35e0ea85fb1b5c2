#pragma once
// The application object of the window layer: one per process, created first.
#include <memory>

namespace platform {

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // Runs the event loop until the last window closes or quit() is called.
  int exec();
  static void quit();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
