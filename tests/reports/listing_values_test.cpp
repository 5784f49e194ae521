// The refund and void listings of stored values of every kind, on the file
// and on the server: whole and real numbers (a sum with a binary tail, a
// third, halves of a cent, the largest amount, a whole number past a
// double's exact range), negatives and Null; on the file also texts and
// blobs another program left in number fields. Each cell lists its value's
// text, the rows sort by invoice and the sums add the Total cells as shown.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "fixtures/engine_shop.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "reports/listings/ticket_listings.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

// The Invoice, PayMethod, Discount and Total of a row, and its Invoice,
// Disct (%) and Total cells as listed.
struct StoredRow {
  Variant invoice;
  const char* payMethod;
  Variant discount;
  Variant total;
  const char* listed;
};

// In the order they are stored.
const StoredRow kNumbers[] = {
    {3LL, "Cash", 0.1 + 0.2, 10.1, "3|0.3|10.10"},
    {-7LL, "Cash", -2.5, 1.005, "-7|-2.5|1.01"},
    {9007199254740993LL, "Check", 1e15, -3.335, "9007199254740993|1E+15|-3.34"},
    {Variant::null(), "Credit Card", Variant::null(), 0.1 + 0.2, "||.30"},
    {40LL, "Bill Later", 1.0 / 3, 2.675, "40|0.333333333333333|2.68"},
    {41LL, "cash", 5LL, 9999999999999.99, "41|5|9999999999999.99"},
    {42LL, "Credit Card", 12345678901.25, Variant::null(), "42|12345678901.25|"},
    {43LL, "Check", 0LL, 5LL, "43|0|5.00"},
};

// What a number field of a file can hold besides numbers: texts and blobs
// (the SQL values of Invoice, PayMethod, Discount and Total).
const std::pair<const char*, const char*> kOnAFile[] = {
    {"'x9', 'Cash', '10%', 'abc'", "x9|10%|abc"},
    {"X'3132', 'Cash', X'2D31', X'35'", "12|-1|5.00"},
};

class ListingValues : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    database_ = testing::ShopDatabase({.onServer = GetParam(), .file = shop_.database(), .programFolder = shop_.path()},
                                      server_);
    if (database_.empty()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    shop_.closeDb();
    PrepareSystem(shop_.app());
  }
  void TearDown() override { shop_.app().dbMain.reset(); }

  // The rows into both tables, in order.
  void store() {
    const std::unique_ptr<Database> db = Database::open(database_);
    for (const char* table : {"tblrefund", "tblVoid"}) {
      const std::string insert = std::string("INSERT INTO ") + table + " (Invoice, PayMethod, Discount, Total) VALUES ";
      for (const StoredRow& row : kNumbers)
        db->execute(insert + "(?1, ?2, ?3, ?4)", {row.invoice, Variant(row.payMethod), row.discount, row.total});
      if (!GetParam())
        for (const auto& [values, listed] : kOnAFile) db->execute(insert + "(" + values + ")");
    }
  }
  Form& viewer() { return *shop_.app().forms().find("fraDisplay"); }
  std::string caption(const char* label) { return viewer().control<Label>(label).caption(); }
  // The listed rows' three cells, top to bottom.
  std::vector<std::string> listed() {
    const Grid& grid = viewer().control<Grid>("flxg");
    std::vector<std::string> out;
    for (int r = 1; r < grid.rows(); ++r)
      out.push_back(std::string(grid.cellText(r, 1)) + "|" + std::string(grid.cellText(r, 5)) + "|" +
                    std::string(grid.cellText(r, 6)));
    return out;
  }

  testing::ShopApp shop_;
  std::optional<testing::ServerDatabase> server_;
  std::string database_;
};

TEST_P(ListingValues, ListTheirTextsSortedAndSumAsShown) {
  store();
  // Highest invoice first; Null and a text that is no number as 0, in the
  // order stored.
  std::vector<std::string> expected = {kNumbers[2].listed, kNumbers[7].listed, kNumbers[6].listed,
                                       kNumbers[5].listed, kNumbers[4].listed};
  if (!GetParam()) expected.push_back(kOnAFile[1].second);
  expected.insert(expected.end(), {kNumbers[0].listed, kNumbers[3].listed});
  if (!GetParam()) expected.push_back(kOnAFile[0].second);
  expected.push_back(kNumbers[1].listed);

  ShowRefundsAll(shop_.app());
  EXPECT_TRUE(shop_.dialogs().messages().empty());
  EXPECT_EQ(listed(), expected);
  // The paid methods, compared exactly: 10.10 + 1.01 (+ the blob's 5.00);
  // .30 (the Null Total counts in none); -3.34 + 5.00.
  EXPECT_EQ(caption("lblCash"), GetParam() ? "$ 11.11" : "$ 16.11");
  EXPECT_EQ(caption("lblCredit"), "$ .30");
  EXPECT_EQ(caption("lblChecks"), "$ 1.66");
  EXPECT_EQ(caption("lblTotal"), GetParam() ? "$ 13.07" : "$ 18.07");

  ShowVoids(shop_.app());
  EXPECT_TRUE(shop_.dialogs().messages().empty());
  EXPECT_EQ(listed(), expected);
  // Every row whose Total is a number as listed, whatever its method.
  EXPECT_EQ(caption("lblTotal"), GetParam() ? "$ 10000000000015.74" : "$ 10000000000020.74");
}

// A Total beyond the money range, stored as a number or as a blob whose
// text reads as one, stops the listing with the error reported: no rows are
// left beside the sums of an earlier listing.
TEST(ListingValuesOnAFile, ATotalBeyondTheMoneyRangeIsReported) {
  testing::ShopApp shop;
  PrepareSystem(shop.app());
  const Form& viewer = *shop.app().forms().get("fraDisplay");
  for (const char* total : {"1e20", "X'31653230'"}) {
    SCOPED_TRACE(total);
    shop.db().execute("DELETE FROM tblrefund");
    shop.db().execute("INSERT INTO tblrefund (Invoice, PayMethod, Total) VALUES (1, 'Cash', 4)");
    ShowRefundsAll(shop.app());
    ASSERT_EQ(viewer.control<Label>("lblCash").caption(), "$ 4.00");
    const std::size_t reported = shop.dialogs().messages().size();
    shop.db().execute(std::string("INSERT INTO tblrefund (Invoice, PayMethod, Total) VALUES (2, 'Cash', ") + total +
                      ")");
    ShowRefundsAll(shop.app());
    ASSERT_EQ(shop.dialogs().messages().size(), reported + 1);
    EXPECT_EQ(shop.dialogs().messages().back().title, "Error Reporting");
    EXPECT_EQ(viewer.control<Grid>("flxg").rows(), 1);
    EXPECT_EQ(viewer.control<Label>("lblCash").caption(), "$ 0");
    EXPECT_EQ(viewer.control<Label>("lblTotal").caption(), "$ 0");
  }
  shop.app().dbMain.reset();
}

INSTANTIATE_TEST_SUITE_P(Engines, ListingValues, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
