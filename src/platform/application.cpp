#include "platform/application.h"

#include <QApplication>

namespace platform {

struct Application::Impl {
  QApplication app;
  Impl(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}
Application::~Application() = default;
int Application::exec() { return impl_->app.exec(); }
void Application::quit() { QApplication::quit(); }

}  // namespace platform
