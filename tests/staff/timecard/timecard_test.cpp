// The time card's routines: the typed clock time, the split of a clock text
// for the edit panel, a grid row's cells, the rate of a shift, and the hand
// edits on a real database (paid rows refused, the row's own employee, the
// weeks split again).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "fixtures/pdf_text.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "platform/data/server.h"
#include "platform/data/write_runner.h"
#include "platform/print/pdf_renderer.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/labour/labour_day.h"
#include "staff/payroll/paycheck_records.h"
#include "staff/timecard/fraSchedule.h"
#include "staff/timecard/timecard_forms.h"
#include "staff/timecard/timecard_edits.h"
#include "staff/timecard/timecard_print.h"
#include "staff/timecard/timecard_rows.h"
#include "staff/timeclock/clock_hours.h"
#include "staff/timeclock/clock_punch.h"
#include "staff/timeclock/clock_records.h"
#include "staff/timeclock/timeclock_records.h"

namespace kelvaro::testing {
namespace {

// The shift as a window reads it now.
ShiftAsRead AsRead(Database& db, std::int64_t id) { return ReadShifts(db, {id}).at(0); }

TEST(TimeCard, TypedClockText) {
  const struct {
    const char *hour, *minutes, *half, *text;  // text null: refused
  } cases[] = {{"9", "07", "AM", "9:07 AM"}, {"09", "07", "PM", "09:07 PM"}, {"12", "59", "AM", "12:59 AM"},
               {"9", "7", "AM", nullptr},    {"13", "00", "PM", nullptr},    {"0", "30", "AM", nullptr},
               {"9", "75", "AM", nullptr},   {"9", "00", "", nullptr},       {"9", "00", "am", nullptr},
               {"009", "00", "AM", nullptr}, {"9 ", "00", "AM", nullptr},    {"", "00", "AM", nullptr},
               {"1e1", "00", "AM", nullptr}, {"8,25", "00", "AM", nullptr},  {"\t9", "00", "AM", nullptr},
               {"-5", "00", "AM", nullptr},  {"12abc", "00", "AM", nullptr}, {"9", "1e", "AM", nullptr},
               {"9", "\t7", "AM", nullptr},  {"9", "-5", "AM", nullptr},    {"12345678901234567890", "00", "AM", nullptr},
               {"9", "12345678901234567890", "AM", nullptr}};
  for (const auto& c : cases) {
    const auto text = TypedClockText(c.hour, c.minutes, c.half);
    if (c.text) {
      EXPECT_EQ(text.value_or("refused"), c.text);
    } else {
      EXPECT_FALSE(text) << c.hour << ":" << c.minutes << " " << c.half;
    }
  }
}

TEST(TimeCard, SplitClockText) {
  const struct {
    const char *text, *hours, *minutes, *half;
  } cases[] = {{"09:07 AM", "09", "07", "AM"}, {"9:07 AM", "9", "07", "AM"}, {"12:30 PM", "12", "30", "PM"},
               {"0907 AM", "", "0907", "AM"},  {"9:07:00 AM", "9", "07:00", "AM"}, {"", "", "", ""}};
  for (const auto& c : cases) {
    const ClockParts p = SplitClockText(c.text);
    EXPECT_EQ(p.hours + "|" + p.minutes + "|" + p.half, std::string(c.hours) + "|" + c.minutes + "|" + c.half)
        << c.text;
  }
}

// Pay to the cent, half away from zero; "0" when rate or hours are 0.
TEST(TimeCard, RowCells) {
  const struct {
    const char* rate;
    double total, totalOT;
    const char* day;
    const char* cells;  // columns 1, 6, 7, 8, 9
  } cases[] = {{"10", 8, 2, "5", "Thur 8.00 2.00 80.00 30.00"},
               {"1", 0.5, 0, "1", "Sun .50 .00 .50 0"},
               {"0", 8, 2, "7", "Sat 8.00 2.00 0 0"},
               {"", 8, 0, "9", "9 8.00 .00 0 0"},
               {"8.33", 0.15, 0, "2", "Mon .15 .00 1.25 0"},
               {"12.15", 8.33, 0.01, "3", "Tue 8.33 .01 101.21 .18"}};
  for (const auto& c : cases) {
    TimeCardRecord r;
    r.rate = c.rate;
    r.total = c.total;
    r.totalOT = c.totalOT;
    r.hasTotal = r.hasTotalOT = true;
    r.day = c.day;
    r.date = "12/31/2026";
    const auto cells = TimeCardCells(r, true);
    EXPECT_EQ(cells[1] + " " + cells[6] + " " + cells[7] + " " + cells[8] + " " + cells[9], c.cells);
    EXPECT_EQ(cells[0], "JB1");
    EXPECT_EQ(cells[13], "43");
  }
}

TEST(TimeCard, RateOfShift) {
  const EmployeeRecord hourly{1, "A", "Hourly", "", 10, 0, 12};
  const EmployeeRecord salary{2, "B", "Salary", "", 900, 0, 0};
  const EmployeeRecord unpaid{3, "C", "Hourly", "", 0, 0, 0};
  const struct {
    const EmployeeRecord* e;
    int job;
    bool holiday;
    const char* code;
    double rate;
    const char* type;
  } cases[] = {{&hourly, 1, false, "JB1", 10, "R"}, {&hourly, 2, false, "JB1", 10, "R"},
               {&hourly, 3, false, "JB3", 12, "R"}, {&hourly, 1, true, "JB1", 15, "H"},
               {&salary, 1, true, "JB1", 0, "R"},   {&unpaid, 1, true, "JB1", 0, "R"}};
  for (const auto& c : cases) {
    const ShiftRate r = RateOfShift(*c.e, c.job, c.holiday);
    EXPECT_EQ(r.code, c.code);
    EXPECT_DOUBLE_EQ(r.rate, c.rate);
    EXPECT_EQ(r.type, c.type);
  }
}

// Printed lines: fields filled to their width, a wider one printed whole
// and the rest of the line moved; Day and Date right-aligned; in the summary
// the name cut to its field, never a figure.
TEST(TimeCard, PrintedLines) {
  const struct {
    std::vector<std::string> cells;
    const char* line;
  } cases[] = {
      {{"JB1", "Tue", "12/15/2026", "9:00 AM", "5:00 PM", "10", "8.00", ".50", "80.00", "7.50"},
       "JB1     Tue, 12/15/2026  9:00 AM    5:00 PM    10      8.00   $ 80.00       .50     $ 7.50      "},
      {{"JB22", "Thur", "12/15/2026 long", " 09:07 AM ", "", "10.125", "123.45", "", "1234.50", "0"},
       "JB22  Thur, 12/15/2026 long  09:07 AM              10.125  123.45  $ 1234.50             $ 0         "},
      {{"JB1", "Wed", "12/16/2026", "9:00 AM", "5:00 PM", "9999999.99", "168.00", "168.00", "120000.00", "120000.00"},
       "JB1     Wed, 12/16/2026  9:00 AM    5:00 PM    9999999.99  168.00  $ 120000.00   168.00   $ 120000.00 "}};
  for (const auto& c : cases) EXPECT_EQ(TimeCardLine(c.cells, "$"), c.line);
  EXPECT_EQ(SummaryLine({"7", "Bo Park", "8.00", "80", "0", " 7.5 "}, "$"),
            "  7       Bo Park                         8.00      $    80.00    0         $     7.50");
  EXPECT_EQ(SummaryLine({"9223372036854775807", std::string(30, 'e') + "xx", "168.00", "120000", "168.00", "120000"},
                        "$"),
            "  9223372036854775807  " + std::string(30, 'e') + "  168.00    $ 120000.00    168.00    $ 120000.00");
  // Where the page holds fewer columns, the name gives them up.
  EXPECT_EQ(SummaryLine({"7", std::string(30, 'e'), "40.00", "399999999.6", "128.00", "1919999998.08"}, "$", 92),
            "  7       " + std::string(27, 'e') + "  40.00     $ 399999999.60    128.00    $ 1919999998.08");
}

// The time card's edits on both engines.
class TimeCardEdits : public ::testing::TestWithParam<bool> {
 protected:
  testing::ShopOnEngine shop{GetParam()};
  Database& db() { return shop.db(); }
  ToldOutcome written_;  // the edits' other outcome, Stored here
  // The first row's values, numbers without trailing decimals, between blanks.
  std::string text(const std::string& sql) {
    std::string out;
    db().forEachRow(sql, {}, [&](const std::vector<Variant>& row) {
      if (!out.empty()) return;
      for (const Variant& v : row) out += (out.empty() ? "" : " ") + (v.isNumber() ? NumberToText(v.toDouble()) : v.toTextOrEmpty());
    });
    return out;
  }

