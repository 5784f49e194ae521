// The combination item window through the real widgets: the part's item
// button opens the picker, the user touches another choice and OK, and the
// part's ticket line carries it; a part swapped at another terminal since
// the window read it stores nothing, says so and shows the part as it
// stands.
#include <QPushButton>

#include "sales/fraCSubmenu.h"
#include "sales/sale_in_progress.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class CombinationItemUi : public ShopWindows {
 protected:
  // The window on the part line 41 ("> fries") of the ticket open on the
  // sales screen, as read there.
  fraCSubmenu& partsOnFries() {
    db().execute("INSERT INTO tblcombo (id, combo, opt1, opt2) VALUES (2, 'Sides', 'Fries', 'Onion Rings')");
    db().execute("INSERT INTO tblsales (ID, Invoice, Item, Quantity, Parent) VALUES (41, 1, '> fries', 1, 40)");
    db().execute("INSERT INTO tblreceipt (ID, Date) VALUES (1, '12/16/2026')");
    app().state<SaleInProgress>().invoice = 1;
    app().state<SaleInProgress>().readAs = TicketState{};
    fraCSubmenu& parts = show<fraCSubmenu>();
    parts.cboCombi(0).setText("Sides");
    parts.cmdItem(0).setCaption("Fries");
    parts.setPart(0, 41, "", "> fries");
    return parts;
  }
  // The part's item button, then the picker's choice `choice` and OK.
  void pick(fraCSubmenu& parts, int choice) {
    click(parts.cmdItem(0));
    fraCEdit* picker = app().forms().find<fraCEdit>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*picker)));
    EXPECT_EQ(widget<QPushButton>(picker->cmdItem(1))->text(), "Onion Rings");
    click(picker->cmdItem(choice));
    saveScreenshot(*picker);
    click(picker->cmdOk);
    settle();
  }
};

TEST_F(CombinationItemUi, UserSwapsAPart) {
  fraCSubmenu& parts = partsOnFries();
  pick(parts, 1);
  EXPECT_TRUE(parts.enabled());
  EXPECT_EQ(widget<QPushButton>(parts.cmdItem(0))->text(), "Onion Rings");
  saveScreenshot(parts);
  EXPECT_EQ(text("SELECT Item FROM tblsales WHERE ID = 41"), "> onion rings");
  // Picked back, from what this window stored.
  pick(parts, 0);
  EXPECT_TRUE(dialogs().messages().empty());
  EXPECT_EQ(text("SELECT Item FROM tblsales WHERE ID = 41"), "> fries");
}

TEST_F(CombinationItemUi, APartSwappedElsewhereMeanwhileStoresNothing) {
  fraCSubmenu& parts = partsOnFries();
  // Another terminal swaps the same part meanwhile.
  db().execute("UPDATE tblsales SET Item = '> salad' WHERE ID = 41");
  pick(parts, 1);
  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().text,
            "This line was changed at another terminal: nothing was stored. It is shown as it now stands.");
  EXPECT_EQ(widget<QPushButton>(parts.cmdItem(0))->text(), "salad");
  EXPECT_EQ(text("SELECT Item FROM tblsales WHERE ID = 41"), "> salad");
  // Picked again over the part it now shows, it is stored.
  pick(parts, 1);
  EXPECT_EQ(dialogs().messages().size(), 1U);
  EXPECT_EQ(text("SELECT Item FROM tblsales WHERE ID = 41"), "> onion rings");
}

}  // namespace
}  // namespace kelvaro::ui::testing
