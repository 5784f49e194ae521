// Terminals selling on a server that stops at once (as in a crash or a power
// cut) and comes back: each terminal is a process of its own, writing a
// sale's rows (ticket, lines, payment) in one transaction as the sales screen
// and check-out do, and keeps its one connection object throughout.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "database_fixture.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/private_server.h"
#include "platform/data/data_errors.h"

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using Type = FieldDef::Type;

constexpr int kTerminals = 4;
constexpr int kLinesPerSale = 3;
constexpr int kSalesAfterOutage = 5;

std::vector<std::string> lines(const std::filesystem::path& file) {
  std::vector<std::string> result;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) result.push_back(line);
  return result;
}

// One terminal: sells until it has come through a failure and sold a few
// times after it. Each committed ticket's id goes to `sold`, each failed
// step's error to `failed`.
[[noreturn]] void RunTerminal(const std::string& address, int terminal, const std::filesystem::path& sold,
                              const std::filesystem::path& failed) {
  std::ofstream soldOut(sold), failedOut(failed);
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  std::unique_ptr<Database> db;
  int afterFailure = 0;
  bool sawFailure = false;
  while (std::chrono::steady_clock::now() < deadline) {
    try {
      if (!db) db = Database::open(address);
      Database::Transaction tx(*db);
      db->execute("INSERT INTO tblreceipt (Terminal, Total) VALUES (?, ?)", {terminal, 12.5});
      const std::int64_t ticket = db->lastInsertId();
      for (int line = 0; line < kLinesPerSale; ++line) {
        db->execute("INSERT INTO tblsales (Invoice, Item, Price) VALUES (?, ?, ?)", {ticket, "Item", 4.0});
        std::this_thread::sleep_for(2ms);  // the user picks the next item
      }
      db->execute("INSERT INTO tblpayments (Invoice, Amount) VALUES (?, ?)", {ticket, 12.5});
      tx.commit();
      soldOut << ticket << std::endl;
      if (sawFailure && ++afterFailure >= kSalesAfterOutage) ::_exit(0);
    } catch (const RuntimeError& e) {
      std::string text = e.description();
      std::ranges::replace(text, '\n', ' ');
      failedOut << e.number() << ' ' << text << std::endl;
      sawFailure = true;
      afterFailure = 0;
      std::this_thread::sleep_for(50ms);
    }
  }
  ::_exit(1);
}

// The server killed mid-run and started again: every terminal says why its
// step failed, nothing committed is lost, no sale is half there, and every
// terminal sells again without a new program run.
TEST(ServerOutage, TerminalsSurviveTheServerGoingAway) {
  testing::TempFolder temp;
  testing::PrivateServer server(temp / "run");
  ASSERT_TRUE(server.ok()) << "the test's own server did not start";
  {
    auto admin = Database::open(server.address("postgres"));
    admin->execute("CREATE DATABASE shop");
  }
  const std::string address = server.address("shop");
  {
    auto db = Database::open(address);
    db->createTable("tblreceipt", {{"ID", Type::Counter}, {"Terminal", Type::Integer}, {"Total", Type::Double}});
    db->createTable("tblsales", {{"ID", Type::Counter}, {"Invoice", Type::Integer}, {"Item", Type::Text}, {"Price", Type::Double}});
    db->createTable("tblpayments", {{"ID", Type::Counter}, {"Invoice", Type::Integer}, {"Amount", Type::Double}});
  }
  std::vector<pid_t> terminals;
  for (int t = 0; t < kTerminals; ++t) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
      RunTerminal(address, t, temp / ("sold" + std::to_string(t)), temp / ("failed" + std::to_string(t)));
    terminals.push_back(pid);
  }
  // Every terminal is selling before the server goes.
  const auto selling = std::chrono::steady_clock::now() + 30s;
  auto allSelling = [&] {
    for (int t = 0; t < kTerminals; ++t)
      if (lines(temp / ("sold" + std::to_string(t))).size() < 3) return false;
    return true;
  };
  while (!allSelling() && std::chrono::steady_clock::now() < selling) std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(server.control("kill"));
  std::this_thread::sleep_for(1500ms);
  ASSERT_TRUE(server.control("restart"));
  for (pid_t pid : terminals) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a terminal did not sell again after the outage";
  }

  auto db = Database::open(address);
  std::set<std::int64_t> committed;
  for (int t = 0; t < kTerminals; ++t) {
    const std::vector<std::string> errors = lines(temp / ("failed" + std::to_string(t)));
    EXPECT_FALSE(errors.empty()) << "terminal " << t << " reported no failed step";
    for (const std::string& e : errors)
      EXPECT_EQ(e.rfind(std::to_string(err::kConnectionFailed) + " ", 0), 0u) << e;
    for (const std::string& id : lines(temp / ("sold" + std::to_string(t)))) committed.insert(std::stoll(id));
  }
  for (std::int64_t ticket : committed) {
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblreceipt WHERE ID = ?", {ticket}), Variant(1)) << ticket;
  }
  // Nothing half-written: a ticket has all its lines and its payment; no line or payment lacks its ticket.
  db->forEachRow("SELECT r.ID, (SELECT count(*) FROM tblsales s WHERE s.Invoice = r.ID), "
                 "(SELECT count(*) FROM tblpayments p WHERE p.Invoice = r.ID) FROM tblreceipt r",
                 {}, [](const std::vector<Variant>& row) {
                   EXPECT_EQ(row[1], Variant(kLinesPerSale)) << "ticket " << row[0].toInt64();
                   EXPECT_EQ(row[2], Variant(1)) << "ticket " << row[0].toInt64();
                 });
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblsales s WHERE NOT EXISTS (SELECT 1 FROM tblreceipt r WHERE r.ID = s.Invoice)"),
            Variant(0));
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblpayments p WHERE NOT EXISTS (SELECT 1 FROM tblreceipt r WHERE r.ID = p.Invoice)"),
            Variant(0));
  EXPECT_GE(db->scalar("SELECT count(*) FROM tblreceipt").toInt64(), static_cast<std::int64_t>(committed.size()));
}

