// The desktop by touch, on each screen it meets (and under a window manager
// at each size, tests/ui/x_desktop.sh): the sales screen after Delete and
// Cancel on a new ticket is left with its menus usable and no bill-later key;
// a refund's check-out shows the ticket's sale type with its ticket panel
// locked; PUP/PEND drops a ticket as soon as it is voided; and the controls
// a finger taps, read from the drawn windows, are at least the touch minimum
// tall (the clock window's manager buttons, the categories window's OK, the
// rows of a combo box's opened list). Screenshots go to screenshots/touch/.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QToolButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QPushButton>
#include <QTableView>
#include <cmath>
#include <functional>
#include <map>

#include "core/database/business_type.h"
#include "core/input/fraCalendar.h"
#include "core/startup/screen_layout.h"
#include "inventory/inventory_manager.h"
#include "menu/fraMenuName.h"
#include "menu/fraPlate.h"
#include "recipes/recipe_window.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/backoffice/fraReportMenu.h"
#include "shell/prefs/fraPasswd.h"
#include "shell/prefs/fraPref.h"
#include "shell/staffmenu/fraMenu2.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sale_in_progress.h"
#include "sales/sales_screen.h"
#include "staff/employees/fraEmpCategory.h"
#include "staff/employees/fraEmployee.h"
#include "staff/timeclock/fraLogin.h"
#include "staff/timeclock/fraSignIN.h"
#include "reports/viewer/fraDisplay.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/customers/fraCustomerSearch2.h"
#include "tickets/checkout/fraVoid.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/delayed/fraDisplay3.h"
#include "tickets/dispatch/fraDispatch.h"
#include "ui/qt_dialogs.h"
#include "ui/scale.h"
#include "ui/windows/dine_in_sale.h"
#include "ui/windows/layout_check.h"
#include "ui/windows/layout_displays.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// Each display's front end, the windows' model sized to it, with the name
// of its screen for the screenshots.
struct TouchDisplay {
  ShopFrontEnd& shop;
  std::string size;
  bool wide;  // the 1024 x 768 layout
};

template <class Body>
void OnEachDisplay(Body body) {
  for (const LayoutDisplay& display : LayoutDisplays()) {
    const std::string size = std::to_string(display.screen.width()) + "x" + std::to_string(display.screen.height());
    SCOPED_TRACE(size);
    const QSize model = display.screen / display.scale;
    ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
    body(TouchDisplay{shop, size, display.layout == 2});
  }
}

SalesScreen& ShowSales(ShopFrontEnd& shop) {
  return static_cast<SalesScreen&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentSales));
}

// A new dine-in ticket with a steak tapped on the order pad: its option
// frame is open, a preparation and a removal on their pages' first rows and
// an extra on the last row of its page. Null when the pad is not shown.
fraQuick* OpenSteakOptions(ShopFrontEnd& shop) {
  shop.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Grill')");
  shop.db().execute("INSERT INTO tblplates (id, plate, price, Tax, quick, menuID) VALUES "
                    "(8, 'Steak', 20, 'T', 'Grill', '1')");
  shop.db().execute("INSERT INTO tblSubmenu (PlateID, Prep1, Remove1, Extra8) VALUES "
                    "('8', 'Rare', 'Salt', 'Onions')");
  fraQuick* pad = StartDineInSale(shop, ShowSales(shop));
  if (pad != nullptr) shop.click(pad->cmdItem(1));
  return pad;
}

// A new dine-in ticket with a soda tapped on the order pad. Null when the
// pad is not shown.
fraQuick* OrderSoda(ShopFrontEnd& shop, SalesScreen& sales) {
  shop.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
  shop.db().execute(
      "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'T', 0.5, 'Drinks', '1')");
  fraQuick* pad = StartDineInSale(shop, sales);
  if (pad != nullptr) shop.click(pad->cmdItem(1));
  return pad;
}

// A new dine-in ticket of one soda, FINISH pressed: the sales screen shows it.
SalesScreen& RingUpSoda(ShopFrontEnd& shop) {
  SalesScreen& sales = ShowSales(shop);
  fraQuick* pad = OrderSoda(shop, sales);
  EXPECT_NE(pad, nullptr) << "the order pad is not on the screen";
  if (pad == nullptr) return sales;
  shop.click(pad->Command2);
  ShopFrontEnd::settle();
  return sales;
}

// The File and Open menus of the sales screen's drawn menu bar.
void ExpectMenusEnabled(ShopFrontEnd& shop, const SalesScreen& sales, const char* when) {
  for (const char* caption : {"File", "Open"}) {
    QAction* menu = shop.menuAction(sales, caption);
    ASSERT_NE(menu, nullptr) << caption;
    EXPECT_TRUE(menu->isEnabled()) << caption << " " << when;
  }
}

