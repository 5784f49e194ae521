// A change of a plate's item lines, on a file and on a server, over lines
// or an item that another terminal changed between its read and its write:
// nothing is stored over what was read, the change is worked out again on
// what stands then, and one that keeps meeting changes stores nothing and
// says so. The other terminal writes while the change reads, which it can
// only while the reads hold no write lock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/server_shop.h"
#include "menu/plate_line_records.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// The shop on the engine given, and another terminal's connection to it.
class PlateLines : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!shop.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
    db = &shop.db();
    other = Database::open(db->path());
  }
  testing::ShopOnEngine shop{GetParam()};
  Database* db = nullptr;
  std::unique_ptr<Database> other;
};

TEST_P(PlateLines, ChangedMeanwhileIsWorkedOutAgainOnWhatStands) {
  const struct {
    const char* name;
    const char* meanwhile;  // another terminal's write, after the change's reads
    int times;              // before this many of the change's tries
    int tries;              // the tries made
    const char* stored;     // lines | the new line's cost | the plate's cost ("" when nothing of it stored)
  } cases[] = {
      {"nothing", "", 0, 1, "2|1.2|1.45"},
      {"a line's cost", "UPDATE tblplateitems SET cost = 1.5 WHERE id = 7", 1, 2, "2|1.2|2.7"},
      {"a line added", "INSERT INTO tblplateitems (PlateID, item, cost) VALUES (1, 'Salt', 0.3)", 1, 2, "3|1.2|1.75"},
      {"a line deleted", "DELETE FROM tblplateitems WHERE id = 7", 1, 2, "1|1.2|1.2"},
      {"the item's cost", "UPDATE tblingredlist SET Cost = 0.9 WHERE ID = 200", 1, 2, "2|1.8|2.05"},
      {"the item gone", "DELETE FROM tblingredlist WHERE ID = 200", 1, 2, "2|0.0|0.25"},
      {"every time", "UPDATE tblplateitems SET cost = cost + 1 WHERE id = 7", 3, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* table : {"tblplates", "tblplateitems", "tblingredlist"}) other->execute(std::string("DELETE FROM ") + table);
    other->execute("INSERT INTO tblplates (id, Plate, Waste, cost) VALUES (1, 'Stew', 0, 0.25)");
    other->execute("INSERT INTO tblplateitems (id, PlateID, item, cost) VALUES (7, 1, 'Flour', 0.25)");
    other->execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (200, '200', 'Beef', "
                   "'lb', 0.60)");
    int tries = 0;
    const auto add = [&](const plates::LinesAsRead& read) {
      if (++tries <= c.times) other->execute(c.meanwhile);
      plates::LineChange change{plates::LineChange::Kind::Add, 0, {}};
      change.fields.set("item", "Beef");
      change.fields.set("cost", read.item.item ? read.item.item->cost.value_or(0) * 2 : 0.0);
      return std::optional(change);
    };
    const std::optional<MasterItemKey> beef = MasterItemKey(std::string("Beef"));
    // Changed at every try: nothing made, the outcome carrying the box.
    const plates::LinesChanged changed = plates::ChangeLines(*db, 1, beef, add);
    EXPECT_EQ(changed.made, *c.stored != '\0');
    EXPECT_EQ(changed.written.outcome, *c.stored ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere);
    EXPECT_EQ(changed.written.told ? changed.written.told->number() : 0, *c.stored ? 0 : err::kChangedMeanwhile);
    EXPECT_EQ(tries, c.tries);
    const std::string beefLine = other->scalar("SELECT count(*) FROM tblplateitems WHERE item = 'Beef'").toTextOrEmpty();
    if (*c.stored)
      EXPECT_EQ(other->scalar("SELECT (SELECT count(*) FROM tblplateitems WHERE PlateID = 1) || '|' || (SELECT cost "
                              "FROM tblplateitems WHERE item = 'Beef') || '|' || (SELECT cost FROM tblplates WHERE id = 1)")
                    .toTextOrEmpty(),
                c.stored);
    else
      EXPECT_EQ(beefLine + "|" + other->scalar("SELECT cost FROM tblplates WHERE id = 1").toTextOrEmpty(), "0|0.25");
  }
}

// ---- What a first try rests on without reading ----
// The other terminal's write comes after the first try made its change on
// what it rests on (no lines; the picture shown).
struct RestingOnWhatIsShown : PlateLines {
  void seed(const char* picture) {
    for (const char* table : {"tblplates", "tblplateitems", "tblSubmenu"}) other->execute(std::string("DELETE FROM ") + table);
    other->execute("INSERT INTO tblplates (id, Plate, Waste, cost, picturepath) VALUES (1, 'Stew', 0, 0, ?)", {picture});
  }
};

