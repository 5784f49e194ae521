// Booking received lines into the item list: found and new items, on-hand
// below 0 or without value, the same new Item ID twice, an item found by
// name without an Item ID; the cost per the item's unit; a finish that fails
// part way or races another terminal.
#include "inventory/receiving_records.h"

#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

class ReceivingBooking : public ::testing::Test {
 protected:
  ReceivingBooking() {
    t.db().execute("INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, Onhand, Par) VALUES "
                   "(40, '40', 'SU1', 'Sugar', 'lb', -3, 20), (41, '41', ' SA1 ', 'Salt', 'lb', NULL, 5), "
                   "(42, '42', '', 'Pepper', 'oz', 2, 1)");
  }
  std::string item(const std::string& itemId, const char* fields) {
    return t.text(std::string("SELECT ") + fields + " FROM tblingredlist WHERE ItemID = '" + itemId + "'");
  }
  // The lines stored under the invoice number as the line editor stores them; their ids.
  std::vector<std::int64_t> store(const std::string& invoice, const std::vector<ReceivedLine>& lines) {
    std::vector<std::int64_t> ids;
    for (const ReceivedLine& l : lines)
      ids.push_back(AddInvoiceLine(
          t.db(), {"3/7/2026", invoice, l.itemId, l.item, l.unitSpec, l.unit, l.unitCost, l.quantity, 0}));
    return ids;
  }
  testing::ShopApp t;
};

// Each line booked alone on the same starting rows: the item it reaches and what it holds after.
TEST_F(ReceivingBooking, BooksALineIntoTheItemItNamesOrANewOne) {
  struct Case {
    ReceivedLine line;
    std::string itemId, fields, expected;
  } cases[] = {
      {{"SU1", "Sugar", "1", "lb", 2.5, 10}, "SU1", "Onhand || '|' || Par || '|' || Cost", "10.0|20.0|2.5"},
      // A line in the item's own unit is one unit, whatever its pack size; the item keeps its units.
      {{"sa1", "Salt", "4", "lb", 2, 1.5}, " SA1 ", "Onhand || '|' || Cost || '|' || coalesce(ParUnit, '-')",
       "1.5|2.0|-"},
      {{"PE1", "pepper", "", "oz", 3, 2}, "PE1", "ID || '|' || Onhand", "42|4.0"},
      {{"NEW", "Nutmeg", "2", "jar", 5, 3}, "NEW",
       "Par || '|' || \"Begin\" || '|' || Onhand || '|' || \"Count\" || '|' || Cost || '|' || Note",
       "3.0|3.0|3.0|3.0|5.0|Nutmeg"},
  };
  for (const Case& c : cases) {
    Database::Transaction tx(t.db());
    BookReceivedLine(t.db(), c.line, BookingSupplier{"Acme", 7}, false);
    EXPECT_EQ(item(c.itemId, (c.fields + " || '|' || Supplier || '|' || SupplierID").c_str()),
              c.expected + "|Acme|7")
        << c.line.itemId;
  }
}

// The same new Item ID twice: the second line only adds to the on-hand.
TEST_F(ReceivingBooking, TheSameNewItemTwiceAddsItOnce) {
  BookReceivedLine(t.db(), {"NE1", "Nutmeg", "", "jar", 5, 3}, std::nullopt, true);
  BookReceivedLine(t.db(), {"NE1", "Nutmeg", "", "jar", 5, 2}, std::nullopt, true);
  EXPECT_EQ(item("NE1", "count(*) || '|' || Par || '|' || Onhand || '|' || Taxable || '|' || SupplierID"),
            "1|3.0|5.0|T|0");
}

// A new item whose name another item bears (under another Item ID) is refused.
TEST_F(ReceivingBooking, ANewItemMayNotTakeAnotherItemsName) {
  EXPECT_THROW(BookReceivedLine(t.db(), {"SU2", "SUGAR", "", "lb", 1, 1}, std::nullopt, false), ItemNameClash);
}

