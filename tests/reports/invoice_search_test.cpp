// The invoice search's keys and conditions, as tables.
#include "reports/search/invoice_search.h"

#include <gtest/gtest.h>

#include "fixtures/query_plan.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "platform/data/server.h"
#include "sales/ticket_records.h"

namespace kelvaro::testing {
namespace {

// A key is a plain decimal or no number at all, never its leading number.
TEST(InvoiceSearchKeys, NumbersAndInvoiceNumbers) {
  constexpr std::optional<std::int64_t> none;
  const struct {
    const char* key;
    std::optional<std::int64_t> invoice;
  } cases[] = {
      {" 42 ", 42},  {"12.5", 12}, {"13.5", 14}, {"-3", -3},    {"32768", 32768}, {"+7.", 7},
      {"1,234", none}, {"&H1F", none}, {"12a", none}, {"", none},      {".", none},      {"1.2.3", none},
      {"1e1", none},   {"8,25", none}, {"\t5", none}, {"99999999999999999999", none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSearchNumber(c.key), c.invoice.has_value()) << '"' << c.key << '"';
    EXPECT_EQ(SearchInvoiceNumber(c.key), c.invoice) << '"' << c.key << '"';
  }
}

// The name pattern keeps the user's wildcards and the apostrophe; an empty key lists every ticket
// with a customer; the number searches use their indexes, which leave out the tickets without a number.
TEST(InvoiceSearchKeys, ConditionsOnTheTickets) {
  ShopApp shop;
  shop.db().execute("INSERT INTO tblreceipt (ID, Customer, paynumber) VALUES (1, 'O''Brien', '00123'), "
                    "(2, 'Obi', NULL), (3, NULL, '123'), (4, '', '')");
  const auto found = [&](SearchType type, const char* key) {
    const ListingCondition c = SearchCondition(type, key);
    std::string ids;
    shop.db().forEachRow("SELECT ID FROM tblreceipt" + c.sql + " ORDER BY ID", c.params,
                         [&](const std::vector<Variant>& v) { ids += v[0].toTextOrEmpty() + " "; });
    return ids;
  };
  EXPECT_EQ(found(SearchType::Name, " O'BRIEN "), "1 ");
  EXPECT_EQ(found(SearchType::Name, "o*i"), "1 2 ");
  EXPECT_EQ(found(SearchType::Name, ""), "1 2 4 ");
  EXPECT_EQ(found(SearchType::CardAuth, "123"), "1 3 ");
  EXPECT_EQ(found(SearchType::CardAuth, "0"), "");
  EXPECT_EQ(found(SearchType::CardAuth, "123abc"), "");  // not its leading 123
  EXPECT_EQ(found(SearchType::Invoice, "1e1"), "");
  std::string plan;
  for (SearchType type : {SearchType::CardAuth, SearchType::CheckNo}) {
    const ListingCondition c = SearchCondition(type, "5");
    plan += QueryPlan(shop.db(), "SELECT ID FROM tblreceipt" + c.sql, c.params);
  }
  EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
  // Those indexes hold the tickets with a number only: a search for 0 does not read the others.
  EXPECT_NE(plan.find("ix_tblreceipt_paynumber_number"), std::string::npos) << plan;
  EXPECT_NE(plan.find("ix_tblreceipt_PayExp_number"), std::string::npos) << plan;
}

// A name search finds the same tickets on both engines, wildcards, letters
// beyond ASCII and the server's own wildcard characters included.
class NameSearch : public ::testing::TestWithParam<bool> {
 protected:
  NameSearch() {
    shop.app().db().execute("INSERT INTO tblreceipt (ID, Customer) VALUES (1, 'O''Brien'), (2, 'Obi'), (3, NULL), "
                            "(4, 'ÉMILE Dupré'), (5, '100% Beef'), (6, 'a_b'), (7, 'A\\B'), (8, 'Customer 29')");
  }
  std::string found(const char* key) {
    const ListingCondition c = SearchCondition(SearchType::Name, key);
    std::string ids;
    shop.db().forEachRow("SELECT ID FROM tblreceipt" + c.sql + " ORDER BY ID", c.params,
                         [&](const std::vector<Variant>& v) { ids += v[0].toTextOrEmpty() + " "; });
    return ids;
  }
  ShopOnEngine shop{GetParam()};
};

TEST_P(NameSearch, FindsTheSameTicketsOnBothEngines) {
  if (!shop.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  const struct {
    const char* key;
    const char* ids;
  } cases[] = {
      {" O'BRIEN ", "1 "}, {"o*i", "1 2 "}, {"émile", "4 "}, {"DUPRÉ", "4 "}, {"0%", "5 "},   {"%", "5 "},
      {"_", "6 "},         {"a?b", "6 7 "}, {"\\", "7 "},   {"#", "5 8 "},  {"[ae]", "1 4 5 6 7 8 "},
      {"customer 2?", "8 "},
  };
  for (const auto& c : cases) EXPECT_EQ(found(c.key), c.ids) << c.key;
}

INSTANTIATE_TEST_SUITE_P(Engines, NameSearch, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// On a server the name search is the server's own LIKE on the lower-cased
// name in the plain collation, read through the name's trigrams: not a
// regular expression tried on every ticket.
TEST(NameSearchOnServer, ReadsTheNamesTrigrams) {
  ShopOnEngine shop{true};
  if (!shop.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  // Made by the schema step; the test server has the extension.
  ASSERT_TRUE(shop.db().createPartSearchIndex("tblreceipt", "Customer"));
  shop.db().serverConnection()->runNative("SET enable_seqscan = off");
  const ListingCondition c = SearchCondition(SearchType::Name, "Customer 29");
  const std::string plan = QueryPlan(shop.db(), std::string(TicketListingQuery()) + c.sql, c.params);
  EXPECT_NE(plan.find("OPERATOR(pg_catalog.~~) '%customer 29%'"), std::string::npos) << plan;
  EXPECT_EQ(plan.find(" ~ "), std::string::npos) << plan;
  EXPECT_NE(plan.find("Bitmap Index Scan on ix_tblreceipt_customer_trigrams"), std::string::npos) << plan;
}

}  // namespace
}  // namespace kelvaro::testing
