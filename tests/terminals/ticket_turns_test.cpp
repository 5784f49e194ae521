// On a server a till's new line takes its ticket's turn, beside the other
// tills' lines: while another terminal holds that ticket's turn alone, as a
// payment of the ticket does, the line waits, and it is stored once the
// turn is let go. Both roads that add a line to a restaurant's ticket: the
// order pad's item press and the sales screen's Add; and the same way every
// change of a line: a combination's part swapped on the pad or on the sales
// screen, a size given on the pad. A refund and a void
// take their own ticket's turn: held in the middle of one, the other tills
// sell on.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/server.h"
#include "core/database/open_database.h"
#include "sales/refund_records.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/pending_void_records.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

TEST(TicketTurnsOnServer, ANewLineWaitsWhileItsTicketsTurnIsHeldAlone) {
  std::optional<ServerDatabase> server;
  const std::string shop = testing::ShopDatabase({.onServer = true}, server);
  if (shop.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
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
    std::string counted;  // the lines of the ticket the write adds one to
  };
  TicketLine soda;
  soda.item = "SODA";
  soda.unitPrice = 2;
  tickets->execute("INSERT INTO tblsales (Invoice, Parent, Item, ID2) VALUES (?1, 0, '> fries', '1')", {Variant(invoice)});
  const std::int64_t part = tickets->lastInsertId();
  tickets->execute("INSERT INTO tblplates (id, plate, Large) VALUES (9901, 'Pizza', '12')");
  tickets->execute("INSERT INTO tblsales (Invoice, Parent, Item, Quantity, ID2) VALUES (?1, 0, 'PIZZA', 1, '2')",
                   {Variant(invoice)});
  const std::int64_t pizza = tickets->lastInsertId();
  const Road roads[] = {
      {"the order pad's item press", [&] { run("click fraQuick.cmdItem(1)"); }, "TRUE"},
      {"the sales screen's Add", [&] { 
         TicketState read = *ReadTicketState(*cashier.app().dbMain, invoice);
         ASSERT_TRUE(AddTicketLine(cashier.app(), invoice, soda, 0, false, read));
       }, "TRUE"},
      {"a combination part's swap",
       [&] {
         Database& db = *cashier.app().dbMain;
         ASSERT_EQ(RenamePartLine(db, invoice, part, "Onion Rings", *ReadTicketState(db, invoice), "> fries"),
                   LineRewrite::Written);
       },
       "Item = '> onion rings'"},
      {"the sales screen's part swap",
       [&] {
         Database& db = *cashier.app().dbMain;
         ASSERT_EQ(SetPartLine(cashier.app(), invoice, part, "sides", 1, *ReadTicketState(db, invoice),
                               PartRead{"> onion rings", 0}),
                   LineRewrite::Written);
       },
       "Item = '> sides'"},
      {"a size given on the pad",
       [&] {
         Database& db = *cashier.app().dbMain;
         TicketState read = *ReadTicketState(db, invoice);
         ASSERT_TRUE(SizeItemLine(db, invoice, pizza, 9901, 3, false, 0, read));
       },
       "Item = 'PIZZA [lrg]' AND UnitPrice = 12"},
  };
  const auto counted = [&](const Road& road) {
    return "SELECT count(*) FROM tblsales WHERE invoice = " + std::to_string(invoice) + " AND " + road.counted;
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const std::int64_t before = Database::open(shop)->scalar(counted(road)).toInt64();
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
      PGresult* r = PQexec(holder, counted(road).c_str());
      if (PQresultStatus(r) == PGRES_TUPLES_OK) whileHeld = std::stoll(PQgetvalue(r, 0, 0));
      PQclear(r);
      PQclear(PQexec(holder, "COMMIT"));
    });
    road.add();
    letGo.join();
    PQfinish(holder);
    EXPECT_TRUE(waited) << "the line did not wait for its ticket's turn";
    EXPECT_EQ(whileHeld, before) << "the line was stored while the turn was held";
    EXPECT_EQ(Database::open(shop)->scalar(counted(road)).toInt64(), before + 1);
  }
}

