// The start-up of a terminal whose "DefaultPath.txt" names a database server:
// none of a file's steps (header check, folder lock, template, repair) and no
// file made beside the program; a server that can't be reached is asked about.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <string>

#include "core/database/open_database.h"
#include "core/schema/schema_steps.h"
#include "core/settings.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/test_app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

// Files a start on a file database would make or look at beside the program.
constexpr const char* kFileSteps[] = {"varda.mdb", "newvarda.mdb", "LostPath.txt", "varda.mdb.template"};

void ExpectNoDatabaseFile(testing::TestApp& t) {
  for (const char* name : kFileSteps) EXPECT_FALSE(fileExists(t / name)) << name;
}

// Why a full start can't run on the server yet, or "" when it can: the schema
// step and the change counts the open keeps must work there.
// Ends every connection to the database the address names, as a server
// restart or a broken network would.
void DropConnections(const std::string& address) {
  const std::size_t start = address.find(":///") + 4;
  const std::string name = address.substr(start, address.find('?') - start);
  PGconn* admin = PQconnectdb(("postgresql:///postgres" + address.substr(address.find('?'))).c_str());
  PQclear(PQexec(admin, ("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + name + "'").c_str()));
  PQfinish(admin);
}

// The open connects to the server and keeps that one connection; a new, empty
// database lacks the settings tables (the start's schema step makes them).
TEST(ServerStart, OpenConnectsToTheServerOnly) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << server.unavailable();
  testing::TestApp t;
  t.write("DefaultPath.txt", server.address() + "\r\n");
  OpenMainDatabase(t.app());
  ASSERT_NE(t.app().dbMain, nullptr);
  EXPECT_TRUE(t.app().dbMain->onServer());
  const Database* first = t.app().dbMain.get();
  OpenMainDatabase(t.app());
  EXPECT_EQ(t.app().dbMain.get(), first);
  EXPECT_EQ(readText(t / "DefaultPath.txt"), server.address() + "\r\n");
  ExpectNoDatabaseFile(t);
  EXPECT_TRUE(t.dialogs().log().empty());
}

// A new database on the server: the first terminal's start makes the schema
// there and reaches the main menu without a word; an emergency copy of the
// program's own file is no copy of the server's database and is not offered.
TEST(ServerStart, NewServerDatabaseReachesTheMainMenu) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << server.unavailable();
  testing::TestApp t;
  t.write("DefaultPath.txt", server.address() + "\r\n");
  t.write("EMBackup.mdb", "an emergency copy");
  PrepareSystem(t.app());
  StartUp(t.app());
  Form* menu = t.app().forms().find("fraMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(t.dialogs().log().empty());
  EXPECT_TRUE(t.app().state<CoreSettings>().blnDatabaseOpen);
  EXPECT_TRUE(fileExists(t / "EMBackup.mdb"));
  ExpectNoDatabaseFile(t);
}

// Runs SQL on the server's database by the server's own client, as another program would.
std::string Raw(const std::string& address, const std::string& sql) {
  PGconn* conn = PQconnectdb(address.c_str());
  PGresult* result = PQexec(conn, sql.c_str());
  const bool rows = PQresultStatus(result) == PGRES_TUPLES_OK;
  const std::string first = rows && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
  const bool ok = rows || PQresultStatus(result) == PGRES_COMMAND_OK;
  PQclear(result);
  PQfinish(conn);
  EXPECT_TRUE(ok) << sql;
  return first;
}

constexpr const char* kPublicColumns =
    "SELECT string_agg(table_name || '.' || column_name, ',' ORDER BY table_name, ordinal_position) "
    "FROM information_schema.columns WHERE table_schema = 'public'";
// Everything else a connection could write into a database: its schemas,
// functions and triggers, and the rows of the running terminals' list.
constexpr const char* kOtherObjects =
    "SELECT (SELECT string_agg(nspname, ',' ORDER BY nspname) FROM pg_namespace WHERE nspname NOT LIKE 'pg\\_%' "
    "AND nspname <> 'information_schema') || '|' || "
    "coalesce((SELECT string_agg(n.nspname || '.' || p.proname || ':' || md5(p.prosrc), ',' ORDER BY n.nspname, p.proname, md5(p.prosrc)) FROM pg_proc "
    "p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> "
    "'information_schema'), '') || '|' || coalesce((SELECT string_agg(tgname, ',' ORDER BY tgname) FROM pg_trigger "
    "WHERE NOT tgisinternal), '') || '|' || CASE WHEN to_regclass('kv_meta.terminals') IS NULL THEN '' ELSE "
    "(xpath('/row/c/text()', query_to_xml('SELECT count(*) AS c FROM kv_meta.terminals', false, true, '')))[1]::text "
    "END";

// A server database the path file names that is another program's, or a shop's that lacks a table or a
// field (or, older, what no upgrade adds), is refused at the start with its address and what it lacks;
// none of the shop's tables or fields is made there, nor the dialect's functions or the terminals' list
// (the check comes before them), and the program ends without its menu.
TEST(ServerStart, DatabaseThatIsNoWholeShopsIsRefused) {
  struct Case {
    bool shop;
    const char* setUp;
    const char* lacks;
  };
  const Case cases[] = {
      {false, "CREATE TABLE tblclock (punched text); INSERT INTO tblclock VALUES ('8:00')",
       "is not a database of this program"},
      {true, "DROP TABLE tbldriver", "is not a whole database of this program (it has no table tblDriver)"},
      {true, "ALTER TABLE tblsales DROP COLUMN edited", "(its table tblsales has no field Edited)"},
      {true,
       "DROP TABLE tblsales; CREATE OR REPLACE FUNCTION kv_schema_version() RETURNS integer LANGUAGE sql "
       "IMMUTABLE AS $$ SELECT 0 $$",
       "(it has no table tblsales)"},
  };
  for (const Case& c : cases) {
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << server.unavailable();
    if (c.shop) RunAllSchemaSteps(*Database::open(server.address()));
    Raw(server.address(), c.setUp);
    const std::string before = Raw(server.address(), kPublicColumns);
    const std::string objects = Raw(server.address(), kOtherObjects);
    ASSERT_FALSE(objects.empty());
    testing::TestApp t;
    t.write("DefaultPath.txt", server.address() + "\r\n");
    PrepareSystem(t.app());
    StartUp(t.app());
    const auto shown = t.dialogs().messages();
    ASSERT_EQ(shown.size(), 2u) << c.setUp;
    EXPECT_EQ(shown[0].title, "Error Reporting") << c.setUp;
    EXPECT_NE(shown[0].text.find(server.address() + " "), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[0].text.find(c.lacks), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[1].text, "An Unresolvable Error has Occured, Application Will Now Close.") << c.setUp;
    EXPECT_TRUE(t.app().forms().loadedForms().empty()) << c.setUp;
    EXPECT_EQ(t.app().dbMain, nullptr) << c.setUp;
    EXPECT_EQ(Raw(server.address(), kPublicColumns), before) << c.setUp;
    EXPECT_EQ(Raw(server.address(), kOtherObjects), objects) << c.setUp;  // no function, list or trigger made
    ExpectNoDatabaseFile(t);
  }
}

// An older shop's database on the server, which lacks only what its upgrade adds, is brought up to date by
// the start, which then reaches the main menu.
TEST(ServerStart, OlderShopIsUpgraded) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << server.unavailable();
  RunAllSchemaSteps(*Database::open(server.address()));
  Raw(server.address(),
      "DROP TABLE tbldriver; ALTER TABLE tblsales DROP COLUMN edited; CREATE OR REPLACE FUNCTION "
      "kv_schema_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 0 $$");
  testing::TestApp t;
  t.write("DefaultPath.txt", server.address() + "\r\n");
  PrepareSystem(t.app());
  StartUp(t.app());
  Form* menu = t.app().forms().find("fraMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(t.dialogs().log().empty());
  EXPECT_EQ(Raw(server.address(), "SELECT count(*) FROM information_schema.columns WHERE table_name = 'tblsales' "
                                  "AND column_name = 'edited'"),
            "1");
  EXPECT_EQ(Raw(server.address(), "SELECT to_regclass('public.tbldriver') IS NOT NULL"), "t");
}

// A connection to the server that was lost between two operations is made
// again by the next one's open, which then goes on as usual.
TEST(ServerStart, LostConnectionIsMadeAgain) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << server.unavailable();
  UpgradeToCurrentSchema(*Database::open(server.address()));
  testing::TestApp t;
  t.write("DefaultPath.txt", server.address() + "\r\n");
  OpenMainDatabase(t.app());
  ASSERT_TRUE(t.app().state<CoreSettings>().blnDatabaseOpen);
  CloseMainDatabase(t.app());
  DropConnections(server.address());
  Database& db = MainDatabase(t.app());
  EXPECT_TRUE(db.onServer());
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblstatus").toInt64(), 1);
  EXPECT_EQ(LastOpenFailure(t.app()), nullptr);
}

// A server that can't be reached: the question shows its address and the
// server's text; each Retry (the default) tries again, Cancel ends the start
// with nothing made and nothing else shown.
TEST(ServerStart, UnreachableServerAsksToRetry) {
  const std::string address = "postgresql:///shop?host=/nonexistent/kelvaro-no-server&user=kelvaro";
  for (const int retries : {0, 2}) {
    testing::TestApp t;
    t.write("DefaultPath.txt", address + "\r\n");
    PrepareSystem(t.app());
    for (int i = 0; i < retries; ++i) t.dialogs().answer(MsgAnswer::Retry);
    t.dialogs().answer(MsgAnswer::Cancel);
    StartUp(t.app());
    const auto shown = t.dialogs().messages();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(retries + 1)) << retries;
    for (const auto& m : shown) {
      EXPECT_EQ(m.title, "Database Server");
      EXPECT_EQ(m.buttons, MsgButtons::RetryCancel);
      const std::string prefix = "Could not connect to " + address + " (";
      EXPECT_TRUE(m.text.starts_with(prefix) && m.text.size() > prefix.size() + 1) << m.text;
    }
    EXPECT_EQ(shown.back().answer, "Cancel");
    EXPECT_TRUE(t.app().forms().loadedForms().empty());
    EXPECT_EQ(t.app().dbMain, nullptr);
    ExpectNoDatabaseFile(t);
  }
}

