// The ticket-line routines on a real database: the line rules of the
// inserts, the quantity change of a line with its children, the delete of a
// line tree within its invoice.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <utility>

#include "catalog/menu_item_records.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "sales_fixture.h"
#include "platform/value/runtime_error.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

TicketLine Line(std::string item, double price = 0, double quantity = 1, bool taxed = false, double unitCost = 0) {
  TicketLine l;
  l.item = std::move(item);
  l.unitPrice = price;
  l.quantity = quantity;
  l.taxed = taxed;
  l.unitCost = unitCost;
  return l;
}

// The ticket's standing as a window over it reads it now.
TicketState Standing(Database& db, std::int64_t invoice) { return ReadTicketState(db, invoice).value(); }
// The standing read now, for one writer's call whose report the case
// leaves aside: it lives to the end of that call's full expression.
struct ReadNow {
  ReadNow(Database& db, std::int64_t invoice) : state(Standing(db, invoice)) {}
  operator TicketState&() { return state; }
  TicketState state;
};

class TicketLines : public ::testing::Test {
 protected:
  TicketLines() {
    shop.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (7, '12/16/2026', '12', '2026')");
  }
  std::string row(std::int64_t id, const std::string& fields) {
    return shop.text("SELECT " + fields + " FROM tblsales WHERE ID = " + std::to_string(id));
  }
  ShopApp shop;
};

// Every kind of insert: amounts by the one rule in whole cents (half away
// from zero), the ticket's date, Parent and ID2 by kind.
TEST_F(TicketLines, InsertsFollowTheLineRules) {
  struct Case {
    const char* kind;
    TicketLine line;
    const char* expected;  // Salestax|Total|UnitCost|Cost|Date|Month|Year|Parent|ID2 (own: "=")
  };
  const TicketLine taxed = Line("STEAK", 12.5, 2, true, 4);
  const TicketLine untaxed = Line("SODA", 2, 3, false, 0.5);
  const TicketLine part = Line("> Fries");
  const TicketLine extra = Line("  >> extra cheese", 0.75, 1, true, 0.2);
  const Case cases[] = {
      {"item", taxed, "2.06|27.06|4|8|12/16/2026|12|2026|0.0|="},
      {"item", untaxed, "0.0|6.0|0.5|1.5|12/16/2026|12|2026|0.0|="},
      {"part", part, "0.0|0.0|0|0|12/16/2026|12|2026|1.0|="},
      {"child", extra, "0.12|1.62|0.2|0.4|12/16/2026|12|2026|1.0|1.925"},
  };
  const auto parent = AddItemLine(shop.db(), 7, taxed, 8.25, ReadNow(shop.db(), 7));
  ASSERT_TRUE(parent);
  for (const Case& c : cases) {
    const std::string kind = c.kind;
    const auto id = kind == "item"   ? AddItemLine(shop.db(), 7, c.line, 8.25, ReadNow(shop.db(), 7))
                    : kind == "part" ? AddPartLine(shop.db(), 7, *parent, c.line, 8.25, ReadNow(shop.db(), 7))
                                     : AddChildLine(shop.db(), 7, *parent, "1.925", c.line, 8.25, ReadNow(shop.db(), 7));
    ASSERT_TRUE(id) << c.line.item;
    std::string expected = c.expected;
    if (expected.ends_with("=")) expected.replace(expected.size() - 1, 1, std::to_string(*id));
    EXPECT_EQ(row(*id, "Salestax||'|'||Total||'|'||UnitCost||'|'||Cost||'|'||Date||'|'||Month||'|'||Year||'|'||"
                       "Parent||'|'||ID2"),
              expected)
        << c.line.item;
  }
  TicketState none;
  EXPECT_FALSE(AddItemLine(shop.db(), 8, taxed, 8.25, none)) << "no ticket row: nothing written";
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblsales WHERE Invoice = 8"), "0");
  // Given the ticket as read, one billed later at another terminal since
  // takes no line of either kind.
  TicketState readBefore = Standing(shop.db(), 7);
  const std::string lines = shop.text("SELECT count(*) FROM tblsales");
  shop.db().execute("UPDATE tblreceipt SET Status = 'Pending', PayMethod = 'Bill Later' WHERE ID = 7");
  EXPECT_FALSE(AddItemLine(shop.db(), 7, taxed, 8.25, readBefore));
  EXPECT_FALSE(AddPartLine(shop.db(), 7, *parent, part, 8.25, readBefore));
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblsales"), lines);
}

