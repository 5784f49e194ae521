// The data fix-ups of the schema steps: the delivery state of tickets, the
// sort key of ticket lines and the pizza flag of menu items.
#include <optional>

#include "core/schema/schema_steps.h"
#include "fixtures/error_number.h"
#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

using Column = std::vector<std::optional<std::string>>;

class FixupTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    UpgradeSchema(db());
    CreateTablePizza(db());
  }
  void fill(const std::string& table, const std::string& field, const Column& values) {
    db().execute("DELETE FROM " + table);
    for (const auto& v : values) {
      db().execute("INSERT INTO " + table + " (" + field + ") VALUES (?1)",
                   {v ? Variant(*v) : Variant::null()});
    }
  }
  Column read(const std::string& table, const std::string& field) {
    Column out;
    const auto n = count("SELECT count(*) FROM " + table);
    for (std::int64_t i = 0; i < n; ++i) {
      const Variant v = db().scalar("SELECT " + field + " FROM " + table + " ORDER BY rowid LIMIT 1 OFFSET ?1", {i});
      out.push_back(v.isNull() ? std::nullopt : std::optional(v.toText()));
    }
    return out;
  }
};

const std::nullopt_t none = std::nullopt;

struct Case {
  Column before;
  Column after;
};

// Every ticket before the first "Yes" or "Cancelled" (any case) becomes "No";
// from that ticket on nothing changes.
TEST_F(FixupTest, DeliveredStatusUpToTheFirstDispatchedTicket) {
  const Case cases[] = {
      {{none, "No", "Yes", none}, {"No", "No", "Yes", none}},
      {{"Cancelled", none}, {"Cancelled", none}},
      {{"cancelled", none}, {"cancelled", none}},
      {{none, "no", "", "YES", none}, {"No", "No", "No", "YES", none}},
      {{none, none}, {"No", "No"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    fill("tblreceipt", "Delivered", c.before);
    FixReceiptDeliveredStatus(db());
    EXPECT_EQ(read("tblreceipt", "Delivered"), c.after);
  }
}

// A line whose sort key is the empty text gets its own ID; no value and a
// key that is set stay as they are.
TEST_F(FixupTest, EmptySortKeysGetTheLineId) {
  fill("tblsales", "ID2", {"", none, "12.61"});
  FillSalesId2(db());
  const std::string firstId = text("SELECT min(ID) FROM tblsales");
  EXPECT_EQ(read("tblsales", "ID2"), (Column{firstId, none, "12.61"}));
}

// A pizza flag other than exactly "Yes" becomes "No"; no value stays none.
TEST_F(FixupTest, PizzaFlagsOtherThanYesBecomeNo) {
  db().execute("DELETE FROM tblplates");
  int n = 0;
  for (const auto& flag : Column{"Yes", "No", "yes", "", " ", none}) {
    db().execute("INSERT INTO tblplates (Plate, Pizza) VALUES (?1, ?2)",
                 {"Plate " + std::to_string(++n), flag ? Variant(*flag) : Variant::null()});
  }
  CreateTablePizza(db());
  EXPECT_EQ(read("tblplates", "Pizza"), (Column{"Yes", "No", "No", "No", "No", none}));
}

}  // namespace
}  // namespace kelvaro::testing

namespace kelvaro::testing {
namespace {

// An old book whose recipes share names keeps the first of each name; the
// others get their id, so that names can become unique; no name is lost.
TEST_F(FixupTest, RecipeNamesMadeUniqueBeforeTheirIndex) {
  db().execute("DROP INDEX ux_tblrecipedetails_Recipe");
  fill("tblrecipedetails", "Recipe", {"Pie", "pie", "Tart", none, none, "PIE"});
  MakeRecipeNamesUnique(db());
  EXPECT_EQ(read("tblrecipedetails", "Recipe"), (Column{"Pie", "pie (2)", "Tart", none, none, "PIE (6)"}));
  UpgradeSchema(db());
  EXPECT_NE(errorNumberOf([&] { db().execute("INSERT INTO tblrecipedetails (Recipe) VALUES ('TART')"); }), 0);
}

// Two rows saved for one month keep the first; months without a period stay.
TEST_F(FixupTest, MonthRowsMadeUniqueBeforeTheirIndex) {
  db().execute("DROP INDEX ux_tblreport_Period");
  fill("tblreport", "Period", {"32008", "42008", "32008", none, none});
  MergeReportPeriods(db());
  EXPECT_EQ(read("tblreport", "Period"), (Column{"32008", "42008", none, none}));
  UpgradeSchema(db());
  EXPECT_NE(errorNumberOf([&] { db().execute("INSERT INTO tblreport (Period) VALUES (42008)"); }), 0);
}

}  // namespace
}  // namespace kelvaro::testing
