#include "platform/application.h"

#include <QApplication>
#include <QFont>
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
// The windows were drawn for MS Sans Serif 8 points at 96 dots per inch,
// 11 pixels high; their captions fit their controls in a face of that width
// at that size. A size in pixels keeps it so on a screen of another density.
constexpr const char* kControlFace = "Liberation Sans";
constexpr int kControlPixels = 11;

void use_control_font() {
  QFont f(QString::fromLatin1(kControlFace));
  f.setPixelSize(kControlPixels);
  QApplication::setFont(f);
  // The windows that name the original's face get the same one.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QString::fromLatin1(kControlFace));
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
  use_control_font();
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    g_previous_handler = qInstallMessageHandler(quiet_offscreen);
  definir_ceder(&do_events);
}

Application::~Application() { definir_ceder({}); }
int Application::exec() { return impl_->app.exec(); }
void Application::quit() { QApplication::quit(); }

}  // namespace platform
