// A listing whose query fails reports it in the "Error Reporting" box and
// shows the empty listing: the heading row, the sums of no rows, the period.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "reports/listings/ticket_listings.h"

namespace kelvaro::testing {
namespace {

TEST(ListingFailure, AFailingQueryIsReportedAndListsNothing) {
  ShopApp shop;
  PrepareSystem(shop.app());
  shop.db().execute("INSERT INTO tblrefund (Invoice, PayMethod, Total) VALUES (7, 'Cash', 5)");
  ShowRefundsAll(shop.app());
  Form& viewer = *shop.app().forms().find("fraDisplay");
  ASSERT_EQ(viewer.control<Grid>("flxg").rows(), 2);
  EXPECT_FALSE(viewer.visible());  // filled, loaded unseen
  EXPECT_TRUE(shop.dialogs().messages().empty());
  shop.db().execute("ALTER TABLE tblrefund RENAME TO tblrefund_gone");
  ShowRefundsAll(shop.app());
  ASSERT_EQ(shop.dialogs().messages().size(), 1u);
  EXPECT_EQ(shop.dialogs().messages()[0].title, "Error Reporting");
  EXPECT_EQ(viewer.control<Grid>("flxg").rows(), 1);
  EXPECT_EQ(viewer.control<Grid>("flxg").textMatrix(0, 1), "Invoice");
  EXPECT_EQ(viewer.control<Label>("lblCash").caption(), "$ 0");
  EXPECT_EQ(viewer.control<Label>("lblTotal").caption(), "$ 0");
  EXPECT_EQ(viewer.control<Label>("lblPeriod").caption(), "All");
}

}  // namespace
}  // namespace kelvaro::testing
