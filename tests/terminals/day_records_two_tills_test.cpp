// Two terminals, each a program of its own on one shop (a file, or a server
// reached over TCP), each with a window open on one driver's day record
// before either presses: two drop windows, and a close-out beside a drop
// window. Pressed one after the other in either order, or at the same
// moment, what one stores is never undone by the other: the other stores
// nothing and says so, and the record's total is always the sum of its
// drops.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "fixtures/child_process.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

constexpr const char* kDropWindow =
    "show fraCollect\nset fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Sam Server\"\n";
// A drop window's drop typed into box `box` and saved.
std::string Drop(int box, const char* amount) {
  const std::string cell = "fraCollect.txtCashdrop(" + std::to_string(box) + ")";
  return "set " + cell + " \"\"\ntype " + cell + " \"" + amount + "\"\nclick fraCollect.cmdSaveCashdrop\n";
}

// A terminal of its own: `open` run, then, once told to, `press`; the boxes
// the press showed written to its folder's "boxes.txt".
class Till {
 public:
  Till(const std::string& database, std::string open, std::string press) {
    if (::pipe(ready_) != 0 || ::pipe(go_) != 0) return;
    pid_ = testing::Child([&, open = std::move(open), press = std::move(press)] {
      WalkTerminal till(folder_.path(), database);
      till.runner().run(script::parseScript(open, "open"));
      auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
      const std::size_t before = dialogs.messages().size();
      if (::write(ready_[1], "r", 1) != 1) std::_Exit(2);
      char word = 0;
      if (::read(go_[0], &word, 1) != 1) std::_Exit(2);
      till.runner().run(script::parseScript(press, "press"));
      std::ofstream boxes(folder_ / "boxes.txt");
      const std::vector<DialogRecord> all = dialogs.messages();
      for (std::size_t i = before; i < all.size(); ++i) boxes << all[i].text << "\n";
    });
  }
  ~Till() {
    if (pid_ > 0 && !done_) {
      ::kill(pid_, SIGKILL);
      testing::ExitCode(pid_);
    }
  }
  bool ready() {
    pollfd wait{ready_[0], POLLIN, 0};
    char word = 0;
    return pid_ > 0 && ::poll(&wait, 1, 120000) == 1 && ::read(ready_[0], &word, 1) == 1;
  }
  void go() { ASSERT_EQ(::write(go_[1], "g", 1), 1); }
  // Its exit code, once it has pressed and ended.
  int end() {
    done_ = true;
    return testing::ExitCode(pid_);
  }
  std::string boxes() const {
    std::ostringstream text;
    text << std::ifstream(folder_ / "boxes.txt").rdbuf();
    return text.str();
  }

 private:
  TempFolder folder_;
  int ready_[2] = {-1, -1}, go_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool done_ = false;
};

enum class Order { AFirst, BFirst, SameMoment };

struct Run {
  bool onServer;
  Order order;
};

