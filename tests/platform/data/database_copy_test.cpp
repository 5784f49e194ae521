// Whole-database copies between a file and a server: tables, rows, ids,
// indexes and saved queries, checked before they commit.
#include "platform/data/database_copy.h"

#include <gmock/gmock.h>

#include "database_fixture.h"
#include "platform/data/data_errors.h"
#include "platform/data/server.h"

namespace kelvaro {
namespace {

using Type = FieldDef::Type;

class DatabaseCopyTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    server_.emplace();
    if (!server_->available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    // A small shop: a counter past 32 bits, text in any case, real numbers,
    // Nulls and defaults; a case-blind unique index, an expression index, a
    // partial index and a saved query.
    db_->createTable("tblTickets", {{"ID", Type::Counter},
                                    {"Customer", Type::Text, 50},
                                    {"Total", Type::Double},
                                    {"Items", Type::Integer, 255, Variant(0)},
                                    {"Date", Type::Text, 10},
                                    {"Status", Type::Text, 20, Variant("Open")}});
    db_->createTable("tblNotes", {{"Invoice", Type::Integer}, {"Note", Type::Text}});
    db_->createUniqueIndex("tblTickets", "Customer");
    db_->execute("CREATE INDEX ix_day ON tblTickets (calendar_day(\"Date\"))");
    db_->execute("CREATE INDEX ix_open ON tblTickets (ID) WHERE Status <> 'Done' COLLATE BINARY");
    db_->createView("qryOpen", "SELECT Customer & ' (' & Status & ')' AS Who FROM tblTickets WHERE Status = 'open'");
    Database::Transaction tx(*db_);
    const Params rows[] = {{5000000000LL, "Élodie", 12.5, 3, "1/2/2026"},
                           {5000000001LL, "bob", 0.1, Variant::null(), "12/31/2026"},
                           {5000000002LL, Variant::null(), -1e-10, 7, Variant::null()}};
    for (const Params& row : rows)
      db_->execute("INSERT INTO tblTickets (ID, Customer, Total, Items, \"Date\") VALUES (?, ?, ?, ?, ?)", row);
    db_->execute("INSERT INTO tblTickets (Customer) VALUES ('gone')");
    db_->execute("DELETE FROM tblTickets WHERE Customer = 'gone'");  // the counter stays past it
    for (int i = 0; i < 700; ++i)
      db_->execute("INSERT INTO tblNotes (Invoice, Note) VALUES (?, ?)", {i % 3, "note " + std::to_string(i)});
    tx.commit();
  }

  // The next id a counter gives, and the case-blind index at work.
  static void expectBehavesAsShop(Database& db) {
    db.execute("INSERT INTO tblTickets (Customer) VALUES ('carol')");
    EXPECT_EQ(db.lastInsertId(), 5000000004LL) << db.path();
    EXPECT_EQ(testing::errorNumberOf([&] { db.execute("INSERT INTO tblTickets (Customer) VALUES ('ÉLODIE')"); }), 3022)
        << db.path();
    EXPECT_EQ(db.scalar("SELECT Items FROM tblTickets WHERE Customer = 'carol'"), Variant(0));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM qryOpen"), Variant(4)) << db.path();
    EXPECT_EQ(db.scalar("SELECT Who FROM qryOpen WHERE Who LIKE 'bob*'"), Variant("bob (Open)"));
  }

  std::optional<testing::ServerDatabase> server_;
};

// A round trip file -> server -> file gives every table back as it was, with its ids and indexes.
TEST_F(DatabaseCopyTest, RoundTripThroughServer) {
  const std::vector<TableCheck> before = checkDatabase(*db_);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[1].table, "tbltickets");
  EXPECT_EQ(before[1].rows, 3);

