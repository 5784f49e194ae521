// The desktop program's main routine.
#include "ui/desktop_program.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/app/app.h"
#include "ui/desktop_options.h"
#include "ui/form_renderer.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_services.h"

namespace kelvaro::ui {

namespace {

constexpr int kNoProgramFolder = 1;
constexpr int kBadCommandLine = 2;
constexpr int kNoDisplay = 3;

const char* const kNoDisplayMessage =
    "kelvaro: cannot open a window: no display could be reached.\n"
    "Run it on a desktop, or under a virtual display: xvfb-run kelvaro\n";

// Qt ends the process with a fatal message when its platform plugin cannot
// reach the display; that becomes the program's own message and exit code.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  std::cerr << message.toStdString() << '\n';
  if (type == QtFatalMsg) {
    std::cerr << kNoDisplayMessage;
    std::_Exit(kNoDisplay);
  }
}

}  // namespace

std::optional<ProgramFolder> openProgramFolder(const DesktopOptions& options) {
  try {
    return options.home ? ProgramFolder(*options.home) : ProgramFolder::fromEnvironment();
  } catch (const std::exception& e) {
    const std::string message = std::string("cannot use the program folder: ") + e.what();
    std::cerr << "kelvaro: " << message << '\n';
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
      QMessageBox::critical(nullptr, "Kelvaro", QString::fromStdString("The program " + message));
    }
    return std::nullopt;
  }
}

int runDesktopProgram(int argc, char** argv, const StartRoutine& start, const DesignedScreen& designed) {
  const DesktopOptions options = parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::cerr << "kelvaro: " << options.error << "\n\n" << desktopUsage();
    return kBadCommandLine;
  }
  if (options.help || options.version) {
    std::cout << (options.help ? desktopUsage() : desktopVersion());
    return 0;
  }
  if (!displayAvailable()) {
    std::cerr << kNoDisplayMessage;
    return kNoDisplay;
  }
  const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  qInstallMessageHandler(previous);
  // One look on every desktop, and one that draws the controls' colours
  // (desktop themes may ignore a button's back colour).
  QApplication::setStyle("Fusion");
  QApplication::setApplicationName("Kelvaro");
  // The program ends when its last form unloads, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);

  std::optional<ProgramFolder> folder = openProgramFolder(options);
  if (!folder) return kNoProgramFolder;
  const QScreen* primary = QApplication::primaryScreen();
  const Scale scale = Scale::forDisplay(primary->geometry().size(), primary->devicePixelRatio(), designed);
  AppServices services;
  services.dialogs = std::make_unique<QtDialogService>(scale);
  services.clipboard = std::make_unique<QtClipboard>();
  services.screen = std::make_unique<QtScreen>(scale);
  App app(std::move(*folder), std::move(services));
  FormRenderer renderer(app, scale);
  // exit, not quit: quit would first ask the windows to close, and they
  // leave that to their forms.
  renderer.onLastFormUnloaded = [] { QCoreApplication::exit(0); };

  app.guard("Kelvaro", [&] { start(app); });
  if (app.forms().loadedForms().empty()) return 0;
  return application.exec();
}

}  // namespace kelvaro::ui