TEST(DesktopTouch, SalesScreenAfterDeleteAndCancelOnANewTicket) {
  OnEachDisplay([](const TouchDisplay& d) {
    SalesScreen& sales = RingUpSoda(d.shop);
    ASSERT_EQ(d.shop.text("SELECT count(*) FROM tblreceipt"), "1");
    EXPECT_FALSE(d.shop.menuAction(sales, "File")->isEnabled()) << "greyed while the ticket is open";
    EXPECT_EQ(d.shop.widget<QPushButton>(sales.cmdRefund)->text(), "Bill Late&R");
    d.shop.click(sales.cmdSDelete);
    ShopFrontEnd::settle();
    EXPECT_EQ(d.shop.text("SELECT count(*) FROM tblreceipt"), "0");
    const QString idle = d.wide ? "&Return" : "&REFUND";
    EXPECT_EQ(d.shop.widget<QPushButton>(sales.cmdRefund)->text(), idle) << "after Delete";
    ExpectMenusEnabled(d.shop, sales, "after Delete");
    d.shop.saveScreenshot(sales, QString::fromStdString("touch/" + d.size + "/sales-after-delete"));
    d.shop.click(sales.cmdSClear);
    ShopFrontEnd::settle();
    EXPECT_EQ(d.shop.widget<QPushButton>(sales.cmdRefund)->text(), idle) << "after Cancel";
    ExpectMenusEnabled(d.shop, sales, "after Cancel");
    EXPECT_TRUE(d.shop.dialogs().messages().empty());
  });
}

// A double tap on NEW SALE: its second tap, a moment after the first, lands
// on the sale-type window that opened under the finger and is held back; a
// tap after that moment chooses.
TEST(DesktopTouch, WindowOpenedByATapTakesNoTapAtOnce) {
  OnEachDisplay([](const TouchDisplay& d) {
    SalesScreen& sales = ShowSales(d.shop);
    d.shop.click(sales.cmdMgr);
    d.shop.click(sales.cmdNewSale);
    ShopFrontEnd::settle();
    fraSaleType* chooser = d.shop.app().forms().find<fraSaleType>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.shop.window(*chooser)));
    // The test library leaves a double-click time between its clicks: the
    // second tap comes at once instead.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    d.shop.click(chooser->cmdTakeout);
    ShopFrontEnd::settle();
    EXPECT_EQ(chooser->choice(), fraSaleType::Choice::None) << "the second tap of the double tap went through";
    EXPECT_EQ(d.shop.app().forms().find<fraSaleType>(), chooser);
    d.shop.click(chooser->cmdDine);
    ShopFrontEnd::settle();
    EXPECT_EQ(chooser->choice(), fraSaleType::Choice::Dine) << "a tap after the moment is held back";
  });
}

// A double tap on the sale-type window's Cancel: the first tap closes it,
// the second, a moment after, lands on the sales screen it uncovered (NEW
// SALE under the finger) and is taken by nothing; a tap after that moment
// works the screen.
TEST(DesktopTouch, TapJustAfterACloseIsTakenByNothingBeneath) {
  OnEachDisplay([](const TouchDisplay& d) {
    SalesScreen& sales = ShowSales(d.shop);
    d.shop.click(sales.cmdMgr);
    d.shop.click(sales.cmdNewSale);
    ShopFrontEnd::settle();
    fraSaleType* chooser = d.shop.app().forms().find<fraSaleType>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.shop.window(*chooser)));
    d.shop.click(chooser->Command2);
    ShopFrontEnd::settle();
    ASSERT_EQ(d.shop.app().forms().find<fraSaleType>(), nullptr) << "Cancel closes the sale-type window";
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    d.shop.click(sales.cmdNewSale);
    ShopFrontEnd::settle();
    EXPECT_EQ(d.shop.app().forms().find<fraSaleType>(), nullptr) << "the second tap of the double tap went through";
    EXPECT_TRUE(d.shop.dialogs().messages().empty());
    d.shop.click(sales.cmdNewSale);
    ShopFrontEnd::settle();
    EXPECT_NE(d.shop.app().forms().find<fraSaleType>(), nullptr) << "a tap after the moment is held back";
  });
}

TEST(DesktopTouch, RefundShowsTheTicketsSaleTypeWithItsPanelLocked) {
  OnEachDisplay([](const TouchDisplay& d) {
    d.shop.db().execute(
        "INSERT INTO tblreceipt (ID, Date, Month, Year, Customer, PayMethod, Subtotal, Tax, Total, EmpID, Employee,"
        " Status, cash, Balance, SaleType, Ticket, Reprint) VALUES (8, '12/17/2026', '12', '2026', 'Quick Sale',"
        " 'Cash', 4, .4, 4.4, 1111, 'Manager', 'Paid', 4.4, 0, 'Dine-In', '4', 'Yes')");
    d.shop.db().execute(
        "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost)"
        " VALUES (8, 'Soda', 2, 2, 4.4, .4, '1', '12/17/2026', '1')");
    SalesScreen& sales = ShowSales(d.shop);
    d.shop.click(sales.cmdMgr);
    ShowInvoice(sales, 8);
    sales.cmdSearch.press();
    d.shop.click(sales.cmdRefund);
    ShopFrontEnd::settle();
    fraReceipt* receipt = d.shop.app().forms().find<fraReceipt>();
    ASSERT_NE(receipt, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.shop.window(*receipt)));
    EXPECT_EQ(receipt->caption(), "Invoice Refund");
    EXPECT_EQ(d.shop.widget<QPushButton>(receipt->cmdSaletype)->text(), "Dine-In");
    for (const Control* locked : std::initializer_list<const Control*>{&receipt->cmdDate, &receipt->cmdCustomer,
                                                                        &receipt->cmdQuickSale, &receipt->cmdSaletype})
      EXPECT_FALSE(d.shop.widget(*locked)->isEnabled()) << locked->name();
    d.shop.saveScreenshot(*receipt, QString::fromStdString("touch/" + d.size + "/refund"));
  });
}

