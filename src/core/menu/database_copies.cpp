// The backup, the compaction and the transfer offer.
#include "core/menu/database_copies.h"

#include <filesystem>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

void BackupDatabase(App& app) {
  MainDatabase(app).backupTo(app.folder().resolve(kBackupFile));
  app.dbMain.reset();
}

bool CompactMainDatabase(App& app) {
  const std::filesystem::path file = MainDatabase(app).path();
  app.dbMain.reset();
  // The exclusive open fails while another connection has the file open.
  std::unique_ptr<Database> only;
  try {
    only = Database::open(file, false, Database::Mode::Exclusive);
  } catch (const RuntimeError&) {
    return false;
  }
  only->executeScript("VACUUM");
  return true;
}

void OfferBackupTransfer(App& app) {
  MainDatabase(app);
  app.dbMain.reset();
  if (!fileExists(app.folder().resolve(kBackupFile))) return;
  if (Form* transfer = app.forms().get("fraTransfer")) transfer->show();
}

}  // namespace kelvaro
