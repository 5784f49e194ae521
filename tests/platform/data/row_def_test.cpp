// A row written back through its definition: only the columns changed
// here, only while every column read stands as read, letter for letter, on
// a file and on a server, the other terminal a connection of its own.
#include "platform/data/row_def.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "database_fixture.h"

namespace kelvaro::testing {
namespace {

struct Shelf {
  std::int64_t id = 0;
  std::string name, code;
  double price = 0;
  std::optional<std::string> note;
};

const RowDef<Shelf>& shelfDef() {
  static const RowDef<Shelf> def(
      "tblshelf",
      {{"id", [](const Shelf& r) { return Variant(r.id); }, [](Shelf& r, const Variant& v) { r.id = v.toInt64(); }},
       {"Name", [](const Shelf& r) { return Variant(r.name); },
        [](Shelf& r, const Variant& v) { r.name = v.toTextOrEmpty(); }},
       {"Code", [](const Shelf& r) { return Variant(r.code); },
        [](Shelf& r, const Variant& v) { r.code = v.toTextOrEmpty(); }},
       {"Price", [](const Shelf& r) { return Variant(r.price); },
        [](Shelf& r, const Variant& v) { r.price = v.toDouble(); }},
       {"Note", [](const Shelf& r) { return r.note ? Variant(*r.note) : Variant::null(); },
        [](Shelf& r, const Variant& v) {
          if (!v.isNull()) r.note = v.toText();
        }}});
  return def;
}

class RowDefTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->execute(
        "CREATE TABLE tblshelf (id INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, Code TEXT, Price DOUBLE, Note TEXT, "
        "Aisle TEXT)");
    db_->execute("INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A')");
  }
  // The row as it now stands: Name, Code, Price, Note and Aisle as text.
  std::string stored() {
    std::string row;
    db_->forEachRow("SELECT Name, Code, Price, Note, Aisle FROM tblshelf WHERE id = 1", {},
                    [&](const std::vector<Variant>& r) {
                      for (const Variant& v : r) row += (row.empty() ? "" : "|") + (v.isNull() ? "Null" : v.toText());
                    });
    return row.empty() ? "gone" : row;
  }
};

TEST_P(RowDefTest, SavesTheColumnsChangedHereOnlyWhileTheRowStandsAsRead) {
  struct Case {
    const char* what;
    const char* elsewhere;  // the other terminal's write, between the load and the save
    std::function<void(Shelf&)> edit;
    bool saved;
    const char* after;
  } cases[] = {
      {"unchanged", nullptr, [](Shelf&) {}, true, "Cups|007|2.5|Null|A"},
      {"one column changed here", nullptr, [](Shelf& r) { r.price = 3.25; }, true, "Cups|007|3.25|Null|A"},
      {"letter case only, here", nullptr, [](Shelf& r) { r.name = "cups"; }, true, "cups|007|2.5|Null|A"},
      {"Null to a value, here", nullptr, [](Shelf& r) { r.note = "top"; }, true, "Cups|007|2.5|top|A"},
      {"a column not read, elsewhere", "UPDATE tblshelf SET Aisle = 'B'", [](Shelf& r) { r.price = 3; }, true,
       "Cups|007|3|Null|B"},
      {"the same number, elsewhere", "UPDATE tblshelf SET Price = 2.50", [](Shelf& r) { r.code = "8"; }, true,
       "Cups|8|2.5|Null|A"},
      {"changed elsewhere", "UPDATE tblshelf SET Price = 9", [](Shelf& r) { r.name = "Mugs"; }, false,
       "Cups|007|9|Null|A"},
      {"letter case only, elsewhere", "UPDATE tblshelf SET Name = 'cups'", [](Shelf& r) { r.price = 3; }, false,
       "cups|007|2.5|Null|A"},
      {"Null to a value, elsewhere", "UPDATE tblshelf SET Note = 'x'", [](Shelf& r) { r.price = 3; }, false,
       "Cups|007|2.5|x|A"},
      {"a number's text, elsewhere", "UPDATE tblshelf SET Code = '7'", [](Shelf& r) { r.price = 3; }, false,
       "Cups|7|2.5|Null|A"},
      {"gone elsewhere", "DELETE FROM tblshelf", [](Shelf& r) { r.price = 3; }, false, "gone"},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const Case& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute("INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A')");
    nextOperation();
    std::optional<RowAsRead<Shelf>> loaded = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(loaded) << c.what;
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    c.edit(loaded->row);
    EXPECT_EQ(shelfDef().save(*db_, *loaded), c.saved) << c.what;
    nextOperation();
    EXPECT_EQ(stored(), c.after) << c.what;
  }
}