  auto onServer = Database::open(server_->address());
  copyDatabase(*db_, *onServer);
  EXPECT_EQ(checkDatabase(*onServer), before);
  auto back = Database::open(temp_ / "back.db", true);
  copyDatabase(*onServer, *back);
  EXPECT_EQ(checkDatabase(*back), before);
  EXPECT_EQ(back->fieldNames("tblTickets"), db_->fieldNames("tblTickets"));
  const char* kIndexes = "SELECT group_concat(lower(name), ',') FROM (SELECT name FROM sqlite_schema "
                         "WHERE type = 'index' AND sql IS NOT NULL ORDER BY lower(name))";
  EXPECT_EQ(back->scalar(kIndexes), db_->scalar(kIndexes));
  for (Database* db : {onServer.get(), back.get(), db_.get()}) expectBehavesAsShop(*db);
  EXPECT_EQ(back->scalar("SELECT Total FROM tblTickets WHERE Customer = 'bob'"), Variant(0.1));
}

// A server's backup is one self-contained file; restored into a file and into a fresh server it gives the same rows.
TEST_F(DatabaseCopyTest, ServerBackupRestoredIntoEitherEngine) {
  auto shop = Database::open(server_->address());
  copyDatabase(*db_, *shop);
  const std::vector<TableCheck> expected = checkDatabase(*shop);
  shop->backupTo(temp_ / "VardaBackup.mdb");
  EXPECT_FALSE(std::filesystem::exists(temp_ / "VardaBackup.mdb-wal"));
  auto file = Database::open(temp_ / "restored.db", true);
  file->restoreFrom(*Database::open(temp_ / "VardaBackup.mdb"));
  EXPECT_EQ(checkDatabase(*file), expected);

  testing::ServerDatabase fresh;
  auto other = Database::open(fresh.address());
  other->restoreFrom(*Database::open(temp_ / "VardaBackup.mdb"));
  EXPECT_EQ(checkDatabase(*other), expected);
  // A restore over a shop that holds other rows replaces them, in one transaction.
  shop->execute("DELETE FROM tblNotes WHERE Invoice = 1");
  shop->execute("INSERT INTO tblTickets (Customer) VALUES ('late')");
  shop->restoreFrom(*Database::open(temp_ / "VardaBackup.mdb"));
  EXPECT_EQ(checkDatabase(*shop), expected);
  expectBehavesAsShop(*shop);
}

// Indexes and saved queries the server's own schema step made come back into a file as the same indexes and queries.
TEST_F(DatabaseCopyTest, ServerMadeIndexesAndQueriesIntoAFile) {
  auto onServer = Database::open(server_->address());
  onServer->createTable("tblItems", {{"ID", Type::Counter}, {"Name", Type::Text}, {"Qty", Type::Integer}});
  onServer->createUniqueIndex("tblItems", "Name");
  onServer->execute("CREATE INDEX ix_items_qty ON tblItems (Qty) WHERE Qty > 0");
  onServer->execute("CREATE INDEX ix_items_day ON tblItems (calendar_day(Name))");
  onServer->execute("CREATE INDEX ix_items_trimmed ON tblItems (trim(Name), substr(Name, 1, 2))");
  // An index a server database got before indexes kept the file's text: read back from the server's definition.
  onServer->execute("CREATE INDEX ix_items_older ON tblItems (trim(Name))");
  onServer->serverConnection()->runNative("COMMENT ON INDEX ix_items_older IS NULL");
  onServer->createView("qryItems", "SELECT Name & '!' AS Shout FROM tblItems");
  onServer->execute("INSERT INTO tblItems (Name, Qty) VALUES ('Soup', 2)");
  auto file = Database::open(temp_ / "items.db", true);
  copyDatabase(*onServer, *file);
  EXPECT_EQ(testing::errorNumberOf([&] { file->execute("INSERT INTO tblItems (Name) VALUES ('SOUP')"); }), 3022);
  EXPECT_EQ(file->scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'ix_items_qty' AND sql LIKE '*WHERE*'"),
            Variant(1));
  EXPECT_EQ(file->scalar("SELECT Shout FROM qryItems"), Variant("Soup!"));
  // Each index as the file's words made it; the fields the server's index holds besides stay on the server.
  EXPECT_EQ(file->scalar("SELECT sql FROM sqlite_schema WHERE name = 'ix_items_day'"),
            Variant("CREATE INDEX ix_items_day ON tblItems (calendar_day(Name))"));
  EXPECT_EQ(file->scalar("SELECT sql FROM sqlite_schema WHERE name = 'ix_items_trimmed'"),
            Variant("CREATE INDEX ix_items_trimmed ON tblItems (trim(Name), substr(Name, 1, 2))"));
  EXPECT_EQ(file->scalar("SELECT sql FROM sqlite_schema WHERE name = 'ix_items_older'"),
            Variant("CREATE INDEX \"ix_items_older\" ON \"tblitems\" (trim(name))"));
  EXPECT_EQ(file->scalar("SELECT count(*) FROM tblItems WHERE trim(Name) = 'Soup'"), Variant(1));
}

