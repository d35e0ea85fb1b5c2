#include "platform/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/program.h"
#include "platform/events.h"

namespace platform {

namespace {
QtMessageHandler g_previous_handler = nullptr;

// The offscreen platform (tests, screenshots) warns of every raise and size
// hint it cannot honour; those warnings say nothing about the program.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (g_previous_handler) g_previous_handler(type, context, message);
}
}  // namespace

struct Application::Impl {
  QApplication app;
  // Qt's own texts (the buttons and labels of the file, colour, font and
  // printer dialogs) in French, as every other text of the program.
  QTranslator qt_french;
  Impl(int& argc, char** argv) : app(argc, argv) {
    if (qt_french.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt_french);
  }
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
  // The program ends by its quit command, not when its last window hides.
  QApplication::setQuitOnLastWindowClosed(false);
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) g_previous_handler = qInstallMessageHandler(quiet_offscreen);
  definir_ceder(&do_events);
}

Application::~Application() { definir_ceder({}); }
int Application::exec() { return impl_->app.exec(); }
void Application::quit() { QApplication::quit(); }

}  // namespace platform