// Columns of the row read at the press beside the definition's (the aisle,
// and the name again): the save goes only while they stand as read too; a
// column the definition holds is checked as the definition read it.
TEST_P(RowDefTest, SavesOnlyWhileTheColumnsReadAtThePressStandToo) {
  constexpr const char* kPressColumns[] = {"id", "Aisle", "name"};
  struct Case {
    const char* what;
    const char* elsewhere;  // the other terminal's write, after the press's read
    Variant aisleRead;      // the aisle as the press read it
    bool saved;
    const char* after;
  } cases[] = {
      {"standing", nullptr, Variant("A"), true, "Cups|007|3|Null|A"},
      {"letter case only, elsewhere", "UPDATE tblshelf SET Aisle = 'a'", Variant("A"), false, "Cups|007|2.5|Null|a"},
      {"read as Null, a value stands", nullptr, Variant::null(), false, "Cups|007|2.5|Null|A"},
      {"a column held, changed elsewhere", "UPDATE tblshelf SET Name = 'cups'", Variant("A"), false,
       "cups|007|2.5|Null|A"},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const Case& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute("INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A')");
    nextOperation();
    std::optional<RowAsRead<Shelf>> loaded = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(loaded) << c.what;
    // The press's read: its own name is none of the save's business.
    const Variant pressRead[] = {Variant(std::int64_t{1}), c.aisleRead, Variant("Mugs")};
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    loaded->row.price = 3;
    EXPECT_EQ(shelfDef().save(*db_, *loaded, {}, kPressColumns, pressRead), c.saved) << c.what;
    nextOperation();
    EXPECT_EQ(stored(), c.after) << c.what;
  }
}

TEST_P(RowDefTest, DeletesOnlyWhileTheRowStandsAsRead) {
  std::unique_ptr<Database> other = openAgain();
  std::optional<RowAsRead<Shelf>> loaded = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
  ASSERT_TRUE(loaded);
  other->execute("UPDATE tblshelf SET Name = 'CUPS'");
  nextOperation();
  EXPECT_FALSE(shelfDef().remove(*db_, *loaded));
  EXPECT_EQ(stored(), "CUPS|007|2.5|Null|A");
  loaded = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(shelfDef().remove(*db_, *loaded));
  EXPECT_EQ(stored(), "gone");
}

// Whether the row stands as read, asked by a read of its own: by the same
// rule as its save's check.
TEST_P(RowDefTest, TellsWhetherTheRowStandsAsRead) {
  const struct {
    const char* what;
    const char* elsewhere;
    bool stands;
  } cases[] = {
      {"unchanged", nullptr, true},
      {"a column not read", "UPDATE tblshelf SET Aisle = 'B'", true},
      {"the same number", "UPDATE tblshelf SET Price = 2.50", true},
      {"letter case only", "UPDATE tblshelf SET Name = 'cups'", false},
      {"Null to a value", "UPDATE tblshelf SET Note = ''", false},
      {"gone", "DELETE FROM tblshelf", false},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const auto& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute("INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A')");
    nextOperation();
    std::optional<RowAsRead<Shelf>> loaded = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(loaded) << c.what;
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    EXPECT_EQ(shelfDef().stands(*db_, *loaded), c.stands) << c.what;
  }
}

