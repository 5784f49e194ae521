// The business type read from tblBusiness.
#include "core/database/business_type.h"

#include <gtest/gtest.h>

#include "fixtures/shop_app.h"

namespace kelvaro {
namespace {

// The first row's Business and Switch, as text ("" for no value).
TEST(BusinessType, ReadFromTheFirstRow) {
  testing::ShopApp t;
  t.db().execute("UPDATE tblBusiness SET Business = 'Retail', Switch = NULL");
  t.db().execute("INSERT INTO tblBusiness (Business, Switch) VALUES ('Restaurant', 'Yes')");
  t.app().state<BusinessType>().strBusinessSwitch = "old";
  LoadBusinessType(t.app());
  EXPECT_EQ(t.app().variables().get("strBusinessType"), Variant("Retail"));
  EXPECT_EQ(t.app().state<BusinessType>().strBusinessSwitch, "");
  EXPECT_NE(t.app().dbMain, nullptr);
}

// Without the table or without a row both variables keep what they held.
TEST(BusinessType, MissingRowKeepsTheValues) {
  for (const char* setUp : {"DELETE FROM tblBusiness", "DROP TABLE tblBusiness"}) {
    testing::ShopApp t;
    t.db().executeScript(setUp);
    BusinessType& type = t.app().state<BusinessType>();
    type = {"Retail", "Yes"};
    LoadBusinessType(t.app());
    EXPECT_EQ(type.strBusinessType, "Retail") << setUp;
    EXPECT_EQ(type.strBusinessSwitch, "Yes") << setUp;
  }
}

}  // namespace
}  // namespace kelvaro