// The 1024 x 768 layout has the indicators (the small one none).
TEST(DesktopTouch, PendingIndicatorDropsAVoidedTicketAtOnce) {
  OnEachDisplay([](const TouchDisplay& d) {
    if (!d.wide) return;
    d.shop.db().execute(
        "INSERT INTO tblreceipt (ID, Date, Customer, PayMethod, Total, Employee, Status, SaleType, Ticket, Reprint)"
        " VALUES (7, '12/17/2026', 'Ann Lee', 'Bill Later', 13.75, 'Manager', 'Pending', 'Dine In', '3', 'Yes')");
    d.shop.db().execute(
        "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Cost)"
        " VALUES (7, 'Burger', 12.5, 1, 13.75, 1.25, '1', '1')");
    SalesScreen& sales = ShowSales(d.shop);
    d.shop.click(sales.cmdMgr);
    sales.tmrClock2_Timer();
    ShopFrontEnd::settle();
    ASSERT_TRUE(d.shop.widget(sales.lblChkpickup)->isVisible());
    ShowInvoice(sales, 7);
    sales.cmdSearch.press();
    sales.cmdSDelete.setEnabled(true);
    d.shop.dialogs().answer(MsgAnswer::Yes);
    d.shop.click(sales.cmdSDelete);
    ShopFrontEnd::settle();
    fraVoid* v = d.shop.app().forms().find<fraVoid>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.shop.window(*v)));
    d.shop.click(v->cmdVoid);
    ShopFrontEnd::settle();
    EXPECT_EQ(d.shop.text("SELECT count(*) FROM tblreceipt"), "0");
    EXPECT_FALSE(d.shop.widget(sales.lblChkpickup)->isVisible()) << "PUP/PEND still counts the voided ticket";
    EXPECT_FALSE(d.shop.widget(sales.lblpickup)->isVisible());
  });
}

// The least height of a tap in a window drawn at its own scale (a window
// larger than its screen is drawn smaller, its layout with it); rounding a
// scaled height may take a pixel off.
int LeastIn(ShopFrontEnd& shop, const Form& form) {
  return static_cast<int>(std::floor(kTouchTargetPixels * shop.window(form)->scale().factor())) - 1;
}

// The drawn heights of the buttons a finger taps, against the minimum.
TEST(DesktopTouch, TappedButtonsAreTallEnough) {
  OnEachDisplay([](const TouchDisplay& d) {
    fraSignIN& clock = d.shop.show<fraSignIN>();
    for (const CommandButton* b : {&clock.cmdLabor, &clock.cmdAdjust, &clock.cmdExit, &clock.cmdClose})
      EXPECT_GE(d.shop.widget(*b)->height(), LeastIn(d.shop, clock)) << b->name() << " " << b->caption();
    d.shop.saveScreenshot(clock, QString::fromStdString("touch/" + d.size + "/fraSignIN"));
    clock.unload();
    fraEmpCategory& categories = d.shop.show<fraEmpCategory>();
    EXPECT_GE(d.shop.widget(categories.cmdExit)->height(), LeastIn(d.shop, categories)) << "OK";
    d.shop.saveScreenshot(categories, QString::fromStdString("touch/" + d.size + "/fraEmpCategory"));
  });
}