// The rows a condition picks, loaded, checked under the lock as a set: the
// same rows, each as read, by the same rule as a save's check; two loads of
// a row read alike by it too.
TEST_P(RowDefTest, TellsWhetherTheRowsAConditionPicksStandAsRead) {
  const struct {
    const char* what;
    const char* elsewhere;
    bool stand;
    bool firstAlike;  // row 1 loaded again reads as it did
  } cases[] = {
      {"unchanged", nullptr, true, true},
      {"a row not picked changed", "UPDATE tblshelf SET Name = 'Jugs' WHERE id = 3", true, true},
      {"the same number", "UPDATE tblshelf SET Price = 2.50 WHERE id = 1", true, true},
      {"letter case only", "UPDATE tblshelf SET Name = 'CUPS' WHERE id = 1", false, false},
      {"Null to a value", "UPDATE tblshelf SET Note = '' WHERE id = 2", false, true},
      {"a row added to those picked", "INSERT INTO tblshelf (id, Name, Aisle) VALUES (4, 'Pans', 'A')", false, true},
      {"a row gone", "DELETE FROM tblshelf WHERE id = 2", false, true},
      {"a row no longer picked", "UPDATE tblshelf SET Aisle = 'B' WHERE id = 2", false, true},
      {"a row picked in the place of one read",
       "UPDATE tblshelf SET Aisle = CASE id WHEN 2 THEN 'B' ELSE 'A' END WHERE id IN (2, 3)", false, true},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const auto& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute(
        "INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A'), "
        "(2, 'Mugs', '8', 3, NULL, 'A'), (3, 'Jars', '9', 4, NULL, 'B')");
    nextOperation();
    const std::vector<RowAsRead<Shelf>> loaded = shelfDef().load(*db_, "Aisle = ?", {Variant("A")}, "id");
    ASSERT_EQ(loaded.size(), 2u) << c.what;
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    Params params;
    const std::string sql = shelfDef().rowsStandSql("Aisle = ?", {Variant("A")}, loaded, params);
    EXPECT_EQ(FirstRow(*db_, sql, params).has_value(), c.stand) << c.what;
    const std::optional<RowAsRead<Shelf>> first = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(first) << c.what;
    EXPECT_EQ(RowDef<Shelf>::readAlike(loaded.front(), *first), c.firstAlike) << c.what;
  }
}

// The first row a read finds, or none, checked under the lock: that row
// still first and as read (by the same rule as a save's check), or still
// none found.
TEST_P(RowDefTest, TellsWhetherTheFirstRowAReadFindsStandsAsRead) {
  const struct {
    const char* what;
    const char* aisle;      // the read's aisle: "A" finds Cups first, "Z" none
    const char* elsewhere;  // the other terminal's write, after the read
    bool stands;
  } cases[] = {
      {"unchanged", "A", nullptr, true},
      {"a row after it changed", "A", "UPDATE tblshelf SET Name = 'Jugs' WHERE id = 2", true},
      {"the same number", "A", "UPDATE tblshelf SET Price = 2.50 WHERE id = 1", true},
      {"letter case only", "A", "UPDATE tblshelf SET Name = 'CUPS' WHERE id = 1", false},
      {"Null to a value", "A", "UPDATE tblshelf SET Note = '' WHERE id = 1", false},
      {"a row found before it", "A", "INSERT INTO tblshelf (id, Name, Aisle) VALUES (0, 'Pans', 'A')", false},
      {"gone, the next one first", "A", "DELETE FROM tblshelf WHERE id = 1", false},
      {"no longer found", "A", "UPDATE tblshelf SET Aisle = 'B' WHERE id = 1", false},
      {"none, still none", "Z", "UPDATE tblshelf SET Name = 'Jugs' WHERE id = 3", true},
      {"none, one found now", "Z", "UPDATE tblshelf SET Aisle = 'Z' WHERE id = 3", false},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const auto& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute(
        "INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A'), "
        "(2, 'Mugs', '8', 3, NULL, 'A'), (3, 'Jars', '9', 4, NULL, 'B')");
    nextOperation();
    const Params where{Variant(c.aisle)};
    const std::optional<QueryRow> row = FirstRow(*db_, shelfDef().firstSql("Aisle = ?", "id"), where);
    std::optional<RowAsRead<Shelf>> first;
    if (row) first = shelfDef().fromRow(*row);
    ASSERT_EQ(first.has_value(), std::string(c.aisle) == "A") << c.what;
    if (first) {
      EXPECT_EQ(first->row.name, "Cups") << c.what;
    }
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    Params params;
    const std::string sql = shelfDef().firstStandsSql("Aisle = ?", where, "id", first, params);
    EXPECT_EQ(FirstRow(*db_, sql, params).has_value(), c.stands) << c.what;
  }
}

