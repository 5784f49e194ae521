// A partial return's refund, its returned line changed at another terminal
// after the return view read it: the lines it pays for are checked with the
// commit as that view read them, every column, so a change that keeps their
// amount is found too. A change before the press (on the file and on a
// server), or between the press and its commit (the commit's request held on
// the terminal's link meanwhile), stores nothing: the user is told and the
// return view is drawn again as it stands, and a refund picked on it stores
// over the line as it now is. A change to a line not returned stores the
// refund as it was picked.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "core/schema/schema_steps.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sales/sales_screen.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

// Ticket 8 paid in cash with two lines, a Burger 13.75 and a Soda 2.20.
constexpr const char* kTicket =
    "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Customer, PayMethod, Subtotal, Discount, Tax, Shipping, "
    "Total, EmpID, Employee, Status, cash, Balance, SaleType, Ticket, Reprint, collected) VALUES (8, '12/17/2026', "
    "'12', '2026', '5:00:00 PM', 'Quick Sale', 'Cash', 14.5, 0, 1.45, 0, 15.95, 1111, 'Manager', 'Paid', 15.95, 0, "
    "'Dine In', '4', 'Yes', 'Yes')";
constexpr const char* kLines =
    "INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Parent, Date, Cost) VALUES "
    "(1, 8, 'Burger', 12.5, 1, 13.75, 1.25, '1', 0, '12/17/2026', '1'), (2, 8, 'Soda', 2, 1, 2.2, .2, '2', 0, "
    "'12/17/2026', '1')";
// The Burger picked for a partial return, its refund in check-out.
constexpr const char* kOpen =
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch True\n"
    "grid fraSales2.flxg 2 0\nclick fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\ngrid fraSales2.flxg 1 1\n"
    "click fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund\nexpect visible fraReceipt\nexpect nomsg\n";
constexpr const char* kPress = "click fraReceipt.Command1\n";
// The Burger picked again on the return view and refunded.
constexpr const char* kPickAgain =
    "grid fraSales2.flxg 1 1\nclick fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund\nclick fraReceipt.Command1\n"
    "expect msg \"Invoice Refund Complete.\"\n";
// The refunds and their total, then each line's return mark.
constexpr const char* kStored =
    "SELECT (SELECT count(*) || ':' || coalesce(max(cents(Total)), 0) FROM tblrefund WHERE Invoice = 8) || ' ' || "
    "(SELECT group_concat(ID || ':' || coalesce(\"Return\", ''), ',') FROM (SELECT * FROM tblsales WHERE Invoice = 8 "
    "ORDER BY ID) l)";
constexpr const char* kTold = "changed at another terminal";

enum class Engine { File, Server };
// Where the other terminal's change lands: after the return view's read and
// before the press, or between the press and its commit (on a server, its
// commit held on the link).
enum class Lands { BeforeThePress, BeforeTheCommit };

// The other terminal's change to ticket 8's lines, made at each moment Lands
// names.
struct Case {
  const char* name;
  const char* change;
  bool told;           // the press says the ticket changed, nothing stored
  const char* shown;   // then the return view's Burger: mark|Item|Item Price|Quantity|Total
  const char* stored;  // kStored after the press, or when told after kPickAgain
};

const Case kCases[] = {
    // The Burger's amount stays 13.75: only the line as read tells.
    {"its letter case", "UPDATE tblsales SET Item = 'burger' WHERE ID = 1", true, "|burger|12.50|1|13.75",
     "1:1375 1:X,2:"},
    {"its quantity and price keeping its amount", "UPDATE tblsales SET Quantity = 2, UnitPrice = 6.25 WHERE ID = 1",
     true, "|Burger|6.25|2|13.75", "1:1375 1:X,2:"},
    // Refunded again: its share of the 15.95 paid, over lines of 29.70.
    {"its amount", "UPDATE tblsales SET Total = 27.5 WHERE ID = 1", true, "|Burger|12.50|1|27.50", "1:1477 1:X,2:"},
    {"a line not returned", "UPDATE tblsales SET Item = 'soda' WHERE ID = 2", false, "", "1:1375 1:X,2:"},
};