// A terminal reaching the server through a proxy of the test's own that stops
// forwarding after the start-up's Nth exchange, for each N of them (the
// connection kept open): on the whole link, as a frozen host or a pulled
// cable, and on the terminal's own connection alone while the server answers
// new ones, as Wi-Fi failing one terminal. The start asks "Database Server"
// with the server's words and its address within the bound, never closes the
// program, and the Retry reaches the main menu (the connection it stalled
// still held). On its own link alone a read whose answer was given up may
// instead be asked again on a new connection, which the server answers: the
// start then reaches the main menu without a box. The address makes the bounds short (connect_timeout 2: a
// silence of a second, then a question of at most two on a new connection).
TEST(ServerStart, LossAtEachExchangeOfTheStartAsksToRetry) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << server.unavailable();
  UpgradeToCurrentSchema(*Database::open(server.address()));
  int serverPort = 0;
  testing::ThroughProxy(server.tcpAddress(), 0, &serverPort);
  testing::PgProxy proxy("127.0.0.1", serverPort);
  ASSERT_TRUE(proxy.ok());
  const std::string address = testing::ThroughProxy(server.tcpAddress(), proxy.port()) + "&connect_timeout=2";
  const auto start = [&](testing::TestApp& t) {
    t.write("DefaultPath.txt", address + "\r\n");
    PrepareSystem(t.app());
    StartUp(t.app());
    Form* menu = t.app().forms().find("fraMenu");
    return menu && menu->visible();
  };
  // The first terminal's start also makes the change counters' triggers;
  // the next ones' starts are counted.
  long long exchanges = 0;
  for (int run = 0; run < 2; ++run) {
    testing::TestApp t;
    ASSERT_EQ(proxy.command("reset"), "ok");
    ASSERT_TRUE(start(t));
    ASSERT_TRUE(t.dialogs().log().empty());
    exchanges = proxy.exchanges();
  }
  ASSERT_GT(exchanges, 2);
  for (const std::string stall : {"stall-after ", "stall-one-after "}) {
    const bool whole = stall == "stall-after ";
    for (long long n = 0; n < exchanges; ++n) {
      testing::TestApp t;
      ASSERT_EQ(proxy.command(stall + std::to_string(n)), "ok");
      const auto began = std::chrono::steady_clock::now();
      double seconds = 0;
      t.dialogs().whenMessageShown([&](const DialogRecord&) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (whole) proxy.command("thaw");
      });
      EXPECT_TRUE(start(t)) << stall << n;
      proxy.command("thaw");
      const auto shown = t.dialogs().messages();
      if (!whole && shown.empty()) continue;
      ASSERT_EQ(shown.size(), 1u) << stall << n << ": " << (shown.empty() ? "" : shown.back().text);
      EXPECT_EQ(shown[0].title, "Database Server") << n << ": " << shown[0].text;
      EXPECT_EQ(shown[0].buttons, MsgButtons::RetryCancel) << n;
      EXPECT_EQ(shown[0].answer, "Retry") << n;
      EXPECT_NE(shown[0].text.find(address), std::string::npos) << n << ": " << shown[0].text;
      // Its own bounds answer in about 3 s on an idle machine; a start that
      // waited on the kernel's timeouts instead would take minutes. The
      // margin is for a busy machine (sanitizers, the whole suite at once).
      EXPECT_LT(seconds, 60) << stall << n;
      EXPECT_TRUE(t.app().state<CoreSettings>().blnDatabaseOpen) << n;
    }
  }
}

}  // namespace
}  // namespace kelvaro
