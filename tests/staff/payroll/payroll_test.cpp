// The paycheck's arithmetic in cents, the three text forms, the calculator,
// typed boxes, the paycheck writes and the year-to-date sums.
#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "fixtures/shop_app.h"
#include "staff/payroll/fraY2Date.h"
#include "staff/payroll/paycheck_figures.h"
#include "staff/payroll/paycheck_records.h"
#include "platform/value/numbers.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro::testing {
namespace {

// Each tax is gross x percent to the cent, half away from zero.
TEST(PaycheckFigures, TaxesInCents) {
  const struct {
    long long gross;
    double percent;
    long long tax;
  } cases[] = {{43750, 7.65, 3347}, {43750, 1.45, 634}, {100000, 7.5, 7500}, {1000, 0.05, 1},
               {1000, 0.15, 2},     {100, 0.5, 1},      {0, 7.65, 0},       {43750, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(TaxCents(c.gross, c.percent), c.tax) << c.gross << " " << c.percent;
}

// Gross = pay + tips; taxes from the percentages (a slot without one keeps
// its shown amount); net = gross - taxes - income tax - fixed deductions.
TEST(PaycheckFigures, GrossTaxesAndNet) {
  const PaycheckAmounts a = ComputePaycheck(43750, 0, {7.65, 1.45, 0.0, std::nullopt, std::nullopt},
                                            {999, 999, 999, 120, 0}, 0, 3750);
  EXPECT_EQ(a.gross, 43750);
  EXPECT_EQ(a.taxes, (std::array<long long, 5>{3347, 634, 0, 120, 0}));
  EXPECT_EQ(a.net, 43750 - 3347 - 634 - 120 - 3750);
  const PaycheckAmounts tipped = ComputePaycheck(43750, 1235, {7.65, 1.45, 0.0, 0.0, 0.0}, {}, 1000, 3750);
  EXPECT_EQ(tipped.gross, 44985);
  EXPECT_EQ(tipped.taxes[0], 3441);
  EXPECT_EQ(tipped.taxes[1], 652);
  EXPECT_EQ(tipped.net, 44985 - 3441 - 652 - 1000 - 3750);
}

// (gross - subtract) x percent / 100, never below zero.
TEST(PaycheckFigures, IncomeTaxCalculator) {
  const struct {
    double gross, subtract, percent;
    long long cents;
  } cases[] = {{850, 300, 15, 8250}, {100, 0, 0.5, 50}, {850, 0, 0, 0}, {300, 400, 10, 0}, {850, 300, -5, 0}};
  for (const auto& c : cases) EXPECT_EQ(IncomeTaxCents(c.gross, c.subtract, c.percent), c.cents) << c.gross;
}

// A typed box holds a number or nothing (blanks and tabs alike); the calculator's percentage may end with "%".
TEST(PaycheckFigures, TypedBoxes) {
  const struct {
    const char* text;
    bool percent;
    std::optional<double> value;
  } cases[] = {{"12.347", false, 12.347}, {"", false, 0.0},          {" 5 ", false, 5.0},      {".5", false, 0.5},
               {"-3", false, -3.0},       {"1,250", false, {}},       {"abc", false, {}},       {"12x", false, {}},
               {"1e3", false, {}},        {"15%", true, 15.0},        {"15 %", true, 15.0},     {"15%", false, {}},
               {"%", true, 0.0},          {"$5", false, {}},          {"\t", false, 0.0},      {" \t5\t", false, 5.0},
               {"15%\t", true, 15.0},     {"\x01", false, {}}};
  for (const auto& c : cases) EXPECT_EQ(TypedNumber(c.text, c.percent), c.value) << c.text;
}

// Plain number, "##.00" and amount text: one routine each.
TEST(PaycheckFigures, TextForms) {
  EXPECT_EQ(NumberToText(42.5), "42.5");
  EXPECT_EQ(NumberToText(40), "40");
  EXPECT_EQ(NumberToText(0), "0");
  const struct {
    long long cents;
    const char* text;
  } money[] = {{123450, "1234.50"}, {50, ".50"}, {0, ".00"}, {-1000, "-10.00"}, {43750, "437.50"}};
  for (const auto& m : money) EXPECT_EQ(CentsText(m.cents), m.text);
  EXPECT_EQ(AmountText("$", "437.50"), "$ 437.50");
  EXPECT_EQ(AmountText("", ".00"), " .00");
  EXPECT_EQ(CentsOf("1,250.00"), 100);
  EXPECT_EQ(CentsOf("abc"), 0);
}

class PaycheckRecords : public ::testing::Test {
 protected:
  void paycheck(const std::string& check, const std::string& name = "Bo Park", int year = 2026,
                const std::string& gross = "100") {
    shop_.db().execute("INSERT INTO tblpaycheck (\"Check\", Name, Year, gross, Tips, P1, P6, FixedA1, PayR) VALUES (?1, "
                       "?2, ?3, " + gross + ", 5, 7.65, 10, '25', '95')",
                       {Variant(check), Variant(name), Variant(static_cast<std::int64_t>(year))});
  }
  std::int64_t shift(const std::string& paid, std::int64_t empId = 7) {
    shop_.db().execute("INSERT INTO tblclock (EmpID, Name, paid, Total) VALUES (?1, 'Bo Park', ?2, 8)",
                       {Variant(empId), Variant(paid)});
    return shop_.db().lastInsertId();
  }
  ShopApp shop_;
};

// The number after the Check of the paycheck added last, whatever came before.
TEST_F(PaycheckRecords, NextCheckNumber) {
  EXPECT_EQ(NextCheckNumber(shop_.db()), "1");
  const struct {
    const char* last;
    const char* next;
  } cases[] = {{"1045", "1046"}, {"12B", "13"}, {"A1", "1"}};
  paycheck("2000");
  for (const auto& c : cases) {
    paycheck(c.last);
    EXPECT_EQ(NextCheckNumber(shop_.db()), c.next) << c.last;
  }
}

// Save: a used number refused; shifts not the employee's or already paid
// roll the whole save back, and so do shifts changed since they were read
// (their hours not those paid); else the paycheck and its shifts in one go.
TEST_F(PaycheckRecords, AddStampsTheHandedOverShifts) {
  const std::int64_t a = shift("Pending"), b = shift("Pending"), paid = shift("77"), other = shift("Pending", 8);
  const PaycheckRow row = {{"Check", Variant("101")}, {"Name", Variant("Bo Park")}};
  Database& db = shop_.db();
  EXPECT_EQ(AddPaycheck(db, row, "101", 7, ReadShifts(db, {a, paid})), PaycheckWrite::AlreadyPaid);
  EXPECT_EQ(AddPaycheck(db, row, "101", 7, ReadShifts(db, {a, other})), PaycheckWrite::AlreadyPaid);
  const std::vector<ShiftAsRead> listed = ReadShifts(db, {a, b});
  db.execute("UPDATE tblclock SET Total = 10 WHERE id = ?", {Variant(b)});
  EXPECT_EQ(AddPaycheck(db, row, "101", 7, listed), PaycheckWrite::Changed);
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblpaycheck"), "0");
  EXPECT_EQ(shop_.text("SELECT group_concat(paid, ',') FROM (SELECT paid FROM tblclock ORDER BY id)"), "Pending,Pending,77,Pending");
  EXPECT_EQ(AddPaycheck(db, row, "101", 7, ReadShifts(db, {a, b})), PaycheckWrite::Done);
  EXPECT_EQ(shop_.text("SELECT group_concat(paid, ',') FROM (SELECT paid FROM tblclock ORDER BY id)"), "101,101,77,Pending");
  EXPECT_EQ(AddPaycheck(db, row, "101", 7, {}), PaycheckWrite::Duplicate);
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblpaycheck"), "1");
}

// Renumbering moves the paycheck and its shifts; Delete sets them back to Pending.
TEST_F(PaycheckRecords, RenumberAndDelete) {
  paycheck("101");
  paycheck("102");
  shift("101");
  shift("102");
  ToldOutcome written;
  EXPECT_EQ(RenumberPaycheck(shop_.db(), "101", "102", written), PaycheckWrite::Duplicate);
  EXPECT_EQ(RenumberPaycheck(shop_.db(), "999", "555", written), PaycheckWrite::NotFound);
  EXPECT_EQ(RenumberPaycheck(shop_.db(), "101", "it's 5", written), PaycheckWrite::Done);
  EXPECT_EQ(shop_.text("SELECT group_concat(paid, ',') FROM (SELECT paid FROM tblclock ORDER BY id)"), "it's 5,102");
  EXPECT_EQ(DeletePaycheck(shop_.db(), FindPaycheck(shop_.db(), "it's 5").value()), WriteOutcome::Stored);
  EXPECT_EQ(shop_.text("SELECT group_concat(paid, ',') FROM (SELECT paid FROM tblclock ORDER BY id)"), "Pending,102");
  EXPECT_EQ(shop_.text("SELECT group_concat(\"Check\") FROM tblpaycheck"), "102");
}

// Only the employee's paychecks of that year, summed exactly in cents.
TEST_F(PaycheckRecords, YearToDateSums) {
  paycheck("1", "Bo Park", 2026, "100.10");
  paycheck("2", "Bo Park", 2026, "200.20");
  paycheck("3", "Bo Park", 2025, "999");
  paycheck("4", "Al Other", 2026, "999");
  const YearToDateSums s = SumYearToDate(shop_.db(), "bo park", 2026);
  EXPECT_EQ(s.gross, 30030);
  EXPECT_EQ(s.tips, 1000);
  EXPECT_EQ(s.regular, 19000);
  EXPECT_EQ(s.taxes[0], 1530);
  EXPECT_EQ(s.taxes[5], 2000);
  EXPECT_EQ(s.fixed[0], 5000);
  EXPECT_EQ(SumYearToDate(shop_.db(), "Bo Park", 2024).gross, 0);
  EXPECT_EQ(YearToDateText(s.gross, "0"), "300.30");
  EXPECT_EQ(YearToDateText(0, "0"), "0");
  EXPECT_EQ(YearToDateText(0, ""), "");
}

// The year box takes four digits only.
TEST(YearToDate, YearOfText) {
  EXPECT_EQ(YearOfText("2026"), 2026);
  for (const char* bad : {"0000", "-123", "1E10", "202", "20266", "abcd", " 202", "1e1", "8,25", "\t202", "-5",
                          "12abc", "2026\t", "20262026202620262026"})
    EXPECT_EQ(YearOfText(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace kelvaro::testing
