#pragma once
// The application object of the window layer: one per process, created first.
#include <memory>

namespace platform {

class Application {
 public:
  // Installs do_events() as the program's yield (ceder()) for its life.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // Runs the event loop until quit() is called.
  int exec();
  static void quit();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
