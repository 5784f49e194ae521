// The sales screen's design: one table per layout (position, size, caption,
// shown at open, button colour), the colours of its labels, and the menu bar.
#include <span>

#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

// Lays out one SalesScreen class in two sizes from constant tables. layoutControls picks a
// placement table and a colour table by wide(), finds each named control on the window and applies
// its row, then makes the settings both sizes share: grid, tab order and fonts. layoutMenus builds
// the menu bar on its own, with small differences by wide(). A change to a control that both sizes
// have usually needs an edit in both tables.
constexpr bool kShown = true;
constexpr bool kHidden = false;
// One more than 0xFFFFFF, the largest 24-bit colour, so it can never be mistaken for a real one.
// Zero would not do as the marker: 0x000000 is black, which the colour tables use as a background.
constexpr std::uint32_t kNone = 0x1000000;  // no colour of its own
// There are 15 twips to a pixel here, so 645 / 15 = 43. Only the grid's row height reads this
// constant; the buttons in the tables repeat 645 as a plain number, so a new touch height has to
// be changed there as well.
constexpr int kTouchLineHeight = 645;  // twips: 43 px a line, 40 px and more in the windows fitted to their screens

// One row of a layout table. Rows are filled in by position, so the order of these fields is the
// order of the values in every row, and a new field belongs at the end with a default. A row that
// names a container but has no colour must still write kNone to reach the last field, as Label9
// does.
struct Placed {
  // The key for findControl. A name that matches no control on the window is skipped without a
  // message, so a misspelt row shows up only as a control left where it was.
  const char* name;
  // In twips, from the corner of the container if the row names one, else of the window. cmdSmall
  // at 120, 180 inside Frame2 at 2040, 1680 therefore appears at about 2160, 1860 on the window.
  // Hidden state holders mostly sit at 0, 0, as their place never shows.
  int left, top, width, height;
  // An empty string means "leave the text alone", not "clear it". It must not be null, because
  // layoutControls reads its first character.
  const char* caption;
  // The state at layout time only; other code shows and hides controls later. The flag is the
  // control's own and not its container's: in kSmall, Option1 to Option5 are marked shown while
  // their Frame2 is hidden.
  bool shown;
  std::uint32_t back = kNone;  // a graphical button's colour
  // The name of another control on the same window, or null to leave the control's container
  // unchanged.
  const char* container = nullptr;
};

