// The customer table group's value rules and writes.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "tickets/customers/customer_records.h"

namespace kelvaro::testing {
namespace {

// Separators go, a seven-character result gets the area code: the length
// alone decides, letters included.
TEST(CustomerPhone, SearchText) {
  const struct {
    const char* typed;
    const char* area;
    const char* searched;
  } cases[] = {{"(555) 123-4567", "555", "5551234567"}, {"123.4567", "555", "5551234567"},
               {"abc-defg", "555", "555abcdefg"},       {"12345678", "555", "12345678"},
               {"--", "555", ""},                       {"123-4567", "", "1234567"},
               {"1/2-3456", "9", "91/23456"}};
  for (const auto& c : cases) EXPECT_EQ(PhoneSearchText(c.typed, c.area), c.searched) << c.typed;
}

// A phone part is exactly its digits: no blank, sign, point or letter.
TEST(CustomerPhone, PartIsDigitsOnly) {
  const struct {
    const char* text;
    std::size_t length;
    bool accepted;
  } cases[] = {{"555", 3, true},  {"55", 3, false},   {"5555", 3, false}, {" 55", 3, false}, {"1.5", 3, false},
               {"-12", 3, false}, {"12a", 3, false},  {"", 3, false},     {"0123", 4, true}, {"012 ", 4, false}};
  for (const auto& c : cases) EXPECT_EQ(IsPhonePart(c.text, c.length), c.accepted) << '"' << c.text << '"';
}

CustomerTicket Ticket(const char* invoice, const char* date, const char* total) {
  CustomerTicket t;
  t.invoice = invoice;
  t.date = date;
  t.total = total;
  return t;
}

// Latest first; a total that is not a number counts as a purchase but adds nothing.
TEST(CustomerSummary, FiguresFromTheTickets) {
  const auto s = SummarisePurchases(
      {Ticket("10", "1/9/2026", "0.5"), Ticket("9", "2/1/2026", "20.5"), Ticket("3", "3/3/2026", "10")}, "");
  EXPECT_EQ(s.count, "3");
  EXPECT_EQ(s.totalSpent, "31.00");
  EXPECT_EQ(s.average, "10.33");
  EXPECT_EQ(s.lastAmount, ".50");
  EXPECT_EQ(s.lastPurchase, "1/9/2026");
  EXPECT_EQ(s.customerSince, "3/3/2026");
  EXPECT_EQ(s.lastInvoice, "10");

  const auto odd = SummarisePurchases({Ticket("2", "5/1/2026", ""), Ticket("1", "4/1/2026", "9")}, "1/1/2020");
  EXPECT_EQ(odd.count, "2");
  EXPECT_EQ(odd.totalSpent, "9.00");
  EXPECT_EQ(odd.average, "4.50");
  EXPECT_EQ(odd.lastAmount, "");
  EXPECT_EQ(odd.customerSince, "1/1/2020");

  const auto none = SummarisePurchases({}, "1/1/2020");
  EXPECT_EQ(none.customerSince, "1/1/2020");
  EXPECT_EQ(none.count + none.totalSpent + none.average + none.lastInvoice, "");
}

// Columns start under their titles; rows 9 and 10 line up; a zero amount is
// blank; a long pay method is cut, a long invoice or total is not.
TEST(CustomerReport, TicketRows) {
  CustomerTicket t = Ticket("12345678", "12/31/2026x", "0");
  t.payMethod = "Bill Later Account";
  t.tax = "0";
  t.discount = "0";
  t.status = "Paid";
  EXPECT_EQ(CustomerReportRow(9, t, "$"),
            "  9  12/31/2026  12345678  Bill Later Acc                                 0 %  Paid");
  t.total = "123456789";
  t.tax = "1.5";
  t.discount = "10";
  EXPECT_EQ(CustomerReportRow(10, t, "$"),
            "  10 12/31/2026  12345678  Bill Later Acc  $ 123456789.00  $ 1.50         10.00 %  Paid");
  // Where the page holds fewer columns than the wider figures need, the pay
  // method gives them up, down to 4.
  t.invoice = "9223372036854775807";
  t.tax = "9999999.99";
  t.status = "In-House";
  EXPECT_EQ(CustomerReportRow(10, t, "$", 96),
            "  10 12/31/2026  9223372036854775807  Bill  $ 123456789.00  $ 9999999.99       10.00 %  In-House");
}

class CustomerWrites : public ::testing::Test, public ShopApp {
 protected:
  std::int64_t add(const std::string& name) {
    CustomerFields f;
    f.name = name;
    return AddCustomer(db(), f, "12/17/2026");
  }
};

// The rename follows the stored name to the tickets and lines, letter case
// not counting; a blank stored name renames nothing (lines wait with a blank).
// A row no longer as read (its own earlier update) stores nothing.
TEST_F(CustomerWrites, RenameCarriesToTheTickets) {
  const std::int64_t kim = add("Kim");
  const std::int64_t blank = add(" ");
  db().execute("INSERT INTO tblreceipt (Customer) VALUES ('KIM'), ('Lou'), (' ')");
  db().execute("INSERT INTO tblsales (Customer) VALUES ('kim'), (' '), (NULL)");
  const auto read = [&](std::int64_t id) { return ReadCustomer(db(), id).value(); };
  const LoadedCustomer blankAsRead = read(blank);
  CustomerFields f;
  f.name = "Kim Lee";
  EXPECT_EQ(UpdateCustomer(db(), read(kim), f, CustomerUpdate::Directory), WriteOutcome::Stored);
  f.name = "Nobody";
  EXPECT_EQ(UpdateCustomer(db(), blankAsRead, f, CustomerUpdate::Delivery), WriteOutcome::Stored);
  EXPECT_EQ(text("SELECT group_concat(ifnull(Customer, 'null'), ',') FROM (SELECT Customer FROM tblreceipt ORDER BY ID)"), "Kim Lee,Lou, ");
  EXPECT_EQ(text("SELECT group_concat(ifnull(Customer, 'null'), ',') FROM (SELECT Customer FROM tblsales ORDER BY ID)"), "Kim Lee, ,null");
  EXPECT_EQ(text("SELECT customerid FROM tblcustomers WHERE ID = " + std::to_string(blank)), std::to_string(blank));
  f.name = "Kim";
  EXPECT_EQ(UpdateCustomer(db(), blankAsRead, f, CustomerUpdate::Directory), WriteOutcome::ChangedElsewhere);
  EXPECT_EQ(text("SELECT Customer FROM tblcustomers WHERE ID = " + std::to_string(blank)), "Nobody");
}

// The phone match is exact: the joined parts, letter case counting, nothing
// trimmed, a missing part empty; the first by ID.
TEST_F(CustomerWrites, PhoneMatchIsExact) {
  db().execute("INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2) VALUES ('A', '555', '123', '4567'), "
               "('B', NULL, '123', '4567'), ('C', '555', '123 ', '4567'), ('D', 'abc', 'def', 'g'), "
               "('E', '555', '123', '4567')");
  const struct {
    const char* number;
    const char* names;
  } cases[] = {{"5551234567", "A,E"}, {"1234567", "B"}, {"abcdefg", "D"}, {"ABCDEFG", ""}, {"555123", ""}};
  for (const auto& c : cases) {
    std::string names;
    for (const CustomerEntry& e : ReadCustomersByPhone(db(), c.number)) names += (names.empty() ? "" : ",") + e.name;
    EXPECT_EQ(names, c.names) << c.number;
  }
}

// A name search finds the text anywhere, any letter case, apostrophes plain.
TEST_F(CustomerWrites, NameSearch) {
  for (const char* name : {"Smith", "Mitchell", "Mason", "O'Brien"}) add(name);
  const struct {
    const char* text;
    std::size_t found;
  } cases[] = {{"mit ", 2}, {" MIT", 2}, {"o'b", 1}, {"zz", 0}};
  for (const auto& c : cases) EXPECT_EQ(ReadCustomersNamed(db(), c.text).size(), c.found) << c.text;
}

}  // namespace
}  // namespace kelvaro::testing
