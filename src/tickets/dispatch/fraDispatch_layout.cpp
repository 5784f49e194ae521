// fraDispatch: the design: the three tabs with their lists and buttons, the
// driver log-in box, the next-driver box and EXIT; the hidden holders.
#include <initializer_list>

#include "core/design_table.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

namespace {

// Lays out the dispatch window from one table. layoutControls sizes the form and names the tabs,
// then hands ApplyDesign a row for each control with its parent, tab, place, size, caption, font
// and colour. What the rows don't carry, such as alignment, text colours, borders, the ID's length
// and the grids' fixed rows, is set on the controls afterwards. The colours below are the
// backgrounds that the table's rows share.
constexpr Color kYellow = Color::fromRgb(255, 255, 192);
constexpr Color kPeach = Color::fromRgb(255, 224, 192);
constexpr Color kGrey = Color::fromRgb(224, 224, 224);
constexpr Color kCyan = Color::fromRgb(192, 255, 255);
constexpr Color kMint = Color::fromRgb(192, 255, 192);
constexpr Color kGreen = Color::fromRgb(128, 255, 128);
constexpr Color kNavy = Color::fromRgb(0, 0, 192);


}  // namespace

void fraDispatch::layoutControls() {
  setCaption("Driver Dispatch");
  // Places and sizes are in twips, 15 to a pixel: 15240 + 120 = 15360 is 1024 pixels and 11010 +
  // 510 = 11520 is 768, so the window fills the sales screen exactly.
  move(0, 0, 15240 + 120, 11010 + 510);
  // The tab count comes before the captions, whose indexes 0 to 2 need three tabs to exist. The
  // same indexes stand in the third column of the table's rows.
  SSTab1.setTabs(3);
  SSTab1.setTabCaption(0, "Delivery Status");
  SSTab1.setTabCaption(1, "Driver Status");
  SSTab1.setTabCaption(2, "Delivered Orders");
  Control* tab = &SSTab1;
  // A row with a null parent belongs to the form itself, and its tab index has no meaning. Each
  // container's row (SSTab1, Frame1, Frame2) stands before the rows of the controls inside it,
  // whose places are counted from that container. Rows with zero place and size are the hidden
  // holders and hidden buttons. Grids and text boxes carry a null caption, while a label that is
  // filled at run time starts with an empty one.
  const DesignRow design[] = {
      {&SSTab1, nullptr, 0, 120, 240, 14895, 8415, nullptr, 12, true, kOwnColor},
      {&lblDate, tab, 0, 240, 600, 1575, 375, "", 12, true, kOwnColor},
      {&lblClock, tab, 0, 1920, 600, 1575, 375, "", 12, true, kOwnColor},
      {&flxg, tab, 0, 240, 900, 13455, 6375, nullptr, 12, true, kOwnColor},
      {&cmdUp1, tab, 0, 13800, 3120, 855, 1095, "UP", 9.75, true, kYellow},
      {&cmdDown1, tab, 0, 13800, 4440, 855, 1095, "DWN", 9.75, true, kPeach},
      {&cmdCancel, tab, 0, 1080, 7500, 1335, 615, "Cancel", 12, true, kGrey},
      {&cmdEdit, tab, 0, 3360, 7500, 1695, 615, "Edit Order", 12, true, colors::kWhite},
      {&cmdView, tab, 0, 5880, 7500, 1695, 615, "View Order", 12, true, kCyan},
      {&cmdSelect, tab, 0, 8400, 7500, 1815, 615, "Select Order", 12, true, kPeach},
      {&cmdDispatch, tab, 0, 11040, 7500, 2055, 615, "Dispatch Order", 12, true, kYellow},
      {&cmdRow, tab, 0, 0, 0, 0, 0, "Rows", 8.25, false, kOwnColor},
      {&lblRow, tab, 0, 0, 0, 0, 0, "Row", 8.25, false, kOwnColor},
      {&lblDate2, tab, 1, 240, 600, 1575, 375, "", 12, true, kOwnColor},
      {&lblClock2, tab, 1, 1920, 600, 1575, 375, "", 12, true, kOwnColor},
      {&flxgDriver, tab, 1, 240, 900, 13455, 6255, nullptr, 12, true, kOwnColor},
      {&cmdUp2, tab, 1, 13800, 3120, 855, 1095, "UP", 9.75, true, kYellow},
      {&cmdDown2, tab, 1, 13800, 4440, 855, 1095, "DWN", 9.75, true, kPeach},
      {&txtIn, tab, 1, 8400, 7320, 1815, 795, nullptr, 24, false, kOwnColor},
      {&cmdIn, tab, 1, 10680, 7260, 2535, 855, "Driver IN", 24, false, kGreen},
      {&lblNextEmpid, tab, 1, 0, 0, 0, 0, "", 8.25, false, kOwnColor},
      {&cmdPrevDay, tab, 2, 360, 960, 2055, 495, "<   PREV DAY", 12, true, kMint},
      {&cmdToday, tab, 2, 2520, 840, 2295, 615, "TODAY", 12, true, kYellow},
      {&cmdNextDay, tab, 2, 4920, 960, 1935, 495, "NEXT DAY   >", 12, true, kMint},
      {&lblDelDate, tab, 2, 7320, 960, 2415, 495, "", 13.5, false, colors::kWhite},
      {&cmdDelView, tab, 2, 10920, 960, 2055, 615, "View Order", 12, true, kCyan},
      {&flxg2, tab, 2, 240, 1680, 13455, 6015, nullptr, 12, true, kOwnColor},
      {&cmdUp3, tab, 2, 13800, 3120, 855, 1095, "UP", 9.75, true, kYellow},
      {&cmdDown3, tab, 2, 13800, 4440, 855, 1095, "DWN", 9.75, true, kPeach},
      {&cmdDelRefresh, tab, 2, 0, 0, 0, 0, "Delivery  Refresh", 8.25, false, kOwnColor},
      {&lblDelInvoice, tab, 2, 0, 0, 0, 0, "Invoice", 8.25, false, kOwnColor},
      {&Frame1, nullptr, 0, 120, 8760, 7455, 1815, "", 8.25, false, kOwnColor},
      {&Label10, &Frame1, 0, 240, 360, 4095, 255, "Currently Logged Driver", 9.75, true, kGrey},
      {&lblEmployee, &Frame1, 0, 240, 600, 4095, 495, "", 12, true, colors::kBlack},
      {&lblEmpidLabel, &Frame1, 0, 4440, 360, 855, 255, "Empl.  ID", 8.25, true, kGrey},
      {&txtEmpID, &Frame1, 0, 4440, 600, 1095, 615, nullptr, 12, true, kOwnColor},
      {&cmdLogin, &Frame1, 0, 5760, 480, 1455, 855, "Log IN", 13.5, false, kGreen},
      // As tall as the window's other buttons (41 px on the 1024 x 768 screen).
      {&cmdClockin, &Frame1, 0, 360, 1140, 1815, 615, "CLOCK IN/OUT", 9.75, true, kPeach},
      {&Frame2, nullptr, 0, 7680, 8880, 5055, 1455, "", 8.25, false, kOwnColor},
      {&Label1, &Frame2, 0, 240, 360, 4455, 255, "Next Delivery Driver", 9.75, true, kGrey},
      {&lblNextD, &Frame2, 0, 240, 600, 4455, 525, "", 12, true, colors::kBlack},
      {&cmdExit, nullptr, 0, 13200, 9240, 1575, 855, "EXIT", 18, false, kYellow},
      {&cmdRefresh, nullptr, 0, 0, 0, 0, 0, "Refresh Elapsed Time", 8.25, false, kOwnColor},
      {&cmdEmpID, nullptr, 0, 0, 0, 0, 0, "LOG IN", 8.25, false, kOwnColor},
      {&cmdLogout, nullptr, 0, 0, 0, 0, 0, "Logout", 8.25, false, kOwnColor},
      {&lblInvoice, nullptr, 0, 0, 0, 0, 0, "Invoice", 8.25, false, kOwnColor},
      {&lblEmpID, nullptr, 0, 0, 0, 0, 0, "lblEmpID", 8.25, false, kOwnColor},
  };
  // The table is applied first, and the calls below then add to the finished controls.
  ApplyDesign(design);
  // Alignment 2 is centred. The date labels and the small captions without an entry here keep
  // their default alignment.
  for (Label* centred : {&lblClock, &lblClock2, &lblDelDate, &Label10, &lblEmployee, &Label1, &lblNextD})
    centred->setAlignment(2);
  for (Label* date : {&lblDate, &lblDate2, &lblClock, &lblClock2}) date->setForeColor(kNavy);
  for (Label* framed : {&lblDelDate, &lblEmployee, &lblNextD}) framed->setBorderStyle(1);
  // These two labels have a black background in the table, so they need a bright text colour to be
  // readable.
  for (Label* onBlack : {&lblEmployee, &lblNextD}) onBlack->setForeColor(Color::fromRgb(0, 255, 0));
  txtIn.setAlignment(2);
  // The box takes at most four characters, so a driver's ID longer than 9999 can't be typed here.
  txtEmpID.setMaxLength(4);
  txtEmpID.setForeColor(Color::fromRgb(0, 0, 128));
  for (Grid* grid : {&flxg, &flxgDriver, &flxg2}) {
    // Row 0 of each list is its heading, so data starts at row 1. That is why grid row r belongs
    // to entry r - 1 of the typed rows kept beside the grid.
    grid->setFixedRows(1);
    // No column is fixed, so column 0 holds data like the others.
    grid->setFixedCols(0);
  }
}

}  // namespace kelvaro
