// The QApplication of the test program and the fixture's App.
#include "ui/ui_fixture.h"

#include "fixtures/qt_application.h"
#include "platform/print/capture_sink.h"
#include "platform/system/shell.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_services.h"

namespace kelvaro::ui::testing {

namespace {

// Static initialization registers the Qt environment, so it is in place before any test runs, and
// GoogleTest owns and deletes it. Each fixture then builds services, App, renderer and form in
// that order, and takes the renderer down before the App.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new kelvaro::testing::QtApplicationEnvironment);

}  // namespace

UiTest::UiTest() {
  AppServices services;
  services.dialogs = std::make_unique<QtDialogService>();
  auto clock = std::make_unique<FixedClock>(DateTime{46373.0 + 18.5 / 24});  // 12/17/2026 6:30:00 PM
  // Taken before the move empties the local pointer; clock_ does not own the clock.
  clock_ = clock.get();
  services.clock = std::move(clock);
  services.clipboard = std::make_unique<QtClipboard>();
  services.screen = std::make_unique<FixedScreen>(1024, 768);
  services.shell = std::make_unique<RecordingShell>();
  services.printers = std::make_unique<Printers>(listedPrinters({"PDF"}), std::make_shared<CaptureSink>());
  app_ = std::make_unique<App>(ProgramFolder(folder_.path()), std::move(services));
  renderer_ = std::make_unique<FormRenderer>(*app_, Scale(1.0));
  renderer_->onLastFormUnloaded = [this] { ++lastFormUnloaded_; };
  demo_ = &showDemoForm(*app_);
  // window() looks demo_ up in the renderer, so both must be set by now. ASSERT_TRUE would not
  // compile in a constructor.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
}

UiTest::~UiTest() {
  // The renderer was built on *app_, so it goes first.
  renderer_.reset();
  app_.reset();
  // Windows and widgets scheduled for deletion go before the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kelvaro::ui::testing
