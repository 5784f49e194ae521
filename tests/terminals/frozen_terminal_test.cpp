// A terminal frozen inside a write (its process stopped, as a hung computer
// or a debugger stops it) holds none of the shop's locks on a server, at
// whichever exchange of the write it stopped: three tills, each a process of
// its own, log in and sell beside it while it stays stopped, and its session
// holds no lock of the shop's then. (A terminal stopped inside its write's
// transaction would keep the lock until the server ended the idle
// transaction, the other tills waiting for it all that while.) Once it goes
// on, its press ends as any other: stored once, or the user told.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/child_process.h"
#include "fixtures/lock_probe.h"
#include "fixtures/lost_link.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/locking_writes.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::LostSave;
using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

// Each wait of the test is bounded only so that a fault ends it: long
// beside the server's bound on an idle transaction (20 s), never a measure.
constexpr int kBoundSeconds = 120;

// The sellers' cashier on sales duty and their menu items, on the walks'
// tab and on the tab the menu item editor's rows make the first (as they
// leave it, and as its save writes it): made before each try's tills log in,
// as a try's write (the clean-up) may have taken them.
std::vector<std::string> SellersShop() {
  std::vector<std::string> sql = {
      "INSERT INTO tblemployee (EmpID, Name) SELECT 7002, 'Till Cashier' WHERE NOT EXISTS (SELECT 1 FROM "
      "tblemployee WHERE EmpID = 7002)",
      "INSERT INTO tblclock (EmpID, Name, out) SELECT 7002, 'Till Cashier', '' WHERE NOT EXISTS (SELECT 1 FROM "
      "tblclock WHERE EmpID = 7002 AND out = '')",
      "INSERT INTO tblservers (EmpID, Employee, TimeOUT) SELECT 7002, 'Till Cashier', '------------' WHERE NOT "
      "EXISTS (SELECT 1 FROM tblservers WHERE EmpID = 7002)",
  };
  int n = 0;
  for (const char* tab : {"Walk", "Entrees", "ENTREES"}) {
    const std::string plate = "'Till dish " + std::to_string(++n) + "'";
    sql.push_back("INSERT INTO tblplates (plate, price, Tax, cost, quick, menuID) SELECT " + plate + ", 2, 'T', 0.5, '" +
                  tab + "', '1' WHERE NOT EXISTS (SELECT 1 FROM tblplates WHERE plate = " + plate + ")");
  }
  return sql;
}
// Their item in a shop that sells from its stock.
const std::vector<std::string> kSellersRetailItem = {
    "INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand) SELECT 'TT1', "
    "'Till tool', 'Each', 'Each', '3', 'F', 1000000 WHERE NOT EXISTS (SELECT 1 FROM tblingredlist WHERE ItemID = "
    "'TT1')",
};
// What the sellers stored, taken away before the frozen terminal goes on, so
// that what its write counts is its own.
const std::vector<std::string> kSellersSalesGone = {
    "DELETE FROM tblsales WHERE Invoice IN (SELECT ID FROM tblreceipt WHERE EmpID = 7002)",
    "DELETE FROM tblreceipt WHERE EmpID = 7002",
};

constexpr const char* kCheckOut =
    "click fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\ntype fraReceipt.txtReceived \"100\"\n"
    "click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"\nexpect nomsg\n";

void Run(WalkTerminal& till, const std::string& commands, const char* name) {
  till.runner().run(script::parseScript(commands + "\n", name));
}