// A new quantity: the line and its priced children from their own price, tax
// and unit cost, each amount in whole cents.
TEST_F(TicketLines, QuantityChangeRecomputesTheLineAndItsPricedChildren) {
  auto& db = shop.db();
  const std::int64_t line = *AddItemLine(db, 7, Line("STEAK", 10, 1, true, 1.25), 8, ReadNow(db, 7));
  const std::int64_t sauce = *AddChildLine(db, 7, line, "", Line(">> sauce", 0.75, 1, true, 0.5), 8, ReadNow(db, 7));
  const std::int64_t free = *AddChildLine(db, 7, line, "", Line(">> no onion"), 8, ReadNow(db, 7));
  db.execute("UPDATE tblsales SET Cost = '0.3' WHERE ID = ?1", {Variant(free)});
  const std::int64_t other = *AddItemLine(db, 7, Line("SODA", 2), 8, ReadNow(db, 7));
  struct Case {
    double quantity;
    bool changed;
    const char *line, *sauce;  // Quantity|Salestax|Total|Cost
  };
  const Case cases[] = {
      {4, true, "4.0|3.2|43.2|5", "1.0|0.24|3.24|2"},
      {2.5, true, "2.5|2.0|27.0|3.13", "1.0|0.15|2.03|1.25"},
      {0, false, "2.5|2.0|27.0|3.13", "1.0|0.15|2.03|1.25"},
      {-1, false, "2.5|2.0|27.0|3.13", "1.0|0.15|2.03|1.25"},
  };
  const std::string fields = "Quantity||'|'||round(Salestax, 9)||'|'||round(Total, 9)||'|'||Cost";
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeLineQuantity(db, line, c.quantity, 8, ReadNow(db, 7)), c.changed) << c.quantity;
    EXPECT_EQ(row(line, fields), c.line) << c.quantity;
    EXPECT_EQ(row(sauce, fields), c.sauce) << c.quantity;
  }
  EXPECT_EQ(row(free, fields), "1.0|0.0|0.0|0.3");
  EXPECT_EQ(row(other, fields), "1.0|0.0|2.0|0");
  EXPECT_FALSE(ChangeLineQuantity(db, 999, 2, 8, ReadNow(db, 7)));
}