  void SetUp() override {
    if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    db().execute(
        "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (7, 'Bo Park', 'Hourly', '10'), "
        "(8, 'Al Ray', 'Hourly', '20')");
  }
  std::int64_t shift(const char* date, double hours, const char* paid = "Pending") {
    db().execute(
        "INSERT INTO tblclock (Date, EmpID, \"In\", out, Total, TotalOT, paid, Rate) VALUES (?, 7, '8:00 AM', "
        "'5:00 PM', ?, '0', ?, 10)",
        {std::string(date), hours, std::string(paid)});
    return db().lastInsertId();
  }
  // Each row's Total/TotalOT in id order.
  std::string splits() {
    std::string out;
    db().forEachRow("SELECT Total, TotalOT FROM tblclock ORDER BY id", {}, [&](const std::vector<Variant>& row) {
      out += (out.empty() ? "" : " ") + NumberToText(NumberOf(row[0])) + "/" + NumberToText(NumberOf(row[1]));
    });
    return out;
  }
};

// A row paid after it was picked is neither updated nor deleted.
TEST_P(TimeCardEdits, PaidMeanwhileIsRefused) {
  const std::int64_t id = shift("12/14/2026", 8, "1023");
  const ShiftEntry entry{DateSerial(2026, 12, 14), "9:00 AM", "5:00 PM", 1};
  EXPECT_EQ(UpdateShift(db(), AsRead(db(), id), entry, "40", written_), EditOutcome::Paid);
  EXPECT_EQ(DeleteShift(db(), AsRead(db(), id), "40", written_), EditOutcome::Paid);
  EXPECT_EQ(UpdateClockIn(db(), AsRead(db(), id), entry, written_), EditOutcome::Paid);
  const std::int64_t gone = shift("12/15/2026", 8);
  const ShiftAsRead goneRead = AsRead(db(), gone);
  db().execute("DELETE FROM tblclock WHERE id = ?", {gone});
  EXPECT_EQ(UpdateShift(db(), goneRead, entry, "40", written_), EditOutcome::Gone);
  EXPECT_EQ(DeleteShift(db(), goneRead, "40", written_), EditOutcome::Gone);
  EXPECT_EQ(text("SELECT count(*), \"In\" FROM tblclock GROUP BY \"In\""), "1 8:00 AM");
}

// What an edit rests on, changed by another terminal since it was read, is
// found changed by its checks under the lock, letter for letter and a Null
// as Null: the shift (its employee too), its week and its employee. The
// card's delete of a shift so changed stores nothing.
TEST_P(TimeCardEdits, WhatChangedSinceTheReadIsFoundLetterForLetter) {
  const std::vector<std::string> week = WeekDateTexts(DateSerial(2026, 12, 14));
  const struct {
    const char* name;
    const char* change;  // "" for none
    bool shiftChanged;
  } cases[] = {
      {"nothing", "", false},
      {"the clock-in's letter case", "UPDATE tblclock SET \"In\" = '8:00 am'", true},
      {"a job code where there was none", "UPDATE tblclock SET JobCode = ''", true},
      {"moved to another employee", "UPDATE tblclock SET EmpID = 8", true},
      {"the employee's letter case", "UPDATE tblemployee SET Name = 'BO PARK' WHERE EmpID = 7", false},
      {"the employee given a phone", "UPDATE tblemployee SET Phone = '' WHERE EmpID = 7", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db().execute("DELETE FROM tblclock");
    db().execute("UPDATE tblemployee SET Name = 'Bo Park', Phone = NULL WHERE EmpID = 7");
    const ShiftAsRead read = AsRead(db(), shift("12/14/2026", 8));
    const std::vector<ShiftAsRead> weekRead = ReadWeekShifts(db(), 7, week);
    const std::optional<EmployeeRowAsRead> employee = LoadEmployee(db(), 7);
    if (*c.change) db().execute(c.change);
    WritePlan plan;
    plan.writes = Database::Transaction::Writes::Any;
    plan.write = [&](Database& d) {
      CheckShiftsStand(d, {read});
      CheckWeekShiftsStand(d, 7, week, weekRead);
      CheckEmployeeStands(d, 7, employee);
      return WriteOutcome::Stored;
    };
    EXPECT_EQ(RunWrite(db(), plan), *c.change ? WriteOutcome::ChangedElsewhere : WriteOutcome::Stored);
    EXPECT_EQ(DeleteShift(db(), read, "40", written_), c.shiftChanged ? EditOutcome::Changed : EditOutcome::Done);
    EXPECT_EQ(text("SELECT count(*) FROM tblclock"), c.shiftChanged ? "1" : "0");
  }
}

// What a punch rests on, changed since it was read, is found changed by its
// checks under the lock, letter for letter and a Null as Null: the
// employee, the last record, the unpaid and the week's hours, the holiday
// and the duty.
TEST_P(TimeCardEdits, WhatAPunchReadIsCheckedAsRead) {
  const struct {
    const char* name;
    const char* change;  // "" for none
  } cases[] = {
      {"nothing", ""},
      {"the open shift's letter case", "UPDATE tblclock SET JobCode = 'jb1' WHERE out = ''"},
      {"the open shift given a type", "UPDATE tblclock SET Type = '' WHERE out = ''"},
      {"clocked in at another terminal",
       "INSERT INTO tblclock (Date, EmpID, \"In\", out, Total, paid) VALUES ('12/17/2026', 7, '10:00 AM', '', 0, "
       "'Pending')"},
      {"the week's hours", "UPDATE tblclock SET Total = 9 WHERE out <> ''"},
      {"the employee given a phone", "UPDATE tblemployee SET Phone = '' WHERE EmpID = 7"},
      {"a paid holiday made", "INSERT INTO tblholiday (holiday, month, day) VALUES ('Fair', '12', '17')"},
      {"put on duty", "INSERT INTO tblservers (EmpID, Employee, bank, Duty) VALUES (7, 'Bo Park', 50, 'Server')"},
  };
  const PunchAsked asked{7, "12/17", {WeekDateTexts(DateSerial(2026, 12, 17))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* table : {"tblclock", "tblholiday", "tblservers"}) db().execute(std::string("DELETE FROM ") + table);
    db().execute("UPDATE tblemployee SET Phone = NULL WHERE EmpID = 7");
    shift("12/14/2026", 8);
    db().execute(
        "INSERT INTO tblclock (Date, EmpID, \"In\", out, Total, paid, JobCode) VALUES ('12/17/2026', 7, '9:00 AM', "
        "'', 0, 'Pending', 'JB1')");
    const PunchFacts facts = ReadPunchFacts(db(), asked);
    ASSERT_TRUE(facts.last.has_value());
    if (*c.change) db().execute(c.change);
    WritePlan plan;
    plan.writes = Database::Transaction::Writes::Any;
    plan.write = [&](Database& d) {
      CheckPunchFactsStand(d, asked, facts);
      return WriteOutcome::Stored;
    };
    EXPECT_EQ(RunWrite(db(), plan), *c.change ? WriteOutcome::ChangedElsewhere : WriteOutcome::Stored);
  }
}

// Each add splits its week; the update takes the rate of the row's own
// employee, and moving the shift to another week splits both weeks again.
TEST_P(TimeCardEdits, UpdateMovesAcrossWeeks) {
  std::int64_t moved = 0;
  for (int day = 14; day <= 18; ++day)
    moved = AddShift(db(), 7, {DateSerial(2026, 12, day), "8:00 AM", "5:00 PM", 1}, "40", written_);
  EXPECT_EQ(splits(), "9/0 9/0 9/0 9/0 4/5");
  ASSERT_EQ(UpdateShift(db(), AsRead(db(), moved), {DateSerial(2026, 12, 21), "8:00 AM", "6:00 PM", 1}, "40", written_),
            EditOutcome::Done);
  EXPECT_EQ(splits(), "9/0 9/0 9/0 9/0 10/0");
  EXPECT_EQ(text("SELECT Rate, Day, Date FROM tblclock WHERE id = " + std::to_string(moved)), "10 2 12/21/2026");
  const ShiftEntry back{DateSerial(2026, 12, 18), "8:00 AM", "6:00 PM", 1};
  ASSERT_EQ(UpdateShift(db(), AsRead(db(), moved), back, "40", written_), EditOutcome::Done);
  EXPECT_EQ(splits(), "9/0 9/0 9/0 9/0 4/6");
  // No overtime paid: every hour regular.
  ASSERT_EQ(UpdateShift(db(), AsRead(db(), moved), back, "100", written_), EditOutcome::Done);
  EXPECT_EQ(splits(), "9/0 9/0 9/0 9/0 10/0");
}

// The time card's money on both engines: the paid marks, the week's split and
// the clock-out's hours.
class TimeCardMoney : public ::testing::TestWithParam<bool> {
 protected:
  TimeCardMoney() : shop(GetParam()) {
    shop.app().db().execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (7, 'Bo Park', 'Hourly', '10')");
  }
  Database& db() { return shop.db(); }
  ToldOutcome written_;  // the edits' other outcome, Stored here
  std::int64_t shift(const char* date, const char* in, const char* out, double hours, const std::string& paid) {
    db().execute(
        "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, Rate, JobCode) VALUES "
        "(?, '2', 7, 'Bo Park', ?, ?, ?, '0', ?, 10, 'JB1')",
        {std::string(date), std::string(in), std::string(out), hours, paid});
    return db().lastInsertId();
  }
  // Total and TotalOT of the row, as numbers.
  std::string split(std::int64_t id) {
    std::string out;
    db().forEachRow("SELECT Total, TotalOT FROM tblclock WHERE id = ?", {id}, [&](const std::vector<Variant>& row) {
      out = NumberToText(NumberOf(row[0])) + "/" + NumberToText(NumberOf(row[1]));
    });
    return out;
  }
  testing::ShopOnEngine shop;
};

// Any mark but "Pending" or nothing, trimmed, is paid: the row is neither rewritten nor deleted,
// and a paycheck's stamp takes only an unpaid row.
TEST_P(TimeCardMoney, EveryPaidMarkGuardsItsRow) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const struct {
    const char* paid;
    bool isPaid;
  } cases[] = {{"1", true}, {"A100", true}, {" 7 ", true}, {"Pending", false}, {" Pending ", false}, {"", false}};
  const ShiftEntry entry{DateSerial(2026, 12, 14), "9:00 AM", "6:00 PM", 1};
  for (const auto& c : cases) {
    const std::int64_t edited = shift("12/14/2026", "8:00 AM", "5:00 PM", 9, c.paid);
    const std::int64_t deleted = shift("12/15/2026", "8:00 AM", "5:00 PM", 9, c.paid);
    const EditOutcome expected = c.isPaid ? EditOutcome::Paid : EditOutcome::Done;
    EXPECT_EQ(IsPaidMark(c.paid), c.isPaid) << "[" << c.paid << "]";
    EXPECT_EQ(UpdateShift(db(), AsRead(db(), edited), entry, "100", written_), expected) << "[" << c.paid << "]";
    EXPECT_EQ(UpdateClockIn(db(), AsRead(db(), edited), entry, written_), expected) << "[" << c.paid << "]";
    EXPECT_EQ(DeleteShift(db(), AsRead(db(), deleted), "100", written_), expected) << "[" << c.paid << "]";
    if (c.isPaid) {
      EXPECT_EQ(db().scalar("SELECT paid FROM tblclock WHERE id = ?", {edited}).toTextOrEmpty(), c.paid);
    }
    const std::int64_t sent = shift("12/16/2026", "8:00 AM", "5:00 PM", 9, c.paid);
    EXPECT_EQ(AddPaycheck(db(), {{"Check", Variant("2000")}, {"Name", Variant("Bo Park")}}, "2000", 7,
                          ReadShifts(db(), {sent})),
              c.isPaid ? PaycheckWrite::AlreadyPaid : PaycheckWrite::Done)
        << "[" << c.paid << "]";
    EXPECT_EQ(db().scalar("SELECT paid FROM tblclock WHERE id = ?", {sent}).toTextOrEmpty(),
              c.isPaid ? c.paid : "2000");
    db().execute("DELETE FROM tblclock");
    db().execute("DELETE FROM tblpaycheck");
  }
}

// A shift added to a paid week comes after all its paid hours, whatever its date: 40 paid hours
// (check "A100") and 2 hours added on the Sunday before them are 2 hours of overtime; the paid
// rows keep their split.
TEST_P(TimeCardMoney, AShiftAddedLateToAPaidWeekIsOvertime) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  std::vector<std::int64_t> paid;
  for (const char* date : {"12/14/2026", "12/15/2026", "12/16/2026", "12/17/2026", "12/18/2026"})
    paid.push_back(shift(date, "9:00 AM", "5:00 PM", 8, "A100"));
  const std::int64_t late = AddShift(db(), 7, {DateSerial(2026, 12, 13), "9:00 AM", "11:00 AM", 1}, "40", written_);
  EXPECT_EQ(split(late), "0/2");
  for (std::int64_t id : paid) EXPECT_EQ(split(id), "8/0");
  // Two unpaid shifts after the paid week split in date order.
  const std::int64_t next = AddShift(db(), 7, {DateSerial(2026, 12, 19), "9:00 AM", "10:00 AM", 1}, "40", written_);
  EXPECT_EQ(split(late), "0/2");
  EXPECT_EQ(split(next), "0/1");
}

// A clock-out under 24 hours after its clock-in counts the elapsed hours (across midnight too);
// one 24 hours or more after it keeps 0 hours, whatever the times of day, and is marked for the
// manager's correction.
TEST_P(TimeCardMoney, ClockOutHoursFromTheClockIn) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const struct {
    const char *date, *in;
    DateTime out;
    const char* split;
  } cases[] = {
      {"12/14/2026", "9:00 AM", JoinDateTime({2026, 12, 15, 8, 59, 0}), "23.98/0 -"},     // 23 h 59 min
      {"12/14/2026", "10:00 AM", JoinDateTime({2026, 12, 15, 10, 0, 0}), "0/0 Needed"},   // 24 h
      {"12/16/2026", "5:00 PM", JoinDateTime({2026, 12, 18, 9, 0, 0}), "0/0 Needed"},     // 40 h
      {"12/11/2026", "5:00 PM", JoinDateTime({2026, 12, 14, 9, 0, 0}), "0/0 Needed"},     // 64 h
      {"12/11/2026", "9:00 AM", JoinDateTime({2026, 12, 14, 17, 0, 0}), "0/0 Needed"},    // 80 h
      {"12/14/2026", "9:00 PM", JoinDateTime({2026, 12, 15, 2, 30, 0}), "5.5/0 -"},       // across midnight
  };
  for (const auto& c : cases) {
    const std::int64_t id = shift(c.date, c.in, "", 0, "Pending");
    const PunchOutcome o = PunchClock(db(), {"7", 1, c.out, "40"});
    EXPECT_EQ(o.kind, PunchOutcome::Kind::ClockedOut) << c.date << " " << c.in;
    std::string mark;
    db().forEachRow("SELECT coalesce(Correction, '-') FROM tblclock WHERE id = ?", {id},
                    [&](const std::vector<Variant>& row) { mark = row[0].toTextOrEmpty(); });
    EXPECT_EQ(split(id) + " " + mark, c.split) << c.date << " " << c.in;
    const std::vector<TimeCardRecord> listed = PendingRecords(db(), 7, false);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(DatesNeedingCorrection(listed).size(), mark == "Needed" ? 1u : 0u) << c.date << " " << c.in;
    db().execute("DELETE FROM tblclock");
  }
}