// A step that met the lost connection and was passed over by its handler does
// not turn the commit into a generic failure: the commit says the connection
// was lost, and nothing of the transaction is there once the server is back.
TEST(ServerOutage, CommitAfterTheConnectionWasLostSaysSo) {
  testing::TempFolder temp;
  testing::PrivateServer server(temp / "run");
  ASSERT_TRUE(server.ok()) << "the test's own server did not start";
  Database::open(server.address("postgres"))->execute("CREATE DATABASE shop");
  auto db = Database::open(server.address("shop"));
  db->createTable("tblreceipt", {{"ID", Type::Counter}, {"Total", Type::Double}});
  {
    Database::Transaction tx(*db);
    db->execute("INSERT INTO tblreceipt (Total) VALUES (1)");
    Database::open(server.address("postgres"))
        ->execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'shop'");
    EXPECT_THROW(db->execute("INSERT INTO tblreceipt (Total) VALUES (2)"), RuntimeError);
    try {
      tx.commit();
      ADD_FAILURE() << "the commit reported success";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
    }
  }
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblreceipt"), Variant(0));
}

// The connection lost under a step (the server killed, or the link to it
// cut while the server runs on): a read or the commit of a transaction, or
// a write of its own. The step fails as a lost connection, with the
// library's words for the loss, never with what the library said of the
// calls that met the dead connection after it ("invalid socket", "cannot
// exit pipeline mode while busy").
TEST(ServerOutage, ALossUnderAStepGivesItsOwnReason) {
  testing::TempFolder temp;
  testing::PrivateServer server(temp / "run");
  ASSERT_TRUE(server.ok()) << "the test's own server did not start";
  Database::open(server.address("postgres"))->execute("CREATE DATABASE shop");
  Database::open(server.address("shop"))
      ->createTable("tblreceipt", {{"ID", Type::Counter}, {"Total", Type::Double}});
  testing::PgProxy proxy("127.0.0.1", std::stoi(server.port()));
  ASSERT_TRUE(proxy.ok());
  const std::string through = "postgresql://kelvaro@127.0.0.1:" + std::to_string(proxy.port()) + "/shop?sslmode=disable";
  enum class Step { Read, Commit, LoneWrite };  // the step the loss comes under
  struct Case {
    const char* loss;
    bool killed;  // the server, else the link
    Step step;
  };
  const Case cases[] = {
      {"the link cut under a read", false, Step::Read},
      {"the link cut under the commit", false, Step::Commit},
      {"the link cut under a write of its own", false, Step::LoneWrite},
      {"the server killed under a read", true, Step::Read},
      {"the server killed under the commit", true, Step::Commit},
      {"the server killed under a write of its own", true, Step::LoneWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loss);
    auto db = Database::open(through);
    {
      // A write of its own goes outside any transaction; the others' transaction is on the server.
      std::optional<Database::Transaction> tx;
      if (c.step != Step::LoneWrite) {
        tx.emplace(*db);
        db->execute("INSERT INTO tblreceipt (Total) VALUES (1)");
      }
      ASSERT_EQ(db->scalar("SELECT count(*) FROM tblreceipt"), Variant(tx ? 1 : 0));
      // The loss comes under the step: its request is held at the proxy
      // while the server is killed or the link cut.
      ASSERT_EQ(proxy.command("stall-after 0"), "ok");
      const std::jthread loss([&](const std::stop_token& stepEnded) {
        while (!stepEnded.stop_requested() && proxy.held() == 0)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (stepEnded.stop_requested()) return;
        if (c.killed) server.control("kill");
        else proxy.command("drop-all");
        proxy.command("thaw");
      });
      try {
        switch (c.step) {
          case Step::Read: db->scalar("SELECT count(*) FROM tblreceipt"); break;
          case Step::Commit: tx->commit(); break;
          case Step::LoneWrite: db->execute("UPDATE tblreceipt SET Total = 2"); break;
        }
        ADD_FAILURE() << "the step went on over the lost connection";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
        for (const char* after : {"pipeline mode", "invalid socket"})
          EXPECT_EQ(e.description().find(after), std::string::npos) << e.description();
      }
    }
    if (c.killed) {
      ASSERT_TRUE(server.control("restart"));
    }
    EXPECT_EQ(Database::open(server.address("shop"))->scalar("SELECT count(*) FROM tblreceipt"), Variant(0));
  }
}

}  // namespace
}  // namespace kelvaro
