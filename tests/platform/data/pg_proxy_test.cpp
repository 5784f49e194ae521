// The network stand-in the server tests use (tests/fixtures/pg_proxy.h): it
// counts what a terminal waits for and loses a commit's answer on request.
#include "fixtures/pg_proxy.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <poll.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "fixtures/server_database.h"

namespace kelvaro::testing {
namespace {

int TestServerPort() {
  std::ifstream in(std::string(KELVARO_TEST_SERVER_RUN) + "/port");
  int port = 0;
  in >> port;
  return port;
}

struct Connection {
  explicit Connection(const std::string& address) : conn(PQconnectdb(address.c_str())) {}
  ~Connection() { PQfinish(conn); }
  bool run(const char* sql) {
    PGresult* result = PQexec(conn, sql);
    const auto status = PQresultStatus(result);
    PQclear(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
  }
  std::string first(const char* sql) {
    PGresult* result = PQexec(conn, sql);
    std::string value = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return value;
  }
  PGconn* conn;
};

// A terminal connected to a fresh database through a proxy of the test's own.
class PgProxyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db.available()) GTEST_SKIP() << ServerDatabase::unavailable();
    proxy = std::make_unique<PgProxy>("127.0.0.1", TestServerPort());
    ASSERT_TRUE(proxy->ok());
    std::string address = db.tcpAddress();
    const auto colon = address.rfind(':');
    const auto slash = address.find('/', colon);
    terminal = std::make_unique<Connection>(address.substr(0, colon + 1) + std::to_string(proxy->port()) +
                                            address.substr(slash) + "?sslmode=disable");
    ASSERT_EQ(PQstatus(terminal->conn), CONNECTION_OK) << PQerrorMessage(terminal->conn);
  }
  ServerDatabase db;
  std::unique_ptr<PgProxy> proxy;
  std::unique_ptr<Connection> terminal;
};

// Each statement a terminal waits for is one exchange; a pipelined burst would be one.
TEST_F(PgProxyTest, CountsOneExchangePerAnsweredStatement) {
  EXPECT_EQ(proxy->connections(), 1);
  ASSERT_EQ(proxy->command("reset"), "ok");
  ASSERT_TRUE(terminal->run("CREATE TABLE t (x integer)"));
  ASSERT_TRUE(terminal->run("INSERT INTO t VALUES (1)"));
  EXPECT_EQ(terminal->first("SELECT count(*) FROM t"), "1");
  EXPECT_EQ(proxy->exchanges(), 3);
  EXPECT_EQ(proxy->command("nonsense"), "error unknown command nonsense");
}

// The server carries the commit out; the terminal hears only that the connection broke.
TEST_F(PgProxyTest, CutAfterCommitLosesTheAnswerNotTheCommit) {
  ASSERT_TRUE(terminal->run("CREATE TABLE t (x integer)"));
  ASSERT_TRUE(terminal->run("BEGIN"));
  ASSERT_TRUE(terminal->run("INSERT INTO t VALUES (1)"));
  ASSERT_EQ(proxy->command("cut-after-commit"), "ok");
  EXPECT_FALSE(terminal->run("COMMIT"));
  EXPECT_EQ(PQstatus(terminal->conn), CONNECTION_BAD);

  Connection direct(db.tcpAddress());
  EXPECT_EQ(direct.first("SELECT count(*) FROM t"), "1");
}

// A drop after N exchanges closes the connection of the next request, which
// never reaches the server: the transaction it was in is not stored.
TEST_F(PgProxyTest, DropOneAfterCutsTheNextRequestsConnection) {
  ASSERT_TRUE(terminal->run("CREATE TABLE t (x integer)"));
  ASSERT_EQ(proxy->command("drop-one-after 2"), "ok");
  ASSERT_TRUE(terminal->run("BEGIN"));
  ASSERT_TRUE(terminal->run("INSERT INTO t VALUES (1)"));
  EXPECT_FALSE(terminal->run("INSERT INTO t VALUES (2)"));
  EXPECT_EQ(PQstatus(terminal->conn), CONNECTION_BAD);

  Connection direct(db.tcpAddress());
  EXPECT_EQ(direct.first("SELECT count(*) FROM t"), "0");
}

// Whether the server's answer to a statement sent now reaches the terminal within `ms`.
bool AnsweredWithin(PGconn* conn, int ms) {
  pollfd wait{PQsocket(conn), POLLIN, 0};
  return ::poll(&wait, 1, ms) == 1;
}

// A stall after N exchanges holds the terminal's next request with the
// connection kept open, and says it holds it; after the thaw it goes on
// where it stopped.
TEST_F(PgProxyTest, StallAfterHoldsTheNextRequestUntilThawed) {
  ASSERT_EQ(proxy->command("stall-after 2"), "ok");
  EXPECT_EQ(terminal->first("SELECT 1"), "1");
  EXPECT_EQ(terminal->first("SELECT 2"), "2");
  EXPECT_EQ(proxy->held(), 0);
  ASSERT_EQ(PQsendQuery(terminal->conn, "SELECT 3"), 1);
  // Held once the proxy has read the request, however long that takes.
  for (int look = 0; look < 1000 && proxy->held() == 0; ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(proxy->held(), 1);
  EXPECT_FALSE(AnsweredWithin(terminal->conn, 500));
  EXPECT_EQ(PQstatus(terminal->conn), CONNECTION_OK);
  ASSERT_EQ(proxy->command("thaw"), "ok");
  EXPECT_EQ(proxy->held(), 0);
  EXPECT_TRUE(AnsweredWithin(terminal->conn, 5000));
  PGresult* result = PQgetResult(terminal->conn);
  EXPECT_STREQ(PQgetvalue(result, 0, 0), "3");
  PQclear(result);
  while ((result = PQgetResult(terminal->conn))) PQclear(result);
  EXPECT_EQ(terminal->first("SELECT 4"), "4");
}


// A stall of one connection, or a freeze with answer-new on, holds the
// connections it meets while a new one is answered (a server still there
// for the other terminals); the thaw lets the held one go on.
TEST_F(PgProxyTest, StallOfOneConnectionLetsNewOnesThrough) {
  const std::string through = "host=127.0.0.1 port=" + std::to_string(proxy->port()) + " dbname=" +
                              PQdb(terminal->conn) + " user=" + PQuser(terminal->conn) +
                              " sslmode=disable connect_timeout=3";
  for (const char* stall : {"stall-one-after 0", "freeze"}) {
    ASSERT_EQ(proxy->command(std::string("answer-new ") + (stall[0] == 'f' ? "on" : "off")), "ok");
    ASSERT_EQ(proxy->command(stall), "ok");
    ASSERT_EQ(PQsendQuery(terminal->conn, "SELECT 3"), 1) << stall;
    EXPECT_FALSE(AnsweredWithin(terminal->conn, 500)) << stall;
    Connection other(through);
    ASSERT_EQ(PQstatus(other.conn), CONNECTION_OK) << stall << ": " << PQerrorMessage(other.conn);
    EXPECT_EQ(other.first("SELECT 5"), "5") << stall;
    ASSERT_EQ(proxy->command("thaw"), "ok");
    EXPECT_TRUE(AnsweredWithin(terminal->conn, 5000)) << stall;
    while (PGresult* result = PQgetResult(terminal->conn)) PQclear(result);
    EXPECT_EQ(terminal->first("SELECT 4"), "4") << stall;
  }
}

}  // namespace
}  // namespace kelvaro::testing