// The terminal's time zone set for one test: one whose clock changes twice a year.
class ChangingTimeZone {
 public:
  explicit ChangingTimeZone(const char* zone) {
    if (const char* was = std::getenv("TZ")) was_ = was;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ChangingTimeZone() {
    if (was_) setenv("TZ", was_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  ChangingTimeZone(const ChangingTimeZone&) = delete;
  ChangingTimeZone& operator=(const ChangingTimeZone&) = delete;

 private:
  std::optional<std::string> was_;
};

// A night shift is paid the hours worked across a change of the clock, punched at the clock and
// typed on the time card alike: 10 PM to 6 AM is 7 hours on the spring night, 9 on the autumn
// night and 8 on any other; a clock-out in the repeated hour that reads earlier than its clock-in
// is refused.
TEST_P(TimeCardMoney, NightShiftAcrossAClockChange) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const ChangingTimeZone zone("America/New_York");
  const struct {
    int month, day;
    const char* split;
  } nights[] = {{3, 7, "7/0"}, {10, 31, "9/0"}, {12, 14, "8/0"}};
  for (const auto& n : nights) {
    const DateTime in = DateSerial(2026, n.month, n.day);
    const std::int64_t punched = shift(Format(Variant(in), "Short Date").c_str(), "10:00 PM", "", 0, "Pending");
    const PunchOutcome o = PunchClock(db(), {"7", 1, DateTime{in.serial + 1 + 6.0 / 24}, "100"});
    EXPECT_EQ(o.kind, PunchOutcome::Kind::ClockedOut);
    EXPECT_EQ(split(punched), n.split) << n.month << "/" << n.day << " punched";
    const std::int64_t typed = AddShift(db(), 7, {in, "10:00 PM", "6:00 AM", 1}, "100", written_);
    EXPECT_EQ(split(typed), n.split) << n.month << "/" << n.day << " typed";
    db().execute("DELETE FROM tblclock");
  }
  // In at 1:45 AM before the clock goes back, out at 1:15 AM after it: it reads earlier.
  shift("11/1/2026", "1:45 AM", "", 0, "Pending");
  const PunchOutcome early = PunchClock(db(), {"7", 1, JoinDateTime({2026, 11, 1, 1, 15, 0}), "100"});
  EXPECT_EQ(early.kind, PunchOutcome::Kind::OutBeforeIn);
}

// The labour view costs 8 holiday hours at the stored 7.25 x 1.5 = 10.875 as the paycheck pays
// them, 87.00 (the product rounded once), in the row, the totals and the listings' figure.
TEST_P(TimeCardMoney, LabourAtTheStoredRate) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute(
      "INSERT INTO tblclock (Date, EmpID, Name, \"In\", out, Total, TotalOT, paid, Rate) VALUES "
      "('12/17/2026', 7, 'Bo Park', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 10.875)");
  const DateTime now = JoinDateTime({2026, 12, 17, 18, 0, 0});
  const LabourDay day = ComputeLabourDay(db(), "12/17/2026", now, "40");
  ASSERT_EQ(day.rows.size(), 1u);
  EXPECT_EQ(day.rows[0][5], "87.00");
  EXPECT_EQ(day.regularLabour, "87.00");
  EXPECT_EQ(DayLabourCents(db(), "12/17/2026", now, "40"), 8700);
  TimeCardRecord r;
  r.rate = "10.875";
  r.total = 8;
  r.hasTotal = true;
  EXPECT_EQ(TimeCardCells(r, false)[timecard_col::kRegPay], "87.00");
}

// The columns a rewrite of a shift sets, as the engine's triggers hear them:
// only those whose worked value differs from the row as read (the week's
// split writes the hours, left out here).
class TimeCardRewrite : public TimeCardEdits {
 protected:
  // The watched columns set since the last call, by name.
  std::string setColumns() {
    std::string out;
    db().forEachRow("SELECT name FROM set_columns ORDER BY name", {}, [&](const std::vector<Variant>& row) {
      out += (out.empty() ? "" : " ") + row[0].toTextOrEmpty();
    });
    db().execute("DELETE FROM set_columns");
    return out;
  }
  // A trigger per column, which notes its name each time a statement sets it.
  void watchColumns() {
    const char* columns[] = {"Date", "Day", "In", "out", "paid", "JobCode", "Rate", "Type", "Correction"};
    if (GetParam()) {
      std::string sql = "CREATE TABLE set_columns (name text); CREATE FUNCTION note_set() RETURNS trigger LANGUAGE "
                        "plpgsql AS $$ BEGIN INSERT INTO set_columns VALUES (TG_ARGV[0]); RETURN NULL; END $$;";
      for (const char* column : columns)
        sql += std::string("CREATE TRIGGER set_") + column + " AFTER UPDATE OF \"" + LCase(column) +
               "\" ON tblclock FOR EACH ROW EXECUTE FUNCTION note_set('" + column + "');";
      db().serverConnection()->runNative(sql);
      return;
    }
    db().execute("CREATE TEMP TABLE set_columns (name TEXT)");
    for (const char* column : columns)
      db().execute(std::string("CREATE TEMP TRIGGER set_") + column + " AFTER UPDATE OF \"" + column +
                   "\" ON main.tblclock BEGIN INSERT INTO set_columns VALUES ('" + column + "'); END");
  }
};

TEST_P(TimeCardRewrite, WritesOnlyTheColumnsItChanges) {
  watchColumns();
  const std::int64_t closed = shift("12/14/2026", 9);
  db().execute("UPDATE tblclock SET Correction = 'Needed' WHERE id = ?", {closed});
  setColumns();
  const ShiftEntry first{DateSerial(2026, 12, 14), "8:00 AM", "5:00 PM", 1};
  ASSERT_EQ(UpdateShift(db(), AsRead(db(), closed), first, "40", written_), EditOutcome::Done);
  // The fixture's row had no day, job or type; the mark is cleared.
  EXPECT_EQ(setColumns(), "Correction Day JobCode Type");
  const struct {
    const char* name;
    ShiftEntry entry;
    bool closedShift;
    const char* set;
  } cases[] = {
      {"the same again", first, true, ""},
      {"only the out", {DateSerial(2026, 12, 14), "8:00 AM", "6:00 PM", 1}, true, "out"},
      {"only the in", {DateSerial(2026, 12, 14), "9:00 AM", "6:00 PM", 1}, true, "In"},
      {"another day of the week", {DateSerial(2026, 12, 15), "9:00 AM", "6:00 PM", 1}, true, "Date Day"},
      {"an open shift's clock-in", {DateSerial(2026, 12, 16), "7:00 AM", "", 1}, false, "In"},
  };
  db().execute(
      "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, paid, Rate, JobCode, Type) "
      "SELECT '12/16/2026', ?, 7, '8:00 AM', '', 0, 'Pending', Rate, JobCode, Type FROM tblclock WHERE id = ?",
      {std::to_string(Weekday(DateSerial(2026, 12, 16))), closed});
  const std::int64_t open = db().lastInsertId();
  setColumns();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EditOutcome done = c.closedShift ? UpdateShift(db(), AsRead(db(), closed), c.entry, "40", written_)
                                           : UpdateClockIn(db(), AsRead(db(), open), c.entry, written_);
    ASSERT_EQ(done, EditOutcome::Done);
    EXPECT_EQ(setColumns(), c.set);
  }
  EXPECT_EQ(text("SELECT Date, \"In\", out, Total, Correction IS NULL FROM tblclock WHERE id = " +
                 std::to_string(closed)),
            "12/15/2026 9:00 AM 6:00 PM 9 1");
  EXPECT_EQ(text("SELECT \"In\", out, Total FROM tblclock WHERE id = " + std::to_string(open)), "7:00 AM  0");
}

