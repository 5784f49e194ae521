// A new, empty database after every schema step: tables, fields, types,
// first rows, unique names, and a second run that changes nothing.
#include <algorithm>
#include <cctype>

#include "core/schema/schema_steps.h"
#include "platform/value/runtime_error.h"
#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

// The storage class a declared column type gives in SQLite.
FieldDef::Type AffinityOf(std::string declared) {
  std::ranges::transform(declared, declared.begin(), [](unsigned char c) { return std::toupper(c); });
  if (declared.find("INT") != std::string::npos) return FieldDef::Type::Integer;
  if (declared.find("CHAR") != std::string::npos || declared.find("TEXT") != std::string::npos ||
      declared.find("CLOB") != std::string::npos)
    return FieldDef::Type::Text;
  return FieldDef::Type::Double;
}

FieldDef::Type Expected(FieldDef::Type t) {
  return t == FieldDef::Type::Counter ? FieldDef::Type::Integer : t;
}

class FreshSchemaTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    RunAllSchemaSteps(db());
  }
};

// Every table of the catalog exists with exactly its fields, in order, each
// with its type, its default, and its counter key.
TEST_F(FreshSchemaTest, EveryTableHasItsFieldsWithTheirTypes) {
  for (const auto& def : schema::AllTableDefs()) {
    SCOPED_TRACE(def.name);
    ASSERT_TRUE(db().tableExists(def.name));
    const auto fields = def.allFields();
    ASSERT_EQ(columns(def.name).size(), fields.size());
    for (const FieldDef& f : fields) {
      const std::string where = "FROM pragma_table_info('" + def.name + "') WHERE name = '" + f.name + "'";
      EXPECT_EQ(AffinityOf(text("SELECT type " + where)), Expected(f.type)) << f.name;
      EXPECT_EQ(count("SELECT pk " + where), f.type == FieldDef::Type::Counter ? 1 : 0) << f.name;
      EXPECT_EQ(isNull("SELECT dflt_value " + where), f.defaultValue.isEmpty()) << f.name;
    }
  }
}

struct Expectation {
  const char* sql;
  const char* value;
};

// A new database holds the first rows of the settings and menu tables and
// the rows the original database file came with.
TEST_F(FreshSchemaTest, NewDatabaseHoldsItsFirstRows) {
  const Expectation cases[] = {
      {"SELECT count(*) || '/' || id || '/' || passwd || '/' || upasswd FROM tblstatus", "1/1/lumbrax/lumbrax"},
      {"SELECT Launch || Startup || NumberPad || RPrinter || Menu1 || Menu18 || Restocking FROM tblstatus",
       "MainNoNoNoMenu 1Menu 1815"},
      {"SELECT count(*) || ':' || C1 || '/' || C2 || '/' || C3 || '/' || C4 || '/' || C5 FROM tblCashdrawer", "1:27/112/0/48/"},
      {"SELECT Mileage || '/' || DCharge || '/' || Areacode || '/' || quote(Checkdrawer) FROM tblCashdrawer", "0/0//NULL"},
      {"SELECT count(*) || ':' || Business || '/' || quote(Switch) FROM tblBusiness", "1:Restaurant/NULL"},
      {"SELECT count(*) || ':' || Restock FROM tblRestock", "1:15"},
      {"SELECT count(*) || ':' || Menu || '/' || (MenuID = CAST(ID AS TEXT)) FROM tblQMenu", "1:Main/1"},
      {"SELECT count(*) || ':' || Storage FROM tblStorage", "1:None"},
      {"SELECT count(*) || ':' || Menu1 || '/' || Menu6 || '/' || Menu7 || '/' || Menu18 || '/' FROM tblMenuTab",
       "1:Menu 1/Menu 6///"},
      {"SELECT count(*) || ':' || ID || '/' || Sml || HXlg || SmlC || HXlgC || '/' || Prep1 || Item20 || '/' FROM tblPizza",
       "1:1/0.000.000.000.00/  /"},
      {"SELECT ID || '/' || ingredid || '/' || Unit || '/' || Cost FROM tblingredlist WHERE ingredientlist = 'No Cost'",
       "93/93/None/0.0"},
      {"SELECT id || '/' || supplierid2 || '/' || Supplier FROM tblsuppliers", "1/1/None"},
      {"SELECT count(*) FROM tblunits WHERE unitid = ID", "10"},
      {"SELECT count(*) FROM tblSubmenu", "0"},
      {"SELECT count(*) FROM tblDriver", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(c.sql), c.value) << c.sql;
}

// Running every step again on a database with data changes nothing at all.
TEST_F(FreshSchemaTest, SecondRunChangesNothing) {
  db().executeScript(
      "INSERT INTO tblreceipt (Delivered) VALUES (NULL), ('Yes'), (NULL);"
      "INSERT INTO tblsales (ID2) VALUES (''), (NULL);"
      "INSERT INTO tblplates (Plate, Pizza) VALUES ('Calzone', 'yes');");
  RunAllSchemaSteps(db());
  const std::string before = dump();
  RunAllSchemaSteps(db());
  EXPECT_EQ(dump(), before);
}

// An index an earlier schema made and this one replaces is dropped by the
// upgrade; its replacement is made.
TEST_F(FreshSchemaTest, ReplacedIndexIsDropped) {
  db().executeScript("DROP INDEX ix_tblreceipt_paynumber_number;"
                     "CREATE INDEX ix_tblreceipt_paynumber_value ON tblreceipt (val(ifnull(paynumber, '')))");
  RunAllSchemaSteps(db());
  const auto has = [&](const char* index) {
    return db().scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?1", {index}).toInt64();
  };
  EXPECT_EQ(has("ix_tblreceipt_paynumber_value"), 0);
  EXPECT_EQ(has("ix_tblreceipt_paynumber_number"), 1);
}

struct DuplicateCase {
  const char* table;
  const char* field;
  const char* first;
  const char* second;
};

// Names that must be unique are refused as duplicates without regard to case.
TEST_F(FreshSchemaTest, UniqueNamesRefuseDuplicatesIgnoringCase) {
  const DuplicateCase cases[] = {
      {"tblplates", "Plate", "Garden Salad", "GARDEN salad"}, {"tblcombo", "combo", "Lunch Deal", "lunch deal"},
      {"tblingredlist", "ingredientlist", "Flour", "FLOUR"},  {"tblsuppliers", "Supplier", "Acme", "acme"},
      {"tblemployee", "EmpID", "1001", "1001"},               {"tblemployee", "Name", "Ann Lee", "ann lee"},
      {"tblemployee", "ssn", "123-45-6789", "123-45-6789"},   {"tblpaycheck", "Check", "1021", "1021"},
  };
  for (const auto& c : cases) {
    const std::string insert = std::string("INSERT INTO ") + c.table + " ([" + c.field + "]) VALUES (?1)";
    db().execute(insert, {c.first});
    try {
      db().execute(insert, {c.second});
      ADD_FAILURE() << c.table << "." << c.field << " took a duplicate";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kDuplicateKey) << c.table;
    }
  }
}

}  // namespace
}  // namespace kelvaro::testing
