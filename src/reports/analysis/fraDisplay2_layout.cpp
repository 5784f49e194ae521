// fraDisplay2: the design: the top band (menu, all dates, filter, period,
// clock), the sort strips over the grid, the totals band, the bottom band of
// buttons, and the hidden state labels and ticket-summary panel.
#include <initializer_list>
#include <utility>

#include "reports/analysis/fraDisplay2.h"

namespace kelvaro {

namespace {

// Gives the window's controls their places, fonts, captions and colours, once, from the
// constructor. One table of these entries drives the common settings in a single loop, and shorter
// loops then add alignment, borders and colours to groups of controls. The hidden panel's controls
// are placed apart, because they are put into a frame. The look set here is a starting state: the
// report loader later resizes the grid and shows or hides some labels, and the view buttons are
// recoloured when a view is marked.
struct Placed {
  // Points at a member of the window and owns nothing; the table lasts only as long as
  // layoutControls runs.
  Control* control;
  int left, top, width, height;
  // Null skips the caption step, as for the grid and the menu choice, while "" sets an empty
  // caption.
  const char* caption;  // null: none
  double fontSize;      // "MS Sans Serif"
  bool bold;
};

}  // namespace

void fraDisplay2::layoutControls() {
  // Replaced by a fuller caption when OpenItemSalesReport opens the window.
  setCaption("View :");
  move(0, 0, 15240 + 120, 11010 + 510);
  // The sort strips sit right above the grid's header row.
  const Placed placed[] = {
      {&flxg, 120, 840, 14895, 7215, nullptr, 9.75, false},
      {&cmdPrint, 840, 9840, 1695, 615, "Print", 12, true},
      {&cmdOk, 12240, 9840, 1695, 615, "OK", 12, true},
      {&cmdFilter, 8040, 120, 1695, 495, "Filter Period", 9.75, true},
      {&cmdItem, 120, 645, 3495, 195, "", 8.25, false},
      {&cmdCount, 3600, 645, 1095, 195, "", 8.25, false},
      {&cmdClass, 12480, 645, 2535, 195, "", 8.25, false},
      {&cmdStd, 3240, 9840, 2655, 615, "SUMMARY VIEW", 12, true},
      {&cmdFull, 6480, 9840, 4695, 615, "FULL VIEW (Includes All Portions)", 12, true},
      {&cboMenuSelect, 1800, 120, 2895, 420, nullptr, 12, false},
      {&Command1, 4920, 120, 2415, 495, "View All Dates", 12, true},
      {&Label11, 120, 240, 1575, 255, "Select Menu", 9.75, true},
      {&lblPeriod, 9840, 240, 2535, 375, "", 12, true},
      {&Label9, 12600, 240, 615, 375, "Time", 12, true},
      {&lblClock, 13320, 240, 1695, 375, "", 12, true},
      {&Label3, 1200, 8520, 2175, 255, "PERIOD TOTALS", 9.75, true},
      {&lblTotal, 3600, 8160, 1095, 375, "0", 9.75, true},
      {&lblCost, 5880, 8160, 1185, 375, "0", 9.75, true},
      {&lblSales, 7080, 8160, 1185, 375, "0", 9.75, true},
      {&lblProfit, 8280, 8160, 1215, 375, "0", 9.75, true},
      {&Label2(0), 3600, 8520, 1095, 255, "Units Sold", 9.75, true},
      {&Label2(1), 5880, 8520, 1185, 255, "Cost", 9.75, true},
      {&Label2(2), 7080, 8520, 1185, 255, "Sales", 9.75, true},
      {&Label2(3), 8280, 8520, 1215, 255, "Profit", 9.75, true},
      {&Label10, 11280, 8280, 2175, 255, "TOTAL FOOD COST", 9.75, true},
      {&lblFoodcost, 13560, 8160, 1335, 375, "0", 12, true},
      {&Label12, 11160, 8760, 2295, 255, "AVG. ITEM PROFIT", 9.75, true},
      {&lblAvgProfit, 13560, 8640, 1335, 375, "0", 12, true},
      {&Label13, 9720, 9240, 3735, 255, "MENU POPULARITY FACTOR", 9.75, true},
      {&lblPopular, 13560, 9120, 1335, 375, "0", 12, true},
      {&lblMonth, 120, 9360, 615, 255, "Month", 8.25, false},
      {&lblYear, 120, 9360, 615, 255, "Year", 8.25, false},
      {&lblSort, 120, 9360, 615, 255, "0", 8.25, false},
      {&lblType, 120, 9360, 615, 255, "Summary", 8.25, false},
      {&Frame1, 120, 8040, 9735, 1215, "", 8.25, false},
  };
  int tabIndex = 0;
  for (const Placed& p : placed) {
    // Neighbours depend on each other's numbers: the sort strips start at 645 and are 195 high, so
    // they end at 840, where the grid begins. Moving one means moving the other.
    p.control->move(p.left, p.top, p.width, p.height);
    // The table's order is the tab order: the grid gets 0, Print 1, OK 2. Labels take a number
    // too, so an entry put in the middle shifts all that follow.
    p.control->setTabIndex(tabIndex++);
    p.control->setFont(Font{"MS Sans Serif", p.fontSize, p.bold});
    if (!p.caption) continue;
    // The caption is set through the concrete type, so a captioned entry of a type not tested here
    // would stay without its text.
    if (auto* button = dynamic_cast<CommandButton*>(p.control))
      button->setCaption(p.caption);
    else if (auto* label = dynamic_cast<Label*>(p.control))
      label->setCaption(p.caption);
    else if (auto* frame = dynamic_cast<Frame*>(p.control))
      frame->setCaption(p.caption);
  }
  // The panel's two filters, as placed within it.
  cmdPending.move(7680, 240, 1935, 380);
  cmdPending.setCaption("Filter Pending Items");
  cmdInhouse.move(7680, 720, 1935, 380);
  cmdInhouse.setCaption("Filter In-House Items");
  lblPend.move(240, 240, 1095, 255);
  // These places count from the frame's corner: 7680 plus 1935 is 9615, inside its width of 9735,
  // and 720 plus 380 is 1100, inside its height of 1215.
  for (Control* inPanel : std::initializer_list<Control*>{&cmdPending, &cmdInhouse, &lblPend}) {
    inPanel->setContainer(&Frame1);
    inPanel->setFont(Font{"MS Sans Serif", 8.25, true});
  }
  for (Label* right : {&Label11, &Label9, &Label3, &Label10, &Label12, &Label13}) right->setAlignment(1);
  for (Label* centred : {&lblPeriod, &lblClock, &lblTotal, &lblCost, &lblSales, &lblProfit, &Label2(0), &Label2(1),
                         &Label2(2), &Label2(3), &lblFoodcost, &lblAvgProfit, &lblPopular})
    centred->setAlignment(2);
  // The centred labels without the four of Label2: values get a white box, the words under them do
  // not.
  for (Label* boxed : {&lblPeriod, &lblClock, &lblTotal, &lblCost, &lblSales, &lblProfit, &lblFoodcost,
                       &lblAvgProfit, &lblPopular}) {
    boxed->setBorderStyle(1);
    boxed->setBackColor(colors::kWhite);
  }
  for (Label* blue : {&lblPeriod, &lblClock, &Label10, &Label12, &Label13, &lblFoodcost, &lblAvgProfit, &lblPopular})
    blue->setForeColor(colors::kTextBlue);
  // Both view buttons start white, which agrees with the initial mark None; the first marked view
  // colours its own.
  const std::pair<CommandButton*, Color> faces[] = {
      {&Command1, colors::kWhite},    {&cmdFilter, colors::kLightOrange}, {&cmdItem, colors::kLightGrey},
      {&cmdCount, colors::kLightGrey}, {&cmdClass, colors::kLightGrey},  {&cmdPrint, colors::kLightGrey},
      {&cmdStd, colors::kWhite},      {&cmdFull, colors::kWhite},         {&cmdOk, colors::kLightYellow},
      {&cmdPending, colors::kWhite},  {&cmdInhouse, colors::kWhite}};
  for (const auto& [button, face] : faces) {
    button->setStyle(1);
    button->setBackColor(face);
  }
  Line1.setPoints(120, 8040, 15000, 8040);
  Shape1.move(120, 9720, 14895, 855);
  // Each black shape begins 120 left of its button and has the button's height: 720 against 840
  // for Print, 12120 against 12240 for OK, 4800 against 4920 for View All Dates. A button that
  // moves must take its shape along.
  shpPrintEdge.move(720, 9840, 375, 615);
  shpOkEdge.move(12120, 9840, 375, 615);
  shpAllDates.move(4800, 120, 495, 495);
  for (Shape* edge : {&shpPrintEdge, &shpOkEdge, &shpAllDates}) {
    edge->setFillStyle(0);
    edge->setFillColor(colors::kBlack);
  }
  // No column is fixed because column 0 holds the item name, which is data. One column and two
  // rows only stand in until a report is written, which sets eleven columns and a row for each
  // report row under the header.
  flxg.setFixedCols(0);
  flxg.setCols(1);
  flxg.setRows(2);
  // Label3 and lblTotal appear with the first report written, which also hides Frame1 again. The
  // four state labels share one spot and would cover each other if shown; lblMonth and lblYear
  // still feed the period's query.
  for (Control* hidden : std::initializer_list<Control*>{&Label3, &lblTotal, &lblMonth, &lblYear, &lblSort, &lblType,
                                                         &Frame1})
    hidden->setVisible(false);
}

}  // namespace kelvaro
