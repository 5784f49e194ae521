// Steps 23 to 31 of the start-up: the tables made at start-up, their
// missing fields and first rows.
#include "core/schema/schema_catalog.h"
#include "core/schema/schema_steps.h"
#include "core/schema/schema_support.h"

namespace kelvaro {

using schema::SchemaTransaction;
using schema::TableDefinition;

namespace {

// Makes the table when missing, adds the fields it lacks, then runs the
// follow-up, all in one transaction.
void CreateStep(Database& db, const char* table, void (*followUp)(Database&)) {
  SchemaTransaction tx(db);
  const schema::TableDef& def = TableDefinition(table);
  schema::CreateTableFromDef(db, def);
  schema::AddMissingFields(db, def);
  if (followUp) followUp(db);
  tx.commit();
}

void SeedStep(Database& db, const char* table) {
  SchemaTransaction tx(db);
  schema::SeedWhenEmpty(db, TableDefinition(table));
  tx.commit();
}

}  // namespace

void SeedRestock(Database& db) { SeedStep(db, "tblRestock"); }
void SeedCashdrawer(Database& db) { SeedStep(db, "tblCashdrawer"); }
void SeedStorage(Database& db) { SeedStep(db, "tblStorage"); }

namespace {

void AddMenuTabRow(Database& db) {
  if (!db.tableExists("tblMenuTab") || !schema::TableIsEmpty(db, "tblMenuTab")) return;
  const bool hasStatus = db.tableExists("tblstatus");
  schema::Row row;
  for (int i = 1; i <= 18; ++i) {
    const std::string field = "Menu" + std::to_string(i);
    Variant caption("");
    if (i <= 6 && hasStatus && db.fieldExists("tblstatus", field)) {
      caption = db.scalar("SELECT " + schema::QuoteName(field) +
                          " FROM tblstatus ORDER BY rowid LIMIT 1")
                    .toTextOrEmpty();
    }
    row.emplace_back(field, caption);
  }
  schema::InsertRow(db, "tblMenuTab", row);
}

void AddMainMenu(Database& db) {
  if (!db.tableExists("tblQMenu") || !schema::TableIsEmpty(db, "tblQMenu")) return;
  const auto& def = TableDefinition("tblQMenu");
  const std::int64_t id = schema::InsertRow(db, def.name, def.firstRow);
  db.execute("UPDATE tblQMenu SET MenuID = ?1 WHERE ID = ?2", {std::to_string(id), id});
}

}  // namespace

void SeedMenuTab(Database& db) {
  schema::InTransaction(db, [&] { AddMenuTabRow(db); });
}

void SeedQMenu(Database& db) {
  schema::InTransaction(db, [&] { AddMainMenu(db); });
}

void AddSchemaFieldsSubmenu(Database& db) {
  SchemaTransaction tx(db);
  schema::AddMissingFields(db, TableDefinition("tblSubmenu"));
  tx.commit();
}

void AddSchemaFieldsPizza(Database& db) {
  SchemaTransaction tx(db);
  const schema::TableDef& pizza = TableDefinition("tblPizza");
  schema::AddMissingFields(db, pizza);
  schema::SeedWhenEmpty(db, pizza);
  FixPlatePizzaFlags(db);
  tx.commit();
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
  SchemaTransaction tx(db);
  UpgradeSchema(db);
  for (const SchemaStep& step : TableCreationSteps()) step.run(db);
  tx.commit();
}

}  // namespace kelvaro
