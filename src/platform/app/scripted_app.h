// An App on scripted services, for the scenario runner and the tests: the
// dialogs answer from a script and log what they showed, the clock is fixed,
// the screen size is set, the printers exist by name and their jobs are
// captured, and the shell records instead of running anything.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/print/capture_sink.h"

namespace kelvaro {

struct ScriptedSetup {
  std::vector<std::string> printers{"PDF"};  // the first is the default; none for no printer
  DateTime now = defaultNow();
  int screenWidth = 1024;  // pixels
  int screenHeight = 768;
  // Where the printers' jobs go; none: they are captured (printed()).
  std::shared_ptr<JobSink> sink{};

  static DateTime defaultNow();  // 12/17/2026 6:30:00 PM
};

class ScriptedApp {
 public:
  // The App's program folder is the given one (created when missing).
  explicit ScriptedApp(const std::filesystem::path& folder, const ScriptedSetup& setup = {});

  App& app() { return *app_; }
  FixedClock& clock() { return *clock_; }
  ScriptedDialogs& dialogs() { return *dialogs_; }
  FixedScreen& screen() { return *screen_; }
  RecordingShell& shell() { return *shell_; }
  MemoryClipboard& clipboard() { return *clipboard_; }
  CaptureSink& printed() { return *printed_; }

 private:
  FixedClock* clock_;
  ScriptedDialogs* dialogs_;
  FixedScreen* screen_;
  RecordingShell* shell_;
  MemoryClipboard* clipboard_;
  std::shared_ptr<CaptureSink> printed_;
  std::unique_ptr<App> app_;
};

}  // namespace kelvaro
