// The customer directory's save key adds or updates by the mode the window
// keeps; its caption only shows the mode.
#include "../../sales/sales_fixture.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {
namespace {

// New Customer puts the window in add mode: Save adds, whatever the key's
// caption was made to read, then the window is back in update mode.
TEST(CustomerSave, ModeKeptTypedNotReadFromTheKey) {
  testing::SalesShop shop;
  shop.db().execute("INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2) VALUES ('Adam', '444', '000', '1111')");
  fraCustomers& dir = shop.app().forms().get<fraCustomers>();
  dir.show();
  dir.Command5.press();
  ASSERT_EQ(dir.saveMode(), fraCustomers::SaveMode::Add);
  EXPECT_EQ(dir.Command2.caption(), "Add");
  dir.Command2.setCaption("Update");  // behind the window: would update Adam
  dir.txtCustomer.setText("Zoe Hill");
  dir.txtArea.setText("555");
  dir.txt1.setText("321");
  dir.txt2.setText("9876");
  dir.Command2.press();
  EXPECT_EQ(shop.text("SELECT group_concat(Customer, ',') FROM (SELECT Customer FROM tblcustomers ORDER BY ID)"),
            "Adam,Zoe Hill");
  EXPECT_EQ(dir.saveMode(), fraCustomers::SaveMode::Update);
  EXPECT_EQ(dir.Command2.caption(), "Update");
}

}  // namespace
}  // namespace kelvaro
