// The shared variables by name.
#include "platform/app/variables.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

struct Settings {
  std::string strCurrencySymbol = "$";
  std::int64_t lngEmpID = 0;
  double dblTax = 0;
  bool blnDatabaseOpen = false;
};

class VariableTableTest : public ::testing::Test {
 protected:
  VariableTableTest() {
    table.bind("strCurrencySymbol", &settings.strCurrencySymbol);
    table.bind("lngEmpID", &settings.lngEmpID);
    table.bind("dblTax", &settings.dblTax);
    table.bind("blnDatabaseOpen", &settings.blnDatabaseOpen);
  }
  Settings settings;
  VariableTable table;
};

// Names match without regard to case and reach the bound member both ways.
TEST_F(VariableTableTest, ReadsAndWritesMembersByName) {
  table.set("STRCURRENCYSYMBOL", "EUR");
  EXPECT_EQ(settings.strCurrencySymbol, "EUR");
  settings.strCurrencySymbol = "£";
  EXPECT_EQ(table.get("strcurrencysymbol"), Variant("£"));
  EXPECT_TRUE(table.contains("LNGEMPID"));
  EXPECT_EQ(table.names().front(), "blnDatabaseOpen");
}

// Values are converted to the member's kind; ids above 32767 are kept whole.
TEST_F(VariableTableTest, ConvertsToMemberKind) {
  table.set("lngEmpID", "40000");
  table.set("dblTax", "8.25");
  table.set("blnDatabaseOpen", true);
  EXPECT_EQ(settings.lngEmpID, 40000);
  EXPECT_EQ(settings.dblTax, 8.25);
  EXPECT_TRUE(settings.blnDatabaseOpen);
  EXPECT_EQ(table.get("lngEmpID"), Variant(40000));
  EXPECT_THROW(table.set("lngEmpID", "abc"), RuntimeError);
}

// An unknown name is error 3265; a name bound to two members is a programming error.
TEST_F(VariableTableTest, UnknownAndDoubleBoundNames) {
  try {
    table.get("strNoSuchVariable");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kItemNotFound);
  }
  std::string other;
  table.bind("STRCURRENCYSYMBOL", &settings.strCurrencySymbol);  // same member: fine
  EXPECT_THROW(table.bind("strCurrencySymbol", &other), std::logic_error);
}

// A typed member bound through its texts reads and writes them; a name bound
// again to the same member is fine, to another one it is refused.
TEST_F(VariableTableTest, TypedMemberThroughItsTexts) {
  bool memory = false;
  const auto view = [](bool& flag) {
    return TextView{&flag, [&flag] { return std::string(flag ? "yes" : "no"); },
                    [&flag](const std::string& text) { flag = text == "yes"; }};
  };
  table.bind("strSaleMemory", view(memory));
  EXPECT_EQ(table.get("STRSALEMEMORY"), Variant("no"));
  table.set("strSaleMemory", "yes");
  EXPECT_TRUE(memory);
  memory = false;
  EXPECT_EQ(table.get("strSaleMemory"), Variant("no"));
  table.bind("strSaleMemory", view(memory));
  bool other = false;
  EXPECT_THROW(table.bind("strSaleMemory", view(other)), std::logic_error);
}

}  // namespace
}  // namespace kelvaro