// Delete: the line and every line below it, at any depth; nothing for id 0 or another ticket's line.
TEST_F(TicketLines, DeleteTakesTheWholeTreeWithinItsInvoice) {
  auto& db = shop.db();
  db.execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (8, '12/16/2026', '12', '2026')");
  const std::int64_t meal = *AddItemLine(db, 7, Line("MEAL", 9), 0, ReadNow(db, 7));
  const std::int64_t fries = *AddPartLine(db, 7, meal, Line("> Fries"), 0, ReadNow(db, 7));
  AddChildLine(db, 7, fries, "", Line(">> no salt"), 0, ReadNow(db, 7));
  AddChildLine(db, 7, meal, "", Line(">> extra"), 0, ReadNow(db, 7));
  const std::int64_t soda = *AddItemLine(db, 7, Line("SODA", 2), 0, ReadNow(db, 7));
  const std::int64_t elsewhere = *AddItemLine(db, 8, Line("TEA", 1), 0, ReadNow(db, 8));
  struct Case {
    std::int64_t invoice, line;
    bool deleted;
    const char* left;  // the items of ticket 7 and 8 left, by ID
  };
  const Case cases[] = {
      {7, 0, false, "MEAL,> Fries,>> no salt,>> extra,SODA,TEA"},
      {7, elsewhere, false, "MEAL,> Fries,>> no salt,>> extra,SODA,TEA"},
      {7, meal, true, "SODA,TEA"},
      {7, soda, true, "TEA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeleteLineTree(db, c.invoice, c.line, ReadNow(db, c.invoice)), c.deleted) << c.line;
    EXPECT_EQ(shop.text("SELECT group_concat(Item) FROM (SELECT Item FROM tblsales ORDER BY ID)"), c.left) << c.line;
  }
}

// The modifier writer: prefix, ID2 and amounts by the row's group, the tax
// flag of the target line, the item line as Parent.
TEST_F(TicketLines, ModifierLinesByRowGroup) {
  auto& db = shop.db();
  db.execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (8, '12/16/2026', '12', '2026')");
  const std::int64_t taxed = *AddItemLine(db, 7, Line("STEAK", 10, 1, true, 3), 8.25, ReadNow(db, 7));
  const std::int64_t part = *AddPartLine(db, 7, taxed, Line("> Fries"), 8.25, ReadNow(db, 7));
  struct Case {
    std::int64_t target;
    ModifierChoice choice;
    const char* expected;  // Item|ID2|UnitPrice|Salestax|Total|UnitCost|Cost|Menu|Edited|Unit
  };
  const std::string t = std::to_string(taxed), p = std::to_string(part);
  const Case cases[] = {
      {taxed, {3, "Rare", 5, 5}, "  >> rare|=.63|0.0|0.0|0.0|0|0|3.0|Y|1"},
      {taxed, {10, "Onions ", 0, 0}, "  >> no onions |=.810|0.0|0.0|0.0|0|0|10.0|Y|1"},
      {taxed, {20, "Cheese", 0, 0}, "  >> cheese|=.720|0.0|0.0|0.0|0|0|20.0|Y|1"},
      {taxed, {27, "Bacon", 2.5, 0.4}, "  >> bacon|=.927|2.5|0.21|2.71|0.4|0.4|27.0|Y|1"},
      {part, {25, "Dip", 1.5, 0.2}, "  >> dip|=.925|1.5|0.0|1.5|0.2|0.2|25.0|Y|1"},
  };
  for (const Case& c : cases) {
    const auto id = AddModifierLine(db, 7, taxed, c.target, "5", c.choice, 8.25, "Y", ReadNow(db, 7));
    ASSERT_TRUE(id) << c.choice.row;
    std::string expected = c.expected;
    expected.replace(expected.find('='), 1, std::to_string(c.target));
    EXPECT_EQ(row(*id, "Item||'|'||ID2||'|'||UnitPrice||'|'||Salestax||'|'||Total||'|'||UnitCost||'|'||Cost||'|'||"
                       "Menu||'|'||Edited||'|'||Unit"),
              expected);
    EXPECT_EQ(row(*id, "Parent||'|'||ParentID||'|'||Submenu||'|'||Date"), t + ".0|5|5|12/16/2026");
  }
  EXPECT_EQ(row(taxed, "Cost"), "3") << "no cost rolled up into the item line";
  EXPECT_FALSE(AddModifierLine(db, 7, taxed, taxed, "5", {0, "x"}, 8.25, "Y", ReadNow(db, 7)));
  EXPECT_FALSE(AddModifierLine(db, 7, taxed, taxed, "5", {33, "x"}, 8.25, "Y", ReadNow(db, 7)));
  EXPECT_FALSE(AddModifierLine(db, 7, taxed, taxed, "5", {4, "  "}, 8.25, "Y", ReadNow(db, 7)));
  EXPECT_FALSE(AddModifierLine(db, 8, taxed, taxed, "5", {4, "x"}, 8.25, "Y", ReadNow(db, 8))) << "target on another ticket";
}

// A size re-prices the line for its own quantity, retags it, takes the size's cost.
class SizedItemLine : public ::testing::TestWithParam<bool> {};

TEST_P(SizedItemLine, SizeRepricesTheItemLine) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().executeScript(
      "INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (7, '12/16/2026', '12', '2026'),"
      " (8, '12/16/2026', '12', '2026');"
      "INSERT INTO tblplates (ID, Plate, Small, Large, LargeC, cost) VALUES (5, 'Burger', '4', '5', '2', 1)");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  struct Case {
    bool taxed;
    int size;
    const char* expected;  // Item|UnitPrice|Salestax|Total|UnitCost|Cost
  };
  const Case cases[] = {
      {true, 3, "BURGER [lrg]|5.0|0.8|10.8|2|4"},
      {true, 0, "BURGER [sml]|4.0|0.64|8.64|2|4"},
      {false, 3, "BURGER [lrg]|5.0|0.0|10.0|2|4"},
  };
  for (const Case& c : cases) {
    const std::int64_t line = *AddItemLine(db, 7, Line("BURGER", 3, 2, c.taxed, 1), 8, ReadNow(db, 7));
    if (c.size == 0) SizeItemLine(db, 7, line, 5, 3, c.taxed, 8, ReadNow(db, 7));
    EXPECT_TRUE(SizeItemLine(db, 7, line, 5, c.size, c.taxed, 8, ReadNow(db, 7)));
    EXPECT_EQ(db.scalar("SELECT Item||'|'||(cents(UnitPrice) / 100.0)||'|'||(cents(Salestax) / 100.0)||'|'||"
                        "(cents(Total) / 100.0)||'|'||UnitCost||'|'||Cost FROM tblsales WHERE ID = ?1",
                        {Variant(line)})
                  .toTextOrEmpty(),
              c.expected);
  }
  EXPECT_FALSE(SizeItemLine(db, 7, 999, 5, 0, true, 8, ReadNow(db, 7)));
  EXPECT_FALSE(SizeItemLine(db, 7, 1, 99, 0, true, 8, ReadNow(db, 7)));
  EXPECT_FALSE(SizeItemLine(db, 8, 1, 5, 0, true, 8, ReadNow(db, 8))) << "a line of another ticket";
}

