// The copy and the closing steps of the transfer windows.
#include "maintenance/transfer_copy.h"

#include "core/database/open_database.h"
#include "core/database/shop_files.h"
#include "maintenance/maintenance_state.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {
constexpr int kDiskFull = 61;
}  // namespace

std::filesystem::path TransferTarget(const std::filesystem::path& folder, std::string_view name) {
  return folder / std::string(name);
}

bool RunTransferCopy(App& app, std::string_view source, const std::function<void()>& copy) {
  bool diskFull = false;
  const bool done = app.guard(source, [&] {
    try {
      copy();
    } catch (const RuntimeError& e) {
      if (e.number() != kDiskFull) throw;
      diskFull = true;
    }
  });
  if (diskFull) app.dialogs().msgBox("Disk Full, Please Insert Another Disk Or Choose Another Destination");
  return done && !diskFull;
}

void TransferFile(App& app, const std::filesystem::path& from, const std::filesystem::path& to) {
  RequireWriteTarget(app, to);
  copyFileWhole(from, to, app.state<MaintenanceState>().transferWrite, FileAccess::OwnerAndGroup);
}

void TransferFolder(App& app, const std::filesystem::path& from, const std::filesystem::path& to) {
  // Every file it would write is checked before the first is copied (a
  // folder that can't be read is left to the copy to report).
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) RequireWriteTarget(app, to / it->path().lexically_relative(from));
  copyFolderWhole(from, to, app.state<MaintenanceState>().transferWrite, FileAccess::OwnerAndGroup);
}

void CloseTransferWindow(Form& window) {
  window.enableBeneath();
  App& app = *window.app();
  try {
    MainDatabase(app);
  } catch (const RuntimeError&) {
    // Nothing open, nothing to close.
  }
  CloseMainDatabase(app);
}

}  // namespace kelvaro
