// Nobody sells off sales duty, on the file and on a server: an employee
// logged in at till A and closed out and clocked out at till B (a program
// instance of its own, killed once it is done) is refused at A's next NEW
// SALE, which adds no ticket, and at A's FINISH of a sale started before,
// which stores no payment; either way A logs her out. B's close-out names
// that sale as still open before it closes her out, and the ticket left is
// finished at A by the manager from the sales screen's search.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

#include "app/script/script_parser.h"
#include "fixtures/child_process.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "sales/sale_calls.h"
#include "terminals/two_tills.h"

namespace kelvaro {
namespace {

using testing::Engine;
using testing::TempFolder;
using testing::WalkTerminal;

// Ann Lee clocked in and on sales duty with no sales, and a menu item.
constexpr const char* kShop = R"scn(sql "INSERT INTO tblemployee (EmpID, Name) VALUES (31, 'Ann Lee')"
sql "INSERT INTO tblclock (EmpID, Name, Date, [In], out) VALUES (31, 'Ann Lee', '12/17/2026', '5:00 PM', '')"
sql "INSERT INTO tblservers (EmpID, Employee, bank, Duty, TimeOUT) VALUES (31, 'Ann Lee', 0, 'Cashier', '------------')"
sql "INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')"
sql "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'T', 0.5, 'Drinks', '1')"
)scn";

constexpr const char* kLogIn = R"scn(click fraMenu.cmdSales
set fraSales2.txtEmpID "31"
click fraSales2.cmdLogin
expect nomsg
expect fraSales2.lblEmployee.Caption == "Ann Lee"
)scn";

constexpr const char* kNewSale = "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n";

// Till B closes Ann out with nothing to collect, then clocks her out; with
// her sale open at A (ticket 1), the close-out names it and is told to go on.
constexpr const char* kOpenSaleNamed =
    "expect msg \"Sales Never Checked Out Are Still Open (Invoice # 1: no employee's, listed in the manager's All "
    "Pending Sales). Close Out Ann Lee Anyway ?\" title \"Open Sales\"\n";
std::string CloseOut(bool saleOpen) {
  return std::string(R"scn(show fraCollect
select fraCollect.cboEmployee "Ann Lee"
type fraCollect.txtAmount "0"
type fraCollect.txtTips "0"
)scn") + (saleOpen ? "answer Yes\n" : "") + R"scn(answer No
click fraCollect.cmdComplete
)scn" + (saleOpen ? kOpenSaleNamed : "") + R"scn(expect sql "SELECT count(*) FROM tblservers" == "0"
close fraCollect
click fraMenu.Command2
set fraSignIN.txtID "31"
click fraSignIN.Command1
expect sql "SELECT count(*) FROM tblclock WHERE out = ''" == "0"
)scn";
}

std::string Refused() {
  return std::string("expect msg \"") + kOffDutyRefusal + "\" title \"" + kOffDutyTitle +
         "\"\nexpect fraSales2.cmdLogin.Caption == \"Log IN\"\nexpect fraSales2.lblEmployee.Caption == \"\"\n";
}

class OffDutySale : public testing::TwoTillShop<> {
 protected:
  void SetUp() override {
    openShop(GetParam());
    if (IsSkipped()) return;
    // Till B is made before any connection of this process: it waits for
    // the word to close Ann out, says when it has, and is killed afterwards.
    if (::pipe(go_) != 0 || ::pipe(done_) != 0) FAIL() << "no pipes";
    tillB_ = testing::Child([this] {
      char word = 0;
      if (::read(go_[0], &word, 1) != 1) std::_Exit(1);
      WalkTerminal b(folderB_.path(), database_);
      b.runner().run(script::parseScript(CloseOut(word == 'o') + "\n", "till B"));
      if (::write(done_[1], "x", 1) != 1) std::_Exit(1);
      for (;;) ::pause();
    });
    a_ = std::make_unique<WalkTerminal>(folderA_.path(), database_, kShop);
  }
  void TearDown() override {
    if (tillB_ > 0) {
      ::kill(tillB_, SIGKILL);
      testing::ExitCode(tillB_);
    }
  }
  void runA(const std::string& commands) { a_->runner().run(script::parseScript(commands + "\n", "till A")); }
  // Till B closes Ann out now (told of her sale open at A); false when it
  // did not get through.
  bool closeOutAtB(bool saleOpen = false) {
    if (::write(go_[1], saleOpen ? "o" : "x", 1) != 1) return false;
    pollfd wait{done_[0], POLLIN, 0};
    char word = 0;
    return ::poll(&wait, 1, 120000) == 1 && ::read(done_[0], &word, 1) == 1;
  }
  Database& db() {
    if (!db_) db_ = Database::open(database_);
    return *db_;
  }