INSTANTIATE_TEST_SUITE_P(Engines, SizedItemLine, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// Below every box, the line writers store no amount beyond the money range
// and no quantity that is no number: each raises 6 "Overflow" and leaves the
// ticket as it was, whatever road called it; the largest amounts are stored.
TEST_F(TicketLines, WritersRefuseAmountsBeyondTheRange) {
  auto& db = shop.db();
  db.execute("INSERT INTO tblplates (ID, Plate, Small) VALUES (5, 'Pizza', '99999999999')");
  const std::int64_t line = *AddItemLine(db, 7, Line("SODA", 2, 1), 0, ReadNow(db, 7));
  const std::int64_t extra = *AddChildLine(db, 7, line, "", Line("  >> ice", 1, 1), 0, ReadNow(db, 7));
  const auto overflows = [](const char* road, const std::function<void()>& write) {
    try {
      write();
      ADD_FAILURE() << road << " stored its line";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kOverflow) << road;
    }
  };
  const std::string before = shop.text("SELECT group_concat(Item||Quantity||Total, ';') FROM tblsales");
  overflows("a half-trillion line", [&] { AddItemLine(db, 7, Line("SODA", 4.99999999, 99999999999), 0, ReadNow(db, 7)); });
  overflows("a price beyond the range", [&] { AddItemLine(db, 7, Line("SODA", 10000000), 0, ReadNow(db, 7)); });
  overflows("the tax beyond the range", [&] { AddItemLine(db, 7, Line("SODA", 9999999.99, 1, true), 10, ReadNow(db, 7)); });
  overflows("an endless quantity", [&] { AddItemLine(db, 7, Line("SODA", 0, 1e308 * 10), 0, ReadNow(db, 7)); });
  overflows("a child of 1e308", [&] { AddChildLine(db, 7, line, "", Line("  >> x", 1e308), 0, ReadNow(db, 7)); });
  overflows("a quantity change", [&] { ChangeLineQuantity(db, line, 9999999, 0, ReadNow(db, 7)); });
  overflows("a size beyond the range", [&] { SizeItemLine(db, 7, line, 5, 0, false, 0, ReadNow(db, 7)); });
  EXPECT_EQ(shop.text("SELECT group_concat(Item||Quantity||Total, ';') FROM tblsales"), before);
  EXPECT_EQ(row(extra, "Total"), "1");
  // The largest amount a line may hold is stored as it is.
  const std::int64_t largest = *AddItemLine(db, 7, Line("SODA", 9999999.99, 1), 0, ReadNow(db, 7));
  EXPECT_EQ(row(largest, "Total"), "9999999.99");
  EXPECT_TRUE(ChangeLineQuantity(db, line, 0.005, 0, ReadNow(db, 7)));
  EXPECT_EQ(row(line, "Quantity||'|'||Total"), "0.005|0.01");
}

// A line's ParentID keeps what the line names, on the file and on the
// server: a retail item's code as written (letters, leading zeros), a menu
// item's id, no value for none; the item sales analysis finds the menu items
// the lines name by id, and no menu item by a code.
class TicketLineItemIds : public ::testing::TestWithParam<bool> {};

TEST_P(TicketLineItemIds, CodesAndIdsAreKeptAsWritten) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().executeScript(
      "INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (7, '12/16/2026', '12', '2026');"
      "INSERT INTO tblplates (id, plate) VALUES (5, 'Burger'), (6, 'Fries'), (123, 'Soup')");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  for (const char* id : {"A100", "0123", "5", ""}) {
    TicketLine line = Line("Item");
    line.parentId = id;
    ASSERT_TRUE(AddItemLine(db, 7, line, 0, ReadNow(db, 7)));
  }
  std::string stored;
  db.forEachRow("SELECT ParentID FROM tblsales ORDER BY ID", {},
                [&](const std::vector<Variant>& v) { stored += (v[0].isNull() ? "Null" : v[0].toTextOrEmpty()) + "|"; });
  EXPECT_EQ(stored, "A100|0123|5|Null|");
  std::string sold;
  ForEachSoldPlateId(db, [&](const Database::RowView& row) { sold += row[0].toTextOrEmpty() + "|"; });
  EXPECT_EQ(sold, "5|");
}

// A file made before ParentID was text keeps its whole-number column: a code
// is stored as text there all the same, and the ids still match.
TEST(TicketLineItemIdsOnAnOlderFile, CodesAreKeptAndIdsMatch) {
  ShopApp shop;
  shop.db().executeScript(
      "DROP INDEX ix_tblsales_ParentID; ALTER TABLE tblsales DROP COLUMN ParentID;"
      "ALTER TABLE tblsales ADD COLUMN ParentID INTEGER; CREATE INDEX ix_tblsales_ParentID ON tblsales (ParentID);"
      "INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (7, '12/16/2026', '12', '2026');"
      "INSERT INTO tblplates (id, plate) VALUES (5, 'Burger'), (6, 'Fries')");
  for (const char* id : {"A100", "5"}) {
    TicketLine line = Line("Item");
    line.parentId = id;
    ASSERT_TRUE(AddItemLine(shop.db(), 7, line, 0, ReadNow(shop.db(), 7)));
  }
  EXPECT_EQ(shop.text("SELECT group_concat(ParentID, '|') FROM (SELECT ParentID FROM tblsales ORDER BY ID)"), "A100|5");
  std::string sold;
  ForEachSoldPlateId(shop.db(), [&](const Database::RowView& row) { sold += row[0].toTextOrEmpty() + "|"; });
  EXPECT_EQ(sold, "5|");
}

