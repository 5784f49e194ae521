// Texts that were cut on the desktop, each in the state of its window that
// shows it, on the 1024 x 768 screen at scale 1 and on a 1280 x 1024 screen
// at 1.25 (fonts rounded to whole pixels grow a little more than their
// boxes): the layout check of the window finds nothing. The fonts are the
// installed Liberation faces the windows' fonts map to, as on the desktop.
#include <QFontInfo>
#include <QTableView>
#include <functional>

#include "menu/fraPlate.h"
#include "reports/viewer/fraDisplay.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/fraSubmenu.h"
#include "sales/sales_screen.h"
#include "tickets/checkout/fraReceipt.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"
#include "ui/windows/layout_check.h"
#include "ui/windows/layout_displays.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// A dine-in sale on the order pad, the manager logged in; the pad is returned.
fraQuick* RingUp(ShopFrontEnd& shop, std::initializer_list<int> keys) {
  SalesScreen& sales = shop.show<fraSales2>();
  shop.click(sales.cmdMgr);
  shop.click(sales.cmdNewSale);
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  shop.click(chooser.cmdDine);
  shop.click(chooser.Command1);
  ShopFrontEnd::settle();
  fraQuick* pad = shop.app().forms().find<fraQuick>();
  if (pad == nullptr) return nullptr;
  for (int key : keys) shop.click(pad->cmdItem(key));
  return pad;
}

struct Case {
  const char* what;
  std::function<Form*(ShopFrontEnd&)> open;  // the window in the state that shows the text
};

const Case kCases[] = {
    {"Employee Category in the employee file", [](ShopFrontEnd& shop) { return &shop.show("fraEmployee1"); }},
    {"Menu Tab (Category) in the menu item editor", [](ShopFrontEnd& shop) { return &shop.show("fraPlate"); }},
    {"the cash-drawer example in Preferences", [](ShopFrontEnd& shop) { return &shop.show("fraPref"); }},
    {"the modifier window's notes in its editing use",
     [](ShopFrontEnd& shop) -> Form* {
       fraPlate& editor = shop.show<fraPlate>();
       shop.click(editor.cmdSubmenu);
       fraSubmenu* window = shop.app().forms().find<fraSubmenu>();
       if (window == nullptr) return nullptr;
       window->Frame5.setVisible(true);  // the mix page, with its note
       window->SSTab1.setTab(4);
       return window;
     }},
    {"Authorization No. on check-out by credit card",
     [](ShopFrontEnd& shop) -> Form* {
       fraQuick* pad = RingUp(shop, {1});
       if (pad == nullptr) return nullptr;
       shop.click(pad->cmdComplete);
       fraReceipt* receipt = shop.app().forms().find<fraReceipt>();
       if (receipt == nullptr) return nullptr;
       shop.click(receipt->cmdCredit);
       return receipt;
     }},
    {"the size buttons over their options on the sales screen",
     [](ShopFrontEnd& shop) -> Form* {
       shop.db().execute("UPDATE tblplates SET Portion = 'T', Small = '3', Regular = '4', Large = '5' WHERE id = 5");
       fraQuick* pad = RingUp(shop, {1});
       if (pad == nullptr) return nullptr;
       pad->unload();
       SalesScreen& sales = shop.app().forms().get<fraSales2>();
       sales.cmdCombo.press();  // shows the ticket again
       ShopFrontEnd::settle();
       auto* grid = shop.widget<QTableView>(sales.flxg);
       QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
       ShopFrontEnd::settle();
       return &sales;
     }},
    {"the headings of the ticket listing",
     [](ShopFrontEnd& shop) -> Form* {
       shop.db().execute(
           "INSERT INTO tblreceipt (ID, Date, Month, Year, SaleType, Customer, PayMethod, Discount, Total, Status) "
           "VALUES (9, '3/1/2008', '3', '2008', 'Pick Up', 'Ann', 'Credit Card', 10, 10, 'Paid')");
       fraDisplay& viewer = shop.show<fraDisplay>();
       viewer.showView(ReportView::AllSales);
       shop.click(viewer.Command1);
       return &viewer;
     }},
};

// The windows' faces are the installed ones, not a fallback the check
// would measure instead.
TEST(CutTexts, WindowFontsAreTheInstalledFaces) {
  ShopFrontEnd shop;
  for (const char* name : {"MS Sans Serif", "Arial", "Courier New", "Times New Roman"}) {
    const QFont font = qfont(Font{name, 8.25, false}, Scale(1.0));
    EXPECT_EQ(QFontInfo(font).family(), font.family()) << name;
  }
}

TEST(CutTexts, EachTextFitsAtBothScales) {
  for (const LayoutDisplay& display : LayoutDisplays()) {
    if (display.layout != 2) continue;  // the cases ring up on the 1024 x 768 sales screen
    const QSize model = display.screen / display.scale;
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(display.scale));
      ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
      shop.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
      shop.db().execute(
          "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID, Menu) VALUES (5, 'Soda', 2, 'T', 0.5, "
          "'Drinks', '1', 'Main')");
      Form* form = c.open(shop);
      FormWindow* window = form != nullptr ? shop.window(*form) : nullptr;
      if (window == nullptr) {
        ADD_FAILURE() << "the window is not shown";
        continue;
      }
      for (const std::string& fault : CheckLayout(*window, display.screen)) ADD_FAILURE() << fault;
      shop.saveScreenshot(*form, QString("cut-texts/%1x%2/%3")
                                     .arg(display.screen.width())
                                     .arg(display.screen.height())
                                     .arg(QString::fromStdString(form->name())));
    }
  }
}

// The menu item editor's "Total Cost:" and "Regular Sale Price:" figures end
// inside the right edge of the money edits' frame under them, on each display.
TEST(CutTexts, MenuItemEditorFiguresInsideTheirColumn) {
  for (const LayoutDisplay& display : LayoutDisplays()) {
    SCOPED_TRACE(std::to_string(display.screen.width()) + "x" + std::to_string(display.screen.height()));
    const QSize model = display.screen / display.scale;
    ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
    fraPlate& editor = shop.show<fraPlate>();
    editor.SSTab1.setTab(1);
    ShopFrontEnd::settle();
    QWidget* frame = shop.widget(editor.Frame1);
    ASSERT_NE(frame, nullptr);
    QWidget* window = frame->window();
    const int edge = frame->mapTo(window, QPoint(frame->width() - 1, 0)).x();
    for (const Label* figure : {&editor.lblCost, &editor.lblPrice}) {
      QWidget* box = shop.widget(*figure);
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->isVisible()) << figure->name();
      EXPECT_LT(box->mapTo(window, QPoint(box->width() - 1, 0)).x(), edge) << figure->name();
    }
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
