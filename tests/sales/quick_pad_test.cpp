// The order pad's rules that scenarios do not reach cheaply: the page shown
// after the load, the slots' places and rows, FINISH's grouped and single
// lines, a press without a ticket.
#include <string>
#include <utility>
#include <vector>

#include "catalog/menu_item_records.h"
#include "core/settings.h"
#include "fixtures/query_plan.h"
#include "sales/fraQuick.h"
#include "sales/sale_in_progress.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

class QuickPad : public ::testing::Test {
 protected:
  // The pad loaded on menu 1 beside the sales screen.
  static fraQuick& openPad(SalesShop& shop) {
    shop.sales();
    shop.app().state<SaleInProgress>().chosenMenu = 1;
    return shop.app().forms().get<fraQuick>();
  }
  SalesShop shop;
};

// The first captioned tab of each half is pressed, then tab 1: the page shown.
TEST_F(QuickPad, OpensOnTheFirstCaptionedTab) {
  struct Case {
    const char* captions;  // Menu1 .. Menu16 values, "," separated
    int page;              // SSTab1's page at the end of the load
    int marked;            // the light cyan tab button, 0 for none
  };
  const Case cases[] = {
      {"A,,,,,,,,,,,,,,,", 0, 1},
      {",,C,,,,,,,J,,,,,,", 9, 10},
      {",,C,,,,,,,,,,,,,", 2, 3},
      {",,,,,,,,,,,,,,,", 0, 0},
  };
  for (const Case& c : cases) {
    SalesShop fresh;
    std::string sql = "INSERT INTO tblMenuTab (Category";
    std::string values = ") VALUES (1";
    std::string rest = c.captions;
    for (int tab = 1; tab <= 16; ++tab) {
      const std::size_t comma = rest.find(',');
      sql += ", Menu" + std::to_string(tab);
      values += ", '" + rest.substr(0, comma) + "'";
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    fresh.db().execute(sql + values + ")");
    fraQuick& pad = openPad(fresh);
    EXPECT_EQ(pad.SSTab1.tab(), c.page) << c.captions;
    for (int tab = 1; tab <= 16; ++tab)
      EXPECT_EQ(pad.cmdTab(tab).backColor() == kQuickTabChosen, tab == c.marked) << c.captions << " tab " << tab;
    EXPECT_EQ(pad.cmdTab1.backColor(), kQuickPageChosen);
  }
}

// Each slot's button and its hidden holders lie on the slot's page and cell
// (three columns of seven, down the left column first); only the button
// shows. A filled slot's holders carry its row as its values write
// themselves: a whole cost without decimals, the price in the money pattern.
TEST_F(QuickPad, SlotsLieOnTheirPagesAndCarryTheirRows) {
  shop.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
  shop.db().execute(
      "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID, combo, Pizza) VALUES "
      "(5, 'Soda', 4.5, 'T', 3, 'Drinks', '1', 'Yes', NULL), (6, 'Tea', 2, 'F', 2.5, ' Drinks ', '1', NULL, 'Yes')");
  fraQuick& pad = openPad(shop);
  struct Case {
    int slot, page, left, top;
  };
  const Case cases[] = {{1, 0, 60, 60},    {7, 0, 60, 6900},   {8, 0, 3360, 60},
                        {21, 0, 6660, 6900}, {22, 1, 60, 60}, {336, 15, 6660, 6900}};
  for (const Case& c : cases) {
    const Control* parts[] = {&pad.cmdItem(c.slot), &pad.cmdQuantity(c.slot), &pad.cmdEdit(c.slot),
                              &pad.lblCombo(c.slot), &pad.lblCost(c.slot),    &pad.lblID(c.slot),
                              &pad.lblPrice(c.slot), &pad.lblTax(c.slot)};
    for (const Control* part : parts) {
      EXPECT_EQ(part->container(), &pad.SSTab1) << part->name() << "(" << c.slot << ")";
      EXPECT_EQ(part->containerTab(), c.page) << part->name() << "(" << c.slot << ")";
      EXPECT_EQ(std::make_pair(part->left(), part->top()), std::make_pair(c.left, c.top))
          << part->name() << "(" << c.slot << ")";
      EXPECT_EQ(part->visible(), part == parts[0]) << part->name() << "(" << c.slot << ")";
    }
    EXPECT_EQ(pad.cmdEdit(c.slot).caption(), ">>");
  }
  EXPECT_FALSE(pad.cmdItem(0).visible());
  const std::string& symbol = shop.app().state<CoreSettings>().strCurrencySymbol;
  const std::vector<std::string> soda = {pad.cmdItem(1).caption(), pad.lblID(1).caption(),   pad.lblTax(1).caption(),
                                         pad.lblCost(1).caption(), pad.lblPrice(1).caption(), pad.lblCombo(1).caption()};
  EXPECT_EQ(soda, (std::vector<std::string>{"SODA", "5", "T", "3", symbol + " 4.50", "YN"}));
  const std::vector<std::string> tea = {pad.cmdItem(2).caption(), pad.lblID(2).caption(),   pad.lblTax(2).caption(),
                                        pad.lblCost(2).caption(), pad.lblPrice(2).caption(), pad.lblCombo(2).caption()};
  EXPECT_EQ(tea, (std::vector<std::string>{"TEA", "6", "F", "2.5", symbol + " 2.00", "NP"}));
  EXPECT_EQ(pad.cmdItem(3).caption(), "");
}

// FINISH writes the counted presses: one line a press with its parts, or one
// line with the count while Check1 is ticked; the counts end cleared.
// The pad reads its menu's items through the index on their menu, not the whole item table.
TEST_F(QuickPad, MenuItemsReadByTheirMenuIndex) {
  const std::string steps = testing::QueryPlan(shop.db(), MenuSlotsStatement(), {Variant("1")});
  EXPECT_NE(steps.find("ix_tblplates_menuID"), std::string::npos) << steps;
}

TEST_F(QuickPad, FinishWritesSingleOrGroupedLines) {
  for (const int grouped : {0, 1}) {
    SalesShop fresh;
    fresh.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Meals')");
    fresh.db().execute("INSERT INTO tblplates (id, plate, price, Tax, quick, menuID, combo) VALUES "
                       "(6, 'Meal', 8, 'F', 'Meals', '1', 'Yes')");
    fresh.db().execute("INSERT INTO tblplateitems (PlateID, item, Quantity) VALUES (6, 'Fries', 1)");
    fresh.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (3, '12/16/2026', '12', '2026')");
    fresh.showTicket(3);
    fraQuick& pad = openPad(fresh);
    pad.setPressCount(1, 2);
    pad.setGroupCounted(grouped == 1);
    pad.Command2.press();
    EXPECT_EQ(fresh.text("SELECT group_concat(Item || ':' || Quantity, ',') FROM (SELECT * FROM tblsales ORDER BY ID)"),
              grouped ? "MEAL:2.0" : "MEAL:1.0,> Fries:1.0,MEAL:1.0,> Fries:1.0");
    EXPECT_EQ(fresh.text("SELECT count(*) FROM tblsales WHERE Date <> '12/16/2026'"), "0");
    EXPECT_FALSE(fresh.app().forms().isLoaded("fraQuick"));
  }
}

// A press and FINISH write the slot's own item, whatever its button and
// hidden labels were given since: its name, price, tax, plate and kind.
TEST_F(QuickPad, SlotsWriteTheirItemNotTheirLabels) {
  for (const bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "FINISH" : "press");
    SalesShop fresh;
    fresh.db().execute("UPDATE tblstatus SET salestax = '10'");
    fresh.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
    fresh.db().execute("INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES "
                       "(5, 'Soda', 4.5, 'T', 3, 'Drinks', '1'), (6, 'Meal', 8, 'F', 2, 'Drinks', '1')");
    fresh.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (3, '12/16/2026', '12', '2026')");
    fresh.showTicket(3);
    fraQuick& pad = openPad(fresh);
    pad.cmdItem(1).setCaption(finish ? "MEAL" : "");  // would write another item, or none
    pad.lblPrice(1).setCaption("$ 0.00");               // would refuse the item as free
    pad.lblTax(1).setCaption("F");
    pad.lblID(1).setCaption("6");
    pad.lblCombo(1).setCaption("YP");                   // would write a pizza
    if (finish) {
      pad.setPressCount(1, 1);
      pad.Command2.press();
    } else {
      pad.cmdItem(1).press();
    }
    EXPECT_EQ(fresh.text("SELECT group_concat(Item || ':' || UnitPrice || ':' || (Salestax > 0) || ':' || ParentID || "
                         "':' || SaleType, ',') FROM tblsales"),
              "SODA:4.5:1:5:F");
    EXPECT_TRUE(fresh.dialogs().messages().empty());
  }
}