  int go_[2] = {-1, -1}, done_[2] = {-1, -1};
  pid_t tillB_ = -1;
  std::unique_ptr<WalkTerminal> a_;
  std::unique_ptr<Database> db_;
};

TEST_P(OffDutySale, ANewSaleAfterTheCloseOutAtAnotherTerminalIsRefused) {
  runA(kLogIn);
  ASSERT_TRUE(closeOutAtB());
  runA(std::string(kNewSale) + Refused() + "expect unloaded fraSaleType\nexpect fraSales2.Label41.Caption == \"\"");
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt").toInt64(), 0);
}

TEST_P(OffDutySale, ACheckOutAfterTheCloseOutAtAnotherTerminalStoresNothing) {
  runA(std::string(kLogIn) + kNewSale +
       "click fraQuick.cmdItem(1)\nclick fraQuick.Command2\nclick fraSales2.cmdReceipt\nexpect visible fraReceipt\n");
  ASSERT_TRUE(closeOutAtB(true));
  runA("click fraReceipt.cmdCash\ntype fraReceipt.txtReceived \"20\"\nclick fraReceipt.Command2\n" + Refused() +
       "expect unloaded fraReceipt\nexpect enabled fraSales2");
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt WHERE PayMethod IS NULL AND Status IS NULL").toInt64(), 1);
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt").toInt64(), 1);
  // The ticket left with its line and no holder is the manager's to finish.
  runA("click fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"1\"\nset fraSales2.cmdSearch True\n"
       "expect fraSales2.lblStatus.Caption == \"Pending\"\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n"
       "type fraReceipt.txtReceived \"20\"\nclick fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"");
  EXPECT_EQ(db().scalar("SELECT Status || '|' || Employee FROM tblreceipt").toTextOrEmpty(), "Paid|Manager");
}

// Ann logged in on sales at till A is not deleted at the office's
// terminal: the delete names why and stores nothing, and her next sale is
// stored. A duty row left without its employee (a delete that raced her
// log-in) sells nothing: the sale checks its employee as it checks its duty.
TEST_P(OffDutySale, AnEmployeeOnDutyIsNotDeletedAndNoSaleOutlivesHerRow) {
  runA(kLogIn);
  TempFolder folderC;
  WalkTerminal office(folderC.path(), database_);
  office.runner().run(script::parseScript(
      "show fraEmployee2\nexpect fraEmployee2.txtName.Text == \"Ann Lee\"\nanswer Yes\nclick fraEmployee2.cmdDelete\n"
      "expect msg \"Are you sure you want to delete this Employee ?\" title \"Deleting Employee\"\n"
      "expect msg \"Ann Lee is on sales duty and is clocked in: nothing was deleted.\" title \"Deleting Employee\"\n"
      "expect fraEmployee2.txtName.Text == \"Ann Lee\"\n",
      "office"));
  for (const char* table : {"tblemployee", "tblclock", "tblservers"})
    EXPECT_EQ(db().scalar(std::string("SELECT count(*) FROM ") + table).toInt64(), 1) << table;
  runA(std::string(kNewSale) +
       "click fraQuick.cmdItem(1)\nclick fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n"
       "type fraReceipt.txtReceived \"20\"\nclick fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"");
  EXPECT_EQ(db().scalar("SELECT Status || '|' || Employee FROM tblreceipt").toTextOrEmpty(), "Paid|Ann Lee");
  db().execute("DELETE FROM tblemployee");
  runA(std::string(kNewSale) + Refused());
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt").toInt64(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, OffDutySale, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& p) {
                           return p.param == Engine::Server ? "server" : "file";
                         });

}  // namespace
}  // namespace kelvaro