// A target that holds tables is refused and left as it was, on either engine.
TEST_F(DatabaseCopyTest, NonEmptyTargetRefused) {
  auto onServer = Database::open(server_->address());
  onServer->createTable("tblKeep", {{"Name", Type::Text}});
  onServer->execute("INSERT INTO tblKeep (Name) VALUES ('x')");
  auto file = Database::open(temp_ / "keep.db", true);
  file->createTable("tblKeep", {{"Name", Type::Text}});
  for (Database* target : {onServer.get(), file.get()}) {
    EXPECT_TRUE(holdsTables(*target));
    EXPECT_EQ(testing::errorNumberOf([&] { copyDatabase(*db_, *target); }), err::kDatabaseExists);
    EXPECT_FALSE(target->tableExists("tblTickets"));
    EXPECT_TRUE(target->tableExists("tblKeep"));
  }
  EXPECT_FALSE(holdsTables(*Database::open(temp_ / "empty.db", true)));
}

// A copy that cannot be completed leaves the target empty: nothing is written half.
TEST_F(DatabaseCopyTest, FailedCopyLeavesTargetEmpty) {
  // Bytes an old file kept as text that are no valid text for the server.
  db_->execute("INSERT INTO tblNotes (Invoice, Note) VALUES (9, CAST(x'ff' AS TEXT))");
  auto onServer = Database::open(server_->address());
  EXPECT_NE(testing::errorNumberOf([&] { copyDatabase(*db_, *onServer); }), 0);
  EXPECT_FALSE(holdsTables(*onServer));
  EXPECT_FALSE(onServer->tableExists("tblNotes"));
}

// A text that the file keeps in a number field is found, its table and field
// named, and refused by a copy onto a server before anything is written.
TEST_F(DatabaseCopyTest, TextInANumberFieldIsNamedAndNotCopiedOntoAServer) {
  EXPECT_FALSE(findTextInNumberField(*db_));
  db_->execute("INSERT INTO tblNotes (Invoice, Note) VALUES ('nine', 'a note')");
  const auto found = findTextInNumberField(*db_);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->table + "." + found->field + "=" + found->text, "tblNotes.Invoice=nine");
  auto onServer = Database::open(server_->address());
  try {
    copyDatabase(*db_, *onServer);
    ADD_FAILURE() << "copied";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.description(),
              "The field Invoice of the table tblNotes holds text where a number belongs (\"nine\"); nothing was "
              "copied.");
  }
  EXPECT_FALSE(holdsTables(*onServer));
}

// The other terminals on a server database are named by program, computer and address.
TEST_F(DatabaseCopyTest, OtherTerminalsNamed) {
  auto mine = Database::open(server_->address());
  EXPECT_TRUE(otherConnections(*mine).empty());
  EXPECT_TRUE(otherConnections(*db_).empty());
  auto other = Database::open(server_->address());
  const std::vector<std::string> names = otherConnections(*mine);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_THAT(names[0], ::testing::MatchesRegex("Kelvaro on .* \\(process [0-9]+\\) at this computer"));
  try {
    Database::open(server_->address(), false, Database::Mode::Exclusive);
    ADD_FAILURE() << "an exclusive open while another terminal is connected";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kLocked);
    EXPECT_THAT(e.description(), ::testing::HasSubstr("Kelvaro on "));
  }
}

}  // namespace
}  // namespace kelvaro
