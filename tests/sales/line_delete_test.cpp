// Delete on a ticket loaded again: the void question, its password prompt,
// and that nothing stored is deleted without the void window.
#include "sales/sale_in_progress.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

// A pending ticket shown for editing: Delete offers the void; No only takes it off the screen.
TEST(DeleteTicket, FinishedTicketIsOfferedForVoidNeverDeleted) {
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    SalesShop shop;
    shop.db().execute("UPDATE tblstatus SET passwd = 'clerk'");
    shop.db().execute("INSERT INTO tblreceipt (ID, Status) VALUES (7, 'Pending')");
    shop.db().execute("INSERT INTO tblsales (Invoice, Item) VALUES (7, 'Soup')");
    SalesScreen& s = shop.sales();
    ShowInvoice(s, 7);
    ShowSaleMode(s, SaleMode::Edit);
    shop.dialogs().answer(answer);
    s.cmdSDelete.press();
    const auto shown = shop.dialogs().messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Are You Sure You Want To VOID Pending Sale?");
    EXPECT_EQ(shown.back().title, "Void Pending Sale");
    EXPECT_EQ(shop.text("SELECT count(*) FROM tblreceipt WHERE ID = 7"), "1");
    EXPECT_EQ(shop.text("SELECT count(*) FROM tblsales WHERE Invoice = 7"), "1");
    if (answer == MsgAnswer::No) {
      EXPECT_EQ(s.Label41.caption(), "");
    } else {
      Form* prompt = shop.app().forms().find("fraCheck");
      ASSERT_NE(prompt, nullptr);
      EXPECT_EQ(prompt->control("lblTitle").get("Caption").toTextOrEmpty(), "Void");
      EXPECT_FALSE(s.enabled());
      EXPECT_EQ(s.txtSInvoice.text(), "7");
    }
  }
}

// Clear while a line is loaded gives up only the edit: the ticket stays.
TEST(ClearScreen, GivesUpTheLineEditOnly) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  ShowSaleMode(s, SaleMode::New);
  ShowInvoice(s, 3);
  s.showEntryMode(SalesScreen::EntryMode::Update);
  s.txtsQuantity.setText("2");
  s.cmdSClear.press();
  EXPECT_TRUE(shop.dialogs().messages().empty());
  EXPECT_EQ(s.entryMode(), SalesScreen::EntryMode::Add);
  EXPECT_EQ(s.cmdSAdd.caption(), "Add Item");
  EXPECT_EQ(s.txtsQuantity.text(), "");
  EXPECT_EQ(s.txtSInvoice.text(), "3");
  EXPECT_EQ(s.Label41.caption(), kNewSaleBanner);
}

}  // namespace
}  // namespace kelvaro
