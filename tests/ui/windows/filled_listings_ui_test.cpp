// Every listing and grid as the program fills it, on each display the
// desktop meets: the report viewer's listings reached from the back office
// (sales, pending, in-house, refunds, voids, purchases, the monthly and the
// inventory report), the invoice search's listing reached from the sales
// screen, the close-out, the daily summary and the menu-item sales analysis.
// The layout check of each filled window finds nothing cut (a listing sets
// its grid's headings and widths only when it fills it). Screenshots go to
// filled/WIDTHxHEIGHT/.
#include <algorithm>
#include <functional>

#include "core/database/business_type.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/backoffice/fraReportMenu.h"
#include "reports/search/fraInvoiceSearch.h"
#include "reports/summary/fraReport.h"
#include "reports/viewer/fraDisplay.h"
#include "sales/sales_screen.h"
#include "tickets/closeout/fraCollect.h"
#include "ui/qt_convert.h"
#include "ui/windows/layout_check.h"
#include "ui/windows/layout_displays.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// A day of a shop with the longest texts its rows hold, on the fixture's today.
void FillShop(ShopFrontEnd& shop) {
  Database& db = shop.db();
  db.execute(
      "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, SaleType, Customer, PayMethod, Discount, Total, Status, "
      "Pickup, EmpID, Employee, collected, Ticket) VALUES "
      "(7, '12/17/2026', '12', '2026', '11:59:59 PM', 'Dine-IN : Gst # 12, Tbl # 120', 'Bartholomew Featherstone', "
      "'Credit Card', 100, 9999999.99, 'Paid', 'Yes', 12, 'Sam Server', 'No', '1'), "
      "(8, '12/17/2026', '12', '2026', '12:00:00 AM', 'Pick-Up', 'Ann', 'Bill Later', 0, 20, 'Pending', 'No', 12, "
      "'Sam Server', 'No', '2'), "
      "(9, '12/17/2026', '12', '2026', '5:00:00 PM', 'Delivery', 'Al', 'In-House', 0, 5, 'In-House', 'Yes', 12, "
      "'Sam Server', 'No', '3')");
  db.execute(
      "INSERT INTO tblsales (Invoice, Date, Month, Year, Item, UnitPrice, Quantity, Cost, Total, Salestax, ID2, "
      "ParentID) VALUES (7, '12/17/2026', '12', '2026', 'Burger', 12.5, 9999, '1', 9999999.99, 0.64, '1', 1)");
  db.execute("INSERT INTO tblplates (id, plate, portion, pizza) VALUES (1, 'Burger', 'F', 'No')");
  db.execute(
      "INSERT INTO tblrefund (Invoice, Date, Month, Year, SaleType, Customer, PayMethod, Total, Status, RFType) "
      "VALUES (7, '12/17/2026', '12', '2026', 'Pick-Up', 'Bartholomew Featherstone', 'Credit Card', 9999999.99, "
      "'Refund', 'F')");
  db.execute(
      "INSERT INTO tblVoid (Invoice, Date, Month, Year, SaleType, Customer, PayMethod, Total, Status) VALUES "
      "(8, '12/17/2026', '12', '2026', 'Pick-Up', 'Ann', 'Bill Later', 20, 'Pending')");
  db.execute(
      "INSERT INTO tblpurchase (Date, Month, Year, Invoice, Supplier, Discount, Salestax, Shipping, PayType, "
      "payamount) VALUES ('12/17/2026', '12', '2026', 'INV-99999999', 'Featherstone Wholesale Provisions', 100, "
      "9999999.99, 9999999.99, 'Credit Card', 9999999.99)");
  db.execute("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 50)");
  db.execute("INSERT INTO tblemployee (EmpID, Name) VALUES (12, 'Sam Server')");
  db.execute(
      "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
      "('12/17/2026', 'Sam Server', '12', '0', '0', '0', '0', '0', '0', '0', 'No')");
  shop.closeDb();
}

// A report of the back office, by its button; the viewer it shows.
Form* BackOffice(ShopFrontEnd& shop, CommandButton fraReportMenu::*button) {
  fraReportMenu& menu = shop.show<fraReportMenu>();
  shop.click(menu.*button);
  ShopFrontEnd::settle();
  return shop.app().forms().find<fraDisplay>();
}

// The viewer's own key after the back office's sales listing.
Form* ViewerKey(ShopFrontEnd& shop, CommandButton fraDisplay::*key) {
  auto* viewer = static_cast<fraDisplay*>(BackOffice(shop, &fraReportMenu::cmdSales));
  if (viewer == nullptr) return nullptr;
  shop.click(viewer->*key);
  return viewer;
}

struct Case {
  const char* what;
  std::function<Form*(ShopFrontEnd&)> open;  // the window, filled
  bool lists = true;                         // it has a grid that lists the shop's rows
};

