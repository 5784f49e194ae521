// The same schema code on a database server: a new database gets the file's tables, fields,
// saved queries and first rows; the version is kept, and an upgrade from an older version and a
// second run change nothing; an older server database's whole-number ticket-line ParentID
// becomes text, its values kept.
#include "core/schema/saved_queries.h"
#include "core/schema/schema_steps.h"
#include "fixtures/server_database.h"
#include "platform/data/server.h"
#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

// Each table of the catalog: its fields, then its rows in id order, values as text.
std::string Contents(Database& db) {
  std::string out;
  for (const auto& def : schema::AllTableDefs()) {
    out += def.name + (db.tableExists(def.name) ? ":" : " missing") + "\n";
    if (!db.tableExists(def.name)) continue;
    for (const std::string& field : db.fieldNames(def.name)) out += " " + field;
    out += "\n";
    db.forEachRow("SELECT * FROM " + quoteIdentifier(def.name) + " ORDER BY rowid", {},
                  [&](const std::vector<Variant>& row) {
                    for (const Variant& v : row) out += (v.isNull() ? "Null" : v.toTextOrEmpty()) + "|";
                    out += "\n";
                  });
  }
  return out;
}

class ServerSchemaTest : public SchemaTest {};

TEST_F(ServerSchemaTest, ServerDatabaseMatchesTheFile) {
  ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  auto onServer = Database::open(server.address(), true);
  EXPECT_EQ(onServer->schemaVersion(), 0);
  UpgradeToCurrentSchema(db());
  UpgradeToCurrentSchema(*onServer);
  EXPECT_EQ(onServer->schemaVersion(), kSchemaVersion);
  const std::string file = Contents(db());
  EXPECT_EQ(Contents(*onServer), file);
  for (const schema::SavedQuery& q : schema::SavedQueries()) {
    EXPECT_TRUE(onServer->viewExists(q.name)) << q.name;
    EXPECT_NO_THROW(onServer->forEachRow("SELECT * FROM " + quoteIdentifier(q.name), {}, [](const auto&) {})) << q.name;
  }
  onServer->setSchemaVersion(kSchemaVersion - 1);
  UpgradeToCurrentSchema(*onServer);
  EXPECT_EQ(onServer->schemaVersion(), kSchemaVersion);
  EXPECT_EQ(Contents(*onServer), file);
}

TEST_F(ServerSchemaTest, AnOlderServerDatabaseGetsTextParentIds) {
  ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  auto onServer = Database::open(server.address(), true);
  UpgradeToCurrentSchema(*onServer);
  detail::ServerConnection& native = *onServer->serverConnection();
  native.runNative("ALTER TABLE tblsales ALTER COLUMN parentid TYPE bigint USING parentid::bigint");
  native.schemaChanged();
  onServer->execute("INSERT INTO tblsales (Invoice, ParentID) VALUES (1, 5), (2, NULL)");
  EXPECT_ANY_THROW(onServer->execute("INSERT INTO tblsales (Invoice, ParentID) VALUES (3, 'A100')"));
  onServer->setSchemaVersion(kSchemaVersion - 1);
  UpgradeToCurrentSchema(*onServer);
  onServer->execute("INSERT INTO tblsales (Invoice, ParentID) VALUES (3, 'A100')");
  std::string stored;
  onServer->forEachRow("SELECT ParentID FROM tblsales ORDER BY Invoice", {}, [&](const std::vector<Variant>& v) {
    stored += (v[0].isNull() ? "Null" : v[0].toTextOrEmpty()) + "|";
  });
  EXPECT_EQ(stored, "5|Null|A100|");
  UpgradeToCurrentSchema(db());
  onServer->execute("DELETE FROM tblsales");
  EXPECT_EQ(Contents(*onServer), Contents(db()));
}

// A server database of version 14 had no index of the tickets never
// finished; the upgrade adds it.
TEST_F(ServerSchemaTest, AnOlderServerDatabaseGetsTheIndexOfTicketsNeverFinished) {
  ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  auto onServer = Database::open(server.address(), true);
  UpgradeToCurrentSchema(*onServer);
  const auto indexes = [&] {
    return onServer->scalar("SELECT count(*) FROM pg_indexes WHERE indexname = 'ix_tblreceipt_unfinished_day_time'")
        .toInt64();
  };
  ASSERT_EQ(indexes(), 1);
  detail::ServerConnection& native = *onServer->serverConnection();
  native.runNative("DROP INDEX ix_tblreceipt_unfinished_day_time");
  native.schemaChanged();
  ASSERT_EQ(indexes(), 0);
  onServer->setSchemaVersion(14);
  UpgradeToCurrentSchema(*onServer);
  EXPECT_EQ(indexes(), 1);
  EXPECT_EQ(onServer->schemaVersion(), kSchemaVersion);
}

}  // namespace
}  // namespace kelvaro::testing
