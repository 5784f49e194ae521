// An old database (the shipped tables with only their original fields, no
// tables made at start-up) brought up to date by the schema steps.
#include "core/schema/schema_steps.h"
#include "core/schema/schema_support.h"
#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

class OldDatabaseTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    for (const auto& def : schema::AllTableDefs()) {
      if (def.origin == schema::TableDef::Origin::Shipped) db().createTable(def.name, def.baseFields);
    }
    db().executeScript(
        "INSERT INTO tblstatus (id, name, passwd) VALUES (1, 'Luigi''s', 'secret');"
        "INSERT INTO tblpaycheck ([Check], EmpID) VALUES ('1001', 1001);"
        "INSERT INTO tblsales (Invoice, Item) VALUES (1, 'PIZZA');");
  }
};

// The added fields exist afterwards; rows that were there hold no value in
// them, rows added later get the defaults.
TEST_F(OldDatabaseTest, AddedFieldsAreEmptyInOldRowsAndDefaultInNewOnes) {
  RunAllSchemaSteps(db());
  EXPECT_TRUE(isNull("SELECT Launch FROM tblstatus"));
  EXPECT_TRUE(isNull("SELECT Tips FROM tblpaycheck WHERE [Check] = '1001'"));
  EXPECT_TRUE(isNull("SELECT Menu FROM tblsales WHERE Invoice = 1"));
  EXPECT_EQ(text("SELECT name || passwd FROM tblstatus"), "Luigi'ssecret");
  db().executeScript(
      "INSERT INTO tblpaycheck ([Check]) VALUES ('1002');"
      "INSERT INTO tblsales (Invoice) VALUES (2);");
  EXPECT_EQ(text("SELECT Tips || '/' || Month FROM tblpaycheck WHERE [Check] = '1002'"), "0.0/0.0");
  EXPECT_EQ(text("SELECT Menu || '/' || Parent FROM tblsales WHERE Invoice = 2"), "0.0/0.0");
  EXPECT_EQ(count("SELECT count(*) FROM tblstatus"), 1);  // its row is kept, none added
}

// Every table of the catalog has all its fields and indexes after one start,
// and the file stays sound (indexes come after the fields they cover).
TEST_F(OldDatabaseTest, OneStartCompletesEveryTable) {
  RunAllSchemaSteps(db());
  auto hasIndex = [&](const std::string& name) {
    return count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '" + name + "'") == 1;
  };
  for (const auto& def : schema::AllTableDefs()) {
    SCOPED_TRACE(def.name);
    ASSERT_TRUE(db().tableExists(def.name));
    for (const FieldDef& f : def.allFields()) EXPECT_TRUE(db().fieldExists(def.name, f.name)) << f.name;
    for (const auto& f : def.uniqueFields) EXPECT_TRUE(hasIndex("ux_" + def.name + "_" + f)) << f;
    for (const auto& f : def.lookupFields) EXPECT_TRUE(hasIndex("ix_" + def.name + "_" + f)) << f;
  }
  EXPECT_TRUE(db().integrityCheck());
}

// Indexes an earlier schema made on the recipe lines' text copy of the
// recipe id are dropped by the upgrade; those on the number stay.
TEST_F(OldDatabaseTest, RetiredIndexesAreDropped) {
  RunAllSchemaSteps(db());
  db().executeScript(
      "CREATE INDEX ix_tblingredients_recipeid2 ON tblingredients (recipeid2);"
      "CREATE INDEX ix_tbldirections_recipeid2 ON tbldirections (recipeid2); PRAGMA user_version = 6");
  UpgradeToCurrentSchema(db());
  EXPECT_EQ(text("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'index' AND "
                 "tbl_name IN ('tblingredients', 'tbldirections') ORDER BY name)"),
            "ix_tbldirections_RecipeID ix_tblingredients_RecipeID");
}

