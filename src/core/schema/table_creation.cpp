// Steps 23 to 31 of the start-up: the tables made at start-up, their
// missing fields and first rows.
#include <string>

#include "core/schema/schema_catalog.h"
#include "core/schema/schema_steps.h"
#include "core/schema/schema_support.h"

namespace kelvaro {

using schema::InTransaction;
using schema::TableDefinition;

namespace {

// Makes the table when missing, adds the fields it lacks, then runs the
// follow-up, all in one transaction.
void CreateStep(Database& db, const char* table, void (*followUp)(Database&)) {
  InTransaction(db, [&] {
    const schema::TableDef& def = TableDefinition(table);
    schema::CreateTableFromDef(db, def);
    schema::AddMissingFields(db, def);
    if (followUp) followUp(db);
  });
}

void SeedStep(Database& db, const char* table) {
  InTransaction(db, [&] { schema::SeedWhenEmpty(db, TableDefinition(table)); });
}

bool NeedsFirstRow(Database& db, const std::string& table) {
  return db.tableExists(table) && schema::TableIsEmpty(db, table);
}

// Menu1 to Menu6 from the settings row (a missing value gives the empty
// text); the other captions empty.
void AddMenuTabRow(Database& db) {
  if (!NeedsFirstRow(db, "tblMenuTab")) return;
  const bool hasStatus = db.tableExists("tblstatus");
  schema::Row row;
  for (int i = 1; i <= 18; ++i) {
    const std::string field = "Menu" + std::to_string(i);
    Variant caption("");
    if (i <= 6 && hasStatus && db.fieldExists("tblstatus", field)) {
      caption = db.scalar("SELECT " + quoteIdentifier(field) + " FROM tblstatus ORDER BY rowid LIMIT 1")
                    .toTextOrEmpty();
    }
    row.emplace_back(field, caption);
  }
  schema::InsertRow(db, "tblMenuTab", row);
}

void AddMainMenu(Database& db) {
  if (!NeedsFirstRow(db, "tblQMenu")) return;
  const schema::TableDef& def = TableDefinition("tblQMenu");
  const std::int64_t id = schema::InsertRow(db, def.name, def.firstRow);
  db.execute("UPDATE tblQMenu SET MenuID = ?1 WHERE ID = ?2", {std::to_string(id), id});
}

}  // namespace

void SeedRestock(Database& db) { SeedStep(db, "tblRestock"); }
void SeedCashdrawer(Database& db) { SeedStep(db, "tblCashdrawer"); }
void SeedStorage(Database& db) { SeedStep(db, "tblStorage"); }
void SeedMenuTab(Database& db) { InTransaction(db, [&] { AddMenuTabRow(db); }); }
void SeedQMenu(Database& db) { InTransaction(db, [&] { AddMainMenu(db); }); }

void AddSchemaFieldsSubmenu(Database& db) {
  InTransaction(db, [&] { schema::AddMissingFields(db, TableDefinition("tblSubmenu")); });
}

void AddSchemaFieldsPizza(Database& db) {
  InTransaction(db, [&] {
    const schema::TableDef& pizza = TableDefinition("tblPizza");
    schema::AddMissingFields(db, pizza);
    schema::SeedWhenEmpty(db, pizza);
    FixPlatePizzaFlags(db);
  });
}

void CreateTableRestock(Database& db) { CreateStep(db, "tblRestock", SeedRestock); }
void CreateTableCashdrawer(Database& db) { CreateStep(db, "tblCashdrawer", SeedCashdrawer); }
void CreateTableSubmenu(Database& db) { CreateStep(db, "tblSubmenu", AddSchemaFieldsSubmenu); }
void CreateTableMenuTab(Database& db) { CreateStep(db, "tblMenuTab", SeedMenuTab); }
void CreateTableQMenu(Database& db) { CreateStep(db, "tblQMenu", SeedQMenu); }
void CreateTableStorage(Database& db) { CreateStep(db, "tblStorage", SeedStorage); }
void CreateTableBusiness(Database& db) { CreateStep(db, "tblBusiness", AddSchemaFieldsBusiness); }
void CreateTableDriver(Database& db) { CreateStep(db, "tblDriver", nullptr); }
void CreateTablePizza(Database& db) { CreateStep(db, "tblPizza", AddSchemaFieldsPizza); }

const std::array<SchemaStep, 9>& TableCreationSteps() {
  static const std::array<SchemaStep, 9> steps = {{
      {"CreateTableRestock", CreateTableRestock},
      {"CreateTableCashdrawer", CreateTableCashdrawer},
      {"CreateTableSubmenu", CreateTableSubmenu},
      {"CreateTableMenuTab", CreateTableMenuTab},
      {"CreateTableQMenu", CreateTableQMenu},
      {"CreateTableStorage", CreateTableStorage},
      {"CreateTableBusiness", CreateTableBusiness},
      {"CreateTableDriver", CreateTableDriver},
      {"CreateTablePizza", CreateTablePizza},
  }};
  return steps;
}

void RunAllSchemaSteps(Database& db) {
  InTransaction(db, [&] {
    UpgradeSchema(db);
    for (const SchemaStep& step : TableCreationSteps()) step.run(db);
    // Indexes on text made before text compared without case in every script.
    // Where two values now fall together in a unique index (an old "é" and
    // "É"), the index is left as it was rather than failing the start.
    db.rebuildTextIndexes();
    db.setSchemaVersion(kSchemaVersion);
  });
}

int SchemaVersion(Database& db) { return db.schemaVersion(); }

void UpgradeToCurrentSchema(Database& db) {
  if (SchemaVersion(db) >= kSchemaVersion) return;
  InTransaction(db, [&] {
    if (SchemaVersion(db) < kSchemaVersion) RunAllSchemaSteps(db);
  });
  // The steps' schema changes made the connection forget which tables have
  // their change triggers: learnt again now, not at each table's first use.
  db.watchKeptTables();
}

}  // namespace kelvaro
