// fraDisplay: the design: every control in its place, caption, font and
// colour, the totals panel Frame1 with its labels and buttons.
#include <initializer_list>
#include <utility>

#include "reports/viewer/fraDisplay.h"

namespace kelvaro {

namespace {

// Gives the viewer its design in one pass: a table holds place, caption and font size, a loop
// applies it, and the steps after it set containers, alignment, colours, the grid's start and what
// is hidden at first. The constructor calls it before wiring the handlers. The order matters where
// a later step overrides the loop, as with the grid's font. Controls not in the table, the shapes,
// are placed separately.
struct Placed {
  Control* control;
  int left, top, width, height;
  const char* caption;
  double fontSize;  // bold "MS Sans Serif"
};

}  // namespace

void fraDisplay::layoutControls() {
  setCaption("View :");
  move(0, 0, 10800 + 120, 8475 + 510);
  // Positions in twips; the panel's controls lie within Frame1. A few panel
  // labels are narrower than drawn so that none overlaps its neighbour; the
  // sums by pay method hold the largest amount, "$ 9999999.99", on one line.
  // Invoice Search and REFRESH are a finger's 41 px.
  const Placed placed[] = {
      {&flxg, 120, 720, 9735, 5055, nullptr, 8.25},
      {&cmdInvoiceSearch, 120, 60, 3015, 615, "Invoice Search", 12},
      {&Check1, 120, 240, 5055, 255, "View Unpaid Purchase Invoices", 9.75},
      {&Label9, 6480, 120, 1815, 255, "Current Time  :", 9.75},
      {&lblClock, 8400, 120, 1455, 375, "", 9.75},
      {&cmdUp, 9960, 2160, 735, 1215, "UP", 9.75},
      {&cmdDown, 9960, 3600, 735, 1215, "DWN", 9.75},
      {&Label2, 120, 5880, 855, 255, "Period :", 8.25},
      {&lblPeriod, 1080, 5880, 2055, 255, "", 8.25},
      {&Label3, 6360, 5880, 1695, 255, "Period Total :", 8.25},
      {&lblTotal, 8280, 5880, 1575, 255, "0", 8.25},
      {&lblPend, 3240, 5880, 1095, 255, "", 8.25},
      {&Frame1, 120, 6120, 9735, 1215, "", 8.25},
      {&Label4, 360, 240, 1095, 255, "Labor Cost :", 8.25},
      {&lblLaborCost, 1560, 240, 975, 255, "0", 8.25},
      {&Label6, 120, 600, 1335, 255, "Labor Cost (%)", 8.25},
      {&lblLaborCostP, 1560, 600, 975, 255, "0", 8.25},
      {&lbl8, 2640, 240, 1095, 255, "Total Cash :", 8.25},
      {&lblCash, 3840, 240, 1275, 255, "0", 8.25},
      {&lbl3, 2640, 480, 1095, 255, "Credit Crds:", 8.25},
      {&lblCredit, 3840, 480, 1275, 255, "0", 8.25},
      {&Label5, 2640, 720, 1095, 255, "Total Chks :", 8.25},
      {&lblChecks, 3840, 720, 1275, 255, "0", 8.25},
      {&Label7, 5115, 240, 1320, 255, "Total Pending :", 8.25},
      {&lblPending, 6435, 240, 1230, 255, "0", 8.25},
      {&Label8, 5115, 600, 1320, 255, "Total In-House :", 8.25},
      {&lblInhouse, 6435, 600, 1230, 255, "0", 8.25},
      {&cmdPending, 7680, 240, 1935, 380, "Filter Pending Items", 8.25},
      {&cmdInhouse, 7680, 720, 1935, 380, "Filter In-House Items", 8.25},
      {&cmdRefresh, 2880, 6720, 1575, 615, "&REFRESH", 9.75},
      {&cmdPrint, 720, 7560, 1335, 615, "Print", 9.75},
      {&cmdFilter, 2640, 7560, 1455, 615, "Filter Date", 9.75},
      {&Command1, 4560, 7560, 1455, 615, "View All", 9.75},
      {&Command2, 6600, 7560, 1335, 615, "&OPEN", 12},
      {&cmdOk, 8400, 7560, 1215, 615, "OK", 9.75},
  };
  // Tab order is the order of the table, so moving an entry also moves its control in the tab
  // sequence.
  int tabIndex = 0;
  for (const Placed& p : placed) {
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setTabIndex(tabIndex++);
    p.control->setFont(Font{"MS Sans Serif", p.fontSize, true});
    // A null caption marks a control without one, the grid; an empty text is still applied and
    // clears a label.
    if (!p.caption) continue;
    // Only these three types take a caption here. Frame1 matches none of them, so its empty text
    // has no effect.
    if (auto* button = dynamic_cast<CommandButton*>(p.control))
      button->setCaption(p.caption);
    else if (auto* label = dynamic_cast<Label*>(p.control))
      label->setCaption(p.caption);
    else if (auto* box = dynamic_cast<CheckBox*>(p.control))
      box->setCaption(p.caption);
  }
  // These entries count from the corner of Frame1, not of the form: cmdPending ends at 7680 + 1935
  // = 9615, within the panel's width of 9735. A control added to the panel has to be listed here
  // too, or it lands at the top of the form.
  for (Control* inPanel : std::initializer_list<Control*>{&Label4, &lblLaborCost, &Label6, &lblLaborCostP, &lbl8,
                                                          &lblCash, &lbl3, &lblCredit, &Label5, &lblChecks, &Label7,
                                                          &lblPending, &Label8, &lblInhouse, &cmdPending, &cmdInhouse})
    inPanel->setContainer(&Frame1);
  // Prompts are right-aligned so that they end next to their values: Label9 ends at 6480 + 1815 =
  // 8295 and lblClock starts at 8400.
  for (Label* right : {&Label9, &Label2, &Label3, &Label4, &Label6, &lbl8, &lbl3, &Label5, &Label7, &Label8})
    right->setAlignment(1);
  for (Control* blue : std::initializer_list<Control*>{&lblClock, &lblPeriod, &lblTotal, &lbl8, &lblCash, &Check1})
    blue->setForeColor(colors::kTextBlue);
  Label6.setForeColor(colors::kTextDarkRed);
  lblLaborCostP.setForeColor(colors::kTextDarkRed);
  const std::pair<CommandButton*, Color> faces[] = {
      {&cmdInvoiceSearch, colors::kLightCyan}, {&cmdFilter, colors::kLightCyan}, {&cmdUp, colors::kLightYellow},
      {&Command2, colors::kLightYellow},       {&cmdDown, colors::kLightOrange}, {&cmdPrint, colors::kLightOrange},
      {&cmdRefresh, colors::kLightGrey},       {&Command1, colors::kLightGrey},  {&cmdOk, colors::kWhite},
      {&cmdPending, colors::kWhite},           {&cmdInhouse, colors::kWhite}};
  for (const auto& [button, face] : faces) {
    button->setStyle(1);
    button->setBackColor(face);
  }
  // The frame around the bottom row, and the black edges above UP and below DWN.
  Shape1.move(120, 7440, 9735, 855);
  Shape1.setBorderWidth(2);
  // The edge starts 120 twips above UP, at 2040 against 2160, and runs on behind the button's top.
  shpUpEdge.move(9960, 2040, 735, 375);
  // It ends at 4680 + 255 = 4935, which is 120 twips below the bottom of DWN at 3600 + 1215 =
  // 4815.
  shpDownEdge.move(9960, 4680, 735, 255);
  for (Shape* edge : {&shpUpEdge, &shpDownEdge}) {
    edge->setFillStyle(0);
    edge->setFillColor(colors::kBlack);
  }
  // The loop made every font bold; the grid's is set again here, after it, so that the listed rows
  // are plain.
  flxg.setFont(Font{"MS Sans Serif", 8.25, false});
  // Without fixed columns the single starting column is an ordinary one, and a row can be selected
  // from column 0, as selectRow does.
  flxg.setFixedCols(0);
  flxg.setBackColorSel(colors::kCyan);
  flxg.setForeColorSel(colors::kBlack);
  flxg.setCols(1);
  // One heading row and one row below it stand until a listing fills the grid.
  flxg.setRows(2);
  // Hiding Frame1 hides the labels and two filter buttons inside it. REFRESH lies over the panel's
  // area but belongs to the form, so the pending mode can show it while the panel is hidden.
  // Invoice Search and the check box share the top left corner, so showing both at once would make
  // them overlap.
  for (Control* hidden :
       std::initializer_list<Control*>{&cmdInvoiceSearch, &Check1, &Label3, &lblTotal, &lblPend, &Frame1, &cmdRefresh})
    hidden->setVisible(false);
}

}  // namespace kelvaro
