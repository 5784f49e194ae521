// fraReportMenu: the design: two columns of ten buttons on five coloured
// panels, the heading, Exit. Every button is a finger's 40 px tall, and the
// window fits an 800 x 600 screen without being shrunk.
#include "reports/backoffice/fraReportMenu.h"

namespace kelvaro {

namespace {

constexpr int kPx = 15;  // twips per pixel

struct Panel {
  Shape* shape;
  int column;  // 0 left, 1 right
  int firstRow, lastRow;
  Color color;
};

}  // namespace

void fraReportMenu::layoutControls() {
  setCaption("BackOffice Menu");
  move(0, 0, 642 * kPx + 120, 546 * kPx + 510);
  setBackColor(colors::kWhite);
  const int columnLeft[] = {24, 328};
  constexpr int kButtonHeight = 40, kMargin = 2;
  auto rowTop = [](int row) { return 52 + 44 * row; };
  const Panel panels[] = {
      {&shpSummaries, 0, 0, 1, Color::fromRgb(128, 64, 64)}, {&shpReports, 0, 2, 9, Color::fromRgb(0, 128, 0)},
      {&shpStaff, 1, 0, 4, Color::fromRgb(64, 64, 64)},      {&shpRecipes, 1, 5, 7, Color::fromRgb(128, 64, 0)},
      {&shpContacts, 1, 8, 9, Color::fromRgb(0, 0, 128)},
  };
  for (const Panel& p : panels) {
    const int top = rowTop(p.firstRow) - kMargin;
    p.shape->move((columnLeft[p.column] - kMargin) * kPx, top * kPx, (289 + 2 * kMargin) * kPx,
                  (rowTop(p.lastRow) + kButtonHeight + kMargin - top) * kPx);
    p.shape->setFillStyle(0);
    p.shape->setFillColor(p.color);
    p.shape->setBorderColor(p.color);
  }
  // The twenty buttons, column by column from the top down.
  CommandButton* columns[2][10] = {
      {&cmdProfit, &cmdSummary, &cmdInventory, &cmdStore, &cmdSales, &cmdItemSales, &cmdRefund, &cmdPending,
       &cmdSchedule, &cmdMonthly},
      {&cmdPaycheck, &cmdLabor, &cmdTimecard, &cmdCloseOut, &cmdYear2Date, &cmdRecipe, &Command1, &cmdMenuItems,
       &cmdCustomer, &cmdSupplier},
  };
  const char* captions[2][10] = {
      {"Profit And Loss Summary Report", "Daily Operations Summary Report", "Daily Inventory Purchases",
       "Daily Store And Misc. Purchases", "Daily Sales Report", "Daily Item Sales Report", "Daily Sales Refund Report",
       "Currently Pending Sales", "Monthly Sales / Expense Report", "Monthly Inventory Report"},
      {"Employee Paycheck History", "Employee Daily Labor Report", "Employee Timecard / Payroll",
       "Employee Sales Close - Out", "Employee Yearly Earnings ", "Recipe Manager / Costing",
       "Meal Planner Edit / View", "Menu Items Edit / View", "Customer Information", "Supplier Information"},
  };
  int tabIndex = 0;
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 10; ++r) {
      CommandButton* b = columns[c][r];
      b->move(columnLeft[c] * kPx, rowTop(r) * kPx, 289 * kPx, kButtonHeight * kPx);
      b->setCaption(captions[c][r]);
      b->setFont(Font{"MS Sans Serif", 12, true});
      b->setTabIndex(tabIndex++);
    }
  cmdExit.move(472 * kPx, 500 * kPx, 129 * kPx, kButtonHeight * kPx);
  cmdExit.setCaption("Exit");
  cmdExit.setFont(Font{"MS Sans Serif", 13.5, false});
  cmdExit.setStyle(1);
  cmdExit.setBackColor(colors::kWhite);
  cmdExit.setTabIndex(tabIndex);
  // The heading in place of its picture, with the thin rules beside it.
  lblHeading.move(224 * kPx, 6 * kPx, 131 * kPx, 32 * kPx);
  lblHeading.setCaption("Reports");
  lblHeading.setAlignment(2);
  lblHeading.setBackColor(colors::kWhite);
  lblHeading.setFont(Font{"MS Sans Serif", 13.5, true});
  Line1.setPoints(24 * kPx, 44 * kPx, 617 * kPx, 44 * kPx);
  Line2.setPoints(24 * kPx, 494 * kPx, 617 * kPx, 494 * kPx);
}

}  // namespace kelvaro
