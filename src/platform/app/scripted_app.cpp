// An App on scripted services.
#include "platform/app/scripted_app.h"

#include "platform/value/dates.h"

namespace kelvaro {

namespace {

// Keeps a typed pointer to a service before the App takes it.
template <class T, class Base, class... Args>
T* make(std::unique_ptr<Base>& slot, Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = made.get();
  slot = std::move(made);
  return raw;
}

}  // namespace

DateTime ScriptedSetup::defaultNow() {
  return DateTime{DateSerial(2026, 12, 17).serial + TimeSerial(18, 30, 0).serial};
}

ScriptedApp::ScriptedApp(const std::filesystem::path& folder, const ScriptedSetup& setup)
    : printed_(std::make_shared<CaptureSink>()) {
  AppServices services;
  dialogs_ = make<ScriptedDialogs>(services.dialogs);
  clock_ = make<FixedClock>(services.clock, setup.now);
  screen_ = make<FixedScreen>(services.screen, setup.screenWidth, setup.screenHeight);
  shell_ = make<RecordingShell>(services.shell);
  clipboard_ = make<MemoryClipboard>(services.clipboard);
  services.printers = std::make_unique<Printers>(listedPrinters(setup.printers),
                                                 setup.sink ? setup.sink : std::shared_ptr<JobSink>(printed_));
  app_ = std::make_unique<App>(ProgramFolder(folder), std::move(services));
  app_->forms().setStrictControlLookups(true);
}

}  // namespace kelvaro