// Saved and then saved again from the row as its save stored it: the second
// save rests on what the first wrote, and on nothing else changed since.
TEST_P(RowDefTest, SavesAgainOnTheRowAsItsSaveStoredIt) {
  struct Case {
    const char* what;
    std::function<void(Shelf&)> first, second;
    const char* elsewhere;  // the other terminal's write between the two saves
    bool saved;
    const char* after;
  } cases[] = {
      {"a column, then another", [](Shelf& r) { r.price = 3; }, [](Shelf& r) { r.code = "8"; }, nullptr, true,
       "Cups|8|3|Null|A"},
      {"letter case, then it again", [](Shelf& r) { r.name = "cups"; }, [](Shelf& r) { r.name = "CUPS"; }, nullptr,
       true, "CUPS|007|2.5|Null|A"},
      {"Null to a value, then back", [](Shelf& r) { r.note = "top"; }, [](Shelf& r) { r.note.reset(); }, nullptr, true,
       "Cups|007|2.5|Null|A"},
      {"the column written, changed elsewhere", [](Shelf& r) { r.price = 3; }, [](Shelf& r) { r.code = "8"; },
       "UPDATE tblshelf SET Price = 4", false, "Cups|007|4|Null|A"},
      {"its letter case, elsewhere", [](Shelf& r) { r.name = "Mugs"; }, [](Shelf& r) { r.price = 3; },
       "UPDATE tblshelf SET Name = 'mugs'", false, "mugs|007|2.5|Null|A"},
      {"another column, elsewhere", [](Shelf& r) { r.price = 3; }, [](Shelf& r) { r.price = 4; },
       "UPDATE tblshelf SET Note = 'x'", false, "Cups|007|3|x|A"},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const Case& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute("INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A')");
    nextOperation();
    std::optional<RowAsRead<Shelf>> loaded = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(loaded) << c.what;
    c.first(loaded->row);
    ASSERT_TRUE(shelfDef().save(*db_, *loaded)) << c.what;
    RowAsRead<Shelf> stored = shelfDef().saved(*loaded);
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    c.second(stored.row);
    EXPECT_EQ(shelfDef().save(*db_, stored), c.saved) << c.what;
    nextOperation();
    EXPECT_EQ(this->stored(), c.after) << c.what;
  }
}

// Columns named at run time, one a word of the language ("End"): loaded,
// changed by name and saved as a definition of its own columns is, only
// while every column named stands as read; a column not named is not read.
TEST_P(RowDefTest, SavesAColumnNamedAtRunTimeOnlyWhileTheRowStandsAsRead) {
  const RowDef<NamedRow> def = NamedRowDef("tblshelf", {"id", "Name", "Note", "End"});
  db_->execute("ALTER TABLE tblshelf ADD COLUMN \"End\" TEXT");
  struct Case {
    const char* what;
    const char* elsewhere;  // the other terminal's write, between the load and the save
    const char* column;     // the column changed here
    const char* value;
    bool saved;
    const char* after;  // Name|Note|End|Aisle
  } cases[] = {
      {"a word of the language", nullptr, "End", "late", true, "Cups|Null|late|A"},
      {"Null to a value, here", nullptr, "Note", "top", true, "Cups|top|9|A"},
      {"a column not named, elsewhere", "UPDATE tblshelf SET Aisle = 'B'", "Name", "Mugs", true, "Mugs|Null|9|B"},
      {"letter case only, elsewhere", "UPDATE tblshelf SET Name = 'CUPS'", "End", "late", false, "CUPS|Null|9|A"},
      {"Null to a value, elsewhere", "UPDATE tblshelf SET Note = 'x'", "End", "late", false, "Cups|x|9|A"},
      {"gone elsewhere", "DELETE FROM tblshelf", "End", "late", false, "gone"},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const Case& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute("INSERT INTO tblshelf (id, Name, Note, \"End\", Aisle) VALUES (1, 'Cups', NULL, '9', 'A')");
    nextOperation();
    std::optional<RowAsRead<NamedRow>> loaded = def.loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(loaded) << c.what;
    EXPECT_EQ(loaded->row["End"].toTextOrEmpty(), "9") << c.what;
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    loaded->row[c.column] = Variant(std::string(c.value));
    EXPECT_EQ(def.save(*db_, *loaded), c.saved) << c.what;
    nextOperation();
    std::string row = "gone";
    db_->forEachRow("SELECT Name, Note, \"End\", Aisle FROM tblshelf", {}, [&](const std::vector<Variant>& r) {
      row.clear();
      for (const Variant& v : r) row += (row.empty() ? "" : "|") + (v.isNull() ? "Null" : v.toText());
    });
    EXPECT_EQ(row, c.after) << c.what;
  }
  RowAsRead<NamedRow> loaded = def.fromStored({Variant(std::int64_t{1}), Variant("Cups"), Variant(), Variant("9")});
  EXPECT_THROW(loaded.row["Aisle"], std::logic_error);
}