// The cost per the item's Unit and the stock in its ParUnit, by the two pack sizes: a pack
// of N of the item's Unit costs 1/N of the line; another weight by the factors; pack sizes
// read with fractions; nine decimals.
TEST(ReceivingCost, CostPerTheItemsUnit) {
  struct Case {
    ItemUnits item;
    const char *unit, *packSize;
    double unitCost, quantity;
    std::optional<ItemReceipt> expected;
  } cases[] = {
      {{"lb", "Bag", "50"}, "Bag", "50", 20, 1, ItemReceipt{1, 0.4, 20}},
      {{"lb", "Bag", "3"}, "Bag", "", 10, 1, ItemReceipt{1, 3.333333333, 10}},
      // A Box holds what the refusal asks: how many each one Box holds (1 1/2).
      {{"each", "each", "1 1/2"}, "Box", "1 1/2", 6, 2, ItemReceipt{3, 4, 4}},
      {{"lb", "Bag", "50"}, "lb", "", 0.5, 25, ItemReceipt{0.5, 0.5, 25}},
      {{"", "", ""}, "jar", "12", 5, 3, ItemReceipt{3, 5, 5}},  // no units yet: the line's
      {{"lb", "Bag", "0"}, "Bag", "", 10, 2, ItemReceipt{2, 10, 10}},
      {{"lb", "Bag", "0"}, "lb", "1", 10, 2, std::nullopt},
      // Another weight by the program's factors, whatever the line's pack says.
      {{"lb", "", ""}, "oz", "", 1, 1, ItemReceipt{0.0625, 16, 16}},
      {{"lb", "", ""}, "oz", "abc", 1, 1, ItemReceipt{0.0625, 16, 16}},
      {{"lb", "", ""}, "Box", "", 1, 1, std::nullopt},
      {{"Case", "Case", "36"}, "Case", "-2", 36, 1, ItemReceipt{1, 36, 36}},
  };
  for (const Case& c : cases) {
    const std::optional<ItemReceipt> r = ReceiptInItemUnits(c.item, c.unit, c.packSize, c.unitCost, c.quantity);
    ASSERT_EQ(r.has_value(), c.expected.has_value()) << c.item.parUnit << " " << c.unit;
    if (!r) continue;
    EXPECT_DOUBLE_EQ(r->stock, c.expected->stock) << c.item.parUnit << " " << c.unit;
    EXPECT_DOUBLE_EQ(r->cost, c.expected->cost) << c.item.parUnit << " " << c.unit;
    EXPECT_DOUBLE_EQ(r->unitPrice, c.expected->unitPrice) << c.item.parUnit << " " << c.unit;
  }
}

// A failure at the third line leaves the items and the purchase tables as they were.
TEST_F(ReceivingBooking, AFailedFinishWritesNothing) {
  t.db().executeScript(
      "CREATE TRIGGER boom BEFORE INSERT ON tblingredlist WHEN NEW.ingredientlist = 'Boom' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  const std::vector<std::int64_t> lines = store(
      "77", {{"SU1", "Sugar", "1", "lb", 2, 10}, {"NE1", "Nutmeg", "", "jar", 5, 3}, {"BO1", "Boom", "", "", 1, 1}});
  const PurchaseHeader header{"3/7/2026", "77", "New Supplier", 0, 0, 0, "", 0, ""};
  EXPECT_ANY_THROW(FinishNewInvoice(t.db(), header, lines, true, false, 3, 2026));
  EXPECT_EQ(item("SU1", "Onhand"), "-3");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblingredlist"), "4");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblpurchase"), "0");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblsuppliers WHERE Supplier = 'New Supplier'"), "0");
}

// Two terminals finishing the same number: one header, the stock booked once.
TEST_F(ReceivingBooking, TwoTerminalsFinishingOneNumberBookItOnce) {
  const std::vector<std::int64_t> lines = store("88", {{"SU1", "Sugar", "1", "lb", 2, 10}});
  const PurchaseHeader header{"3/7/2026", "88", "Acme", 0, 0, 0, "", 0, ""};
  Database& other = MainDatabase(t.app());
  EXPECT_EQ(FinishNewInvoice(t.db(), header, lines, true, false, 3, 2026).result, FinishResult::Done);
  EXPECT_EQ(FinishNewInvoice(other, header, lines, true, false, 3, 2026).result, FinishResult::DuplicateInvoice);
  EXPECT_EQ(t.text("SELECT count(*) FROM tblpurchase WHERE Invoice = '88'"), "1");
  EXPECT_EQ(item("SU1", "Onhand"), "10");
}

// The finished lines are filed under the header's number, whatever number they were stored
// under, so no later new invoice lists or books them again; a line deleted meanwhile is passed over.
TEST_F(ReceivingBooking, FinishedLinesBelongToTheirHeader) {
  std::vector<std::int64_t> lines = store("90", {{"SU1", "Sugar", "1", "lb", 2, 4}});
  const std::vector<std::int64_t> gone = store("91", {{"SU1", "Sugar", "1", "lb", 2, 100}});
  DeleteInvoiceLines(t.db(), gone);
  lines.insert(lines.end(), gone.begin(), gone.end());
  const PurchaseHeader header{"3/7/2026", "91", "Acme", 0, 0, 0, "", 0, ""};
  EXPECT_EQ(FinishNewInvoice(t.db(), header, lines, true, false, 3, 2026).result, FinishResult::Done);
  EXPECT_EQ(item("SU1", "Onhand"), "4");
  EXPECT_EQ(t.text("SELECT group_concat(Invoice) FROM tblpurchaseitems"), "91");
}

}  // namespace
}  // namespace kelvaro
