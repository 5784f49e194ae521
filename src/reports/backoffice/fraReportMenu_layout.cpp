// fraReportMenu: the design: two columns of ten buttons on five coloured
// panels, the heading, Exit.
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
  move(0, 0, 642 * kPx + 120, 607 * kPx + 510);
  setBackColor(colors::kWhite);
  const int columnLeft[] = {24, 328};
  auto rowTop = [](int row) { return 72 + 48 * row; };
  const Panel panels[] = {
      {&shpSummaries, 0, 0, 1, Color::fromRgb(128, 64, 64)}, {&shpReports, 0, 2, 9, Color::fromRgb(0, 128, 0)},
      {&shpStaff, 1, 0, 4, Color::fromRgb(64, 64, 64)},      {&shpRecipes, 1, 5, 7, Color::fromRgb(128, 64, 0)},
      {&shpContacts, 1, 8, 9, Color::fromRgb(0, 0, 128)},
  };
  for (const Panel& p : panels) {
    const int top = rowTop(p.firstRow) - 6;
    p.shape->move((columnLeft[p.column] - 6) * kPx, top * kPx, (289 + 12) * kPx,
                  (rowTop(p.lastRow) + 33 + 6 - top) * kPx);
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
      b->move(columnLeft[c] * kPx, rowTop(r) * kPx, 289 * kPx, 33 * kPx);
      b->setCaption(captions[c][r]);
      b->setFont(Font{"MS Sans Serif", 12, true});
      b->setTabIndex(tabIndex++);
    }
  cmdExit.move(472 * kPx, 560 * kPx, 129 * kPx, 41 * kPx);
  cmdExit.setCaption("Exit");
  cmdExit.setFont(Font{"MS Sans Serif", 13.5, false});
  cmdExit.setStyle(1);
  cmdExit.setBackColor(colors::kWhite);
  cmdExit.setTabIndex(tabIndex);
  // The heading in place of its picture, with the thin rules beside it.
  lblHeading.move(224 * kPx, 8 * kPx, 131 * kPx, 32 * kPx);
  lblHeading.setCaption("Reports");
  lblHeading.setAlignment(2);
  lblHeading.setBackColor(colors::kWhite);
  lblHeading.setFont(Font{"MS Sans Serif", 13.5, true});
  Line1.setPoints(24 * kPx, 52 * kPx, 617 * kPx, 52 * kPx);
  Line2.setPoints(24 * kPx, 548 * kPx, 617 * kPx, 548 * kPx);
}

}  // namespace kelvaro
