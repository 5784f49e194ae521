// A ticket held in check-out by one connection is claimed by no other until
// it is let go, on the file and on a server; the holder's own claim leaves
// its hold, and a connection made again holds its tickets again.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "database_fixture.h"

namespace kelvaro::testing {
namespace {

class TicketHolds : public EngineTest {
 protected:
  // Whether `db` claims the ticket, in a transaction of its own.
  static bool Claims(Database& db, std::int64_t ticket) {
    Database::Transaction transaction(db);
    return db.scalar("SELECT ticket_claim(?1)", {Variant(ticket)}).toInt64() == 1;
  }
  // The holds and let-gos asked for go with a connection's next exchange.
  static void Exchange(Database& db) { db.scalar("SELECT count(*) FROM kv_probe"); }
};

TEST_P(TicketHolds, HeldTicketIsClaimedByNoOtherUntilLetGo) {
  db_->execute("CREATE TABLE kv_probe (n INTEGER)");
  const std::unique_ptr<Database> till = openAgain(), other = openAgain();
  till->holdTicket(8);
  Exchange(*till);
  EXPECT_FALSE(Claims(*other, 8));
  EXPECT_TRUE(Claims(*other, 9)) << "another ticket";
  EXPECT_TRUE(Claims(*till, 8)) << "the holder's own claim";
  EXPECT_FALSE(Claims(*other, 8)) << "still held after the holder's own claim";
  till->letGoOfTicket(8, Database::LetGo::Now);
  EXPECT_TRUE(Claims(*other, 8));
  till->holdTicket(8);
  Exchange(*till);
  till->letGoOfTicket(8, Database::LetGo::WithNextExchange);
  Exchange(*till);
  EXPECT_TRUE(Claims(*other, 8));
  // A claim lasts its transaction only.
  EXPECT_TRUE(Claims(*other, 8));
  till->holdTicket(8);
  Exchange(*till);
  EXPECT_FALSE(Claims(*other, 8));
}

// The server ended the holder's session (a restart, a cut link): its next
// exchange, on the connection made again, holds the ticket again.
TEST_P(TicketHolds, ConnectionMadeAgainHoldsItsTicketsAgain) {
  if (!onServer()) GTEST_SKIP() << "a server's sessions only";
  db_->execute("CREATE TABLE kv_probe (n INTEGER)");
  const std::unique_ptr<Database> till = openAgain(), other = openAgain();
  till->holdTicket(8);
  const std::int64_t session = till->scalar("SELECT pg_backend_pid()").toInt64();
  other->scalar("SELECT pg_terminate_backend(?1)", {Variant(session)});
  for (int i = 0; i < 200 && other->scalar("SELECT count(*) FROM pg_stat_activity WHERE pid = ?1",
                                           {Variant(session)}).toInt64() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(Claims(*other, 8)) << "the ended session held nothing";
  Exchange(*till);
  EXPECT_NE(till->scalar("SELECT pg_backend_pid()").toInt64(), session);
  EXPECT_FALSE(Claims(*other, 8));
}

KELVARO_ON_BOTH_ENGINES(TicketHolds);

}  // namespace
}  // namespace kelvaro::testing