// A priced child line's money follows its item line's quantity, whoever
// writes it: a modifier extra (Quantity 1) and a counted topping (Quantity 2,
// its unit price both pieces) under lines of 3 and 2; the same quantity again
// writes nothing, a new one re-prices them; no child goes under a line of
// another ticket.
class ChildLineRule : public ::testing::TestWithParam<bool> {};

TEST_P(ChildLineRule, ChildMoneyFollowsTheItemLinesQuantity) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().execute(
      "INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (7, '12/16/2026', '12', '2026'),"
      " (8, '12/16/2026', '12', '2026')");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const std::int64_t burgers = *AddItemLine(db, 7, Line("BURGER", 8, 3, true), 8.25, ReadNow(db, 7));
  const std::int64_t bacon = *AddModifierLine(db, 7, burgers, burgers, "5", {27, "Bacon", 2.5, 0.4}, 8.25, "", ReadNow(db, 7));
  const std::int64_t pizzas = *AddItemLine(db, 7, Line("PIZZA : MARGHERITA [lrg]", 14, 2, true), 8.25, ReadNow(db, 7));
  const std::int64_t cheese = *AddChildLine(db, 7, pizzas, "", Line("  >> extra cheese", 3, 2, true, 1), 8.25, ReadNow(db, 7));
  const auto amounts = [&](std::int64_t id) {
    return db.scalar("SELECT Quantity||'|'||round(Salestax, 6)||'|'||round(Total, 6)||'|'||Cost FROM tblsales"
                     " WHERE ID = ?1",
                     {Variant(id)})
        .toTextOrEmpty();
  };
  EXPECT_EQ(amounts(bacon), "1.0|0.62|8.12|1.2");
  EXPECT_EQ(amounts(cheese), "2.0|0.5|6.5|2");
  const std::string ticket = "SELECT round(sum(Total), 6) FROM tblsales WHERE Invoice = 7";
  EXPECT_EQ(db.scalar(ticket).toTextOrEmpty(), "70.91");
  EXPECT_TRUE(ChangeLineQuantity(db, burgers, 3, 8.25, ReadNow(db, 7)));
  db.execute("UPDATE tblsales SET Total = 2.71 WHERE ID = ?1", {Variant(bacon)});  // as an older road stored it
  EXPECT_TRUE(ChangeLineQuantity(db, burgers, 3, 8.25, ReadNow(db, 7)));
  EXPECT_EQ(amounts(bacon), "1.0|0.62|2.71|1.2") << "the same quantity writes nothing";
  EXPECT_TRUE(ChangeLineQuantity(db, pizzas, 1, 8.25, ReadNow(db, 7)));
  EXPECT_EQ(amounts(cheese), "2.0|0.25|3.25|1");
  EXPECT_FALSE(AddChildLine(db, 8, burgers, "", Line("  >> ice", 1), 8.25, ReadNow(db, 8))) << "item line of another ticket";
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblsales WHERE Invoice = 8").toInt64(), 0);
}

// The sales screen's rewrite of a line: a new quantity takes its priced
// children with it, the same quantity leaves them as they are.
TEST(ChildLineRuleOnUpdate, RewrittenQuantityRepricesThePricedChildren) {
  testing::SalesShop shop;
  shop.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (7, '12/16/2026', '12', '2026')");
  Database& db = shop.db();
  const std::int64_t burgers = *AddItemLine(db, 7, Line("BURGER", 10.5, 3, true), 8.25, ReadNow(db, 7));
  const std::int64_t bacon = *AddModifierLine(db, 7, burgers, burgers, "5", {27, "Bacon", 2.5, 0.4}, 8.25, "", ReadNow(db, 7));
  const std::int64_t none = *AddModifierLine(db, 7, burgers, burgers, "5", {10, "Onions"}, 8.25, "", ReadNow(db, 7));
  const auto amounts = [&](std::int64_t id) {
    return shop.text("SELECT Quantity||'|'||round(Salestax, 6)||'|'||round(Total, 6)||'|'||Cost FROM tblsales WHERE ID = " +
                     std::to_string(id));
  };
  db.execute("UPDATE tblsales SET Total = 2.71 WHERE ID = ?1", {Variant(bacon)});  // as an older road stored it
  ASSERT_EQ(UpdateTicketLine(shop.app(), burgers, Line("BURGER", 10.5, 3, true), 8.25, false, ReadNow(shop.db(), 7)),
            WriteOutcome::Stored);
  EXPECT_EQ(amounts(bacon), "1.0|0.62|2.71|1.2") << "the same quantity writes no child";
  ASSERT_EQ(UpdateTicketLine(shop.app(), burgers, Line("BURGER", 10.5, 5, true), 8.25, false, ReadNow(shop.db(), 7)),
            WriteOutcome::Stored);
  EXPECT_EQ(amounts(burgers), "5.0|4.33|56.83|0");
  EXPECT_EQ(amounts(bacon), "1.0|1.03|13.53|2");
  EXPECT_EQ(amounts(none), "1.0|0.0|0.0|0");
}