INSTANTIATE_TEST_SUITE_P(Engines, TimeCardEdits, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });
INSTANTIATE_TEST_SUITE_P(Engines, TimeCardRewrite, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });
INSTANTIATE_TEST_SUITE_P(Engines, TimeCardMoney, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// The printed time card as a PDF: its text comes back with pdftotext.
TEST(TimeCardPrint, PdfReadsBack) {
  ShopApp shop(ScriptedSetup{{"PDF"}});
  RegisterTimeCardForms(shop.app().forms());
  shop.db().execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (7, 'Bo Park', 'Hourly', '10')");
  auto& w = static_cast<fraSchedule&>(*shop.app().forms().get("fraSchedule"));
  w.show();
  shop.db().execute(
      "INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES (?, '2', 7, "
      "'9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10)",
      {w.lblStart.caption()});
  w.cboEmployee.setListIndex(0);
  w.cmdPrint2.press();
  ASSERT_EQ(shop.printed().jobs().size(), 1u);
  const std::filesystem::path pdf = shop.path() / "timecard.pdf";
  writePdf(shop.printed().jobs()[0], pdf);
  const std::string text = PdfLayoutText(pdf);
  EXPECT_NE(text.find("Time Card Report"), std::string::npos) << text;
  EXPECT_NE(text.find("Employee : Bo Park"), std::string::npos) << text;
  EXPECT_NE(text.find("Regular Pay : $ 80.00"), std::string::npos) << text;
}

}  // namespace
}  // namespace kelvaro::testing