// A database of version 9 had no day index on the voided tickets; the
// upgrade adds it and keeps their rows.
TEST_F(OldDatabaseTest, VoidsGetTheirDayIndex) {
  RunAllSchemaSteps(db());
  db().executeScript(
      "DROP INDEX ix_tblVoid_day; INSERT INTO tblVoid (Invoice, \"Date\", Total) VALUES (8, '3/7/2024', 2.5);"
      "PRAGMA user_version = 9");
  UpgradeToCurrentSchema(db());
  EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'ix_tblVoid_day'"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM tblVoid WHERE calendar_day(\"Date\") = calendar_day('3/7/2024')"), 1);
}

// A database of version 14 had no index of the tickets never finished; the
// upgrade adds it, and the pending list's read of them goes through it.
TEST_F(OldDatabaseTest, TicketsNeverFinishedGetTheirIndex) {
  RunAllSchemaSteps(db());
  db().executeScript("DROP INDEX ix_tblreceipt_unfinished_day_time; PRAGMA user_version = 14");
  UpgradeToCurrentSchema(db());
  EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = "
                  "'ix_tblreceipt_unfinished_day_time'"),
            1);
  EXPECT_TRUE(db().integrityCheck());
}

// A table lacking some added fields gets exactly those, after its own fields,
// in the order of the addition list; the fields it has keep their values.
TEST_F(OldDatabaseTest, OnlyTheMissingFieldsAreAddedInTheirOrder) {
  db().addField("tblstatus", {"Menu3", FieldDef::Type::Text, 255, Variant("Menu 3")});
  db().addField("tblstatus", {"Launch", FieldDef::Type::Text, 255, Variant("Main")});
  db().execute("UPDATE tblstatus SET Menu3 = 'PIZZA', Launch = 'Clock '");
  AddSchemaFieldsStatus(db());
  std::vector<std::string> expected;
  for (const auto& f : schema::TableDefinition("tblstatus").baseFields) expected.push_back(f.name);
  expected.insert(expected.end(), {"Menu3", "Launch"});
  for (const auto& f : schema::TableDefinition("tblstatus").addedFields) {
    if (f.name != "Menu3" && f.name != "Launch") expected.push_back(f.name);
  }
  EXPECT_EQ(columns("tblstatus"), expected);
  EXPECT_EQ(text("SELECT Menu3 || Launch FROM tblstatus"), "PIZZAClock ");
}

// Steps 1 to 22 leave a missing start-up table alone; its creation step then
// makes it with every field at once, so the first start already completes it.
TEST_F(OldDatabaseTest, MissingCashdrawerIsCompleteAfterTheFirstStart) {
  UpgradeSchema(db());
  EXPECT_FALSE(db().tableExists("tblCashdrawer"));
  CreateTableCashdrawer(db());
  EXPECT_EQ(columns("tblCashdrawer"), (std::vector<std::string>{"ID", "C1", "C2", "C3", "C4", "C5", "Checkdrawer",
                                                               "Areacode", "Mileage", "StartBank", "DCharge",
                                                               "Charge"}));
  EXPECT_EQ(text("SELECT C1 || '/' || C4 || '/' || Mileage FROM tblCashdrawer"), "27/48/0");
}

// The void table takes the ticket table's columns as they are then (with
// the fields step 1 added), its own Invoice field, and no rows.
TEST_F(OldDatabaseTest, VoidTableCopiesTheTicketColumnsWithoutRows) {
  db().execute("INSERT INTO tblreceipt (Customer) VALUES ('Quick Sale')");
  UpgradeSchema(db());
  auto expected = columns("tblreceipt");
  expected.push_back("Invoice");
  EXPECT_EQ(columns("tblVoid"), expected);
  EXPECT_EQ(count("SELECT count(*) FROM tblVoid"), 0);
}

// An existing void table keeps its columns and rows.
TEST_F(OldDatabaseTest, ExistingVoidTableKeepsItsRows) {
  db().executeScript("CREATE TABLE tblVoid (ID INTEGER PRIMARY KEY, Customer TEXT); INSERT INTO tblVoid (Customer) VALUES ('Bob');");
  RunAllSchemaSteps(db());
  EXPECT_EQ(text("SELECT group_concat(Customer) FROM tblVoid"), "Bob");
  EXPECT_EQ(columns("tblVoid"), (std::vector<std::string>{"ID", "Customer", "Invoice"}));
}

}  // namespace
}  // namespace kelvaro::testing
