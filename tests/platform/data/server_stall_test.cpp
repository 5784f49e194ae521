// A terminal whose own link to the server stalls while the server answers
// the other terminals (Wi-Fi failing one till), and connections dropped while
// a terminal sat idle. The network is a proxy of the test's own
// (tests/fixtures/pg_proxy.py).
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "database_fixture.h"
#include "fixtures/lock_probe.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/private_server.h"
#include "platform/data/data_errors.h"
#include "platform/data/kept_rows.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using Type = FieldDef::Type;
using Clock = std::chrono::steady_clock;

int TestServerPort() {
  std::ifstream in(std::string(KELVARO_TEST_SERVER_RUN) + "/port");
  int port = 0;
  in >> port;
  return port;
}

// A TCP address (postgresql://kelvaro@127.0.0.1:PORT/DB) through the proxy.
std::string ThroughProxy(const std::string& address, const testing::PgProxy& proxy) {
  const auto colon = address.rfind(':');
  const auto slash = address.find('/', colon);
  return address.substr(0, colon + 1) + std::to_string(proxy.port()) + address.substr(slash) + "?sslmode=disable";
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One sale: a ticket and its line in one transaction; its ticket's id.
std::int64_t Sell(Database& db, int terminal) {
  Database::Transaction tx(db);
  db.execute("INSERT INTO tblreceipt (Terminal) VALUES (?)", {terminal});
  const std::int64_t ticket = db.lastInsertId();
  db.execute("INSERT INTO tblsales (Invoice) VALUES (?)", {ticket});
  tx.commit();
  return ticket;
}

void MakeTables(Database& db) {
  db.createTable("tblreceipt", {{"ID", Type::Counter}, {"Terminal", Type::Integer}});
  db.createTable("tblsales", {{"ID", Type::Counter}, {"Invoice", Type::Integer}});
}

// The first terminal's link stalls in the middle of its sale, the write lock
// taken, while the server answers everyone else. It gives up within its
// bound (3151, nothing of the sale stored), and the second terminal sells
// within the same bound, not after its lock timeout.
TEST(ServerStall, AnotherTerminalSellsWhileOneIsStalledInMidTransaction) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  testing::PgProxy proxy("127.0.0.1", TestServerPort());
  ASSERT_TRUE(proxy.ok());
  auto second = Database::open(server.tcpAddress());
  MakeTables(*second);
  auto first = Database::open(ThroughProxy(server.tcpAddress(), proxy));
  Sell(*first, 1);  // each statement's types learnt, and the tables described

  auto stalled = std::async(std::launch::async, [&] {
    const auto start = Clock::now();
    int number = 0;
    try {
      Database::Transaction tx(*first);
      first->execute("INSERT INTO tblreceipt (Terminal) VALUES (?)", {1});
      proxy.command("stall-one-after 0");
      first->execute("INSERT INTO tblsales (Invoice) VALUES (?)", {first->lastInsertId()});
      tx.commit();
    } catch (const RuntimeError& e) {
      number = e.number();
    }
    return std::pair{number, SecondsSince(start)};
  });
  std::this_thread::sleep_for(500ms);  // the first terminal waits on its stalled link
  const auto start = Clock::now();
  std::int64_t sold = 0;
  EXPECT_NO_THROW(sold = Sell(*second, 2));
  const double selling = SecondsSince(start);
  // Let a terminal that waits on go (the old behaviour), then look.
  proxy.command("thaw");
  const auto [number, waited] = stalled.get();
  EXPECT_EQ(number, err::kConnectionFailed);
  EXPECT_LT(waited, 10);
  EXPECT_LT(selling, 10);
  EXPECT_GT(sold, 0);
  EXPECT_EQ(second->scalar("SELECT count(*) FROM tblreceipt WHERE Terminal = 1"), Variant(1));
  EXPECT_EQ(second->scalar("SELECT count(*) FROM tblsales"), Variant(2));
}