// No line goes onto, changes on or goes from a ticket whose stored status
// closes it, whatever a window read of it: for every closing status (in its
// stored case and blanks, and one no road writes), every writer, given that
// state as read or none, stores nothing (its own statement checks the ticket
// stands open), and the ticket's lines stay as they were. The open statuses
// (none, billed later) take a line.
class ClosedTicketLines : public ::testing::TestWithParam<bool> {};

TEST(TicketStatuses, OnlyNoStatusAndPendingStandOpen) {
  for (const char* open : {"", "  ", "Pending", " pending "}) EXPECT_FALSE(IsClosedStatus(open)) << open;
  for (const char* closed : {"Paid", " paid ", "In-House", "in-house ", "Refunded", "Void"})
    EXPECT_TRUE(IsClosedStatus(closed)) << closed;
}

TEST_P(ClosedTicketLines, NoWriterChangesTheLinesOfAClosedTicket) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().executeScript(
      "INSERT INTO tblreceipt (ID, Date, Month, Year, Status, PayMethod, Total) VALUES (7, '12/16/2026', '12',"
      " '2026', ' paid ', 'Cash', 13.75);"
      "INSERT INTO tblplates (id, plate) VALUES (5, 'Burger')");
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  App& app = shop.app().app();
  db.executeScript(
      "INSERT INTO tblsales (ID, ID2, Invoice, Parent, Item, Quantity, UnitPrice, Total, Salestax)"
      " VALUES (41, '41', 7, 0, 'BURGER', 1, 13.75, 13.75, 0), (42, '42', 7, 41, '> fries', 1, 0, 0, 0)");
  const std::string lines = "SELECT group_concat(ID || ':' || Item || ':' || Quantity || ':' || Total, '|') FROM"
                            " (SELECT * FROM tblsales ORDER BY ID)";
  const std::string before = db.scalar(lines).toTextOrEmpty();
  const std::int64_t one = 41;
  const struct {
    const char* writer;
    std::function<bool(TicketState&)> wrote;
  } writers[] = {
      {"AddTicketLine", [&](auto& r) { return AddTicketLine(app, 7, Line("BURGER", 13.75), 0, false, r).has_value(); }},
      {"AddTicketLine retail",
       [&](auto& r) { return AddTicketLine(app, 7, Line("NAILS", 2), 0, true, r).has_value(); }},
      {"AddChildLine", [&](auto& r) { return AddChildLine(db, 7, 41, "", Line("  >> cheese", 1), 0, r).has_value(); }},
      {"AddModifierLine",
       [&](auto& r) { return AddModifierLine(db, 7, 41, 41, "5", {27, "Bacon", 1, 0}, 0, "", r).has_value(); }},
      {"AddModifierLines",
       [&](auto& r) { return AddModifierLines(db, 7, 41, 41, "5", {{3, "Rare"}}, 0, "", r).has_value(); }},
      {"CompleteSizedLine", [&](auto& r) { return CompleteSizedLine(db, 7, 41, 5, 2, "PIZZA [lrg]", 20, 0, r); }},
      {"SizeItemLine", [&](auto& r) { return SizeItemLine(db, 7, 41, 5, 2, false, 0, r); }},
      {"ChangeLineQuantity", [&](auto& r) { return ChangeLineQuantity(db, 41, 2, 0, r); }},
      {"UpdateTicketLine",
       [&](auto& r) {
         return UpdateTicketLine(app, 41, Line("BURGER", 13.75, 3), 0, false, r) == WriteOutcome::Stored;
       }},
      {"DeleteLineTrees",
       [&](auto& r) {
         return DeleteLineTrees(db, 7, std::span<const std::int64_t>(&one, 1), r, std::nullopt) == WriteOutcome::Stored;
       }},
      {"DeleteTicketLine retail", [&](auto& r) { return DeleteTicketLine(app, 7, 41, true, r) == WriteOutcome::Stored; }},
      {"SetPartLine",
       [&](auto& r) {
         return SetPartLine(app, 7, 42, "onion rings", 1, r, PartRead{"> fries", 1}) == LineRewrite::Written;
       }},
      {"RenamePartLine",
       [&](auto& r) { return RenamePartLine(db, 7, 42, "Onion Rings", r, "> fries") == LineRewrite::Written; }},
      {"AddItemLine", [&](auto& r) { return AddItemLine(db, 7, Line("BURGER", 13.75), 0, r).has_value(); }},
      {"AddPartLine", [&](auto& r) { return AddPartLine(db, 7, 41, Line("> onion rings"), 0, r).has_value(); }},
      {"QueueItemLine",
       [&](auto& r) {
         Database::Transaction write(db);
         QueuedInsert insert = QueueItemLine(db, 7, Line("BURGER", 13.75), 0, r);
         write.commit();
         return insert.id().has_value();
       }},
  };
  const struct {
    const char *status, *payMethod;
  } closings[] = {{" paid ", "Cash"}, {"Paid", "Credit Card"}, {"In-House", "In-House"}, {"in-house ", "In-House"},
                  {"Refunded", "Cash"}, {"Void", ""}};
  for (const auto& closing : closings) {
    // Read open, then closed at another terminal; and read closed.
    db.execute("UPDATE tblreceipt SET Status = NULL, PayMethod = NULL WHERE ID = 7");
    const TicketState readOpen = Standing(db, 7);
    db.execute("UPDATE tblreceipt SET Status = ?1, PayMethod = ?2 WHERE ID = 7",
               {Variant(closing.status), Variant(closing.payMethod)});
    const TicketState stored = Standing(db, 7);
    for (const auto& w : writers)
      for (const TicketState& readAs : {stored, readOpen}) {
        SCOPED_TRACE(std::string(w.writer) + " on '" + closing.status + "'" +
                     (&readAs == &readOpen ? " (read open)" : " (read so)"));
        bool wrote = true;
        TicketState given = readAs;
        try {
          wrote = w.wrote(given);
        } catch (const std::exception&) {
          wrote = false;  // refused loudly is refused too; what counts is that nothing was stored
        }
        EXPECT_FALSE(wrote);
        EXPECT_EQ(db.scalar(lines).toTextOrEmpty(), before);
      }
  }
  for (const char* open : {"", "Pending"}) {
    SCOPED_TRACE(std::string("open as '") + open + "'");
    db.execute("UPDATE tblreceipt SET Status = ?1, PayMethod = 'Bill Later' WHERE ID = 7", {Variant(open)});
    TicketState readAs = Standing(db, 7);
    const std::optional<std::int64_t> added = AddTicketLine(app, 7, Line("BURGER", 13.75), 0, false, readAs);
    ASSERT_TRUE(added);
    ASSERT_EQ(DeleteLineTrees(db, 7, std::span<const std::int64_t>(&*added, 1), readAs, std::nullopt), WriteOutcome::Stored);
    EXPECT_EQ(readAs, Standing(db, 7));
  }
}