class DayRecordTwoTills : public ::testing::TestWithParam<Run> {
 protected:
  void SetUp() override {
    database_ = testing::ShopDatabase(
        {.onServer = GetParam().onServer, .file = shop_.path() / "shop.mdb", .newFile = true}, server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    const auto db = Database::open(database_);
    db->execute("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 0)");
    db->execute(
        "INSERT INTO tblreceipt (ID, Date, Time, SaleType, PayMethod, Total, EmpID, Employee, collected, Delivered) "
        "VALUES (201, '12/17/2026', '5:00:00 PM', 'Pick-Up', 'Cash', 150, 12, 'Sam Server', 'No', 'Yes')");
    db->execute(
        "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
        "('12/17/2026', 'Sam Server', '12', '40', '0', '0', '0', '0', '0', '40', 'No')");
  }
  // Both tills' windows open, `meanwhile` run, then their presses in the
  // run's order.
  void press(Till& a, Till& b, const std::function<void()>& meanwhile = {}) {
    ASSERT_TRUE(a.ready());
    ASSERT_TRUE(b.ready());
    if (meanwhile) meanwhile();
    switch (GetParam().order) {
      case Order::AFirst:
        a.go();
        EXPECT_EQ(a.end(), 0);
        b.go();
        EXPECT_EQ(b.end(), 0);
        break;
      case Order::BFirst:
        b.go();
        EXPECT_EQ(b.end(), 0);
        a.go();
        EXPECT_EQ(a.end(), 0);
        break;
      case Order::SameMoment:
        a.go();
        b.go();
        EXPECT_EQ(a.end(), 0);
        EXPECT_EQ(b.end(), 0);
        break;
    }
  }
  std::string record() {
    return Database::open(database_)
        ->scalar("SELECT CD1 || ',' || CD2 || ',' || CD3 || ',' || CDT || ',' || Closed FROM tblDriver")
        .toTextOrEmpty();
  }

  std::optional<ServerDatabase> server_;
  TempFolder shop_;
  std::string database_;
};

constexpr const char* kStored = "CASH DROP COMPLETE.\n";
constexpr const char* kChanged =
    "The cash drops of Sam Server were changed at another terminal while they were shown: nothing was stored. They "
    "are shown as they now stand.\n";

TEST_P(DayRecordTwoTills, TwoDropWindowsOfOneDriverLoseNoDrop) {
  Till a(database_, kDropWindow, Drop(1, "20"));
  Till b(database_, kDropWindow, Drop(2, "30"));
  press(a, b);
  const std::string stored = record();
  const bool aStood = a.boxes() == kStored;
  EXPECT_TRUE(aStood ? b.boxes() == kChanged : a.boxes() == kChanged && b.boxes() == kStored)
      << a.boxes() << "|" << b.boxes();
  EXPECT_EQ(stored, aStood ? "40,20,0,60,No" : "40,0,30,70,No");
  if (GetParam().order != Order::SameMoment) {
    EXPECT_EQ(aStood, GetParam().order == Order::AFirst);
  }
}

TEST_P(DayRecordTwoTills, ACloseOutBesideADropStoresWhatItShowed) {
  // The print question takes its default.
  Till a(database_,
         "show fraCollect\nselect fraCollect.cboEmployee \"Sam Server\"\ntype fraCollect.txtAmount \"110\"\n",
         "click fraCollect.cmdComplete\n");
  Till b(database_, kDropWindow, Drop(1, "10"));
  press(a, b);
  const std::string stored = record();
  const bool closed = a.boxes() == "Employee Close Out Is Complete, Print Close-Out Report ?\n";
  if (closed) {
    // The drop came to a closed record: nothing of it stored.
    EXPECT_EQ(b.boxes(), "There Is No Open Cash Drop Record For This Employee Today.\n");
    EXPECT_EQ(stored, "40,0,0,40,Yes");
  } else {
    EXPECT_EQ(a.boxes(),
              "The cash drops of Sam Server were changed at another terminal: nothing was stored. The close-out is "
              "shown as it now stands.\n");
    EXPECT_EQ(b.boxes(), kStored);
    EXPECT_EQ(stored, "40,10,0,50,No");
  }
  if (GetParam().order != Order::SameMoment) {
    EXPECT_EQ(closed, GetParam().order == Order::AFirst);
  }
}

// Both drop windows listed the driver's record, closed since: each New Cash
// Drop opens a record for the driver while none is open. One is opened,
// never two, and neither press tells of anything: the later one finds it
// open and adds nothing.
TEST_P(DayRecordTwoTills, TwoNewDropPressesOpenOneRecord) {
  constexpr const char* kNewDrop = "set fraCollect.cmdNewDrop True\n";
  Till a(database_, kDropWindow, kNewDrop);
  Till b(database_, kDropWindow, kNewDrop);
  press(a, b, [&] { Database::open(database_)->execute("UPDATE tblDriver SET Closed = 'Yes'"); });
  EXPECT_EQ(a.boxes() + b.boxes(), "");
  EXPECT_EQ(Database::open(database_)->scalar("SELECT count(*) FROM tblDriver WHERE Closed = 'No'"), Variant(1));
  EXPECT_EQ(Database::open(database_)->scalar("SELECT count(*) FROM tblDriver"), Variant(2));
}

// The drop window showing the driver's record, closed since, and a new one
// opened at another terminal with a drop: New Cash Drop adds none and shows
// the open record as it stands.
TEST_P(DayRecordTwoTills, ANewDropOverARecordOpenedElsewhereShowsIt) {
  if (GetParam().order != Order::AFirst) GTEST_SKIP() << "one terminal presses: the order is the file's or server's";
  Till a(database_, kDropWindow,
         "set fraCollect.cmdNewDrop True\nexpect fraCollect.lblCDStatus.Caption == \"UPDATE\"\n"
         "expect fraCollect.txtCashdrop(0).Text == \"25.00\"\nexpect fraCollect.txtTotalCashdrop.Text == \"25.00\"\n");
  ASSERT_TRUE(a.ready());
  const auto db = Database::open(database_);
  db->execute("UPDATE tblDriver SET Closed = 'Yes'");
  db->execute(
      "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
      "('12/17/2026', 'Sam Server', '12', '25', '0', '0', '0', '0', '0', '25', 'No')");
  a.go();
  EXPECT_EQ(a.end(), 0);
  EXPECT_EQ(a.boxes(), "");
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblDriver"), Variant(2));
}

// The drop window open on the record, another terminal's write before its
// press: a drop that held no value given one, or a drop's text alone
// changed ("40" to "40.0"): the press stores nothing and says so.
TEST_P(DayRecordTwoTills, ADropWindowStoresNothingOverARecordChangedByTextAlone) {
  if (GetParam().order != Order::AFirst) GTEST_SKIP() << "one terminal presses: the order is the file's or server's";
  const struct {
    const char* what;
    const char* before;     // the record as the window reads it
    const char* elsewhere;  // the other terminal's write
    const char* after;      // CD1,CD2,CD3,CDT,Closed as it stands
  } cases[] = {
      {"Null to a value", "UPDATE tblDriver SET CD2 = NULL", "UPDATE tblDriver SET CD2 = '0'", "40,0,0,40,No"},
      {"a drop's text alone", nullptr, "UPDATE tblDriver SET CD1 = '40.0'", "40.0,0,0,40,No"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto db = Database::open(database_);
    db->execute("UPDATE tblDriver SET CD1 = '40', CD2 = '0', CD3 = '0', CDT = '40', Closed = 'No'");
    if (c.before) db->execute(c.before);
    Till a(database_, kDropWindow, Drop(3, "30"));
    ASSERT_TRUE(a.ready());
    Database::open(database_)->execute(c.elsewhere);
    a.go();
    EXPECT_EQ(a.end(), 0);
    EXPECT_EQ(a.boxes(), kChanged);
    EXPECT_EQ(record(), c.after);
  }
}

std::string RunName(const ::testing::TestParamInfo<Run>& info) {
  static constexpr const char* kOrders[] = {"AFirst", "BFirst", "SameMoment"};
  return std::string(info.param.onServer ? "Server" : "File") + kOrders[static_cast<int>(info.param.order)];
}

INSTANTIATE_TEST_SUITE_P(Runs, DayRecordTwoTills,
                         ::testing::Values(Run{false, Order::AFirst}, Run{false, Order::BFirst},
                                           Run{false, Order::SameMoment}, Run{true, Order::AFirst},
                                           Run{true, Order::BFirst}, Run{true, Order::SameMoment}),
                         RunName);

}  // namespace
}  // namespace kelvaro