// fraSales2, 1024 x 768. Hidden state holders and routines sit in one corner.
// The buttons a finger taps are 645 twips (43 px) tall, as in the 800 x 600
// layout.
constexpr Placed kWide[] = {
    // Sale header and banner
    {"cmdSearch2", 120, 45, 1800, 645, "Search Invoice", kShown, 0xFFFFFF},  // a finger's 40 px
    {"Label41", 2040, 120, 13080, 495, "", kShown},
    {"txtSInvoice", 0, 0, 900, 315, "", kHidden},
    {"lblDate", 120, 3240, 2400, 315, "", kShown},
    {"lblTime", 2640, 3240, 2400, 315, "", kShown},
    {"lblServer", 5160, 3240, 4000, 315, "", kShown},
    {"lblSaleType", 9280, 3240, 5000, 315, "", kShown},
    {"lblCustomer", 0, 0, 900, 255, "Quick Sale", kHidden},
    {"lblCustomer2", 0, 0, 900, 255, "Quick Sale", kHidden},
    {"lblPhone", 0, 0, 900, 255, "", kHidden},
    {"lblPayMethod", 0, 0, 900, 255, "lblPayMethod", kHidden},
    {"lblPayment", 0, 0, 900, 255, "lblpayment", kHidden},
    {"lblStatus", 0, 0, 900, 255, "lblStatus", kHidden},
    {"lblCancel", 0, 0, 900, 255, "lblCancel", kHidden},
    {"lblRefund", 0, 0, 900, 255, "lblRefund", kHidden},
    {"lblReturn", 0, 0, 900, 255, "1", kHidden},
    // Log-in block
    {"Label10", 2040, 8550, 3000, 255, "Currently Logged User", kShown},
    {"lblEmployee", 2040, 8820, 3000, 375, "", kShown},
    {"lblEmpidLabel", 2040, 9240, 1500, 255, "Empl.  ID", kShown},
    {"txtEmpID", 2040, 9510, 1500, 645, "", kShown},  // as tall as Log IN beside it
    {"cmdLogin", 3660, 9510, 1380, 645, "Log IN", kShown, 0x80FF80},  // a finger's 40 px
    {"lblEmpID", 0, 0, 900, 255, "lblEmpID", kHidden},
    {"cmdEmpID", 0, 0, 900, 315, "LOG IN", kHidden},
    {"cmdMgr", 5160, 8550, 1800, 645, "MANAGER LOGIN", kShown, 0xFFFFC0},
    {"Check1", 0, 0, 1800, 255, "MANAGER L&OGIN", kHidden},
    {"cmdMng", 0, 0, 900, 315, "Manager Login", kHidden},
    {"cmdClockin", 5160, 9210, 1800, 645, "CLOCK IN/OUT", kShown, 0xFFE0C0},
    // Line entry
    {"Label8", 2040, 720, 1500, 255, "Item ID", kShown},
    {"txtItemID", 2040, 975, 1500, 375, "", kShown},
    {"cmdGo", 3600, 975, 450, 375, ">", kShown},
    {"cmdSubmenu", 2040, 720, 2010, 900, "Edit Menu Item", kHidden, 0xC0FFFF},
    {"Label2", 4200, 720, 5400, 255, "Item", kShown},
    {"cboSItem", 4200, 975, 5400, 375, "", kShown},
    {"Label3", 9720, 720, 1800, 255, "Item Price ", kShown},
    {"txtsUnitCost", 9720, 975, 1800, 375, "", kShown},
    {"Label4", 11640, 720, 1500, 255, "Quantity", kShown},
    {"txtsQuantity", 11640, 975, 1500, 375, "", kShown},
    {"Shape8", 60, 1680, 1920, 720, "", kShown},
    {"cmdRest", 120, 1740, 1800, 600, "FOOD", kShown, 0xFFFFC0},
    {"Frame2", 2040, 1680, 6840, 720, "", kHidden},
    {"cmdSmall", 120, 180, 1200, 450, "SML.", kHidden, 0xFFFFFF, "Frame2"},
    {"cmdMedium", 1440, 180, 1200, 450, "MED.", kHidden, 0xFFFFFF, "Frame2"},
    {"cmdRegular", 2760, 180, 1200, 450, "REG.", kHidden, 0xFFFFFF, "Frame2"},
    {"cmdLarge", 4080, 180, 1200, 450, "LRG.", kHidden, 0xFFFFFF, "Frame2"},
    {"cmdXlarge", 5400, 180, 1200, 450, "XLG.", kHidden, 0xFFFFFF, "Frame2"},
    {"optSmall", 120, 180, 1200, 255, "Small", kHidden, kNone, "Frame2"},
    {"optMedium", 1440, 180, 1200, 255, "Medium", kHidden, kNone, "Frame2"},
    {"optRegular", 2760, 180, 1200, 255, "Regular", kHidden, kNone, "Frame2"},
    {"optLarge", 4080, 180, 1200, 255, "Large", kHidden, kNone, "Frame2"},
    {"optXlarge", 5400, 180, 1200, 255, "X - Large", kHidden, kNone, "Frame2"},
    {"Label6", 9000, 1680, 2500, 255, "Item Options", kHidden},
    {"cboCombo", 9000, 1960, 2500, 375, "", kHidden},
    {"txtNote", 9000, 1960, 2500, 375, "", kHidden},
    {"lblOnhand", 11640, 1740, 1500, 255, "Inv. On-Hand :", kShown},
    {"lblSOnhand", 13200, 1740, 1000, 255, "", kShown},
    {"cmdSDelete", 120, 2505, 2000, 645, "Delete", kShown, 0xFFFFFF},
    {"cmdSClear", 2280, 2505, 2000, 645, "Clear", kShown, 0xFFFFFF},
    {"cmdPrint", 4440, 2505, 2000, 645, "&Print", kShown, 0xE0E0E0},
    {"cmdRefund", 6600, 2505, 2000, 645, "&Return", kShown, 0xFFFFC0},
    {"cmdReceipt", 8760, 2505, 2000, 645, "CHEC&K OUT", kShown, 0xFFE0C0},
    {"cmdSAdd", 10920, 2505, 2000, 645, "Add Item", kShown, 0xFFFFFF},
    {"cmdDeleteAll", 0, 0, 900, 315, "Delete All", kHidden},
    {"cmdCombo", 0, 0, 900, 315, "cmdCombo", kHidden},
    {"flxg", 120, 3660, 14160, 4800, "", kShown},
    {"cmdUp", 14400, 3660, 780, 2340, "UP", kShown, 0xFFFFC0},
    {"cmdDown", 14400, 6120, 780, 2340, "DWN", kShown, 0xFFE0C0},
    {"lblItemID", 0, 0, 900, 255, "lblItemID", kHidden},
    {"lblParent", 0, 0, 900, 255, "lblParent", kHidden},
    {"lblSID", 0, 0, 900, 255, "lblSID", kHidden},
    {"lblCost", 0, 0, 900, 255, "lblCost", kHidden},
    {"lblUnit2", 0, 0, 900, 255, "lblunit2", kHidden},
    {"lblTax", 0, 0, 900, 255, "Tax", kHidden},
    {"lblSubmenu", 0, 0, 900, 255, "Submenu", kHidden},
    {"lblQuick", 0, 0, 900, 255, "2", kHidden},
    {"txtSUnit", 0, 0, 900, 315, "txtSUnit", kHidden},
    {"txtSSaleUnit", 0, 0, 900, 315, "txtSSaleUnit", kHidden},
    // Ticket actions
    {"cmdNewSale", 120, 720, 1800, 900, "&NEW SALE", kShown, 0xC0FFC0},
    {"cmdQMenu", 120, 8550, 1800, 645, "Open &Menu", kShown, 0xFFC080},
    {"cmdPending", 120, 9210, 1800, 645, "Pick-Up / Delyd", kShown, 0xC0C0FF},
    {"cmdDispatch", 120, 9900, 1800, 645, "Delivery", kShown, 0xC0FFFF},
    {"cmdMenu2", 0, 0, 900, 315, "Select Menu", kHidden},
    {"cmdMem", 0, 0, 900, 315, "Memory", kHidden},
    {"cmdPrint2", 0, 0, 900, 315, "Print2", kHidden},
    {"cmdLater2", 0, 0, 900, 315, "Bill Later", kHidden},
    {"cmdRefund2", 0, 0, 900, 315, "Return", kHidden},
    {"cmdSelectReturn", 13080, 2505, 2040, 645, "Select Item", kHidden, 0xC0E0FF},
    {"cmdCancelReturn", 0, 0, 900, 315, "Cancel Return", kHidden},
    {"cmdSearch", 0, 0, 900, 315, "Search", kHidden},
    {"cmdCollect", 0, 0, 900, 315, "Collect", kHidden},
    {"cmdClose", 13080, 9900, 2040, 645, "Exit", kShown, 0xFFFFFF},
    // Totals
    {"Frame1", 10680, 8580, 4440, 1200, "", kShown},
    {"Label9", 120, 120, 1700, 300, "Sub Total", kShown, kNone, "Frame1"},
    {"lblSubTotal", 1920, 120, 2400, 300, "0", kShown, kNone, "Frame1"},
    {"Label7", 120, 450, 1700, 300, "Tax", kShown, kNone, "Frame1"},
    {"lblTotalTax", 1920, 450, 2400, 300, "0", kShown, kNone, "Frame1"},
    {"Label5", 120, 780, 1700, 300, "Total ", kShown, kNone, "Frame1"},
    {"lblTotalSales", 1920, 780, 2400, 300, "0", kShown, kNone, "Frame1"},
    // Clock and indicators
    {"lblClock", 7080, 8580, 3480, 375, "Time", kShown},
    {"lblpickup", 7080, 9060, 1800, 255, "PUP/PEND", kShown},
    {"lblChkpickup", 9000, 9060, 800, 255, "", kShown},
    {"lblDelivery", 7080, 9360, 1800, 255, "DELIVERY", kHidden},
    {"lblChkDelivery", 9000, 9360, 800, 255, "", kHidden},
    {"lblschd", 7080, 9660, 1800, 255, "DELAYED", kHidden},
    {"lblChkschd", 9000, 9660, 800, 255, "", kHidden},
    {"cmdChkPickup", 0, 0, 300, 300, "", kHidden},
    {"cmdChkDelivery", 0, 0, 300, 300, "", kHidden},
    {"cmdChkSchd", 0, 0, 300, 300, "", kHidden},
};

