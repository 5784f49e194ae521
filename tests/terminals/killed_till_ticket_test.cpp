// A ticket whose till was killed mid-sale, on the file and on a server: no
// status and no pay method. At another till (a program instance of its own)
// every road that opens it opens it to be finished like any pending ticket:
// a retail one from the invoice search, deleted with its stock given back;
// a restaurant one from the sales screen's search and from the pending list,
// checked out and paid.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "app/script/script_parser.h"
#include "fixtures/child_process.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

constexpr const char* kShop = R"scn(sql "UPDATE tblBusiness SET Business = 'Retail'"
sql "INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand, Cost) VALUES ('A100', 'Hammer', 'Each', 'each ', '10', 'F', 5, 4)"
)scn";

// Till A's sale up to its Add Item of two hammers.
constexpr const char* kAddItem = R"scn(click fraMenu.cmdSales
click fraSales2.cmdMgr
click fraSales2.cmdNewSale
select fraSales2.cboSItem "Hammer"
set fraSales2.txtsQuantity "2"
click fraSales2.cmdSAdd
expect sql "SELECT Onhand FROM tblingredlist WHERE ItemID = 'A100'" == "3"
)scn";

// Till B opens the ticket from the invoice search and deletes it.
std::string OpenAndDelete(const std::string& invoice) {
  return R"scn(click fraMenu.cmdSales
click fraSales2.cmdMgr
show fraInvoiceSearch
click fraInvoiceSearch.cmdInvoice
set fraInvoiceSearch.txtSearch ")scn" + invoice + R"scn("
click fraInvoiceSearch.cmdSearch
grid fraDisplay.flxg 1 0
answer Yes
click fraDisplay.Command2
expect msg "Do you want to edit/print this invoice ?" title "Opening Invoice"
expect fraSales2.lblStatus.Caption == "Pending"
expect enabled fraSales2.cmdReceipt
expect enabled fraSales2.cmdSAdd
expect enabled fraSales2.cmdSDelete
click fraSales2.cmdSDelete
expect nomsg
expect fraSales2.txtSInvoice.Text == ""
)scn";
}

// A dine-in with its one Soda on the order pad, not finished.
constexpr const char* kRestaurant = R"scn(sql "INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')"
sql "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'T', 0.5, 'Drinks', '1')"
)scn";
constexpr const char* kOrderPadItem = R"scn(click fraMenu.cmdSales
click fraSales2.cmdMgr
click fraSales2.cmdNewSale
click fraSaleType.cmdDine
click fraSaleType.Command1
click fraQuick.cmdItem(1)
expect sql "SELECT count(*) FROM tblsales" == "1"
)scn";

// Till B's check-out of the ticket it opened: pending, CHECK OUT enabled,
// paid in cash.
constexpr const char* kCheckOut = R"scn(expect fraSales2.lblStatus.Caption == "Pending"
expect enabled fraSales2.cmdReceipt
click fraSales2.cmdReceipt
click fraReceipt.cmdCash
type fraReceipt.txtReceived "20"
click fraReceipt.Command2
expect msg "CHECK-OUT COMPLETED, THANK YOU"
)scn";

enum class Engine { File, Server };

