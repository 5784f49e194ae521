// Reading and writing the settings text files.
#include "core/database/settings_files.h"

#include <algorithm>

#include "core/database/database_files.h"
#include "core/database/shop_files.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

std::filesystem::path FileBeside(const App& app, std::string_view name) { return app.folder().resolve(name); }

constexpr int kInputPastEnd = 62;

struct SettingFileWrites {
  std::uint64_t count = 0;
};

std::string PathMissingText(const std::string& line) {
  return "The file path '" + line +
         "' is currently not available, this terminal will default to its original database, please contact "
         "supervisor/management for assistance.";
}

}  // namespace

std::filesystem::path ResolveDatabasePath(App& app, PathMode mode) {
  const bool strict = mode == PathMode::Strict;
  // Runs one file step; in tolerant mode a failure passes silently.
  auto step = [strict](const auto& f) {
    try {
      f();
    } catch (const RuntimeError&) {
      if (strict) throw;
    }
  };
  const std::filesystem::path defaultPath = DefaultDatabasePath(app);
  const std::filesystem::path pathFile = FileBeside(app, kDefaultPathFile);
  if (!fileExists(pathFile)) {
    step([&] { writeLines(pathFile, {defaultPath.string()}); });
    return defaultPath;
  }
  std::string line;
  step([&] {
    const std::string text = readText(pathFile);
    if (text.empty()) throw RuntimeError(kInputPastEnd, "Input past end of file");
    line = readFirstLine(pathFile);
  });
  if (Trim(line).empty()) {
    step([&] { writeLines(pathFile, {defaultPath.string()}); });
    return defaultPath;
  }
  // A server is used as the line names it: falling back to the default file
  // would have this terminal work apart from the shop's other terminals.
  if (const std::string address = Trim(line); Database::isServerAddress(address)) return address;
  // The line as written, blanks included.
  const std::filesystem::path named = app.folder().resolve(line);
  if (fileExists(named)) return named;
  app.dialogs().msgBox(PathMissingText(line), MsgButtons::OK, "Database Path Missing");
  step([&] { writeLines(pathFile, {defaultPath.string()}); });
  step([&] { writeLines(FileBeside(app, kLostPathFile), {line}, FileAccess::OwnerOnly); });
  return defaultPath;
}

std::string ShownDatabase(const std::string& line) {
  return Database::isServerAddress(line) ? Database::shownAddress(line) : line;
}

// The lost database's path is the owner's only; the other settings files
// follow the user's umask.
namespace {
FileAccess SettingFileAccess(std::string_view name) {
  return name == kLostPathFile ? FileAccess::OwnerOnly : FileAccess::UserDefault;
}
}  // namespace

std::string ReadSettingFile(const App& app, std::string_view name, std::string_view defaultValue) {
  const std::filesystem::path file = FileBeside(app, name);
  if (fileExists(file)) return Trim(readFirstLine(file));
  writeLines(file, {std::string(defaultValue)}, SettingFileAccess(name));
  return std::string(defaultValue);
}

void WriteSettingFile(App& app, std::string_view name, const std::string& line) {
  ++app.state<SettingFileWrites>().count;
  const std::filesystem::path file = FileBeside(app, name);
  RequireOwnFileTarget(app, file);
  writeLines(file, {line}, SettingFileAccess(name));
}

std::uint64_t SettingFilesWritten(App& app) { return app.state<SettingFileWrites>().count; }

void ReadTerminalFiles(const App& app, CoreSettings& settings) {
  settings.strTerminalType = ReadSettingFile(app, kTerminalFile, "Main");
  settings.strReceiptPrinter = ReadSettingFile(app, kReceiptPrinterFile, "Default");
  settings.strKitchenPrinter = ReadSettingFile(app, kKitchenPrinterFile, "Default");
  settings.strMainPrinter = ReadSettingFile(app, kMainPrinterFile, "Default");
}

}  // namespace kelvaro