// A write that fails half-way (the part lines' table is gone) rolls the item
// lines back and says so; FINISH then keeps the pad and its counts.
TEST_F(QuickPad, FailedWriteLeavesNoLine) {
  for (const bool finish : {false, true}) {
    SalesShop fresh;
    fresh.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Meals')");
    fresh.db().execute("INSERT INTO tblplates (id, plate, price, quick, menuID, combo) VALUES "
                       "(6, 'Meal', 8, 'Meals', '1', 'Yes')");
    fresh.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (3, '12/16/2026', '12', '2026')");
    fresh.showTicket(3);
    fraQuick& pad = openPad(fresh);
    fresh.db().execute("ALTER TABLE tblplateitems RENAME TO tblplateitems_gone");
    if (finish) {
      pad.setPressCount(1, 2);
      pad.Command2.press();
      EXPECT_TRUE(fresh.app().forms().isLoaded("fraQuick"));
      EXPECT_EQ(pad.cmdQuantity(1).caption(), "2");
    } else {
      pad.cmdItem(1).press();
    }
    EXPECT_EQ(fresh.text("SELECT count(*) FROM tblsales"), "0") << finish;
    ASSERT_FALSE(fresh.dialogs().messages().empty());
    EXPECT_EQ(fresh.dialogs().messages().back().title, "Error Reporting");
  }
}