// A new plate's line on the grid shown (none) with the plate's row written
// in the same transaction: a line another terminal added meanwhile is met
// under the lock, and the change is made again on the lines as they stand;
// the plate's cost is the lines' total over what the row's write set.
TEST_P(RestingOnWhatIsShown, ALineOnNoLinesShownIsCheckedWithItsRow) {
  const struct {
    const char* name;
    const char* meanwhile;  // before the first try's commit ("" for none)
    int tries;
    const char* stored;     // lines | the plate's description | its cost
  } cases[] = {
      {"nothing", "", 1, "1|Warm|0.4"},
      {"a line added", "INSERT INTO tblplateitems (PlateID, item, cost) VALUES (1, 'Salt', 0.3)", 2, "2|Warm|0.7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seed("");
    int tries = 0;
    const auto add = [&](const plates::LinesAsRead&) {
      if (++tries == 1 && *c.meanwhile) other->execute(c.meanwhile);
      plates::LineChange change{plates::LineChange::Kind::Add, 0, {}};
      change.fields.set("item", "Stew");
      change.fields.set("cost", 0.4);
      return std::optional(change);
    };
    plates::LinesWith with{std::vector<PlateLine>{}, [](Database& d) {
                             QueueWrite(d, "UPDATE tblplates SET Description = 'Warm', cost = 99 WHERE id = 1");
                           }};
    EXPECT_TRUE(plates::ChangeLines(*db, 1, std::nullopt, add, with).made);
    EXPECT_EQ(tries, c.tries);
    EXPECT_EQ(other->scalar("SELECT (SELECT count(*) FROM tblplateitems WHERE PlateID = 1) || '|' || Description || "
                            "'|' || cost FROM tblplates WHERE id = 1")
                  .toTextOrEmpty(),
              c.stored);
  }
}

// Menu items' delete resting on the rows shown: each deleted only while it
// stands as the editor read it (its picture path with it), those not shown
// as read before the delete; the paths given back (their files the ones
// removed) are those the rows held. Several go together, all or none: one
// changed meanwhile deletes nothing.
TEST_P(RestingOnWhatIsShown, ADeleteGivesThePictureThatWasStored) {
  const struct Plate {
    std::int64_t id;
    bool shown;  // read as the editor shows it, before the other terminal's write
  } kFirst{1, true}, kSecond{2, true}, kSecondUnshown{2, false};
  const struct {
    const char* name;
    std::vector<Plate> plates;
    const char* meanwhile;  // before the delete ("" for none)
    const char* given;      // the paths given back, each followed by '|'; "none" when nothing was deleted
    const char* kept;       // the items left, and the count of lines
  } cases[] = {
      {"as shown", {kFirst}, "", "a.jpg|", "2,3|1"},
      {"its picture changed meanwhile", {kFirst}, "UPDATE tblplates SET picturepath = 'b.jpg' WHERE id = 1", "none",
       "1,2,3|2"},
      {"its picture emptied meanwhile", {kFirst}, "UPDATE tblplates SET picturepath = NULL WHERE id = 1", "none",
       "1,2,3|2"},
      {"repriced meanwhile", {kFirst}, "UPDATE tblplates SET price = 6.5 WHERE id = 1", "none", "1,2,3|2"},
      {"gone meanwhile", {kFirst}, "DELETE FROM tblplates WHERE id = 1", "none", "2,3|2"},
      {"none shown", {{1, false}}, "UPDATE tblplates SET picturepath = 'b.jpg' WHERE id = 1", "b.jpg|", "2,3|1"},
      {"two, both shown", {kFirst, kSecond}, "", "a.jpg||", "3|0"},
      {"two, one shown", {kSecondUnshown, kFirst}, "", "|a.jpg|", "3|0"},
      {"two, the second changed meanwhile", {kFirst, kSecond},
       "UPDATE tblplates SET picturepath = 'c.jpg' WHERE id = 2", "none", "1,2,3|2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seed("a.jpg");
    other->execute("INSERT INTO tblplates (id, Plate, Waste, cost) VALUES (2, 'Soup', 0, 0)");
    other->execute("INSERT INTO tblplates (id, Plate, Waste, cost) VALUES (3, 'Kept', 0, 0)");
    other->execute("INSERT INTO tblplateitems (PlateID, item, cost) VALUES (1, 'Flour', 0.3), (2, 'Salt', 0.1)");
    std::vector<plates::PlateToDelete> deleted;
    for (const Plate& p : c.plates) {
      plates::PlateToDelete plate{p.id, std::nullopt};
      const std::int64_t ids[] = {p.id};
      if (p.shown) plate.shown = plates::RowsToDelete(*db, ids).at(0);
      deleted.push_back(std::move(plate));
    }
    if (*c.meanwhile) other->execute(c.meanwhile);
    std::string given = "none";
    if (const auto paths = plates::DeleteWithAll(*db, deleted)) {
      given.clear();
      for (const std::string& path : *paths) given += path + "|";
    }
    EXPECT_EQ(given, c.given);
    std::string kept;
    other->forEachRow("SELECT id FROM tblplates ORDER BY id", {},
                      [&](const std::vector<Variant>& row) { kept += (kept.empty() ? "" : ",") + row[0].toText(); });
    EXPECT_EQ(kept + "|" + other->scalar("SELECT count(*) FROM tblplateitems").toTextOrEmpty(), c.kept);
  }
}
// ---- end of what a first try rests on ----

const auto kEngineName = [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; };
INSTANTIATE_TEST_SUITE_P(Engines, PlateLines, ::testing::Bool(), kEngineName);
INSTANTIATE_TEST_SUITE_P(Engines, RestingOnWhatIsShown, ::testing::Bool(), kEngineName);

}  // namespace
}  // namespace kelvaro
