// fraSummary: the design: the two period buttons, the selected period, the
// three framed panels of prompts and figures, Print and OK.
#include "reports/summary/fraSummary.h"

namespace kelvaro {

namespace {

constexpr int kPx = 15;  // twips per pixel

// One prompt with its figure. The flag result marks a panel's closing line, which gets the larger
// font and its own colour; the frame it belongs to is paired with it in the table below.
struct Row {
  Label* prompt;
  const char* caption;
  Label* value;
  int top;  // within the panel
  bool result;
};

}  // namespace

void fraSummary::layoutControls() {
  setCaption("Sales Summary");
  // In twips this is 7920 wide (520 * 15 + 120) and 10110 high (640 * 15 + 510).
  move(0, 0, 520 * kPx + 120, 640 * kPx + 510);
  struct Button {
    CommandButton* button;
    const char* caption;
    int left, top, width;
    Color face;
  };
  const Button buttons[] = {
      {&cmdSummary, "Filter Period", 16, 8, 150, colors::kLightCyan},
      {&cmdRefresh, "Current Period", 354, 8, 150, colors::kLightYellow},
      {&cmdPrint, "Print", 48, 582, 120, colors::kLightOrange},
      {&cmdOk, "OK", 352, 582, 120, colors::kWhite},
  };
  // Tab order follows the array: Filter Period 0, Current Period 1, Print 2, OK 3.
  int tabIndex = 0;
  for (const Button& b : buttons) {
    b.button->setCaption(b.caption);
    b.button->move(b.left * kPx, b.top * kPx, b.width * kPx, 36 * kPx);
    b.button->setFont(Font{"MS Sans Serif", 9.75, true});
    b.button->setStyle(1);
    b.button->setBackColor(b.face);
    b.button->setTabIndex(tabIndex++);
  }
  Label6.setCaption("Selected Period");
  Label6.move(120 * kPx, 56 * kPx, 120 * kPx, 20 * kPx);
  Label6.setFont(Font{"MS Sans Serif", 9.75, true});
  lblPeriod2.setCaption("Period");
  lblPeriod2.move(248 * kPx, 52 * kPx, 160 * kPx, 26 * kPx);
  lblPeriod2.setBorderStyle(1);
  lblPeriod2.setAlignment(2);
  lblPeriod2.setBackColor(colors::kWhite);
  lblPeriod2.setFont(Font{"MS Sans Serif", 9.75, true});
  lblPeriod.setCaption("Period");
  lblPeriod.move(424 * kPx, 56 * kPx, 80 * kPx, 20 * kPx);
  // Hidden but needed: it carries the period key that the fills read, while lblPeriod2 shows the
  // period to the user. Removing it as unused would leave the fills without their key.
  lblPeriod.setVisible(false);
  struct Panel {
    Frame* frame;
    const char* caption;
    int top, height;
  };
  // The panels are stacked with gaps of 8: the first ends at 88 + 156 = 244 and the second starts
  // at 252, ends at 408 and is followed by the third at 416. A change of one height moves the tops
  // below it.
  const Panel panels[] = {
      {&Frame1, "INVENTORY COST", 88, 156}, {&Frame2, "GROSS PROFIT", 252, 156}, {&Frame3, "NET PROFIT", 416, 130}};
  for (const Panel& p : panels) {
    p.frame->setCaption(p.caption);
    p.frame->move(16 * kPx, p.top * kPx, 488 * kPx, p.height * kPx);
    p.frame->setFont(Font{"MS Sans Serif", 9.75, true});
  }
  // Tops count from the panel's own top, which is why each panel starts again at 20. A row must
  // end within its panel's height: the last one of Frame1 ends at 124 + 20 = 144 of 156.
  const std::pair<Frame*, Row> rows[] = {
      {&Frame1, {&Label1, "Starting Inventory :", &lblStartInv, 20, false}},
      {&Frame1, {&Label2, "(Plus) Inventory Purchases : ", &lblPurchases, 44, false}},
      {&Frame1, {&Label3, "(Less) In-House Consumption :  -", &lblInhouse, 68, false}},
      {&Frame1, {&Label5, "(Less) Ending Inventory : ", &lblEndingInv, 92, false}},
      {&Frame1, {&Label4, "INVENTORY COST = ", &lblFoodcost, 124, true}},
      {&Frame2, {&Label9, "Gross Sales :", &lblSales, 20, false}},
      {&Frame2, {&Label11, "(Less) Gross Refunds : ", &lblRefunds, 44, false}},
      {&Frame2, {&Label13, "Net Sales :", &lblNetSales, 72, false}},
      {&Frame2, {&Label15, "(Less) Inventory Cost :", &lblFoodcost2, 96, false}},
      {&Frame2, {&Label17, "GROSS PROFIT  = ", &lblGProfit, 124, true}},
      {&Frame3, {&Label19, "Gross Profit : ", &lblGprofit2, 20, false}},
      {&Frame3, {&Label21, "(Less) Total Labor Cost : ", &lblLabor, 44, false}},
      {&Frame3, {&Label23, "(Less) Total  Expenses :", &lblExpenses, 68, false}},
      {&Frame3, {&Label25, "NET PROFIT  = ", &lblNetProfit, 98, true}},
  };
  for (const auto& [frame, r] : rows) {
    // Prompt and figure both go into the row's frame, as their places are given within it; left on
    // the form, the rows of the three panels would fall on top of each other.
    r.prompt->setContainer(frame);
    r.prompt->setCaption(r.caption);
    r.prompt->move(16 * kPx, r.top * kPx, 260 * kPx, 20 * kPx);
    r.prompt->setAlignment(1);
    r.prompt->setFont(Font{"MS Sans Serif", r.result ? 9.75 : 8.25, true});
    r.value->setContainer(frame);
    // Shown, and printed, until a fill writes the figure.
    r.value->setCaption("0");
    r.value->move(288 * kPx, r.top * kPx, 180 * kPx, 20 * kPx);
    r.value->setFont(Font{"MS Sans Serif", r.result ? 9.75 : 8.25, true});
    r.value->setForeColor(r.result ? colors::kTextDarkRed : colors::kTextBlue);
  }
  const std::pair<Frame*, Line*> lines[] = {{&Frame1, &Line1}, {&Frame2, &Line2}, {&Frame2, &Line3}, {&Frame3, &Line4}};
  // Matched to the array above by index, and the loop's bound is a literal 4, so a new line needs
  // an entry in both arrays and a higher bound. Each top lies in the gap before a result: in
  // Frame2, Refunds ends at 44 + 20 = 64, the line is at 66 and Net Sales starts at 72.
  const int lineTops[] = {118, 66, 118, 92};
  for (int i = 0; i < 4; ++i) {
    lines[i].second->setContainer(lines[i].first);
    lines[i].second->setPoints(288 * kPx, lineTops[i] * kPx, 468 * kPx, lineTops[i] * kPx);
  }
  // Surrounds Print and OK, which reach from 582 to 618 inside its 572 to 628; its left edge and
  // width are those of the panels.
  Shape1.move(16 * kPx, 572 * kPx, 488 * kPx, 56 * kPx);
}

}  // namespace kelvaro