// fraSales1, 800 x 600.
// The buttons a finger taps are 645 twips (43 px) tall or more: 40 px and
// more in the window squashed down under a finger-sized menu bar.
constexpr Placed kSmall[] = {
    {"cmdSearch", 120, 105, 1500, 645, "Search Invoice", kShown, 0xE0E0E0},
    {"Label41", 1740, 120, 10080, 435, "", kShown},
    {"txtSInvoice", 120, 780, 1500, 375, "", kShown},
    {"lblDate", 120, 2760, 2000, 315, "", kShown},
    {"lblTime", 2220, 2760, 2000, 315, "", kShown},
    {"lblServer", 4320, 2760, 3000, 315, "", kShown},
    {"lblSaleType", 7440, 2760, 4320, 315, "", kShown},
    {"lblCustomer", 0, 0, 900, 255, "", kHidden},
    {"lblPayMethod", 0, 0, 900, 255, "", kHidden},
    {"lblStatus", 0, 0, 900, 255, "Status", kHidden},
    {"lblCancel", 0, 0, 900, 255, "", kHidden},
    {"lblRefund", 0, 0, 900, 255, "", kHidden},
    {"lblEmployee", 1740, 6660, 2800, 375, "", kShown},
    {"txtEmpID", 1740, 7080, 1380, 645, "", kShown},  // as tall as Log IN beside it
    {"cmdLogin", 3240, 7080, 1300, 645, "&Log IN", kShown, 0xFFFFFF},
    {"lblEmpID", 0, 0, 900, 255, "EmpID", kHidden},
    {"cmdEmpID", 0, 0, 900, 315, "LOG IN", kHidden},
    {"cmdMgr", 4680, 6660, 1800, 645, "MANAGER LOGIN", kShown, 0xFFFFC0},
    {"Check1", 0, 0, 1800, 255, "MANAGER L&OGIN", kHidden},
    {"cmdMng", 0, 0, 900, 315, "Manager Login", kHidden},
    {"cmdClockin", 4680, 7350, 1800, 645, "CLOCK IN/OUT", kShown, 0xFFE0C0},
    {"Label8", 3360, 600, 1320, 255, "Item ID", kShown},
    {"txtItemID", 3360, 855, 1320, 375, "", kShown},
    {"cmdGo", 4740, 855, 360, 375, ">", kShown},
    {"cmdSubmenu", 3360, 600, 1740, 780, "Edit Menu Item", kHidden, 0xFF8080},
    {"Label2", 5220, 600, 3000, 255, "Item", kShown},
    {"cboSItem", 5220, 855, 3000, 375, "", kShown},
    {"Label3", 8340, 600, 1560, 255, "Item Price ", kShown},
    {"txtsUnitCost", 8340, 855, 1560, 375, "", kShown},
    {"Label4", 10020, 600, 1800, 255, "Quantity", kShown},
    {"txtsQuantity", 10020, 855, 1800, 375, "", kShown},
    {"cmdRest", 120, 1500, 1500, 540, "FOOD", kShown, 0xFFFFC0},
    {"Frame2", 1740, 1440, 4800, 600, "", kHidden},
    {"Option1", 60, 180, 900, 255, "Small", kShown, kNone, "Frame2"},
    {"Option2", 1000, 180, 900, 255, "Medium", kShown, kNone, "Frame2"},
    {"Option3", 1940, 180, 900, 255, "Regular", kShown, kNone, "Frame2"},
    {"Option4", 2880, 180, 900, 255, "Large", kShown, kNone, "Frame2"},
    {"Option5", 3820, 180, 960, 255, "X - Large", kShown, kNone, "Frame2"},
    {"Label1", 6660, 1500, 900, 255, "Submenu", kHidden},
    {"txtNote", 7620, 1500, 4200, 375, "", kShown},
    {"Label6", 6660, 1500, 1200, 255, "Item Options", kHidden},
    {"cboCombo", 7920, 1500, 3900, 375, "", kHidden},
    {"lblOnhand", 6660, 1500, 1500, 255, "Inv. On-Hand :", kShown},
    {"lblSOnhand", 8220, 1500, 1000, 255, "", kShown},
    {"cmdSDelete", 120, 2070, 1850, 645, "&Delete", kShown},
    {"cmdSClear", 2070, 2070, 1850, 645, "&Cancel", kShown},
    {"cmdPrint", 4020, 2070, 1850, 645, "&Print", kShown, 0xE0E0E0},
    {"cmdRefund", 5970, 2070, 1850, 645, "&REFUND", kShown, 0xFFE0C0},
    {"cmdReceipt", 7920, 2070, 1850, 645, "CHEC&K OUT", kShown, 0xFFFFC0},
    {"cmdSAdd", 9870, 2070, 1950, 645, "Add Item", kShown, 0xFFFFFF},
    {"cmdCombo", 0, 0, 900, 315, "Combo", kHidden},
    {"flxg", 120, 3120, 11700, 3480, "", kShown},
    {"lblItemID", 0, 0, 900, 255, "Item ID", kHidden},
    {"lblParent", 0, 0, 900, 255, "0", kHidden},
    {"lblSID", 0, 0, 900, 255, "ID", kHidden},
    {"lblCost", 0, 0, 900, 255, "Cost", kHidden},
    {"lblUnit2", 0, 0, 900, 255, "", kHidden},
    {"lblTax", 0, 0, 900, 255, "Tax", kHidden},
    {"lblSubmenu", 0, 0, 900, 255, "Submenu", kHidden},
    {"lblQuick", 0, 0, 900, 255, "Quick", kHidden},
    {"txtSUnit", 0, 0, 900, 315, "", kHidden},
    {"txtSSaleUnit", 0, 0, 900, 315, "", kHidden},
    {"cmdNewSale", 1740, 600, 1500, 780, "&NEW SALE", kShown, 0xC0FFC0},
    {"cmdQMenu", 120, 6660, 1500, 645, "Open &Menu", kShown, 0xFFC080},
    {"cmdPending", 120, 7350, 1500, 645, "Pending &Sales", kShown, 0xC0C0FF},
    {"cmdMem", 0, 0, 900, 315, "Memory", kHidden},
    {"cmdPrint2", 0, 0, 900, 315, "Print2", kHidden},
    {"cmdLater2", 0, 0, 900, 315, "Bill Later", kHidden},
    {"Label7", 8520, 6720, 1300, 315, "Tax :", kShown},
    {"lblTotalTax", 9900, 6720, 1920, 315, "0", kShown},
    {"Label5", 8520, 7140, 1300, 315, "Total + Tax :", kShown},
    {"lblTotalSales", 9900, 7140, 1920, 315, "0", kShown},
    {"lblClock", 6600, 6720, 1800, 375, "Time", kShown},
};