// Every message box a day answers, by its buttons as the desktop draws them
// at the display's scale: each at least 80 px wide and the touch minimum
// tall, side by side with a finger's room between them.
TEST(DesktopTouch, MessageBoxButtonsAreTouchSized) {
  for (const LayoutDisplay& display : LayoutDisplays()) {
    const std::string size = std::to_string(display.screen.width()) + "x" + std::to_string(display.screen.height());
    SCOPED_TRACE(size);
    QtDialogService dialogs{Scale(display.scale)};
    const int wide = static_cast<int>(std::floor(kMessageButtonWidth * display.scale));
    const int tall = static_cast<int>(std::floor(kTouchTargetPixels * display.scale));
    const int gap = static_cast<int>(std::floor(kMessageButtonGap * display.scale)) - 1;
    for (const auto& [buttons, count] : {std::pair{MsgButtons::OK, 1}, std::pair{MsgButtons::YesNo, 2},
                                         std::pair{MsgButtons::YesNoCancel, 3}}) {
      std::vector<QRect> drawn;
      QTimer::singleShot(0, [&, count = count] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr) << "no message box";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        std::map<int, QPushButton*> byPlace;
        for (auto* button : box->findChildren<QPushButton*>()) byPlace[button->mapTo(box, QPoint()).x()] = button;
        for (const auto& [x, button] : byPlace) drawn.push_back(QRect(button->mapTo(box, QPoint()), button->size()));
        const QString folder = QString::fromStdString("screenshots/touch/" + size + "/");
        QDir().mkpath(folder);
        box->grab().save(folder + QString("message-%1.png").arg(count));
        QTest::mouseClick(byPlace.begin()->second, Qt::LeftButton);
      });
      dialogs.msgBox("Are You Sure You Want To VOID Pending Sale?", buttons, "Void Pending Sale");
      ASSERT_EQ(static_cast<int>(drawn.size()), count);
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_GE(drawn[i].width(), wide) << "button " << i << " of " << count;
        EXPECT_GE(drawn[i].height(), tall) << "button " << i << " of " << count;
        if (i > 0) {
          EXPECT_GE(drawn[i].left() - drawn[i - 1].right() - 1, gap) << "between buttons " << i - 1 << " and " << i;
        }
      }
    }
  }
}

// The sales screen's lines, which the day taps to pick one before Bill
// Later, as the grid draws them in both layouts: at least 40 px each.
TEST(DesktopTouch, SalesLinesAreTallEnoughToTap) {
  OnEachDisplay([](const TouchDisplay& d) {
    SalesScreen& sales = RingUpSoda(d.shop);
    auto* table = d.shop.widget<QTableView>(sales.flxg);
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->model()->rowCount(), 1);
    const int least = static_cast<int>(std::floor(kTouchTargetPixels * d.shop.window(sales)->scale().heightFactor())) - 1;
    EXPECT_GE(table->rowHeight(0), least);
    d.shop.saveScreenshot(sales, QString::fromStdString("touch/" + d.size + "/sales-lines"));
  });
}

// A window of a day and the buttons a finger taps in it (and the menu
// entries, judged as their menus draw them).
struct DayButtons {
  const char* what;
  std::function<std::vector<const Control*>(ShopFrontEnd&)> open;  // the window shown, its buttons
  bool wideOnly = false;   // a window of the 1024 x 768 layout alone
  bool smallOnly = false;  // a road of the 800 x 600 layout alone
};