// One cash sale of the sellers' item, from the logged-in sales screen.
void Sale(WalkTerminal& till, bool retail) {
  if (retail) {
    Run(till,
        "click fraSales2.cmdNewSale\nselect fraSales2.cboSItem \"Till tool\"\nset fraSales2.txtsQuantity \"1\"\n"
        "click fraSales2.cmdSAdd\n" + std::string(kCheckOut),
        "retail sale");
    return;
  }
  Run(till, "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1", "new sale");
  // The walks' menu (id 1), whatever menus the try's rows added.
  if (const Form* chooser = till.app().forms().find("fraMenuSelect")) {
    const Control* menus = chooser->findControl("cboSelect");
    std::string walks;
    for (int i = 0; menus && i < menus->get("ListCount").toInt64() && walks.empty(); ++i)
      if (const std::array at{i}; menus->get("ItemData", at).toInt64() == 1) walks = menus->get("List", at).toTextOrEmpty();
    Run(till, "select fraMenuSelect.cboSelect \"" + walks + "\"\nclick fraMenuSelect.Command1", "menu");
  }
  // A sellers' item, on whichever tab of the pad it is.
  const Form* pad = till.app().forms().find("fraQuick");
  int slot = 0;
  for (int i = 1; pad && i <= 16 * 21 && slot == 0; ++i)
    if (const Control* item = pad->findControl("cmdItem", i);
        item && item->get("Caption").toTextOrEmpty().starts_with("TILL DISH"))
      slot = i;
  if (slot == 0) {
    std::string seen = "open:";
    for (const Form* form : till.app().forms().loadedForms()) seen += " " + form->name();
    for (const DialogRecord& box : dynamic_cast<ScriptedDialogs&>(till.app().dialogs()).messages())
      seen += "; box: " + box.text;
    throw std::runtime_error("the pad shows no item of the sellers (" + seen + ")");
  }
  const std::string tab = "click fraQuick.cmdTab(" + std::to_string((slot - 1) / 21 + 1) + ")\n";
  Run(till,
      (pad->findControl("cmdItem", slot)->isShowing() ? "" : tab) + "click fraQuick.cmdItem(" + std::to_string(slot) +
          ")\nclick fraQuick.Command2\n" + kCheckOut,
      "sale");
}

