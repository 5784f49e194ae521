// The start-up's schema steps. Each acts on the database passed in, inside
// one write transaction, skips what exists and can run any number of times.
// A table is always made with all its fields, so the order of the steps
// never leaves a table half-made; fields added to a table with rows are
// empty in those rows.
#pragma once

#include <array>

#include "platform/data/database.h"

namespace kelvaro {

// Steps 1 to 22, in order. Before them it makes any table that a new
// database lacks (with its starting rows), the unique indexes and the views.
void UpgradeSchema(Database& db);

// Fields whose type changed since older databases were made, given their
// present type where the engine holds types strictly (a server); the schema
// step runs it, and so does a move of a shop onto a server, whose copy takes
// an older file's declared types.
void MakeFieldTypesCurrent(Database& db);

// The indexes a server has beside the file's: of the fields searched by a
// part of them, on a server that has the trigram extension
// (TableDef::partSearchedFields), and in the order whole lists are read
// (TableDef::listOrders); the schema step makes them, and so does a
// move of a shop onto a server, whose copy takes the file's indexes.
void MakeServerOnlyIndexes(Database& db);

void AddSchemaFieldsReceipt(Database& db);       // 1, then FixReceiptDeliveredStatus
void AddSchemaFieldsMenuTab(Database& db);       // 2
void AddSchemaFieldsStatus(Database& db);        // 3, then the settings row when there is none
void AddSchemaFieldsEmployee(Database& db);      // 4: tblemployee, then tblclock
void AddSchemaFieldsPaycheck(Database& db);      // 5
void AddSchemaFieldsSales(Database& db);         // 6, ParentID made text, then the id2 fill-in
void AddSchemaFieldsSuppliers(Database& db);     // 7
void AddSchemaFieldsCustomers(Database& db);     // 8
void AddSchemaFieldsRefund(Database& db);        // 9
void CreateTableVoid(Database& db);              // 10: the columns of tblreceipt, no rows
void AddSchemaFieldsVoid(Database& db);          // 11
void AddSchemaFieldsSchedule(Database& db);      // 12
void AddSchemaFieldsIngredList(Database& db);    // 13
void AddSchemaFieldsMonthly(Database& db);       // 14
void AddSchemaFieldsPlates(Database& db);        // 15
void AddSchemaFieldsPurchaseItems(Database& db); // 16
void AddSchemaFieldsPlateItems(Database& db);    // 17
void AddSchemaFieldsBusiness(Database& db);      // 18 (and 29): fields, then the first row
void AddSchemaFieldsCashdrawer(Database& db);    // 19
void AddSchemaFieldsServers(Database& db);       // 20
void AddSchemaFieldsCombo(Database& db);         // 21
void AddSchemaFieldsShop(Database& db);          // 22

// Data fix-ups run by the steps above and by CreateTablePizza.
void FixReceiptDeliveredStatus(Database& db);
void FillSalesId2(Database& db);
void FixPlatePizzaFlags(Database& db);
// Before recipe names become unique: a name that several recipes share stays
// with the lowest id; the others get their id in brackets behind it.
void MakeRecipeNamesUnique(Database& db);
// Before a month's row becomes unique: of the rows that two terminals saved
// for one period, the first stays (the one the month save updates).
void MergeReportPeriods(Database& db);

// Steps 23 to 31: each makes its table when missing (with all its fields),
// adds the fields it lacks, then runs its follow-up.
void CreateTableRestock(Database& db);     // 23, SeedRestock
void CreateTableCashdrawer(Database& db);  // 24, SeedCashdrawer
void CreateTableSubmenu(Database& db);     // 25, AddSchemaFieldsSubmenu
void CreateTableMenuTab(Database& db);     // 26, SeedMenuTab
void CreateTableQMenu(Database& db);       // 27, SeedQMenu
void CreateTableStorage(Database& db);     // 28, SeedStorage
void CreateTableBusiness(Database& db);    // 29, AddSchemaFieldsBusiness
void CreateTableDriver(Database& db);      // 30
void CreateTablePizza(Database& db);       // 31, AddSchemaFieldsPizza

// First rows: each adds its row only when the table has no row at all.
void SeedRestock(Database& db);
void SeedCashdrawer(Database& db);
void SeedMenuTab(Database& db);  // Menu1..Menu6 from the settings record
void SeedQMenu(Database& db);    // "Main", its MenuID the new row's ID
void SeedStorage(Database& db);
void AddSchemaFieldsSubmenu(Database& db);
void AddSchemaFieldsPizza(Database& db);  // fields, first row, then FixPlatePizzaFlags

struct SchemaStep {
  const char* name;
  void (*run)(Database&);
};
// Steps 23 to 31 in the order the start-up calls them.
const std::array<SchemaStep, 9>& TableCreationSteps();

// Every step in order, for a new or an old database: UpgradeSchema, then
// the table creations; then the schema version is stored, all in one
// transaction.
void RunAllSchemaSteps(Database& db);

// The version of the schema the steps make, stored in the database file
// (Database::schemaVersion). Raise it whenever a step is added or changed.
inline constexpr int kSchemaVersion = 15;
int SchemaVersion(Database& db);

// A database of the current version is left alone: no write lock, nothing
// inspected. An older one runs every step in one transaction, after looking
// again under the write lock (another terminal may have upgraded it).
void UpgradeToCurrentSchema(Database& db);

}  // namespace kelvaro