const DayButtons kDayButtons[] = {
    {"clock window",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraSignIN& w = shop.show<fraSignIN>();
       return {&w.cmd1, &w.cmd2,     &w.cmd3,      &w.cmd4,    &w.cmd5,     &w.cmd6,   &w.cmd7,
               &w.cmd8, &w.cmd9,     &w.cmd0,      &w.cmdClear, &w.cmdLabor, &w.cmdAdjust, &w.cmdExit,
               &w.Command1, &w.cmdJB1, &w.cmdJB2, &w.cmdJB3, &w.cmdClose, &w.mnuFile};
     }},
    {"categories window",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraEmpCategory& w = shop.show<fraEmpCategory>();
       return {&w.txtNewcategory, &w.cmdCategoryAdd, &w.cmdCategoryDelete, &w.Command2, &w.cmdExit};
     }},
    {"New Hire",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       auto& w = static_cast<fraEmployee&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentEmployee));
       return {&w.SSTab2,  &w.cboCategory2, &w.cboCategory, &w.Option1,    &w.Option2,
               &w.cmdDOB,  &w.chkWork,      &w.cmdWorkExp,  &w.mnuFile,    &w.mnuCategory};
     }},
    {"New Hire's pay page",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       auto& w = static_cast<fraEmployee&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentEmployee));
       w.SSTab2.setTab(1);
       return {&w.optSalary, &w.optHourly, &w.cmdHireDate, &w.cmdHireEnd, &w.cboStatus, &w.cboDep};
     }},
    {"preferences",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraPref& w = shop.show<fraPref>();
       return {&w.cmd1,    &w.cmd2,     &w.cmd3,     &w.cmd4,     &w.Option1,
               &w.Option2, &w.Command1, &w.Command2, &w.Command3, &w.txtName};
     }},
    {"Set Password",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraPasswd& w = shop.show<fraPasswd>();
       return {&w.Text1, &w.Text2, &w.Command1, &w.Command2};
     }},
    {"Employee Manager",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraMenu2& w = shop.show<fraMenu2>();
       return {&w.cmdSchedule, &w.cmdEmployee, &w.Command2, &w.cmdPayroll, &w.cmdClose};
     }},
    {"preferences' connections",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraPref& w = shop.show<fraPref>();
       shop.click(w.cmd3);
       return {&w.Command4, &w.cmdDefault, &w.Command5, &w.cmdDeleteCon, &w.Option3, &w.Option4, &w.Option5,
               &w.cmdCleanup};
     }},
    {"preferences' POS settings",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraPref& w = shop.show<fraPref>();
       shop.click(w.cmd4);
       return {&w.Check3};
     }},
    {"BackOffice Menu",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraReportMenu& w = shop.show<fraReportMenu>();
       return {&w.cmdProfit,   &w.cmdSummary,  &w.cmdInventory, &w.cmdStore,    &w.cmdSales,     &w.cmdItemSales,
               &w.cmdRefund,   &w.cmdPending,  &w.cmdSchedule,  &w.cmdMonthly,  &w.cmdPaycheck,  &w.cmdLabor,
               &w.cmdTimecard, &w.cmdCloseOut, &w.cmdYear2Date, &w.cmdRecipe,   &w.Command1,     &w.cmdMenuItems,
               &w.cmdCustomer, &w.cmdSupplier, &w.cmdExit};
     }},
    {"menu tabs",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraMenuName& w = shop.show<fraMenuName>();
       std::vector<const Control*> targets = {&w.cmdCancel, &w.cmdSave, &w.cmdOk};
       for (int tab = 0; tab < 16; ++tab) targets.push_back(&w.txtMenuName(tab));  // the names typed
       return targets;
     }},
    {"menu item editor",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraPlate& w = shop.show<fraPlate>();
       return {&w.cmdViewAll, &w.cmdCancel, &w.cmdDelete,     &w.cmdPrint,   &w.cmdExit,    &w.mnuFile,
               &w.mnuTabs,    &w.mnuExit,   &w.cboMenuSelect, &w.cboMenuTab, &w.SSTab1,     &w.cmdSubmenu,
               &w.txtPlateName, &w.cboSelect};
     }},
    {"menu item editor's money edits",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraPlate& w = shop.show<fraPlate>();
       w.SSTab1.setTab(1);
       return {&w.cmdPrice,   &w.cmdCost,    &w.cmdWaste,   &w.txtValue, &w.cmdAdd,
               &w.cmdCancelI, &w.cmdDeleteI, &w.cmdSubmenu2, &w.SSTab1};
     }},
    {"sales screen",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       SalesScreen& w = ShowSales(shop);
       const Control& search = w.wide() ? static_cast<const Control&>(w.cmdSearch2) : w.cmdSearch;
       return {&search,     &w.cmdNewSale, &w.cmdLogin,   &w.cmdMgr,  &w.cmdClockin, &w.cmdSDelete,
               &w.cmdSClear, &w.cmdPrint,   &w.cmdRefund,  &w.cmdReceipt, &w.cmdSAdd, &w.cmdQMenu,
               &w.cmdPending, &w.mnuReports, &w.mnuCollect, &w.txtEmpID};
     }},
    {"duty log-in",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraLogin& w = shop.show<fraLogin>();
       return {&w.txtBank, &w.cmdServer, &w.cmdCashier, &w.cmdDriver, &w.cmdCancel, &w.cmdLogin};
     }},
    {"order pad",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraQuick* w = StartDineInSale(shop, ShowSales(shop));
       if (w == nullptr) return {};
       std::vector<const Control*> buttons = {&w->cmdTab1, &w->cmdTab2,  &w->cmdGridDelete, &w->cmdUp,
                                              &w->cmdDown, &w->cmdChangeQnt2, &w->cmdItem(1)};
       for (int tab = 1; tab <= 8; ++tab) buttons.push_back(&w->cmdTab(tab));  // the page shown
       return buttons;
     }},
    {"order pad's options",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraQuick* w = OpenSteakOptions(shop);
       if (w == nullptr) return {};
       return {&w->cmd1, &w->cmd2,         &w->cmd3,       &w->cmd4,          &w->cmdSMCancel,
               &w->cmdOk, &w->cmdChoose(1), &w->cmdPrep(1), &w->cmdRowsMore(0)};
     }},
    {"order pad's last option rows",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraQuick* w = OpenSteakOptions(shop);
       if (w == nullptr) return {};
       shop.click(w->cmd4);
       shop.click(w->cmdRowsMore(3));
       return {&w->cmdChoose(32), &w->cmdRowsBack(3)};
     }},
    {"check-out",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       SalesScreen& sales = RingUpSoda(shop);
       shop.click(sales.cmdReceipt);
       ShopFrontEnd::settle();
       fraReceipt* w = shop.app().forms().find<fraReceipt>();
       if (w == nullptr) return {};
       return {&w->cmdDate, &w->cmdSaletype, &w->cmdCustomer, &w->cmdQuickSale, &w->cmdCash,
               &w->cmdCredit, &w->cmdCheck, &w->cmdEmpl, &w->Command3, &w->Command1};
     }},
    {"sale type",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       SalesScreen& sales = ShowSales(shop);
       shop.click(sales.cmdMgr);
       shop.click(sales.cmdNewSale);
       ShopFrontEnd::settle();
       fraSaleType* w = shop.app().forms().find<fraSaleType>();
       if (w == nullptr) return {};
       return {&w->cmdDine, &w->cmdTakeout, &w->cmdDelivery, &w->cmdCatering, &w->cmdOther,
               &w->cmdDate, &w->Command1,   &w->Command2};
     }},
    {"close-out",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraCollect& w = shop.show<fraCollect>();
       return {&w.SSTab1,    &w.cboEmployee, &w.cmdViewSale, &w.cmdTransfer, &w.txtAmount,
               &w.txtTips,   &w.cmdCancel,   &w.cmdComplete, &w.cmdExit};
     }},
    {"close-out's sales search",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraCollect& w = shop.show<fraCollect>();
       w.SSTab1.setTab(1);
       return {&w.cmdDate,  &w.cboEmployee2, &w.Check1,     &w.cmdDelivery, &w.cmdUp,
               &w.cmdDown, &w.cmdView,      &w.cmdEditInv, &w.cmdPrint2};
     }},
    {"close-out's cash drops",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraCollect& w = shop.show<fraCollect>();
       w.SSTab1.setTab(2);
       return {&w.cboCashdrop, &w.cmdSaveCashdrop};
     }},
    {"date window",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> { return {&shop.show<fraCalendar>().Command1}; }},
    {"sales lines", [](ShopFrontEnd& shop) -> std::vector<const Control*> { return {&RingUpSoda(shop).flxg}; }},
    {"order pad's ticket lines",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraQuick* w = OrderSoda(shop, ShowSales(shop));
       if (w == nullptr) return {};
       return {&w->flxg};
     }},
    {"pending list", [](ShopFrontEnd& shop) -> std::vector<const Control*> { return {&shop.show<fraDisplay3>().flxg}; },
     true},
    {"sales listing",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       shop.click(shop.show<fraReportMenu>().cmdSales);
       ShopFrontEnd::settle();
       fraDisplay* w = shop.app().forms().find<fraDisplay>();
       if (w == nullptr) return {};
       return {&w->cmdInvoiceSearch, &w->Command2, &w->cmdOk};
     }},
    {"sales screen's pending listing",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       shop.click(ShowSales(shop).cmdPending);
       ShopFrontEnd::settle();
       fraDisplay* w = shop.app().forms().find<fraDisplay>();
       if (w == nullptr) return {};
       return {&w->cmdRefresh, &w->Command2, &w->cmdOk};
     },
     false, true},
    // Drawn smaller on the 800 x 600 screen, as docs/limits.md says.
    {"driver dispatch",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraDispatch& w = shop.show<fraDispatch>();
       return {&w.cmdClockin, &w.cmdLogin, &w.txtEmpID, &w.cmdCancel, &w.cmdEdit,
               &w.cmdView,    &w.cmdSelect, &w.cmdDispatch, &w.cmdExit};
     },
     true},
    {"delivery order",
     [](ShopFrontEnd& shop) -> std::vector<const Control*> {
       fraCustomerSearch2& w = shop.show<fraCustomerSearch2>();
       return {&w.cmdSearch, &w.cmdCancel, &w.cmdViewP, &w.cmdViewAll, &w.cmdBack, &w.cmdNext};
     },
     true},
};