class KilledTill : public ::testing::TestWithParam<Engine> {
 protected:
  KilledTill(const char* shop, const char* tillA) : shopRows_(shop), tillAScript_(tillA) {}
  void SetUp() override {
    database_ = testing::ShopDatabase(
        {.onServer = GetParam() == Engine::Server, .file = shop_.path() / "shop.mdb", .newFile = true}, server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    // Till A is made before any connection of this process: it adds the
    // line, says so, and waits to be killed.
    if (::pipe(added_) != 0) FAIL() << "no pipe";
    tillA_ = testing::Child([this] {
      WalkTerminal a(folderA_.path(), database_, shopRows_);
      a.runner().run(script::parseScript(std::string(tillAScript_) + "\n", "till A"));
      if (::write(added_[1], "x", 1) != 1) std::_Exit(1);
      for (;;) ::pause();
    });
  }
  void TearDown() override {
    if (tillA_ > 0 && !killed_) {
      ::kill(tillA_, SIGKILL);
      testing::ExitCode(tillA_);
    }
  }
  // Till A killed once its line is stored; false when it never got there.
  bool killAfterItsLine() {
    pollfd wait{added_[0], POLLIN, 0};
    char word = 0;
    const bool added = ::poll(&wait, 1, 120000) == 1 && ::read(added_[0], &word, 1) == 1;
    ::kill(tillA_, SIGKILL);
    killed_ = testing::ExitCode(tillA_) == -1;
    return added && killed_;
  }

  // The one ticket the killed till left, as its number.
  std::string leftTicket() {
    const auto db = Database::open(database_);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblreceipt WHERE Status IS NULL AND PayMethod IS NULL").toInt64(), 1);
    return db->scalar("SELECT ID FROM tblreceipt").toTextOrEmpty();
  }

  const char* shopRows_;
  const char* tillAScript_;
  std::optional<ServerDatabase> server_;
  TempFolder shop_, folderA_, folderB_;
  std::string database_;
  int added_[2] = {-1, -1};
  pid_t tillA_ = -1;
  bool killed_ = false;
};

class KilledTillTicket : public KilledTill {
 protected:
  KilledTillTicket() : KilledTill(kShop, kAddItem) {}
};

class KilledRestaurantTill : public KilledTill {
 protected:
  KilledRestaurantTill() : KilledTill(kRestaurant, kOrderPadItem) {}
  // The ticket left is paid, under the manager who checked it out.
  void expectPaid(const std::string& ticket) {
    const auto db = Database::open(database_);
    EXPECT_EQ(db->scalar("SELECT Status || '|' || PayMethod || '|' || Employee FROM tblreceipt WHERE ID = ?1",
                         {Variant(ticket)})
                  .toTextOrEmpty(),
              "Paid|Cash|Manager");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblreceipt").toInt64(), 1);
  }
};

TEST_P(KilledTillTicket, IsOpenedFromTheInvoiceSearchAndDeletedWithItsStockGivenBack) {
  ASSERT_TRUE(killAfterItsLine());
  const std::string ticket = [&] {
    const auto db = Database::open(database_);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblreceipt WHERE trim(ifnull(Status, '')) = ''").toInt64(), 1);
    return db->scalar("SELECT ID FROM tblreceipt").toTextOrEmpty();
  }();
  WalkTerminal b(folderB_.path(), database_);
  b.runner().run(script::parseScript(OpenAndDelete(ticket), "till B"));
  const auto db = Database::open(database_);
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblreceipt").toInt64(), 0);
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblsales").toInt64(), 0);
  EXPECT_EQ(db->scalar("SELECT Onhand FROM tblingredlist WHERE ItemID = 'A100'").toDouble(), 5);
}

// The sales screen's search (pressed as the windows that open a ticket by
// number press it) opens it pending, for check-out.
TEST_P(KilledRestaurantTill, IsFinishedFromTheSalesScreensSearch) {
  ASSERT_TRUE(killAfterItsLine());
  const std::string ticket = leftTicket();
  WalkTerminal b(folderB_.path(), database_);
  b.runner().run(script::parseScript("click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"" +
                                         ticket + "\"\nset fraSales2.cmdSearch True\n" + kCheckOut,
                                     "till B"));
  expectPaid(ticket);
}

// The manager's pending list holds it, and its Edit Ticket hands it over
// pending, for check-out.
TEST_P(KilledRestaurantTill, IsFinishedFromThePendingList) {
  ASSERT_TRUE(killAfterItsLine());
  const std::string ticket = leftTicket();
  WalkTerminal b(folderB_.path(), database_);
  b.runner().run(script::parseScript(
      "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdPending\n"
      "expect fraDisplay3.flxg.Rows == \"2\"\nexpect fraDisplay3.flxg.TextMatrix(1,2) == \"" +
          ticket + "\"\ngrid fraDisplay3.flxg 1 0\nclick fraDisplay3.Command2\nexpect unloaded fraDisplay3\n" +
          kCheckOut,
      "till B"));
  expectPaid(ticket);
}

const auto kEngineName = [](const ::testing::TestParamInfo<Engine>& e) {
  return e.param == Engine::File ? "File" : "Server";
};
INSTANTIATE_TEST_SUITE_P(Engines, KilledTillTicket, ::testing::Values(Engine::File, Engine::Server), kEngineName);
INSTANTIATE_TEST_SUITE_P(Engines, KilledRestaurantTill, ::testing::Values(Engine::File, Engine::Server), kEngineName);

}  // namespace
}  // namespace kelvaro
