// Copying a menu item: its lines with their sub-menu rows under the new ids,
// rows found by both keys, ids beyond 16 bits, a refused name and lines
// changed elsewhere at every try that leave nothing behind.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/schema/schema_steps.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "menu/plate_line_records.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"

namespace kelvaro {
namespace {

// On the shop's file, or on a database of the test run's server (true).
class PlateCopy : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) return;
    server_.emplace();
    if (!server_->available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    RunAllSchemaSteps(*Database::open(server_->tcpAddress(), true));
    onServer_ = Database::open(server_->tcpAddress());
  }
  Database& db() { return onServer_ ? *onServer_ : t.db(); }
  std::unique_ptr<Database> other() {
    return server_ ? Database::open(server_->tcpAddress()) : Database::open(t.db().path());
  }
  std::string text(const std::string& sql) { return db().scalar(sql).toTextOrEmpty(); }
  // A menu item with three lines; only the second line has a sub-menu row,
  // stored before the item's own.
  void seed(std::int64_t plateId, std::int64_t firstLineId) {
    const std::string p = std::to_string(plateId);
    db().execute("INSERT INTO tblplates (id, Plate, Waste, SmallC) VALUES (?, 'Soup', 0, '1.1')", {plateId});
    for (int i = 0; i < 3; ++i)
      db().execute("INSERT INTO tblplateitems (id, PlateID, Quantity, Unit, item, cost, ACost) VALUES "
                   "(?, ?, ?, 'oz', ?, 1, 'yes')",
                   {firstLineId + i, plateId, i + 1, "Item" + std::to_string(i)});
    const std::string second = std::to_string(firstLineId + 1);
    db().execute("INSERT INTO tblSubmenu (PlateID, PlateID2, Combi, Prep1, ExtraC1, Menu) VALUES "
                 "(?, ?, 'Yes', 'Line', '0.25', 'Soup : Item1'), (?, ?, '', 'Own', '0.5', 'Soup')",
                 {second, p, p, p});
  }
  PlateCopyFields fields(std::string name) {
    PlateCopyFields f;
    f.plate = std::move(name);
    f.portionCosts = {"1.1", "", "", "", ""};
    return f;
  }
  testing::ShopApp t;
  std::optional<testing::ServerDatabase> server_;
  std::unique_ptr<Database> onServer_;
};

TEST_P(PlateCopy, LinesAndSubmenuRowsFollowTheNewIds) {
  // plate id, first line id: plain ids; an item id equal to a line's id; ids
  // beyond 32767.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{10, 100}, {101, 100}, {40000, 70000}};
  for (const auto& [plateId, lineId] : cases) {
    SCOPED_TRACE(plateId);
    db().execute("DELETE FROM tblplates");
    db().execute("DELETE FROM tblplateitems");
    db().execute("DELETE FROM tblSubmenu");
    seed(plateId, lineId);
    ASSERT_EQ(plates::Copy(db(), plateId, fields("Soup (Copy)")).outcome, WriteOutcome::Stored);
    const std::string c = text("SELECT id FROM tblplates WHERE Plate = 'Soup (Copy)'");
    EXPECT_GT(std::stoll(c), plateId);
    EXPECT_EQ(text("SELECT SmallC FROM tblplates WHERE id = " + c), "1.1");
    EXPECT_EQ(text("SELECT group_concat(item || ':' || ACost, ',') FROM (SELECT item, ACost FROM tblplateitems "
                   "WHERE PlateID = " + c + " ORDER BY id)"),
              "Item0:yes,Item1:yes,Item2:yes");
    const std::string secondCopy =
        text("SELECT id FROM tblplateitems WHERE PlateID = " + c + " AND item = 'Item1'");
    EXPECT_EQ(text("SELECT group_concat(PlateID || '/' || Prep1 || '/' || ExtraC1 || '/' || Menu, ' ') FROM "
                   "(SELECT * FROM tblSubmenu WHERE PlateID2 = '" + c + "' ORDER BY PlateID <> '" + c + "', ID)"),
              c + "/Own/0.5/Soup " + secondCopy + "/Line/0.25/Soup : Item1");
  }
}

TEST_P(PlateCopy, ATakenNameLeavesNoRow) {
  seed(10, 100);
  db().execute("INSERT INTO tblplates (id, Plate, Waste) VALUES (11, 'SOUP (COPY)', 0)");
  EXPECT_EQ(plates::Copy(db(), 10, fields("Soup (Copy)")).outcome, WriteOutcome::Duplicate);
  EXPECT_EQ(text("SELECT count(*) FROM tblplates"), "2");
  EXPECT_EQ(text("SELECT count(*) FROM tblplateitems"), "3");
  EXPECT_EQ(text("SELECT count(*) FROM tblSubmenu"), "2");
}

// Another terminal adds a line to the source after the copy's read: once,
// the copy reads again and takes it; at every try, nothing is stored and the
// outcome tells it (the window shows its box, not the generic one).
TEST_P(PlateCopy, LinesChangedElsewhereAreReadAgainOrTold) {
  for (const int changes : {1, 100}) {
    SCOPED_TRACE(changes);
    db().execute("DELETE FROM tblplates");
    db().execute("DELETE FROM tblplateitems");
    db().execute("DELETE FROM tblSubmenu");
    seed(10, 100);
    const std::unique_ptr<Database> elsewhere = other();
    int reads = 0;
    const AfterPlanRead outer = SetAfterPlanRead([&] {
      if (++reads <= changes)
        elsewhere->execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) VALUES (10, 1, 'oz', ?, 1)",
                           {"Added" + std::to_string(reads)});
    });
    const ToldOutcome copied = plates::Copy(db(), 10, fields("Soup (Copy)"));
    SetAfterPlanRead(outer);
    if (changes == 1) {
      EXPECT_EQ(copied.outcome, WriteOutcome::Stored);
      EXPECT_EQ(text("SELECT count(*) FROM tblplateitems WHERE PlateID = (SELECT id FROM tblplates WHERE Plate = "
                     "'Soup (Copy)')"),
                "4");
    } else {
      EXPECT_EQ(copied.outcome, WriteOutcome::ChangedElsewhere);
      ASSERT_TRUE(copied.told);
      EXPECT_EQ(copied.told->number(), err::kChangedMeanwhile);
      EXPECT_EQ(text("SELECT count(*) FROM tblplates"), "1");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, PlateCopy, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& on) { return on.param ? "Server" : "File"; });

}  // namespace
}  // namespace kelvaro
