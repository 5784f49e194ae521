// The schema upgrade of the start-up: the tables a new database lacks, then
// the field additions of steps 1 to 22 with their fix-ups, then the indexes.
#include <initializer_list>

#include "core/schema/saved_queries.h"
#include "core/schema/schema_catalog.h"
#include "core/schema/schema_steps.h"
#include "core/schema/schema_support.h"

namespace kelvaro {

using schema::InTransaction;
using schema::TableDef;
using schema::TableDefinition;

namespace {

// The tables and views the original database file came with: a new database
// gets them complete (with their indexes); an old one gets what it lacks.
void CreateMissingShippedTables(Database& db) {
  for (const TableDef& def : schema::AllTableDefs()) {
    if (def.origin == TableDef::Origin::Shipped) schema::CreateTableFromDef(db, def);
  }
  schema::CreateSavedQueries(db);
}

// Indexes an old database lacks, once the fields they cover are there.
void EnsureAllIndexes(Database& db) {
  for (const TableDef& def : schema::AllTableDefs()) schema::EnsureIndexes(db, def);
}

void AddFieldsStep(Database& db, std::initializer_list<const char*> tables) {
  InTransaction(db, [&] {
    for (const char* table : tables) schema::AddMissingFields(db, TableDefinition(table));
  });
}

// Adds the table's missing fields, then its first row when it has no row.
void AddFieldsAndSeedStep(Database& db, const char* table) {
  InTransaction(db, [&] {
    const TableDef& def = TableDefinition(table);
    schema::AddMissingFields(db, def);
    schema::SeedWhenEmpty(db, def);
  });
}

}  // namespace

void AddSchemaFieldsReceipt(Database& db) {
  InTransaction(db, [&] {
    schema::AddMissingFields(db, TableDefinition("tblreceipt"));
    FixReceiptDeliveredStatus(db);
  });
}

void AddSchemaFieldsMenuTab(Database& db) { AddFieldsStep(db, {"tblMenuTab"}); }
// Without its row the database cannot be used; a new one gets it here.
void AddSchemaFieldsStatus(Database& db) { AddFieldsAndSeedStep(db, "tblstatus"); }
void AddSchemaFieldsEmployee(Database& db) { AddFieldsStep(db, {"tblemployee", "tblclock"}); }
void AddSchemaFieldsPaycheck(Database& db) { AddFieldsStep(db, {"tblpaycheck"}); }

// ParentID was a whole number, which a retail item's code is not.
void MakeFieldTypesCurrent(Database& db) { db.makeFieldText("tblsales", "ParentID"); }

void MakeServerOnlyIndexes(Database& db) {
  for (const TableDef& def : schema::AllTableDefs()) schema::EnsureServerOnlyIndexes(db, def);
}

void AddSchemaFieldsSales(Database& db) {
  InTransaction(db, [&] {
    schema::AddMissingFields(db, TableDefinition("tblsales"));
    MakeFieldTypesCurrent(db);
    FillSalesId2(db);
  });
}

void AddSchemaFieldsSuppliers(Database& db) { AddFieldsStep(db, {"tblsuppliers"}); }
void AddSchemaFieldsCustomers(Database& db) { AddFieldsStep(db, {"tblcustomers"}); }
void AddSchemaFieldsRefund(Database& db) { AddFieldsStep(db, {"tblrefund"}); }

void CreateTableVoid(Database& db) {
  InTransaction(db, [&] { schema::CreateTableFromDef(db, TableDefinition("tblVoid")); });
}

void AddSchemaFieldsVoid(Database& db) { AddFieldsStep(db, {"tblVoid"}); }
void AddSchemaFieldsSchedule(Database& db) { AddFieldsStep(db, {"tblschedule"}); }
void AddSchemaFieldsIngredList(Database& db) { AddFieldsStep(db, {"tblingredlist"}); }
void AddSchemaFieldsMonthly(Database& db) { AddFieldsStep(db, {"tblmonthly"}); }
void AddSchemaFieldsPlates(Database& db) { AddFieldsStep(db, {"tblplates"}); }
void AddSchemaFieldsPurchaseItems(Database& db) { AddFieldsStep(db, {"tblpurchaseitems"}); }
void AddSchemaFieldsPlateItems(Database& db) { AddFieldsStep(db, {"tblplateitems"}); }
void AddSchemaFieldsBusiness(Database& db) { AddFieldsAndSeedStep(db, "tblBusiness"); }
void AddSchemaFieldsCashdrawer(Database& db) { AddFieldsStep(db, {"tblCashdrawer"}); }
void AddSchemaFieldsServers(Database& db) { AddFieldsStep(db, {"tblservers"}); }
void AddSchemaFieldsCombo(Database& db) { AddFieldsStep(db, {"tblcombo"}); }
void AddSchemaFieldsShop(Database& db) { AddFieldsStep(db, {"tblshop"}); }

void UpgradeSchema(Database& db) {
  InTransaction(db, [&] {
    CreateMissingShippedTables(db);
    for (void (*step)(Database&) :
         {AddSchemaFieldsReceipt, AddSchemaFieldsMenuTab, AddSchemaFieldsStatus, AddSchemaFieldsEmployee,
          AddSchemaFieldsPaycheck, AddSchemaFieldsSales, AddSchemaFieldsSuppliers, AddSchemaFieldsCustomers,
          AddSchemaFieldsRefund, CreateTableVoid, AddSchemaFieldsVoid, AddSchemaFieldsSchedule,
          AddSchemaFieldsIngredList, AddSchemaFieldsMonthly, AddSchemaFieldsPlates, AddSchemaFieldsPurchaseItems,
          AddSchemaFieldsPlateItems, AddSchemaFieldsBusiness, AddSchemaFieldsCashdrawer, AddSchemaFieldsServers,
          AddSchemaFieldsCombo, AddSchemaFieldsShop}) {
      step(db);
    }
    MakeRecipeNamesUnique(db);
    MergeReportPeriods(db);
    EnsureAllIndexes(db);
  });
}

}  // namespace kelvaro