const Case kCases[] = {
    {"sales", [](ShopFrontEnd& shop) { return BackOffice(shop, &fraReportMenu::cmdSales); }},
    {"pending", [](ShopFrontEnd& shop) { return BackOffice(shop, &fraReportMenu::cmdPending); }},
    {"in-house", [](ShopFrontEnd& shop) { return ViewerKey(shop, &fraDisplay::cmdInhouse); }},
    {"refunds", [](ShopFrontEnd& shop) { return BackOffice(shop, &fraReportMenu::cmdRefund); }},
    {"purchases", [](ShopFrontEnd& shop) { return BackOffice(shop, &fraReportMenu::cmdInventory); }},
    {"monthly sales and expenses", [](ShopFrontEnd& shop) { return BackOffice(shop, &fraReportMenu::cmdSchedule); }},
    {"inventory report", [](ShopFrontEnd& shop) { return BackOffice(shop, &fraReportMenu::cmdMonthly); }},
    {"voids",
     [](ShopFrontEnd& shop) -> Form* {
       auto* viewer = static_cast<fraDisplay*>(BackOffice(shop, &fraReportMenu::cmdSales));
       if (viewer == nullptr) return nullptr;
       viewer->showView(ReportView::AllVoids);
       shop.click(viewer->Command1);
       return viewer;
     }},
    {"invoice search",
     [](ShopFrontEnd& shop) -> Form* {
       // Search Invoice on the sales screen; the small one has none, the viewer's key is the road there.
       SalesScreen* sales = CurrentSales(shop.app());
       if (sales != nullptr && sales->wide()) {
         shop.show(sales->name());
         shop.click(sales->cmdMgr);
         shop.click(sales->cmdSearch2);
       } else if (auto* viewer = static_cast<fraDisplay*>(BackOffice(shop, &fraReportMenu::cmdSales))) {
         shop.click(viewer->cmdInvoiceSearch);
       }
       ShopFrontEnd::settle();
       auto* search = shop.app().forms().find<fraInvoiceSearch>();
       // A window manager maps the window a moment later; clicks before that go nowhere.
       if (search == nullptr || !QTest::qWaitForWindowExposed(shop.window(*search))) return nullptr;
       shop.click(search->cmdInvoice);
       shop.type(search->txtSearch, "7");
       shop.click(search->cmdSearch);
       ShopFrontEnd::settle();
       return shop.app().forms().find<fraDisplay>();
     }},
    {"close-out",
     [](ShopFrontEnd& shop) -> Form* {
       fraCollect& closeOut = shop.show<fraCollect>();
       shop.pick(closeOut.cboEmployee, 0);
       shop.showTab(closeOut.SSTab1, 1);
       shop.pick(closeOut.cboEmployee2, 0);
       return &closeOut;
     }},
    {"daily summary", [](ShopFrontEnd& shop) -> Form* { return &shop.show<fraReport>(); }, false},
    {"menu-item sales",
     [](ShopFrontEnd& shop) -> Form* {
       fraReportMenu& menu = shop.show<fraReportMenu>();
       shop.click(menu.cmdItemSales);
       auto* analysis = shop.app().forms().find<fraDisplay2>();
       if (analysis == nullptr) return nullptr;
       shop.click(analysis->cmdFull);
       return analysis;
     }},
};

TEST(FilledListings, NothingCutOnEachDisplay) {
  const std::vector<LayoutDisplay> displays = LayoutDisplays();
  ASSERT_FALSE(displays.empty()) << "no display of that size";
  for (const LayoutDisplay& display : displays) {
    const QSize model = display.screen / display.scale;
    const QString folder = QString("filled/%1x%2/").arg(display.screen.width()).arg(display.screen.height());
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.what) + " on a " + str(folder.mid(7).chopped(1)) + " screen");
      ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
      shop.app().state<BusinessType>().strBusinessType = "Restaurant";
      FillShop(shop);
      Form* form = c.open(shop);
      ShopFrontEnd::settle();
      FormWindow* window = form != nullptr ? shop.window(*form) : nullptr;
      if (window == nullptr) {
        ADD_FAILURE() << "the window is not shown";
        continue;
      }
      const auto& controls = form->controls();
      EXPECT_TRUE(!c.lists || std::any_of(controls.begin(), controls.end(), [](const Control* control) {
        return control->kind() == ControlKind::Grid && static_cast<const Grid*>(control)->rows() > 1;
      })) << "nothing listed";
      for (const std::string& fault : CheckLayout(*window, display.screen)) ADD_FAILURE() << fault;
      shop.saveScreenshot(*form, folder + QString::fromStdString(c.what).replace(' ', '-'));
    }
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
