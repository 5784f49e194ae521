// The database clean-up's deletions, as data: the tables every clean-up
// empties and the statements of each optional group.
#include "maintenance/database_cleanup.h"

#include <filesystem>
#include <vector>

#include "core/database/open_database.h"
#include "inventory/item_upkeep_records.h"
#include "maintenance/fraCleanup.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/system/files.h"
#include "platform/value/text.h"
#include "recipes/cookbook_cleanup.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

constexpr const char* kRunningTables[] = {
    "tblclock",    "tblpaycheck",  "tblTips",  "tblservers", "tblpurchase", "tblpurchaseitems", "tblshop",
    "tblreport",   "tblmonthly",   "tblreceipt", "tblrefund", kVoidTable,   "tblsales",         "tblmeals",
};

// Queued: on a server the deletions go with the commit, in one exchange that
// takes the write lock and lets go of it; a failing one fails the commit.
void EmptyTables(Database& db, std::initializer_list<const char*> tables) {
  const RowWriteReason reason(
      "rests on no row read: the clean-up empties the tables the user chose, whatever they hold.");
  for (const char* table : tables) QueueWrite(db, std::string("DELETE FROM ") + table);
}

}  // namespace

void DeleteCleanupRows(Database& db, const CleanupChoice& choice) {
  for (const char* table : kRunningTables) EmptyTables(db, {table});
  if (choice.customers) EmptyTables(db, {"tblcustomers"});
  if (choice.menus) EmptyTables(db, {"tblplates", "tblplateitems"});
  if (choice.suppliers) EmptyTables(db, {"tblsuppliers"});
  if (choice.inventory) DeleteAllItems(db);  // the item master list's delete-all, "No Cost" left
  if (choice.recipes) DeleteAllRecipes(db);
}

void CleanUpDatabase(App& app) {
  fraCleanup& window = app.forms().get<fraCleanup>();
  const CleanupChoice choice = window.choice();
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    DeleteCleanupRows(d, choice);
    return WriteOutcome::Stored;
  };
  RunWrite(MainDatabase(app), plan);
  if (choice.recipes) {
    DeletePictureFiles(app.folder().root());
    app.changed("tblrecipedetails");  // an open recipe window lists the book again
  }
  app.dialogs().msgBox("Clean Up Complete !");
  window.unload();
}

}  // namespace kelvaro