// What a write looks at and writes beside the changed columns: the row's
// standing before its own transaction, an assignment worked in the statement
// with the save, and the row as this terminal stored it by a write of its
// own taken as read, its next save checking that.
TEST_P(RowDefTest, LooksAtTheRowWritesBesideItAndTakesItsOwnWriteAsRead) {
  struct Case {
    const char* what;
    const char* elsewhere;  // the other terminal's write, between the load and the press
    bool storedHere;        // this terminal stores Code '8' itself first, taken as read
    bool stands;            // stands(), before the save
    bool saved;             // Price 3 saved with Aisle = Aisle || 'x'
    const char* after;
  } cases[] = {
      {"nothing meanwhile", nullptr, false, true, true, "Cups|007|3|Null|Ax"},
      {"a column not read, elsewhere", "UPDATE tblshelf SET Aisle = 'B'", false, true, true, "Cups|007|3|Null|Bx"},
      {"letter case only, elsewhere", "UPDATE tblshelf SET Name = 'CUPS'", false, false, false, "CUPS|007|2.5|Null|A"},
      {"Null to a value, elsewhere", "UPDATE tblshelf SET Note = 'x'", false, false, false, "Cups|007|2.5|x|A"},
      {"gone elsewhere", "DELETE FROM tblshelf", false, false, false, "gone"},
      {"its own write taken as read", nullptr, true, true, true, "Cups|8|3|Null|Ax"},
      {"its own write taken as read, then changed elsewhere", "UPDATE tblshelf SET Code = '9'", true, false, false,
       "Cups|9|2.5|Null|A"},
  };
  std::unique_ptr<Database> other = openAgain();
  for (const Case& c : cases) {
    db_->execute("DELETE FROM tblshelf");
    db_->execute("INSERT INTO tblshelf (id, Name, Code, Price, Note, Aisle) VALUES (1, 'Cups', '007', 2.5, NULL, 'A')");
    nextOperation();
    std::optional<RowAsRead<Shelf>> loaded = shelfDef().loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(loaded) << c.what;
    if (c.storedHere) {
      other->execute("UPDATE tblshelf SET Code = '8'");
      loaded->row.code = "8";
      *loaded = shelfDef().saved(*loaded);
    }
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    EXPECT_EQ(shelfDef().stands(*db_, *loaded), c.stands) << c.what;
    nextOperation();
    loaded->row.price = 3;
    EXPECT_EQ(shelfDef().save(*db_, *loaded, {{"Aisle = Aisle || ?", {Variant("x")}}}), c.saved) << c.what;
    nextOperation();
    EXPECT_EQ(stored(), c.after) << c.what;
  }
}

// A row of numbered columns, named as the definition is made, each filling
// its place of an array; the shelf's Price beside them worked in the
// statement from what stands.
struct Rack {
  std::int64_t id = 0;
  std::array<std::string, 3> options;
};

const RowDef<Rack>& rackDef() {
  static const RowDef<Rack> def = [] {
    std::vector<RowColumn<Rack>> columns{
        {"id", [](const Rack& r) { return Variant(r.id); }, [](Rack& r, const Variant& v) { r.id = v.toInt64(); }}};
    for (std::size_t k = 0; k < 3; ++k)
      columns.push_back({"Opt" + std::to_string(k + 1), [k](const Rack& r) { return Variant(r.options[k]); },
                         [k](Rack& r, const Variant& v) { r.options[k] = v.toTextOrEmpty(); }});
    return RowDef<Rack>("tblrack", std::move(columns));
  }();
  return def;
}