// A ticket billed later keeps a total while it takes lines: every writer's
// add, change or delete of a line moves its stored Subtotal, Tax, Total and
// Balance with its stored lines in the same write, the charge it was billed
// with kept, so the bill always adds up what it holds. Each writer is given
// the state as the writers before it left it, and reports what it moved:
// the state it leaves is the ticket as it then stands, total and lines' sum,
// so the next write resting on the whole ticket is not told of another
// terminal. A ticket of no status keeps no total, but its lines' sum
// follows all the same.
class KeptTicketTotal : public ::testing::TestWithParam<bool> {};

TEST_P(KeptTicketTotal, EveryLineWriteMovesTheBillWithItsLines) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().executeScript(
      "INSERT INTO tblreceipt (ID, Date, Month, Year, Status, PayMethod, Subtotal, Tax, Shipping, Total, Balance)"
      " VALUES (7, '12/16/2026', '12', '2026', 'Pending', 'Bill Later', 10, 0.83, 2, 12.83, 12.83),"
      " (8, '12/16/2026', '12', '2026', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
      "INSERT INTO tblsales (ID, ID2, Invoice, Parent, Item, Quantity, UnitPrice, Total, Salestax)"
      " VALUES (41, '41', 7, 0, 'BURGER', 1, 10, 10.83, 0.83), (51, '51', 8, 0, 'BURGER', 1, 10, 10.83, 0.83);"
      "INSERT INTO tblplates (ID, Plate, Small) VALUES (5, 'Burger', '9.5')");
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  App& app = shop.app().app();
  TicketState pending = Standing(db, 7);
  const std::int64_t burger = 41;
  const std::vector<TicketLine> fries = {Line("> fries")};
  const SizedLineChild cheese{"", Line("  >> extra cheese", 1.5, 1, true)};
  const struct {
    const char* writer;
    std::function<bool()> wrote;
  } writers[] = {
      {"AddTicketLine", [&] { return AddTicketLine(app, 7, Line("SODA", 2, 2, true), 8.25, false, pending).has_value(); }},
      {"QueueItemLineWithParts",
       [&] {
         Database::Transaction write(db, LineAddersTurn(pending), 7);
         const TicketLine combo = Line("COMBO", 7.5, 1, true);
         QueuedInsert insert = QueueItemLineWithParts(db, 7, combo, fries, 8.25, pending);
         write.commit();
         if (!insert.id()) return false;
         pending.followLines(LinesCents(std::span(&combo, 1), 8.25) + LinesCents(fries, 8.25));
         return true;
       }},
      {"AddChildLine",
       [&] { return AddChildLine(db, 7, burger, "", Line("  >> bacon", 1.25, 1, true), 8.25, pending).has_value(); }},
      {"AddModifierLines",
       [&] { return AddModifierLines(db, 7, burger, burger, "5", {{27, "Onion", 0.5, 0}}, 8.25, "", pending).has_value(); }},
      {"ChangeLineQuantity", [&] { return ChangeLineQuantity(db, burger, 3, 8.25, pending); }},
      {"UpdateTicketLine",
       [&] {
         return UpdateTicketLine(app, burger, Line("BURGER", 11, 2, true), 8.25, false, pending) == WriteOutcome::Stored;
       }},
      {"SizeItemLine", [&] { return SizeItemLine(db, 7, burger, 5, 0, true, 8.25, pending); }},
      {"CompleteSizedLine", [&] { return CompleteSizedLine(db, 7, burger, 5, 2, "BURGER [lrg]", 12, 8.25, pending); }},
      {"CompleteSizedLineWithChildren",
       [&] {
         return CompleteSizedLineWithChildren(db, 7, burger, 5, 1, "BURGER [med]", 11.5, 1.0,
                                              std::span<const SizedLineChild>(&cheese, 1), 8.25, pending);
       }},
      {"DeleteLineTrees",
       [&] {
         const std::int64_t soda = db.scalar("SELECT min(ID) FROM tblsales WHERE Invoice = 7 AND Item = 'SODA'").toInt64();
         return DeleteLineTrees(db, 7, std::span<const std::int64_t>(&soda, 1), pending, std::nullopt) == WriteOutcome::Stored;
       }},
      {"DeleteTicketLine retail",
       [&] {
         const std::int64_t combo = db.scalar("SELECT min(ID) FROM tblsales WHERE Invoice = 7 AND Item = 'COMBO'").toInt64();
         return DeleteTicketLine(app, 7, combo, true, pending) == WriteOutcome::Stored;
       }},
  };
  // Subtotal|Tax|Total|Balance as stored, and as the lines and the 2.00 charge give them.
  const std::string stored = "SELECT cents(Subtotal) || '|' || cents(Tax) || '|' || cents(Total) || '|' ||"
                             " cents(Balance) FROM tblreceipt WHERE ID = ?1";
  const std::string fromLines =
      "SELECT (l.total - l.tax) || '|' || l.tax || '|' || (l.total + 200) || '|' || (l.total + 200) FROM (SELECT"
      " CAST(sum(cents(Total)) AS BIGINT) AS total, CAST(sum(cents(Salestax)) AS BIGINT) AS tax FROM tblsales"
      " WHERE Invoice = ?1) l";
  for (const auto& w : writers) {
    SCOPED_TRACE(w.writer);
    const std::string before = db.scalar(fromLines, {Variant(7)}).toTextOrEmpty();
    ASSERT_TRUE(w.wrote());
    EXPECT_NE(db.scalar(fromLines, {Variant(7)}).toTextOrEmpty(), before) << "the write moved the lines";
    EXPECT_EQ(db.scalar(stored, {Variant(7)}).toTextOrEmpty(), db.scalar(fromLines, {Variant(7)}).toTextOrEmpty());
    EXPECT_EQ(pending, Standing(db, 7)) << "the state the write reported";
  }
  const std::int64_t other = 51;
  TicketState unbilled = Standing(db, 8);
  ASSERT_TRUE(ChangeLineQuantity(db, other, 2, 8.25, unbilled));
  EXPECT_TRUE(db.scalar("SELECT Total FROM tblreceipt WHERE ID = 8").isNull()) << "no status: no total kept yet";
  EXPECT_EQ(unbilled, Standing(db, 8));
}

INSTANTIATE_TEST_SUITE_P(Engines, KeptTicketTotal, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

INSTANTIATE_TEST_SUITE_P(Engines, ClosedTicketLines, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

INSTANTIATE_TEST_SUITE_P(Engines, ChildLineRule, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

INSTANTIATE_TEST_SUITE_P(Engines, TicketLineItemIds, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
