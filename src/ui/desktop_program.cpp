// The desktop program's main routine.
#include "ui/desktop_program.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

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

// An orderly end asked of the program (SIGTERM at a shut-down, SIGHUP at a
// log-out) ends it as the close of its last window does: its event loops
// return and the App ends normally, its connection with it (on a server,
// the session and the terminal's entry in the running terminals). The
// handler only writes a byte; the event loop does the rest.
int endSignalPipe[2] = {-1, -1};

void onEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (::write(endSignalPipe[1], &byte, 1) < 0) {
    // the pipe is full: an end is already on its way
  }
  errno = saved;
}

// Watches for the end signals while it lives; `ended` tells whether one came.
class EndSignals {
 public:
  EndSignals() {
    if (::pipe2(endSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(endSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      char byte = 0;
      while (::read(endSignalPipe[0], &byte, 1) > 0) {
      }
      ended_ = true;
      QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
  }
  ~EndSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
    notifier_.reset();
    for (int& fd : endSignalPipe) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  }
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;
  bool ended() const { return ended_; }

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  bool ended_ = false;
};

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

  const EndSignals endSignals;
  app.guard("Kelvaro", [&] { start(app); });
  if (endSignals.ended() || app.forms().loadedForms().empty()) return 0;
  return application.exec();
}

}  // namespace kelvaro::ui