// Label colours (text, background) beyond the defaults.
struct Colours {
  const char* name;
  // Neither has a default, so each row gives both and writes kNone for the one to leave alone.
  std::uint32_t fore, back;
};

// Frame1 and the six labels inside it all get the same black background, so the totals read as one
// panel. The delivery and delayed indicators are coloured here although kWide places them hidden,
// so they are ready when shown.
constexpr Colours kWideColours[] = {
    {"Label41", 0xFF0000, kNone},        {"lblEmployee", 0x00FF00, 0x000000},
    {"lblClock", 0xFFFFC0, 0x000000},    {"Frame1", kNone, 0x000000},
    {"Label9", 0x00FF00, 0x000000},      {"lblSubTotal", 0x00FF00, 0x000000},
    {"Label7", 0x00FF00, 0x000000},      {"lblTotalTax", 0x00FF00, 0x000000},
    {"Label5", 0x00FF00, 0x000000},      {"lblTotalSales", 0x00FF00, 0x000000},
    {"lblChkpickup", 0xFFFF00, 0x000080}, {"lblChkDelivery", 0xFFFF00, 0x000080},
    {"lblChkschd", 0xFFFF00, 0x000080},  {"lblpickup", 0x000080, kNone},
    {"lblDelivery", 0xFF0000, kNone},    {"lblschd", 0x008080, kNone},
};