TEST_P(RowDefTest, ColumnsNamedAtRunTimeAreReadAndWrittenAsTheirPlaces) {
  struct Case {
    const char* what;
    const char* elsewhere;  // the other terminal's write, between the load and the save
    std::function<void(Rack&)> edit;
    bool worked;  // Price worked from what stands, with the changes
    bool saved;
    const char* after;
  } cases[] = {
      {"one of them changed here", nullptr, [](Rack& r) { r.options[1] = "Tall"; }, false, true, "Hot|Tall|Null|1"},
      {"Null to a value, here", nullptr, [](Rack& r) { r.options[2] = "Lid"; }, false, true, "Hot|Null|Lid|1"},
      {"unchanged, a Null shown empty", nullptr, [](Rack&) {}, false, true, "Hot|Null|Null|1"},
      {"worked from what stands", "UPDATE tblrack SET Price = 4", [](Rack& r) { r.options[0] = "Iced"; }, true, true,
       "Iced|Null|Null|8"},
      {"letter case only, elsewhere", "UPDATE tblrack SET Opt1 = 'HOT'", [](Rack& r) { r.options[1] = "Tall"; }, true,
       false, "HOT|Null|Null|1"},
      {"Null to a value, elsewhere", "UPDATE tblrack SET Opt3 = 'Lid'", [](Rack& r) { r.options[1] = "Tall"; }, false,
       false, "Hot|Null|Lid|1"},
      {"gone elsewhere", "DELETE FROM tblrack", [](Rack& r) { r.options[1] = "Tall"; }, false, false, "gone"},
  };
  db_->execute("CREATE TABLE tblrack (id INTEGER PRIMARY KEY, Opt1 TEXT COLLATE NOCASE, Opt2 TEXT, Opt3 TEXT, "
               "Price DOUBLE)");
  EXPECT_EQ(rackDef().columnList(), "id, Opt1, Opt2, Opt3");
  std::unique_ptr<Database> other = openAgain();
  const auto rack = [&] {
    std::string row;
    db_->forEachRow("SELECT Opt1, Opt2, Opt3, Price FROM tblrack", {}, [&](const std::vector<Variant>& r) {
      for (const Variant& v : r) row += (row.empty() ? "" : "|") + (v.isNull() ? "Null" : v.toText());
    });
    return row.empty() ? "gone" : row;
  };
  for (const Case& c : cases) {
    db_->execute("DELETE FROM tblrack");
    db_->execute("INSERT INTO tblrack (id, Opt1, Price) VALUES (1, 'Hot', 1)");
    nextOperation();
    std::optional<RowAsRead<Rack>> loaded = rackDef().loadFirst(*db_, "id = ?", {1}, "id");
    ASSERT_TRUE(loaded) << c.what;
    // A row read whole, its columns taken by name, is the same row as read.
    if (c.elsewhere == nullptr) loaded = rackDef().fromRow(*FirstRow(*db_, "SELECT * FROM tblrack WHERE id = 1"));
    if (c.elsewhere) other->execute(c.elsewhere);
    nextOperation();
    c.edit(loaded->row);
    const std::vector<ColumnSet> worked = {{"Price = Price * 2", {}}};
    EXPECT_EQ(rackDef().save(*db_, *loaded, c.worked ? worked : std::vector<ColumnSet>{}), c.saved) << c.what;
    nextOperation();
    EXPECT_EQ(rack(), c.after) << c.what;
  }
}

// A second save rests on the row as the first left it: the columns it wrote
// as written (a Null given a value), the others as read.
TEST_P(RowDefTest, SavesAgainOnTheRowAsItsSaveLeftIt) {
  db_->execute("CREATE TABLE tblrack (id INTEGER PRIMARY KEY, Opt1 TEXT COLLATE NOCASE, Opt2 TEXT, Opt3 TEXT, "
               "Price DOUBLE)");
  db_->execute("INSERT INTO tblrack (id, Opt1, Price) VALUES (1, 'Hot', 1)");
  nextOperation();
  std::optional<RowAsRead<Rack>> loaded = rackDef().loadFirst(*db_, "id = ?", {1}, "id");
  ASSERT_TRUE(loaded);
  loaded->row.options[1] = "Tall";
  ASSERT_TRUE(rackDef().save(*db_, *loaded));
  RowAsRead<Rack> left = rackDef().saved(*loaded);
  EXPECT_FALSE(rackDef().changed(left));
  left.row.options[2] = "Lid";
  nextOperation();
  EXPECT_TRUE(rackDef().save(*db_, left));
  nextOperation();
  EXPECT_EQ(db_->scalar("SELECT Opt1 || '|' || Opt2 || '|' || Opt3 FROM tblrack").toTextOrEmpty(), "Hot|Tall|Lid");
  // The row as first read no longer stands.
  loaded->row.options[0] = "Iced";
  EXPECT_FALSE(rackDef().save(*db_, *loaded));
}

KELVARO_ON_BOTH_ENGINES(RowDefTest);

}  // namespace
}  // namespace kelvaro::testing
