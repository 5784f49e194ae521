// App: the services, the error convention and the single-instance check.
#include "platform/app/app.h"

#include <atomic>
#include <exception>
#include <new>
#include <stdexcept>

#include "platform/data/data_errors.h"
#include "platform/data/write_runner.h"
#include "platform/print/output_sinks.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

constexpr int kInternalError = 51;
constexpr int kOutOfMemory = 7;

}  // namespace

std::size_t detail::NextStateSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

std::string errorReportText(std::int64_t number, std::string_view description, std::string_view source) {
  return "Error Number = " + std::to_string(number) + "\rError Description = " + std::string(description) +
         "\rError Source = " + std::string(source);
}

App::App(ProgramFolder folder, AppServices services)
    : folder_(std::move(folder)), services_(std::move(services)) {
  if (!services_.dialogs) throw std::invalid_argument("App needs its dialog service");
  if (!services_.clock) services_.clock = std::make_unique<SystemClock>();
  if (!services_.printers) {
    auto sink = std::make_shared<DeviceSink>(folder_.resolve(kPrintoutsFolder), std::string(kProgramTitle),
                                             [this] { return clock().now(); });
    services_.printers = std::make_unique<Printers>(systemPrinters(), std::move(sink));
  }
  if (!services_.screen) services_.screen = std::make_unique<FixedScreen>();
  if (!services_.clipboard) services_.clipboard = std::make_unique<MemoryClipboard>();
  if (!services_.shell) services_.shell = std::make_unique<DesktopShell>();
  forms_ = std::make_unique<FormRegistry>(this);
  notices_ = std::make_unique<ChangeNotices>(*forms_);
}

App::~App() = default;

bool App::anotherInstanceRunning() {
  if (!instanceLock_) {
    auto lock = std::make_unique<InstanceLock>(folder_.root());
    if (!lock->acquired()) return true;
    instanceLock_ = std::move(lock);
  }
  return false;
}

void App::reportError(std::int64_t number, std::string_view description, std::string_view source) {
  if (number == err::kConnectionFailed) {
    if (connectionLossQuiet_ > 0 || connectionLossShown_) return;
    connectionLossShown_ = forms().loop().busy();
    if (connectionLossNote_) {
      const std::string noted = std::string(description) + " " + *connectionLossNote_;
      dialogs().msgBox(errorReportText(number, noted, source), MsgButtons::OK, "Error Reporting");
      return;
    }
  }
  dialogs().msgBox(errorReportText(number, description, source), MsgButtons::OK, "Error Reporting");
}

// A write that may have been stored: the user looks before doing it again.
void App::reportNotKnown(const RuntimeError& lost) {
  reportError(lost.number(), lost.description() + " Look whether it was stored before pressing again.",
              lost.source());
}

void App::reportNotKnown(const WriteKey& key) {
  if (key.told()) reportNotKnown(*key.told());
}

bool App::tellChangedElsewhere(const ToldOutcome& written) {
  if (written.outcome != WriteOutcome::ChangedElsewhere || !written.told) return false;
  reportError(written.told->number(), written.told->description(), written.told->source());
  return true;
}

void App::reportCurrentException(std::string_view source) {
  try {
    throw;
  } catch (const CommitNotKnown& e) {
    reportNotKnown(e);
  } catch (const RuntimeError& e) {
    reportError(e.number(), e.description(), e.source());
  } catch (const std::bad_alloc&) {
    reportError(kOutOfMemory, "Out of memory", source);
  } catch (const std::exception& e) {
    reportError(kInternalError, e.what(), source);
  } catch (...) {
    reportError(kInternalError, "Internal error", source);
  }
}

}  // namespace kelvaro