// kSmall has no Frame1 and no subtotal: its totals sit straight on the window, so they get a text
// colour and keep their background.
constexpr Colours kSmallColours[] = {
    {"Label41", 0x000080, kNone},       {"lblEmployee", 0x008000, 0xFFFFFF},
    {"lblClock", 0xFFFFC0, 0x000000},   {"lblTotalTax", 0x0000FF, kNone},
    {"lblTotalSales", 0x0000FF, kNone}, {"Label7", 0x0000FF, kNone},
    {"Label5", 0x0000FF, kNone},
};

}  // namespace

// The tables name this window's own controls, found on the window itself.
void SalesScreen::layoutControls() {
  // The span lets one lambda take either table, although arrays of different lengths are different
  // types.
  auto place = [this](std::span<const Placed> table) {
    for (const Placed& p : table) {
      Control* c = findControl(p.name);
      // The rest of the table still goes on after a name that is not found.
      if (!c) continue;
      // Set before the move, so that left and top are applied with the control already in its
      // container.
      if (p.container) c->setContainer(findControl(p.container));
      c->move(p.left, p.top, p.width, p.height);
      // Text boxes hold their words in Text, the other captioned controls in Caption. Combo boxes,
      // the grid and Shape8 have empty captions in the tables, so they never get here. The
      // starting text can differ by layout: lblStatus opens as "lblStatus" on the wide one and
      // "Status" on the small one.
      if (*p.caption) c->set(c->kind() == ControlKind::TextBox ? "Text" : "Caption", std::string(p.caption));
      c->setVisible(p.shown);
      if (p.back != kNone) {
        c->setBackColor(Color(p.back));
        // Turns the button into the graphical kind, which goes with having a colour of its own.
        // The cast keeps this to command buttons; rows with kNone keep the style they had.
        if (auto* button = dynamic_cast<CommandButton*>(c)) button->setStyle(1);
      }
    }
  };
  auto colour = [this](std::span<const Colours> table) {
    for (const Colours& c : table) {
      Control* control = findControl(c.name);
      if (!control) continue;
      // The two colours are tested apart because a row may carry just one: Label41 sets only its
      // text, Frame1 only its background.
      if (c.fore != kNone) control->setForeColor(Color(c.fore));
      if (c.back != kNone) control->setBackColor(Color(c.back));
    }
  };
  setCaption("SALES");
  if (wide()) {
    // 15360 / 15 = 1024 and 11520 / 15 = 768. The lowest control in kWide ends at 9900 + 645 =
    // 10545, which leaves 975 twips of the height for the menu bar and the window's frame.
    move(0, 0, 15360, 11520);
    place(kWide);
    colour(kWideColours);
  } else {
    // 12000 / 15 = 800 and 9000 / 15 = 600. The lowest control in kSmall ends at 7350 + 645 =
    // 7995, leaving 1005 twips; a row added lower down uses up that margin.
    move(0, 0, 12000, 9000);
    place(kSmall);
    colour(kSmallColours);
  }
  // The ticket's lines are tapped (a line picked before Bill Later, Delete
  // or Edit Menu Item): each is a finger's height.
  flxg.setRowHeight(kTouchLineHeight);
  // Tab order: the invoice box, then the line entry; the rest after it.
  for (Control* c : controls()) c->setTabIndex(100);
  int tab = 1;
  // Gives 1 to 7 in list order, from txtSInvoice to cmdSAdd. It has to come after the loop that
  // sets every control to 100, which would otherwise overwrite these. The casts are needed because
  // a braced list in a range-for must have a single element type, and the controls are of several
  // classes.
  for (Control* c : {static_cast<Control*>(&txtSInvoice), static_cast<Control*>(&txtItemID),
                     static_cast<Control*>(&cboSItem), static_cast<Control*>(&txtsUnitCost),
                     static_cast<Control*>(&txtsQuantity), static_cast<Control*>(&cboCombo),
                     static_cast<Control*>(&cmdSAdd)})
    c->setTabIndex(tab++);
  // On 800 x 600 Enter in a field also presses Add Item.
  if (!wide()) cmdSAdd.setDefault(true);
  // From here on come settings the tables have no field for, the same in both sizes.
  Label41.setAlignment(2);
  Label41.setFontBold(true);
  lblClock.setAlignment(2);
  lblClock.setFontSize(12);
  lblEmployee.setFontSize(10);
  cboSItem.setStyle(0);
  // Zero fixed columns is set before the column count, so the fixed columns never outnumber the
  // columns along the way.
  flxg.setFixedCols(0);
  flxg.setCols(19);
  // Cuts the grid down to one row, so the layout has to run before ticket lines are put in it; a
  // later run would drop them.
  flxg.setRows(1);
  // Only kWide places Shape8, as a border round the FOOD button: it spans 60 to 1980 across and
  // 1680 to 2400 down, the button 120 to 1920 and 1740 to 2340, a margin of 60 twips on each side.
  Shape8.setBorderColor(Color(0x000080));
  Shape8.setFillStyle(1);
}

