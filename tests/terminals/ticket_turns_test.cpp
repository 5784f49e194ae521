// On a server a till's new line takes its ticket's turn, beside the other
// tills' lines: while another terminal holds that ticket's turn alone, as a
// payment of the ticket does, the line waits, and it is stored once the
// turn is let go. Both roads that add a line to a restaurant's ticket: the
// order pad's item press and the sales screen's Add.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "core/schema/schema_steps.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/server.h"
#include "sales/ticket_lines.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

std::int64_t Lines(const std::string& shop, std::int64_t invoice) {
  return Database::open(shop)->scalar("SELECT count(*) FROM tblsales WHERE Invoice = ?1", {Variant(invoice)}).toInt64();
}

TEST(TicketTurnsOnServer, ANewLineWaitsWhileItsTicketsTurnIsHeldAlone) {
  ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  const std::string shop = server.tcpAddress();
  RunAllSchemaSteps(*Database::open(shop, true));
  TempFolder till;
  testing::WalkTerminal cashier(till.path(), shop, testing::WalkSetup());
  const auto run = [&](const std::string& commands) {
    cashier.runner().run(script::parseScript(commands + "\n", "till"));
  };
  run("click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
      "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n"
      "click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1");
  const auto tickets = Database::open(shop);
  ASSERT_EQ(tickets->scalar("SELECT count(*) FROM tblreceipt").toInt64(), 1);
  const std::int64_t invoice = tickets->scalar("SELECT ID FROM tblreceipt").toInt64();
  const std::string turn = "ticket_turn_" + std::to_string(invoice % detail::kTicketTurns);
  struct Road {
    const char* name;
    std::function<void()> add;
  };
  TicketLine soda;
  soda.item = "SODA";
  soda.unitPrice = 2;
  const Road roads[] = {
      {"the order pad's item press", [&] { run("click fraQuick.cmdItem(1)"); }},
      {"the sales screen's Add", [&] { ASSERT_TRUE(AddTicketLine(cashier.app(), invoice, soda, 0, false)); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const std::int64_t before = Lines(shop, invoice);
    // Another terminal holds the ticket's turn alone until the line waits for it.
    PGconn* holder = PQconnectdb(shop.c_str());
    for (const std::string& sql : {std::string("BEGIN"), "LOCK TABLE kv_meta." + turn + " IN EXCLUSIVE MODE"}) {
      PGresult* r = PQexec(holder, sql.c_str());
      ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(holder);
      PQclear(r);
    }
    std::atomic<bool> waited = false;
    std::atomic<std::int64_t> whileHeld = -1;
    std::thread letGo([&] {
      waited = testing::AwaitLockWaiters(shop, turn.c_str(), 1);
      const std::string count = "SELECT count(*) FROM tblsales WHERE invoice = " + std::to_string(invoice);
      PGresult* r = PQexec(holder, count.c_str());
      if (PQresultStatus(r) == PGRES_TUPLES_OK) whileHeld = std::stoll(PQgetvalue(r, 0, 0));
      PQclear(r);
      PQclear(PQexec(holder, "COMMIT"));
    });
    road.add();
    letGo.join();
    PQfinish(holder);
    EXPECT_TRUE(waited) << "the line did not wait for its ticket's turn";
    EXPECT_EQ(whileHeld, before) << "the line was stored while the turn was held";
    EXPECT_EQ(Lines(shop, invoice), before + 1);
  }
}

}  // namespace
}  // namespace kelvaro