// The buttons a day needs, as each display draws them: every one shown, and
// at least 40 px on its smaller side (their captions whole is the layout
// check's). Screenshots of each window.
TEST(DesktopTouch, DayButtonsAreTouchSized) {
  std::map<std::string, int> shots;  // a window shot again (another page) is numbered
  for (const DayButtons& c : kDayButtons) {
    SCOPED_TRACE(c.what);
    OnEachDisplay([&](const TouchDisplay& d) {
      if ((c.wideOnly && !d.wide) || (c.smallOnly && d.wide)) return;
      const std::vector<const Control*> buttons = c.open(d.shop);
      ShopFrontEnd::settle();
      ASSERT_FALSE(buttons.empty());
      const Form& form = *buttons.front()->form();
      FormWindow* window = d.shop.window(form);
      ASSERT_NE(window, nullptr) << "the window is not shown";
      for (const Control* b : buttons) {  // a menu entry has no widget of its own
        if (b->kind() != ControlKind::Menu) {
          EXPECT_TRUE(d.shop.widget(*b)->isVisible()) << b->name() << " not shown";
        }
      }
      for (const std::string& fault : CheckTouchTargets(*window, buttons)) ADD_FAILURE() << fault;
      const std::string shot = "touch/" + d.size + "/" + form.name();
      const int again = shots[shot]++;
      d.shop.saveScreenshot(form, QString::fromStdString(again == 0 ? shot : shot + "-" + std::to_string(again)));
    });
  }
}

