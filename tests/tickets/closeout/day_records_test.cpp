// The open day record of a shift: the employee's number as plain text,
// Closed exactly "No" once trimmed, whatever day it was opened on; New Cash
// Drop's opening adds one only when none is open and never without an
// employee.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "tickets/day_records.h"

namespace kelvaro::testing {
namespace {

TEST(DayRecord, WhichRowIsOpen) {
  ShopApp shop;
  Database& db = shop.db();
  const struct {
    const char* theDate;
    const char* empId;
    const char* closed;
    bool open;
  } rows[] = {
      {"03/07/2008", "12", "No", true},   {"3/7/2008", "12", " No ", true}, {"3/7/2008", "12", "no", false},
      {"3/7/2008", "12", "Yes", false},   {"3/6/2008", "12", "No", true},   {"3/7/2008", "012", "No", false},
      {"not a date", "12", "No", true},   {"3/7/2008", "13", "No", false},
  };
  std::vector<std::int64_t> expected;
  for (const auto& r : rows) {
    db.execute("INSERT INTO tblDriver (TheDate, EmpID, Closed) VALUES (?1, ?2, ?3)",
               {Variant(r.theDate), Variant(r.empId), Variant(r.closed)});
    if (r.open) expected.push_back(db.lastInsertId());
  }
  EXPECT_EQ(OpenDayRecords(db, 12), expected);
  WriteKey key;
  ToldOutcome written;  // Stored here
  EXPECT_EQ(OpenDayRecord(db, 12, "Sam", "3/8/2008", key, written).added, false);  // the shift's record after midnight
  EXPECT_EQ(EmployeesWithOpenDayRecord(db).size(), 6u);  // any employee: 12 four times, 012, 13
}

TEST(DayRecord, OpeningAddsOnlyWhatIsMissing) {
  ShopApp shop;
  Database& db = shop.db();
  WriteKey key;
  ToldOutcome written;  // Stored here
  EXPECT_EQ(OpenDayRecord(db, 0, "Nobody", "3/7/2008", key, written).id, 0);
  const DayRecordOpening first = OpenDayRecord(db, 31, "Dan", "3/7/2008", key, written);
  EXPECT_TRUE(first.added);
  const DayRecordOpening again = OpenDayRecord(db, 31, "Dan", "3/7/2008", key, written);
  EXPECT_FALSE(again.added);
  EXPECT_EQ(again.id, first.id);
  const std::vector<CashDrops> drops = OpenDayCashDrops(db, 31);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].row.id, first.id);
  EXPECT_EQ(drops[0].row.cd[5], "0");
  EXPECT_EQ(drops[0].row.total, "0");
  db.execute("UPDATE tblDriver SET Closed = 'Yes'");
  EXPECT_TRUE(OpenDayRecord(db, 31, "Dan", "3/7/2008", key, written).added);  // a second record of the day once closed
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblDriver").toInt64(), 2);
}

}  // namespace
}  // namespace kelvaro::testing