// A writer of new rows only whose link stalls part way through its long
// rows holds none of the shop's locks: the server has its first rows, not
// its lock, and another terminal's writer commits meanwhile. Let go on, it
// stores every row once. (A writer of any kind that took the lock at the
// head of that exchange would hold it while the rest was on the way.)
TEST(ServerStall, AWriterOfNewRowsStalledPartWayHoldsNoLock) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  testing::PgProxy proxy("127.0.0.1", TestServerPort());
  ASSERT_TRUE(proxy.ok());
  auto second = Database::open(server.tcpAddress());
  MakeTables(*second);
  auto first = Database::open(ThroughProxy(server.tcpAddress(), proxy));
  Sell(*first, 1);  // each statement's types learnt, and the tables described
  constexpr int kRows = 400;
  ASSERT_EQ(proxy.command("stall-one-part-way-after 0 1024"), "ok");
  auto stalled = std::async(std::launch::async, [&] {
    Database::Transaction tx(*first, Database::Transaction::Writes::NewRowsOnly);
    for (int row = 0; row < kRows; ++row) QueueInsert(*first, "INSERT INTO tblsales (Invoice) VALUES (?)", {-1 - row});
    tx.commit();
  });
  long long port = 0;
  for (int look = 0; look < 60000 && (port = proxy.settledPort()) <= 0; ++look) std::this_thread::sleep_for(1ms);
  // (No assertion stops the test before the thaw: the writer waits on its link.)
  EXPECT_GT(port, 0) << "the link was not held";
  const testing::SessionSeen seen = testing::LookAtSession(server.tcpAddress(), port);
  EXPECT_TRUE(seen.found);
  EXPECT_EQ(seen.locks, "") << seen.state << ": " << seen.query;
  if (seen.locks.empty()) {
    EXPECT_NO_THROW(Sell(*second, 2));
  }
  EXPECT_EQ(proxy.command("thaw"), "ok");
  EXPECT_NO_THROW(stalled.get());
  EXPECT_EQ(second->scalar("SELECT count(*) FROM tblsales WHERE Invoice < 0"), Variant(kRows));
  EXPECT_EQ(second->scalar("SELECT count(DISTINCT Invoice) FROM tblsales WHERE Invoice < 0"), Variant(kRows));
}

// Each session bounds itself on the server's side, so that a terminal the
// server can no longer reach (or one hung in a transaction) holds no lock
// for long; a setting the address gives is kept.
TEST(ServerStall, SessionsAreBoundedOnTheServersSide) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  auto db = Database::open(server.tcpAddress());
  const auto setting = [&](const char* name) {
    return db->scalar(std::string("SELECT current_setting('") + name + "')").toTextOrEmpty();
  };
  EXPECT_EQ(setting("idle_in_transaction_session_timeout"), "20s");
  EXPECT_EQ(setting("tcp_keepalives_idle"), "5");
  EXPECT_EQ(setting("tcp_keepalives_interval"), "2");
  EXPECT_EQ(setting("tcp_keepalives_count"), "3");
  EXPECT_EQ(setting("tcp_user_timeout"), "10000");  // milliseconds
  db = Database::open(server.tcpAddress() + "?options=-c%20idle_in_transaction_session_timeout%3D90000");
  EXPECT_EQ(setting("idle_in_transaction_session_timeout"), "90s");
}

// A connection of static life: destroyed after every static the process
// made later, the data layer's own among them.
std::unique_ptr<Database> heldToTheEnd;