// A check box takes a tap anywhere the window lays it out, its caption on
// one line or two: "Enable On-Screen Number Pad" and "Work Authorization
// Required", tapped near each corner and 15 px off centre, tick and untick.
TEST(DesktopTouch, CheckBoxTakesATapWhereItIsDrawn) {
  OnEachDisplay([](const TouchDisplay& d) {
    const auto tapsAround = [&](const CheckBox& box) {
      SCOPED_TRACE(box.name());
      QWidget* widget = d.shop.widget(box);
      ASSERT_NE(widget, nullptr);
      const QRect r = widget->rect().adjusted(2, 2, -2, -2);
      for (const QPoint at : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                              r.center() + QPoint(0, 15), r.center() + QPoint(r.width() / 2 - 2, -15)}) {
        if (!r.contains(at)) continue;
        const int before = box.value();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        ShopFrontEnd::settle();
        EXPECT_NE(box.value(), before) << "a tap at (" << at.x() << "," << at.y() << ") of " << widget->width() << "x"
                                       << widget->height() << " missed";
      }
    };
    fraPref& pref = d.shop.show<fraPref>();
    d.shop.click(pref.cmd4);
    tapsAround(pref.Check3);
    auto& hire = static_cast<fraEmployee&>(d.shop.show(d.shop.app().state<ScreenLayout>().frmCurrentEmployee));
    tapsAround(hire.chkWork);
  });
}

// The date window by touch: its days and the bar's arrows and buttons at
// least 40 px a side; a date of birth in 1985 picked on the New Hire in a few
// taps (the year button, two pages of years back, the year, a day).
TEST(DesktopTouch, DateWindowReachesAYearInAFewTaps) {
  OnEachDisplay([](const TouchDisplay& d) {
    auto& hire = static_cast<fraEmployee&>(d.shop.show(d.shop.app().state<ScreenLayout>().frmCurrentEmployee));
    d.shop.click(hire.cmdDOB);
    ShopFrontEnd::settle();
    fraCalendar* picker = d.shop.app().forms().find<fraCalendar>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.shop.window(*picker)));
    auto* calendar = d.shop.widget<QCalendarWidget>(picker->Calendar1);
    ASSERT_NE(calendar, nullptr);
    auto* days = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(days, nullptr);
    for (int row = 0; row < days->model()->rowCount(); ++row) {
      const QRect cell = days->visualRect(days->model()->index(row, 0));
      EXPECT_GE(std::min(cell.width(), cell.height()), kTouchTargetPixels) << "row " << row << " " << cell.width()
                                                                           << "x" << cell.height();
    }
    auto bar = [&](const char* name) { return calendar->findChild<QToolButton*>(name); };
    for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_yearbutton"}) {
      ASSERT_NE(bar(name), nullptr) << name;
      EXPECT_GE(std::min(bar(name)->width(), bar(name)->height()), kTouchTargetPixels) << name;
    }
    d.shop.saveScreenshot(*picker, QString::fromStdString("touch/" + d.size + "/fraCalendar-days"));
    const QDate today = calendar->selectedDate();
    int taps = 0;
    auto tap = [&](QWidget* widget) {
      ASSERT_NE(widget, nullptr);
      ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
      EXPECT_GE(std::min(widget->width(), widget->height()), kTouchTargetPixels);
      QTest::mouseClick(widget, Qt::LeftButton);
      ShopFrontEnd::settle();
      ++taps;
    };
    auto yearsButton = [&](const QString& text) -> QPushButton* {
      auto* page = calendar->findChild<QFrame*>("calendar_years");
      if (page == nullptr) return nullptr;
      for (auto* b : page->findChildren<QPushButton*>())
        if (b->text() == text) return b;
      return nullptr;
    };
    tap(bar("qt_calendar_yearbutton"));
    auto* page = calendar->findChild<QFrame*>("calendar_years");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible()) << "the year button opened no years";
    const QString folder = QString::fromStdString("screenshots/touch/" + d.size + "/");
    QDir().mkpath(folder);
    page->grab().save(folder + "fraCalendar-years.png");
    while (yearsButton("1985") == nullptr && taps < 6) tap(yearsButton("Earlier"));
    tap(yearsButton("1985"));
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(calendar->yearShown(), 1985);
    EXPECT_EQ(calendar->monthShown(), today.month());
    const QModelIndex fifteenth = [&] {
      for (int row = 1; row < days->model()->rowCount(); ++row)
        for (int col = 0; col < days->model()->columnCount(); ++col) {
          const QModelIndex at = days->model()->index(row, col);
          if (at.data().toInt() == 15) return at;
        }
      return QModelIndex();
    }();
    ASSERT_TRUE(fifteenth.isValid());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
    ShopFrontEnd::settle();
    ++taps;
    EXPECT_LE(taps, 5);
    EXPECT_EQ(hire.txtDob.text(), std::to_string(today.month()) + "/15/1985");
    EXPECT_EQ(d.shop.app().forms().find<fraCalendar>(), nullptr) << "the picked day closes the window";
  });
}

// A combo box a finger opens, in its window shown.
struct TappedCombo {
  const char* what;
  std::function<const ComboBox*(ShopFrontEnd&)> open;
  bool editable;  // a text of its own, which a typed key goes to
};

const TappedCombo kTappedCombos[] = {
    {"employee's category",
     [](ShopFrontEnd& shop) -> const ComboBox* {
       shop.db().execute("INSERT INTO tblempcategory (category) VALUES ('Server'), ('Cook')");
       return &static_cast<fraEmployee&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentEmployee)).cboCategory;
     },
     true},
    {"close-out's employee",
     [](ShopFrontEnd& shop) -> const ComboBox* {
       shop.db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (12, 'Sam Server'), (13, 'Ann Cook')");
       shop.db().execute("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 50), "
                         "(13, 'Ann Cook', 50)");
       return &shop.show<fraCollect>().cboEmployee;
     },
     false},
};