// FINISH with nothing counted writes nothing and takes no write lock: it
// goes through while another terminal holds the file's write lock.
TEST_F(QuickPad, FinishWithoutPressesTakesNoWriteLock) {
  shop.db().execute("INSERT INTO tblreceipt (ID, Date, Month, Year) VALUES (3, '12/16/2026', '12', '2026')");
  shop.showTicket(3);
  fraQuick& pad = openPad(shop);
  Database::Transaction other(shop.db());
  shop.db().execute("UPDATE tblreceipt SET Month = '12' WHERE ID = 3");
  pad.Command2.press();
  EXPECT_TRUE(shop.dialogs().messages().empty());
  EXPECT_FALSE(shop.app().forms().isLoaded("fraQuick"));
}

// Without an open ticket a press and FINISH write nothing.
TEST_F(QuickPad, NoTicketNoLines) {
  shop.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
  shop.db().execute("INSERT INTO tblplates (id, plate, price, quick, menuID) VALUES (5, 'Soda', 2, 'Drinks', '1')");
  fraQuick& pad = openPad(shop);
  pad.cmdItem(1).press();
  EXPECT_EQ(pad.cmdQuantity(1).caption(), "0");
  pad.setPressCount(1, 2);
  pad.Command2.press();
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblsales"), "0");
  EXPECT_TRUE(shop.dialogs().messages().empty());
}

}  // namespace
}  // namespace kelvaro