class RefundChangedElsewhere : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::File) {
      database_ = (shopFolder_.path() / "shop.mdb").string();
      RunAllSchemaSteps(*Database::open(database_, true));
      address_ = database_;
      return;
    }
    shop_.emplace();
    if (!shop_->available()) GTEST_SKIP() << ServerDatabase::unavailable();
    ASSERT_TRUE(shop_->open());
    database_ = shop_->db().tcpAddress();
    address_ = shop_->address();
  }
  // The shop's ticket 8 as kTicket and kLines make it, alone.
  void FreshTicket(Database& other) {
    for (const char* clear : {"DELETE FROM tblrefund", "DELETE FROM tblsales", "DELETE FROM tblreceipt"})
      other.execute(clear);
    other.execute(kTicket);
    other.execute(kLines);
  }
  // The texts of the boxes since `before`, each ended by a line break.
  static std::string BoxesSince(WalkTerminal& till, std::size_t before) {
    const std::vector<DialogRecord> all = dynamic_cast<ScriptedDialogs&>(till.app().dialogs()).messages();
    std::string boxes;
    for (std::size_t i = before; i < all.size(); ++i) boxes += all[i].text + "\n";
    return boxes;
  }
  static std::size_t BoxCount(WalkTerminal& till) {
    return dynamic_cast<ScriptedDialogs&>(till.app().dialogs()).messages().size();
  }
  static void Run(WalkTerminal& till, const std::string& commands) {
    till.runner().run(script::parseScript(commands, "till"));
  }

  TempFolder shopFolder_;
  std::optional<testing::ProxiedShop> shop_;
  std::string database_, address_;
};

TEST_P(RefundChangedElsewhere, APartialReturnStoresOnlyOverItsLinesAsRead) {
  const std::unique_ptr<Database> other = Database::open(database_);
  for (const Lands lands : {Lands::BeforeThePress, Lands::BeforeTheCommit}) {
    for (const Case& c : kCases) {
      if (lands == Lands::BeforeTheCommit && GetParam() == Engine::File) continue;  // no link to hold
      SCOPED_TRACE(std::string(c.name) +
                   (lands == Lands::BeforeThePress ? ", before the press" : ", before the commit"));
      FreshTicket(*other);
      TempFolder folder;
      WalkTerminal till(folder.path(), address_);
      Run(till, kOpen);
      const std::size_t before = BoxCount(till);
      if (lands == Lands::BeforeThePress) {
        other->execute(c.change);
        Run(till, kPress);
      } else {
        // Its first exchange is the commit, the lines it checks read with the
        // view; a try after it reads the lines, then the ticket's standing.
        testing::PressWhileChanged(shop_->proxy(), till, kPress, 1, [&] { other->execute(c.change); }, -1, 2);
      }
      const std::string boxes = BoxesSince(till, before);
      EXPECT_EQ(boxes.find(kTold) != std::string::npos, c.told) << boxes;
      if (!c.told) {
        EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), c.stored);
        continue;
      }
      EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), "0:0 1:,2:");
      // The return view as it stands, and the Burger picked on it again.
      const auto* sales = dynamic_cast<const SalesScreen*>(till.app().forms().find("fraSales2"));
      ASSERT_NE(sales, nullptr);
      std::string shown;
      for (int col = 0; col <= 4; ++col) shown += (col > 0 ? "|" : "") + sales->flxg.textMatrix(1, col);
      EXPECT_EQ(shown, c.shown);
      Run(till, kPickAgain);
      EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), c.stored);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, RefundChangedElsewhere, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::File ? "File" : "Server";
                         });

}  // namespace
}  // namespace kelvaro