// A terminal of the test's own: a child process, spoken to over a socket
// pair (a byte each way). Whatever way the test ends, a child still there is
// let go on and killed.
class Terminal {
 public:
  // `work` runs in the child with its end of the pair; what it throws is
  // written to `folder`/failure.
  Terminal(const fs::path& folder, const std::function<void(int)>& work) : folder_(folder) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return;
    pid_ = testing::Child([&] {
      ::close(pair[0]);
      try {
        work(pair[1]);
      } catch (const std::exception& e) {
        std::ofstream(folder / "failure") << e.what();
        throw;
      }
    });
    ::close(pair[1]);
    channel_ = pair[0];
  }
  ~Terminal() {
    if (pid_ > 0) {
      ::kill(pid_, SIGCONT);
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (channel_ >= 0) ::close(channel_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  bool say(char c) const { return ::write(channel_, &c, 1) == 1; }
  // The child's next byte; 0 when it ended first, or sent none within the bound.
  char hear() const {
    pollfd wait{channel_, POLLIN, 0};
    char c = 0;
    if (::poll(&wait, 1, kBoundSeconds * 1000) == 1 && ::read(channel_, &c, 1) == 1) return c;
    return 0;
  }
  // The port the child sends after its 'h'; 0 when it sent none within the bound.
  long long hearPort() const {
    long long port = 0;
    pollfd wait{channel_, POLLIN, 0};
    if (::poll(&wait, 1, kBoundSeconds * 1000) != 1 || ::read(channel_, &port, sizeof port) != sizeof port) return 0;
    return port;
  }
  // Whether the child has sent a byte not yet heard, without waiting.
  bool spoke() const {
    pollfd wait{channel_, POLLIN, 0};
    return ::poll(&wait, 1, 0) == 1;
  }
  void stop() const { ::kill(pid_, SIGSTOP); }
  void resume() const { ::kill(pid_, SIGCONT); }
  // The child's exit code; -1 when it was killed or did not end within the bound.
  int wait() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kBoundSeconds);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // What the child threw, if it did.
  std::string failure() const {
    std::ifstream in(folder_ / "failure");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
  int channel_ = -1;
};

// In a child: says `c` (and `more`), then waits for the word to go on.
void SayAndAwait(int channel, char c, const std::string& more = "") {
  const std::string said = c + more;
  char go = 0;
  if (::write(channel, said.data(), said.size()) != static_cast<ssize_t>(said.size()) ||
      ::read(channel, &go, 1) != 1 || go != 'g')
    throw std::runtime_error("the test went away");
}

// A till that starts and says 'r'; told to go, it logs its cashier in and
// sells two sales, saying 's' after each.
void Seller(const fs::path& folder, const std::string& server, bool retail, int channel) {
  WalkTerminal till(folder, server);
  SayAndAwait(channel, 'r');
  Run(till, "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7002\"\nclick fraSales2.cmdLogin", "log-in");
  for (int sale = 0; sale < 2; ++sale) {
    Sale(till, retail);
    if (::write(channel, "s", 1) != 1) throw std::runtime_error("the test went away");
  }
}

// The terminal to be frozen: started (through the proxy, or straight to the
// server), the write's window readied as try `n`, it says 'r'; told to go it
// presses, writes the texts of the boxes the press showed to `folder`/boxes,
// and says 'd'. With `pauseAt`, its connection pauses that exchange with its
// answer held (lost_link.h): it says 'h' and its session's port, and waits
// for the word to go on.
void Presser(const fs::path& folder, const std::string& address, const std::string& server, const LostSave& save,
             int n, int channel, long long pauseAt = -1) {
  WalkTerminal user(folder, address);
  const auto db = Database::open(server);
  testing::ReadyToPress(user, *db, save, n);
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  SayAndAwait(channel, 'r');
  {
    std::optional<testing::LostLink> paused;
    if (pauseAt >= 0)
      paused.emplace("pause-answer-after " + std::to_string(pauseAt), [channel](long long port) {
        SayAndAwait(channel, 'h', std::string(reinterpret_cast<const char*>(&port), sizeof port));
      });
    user.runner().run(testing::PressOf(save));
  }
  std::ofstream boxes(folder / "boxes");
  const std::vector<DialogRecord> shown = dialogs.messages();
  for (std::size_t i = before; i < shown.size(); ++i) boxes << shown[i].text << "\n";
  boxes.close();
  if (::write(channel, "d", 1) != 1) throw std::runtime_error("the test went away");
}

// Three tills beside the terminal to be frozen, each started.
class Sellers {
 public:
  Sellers(const fs::path& folder, const std::string& server, bool retail) {
    for (int s = 0; s < 3; ++s) {
      const fs::path home = folder / ("seller" + std::to_string(s));
      fs::create_directories(home);
      tills_.push_back(std::make_unique<Terminal>(home, [&, home](int channel) { Seller(home, server, retail, channel); }));
    }
  }
  // "" once every till has started; else what stopped one.
  std::string started() const {
    for (const auto& till : tills_)
      if (till->hear() != 'r') return "a till did not start: " + till->failure();
    return "";
  }
  // Each till logs in and sells two sales: "" once every sale was
  // completed, else what stopped one.
  std::string sell() const {
    for (const auto& till : tills_)
      if (!till->say('g')) return "a till went away";
    for (const auto& till : tills_)
      for (int sale = 0; sale < 2; ++sale)
        if (till->hear() != 's') return "a till did not sell: " + till->failure();
    for (const auto& till : tills_)
      if (till->wait() != 0) return "a till failed: " + till->failure();
    return "";
  }

 private:
  std::vector<std::unique_ptr<Terminal>> tills_;
};

using testing::LookAtSession;
using testing::SessionSeen;

std::string Said(const SessionSeen& session) {
  return session.found ? session.state + ", holding [" + session.locks + "], last: " + session.query
                       : "its session is gone (the server ended it)";
}

// What the stopped terminal's session held up, looked at as it stopped and
// again once the tills beside it had sold: "" for nothing. A session may
// stand idle in a transaction that holds none of the shop's locks (a read's
// snapshot, or a transaction a failed statement ended, its ROLLBACK to come),
// which the server's bound on an idle transaction may end meanwhile. One
// that holds a lock of the shop's held up the tills; so did one gone that
// stood in no transaction as it stopped (it took the lock after that look).
std::string HeldUp(const SessionSeen& stopped, const SessionSeen& sold) {
  if (!stopped.locks.empty()) return "as it stopped: " + Said(stopped);
  if (sold.found) return sold.locks.empty() ? "" : "once the tills sold: " + Said(sold);
  if (stopped.found && stopped.state.starts_with("idle in transaction")) return "";
  return Said(sold) + "; as it stopped: " + Said(stopped);
}

// The stopped terminal's session once the server is done with what reached
// it: an exchange sent whole before the stop may reach the server in parts
// under load, its lock taken by the first while the rest, its COMMIT with
// it, is still on its way; looked at again while it is at work holding a
// lock. A session that waits on the terminal for the rest of its exchange
// still holds it at the last look.
SessionSeen LookOnceArrived(const std::string& server, long long port) {
  SessionSeen seen = LookAtSession(server, port);
  for (int look = 0; look < 50 && seen.found && !seen.locks.empty() && seen.state == "active"; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    seen = LookAtSession(server, port);
  }
  return seen;
}

// Statements on a connection of their own, closed before the test makes a
// terminal (no connection of the test may be open when a child is made).
void Execute(const std::string& server, const std::vector<std::string>& statements) {
  const auto db = Database::open(server);
  for (const std::string& sql : statements) db->execute(sql);
}

// Beside the terminal stopped inside its press, its session's port `port`,
// every till sells (its cashier and items made again, as the write may have
// taken them); and the stopped terminal's session holds none of the shop's
// locks: the tills waited for nothing of it. Let go on (`goOn`), its press
// ends as any other: stored once, or the user told.
void SellBesideTheStopped(Terminal& user, const Sellers& sellers, const std::string& server, long long port,
                          bool retail, const std::function<void()>& goOn, const fs::path& userFolder,
                          const LostSave& save, int try_) {
  const SessionSeen stopped = LookOnceArrived(server, port);
  Execute(server, SellersShop());
  if (retail) Execute(server, kSellersRetailItem);
  EXPECT_EQ(sellers.sell(), "");
  EXPECT_EQ(HeldUp(stopped, LookAtSession(server, port)), "");
  Execute(server, kSellersSalesGone);

  goOn();
  ASSERT_EQ(user.hear(), 'd') << "the press did not end: " << user.failure();
  EXPECT_EQ(user.wait(), 0) << user.failure();
  const std::string boxes = [&] {
    std::ifstream in(userFolder / "boxes");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const std::int64_t stored = [&] {
    const auto db = Database::open(server);
    return testing::StoredTimes(*db, save, try_);
  }();
  // Told: the lost connection's box, or that nothing was stored.
  const bool told = boxes.find("connection") != std::string::npos || boxes.find("stored") != std::string::npos;
  EXPECT_TRUE(stored == 1 || (stored == 0 && told)) << "stored " << stored << " times; boxes:\n" << boxes;
}

// Whether the shop, as the try's rows left it, sells from its stock.
bool Retail(const std::string& server) {
  const auto db = Database::open(server);
  return db->scalar("SELECT count(*) FROM tblBusiness WHERE Business = 'Retail'").toInt64() > 0;
}

// Stopped at each exchange inside its own connection: the answer held there
// once the server answered it whole, the terminal stopped while it waits.
class FrozenTerminal : public ::testing::TestWithParam<LostSave> {};

TEST_P(FrozenTerminal, StoppedAtEachExchangeItHoldsUpNoTill) {
  const LostSave& save = GetParam();
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const std::string server = shop.db().tcpAddress();
  // A terminal that waits long for a silent answer, as in the held-lock test.
  const std::string address = shop.directAddress() + "&connect_timeout=60";
  int n = 0;
  long long exchanges = 0;
  {
    const auto db = Database::open(server);
    testing::CountPressExchanges(shop.proxy(), address, *db, save, n, &exchanges);
  }
  ASSERT_GT(exchanges, 0);
  for (long long after = 0; after < exchanges; ++after) {
    const std::string where = save.name + std::string(", stopped at exchange ") + std::to_string(after);
    SCOPED_TRACE(where);
    TempFolder folder;
    const fs::path userFolder = folder / "user";
    fs::create_directories(userFolder);
    const int try_ = ++n;
    Terminal user(userFolder,
                  [&](int channel) { Presser(userFolder, address, server, save, try_, channel, after); });
    ASSERT_EQ(user.hear(), 'r') << "the write's window was not readied: " << user.failure();
    const bool retail = Retail(server);
    const Sellers sellers(folder.path(), server, retail);
    ASSERT_EQ(sellers.started(), "");

    // The press paused at the exchange, the server done with it; the
    // terminal stopped there.
    ASSERT_TRUE(user.say('g'));
    const char said = user.hear();
    if (said == 'd') {
      // A later try's press may take fewer exchanges than the one counted;
      // the first is always held.
      EXPECT_GT(after, 0) << "the link was not held";
      ASSERT_EQ(user.wait(), 0) << user.failure();
      continue;
    }
    ASSERT_EQ(said, 'h') << user.failure();
    const long long port = user.hearPort();
    ASSERT_GT(port, 0);
    user.stop();
    SellBesideTheStopped(
        user, sellers, server, port, retail,
        [&] {
          user.resume();
          user.say('g');
        },
        userFolder, save, try_);
  }
}

// The same, the answer held by the proxy between the terminal and the
// server: the check that a hold inside the connection is the network's.
class FrozenTerminalThroughTheProxy : public ::testing::TestWithParam<LostSave> {};

TEST_P(FrozenTerminalThroughTheProxy, StoppedAtEachExchangeItHoldsUpNoTill) {
  const LostSave& save = GetParam();
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  testing::PgProxy& proxy = shop.proxy();
  const std::string server = shop.db().tcpAddress();
  // A terminal that waits long for a silent answer, as in the held-lock test.
  const std::string address = shop.address() + "&connect_timeout=60";
  int n = 0;
  const long long exchanges = [&] {
    const auto db = Database::open(server);
    return testing::CountPressExchanges(proxy, address, *db, save, n);
  }();
  ASSERT_GT(exchanges, 0);
  for (long long after = 0; after < exchanges; ++after) {
    const std::string where = save.name + std::string(", stopped at exchange ") + std::to_string(after);
    SCOPED_TRACE(where);
    TempFolder folder;
    const fs::path userFolder = folder / "user";
    fs::create_directories(userFolder);
    const int try_ = ++n;
    Terminal user(userFolder, [&](int channel) { Presser(userFolder, address, server, save, try_, channel); });
    ASSERT_EQ(user.hear(), 'r') << "the write's window was not readied: " << user.failure();
    // The sellers sell what the shop, as the try's rows left it, sells.
    const bool retail = Retail(server);
    const Sellers sellers(folder.path(), server, retail);
    ASSERT_EQ(sellers.started(), "");

    // The press held at the exchange, the server done with it; the terminal
    // stopped there and its answer let go to it.
    ASSERT_EQ(proxy.command("hold-answer-after " + std::to_string(after)), "ok");
    ASSERT_TRUE(user.say('g'));
    long long port = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kBoundSeconds);
    while ((port = proxy.settledPort()) <= 0 && !user.spoke() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A press held at an exchange waits for its answer and can't end: a
    // link held once the terminal said its press ended holds what it sends
    // as it closes, its session ending with it.
    const bool ended = port > 0 && user.spoke();
    if (port > 0 && !ended) user.stop();
    ASSERT_EQ(proxy.command("thaw"), "ok");
    if (port <= 0 || ended) {
      // A later try's press may take fewer exchanges than the one counted
      // (a long one's answers come as its rows arrive); the first is always
      // held.
      EXPECT_GT(after, 0) << "the link was not held";
      ASSERT_EQ(user.wait(), 0) << user.failure();
      continue;
    }
    SellBesideTheStopped(user, sellers, server, port, retail, [&] { user.resume(); }, userFolder, save, try_);
  }
}

// The check itself: a terminal stopped inside a transaction it left open
// (the write lock taken, a read answered) is found holding it, the tills
// beside it having waited until the server ended its session.
TEST(FrozenTerminalCheck, FindsATerminalStoppedInsideItsTransaction) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const std::string server = shop.db().tcpAddress();
  Execute(server, SellersShop());
  TempFolder folder;
  Terminal holder(folder.path(), [&](int channel) {
    const auto db = Database::open(server);
    Database::Transaction write(*db);
    db->scalar("SELECT count(*) FROM tblreceipt");
    SayAndAwait(channel, 'r');
  });
  ASSERT_EQ(holder.hear(), 'r') << holder.failure();
  holder.stop();
  const long long port = Database::open(server)
                             ->scalar("SELECT client_port FROM pg_stat_activity WHERE datname = current_database() "
                                      "AND state = 'idle in transaction'")
                             .toInt64();
  ASSERT_GT(port, 0);
  const SessionSeen stopped = LookAtSession(server, port);
  const Sellers sellers(folder.path(), server, false);
  sellers.started();
  sellers.sell();
  const SessionSeen sold = LookAtSession(server, port);
  EXPECT_EQ(stopped.locks, "write_turn");
  EXPECT_FALSE(sold.found);
  EXPECT_NE(HeldUp(stopped, sold), "");
}

// A ticket's write and a write under the write lock, stopped both ways.
std::vector<LostSave> ThroughTheProxyToo() {
  std::vector<LostSave> writes;
  for (const LostSave& save : testing::LockingWrites())
    if (std::string(save.name) == "Refund" || std::string(save.name) == "ExpenseAdd") writes.push_back(save);
  return writes;
}

std::string NameOf(const ::testing::TestParamInfo<LostSave>& kind) { return kind.param.name; }

INSTANTIATE_TEST_SUITE_P(Writes, FrozenTerminal, ::testing::ValuesIn(testing::LockingWrites()), NameOf);
INSTANTIATE_TEST_SUITE_P(Writes, FrozenTerminalThroughTheProxy, ::testing::ValuesIn(ThroughTheProxyToo()), NameOf);

}  // namespace
}  // namespace kelvaro
