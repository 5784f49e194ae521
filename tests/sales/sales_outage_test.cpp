// The sales screen of a terminal whose database server can't be reached:
// the timer's background checks show nothing (they try again at the next
// tick), and each action of the cashier shows the state once, in one box.
#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "platform/data/data_errors.h"
#include "sales/fraSaleType.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

TEST(SalesScreenOutage, TimerQuietOneBoxPerAction) {
  testing::SalesShop shop;
  SalesScreen& s = shop.sales();
  s.cmdMgr.press();
  shop.dialogs().clearLog();
  // A socket folder that does not exist: no server answers.
  shop.write("DefaultPath.txt", "postgresql:///shop?host=/nonexistent/kelvaro-no-server&user=kelvaro\r\n");
  s.tmrClock2.tick();
  s.tmrClock2.tick();
  ASSERT_NE(LastOpenFailure(shop.app()), nullptr);  // the checks met the outage
  EXPECT_EQ(LastOpenFailure(shop.app())->number(), err::kConnectionFailed);
  EXPECT_TRUE(shop.dialogs().messages().empty()) << shop.lastMessage();
  // The sale's ticket is written on the chooser's OK: that step shows one box.
  s.cmdNewSale.press();
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  chooser.cmdDine.press();
  shop.dialogs().clearLog();
  chooser.Command1.press();
  const auto shown = shop.dialogs().messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Error Reporting");
  EXPECT_NE(shown[0].text.find("Error Number = 3151"), std::string::npos) << shown[0].text;
}

}  // namespace
}  // namespace kelvaro