// A sale-type change and a transfer to the manager take their ticket's turn
// as a payment does: while another terminal holds it to pay the ticket, they
// wait for it, then find the ticket paid meanwhile: nothing is stored, and
// they say so (no serialization error).
TEST(TicketTurnsOnServer, ASaleTypeOrTransferWaitsForAPaymentUnderWayAndStoresNothing) {
  std::optional<ServerDatabase> server;
  const std::string shop = testing::ShopDatabase({.onServer = true}, server);
  if (shop.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  TempFolder till;
  testing::WalkTerminal cashier(till.path(), shop, testing::WalkSetup());
  const auto tickets = Database::open(shop);
  const struct {
    const char* name;
    std::function<bool(std::int64_t, const TicketState&)> write;
  } roads[] = {
      {"sale type",
       [&](std::int64_t invoice, const TicketState& read) {
         return SetTicketSaleType(cashier.app(), invoice, "Pick Up", read).has_value();
       }},
      {"transfer to the manager",
       [&](std::int64_t invoice, const TicketState& read) {
         return TransferTicketToManager(MainDatabase(cashier.app()), invoice, 31, read);
       }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    tickets->execute(
        "INSERT INTO tblreceipt (SaleType, PayMethod, Status, Total, EmpID, Employee, collected) VALUES ('Dine In', "
        "'Bill Later', 'Pending', 13.75, 31, 'Ann Lee', 'No')");
    const std::int64_t invoice = tickets->lastInsertId();
    const std::optional<TicketState> read = ReadTicketState(*tickets, invoice);
    ASSERT_TRUE(read);
    const std::string turn = "ticket_turn_" + std::to_string(invoice % detail::kTicketTurns);
    PGconn* holder = PQconnectdb(shop.c_str());
    for (const std::string& sql : {std::string("BEGIN"), "LOCK TABLE kv_meta." + turn + " IN EXCLUSIVE MODE"}) {
      PGresult* r = PQexec(holder, sql.c_str());
      ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(holder);
      PQclear(r);
    }
    std::atomic<bool> waited = false;
    std::thread letGo([&] {
      waited = testing::AwaitLockWaiters(shop, turn.c_str(), 1);
      const std::string pay = "UPDATE tblreceipt SET Status = 'Paid', PayMethod = 'Cash', cash = Total WHERE ID = " +
                              std::to_string(invoice);
      PQclear(PQexec(holder, pay.c_str()));
      PQclear(PQexec(holder, "COMMIT"));
    });
    bool wrote = true;
    EXPECT_NO_THROW(wrote = road.write(invoice, *read));
    letGo.join();
    PQfinish(holder);
    EXPECT_TRUE(waited) << "the write did not wait for its ticket's turn";
    EXPECT_FALSE(wrote);
    EXPECT_EQ(tickets->scalar("SELECT SaleType || '|' || EmpID || '|' || Status FROM tblreceipt WHERE ID = ?1",
                              {Variant(invoice)})
                  .toTextOrEmpty(),
              "Dine In|31|Paid");
  }
}

// A sale as a till rings it up, in the turns its steps take: a new ticket
// (numbered from the day's), a line of it, its payment.
void Sell(const std::string& shop, int till) {
  using Writes = Database::Transaction::Writes;
  const auto db = Database::open(shop);
  std::int64_t invoice = 0;
  {
    Database::Transaction write(*db, Writes::NumberedRows);
    db->execute("INSERT INTO tblreceipt (Customer, Status) VALUES (?1, 'Pending')",
                {Variant("Till " + std::to_string(till))});
    invoice = db->lastInsertId();
    write.commit();
  }
  {
    Database::Transaction write(*db, Writes::AddedRowsOnly, invoice);
    db->execute("INSERT INTO tblsales (Invoice, Item) VALUES (?1, 'SODA')", {Variant(invoice)});
    write.commit();
  }
  Database::Transaction write(*db, Writes::OneTicket, invoice);
  db->execute("UPDATE tblreceipt SET Status = 'Paid' WHERE ID = ?1", {Variant(invoice)});
  write.commit();
}

// A refund or a void held in the middle of its transaction (a table it
// writes locked by another session until the other tills are done) holds
// back no other till: their sales are all stored while it is held, and it
// is stored once it is let go.
TEST(TicketTurnsOnServer, ARefundOrVoidHeldMidTransactionHoldsBackNoOtherTill) {
  std::optional<ServerDatabase> server;
  const std::string shop = testing::ShopDatabase({.onServer = true}, server);
  if (shop.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  // Fewer new tickets than the tickets' turns, so that none shares the held
  // ticket's turn (whose adders wait for it, as they do for its payment).
  constexpr int kTills = 4;
  constexpr int kSales = 3;
  static_assert(kTills * kSales < detail::kTicketTurns);
  struct Kind {
    const char* name;
    const char* table;  // the table it writes, held locked
    std::function<bool(Database&, std::int64_t)> write;
    const char* stored;
  };
  const Kind kinds[] = {
      {"a refund", "tblrefund",
       [](Database& db, std::int64_t invoice) {
         RefundPayment refund;
         refund.invoice = invoice;
         refund.date = "12/31/2026";
         refund.figures.payMethod = "Cash";
         refund.figures.total = 5;
         return AddRefund(db, refund).added();
       },
       "SELECT count(*) FROM tblrefund WHERE Invoice = ?1"},
      {"a void", "tblvoid",
       [](Database& db, std::int64_t invoice) {
         return VoidPendingTicket(db, invoice).kind == VoidOutcome::Kind::Voided;
       },
       "SELECT 1 - count(*) FROM tblreceipt WHERE ID = ?1"},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto shopDb = Database::open(shop);
    shopDb->execute("INSERT INTO tblreceipt (Customer, Status) VALUES ('Refunded', 'Pending')");
    const std::int64_t ticket = shopDb->lastInsertId();
    const std::int64_t paidBefore = shopDb->scalar("SELECT count(*) FROM tblreceipt WHERE Status = 'Paid'").toInt64();
    PGconn* holder = PQconnectdb(shop.c_str());
    for (const std::string& sql : {std::string("BEGIN"), std::string("LOCK TABLE ") + kind.table + " IN SHARE MODE"}) {
      PGresult* r = PQexec(holder, sql.c_str());
      ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(holder);
      PQclear(r);
    }
    std::atomic<bool> written = false;
    std::atomic<int> failed = 0;
    std::thread held([&] {
      try {
        written = kind.write(*Database::open(shop), ticket);
      } catch (const RuntimeError&) {
        ++failed;
      }
    });
    EXPECT_TRUE(testing::AwaitLockWaitersOn(shop, std::string("public.") + kind.table, 1)) << "it was not held";
    std::vector<std::thread> tills;
    for (int till = 0; till < kTills; ++till)
      tills.emplace_back([&, till] {
        try {
          for (int sale = 0; sale < kSales; ++sale) Sell(shop, till);
        } catch (const RuntimeError&) {
          ++failed;  // a sale that waited for the held one until its lock's bound
        }
      });
    for (std::thread& till : tills) till.join();
    // Still held: the other tills' sales are stored meanwhile.
    EXPECT_EQ(shopDb->scalar("SELECT count(*) FROM tblreceipt WHERE Status = 'Paid'").toInt64(),
              paidBefore + kTills * kSales);
    EXPECT_FALSE(written);
    PQclear(PQexec(holder, "COMMIT"));
    held.join();
    PQfinish(holder);
    EXPECT_TRUE(written);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(shopDb->scalar(kind.stored, {Variant(ticket)}).toInt64(), 1);
  }
}

}  // namespace
}  // namespace kelvaro
