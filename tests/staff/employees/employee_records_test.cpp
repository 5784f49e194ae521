// The value rules of the employee record and the writes of the table group.
#include <gtest/gtest.h>

#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "staff/employees/employee_records.h"

namespace kelvaro::testing {
namespace {

// An Employee ID is digits only; blanks around them are allowed; 64-bit.
TEST(EmployeeValues, EmployeeIdCheck) {
  const struct {
    const char* text;
    std::optional<std::int64_t> id;
  } cases[] = {{"0042", 42},   {"1001", 1001},    {" 7 ", 7},           {"40000", 40000},
               {"", {}},       {"   ", {}},        {"12abc", {}},        {"12.0", {}},
               {"-5", {}},     {"+5", {}},         {"1 2", {}},          {"99999999999999999999", {}},
               {"9223372036854775807", 9223372036854775807}};
  for (const auto& c : cases) EXPECT_EQ(EmployeeIdOf(c.text), c.id) << '"' << c.text << '"';
}

// "Active", "PayType" and "authorization" select only on the exact stored text.
TEST(EmployeeValues, ShowRules) {
  const struct {
    Variant stored;
    const char* text;
    bool selects;
  } cases[] = {{Variant(std::string("Yes")), "Yes", true},      {Variant(std::string("yes")), "Yes", false},
               {Variant(std::string("Yes ")), "Yes", false},    {Variant::null(), "Yes", false},
               {Variant(), "Yes", false},                       {Variant(std::string("Hourly")), "Hourly", true},
               {Variant(std::string("hourly")), "Hourly", false}, {Variant(std::string("")), "Hourly", false}};
  for (const auto& c : cases) EXPECT_EQ(IsExactly(c.stored, c.text), c.selects) << c.stored;
}

// The save button's mode with the list's state chooses add, update or nothing.
TEST(EmployeeValues, SaveMode) {
  EXPECT_EQ(SaveModeOf(EntryMode::Add, false), SaveMode::Add);
  EXPECT_EQ(SaveModeOf(EntryMode::Update, true), SaveMode::Update);
  EXPECT_EQ(SaveModeOf(EntryMode::Add, true), SaveMode::None);
  EXPECT_EQ(SaveModeOf(EntryMode::Update, false), SaveMode::None);
}

class EmployeeRows : public ::testing::Test {
 protected:
  Database& db() { return shop_.db(); }
  std::string text(const std::string& sql) { return shop_.text(sql); }
  void addAnn() {
    AddEmployee(db(), {{"EmpID", Variant(std::int64_t{7})}, {"Name", Variant(std::string("Ann"))},
                       {"ssn", Variant(std::string("1"))}},
                {{"Name", Variant(std::string("Ann"))}, {"EmpID", Variant(std::int64_t{7})}});
  }
  ShopApp shop_;
};

// A refused employee row (a duplicate name) leaves no schedule row behind.
TEST_F(EmployeeRows, RefusedAddWritesNothing) {
  addAnn();
  EXPECT_THROW(AddEmployee(db(), {{"EmpID", Variant(std::int64_t{8})}, {"Name", Variant(std::string("ANN"))}},
                           {{"Name", Variant(std::string("ANN"))}, {"EmpID", Variant(std::int64_t{8})}}),
               RuntimeError);
  EXPECT_EQ(text("SELECT count(*) FROM tblschedule"), "1");
  EXPECT_EQ(text("SELECT count(*) FROM tblemployee"), "1");
}

// Ann's row (7) as a window reads it: her number, name, phone and SSN as
// stored; her name as `name` when given (read before a rename elsewhere).
LoadedEmployee AnnAsRead(Database& db, const char* name = nullptr) {
  const std::optional<QueryRow> row = ReadEmployee(db, 7);
  FieldValues stored;
  for (const char* field : {"EmpID", "Name", "Phone", "ssn"}) stored.emplace_back(field, row->field(field));
  if (name) stored[1].second = Variant(std::string(name));
  return EmployeeAsRead(stored);
}

// A refused update (a taken SSN) leaves the renamed schedule and paychecks as they were.
TEST_F(EmployeeRows, RefusedUpdateWritesNothing) {
  addAnn();
  db().execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (8, 'Bob', '2')");
  db().execute("INSERT INTO tblpaycheck (EmpID, Name, \"Check\") VALUES (7, 'Ann', '100')");
  EXPECT_THROW(UpdateEmployee(db(), 7, AnnAsRead(db()),
                              {{"Name", Variant(std::string("Ann B"))}, {"ssn", Variant(std::string("2"))}},
                              {{"Name", Variant(std::string("Ann B"))}}),
               RuntimeError);
  EXPECT_EQ(text("SELECT Name FROM tblschedule WHERE EmpID = 7"), "Ann");
  EXPECT_EQ(text("SELECT Name FROM tblpaycheck WHERE EmpID = 7"), "Ann");
}

// An update of an employee deleted meanwhile stores nothing and says so.
TEST_F(EmployeeRows, UpdateOfAMissingEmployeeStoresNothing) {
  EXPECT_EQ(UpdateEmployee(db(), 99,
                           EmployeeAsRead({{"EmpID", Variant(std::int64_t{99})}, {"Name", Variant(std::string("W"))}}),
                           {{"Name", Variant(std::string("X"))}},
                           {{"Name", Variant(std::string("X"))}}),
            EmployeeWrite::Changed);
  EXPECT_EQ(text("SELECT count(*) FROM tblschedule"), "0");
}

// Only the fields changed are written, while the row stands as read: a name
// changed meanwhile stores nothing; a rename writes the schedule and the
// paychecks too, and leaves the other fields as they stand.
TEST_F(EmployeeRows, UpdateWritesTheChangedFieldsWhileTheRowStands) {
  addAnn();
  db().execute("UPDATE tblemployee SET Pay = 11, Phone = '555' WHERE EmpID = 7");
  db().execute("INSERT INTO tblpaycheck (EmpID, Name, \"Check\") VALUES (7, 'Ann', '100')");
  EXPECT_EQ(UpdateEmployee(db(), 7, AnnAsRead(db(), "Anne"), {{"Phone", Variant(std::string("777"))}}, {}),
            EmployeeWrite::Changed);
  EXPECT_EQ(text("SELECT Phone FROM tblemployee WHERE EmpID = 7"), "555");
  EXPECT_EQ(UpdateEmployee(db(), 7, AnnAsRead(db()), {{"Name", Variant(std::string("Anne"))}},
                           {{"Name", Variant(std::string("Anne"))}}),
            EmployeeWrite::Stored);
  EXPECT_EQ(text("SELECT Name || '|' || Phone || '|' || Pay FROM tblemployee WHERE EmpID = 7"), "Anne|555|11.0");
  EXPECT_EQ(text("SELECT Name FROM tblschedule WHERE EmpID = 7"), "Anne");
  EXPECT_EQ(text("SELECT Name FROM tblpaycheck WHERE EmpID = 7"), "Anne");
}

// Delete removes the employee's rows of all four tables and nobody else's,
// only while the row stands as read: over a name read otherwise, nothing.
TEST_F(EmployeeRows, DeleteRemovesTheEmployeesRowsOnly) {
  addAnn();
  db().execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (40000, 'Bob', '2')");
  for (const char* empId : {"7", "40000"}) {
    db().execute(std::string("INSERT INTO tblclock (EmpID, Name) VALUES (") + empId + ", 'x')");
    db().execute(std::string("INSERT INTO tblpaycheck (EmpID, Name, \"Check\") VALUES (") + empId + ", 'x', 'c" +
                 empId + "')");
  }
  EXPECT_EQ(DeleteEmployee(db(), 7, AnnAsRead(db(), "Anne")).outcome, EmployeeWrite::Changed);
  EXPECT_EQ(text("SELECT count(*) FROM tblclock WHERE EmpID = 7"), "1");
  EXPECT_EQ(DeleteEmployee(db(), 7, AnnAsRead(db())).outcome, EmployeeWrite::Stored);
  for (const char* table : {"tblemployee", "tblschedule", "tblclock", "tblpaycheck"}) {
    EXPECT_EQ(text(std::string("SELECT count(*) FROM ") + table + " WHERE EmpID = 7"), "0") << table;
  }
  EXPECT_EQ(text("SELECT count(*) FROM tblclock WHERE EmpID = 40000"), "1");
  EXPECT_EQ(text("SELECT count(*) FROM tblpaycheck WHERE EmpID = 40000"), "1");
}

// Ann (7) deleted while the shop's day rests on her: refused, nothing
// deleted, naming what stands in the way; her paid shifts and another's
// rows bar nothing. On both engines.
class EmployeeDeleteBars : public ::testing::TestWithParam<bool> {
 protected:
  ShopOnEngine shop_{GetParam()};
};

TEST_P(EmployeeDeleteBars, DeleteIsRefusedWhileTheDayRestsOnTheEmployee) {
  if (!shop_.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  Database& db = shop_.db();
  constexpr const char* kDuty = "INSERT INTO tblservers (EmpID, Employee, bank, Duty) VALUES (7, 'Ann', 0, 'Cashier')";
  constexpr const char* kBobsDuty = "INSERT INTO tblservers (EmpID, Employee, bank, Duty) VALUES (8, 'Bob', 0, 'Cashier')";
  constexpr const char* kOpenShift =
      "INSERT INTO tblclock (EmpID, Name, \"In\", out, paid) VALUES (7, 'Ann', '5:00 PM', '', 'Pending')";
  // Closed shifts of 8 hours, marked "Pending", blank, or paid by check 1001.
  constexpr const char* kUnpaid =
      "INSERT INTO tblclock (EmpID, Name, \"In\", out, Total, paid) VALUES (7, 'Ann', '9:00 AM', '5:00 PM', 8, 'Pending')";
  constexpr const char* kUnmarked =
      "INSERT INTO tblclock (EmpID, Name, \"In\", out, Total, paid) VALUES (7, 'Ann', '9:00 AM', '5:00 PM', 8, ' ')";
  constexpr const char* kPaid =
      "INSERT INTO tblclock (EmpID, Name, \"In\", out, Total, paid) VALUES (7, 'Ann', '9:00 AM', '5:00 PM', 8, '1001')";
  struct Case {
    const char* name;
    std::vector<const char*> rows;
    std::vector<std::string> bars;  // none: deleted
  } cases[] = {
      {"on sales duty", {kDuty}, {"is on sales duty"}},
      {"clocked in", {kOpenShift}, {"is clocked in"}},
      {"hours not paid", {kUnpaid}, {"has hours not paid"}},
      {"hours with a blank mark", {kUnmarked}, {"has hours not paid"}},
      {"all three", {kPaid, kUnpaid, kOpenShift, kDuty}, {"is on sales duty", "is clocked in", "has hours not paid"}},
      {"paid shifts, another on duty", {kPaid, kBobsDuty}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* table : {"tblemployee", "tblschedule", "tblclock", "tblservers"})
      db.execute(std::string("DELETE FROM ") + table);
    db.execute("INSERT INTO tblemployee (EmpID, Name) VALUES (7, 'Ann')");
    for (const char* row : c.rows) db.execute(row);
    const std::int64_t shifts = db.scalar("SELECT count(*) FROM tblclock").toInt64();
    const EmployeeDeletion deletion = DeleteEmployee(db, 7, AnnAsRead(db));
    EXPECT_EQ(deletion.bars, c.bars);
    EXPECT_EQ(deletion.outcome, c.bars.empty() ? EmployeeWrite::Stored : EmployeeWrite::Refused);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblemployee").toInt64(), c.bars.empty() ? 0 : 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblclock").toInt64(), c.bars.empty() ? 0 : shifts);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeeDeleteBars, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// An employee's row is found by its number, whether the number was stored as a number or as
// its text, and no other row comes with it.
TEST_F(EmployeeRows, RowFoundByNumber) {
  addAnn();
  db().execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES ('12', 'Bo', '2')");
  for (const auto& [number, name] : {std::pair{std::int64_t{7}, "Ann"}, std::pair{std::int64_t{12}, "Bo"}}) {
    const std::optional<QueryRow> row = ReadEmployee(db(), number);
    ASSERT_TRUE(row) << number;
    EXPECT_EQ(row->field("Name").toTextOrEmpty(), name);
    EXPECT_EQ(CLng(row->field("EmpID")), number);
  }
  EXPECT_FALSE(ReadEmployee(db(), 8));
}

// The name search: any case, in the middle or at the end; "*" stays a wildcard; no sort.
TEST_F(EmployeeRows, NameSearch) {
  for (const char* name : {"Zed Annex", "Joanne Li", "Carl MANN", "Bob Roy"})
    db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES ((SELECT count(*) FROM tblemployee) + 1, ?)",
                 {Variant(std::string(name))});
  auto names = [&](const std::string& text) {
    std::string all;
    for (const EmployeeEntry& e : ReadEmployeeList(db(), EmployeeFilter::NameContains, text)) all += e.name + ";";
    return all;
  };
  EXPECT_EQ(names("ann"), "Zed Annex;Joanne Li;Carl MANN;");
  EXPECT_EQ(names("ANN"), names("ann"));
  EXPECT_EQ(names("o'b"), "");
  EXPECT_EQ(names("b*y"), "Bob Roy;");
  EXPECT_EQ(names(""), "Zed Annex;Joanne Li;Carl MANN;Bob Roy;");
}

}  // namespace
}  // namespace kelvaro::testing