// A terminal whose connection is held until the process ends closes it
// cleanly, after the statics made later than it are gone.
TEST(ServerStall, AConnectionHeldUntilTheProcessEndsClosesCleanly) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const std::string address = server.tcpAddress();
  EXPECT_EXIT(
      {
        heldToTheEnd = Database::open(address);
        std::exit(heldToTheEnd->scalar("SELECT 1") == Variant(1) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A link found lost with the server out of reach: a read ahead (which asks
// the change counts to choose) raises nothing, and the operation's own read
// reports the lost connection; nothing escapes the step unreported.
TEST(ServerStall, AReadAheadOnALostLinkLeavesTheFailureToItsRead) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  auto proxy = std::make_unique<testing::PgProxy>("127.0.0.1", TestServerPort());
  ASSERT_TRUE(proxy->ok());
  auto till = Database::open(ThroughProxy(server.tcpAddress(), *proxy));
  till->createTable("tblkept", {{"ID", Type::Counter}, {"Name", Type::Text}});
  till->execute("INSERT INTO tblkept (Name) VALUES ('Soup')");
  const std::string sql = "SELECT Name FROM tblkept WHERE ID = ?1";
  ASSERT_EQ(KeptFirstRow(*till, "tblkept", sql, {Variant(1)})->field("Name"), Variant("Soup"));
  till->endReads();
  proxy.reset();  // the link cut, and nothing listens where it was
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(testing::errorNumberOf([&] { PrefetchKeptFirstRow(*till, "tblkept", sql, {Variant(1)}); }), 0);
  EXPECT_EQ(testing::errorNumberOf([&] { KeptFirstRow(*till, "tblkept", sql, {Variant(1)}); }), err::kConnectionFailed);
}

// An editable record set opened first on a connection, its link cut under
// each of its exchanges (the query's description, its columns' origins, its
// keys and its row, each read alone): asked again on a new connection, it
// opens without a failure and its edit is stored once.
TEST(ServerStall, ARecordSetsFirstOpeningIsReadAgainAfterADrop) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  testing::PgProxy proxy("127.0.0.1", TestServerPort());
  ASSERT_TRUE(proxy.ok());
  auto admin = Database::open(server.tcpAddress());
  admin->createTable("tblkept", {{"ID", Type::Counter}, {"Name", Type::Text}});
  admin->execute("INSERT INTO tblkept (Name) VALUES ('Soup')");
  const std::string sql = "SELECT * FROM tblkept ORDER BY ID";
  const auto opened = [&](const char* loss, int tries) {
    auto till = Database::open(ThroughProxy(server.tcpAddress(), proxy));
    EXPECT_EQ(proxy.command("reset"), "ok");
    if (loss) {
      EXPECT_EQ(proxy.command(loss), "ok");
    }
    const int number = testing::errorNumberOf([&] {
      auto row = till->openRecordset(sql);
      EXPECT_EQ(row->field("Name"), Variant("Soup")) << (loss ? loss : "");
      row->edit();
      row->setField("Name", Variant("Soup " + std::to_string(tries)));
      row->update();
    });
    EXPECT_EQ(proxy.command("thaw"), "ok");
    return std::pair{number, proxy.exchanges()};
  };
  // The edit's own write, the last exchange, is not cut: a write alone says
  // what became of it instead.
  const long long reads = opened(nullptr, 0).second - 1;
  ASSERT_GE(reads, 3);
  admin->execute("UPDATE tblkept SET Name = 'Soup'");
  for (long long after = 0; after < reads; ++after) {
    const std::string loss = "drop-one-after " + std::to_string(after);
    EXPECT_EQ(opened(loss.c_str(), static_cast<int>(after) + 1).first, 0) << loss;
    EXPECT_EQ(admin->scalar("SELECT Name FROM tblkept"), Variant("Soup " + std::to_string(after + 1))) << loss;
    admin->execute("UPDATE tblkept SET Name = 'Soup'");
  }
}

// A connection dropped while the terminal sat idle (the server restarted, the
// link cut, the session ended): the next sale, a read and a write alone are
// made on a new connection without a failure, each stored once.
TEST(ServerStall, ADropWhileIdleIsMadeAgainWithoutAFailure) {
  testing::TempFolder temp;
  testing::PrivateServer server(temp / "run");
  ASSERT_TRUE(server.ok()) << "the test's own server did not start";
  Database::open(server.address("postgres"))->execute("CREATE DATABASE shop");
  std::ifstream portFile(temp / "run" / "port");
  int port = 0;
  portFile >> port;
  testing::PgProxy proxy("127.0.0.1", port);
  ASSERT_TRUE(proxy.ok());
  auto admin = Database::open(server.address("shop"));
  MakeTables(*admin);
  auto till = Database::open(ThroughProxy(server.tcpAddress("shop"), proxy));
  Sell(*till, 1);
  const struct {
    const char* name;
    std::function<void()> drop;
  } drops[] = {
      {"the server restarted",
       [&] {
         admin.reset();
         ASSERT_TRUE(server.control("kill"));
         ASSERT_TRUE(server.control("restart"));
         admin = Database::open(server.address("shop"));
       }},
      {"the link cut", [&] { ASSERT_EQ(proxy.command("drop-all"), "ok"); }},
      {"the session ended",
       [&] {
         admin->scalar("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = 'shop' AND "
                       "pid <> pg_backend_pid()");
       }},
  };
  std::int64_t sales = 1;
  for (const auto& drop : drops) {
    for (const auto& step : std::vector<std::function<void()>>{
             [&] { Sell(*till, 1); },
             [&] { EXPECT_EQ(till->scalar("SELECT count(*) FROM tblsales").toInt64(), sales) << drop.name; },
             [&] { till->execute("UPDATE tblreceipt SET Terminal = 1 WHERE ID = 1"); }}) {
      drop.drop();
      std::this_thread::sleep_for(200ms);  // the drop reaches the terminal's side
      EXPECT_EQ(testing::errorNumberOf(step), 0) << drop.name;
      sales = admin->scalar("SELECT count(*) FROM tblsales").toInt64();
    }
  }
  EXPECT_EQ(admin->scalar("SELECT count(*) FROM tblreceipt"), Variant(4));
  EXPECT_EQ(admin->scalar("SELECT count(*) FROM tblsales"), Variant(4));
}

}  // namespace
}  // namespace kelvaro
