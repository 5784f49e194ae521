// fraReport: the design: the date and clock on top, the four groups of
// prompts and figures (SALES, LABOR, BAD SALES, EXPENSES), the buttons below.
#include "reports/summary/fraReport.h"

namespace kelvaro {

namespace {

// Places and sizes below are written in pixels and multiplied by this at each call, so a left edge
// of 24 is passed on as 360.
constexpr int kPx = 15;  // twips per pixel

// One line of the table in layoutControls. The pointers refer to the form's own controls and the
// captions to literals, so a row owns nothing; a null value chooses the heading branch of the
// loop.
struct Row {
  Label* prompt;
  const char* caption;
  Label* value;  // null: a group heading
  int top;
};

}  // namespace

void fraReport::layoutControls() {
  setCaption("Sales And Labor Report Summary");
  move(0, 0, 600 * kPx + 120, 584 * kPx + 510);
  // Top to bottom as on screen. The control array's indexes do not follow that order: Voids is
  // Label10(2) and stands above Refunds, Label10(1).
  const Row rows[] = {
      {&Label1, "SALES", nullptr, 60},
      {&Label10(0), "Cash : ", &lblCash, 88},
      {&Label11, "Credit Cards :", &lblCredit, 112},
      {&Label12, "Checks :", &lblChecks, 136},
      {&Label13, "Total Sales :", &lblSales, 164},
      {&Label2(0), "LABOR", nullptr, 200},
      {&Label18, "Labor Cost :", &lblLabor, 228},
      {&Label19, "Labor Cost Percentage :", &lblLaborP, 252},
      {&Label2(1), "BAD SALES", nullptr, 288},
      {&Label10(2), "Voids : ", &lblVoid, 316},
      {&Label10(1), "Refunds : ", &lblRefund, 340},
      {&Label3, "EXPENSES", nullptr, 376},
      {&Label4, "Inventory Purchases :", &lblInventory, 404},
      {&Label5, "Store And Misc.  Purchases :", &lblShop, 428},
      {&Label8, "Total Expenses :", &lblTotalExp, 456},
  };
  for (const Row& r : rows) {
    r.prompt->setCaption(r.caption);
    // A heading has no figure label, so the loop must go on to the next row here; the lines below
    // would dereference the null value.
    if (!r.value) {
      r.prompt->move(24 * kPx, r.top * kPx, 240 * kPx, 24 * kPx);
      r.prompt->setFont(Font{"MS Sans Serif", 12, true, false, true});
      continue;
    }
    r.prompt->move(40 * kPx, r.top * kPx, 260 * kPx, 20 * kPx);
    r.prompt->setAlignment(1);
    r.prompt->setFont(Font{"MS Sans Serif", 9.75, true});
    r.value->move(312 * kPx, r.top * kPx, 180 * kPx, 20 * kPx);
    // Stands until a refresh succeeds: a failed read changes no label, so "0" may remain on screen
    // and be printed.
    r.value->setCaption("0");
    r.value->setFont(Font{"MS Sans Serif", 9.75, true});
    r.value->setForeColor(colors::kTextBlue);
  }
  // Each line spans the figure column (312 + 180 = 492) and lies in the gap above a total: Checks
  // ends at 136 + 20 = 156, the line is at 160 and Total Sales starts at 164. Moving those rows
  // means moving the line too.
  Line1.setPoints(312 * kPx, 160 * kPx, 492 * kPx, 160 * kPx);
  Line2.setPoints(312 * kPx, 452 * kPx, 492 * kPx, 452 * kPx);
  // Placeholder only: Form_Load puts today's date here before it presses Refresh, which reads this
  // caption back as the day to sum.
  lblDate.setCaption("Date");
  lblDate.move(16 * kPx, 16 * kPx, 160 * kPx, 28 * kPx);
  lblDate.setBorderStyle(1);
  lblDate.setAlignment(2);
  lblDate.setBackColor(colors::kWhite);
  lblClock.setCaption("Time");
  lblClock.move(424 * kPx, 16 * kPx, 160 * kPx, 28 * kPx);
  lblClock.setAlignment(2);
  for (Label* top : {&lblDate, &lblClock}) top->setFont(Font{"MS Sans Serif", 12, true});
  Label6.setCaption("Report automatically refreshes every minute.");
  Label6.move(24 * kPx, 492 * kPx, 400 * kPx, 20 * kPx);
  Label6.setFont(Font{"MS Sans Serif", 8.25, false});
  struct Button {
    CommandButton* button;
    const char* caption;
    int left, top;
    Color face;
  };
  const Button buttons[] = {
      {&Command3, "Change Date", 200, 12, colors::kLightCyan},
      {&cmdRefresh, "Refresh", 24, 528, colors::kLightGrey},
      {&Command2, "Print", 200, 528, colors::kLightOrange},
      {&Command1, "Exit", 446, 528, colors::kLightYellow},
  };
  // Tab order follows the array: Change Date 0, Refresh 1, Print 2, Exit 3.
  int tabIndex = 0;
  for (const Button& b : buttons) {
    b.button->setCaption(b.caption);
    // The top also picks the height: 12 gives 34, any other value 40. Change Date thus ends at 46,
    // clear of the first heading at 60; giving it another top would also make it taller.
    b.button->move(b.left * kPx, b.top * kPx, 130 * kPx, (b.top == 12 ? 34 : 40) * kPx);
    b.button->setFont(Font{"MS Sans Serif", 9.75, true});
    b.button->setStyle(1);
    b.button->setBackColor(b.face);
    b.button->setTabIndex(tabIndex++);
  }
}

}  // namespace kelvaro