// A tap anywhere on a combo box opens its list, an editable one's text
// included; the rows of the opened list, as the list draws them, are tall
// enough; a key typed then closes the list and goes to the text.
TEST(DesktopTouch, ComboListOpensFromATapWithRowsTallEnough) {
  for (const TappedCombo& c : kTappedCombos) {
    SCOPED_TRACE(c.what);
    OnEachDisplay([&](const TouchDisplay& d) {
      const ComboBox* box = c.open(d.shop);
      ASSERT_NE(box, nullptr);
      auto* combo = d.shop.widget<QComboBox>(*box);
      ASSERT_NE(combo, nullptr);
      ASSERT_GE(combo->count(), 2);
      d.shop.click(*box);
      ASSERT_TRUE(combo->view()->isVisible()) << "a tap on the box leaves its list closed";
      for (int row = 0; row < combo->count(); ++row)
        EXPECT_GE(combo->view()->visualRect(combo->model()->index(row, 0)).height(), LeastIn(d.shop, *box->form()))
            << "row " << row << " " << combo->itemText(row).toStdString();
      const QString folder = QString::fromStdString("screenshots/touch/" + d.size + "/");
      QDir().mkpath(folder);
      combo->view()->window()->grab().save(folder + box->form()->name().c_str() + "-" + box->name().c_str() + "-list.png");
      if (!c.editable) return;
      QTest::keyClick(QApplication::focusWidget(), 'z');
      ShopFrontEnd::settle();
      EXPECT_FALSE(combo->view()->isVisible());
      EXPECT_EQ(box->text(), "z");
    });
  }
}

// A grid a window lists figures in, and the column of the figure it is
// read for (its last when empty), shown whole beside the vertical scroll
// bar: on the 800 x 600 screen, or on every screen.
struct FiguresColumn {
  const char* what;
  std::function<const Grid*(ShopFrontEnd&)> open;  // the grid, in its window shown
  const char* heading;
  bool everyScreen = false;
};

const FiguresColumn kFiguresColumns[] = {
    {"close-out's takings",
     [](ShopFrontEnd& shop) -> const Grid* {
       fraCollect& closeOut = shop.show<fraCollect>();
       shop.pick(closeOut.cboEmployee, 0);
       return &closeOut.flxg;
     },
     "Delayed"},
    {"item master",
     [](ShopFrontEnd& shop) -> const Grid* {
       return &static_cast<InventoryManager&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentInventory)).flxg3;
     },
     "Inv. Cost"},
    {"item sales viewer",
     [](ShopFrontEnd& shop) -> const Grid* {
       shop.app().state<BusinessType>().strBusinessType = "Restaurant";
       fraReportMenu& menu = shop.show<fraReportMenu>();
       shop.click(menu.cmdItemSales);
       auto* analysis = shop.app().forms().find<fraDisplay2>();
       if (analysis == nullptr) return nullptr;
       shop.click(analysis->cmdFull);
       return &analysis->flxg;
     },
     "", true},
    {"plate editor's items", [](ShopFrontEnd& shop) -> const Grid* { return &shop.show<fraPlate>().flxg; }, "Cost"},
    {"plate editor's sizes", [](ShopFrontEnd& shop) -> const Grid* { return &shop.show<fraPlate>().flxg2; }, "Cost"},
    {"recipe's ingredients",
     [](ShopFrontEnd& shop) -> const Grid* {
       return &static_cast<RecipeWindow&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentRecipe)).flxg;
     },
     "Order"},
    {"sales screen", [](ShopFrontEnd& shop) -> const Grid* { return &ShowSales(shop).flxg; }, "", true},
    {"sales lines", [](ShopFrontEnd& shop) -> const Grid* { return &RingUpSoda(shop).flxg; }, "", true},
};

TEST(DesktopTouch, GridsShowTheColumnsTheirFiguresNeed) {
  for (const FiguresColumn& c : kFiguresColumns) {
    SCOPED_TRACE(c.what);
    OnEachDisplay([&](const TouchDisplay& d) {
      if (d.wide && !c.everyScreen) return;
      d.shop.db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (12, 'Sam Server')");
      d.shop.db().execute("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 50)");
      const Grid* grid = c.open(d.shop);
      ShopFrontEnd::settle();
      ASSERT_NE(grid, nullptr);
      FormWindow* window = d.shop.window(*grid->form());
      ASSERT_NE(window, nullptr) << "the window is not shown";
      for (const std::string& fault : CheckColumnsShown(*window, *grid, c.heading)) ADD_FAILURE() << fault;
      d.shop.saveScreenshot(*grid->form(),
                            QString::fromStdString("touch/" + d.size + "/" + grid->form()->name() + "-" + grid->name()));
    });
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