// Builds both menus in one call, then hides the voids item on the wide layout, so that item exists
// in either size. Form_KeyUp answers Ctrl+D itself by calling mnuDate_Click, so a different
// shortcut for that item has to be changed there too.
void SalesScreen::layoutMenus() {
  // Each entry is the item, its parent, its caption and, for some, a shortcut. A null parent makes
  // a top-level menu, and each parent is listed ahead of its items.
  DesignMenus({
      {&mnuFile, nullptr, "File"},
      {&mnuDate, &mnuFile, "View Current Date", "Ctrl+D"},
      {&mnuPrintWst, &mnuFile, "Print Item Sales Worksheet"},
      {&mnuMemorize, &mnuFile, "Disable Sale Memory"},
      {&mnuExit, &mnuFile, "Exit", "Ctrl+X"},
      {&mnuReports, nullptr, "Open"},
      {&mnuCollect, &mnuReports, "Close-Out Employee"},
      {&mnuCustomer, &mnuReports, "Cutomer List"},
      {&mnuPlates, &mnuReports, "Menu Item Editor"},
      {&mnuSales, &mnuReports, "Sales Report"},
      {&mnuRefund, &mnuReports, wide() ? "Refunds Report" : "Refund Report"},
      {&mnuVoid, &mnuReports, "Voids Report"},
      {&mnuItemSales, &mnuReports, "Item Sales Report"},
      {&mnuReport, &mnuReports, "Sales And Labor Report", "Ctrl+R"},
  });
  // The 1024 x 768 layout has its voids report switched off for good.
  if (wide()) mnuVoid.setVisible(false);
}

}  // namespace kelvaro
